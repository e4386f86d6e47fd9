// Temple 1's medallion wall close up: the two gold medallions are set in its socket, one over the
// other, and a button below them spins one in eighths until a second press stops it; the next start
// spins the other. With both upright the six disc sockets round the wall light up.
#include <array>

#include "game/scenes/acropolis/temple1/puzzles/medallion_wall.hpp"
#include "game/scenes/acropolis/temple1/temple1.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Point gearsCentre{475, 383};
constexpr engine::Point buttonCentre{512, 391};
constexpr engine::Point medallionCentre{512, 384};
constexpr engine::Size socketSize{500, 500};
constexpr engine::Milliseconds stepTime = 480ms;
constexpr engine::Milliseconds pressFade = 200ms;
// A stop lets the medallion finish its step, and it may begin one more, until this long after the press.
constexpr engine::Milliseconds stopDelay = 600ms;
constexpr engine::Milliseconds revealTime = 300ms;
constexpr engine::Milliseconds leaveAfterSolve = 1200ms;
constexpr std::array<const char*, MedallionWall::medallionCount> medallionItems{
    "gold_medallion_1_acr_temple_1_wall", "gold_medallion_2_acr_temple_1_wall"};

class WallPuzzle final : public PuzzleScreen {
public:
    explicit WallPuzzle(Game& owner)
        : PuzzleScreen(owner, acropolis::temple1WallPuzzle, acropolis::temple1) {}

private:
    engine::Picture* gears = nullptr;
    engine::Picture* button = nullptr;
    engine::Picture* resetButton = nullptr;
    engine::Rectangle* socket = nullptr;
    std::array<engine::Picture*, MedallionWall::medallionCount> medallions{};
    std::array<engine::Tween, MedallionWall::medallionCount> steppings{};
    engine::Tween pressing;
    // In memory only: on while a medallion is meant to keep turning.
    bool spinning = false;

    static std::size_t index(int medallion) { return static_cast<std::size_t>(medallion - 1); }
    MedallionWall saved() const {
        return MedallionWall::fromSaved(settings.puzzleAcrTemple1Wall,
                                        settings.puzzleAcrTemple1WallLastMedallionMoving);
    }
    bool& placed(int medallion) const {
        return medallion == 1 ? steps.acrTemple1WallPuzzle1Medallion1Placed
                              : steps.acrTemple1WallPuzzle1Medallion2Placed;
    }
    bool bothPlaced() const { return placed(1) && placed(2); }
    bool isSolvedNow() const override { return bothPlaced() && saved().isSolved(); }
    bool& solvedStep() const override { return steps.acrTemple1WallPuzzleSolved; }

    void build() override {
        background();
        gears = &pictureAt("images/puzzles/acr_temple_1_wall/gears.jpg", gearsCentre);
        button = &pictureAt("images/puzzles/acr_temple_1_wall/button_up.jpg", buttonCentre, Start::hidden);
        button->name = "button";
        onTouch(*button, [this] { press(); });
        const auto wall = saved();
        for (int medallion = 1; medallion <= MedallionWall::medallionCount; ++medallion) {
            auto& picture =
                pictureAt("images/puzzles/acr_temple_1_wall/" + std::to_string(medallion) + ".png",
                          medallionCentre, Start::hidden);
            picture.rotation = wall.angle(medallion);
            picture.name = "medallion" + std::to_string(medallion);
            medallions[index(medallion)] = &picture;
        }
        socket = &areaCentredAt(buttonCentre, socketSize, [this] { touchSocket(); });
        socket->name = "socket";
        addBackButton();
        addResetButton([this] { putDefaultBack(); });
        resetButton = static_cast<engine::Picture*>(room().find("resetButton"));
        setShown(*resetButton, false);
    }

