// The main menu over the mountain overlook: Start or Continue, Settings, How to play, the maker's
// other games, the exit banner and the social pages. The title intro plays on the first visit of
// a run; a new player is asked once whether to learn the controls first.
#include <array>

#include "game/scenes/front/front.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;
using engine::Easing;
using front::ButtonFill;
using front::Social;

// Drives the menu in two layouts chosen by game.introAnimationCompleted, a flag on the shared game
// object that outlives each visit. create places things for the intro, with the buttons, icons and
// exit banner beyond the screen's edges. The will phase of show then either sets the finished
// layout or leaves the scene for playIntro to bring in during the did phase. Touches and keys are
// attached last, in listen. Presses lead to another scene, a page, the prompt or an exit request,
// and the saved settings decide between Start and Continue.
constexpr std::string_view category = "Main Menu Scene";
// Start and Continue share this height because only one of them is shown at a time.
constexpr double startY = 410;

// A picture with English words and, at the same place, its embossed label for other languages;
// they move together and only the visible one takes touches.
struct Pair {
    engine::Picture* picture = nullptr;
    engine::Text* label = nullptr;
    void setY(double y) const {
        picture->y = y;
        label->y = y;
    }
};

class SceneMainMenu final : public front::FrontScene {
public:
    using FrontScene::FrontScene;

    // Handles the parameters first because the labels built further down take their words from
    // getLangText, so a language handed over has to be stored by then. The prompt is built last so
    // that it lies over the rest of the menu.
    void create(const engine::Parameters& parameters) override {
        if (!parameters.empty())
            returnFromReset(parameters);
        const Geometry& geometry = game.geometry;
        const bool wide = game.device.isWide;
        overlook_.emplace(game, *this, view(), front::OverlookForm::animated);

        panel_ = &view().add<engine::Rectangle>(380, 360);
        panel_->name = "menuPanel";
        panel_->fill = engine::Color{0, 0, 0, 1};
        panel_->strokeWidth = 2;
        panel_->x = geometry.centerX + 200;
        panel_->y = 480;
        panel_->alpha = 0;

        titleGroup_ = &view().add<engine::Group>();
        titleGroup_->name = "title";
        picture(*titleGroup_, "images/objects_core/obj_main_menu_title.png", 0, 0);
        titleGroup_->x = geometry.centerX + 100;
        titleGroup_->y = 1100;

        const double columnX = geometry.centerX + 200;
        start_ = pair("images/buttons/btn_menu_start.png", Text::btnStart, 50, columnX,
                      geometry.screenBottom + 40);
        continue_ = pair("images/buttons/btn_menu_continue.png", Text::btnContinue, 50, columnX,
                         geometry.screenBottom + 40);
        settings_ = pair("images/buttons/btn_menu_settings.png", Text::btnSettings, 50, columnX,
                         geometry.screenBottom + 135);
        howToPlay_ = pair("images/buttons/btn_menu_how_to_play.png", Text::btnHowToPlay, 40, columnX,
                          geometry.screenBottom + 230);
        continue_.picture->alpha = 0;

        // English gets banners with the words drawn in, with separate pictures for desktop and
        // touch builds; other languages get art without words and a text label over it.
        const bool english = !game.core.langNotEnglish();
        otherGames_ = &picture(view(),
                               !english             ? "images/buttons/btn_banner_other_games_no_text.png"
                               : game.build.desktop ? "images/buttons/btn_banner_other_games_click.png"
                                                    : "images/buttons/btn_banner_other_games.png",
                               0, 0, 0.25);
        otherGames_->name = "otherGamesBanner";
        otherGames_->rotation = -20;
        otherGames_->alpha = 0;
        otherGamesLabel_ = &embossedLabel(view(), Text::btnOtherGames, 40, 0, 0);
        otherGamesLabel_->rotation = -10;
        otherGamesLabel_->xScale = otherGamesLabel_->yScale = 0.25;
        otherGamesLabel_->alpha = 0;

        exit_ = &picture(view(),
                         english ? "images/buttons/btn_banner_exit_game.png"
                                 : "images/buttons/btn_banner_exit_game_no_text.png",
                         0, 0);
        exit_->name = "exitBanner";
        exit_->alpha = 0;
        exitLabel_ = &text(view(), game.core.getLangText(Text::btnExitGame),
                           {.font = "Georgia.ttf",
                            .fontSize = 20,
                            .fill = front::white,
                            .width = 360,
                            .align = engine::TextAlign::center},
                           0, 0);
        exitLabel_->alpha = 0;

        // The icons' heights come from placeFromEdges just below. In the beforeIntro layout it
        // sets their y but not their x, so they wait off to the side until slideIn moves them.
        socialIcons({geometry.screenLeft - 50, 0}, {0, 0}, wide ? 0.5 : 0.6);
        exit_->y = exitLabel_->y = geometry.screenTop - 38;
        placeFromEdges(Layout::beforeIntro);

        buildPrompt();
    }

