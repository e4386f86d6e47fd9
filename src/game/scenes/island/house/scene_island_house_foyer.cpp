// The island house's foyer behind the front door: the stairs up to the hall, the theatre through
// the arch in the middle, room left and room right to the sides, and the front door behind.
#include "game/scenes/island/house/island_house.hpp"

namespace velmoria::game {
namespace {

constexpr engine::Point theatreFocus{478, 300};
constexpr double theatreZoom = 4;

class Foyer final : public Room {
public:
    explicit Foyer(Game& owner) : Room(owner, island::houseFoyer) {}

private:
    void build() override {
        background();
        stairs(area("stairs", {}), Floor::up, island::houseUpstairsHall.name);
        stairs(area("stairsBottom", {}), Floor::up, island::houseUpstairsHall.name);
        area("theater", [this] { zoomInto(island::houseTheater.name, theatreFocus, theatreZoom); });
        edge(Side::right, island::houseRoomRight.name, "rightEdge");
        edge(Side::left, island::houseRoomLeft.name, "leftEdge");
        area("frontDoor", [this] { walk(Footsteps::soft, Way::fade, island::houseFrontYard.name, 0.5); });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeIslandHouseFoyer(Game& game) {
    return std::make_unique<Foyer>(game);
}

}  // namespace velmoria::game
