// The shed door, close up: sixteen carved tiles, each tap turning one to its next face, until the
// door shows the stone tablet's pattern and the shed opens.
#include "game/scenes/island/lighthouse_coast/lighthouse_coast.hpp"
#include "game/scenes/island/lighthouse_coast/puzzles/shed_tiles.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

// Shows the shed door's tiles and turns the one tapped, with the saved settings as the only record
// of the faces. A tap fades the old face out; turnOver then loads the faces, turns one, saves them
// and fades the new face in, and moveEnded closes the move. isSolvedNow reads the same settings,
// as does the miniature on the dock. solve marks the step that the dock looks for on arrival, then
// leaves.
constexpr engine::Size tileSize{100, 100};
constexpr engine::Milliseconds turnHalf = 300ms;
constexpr std::string_view tablet = "clue_lighthouse_dock_shed_door_tablet";

class ShedPuzzle final : public PuzzleScreen {
public:
    explicit ShedPuzzle(Game& owner)
        : PuzzleScreen(owner, island::lighthouseDockShedPuzzle, island::lighthouseDock.name, "island") {}

private:
    struct TilePictures {
        engine::Picture* left = nullptr;
        engine::Picture* right = nullptr;
    };
    std::array<TilePictures, ShedTilePuzzle::tileCount> tiles{};
    engine::Picture* shadow = nullptr;

    static std::string piece(std::string_view name) {
        return "images/puzzles/island_lighthouse_dock_shed/" + std::string(name);
    }
    static std::size_t index(int tile) { return static_cast<std::size_t>(tile - 1); }
    ShedTilePuzzle saved() const {
        return ShedTilePuzzle::fromSaved(settings.puzzleIslandLighthouseDockShed);
    }

    void build() override {
        background();
        const auto door = saved();
        for (int tile = 1; tile <= ShedTilePuzzle::tileCount; ++tile) {
            auto& pictures = tiles[index(tile)];
            // Both faces are made up front and at most one is shown; a blank tile has no picture
            // of its own, so it shows as neither.
            pictures.left = &pictureAt(piece("left.jpg"), ShedTilePuzzle::centre(tile));
            pictures.right = &pictureAt(piece("right.jpg"), ShedTilePuzzle::centre(tile));
            pictures.left->name = "tile" + std::to_string(tile) + "Left";
            pictures.right->name = "tile" + std::to_string(tile) + "Right";
            setShown(*pictures.left, door.face(tile) == TileFace::left);
            setShown(*pictures.right, door.face(tile) == TileFace::right);
        }
        // One shadow serves all sixteen tiles. Its place over tile 1 does not matter, as tapTile
        // moves it before fading it in.
        shadow = &pictureAt(piece("shadow.png"), ShedTilePuzzle::centre(1), Start::hidden);
        for (int tile = 1; tile <= ShedTilePuzzle::tileCount; ++tile) {
            // Centres lie 100 apart and the areas are 100 wide, so they meet without overlapping:
            // tile 1 spans x 312 to 412 and tile 2 spans 412 to 512.
            auto& area =
                areaCentredAt(ShedTilePuzzle::centre(tile), tileSize, [this, tile] { tapTile(tile); });
            area.name = "tile" + std::to_string(tile);
        }
        addBackButton();
    }

    // A tile sinks under the shadow, turns, and rises showing its next face; taps on other tiles
    // meanwhile each turn their own tile, and the shadow follows the latest.
    void tapTile(int tile) {
        if (!acceptsMoves())
            return;
        sound(Sound::button1);
        const auto centre = ShedTilePuzzle::centre(tile);
        shadow->x = centre.x;
        shadow->y = centre.y;
        fadeIn(*shadow, turnHalf);
        auto& pictures = tiles[index(tile)];
        fadeOut(*pictures.left, turnHalf);
        fadeOut(*pictures.right, turnHalf);
        after(turnHalf, [this, tile] { turnOver(tile); });
        // Two halves of 300ms put this at 600ms, after turnOver at 300ms has saved the new face
        // for isSolvedNow to read.
        after(2 * turnHalf, [this] { moveEnded(); });
    }

    void turnOver(int tile) {
        // Loaded here rather than at the tap, so that another tile turned in the last 300ms keeps
        // its new face when this one saves all sixteen.
        auto door = saved();
        const TileFace face = door.turn(tile);
        auto& pictures = tiles[index(tile)];
        if (face == TileFace::left)
            fadeIn(*pictures.left, turnHalf);
        if (face == TileFace::right)
            fadeIn(*pictures.right, turnHalf);
        settings.puzzleIslandLighthouseDockShed = door.saved();
        game.core.saveSettings();
        fadeOut(*shadow, turnHalf);
    }

    bool isSolvedNow() const override { return saved().isSolved(); }
    bool& solvedStep() const override { return steps.islandLighthouseDockShedPuzzleSolved; }

    // The tablet has told all it can: it leaves the satchel, held or not.
    void solve() override {
        lock();
        beginSequenceToScene();
        // Must be reached before leaving: LighthouseDock::arrived does nothing unless this step is
        // set, and the shed would stay shut.
        reach(steps.islandLighthouseDockShedPuzzleSolved);
        game.inventory.removeItemFromInventory(tablet);
        sound(Sound::unlock1, 0.5);
        after(500ms, [this] { leaveToParent(); });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeLighthouseDockShedPuzzle(Game& game) {
    return std::make_unique<ShedPuzzle>(game);
}

}  // namespace velmoria::game
