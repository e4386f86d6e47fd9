// The last screen: thanks over the overlook as the player left it, the review page, the maker's
// pages, and the way back to the menu, which reopens the finished game in the study.
#include <array>

#include "game/scenes/front/front.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;
using front::ButtonFill;

// Lays out a still end screen once, in create, and leaves the rest to its button handlers, which
// run later and work through the shared game object. Positions branch on whether the device is
// wide. When the show phase reaches did, the screen is recorded as the current scene and the
// social pages are listened to. The main menu button then points the settings at the study before
// it leaves, so a finished game does not resume here.
constexpr std::string_view category = "Thank You Scene";

class SceneThankYou final : public front::FrontScene {
public:
    using FrontScene::FrontScene;

    void create(const engine::Parameters&) override {
        const Geometry& geometry = game.geometry;
        const bool wide = game.device.isWide;
        // Comes before the panel and the texts, which are added to the same view after it. The
        // object is a local that nothing keeps, so no later method can change the overlook through
        // it.
        front::Overlook still(game, *this, view(), front::OverlookForm::still);

        auto& panel = view().add<engine::Rectangle>(920, wide ? 350 : 380);
        panel.fill = engine::Color{0, 0, 0, 0.7F};
        panel.strokeWidth = 2;
        panel.x = geometry.centerX;
        panel.y = geometry.centerY + (wide ? 20 : 40);
        picture(view(), "images/objects_core/obj_main_menu_title.png", geometry.centerX, wide ? 200 : 180,
                wide ? 0.45 : 0.5);
        text(view(), game.core.getLangText(Text::thankYouText),
             {.font = "Georgia.ttf",
              .fontSize = 22,
              .fill = front::white,
              .width = 820,
              .align =
                  game.settings.language == "arabic" ? engine::TextAlign::right : engine::TextAlign::left},
             geometry.centerX, geometry.centerY - 50);

        auto& rate =
            button(view(), game.core.getLangText(Text::btnRateApp), ButtonFill::blue, {300, 60}, [this] {
                logEvent(category, "Pressed Rate App button");
                click();
                game.core.tapRateApp();
            });
        rate.name = "btnRateApp";
        rate.x = geometry.centerX;
        rate.y = geometry.centerY + (wide ? 50 : 60);

        const double rowY = wide ? 505 : 530;
        auto& others =
            button(view(), game.core.getLangText(Text::btnOtherGames), ButtonFill::light, {240, 50}, [this] {
                logEvent(category, "Pressed Other Games button");
                click();
                open(front::otherGamesAddress(game));
            });
        others.name = "btnOtherGames";
        // The three buttons of this row are 240 wide and centred 287 apart, at 225, 512 and 799,
        // which leaves gaps of 47. A wider button or a longer label has only that much room.
        others.x = 225;
        others.y = rowY;
        auto& menu = button(view(), game.core.getLangText(Text::btnMainMenu), ButtonFill::light, {240, 50},
                            [this] { backToMenu(); });
        menu.name = "btnMainMenu";
        menu.x = 512;
        menu.y = rowY;
        auto& website =
            button(view(), front::websiteDomain(game.build), ButtonFill::light, {240, 50}, [this] {
                logEvent(category, "Pressed Website button");
                click();
                open(game.build.addresses.website);
            });
        website.name = "btnWebsite";
        website.x = 799;
        website.y = rowY;

        // The first icon stands 135 left of the centre and each step adds 90, so four icons fall
        // at -135, -45, 45 and 135, even about the middle.
        socialIcons({geometry.centerX - 135, wide ? 580.0 : 615.0}, {90, 0}, 0.6);
    }

    void show(engine::Phase phase) override {
        // Other phases are ignored, so one showing saves the scene and starts listening once.
        if (phase != engine::Phase::did)
            return;
        game.core.saveCurrentScene(name(), "story");
        listenToSocials(category);
    }

private:
    void backToMenu() {
        logEvent(category, "Pressed Main Menu button");
        // A later Continue reopens the finished game in the study, under the main theme.
        game.settings.currentScene = "scene_house_study";
        // This pair repeats the name and music of house::study by hand and must change with them.
        game.settings.currentSceneMusicType = "main";
        // Saves after both fields are set, so the file holds the study and its music together.
        game.core.saveSettings();
        game.core.fadeOutAudio(Soundtrack::island);
        game.core.playAudioDelay(Soundtrack::main);
        click();
        game.core.fadeToScene("scene_main_menu");
    }
};

}  // namespace

void defineThankYou(Game& game) {
    // Only the maker is registered here. It holds game by reference, so game must outlive every
    // use of it.
    game.engine.scenes().define("scene_thank_you", [&game] { return std::make_unique<SceneThankYou>(game); });
}

}  // namespace velmoria::game
