// The tower stairs behind room right's wall door: up to the tower, down to the basement, and the
// wall door back into room right.
#include "game/scenes/island/house/island_house.hpp"

namespace velmoria::game {
namespace {

constexpr engine::Point roomRightFocus{378, 196};
constexpr double roomRightZoom = 4;

class TowerStairs final : public Room {
public:
    explicit TowerStairs(Game& owner) : Room(owner, island::houseTowerStairs) {}

private:
    void build() override {
        background();
        area("door", [this] { zoomInto(island::houseRoomRight.name, roomRightFocus, roomRightZoom); });
        stairs(area("stairsUp", {}), Floor::up, island::houseTower.name);
        stairs(area("stairsDown", {}), Floor::down, island::houseBasement.name);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeIslandHouseTowerStairs(Game& game) {
    return std::make_unique<TowerStairs>(game);
}

}  // namespace velmoria::game
