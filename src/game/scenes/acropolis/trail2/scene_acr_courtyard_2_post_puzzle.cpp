// The post of the second courtyard, close up: sixteen blank tiles hide eight carved faces, two of
// each. Turn two at a time; a pair stays shown, two that differ turn back. All eight found, the
// bench in the courtyard opens.
#include "game/scenes/acropolis/trail2/puzzles/post_pairs.hpp"
#include "game/scenes/acropolis/trail2/trail2.hpp"

namespace velmoria::game {

using namespace std::chrono_literals;

std::unique_ptr<engine::Scene> makeAcrCourtyard2PostPuzzle(Game& game) {
    // The faces stay up a moment; then back to the courtyard, with no popup on the way, where the
    // bench opens.
    return std::make_unique<MemoryPairsScreen>(
        game, acropolis::courtyard2PostPuzzle, acropolis::courtyard2,
        PairsScreenLayout{.board = PostTiles::board(),
                          .saved = &Settings::puzzleAcrCourtyard2Post,
                          .solved = &Steps::acrCourtyard2PostPuzzleSolved,
                          .blockerSize = {550, 550},
                          .solve = {.unlockSound = Sound::unlock1,
                                    .leaveAt = 900ms,
                                    .fadeTime = 650ms,
                                    .popups = Popups::heldBack}});
}

}  // namespace velmoria::game
