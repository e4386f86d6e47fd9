// The two letters that frame the game. The opening one tells the player why to search the house and
// zooms through its photo into the study; the closing one pays it off and ends the play-time count.
#include <algorithm>

#include "game/lib/text_fit.hpp"
#include "game/scenes/front/front.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;
using engine::Easing;

enum class Letter { opening, closing };

// Room kept between the letter's text and the edges of its panel, top and bottom together.
constexpr double letterMargin = 30;
// How far above the screen's bottom the risen Continue button reaches, and the space kept between
// the text panel and the screen's top or the button.
constexpr double continueReach = 100;
constexpr double panelClearance = 8;

class SceneStory final : public front::FrontScene {
public:
    SceneStory(Game& ofGame, Letter letter) : FrontScene(ofGame), letter_(letter) {}

    void create(const engine::Parameters&) override {
        const Geometry& geometry = game.geometry;
        const std::string which = letter_ == Letter::opening ? "intro" : "exit";
        picture(view(), "images/scenes_story/scene_story_" + which + ".jpg", geometry.centerX,
                geometry.centerY);
        itemsInside_ =
            &picture(view(), "images/objects_story/obj_story_" + which + "_items_inside.jpg", 490, 303);
        itemsAbove_ =
            &picture(view(), "images/objects_story/obj_story_" + which + "_items_above.jpg", 521, 439);
        itemsInside_->alpha = itemsAbove_->alpha = 0;
        if (letter_ == Letter::opening) {
            photo_ = &picture(view(), "images/objects_story/obj_story_intro_photo.jpg", geometry.centerX,
                              geometry.centerY);
            photo_->alpha = 0;
        }
        letterPicture_ = &picture(view(), "images/objects_story/obj_story_" + which + "_letter.jpg",
                                  geometry.centerX, geometry.centerY);
        letterPicture_->name = "letter";
        letterPicture_->alpha = 0;

        const double buttonX = letter_ == Letter::opening ? 706 : 806;
        continuePicture_ =
            &picture(view(), "images/buttons/btn_continue_story.png", buttonX, geometry.screenBottom + 40);
        continuePicture_->name = "btnContinueStory";
        continueLabel_ = &text(view(), game.core.getLangText(Text::btnContinue),
                               {.font = "GeorgiaBold.ttf",
                                .fontSize = 50,
                                .fill = front::labelBrown,
                                .align = engine::TextAlign::center,
                                .emboss = engine::Emboss{.highlight = engine::Color{1, 0.95F, 0.85F, 0.6F},
                                                         .shadow = engine::Color{0, 0, 0, 1}}},
                               buttonX, geometry.screenBottom + 40);
        continueLabel_->name = "btnContinue";
        continueLabel_->alpha = 0;

        panel_ = &view().add<engine::Group>();
        panel_->name = "letterTextPanel";
        panel_->alpha = 0;
        // A screen too short for the panel (a 19.5:9 phone shows about 473 units) would cut off
        // its first lines: there it keeps to the room between the top and the Continue button.
        const double room = geometry.screenBottom - continueReach - geometry.screenTop - 2 * panelClearance;
        const double full = !game.device.isWide ? 445.0 : letter_ == Letter::opening ? 380.0 : 350.0;
        const double height = std::min(full, room);
        const double middle =
            std::clamp(geometry.centerY - 50, geometry.screenTop + panelClearance + height / 2,
                       geometry.screenBottom - continueReach - panelClearance - height / 2);
        auto& backing = panel_->add<engine::Rectangle>(800, height);
        backing.name = "letterTextBacking";
        backing.fill = engine::Color{0, 0, 0, 0.85F};
        backing.x = geometry.centerX;
        backing.y = middle;
        const bool arabic = game.settings.language == "arabic";
        panelText_ = &text(
            *panel_,
            game.core.getLangText(letter_ == Letter::opening ? Text::storyIntroText : Text::storyExitText),
            {.font = "Georgia.ttf",
             .fontSize = 26,
             .fill = engine::Color::bytes(240, 214, 150),
             .width = 700,
             .align = arabic ? engine::TextAlign::right : engine::TextAlign::left},
            geometry.centerX, middle);
        // The letter stays inside its panel, with a margin, in every language; a panel cut short may
        // set it a size smaller still.
        fitToHeight(*panelText_, 26, height - letterMargin, height < full ? 14 : 16);
    }

