// The hallway: stairs up, a statue with an empty head, and a back door down to the basement that
// is stuck until the firewood wedged behind it has been taken.
#include "game/scenes/house/house.hpp"

namespace velmoria::game {
namespace {

constexpr engine::Point statueFocus{540, 308};
constexpr engine::Point backDoorFocus{644, 405};
constexpr double closeUpZoom = 4;

class Hallway final : public Room {
public:
    explicit Hallway(Game& owner) : Room(owner, house::hallway) {}

private:
    engine::Picture* backDoorOpen = nullptr;
    engine::Picture* mirror = nullptr;
    engine::Picture* hat = nullptr;

    void build() override {
        background();
        backDoorOpen = &picture("images/objects/obj_house_hallway_back_door_open.jpg", Start::hidden);
        mirror = &picture("images/objects/obj_house_hallway_mirror.jpg", Start::hidden);
        hat = &picture("images/objects/obj_house_hallway_hat_placed.jpg", Start::hidden);
        edge(Side::left, house::library.name, "leftEdge");
        stairs(area("stairs", {}), Floor::up, house::upstairsHallway.name);
        stairs(area("stairsBottom", {}), Floor::up, house::upstairsHallway.name);
        area("statue", [this] { zoomInto(house::hallwayStatue.name, statueFocus, closeUpZoom); });
        area("backDoor", [this] { touchBackDoor(); });
    }

    void restore() override {
        setShown(*hat, steps.houseHallwayStatueHatPlaced);
        // The mirror lies at the door only between its placing and the taking of the firewood.
        setShown(*mirror, steps.houseHallwayBackDoorMirrorPlaced && !steps.itemFirewood1Taken);
        setShown(*backDoorOpen, steps.houseHallwayBackDoorOpen);
    }

    void touchBackDoor() {
        if (steps.houseHallwayBackDoorOpen) {
            sound(Sound::footstepsSoft, 0.5);
            return go(Way::slideUp, house::basement.name);
        }
        if (steps.itemFirewood1Taken) {
            sound(Sound::doorOpen, 0.5);
            fadeIn(*backDoorOpen, engine::Milliseconds{400});
            return reach(steps.houseHallwayBackDoorOpen);
        }
        zoomInto(house::hallwayBackDoor.name, backDoorFocus, closeUpZoom);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeHallway(Game& game) {
    return std::make_unique<Hallway>(game);
}

}  // namespace velmoria::game
