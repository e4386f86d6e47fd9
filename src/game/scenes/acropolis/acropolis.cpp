// The acropolis's scenes, told to the scene manager group by group.
#include "game/scenes/acropolis/acropolis.hpp"

#include "game/scenes/acropolis/arrival/arrival.hpp"
#include "game/scenes/acropolis/gate/gate.hpp"
#include "game/scenes/acropolis/ledges/ledges.hpp"
#include "game/scenes/acropolis/temple1/temple1.hpp"
#include "game/scenes/acropolis/temple2/temple2.hpp"
#include "game/scenes/acropolis/trail2/trail2.hpp"

namespace velmoria::game {

// Registers the acropolis's scenes by handing the same scene manager and game to six group
// functions in turn. A new group stays unknown to the manager until its call is added here.
void defineAcropolisScenes(engine::Scenes& scenes, Game& game) {
    defineArrivalScenes(scenes, game);
    defineTrail2Scenes(scenes, game);
    defineTemple1Scenes(scenes, game);
    defineTemple2Scenes(scenes, game);
    defineGateScenes(scenes, game);
    defineLedgesScenes(scenes, game);
}

}  // namespace velmoria::game
