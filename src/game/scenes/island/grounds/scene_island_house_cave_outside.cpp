// The path by the cave door: a ledge behind the house, where a heavy door in the rock stays shut
// from this side until it has been opened from within; the path climbs on to the cave dock.
#include "game/scenes/island/grounds/grounds.hpp"

namespace velmoria::game {
namespace {

constexpr engine::Point caveFocus{461, 331};

class CaveOutside final : public Room {
public:
    explicit CaveOutside(Game& owner) : Room(owner, island::houseCaveOutside) {}

private:
    engine::Picture* closedDoor = nullptr;

    void build() override {
        background();
        closedDoor = &picture("images/objects/obj_island_house_cave_outside_door_closed.jpg");
        areaCentredAt({830, 260}, {390, 514}, [this] {
            walk(Footsteps::soft, Way::slideDown, island::houseBackYard.name, 0.5);
        }).name = "pathDown";
        areaCentredAt({130, 550}, {256, 414}, [this] {
            walk(Footsteps::soft, Way::slideUp, island::houseCaveDock.name, 0.5);
        }).name = "pathUp";
        areaCentredAt({460, 360}, {290, 330}, [this] { touchDoor(); }).name = "caveDoor";
    }

    void restore() override { setShown(*closedDoor, !steps.islandHouseCaveOutsideDoorOpen); }

    void touchDoor() {
        if (steps.islandHouseCaveOutsideDoorOpen)
            return walkInto(Footsteps::gravel, island::houseCave.name, caveFocus, 4);
        sound(Sound::woodPlace2, 0.5);
        say(Text::cantOpenDoor);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeCaveOutside(Game& game) {
    return std::make_unique<CaveOutside>(game);
}

}  // namespace velmoria::game