    void show(engine::Phase phase) override {
        if (phase == engine::Phase::will)
            return aboutToShow();
        if (!game.introAnimationCompleted)
            playIntro();
        overlook_->startClouds();
        listen();
    }

    void hide(engine::Phase phase) override {
        if (phase == engine::Phase::will)
            overlook_->stop();
    }

private:
    // beforeIntro leaves alone the coordinates the intro animates: the icons' x and the exit
    // banner's y.
    enum class Layout { beforeIntro, finished };

    Pair pair(std::string_view path, Text key, double labelSize, double x, double y) {
        Pair made{&picture(view(), path, x, y), &embossedLabel(view(), key, labelSize, x, y)};
        made.label->alpha = 0;
        return made;
    }

    bool hasSavedGame() const { return !game.settings.currentScene.empty(); }
    // When this is false the banner is still built but keeps alpha 0, in the intro as well as in
    // the finished layout.
    bool showsOtherGames() const { return game.build.store != Store::google; }
    bool showsExit() const { return game.device.isAndroid || game.build.desktop; }

    // Counts up from the bottom edge. On a normal screen index 0 stands 50 units above it and
    // index 3 stands 50 + 80 * 3 = 290 above; on a wide one they stand at 45 and 270.
    double socialY(std::size_t index) const {
        const bool wide = game.device.isWide;
        return game.geometry.screenBottom -
               (wide ? 45 + 75 * static_cast<double>(index) : 50 + 80 * static_cast<double>(index));
    }

    // What stands at the screen's edges follows them; the intro only decides where the icons start.
    void placeFromEdges(Layout layout) {
        const Geometry& geometry = game.geometry;
        const bool wide = game.device.isWide;
        const bool finished = layout == Layout::finished;
        exit_->x = geometry.screenLeft + 100;
        exitLabel_->x = geometry.screenLeft + 130;
        if (finished)
            exit_->y = exitLabel_->y = geometry.screenTop + 38;
        for (Social social : front::allSocials) {
            engine::Picture& icon = socialIcon(social);
            // The enum value doubles as the stacking index, so reordering Social would reorder the
            // icons on screen.
            icon.y = socialY(static_cast<std::size_t>(social));
            if (finished)
                icon.x = geometry.screenLeft + (wide ? 75 : 50);
        }
        otherGames_->x = otherGamesLabel_->x = geometry.screenLeft + (wide ? 275 : 260);
        otherGames_->y = otherGamesLabel_->y = geometry.screenBottom - 98;
    }

