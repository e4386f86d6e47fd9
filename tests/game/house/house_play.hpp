// Playing the house in tests: entering a scene, touching its things by name at the places the real
// pictures and boxes give them, choosing from the satchel by touch, and reading what the game says.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/player.hpp"

namespace velmoria::testing {

using namespace std::chrono_literals;

// Whether a stand-in replaces the game's own scene of that name, or only fills in for one that is
// not built yet.
enum class StandIn { whereMissing, always };

// Options for a game in which the named scenes are plain rooms, so that a test plays one stretch
// of rooms alone. The rooms count the touches that reach them in `touches`, when given; `folder`
// as in Player::Options.
Player::Options withStandIns(std::vector<std::string> scenes, StandIn when = StandIn::whereMissing,
                             std::shared_ptr<int> touches = {}, std::filesystem::path folder = {});

class HousePlay {
public:
    explicit HousePlay(Player::Options options = {});
    // Leaves the room first: a room that holds a sound channel lets it go while the engine runs.
    ~HousePlay();
    HousePlay(const HousePlay&) = delete;
    HousePlay& operator=(const HousePlay&) = delete;

    Player player;
    game::Game& game;
    game::Steps& steps;

    // Into the scene as a fade would take the player there, and on screen.
    void enter(std::string_view scene);
    void wait(engine::Milliseconds time) { player.wait(time); }
    void pressKey(const std::string& name) { player.pressKey(name); }
    std::string scene() const { return player.sceneName(); }

    // The named object of the scene on screen, or nullptr.
    engine::DisplayObject* find(std::string_view name) const;
    // The named object's opacity, -1 when the scene has no such object.
    double alphaOf(std::string_view name) const;
    // Whether the named touch area is there and takes touches.
    bool areaLive(std::string_view name) const;
    // A tap on the middle of the named object, where the player would tap it: through the real
    // hit-testing, so a covered or misplaced thing fails. False when the scene has no such object.
    bool touch(std::string_view name);
    // A tap on a fixed point of the content area.
    void touchAt(double x, double y) { player.tap(x, y); }
    // A tap on the display's menu button. A line in the message bar may lie over it: the first tap
    // puts the line away.
    void tapMenu();

    // Chooses the item in the satchel bar by touch, opening the bar and turning its pages as a
    // player would. False when the item is not in the satchel.
    bool select(std::string_view item);
    bool holds(std::string_view item) const;

    // How often the effect has been played since the game started.
    int timesPlayed(game::Sound sound) const;
    bool played(game::Sound sound) const { return timesPlayed(sound) > 0; }
    // Puts items in the satchel as earlier play would have.
    void carry(std::initializer_list<std::string_view> items);

    // The text in the message bar, "" when the bar is down.
    std::string message() const;
    // What the bar says once its fade-in has run.
    std::string said() {
        wait(300ms);
        return message();
    }
    std::string text(game::Text key) const { return game.core.getLangText(key); }
    // The bar shows one of the lines for an item that does nothing here.
    bool saysWrongItem() {
        const auto line = said();
        return !line.empty() &&
               (line == text(game::Text::wrongItemMessage1) || line == text(game::Text::wrongItemMessage2) ||
                line == text(game::Text::wrongItemMessage3));
    }
    bool hudShown() const { return game.hud.isVisible(); }
    // The map button, the satchel button and the satchel bar all showing.
    bool controlsShown() const;

    // Whether the studio has delivered the scene's pictures and places; tests that touch what the
    // art places skip until then.
    bool hasArt(std::string_view scene) const;
};

// Skips the test until the studio's pictures and places of the scene are in the assets.
#define VELMORIA_NEEDS_ART(play, scene)                                                  \
    do {                                                                                 \
        if (!(play).hasArt(scene))                                                       \
            GTEST_SKIP() << "waits for the studio's pictures and places of " << (scene); \
    } while (false)

}  // namespace velmoria::testing
