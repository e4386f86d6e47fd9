// What the two mountain trails share: clouds over the ridge, a bird call, three perched birds, and
// the stone sculpture whose dials stand as the player left them in its close-up.
#pragma once

#include "game/scenes/island/mountain/mountain.hpp"

namespace velmoria::game::mountain {

struct TrailLayout {
    PerchedBirdsLayout birds;
    engine::Point sculpture;  // where the miniature stands and the zoom goes
    engine::Size sculptureArea;
    std::vector<int> Settings::*dials;
    std::string_view puzzle;
};

class TrailRoom : public Room {
public:
    TrailRoom(Game& owner, SceneInfo info, TrailLayout layout)
        : Room(owner, info), layout_(std::move(layout)) {}

protected:
    // The sky, the room's picture and the sculpture's miniature; the room adds its ways out.
    void buildTrail();

private:
    TrailLayout layout_;
};

}  // namespace velmoria::game::mountain
