// The how-to-play tutorial: twelve small captures of play, side by side, on each of which a hand
// shows one gesture and its result fades in, again and again while the page is in view.
#include <algorithm>
#include <array>

#include "game/lib/text_fit.hpp"
#include "game/scenes/front/front.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;
using engine::Milliseconds;
using engine::Point;

constexpr int pageCount = 12;
// Captures are laid out in their own 1024 by 768 space and shrunk as a group, so the positions in
// the page table are in capture units. A press at x 790 lands 418.7 units from the page's left
// edge.
constexpr double pageScale = 0.53;
// The distance from one page's left edge to the next: the page width of 542.72 plus a gap of 70.
// It has to change together with pageScale, or the gap changes.
constexpr double pageStride = 612.72;
constexpr double stripStartX = 239;
constexpr double stripY = 200;
// The room for a caption between the title and the demonstration: three lines at full size.
constexpr double captionHeight = 100;
// A page's size on the strip, and the space kept clear between the pages and the caption or dots.
constexpr double pageWidth = 1024 * pageScale;
constexpr double pageHeight = 768 * pageScale;
// Matches the dots made in create: radius 16 plus half of the stroke of 4.
constexpr double dotReach = 18;
constexpr double clearance = 8;

struct PageInfo {
    const char* base;
    const char* after;
    // How long the result takes to appear. Pages 6 and 9 do not read it, as their own
    // demonstrations use a fixed 1000 ms.
    Milliseconds fadeIn;
    Point start;
    Point press;
    // The time from one start of the demonstration to the next. It has to outlast the page's last
    // step: on page 9 the second result begins at 4100 ms and is full at 5100, which leaves 1500
    // of the 6600 ms to look at it.
    Milliseconds cycle;
};

// Pages 6 and 9 have their own two-step demos; their press points here are the first taps.
constexpr std::array<PageInfo, pageCount> pages = {{
    {"scene_1", "scene_1_door_open", 1000ms, {810, 390}, {790, 390}, 4000ms},
    {"scene_2", "scene_2_box_open", 1000ms, {790, 380}, {760, 380}, 4000ms},
    {"scene_3", "scene_3_item_taken", 500ms, {590, 380}, {560, 380}, 4000ms},
    {"scene_4", "scene_4_after_back", 1000ms, {180, 480}, {130, 480}, 4000ms},
    {"scene_5", "scene_5_open_inventory", 1000ms, {160, 580}, {100, 660}, 4000ms},
    {"scene_5_open_inventory", "scene_6_item_selected", 1000ms, {490, 580}, {430, 660}, 4000ms},
    {"scene_7", "scene_7_clue", 1000ms, {240, 230}, {210, 230}, 4000ms},
    {"scene_5_open_inventory", "scene_8_camera", 1000ms, {310, 580}, {250, 680}, 4000ms},
    {"scene_9", "scene_9_postcard_1", 1000ms, {230, 580}, {170, 660}, 6600ms},
    {"scene_9", "scene_10_hint", 1000ms, {360, 580}, {310, 660}, 4000ms},
    {"scene_9", "scene_10_map", 1000ms, {860, 580}, {1000, 660}, 4000ms},
    {"scene_10_map", "scene_12_fast_travel", 1000ms, {620, 290}, {580, 290}, 4000ms},
}};

// In the same order as the pages, since both are looked up with the page number less one. A list
// that is too short would still compile, with the missing entries value-initialised.
constexpr std::array<Text, pageCount> captions = {
    Text::howToPlayText1, Text::howToPlayText2,  Text::howToPlayText3,  Text::howToPlayText4,
    Text::howToPlayText5, Text::howToPlayText6,  Text::howToPlayText7,  Text::howToPlayText8,
    Text::howToPlayText9, Text::howToPlayText10, Text::howToPlayText11, Text::howToPlayText12};

std::string pagePicture(std::string_view name) {
    return "images/scenes_howtoplay/" + std::string(name) + ".jpg";
}

