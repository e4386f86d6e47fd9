// The mill outside: a dry creek under the water wheel until the water chain reaches it, the mill
// door that the iron key opens, and firewood stacked by the wall.
#include "game/scenes/island/mill/mill.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Box millDoor{500, 250, 110, 190};
constexpr engine::Box firewoodStack{640, 380, 150, 90};
constexpr engine::Point wheelCentre{300, 330};
// The wheel is seen from the side: its two rims, the far one a little smaller.
constexpr double wheelAcross = 0.45;
constexpr double wheelDown = 0.65;
constexpr double farRimAcross = 0.98;
constexpr double farRimDown = 0.96;
constexpr double rimsApart = 60;  // units of the wheel picture, before the side-on squeeze
constexpr engine::Milliseconds wheelTurn = 8000ms;
constexpr int waterChannelFrom = 9;
constexpr int wheelChannelFrom = 12;
constexpr double waterFactor = 0.3;
constexpr double wheelFactor = 0.8;

class MillOutside final : public WorkingRoom {
public:
    explicit MillOutside(Game& owner) : WorkingRoom(owner, island::millOutside) {}

private:
    engine::Picture* dryCreek = nullptr;
    engine::Picture* openDoor = nullptr;
    engine::Picture* firewood = nullptr;
    EndlessTurn* wheel = nullptr;
    AmbienceLoop* water = nullptr;
    AmbienceLoop* wheelSound = nullptr;

    void build() override {
        background();
        waterShimmer({"images/objects/obj_island_mill_outside_water_1.jpg",
                      "images/objects/obj_island_mill_outside_water_2.jpg",
                      "images/objects/obj_island_mill_outside_water_3.jpg",
                      "images/objects/obj_island_mill_outside_water_4.jpg"});
        // Over the shimmer, hiding it until the creek fills.
        dryCreek = &picture("images/objects/obj_island_mill_outside_dry_creek.jpg");
        buildWheel();
        picture("images/objects/obj_island_mill_outside_wheel_mask.png");
        openDoor = &picture("images/objects/obj_island_mill_outside_door_open.jpg", Start::hidden);
        firewood = &item("firewood_2");
        water = &ambienceLoop(Sound::ambienceWaterStream, waterFactor,
                              {.fromChannel = waterChannelFrom, .begin = Begin::whenAsked});
        wheelSound = &ambienceLoop(Sound::windmillTurningLoop, wheelFactor,
                                   {.fromChannel = wheelChannelFrom, .begin = Begin::whenAsked});

        walkingEdge(Side::left, island::beach.name, Way::slideRight);
        walkingEdge(Side::right, island::trail3.name, Way::slideLeft);
        auto& door = areaAt(places().box("millDoor").value_or(millDoor), [this] { touchDoor(); });
        door.name = "millDoor";
        auto& stack = areaAt(places().box("firewood").value_or(firewoodStack), [] {});
        stack.name = "firewood";
        pickupArea(stack, *firewood, steps.itemFirewood2Taken, Text::takeFirewood);
    }

    void buildWheel() {
        auto& turning = group(places().box("wheel") ? centreOf(*places().box("wheel")) : wheelCentre);
        turning.name = "waterWheel";
        turning.xScale = wheelAcross;
        turning.yScale = wheelDown;
        auto& farRim = pictureIn(turning, "images/objects/obj_island_mill_wheel.png", {-rimsApart / 2, 0});
        farRim.xScale = farRimAcross;
        farRim.yScale = farRimDown;
        auto& nearRim = pictureIn(turning, "images/objects/obj_island_mill_wheel.png", {rimsApart / 2, 0});
        wheel = &addPart<EndlessTurn>(*this, std::vector<engine::DisplayObject*>{&farRim, &nearRim}, 360.0,
                                      wheelTurn);
    }

    void restore() override {
        setShown(*openDoor, steps.islandMillOutsideDoorUnlocked);
        setShown(*firewood, !steps.itemFirewood2Taken);
        if (steps.islandMillOutsideCreekRunning) {
            setShown(*dryCreek, false);
            wheel->start();
            water->start();
            wheelSound->start();
        }
    }

    void arrived() override {
        if (steps.islandFountain3Running && !steps.islandMillOutsideCreekRunning)
            playLink(steps.islandMillOutsideCreekRunning, LinkLock::lockRoom, [this] { fillTheCreek(); });
    }

    // The water from the fountains reaches the creek, the wheel starts, and the water runs on to
    // the cave under the island house.
    void fillTheCreek() {
        beginSequenceToScene();
        after(1000ms, [this] {
            fadeOut(*dryCreek, 2000ms);
            water->start(2000ms);
        });
        after(3000ms, [this] {
            wheel->start();
            wheelSound->start();
        });
        after(7000ms, [this] {
            game.preventPopups = false;
            finishSequence(Way::fade, island::houseCave.name);
        });
    }

    void touchDoor() {
        if (steps.islandMillOutsideDoorUnlocked)
            return walk(Footsteps::stonePath, Way::fade, island::mill.name);
        tryToOpen(
            "iron_key", [this] { unlockTheDoor(); }, Text::doorLocked);
    }

    // The key turns and the door swings in; the player goes in on the next touch.
    void unlockTheDoor() {
        spend(steps.islandMillOutsideDoorUnlocked, "iron_key");
        fadeIn(*openDoor, 600ms);
        sound(Sound::doorOpen, 0.5);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeMillOutside(Game& game) {
    return std::make_unique<MillOutside>(game);
}

}  // namespace velmoria::game
