// The middle floor's wall, close up: three stone dials, one inside the other, turned by dragging
// round them until the picture carved across them stands upright. Until the wedge stone below
// frees them, a lock holds them still.
#include "game/forms/dial_drag.hpp"
#include "game/scenes/island/lighthouse_floors/lighthouse_floors.hpp"
#include "game/scenes/island/lighthouse_floors/puzzles/turned_carvings.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr int dialCount = 3;
// Outer dial, middle dial, centre disc: each turned from its own band.
constexpr std::array<double, dialCount> ringRadii{210, 145, 70};
constexpr double lockRadius = 300;
constexpr engine::Milliseconds leaveAfterSolve = 500ms;

class DialWallPuzzle final : public PuzzleScreen {
public:
    explicit DialWallPuzzle(Game& owner)
        : PuzzleScreen(owner, island::lighthouseFloor2WallPuzzle, island::lighthouseFloor2),
          dials(*this, owner, {.centre = lighthouse::puzzleCentre, .tickFactor = 0.1}) {}

private:
    TurningDials dials;
    std::array<engine::Picture*, dialCount> dialPictures{};
    engine::Picture* lockShadow = nullptr;
    engine::Circle* lockCircle = nullptr;

    std::vector<double>& angles() const { return settings.puzzleIslandLighthouseFloor2Wall; }
    bool isSolvedNow() const override { return angles().size() == dialCount && allUpright(angles()); }
    bool& solvedStep() const override { return steps.islandLighthouseFloor2WallPuzzleSolved; }

    void build() override {
        background();
        auto& dialGroup = group(lighthouse::puzzleCentre);
        const char* names[] = {"dial_1.png", "dial_2.png", "center.png"};
        for (std::size_t dial = 0; dial < dialCount; ++dial) {
            dialPictures[dial] = &pictureIn(dialGroup, lighthouse::dialPiece(names[dial]));
            dialPictures[dial]->rotation = dial < angles().size() ? angles()[dial] : 0;
        }
        lockShadow = &pictureIn(dialGroup, lighthouse::dialPiece("dial_shadow.png"));
        for (std::size_t dial = 0; dial < dialCount; ++dial)
            dials.circle(room(), ringRadii[dial], static_cast<int>(dial + 1), *dialPictures[dial]);
        dials.accepts = [this] { return isLive() && acceptsMoves(); };
        dials.released = [this](int) { saveAngles(); };
        buildLock();
        addBackButton();
    }

    // Over the dials while they are held: a touch says so and turns nothing.
    void buildLock() {
        lockCircle = &room().add<engine::Circle>(lockRadius);
        lockCircle->x = lighthouse::puzzleCentre.x;
        lockCircle->y = lighthouse::puzzleCentre.y;
        lockCircle->alpha = 0;
        lockCircle->isHitTestable = true;
        lockCircle->name = "lock";
        onTouch(*lockCircle, [this] { say(Text::dialsLocked); });
    }

    void restore() override {
        const bool unlocked = steps.islandLighthouseFloor2PuzzleUnlocked;
        lockCircle->isHitTestable = !unlocked;
        setShown(*lockShadow, !unlocked);
        if (steps.islandLighthouseFloor2WallPuzzleSolved)
            dials.setLive(false);
    }

    // Every dial, the dragged one or not, is saved as it stands at each release; then the test.
    void saveAngles() {
        angles().clear();
        for (engine::Picture* dial : dialPictures) angles().push_back(dial->rotation);
        game.core.saveSettings();
        moveEnded();
    }

    void solve() override {
        dials.setLive(false);
        solveAndLeave(
            {.clueItem = "", .unlockSound = Sound::unlock2, .soundAt = 0ms, .leaveAt = leaveAfterSolve});
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeLighthouseFloor2WallPuzzle(Game& game) {
    return std::make_unique<DialWallPuzzle>(game);
}

}  // namespace velmoria::game