// The parts of one page that its demonstration moves. The pointers only refer to objects added to
// the page's group; secondAfter is set on page 9 alone and flames on page 6 alone, so they are
// null elsewhere.
struct Page {
    engine::Group* group = nullptr;
    engine::Picture* after = nullptr;
    engine::Picture* secondAfter = nullptr;
    engine::Picture* hand = nullptr;
    engine::Sprite* flames = nullptr;
    // The pending timers of the current run, kept so that a restart or leaving the scene can
    // cancel them.
    std::vector<engine::Timer> steps;
};

// All pages sit in one strip, and changing page slides the strip until the wanted one is in the
// middle. goToPage sets current_ at once but starts the demonstration only when the slide ends;
// startDemo then plays timed steps, the last of which starts it again while that page is still
// current. Page numbers count from 1 everywhere outside the arrays, whose indexes count from 0.
class SceneHowToPlay final : public front::FrontScene {
public:
    using FrontScene::FrontScene;

    void create(const engine::Parameters&) override {
        const Geometry& geometry = game.geometry;
        picture(view(), "images/scenes_core/scene_howtoplay.jpg", geometry.centerX, geometry.centerY);
        title_ = &embossedTitle(view(), Text::btnHowToPlay, 45, geometry.centerX, geometry.screenTop + 50);
        caption_ = &text(view(), game.core.getLangText(Text::howToPlayText1),
                         {.font = "Georgia.ttf",
                          .fontSize = 24,
                          .fill = front::white,
                          .width = 760,
                          .align = engine::TextAlign::center},
                         geometry.centerX, geometry.screenTop + 110);
        caption_->name = "caption";
        for (int index = 0; index < pageCount; ++index) {
            auto& dot = view().add<engine::Circle>(16);
            dot.name = "dot" + std::to_string(index + 1);
            dot.strokeWidth = 4;
            // Twelve dots 80 apart span 880 units, so starting 440 left of the centre makes the
            // row symmetrical.
            dot.x = geometry.centerX - 440 + 80 * index;
            dot.y = geometry.screenBottom - 60;
            dot.isHitTestable = true;
            dots_[static_cast<std::size_t>(index)] = &dot;
        }
        strip_ = &view().add<engine::Group>();
        strip_->name = "pageStrip";
        strip_->x = stripStartX;
        strip_->y = stripY;
        for (int index = 0; index < pageCount; ++index) buildPage(index);

        previous_ = &sideArea("previousPage", 100);
        next_ = &sideArea("nextPage", 924);
        auto& back = backButton([this] { leave(); });
        back.xScale = back.yScale = 0.8;
        placeBackButton(geometry.screenLeft + 70, geometry.screenTop + 70);
        // Comes after the caption, dots, strip and back button exist, because it moves or resizes
        // all of them.
        fitScreen();
        markDots();
    }

    void show(engine::Phase phase) override {
        if (phase == engine::Phase::will) {
            // Begins before the scene is fully in view. Page 1 matches the initial value of
            // current_, without which the demonstration would not repeat.
            startDemo(1);
            return;
        }
        onResize([this] { refit(); });
        leaveOnBackKeys([this] { leave(); });
        for (int index = 0; index < pageCount; ++index)
            onBegan(*dots_[static_cast<std::size_t>(index)], [this, index] {
                // Touching the dot of the current page does nothing, so its demonstration is not
                // restarted.
                if (index + 1 != current_)
                    goToPage(index + 1);
            });
        onBegan(*previous_, [this] {
            if (current_ > 1)
                goToPage(current_ - 1);
        });
        onBegan(*next_, [this] {
            if (current_ < pageCount)
                goToPage(current_ + 1);
        });
    }

