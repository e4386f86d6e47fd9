// The lobby centre, the middle of the lab's entrance floor: its two sides, and the way up to the
// hall, which sends the player straight back down while it is flooded.
#include "game/scenes/lab/hall/hall.hpp"

namespace velmoria::game {
namespace {

class LobbyCenter final : public LabRoom {
public:
    explicit LobbyCenter(Game& owner) : LabRoom(owner, lab::lobbyCenter) {}

private:
    void build() override {
        underSea();
        background();
        areaCentredAt({90, 360}, {170, 530}, [this] { go(Way::slideRight, lab::lobbyLeft.name); }).name =
            "left";
        areaCentredAt({935, 360}, {170, 530}, [this] { go(Way::slideLeft, lab::lobbyRight.name); }).name =
            "right";
        areaCentredAt({512, 435}, {220, 280}, [this] { goUp(); }).name = "wayUp";
    }

    void goUp() {
        // The flooded hall's push back down is part of one visit: no popup breaks into it.
        if (!steps.labHallWaterDrained && !isLeaving())
            game.preventPopups = true;
        climb(Way::slideUp, lab::hall.name, 0.5);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeLabLobbyCenter(Game& game) {
    return std::make_unique<LobbyCenter>(game);
}

}  // namespace velmoria::game
