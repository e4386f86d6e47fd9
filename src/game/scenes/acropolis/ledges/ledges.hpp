// Ledge 2's nest close-up, the two caves behind its vines with the number-wheel door between them,
// and the two chests of the second cave: their makers.
#pragma once

#include <memory>

#include "engine/scenes.hpp"
#include "game/game.hpp"

namespace velmoria::game {

std::unique_ptr<engine::Scene> makeAcrLedge2BirdNest(Game& game);
std::unique_ptr<engine::Scene> makeAcrLedge2Cave1(Game& game);
std::unique_ptr<engine::Scene> makeAcrLedge2Cave1DoorPuzzle(Game& game);
std::unique_ptr<engine::Scene> makeAcrLedge2Cave2(Game& game);
std::unique_ptr<engine::Scene> makeAcrLedge2Cave2Chest1(Game& game);
std::unique_ptr<engine::Scene> makeAcrLedge2Cave2Chest2(Game& game);

// Tells the scene manager of the nest, the caves, the door's lock and the chests.
void defineLedgesScenes(engine::Scenes& scenes, Game& game);

}  // namespace velmoria::game