    void show(engine::Phase phase) override {
        if (phase == engine::Phase::will) {
            if (game.core.langNotEnglish()) {
                continuePicture_->alpha = 0;
                continueLabel_->alpha = 1;
                after(6000ms, [this] { tween(*panel_, {.alpha = 1}, 1000ms); });
            }
            return;
        }
        game.core.saveCurrentScene(name(), "story");
        for (engine::DisplayObject* button : {static_cast<engine::DisplayObject*>(continuePicture_),
                                              static_cast<engine::DisplayObject*>(continueLabel_)})
            onBegan(*button, [this] { pressContinue(); });
        onResize([this] { continuePicture_->y = continueLabel_->y = game.geometry.screenBottom - 70; });

        after(800ms, [this] {
            tween(*itemsInside_, {.alpha = 1}, 1200ms);
            game.core.playSoundFX(Sound::introLetter, 0, 3);
        });
        after(3000ms, [this] {
            tween(*itemsAbove_, {.alpha = 1}, 1000ms);
            game.core.playSoundFX(Sound::takeItem, 0, 0.2);
        });
        after(5000ms, [this] {
            tween(*letterPicture_, {.alpha = 1}, 1000ms);
            game.core.playSoundFX(Sound::mapOpen, 0, 0.3);
        });
        after(6000ms, [this] {
            const double y = game.geometry.screenBottom - 70;
            tween(*continuePicture_, {.y = y}, 1000ms, {.easing = Easing::outBack});
            tween(*continueLabel_, {.y = y}, 1000ms, {.easing = Easing::outBack});
            if (photo_ != nullptr) {
                // The photo lies ready under the letter, to be uncovered by Continue.
                itemsInside_->alpha = itemsAbove_->alpha = 0;
                photo_->alpha = 1;
            }
        });
    }

private:
    void pressContinue() {
        // One Continue is enough: a second touch while the first is under way would start the zoom
        // twice, or end the play time and report it twice.
        if (leaving_)
            return;
        leaving_ = true;
        if (letter_ == Letter::closing) {
            game.core.endGameplayTimer();
            click();
            game.core.fadeToScene("scene_related_games");
            return;
        }
        click();
        if (panel_->alpha == 1)
            tween(*panel_, {.alpha = 0}, 1000ms);
        game.core.playSoundFX(Sound::mapOpen, 0, 0.2);
        for (engine::DisplayObject* object : {static_cast<engine::DisplayObject*>(letterPicture_),
                                              static_cast<engine::DisplayObject*>(continuePicture_),
                                              static_cast<engine::DisplayObject*>(continueLabel_)})
            tween(*object, {.alpha = 0}, 1000ms);
        after(2000ms, [this] {
            tween(*photo_,
                  {.x = game.geometry.centerX + 180,
                   .y = game.geometry.centerY - 300,
                   .xScale = 4,
                   .yScale = 4,
                   .rotation = 2},
                  1500ms);
        });
        after(2600ms, [this] {
            game.core.fadeOutAudio(Soundtrack::island);
            game.core.playAudioDelay(Soundtrack::main);
            game.core.fadeToScene("scene_house_study", 1000ms);
        });
    }

    Letter letter_;
    bool leaving_ = false;
    engine::Picture* itemsInside_ = nullptr;
    engine::Picture* itemsAbove_ = nullptr;
    engine::Picture* photo_ = nullptr;
    engine::Picture* letterPicture_ = nullptr;
    engine::Picture* continuePicture_ = nullptr;
    engine::Text* continueLabel_ = nullptr;
    engine::Group* panel_ = nullptr;
    engine::Text* panelText_ = nullptr;
};

}  // namespace

void defineStoryLetters(Game& game) {
    game.engine.scenes().define("scene_story_intro",
                                [&game] { return std::make_unique<SceneStory>(game, Letter::opening); });
    game.engine.scenes().define("scene_story_exit",
                                [&game] { return std::make_unique<SceneStory>(game, Letter::closing); });
}

}  // namespace velmoria::game
