// Telling the scene manager of a group's scenes.
#include "game/scenes/scene_makers.hpp"

#include <string>

namespace velmoria::game {

void defineMadeScenes(engine::Scenes& scenes, Game& game, std::initializer_list<MadeScene> made) {
    for (const MadeScene& scene : made) {
        const SceneMaker make = scene.make;
        scenes.define(std::string(scene.scene.name), [&game, make] { return make(game); });
    }
}

}  // namespace velmoria::game
