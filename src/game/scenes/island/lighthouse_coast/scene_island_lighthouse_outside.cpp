// The foot of the lighthouse: its door, locked until the silver key from the acropolis opens it,
// the trail back to the troll's bridge, and the path along the cliff to the dock and the cave.
#include "game/scenes/island/lighthouse_coast/lighthouse_coast.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Point doorFocus{408, 371};
constexpr double doorZoom = 4;
constexpr engine::Box lighthouseDoor{360, 290, 96, 170};  // where the studio gives no box of its own
constexpr engine::Point trailCentre{470, 640};
constexpr engine::Size trailSize{940, 170};
constexpr double trailTilt = 5;
constexpr engine::Box pathAlongTheCliff{800, 200, 224, 380};

class LighthouseOutside final : public Room {
public:
    explicit LighthouseOutside(Game& owner) : Room(owner, island::lighthouseOutside) {}

private:
    engine::Picture* openDoor = nullptr;

    void build() override {
        driftingClouds(Clouds::grey);
        background();
        waterShimmer({"images/objects/obj_island_lighthouse_outside_water_1.jpg",
                      "images/objects/obj_island_lighthouse_outside_water_2.jpg",
                      "images/objects/obj_island_lighthouse_outside_water_3.jpg",
                      "images/objects/obj_island_lighthouse_outside_water_4.jpg"});
        ambienceLoop(Sound::ambienceWaves, 0.2);
        randomBirdCall();
        openDoor = &picture("images/objects/obj_island_lighthouse_outside_door_open.jpg", Start::hidden);
        areaAt(places().box("lighthouseDoor").value_or(lighthouseDoor), [this] { touchDoor(); }).name =
            "lighthouseDoor";
        areaCentredAt(
            trailCentre, trailSize, [this] { walkTheTrail(); }, trailTilt)
            .name = "trail";
        areaAt(pathAlongTheCliff, [this] { walkThePath(); }).name = "path";
    }

    void restore() override { setShown(*openDoor, steps.islandLighthouseOutsideDoorOpen); }

    void touchDoor() {
        if (steps.islandLighthouseOutsideDoorOpen)
            return walkInto(Footsteps::soft, island::lighthouseFloor1.name, doorFocus, doorZoom);
        if (holding("silver_key"))
            return unlockTheDoor();
        if (holdingAnything())
            return wrongItem();
        say(Text::doorLocked);
        sound(Sound::woodPlace2, 0.8);
    }

    // The key turns and the door swings in; the player goes in on the next touch.
    void unlockTheDoor() {
        spend(steps.islandLighthouseOutsideDoorOpen, "silver_key");
        sound(Sound::doorOpen, 0.5);
        fadeIn(*openDoor, 400ms);
    }

    void walkTheTrail() { walk(Footsteps::soft, Way::fade, island::trail3.name, 0.5); }
    void walkThePath() { walk(Footsteps::gravel, Way::slideLeft, island::lighthousePath.name); }
};

}  // namespace

std::unique_ptr<engine::Scene> makeLighthouseOutside(Game& game) {
    return std::make_unique<LighthouseOutside>(game);
}

}  // namespace velmoria::game
