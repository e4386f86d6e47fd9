// A column of trail 1, close up (one scene for each of the four): a window in the marble shows
// one symbol of a strip of nine, and a swipe sideways moves the strip one symbol, round from the
// last to the first. With all four columns set as the column tablet shows, the altar's pedestal
// rises, and the player is taken up to watch.
#include <cmath>
#include <optional>

#include "game/forms/close_up.hpp"
#include "game/forms/remote_cut_scene.hpp"
#include "game/scenes/acropolis/arrival/arrival.hpp"
#include "game/scenes/acropolis/arrival/puzzles/column_symbols.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view strip = "images/puzzles/acr_trail_1_column/symbols.jpg";
constexpr std::string_view columnTablet = "clue_acr_trail_1_column_tablet";
constexpr double stripY = 419;
// A touch that moves further than this sideways swipes; one released within it is a tap, and
// the strip only jiggles.
constexpr double swipeReach = 10;
constexpr double jiggle = 8;
constexpr engine::Milliseconds slideTime{300};
constexpr engine::Milliseconds jiggleTime{200};

const SceneInfo& columnInfo(int column) {
    const SceneInfo* columns[] = {&acropolis::trail1Column1Puzzle, &acropolis::trail1Column2Puzzle,
                                  &acropolis::trail1Column3Puzzle, &acropolis::trail1Column4Puzzle};
    return *columns[column - 1];
}

class ColumnPuzzle final : public RemoteScene<CloseUp> {
public:
    ColumnPuzzle(Game& owner, int number)
        : RemoteScene(owner, columnInfo(number), acropolis::trail1), column(number) {}

private:
    int column;
    int symbol = 1;
    // Set while the strip moves, and for good once solved: one slide or jiggle at a time.
    bool busy = false;
    std::optional<double> touchStartX;
    engine::Picture* mainStrip = nullptr;
    engine::Picture* spareStrip = nullptr;

    void build() override {
        symbol = ColumnSymbols::fromSaved(settings.puzzleAcrTrail1Columns).symbol(column);
        spareStrip = &stripAt(ColumnSymbols::stripEdge(ColumnSymbols::symbolCount + 1));
        mainStrip = &stripAt(ColumnSymbols::stripEdge(symbol));
        background();
        auto& swipe = areaCentredAt({512, 420}, {400, 300}, {});
        swipe.name = "swipe";
        onDrag(swipe, {.began = [this](engine::Point at) { began(at); },
                       .moved = [this](engine::Point at) { moved(at); },
                       .ended = [this](engine::Point at) { ended(at); }});
        addBackButton();
    }

    engine::Picture& stripAt(double leftEdge) {
        auto& made = pictureAt(std::string(strip), {leftEdge, stripY});
        made.anchorX = 0;
        return made;
    }

    void began(engine::Point at) {
        if (busy)
            return;
        touchStartX = at.x;
    }

    // Measured from where the touch began, so a finger that keeps moving steps again after each
    // slide while it stays out of reach of its start.
    void moved(engine::Point at) {
        if (busy || !touchStartX)
            return;
        const double distance = at.x - *touchStartX;
        if (distance > swipeReach)
            step(StripStep::right);
        else if (distance < -swipeReach)
            step(StripStep::left);
    }

    void ended(engine::Point at) {
        if (busy || !touchStartX)
            return;
        if (std::abs(at.x - *touchStartX) <= swipeReach)
            jiggleStrip();
        touchStartX.reset();
    }

    void step(StripStep way) {
        busy = true;
        sound(Sound::stoneGrindIn, 0.5);
        auto columns = ColumnSymbols::fromSaved(settings.puzzleAcrTrail1Columns);
        const int from = symbol;
        symbol = columns.step(column, way);
        settings.puzzleAcrTrail1Columns = columns.saved();
        game.core.saveSettings();
        const double shift =
            way == StripStep::right ? ColumnSymbols::symbolWidth : -ColumnSymbols::symbolWidth;
        // Round the end of the strip the spare copy carries the symbol leaving while the strip
        // brings in the one from its other end.
        if (symbol != from + (way == StripStep::right ? -1 : 1)) {
            spareStrip->x = ColumnSymbols::stripEdge(from);
            mainStrip->x = ColumnSymbols::stripEdge(symbol) - shift;
            tween(*spareStrip, {.x = spareStrip->x + shift}, slideTime).then([this] { test(); });
        }
        tween(*mainStrip, {.x = ColumnSymbols::stripEdge(symbol)}, slideTime).then([this] { test(); });
    }

    void jiggleStrip() {
        busy = true;
        sound(Sound::stoneGrindIn, 0.5);
        const double x = mainStrip->x;
        tween(*mainStrip, {.x = x - jiggle}, jiggleTime).then([this, x] {
            tween(*mainStrip, {.x = x}, jiggleTime).then([this] { test(); });
        });
    }

    // All four columns, not only this one: the last column set solves, wherever it is.
    void test() {
        if (steps.acrTrail1ColumnsPuzzleSolved)
            return;
        if (!ColumnSymbols::fromSaved(settings.puzzleAcrTrail1Columns).isSolved()) {
            busy = false;
            return;
        }
        solve();
    }

    // A remote cut-scene: the altar sees the solve and raises its pedestal before bringing the
    // player back down to the trail.
    void solve() {
        game.inventory.removeItemFromInventory(columnTablet);
        sendRemote(Remote::altarPedestal);
        sound(Sound::unlock2);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeAcropolisColumnPuzzle(Game& game, int column) {
    return std::make_unique<ColumnPuzzle>(game, column);
}

}  // namespace velmoria::game
