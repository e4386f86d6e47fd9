// Inside the theatre's projector, close up: the film's picture of the glowing liquid poured on the
// crystal ball. The first look takes its photo, kept until the liquid is poured in the lab.
#include "game/forms/clue_close_up.hpp"
#include "game/scenes/island/theatre/theatre.hpp"

namespace velmoria::game {

std::unique_ptr<engine::Scene> makeIslandHouseTheaterProjectorClue(Game& game) {
    return std::make_unique<ClueCloseUp>(game, island::houseTheaterProjectorClue, island::houseTheater,
                                         projectorPhoto, &Steps::islandHouseTheaterProjectorClueFound);
}

}  // namespace velmoria::game