    void hide(engine::Phase phase) override {
        if (phase != engine::Phase::will)
            return;
        // Nothing of a demonstration may run once the player has left.
        for (Page& page : pages_)
            for (engine::Timer& step : page.steps) step.cancel();
        slide_.cancel();
        // Cancelling the timers does not cover a later call to startDemo, so this flag blocks it.
        // It is never cleared, so an instance that has been hidden plays no more demonstrations.
        leaving_ = true;
    }

private:
    void buildPage(int index) {
        const PageInfo& info = pages[static_cast<std::size_t>(index)];
        Page& page = pages_[static_cast<std::size_t>(index)];
        page.group = &strip_->add<engine::Group>();
        page.group->name = "page" + std::to_string(index + 1);
        page.group->x = pageStride * index;
        page.group->xScale = page.group->yScale = pageScale;
        auto& base = picture(*page.group, pagePicture(info.base), 512, 384);
        auto& outline = page.group->add<engine::Rectangle>(base.width(), base.height());
        outline.fill = engine::Color{0, 0, 0, 0};
        outline.strokeWidth = 3;
        outline.x = 512;
        outline.y = 384;
        page.after = &picture(*page.group, pagePicture(info.after), 512, 384);
        page.after->name = "after" + std::to_string(index + 1);
        page.after->alpha = 0;
        // Index 8 is page 9, whose demonstration reveals two results one after the other.
        if (index == 8) {
            page.secondAfter = &picture(*page.group, pagePicture("scene_9_postcard_2"), 512, 384);
            page.secondAfter->alpha = 0;
        }
        // Index 5 is page 6, where the item is first selected and then used. The flames stay
        // hidden until that second gesture.
        if (index == 5) {
            page.flames = &game.engine.newSprite(
                *page.group, game.engine.frameSheet("images/animations/flames.png", {100, 180}, 15),
                {.start = 1, .count = 14, .time = 2000ms, .loopCount = 0});
            page.flames->name = "flames";
            page.flames->x = 560;
            page.flames->y = 350;
            page.flames->xScale = 1.2;
            page.flames->isVisible = false;
        }
        page.hand = &picture(*page.group, "images/objects_core/hand.png", info.start.x, info.start.y);
        page.hand->name = "hand" + std::to_string(index + 1);
    }

    engine::Rectangle& sideArea(std::string name, double x) {
        auto& area = view().add<engine::Rectangle>(200, 330);
        area.name = std::move(name);
        area.x = x;
        area.y = 405;
        // Not drawn, but still touchable through the hit test flag: the area only catches touches
        // beside the page.
        area.isVisible = false;
        area.isHitTestable = true;
        return area;
    }

    void fitScreen() {
        const Geometry& geometry = game.geometry;
        // A tall screen has room to move the caption and dots inwards. On a roomy layout
        // placeRoomy sets both again just below, so its positions win.
        if (geometry.screenHeight > 750) {
            caption_->y = geometry.screenTop + 160;
            for (engine::Circle* dot : dots_) dot->y = geometry.screenBottom - 120;
        }
        if (roomy()) {
            back_->xScale = back_->yScale = 0.7;
            auto style = caption_->style();
            style.fontSize = 22;
            caption_->setStyle(style);
            placeRoomy();
        }
        fitCaption();
        // Comes last because the strip is fitted between the caption and the dots, whose heights
        // have to be final by then.
        placeStrip();
    }

    // Only positions are renewed here; the caption's font size and the back button's scale stay as
    // fitScreen set them.
    void refit() {
        const Geometry& geometry = game.geometry;
        if (roomy()) {
            placeRoomy();
        } else {
            placeBackButton(geometry.screenLeft + 70, geometry.screenTop + 70);
            title_->y = geometry.screenTop + 70;
        }
        placeStrip();
    }

    // The pages stand at their full size where they fit between the caption's room and the dots.
    // A shorter screen (a 19.5:9 phone shows about 473 units) would have them cover the caption
    // and the dots, so there they shrink into the room between, about the same middle.
    void placeStrip() {
        const double top = caption_->y + captionHeight / 2 + clearance;
        const double bottom = dots_[0]->y - dotReach - clearance;
        const bool fits = top <= stripY && stripY + pageHeight <= bottom;
        // With 300 units between top and bottom the scale is 300 / 407.04, about 0.74. With only
        // 100 it would be 0.25 and is held at 0.3, so the page then reaches past the bottom limit.
        stripScale_ = fits ? 1 : std::clamp((bottom - top) / pageHeight, 0.3, 1.0);
        strip_->xScale = strip_->yScale = stripScale_;
        strip_->y = fits ? stripY : top;
        // A slide under way is heading for an x worked out with the old scale, so it is started
        // again towards the new one. Otherwise the strip can simply be put in place.
        if (slide_.isRunning())
            goToPage(current_);
        else
            strip_->x = stripX(current_);
    }

