// Telling the scene manager of a group's scenes: each scene by its name, with the maker that builds
// it afresh at every visit.
#pragma once

#include <initializer_list>
#include <memory>

#include "game/forms/room.hpp"

namespace velmoria::game {

using SceneMaker = std::unique_ptr<engine::Scene> (*)(Game&);

struct MadeScene {
    const SceneInfo& scene;
    SceneMaker make;
};

void defineMadeScenes(engine::Scenes& scenes, Game& game, std::initializer_list<MadeScene> made);

}  // namespace velmoria::game
