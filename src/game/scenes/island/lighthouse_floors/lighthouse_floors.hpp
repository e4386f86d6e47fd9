// The lighthouse's three floors and their four puzzles: the wedge wall of the ground floor, the
// three dials of the middle floor, the lamp carvings and the drawer tangram of the lamp room.
#pragma once

#include <memory>
#include <string>

#include "game/forms/close_up.hpp"
#include "game/forms/puzzle_screen.hpp"
#include "game/forms/room.hpp"
#include "game/scenes/island/island_scenes.hpp"

namespace velmoria::game {

namespace lighthouse {

// Where each puzzle's pictures are; the rooms draw their miniatures from the same ones.
inline std::string wedgePiece(std::string_view name) {
    return "images/puzzles/island_lighthouse_floor_1_wall/" + std::string(name);
}
inline std::string dialPiece(std::string_view name) {
    return "images/puzzles/island_lighthouse_floor_2_wall/" + std::string(name);
}
inline std::string lampPiece(std::string_view name) {
    return "images/puzzles/island_lighthouse_floor_3_lamp/" + std::string(name);
}
inline std::string drawerPiece(std::string_view name) {
    return "images/puzzles/island_lighthouse_floor_3_drawer/" + std::string(name);
}

// The centre every puzzle screen turns its pieces about.
inline constexpr engine::Point puzzleCentre{512, 384};

// A floor of the lighthouse: its touch areas stand where the studio drew what they touch, or where
// the code expects it until the pictures come.
class LighthouseRoom : public Room {
public:
    using Room::Room;

protected:
    engine::Rectangle& placedArea(std::string_view name, engine::Box otherwise,
                                  std::function<void()> action) {
        auto& made = areaAt(places().box(name).value_or(otherwise), std::move(action));
        made.name = std::string(name);
        return made;
    }
};

}  // namespace lighthouse

std::unique_ptr<engine::Scene> makeLighthouseFloor1(Game& game);
std::unique_ptr<engine::Scene> makeLighthouseFloor1WallPuzzle(Game& game);
std::unique_ptr<engine::Scene> makeLighthouseFloor2(Game& game);
std::unique_ptr<engine::Scene> makeLighthouseFloor2WallPuzzle(Game& game);
std::unique_ptr<engine::Scene> makeLighthouseFloor3(Game& game);
std::unique_ptr<engine::Scene> makeLighthouseFloor3LampPuzzle(Game& game);
std::unique_ptr<engine::Scene> makeLighthouseFloor3DrawerPuzzle(Game& game);

// Tells the scene manager of the lighthouse's floors and puzzles.
void defineLighthouseFloorsScenes(engine::Scenes& scenes, Game& game);

}  // namespace velmoria::game
