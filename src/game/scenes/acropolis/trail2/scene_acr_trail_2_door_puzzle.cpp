// The tile door of trail 2, close up: each tap turns a tile a quarter round. When the picture across
// the 25 tiles stands upright the door unlocks, and the trail, shown again, slides it up.
#include <array>

#include "game/scenes/acropolis/trail2/puzzles/carved_door.hpp"
#include "game/scenes/acropolis/trail2/trail2.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr double quarterTurn = 90;
constexpr double shadowScale = 0.8;
constexpr engine::Milliseconds turnTime = 300ms;
constexpr engine::Milliseconds leaveAfterSolve = 500ms;

class DoorPuzzle final : public PuzzleScreen {
public:
    explicit DoorPuzzle(Game& owner) : PuzzleScreen(owner, acropolis::trail2DoorPuzzle, acropolis::trail2) {}

private:
    engine::Picture* shadow = nullptr;
    engine::Group* tiles = nullptr;
    std::array<engine::Picture*, CarvedDoor::tileCount> tilePictures{};

    static std::size_t index(int tile) { return static_cast<std::size_t>(tile - 1); }
    CarvedDoor saved() const { return CarvedDoor::fromSaved(settings.puzzleAcrTrail2Door); }
    bool isSolvedNow() const override { return saved().isSolved(); }
    bool& solvedStep() const override { return steps.acrTrail2DoorPuzzleSolved; }

    void build() override {
        background();
        shadow = &pictureAt("images/puzzles/house_office_wall/tile_shadow.png", {}, Start::hidden);
        shadow->xScale = shadow->yScale = shadowScale;
        tiles = &group();
        tiles->adopt(*shadow);
        const auto door = saved();
        for (int tile = 1; tile <= CarvedDoor::tileCount; ++tile) {
            auto& picture = static_cast<engine::Picture&>(
                tiles->adopt(pictureAt(trail2::doorTile(tile), CarvedDoor::centre(tile))));
            picture.rotation = door.angle(tile);
            picture.name = "tile" + std::to_string(tile);
            onTouch(picture, [this, tile] { turnTile(tile); });
            tilePictures[index(tile)] = &picture;
        }
        addBackButton();
    }

    // Only a tile at rest turns; the one shadow follows the tile last tapped.
    void turnTile(int tile) {
        auto& picture = *tilePictures[index(tile)];
        const auto rotation = static_cast<int>(picture.rotation);
        if (!acceptsMoves() || picture.rotation != rotation || rotation % 90 != 0)
            return;
        shadow->x = picture.x;
        shadow->y = picture.y;
        shadow->rotation = picture.rotation;
        setShown(*shadow, true);
        shadow->toFront();
        picture.toFront();
        const double target = picture.rotation + quarterTurn;
        tween(*shadow, {.rotation = target}, turnTime);
        sound(Sound::stoneGrindOut, 0.5);
        movePiece(tween(picture, {.rotation = target}, turnTime)).then([this, tile] { tileTurned(tile); });
    }

    void tileTurned(int tile) {
        auto& picture = *tilePictures[index(tile)];
        setShown(*shadow, false);
        if (picture.rotation >= 360)
            picture.rotation = 0;
        // Written whole, so a short or damaged save is mended with this turn.
        auto door = saved();
        door.turn(tile);
        settings.puzzleAcrTrail2Door.assign(door.angles().begin(), door.angles().end());
        game.core.saveSettings();
        moveEnded();
    }

    // Unlocked at once, with the trail's soundtrack coming back; the trail slides the door up.
    void solve() override {
        beginSequenceToScene(LinkLock::lockRoom);
        reach(solvedStep());
        game.core.fadeOutAudio(Soundtrack::puzzle);
        game.core.playAudioDelay(Soundtrack::acropolis);
        sound(Sound::unlock2);
        after(leaveAfterSolve, [this] {
            game.preventPopups = true;
            finishSequence(Way::fade, parent());
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeAcrTrail2DoorPuzzle(Game& game) {
    return std::make_unique<DoorPuzzle>(game);
}

}  // namespace velmoria::game
