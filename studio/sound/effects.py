"""Every sound effect of the game, each a short recipe over the kit, with its kind for loudness.

A recipe gets its own seeded random generator, so a sound renders the same every time; numbered
variants are separate recipes, not copies at another pitch. Lengths follow what the sound
accompanies on screen: a drain lasts as long as the tub takes to empty, a dial's tick is short
enough to repeat while the dial turns."""

import numpy as np

from kit.air import boom, fire, gas_flame, steam, whoosh, wind
from kit.core import (
    RATE,
    bandpass,
    curve,
    lowpass,
    mix,
    normal,
    place,
    seconds,
    smooth_noise,
    times,
    trim_tail,
    white,
)
from kit.creatures import bees, cheeps, grunt, song, squawk, wings
from kit.friction import creak, grind, roll, scrape_strokes, slide
from kit.grains import crunch, rustle, step, walk
from kit.machines import buzz, chuff, crackle, gear_turn, lever, motor, projector, ratchet, teeth
from kit.master import fold_loop
from kit.modal import rattle, strike, thud
from kit.musical import chime, choir, glass_tone, pluck, scale_note, shimmer, sparkle
from kit.room import reverb
from kit.soft import chalk, crinkle, leather, rope, swish
from kit.water import bubbles, boil, drain, fill, hiss_on_water, lapping, pour, splash, stream, waves

EFFECTS = {}


def effect(name, kind, loop=None, stereo=False, bitrate=None, longest=None):
    """Register a recipe under its file name (without folder and extension).

    `loop` is the loop's length in seconds: the recipe renders a little more, and the excess is
    folded over the start so that the loop has no seam. `longest` caps a sound that the game
    repeats back to back, so that its repeats keep time with what they accompany."""

    def register(recipe):
        EFFECTS[name] = dict(
            recipe=recipe,
            kind=kind,
            loop=loop,
            stereo=stereo,
            longest=longest,
            bitrate=bitrate or (112 if stereo else 80),
        )
        return recipe

    return register


def looped(x, loop_seconds):
    return fold_loop(x, seconds(loop_seconds))


def n(x):
    return normal(np.asarray(x))


def at(*parts):
    """Mix (time, sound, gain) parts into one sound."""
    out = np.zeros(1)
    for moment, sound, gain in parts:
        out = place(out, sound, moment, gain)
    return out


# Interface: soft, short, and pleasant to hear a thousand times.


@effect("menu_click", "touch")
def menu_click(rng):
    knock = strike(rng, "wood", 0.32, 0.35, duration=0.12, noise=0.15)
    t = times(0.12)
    blip = np.sin(2 * np.pi * 1174.66 * t) * np.exp(-t / 0.018)
    return reverb(rng, n(knock) + 0.25 * blip, "small", 0.08)


@effect("menu_select_item", "touch")
def menu_select_item(rng):
    tap = strike(rng, "wood", 0.25, 0.3, duration=0.1, noise=0.1)
    note = pluck(rng, 81, 0.35, 0.25) * np.exp(-times(0.35) / 0.09)
    return reverb(rng, at((0, n(tap), 0.6), (0.005, note, 0.4)), "small", 0.1)


@effect("menu_take_item", "touch")
def menu_take_item(rng):
    cloth = swish(rng, 0.22, 500, 2200, 0.35)
    first = pluck(rng, 74, 0.6, 0.3)
    second = pluck(rng, 81, 0.8, 0.3)
    return reverb(rng, at((0, n(cloth), 0.5), (0.06, first, 0.35), (0.15, second, 0.4)), "small", 0.12)


@effect("satchel_open", "touch")
def satchel_open(rng):
    # The flap lifted: a soft swish of leather with only a trace of its creak, and the buckle.
    flap = swish(rng, 0.28, 350, 1800, 0.4)
    grain = leather(rng, 0.22, 0.3)
    buckle = strike(rng, "metal", 0.12, 0.6, duration=0.15, noise=0.3)
    return reverb(
        rng,
        at(
            (0, n(flap), 0.8),
            (0.02, n(grain), 0.15),
            (0.05, buckle, 0.12),
            (0.22, swish(rng, 0.16, 300, 1200), 0.4),
        ),
        "small",
        0.1,
    )


@effect("satchel_close", "touch")
def satchel_close(rng):
    fall = swish(rng, 0.2, 300, 1200, 0.6)
    pat = thud(rng, 0.7, 0.15)
    buckle = strike(rng, "metal", 0.13, 0.5, duration=0.15, noise=0.3)
    return reverb(rng, at((0, n(fall), 0.6), (0.17, n(pat), 0.45), (0.19, buckle, 0.12)), "small", 0.1)


@effect("button_3", "touch")
def button_3(rng):
    press = strike(rng, "wood", 0.45, 0.3, duration=0.15, noise=0.2)
    body = strike(rng, "ceramic", 0.9, 0.2, duration=0.3)
    return reverb(rng, at((0, n(press), 0.7), (0.004, body, 0.2)), "small", 0.1)


@effect("paper_open_1", "action")
def paper_open_1(rng):
    unfold = crinkle(rng, 1.1, 70)
    crease = crinkle(rng, 0.35, 120, 1.3)
    return reverb(rng, at((0, unfold, 1.0), (0.75, crease, 0.6)), "small", 0.1)


@effect("paper_open_2", "action")
def paper_open_2(rng):
    sheet = crinkle(rng, 0.75, 55, 0.8)
    flap = swish(rng, 0.3, 300, 1800, 0.5)
    return at((0, sheet, 1.0), (0.35, n(flap), 0.25))


@effect("mechanical_toward_1", "action")
def mechanical_toward_1(rng):
    air = whoosh(rng, 1.1, 250, 2600, 0.75)
    rattle_bits = rattle(rng, "metal", 0.25, 30, 0.25, 0.6)
    return at((0, n(air), 1.0), (0.8, n(rattle_bits), 0.15))


@effect("mechanical_away_1", "action")
def mechanical_away_1(rng):
    air = whoosh(rng, 1.1, 200, 2200, 0.3)
    rattle_bits = rattle(rng, "metal", 0.2, 35, 0.22, 0.6)
    return at((0.0, n(rattle_bits), 0.15), (0.05, n(air), 1.0))


@effect("camera_photo", "action")
def camera_photo(rng):
    first = strike(rng, "metal", 0.18, 0.9, duration=0.08, noise=0.9)
    second = strike(rng, "metal", 0.22, 0.8, duration=0.1, noise=0.8)
    spring = bandpass(white(rng, 0.06), 3000, 9000, 1) * np.hanning(seconds(0.06))
    advance = ratchet(rng, 5, 0.035, 0.2)
    return reverb(
        rng,
        at((0, first, 1.0), (0.006, spring, 0.3), (0.055, second, 0.8), (0.22, advance, 0.3)),
        "small",
        0.12,
    )


# Buttons, ticks and pins.


@effect("button_1", "action")
def button_1(rng):
    press = strike(rng, "stone", 0.5, 0.6, duration=0.15)
    click = strike(rng, "metal", 0.3, 0.8, duration=0.2)
    return reverb(rng, at((0, press, 1.0), (0.01, click, 0.4)), "stone", 0.15)


@effect("button_2", "action")
def button_2(rng):
    down = strike(rng, "wood", 0.3, 0.7, duration=0.1, noise=0.5)
    up = strike(rng, "wood", 0.28, 0.6, duration=0.1, noise=0.5)
    return reverb(rng, at((0, down, 1.0), (0.13, up, 0.6)), "small", 0.1)


