// Perched birds: the draw of who sits there this visit, and the flight that happens once a run.
#include "game/forms/perched_birds.hpp"

#include <random>

#include "game/game.hpp"

namespace velmoria::game {

using namespace std::chrono_literals;

namespace {

// Takes a room's perched birds from a random draw to one flight a run. The constructor fixes each
// bird's place and builds a flying sprite and a perched picture there; willShow picks which birds
// show and arms a timer, and flyOff sends the visible ones through takeOff. The alpha of the
// perched pictures carries the draw over to flyOff, so a change to it also changes who flies.
constexpr engine::Size flyingFrame{138, 102};
constexpr int flyingFrames = 14;
constexpr engine::Milliseconds wingCycle{300};
constexpr engine::Milliseconds flightTime{2000};

std::string_view sheetPath(FlyingSheet sheet) {
    return sheet == FlyingSheet::left ? "images/animations/bird_flying_left.png"
                                      : "images/animations/bird_flying_right.png";
}

// The distribution needs its lower bound first, so a range written backwards, such as 300 to 280,
// still draws from 280 to 300.
int drawn(WholeRange range, std::mt19937& random) {
    return std::uniform_int_distribution<int>(std::min(range.from, range.to),
                                              std::max(range.from, range.to))(random);
}

}  // namespace

PerchedBirds::PerchedBirds(engine::Scope& room, Game& game, engine::Group& into, std::string roomName,
                           PerchedBirdsLayout layout)
    : room_(room), game_(game), roomName_(std::move(roomName)) {
    engine::Engine& engine = game.engine;
    std::vector<engine::Point> places;
    // Places are drawn once, ahead of both building loops, so that a bird's two pictures share the
    // same point.
    for (const auto& bird : layout.birds)
        places.push_back({static_cast<double>(drawn(bird.x, game.random)),
                          static_cast<double>(drawn(bird.y, game.random))});
    // The flying copies lie under every perched picture.
    for (std::size_t index = 0; index < layout.birds.size(); ++index) {
        const auto& bird = layout.birds[index];
        const std::string_view path = sheetPath(bird.sheet);
        const double perUnit = engine::pixelsPerUnit(path);
        // The sheet is cut in its own pixels: at 2 pixels a unit a frame is 276 by 204, and
        // dividing the scale by 2 below draws it at 138 by 102 units again.
        const engine::Size framePixels{flyingFrame.width * perUnit, flyingFrame.height * perUnit};
        auto& flying =
            engine.newSprite(into, engine.frameSheet(path, framePixels, flyingFrames),
                             {.start = 1, .count = flyingFrames, .time = wingCycle, .loopCount = 0});
        flying.name = "flyingBird" + std::to_string(index + 1);
        flying.x = places[index].x;
        flying.y = places[index].y;
        flying.xScale = flying.yScale = bird.scale.value_or(layout.scale) / perUnit;
        flying.alpha = 0;
        birds_.push_back({.perched = nullptr,
                          .flying = &flying,
                          .target = bird.target,
                          .delay = bird.delay,
                          .endScale = bird.endScale.value_or(layout.endScale),
                          .perUnit = perUnit});
    }
    for (std::size_t index = 0; index < layout.birds.size(); ++index) {
        auto& perched = engine.newPicture(into, layout.birds[index].picture);
        perched.name = "perchedBird" + std::to_string(index + 1);
        perched.x = places[index].x;
        perched.y = places[index].y;
        perched.xScale = perched.yScale = layout.birds[index].scale.value_or(layout.scale);
        birds_[index].perched = &perched;
    }
}

bool PerchedBirds::haveFlown() const {
    return game_.birdsFlown.contains(roomName_);
}

void PerchedBirds::willShow() {
    if (birds_.empty())
        return;
    const auto which = std::uniform_int_distribution<int>(0, 2)(game_.random);
    // The cast relies on the order of the enumerators: 0 is all, 1 is drawnTwice and 2 is none.
    perching_ = static_cast<BirdsPerching>(which);
    if (perching_ == BirdsPerching::none) {
        for (auto& bird : birds_) bird.perched->alpha = 0;
        return;
    }
    if (perching_ == BirdsPerching::drawnTwice) {
        for (auto& bird : birds_) bird.perched->alpha = 0;
        // Both bounds are included, hence size - 1, which the early return for an empty list keeps
        // from wrapping. With two birds, both draws hit the same one half of the time.
        std::uniform_int_distribution<std::size_t> pick(0, birds_.size() - 1);
        for (int draw = 0; draw < 2; ++draw) birds_[pick(game_.random)].perched->alpha = 1;
    }
    const engine::Milliseconds wait{std::uniform_int_distribution<int>(1600, 4000)(game_.random)};
    // The timer is armed even when the birds have flown in this run; flyOff then returns without
    // doing anything.
    flightTimer_ = room_.after(wait, [this] { flyOff(); });
}

void PerchedBirds::flyOff() {
    if (haveFlown())
        return;
    // Recorded before any bird moves, so a second call stops at the test above, and a flight cut
    // short by leaving the room still counts.
    game_.birdsFlown.insert(roomName_);
    flightTimer_.cancel();
    game_.core.playSoundFX(Sound::birdsChirpingFlying, 0, 0.3);
    for (auto& bird : birds_) {
        if (bird.perched->alpha == 0)
            continue;
        // The delayed start holds a reference into birds_, which stays valid because the vector
        // grows only in the constructor.
        if (bird.delay == 0ms)
            takeOff(bird);
        else
            starts_.push_back(room_.after(bird.delay, [this, &bird] { takeOff(bird); }));
    }
}

// Swaps the perched picture for its flying copy at the same point, then moves and scales the copy
// in one tween. The handle goes into flights_ so that hidden() can stop it.
void PerchedBirds::takeOff(Bird& bird) {
    bird.perched->alpha = 0;
    auto& flying = *bird.flying;
    flying.alpha = 1;
    flying.play();
    // The sheet's frames are cut in its pixels and drawn at their size in units.
    const double endScale = bird.endScale / bird.perUnit;
    flights_.push_back(
        room_.tween(flying, {.x = bird.target.x, .y = bird.target.y, .xScale = endScale, .yScale = endScale},
                    flightTime));
}

// Delayed starts are cancelled along with the flights, or a bird could take off after the room is
// gone from view. The wings loop without end, so they need their own pause.
void PerchedBirds::hidden() {
    flightTimer_.cancel();
    for (auto& start : starts_) start.cancel();
    starts_.clear();
    for (auto& flight : flights_) flight.cancel();
    flights_.clear();
    for (auto& bird : birds_) bird.flying->pause();
}

}  // namespace velmoria::game
