// The puzzle-screen form: music swaps, the solve that runs once, the reset that stops what moves.
#include "game/forms/puzzle_screen.hpp"

#include <algorithm>

namespace velmoria::game {

using namespace std::chrono_literals;

void PuzzleScreen::moveEnded() {
    if (!solving_ && !solvedStep() && isSolvedNow())
        runSolve();
}

engine::Tween PuzzleScreen::movePiece(engine::Tween tween) {
    std::erase_if(moves_, [](const engine::Tween& move) { return !move.isRunning(); });
    moves_.push_back(tween);
    return tween;
}

void PuzzleScreen::runSolve() {
    solving_ = true;
    solve();
}

void PuzzleScreen::solveAndLeave(const SolveSequence& sequence) {
    beginSequenceToScene(LinkLock::lockRoom);
    reach(solvedStep());
    if (!sequence.clueItem.empty())
        game.inventory.removeItemFromInventory(sequence.clueItem);
    after(sequence.soundAt, [this, sound = sequence.unlockSound] { this->sound(sound); });
    after(sequence.leaveAt, [this] { leaveToParent(); });
}

void PuzzleScreen::goBack() {
    if (isLeaving())
        return;
    sound(Sound::menuButtonClick);
    leaveToParent();
}

void PuzzleScreen::leaveToParent() {
    // The puzzle's own soundtrack fades out and the room's starts after its delay.
    const Soundtrack roomMusic = soundtrackFor(parentMusic_);
    if (isLeaving())
        finishSequence(Way::fade, parent(), 0ms, roomMusic);
    else
        go(Way::fade, parent(), 0ms, roomMusic);
}

double PuzzleScreen::backButtonInset() const {
    // The house's puzzles stand the button a little further in once the window has changed size.
    if (!game.device.isWide && soundtrackFor(parentMusic_) == Soundtrack::main)
        return 65;
    return CloseUp::backButtonInset();
}

void PuzzleScreen::arrived() {
    if (!solvedStep() && isSolvedNow())
        runSolve();
}

void PuzzleScreen::addResetButton(std::function<void()> putDefaultBack) {
    auto& button = pictureAt("images/hud/hud_btn_reset.png", {});
    button.name = "resetButton";
    const double scale = game.device.isWide ? 0.7 : 0.8;
    button.xScale = scale;
    button.yScale = scale;
    auto place = [this, &button] {
        button.x = game.geometry.screenRight - (game.device.isWide ? 85 : 70);
        button.y = game.geometry.screenTop + 70;
    };
    place();
    onResize(place);
    onTouch(button, [this, putDefaultBack = std::move(putDefaultBack)] {
        if (!acceptsMoves())
            return;
        sound(Sound::menuButtonClick);
        for (auto& move : moves_) move.cancel();
        moves_.clear();
        putDefaultBack();
    });
}

}  // namespace velmoria::game
