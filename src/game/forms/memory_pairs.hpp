// A memory-pairs screen: tiles laid face down on a grid, two of each face, turned two at a time. A
// pair found stays face up and is saved at once; two that differ show a moment and turn back. While
// tiles turn, a blocker swallows every touch on the grid; the back button stays live until the solve.
// The board also draws the room's miniature of the grid from the same saved state.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.hpp"
#include "game/forms/pieces.hpp"
#include "game/forms/puzzle_screen.hpp"

namespace velmoria::game {

// Where a game of pairs lays its tiles and which face lies on each. Tiles are numbered 1 up, row by
// row from the top left; faces 1 up, each on two tiles.
struct PairsBoard {
    std::span<const int> faces;  // the face on each tile
    int columns;
    engine::Point firstCentre;  // of tile 1
    double pitch;               // between neighbouring tile centres, both ways
    std::string_view folder;    // holds "<face>.jpg" for each face and the cover "tile_shadow.png"

    int tileCount() const { return static_cast<int>(faces.size()); }
    int faceCount() const { return tileCount() / 2; }
    constexpr engine::Point centre(int tile) const {
        const int row = (tile - 1) / columns;
        const int column = (tile - 1) % columns;
        return {firstCentre.x + pitch * column, firstCentre.y + pitch * row};
    }
    int faceOn(int tile) const { return faces[static_cast<std::size_t>(tile - 1)]; }
    std::string facePicture(int face) const;
    std::string coverPicture() const;

    // The saved state holds one entry a face, 1 once its pair has been found. A save with fewer
    // entries counts the missing faces as not found.
    static bool isFound(std::span<const int> saved, int face);
    bool allFound(std::span<const int> saved) const;
    void markFound(std::vector<int>& saved, int face) const;
    // The game as the saved state leaves it: the found pairs face up, nothing else.
    MemoryPairs fromSaved(std::span<const int> saved) const;

    // Each tile's face picture where it lies, shown when its pair is found: for a room's miniature.
    template <class Draw>
    void eachFace(std::span<const int> saved, Draw draw) const {
        for (int tile = 1; tile <= tileCount(); ++tile)
            draw(facePicture(faceOn(tile)), centre(tile), isFound(saved, faceOn(tile)));
    }
};

// Whether the game holds popups back on the way out of a solve (the room beyond plays a cut-scene).
enum class Popups { letThrough, heldBack };

// The end of a solved game of pairs: the faces stay up a moment after the unlock sound, then the
// screen fades back to its room, whose soundtrack returns.
struct PairsSolve {
    Sound unlockSound = Sound::unlock2;
    engine::Milliseconds leaveAt{1000};
    engine::Milliseconds fadeTime{400};
    Popups popups = Popups::letThrough;
};

struct PairsScreenLayout {
    PairsBoard board;
    std::vector<int> Settings::*saved;
    bool Steps::*solved;
    engine::Size blockerSize;  // centred on the content area, over every tile
    PairsSolve solve;
};

class MemoryPairsScreen : public PuzzleScreen {
public:
    MemoryPairsScreen(Game& owner, SceneInfo info, const SceneInfo& parent, PairsScreenLayout layout);

protected:
    void build() override;
    bool isSolvedNow() const override;
    bool& solvedStep() const override { return steps.*layout_.solved; }
    void solve() override;

private:
    struct Tile {
        engine::Picture* face = nullptr;
        engine::Picture* cover = nullptr;
    };
    std::vector<int>& saved() const { return settings.*layout_.saved; }
    Tile& tile(int number) { return tiles_.at(static_cast<std::size_t>(number - 1)); }
    void touchTile(int number);
    void reveal(int number);
    void foundPair(int first, int second);
    void turnBackLater(int first, int second);
    void holdGrid(engine::Milliseconds time);

    PairsScreenLayout layout_;
    Soundtrack roomSoundtrack_;
    MemoryPairs pairs_;
    std::vector<Tile> tiles_;
    engine::Rectangle* blocker_ = nullptr;
    // The first tile of a pair while the second is awaited; never saved.
    std::optional<int> pending_;
};

}  // namespace velmoria::game
