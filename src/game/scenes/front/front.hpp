// What the front-end screens share: a scene base with the game at hand, their labels, buttons and
// back button, the outside addresses chosen by the build's store, and the mountain overlook that
// the main menu and the thank-you screen stand on.
#pragma once

#include <array>

#include <functional>
#include <string>
#include <string_view>

#include "engine/engine.hpp"
#include "game/game.hpp"

namespace velmoria::game {

// Every front-end screen on the scene manager.
void defineFrontScenes(Game& game);

namespace front {

using namespace std::chrono_literals;

inline constexpr engine::Color white{1, 1, 1, 1};
inline constexpr engine::Color labelBrown = engine::Color::bytes(148, 56, 4);
inline constexpr engine::Color buttonBlue = engine::Color::bytes(72, 155, 224, 0.8F);
inline constexpr engine::Color buttonBluePressed = engine::Color::bytes(72, 155, 224, 1);

enum class ButtonFill { blue, dark, grey, light };

// The maker's pages on the four social services, in the order the screens stand them.
enum class Social { facebook, twitter, instagram, youtube };
inline constexpr Social allSocials[] = {Social::facebook, Social::twitter, Social::instagram,
                                        Social::youtube};

// The two games the ending promotes.
enum class PromotedGame { velmoria, brambleton };

// The maker's listing of its other games in the build's store; "" where the build has none.
std::string otherGamesAddress(const Game& game);
// A promoted game's page in the build's store; "" where the build has no store to open.
std::string promotedGameAddress(const Game& game, PromotedGame promoted);
// The website's address as a player reads it on a button: no scheme, no trailing slash.
std::string websiteDomain(const Build& build);

class FrontScene : public engine::Scene {
public:
    explicit FrontScene(Game& ofGame) : Scene(ofGame.engine), game(ofGame) {}

protected:
    engine::Picture& picture(engine::Group& parent, std::string_view path, double x, double y,
                             double scale = 1);
    engine::Text& text(engine::Group& parent, std::string words, engine::TextStyle style, double x, double y);
    // The menus' embossed lettering: dark brown bold type with a light emboss.
    engine::Text& embossedLabel(engine::Group& parent, Text key, double size, double x, double y);
    // A title in white shading to light grey, with a dark emboss.
    engine::Text& embossedTitle(engine::Group& parent, Text key, double size, double x, double y,
                                std::string_view font = "GeorgiaBold.ttf");
    engine::Button& button(engine::Group& parent, std::string label, ButtonFill fill, engine::Size size,
                           std::function<void()> onRelease);
    // The back button at the upper left; it acts when a touch begins on it.
    engine::Picture& backButton(std::function<void()> action);
    void placeBackButton(double x, double y) const;
    // The back and escape keys, on their way down, do what the back button does.
    void leaveOnBackKeys(std::function<void()> action);
    // Acts on the touch's beginning and keeps it from what lies below.
    void onBegan(engine::DisplayObject& object, std::function<void()> action);

    void click() const;
    void logEvent(std::string_view category, std::string_view action) const;
    void open(const std::string& address) const;
    void openSocial(std::string_view category, Social social) const;
    // The four social icons, the first centred at `first` and each next one `step` further on.
    void socialIcons(engine::Point first, engine::Point step, double scale);
    // Once the screen is on view: each icon opens its page, the press reported under the category.
    void listenToSocials(std::string_view category);
    engine::Picture& socialIcon(Social social) const { return *socials_[static_cast<std::size_t>(social)]; }

    Game& game;
    engine::Picture* back_ = nullptr;

private:
    std::array<engine::Picture*, 4> socials_{};
};

// The mountain overlook, drawn as the player left it on the island. The animated form (main menu)
// has the water, door, telescope and drifting clouds; the still form (thank-you screen) only the
// sky, the view and the sculpture's dials.
enum class OverlookForm { animated, still };

class Overlook {
public:
    Overlook(Game& game, engine::Scope& owner, engine::Group& parent, OverlookForm form);
    // About to be shown: the waves ambience and the water loop.
    void startSounds();
    // On screen: the clouds fade in and drift.
    void startClouds();
    // About to leave: clouds out, water stopped, ambience faded.
    void stop();

    engine::Group& group() const { return *group_; }

private:
    void waterStep(int step);

    Game& game_;
    engine::Scope& owner_;
    engine::Group* group_ = nullptr;
    engine::Picture* clouds_ = nullptr;
    engine::Picture* water_[4] = {};
    engine::Tween waterTween_;
    engine::Tween cloudTween_;
    int ambienceChannel_ = 0;
};

// The pictures the overlook shows, by layer, so that the art can be checked against them.
inline constexpr const char* overlookSky = "images/objects_core/obj_clouds_blue_bg.jpg";
inline constexpr const char* overlookClouds = "images/objects_core/obj_clouds_blue.jpg";
inline constexpr const char* overlookView = "images/scenes/scene_island_mountain_overlook.png";
inline constexpr const char* overlookDoor = "images/objects/obj_island_mountain_overlook_house_door_open.jpg";
inline constexpr const char* overlookTelescope = "images/objects/obj_island_mountain_overlook_telescope.png";

}  // namespace front
}  // namespace velmoria::game
