// Every sound effect of the game with its file, listed once; a room names its sound as Sound::name,
// so a misspelt sound is a compile error. Also the five soundtracks and the music kinds.
#pragma once

#include <string_view>
#include <vector>

namespace velmoria::game {

// X(name, file)
#define VELMORIA_SOUNDS(X)                                              \
    X(airPump3, "audio/sfx/air_pump_3.mp3")                             \
    X(ambienceBirds1, "audio/sfx/ambience_birds_1.mp3")                 \
    X(ambienceBirds2, "audio/sfx/ambience_birds_2.mp3")                 \
    X(ambienceBirds3, "audio/sfx/ambience_birds_3.mp3")                 \
    X(ambienceWaterSplashing, "audio/sfx/ambience_water_splashing.mp3") \
    X(ambienceWaterStream, "audio/sfx/ambience_water_stream.mp3")       \
    X(ambienceWaves, "audio/sfx/ambience_waves.mp3")                    \
    X(ambienceWindBlowing, "audio/sfx/ambience_wind_blowing.mp3")       \
    X(ballRoll, "audio/sfx/ball_roll.mp3")                              \
    X(bees, "audio/sfx/bees.mp3")                                       \
    X(bellFallAndBreak, "audio/sfx/bell_fall_and_break.mp3")            \
    X(birdNest1, "audio/sfx/bird_nest_1.mp3")                           \
    X(birdNest2, "audio/sfx/bird_nest_2.mp3")                           \
    X(birdNest3, "audio/sfx/bird_nest_3.mp3")                           \
    X(birdSquawk1, "audio/sfx/bird_squawk_1.mp3")                       \
    X(birdSquawk2, "audio/sfx/bird_squawk_2.mp3")                       \
    X(birdSquawk3, "audio/sfx/bird_squawk_3.mp3")                       \
    X(birdsChirpingFlying, "audio/sfx/birds_chirping_flying.mp3")       \
    X(bling1, "audio/sfx/bling_1.mp3")                                  \
    X(boulderHittingGround, "audio/sfx/boulder_hitting_ground.mp3")     \
    X(breakGlass2, "audio/sfx/break_glass_2.mp3")                       \
    X(bubbles1, "audio/sfx/bubbles_1.mp3")                              \
    X(burner, "audio/sfx/burner.mp3")                                   \
    X(button1, "audio/sfx/button_1.mp3")                                \
    X(button2, "audio/sfx/button_2.mp3")                                \
    X(button3, "audio/sfx/button_3.mp3")                                \
    X(cameraPhoto, "audio/sfx/camera_photo.mp3")                        \
    X(cameraSwipeOn, "audio/sfx/mechanical_toward_1.mp3")               \
    X(cameraSwipeOff, "audio/sfx/mechanical_away_1.mp3")                \
    X(chalk1, "audio/sfx/chalk_1.mp3")                                  \
    X(chime3, "audio/sfx/chime_3.mp3")                                  \
    X(chorus1, "audio/sfx/chorus_1.mp3")                                \
    X(clothShort, "audio/sfx/cloth_short.mp3")                          \
    X(crankAndSlide, "audio/sfx/crank_and_slide.mp3")                   \
    X(cutBushes1, "audio/sfx/cut_bushes_1.mp3")                         \
    X(cutBushes2, "audio/sfx/cut_bushes_2.mp3")                         \
    X(cutBushes4, "audio/sfx/cut_bushes_4.mp3")                         \
    X(digging2, "audio/sfx/digging_2.mp3")                              \
    X(doorOpen, "audio/sfx/door_open.mp3")                              \
    X(electricBuzz5, "audio/sfx/electric_buzz_5.mp3")                   \
    X(explosion1, "audio/sfx/explosion_1.mp3")                          \
    X(fillTube1, "audio/sfx/fill_tube_1.mp3")                           \
    X(fillTube5, "audio/sfx/fill_tube_5.mp3")                           \
    X(fire, "audio/sfx/fire.mp3")                                       \
    X(fireDowse, "audio/sfx/fire_dowse.mp3")                            \
    X(flash1, "audio/sfx/flash_1.mp3")                                  \
    X(flash2, "audio/sfx/flash_2.mp3")                                  \
    X(flash3, "audio/sfx/flash_3.mp3")                                  \
    X(flash4, "audio/sfx/flash_4.mp3")                                  \
    X(footstepsGravel1, "audio/sfx/footsteps_gravel_1.mp3")             \
    X(footstepsGravel2, "audio/sfx/footsteps_gravel_2.mp3")             \
    X(footstepsGravel3, "audio/sfx/footsteps_gravel_3.mp3")             \
    X(footstepsGravel4, "audio/sfx/footsteps_gravel_4.mp3")             \
    X(footstepsGravel5, "audio/sfx/footsteps_gravel_5.mp3")             \
    X(footstepsHard, "audio/sfx/footsteps_hard.mp3")                    \
    X(footstepsSoft, "audio/sfx/footsteps_soft.mp3")                    \
    X(footstepsStonePath1, "audio/sfx/footsteps_stone_path_1.mp3")      \
    X(footstepsStonePath2, "audio/sfx/footsteps_stone_path_2.mp3")      \
    X(footstepsStonePath3, "audio/sfx/footsteps_stone_path_3.mp3")      \
    X(footstepsStonePath4, "audio/sfx/footsteps_stone_path_4.mp3")      \
    X(footstepsStonePath5, "audio/sfx/footsteps_stone_path_5.mp3")      \
    X(footstepsWood3, "audio/sfx/footsteps_wood_3.mp3")                 \
    X(fuse1, "audio/sfx/fuse_1.mp3")                                    \
    X(gear1, "audio/sfx/gear_1.mp3")                                    \
    X(gear2, "audio/sfx/gear_2.mp3")                                    \
    X(gear4, "audio/sfx/gear_4.mp3")                                    \
    X(gear4Loop, "audio/sfx/gear_4_loop.mp3")                           \
    X(gear5, "audio/sfx/gear_5.mp3")                                    \
    X(gearsLifting1, "audio/sfx/gears_lifting_1.mp3")                   \
    X(grapplingThrow, "audio/sfx/grappling_throw.mp3")                  \
    X(grunt1, "audio/sfx/grunt_1.mp3")                                  \
    X(harp1, "audio/sfx/harp_1.mp3")                                    \
    X(hiss, "audio/sfx/hiss.mp3")                                       \
    X(introLetter, "audio/sfx/paper_open_1.mp3")                        \
    X(inventoryOpen, "audio/sfx/satchel_open.mp3")                      \
    X(inventoryClose, "audio/sfx/satchel_close.mp3")                    \
    X(itemInDish1, "audio/sfx/item_in_dish_1.mp3")                      \
    X(itemInDish3, "audio/sfx/item_in_dish_3.mp3")                      \
    X(largeDoorsOpen, "audio/sfx/large_doors_open.mp3")                 \
    X(locked, "audio/sfx/locked.mp3")                                   \
    X(machine, "audio/sfx/machine.mp3")                                 \
    X(machineSteam, "audio/sfx/machine_steam.mp3")                      \
    X(mapOpen, "audio/sfx/paper_open_2.mp3")                            \
    X(menuButtonClick, "audio/sfx/menu_click.mp3")                      \
    X(metalCartRoll2, "audio/sfx/metal_cart_roll_2.mp3")                \
    X(metalCartCrash, "audio/sfx/metal_cart_crash.mp3")                 \
    X(metalClank, "audio/sfx/metal_clank.mp3")                          \
    X(metalDoorOpen, "audio/sfx/metal_door_open.mp3")                   \
    X(metalGateOpening, "audio/sfx/metal_gate_opening.mp3")             \
    X(metalHandle1, "audio/sfx/metal_handle_1.mp3")                     \
    X(metalHandle2, "audio/sfx/metal_handle_2.mp3")                     \
    X(metalHandle3, "audio/sfx/metal_handle_3.mp3")                     \
    X(moveGrate, "audio/sfx/move_grate.mp3")                            \
    X(movieProjector2, "audio/sfx/movie_projector_2.mp3")               \
    X(openBox, "audio/sfx/open_box.mp3")                                \
    X(openCrate, "audio/sfx/open_crate.mp3")                            \
    X(openDrawer, "audio/sfx/open_drawer.mp3")                          \
    X(openLid1, "audio/sfx/open_lid_1.mp3")                             \
    X(openLid2, "audio/sfx/open_lid_2.mp3")                             \
    X(openLid3, "audio/sfx/open_lid_3.mp3")                             \
    X(openLid4, "audio/sfx/open_lid_4.mp3")                             \
    X(openRollTopDesk, "audio/sfx/open_roll_top_desk.mp3")              \
    X(pedestalCrash, "audio/sfx/pedestal_crash.mp3")                    \
    X(pinIn, "audio/sfx/pin_in.mp3")                                    \
    X(pinOut, "audio/sfx/pin_out.mp3")                                  \
    X(placeObject1, "audio/sfx/place_object_1.mp3")                     \
    X(placeObject2, "audio/sfx/place_object_2.mp3")                     \
    X(placeObject3, "audio/sfx/place_object_3.mp3")                     \
    X(placeObject4, "audio/sfx/place_object_4.mp3")                     \
    X(placeObject6, "audio/sfx/place_object_6.mp3")                     \
    X(placeObject7, "audio/sfx/place_object_7.mp3")                     \
    X(placeObject8, "audio/sfx/place_object_8.mp3")                     \
    X(placeObject9, "audio/sfx/place_object_9.mp3")                     \
    X(placeObject10, "audio/sfx/place_object_10.mp3")                   \
    X(placeObject11, "audio/sfx/place_object_11.mp3")                   \
    X(placeObject12, "audio/sfx/place_object_12.mp3")                   \
    X(pouringWater1, "audio/sfx/pouring_water_1.mp3")                   \
    X(pump_handle, "audio/sfx/pump_handle.mp3")                         \
    X(record, "audio/sfx/record.mp3")                                   \
    X(ropeDown1, "audio/sfx/rope_down_1.mp3")                           \
    X(ropeUp1, "audio/sfx/rope_up_1.mp3")                               \
    X(rumble1, "audio/sfx/rumble_1.mp3")                                \
    X(rumble2, "audio/sfx/rumble_2.mp3")                                \
    X(selectItem, "audio/sfx/menu_select_item.mp3")                     \
    X(sawing, "audio/sfx/sawing.mp3")                                   \
    X(slideAndClank, "audio/sfx/slide_and_clank.mp3")                   \
    X(slideObject1, "audio/sfx/slide_object_1.mp3")                     \
    X(slideObject2, "audio/sfx/slide_object_2.mp3")                     \
    X(slideObject3, "audio/sfx/slide_object_3.mp3")                     \
    X(slideObject4, "audio/sfx/slide_object_4.mp3")                     \
    X(slideObject5, "audio/sfx/slide_object_5.mp3")                     \
    X(slideObject6, "audio/sfx/slide_object_6.mp3")                     \
    X(slideObject8, "audio/sfx/slide_object_8.mp3")                     \
    X(slideObject9, "audio/sfx/slide_object_9.mp3")                     \
    X(slideObject10, "audio/sfx/slide_object_10.mp3")                   \
    X(stoneBreakOpen, "audio/sfx/stone_break_open.mp3")                 \
    X(stoneGrindIn, "audio/sfx/stone_grind_in.mp3")                     \
    X(stoneGrindOut, "audio/sfx/stone_grind_out.mp3")                   \
    X(stonePlace, "audio/sfx/stone_place.mp3")                          \
    X(stoneSlide1, "audio/sfx/stone_slide_1.mp3")                       \
    X(stoneSlide3, "audio/sfx/stone_slide_3.mp3")                       \
    X(stoneSlide4, "audio/sfx/stone_slide_4.mp3")                       \
    X(stoneSlide5, "audio/sfx/stone_slide_5.mp3")                       \
    X(stoneSlide6, "audio/sfx/stone_slide_6.mp3")                       \
    X(stoneSwap, "audio/sfx/stone_swap.mp3")                            \
    X(stoneTouch, "audio/sfx/stone_touch.mp3")                          \
    X(strikeMatch, "audio/sfx/strike_match.mp3")                        \
    X(takeItem, "audio/sfx/menu_take_item.mp3")                         \
    X(tick1, "audio/sfx/tick_1.mp3")                                    \
    X(tick2, "audio/sfx/tick_2.mp3")                                    \
    X(tick3, "audio/sfx/tick_3.mp3")                                    \
    X(tileChange, "audio/sfx/tile_change.mp3")                          \
    X(tone1, "audio/sfx/tone_1.mp3")                                    \
    X(tone2, "audio/sfx/tone_2.mp3")                                    \
    X(tone3, "audio/sfx/tone_3.mp3")                                    \
    X(toolInSlot, "audio/sfx/tool_in_slot.mp3")                         \
    X(unlock1, "audio/sfx/unlock_1.mp3")                                \
    X(unlock2, "audio/sfx/unlock_2.mp3")                                \
    X(waterBoiling, "audio/sfx/water_boiling.mp3")                      \
    X(waterDrain1, "audio/sfx/water_drain_1.mp3")                       \
    X(waterDrain2, "audio/sfx/water_drain_2.mp3")                       \
    X(waterPour1, "audio/sfx/water_pour_1.mp3")                         \
    X(waterSplash1, "audio/sfx/water_splash_1.mp3")                     \
    X(waterSplash2, "audio/sfx/water_splash_2.mp3")                     \
    X(windmillTurningLoop, "audio/sfx/windmill_turning_loop.mp3")       \
    X(woodChop1, "audio/sfx/wood_chop_1.mp3")                           \
    X(woodMove, "audio/sfx/wood_move.mp3")                              \
    X(woodPlace1, "audio/sfx/wood_place_1.mp3")                         \
    X(woodPlace2, "audio/sfx/wood_place_2.mp3")                         \
    X(woodPlace3, "audio/sfx/wood_place_3.mp3")                         \
    X(woodSlide1, "audio/sfx/wood_slide_1.mp3")                         \
    X(woodSlide2, "audio/sfx/wood_slide_2.mp3")                         \
    X(woodSlide3, "audio/sfx/wood_slide_3.mp3")                         \
    X(woodSlide4, "audio/sfx/wood_slide_4.mp3")                         \
    X(woodSlide5, "audio/sfx/wood_slide_5.mp3")                         \
    /* end of the list */

enum class Sound {
// The file is dropped here and the name becomes an enumerator, so the values follow list order
// from 0: airPump3 is 0, ambienceBirds1 is 1 and bees is 9. The comma after each name also follows
// the last one, which an enumerator list allows. Each name must be an identifier and unique within
// the enum, so an entry with a space, a leading digit or a name already taken does not compile.
#define VELMORIA_SOUNDS_ENUM(name, file) name,
    // The same list is expanded again in sounds.cpp to build the table behind nameOf and fileOf,
    // which is why an enumerator's value is also its row number. A new sound needs one X line and
    // nothing else, provided that line ends in a backslash; without it the macro would stop there.
    // Inserting a line shifts the value of every sound after it, so a number taken from one build
    // is no lasting key, whereas the name is unaffected.
    VELMORIA_SOUNDS(VELMORIA_SOUNDS_ENUM)
#undef VELMORIA_SOUNDS_ENUM
};

// Gives the enumerator's own spelling, so nameOf(Sound::bees) reads row 9 and returns "bees". The
// view points into a string literal, so it stays valid for the whole run and the caller has
// nothing to free. The index is not checked: a Sound made by casting an arbitrary integer would
// read outside the table, so pass only listed enumerators.
std::string_view nameOf(Sound sound);
// Looks the path up in the same row as the name, with the same precondition on the value. Do not
// build a path from the name instead, because the two need not match: cameraSwipeOn plays
// "audio/sfx/mechanical_toward_1.mp3" and inventoryOpen plays "audio/sfx/satchel_open.mp3".
// Renaming a sound therefore leaves its file alone, and replacing a file leaves the code that
// names the sound alone.
std::string_view fileOf(Sound sound);
// Holds each listed sound once, in list order, so the element at position 9 is Sound::bees. It is
// derived from the table's length, and a new X line appears in it without further work. The
// reference leads to one shared vector that is built on first use and not changed afterwards;
// callers can keep the reference rather than copy the list.
const std::vector<Sound>& allSounds();

// One looping track per part of the game, each on its own reserved channel.
enum class Soundtrack { main, puzzle, acropolis, island, lab };

// The rows in sounds.cpp fill these fields by position, as in {"audio/music/soundtrack_main.mp3",
// 1, 0.4, 1000}, so the order of the members matters. The channel and the fade are both int:
// swapping those two declarations alone would still compile, and the main track would then claim
// channel 1000 and a fade of 1 millisecond. Add a new field at the end, or change the rows
// together with it.
struct SoundtrackInfo {
    // A view over a string literal, so copying the struct copies no characters and the path
    // outlives every copy. Code that fills a SoundtrackInfo of its own must keep the text alive
    // for as long as the struct is used.
    std::string_view file;
    // In the table this is the enumerator's value plus one: main is 0 and has channel 1, lab is 4
    // and has channel 5. The numbers must differ from row to row, or two tracks would claim the
    // same channel, and each must stay below firstEffectChannel, or a track would land among the
    // effects.
    int channel;
    // The track plays at the music volume times this.
    double volumeFactor;
    // A plain int, so the unit lives only in the name, and code that works in std::chrono
    // durations has to convert it explicitly. The main track uses 1000, one second; the other four
    // use 2000, two seconds.
    int fadeInMilliseconds;
};
// The enumerator's value picks the row, so the table in sounds.cpp must keep the order of the
// enum: island is 3 and has to be the fourth row. Unlike the sounds, the two are written
// separately, and nothing checks that they agree. Swapping two rows would compile and quietly give
// each part the other's music, channel and volume. The result refers to constant data that lasts
// for the whole run, and the index is not checked.
const SoundtrackInfo& infoOf(Soundtrack soundtrack);
// Written out by hand because C++ of itself offers no way to loop over an enum. A new soundtrack
// needs an enumerator, an entry here and a row in sounds.cpp, plus a case in soundtrackFor if a
// music kind should select it. Forgetting the entry here gives no compile error; loops over this
// array would just pass the new track by. Being inline, the array is one object shared by all
// sources that include this header.
inline constexpr Soundtrack allSoundtracks[] = {Soundtrack::main, Soundtrack::puzzle, Soundtrack::acropolis,
                                                Soundtrack::island, Soundtrack::lab};

// The music a resume point is saved with; the letters ("story") are accompanied by the island track.
Soundtrack soundtrackFor(std::string_view musicType);

// Channels 1 to 5 belong to the soundtracks; effects use 6 and above.
inline constexpr int firstEffectChannel = 6;
// Counting both ends, the channels from firstEffectChannel to this one number 21 - 6 + 1 = 16. The
// two constants are independent, so moving the first alone changes that count: a sixth soundtrack
// on channel 6 would push the first effect channel to 7 and leave 15, unless this value rises to
// 22 as well.
inline constexpr int lastStartUpChannel = 21;

}  // namespace velmoria::game
