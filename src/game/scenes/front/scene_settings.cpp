// The settings: one of eighteen languages, the music and sound volumes, the outside pages, the
// credits, and a reset of the whole game that keeps the player's language.
#include <array>
#include <cmath>

#include "game/scenes/front/front.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;
using front::ButtonFill;

// Applies choices as they are made: a language row or a volume is written to game.settings and
// saved at once, with no step to confirm. create builds most controls without words, and
// layOutTexts fills them in, both before the scene appears and after a language is picked, so the
// texts follow the stored language. The did phase of show attaches the listeners. The reset dialog
// lies over everything else, turns the sliders off while it is open and hands the actual reset to
// game.resetGame.
constexpr std::string_view category = "Settings Scene";

// The key is what game.settings.language stores and rowOf looks up, so renaming one would leave
// saved choices unmatched and put their marker on the first row. The name is shown as it stands,
// whatever language is active.
struct LanguageRow {
    const char* key;
    const char* name;
};
// The position in this table is both the row on screen and the index into rowAreas_, which has to
// hold the same number of entries. English stays first because rowOf answers 0 for a key it does
// not find.
constexpr std::array<LanguageRow, 18> languageRows = {{
    {"english", "English"},
    {"arabic", "العربية"},
    {"chineseSimplified", "简体中文"},
    {"chineseTraditional", "繁體中文"},
    {"danish", "Dansk"},
    {"dutch", "Nederlands"},
    {"french", "Français"},
    {"german", "Deutsch"},
    {"italian", "Italiano"},
    {"japanese", "日本語"},
    {"korean", "한국어"},
    {"norwegian", "Norsk"},
    {"portugal", "Português (PT)"},
    {"brazil", "Português (BR)"},
    {"russian", "Русский"},
    {"spanish", "Español"},
    {"swedish", "Svenska"},
    {"turkish", "Türkçe"},
}};

constexpr double listLeft = 820;
constexpr double rowTop = 26;
// The last of the 18 rows sits at 26 + 31 * 17 = 553, inside the list's scroll height of 610;
// adding rows means checking that height as well.
constexpr double rowStep = 31;

enum class Slider { music, sound };

class SceneSettings final : public front::FrontScene {
public:
    using FrontScene::FrontScene;

    // The reset dialog is built last so that its dark layer lies over the other controls, the back
    // button included.
    void create(const engine::Parameters&) override {
        const Geometry& geometry = game.geometry;
        picture(view(), "images/scenes_core/scene_settings.jpg", geometry.centerX, geometry.centerY);
        buildLanguageList();
        buildSliders();
        buildButtons();
        auto& back = backButton([this] { leave(); });
        const bool wide = game.device.isWide;
        back.xScale = back.yScale = wide ? 0.7 : 0.8;
        if (wide)
            placeBackButton(geometry.screenLeft + 85, geometry.screenTop + 50);
        else
            placeBackButton(geometry.screenLeft + 70, geometry.screenTop + 70);
        buildResetDialog();
    }

    void show(engine::Phase phase) override {
        if (phase == engine::Phase::will) {
            layOutTexts();
            return;
        }
        onResize([this] {
            const Geometry& geometry = game.geometry;
            placeBackButton(geometry.screenLeft + 70, geometry.screenTop + (game.device.isWide ? 40 : 70));
        });
        leaveOnBackKeys([this] { leave(); });
        for (std::size_t index = 0; index < rowAreas_.size(); ++index)
            onBegan(*rowAreas_[index], [this, index] { chooseLanguage(languageRows[index].key); });
        listenToSlider(Slider::music);
        listenToSlider(Slider::sound);
    }

    // The volume a knob at x stands for: nothing in the first stretch of the track, then hundredths.
    static double volumeAt(double x) {
        // The track begins at 233, so its first 23 units are silent. The smallest level above
        // silence is therefore 0.05: x = 257 gives 24 / 441 * 100 = 5.44, which rounds to 5.
        if (x <= 256)
            return 0;
        // Adding 0.5 before the floor rounds to the nearest hundredth. At x = 300 the share is 67
        // / 441 = 0.1519, so 15.19 + 0.5 floors to 15 and the result is 0.15. The right end, 674,
        // gives 1.
        return std::floor((x - trackLeft) / trackLength * 100 + 0.5) / 100;
    }

private:
    static constexpr double trackLeft = 233;

