// The lab's crystal ball, where Orvandel speaks to the player over several visits. Its maker.
#pragma once

#include <memory>

#include "engine/scenes.hpp"
#include "game/game.hpp"

namespace velmoria::game {

std::unique_ptr<engine::Scene> makeLabLowerRightCrystalBall(Game& game);

// Tells the scene manager of the crystal ball.
void defineCrystalBallScenes(engine::Scenes& scenes, Game& game);

}  // namespace velmoria::game
