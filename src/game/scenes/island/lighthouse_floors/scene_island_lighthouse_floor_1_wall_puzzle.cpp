// The ground floor's wedge stone, close up: eight carved wedges round a circle, the top one fixed.
// Tap a wedge, then another, and the two change places; in the right order the picture carved
// across them is whole, and the stone frees the dials of the floor above.
#include "game/scenes/island/lighthouse_floors/lighthouse_floors.hpp"
#include "game/scenes/island/lighthouse_floors/puzzles/wedge_wall.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

// A wedge's touch shape, unturned: the sector up and to the right of the centre, from its point
// at the centre out to the rim.
const std::vector<engine::Point> wedgeOutline{{0, 190}, {80, 0}, {150, 40}, {190, 110}};
constexpr engine::Milliseconds swapTime = 200ms;
constexpr engine::Milliseconds readyAfterSwap = 5ms;
constexpr double fixedWedgeRestY = 384;
constexpr double fixedWedgeNudgeY = 382;
constexpr engine::Milliseconds nudgeTime = 100ms;
constexpr engine::Milliseconds leaveAfterSolve = 600ms;
constexpr engine::Milliseconds solveFadeTime = 650ms;

class WedgeWallPuzzle final : public PuzzleScreen {
public:
    explicit WedgeWallPuzzle(Game& owner)
        : PuzzleScreen(owner, island::lighthouseFloor1WallPuzzle, island::lighthouseFloor1) {}

private:
    struct Wedge {
        engine::Picture* picture = nullptr;
        engine::Polygon* shape = nullptr;
    };
    std::array<Wedge, WedgeWall::wedgeCount + 1> wedges{};  // 0 is the fixed one
    engine::Picture* glow = nullptr;
    engine::Picture* resetButton = nullptr;
    std::optional<int> selected;
    bool busy = false;

    WedgeWall saved() const { return WedgeWall::fromSaved(settings.puzzleLighthouseFloor1Wall); }
    bool isSolvedNow() const override { return saved().isSolved(); }
    bool& solvedStep() const override { return steps.islandLighthouseFloor1WallPuzzleSolved; }

    void build() override {
        background();
        const auto wall = saved();
        for (int wedge = 1; wedge <= WedgeWall::wedgeCount; ++wedge) {
            wedges[index(wedge)].picture =
                &pictureAt(lighthouse::wedgePiece(std::to_string(wedge) + ".png"), lighthouse::puzzleCentre);
            wedges[index(wedge)].picture->rotation = wall.angle(wedge);
        }
        wedges[0].picture = &pictureAt(lighthouse::wedgePiece("0.png"), lighthouse::puzzleCentre);
        glow = &pictureAt(lighthouse::wedgePiece("tile_glow.png"), lighthouse::puzzleCentre, Start::hidden);
        glow->anchorX = 0;
        glow->anchorY = 1;
        for (int wedge = 1; wedge <= WedgeWall::wedgeCount; ++wedge) buildShape(wedge, wall.angle(wedge));
        buildShape(0, WedgeWall::fixedWedgeAngle);
        pictureAt(lighthouse::wedgePiece("front.png"), lighthouse::puzzleCentre);
        addBackButton();
        addResetButton([this] { putDefaultBack(); });
        resetButton = static_cast<engine::Picture*>(room().find("resetButton"));
    }

    static std::size_t index(int wedge) { return static_cast<std::size_t>(wedge); }

    // Its point on the centre, turned with the wedge about it.
    void buildShape(int wedge, double angle) {
        auto& shape = room().add<engine::Polygon>(wedgeOutline);
        shape.anchorX = 0;
        shape.anchorY = 1;
        shape.x = lighthouse::puzzleCentre.x;
        shape.y = lighthouse::puzzleCentre.y;
        shape.rotation = angle;
        shape.alpha = 0;
        shape.isHitTestable = true;
        shape.name = "wedge" + std::to_string(wedge);
        wedges[index(wedge)].shape = &shape;
        shape.addTouchListener([this, wedge](const engine::TouchEvent& event) {
            if (event.phase != engine::TouchPhase::began)
                return true;
            if (wedge == 0)
                nudgeFixedWedge();
            else if (isLive() && acceptsMoves() && !busy)
                touchWedge(wedge);
            return true;
        });
    }

    void touchWedge(int wedge) {
        if (!selected)
            return select(wedge);
        if (*selected == wedge) {
            sound(Sound::stoneTouch);
            return clearSelection();
        }
        swapWith(wedge);
    }

    void select(int wedge) {
        sound(Sound::stoneTouch);
        glow->rotation = saved().angle(wedge);
        setShown(*glow, true);
        selected = wedge;
    }

    void clearSelection() {
        selected.reset();
        setShown(*glow, false);
    }

    // The two change places, turning the short way through the numbers between their angles; the
    // new places are saved before they turn, so leaving mid-turn keeps them.
    void swapWith(int touched) {
        const int first = *selected;
        busy = true;
        sound(Sound::toolInSlot);
        clearSelection();
        auto wall = saved();
        wall.swap(first, touched);
        settings.puzzleLighthouseFloor1Wall = wall.saved();
        game.core.saveSettings();
        turn(touched, wall.angle(touched));
        turn(first, wall.angle(first)).then([this] {
            moveEnded();
            after(readyAfterSwap, [this] { busy = false; });
        });
    }

    engine::Tween turn(int wedge, double angle) {
        movePiece(tween(*wedges[index(wedge)].shape, {.rotation = angle}, swapTime));
        return movePiece(tween(*wedges[index(wedge)].picture, {.rotation = angle}, swapTime));
    }

    // The fixed wedge gives a little in its seat, but never moves.
    void nudgeFixedWedge() {
        auto& picture = *wedges[0].picture;
        if (picture.y != fixedWedgeRestY)
            return;
        sound(Sound::placeObject1, 0.5);
        tween(picture, {.y = fixedWedgeNudgeY}, nudgeTime).then([this, &picture] {
            tween(picture, {.y = fixedWedgeRestY}, nudgeTime);
        });
    }

    // The starting layout at once; the selection goes with it, and the turning wedges stop.
    void putDefaultBack() {
        clearSelection();
        busy = false;
        settings.puzzleLighthouseFloor1Wall = WedgeWall().saved();
        game.core.saveSettings();
        const WedgeWall wall;
        for (int wedge = 1; wedge <= WedgeWall::wedgeCount; ++wedge)
            wedges[index(wedge)].picture->rotation = wedges[index(wedge)].shape->rotation = wall.angle(wedge);
    }

    // The stone is whole: a moment, then down to the room, where the climb to the freed dials begins.
    void solve() override {
        lock();
        beginSequenceToScene();
        reach(solvedStep());
        sound(Sound::unlock1);
        after(leaveAfterSolve, [this] {
            if (resetButton)
                setShown(*resetButton, false);
            game.hud.hide();
            game.core.fadeOutAudio(Soundtrack::puzzle);
            game.core.playAudioDelay(Soundtrack::island);
            game.preventPopups = true;
            finishSequence(Way::fade, parent(), solveFadeTime);
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeLighthouseFloor1WallPuzzle(Game& game) {
    return std::make_unique<WedgeWallPuzzle>(game);
}

}  // namespace velmoria::game
