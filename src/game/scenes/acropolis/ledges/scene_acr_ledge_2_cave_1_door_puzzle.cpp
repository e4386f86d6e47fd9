// The number-wheel lock of ledge 2's first cave, close up: four stone wheels behind windows in the
// door, each turned a digit at a time by the buttons above and below it. The code counted out by
// the carvings beside the door unlocks it, and the cave, shown again, raises the door.
#include <array>
#include <string>

#include "game/forms/puzzle_screen.hpp"
#include "game/scenes/acropolis/acropolis_scenes.hpp"
#include "game/scenes/acropolis/ledges/ledges.hpp"
#include "game/scenes/acropolis/ledges/puzzles/number_wheels.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

// Two pairs of wheels, either side of the staff.
constexpr std::array<double, NumberWheels::wheelCount> wheelX{165, 330, 695, 857};
constexpr double upButtonY = 273;
constexpr double downButtonY = 464;
constexpr engine::Milliseconds turnTime = 300ms;
constexpr engine::Milliseconds leaveAfterSolve = 500ms;
constexpr double unlockFactor = 0.5;

std::string lockPicture(const std::string& name) {
    return "images/puzzles/acr_ledge_2_cave_1_door/" + name + ".jpg";
}

class DoorPuzzle final : public PuzzleScreen {
public:
    explicit DoorPuzzle(Game& owner)
        : PuzzleScreen(owner, acropolis::ledge2Cave1DoorPuzzle, acropolis::ledge2Cave1) {}

private:
    struct Wheel {
        engine::Picture* strip = nullptr;
        engine::Picture* up = nullptr;
        engine::Picture* down = nullptr;
    };
    std::array<Wheel, NumberWheels::wheelCount> wheels_{};

    NumberWheels saved() const { return NumberWheels::fromSaved(settings.puzzleAcrLedge2Cave1Door); }
    bool isSolvedNow() const override { return saved().isSolved(); }
    bool& solvedStep() const override { return steps.acrLedge2Cave1DoorPuzzleSolved; }
    Wheel& wheel(int number) { return wheels_.at(static_cast<std::size_t>(number - 1)); }

    void build() override {
        // The strips turn behind the door's windows.
        for (int number = 1; number <= NumberWheels::wheelCount; ++number) {
            auto& strip = pictureAt(lockPicture("numbers"), {column(number), NumberWheels::stripY(0)});
            strip.name = "strip" + std::to_string(number);
            wheel(number).strip = &strip;
        }
        background();
        for (int number = 1; number <= NumberWheels::wheelCount; ++number) {
            wheel(number).up = &button(number, WheelTurn::up);
            wheel(number).down = &button(number, WheelTurn::down);
        }
        addBackButton();
    }

    static double column(int number) { return wheelX.at(static_cast<std::size_t>(number - 1)); }

    engine::Picture& button(int number, WheelTurn way) {
        const bool up = way == WheelTurn::up;
        auto& made = pictureAt(lockPicture(std::to_string(number) + (up ? "_up" : "_down")),
                               {column(number), up ? upButtonY : downButtonY});
        made.name = "wheel" + std::to_string(number) + (up ? "Up" : "Down");
        onTouch(made, [this, number, way] { turn(number, way); });
        return made;
    }

    void restore() override {
        const auto wheels = saved();
        for (int number = 1; number <= NumberWheels::wheelCount; ++number) {
            wheel(number).strip->y = NumberWheels::stripY(wheels.digit(number));
            showButtons(number, wheels);
        }
    }

    // A button at the end of its wheel is hidden, and a hidden picture takes no touches; a solved lock
    // (come back to by Continue before the cave was seen) shows none.
    void showButtons(int number, const NumberWheels& wheels) {
        const bool live = !solvedStep();
        setShown(*wheel(number).up, live && wheels.canTurn(number, WheelTurn::up));
        setShown(*wheel(number).down, live && wheels.canTurn(number, WheelTurn::down));
    }

    // Saved at once; the lock is tested on the digits stored when the wheel has come to rest.
    void turn(int number, WheelTurn way) {
        auto wheels = saved();
        if (!acceptsMoves() || !wheels.canTurn(number, way))
            return;
        sound(way == WheelTurn::up ? Sound::stoneGrindIn : Sound::stoneGrindOut);
        const int digit = wheels.turn(number, way);
        movePiece(tween(*wheel(number).strip, {.y = NumberWheels::stripY(digit)}, turnTime));
        showButtons(number, wheels);
        // Written whole, so a short or damaged save is mended with this move.
        settings.puzzleAcrLedge2Cave1Door = wheels.saved();
        game.core.saveSettings();
        after(turnTime, [this] { moveEnded(); });
    }

    // The HUD stays hidden: the cave shows it again once its door has risen.
    void solve() override {
        beginSequenceToScene(LinkLock::lockRoom);
        for (auto& [strip, up, down] : wheels_) {
            setShown(*up, false);
            setShown(*down, false);
        }
        reach(solvedStep());
        sound(Sound::unlock1, unlockFactor);
        after(leaveAfterSolve, [this] { leaveToParent(); });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeAcrLedge2Cave1DoorPuzzle(Game& game) {
    return std::make_unique<DoorPuzzle>(game);
}

}  // namespace velmoria::game
