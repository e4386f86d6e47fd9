// After the closing letter: the maker's two other games, each opening its store page, and a way on
// to the thank-you screen, over a slowly turning spinner.
#include "game/scenes/front/front.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;
using front::PromotedGame;

// Offers two outside links and one way onward. Tapping a tile opens an address and leaves the
// scene standing, while the No thanks button fades to the next scene. create builds everything and
// place gives the heights, then and on each resize. The will phase of show starts the spinner and
// the harp; the did phase hands the scene's name to saveCurrentScene and attaches the touches.
constexpr std::string_view category = "Related Games Scene";
// One turn in 48 seconds, or 7.5 degrees a second.
constexpr engine::Milliseconds spinnerTurn{48000};

class SceneRelatedGames final : public front::FrontScene {
public:
    using FrontScene::FrontScene;

    void create(const engine::Parameters&) override {
        const Geometry& geometry = game.geometry;
        picture(view(), "images/scenes_core/scene_howtoplay.jpg", geometry.centerX, geometry.centerY);
        spinner_ = &picture(view(), "images/objects_core/spinner_1.png", geometry.centerX, geometry.centerY);
        title_ = &embossedTitle(view(), Text::relatedGamesTitle, 40, geometry.centerX, 0);
        hint_ = &text(view(), game.core.getLangText(Text::relatedGamesTapImage),
                      {.font = "Georgia.ttf",
                       .fontSize = 22,
                       .fill = front::white,
                       .width = 800,
                       .align = engine::TextAlign::center},
                      geometry.centerX, 0);
        noThanks_ = &button(view(), game.core.getLangText(Text::btnNoThanks), front::ButtonFill::dark,
                            {220, 50}, [this] {
                                logEvent(category, "Pressed not now");
                                click();
                                game.core.fadeToScene("scene_thank_you");
                            });
        noThanks_->name = "btnNoThanks";
        noThanks_->x = geometry.centerX;
        tiles_[0] = &tile(PromotedGame::velmoria, 272, Text::relatedGamesPart1,
                          "images/scenes_other_games/velmoria.jpg");
        tiles_[1] = &tile(PromotedGame::brambleton, 752, Text::relatedGamesPart3,
                          "images/scenes_other_games/brambleton.jpg");
        // Comes last because place writes through the title, hint, button and tile pointers set
        // above. The title and hint were created at height 0 and get their real one here.
        place();
    }

    void show(engine::Phase phase) override {
        if (phase == engine::Phase::will) {
            turnSpinner();
            game.core.playSoundFX(Sound::harp1, 0, 2);
            return;
        }
        // The type given here is one of the five for which Continue on the main menu changes the
        // music.
        game.core.saveCurrentScene(name(), "story");
        onResize([this] { place(); });
        onBegan(*tiles_[0], [this] { openGame(PromotedGame::velmoria); });
        onBegan(*tiles_[1], [this] { openGame(PromotedGame::brambleton); });
    }

private:
    bool roomy() const { return game.device.isWide || game.build.desktop; }

    engine::Group& tile(PromotedGame promoted, double x, Text caption, std::string_view path) {
        auto& column = view().add<engine::Group>();
        column.name = promoted == PromotedGame::velmoria ? "velmoria" : "brambleton";
        column.x = x;
        auto& cover = picture(column, path, 0, 0, 0.41);
        // The outline takes the cover's size times 0.41, the scale the cover is drawn at. The
        // three factors have to change together, or the frame will no longer fit the picture.
        auto& outline = column.add<engine::Rectangle>(cover.width() * 0.41, cover.height() * 0.41);
        outline.fill = engine::Color{0, 0, 0, 0};
        outline.strokeWidth = 3;
        // Captions are added to the view, not to the tile's group, so they stay at 230 when place
        // moves the tile between 375 and 384, and a tap on one does not open the game.
        captions_[promoted == PromotedGame::velmoria ? 0 : 1] = &text(view(), game.core.getLangText(caption),
                                                                      {.font = "Georgia.ttf",
                                                                       .fontSize = 22,
                                                                       .fill = front::white,
                                                                       .width = 440,
                                                                       .align = engine::TextAlign::center},
                                                                      x, 230);
        return column;
    }

    void place() {
        const Geometry& geometry = game.geometry;
        const bool roomy = this->roomy();
        title_->y = geometry.screenTop + (roomy ? 35 : 50);
        for (engine::Group* tile : tiles_) tile->y = roomy ? 375 : 384;
        hint_->y = roomy ? 522 : 540;
        // Roomy screens use a fixed height just under the hint; on the others the button follows
        // the bottom edge.
        noThanks_->y = roomy ? 565 : geometry.screenBottom - 50;
    }

    void turnSpinner() {
        // The tween's target is an absolute angle, so without going back to 0 the second round
        // would run from 360 to 360 and the spinner would stand still. Both angles look the same,
        // so the step back is not seen.
        spinner_->rotation = 0;
        tween(*spinner_, {.rotation = 360}, spinnerTurn).then([this] { turnSpinner(); });
    }

    void openGame(PromotedGame promoted) {
        logEvent(category,
                 promoted == PromotedGame::velmoria ? "Pressed Velmoria image" : "Pressed Brambleton image");
        click();
        open(front::promotedGameAddress(game, promoted));
    }

    engine::Picture* spinner_ = nullptr;
    engine::Text* title_ = nullptr;
    engine::Text* hint_ = nullptr;
    engine::Button* noThanks_ = nullptr;
    engine::Group* tiles_[2] = {};
    engine::Text* captions_[2] = {};
};

}  // namespace

void defineRelatedGames(Game& game) {
    game.engine.scenes().define("scene_related_games",
                                [&game] { return std::make_unique<SceneRelatedGames>(game); });
}

}  // namespace velmoria::game
