// The acropolis gate and the rooms about it: the gate with the island shed's tablet, the moon pool and
// its drained inside, the temple's front with its door of six brass discs, and the two ledges down the
// cliff. Their makers, and where the door's discs are drawn.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/forms/close_up.hpp"
#include "game/forms/puzzle_screen.hpp"
#include "game/forms/room.hpp"
#include "game/scenes/acropolis/acropolis_scenes.hpp"

namespace velmoria::game {

namespace gate {

// The picture of brass disc n (1 to 6) on the temple door; the temple front's miniature draws the same.
inline std::string doorDisc(int disc) {
    return "images/puzzles/acr_temple_outside_door/" + std::to_string(disc) + ".png";
}

// Whether disc n (from 1) lies on the door yet.
inline constexpr std::array<bool Steps::*, 6> discPlaced{
    &Steps::acrTempleOutsideDoorPuzzleTile1Placed, &Steps::acrTempleOutsideDoorPuzzleTile2Placed,
    &Steps::acrTempleOutsideDoorPuzzleTile3Placed, &Steps::acrTempleOutsideDoorPuzzleTile4Placed,
    &Steps::acrTempleOutsideDoorPuzzleTile5Placed, &Steps::acrTempleOutsideDoorPuzzleTile6Placed};

}  // namespace gate

std::unique_ptr<engine::Scene> makeAcrGate(Game& game);
std::unique_ptr<engine::Scene> makeAcrMoonPool(Game& game);
std::unique_ptr<engine::Scene> makeAcrMoonPoolInside(Game& game);
std::unique_ptr<engine::Scene> makeAcrTempleOutside(Game& game);
std::unique_ptr<engine::Scene> makeAcrTempleOutsideDoorPuzzle(Game& game);
std::unique_ptr<engine::Scene> makeAcrLedge1(Game& game);
std::unique_ptr<engine::Scene> makeAcrLedge2(Game& game);

// Tells the scene manager of the gate, the moon pool, the temple's front and the ledges.
void defineGateScenes(engine::Scenes& scenes, Game& game);

}  // namespace velmoria::game
