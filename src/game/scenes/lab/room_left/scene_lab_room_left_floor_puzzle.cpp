// Room left's floor door, close up: eight tiles round a board of six points. Laid as the paper
// from behind the shutter shows, they open the floor door; the two tiles the paper leaves out
// belong nowhere.
#include <array>
#include <string>

#include "game/forms/puzzle_screen.hpp"
#include "game/scenes/lab/lab_scenes.hpp"
#include "game/scenes/lab/room_left/puzzles/room_left_rules.hpp"
#include "game/scenes/lab/room_left/room_left.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view paper = "clue_lab_room_left_floor_paper";
constexpr double liftedScale = 1.2;

class FloorPuzzle final : public PuzzleScreen {
public:
    explicit FloorPuzzle(Game& owner) : PuzzleScreen(owner, lab::roomLeftFloorPuzzle, lab::roomLeft) {}

private:
    struct Tile {
        engine::Picture* picture = nullptr;
        bool held = false;
        engine::Point heldFrom;
        engine::Point fingerFrom;
        // Its way to the point it was dropped on, or back: stopped if it is taken up again on the way.
        engine::Tween settling;
    };
    std::array<Tile, FloorTiles::tileCount> tiles_{};

    std::vector<Point>& saved() const { return settings.puzzleLabRoomLeftFloor; }

    bool isSolvedNow() const override { return FloorTiles::isSolved(saved()); }
    bool& solvedStep() const override { return steps.labRoomLeftFloorPuzzleSolved; }

    void build() override {
        background();
        for (std::size_t index = 0; index < tiles_.size(); ++index) {
            const std::string number = std::to_string(index + 1);
            auto& picture = pictureAt("images/puzzles/lab_room_left_floor/tile_" + number + ".png",
                                      {saved()[index].x, saved()[index].y});
            picture.name = "tile" + number;
            tiles_[index].picture = &picture;
            onDrag(picture, {.began = [this, index](engine::Point at) { lift(index, at); },
                             .moved = [this, index](engine::Point at) { follow(index, at); },
                             .ended = [this, index](engine::Point) { drop(index); }});
        }
        addResetButton([this] { putHome(); });
        addBackButton();
    }

    void lift(std::size_t index, engine::Point finger) {
        if (!acceptsMoves())
            return;
        Tile& tile = tiles_[index];
        sound(Sound::woodPlace1, 0.4);
        tile.settling.cancel();
        tile.held = true;
        tile.heldFrom = {tile.picture->x, tile.picture->y};
        tile.fingerFrom = finger;
        tile.picture->xScale = tile.picture->yScale = liftedScale;
        tile.picture->toFront();
    }

    // The tile keeps with the finger on each axis only while the finger is inside the screen on it.
    void follow(std::size_t index, engine::Point finger) {
        Tile& tile = tiles_[index];
        if (!tile.held)
            return;
        const auto& screen = game.geometry;
        if (finger.x > screen.screenLeft && finger.x < screen.screenRight)
            tile.picture->x = tile.heldFrom.x + finger.x - tile.fingerFrom.x;
        if (finger.y > screen.screenTop && finger.y < screen.screenBottom)
            tile.picture->y = tile.heldFrom.y + finger.y - tile.fingerFrom.y;
    }

    // Also for a touch that began elsewhere and ends on the tile: it settles where it lies.
    void drop(std::size_t index) {
        if (!acceptsMoves())
            return;
        Tile& tile = tiles_[index];
        tile.held = false;
        tile.picture->xScale = tile.picture->yScale = 1;
        const auto landing = FloorTiles::landing(saved(), {tile.picture->x, tile.picture->y});
        const Point to = landing.value_or(saved()[index]);
        tile.settling = movePiece(tween(*tile.picture, {.x = to.x, .y = to.y}, landing ? 100ms : 200ms));
        tile.settling.then([this] { sound(Sound::woodPlace1, 0.9); });
        if (landing) {
            saved()[index] = *landing;
            game.core.saveSettings();
        }
        moveEnded();
    }

    void putHome() {
        saved() = FloorTiles::homePoints();
        game.core.saveSettings();
        for (std::size_t index = 0; index < tiles_.size(); ++index) {
            tiles_[index].held = false;
            tiles_[index].picture->x = saved()[index].x;
            tiles_[index].picture->y = saved()[index].y;
            tiles_[index].picture->xScale = tiles_[index].picture->yScale = 1;
        }
    }

    // The paper goes back, and room left slides its floor door away when it is seen again.
    void solve() override {
        reach(solvedStep());
        game.inventory.removeItemFromInventory(paper);
        beginSequenceToScene(LinkLock::lockRoom);
        if (auto* reset = room().find("resetButton"))
            setShown(*reset, false);
        after(300ms, [this] { sound(Sound::unlock2); });
        after(600ms, [this] {
            game.preventPopups = true;
            finishSequence(Way::fade, parent(), 650ms, Soundtrack::lab);
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeLabRoomLeftFloorPuzzle(Game& game) {
    return std::make_unique<FloorPuzzle>(game);
}

}  // namespace velmoria::game