@effect("tick_1", "action")
def tick_1(rng):
    return reverb(rng, strike(rng, "metal", 0.15, 0.9, duration=0.09, noise=0.6), "small", 0.05)


@effect("tick_2", "action")
def tick_2(rng):
    snap = strike(rng, "ceramic", 0.35, 0.9, duration=0.08, noise=0.8)
    spring = strike(rng, "metal", 0.2, 0.7, duration=0.08, noise=0.3)
    return reverb(rng, at((0, spring, 0.4), (0.012, snap, 1.0)), "stone", 0.12)


@effect("tick_3", "action")
def tick_3(rng):
    # Short enough (under 0.17 s) that a turning dial can play it again and again.
    detent = strike(rng, "metal", 0.25, 0.7, duration=0.14, noise=0.4)
    return trim_tail(at((0, detent, 1.0), (0.004, strike(rng, "wood", 0.4, 0.5, duration=0.1), 0.4)))[
        : seconds(0.16)
    ]


@effect("pin_in", "action")
def pin_in(rng):
    push = strike(rng, "metal", 0.3, 0.6, duration=0.12, noise=0.4)
    seat = strike(rng, "wood", 0.5, 0.4, duration=0.12)
    return at((0, push, 0.7), (0.03, seat, 1.0))


@effect("pin_out", "action")
def pin_out(rng):
    release = strike(rng, "metal", 0.24, 0.8, duration=0.1, noise=0.5)
    spring = bandpass(white(rng, 0.05), 2500, 8000, 1) * np.hanning(seconds(0.05))
    return at((0, spring, 0.2), (0.015, release, 1.0))


@effect("tile_change", "action")
def tile_change(rng):
    tap = strike(rng, "ceramic", 0.8, 0.3, duration=0.15, noise=0.2)
    turn = swish(rng, 0.25, 600, 3000, 0.5)
    return at((0, n(turn), 0.4), (0.0, tap, 0.7))


@effect("tool_in_slot", "action")
def tool_in_slot(rng):
    scrape = slide(rng, "metal", 0.2, None, 0.4, 0.4)
    seat = strike(rng, "metal", 0.45, 0.6, duration=0.3)
    return reverb(rng, at((0, n(scrape), 0.5), (0.2, seat, 1.0)), "small", 0.1)


# Musical sounds, in the soundtracks' tuning.


@effect("harp_1", "musical")
def harp_1(rng):
    # A rising sweep over the shared pentatonic set: the sound of a time warp.
    out = np.zeros(1)
    notes = [scale_note(degree, 4) for degree in range(0, 12)]
    for index, note in enumerate(notes):
        out = place(
            out, pluck(rng, note, 3.0, 0.55), index * 0.075 * rng.uniform(0.9, 1.1), 0.6 + 0.03 * index
        )
    out = place(out, pluck(rng, 62, 3.5, 0.4), 0.0, 0.6)
    return reverb(rng, out, "hall", 0.35)


@effect("chorus_1", "musical")
def chorus_1(rng):
    return reverb(rng, choir(rng, [50, 57, 62, 65, 69], 3.2, "a"), "stone", 0.4)


@effect("chime_3", "musical")
def chime_3(rng):
    return reverb(rng, at((0, chime(rng, 81, 2.0), 0.8), (0.14, chime(rng, 86, 2.2), 0.7)), "hall", 0.3)


@effect("tone_1", "musical")
def tone_1(rng):
    return reverb(rng, glass_tone(rng, 74, 1.8, 0.02), "hall", 0.3)


@effect("tone_2", "musical")
def tone_2(rng):
    return reverb(
        rng, at((0, glass_tone(rng, 81, 1.3, 0.015), 1.0), (0, glass_tone(rng, 69, 1.3), 0.3)), "hall", 0.3
    )


@effect("tone_3", "musical")
def tone_3(rng):
    return reverb(
        rng, chime(rng, 88, 0.9, 0.2) * 0.6 + mix(glass_tone(rng, 88, 0.9, 0.005)) * 0.5, "hall", 0.25
    )


@effect("bling_1", "musical")
def bling_1(rng):
    return reverb(rng, sparkle(rng, [93, 98, 100], 0.07, 1.0), "hall", 0.3)


@effect("flash_1", "musical")
def flash_1(rng):
    air = whoosh(rng, 1.3, 400, 6000, 0.55, 2.0)
    glitter = shimmer(rng, 1.2)
    chord = at((0.5, pluck(rng, 74, 1.8, 0.6), 0.3), (0.55, pluck(rng, 81, 1.8, 0.6), 0.3))
    return reverb(rng, at((0, n(air), 0.8), (0.3, n(glitter), 0.3), (0, chord, 1.0)), "hall", 0.3)


@effect("flash_2", "musical")
def flash_2(rng):
    air = whoosh(rng, 1.8, 200, 3500, 0.4, 1.5)
    glitter = shimmer(rng, 1.8, 2000, 6000)
    low = glass_tone(rng, 62, 2.2, 0.4)
    return reverb(rng, at((0, n(air), 0.7), (0.2, n(glitter), 0.3), (0, low, 0.4)), "stone", 0.35)


@effect("flash_3", "musical")
def flash_3(rng):
    glitter = shimmer(rng, 1.0, 4000, 11000)
    air = whoosh(rng, 0.8, 1000, 8000, 0.2, 2.0)
    return reverb(
        rng, at((0, n(air), 0.6), (0.05, n(glitter), 0.5), (0.05, chime(rng, 93, 1.2, 0.2), 0.3)), "hall", 0.3
    )


@effect("flash_4", "musical")
def flash_4(rng):
    # The time warp opening: a swirl that grows for three seconds over a low drone.
    length = 3.2
    t = times(length)
    swirl = whoosh(rng, length, 150, 5000, 0.8, 1.2) * (1 + 0.4 * np.sin(2 * np.pi * 3 * t**1.3))
    drone = glass_tone(rng, 50, length + 0.8, 1.5) + 0.5 * glass_tone(rng, 57, length + 0.8, 1.8)
    glitter = shimmer(rng, length, 2500, 9000) * np.clip(t / length, 0, 1)
    return reverb(rng, at((0, n(swirl), 0.8), (0, n(drone), 0.35), (0, n(glitter), 0.25)), "hall", 0.35)


@effect("record", "musical")
def record(rng):
    # A phonograph: the shared motif, thin and far off through a horn, over the surface noise.
    length = 11.0
    tune = np.zeros(1)
    motif = [
        (0, 74, 0.5),
        (0.5, 76, 0.5),
        (1.0, 77, 0.5),
        (1.5, 81, 1.0),
        (2.5, 79, 1.5),
        (4.5, 77, 0.5),
        (5.0, 76, 0.5),
        (5.5, 74, 0.5),
        (6.0, 76, 1.0),
        (7.0, 69, 2.0),
    ]
    for beat, note, hold in motif:
        tune = place(tune, pluck(rng, note, hold * 0.9 + 0.8, 0.7), 0.6 + beat * 0.8, 1.0)
        tune = place(tune, pluck(rng, note - 12, hold + 0.8, 0.5), 0.6 + beat * 0.8, 0.3)
    for beat, note in [(0, 50), (1.5, 57), (2.5, 55), (4.5, 53), (6.0, 52), (7.0, 45)]:
        tune = place(tune, pluck(rng, note, 2.0, 0.4), 0.6 + beat * 0.8, 0.4)
    horn = bandpass(tune, 350, 3500, 2)
    wow = 1 + 0.004 * np.sin(2 * np.pi * 0.55 * times(len(horn) / RATE))
    horn = np.interp(np.cumsum(wow) - 1, np.arange(len(horn)), horn)
    surface = crackle(rng, length, 25)
    shape = curve(length, [(0, 0), (0.3, 1), (length - 1.5, 1), (length, 0)])
    out = mix(n(horn) * 0.8, n(surface) * 0.25)[: seconds(length)]
    return reverb(rng, out * shape[: len(out)], "wooden", 0.15)


