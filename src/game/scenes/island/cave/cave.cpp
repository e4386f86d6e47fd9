// The cave's scenes, told to the scene manager by name; the statue pattern and the light's beat.
#include "game/scenes/island/cave/cave.hpp"

#include "game/scenes/scene_makers.hpp"

namespace velmoria::game {

using namespace std::chrono_literals;

// Reads the statue pattern from three steps, all of which must be set, and beats the light with
// chained fades. Each finished fade calls beat() again until stop() sets the flag and cancels the
// current one.
bool statuePatternComplete(const Steps& steps) {
    return steps.islandFountain1MonkeyEars && steps.islandFountain2MonkeyMouth &&
           steps.islandFountain3MonkeyEyes;
}

void LightPulse::start() {
    stopped_ = false;
    if (fade_.isRunning() || (light_.alpha > 0 && light_.alpha < 1))
        return;
    beat();
}

void LightPulse::stop() {
    stopped_ = true;
    fade_.cancel();
}

void LightPulse::beat() {
    if (stopped_)
        return;
    // Fully lit turns to 0 and anything dimmer to 1, so from alpha 0 successive fades run to 1, 0,
    // 1.
    const double to = light_.alpha < 1 ? 1.0 : 0.0;
    fade_ = scope_.tween(light_, {.alpha = to}, 600ms);
    fade_.then([this] { beat(); });
}

void defineCaveScenes(engine::Scenes& scenes, Game& game) {
    defineMadeScenes(scenes, game,
                     {
                         {island::houseCave, makeHouseCave},
                         {island::houseCaveLever, makeHouseCaveLever},
                         {island::houseCaveWallClue, makeHouseCaveWallClue},
                     });
}

}  // namespace velmoria::game
