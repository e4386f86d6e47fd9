// The upstairs hallway: three doors that open at the first tap, to the left bedroom, the top
// bedroom and the bathroom, and the stairs back down.
#include "game/scenes/house/house.hpp"

namespace velmoria::game {
namespace {

// Joins the upper floor's rooms: each door is tied to a step, an open-door picture and a way
// through, and the stairs lead down to the hallway. A door's picture starts hidden and fades in
// when it opens, while restore() sets it from the same step on a return.
constexpr engine::Point topBedroomFocus{570, 250};
constexpr double topBedroomZoom = 3;

class UpstairsHallway final : public Room {
public:
    explicit UpstairsHallway(Game& owner) : Room(owner, house::upstairsHallway) {}

private:
    engine::Picture* leftDoorOpen = nullptr;
    engine::Picture* centreDoorOpen = nullptr;
    engine::Picture* rightDoorOpen = nullptr;

    void build() override {
        background();
        leftDoorOpen =
            &picture("images/objects/obj_house_upstairs_hallway_door_left_open.jpg", Start::hidden);
        centreDoorOpen =
            &picture("images/objects/obj_house_upstairs_hallway_door_center_open.jpg", Start::hidden);
        rightDoorOpen =
            &picture("images/objects/obj_house_upstairs_hallway_door_right_open.jpg", Start::hidden);
        // The area is made with an empty action; door() receives it together with the step, the
        // picture and the move to the next room. The step named here must match the one restore()
        // reads for this picture.
        door(area("doorLeft", {}), steps.houseUpstiarsHallwayDoorLeftOpen, *leftDoorOpen,
             DoorPicture::openFadesIn, [this] { go(Way::slideRight, house::bedroomLeft.name); });
        // Unlike the side doors, which slide left or right, this one zooms in on the doorway.
        door(area("doorCenter", {}), steps.houseUpstiarsHallwayDoorCenterOpen, *centreDoorOpen,
             DoorPicture::openFadesIn,
             [this] { zoomInto(house::bedroomTop.name, topBedroomFocus, topBedroomZoom); });
        door(area("doorRight", {}), steps.houseUpstiarsHallwayDoorRightOpen, *rightDoorOpen,
             DoorPicture::openFadesIn, [this] { go(Way::slideLeft, house::bathroom.name); });
        // Two separate areas lead to the same place, so a touch on either part of the stairs goes
        // down.
        stairs(area("stairs", {}), Floor::down, house::hallway.name);
        stairs(area("stairsBottom", {}), Floor::down, house::hallway.name);
    }

    void restore() override {
        setShown(*leftDoorOpen, steps.houseUpstiarsHallwayDoorLeftOpen);
        setShown(*centreDoorOpen, steps.houseUpstiarsHallwayDoorCenterOpen);
        setShown(*rightDoorOpen, steps.houseUpstiarsHallwayDoorRightOpen);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeUpstairsHallway(Game& game) {
    return std::make_unique<UpstairsHallway>(game);
}

}  // namespace velmoria::game
