// The cave's carved wall, close up: the three monkeys as the fountains must show them. The first
// look takes its photo, so that the clue can be looked at again until the lever is pulled.
#include "game/forms/clue_close_up.hpp"
#include "game/scenes/island/cave/cave.hpp"

namespace velmoria::game {

std::unique_ptr<engine::Scene> makeHouseCaveWallClue(Game& game) {
    return std::make_unique<ClueCloseUp>(game, island::houseCaveWallClue, island::houseCave, caveWallPhoto,
                                         &Steps::islandHouseCaveWallClueFound);
}

}  // namespace velmoria::game
