// The top bedroom, behind the upstairs centre door: the hat on its stand, and a ship in a bottle
// with a key inside. Entered like a close-up, it is left by its right edge with a fade.
#include "game/scenes/house/house.hpp"

namespace velmoria::game {
namespace {

constexpr engine::Point shipFocus{128, 328};
constexpr double shipZoom = 4;

class BedroomTop final : public Room {
public:
    explicit BedroomTop(Game& owner) : Room(owner, house::bedroomTop) {}

private:
    engine::Picture* brokenBottle = nullptr;
    engine::Picture* bathroomDoorOpen = nullptr;
    engine::Picture* hat = nullptr;

    void build() override {
        background();
        brokenBottle = &picture("images/objects/obj_house_bedroom_top_bottle_broken.jpg", Start::hidden);
        bathroomDoorOpen =
            &picture("images/objects/obj_house_bedroom_top_bathroom_door_open.jpg", Start::hidden);
        hat = &item("hat");
        edge(Side::right, house::upstairsHallway.name, "rightEdge", Way::fade);
        area("bottle", [this] { zoomInto(house::bedroomTopShip.name, shipFocus, shipZoom); });
        pickup(*hat, steps.itemHatTaken, Text::takeHat);
    }

    void restore() override {
        setShown(*hat, !steps.itemHatTaken);
        setShown(*bathroomDoorOpen, steps.houseUpstiarsHallwayDoorRightOpen);
        setShown(*brokenBottle, steps.houseBedroomTopBottleBroken);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeBedroomTop(Game& game) {
    return std::make_unique<BedroomTop>(game);
}

}  // namespace velmoria::game
