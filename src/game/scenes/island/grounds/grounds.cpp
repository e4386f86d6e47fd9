// The grounds' scenes, told to the scene manager by name, and the walking they share.
#include "game/scenes/island/grounds/grounds.hpp"

#include <array>
#include <random>
#include <utility>

namespace velmoria::game {

namespace {

constexpr engine::Size fullScreen{1024, 768};
constexpr std::array gravel{Sound::footstepsGravel1, Sound::footstepsGravel2, Sound::footstepsGravel3,
                            Sound::footstepsGravel4, Sound::footstepsGravel5};
constexpr std::array stonePath{Sound::footstepsStonePath1, Sound::footstepsStonePath2,
                               Sound::footstepsStonePath3, Sound::footstepsStonePath4,
                               Sound::footstepsStonePath5};

}  // namespace

void GroundsRoom::walk(Footing footing, Way way, std::string_view scene) {
    if (isLeaving())
        return;
    step(footing);
    go(way, scene);
}

void GroundsRoom::walkInto(Footing footing, std::string_view scene, engine::Point focus, double scale) {
    if (isLeaving())
        return;
    step(footing);
    zoomInto(scene, focus, scale);
}

void GroundsRoom::step(Footing footing) {
    switch (footing) {
        case Footing::gravel:
            return sound(gravel.at(variant()), 0.6);
        case Footing::stonePath:
            return sound(stonePath.at(variant()), 0.6);
        case Footing::soft:
            return sound(Sound::footstepsSoft, 0.5);
        case Footing::softer:
            return sound(Sound::footstepsSoft, 0.6);
    }
}

std::size_t GroundsRoom::variant() {
    return static_cast<std::size_t>(randomBetween(0, static_cast<int>(gravel.size()) - 1));
}

engine::Picture& GroundsRoom::backgroundPicture(std::string_view extension) {
    const auto path = "images/scenes/" + std::string(info().name) + "." + std::string(extension);
    auto& picture = engine().newPicture(room(), path, fullScreen);
    picture.x = fullScreen.width / 2;
    picture.y = fullScreen.height / 2;
    return picture;
}

int GroundsRoom::randomBetween(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(game.random);
}

void defineGroundsScenes(engine::Scenes& scenes, Game& game) {
    using Make = std::unique_ptr<engine::Scene> (*)(Game&);
    const std::pair<const SceneInfo&, Make> made[] = {
        {island::beach, makeBeach},
        {island::houseFrontYard, makeFrontYard},
        {island::houseSideYard, makeSideYard},
        {island::houseSideYardDoorPuzzle, makeSideYardDoorPuzzle},
        {island::houseBackYard, makeBackYard},
        {island::houseCaveOutside, makeCaveOutside},
        {island::houseCaveDock, makeCaveDock},
    };
    for (const auto& scene : made) {
        const Make make = scene.second;
        scenes.define(std::string(scene.first.name), [&game, make] { return make(game); });
    }
}

}  // namespace velmoria::game
