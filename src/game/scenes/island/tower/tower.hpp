// The top of the island house and the lab's work: the tower room with its corkboard, the balcony
// where the red bird comes to the nest, the nest close up, the brewing table, and the two clue
// close-ups (the lab's chalkboard, the tower's corkboard); their makers.
#pragma once

#include <memory>
#include <string_view>

#include "game/forms/close_up.hpp"
#include "game/forms/clue_close_up.hpp"
#include "game/scenes/island/island_scenes.hpp"

namespace velmoria::game {

// The photos the camera takes of the two clues, until the puzzles they explain are solved.
inline constexpr std::string_view chalkboardPhoto = "island_house_lab_chalkboard";
inline constexpr std::string_view corkboardPhoto = "island_house_tower_corkboard";

std::unique_ptr<engine::Scene> makeHouseTower(Game& game);
std::unique_ptr<engine::Scene> makeHouseTowerBalcony(Game& game);
std::unique_ptr<engine::Scene> makeHouseTowerBalconyNest(Game& game);
std::unique_ptr<engine::Scene> makeHouseLabTable(Game& game);

// Tells the scene manager of the tower, its balcony and nest, the brewing table and the two clues.
void defineTowerScenes(engine::Scenes& scenes, Game& game);

}  // namespace velmoria::game
