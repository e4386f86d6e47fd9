// The overlook's ring sculpture, close up: three coupled stone rings turned by dragging round the
// centre. Brought upright together they fall away, and the camera keeps the door pattern they hid.
#include "game/forms/dial_drag.hpp"
#include "game/scenes/island/mountain/mountain.hpp"
#include "game/scenes/island/mountain/sculptures.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

// Runs the ring puzzle from the drag to the photo of the pattern behind the rings. TurningDials
// reports each turn and release, RingSculpture works out the angles of all the coupled rings, and
// the pictures are redrawn from it. A release stores the angles in the settings, where
// isSolvedNow() reads them. solve() then starts one timeline of falling rings, returning controls
// and photo, and the steps it reaches let restore() and arrived() pick up a game that was left
// partway. The camera tooltip follows the photo while its setting is still on.
constexpr std::array<double, RingSculpture::ringCount> ringRadii{94, 162, 235};
constexpr double tickFactor = 0.3;
constexpr double shrunkScale = 0.9;
constexpr double droppedY = 884;
// A fall takes 1000 ms to shrink and 2600 ms to drop, 3600 ms in all, so ring 1 falls from 500 to
// 4100 ms and is still dropping when ring 2 starts at 2500 ms.
constexpr std::array<engine::Milliseconds, RingSculpture::ringCount> ringFallsAt{500ms, 2500ms, 4500ms};
constexpr engine::Milliseconds controlsBackAt = 7500ms;
constexpr engine::Milliseconds photoAt = 7700ms;
constexpr engine::Milliseconds photoOnReturn = 200ms;
// Counted from the photo, not from the solve: after a solve the tooltip comes at 7700 + 7500 =
// 15200 ms.
constexpr engine::Milliseconds tooltipAfter = 7500ms;

class MountainOverlookSculpturePuzzle final : public PuzzleScreen {
public:
    explicit MountainOverlookSculpturePuzzle(Game& owner)
        : PuzzleScreen(owner, island::mountainOverlookSculpturePuzzle, island::mountainOverlook.name,
                       "island"),
          dials_(*this, owner,
                 {.centre = centre(),
                  .tickFactor = tickFactor,
                  .tickAtRelease = TickAtRelease::runsOut,
                  .normalisation = Normalisation::atRelease}) {}

private:
    // Turns touches on the ring circles into turns of a ring. A touch 120 from the centre is
    // outside the circle of 94 and inside the one of 162, so it takes ring 2.
    TurningDials dials_;
    // The working angles during a drag. They reach the settings only in released() and solve(), so
    // a drag under way is not saved.
    RingSculpture sculpture_;
    std::array<engine::Picture*, RingSculpture::ringCount> rings_{};
    engine::Group* tooltip_ = nullptr;

    // Called in the constructor while dials_ is still being made, so it must read nothing but
    // game, which the base class already holds.
    engine::Point centre() const { return {game.geometry.centerX, game.geometry.centerY}; }
    // Takes ring numbers from 1 to ringCount; at() throws for a number outside them. The pointers
    // are filled by the first loop of build(), so this must not be called before it.
    engine::Picture& ring(int number) const { return *rings_.at(static_cast<std::size_t>(number - 1)); }

    void build() override {
        background();
        sculpture_ = RingSculpture::fromSaved(settings.puzzleIslandMountainOverlookSculpture);
        for (int number = 1; number <= RingSculpture::ringCount; ++number) {
            auto& picture = pictureAt(
                "images/puzzles/island_mountain_overlook_sculpture/ring_" + std::to_string(number) + ".png",
                centre());
            picture.name = "ring" + std::to_string(number);
            picture.rotation = sculpture_.angle(number);
            rings_.at(static_cast<std::size_t>(number - 1)) = &picture;
        }
        // Stacked from the outer ring in, so a touch turns the smallest ring whose circle holds it.
        for (int number = RingSculpture::ringCount; number >= 1; --number)
            dials_.circle(room(), ringRadii.at(static_cast<std::size_t>(number - 1)), number, ring(number))
                .name = "ringCircle" + std::to_string(number);
        dials_.accepts = [this] { return isLive() && acceptsMoves(); };
        dials_.turned = [this](const TurnStep& step) { turned(step.ringIndex, step.swept); };
        // The ring's number is not needed, since a release settles and saves the sculpture as a
        // whole.
        dials_.released = [this](int) { released(); };
        pictureAt("images/puzzles/island_mountain_overlook_sculpture/front.png", centre());
        addBackButton();
        buildTooltip();
    }