# Footsteps: each variant a different little walk of its own.

GRAVEL_PATTERNS = [[0, 0.36, 0.7], [0, 0.41], [0, 0.32, 0.66, 0.98], [0, 0.44, 0.85], [0, 0.34]]
STONE_PATTERNS = [[0, 0.4, 0.78], [0, 0.37], [0, 0.35, 0.72, 1.06], [0, 0.43], [0, 0.38, 0.8]]

for number in range(1, 6):

    def _gravel(rng, number=number):
        weight = [1.0, 0.85, 1.1, 0.95, 0.8][number - 1]
        return reverb(rng, walk(rng, "gravel", GRAVEL_PATTERNS[number - 1], weight), "outdoors", 0.1)

    def _stone(rng, number=number):
        weight = [1.0, 0.9, 1.05, 0.8, 0.95][number - 1]
        steps = walk(rng, "stone", STONE_PATTERNS[number - 1], weight)
        grit = crunch(rng, len(steps) / RATE, (3000, 9000), 30 + 10 * number) * 0.2
        return reverb(rng, steps + grit[: len(steps)], "outdoors", 0.12)

    effect(f"footsteps_gravel_{number}", "footsteps")(_gravel)
    effect(f"footsteps_stone_path_{number}", "footsteps")(_stone)


@effect("footsteps_soft", "footsteps")
def footsteps_soft(rng):
    steps = walk(rng, "carpet", [0, 0.3, 0.6, 0.9], 1.0)
    boards = creak(rng, 0.4, np.linspace(50, 80, seconds(0.4)), "wood", 1.5, 0.2)
    return reverb(rng, at((0, steps, 1.0), (0.55, n(boards), 0.08)), "wooden", 0.15)


@effect("footsteps_hard", "footsteps")
def footsteps_hard(rng):
    return reverb(rng, walk(rng, "stone", [0, 0.28, 0.56, 0.84], 1.1), "stone", 0.3)


@effect("footsteps_wood_3", "footsteps")
def footsteps_wood_3(rng):
    steps = walk(rng, "wood", [0, 0.3, 0.62], 1.0)
    boards = creak(rng, 0.5, np.linspace(40, 70, seconds(0.5)), "wood", 1.3, 0.3)
    return reverb(rng, at((0, steps, 1.0), (0.25, n(boards), 0.15)), "wooden", 0.2)


# Ambience loops: long, seamless, stereo.


@effect("ambience_waves", "ambience", loop=24.0, stereo=True)
def ambience_waves(rng):
    return looped(waves(rng, 27.0, 7.0), 24.0)


@effect("ambience_water_stream", "ambience", loop=16.0, stereo=True)
def ambience_water_stream(rng):
    return looped(stream(rng, 18.0), 16.0)


@effect("ambience_water_splashing", "ambience", loop=16.0, stereo=True)
def ambience_water_splashing(rng):
    return looped(lapping(rng, 18.0), 16.0)


@effect("ambience_wind_blowing", "ambience", loop=20.0, stereo=True)
def ambience_wind_blowing(rng):
    return looped(wind(rng, 23.0), 20.0)


@effect("fire", "ambience", loop=12.0, stereo=True)
def fire_loop(rng):
    return looped(fire(rng, 14.0), 12.0)


@effect("bees", "ambience", loop=12.0, stereo=True)
def bees_loop(rng):
    return looped(bees(rng, 14.0, 7), 12.0)


@effect("windmill_turning_loop", "ambience", loop=8.0, stereo=True)
def windmill_turning_loop(rng):
    # The mill's water wheel: its axle creaks once a turn, gears mesh, water drips off the paddles.
    length = 9.0
    out = np.zeros(seconds(length))
    for turn in np.arange(0, length, 2.0):
        groan = creak(rng, 1.1, np.linspace(35, 55, seconds(1.1)), "wood", 2.5, 0.2)
        out = place(out, n(groan), turn + 0.3, 0.6)
    out = mix(out, n(teeth(rng, length, 8, "wood", 1.2, 0.3)) * 0.35)
    drips = bubbles(rng, length, 25, 400, 2500, rise=0.2)
    splashes = np.zeros(seconds(length))
    for moment in np.arange(0.1, length, 0.5):
        splashes = place(
            splashes,
            lowpass(white(rng, 0.2), 2500) * np.exp(-times(0.2) / 0.05),
            moment,
            rng.uniform(0.2, 0.5),
        )
    out = mix(out, n(drips) * 0.3, n(splashes) * 0.5)[: seconds(length)]
    wet = reverb(rng, out, "wooden", 0.25)[: seconds(length)]
    return looped(np.stack([wet, np.roll(wet, seconds(0.013))]), 8.0)


@effect("gear_4_loop", "action", loop=2.0)
def gear_4_loop(rng):
    return looped(gear_turn(rng, 2.4, 16, 0.6, np.ones(seconds(2.4)), 0.5), 2.0)


@effect("machine", "ambience", loop=6.0, stereo=True)
def machine(rng):
    hum = motor(rng, 7.0, 55, 0.4)
    beat = n(teeth(rng, 7.0, 4, "metal", 1.0, 0.6)) * 0.3
    body = reverb(rng, hum * 0.6 + beat, "hall", 0.2)[: seconds(7.0)]
    return looped(np.stack([body, np.roll(body, seconds(0.009))]), 6.0)


# Birds and beasts.


@effect("ambience_birds_1", "creature")
def ambience_birds_1(rng):
    phrase = song(
        rng,
        [
            (0.12, 3200, 2800, 0),
            (0.1, 3600, 3000, 0),
            (0.09, 4100, 3300, 0),
            (0.22, 2900, 2500, 0.03),
            (0.08, 3800, 4200, 0),
        ],
    )
    reply = song(rng, [(0.1, 3300, 2900, 0), (0.25, 2800, 2400, 0.04)])
    return reverb(rng, at((0, phrase, 1.0), (1.4, reply, 0.5)), "outdoors", 0.3)


@effect("ambience_birds_2", "creature")
def ambience_birds_2(rng):
    trill = song(rng, [(0.6, 4500, 4200, 0.08)])
    chirps = song(rng, [(0.06, 3500, 5000, 0), (0.06, 3500, 5200, 0)], gap=0.08)
    return reverb(rng, at((0, trill, 1.0), (0.9, chirps, 0.8)), "outdoors", 0.3)


@effect("ambience_birds_3", "creature")
def ambience_birds_3(rng):
    call = song(rng, [(0.18, 2600, 2650, 0), (0.28, 2100, 1950, 0.01)], gap=0.04)
    return reverb(rng, at((0, call, 1.0), (0.75, call, 0.8), (1.5, call * 0.9, 0.5)), "outdoors", 0.3)


