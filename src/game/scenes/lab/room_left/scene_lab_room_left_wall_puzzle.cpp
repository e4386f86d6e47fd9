// Room left's wall panel, close up: fourteen light buttons between two demonstration buttons. Each
// demonstration plays five lights; the same five pressed on the buttons light the lamp over that
// side. Both lamps lit, room left raises its shutter.
#include <array>
#include <optional>
#include <string>

#include "game/forms/flash.hpp"
#include "game/forms/puzzle_screen.hpp"
#include "game/forms/touch_blocker.hpp"
#include "game/scenes/lab/lab_scenes.hpp"
#include "game/scenes/lab/room_left/puzzles/room_left_rules.hpp"
#include "game/scenes/lab/room_left/room_left.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view folder = "images/puzzles/lab_room_left_wall/";
constexpr double buttonRadius = 52;
constexpr std::array<engine::Point, WallSequence::buttonCount> buttons{{
    {393, 216},
    {512, 216},
    {633, 216},  //
    {331, 324},
    {452, 324},
    {571, 324},
    {692, 324},  //
    {331, 443},
    {452, 443},
    {571, 443},
    {692, 443},  //
    {393, 555},
    {512, 555},
    {633, 555},  //
}};
// A press counts once its glow has come and gone.
constexpr engine::Milliseconds pressGlowIn = 400ms;
constexpr engine::Milliseconds pressGlowOut = 500ms;
constexpr double wideRaise = 15;

struct Side {
    std::string_view name;
    engine::Point demonstration;
    engine::Point lamp;
    engine::Point flash;
    bool Steps::*lit;
    const std::array<int, WallSequence::length>& sequence;
};
const std::array<Side, 2> sides{{
    {"left", {119, 420}, {118, 342}, {119, 344}, &Steps::labRoomLeft2WallPuzzleLightLeft, WallSequence::left},
    {"right",
     {905, 420},
     {905, 342},
     {906, 344},
     &Steps::labRoomLeft2WallPuzzleLightRight,
     WallSequence::right},
}};

std::size_t indexOf(WallSide side) {
    return side == WallSide::left ? 0 : 1;
}

class WallPuzzle final : public PuzzleScreen {
public:
    explicit WallPuzzle(Game& owner) : PuzzleScreen(owner, lab::roomLeftWallPuzzle, lab::roomLeft) {}

private:
    std::array<engine::Picture*, WallSequence::buttonCount> glows_{};
    std::array<engine::Picture*, 2> demonstrations_{};
    std::array<engine::Picture*, 2> lamps_{};
    std::optional<Flash> flash_;
    std::optional<TouchBlocker> blocker_;

    bool isSolvedNow() const override {
        return steps.labRoomLeft2WallPuzzleLightLeft && steps.labRoomLeft2WallPuzzleLightRight;
    }
    bool& solvedStep() const override { return steps.labRoomLeft2WallPuzzleSolved; }

    void build() override {
        auto& panel = group({0, game.device.isWide ? -wideRaise : 0});
        panel.name = "panel";
        pictureIn(panel, "images/scenes/scene_lab_room_left_wall_puzzle.jpg", {512, 384});
        for (std::size_t index = 0; index < buttons.size(); ++index) {
            const int number = static_cast<int>(index + 1);
            glows_[index] =
                &pictureIn(panel, std::string(folder) + "glow.png", buttons[index], Start::hidden);
            auto& button = panel.add<engine::Circle>(buttonRadius);
            button.name = "button" + std::to_string(number);
            button.x = buttons[index].x;
            button.y = buttons[index].y;
            button.alpha = 0;
            button.isHitTestable = true;
            onTouch(button, [this, number] { press(number); });
        }
        for (std::size_t index = 0; index < sides.size(); ++index) {
            const Side& side = sides[index];
            const std::string name(side.name);
            demonstrations_[index] =
                &pictureIn(panel, std::string(folder) + "btn_" + name + ".jpg", side.demonstration);
            demonstrations_[index]->name = "demonstration_" + name;
            lamps_[index] =
                &pictureIn(panel, std::string(folder) + "light_" + name + ".jpg", side.lamp, Start::hidden);
            lamps_[index]->name = "lamp_" + name;
            const WallSide which = index == 0 ? WallSide::left : WallSide::right;
            onTouch(*demonstrations_[index], [this, which] { demonstrate(which); });
        }
        flash_.emplace(*this, panel, 0.9);
        blocker_.emplace(panel, engine::Point{512, 384}, engine::Size{550, 550});
        addBackButton();
        // On a wide screen the button starts a little lower; the first resize lifts it.
        if (game.device.isWide)
            backButton()->y = game.geometry.screenBottom - 140;
    }

    void restore() override {
        for (std::size_t index = 0; index < sides.size(); ++index)
            if (steps.*sides[index].lit) {
                setShown(*lamps_[index], true);
                setShown(*demonstrations_[index], false);
            }
    }

    // The side's five lights, one after the other, with the light buttons out of reach.
    void demonstrate(WallSide side) {
        game.roomLeftWall.mode = side;
        blocker_->switchOn();
        sound(Sound::button1);
        for (auto* demonstration : demonstrations_) setShown(*demonstration, false);
        after(500ms, [this, side] { showLight(side, 0); });
    }

    void showLight(WallSide side, std::size_t step) {
        const Side& shown = sides[indexOf(side)];
        if (step == shown.sequence.size())
            return endDemonstration(side);
        auto& glow = *glows_[static_cast<std::size_t>(shown.sequence[step] - 1)];
        sound(Sound::tone3);
        fadeIn(glow, 500ms).then([this, side, step, &glow] {
            fadeOut(glow, 500ms).then([this, side, step] { showLight(side, step + 1); });
        });
    }

    // Both demonstration buttons come back, but one whose lamp is lit stays away.
    void endDemonstration(WallSide side) {
        blocker_->switchOff();
        for (std::size_t index = 0; index < sides.size(); ++index)
            if (index == indexOf(side) || !(steps.*sides[index].lit))
                fadeIn(*demonstrations_[index], 100ms);
    }

    void press(int number) {
        auto& glow = *glows_[static_cast<std::size_t>(number - 1)];
        sound(Sound::tone2, 2);
        fadeIn(glow, pressGlowIn).then([this, &glow] { fadeOut(glow, pressGlowOut); });
        // Recorded under the mode in force when the glow is gone, not when it was pressed.
        after(pressGlowIn + pressGlowOut, [this, number] {
            const WallSide matched = WallSequence::record(game.roomLeftWall, number);
            if (matched != WallSide::none)
                lightLamp(matched);
        });
    }

    // Also when the lamp is already lit: the tone and the flash again, and nothing else changes.
    void lightLamp(WallSide side) {
        const std::size_t index = indexOf(side);
        reach(steps.*sides[index].lit);
        sound(Sound::tone1, 2);
        flash_->burst(sides[index].flash);
        setShown(*demonstrations_[index], false);
        fadeIn(*lamps_[index], 500ms);
        moveEnded();
    }

    // Room left raises its shutter when it is seen again.
    void solve() override {
        sound(Sound::unlock1);
        blocker_->switchOn();
        beginSequenceToScene(LinkLock::lockRoom);
        reach(solvedStep());
        after(1500ms, [this] {
            game.preventPopups = true;
            finishSequence(Way::fade, parent(), 650ms, Soundtrack::lab);
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeLabRoomLeftWallPuzzle(Game& game) {
    return std::make_unique<WallPuzzle>(game);
}

}  // namespace velmoria::game