    void restore() override {
        if (!steps.islandMountainOverlookSculpturePuzzleSolved)
            return;
        for (int number = 1; number <= RingSculpture::ringCount; ++number) setShown(ring(number), false);
        // Hiding the pictures leaves their touch circles in place, so the dials are switched off
        // as well.
        dials_.setLive(false);
    }

    // A game left between the solve and its photo gets the photo, and the tooltip, on its return.
    void arrived() override {
        listenForTheTooltip();
        if (steps.islandMountainOverlookSculpturePuzzleSolved &&
            !steps.islandMountainOverlookSculptureClueFound)
            after(photoOnReturn, [this] { photographThePattern(); });
        PuzzleScreen::arrived();
    }

    // The dragged ring has turned; the rings coupled to it follow.
    void turned(int number, double swept) {
        // One turn can move several rings, so every picture is redrawn and not just the dragged
        // one.
        sculpture_.turn(number, swept);
        for (int each = 1; each <= RingSculpture::ringCount; ++each)
            ring(each).rotation = sculpture_.angle(each);
    }

    void released() {
        sculpture_.release();
        auto& saved = settings.puzzleIslandMountainOverlookSculpture;
        // Stored before moveEnded(), because isSolvedNow() judges the saved angles and not
        // sculpture_.
        saved.assign(sculpture_.angles().begin(), sculpture_.angles().end());
        for (int each = 1; each <= RingSculpture::ringCount; ++each)
            ring(each).rotation = sculpture_.angle(each);
        game.core.saveSettings();
        moveEnded();
    }

    bool isSolvedNow() const override {
        return RingSculpture::fromSaved(settings.puzzleIslandMountainOverlookSculpture).isSolved();
    }
    // A reference to the step itself, so the base class works on the game's own progress and not
    // on a copy.
    bool& solvedStep() const override { return steps.islandMountainOverlookSculpturePuzzleSolved; }

    // The rings settle upright and fall away one after another; the screen stays open.
    void solve() override {
        sculpture_.settle();
        settings.puzzleIslandMountainOverlookSculpture.assign(sculpture_.angles().begin(),
                                                              sculpture_.angles().end());
        game.core.saveSettings();
        for (int each = 1; each <= RingSculpture::ringCount; ++each) ring(each).rotation = 0;
        lock();
        dials_.setLive(false);
        sound(Sound::unlock2);
        // Reached before the first ring falls. A game left during the falls comes back solved:
        // restore() hides the rings, and arrived() takes the photo that was missed.
        reach(steps.islandMountainOverlookSculpturePuzzleSolved);
        for (int number = 1; number <= RingSculpture::ringCount; ++number)
            after(ringFallsAt.at(static_cast<std::size_t>(number - 1)), [this, number] { fall(number); });
        after(controlsBackAt, [this] { unlock(); });
        after(photoAt, [this] { photographThePattern(); });
    }

    void fall(int number) {
        // One slide sound, started with the first ring; the later rings fall without starting
        // another.
        if (number == 1)
            sound(Sound::slideObject2);
        auto& picture = ring(number);
        tween(picture, {.xScale = shrunkScale, .yScale = shrunkScale}, 1000ms).then([this, &picture] {
            tween(picture, {.y = droppedY}, 2600ms);
        });
    }