for number, (count, pitch) in enumerate([(4, 3600), (7, 4200), (3, 3100)], 1):

    def _nest(rng, count=count, pitch=pitch):
        return reverb(rng, cheeps(rng, count, pitch, 0.1 + 0.02 * (count % 3)), "outdoors", 0.15)

    effect(f"bird_nest_{number}", "creature")(_nest)


@effect("bird_squawk_1", "creature")
def bird_squawk_1(rng):
    return reverb(rng, squawk(rng, 0.35, 700), "outdoors", 0.2)


@effect("bird_squawk_2", "creature")
def bird_squawk_2(rng):
    return reverb(
        rng,
        at((0, squawk(rng, 0.22, 560, 0.8), 1.0), (0.28, squawk(rng, 0.3, 520, 0.8), 0.8)),
        "outdoors",
        0.2,
    )


@effect("bird_squawk_3", "creature")
def bird_squawk_3(rng):
    return reverb(rng, squawk(rng, 0.28, 880, 0.4), "outdoors", 0.2)


@effect("birds_chirping_flying", "creature")
def birds_chirping_flying(rng):
    flap = wings(rng, 2.2, 10)
    out = at((0, n(flap), 0.8), (0.1, wings(rng, 1.8, 12.5) / 2, 0.5))
    for moment in [0.05, 0.3, 0.55, 0.9, 1.3]:
        chirp = song(rng, [(0.05, rng.uniform(3000, 4500), rng.uniform(4000, 6000), 0)])
        out = place(out, chirp, moment, 0.6 * (1 - moment / 2))
    return reverb(rng, out, "outdoors", 0.2)


@effect("grunt_1", "creature")
def grunt_1(rng):
    return reverb(rng, grunt(rng, 0.75, 82), "outdoors", 0.2)


# Water.


@effect("water_pour_1", "action")
def water_pour_1(rng):
    return reverb(rng, pour(rng, 3.0, 350, 900, 0.7), "stone", 0.25)


@effect("pouring_water_1", "action")
def pouring_water_1(rng):
    return reverb(rng, pour(rng, 2.2, 600, 400, 1.0), "cave", 0.3)


@effect("water_drain_1", "action")
def water_drain_1(rng):
    # As long as the tub takes to empty.
    return reverb(rng, drain(rng, 6.0), "small", 0.2)


@effect("water_drain_2", "action")
def water_drain_2(rng):
    deep = drain(rng, 8.0)
    pipes = lowpass(bubbles(rng, 8.0, 12, 90, 250, rise=0.4), 800)
    return reverb(rng, n(deep) + n(pipes) * 0.4, "tank", 0.3)


@effect("water_splash_1", "action")
def water_splash_1(rng):
    return reverb(rng, splash(rng, 1.0, 1.5), "outdoors", 0.2)


@effect("water_splash_2", "action")
def water_splash_2(rng):
    wash = swish(rng, 1.0, 300, 1500, 0.3)
    return reverb(rng, at((0, splash(rng, 0.6, 1.1), 0.8), (0.05, n(wash), 0.4)), "outdoors", 0.2)


@effect("bubbles_1", "action")
def bubbles_1(rng):
    shape = curve(2.0, [(0, 0.2), (0.3, 1), (1.4, 0.8), (2.0, 0)])
    return reverb(rng, bubbles(rng, 2.0, 70, 200, 1500, 0.3, shape), "tank", 0.3)


@effect("water_boiling", "action")
def water_boiling(rng):
    # As long as the brew's flames burn.
    return reverb(rng, boil(rng, 6.4) * curve(6.4, [(0, 1), (5.6, 1), (6.4, 0)]), "small", 0.15)


@effect("fill_tube_1", "action")
def fill_tube_1(rng):
    return reverb(rng, fill(rng, 2.0, 300, 1600), "small", 0.2)


@effect("fill_tube_5", "action")
def fill_tube_5(rng):
    return reverb(rng, fill(rng, 1.4, 500, 2400), "small", 0.2)


@effect("fire_dowse", "action")
def fire_dowse(rng):
    return reverb(
        rng, at((0, splash(rng, 0.7, 0.8), 0.6), (0.05, hiss_on_water(rng, 2.2), 1.0)), "small", 0.15
    )


# Fire, steam and gas.


@effect("strike_match", "action")
def strike_match(rng):
    scratch = slide(rng, "wood", 0.14, None, 0.3, 1.0, 2.5)
    flare = steam(rng, 0.35, 0.01, 0.6)
    flame = fire(rng, 0.8, 0.6)[0] * curve(0.8, [(0, 1), (0.8, 0)])
    return at((0, n(scratch), 0.8), (0.12, n(flare), 0.6), (0.3, n(flame), 0.25))


@effect("hiss", "action")
def hiss(rng):
    return hiss_on_water(rng, 0.9)


@effect("burner", "action")
def burner(rng):
    return reverb(rng, gas_flame(rng, 6.4), "small", 0.1)


@effect("machine_steam", "action")
def machine_steam(rng):
    release = steam(rng, 2.6, 0.08)
    puffs = chuff(rng, 1.6, 3.0)
    clank = strike(rng, "metal", 1.4, 0.6, duration=0.8)
    return reverb(rng, at((0, clank, 0.4), (0.05, n(release), 1.0), (0.4, n(puffs), 0.4)), "hall", 0.2)


@effect("explosion_1", "impact")
def explosion_1(rng):
    return reverb(rng, boom(rng, 2.8), "outdoors", 0.3)


@effect("fuse_1", "action")
def fuse_1(rng):
    sizzle = steam(rng, 2.2, 0.02, 1.3) * smooth_noise(rng, 2.2, 30, 0.5, 1.0)
    sparks = crunch(rng, 2.2, (3000, 10000), 260)
    return n(sizzle) + n(sparks) * 0.5


# Wood.


@effect("door_open", "action")
def door_open(rng):
    latch = strike(rng, "metal", 0.5, 0.6, duration=0.3)
    hinge = creak(rng, 0.75, np.linspace(55, 120, seconds(0.75)), "wood", 1.1, 0.5)
    return reverb(rng, at((0, latch, 0.6), (0.12, n(hinge), 0.8)), "wooden", 0.2)


@effect("large_doors_open", "action")
def large_doors_open(rng):
    bolt = strike(rng, "metal", 1.6, 0.5, duration=0.8)
    groan = creak(rng, 2.4, np.linspace(25, 45, seconds(2.4)), "wood", 2.5, 0.3)
    rumble = lowpass(white(rng, 2.5), 120, 2) * curve(2.5, [(0, 0), (0.4, 1), (2.0, 0.8), (2.5, 0)])
    return reverb(rng, at((0, bolt, 0.6), (0.2, n(groan), 1.0), (0.2, n(rumble), 0.4)), "stone", 0.3)


@effect("open_box", "action")
def open_box(rng):
    hinge = creak(rng, 0.3, np.linspace(120, 180, seconds(0.3)), "wood", 0.5, 0.4)
    lid = strike(rng, "wood", 0.6, 0.5, duration=0.3)
    return reverb(rng, at((0, n(hinge), 0.6), (0.3, lid, 0.9)), "small", 0.15)


