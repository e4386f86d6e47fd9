// The lower level's scenes, told to the scene manager by name, and its rising pedestals.
#include "game/scenes/lab/lower/lower.hpp"

#include "game/scenes/scene_makers.hpp"

namespace velmoria::game {

using namespace std::chrono_literals;

// Opens the floor door and lifts a pedestal with its load, at once for a room restored after the
// rise or as a timed sequence, and registers the level's four scenes with their makers. Both ways
// subtract the rise from the current height, so only one may run per build of a room.
void LowerRoom::standRaised(const Pedestal& pedestal) {
    setShown(*pedestal.floorDoor, false);
    for (auto* riser : pedestal.risers) riser->y -= pedestal.rise;
}

void LowerRoom::raise(const Pedestal& pedestal, std::function<void()> landed) {
    // The copy keeps the delayed steps independent of the caller's reference, but its pictures
    // must still exist when they run.
    after(1000ms, [this, pedestal] {
        sound(Sound::slideObject4, 0.8);
        tween(*pedestal.floorDoor, {.y = pedestal.floorDoorSunkY}, 1800ms);
    });
    after(2500ms, [this, pedestal, landed = std::move(landed)] {
        sound(Sound::slideObject9);
        for (auto* riser : pedestal.risers) {
            setShown(*riser, true);
            tween(*riser, {.y = riser->y - pedestal.rise}, 4500ms);
        }
        after(4500ms, [this, landed] {
            sound(Sound::placeObject2, 2);
            if (landed)
                landed();
        });
    });
}

void defineLowerScenes(engine::Scenes& scenes, Game& game) {
    defineMadeScenes(scenes, game,
                     {
                         {lab::lowerCenter, makeLabLowerCenter},
                         {lab::lowerLeft, makeLabLowerLeft},
                         {lab::lowerRight, makeLabLowerRight},
                         {lab::lowerRightWallPuzzle, makeLabLowerRightWallPuzzle},
                     });
}

}  // namespace velmoria::game
