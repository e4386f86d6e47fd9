// The tower's scenes, told to the scene manager by name, with the lab's chalkboard and the tower's corkboard.
#include "game/scenes/island/tower/tower.hpp"

#include <utility>

namespace velmoria::game {

// Registers a maker for each scene under its name. The makers capture `game` by reference, so it
// must outlive them.
void defineTowerScenes(engine::Scenes& scenes, Game& game) {
    using Make = std::unique_ptr<engine::Scene> (*)(Game&);
    const std::pair<const SceneInfo&, Make> made[] = {
        {island::houseTower, makeHouseTower},
        {island::houseTowerBalcony, makeHouseTowerBalcony},
        {island::houseTowerBalconyNest, makeHouseTowerBalconyNest},
        {island::houseLabTable, makeHouseLabTable},
    };
    for (const auto& scene : made) {
        // Copied out so that the lambda holds the function pointer itself, since the table is
        // local and ends with this function.
        const Make make = scene.second;
        scenes.define(std::string(scene.first.name), [&game, make] { return make(game); });
    }
    // The two clues stay out of the table because a `Make` takes only the game, while
    // `ClueCloseUp` also needs its room, its photo and the step it marks.
    scenes.define(std::string(island::houseLabChalkboardClue.name), [&game] {
        return std::make_unique<ClueCloseUp>(game, island::houseLabChalkboardClue, island::houseLab,
                                             chalkboardPhoto, &Steps::islandHouseLabChalkboardClueFound);
    });
    scenes.define(std::string(island::houseTowerCorkboardClue.name), [&game] {
        return std::make_unique<ClueCloseUp>(game, island::houseTowerCorkboardClue, island::houseTower,
                                             corkboardPhoto, &Steps::islandHouseTowerCorkboardClueFound);
    });
}

}  // namespace velmoria::game
