// The symbol wheel in the path cave's wall, close up: turned by dragging, with a button on each
// side that sets or clears the symbol facing it. The lab's chalkboard tells which three to set,
// and from which side.
#include "game/forms/dial_drag.hpp"
#include "game/scenes/island/lighthouse_coast/lighthouse_coast.hpp"
#include "game/scenes/island/lighthouse_coast/wheel_pictures.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;
using lighthouse_coast::symbolPlace;
using lighthouse_coast::wheelPiece;

// Turns the wheel by drag and sets or clears symbols by button, keeping both results in settings,
// which the cave's miniature reads too. The symbols' state is not held in the screen: each press
// reads it from settings, changes it and writes it back before the solve is checked. Solving marks
// the step first and leaves for the cave last, since the cave looks at that step on arrival.
constexpr engine::Point wheelCentre{510, 385};
constexpr engine::Point dragCentre{512, 384};
constexpr double dragRadius = 230;
constexpr engine::Point leftButtonAt{163, 384};
constexpr engine::Point rightButtonAt{859, 384};
constexpr std::string_view chalkboardPhoto = "island_house_lab_chalkboard";

class WheelPuzzle final : public PuzzleScreen {
public:
    explicit WheelPuzzle(Game& owner)
        : PuzzleScreen(owner, island::lighthousePathCaveWallPuzzle, island::lighthousePathCave.name,
                       "island") {}

private:
    engine::Group* wheel = nullptr;
    // Symbol k is held at index k - 1; build() fills every slot before symbolPicture() is used.
    std::array<engine::Picture*, SymbolWheelPuzzle::symbolCount> symbols{};
    engine::Circle* dragCircle = nullptr;
    TurningDials dials{
        *this, game, {.centre = dragCentre, .tickFactor = 0.1, .tickAtRelease = TickAtRelease::runsOut}};

    // A fresh copy each time: changes to it are lost unless its saved() is written back to
    // settings.
    SymbolWheelPuzzle saved() const {
        return SymbolWheelPuzzle::fromSaved(settings.puzzleLighthousePathCaveWallSymbols);
    }
    engine::Picture& symbolPicture(int symbol) const {
        return *symbols.at(static_cast<std::size_t>(symbol - 1));
    }

    void build() override {
        background();
        wheel = &group(wheelCentre);
        wheel->name = "wheel";
        wheel->rotation = settings.puzzleIslandLighthousePathCaveWallRotation;
        pictureIn(*wheel, wheelPiece("center.png"));
        const auto state = saved();
        for (int symbol = 1; symbol <= SymbolWheelPuzzle::symbolCount; ++symbol) {
            auto& picture = pictureIn(*wheel, wheelPiece(std::to_string(symbol) + ".png"),
                                      symbolPlace(symbol, state.isSet(symbol)));
            picture.name = "symbol" + std::to_string(symbol);
            symbols.at(static_cast<std::size_t>(symbol - 1)) = &picture;
        }
        pictureAt(wheelPiece("front.png"), {512, 384});
        button(wheelPiece("button_left.jpg"), leftButtonAt, WheelButton::left).name = "leftButton";
        button(wheelPiece("button_right.jpg"), rightButtonAt, WheelButton::right).name = "rightButton";
        buildDragCircle();
        addBackButton();
    }

    // The wheel turns by the angle the finger sweeps round it, from anywhere within its circle; a
    // drag never solves, only a button does.
    void buildDragCircle() {
        dragCircle = &dials.circle(room(), dragRadius, 1, *wheel);
        dragCircle->name = "wheelDrag";
        // Asked of the screen's state, so the wheel cannot be turned while moves are refused.
        dials.accepts = [this] { return isLive() && acceptsMoves(); };
        dials.released = [this](int) {
            // The turn is stored on release, not during the drag. The buttons read the wheel's own
            // rotation instead, so they do not depend on this.
            settings.puzzleIslandLighthousePathCaveWallRotation = wheel->rotation;
            game.core.saveSettings();
        };
    }

    engine::Picture& button(const std::string& path, engine::Point at, WheelButton side) {
        auto& picture = pictureAt(path, at);
        picture.addTouchListener([this, &picture, side](const engine::TouchEvent& event) {
            // The alpha test holds a button back while it blinks: 150 ms out and 150 ms in, so the
            // same button takes no second press for about 300 ms.
            if (event.phase != engine::TouchPhase::began || !isLive() || picture.alpha != 1 ||
                !acceptsMoves())
                return false;
            press(picture, side);
            return true;
        });
        return picture;
    }

    void press(engine::Picture& button, WheelButton side) {
        tween(button, {.alpha = 0.0}, 150ms).then([this, &button] { tween(button, {.alpha = 1.0}, 150ms); });
        sound(Sound::button1, 0.5);
        // Found at the same rotation that is passed to press() below, so the picture moved is the
        // symbol whose state changed.
        const auto symbol = SymbolWheelPuzzle::facing(side, wheel->rotation);
        auto state = saved();
        const auto pressed = state.press(side, wheel->rotation);
        if (symbol && pressed != SymbolWheelPuzzle::Press::nothingFaces) {
            const bool set = pressed == SymbolWheelPuzzle::Press::set;
            sound(set ? Sound::pinIn : Sound::pinOut, 0.5);
            const auto place = symbolPlace(*symbol, set);
            tween(symbolPicture(*symbol), {.x = place.x, .y = place.y}, 100ms);
            // Must be stored before moveEnded(), because isSolvedNow() reads the settings and not
            // this local state. A press that faces nothing stores nothing but still ends the move.
            settings.puzzleLighthousePathCaveWallSymbols = state.saved();
            game.core.saveSettings();
        }
        moveEnded();
    }

    bool isSolvedNow() const override { return saved().isSolved(); }
    bool& solvedStep() const override { return steps.islandLighthousePathCaveWallPuzzleSolved; }

    // The three symbols sink back into the rim as the wall unlocks.
    void solve() override {
        game.core.removeCameraPhoto(chalkboardPhoto);
        lock();
        beginSequenceToScene();
        dials.setLive(false);
        // Set before the screen is left, as the cave lowers the ball only if it finds this step on
        // arrival.
        reach(steps.islandLighthousePathCaveWallPuzzleSolved);
        auto state = saved();
        state.sinkAll();
        // The sunk state is stored before the pictures move, so the miniature shows the symbols at
        // rest even though the animation runs later.
        settings.puzzleLighthousePathCaveWallSymbols = state.saved();
        game.core.saveSettings();
        after(100ms, [this] {
            sound(Sound::unlock2);
            for (int symbol : {2, 5, 6}) {
                const auto rest = symbolPlace(symbol, false);
                auto move = tween(symbolPicture(symbol), {.x = rest.x, .y = rest.y}, 500ms);
                // The three moves start together and last 500 ms each, so one of them is enough to
                // trigger the exit; hanging it on all three would leave three times.
                if (symbol == 6)
                    move.then([this] { leaveToParent(); });
            }
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeLighthousePathCaveWallPuzzle(Game& game) {
    return std::make_unique<WheelPuzzle>(game);
}

}  // namespace velmoria::game
