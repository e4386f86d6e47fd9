// The beach lab, under the beach platform: the centre with its side hatch and the wall clue, the left
// room whose sliding door is locked by a game of pairs with the brass weight behind it, and the right
// room whose dial machine hides the lever that opens the lab hall's floor door. What the rooms and
// their puzzles share: the pairs door's board and the machine's dial, drawn the same in the room and
// close up.
#pragma once

#include <array>
#include <memory>

#include "game/forms/memory_pairs.hpp"
#include "game/scenes/lab/lab_scenes.hpp"

namespace velmoria::game {

namespace beach_lab {

// The twenty tiles of the left room's door, row by row from the top left.
inline constexpr std::array<int, 20> doorFaces{1, 4, 2, 3,  7,   //
                                               5, 3, 7, 10, 8,   //
                                               2, 8, 6, 9,  10,  //
                                               6, 4, 5, 9,  1};
inline PairsBoard doorBoard() {
    return {doorFaces, 5, {312, 223}, 100, "images/puzzles/lab_beach_lab_left_door/"};
}

// The machine's dial: the marker on the line to its twelve o'clock, under the centre cap. The marker
// stands out while the dial rests at a mark and drops in between marks.
struct MachineDial {
    engine::Group* dial = nullptr;
    engine::Picture* marker = nullptr;
};
inline constexpr double markerOut = 121;
inline constexpr double markerIn = 100;
MachineDial buildMachineDial(engine::Engine& engine, engine::Group& into, engine::Point centre,
                             double rotation);

}  // namespace beach_lab

std::unique_ptr<engine::Scene> makeLabBeachLabCenter(Game& game);
std::unique_ptr<engine::Scene> makeLabBeachLabCenterWallClue(Game& game);
std::unique_ptr<engine::Scene> makeLabBeachLabLeft(Game& game);
std::unique_ptr<engine::Scene> makeLabBeachLabLeftDoorPuzzle(Game& game);
std::unique_ptr<engine::Scene> makeLabBeachLabRight(Game& game);
std::unique_ptr<engine::Scene> makeLabBeachLabRightMachinePuzzle(Game& game);

// Tells the scene manager of the beach lab's rooms and close-ups.
void defineBeachLabScenes(engine::Scenes& scenes, Game& game);

}  // namespace velmoria::game