    // The strip's x with page `number` in the middle.
    double stripX(int number) const {
        // The middle term makes up for the width lost by shrinking, so the page keeps its centre.
        // At scale 0.5 page 1 starts at 239 + 135.68 = 374.68, and its centre stays at 510.36 as
        // at full size. The last term moves one scaled stride left for each earlier page.
        return stripStartX + pageWidth * (1 - stripScale_) / 2 - pageStride * stripScale_ * (number - 1);
    }

    bool roomy() const { return game.device.isWide || game.build.desktop; }

    void placeRoomy() {
        const Geometry& geometry = game.geometry;
        title_->y = geometry.screenTop + 35;
        caption_->y = geometry.screenTop + 80;
        for (engine::Circle* dot : dots_) dot->y = geometry.screenBottom - 30;
        placeBackButton(geometry.screenLeft + 85, geometry.screenTop + 50);
    }

    void markDots() {
        // The current dot is filled white; the others have a transparent fill and show only their
        // outline.
        for (int index = 0; index < pageCount; ++index)
            dots_[static_cast<std::size_t>(index)]->fill =
                engine::Color{1, 1, 1, index + 1 == current_ ? 1.0F : 0.0F};
    }

    // Expects a number from 1 to pageCount; the callers check the ends. The page being left is not
    // stopped: its remaining steps play out, and its last one finds that current_ has changed and
    // does not repeat.
    void goToPage(int number) {
        current_ = number;
        // An older slide would go on pulling the same strip towards another page.
        slide_.cancel();
        slide_ = tween(*strip_, {.x = stripX(number)}, 800ms, {.easing = engine::Easing::outCubic});
        slide_.then([this, number] { startDemo(number); });
        markDots();
        caption_->setText(game.core.getLangText(captions[static_cast<std::size_t>(number - 1)]));
        fitCaption();
    }

    // A caption keeps to three lines above the demonstration in every language: a longer one is set smaller.
    void fitCaption() { fitToHeight(*caption_, roomy() ? 22 : 24, captionHeight, 18); }

    Page& page(int number) { return pages_[static_cast<std::size_t>(number - 1)]; }