    // Wide screens show less height, so the sliders and buttons close up to stay in view.
    struct Layout {
        double sliderOffset[2];
        double noteOffset;
        double buttonsOffset;
        double buttonStep;
    };
    // Looked up from the device at each call. In the normal layout the fourth row of buttons lies
    // 30 + 65 * 3 = 225 below the centre; the wide one brings it to -40 + 55 * 3 = 125.
    const Layout& layout() const {
        static constexpr Layout normal{{-190, -90}, -40, 30, 65};
        static constexpr Layout wide{{-175, -120}, -85, -40, 55};
        return game.device.isWide ? wide : normal;
    }
    static constexpr double trackLength = 441;

    void buildLanguageList() {
        const Geometry& geometry = game.geometry;
        auto& panel = view().add<engine::Rectangle>(250, 780);
        panel.fill = engine::Color{0, 0, 0, 0.4F};
        panel.strokeWidth = 1;
        panel.x = 926;
        panel.y = geometry.centerY;
        auto& scroll =
            game.engine.newScrollView(view(), {geometry.screenRight - listLeft, geometry.screenHeight});
        scroll.name = "languageList";
        scroll.x = listLeft;
        scroll.y = geometry.screenTop;
        scroll.scrollHeight = 610;
        engine::Group& list = scroll.content();
        for (std::size_t index = 0; index < languageRows.size(); ++index) {
            const double y = rowTop + rowStep * static_cast<double>(index);
            picture(list, "images/buttons/radio_button.png", 20, y);
            const bool arabic = std::string_view(languageRows[index].key) == "arabic";
            auto& label = text(list, languageRows[index].name,
                               {.font = "Georgia.ttf",
                                .fontSize = 20,
                                .fill = front::white,
                                .width = arabic ? 100.0 : 220.0,
                                .align = arabic ? engine::TextAlign::center : engine::TextAlign::left},
                               arabic ? 64 : 40 + 110, y);
            if (!arabic)
                label.x = 150;
            auto& area = list.add<engine::Rectangle>(80, 30);
            area.name = std::string("language_") + languageRows[index].key;
            area.anchorX = 0;
            area.x = 0;
            area.y = y;
            // Invisible but still hit-testable: the row is touched through this strip, not through
            // its picture or label. At 30 high in steps of 31, neighbouring strips do not overlap.
            area.isVisible = false;
            area.isHitTestable = true;
            rowAreas_[index] = &area;
        }
        marker_ = &picture(list, "images/buttons/radio_button_active.png", 20, rowTop);
        marker_->name = "languageMarker";
    }

    void buildSliders() {
        const Geometry& geometry = game.geometry;
        for (Slider slider : {Slider::music, Slider::sound}) {
            const double y = geometry.centerY + layout().sliderOffset[index(slider)];
            picture(view(), "images/buttons/slider_slot.png", trackLeft + trackLength / 2, y);
            // Places the knob from the saved level, reversing the sum in volumeAt: 0.5 puts it at
            // 233 + 0.5 * 441 = 453.5.
            auto& knob = picture(view(),
                                 slider == Slider::music ? "images/buttons/btn_slider_music.png"
                                                         : "images/buttons/btn_slider_sound.png",
                                 trackLeft + volumeOf(slider) * trackLength, y, 0.8);
            knob.name = slider == Slider::music ? "musicKnob" : "soundKnob";
            // This strip takes the touches instead of the knob, so a drag can start anywhere along
            // the slider and run past the ends of the track; listenToSlider clamps the position.
            auto& strip = view().add<engine::Rectangle>(680, 60);
            strip.name = slider == Slider::music ? "musicSlider" : "soundSlider";
            strip.x = 460;
            strip.y = y;
            strip.isVisible = false;
            strip.isHitTestable = true;
            knobs_[index(slider)] = &knob;
            strips_[index(slider)] = &strip;
        }
        noAudio_ = &text(view(), "",
                         {.font = "Georgia.ttf",
                          .fontSize = 16,
                          .fill = engine::Paint::gradient(front::white, engine::Color::grey(0.8F)),
                          .width = 800,
                          .align = engine::TextAlign::center,
                          .emboss = engine::Emboss{.highlight = engine::Color{1, 1, 1, 0.2F},
                                                   .shadow = engine::Color::grey(0.2F)}},
                         460, geometry.centerY + layout().noteOffset);
    }

