// The fish's crossings.
#include "game/lib/effects.hpp"

namespace velmoria::game {

// Keeps two schools of fish crossing the view, each with one picture per direction. show() draws a
// random first side, and cross() starts a tween whose completion calls cross() again from the
// other side, so the chain runs until cancel(). The callbacks hold this object and a reference
// into schools_, so it must stay in place while they can run.
SwimmingFish::SwimmingFish(engine::Engine& engine, engine::Scope& room, engine::Group& view,
                           const Geometry& geometry, std::mt19937& random)
    : room_(room), geometry_(geometry), random_(random) {
    auto place = [&](const char* path) -> engine::Picture& {
        engine::Picture& fish = engine.newPicture(view, path);
        fish.x = geometry.centerX;
        fish.y = geometry.screenTop - 2000;
        fish.alpha = 0;
        return fish;
    };
    schools_[0] = {place("images/objects_core/obj_fish_school_1_left.png"),
                   place("images/objects_core/obj_fish_school_1_right.png"),
                   0.3,
                   0.4,
                   14500,
                   16500,
                   0};
    schools_[1] = {place("images/objects_core/obj_fish_school_2_left.png"),
                   place("images/objects_core/obj_fish_school_2_right.png"),
                   0.4,
                   0.5,
                   16500,
                   18500,
                   15};
}

void SwimmingFish::show() {
    for (School& school : schools_) {
        school.nextFromRight = std::uniform_int_distribution<int>(1, 2)(random_) == 1;
        cross(school);
    }
}

void SwimmingFish::cross(School& school) {
    const bool fromRight = school.nextFromRight;
    school.nextFromRight = !fromRight;
    engine::Picture* fish = (fromRight ? school.facingLeft : school.facingRight).get();
    // An empty handle ends this school's chain, because no further tween is started.
    if (cancelled_ || !fish)
        return;
    const double y = std::uniform_int_distribution<int>(10, 600)(random_);
    const double scale =
        std::uniform_int_distribution<int>(0, 1)(random_) ? school.largeScale : school.smallScale;
    // The path may slope out of view: a start at 10 can end at -490, one at 600 at 1100.
    const double endY = y + std::uniform_int_distribution<int>(-500, 500)(random_);
    const engine::Milliseconds time{
        std::uniform_int_distribution<int>(school.shortestTime, school.longestTime)(random_)};
    // Read at each crossing, so changed edges count from the next one on.
    const double outRight = geometry_.screenRight + 470, outLeft = geometry_.screenLeft - 470;
    fish->x = fromRight ? outRight : outLeft;
    fish->y = y;
    fish->alpha = 0.5;
    fish->xScale = fish->yScale = scale;
    // The tilt is mirrored with the direction: school 2 gets 15 from the right and -15 from the
    // left.
    fish->rotation = fromRight ? school.turn : -school.turn;
    room_.tween(*fish, {.x = fromRight ? outLeft : outRight, .y = endY}, time).then([this, &school] {
        cross(school);
    });
}

void SwimmingFish::cancel() {
    // Set first, so that a completion callback that still runs stops at the test in cross().
    cancelled_ = true;
    for (School& school : schools_)
        for (engine::Handle<engine::Picture>* picture : {&school.facingLeft, &school.facingRight})
            if (engine::Picture* fish = picture->get()) {
                room_.engine().schedule().cancelTweens(*fish);
                fish->alpha = 0;
                fish->removeSelf();
            }
}

}  // namespace velmoria::game
