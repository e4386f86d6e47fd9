// Velmoria 2 on a desktop: opens the window, starts the game on the engine and runs until closed.
#include <exception>
#include <iostream>

#include "game/game.hpp"
#include "platform/desktop.hpp"

int main() {
    using namespace velmoria;
    try {
        platform::Desktop desktop;
        if (!desktop.open({.sourceAssets = VELMORIA_SOURCE_ASSETS}))
            return 1;
        game::Build build = game::buildFrom({
            .publishForAppStore = VELMORIA_STORE,
            .publishOnDesktop = VELMORIA_DESKTOP != 0,
            .appSkipIntro = VELMORIA_SKIP_INTRO != 0,
        });
        build.analytics.trackingId = VELMORIA_ANALYTICS_TRACKING_ID;
        build.analytics.apiKeyApple = VELMORIA_ANALYTICS_KEY_APPLE;
        build.analytics.apiKeyGoogle = VELMORIA_ANALYTICS_KEY_GOOGLE;
        build.analytics.apiKeyOther = VELMORIA_ANALYTICS_KEY_OTHER;
        auto game = game::startGame(desktop.engine(), build);
        int status = 0;
        try {
            status = desktop.run();
        } catch (const std::exception& error) {
            // Reported where the build reports errors (never on a desktop), then handled below as
            // the platform would.
            game->reportUnhandledError(error.what(), "");
            throw;
        }
        game.reset();
        return status;
    } catch (const engine::MissingAsset& missing) {
        std::cerr << "velmoria2: the game's file " << missing.path() << " is missing\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "velmoria2: " << error.what() << '\n';
        return 3;
    }
}