    void startDemo(int number) {
        if (leaving_)
            return;
        Page& shown = page(number);
        // The player may leave a page and return before its cycle has ended. The steps left from
        // the first visit would then run beside the new ones, and both would repeat.
        for (engine::Timer& step : shown.steps) step.cancel();
        shown.steps.clear();
        // What still moves of an earlier start stops too: a result half faded in would otherwise
        // finish appearing before the new press.
        for (engine::DisplayObject* moving : {static_cast<engine::DisplayObject*>(shown.hand),
                                              static_cast<engine::DisplayObject*>(shown.after),
                                              static_cast<engine::DisplayObject*>(shown.secondAfter)})
            if (moving != nullptr)
                game.engine.schedule().cancelTweens(*moving);
        const PageInfo& info = pages[static_cast<std::size_t>(number - 1)];
        engine::Picture& hand = *shown.hand;
        // Everything is put back as before the first gesture, since the last run left the hand
        // faded out and the result in full view.
        hand.x = info.start.x;
        hand.y = info.start.y;
        hand.xScale = hand.yScale = 1;
        hand.alpha = 1;
        shown.after->alpha = 0;
        // Steps go through this helper so that each timer is recorded with the page. The reference
        // to the page stays valid because pages_ is a fixed array inside the scene.
        auto step = [&shown, this](Milliseconds at, std::function<void()> action) {
            shown.steps.push_back(after(at, std::move(action)));
        };
        if (number == 6) {
            shown.flames->isVisible = false;
            shown.flames->pause();
            step(1000ms,
                 [this, &shown, info] { press(shown, info.press, info.start, 300ms, Release::staying); });
            step(1500ms, [this, &shown] { tween(*shown.after, {.alpha = 1}, 1000ms); });
            // The hand is back at its start by 1600 ms, having stayed visible. It then moves to
            // the target, presses at 2700 ms, and lights the flames as it fades away. Each move
            // waits for the one before, so changing one duration shifts the rest.
            step(2100ms, [this, &shown] {
                tween(*shown.hand, {.x = 610, .y = 400}, 300ms).then([this, &shown] {
                    tween(*shown.hand, {.x = 580, .xScale = 0.8, .yScale = 0.8}, 300ms).then([this, &shown] {
                        shown.flames->isVisible = true;
                        shown.flames->play();
                        tween(*shown.hand, {.x = 610, .xScale = 1, .yScale = 1, .alpha = 0}, 300ms);
                    });
                });
            });
        } else if (number == 9) {
            shown.secondAfter->alpha = 0;
            step(1000ms,
                 [this, &shown, info] { press(shown, info.press, info.start, 300ms, Release::staying); });
            step(1500ms, [this, &shown] { tween(*shown.after, {.alpha = 1}, 1000ms); });
            // The second tap moves the hand down until 3900 ms, and the second postcard starts to
            // appear at 4100 while the hand is still withdrawing.
            step(3500ms, [this, &shown, info] {
                press(shown, {400, 500}, info.start, 400ms, Release::fadingOut);
            });
            step(4100ms, [this, &shown] { tween(*shown.secondAfter, {.alpha = 1}, 1000ms); });
        } else {
            step(1000ms,
                 [this, &shown, info] { press(shown, info.press, info.start, 300ms, Release::fadingOut); });
            // The hand lands at 1300 ms and is gone by 1600, so the result begins to appear while
            // it lifts.
            step(1500ms, [this, &shown, info] { tween(*shown.after, {.alpha = 1}, info.fadeIn); });
        }
        // Measured from the start of the run, like the other steps, and not from the end of the
        // last one. The test ends the loop once another page has been chosen.
        step(info.cycle, [this, number] {
            if (number == current_)
                startDemo(number);
        });
    }

    enum class Release { staying, fadingOut };
    // Moves the hand to a point while shrinking it, then back at full size, each way taking the
    // given time, so a press of 300 ms lasts 600 in all. With staying the hand remains visible for
    // a second gesture; with fadingOut it vanishes on the way back.
    void press(Page& shown, Point at, Point back, Milliseconds time, Release release) {
        tween(*shown.hand, {.x = at.x, .y = at.y, .xScale = 0.8, .yScale = 0.8}, time)
            .then([this, &shown, back, time, release] {
                engine::TweenTo to{.x = back.x, .y = back.y, .xScale = 1, .yScale = 1};
                if (release == Release::fadingOut)
                    to.alpha = 0;
                tween(*shown.hand, to, time);
            });
    }

    void leave() {
        click();
        game.core.fadeToScene("scene_main_menu");
    }

    engine::Text* title_ = nullptr;
    engine::Text* caption_ = nullptr;
    std::array<engine::Circle*, pageCount> dots_{};
    engine::Group* strip_ = nullptr;
    // Set by placeStrip before stripX reads it; the two have to agree or the current page drifts
    // from the middle.
    double stripScale_ = 1;
    std::array<Page, pageCount> pages_{};
    engine::Rectangle* previous_ = nullptr;
    engine::Rectangle* next_ = nullptr;
    engine::Tween slide_;
    // The page chosen, counted from 1. During a slide it already names the page being approached.
    int current_ = 1;
    bool leaving_ = false;
};

}  // namespace

void defineHowToPlay(Game& game) {
    game.engine.scenes().define("scene_settings_how_to_play",
                                [&game] { return std::make_unique<SceneHowToPlay>(game); });
}

}  // namespace velmoria::game
