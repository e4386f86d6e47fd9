// The crystal ball's scene, told to the scene manager by name.
#include "game/scenes/lab/crystal_ball/crystal_ball.hpp"

#include "game/scenes/lab/lab_scenes.hpp"
#include "game/scenes/scene_makers.hpp"

namespace velmoria::game {

void defineCrystalBallScenes(engine::Scenes& scenes, Game& game) {
    defineMadeScenes(scenes, game, {{lab::lowerRightCrystalBall, makeLabLowerRightCrystalBall}});
}

}  // namespace velmoria::game