@effect("open_crate", "action")
def open_crate(rng):
    nails = creak(rng, 0.45, np.linspace(300, 600, seconds(0.45)), "metal", 0.4, 0.3)
    crack = strike(rng, "wood", 0.9, 0.9, duration=0.2, noise=1.0)
    lid = strike(rng, "wood", 1.3, 0.4, duration=0.4)
    return reverb(
        rng,
        at((0, n(nails), 0.5), (0.42, crack, 0.8), (0.7, lid, 1.0), (0.7, thud(rng, 1.2), 0.5)),
        "wooden",
        0.2,
    )


@effect("open_drawer", "action")
def open_drawer(rng):
    run = slide(rng, "wood", 0.55, None, 0.7, 0.4)
    stop = strike(rng, "wood", 0.6, 0.4, duration=0.3)
    return reverb(rng, at((0, n(run), 0.8), (0.53, stop, 0.8)), "small", 0.15)


@effect("open_lid_1", "action")
def open_lid_1(rng):
    hinge = creak(rng, 0.6, np.linspace(70, 110, seconds(0.6)), "wood", 1.0, 0.4)
    return reverb(
        rng, at((0, n(hinge), 0.7), (0.6, strike(rng, "wood", 1.0, 0.4, duration=0.3), 0.9)), "wooden", 0.15
    )


@effect("open_lid_2", "action")
def open_lid_2(rng):
    pop = strike(rng, "metal", 0.5, 0.7, duration=0.5, noise=0.6)
    rim = slide(rng, "metal", 0.18, None, 0.5, 0.2)
    return reverb(rng, at((0, n(rim), 0.4), (0.17, pop, 1.0)), "small", 0.1)


@effect("open_lid_3", "action")
def open_lid_3(rng):
    squeak = creak(rng, 0.35, np.linspace(200, 320, seconds(0.35)), "metal", 0.6, 0.3)
    knock = strike(rng, "wood", 0.5, 0.5, duration=0.25)
    return reverb(
        rng,
        at((0, knock, 0.5), (0.06, n(squeak), 0.6), (0.42, strike(rng, "wood", 0.55, 0.4), 0.6)),
        "outdoors",
        0.15,
    )


@effect("open_lid_4", "action")
def open_lid_4(rng):
    swing = creak(rng, 1.05, np.linspace(40, 75, seconds(1.05)), "wood", 1.8, 0.4)
    return reverb(
        rng, at((0, strike(rng, "metal", 0.8, 0.5, duration=0.4), 0.5), (0.1, n(swing), 1.0)), "outdoors", 0.2
    )


@effect("open_roll_top_desk", "action")
def open_roll_top_desk(rng):
    slats = rattle(rng, "wood", 0.75, 28, 0.5, 0.5, 0.3)
    run = slide(rng, "wood", 0.8, None, 0.8, 0.3)
    return reverb(
        rng,
        at((0, n(run), 0.5), (0.02, n(slats), 0.6), (0.8, strike(rng, "wood", 0.8, 0.4), 0.7)),
        "wooden",
        0.15,
    )


@effect("wood_chop_1", "action")
def wood_chop_1(rng):
    out = np.zeros(1)
    for index, moment in enumerate([0.0, 0.5, 1.0]):
        blade = strike(rng, "wood", 1.1, 0.95, duration=0.35, noise=1.0)
        splinter = crunch(rng, 0.2, (1500, 7000), 40)
        out = place(out, blade, moment, 1.0 - 0.1 * index)
        out = place(out, n(splinter), moment + 0.02, 0.3)
        out = place(out, thud(rng, 1.3, 0.2), moment, 0.5)
    return reverb(rng, out, "outdoors", 0.2)


@effect("wood_move", "action")
def wood_move(rng):
    shove = slide(rng, "wood", 0.8, curve(0.8, [(0, 0), (0.1, 1), (0.6, 0.7), (0.8, 0)]), 1.6, 0.6)
    return reverb(rng, at((0, n(shove), 1.0), (0.75, thud(rng, 1.4), 0.4)), "wooden", 0.2)


@effect("wood_place_1", "action")
def wood_place_1(rng):
    return reverb(
        rng,
        at((0, strike(rng, "wood", 0.8, 0.45, duration=0.3), 1.0), (0, thud(rng, 0.9, 0.2), 0.4)),
        "small",
        0.12,
    )


@effect("wood_place_2", "action")
def wood_place_2(rng):
    # A locked wooden door or lid answering a push: two quick knocks in the frame.
    first = strike(rng, "wood", 1.2, 0.6, duration=0.3)
    second = strike(rng, "wood", 1.15, 0.55, duration=0.3)
    return reverb(
        rng, at((0, first, 1.0), (0.09, second, 0.7), (0, thud(rng, 1.0, 0.2), 0.4)), "wooden", 0.18
    )


@effect("wood_place_3", "action")
def wood_place_3(rng):
    logs = [strike(rng, "wood", rng.uniform(0.7, 1.3), 0.6, duration=0.3) for _ in range(4)]
    return reverb(
        rng,
        at((0, logs[0], 1.0), (0.07, logs[1], 0.7), (0.15, logs[2], 0.5), (0.28, logs[3], 0.3)),
        "small",
        0.15,
    )


for number, (length, size, grit) in enumerate(
    [(0.9, 0.9, 0.4), (0.6, 0.6, 0.5), (1.2, 1.3, 0.3), (0.8, 1.0, 0.8), (2.6, 1.6, 0.35)], 1
):

    def _wood_slide(rng, length=length, size=size, grit=grit):
        speed = curve(length, [(0, 0), (0.08, 1), (length * 0.7, 0.8), (length, 0)])
        run = slide(rng, "wood", length, speed, size, grit)
        stop = strike(rng, "wood", size, 0.4, duration=0.3)
        return reverb(rng, at((0, n(run), 1.0), (length - 0.02, stop, 0.5)), "wooden", 0.15)

    effect(f"wood_slide_{number}", "action")(_wood_slide)


@effect("sawing", "action")
def sawing(rng):
    return reverb(rng, scrape_strokes(rng, "wood", 4, 0.3, 0.08, 0.7, 0.8), "outdoors", 0.15)


for number, (snips, rustling) in [(1, (2, 0.8)), (2, (1, 1.0)), (4, (0, 1.2))]:

    def _cut(rng, snips=snips, rustling=rustling):
        out = np.zeros(1)
        for index in range(snips):
            blades = slide(rng, "metal", 0.08, None, 0.3, 0.3)
            shut = strike(rng, "metal", 0.35, 0.8, duration=0.15)
            out = place(out, n(blades), index * 0.22, 0.5)
            out = place(out, shut, index * 0.22 + 0.07, 0.6)
        leaves = rustle(rng, 0.7 * rustling, 260)
        out = place(out, n(leaves), 0.05, 0.7)
        return reverb(rng, out, "outdoors", 0.15)

    effect(f"cut_bushes_{number}", "action")(_cut)


@effect("digging_2", "action")
def digging_2(rng):
    blade = slide(rng, "metal", 0.25, None, 0.8, 0.6)
    earth = crunch(rng, 0.5, (300, 3000), 120)
    toss = crunch(rng, 0.35, (500, 4000), 80)
    return reverb(rng, at((0, n(blade), 0.5), (0.05, n(earth), 1.0), (0.55, n(toss), 0.5)), "outdoors", 0.15)


@effect("ball_roll", "action")
def ball_roll(rng):
    speed = curve(1.1, [(0, 0), (0.1, 1), (0.8, 0.8), (1.1, 0)])
    return reverb(rng, roll(rng, 1.1, "wood", 0.8, speed), "wooden", 0.15)


