// The top of temple 2's pedestal: seven round stone tiles, swapped two at a time by taps until the
// carving runs whole across them. The solve lifts the small cage over the zeppelin dial.
#include <array>

#include "game/scenes/acropolis/temple2/puzzles/pedestal_tiles.hpp"
#include "game/scenes/acropolis/temple2/temple2.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr double tileRadius = 74;

engine::Point onScreen(Point point) {
    return {point.x, point.y};
}

class PedestalPuzzle final : public PuzzleScreen {
public:
    explicit PedestalPuzzle(Game& owner)
        : PuzzleScreen(owner, acropolis::temple2PedestalPuzzle, acropolis::temple2) {}

private:
    PedestalTiles tiles;
    std::array<engine::Picture*, PedestalTiles::tileCount> tilePictures{};
    std::array<engine::Circle*, PedestalTiles::tileCount> circles{};
    engine::Picture* glow = nullptr;
    // The tile chosen by the first tap of a swap; never saved, so a new visit starts with none.
    std::optional<int> selected;

    static std::size_t index(int tile) { return static_cast<std::size_t>(tile - 1); }
    bool isSolvedNow() const override { return tiles.isSolved(); }
    bool& solvedStep() const override { return steps.acrTemple2PedestalPuzzleSolved; }

    void build() override {
        background();
        tiles = PedestalTiles::fromSaved(settings.puzzleAcrTemple2Pedestal);
        for (int tile = 1; tile <= PedestalTiles::tileCount; ++tile)
            tilePictures[index(tile)] = &pictureAt(temple2::tilePicture(tile), onScreen(tiles.centre(tile)));
        for (int tile = 1; tile <= PedestalTiles::tileCount; ++tile) {
            auto& circle = room().add<engine::Circle>(tileRadius);
            circle.alpha = 0;
            circle.isHitTestable = true;
            circle.name = "tile" + std::to_string(tile);
            onTouch(circle, [this, tile] { touchTile(tile); });
            circles[index(tile)] = &circle;
        }
        glow = &pictureAt("images/puzzles/acr_temple_2_pedestal/tile_glow.png", {}, Start::hidden);
        glow->name = "tileGlow";
        placeTiles();
        addBackButton();
    }

    void placeTiles() {
        for (int tile = 1; tile <= PedestalTiles::tileCount; ++tile)
            for (engine::DisplayObject* part :
                 {static_cast<engine::DisplayObject*>(tilePictures[index(tile)]),
                  static_cast<engine::DisplayObject*>(circles[index(tile)])}) {
                part->x = tiles.centre(tile).x;
                part->y = tiles.centre(tile).y;
            }
    }

    void touchTile(int tile) {
        if (!acceptsMoves())
            return;
        if (!selected)
            return select(tile);
        if (*selected == tile) {
            sound(Sound::placeObject11, 0.6);
            selected.reset();
            setShown(*glow, false);
            return;
        }
        swapWith(tile);
    }

    void select(int tile) {
        sound(Sound::placeObject11, 0.6);
        glow->x = tiles.centre(tile).x;
        glow->y = tiles.centre(tile).y;
        setShown(*glow, true);
        selected = tile;
    }

    // The two tiles change places at once, and the layout is saved whole.
    void swapWith(int tile) {
        sound(Sound::placeObject7);
        tiles.swap(*selected, tile);
        placeTiles();
        setShown(*glow, false);
        selected.reset();
        settings.puzzleAcrTemple2Pedestal.assign(tiles.centres().begin(), tiles.centres().end());
        game.core.saveSettings();
        moveEnded();
    }

    // Temple 2 lifts the small cage when it is next shown.
    void solve() override {
        sound(Sound::unlock2);
        beginSequenceToScene(LinkLock::lockRoom);
        reach(solvedStep());
        after(1000ms, [this] { leaveToParent(); });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeAcrTemple2PedestalPuzzle(Game& game) {
    return std::make_unique<PedestalPuzzle>(game);
}

}  // namespace velmoria::game
