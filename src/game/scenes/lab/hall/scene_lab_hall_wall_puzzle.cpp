// The hall wall, close up: twenty-four sliding tiles round one gap, and three switches that each
// latch once their symbol tile is slid beside them. All three latched open the hall's left door.
#include "game/scenes/lab/hall/hall.hpp"

#include "game/forms/puzzle_screen.hpp"
#include "game/scenes/lab/hall/wall_tiles.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view folder = "images/puzzles/lab_hall_wall/";

engine::Point slotCentre(int slot) {
    return {352.0 + 80 * (HallWallBoard::column(slot) - 1), 224.0 + 80 * (HallWallBoard::row(slot) - 1)};
}

struct Switch {
    engine::Point at;
    engine::Point lightAt;
    bool Steps::*accepted;
};
constexpr std::array<Switch, HallWallBoard::switchCount> switches{{
    {{785, 231}, {893, 224}, &Steps::labHallWallPuzzleSwitch1},
    {{785, 392}, {893, 384}, &Steps::labHallWallPuzzleSwitch2},
    {{785, 551}, {893, 544}, &Steps::labHallWallPuzzleSwitch3},
}};

class HallWallPuzzle final : public PuzzleScreen {
public:
    explicit HallWallPuzzle(Game& owner) : PuzzleScreen(owner, lab::hallWallPuzzle, lab::hall) {}

private:
    struct Tile {
        engine::Picture* picture;
        int slot;
    };
    std::vector<Tile> tiles_;
    std::array<engine::Picture*, HallWallBoard::switchCount> switches_{};
    std::array<engine::Picture*, HallWallBoard::switchCount> lights_{};

    static std::string piece(const std::string& name) { return std::string(folder) + name; }

    void build() override {
        background();
        const HallWallBoard board(settings.puzzleLabHallWall);
        tiles_.reserve(HallWallBoard::slotCount);
        for (int slot = 1; slot <= HallWallBoard::slotCount; ++slot) {
            if (board.at(slot).empty())
                continue;
            auto& picture = pictureAt(piece("tile_" + board.at(slot) + ".jpg"), slotCentre(slot));
            picture.name = "tile_" + board.at(slot);
            tiles_.push_back({&picture, slot});
        }
        for (std::size_t index = 0; index < tiles_.size(); ++index)
            onTouch(*tiles_[index].picture, [this, index] { touchTile(tiles_[index]); });
        for (int number = 1; number <= HallWallBoard::switchCount; ++number) {
            const auto& at = switches[static_cast<std::size_t>(number - 1)];
            auto& lever = pictureAt(piece("switch_" + std::to_string(number) + ".jpg"), at.at);
            lever.name = "switch" + std::to_string(number);
            lights_[static_cast<std::size_t>(number - 1)] =
                &pictureAt(piece("light_" + std::to_string(number) + ".jpg"), at.lightAt, Start::hidden);
            switches_[static_cast<std::size_t>(number - 1)] = &lever;
            onTouch(lever, [this, number] { touchSwitch(number); });
        }
        addBackButton();
    }

    void restore() override {
        for (std::size_t index = 0; index < switches.size(); ++index) {
            const bool accepted = steps.*switches[index].accepted;
            setShown(*switches_[index], !accepted);
            setShown(*lights_[index], accepted);
        }
    }

    // The tile slides into the gap beside it, if there is one; its slot changes at once, so it
    // can be slid on again while it is still moving.
    void touchTile(Tile& tile) {
        if (!acceptsMoves())
            return;
        HallWallBoard board(settings.puzzleLabHallWall);
        const auto to = board.slide(tile.slot);
        if (!to)
            return;
        sound(Sound::tileChange, 0.8);
        tile.slot = *to;
        const auto centre = slotCentre(*to);
        movePiece(tween(*tile.picture, {.x = centre.x, .y = centre.y}, 200ms));
        settings.puzzleLabHallWall = board.tiles();
        game.core.saveSettings();
    }

    void touchSwitch(int number) {
        const auto index = static_cast<std::size_t>(number - 1);
        bool& accepted = steps.*switches[index].accepted;
        // A latched switch takes no more touches, even while it is still fading away.
        if (accepted || !acceptsMoves())
            return;
        if (!HallWallBoard(settings.puzzleLabHallWall).switchAccepts(number)) {
            sound(Sound::placeObject4, 0.5);
            return say(Text::switchLocked);
        }
        reach(accepted);
        sound(Sound::placeObject7);
        fadeOut(*switches_[index], 100ms);
        after(300ms, [this, index] {
            sound(Sound::tone3);
            fadeIn(*lights_[index], 300ms).then([this] { moveEnded(); });
        });
    }

    bool isSolvedNow() const override {
        return hallWallSolved(
            {steps.labHallWallPuzzleSwitch1, steps.labHallWallPuzzleSwitch2, steps.labHallWallPuzzleSwitch3});
    }
    bool& solvedStep() const override { return steps.labHallWallPuzzleSolved; }

    // The hall opens its door when it is seen again; no popup is held back on the way.
    void solve() override {
        sound(Sound::unlock1);
        reach(steps.labHallWallPuzzleSolved);
        beginSequenceToScene(LinkLock::lockRoom);
        after(600ms, [this] { finishSequence(Way::fade, lab::hall.name, 650ms, Soundtrack::lab); });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeLabHallWallPuzzle(Game& game) {
    return std::make_unique<HallWallPuzzle>(game);
}

}  // namespace velmoria::game