@effect("chalk_1", "action")
def chalk_1(rng):
    return reverb(rng, chalk(rng, 4), "small", 0.15)


@effect("cloth_short", "action")
def cloth_short(rng):
    return swish(rng, 0.35, 350, 2600, 0.35)


@effect("rope_down_1", "action")
def rope_down_1(rng):
    run = rope(rng, 1.2, 0.5, np.linspace(60, 30, seconds(1.2)))
    land = step(rng, "stone", 1.2)
    return reverb(rng, at((0, run, 1.0), (1.15, land, 0.8)), "outdoors", 0.2)


@effect("rope_up_1", "action")
def rope_up_1(rng):
    out = np.zeros(1)
    for index in range(3):
        out = place(
            out, rope(rng, 0.35, 0.8, np.linspace(40, 70, seconds(0.35))), index * 0.45, 1 - 0.15 * index
        )
    return reverb(rng, out, "outdoors", 0.2)


@effect("grappling_throw", "action")
def grappling_throw(rng):
    throw = whoosh(rng, 0.7, 300, 2500, 0.4)
    line = rope(rng, 0.6, 0.3, np.linspace(80, 40, seconds(0.6)))
    hook = strike(rng, "metal", 0.9, 0.8, duration=0.6)
    return reverb(rng, at((0, n(throw), 0.8), (0.3, line, 0.4), (0.95, hook, 1.0)), "outdoors", 0.2)


# Metal.


@effect("metal_clank", "action")
def metal_clank(rng):
    hit = strike(rng, "metal", 1.3, 0.8, duration=0.9)
    return reverb(
        rng, at((0, hit, 1.0), (0.05, strike(rng, "metal", 1.0, 0.5, duration=0.4), 0.3)), "stone", 0.2
    )


@effect("metal_door_open", "action")
def metal_door_open(rng):
    latch = strike(rng, "metal", 0.5, 0.8, duration=0.3)
    hinge = creak(rng, 0.5, np.linspace(160, 260, seconds(0.5)), "metal", 0.8, 0.3)
    return reverb(rng, at((0, latch, 0.7), (0.08, n(hinge), 0.7)), "small", 0.15)


@effect("metal_gate_opening", "action")
def metal_gate_opening(rng):
    bolt = strike(rng, "metal", 1.8, 0.6, duration=1.0)
    groan = creak(rng, 1.1, np.linspace(45, 85, seconds(1.1)), "metal", 1.6, 0.3)
    return reverb(
        rng,
        at((0, bolt, 0.7), (0.1, n(groan), 0.8), (1.15, strike(rng, "metal", 1.5, 0.5, duration=1.0), 0.5)),
        "hall",
        0.2,
    )


@effect("metal_handle_1", "action")
def metal_handle_1(rng):
    return reverb(rng, lever(rng, 0.3, "metal", 0.6), "small", 0.15)


@effect("metal_handle_2", "action")
def metal_handle_2(rng):
    return reverb(rng, lever(rng, 0.45, "metal", 1.0), "hall", 0.2)


@effect("metal_handle_3", "action")
def metal_handle_3(rng):
    pull = ratchet(rng, 6, 0.12, 0.35)
    stop = lever(rng, 0.8, "metal", 1.2)
    return reverb(rng, at((0, n(stop), 0.7), (0.02, n(pull), 0.5)), "stone", 0.2)


@effect("move_grate", "action")
def move_grate(rng):
    drag = slide(rng, "metal", 1.2, None, 1.4, 0.9)
    rattling = rattle(rng, "metal", 1.1, 14, 0.9, 0.5)
    return reverb(rng, at((0, n(drag), 0.8), (0.05, n(rattling), 0.4)), "stone", 0.25)


@effect("metal_cart_roll_2", "action", longest=1.3)
def metal_cart_roll_2(rng):
    # The cart runs for a second before it crashes.
    speed = curve(1.1, [(0, 0), (0.15, 1), (0.9, 0.9), (1.1, 0.3)])
    wheels = roll(rng, 1.1, "metal", 1.5, speed)
    joints = teeth(rng, 1.1, 4, "metal", 1.2, 0.6, speed)
    return reverb(rng, n(wheels) * 0.8 + n(joints) * 0.5, "cave", 0.25)


@effect("metal_cart_crash", "impact")
def metal_cart_crash(rng):
    clang = strike(rng, "metal", 2.0, 0.9, duration=1.5)
    junk = rattle(rng, "metal", 0.8, 20, 0.8, 0.8)
    return reverb(rng, at((0, clang, 1.0), (0, thud(rng, 1.6, 0.4), 0.8), (0.03, n(junk), 0.5)), "cave", 0.3)


@effect("locked", "action")
def locked(rng):
    # A latch shaken in its keeper, for as long as the lock picture jolts.
    return reverb(rng, rattle(rng, "metal", 0.3, 22, 0.6, 0.7, ring=0.25), "small", 0.15)


@effect("unlock_1", "action")
def unlock_1(rng):
    tumblers = at(
        (0, strike(rng, "metal", 0.3, 0.8, duration=0.15), 0.5),
        (0.12, strike(rng, "metal", 0.32, 0.8, duration=0.15), 0.55),
    )
    bolt = strike(rng, "metal", 0.7, 0.6, duration=0.4)
    turn = slide(rng, "metal", 0.25, None, 0.4, 0.3)
    return reverb(rng, at((0, n(turn), 0.3), (0, tumblers, 1.0), (0.3, bolt, 1.0)), "small", 0.15)


@effect("unlock_2", "action")
def unlock_2(rng):
    catch = strike(rng, "metal", 0.5, 0.9, duration=0.2, noise=0.8)
    bolt = slide(rng, "metal", 0.2, None, 0.8, 0.4)
    clack = strike(rng, "metal", 0.9, 0.7, duration=0.5)
    return reverb(
        rng,
        at((0, catch, 0.7), (0.05, n(bolt), 0.5), (0.25, clack, 1.0), (0.25, thud(rng, 0.8), 0.3)),
        "small",
        0.18,
    )


@effect("gear_1", "action")
def gear_1(rng):
    return reverb(rng, gear_turn(rng, 1.2, 10, 0.7), "hall", 0.2)


@effect("gear_2", "action")
def gear_2(rng):
    return reverb(rng, gear_turn(rng, 0.5, 16, 0.45, whir=0.2), "stone", 0.2)


@effect("gear_4", "action")
def gear_4(rng):
    # The gears that lower the stone ball for two and a half seconds, stopping as it lands.
    speed = curve(2.5, [(0, 0), (0.2, 1), (2.3, 1), (2.5, 0)])
    turning = gear_turn(rng, 2.5, 12, 0.8, speed, whir=0.5)
    return reverb(
        rng, at((0, turning, 1.0), (2.45, strike(rng, "metal", 1.3, 0.5, duration=0.6), 0.4)), "cave", 0.15
    )


@effect("gear_5", "action", longest=2.2)
def gear_5(rng):
    # Played three to seven times in a row while great gears turn for 7 to 15 seconds.
    return reverb(rng, gear_turn(rng, 2.15, 9, 0.9, np.ones(seconds(2.15)), whir=0.6), "hall", 0.15)