    // Works in steps whose order matters: layout, then Start or Continue, then language. The
    // language step hides all four pictures, so running it before the saved-game step would let
    // the Continue picture show together with its label.
    void aboutToShow() {
        overlook_->startSounds();
        const Geometry& geometry = game.geometry;
        const bool wide = game.device.isWide;
        // Until the intro has completed, the title and buttons keep the places create gave them.
        // The numbers here are also the end values of playIntro's tweens, written out in both
        // places, so a change to one needs the same change in the other or the menu will differ
        // between visits.
        if (game.introAnimationCompleted) {
            titleGroup_->x = geometry.centerX + 200;
            titleGroup_->y = wide ? 245 : 230;
            titleGroup_->xScale = titleGroup_->yScale = wide ? 0.5 : 0.6;
            start_.setY(startY);
            continue_.setY(startY);
            settings_.setY(wide ? 495 : 505);
            howToPlay_.setY(wide ? 580 : 600);
            panel_->alpha = 0.5;
            placeFromEdges(Layout::finished);
            if (showsOtherGames()) {
                otherGames_->xScale = otherGames_->yScale = 0.9;
                otherGames_->alpha = 1;
            }
        }
        // Done even before the intro, because the banner is still above the top edge then.
        if (showsExit())
            exit_->alpha = 1;
        if (hasSavedGame()) {
            start_.picture->alpha = 0;
            continue_.picture->alpha = 1;
        }
        if (game.core.langNotEnglish()) {
            for (const Pair* each : {&start_, &continue_, &settings_, &howToPlay_}) each->picture->alpha = 0;
            (hasSavedGame() ? continue_ : start_).label->alpha = 1;
            settings_.label->alpha = 1;
            howToPlay_.label->alpha = 1;
            if (showsExit())
                exitLabel_->alpha = 1;
            if (game.introAnimationCompleted && showsOtherGames()) {
                otherGamesLabel_->xScale = otherGamesLabel_->yScale = 0.9;
                otherGamesLabel_->alpha = 1;
            }
        }
    }

    // Schedules the whole intro at once, as timers counted from the same moment. No step waits for
    // an earlier one, so moving one means checking its neighbours by hand. The title settles at
    // 6350 ms, the first button starts at 6500, and the panel comes last, reaching half opacity at
    // 10000.
    void playIntro() {
        const Geometry& geometry = game.geometry;
        const bool wide = game.device.isWide;
        after(850ms, [this] {
            titleRise_ =
                tween(*titleGroup_, {.y = game.geometry.centerY}, 3500ms, {.easing = Easing::outCubic});
        });
        // Fires 2000 ms into the 3500 ms rise, so without the cancel both tweens would write the
        // title's y for the remaining 1500 ms.
        after(2850ms, [this, wide] {
            // From here the title follows only this tween, wherever the rise had brought it.
            titleRise_.cancel();
            const double scale = wide ? 0.5 : 0.6;
            tween(*titleGroup_,
                  {.x = game.geometry.centerX + 200,
                   .y = wide ? 245.0 : 230.0,
                   .xScale = scale,
                   .yScale = scale},
                  3500ms, {.easing = Easing::inOutCubic});
        });
        // The flag is set as the first button starts to come into reach, not at the end of the
        // sequence, so a player who leaves early through it finds the finished layout on
        // returning, not the intro again.
        after(6500ms, [this] {
            game.introAnimationCompleted = true;
            rise(hasSavedGame() ? continue_ : start_, startY);
        });
        const double screenLeft = geometry.screenLeft;
        const double socialX = screenLeft + (wide ? 75 : 50);
        after(7000ms, [this, wide, socialX] {
            rise(settings_, wide ? 495 : 505);
            const double exitY = game.geometry.screenTop + 38;
            tween(*exit_, {.y = exitY}, 1000ms, {.easing = Easing::outBack});
            tween(*exitLabel_, {.y = exitY}, 1000ms, {.easing = Easing::outBack});
            slideIn(Social::facebook, socialX);
        });
        after(7200ms, [this, socialX] { slideIn(Social::twitter, socialX); });
        after(7400ms, [this, socialX] { slideIn(Social::instagram, socialX); });
        after(7500ms, [this, wide] {
            rise(howToPlay_, wide ? 580 : 600);
            if (!showsOtherGames())
                return;
            tween(*otherGames_, {.xScale = 0.9, .yScale = 0.9, .alpha = 1}, 1500ms,
                  {.easing = Easing::outBack});
            if (game.core.langNotEnglish())
                tween(*otherGamesLabel_, {.xScale = 0.9, .yScale = 0.9, .alpha = 1}, 1500ms,
                      {.easing = Easing::outBack});
        });
        after(7600ms, [this, socialX] { slideIn(Social::youtube, socialX); });
        after(8000ms, [this] { tween(*panel_, {.alpha = 0.5}, 2000ms); });
    }

