// The fountains and trails, told to the scene manager by name; and their walks on the gravel.
#include "game/scenes/island/fountains/fountains.hpp"

#include "game/scenes/scene_makers.hpp"

#include <random>
namespace velmoria::game {

int TrailRoom::randomBetween(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(game.random);
}

void defineFountainsScenes(engine::Scenes& scenes, Game& game) {
    defineMadeScenes(scenes, game,
                     {
                         {island::fountain1, makeFountain1},
                         {island::fountain2, makeFountain2},
                         {island::fountain3, makeFountain3},
                         {island::trail1, makeTrail1},
                         {island::trail2, makeTrail2},
                         {island::trail3, makeTrail3},
                     });
}

}  // namespace velmoria::game
