// The island trails: the three monkey fountains, the two trails between them and the bridge
// troll's trail down to the lighthouse; their makers, and what their rooms share.
#pragma once

#include <memory>
#include <string_view>

#include "game/scenes/island/island_scenes.hpp"

namespace velmoria::game {

// The fountains' loops search for a channel from here up.
inline constexpr int fountainLoopChannel = 9;

// A room on the trails, under the aqueduct.
class TrailRoom : public Room {
public:
    using Room::Room;

protected:
    void touchAqueduct() { say(Text::touchAqueduct); }
    int randomBetween(int low, int high);
};

std::unique_ptr<engine::Scene> makeFountain1(Game& game);
std::unique_ptr<engine::Scene> makeFountain2(Game& game);
std::unique_ptr<engine::Scene> makeFountain3(Game& game);
std::unique_ptr<engine::Scene> makeTrail1(Game& game);
std::unique_ptr<engine::Scene> makeTrail2(Game& game);
std::unique_ptr<engine::Scene> makeTrail3(Game& game);

// Tells the scene manager of the fountains and trails.
void defineFountainsScenes(engine::Scenes& scenes, Game& game);

}  // namespace velmoria::game
