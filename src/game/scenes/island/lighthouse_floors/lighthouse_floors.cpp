// The lighthouse floors' scenes, told to the scene manager by name.
#include "game/scenes/island/lighthouse_floors/lighthouse_floors.hpp"

namespace velmoria::game {

engine::Picture& lighthouse::pictureIn(engine::Engine& engine, engine::Group& group, const std::string& path,
                                       engine::Point centre) {
    constexpr double pixelsPerUnit = 1.5;
    const auto pixels = engine.pictureSize(path);
    if (!pixels)
        throw engine::MissingAsset(path);
    auto& made =
        engine.newPicture(group, path, {pixels->width / pixelsPerUnit, pixels->height / pixelsPerUnit});
    made.x = centre.x;
    made.y = centre.y;
    made.name = path;
    return made;
}

Sound lighthouse::gravelStep(Game& game) {
    constexpr Sound steps[] = {Sound::footstepsGravel1, Sound::footstepsGravel2, Sound::footstepsGravel3,
                               Sound::footstepsGravel4, Sound::footstepsGravel5};
    return steps[std::uniform_int_distribution<std::size_t>(0, 4)(game.random)];
}

void defineLighthouseFloorsScenes(engine::Scenes& scenes, Game& game) {
    using Make = std::unique_ptr<engine::Scene> (*)(Game&);
    const std::pair<const SceneInfo&, Make> made[] = {
        {island::lighthouseFloor1, makeLighthouseFloor1},
        {island::lighthouseFloor1WallPuzzle, makeLighthouseFloor1WallPuzzle},
        {island::lighthouseFloor2, makeLighthouseFloor2},
        {island::lighthouseFloor2WallPuzzle, makeLighthouseFloor2WallPuzzle},
        {island::lighthouseFloor3, makeLighthouseFloor3},
        {island::lighthouseFloor3LampPuzzle, makeLighthouseFloor3LampPuzzle},
        {island::lighthouseFloor3DrawerPuzzle, makeLighthouseFloor3DrawerPuzzle},
    };
    for (const auto& scene : made) {
        const Make make = scene.second;
        scenes.define(std::string(scene.first.name), [&game, make] { return make(game); });
    }
}

}  // namespace velmoria::game
