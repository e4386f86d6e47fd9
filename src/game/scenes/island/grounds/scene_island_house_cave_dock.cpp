// The cave dock: a sea cave under the house where a rowing boat rocks at a jetty. Touched, the boat
// carries the player across to the lighthouse dock; it brings the player back the same way.
#include "game/scenes/island/grounds/grounds.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Point boatRest{218, 604};
constexpr engine::Point boatOffscreen{-118, 790};  // off the lower left, towards the open sea
constexpr double rockAngle = 1;
constexpr engine::Milliseconds firstTilt = 750ms;
constexpr engine::Milliseconds swingTime = 2000ms;
constexpr engine::Milliseconds crossing = 3000ms;
constexpr engine::Milliseconds leaveAfter = 2000ms;

class CaveDock final : public Room {
public:
    explicit CaveDock(Game& owner) : Room(owner, island::houseCaveDock) {}

private:
    engine::Picture* boat = nullptr;
    engine::Tween rocking;
    engine::Tween gliding;

    void build() override {
        driftingClouds(Clouds::blue);
        background();
        waterShimmer({"images/objects/obj_island_house_cave_dock_water_1.jpg",
                      "images/objects/obj_island_house_cave_dock_water_2.jpg",
                      "images/objects/obj_island_house_cave_dock_water_3.jpg",
                      "images/objects/obj_island_house_cave_dock_water_4.jpg"});
        ambienceLoop(Sound::ambienceWaterSplashing, 0.5);
        randomBirdCall();
        boat = &pictureAt("images/objects/obj_island_house_cave_dock_boat.png", boatRest);
        boat->name = "boat";
        areaCentredAt({870, 300}, {330, 530}, [this] {
            walk(Footsteps::soft, Way::slideDown, island::houseCaveOutside.name);
        }).name = "pathDown";
        areaCentredAt({230, 600}, {450, 300}, [this] { setOff(); }).name = "boatArea";
    }

    void restore() override {
        if (!steps.islandHouseCaveDockFound)
            reach(steps.islandHouseCaveDockFound);
        rocking = tween(*boat, {.rotation = rockAngle}, firstTilt, {.easing = engine::Easing::outSine});
        rocking.then([this] { swingOnce(); });
        if (steps.boatHeadedToHouseDock)
            arriveByBoat();
    }

    // It swings between the two tilts for as long as the room is shown.
    void swingOnce() {
        const double towards = boat->rotation >= rockAngle ? -rockAngle : rockAngle;
        rocking = tween(*boat, {.rotation = towards}, swingTime, {.easing = engine::Easing::outSine});
        rocking.then([this] { swingOnce(); });
    }

    // Rowed over from the lighthouse: it glides in rocking, and the hand-over is done at once, so a
    // later visit finds it at rest.
    void arriveByBoat() {
        steps.boatHeadedToHouseDock = false;
        game.core.saveSteps();
        boat->x = boatOffscreen.x;
        boat->y = boatOffscreen.y;
        gliding = tween(*boat, {.x = boatRest.x, .y = boatRest.y}, crossing);
    }

    // No oars are needed this side: the boat sets off from wherever it is, also mid-arrival.
    void setOff() {
        if (isLeaving())
            return;
        rocking.cancel();
        gliding.cancel();
        lock();
        beginSequenceToScene();
        sound(Sound::waterSplash1);
        tween(*boat, {.x = boatOffscreen.x, .y = boatOffscreen.y}, crossing);
        after(leaveAfter, [this] {
            reach(steps.boatHeadedToLighthouseDock);
            finishSequence(Way::fade, island::lighthouseDock.name);
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeCaveDock(Game& game) {
    return std::make_unique<CaveDock>(game);
}

}  // namespace velmoria::game
