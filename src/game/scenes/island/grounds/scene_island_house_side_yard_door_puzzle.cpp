// The side door, close up: 25 glazed tiles of two colours in its panel. Two tapped in turn swap
// places; laid out in the pattern the overlook's ring sculpture hides, they unbolt the door, and
// the door chain walks the player round the house opening every door.
#include <random>

#include "game/forms/puzzle_screen.hpp"
#include "game/scenes/island/grounds/door_tiles.hpp"
#include "game/scenes/island/grounds/grounds.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr int tileVariants = 3;
// On a short screen the panel is drawn a little smaller, so that its lowest row clears the satchel.
constexpr double shortScreenScale = 0.9;
constexpr engine::Point shortScreenOrigin{51, 38};
constexpr std::string_view overlookPhoto = "island_mountain_overlook_sculpture";

class SideYardDoorPuzzle final : public PuzzleScreen {
public:
    explicit SideYardDoorPuzzle(Game& owner)
        : PuzzleScreen(owner, island::houseSideYardDoorPuzzle, island::houseSideYard.name, "island") {}

private:
    DoorTiles door;
    // The tile picture standing at each position; a swap exchanges two of them.
    std::array<engine::Picture*, DoorTiles::tileCount> tileAt{};
    engine::Picture* glow = nullptr;

    static std::string piece(std::string_view name) {
        return "images/puzzles/island_house_side_yard_door/" + std::string(name);
    }
    static std::size_t index(int position) { return static_cast<std::size_t>(position - 1); }

    void build() override {
        door = DoorTiles::fromSaved(settings.puzzleIslandHouseSideYardDoor);
        background();
        auto& panel = group();
        if (game.device.isWide) {
            panel.xScale = panel.yScale = shortScreenScale;
            panel.x = shortScreenOrigin.x;
            panel.y = shortScreenOrigin.y;
        }
        std::uniform_int_distribution<int> variant(1, tileVariants);
        for (int position = 1; position <= DoorTiles::tileCount; ++position) {
            const auto name =
                std::to_string(door.colour(position)) + "_" + std::to_string(variant(game.random));
            auto& tile = static_cast<engine::Picture&>(
                panel.adopt(pictureAt(piece(name + ".jpg"), DoorTiles::centre(position))));
            tile.name = "tile" + std::to_string(position);
            onTouch(tile, [this, &tile] { touchTile(tile); });
            tileAt[index(position)] = &tile;
        }
        glow =
            &static_cast<engine::Picture&>(panel.adopt(pictureAt(piece("tile_glow.png"), {}, Start::hidden)));
        glow->name = "tileGlow";
        addBackButton();
    }

    int positionOf(const engine::Picture& tile) const {
        for (int position = 1; position <= DoorTiles::tileCount; ++position)
            if (tileAt[index(position)] == &tile)
                return position;
        return 0;
    }

    // Every tap is a move: there is no wrong one, only the glow and the two sounds.
    void touchTile(engine::Picture& tile) {
        if (!acceptsMoves())
            return;
        const int position = positionOf(tile);
        const auto selected = door.selected();
        switch (door.tap(position)) {
            case DoorTiles::Tap::selected:
                sound(Sound::placeObject4);
                glow->x = tile.x;
                glow->y = tile.y;
                setShown(*glow, true);
                return;
            case DoorTiles::Tap::deselected:
                sound(Sound::placeObject4);
                setShown(*glow, false);
                return;
            case DoorTiles::Tap::swapped:
                sound(Sound::placeObject7);
                setShown(*glow, false);
                swapPictures(*selected, position);
                settings.puzzleIslandHouseSideYardDoor.assign(door.colours().begin(), door.colours().end());
                game.core.saveSettings();
                moveEnded();
                return;
        }
    }

    void swapPictures(int first, int second) {
        auto& one = *tileAt[index(first)];
        auto& other = *tileAt[index(second)];
        std::swap(one.x, other.x);
        std::swap(one.y, other.y);
        std::swap(tileAt[index(first)], tileAt[index(second)]);
    }

    bool isSolvedNow() const override {
        return DoorTiles::fromSaved(settings.puzzleIslandHouseSideYardDoor).isSolved();
    }
    bool& solvedStep() const override { return steps.islandHouseSideYardDoorPuzzleSolved; }

    // The door unbolts, the sculpture's photo has served, and the chain starts in the side yard.
    void solve() override {
        sound(Sound::unlock1);
        lock();
        beginSequenceToScene();
        game.core.removeCameraPhoto(overlookPhoto);
        reach(steps.islandHouseSideYardDoorPuzzleSolved);
        after(600ms, [this] {
            game.preventPopups = true;
            leaveToParent();
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeSideYardDoorPuzzle(Game& game) {
    return std::make_unique<SideYardDoorPuzzle>(game);
}

}  // namespace velmoria::game