    void buildButtons() {
        const Geometry& geometry = game.geometry;
        struct Entry {
            // An empty key marks the button labelled with the website's domain instead of
            // translated text, so it is named by hand and kept out of labelled_.
            std::optional<Text> key;
            ButtonFill fill;
            std::function<void()> action;
        };
        // The order is the placement: entries fill rows of two, and the seventh stands alone on
        // the left of the fourth row.
        const std::array<Entry, 7> entries = {{
            {Text::btnRateApp, ButtonFill::blue,
             [this] {
                 logEvent(category, "Pressed Rate App button");
                 click();
                 game.core.tapRateApp();
             }},
            {Text::btnOtherGames, ButtonFill::blue,
             [this] {
                 logEvent(category, "Pressed Other Games button");
                 click();
                 open(front::otherGamesAddress(game));
             }},
            {Text::btnCredits, ButtonFill::dark,
             [this] {
                 click();
                 game.core.fadeToScene("scene_settings_credits");
             }},
            {Text::btnResetGame, ButtonFill::dark, [this] { openResetDialog(); }},
            {std::nullopt, ButtonFill::dark,
             [this] {
                 logEvent(category, "Pressed Website button");
                 click();
                 open(game.build.addresses.website);
             }},
            {Text::btnSupport, ButtonFill::dark,
             [this] {
                 logEvent(category, "Pressed Support button");
                 click();
                 open(game.build.addresses.support);
             }},
            {Text::btnPrivacyPolicy, ButtonFill::dark,
             [this] {
                 logEvent(category, "Pressed Privacy Policy button");
                 click();
                 open(game.build.addresses.privacyPolicy);
             }},
        }};
        for (std::size_t index = 0; index < entries.size(); ++index) {
            const Entry& entry = entries[index];
            auto& made = button(view(), entry.key ? "" : front::websiteDomain(game.build), entry.fill,
                                {260, 50}, entry.action);
            made.name = entry.key ? std::string(keyOf(*entry.key)) : "btnWebsite";
            // Two buttons to a row: the left column, then the right.
            const std::size_t row = index / 2;
            made.x = index % 2 == 0 ? 290 : 570;
            made.y =
                geometry.centerY + layout().buttonsOffset + layout().buttonStep * static_cast<double>(row);
            if (entry.key)
                labelled_.push_back({&made, *entry.key});
        }
    }

    void buildResetDialog() {
        const Geometry& geometry = game.geometry;
        dialog_ = &view().add<engine::Group>();
        dialog_->name = "resetDialog";
        auto& layer = dialog_->add<engine::Rectangle>(contentWidth, contentHeight);
        layer.fill = engine::Color{0, 0, 0, 0.9F};
        layer.x = geometry.centerX;
        layer.y = geometry.centerY;
        // Swallows touches that miss the dialog's buttons, so the controls beneath do not react
        // while the dialog is up.
        layer.addTouchListener([](const engine::TouchEvent&) { return true; });
        // A group of its own, so that the question and its buttons can vanish in one step while
        // the dark layer stays for the fade or for the resetting text.
        confirmation_ = &dialog_->add<engine::Group>();
        question_ = &text(*confirmation_, "",
                          {.font = "Georgia.ttf",
                           .fontSize = 36,
                           .fill = front::white,
                           .width = 700,
                           .align = engine::TextAlign::center},
                          geometry.centerX, geometry.centerY - 75);
        confirm_ = &button(*confirmation_, "", ButtonFill::blue, {260, 60}, [this] { confirmReset(); });
        confirm_->name = "btnConfirmReset";
        confirm_->x = geometry.centerX - 170;
        confirm_->y = geometry.centerY + 75;
        cancel_ = &button(*confirmation_, "", ButtonFill::grey, {260, 60}, [this] { closeResetDialog(); });
        cancel_->name = "btnCancel";
        cancel_->x = geometry.centerX + 130;
        cancel_->y = geometry.centerY + 75;
        resetting_ = &text(*dialog_, "",
                           {.font = "GeorgiaBold.ttf",
                            .fontSize = 50,
                            .fill = front::white,
                            .width = 400,
                            .align = engine::TextAlign::center},
                           geometry.centerX, geometry.centerY);
        resetting_->name = "resetting";
        resetting_->alpha = 0;
        dialog_->alpha = 0;
        dialog_->isVisible = false;
    }

    // Can be called again at any time after create, since it replaces texts and adds none. A new
    // translated text in this scene needs a line here or an entry in labelled_, or it will not
    // follow a change of language.
    void layOutTexts() {
        const std::size_t row = rowOf(game.settings.language);
        marker_->y = rowTop + rowStep * static_cast<double>(row);
        for (const auto& [made, key] : labelled_) made->setLabel(game.core.getLangText(key));
        question_->setText(game.core.getLangText(Text::btnResetConfirm));
        confirm_->setLabel(game.core.getLangText(Text::btnResetGame));
        cancel_->setLabel(game.core.getLangText(Text::btnCancel));
        resetting_->setText(game.core.getLangText(Text::btnResetting) + "...");
        noAudio_->setText(game.core.getLangText(Text::noAudio));
    }

