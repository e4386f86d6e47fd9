// The game's scenes by name, area by area.
#include "game/game.hpp"
#include "game/scenes/acropolis/acropolis.hpp"
#include "game/scenes/front/front.hpp"
#include "game/scenes/house/house.hpp"
#include "game/scenes/island/island.hpp"
#include "game/scenes/lab/lab.hpp"
#include "game/scenes/map/scene_map.hpp"
#include "game/scenes/viewers/viewers.hpp"

namespace velmoria::game {

// Registers the game's scenes by calling one define function per area, so a new area needs its
// call here. House, island, acropolis and lab are also handed the engine's scene manager; the
// others take only the game.
void defineScenes(Game& game) {
    engine::Engine& engine = game.engine;
    defineFrontScenes(game);
    defineViewerScenes(game);
    defineHouseScenes(engine.scenes(), game);
    defineIslandScenes(engine.scenes(), game);
    defineAcropolisScenes(engine.scenes(), game);
    defineLabScenes(engine.scenes(), game);
    defineMapScenes(game);
}

}  // namespace velmoria::game
