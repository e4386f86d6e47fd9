// The box lid's puzzle: nine tiles of one picture, put right by touching two to swap them.
#include <string>

#include "game/forms/puzzle_screen.hpp"
#include "game/scenes/lab/arrival/arrival.hpp"
#include "game/scenes/lab/arrival/puzzles/box_tiles.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

// BoxTiles holds the rules and the arrangement, while this class turns each outcome into sound,
// glow and picture positions. A touch goes to touchTile, then to the tiles, and only a swap moves
// pictures, is saved and ends a move.
class BeachBoxPuzzle final : public PuzzleScreen {
public:
    explicit BeachBoxPuzzle(Game& owner) : PuzzleScreen(owner, lab::beachBoxPuzzle, lab::beachBox) {}

private:
    BoxTiles tiles;
    std::vector<engine::Picture*> pictures;
    engine::Picture* glow = nullptr;

    void build() override {
        background();
        // The arrangement must be loaded before the loop, which places each picture where its tile
        // now lies.
        tiles = BoxTiles::fromSaved(settings.puzzleLabBeachBox);
        for (int tile = 1; tile <= BoxTiles::tileCount; ++tile) {
            auto& made =
                pictureAt("images/puzzles/lab_beach_box/" + std::to_string(tile) + ".jpg", tiles.at(tile));
            made.name = "tile" + std::to_string(tile);
            // The tile number is captured by value because the touch comes long after the loop
            // variable is gone.
            onTouch(made, [this, tile] { touchTile(tile); });
            // Pushed in tile order, so tile n is found at n - 1. placeTile depends on this.
            pictures.push_back(&made);
        }
        glow = &pictureAt("images/puzzles/lab_beach_box/glow.png", {}, Start::hidden);
        glow->name = "glow";
        addBackButton();
    }

    bool isSolvedNow() const override { return tiles.isSolved(); }
    bool& solvedStep() const override { return steps.labBeachBoxPuzzleSolved; }
    // The lab's soundtrack is on its way back as the lid unlocks; the box opens when it is seen again.
    void solve() override {
        beginSequenceToScene(LinkLock::lockRoom);
        sound(Sound::unlock1);
        // The step is reached before the wait, so the box close-up finds the puzzle solved on
        // arrival and plays its opening.
        reach(solvedStep());
        game.core.fadeOutAudio(Soundtrack::puzzle);
        game.core.playAudioDelay(Soundtrack::lab);
        after(600ms, [this] { finishSequence(Way::fade, parent()); });
    }

    void touchTile(int tile) {
        // Asked before the tiles are told, so a refused touch leaves the selection and the glow as
        // they were.
        if (!acceptsMoves())
            return;
        switch (tiles.touch(tile)) {
            case BoxTiles::Touch::pickedUp:
                sound(Sound::stonePlace);
                // The glow has no place of its own until a tile is picked up. In the first muddle
                // tile 2 lies in cell 4, so the glow goes to 360, 383.
                glow->x = tiles.at(tile).x;
                glow->y = tiles.at(tile).y;
                setShown(*glow, true);
                return;
            case BoxTiles::Touch::putDown:
                sound(Sound::stonePlace);
                setShown(*glow, false);
                return;
            case BoxTiles::Touch::swapped:
                sound(Sound::stoneSwap);
                setShown(*glow, false);
                placeTile(tile);
                // The partner has a value here because touch has just returned swapped. After the
                // other two outcomes it is empty and must not be read.
                placeTile(*tiles.lastPartner());
                // Stored before moveEnded, so whatever the end of the move sets off finds the new
                // arrangement already saved. A tile merely picked up is not part of the save.
                settings.puzzleLabBeachBox = tiles.saved();
                game.core.saveSettings();
                moveEnded();
                return;
        }
    }

    void placeTile(int tile) {
        auto& picture = *pictures[static_cast<std::size_t>(tile - 1)];
        picture.x = tiles.at(tile).x;
        picture.y = tiles.at(tile).y;
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeBeachBoxPuzzle(Game& game) {
    return std::make_unique<BeachBoxPuzzle>(game);
}

}  // namespace velmoria::game