    void rise(const Pair& pair, double y) {
        tween(*pair.picture, {.y = y}, 2000ms, {.easing = Easing::outCubic});
        tween(*pair.label, {.y = y}, 2000ms, {.easing = Easing::outCubic});
    }

    void slideIn(Social social, double x) {
        tween(socialIcon(social), {.x = x}, 1000ms, {.easing = Easing::outBack});
    }

    // Both halves of a button get the same handler, which carries the address of the member Pair.
    // The scene calls this in the did phase, so presses before that reach no handler here.
    void listen() {
        for (const Pair* each : {&start_, &continue_, &settings_, &howToPlay_}) {
            const Pair* which = each;
            for (engine::DisplayObject* object : {static_cast<engine::DisplayObject*>(each->picture),
                                                  static_cast<engine::DisplayObject*>(each->label)})
                onBegan(*object, [this, which] { press(*which); });
        }
        onBegan(*otherGames_, [this] {
            logEvent(category, "Pressed Other Games button");
            click();
            open(front::otherGamesAddress(game));
        });
        onBegan(*exit_, [this] {
            click();
            game.engine.machineSystem().requestExit();
        });
        listenToSocials(category);
        onKey([this](const engine::KeyEvent& event) {
            if (event.phase != engine::KeyPhase::down || (event.name != "back" && event.name != "escape"))
                return false;
            askToExit();
            return true;
        });
        // The flag is read at the moment of the resize, so a change of size early in the intro
        // does not pull the icons in ahead of their slide.
        onResize([this] {
            placeFromEdges(game.introAnimationCompleted ? Layout::finished : Layout::beforeIntro);
        });
    }

    // Compares addresses, not contents, so it must be handed one of the four members by reference.
    // A copy would match none of the tests and fall through to How to play, the case left for
    // last.
    void press(const Pair& pair) {
        if (&pair == &start_)
            return pressStart();
        if (&pair == &continue_)
            return pressContinue();
        if (&pair == &settings_) {
            click();
            game.core.fadeToScene("scene_settings");
            return;
        }
        logEvent(category, "Pressed How to Play button");
        click();
        game.core.fadeToScene("scene_settings_how_to_play");
    }

    // Asks until the player has answered once; merely opening the prompt does not set the flag.
    // The prompt is made visible before its alpha rises, because buildPrompt left it both
    // invisible and transparent.
    void pressStart() {
        click();
        if (!game.settings.overlayHowToPlayClosed) {
            prompt_->isVisible = true;
            tween(*prompt_, {.alpha = 1}, 500ms);
            return;
        }
        startNewGame();
    }

    // Runs from Start once the prompt has been answered, or from its No thanks button. Okay leads
    // to the controls instead and starts neither the timer nor the island theme.
    void startNewGame() {
        game.core.startGameplayTimer();
        game.core.fadeOutAudio(Soundtrack::main);
        game.core.playAudio(Soundtrack::island);
        game.core.fadeToScene("scene_story_intro");
    }

    // Swaps the music only for the five types listed; with an empty or different type the main
    // theme is not faded here.
    void pressContinue() {
        const std::string& type = game.settings.currentSceneMusicType;
        if (type == "story" || type == "puzzle" || type == "acropolis" || type == "island" || type == "lab") {
            game.core.fadeOutAudio(Soundtrack::main);
            game.core.playAudioDelay(soundtrackFor(type));
        }
        click();
        game.core.fadeToScene(game.settings.currentScene);
    }

    void askToExit() {
        // Answers count from 0 in the order the choices are listed, so 1 is the exit choice.
        // Cancel gives 0 and does nothing, as does any other value.
        game.engine.alert(game.core.getLangText(Text::btnExitGameConfirm), "",
                          {{"Cancel"}, {game.core.getLangText(Text::btnExitGame)}},
                          [this](std::size_t answer) {
                              if (answer == 1)
                                  game.engine.machineSystem().requestExit();
                          });
    }

