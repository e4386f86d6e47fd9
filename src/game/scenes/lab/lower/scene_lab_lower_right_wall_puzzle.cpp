// The lower right room's wall, close up: two turntables and six slots cut with signs. A tap slides
// a piece one place along the arm it sits on; the buttons turn the turntables a quarter at a time.
// Six pieces on their signs raise the crystal ball's pedestal in the room.
#include "game/scenes/lab/lower/lower.hpp"

#include "game/forms/puzzle_screen.hpp"
#include "game/scenes/lab/lower/turntables.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;
using Table = TurntableWall::Table;

constexpr std::string_view folder = "images/puzzles/lab_lower_right_wall/";
constexpr std::array<Table, 2> bothTables{Table::left, Table::right};

std::size_t indexOf(Table table) {
    return static_cast<std::size_t>(table);
}

class LowerRightWallPuzzle final : public PuzzleScreen {
public:
    explicit LowerRightWallPuzzle(Game& owner)
        : PuzzleScreen(owner, lab::lowerRightWallPuzzle, lab::lowerRight) {}

private:
    std::array<engine::Group*, 2> tables_{};
    std::array<engine::Picture*, 2> buttons_{};
    std::array<engine::Picture*, TurntableWall::pieceCount> pieces_{};
    engine::Group* slots_ = nullptr;
    engine::Picture* resetButton_ = nullptr;
    // One move at a time: a turn or a slide runs to its end (or a reset) before the next.
    bool busy_ = false;

    static std::string piece(const std::string& name) { return std::string(folder) + name; }

    TurntableWall wall() const {
        return {settings.puzzleLabLowerRightWall, settings.puzzleLabLowerRightWallReversed};
    }

    void build() override {
        background();
        const TurntableWall state = wall();
        for (auto table : bothTables) {
            auto& turned = group(turntableWall::centre(table));
            turned.name = table == Table::left ? "leftTurntable" : "rightTurntable";
            turned.rotation = state.angle(table);
            pictureIn(turned, piece("disk.png"));
            tables_[indexOf(table)] = &turned;
        }
        slots_ = &group();
        for (int number = 1; number <= TurntableWall::pieceCount; ++number) {
            auto& made = pictureIn(*slots_, piece(std::to_string(number) + ".png"));
            made.name = "piece" + std::to_string(number);
            pieces_[static_cast<std::size_t>(number - 1)] = &made;
            onTouch(made, [this, number] { touchPiece(number); });
        }
        buttons_[indexOf(Table::left)] = &pictureAt(piece("btn_left.jpg"), {244, 527});
        buttons_[indexOf(Table::right)] = &pictureAt(piece("btn_right.jpg"), {779, 527});
        for (auto table : bothTables) {
            buttons_[indexOf(table)]->name = table == Table::left ? "leftButton" : "rightButton";
            onTouch(*buttons_[indexOf(table)], [this, table] { turn(table); });
        }
        addBackButton();
        addResetButton([this] { putDefaultBack(); });
        resetButton_ = static_cast<engine::Picture*>(room().find("resetButton"));
    }

    void restore() override { placeAll(wall()); }

    // Every piece where the state says, still, on its place's angle and flip.
    void placeAll(const TurntableWall& state) {
        for (auto table : bothTables) tables_[indexOf(table)]->rotation = state.angle(table);
        for (int number = 1; number <= TurntableWall::pieceCount; ++number) {
            auto& drawn = place(number, state);
            const auto at = turntableWall::placeAt(state.place(number));
            drawn.x = at.x;
            drawn.y = at.y;
            drawn.xScale = drawn.yScale = 1;
        }
    }

    // Into the group of its place (the turntable for an arm, the wall for a slot), turned to the
    // place's angle and its flip.
    engine::Picture& place(int number, const TurntableWall& state) {
        auto& drawn = *pieces_[static_cast<std::size_t>(number - 1)];
        const int at = state.place(number);
        auto& into = TurntableWall::isArm(at) ? *tables_[indexOf(TurntableWall::tableOf(at))] : *slots_;
        into.adopt(drawn);
        drawn.rotation = TurntableWall::baseAngle(at) + (state.isFlipped(number) ? 180 : 0);
        return drawn;
    }

    void turn(Table table) {
        if (busy_ || !acceptsMoves())
            return;
        busy_ = true;
        auto& button = *buttons_[indexOf(table)];
        setShown(button, false);
        sound(Sound::pinIn);
        auto& turned = *tables_[indexOf(table)];
        const double to = turned.rotation + (table == Table::left ? -90 : 90);
        movePiece(tween(turned, {.rotation = to}, 500ms)).then([this, table, &turned, &button] {
            TurntableWall state = wall();
            state.turn(table);
            save(state);
            turned.rotation = state.angle(table);
            setShown(button, true);
            busy_ = false;
        });
    }

    void touchPiece(int number) {
        if (busy_ || !acceptsMoves())
            return;
        busy_ = true;
        auto& drawn = *pieces_[static_cast<std::size_t>(number - 1)];
        TurntableWall state = wall();
        if (!state.move(number)) {
            sound(Sound::placeObject4);
            movePiece(tween(drawn, {.xScale = 0.98, .yScale = 0.98}, 100ms)).then([this, &drawn] {
                movePiece(tween(drawn, {.xScale = 1, .yScale = 1}, 100ms)).then([this] { busy_ = false; });
            });
            return;
        }
        sound(Sound::pinOut);
        save(state);
        place(number, state);
        const auto from = turntableWall::slideStart(state.place(number));
        const auto to = turntableWall::placeAt(state.place(number));
        drawn.x = from.x;
        drawn.y = from.y;
        movePiece(tween(drawn, {.x = to.x, .y = to.y}, 300ms)).then([this] {
            busy_ = false;
            moveEnded();
        });
    }

    void save(const TurntableWall& state) {
        settings.puzzleLabLowerRightWall = state.saved();
        settings.puzzleLabLowerRightWallReversed = state.savedFlips();
        game.core.saveSettings();
    }

    // The form has stopped whatever moved, a turn half-way included: the picture and the saved
    // state both go back to the new game's wall, and the turned button comes back.
    void putDefaultBack() {
        busy_ = false;
        const TurntableWall fresh;
        save(fresh);
        for (auto* button : buttons_) setShown(*button, true);
        placeAll(fresh);
    }

    bool isSolvedNow() const override { return wall().isSolved(); }
    bool& solvedStep() const override { return steps.labLowerRightWallPuzzleSolved; }

    // The room raises the pedestal when it is seen again, with popups held back until then.
    void solve() override {
        if (resetButton_)
            setShown(*resetButton_, false);
        beginSequenceToScene(LinkLock::lockRoom);
        reach(steps.labLowerRightWallPuzzleSolved);
        after(600ms, [this] {
            sound(Sound::unlock1);
            game.preventPopups = true;
            finishSequence(Way::fade, lab::lowerRight.name, 0ms, Soundtrack::lab);
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeLabLowerRightWallPuzzle(Game& game) {
    return std::make_unique<LowerRightWallPuzzle>(game);
}

}  // namespace velmoria::game
