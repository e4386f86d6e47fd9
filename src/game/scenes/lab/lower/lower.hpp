// The lab's lower level, under the hall: the centre, the way in; the left room, whose pedestal
// rises with the metal wheel handle once Orvandel's second talk is over; the right room, with the
// crystal ball under its floor and the turntable wall that raises it.
#pragma once

#include <memory>
#include <vector>

#include "game/scenes/lab/hall/hall.hpp"

namespace velmoria::game {

// A room of the lower level: the lab's rooms' idioms and the pedestal that rises through a
// floor door.
class LowerRoom : public LabRoom {
public:
    using LabRoom::LabRoom;

protected:
    // The floor door drops away and the pedestal comes up through it, carrying what stands on it;
    // each mover goes up by the same height.
    struct Pedestal {
        engine::Picture* floorDoor = nullptr;
        double floorDoorSunkY = 0;
        std::vector<engine::Picture*> risers;  // the pedestal first, then what it carries
        double rise = 0;                       // how far each one climbs
    };
    // The pedestal as it stands once risen, before the room is seen.
    static void standRaised(const Pedestal& pedestal);
    // From now: the door goes at 1000 ms, the pedestal starts at 2500 ms and lands 4500 ms later,
    // when `landed` runs.
    void raise(const Pedestal& pedestal, std::function<void()> landed);
};

std::unique_ptr<engine::Scene> makeLabLowerCenter(Game& game);
std::unique_ptr<engine::Scene> makeLabLowerLeft(Game& game);
std::unique_ptr<engine::Scene> makeLabLowerRight(Game& game);
std::unique_ptr<engine::Scene> makeLabLowerRightWallPuzzle(Game& game);

// Tells the scene manager of the lower level's rooms and its wall puzzle.
void defineLowerScenes(engine::Scenes& scenes, Game& game);

}  // namespace velmoria::game
