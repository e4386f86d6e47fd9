// The mountain: its gate, the two trails over it with their sculptures, and the overlook with its
// ring sculpture and telescope. How the game makes each of their scenes.
#pragma once

#include <memory>

#include "game/forms/close_up.hpp"
#include "game/forms/puzzle_screen.hpp"
#include "game/scenes/island/island_scenes.hpp"

namespace velmoria::game {

std::unique_ptr<engine::Scene> makeMountainGate(Game& game);
std::unique_ptr<engine::Scene> makeMountainTrail1(Game& game);
std::unique_ptr<engine::Scene> makeMountainTrail2(Game& game);
std::unique_ptr<engine::Scene> makeMountainTrail1SculpturePuzzle(Game& game);
std::unique_ptr<engine::Scene> makeMountainTrail2SculpturePuzzle(Game& game);
std::unique_ptr<engine::Scene> makeMountainOverlook(Game& game);
std::unique_ptr<engine::Scene> makeMountainOverlookSculpturePuzzle(Game& game);
std::unique_ptr<engine::Scene> makeMountainOverlookTelescopeClue(Game& game);

// Tells the scene manager of the mountain's eight scenes.
void defineMountainScenes(engine::Scenes& scenes, Game& game);

namespace mountain {

// Where the trails' sculptures stand in their rooms; each trail zooms into its puzzle about it and
// draws its miniature on it.
inline constexpr engine::Point trail1Sculpture{208, 282};
inline constexpr engine::Point trail2Sculpture{565, 243};
inline constexpr double sculptureMiniatureScale = 0.4;

// The pictures of the trail sculptures' two dials, shared by the puzzles and the miniatures.
inline constexpr const char* trailDial1 = "images/puzzles/island_mountain_trail_sculpture/dial_1.png";
inline constexpr const char* trailDial2 = "images/puzzles/island_mountain_trail_sculpture/dial_2.png";

}  // namespace mountain

}  // namespace velmoria::game