@effect("gears_lifting_1", "action", longest=2.5)
def gears_lifting_1(rng):
    # Played twice while a metal door rises for five seconds.
    heavy = gear_turn(rng, 2.5, 6, 1.4, curve(2.5, [(0, 0.3), (0.2, 1), (2.5, 1)]), whir=0.8)
    chain = rattle(rng, "metal", 2.4, 18, 0.5, 0.6, 0.2)
    return reverb(rng, mix(n(heavy), n(chain) * 0.3), "stone", 0.25)


@effect("crank_and_slide", "action")
def crank_and_slide(rng):
    crank = ratchet(rng, 8, 0.1, 0.4)
    run = slide(rng, "wood", 1.0, None, 1.2, 0.4)
    return reverb(rng, at((0, n(crank), 0.8), (0.85, n(run), 0.8)), "wooden", 0.2)


@effect("slide_and_clank", "action")
def slide_and_clank(rng):
    run = slide(rng, "metal", 0.8, None, 1.0, 0.5)
    return reverb(
        rng, at((0, n(run), 0.7), (0.78, strike(rng, "metal", 1.4, 0.8, duration=0.8), 1.0)), "hall", 0.2
    )


@effect("pump_handle", "action", longest=1.5)
def pump_handle(rng):
    # One stroke of a hand pump, played twice while its wheel turns for three seconds.
    stroke = creak(rng, 0.7, np.linspace(120, 200, seconds(0.7)), "metal", 0.9, 0.3)
    back = creak(rng, 0.5, np.linspace(180, 110, seconds(0.5)), "metal", 0.9, 0.3)
    gush = splash(rng, 0.5, 0.6)
    return reverb(rng, at((0, n(stroke), 0.7), (0.75, n(back), 0.6), (0.5, n(gush), 0.3)), "outdoors", 0.2)


@effect("air_pump_3", "action")
def air_pump_3(rng):
    out = np.zeros(1)
    for index in range(3):
        puff = steam(rng, 0.3, 0.03, 0.5)
        knock = strike(rng, "metal", 0.8, 0.4, duration=0.2)
        out = place(out, n(puff), index * 0.45, 0.6)
        out = place(out, knock, index * 0.45 + 0.28, 0.5)
    return reverb(rng, out, "tank", 0.25)


@effect("electric_buzz_5", "action")
def electric_buzz_5(rng):
    return buzz(rng, 1.0) * curve(1.0, [(0, 0), (0.02, 1), (0.9, 0.9), (1.0, 0)])


@effect("movie_projector_2", "action")
def movie_projector_2(rng):
    # As long as the spools' one turn.
    length = 9.5
    speed = curve(length, [(0, 0.2), (0.8, 1), (length - 1.0, 1), (length, 0.3)])
    shape = curve(length, [(0, 0), (0.2, 1), (length - 0.4, 1), (length, 0)])
    return reverb(rng, projector(rng, length, speed) * shape, "wooden", 0.15)


@effect("item_in_dish_1", "action")
def item_in_dish_1(rng):
    tick = strike(rng, "ceramic", 0.7, 0.25, duration=0.4, noise=0.1)
    return at((0, n(swish(rng, 0.25, 600, 3000)), 0.4), (0.1, tick, 0.6))


@effect("item_in_dish_3", "action")
def item_in_dish_3(rng):
    seeds = np.zeros(1)
    for moment in np.sort(rng.beta(1.3, 4, 22) * 0.5):
        seeds = place(
            seeds,
            strike(rng, "ceramic", rng.uniform(0.15, 0.3), 0.7, duration=0.08),
            moment,
            rng.uniform(0.2, 0.6),
        )
    return seeds


@effect("break_glass_2", "impact")
def break_glass_2(rng):
    crack = strike(rng, "glass", 1.0, 0.95, duration=0.6, noise=1.0)
    shards = np.zeros(1)
    for moment in np.sort(rng.exponential(0.25, 30)):
        shards = place(
            shards,
            strike(rng, "glass", rng.uniform(0.2, 0.5), 0.9, duration=0.2),
            0.03 + moment,
            rng.uniform(0.1, 0.5) * np.exp(-moment / 0.4),
        )
    return reverb(rng, at((0, crack, 1.0), (0, thud(rng, 0.6, 0.2), 0.3), (0, shards, 0.6)), "small", 0.2)


@effect("bell_fall_and_break", "impact")
def bell_fall_and_break(rng):
    ring = strike(rng, "metal", 1.8, 0.7, duration=2.0)
    crash = strike(rng, "metal", 1.5, 1.0, duration=1.2, noise=1.0)
    debris = rattle(rng, "metal", 0.6, 25, 0.5, 0.8)
    return reverb(
        rng,
        at((0, ring, 0.6), (0.8, crash, 1.0), (0.8, thud(rng, 1.4), 0.6), (0.85, n(debris), 0.4)),
        "stone",
        0.3,
    )


# Stone.


@effect("stone_break_open", "impact")
def stone_break_open(rng):
    crack = strike(rng, "stone", 1.2, 1.0, duration=0.3, noise=1.0)
    crumble = crunch(rng, 1.2, (400, 5000), 150)
    chunks = np.zeros(1)
    for moment in np.sort(rng.uniform(0.05, 0.9, 8)):
        chunks = place(
            chunks,
            strike(rng, "stone", rng.uniform(0.4, 0.9), 0.7, duration=0.2),
            moment,
            rng.uniform(0.3, 0.8),
        )
    return reverb(
        rng,
        at((0, crack, 1.0), (0, thud(rng, 1.5, 0.4), 1.0), (0.02, n(crumble), 0.4), (0, chunks, 0.5)),
        "stone",
        0.25,
    )


@effect("boulder_hitting_ground", "impact")
def boulder_hitting_ground(rng):
    impact = thud(rng, 2.5, 0.8)
    dust = crunch(rng, 1.5, (300, 4000), 200)
    return reverb(
        rng, at((0, n(impact), 1.0), (0, boom(rng, 1.5, 1.4), 0.5), (0.02, n(dust), 0.3)), "cave", 0.3
    )


@effect("pedestal_crash", "impact")
def pedestal_crash(rng):
    hit = strike(rng, "stone", 1.6, 0.9, duration=0.5, noise=1.0)
    pieces = np.zeros(1)
    for moment in np.sort(rng.uniform(0.05, 1.2, 12)):
        pieces = place(
            pieces,
            strike(rng, "stone", rng.uniform(0.3, 1.0), 0.6, duration=0.25),
            moment,
            rng.uniform(0.2, 0.7) * np.exp(-moment),
        )
    return reverb(rng, at((0, hit, 1.0), (0, thud(rng, 2.0, 0.5), 0.9), (0, pieces, 0.6)), "stone", 0.3)


@effect("rumble_1", "impact")
def rumble_1(rng):
    length = 3.6
    quake = lowpass(white(rng, length), 90, 2) * smooth_noise(rng, length, 8, 0.4, 1.0)
    shape = curve(length, [(0, 0), (0.3, 1), (2.8, 0.8), (length, 0)])
    return reverb(
        rng, n(quake) * shape + n(crunch(rng, length, (300, 2500), 100)) * 0.2 * shape, "stone", 0.2
    )


@effect("rumble_2", "impact")
def rumble_2(rng):
    length = 2.4
    quake = lowpass(white(rng, length), 70, 2) * smooth_noise(rng, length, 5, 0.5, 1.0)
    shape = curve(length, [(0, 0), (0.1, 1), (length, 0)])
    return reverb(rng, mix(n(quake) * shape, n(boom(rng, 1.0, 2.0)) * 0.4), "cave", 0.25)


