// The game: one object that owns the records and the shared modules, made and started through
// startGame. Scenes reach everything by its plain name on the game (steps, core, hud, inventory...).
// Nothing lives in process globals, so a second game can be started on the first one's files.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "game/build.hpp"
#include "game/lib/analytics.hpp"
#include "game/lib/core.hpp"
#include "game/lib/device.hpp"
#include "game/lib/hint_dialog.hpp"
#include "game/lib/hints.hpp"
#include "game/lib/hud.hpp"
#include "game/lib/inventory.hpp"
#include "game/lib/localization.hpp"
#include "game/lib/maze.hpp"
#include "game/lib/message.hpp"
#include "game/lib/postcard.hpp"
#include "game/lib/storage.hpp"
#include "game/tables/records.hpp"
#include "game/tables/table_languages.hpp"

namespace velmoria::game {

// What the machine gives the game beyond the engine.
// The side whose demonstration the room left wall played last, and so the sequence its light
// buttons are held against.
enum class WallSide { none, left, right };

// What the room left wall remembers for the rest of a run, never saved: the side of the last
// demonstration and the last presses recorded, whichever demonstration they followed.
struct WallSequenceRun {
    WallSide mode = WallSide::none;
    std::vector<int> presses;
};

struct GameServices {
    AnalyticsServices analytics;
    // The seed of every random draw in play (bird flights, footsteps, fish), so a run can be replayed.
    std::uint32_t seed = 1;
};

class Game {
public:
    Game(engine::Engine& engine, Build build, GameServices services = {});
    // Ends what the game started on the engine and takes its layers off the stage, so the engine
    // never calls into a game that is gone.
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The start-up sequence, once: the records laid over by the saved files, audio and language
    // prepared, the first scene shown.
    void start();

    // The language table of the chosen language; an unknown key reads as English.
    const Language& language() const;

    // The settings screen's reset: five saved files deleted (the postcards stay), fresh records, and
    // after a pause long enough to read "Resetting", the main menu with the language the player had.
    // The pause runs on the game, so it completes whatever the screen does meanwhile.
    void resetGame();

    // An error no code caught, while a scene was shown: reported except on desktop builds and in the
    // simulator. True when the platform's own handling should follow.
    bool reportUnhandledError(std::string_view message, std::string_view trace);

    engine::Engine& engine;
    const Build build;
    Geometry geometry;
    Device device;
    Storage storage;
    Records records;

    // The six records under the names the rooms use.
    Settings& settings = records.settings;
    Steps& steps = records.steps;
    Items& items = records.items;
    Slideshow& slideshow = records.slideshow;
    MapScenes& mapScenes = records.mapScenes;
    Postcards& postcards = records.postcards;
    // The languages read so far: each is read from its file when first shown (see `language`).
    mutable std::map<std::string, Language, std::less<>> languages;

    Analytics analytics;
    Core core;
    Hints hints;
    // The play interface's modules.
    Postcard postcard;
    HintDialog hintDialog;
    Inventory inventory;
    Message message;
    Maze maze;
    Hud hud;
    Localization localization;

    // Set by the main menu once its title animation has run, so that it runs once per start.
    bool introAnimationCompleted = false;
    // Set by a scripted sequence while it hops between scenes, so that no popup opens in between.
    bool preventPopups = false;
    // The rooms whose perched birds have flown off in this run; never saved, emptied by a game reset.
    std::set<std::string, std::less<>> birdsFlown;

    std::mt19937 random;

    // The room left wall's demonstration side and presses in this run; forgotten by a game reset.
    WallSequenceRun roomLeftWall;

private:
    const Language* languageNamed(const std::string& key) const;
    void onResize();
};

// Makes the game on the engine, defines its scenes and runs its start-up; the game lives as long as
// the result.
std::unique_ptr<Game> startGame(engine::Engine& engine, const Build& build, GameServices services = {});

// The build system's constants, in the form the program's entry point passes them.
struct BuildConstants {
    int publishForAppStore = 5;
    bool publishOnDesktop = true;
    bool appSkipIntro = false;
};
Build buildFrom(const BuildConstants& constants);
inline std::unique_ptr<Game> startGame(engine::Engine& engine, const BuildConstants& constants) {
    return startGame(engine, buildFrom(constants));
}

// Every scene of the game, defined on the engine's scene manager.
void defineScenes(Game& game);

}  // namespace velmoria::game