    void buildPrompt() {
        const Geometry& geometry = game.geometry;
        prompt_ = &view().add<engine::Group>();
        prompt_->name = "learnToPlayPrompt";
        prompt_->alpha = 0;
        prompt_->isVisible = false;
        auto& veil = prompt_->add<engine::Rectangle>(contentWidth, contentHeight);
        veil.fill = engine::Color{0, 0, 0, 0.9F};
        veil.x = geometry.centerX;
        veil.y = geometry.centerY;
        // Returning true consumes the touch, so the menu buttons beneath the veil cannot be
        // pressed while the prompt is up. The prompt's own buttons are added later and lie above
        // it.
        veil.addTouchListener([](const engine::TouchEvent&) { return true; });
        const engine::TextStyle style{.font = "Georgia.ttf",
                                      .fontSize = 36,
                                      .fill = front::white,
                                      .width = 760,
                                      .align = engine::TextAlign::center};
        text(*prompt_, game.core.getLangText(Text::learnToPlayBeforeStarting), style, geometry.centerX,
             geometry.centerY - 120);
        auto body = style;
        body.fontSize = 24;
        text(*prompt_, game.core.getLangText(Text::accessFromMainMenu), body, geometry.centerX,
             geometry.centerY - 40);
        auto& okay =
            button(*prompt_, game.core.getLangText(Text::btnOkay), ButtonFill::blue, {260, 60}, [this] {
                logEvent(category, "Pressed How to play overlay OK button");
                // Both buttons record the answer, so whichever is pressed, the next Start goes
                // straight to a new game.
                answerPrompt();
                click();
                game.core.fadeToScene("scene_settings_how_to_play");
            });
        okay.name = "btnOkay";
        okay.x = geometry.centerX - 150;
        okay.y = geometry.centerY + 80;
        auto& noThanks =
            button(*prompt_, game.core.getLangText(Text::btnNoThanks), ButtonFill::grey, {260, 60}, [this] {
                answerPrompt();
                click();
                startNewGame();
            });
        noThanks.name = "btnNoThanks";
        noThanks.x = geometry.centerX + 150;
        noThanks.y = geometry.centerY + 80;
    }

    void answerPrompt() {
        game.settings.overlayHowToPlayClosed = true;
        game.core.saveSettings();
    }

    // The two parameters are independent: a missing gameReset counts as false, and a missing
    // language as empty, which keeps the stored one. The language is written after the reload, so
    // the choice carried over has the last word.
    void returnFromReset(const engine::Parameters& parameters) {
        // Every scene is built afresh on each visit; what rooms keep for the whole run goes here, so
        // that nothing from before the reset reaches the new game.
        if (parameters.value("gameReset", false)) {
            game.birdsFlown.clear();
            game.roomLeftWall = {};
            game.localization.loadLanguage(game.build, deviceLanguagesOf(game.engine.machineSystem()));
        }
        const auto language = parameters.value("language", std::string());
        if (!language.empty()) {
            game.settings.language = language;
            game.core.saveSettings();
        }
    }

    // Empty until create builds it; show and hide use it without a test, so create must come
    // first.
    std::optional<front::Overlook> overlook_;
    engine::Rectangle* panel_ = nullptr;
    engine::Group* titleGroup_ = nullptr;
    engine::Tween titleRise_;
    Pair start_, continue_, settings_, howToPlay_;
    engine::Picture* otherGames_ = nullptr;
    engine::Text* otherGamesLabel_ = nullptr;
    engine::Picture* exit_ = nullptr;
    engine::Text* exitLabel_ = nullptr;
    engine::Group* prompt_ = nullptr;
};

}  // namespace

void defineMainMenu(Game& game) {
    game.engine.scenes().define("scene_main_menu", [&game] { return std::make_unique<SceneMainMenu>(game); });
}

}  // namespace velmoria::game