@effect("stone_grind_in", "action")
def stone_grind_in(rng):
    return reverb(rng, grind(rng, 0.32, curve(0.32, [(0, 0.2), (0.15, 1), (0.32, 0)]), 0.8), "stone", 0.2)


@effect("stone_grind_out", "action")
def stone_grind_out(rng):
    run = grind(rng, 0.55, curve(0.55, [(0, 0), (0.1, 1), (0.45, 0.6), (0.55, 0)]), 1.1, 0.9)
    return reverb(
        rng, at((0, run, 1.0), (0.52, strike(rng, "stone", 0.9, 0.5, duration=0.15), 0.4)), "stone", 0.2
    )


@effect("stone_place", "action")
def stone_place(rng):
    return reverb(
        rng,
        at((0, strike(rng, "stone", 0.9, 0.6, duration=0.25), 1.0), (0, thud(rng, 1.0, 0.2), 0.6)),
        "small",
        0.15,
    )


@effect("stone_swap", "action")
def stone_swap(rng):
    first = strike(rng, "stone", 0.7, 0.6, duration=0.2)
    second = strike(rng, "stone", 0.75, 0.6, duration=0.2)
    scrape = grind(rng, 0.12, None, 0.6, 0.8)
    return reverb(rng, at((0, first, 1.0), (0.05, n(scrape), 0.3), (0.16, second, 0.9)), "small", 0.15)


@effect("stone_touch", "action")
def stone_touch(rng):
    return reverb(rng, strike(rng, "stone", 0.55, 0.5, duration=0.18, noise=0.4), "small", 0.15)


# Stone moved by a mechanism: each slide has a character of its own besides its length.
STONE_SLIDES = {
    # length (s), block size, how much the ground shakes, what else is heard
    "stone_slide_1": (1.0, 0.7, 0.2, "light"),  # a statue's jaw dropping
    "stone_slide_3": (1.5, 1.3, 0.5, "judder"),  # a block that sticks and jerks on
    "stone_slide_4": (3.2, 2.0, 0.9, "dust"),  # a passage rising out of the ground
    "stone_slide_5": (4.6, 1.6, 0.7, "ratchet"),  # a pedestal wound up, a wall slid aside
    "stone_slide_6": (2.2, 1.4, 0.6, "squeal"),  # a stone door drawn up in its grooves
}

for name, (length, size, heavy, character) in STONE_SLIDES.items():

    def _stone_slide(rng, length=length, size=size, heavy=heavy, character=character):
        speed = curve(length, [(0, 0), (0.2, 1), (length * 0.75, 0.85), (length, 0)])
        if character == "judder":
            speed = speed * np.clip(0.35 + smooth_noise(rng, length, 5, -0.6, 1.6), 0, 1)
        run = grind(rng, length, speed, size, 0.9 if character == "light" else 0.6)
        quake = lowpass(white(rng, length), 70, 2) * speed
        out = at((0, n(run), 1.0), (0, n(quake), heavy))
        if character == "dust":
            out = place(out, n(rustle(rng, 1.2, 300, (800, 5000))), length - 0.6, 0.3)
        if character == "ratchet":
            out = place(out, n(ratchet(rng, int(length / 0.35), 0.35, 0.5)), 0.1, 0.25)
        if character == "squeal":
            groove = creak(rng, length * 0.8, np.linspace(140, 90, seconds(length * 0.8)), "stone", 0.8, 0.2)
            out = place(out, n(groove), 0.15, 0.2)
        out = place(out, n(thud(rng, size, 0.4)), length - 0.05, 0.5 * heavy)
        return reverb(rng, out, "stone", 0.25)

    effect(name, "action")(_stone_slide)


# Objects set down: each a different object on a different surface.

PLACINGS = {
    1: [("wood", 0.6, 0.5, 1.0)],  # a small wooden knock
    2: [("metal", 1.4, 0.5, 0.7), ("stone", 1.2, 0.5, 1.0)],  # a heavy weight on stone
    3: [("metal", 0.7, 0.7, 1.0), ("wood", 0.8, 0.4, 0.5)],  # a metal handle into its socket
    4: [("ceramic", 0.9, 0.5, 1.0), ("wood", 1.0, 0.3, 0.4)],  # a tile set in its frame
    6: [("wood", 1.4, 0.1, 0.6)],  # a rubber stopper pressed home
    7: [("metal", 1.0, 0.6, 0.9), ("wood", 1.2, 0.5, 0.7)],  # a brass dial on wood
    8: [("metal", 1.8, 0.4, 0.6), ("stone", 1.6, 0.4, 1.0)],  # a great weight landing
    9: [("metal", 1.2, 0.5, 1.0), ("metal", 1.25, 0.5, 0.5)],  # a gas bottle rocking down
    10: [("metal", 0.8, 0.7, 1.0), ("metal", 0.5, 0.8, 0.4)],  # a film reel on its spindle
    11: [("stone", 0.6, 0.4, 1.0)],  # a stone tile lifted
    12: [("stone", 1.0, 0.6, 1.0), ("metal", 0.9, 0.5, 0.4)],  # a stone disc in its slot
}

for number, parts in PLACINGS.items():

    def _place(rng, parts=parts, number=number):
        out = np.zeros(1)
        delay = 0.0
        for material, size, hardness, gain in parts:
            out = place(out, strike(rng, material, size, hardness, duration=0.6), delay, gain)
            delay += 0.05 if number == 9 else 0.004
        out = place(out, thud(rng, max(size for _, size, _, _ in parts), 0.25), 0, 0.5)
        room = "stone" if any(part[0] == "stone" for part in parts) else "small"
        return reverb(rng, out, room, 0.15)

    effect(f"place_object_{number}", "action")(_place)


# Objects slid or lifted by a mechanism.

SLIDINGS = {
    1: ("stone", 1.0, 1.4, 0.5),
    2: ("metal", 1.0, 1.0, 0.4),
    3: ("wood", 1.6, 1.8, 0.5),
    4: ("wood", 1.6, 1.0, 0.3),
    5: ("stone", 2.0, 1.2, 0.4),
    6: ("stone", 0.5, 0.7, 0.5),
    8: ("metal", 1.2, 1.4, 0.6),
    9: ("stone", 4.5, 1.6, 0.3),
    10: ("metal", 1.5, 0.8, 0.3),
}

for number, (material, length, size, grit) in SLIDINGS.items():

    def _slide(rng, material=material, length=length, size=size, grit=grit, number=number):
        speed = curve(length, [(0, 0), (min(0.15, length / 4), 1), (length * 0.8, 0.8), (length, 0)])
        if material == "stone":
            run = grind(rng, length, speed, size, grit)
        else:
            run = slide(rng, material, length, speed, size, grit)
        out = at((0, n(run), 1.0))
        if number in (9, 10, 2):
            out = place(
                out, n(teeth(rng, length, 7 if number == 9 else 12, "metal", 0.6, 0.6, speed)), 0, 0.35
            )
        if number in (3, 9, 5):
            out = place(out, n(lowpass(white(rng, length), 90, 2) * speed), 0, 0.5)
        out = place(out, strike(rng, material, size, 0.4, duration=0.4), length - 0.03, 0.4)
        return reverb(rng, out, "stone" if material == "stone" else "wooden", 0.2)

    effect(f"slide_object_{number}", "action")(_slide)