    // The photo and its step go together, so a stop between them cannot lose the one or repeat it.
    void photographThePattern() {
        // Both solve() and arrived() can lead here, and the step keeps the photo to one.
        if (steps.islandMountainOverlookSculptureClueFound)
            return;
        game.core.showCameraAnimation("island_mountain_overlook_sculpture");
        reach(steps.islandMountainOverlookSculptureClueFound);
        if (!settings.showTooltipTouchCamera)
            return;
        // Cleared and saved before the wait, so the tooltip is not set up again on another visit.
        settings.showTooltipTouchCamera = false;
        game.core.saveSettings();
        after(tooltipAfter, [this] { showTooltip(); });
    }

    // --- The camera tooltip: where the photos are kept ---

    void buildTooltip() {
        // Heights are measured up from the bottom of the screen, so the box and its pointer keep
        // their distance from the lower edge on any screen height.
        const double bottom = game.geometry.screenBottom;
        auto& tooltip = group();
        tooltip.name = "cameraTooltip";
        tooltip.alpha = 0;
        auto& box = tooltip.add<engine::RoundedRectangle>(360, 100, 10);
        box.x = 350;
        box.y = bottom - 223;
        box.fill = engine::Paint::gradient(engine::Color::grey(0.9F), engine::Color::grey(0.95F));
        box.strokeColor = engine::Color{1, 1, 1, 1};
        box.strokeWidth = 6;
        // A triangle with its tip at (20, 20), below its flat top edge, so it points down from the
        // box.
        auto& pointer = tooltip.add<engine::Polygon>(std::vector<engine::Point>{{0, 0}, {40, 0}, {20, 20}});
        pointer.x = 205;
        pointer.y = bottom - 164;
        pointer.fill = engine::Color{1, 1, 1, 1};
        auto& text = engine().newText(tooltip, game.core.getLangText(Text::touchCameraImage),
                                      {.font = "Georgia.ttf",
                                       .fontSize = 22,
                                       .fill = engine::Color{0, 0, 0, 1},
                                       .width = 330,
                                       .align = engine::TextAlign::center});
        text.x = 350;
        text.y = bottom - 223;
        tooltip_ = &tooltip;
    }

    void showTooltip() {
        auto& inventory = game.inventory;
        // The inventory is put back to its first item and opened before the tooltip is brought to
        // the front and faded in.
        inventory.startItemNumber = 1;
        inventory.loadItems();
        inventory.showItemsHolder();
        tooltip_->toFront();
        tween(*tooltip_, {.alpha = 1}, 200ms).then([this] {
            tween(*tooltip_, {.y = tooltip_->y + 30}, 1000ms, {.easing = engine::Easing::inOutBack});
        });
    }

    void hideTooltip() {
        // Null until buildTooltip() has run at the end of build().
        if (tooltip_ != nullptr)
            tooltip_->alpha = 0;
    }

    // A touch on the camera, the satchel or the map puts the tooltip away and goes on to the button.
    void listenForTheTooltip() {
        auto& hud = game.hud;
        // The casts give the three buttons one common type, which the list needs; a button that
        // does not exist is passed over.
        for (auto* button : {static_cast<engine::DisplayObject*>(hud.btnHUDCamera),
                             static_cast<engine::DisplayObject*>(hud.satchelOpen),
                             static_cast<engine::DisplayObject*>(hud.btnMap)})
            if (button != nullptr)
                engine::Scope::onTouch(*button, [this](const engine::TouchEvent& event) {
                    if (event.phase == engine::TouchPhase::began)
                        hideTooltip();
                    return false;
                });
    }

    void goBack() override {
        // A second press while the screen is already leaving does nothing.
        if (isLeaving())
            return;
        hideTooltip();
        PuzzleScreen::goBack();
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeMountainOverlookSculpturePuzzle(Game& game) {
    return std::make_unique<MountainOverlookSculpturePuzzle>(game);
}

}  // namespace velmoria::game