    void restore() override {
        for (int medallion = 1; medallion <= MedallionWall::medallionCount; ++medallion)
            setShown(*medallions[index(medallion)], placed(medallion));
        if (!bothPlaced())
            return;
        setShown(*gears, false);
        setShown(*button, true);
        setShown(*resetButton, true);
        setLive(*socket, false);
    }

    // Leaving ends the spinning: the angle is that of the last step finished.
    void leaving() override {
        spinning = false;
        for (auto& stepping : steppings) stepping.cancel();
    }

    void touchSocket() {
        for (int medallion = 1; medallion <= MedallionWall::medallionCount; ++medallion)
            if (holding(medallionItems[index(medallion)]))
                return place(medallion);
        if (holdingAnything())
            return wrongItem();
        say(Text::somethingAppearsToBeMissing);
    }

    void place(int medallion) {
        spend(placed(medallion), medallionItems[index(medallion)]);
        sound(Sound::placeObject12);
        setShown(*medallions[index(medallion)], true);
        if (!bothPlaced())
            return;
        // Both in: the mechanism closes behind them and the button comes out below.
        setShown(*gears, false);
        setLive(*socket, false);
        fadeIn(*resetButton, revealTime);
        sound(Sound::pinIn);
        fadeIn(*button, revealTime);
    }

    // The button answers only while fully out, not during its own press.
    void press() {
        if (!acceptsMoves() || button->alpha < 1 || pressing.isRunning())
            return;
        if (spinning)
            return stop();
        // A start while a step still runs would turn a medallion from the middle of its step.
        if (steppings[0].isRunning() || steppings[1].isRunning())
            return;
        sound(Sound::button1);
        pressing = fadeOut(*button, pressFade);
        pressing.then([this] { pressing = fadeIn(*button, pressFade); });
        spinning = true;
        auto wall = saved();
        const int medallion = wall.start();
        settings.puzzleAcrTemple1WallLastMedallionMoving = medallion;
        game.core.saveSettings();
        beginStep(medallion);
    }

    void stop() {
        sound(Sound::button1);
        pressing = fadeOut(*button, pressFade);
        pressing.then([this] {
            if (!saved().isSolved())
                pressing = fadeIn(*button, pressFade);
        });
        after(stopDelay, [this] { spinning = false; });
    }

    void beginStep(int medallion) {
        if (!spinning)
            return;
        sound(Sound::tick3, 0.4, 2);
        auto& picture = *medallions[index(medallion)];
        steppings[index(medallion)] =
            movePiece(tween(picture, {.rotation = picture.rotation + MedallionWall::eighthTurn}, stepTime));
        steppings[index(medallion)].then([this, medallion] { stepEnded(medallion); });
    }

    void stepEnded(int medallion) {
        auto wall = saved();
        wall.step(medallion);
        medallions[index(medallion)]->rotation = wall.angle(medallion);
        settings.puzzleAcrTemple1Wall.assign(wall.angles().begin(), wall.angles().end());
        game.core.saveSettings();
        if (wall.isSolved())
            return moveEnded();
        if (isLive())
            beginStep(medallion);
    }

    void putDefaultBack() {
        spinning = false;
        for (auto& stepping : steppings) stepping.cancel();
        pressing.cancel();
        auto wall = saved();
        wall.reset();
        settings.puzzleAcrTemple1Wall.assign(wall.angles().begin(), wall.angles().end());
        game.core.saveSettings();
        for (int medallion = 1; medallion <= MedallionWall::medallionCount; ++medallion)
            medallions[index(medallion)]->rotation = wall.angle(medallion);
        setShown(*button, true);
    }

    // The button stays out; the disc sockets light up once the room is shown again.
    void solve() override {
        beginSequenceToScene(LinkLock::lockRoom);
        reach(solvedStep());
        setShown(*resetButton, false);
        sound(Sound::unlock2);
        after(leaveAfterSolve, [this] { leaveToParent(); });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeAcrTemple1WallPuzzle(Game& game) {
    return std::make_unique<WallPuzzle>(game);
}

}  // namespace velmoria::game
