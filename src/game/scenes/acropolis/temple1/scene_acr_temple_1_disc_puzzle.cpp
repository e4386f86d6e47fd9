// A stone disc of temple 1 close up: each tap turns it a quarter round. The six discs are one puzzle:
// once the turn that completes the corkboard's six angles ends, in whichever screen, the temple's
// right-hand wall unlocks, and the room, shown again, slides it aside.
#include <array>

#include "game/scenes/acropolis/temple1/puzzles/temple_discs.hpp"
#include "game/scenes/acropolis/temple1/temple1.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Point discCentre{512, 384};
constexpr double discRadius = 140;
constexpr engine::Milliseconds turnTime = 500ms;
constexpr engine::Milliseconds leaveAfterSolve = 600ms;

constexpr std::array<const SceneInfo*, TempleDiscs::discCount> screens{
    &acropolis::temple1Disc1Puzzle, &acropolis::temple1Disc2Puzzle, &acropolis::temple1Disc3Puzzle,
    &acropolis::temple1Disc4Puzzle, &acropolis::temple1Disc5Puzzle, &acropolis::temple1Disc6Puzzle};

class DiscPuzzle final : public PuzzleScreen {
public:
    DiscPuzzle(Game& owner, int disc)
        : PuzzleScreen(owner, *screens.at(static_cast<std::size_t>(disc - 1)), acropolis::temple1),
          disc_(disc) {}

private:
    int disc_;
    engine::Picture* discPicture = nullptr;
    engine::Circle* discArea = nullptr;

    TempleDiscs saved() const { return TempleDiscs::fromSaved(settings.puzzleAcrTemple1Disc); }
    bool isSolvedNow() const override { return saved().isSolved(); }
    bool& solvedStep() const override { return steps.acrTemple1DiscPuzzleSolved; }

    void build() override {
        // The six screens share one picture of the socket's stone.
        pictureAt("images/scenes/scene_acr_temple_1_disc_puzzle.jpg", {512, 384});
        discPicture = &pictureAt(temple1::discPicture(disc_), discCentre);
        discPicture->rotation = saved().angle(disc_);
        discPicture->name = "disc";
        discArea = &temple1::touchCircle(room(), discCentre, discRadius, "discArea");
        onTouch(*discArea, [this] { turnDisc(); });
        addBackButton();
    }

    // Only a disc at rest turns; a tap during a turn is taken and does nothing.
    void turnDisc() {
        if (discPicture->rotation >= 360)
            discPicture->rotation = 0;
        const auto rotation = static_cast<int>(discPicture->rotation);
        if (!acceptsMoves() || discPicture->rotation != rotation || rotation % TempleDiscs::quarterTurn != 0)
            return;
        sound(Sound::slideObject6, 0.5);
        // Saved as the turn begins, whole, so a short or damaged save is mended with this turn.
        auto discs = saved();
        discs.turn(disc_);
        settings.puzzleAcrTemple1Disc.assign(discs.angles().begin(), discs.angles().end());
        game.core.saveSettings();
        movePiece(tween(*discPicture, {.rotation = rotation + double{TempleDiscs::quarterTurn}}, turnTime))
            .then([this] { turned(); });
    }

    void turned() {
        if (discPicture->rotation >= 360)
            discPicture->rotation = 0;
        moveEnded();
    }

    // The clue photo is no longer needed; the temple opens its wall once it is shown again.
    void solve() override {
        beginSequenceToScene(LinkLock::lockRoom);
        discArea->isHitTestable = false;
        sound(Sound::unlock1);
        reach(solvedStep());
        game.core.removeCameraPhoto("island_house_tower_corkboard");
        after(leaveAfterSolve, [this] {
            game.preventPopups = true;
            leaveToParent();
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeAcrTemple1DiscPuzzle(Game& game, int disc) {
    return std::make_unique<DiscPuzzle>(game, disc);
}

}  // namespace velmoria::game
