// Placeholder for the game's entry point until the game itself lands: it shows one test scene.
#pragma once

#include <memory>

#include "engine/engine.hpp"

namespace velmoria::game {

// The build's constants, handed to the game as a value so one test executable can play every store.
struct BuildConstants {
    int publishForAppStore = 5;
    bool publishOnDesktop = true;
    bool appSkipIntro = false;
};

class Game {
public:
    Game(engine::Engine& engine, const BuildConstants& build);
    engine::Engine& engine;
    BuildConstants build;
};

// Runs the game's start-up on the engine and shows the first scene; the game lives as long as the result.
std::unique_ptr<Game> startGame(engine::Engine& engine, const BuildConstants& build);

}  // namespace velmoria::game
