// A puzzle screen: a close-up under the puzzle soundtrack whose pieces' state lives in the
// settings, saved at every move, and whose solve runs once and leaves (or opens a next stage).
#pragma once

#include <vector>

#include "game/forms/close_up.hpp"

namespace velmoria::game {

// The usual end of a solve: the clue that explained the puzzle taken back, an unlock sound a
// moment later, and back to the room.
struct SolveSequence {
    std::string_view clueItem;  // "" when the puzzle has no clue
    Sound unlockSound = Sound::unlock2;
    engine::Milliseconds soundAt{300};
    engine::Milliseconds leaveAt{900};
};

class PuzzleScreen : public CloseUp {
public:
    PuzzleScreen(Game& owner, SceneInfo info, std::string_view parent, std::string_view parentMusic = "main")
        : CloseUp(owner, info, parent), parentMusic_(parentMusic) {}
    // Back to the room with the room's own soundtrack (an island room's puzzle: the island's).
    PuzzleScreen(Game& owner, SceneInfo info, const SceneInfo& parent)
        : PuzzleScreen(owner, info, parent.name, parent.music) {}

protected:
    // The rules' answer on the saved state.
    virtual bool isSolvedNow() const = 0;
    virtual bool& solvedStep() const = 0;
    // What the solve does; by default the usual sequence.
    virtual void solve() { solveAndLeave(SolveSequence{}); }

    // A move's animation has ended: the solve check.
    void moveEnded();
    // Pieces take moves only until the puzzle is solved, and not while its solve runs.
    bool acceptsMoves() const { return !solving_ && !solvedStep(); }
    // A move's tween, remembered so that a reset can stop it.
    engine::Tween movePiece(engine::Tween tween);

    void solveAndLeave(const SolveSequence& sequence);
    // Back to the room with its soundtrack; the solve leaves the same way without the click.
    void goBack() override;
    void leaveToParent();
    double backButtonInset() const override;

    // A shown puzzle whose saved state is solved but whose step is not (a stop between the two
    // writes) runs its solve now.
    void arrived() override;

    // The reset button at the top right: the default state back at once, saved, with no animation.
    void addResetButton(std::function<void()> putDefaultBack);

private:
    void runSolve();
    std::string_view parentMusic_;
    bool solving_ = false;
    std::vector<engine::Tween> moves_;
};

}  // namespace velmoria::game
