// The credits: who and what made the game, the maker's website and pages, and the way back to the
// settings.
#include <array>

#include "game/scenes/front/front.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view category = "Credits Scene";

// The layout is built once in create, with wide screens given a shorter panel and tighter offsets.
// The listeners are added only when the scene has fully appeared. The back button and the back
// keys both end in leave, so the click sound and the fade to the settings are the same for either.
class SceneSettingsCredits final : public front::FrontScene {
public:
    using FrontScene::FrontScene;

    void create(const engine::Parameters&) override {
        const Geometry& geometry = game.geometry;
        const bool wide = game.device.isWide;
        picture(view(), "images/scenes_core/scene_settings.jpg", geometry.centerX, geometry.centerY);
        auto& panel = view().add<engine::Rectangle>(800, wide ? 380 : 450);
        panel.fill = engine::Color{0, 0, 0, 0.6F};
        panel.strokeWidth = 1;
        panel.x = geometry.centerX;
        panel.y = geometry.centerY + (wide ? 30 : 50);
        title_ = &embossedTitle(view(), Text::btnCredits, 45, geometry.centerX,
                                geometry.screenTop + (wide ? 35 : 70));
        auto& credits = text(view(), game.core.getLangText(Text::credits),
                             {.font = "Georgia.ttf",
                              .fontSize = 17,
                              .fill = front::white,
                              .width = 700,
                              .align = engine::TextAlign::center},
                             geometry.centerX, geometry.centerY - (wide ? 30 : 0));
        credits.name = "credits";

        // The row's height is a fixed coordinate, unlike the panel, which hangs on the screen's
        // centre. Moving the panel means checking this value too.
        const double rowY = wide ? 544 : 604;
        auto& website =
            button(view(), front::websiteDomain(game.build), front::ButtonFill::blue, {220, 50}, [this] {
                // The label shows only the domain, while the touch opens the full address from the
                // build's settings.
                click();
                open(game.build.addresses.website);
            });
        website.name = "btnWebsite";
        website.x = 277;
        website.y = rowY;
        socialIcons({487, rowY}, {90, 0}, 0.6);

        auto& back = backButton([this] { leave(); });
        back.xScale = back.yScale = wide ? 0.7 : 0.8;
        if (wide)
            placeBackButton(geometry.screenLeft + 85, geometry.screenTop + 50);
        else
            placeBackButton(geometry.screenLeft + 70, geometry.screenTop + 70);
    }

    void show(engine::Phase phase) override {
        // Show is called for more than one phase; without this test the listeners would be added
        // for each of them.
        if (phase != engine::Phase::did)
            return;
        listenToSocials(category);
        leaveOnBackKeys([this] { leave(); });
        // The geometry is read afresh in the handler, because the values create used may no longer
        // hold after a resize.
        onResize([this] {
            const Geometry& geometry = game.geometry;
            const bool wide = game.device.isWide;
            placeBackButton(geometry.screenLeft + 70, geometry.screenTop + (wide ? 40 : 70));
            title_->y = geometry.screenTop + (wide ? 30 : 70);
        });
    }

private:
    void leave() {
        click();
        game.core.fadeToScene("scene_settings");
    }

    // Set in create and kept for the resize handler, which moves the title.
    engine::Text* title_ = nullptr;
};

}  // namespace

void defineCredits(Game& game) {
    // The scene is made when the function is called, not here. The game is captured by reference,
    // so it has to outlive the definition.
    game.engine.scenes().define("scene_settings_credits",
                                [&game] { return std::make_unique<SceneSettingsCredits>(game); });
}

}  // namespace velmoria::game
