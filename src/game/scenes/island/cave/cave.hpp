// The cave under the island house: the cave itself, its lever and its carved wall; their makers,
// and the light that the cave and the lever's close-up both show.
#pragma once

#include <memory>
#include <string_view>

#include "engine/scope.hpp"
#include "game/forms/close_up.hpp"
#include "game/scenes/island/island_scenes.hpp"

namespace velmoria::game {

// The photo the camera takes of the carved wall, until the lever is pulled.
inline constexpr std::string_view caveWallPhoto = "island_house_cave_wall";

// The three statues stand as the wall shows them: ears, mouth, eyes.
bool statuePatternComplete(const Steps& steps);

// The cave's light beating slowly, fading in and out until it is stopped. A second start while a
// fade is under way does nothing, so the beat never doubles.
class LightPulse {
public:
    LightPulse(engine::Scope& scope, engine::DisplayObject& light) : scope_(scope), light_(light) {}
    void start();
    // The light stays as it is; nothing more fades.
    void stop();

private:
    void beat();
    engine::Scope& scope_;
    engine::DisplayObject& light_;
    engine::Tween fade_;
    bool stopped_ = false;
};

std::unique_ptr<engine::Scene> makeHouseCave(Game& game);
std::unique_ptr<engine::Scene> makeHouseCaveLever(Game& game);
std::unique_ptr<engine::Scene> makeHouseCaveWallClue(Game& game);

// Tells the scene manager of the cave and its two close-ups.
void defineCaveScenes(engine::Scenes& scenes, Game& game);

}  // namespace velmoria::game