    // The key has to match exactly; an empty or unknown language gives row 0, so the marker always
    // has a row to stand on.
    static std::size_t rowOf(std::string_view language) {
        for (std::size_t index = 0; index < languageRows.size(); ++index)
            if (language == languageRows[index].key)
                return index;
        return 0;
    }

    // The new key has to be in game.settings before layOutTexts runs, because the marker is placed
    // from it. A tap on the row already chosen goes through the same steps and saves the same key
    // again.
    void chooseLanguage(const char* key) {
        click();
        game.settings.language = key;
        game.core.saveSettings();
        logEvent(category, std::string("Changed language to ") + key);
        layOutTexts();
    }

    static std::size_t index(Slider slider) { return slider == Slider::music ? 0 : 1; }
    double volumeOf(Slider slider) const {
        return slider == Slider::music ? game.settings.musicVolume : game.settings.soundVolume;
    }

    void listenToSlider(Slider slider) {
        onTouch(*strips_[index(slider)], [this, slider](const engine::TouchEvent& event) {
            engine::Picture& knob = *knobs_[index(slider)];
            switch (event.phase) {
                case engine::TouchPhase::began:
                    // Focus ties this touch to the strip, so its moves keep arriving when the
                    // finger strays outside the strip's height. The knob does not jump here: a
                    // press without a move leaves it where it was.
                    setFocus(*strips_[index(slider)], event.id);
                    break;
                case engine::TouchPhase::moved:
                    knob.x = std::clamp(event.point.x, trackLeft, trackLeft + trackLength);
                    setVolume(slider, volumeAt(knob.x));
                    break;
                case engine::TouchPhase::ended:
                case engine::TouchPhase::cancelled:
                    setVolume(slider, volumeAt(knob.x));
                    // The click comes after the new sound level is stored, and only for this
                    // slider; the music slider is heard in the playing theme while it moves.
                    if (slider == Slider::sound)
                        click();
                    break;
            }
            return true;
        });
    }

    void setVolume(Slider slider, double volume) {
        if (slider == Slider::music) {
            // The theme playing here follows the slider itself, so the player hears the new level at once.
            game.engine.audio().setVolume(1, static_cast<float>(volume));
            game.settings.musicVolume = volume;
        } else {
            game.settings.soundVolume = volume;
        }
        game.core.saveSettings();
    }

    // An invisible strip that is not hit-testable takes no touches, so this switches dragging off
    // without changing how the sliders look.
    void setSlidersLive(bool live) {
        for (engine::Rectangle* strip : strips_) strip->isHitTestable = live;
    }

    // Undoes what an earlier closing left behind: closeResetDialog hides the confirmation group,
    // so it is shown again here. The dialog is made visible before the tween, since the fade could
    // not be seen on an invisible group.
    void openResetDialog() {
        click();
        dialog_->isVisible = true;
        confirmation_->isVisible = true;
        resetting_->alpha = 0;
        tween(*dialog_, {.alpha = 1}, 500ms);
        setSlidersLive(false);
    }

    // Hides the confirmation at once so its buttons cannot be pressed again during the 200 ms
    // fade. The dialog itself turns invisible only when the fade ends, which also takes away its
    // touch-blocking layer.
    void closeResetDialog() {
        click();
        confirmation_->isVisible = false;
        tween(*dialog_, {.alpha = 0}, 200ms).then([this] { dialog_->isVisible = false; });
        setSlidersLive(true);
    }

    // Leaves the dialog up and the sliders off, so the dark layer goes on blocking touches while
    // the resetting text shows.
    void confirmReset() {
        click();
        confirmation_->isVisible = false;
        tween(*resetting_, {.alpha = 1}, 200ms);
        // The game carries the reset to its end, even if the player leaves this screen meanwhile.
        game.resetGame();
    }

    void leave() {
        click();
        game.core.fadeToScene("scene_main_menu");
    }

    std::array<engine::Rectangle*, 18> rowAreas_{};
    engine::Picture* marker_ = nullptr;
    std::array<engine::Picture*, 2> knobs_{};
    std::array<engine::Rectangle*, 2> strips_{};
    engine::Text* noAudio_ = nullptr;
    std::vector<std::pair<engine::Button*, Text>> labelled_;
    engine::Group* dialog_ = nullptr;
    engine::Group* confirmation_ = nullptr;
    engine::Text* question_ = nullptr;
    engine::Button* confirm_ = nullptr;
    engine::Button* cancel_ = nullptr;
    engine::Text* resetting_ = nullptr;
};

}  // namespace

void defineSettings(Game& game) {
    game.engine.scenes().define("scene_settings", [&game] { return std::make_unique<SceneSettings>(game); });
}

}  // namespace velmoria::game
