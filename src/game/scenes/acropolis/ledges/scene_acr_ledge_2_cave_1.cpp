// Ledge 2's first cave, behind the vines: a stone door with an empty socket. The brass staff set in
// it wakes the number-wheel lock; once the lock is solved the door rises into the rock above and the
// way on to the second cave is open. The world map can bring the player straight here.
#include "game/forms/room.hpp"
#include "game/scenes/acropolis/acropolis_scenes.hpp"
#include "game/scenes/acropolis/ledges/ledges.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Point doorAt{340, 297};
constexpr double doorRisenY = -53;
constexpr engine::Milliseconds riseDelay = 1000ms;
constexpr engine::Milliseconds riseTime = 2500ms;
constexpr engine::Milliseconds flashTime = 1000ms;
constexpr engine::Point lockFocus{348, 277};
constexpr engine::Point doorwayFocus{343, 274};
constexpr double zoom = 4;

class Cave1 final : public Room {
public:
    explicit Cave1(Game& owner) : Room(owner, acropolis::ledge2Cave1) {}

private:
    engine::Picture* closedDoor_ = nullptr;
    engine::Picture* staffDoor_ = nullptr;
    engine::Picture* flash_ = nullptr;

    void build() override {
        background();
        closedDoor_ = &pictureAt("images/objects/obj_acr_ledge_2_cave_1_door.png", doorAt);
        staffDoor_ = &pictureAt("images/objects/obj_acr_ledge_2_cave_1_staff.png", doorAt, Start::hidden);
        // The rock above the doorway, which the rising door slides in behind.
        picture("images/objects/obj_acr_ledge_2_cave_1_door_mask.png");
        flash_ = &picture("images/objects/obj_acr_ledge_2_cave_1_staff_flash.png", Start::hidden);
        areaCentredAt({340, 300}, {220, 350}, [this] { touchDoor(); }).name = "door";
        areaCentredAt({840, 400}, {290, 430}, [this] {
            walk(Footsteps::gravel, Way::slideLeft, acropolis::ledge2.name);
        }).name = "wayBack";
    }

    void restore() override {
        if (!steps.acrLedge2Cave1StaffPlaced)
            return;
        setShown(*closedDoor_, false);
        setShown(*staffDoor_, !steps.acrLedge2Cave1DoorOpen);
    }

    // The lock was solved since the cave was last seen: the door rises, however the player came in.
    void arrived() override {
        if (steps.acrLedge2Cave1DoorPuzzleSolved && !steps.acrLedge2Cave1DoorOpen)
            playLink(steps.acrLedge2Cave1DoorOpen, LinkLock::lockRoom, [this] { rise(); });
    }

    void touchDoor() {
        if (steps.acrLedge2Cave1DoorOpen)
            return walkInto(Footsteps::stonePath, acropolis::ledge2Cave2.name, doorwayFocus, zoom);
        if (steps.acrLedge2Cave1StaffPlaced)
            return zoomIntoPuzzle(acropolis::ledge2Cave1DoorPuzzle.name, lockFocus, zoom);
        useItem(
            "brass_staff", [this] { setTheStaff(); }, Text::somethingMissingHere);
    }

    void setTheStaff() {
        spend(steps.acrLedge2Cave1StaffPlaced, "brass_staff");
        sound(Sound::placeObject12, 0.8);
        setShown(*closedDoor_, false);
        setShown(*staffDoor_, true);
        sound(Sound::flash1, 0.8);
        fadeIn(*flash_, flashTime).then([this] { fadeOut(*flash_, flashTime); });
    }

    void rise() {
        after(riseDelay, [this] {
            sound(Sound::stoneSlide6, 0.8);
            sound(Sound::harp1, 2);
            tween(*staffDoor_, {.y = doorRisenY}, riseTime).then([this] { unlock(); });
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeAcrLedge2Cave1(Game& game) {
    return std::make_unique<Cave1>(game);
}

}  // namespace velmoria::game
