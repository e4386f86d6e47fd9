// The lamp's base, close up: two carved discs on one axis, the top one riding on the bottom one.
// Dragged round to a right angle, the bottom one locks; then the top one is turned the same way,
// and the drawer in the base comes open.
#include "game/forms/dial_drag.hpp"
#include "game/scenes/island/lighthouse_floors/lighthouse_floors.hpp"
#include "game/scenes/island/lighthouse_floors/puzzles/turned_carvings.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr double circleRadius = 260;
constexpr engine::Milliseconds shadowFadeTime = 300ms;
// The top carving rocks a little as the bottom one seats, to show that it now turns alone.
constexpr double rockAngle = 1.5;
constexpr engine::Milliseconds rockTime = 200ms;
constexpr engine::Milliseconds leaveAfterSolve = 600ms;

class LampPuzzle final : public PuzzleScreen {
public:
    explicit LampPuzzle(Game& owner)
        : PuzzleScreen(owner, island::lighthouseFloor3LampPuzzle, island::lighthouseFloor3),
          dials(*this, owner,
                {.centre = lighthouse::puzzleCentre,
                 .tickFactor = 0.1,
                 .normalisation = Normalisation::everyTurnStep}) {}

private:
    TurningDials dials;
    engine::Group* bottom = nullptr;
    engine::Group* top = nullptr;
    engine::Picture* bottomShadow = nullptr;
    engine::Picture* bottomSolvedShadow = nullptr;
    engine::Picture* topShadow = nullptr;
    engine::Picture* solvedShadow = nullptr;
    bool topLockedNow = false;

    std::vector<double>& angles() const { return settings.puzzleIslandLighthouseFloor3Lamp; }
    double savedAngle(std::size_t carving) const { return carving < angles().size() ? angles()[carving] : 0; }
    bool bottomLocked() const { return steps.islandLighthouseFloor3LampPuzzleCarvingBottomLocked; }
    // The top carving counts only once a drag of it has ended at a right angle.
    bool isSolvedNow() const override { return bottomLocked() && topLockedNow; }
    bool& solvedStep() const override { return steps.islandLighthouseFloor3LampPuzzleSolved; }

    void build() override {
        background();
        bottom = &group(lighthouse::puzzleCentre);
        bottom->rotation = savedAngle(0);
        bottomShadow = &pictureIn(*bottom, lighthouse::lampPiece("bottom_shadow.png"));
        pictureIn(*bottom, lighthouse::lampPiece("bottom_carving.png"));
        bottomSolvedShadow = &pictureIn(*bottom, lighthouse::lampPiece("bottom_solved_shadow.png"));
        setShown(*bottomSolvedShadow, false);
        top = &bottom->add<engine::Group>();
        top->rotation = savedAngle(1);
        topShadow = &pictureIn(*top, lighthouse::lampPiece("top_shadow.png"));
        pictureIn(*top, lighthouse::lampPiece("top_carving.png"));
        pictureIn(room(), lighthouse::lampPiece("center.png"), lighthouse::puzzleCentre);
        solvedShadow =
            &pictureIn(room(), lighthouse::lampPiece("solved_shadow.png"), lighthouse::puzzleCentre);
        setShown(*solvedShadow, false);
        dials.circle(room(), circleRadius, 1, *bottom);
        dials.accepts = [this] { return isLive() && acceptsMoves(); };
        dials.turned = [this](const TurnStep& step) {
            if (step.broughtInTurn)
                storeTurned();
        };
        dials.released = [this](int) { released(); };
        addBackButton();
    }

    void restore() override {
        if (!bottomLocked())
            return;
        setShown(*bottomShadow, false);
        bottom->rotation = 0;
        setShown(*bottomSolvedShadow, true);
        dials.turnWith(1, *top);
        if (steps.islandLighthouseFloor3LampPuzzleSolved) {
            top->rotation = 0;
            setShown(*topShadow, false);
            setShown(*solvedShadow, true);
            dials.setLive(false);
        }
    }

    // The carving being turned is saved as its own element: the top one's once the bottom is locked.
    void storeTurned() {
        if (angles().size() < 2)
            angles().resize(2, 0);
        angles()[bottomLocked() ? 1 : 0] = (bottomLocked() ? top : bottom)->rotation;
        game.core.saveSettings();
    }

    void released() {
        storeTurned();
        if (!bottomLocked()) {
            if (isAtRightAngle(bottom->rotation))
                lockBottom();
            return;
        }
        topLockedNow = isAtRightAngle(top->rotation);
        moveEnded();
    }

    // The bottom seats straight (its saved angle stays as it was: from now on it is drawn at 0),
    // carrying the top with it; after a little rock of the top, the drag turns the top alone.
    void lockBottom() {
        reach(steps.islandLighthouseFloor3LampPuzzleCarvingBottomLocked);
        bottom->rotation = 0;
        dials.setLive(false);
        dials.turnWith(1, *top);
        sound(Sound::unlock2);
        fadeOut(*bottomShadow, shadowFadeTime);
        fadeIn(*bottomSolvedShadow, shadowFadeTime).then([this] {
            const double rest = top->rotation;
            tween(*top, {.rotation = rest + rockAngle}, rockTime).then([this, rest] {
                tween(*top, {.rotation = rest}, rockTime).then([this] { dials.setLive(true); });
            });
        });
    }

    void solve() override {
        dials.setLive(false);
        lock();
        beginSequenceToScene();
        reach(solvedStep());
        top->rotation = 0;
        sound(Sound::unlock1);
        fadeOut(*topShadow, shadowFadeTime);
        fadeIn(*solvedShadow, shadowFadeTime).then([this] {
            after(leaveAfterSolve, [this] { leaveToParent(); });
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeLighthouseFloor3LampPuzzle(Game& game) {
    return std::make_unique<LampPuzzle>(game);
}

}  // namespace velmoria::game
