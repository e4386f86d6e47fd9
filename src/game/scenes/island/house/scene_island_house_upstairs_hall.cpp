// The upstairs hall: the lab room's door on the left opens at the first tap; the bedroom's door on
// the right is locked until the copper key from the lighthouse dock turns in it.
#include "game/scenes/island/house/island_house.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

// Joins the foyer's stairs to the lab room and the bedroom, with one step for each door deciding
// what a touch does. build() lays both open-door pictures in hidden, and restore() shows those
// whose step is already set. The left door is handed to door() with its step and picture, while
// the right one goes through touchBedroomDoor(), which enters, unlocks or refuses.
constexpr engine::Point bedroomFocus{544, 296};
constexpr double bedroomZoom = 4;

class UpstairsHall final : public Room {
public:
    explicit UpstairsHall(Game& owner) : Room(owner, island::houseUpstairsHall) {}

private:
    engine::Picture* leftDoorOpen = nullptr;
    engine::Picture* rightDoorOpen = nullptr;

    void build() override {
        background();
        leftDoorOpen = &picture("images/objects/obj_island_house_upstairs_hall_door_left.jpg", Start::hidden);
        rightDoorOpen =
            &picture("images/objects/obj_island_house_upstairs_hall_door_right.jpg", Start::hidden);
        door(area("doorLeft", {}), steps.islandHouseUpstairsHallDoorLeftOpen, *leftDoorOpen,
             DoorPicture::openFadesIn, [this] { go(Way::slideRight, island::houseLab.name); });
        area("doorRight", [this] { touchBedroomDoor(); });
        stairs(area("stairs", {}), Floor::down, island::houseFoyer.name);
        stairs(area("stairsBottom", {}), Floor::down, island::houseFoyer.name);
    }

    void restore() override {
        setShown(*leftDoorOpen, steps.islandHouseUpstairsHallDoorLeftOpen);
        setShown(*rightDoorOpen, steps.islandHouseUpstairsHallDoorRightOpen);
    }

    // The order of the tests matters: an open door is entered whatever is in hand, and the copper
    // key is tried before holdingAnything(), which would otherwise treat it as a wrong item.
    void touchBedroomDoor() {
        if (steps.islandHouseUpstairsHallDoorRightOpen)
            return zoomInto(island::houseBedroom.name, bedroomFocus, bedroomZoom);
        if (holding("copper_key"))
            return openWithTheKey();
        if (holdingAnything())
            return wrongItem();
        sound(Sound::locked, 0.3);
        say(Text::doorLocked);
    }

    // The key's touch only opens the door; with the step reached, the next touch zooms into the
    // bedroom.
    void openWithTheKey() {
        sound(Sound::unlock1, 0.5);
        sound(Sound::doorOpen, 0.5);
        fadeIn(*rightDoorOpen, 400ms);
        spend(steps.islandHouseUpstairsHallDoorRightOpen, "copper_key");
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeIslandHouseUpstairsHall(Game& game) {
    return std::make_unique<UpstairsHall>(game);
}

}  // namespace velmoria::game
