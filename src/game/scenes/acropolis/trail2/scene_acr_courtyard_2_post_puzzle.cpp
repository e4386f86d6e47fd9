// The post of the second courtyard, close up: sixteen blank tiles hide eight carved faces, two of
// each. Turn two at a time; a pair stays shown, two that differ turn back. All eight found, the
// bench in the courtyard opens.
#include <array>
#include <optional>
#include <utility>

#include "game/scenes/acropolis/trail2/puzzles/post_pairs.hpp"
#include "game/scenes/acropolis/trail2/trail2.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Point centre{512, 384};
constexpr engine::Size blockerSize{550, 550};
constexpr engine::Milliseconds revealStep = 300ms;
constexpr engine::Milliseconds pairSettled = 600ms;
constexpr engine::Milliseconds solveCheckAfterPair = 800ms;
constexpr engine::Milliseconds turnBackAt = 1400ms;
constexpr engine::Milliseconds differingSettled = 2000ms;
constexpr engine::Milliseconds leaveAfterSolve = 900ms;
constexpr engine::Milliseconds solveFadeTime = 650ms;

class PostPuzzle final : public PuzzleScreen {
public:
    explicit PostPuzzle(Game& owner)
        : PuzzleScreen(owner, acropolis::courtyard2PostPuzzle, acropolis::courtyard2),
          pairs(PostTiles::fromSaved(settings.puzzleAcrCourtyard2Post)) {}

private:
    struct Tile {
        engine::Picture* face = nullptr;
        engine::Picture* cover = nullptr;
    };
    std::array<Tile, PostTiles::tileCount> tiles{};
    engine::Rectangle* blocker = nullptr;
    // The first tile of a pair while the second is awaited; never saved.
    std::optional<int> pending;
    MemoryPairs pairs;

    static std::size_t index(int tile) { return static_cast<std::size_t>(tile - 1); }
    bool isSolvedNow() const override { return PostTiles::allFound(settings.puzzleAcrCourtyard2Post); }
    bool& solvedStep() const override { return steps.acrCourtyard2PostPuzzleSolved; }

    void build() override {
        background();
        for (int tile = 1; tile <= PostTiles::tileCount; ++tile) {
            const bool found = pairs.isFaceUp(index(tile));
            auto& face = pictureAt(trail2::postFace(PostTiles::faceOn(tile)), PostTiles::centre(tile),
                                   found ? Start::shown : Start::hidden);
            face.name = "face" + std::to_string(tile);
            tiles[index(tile)].face = &face;
        }
        for (int tile = 1; tile <= PostTiles::tileCount; ++tile) {
            auto& cover = pictureAt("images/puzzles/acr_courtyard_2_post/tile_shadow.png",
                                    PostTiles::centre(tile), Start::hidden);
            cover.name = "tile" + std::to_string(tile);
            cover.isHitTestable = !pairs.isFaceUp(index(tile));
            onTouch(cover, [this, tile] { touchTile(tile); });
            tiles[index(tile)].cover = &cover;
        }
        blocker = &areaCentredAt(centre, blockerSize, [] {});
        blocker->name = "blocker";
        setLive(*blocker, false);
        addBackButton();
    }

    void touchTile(int tile) {
        if (!acceptsMoves())
            return;
        const auto turned = pairs.turn(index(tile));
        if (turned == MemoryPairs::Turn::refused)
            return;
        setLive(*blocker, true);
        sound(Sound::tileChange);
        reveal(tile);
        switch (turned) {
            case MemoryPairs::Turn::first:
                pending = tile;
                after(pairSettled, [this] { setLive(*blocker, false); });
                return;
            case MemoryPairs::Turn::pair:
                return foundPair(*std::exchange(pending, std::nullopt), tile);
            case MemoryPairs::Turn::noPair:
                return turnBackLater(*pending, tile);
            case MemoryPairs::Turn::refused:
                return;
        }
    }

    // The cover shows, then gives way to the face beneath it.
    void reveal(int tile) {
        engine::Picture* face = tiles[index(tile)].face;
        engine::Picture* cover = tiles[index(tile)].cover;
        fadeIn(*cover, revealStep).then([this, face, cover] {
            fadeIn(*face, revealStep);
            fadeOut(*cover, revealStep);
        });
    }

    // Saved at once, so a pair once found stays found whatever happens next.
    void foundPair(int first, int second) {
        for (int tile : {first, second}) tiles[index(tile)].cover->isHitTestable = false;
        settings.puzzleAcrCourtyard2Post.resize(PostTiles::faceCount, 0);
        settings.puzzleAcrCourtyard2Post.at(static_cast<std::size_t>(PostTiles::faceOn(second) - 1)) = 1;
        game.core.saveSettings();
        after(pairSettled, [this] { setLive(*blocker, false); });
        after(solveCheckAfterPair, [this] { moveEnded(); });
    }

    void turnBackLater(int first, int second) {
        after(turnBackAt, [this, first, second] {
            sound(Sound::tileChange);
            pairs.turnBack();
            pending.reset();
            for (int tile : {first, second}) {
                engine::Picture* cover = tiles[index(tile)].cover;
                fadeOut(*tiles[index(tile)].face, revealStep);
                fadeIn(*cover, revealStep).then([this, cover] { fadeOut(*cover, revealStep); });
            }
        });
        after(differingSettled, [this] { setLive(*blocker, false); });
    }

    // The faces stay up a moment; then back to the courtyard with its soundtrack, and no popup on
    // the way, where the bench opens.
    void solve() override {
        beginSequenceToScene(LinkLock::lockRoom);
        reach(solvedStep());
        sound(Sound::unlock1);
        after(leaveAfterSolve, [this] {
            game.core.fadeOutAudio(Soundtrack::puzzle);
            game.core.playAudioDelay(Soundtrack::acropolis);
            game.preventPopups = true;
            finishSequence(Way::fade, parent(), solveFadeTime);
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeAcrCourtyard2PostPuzzle(Game& game) {
    return std::make_unique<PostPuzzle>(game);
}

}  // namespace velmoria::game
