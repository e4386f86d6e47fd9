// The island house's rooms, told to the scene manager by name.
#include "game/scenes/island/house/island_house.hpp"

namespace velmoria::game {

void defineIslandHouseScenes(engine::Scenes& scenes, Game& game) {
    using Make = std::unique_ptr<engine::Scene> (*)(Game&);
    const std::pair<const SceneInfo&, Make> made[] = {
        {island::houseFoyer, makeIslandHouseFoyer},
        {island::houseRoomLeft, makeIslandHouseRoomLeft},
        {island::houseUpstairsHall, makeIslandHouseUpstairsHall},
        {island::houseLab, makeIslandHouseLab},
        {island::houseBedroom, makeIslandHouseBedroom},
        {island::houseBedroomBench, makeIslandHouseBedroomBench},
        {island::houseTowerStairs, makeIslandHouseTowerStairs},
        {island::houseBasement, makeIslandHouseBasement},
    };
    for (const auto& scene : made) {
        const Make make = scene.second;
        scenes.define(std::string(scene.first.name), [&game, make] { return make(game); });
    }
}

}  // namespace velmoria::game
