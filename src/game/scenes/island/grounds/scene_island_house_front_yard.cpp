// The front yard: the island house's face, its double door up a short flight of steps, the path
// round the side, the way down to the overlook and the trail west along the mountain.
#include "game/scenes/island/grounds/grounds.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Point foyerFocus{660, 199};
constexpr engine::Point sideYardFocus{418, 244};
// The leaves turn on their hinges at the doorway's two jambs.
constexpr double leftHingeX = 639;
constexpr double rightHingeX = 711;
constexpr double leafSwing = 10;
constexpr double leafOpenScale = 0.2;

// Three birds on the roof's ridge and eaves, off over the trees to the left when disturbed.
PerchedBirdsLayout birdsOnTheRoof() {
    auto bird = [](int number, WholeRange x, WholeRange y, engine::Point target, engine::Milliseconds delay) {
        return PerchedBird{"images/objects_core/obj_bird_" + std::to_string(number) + ".png",
                           x,
                           y,
                           FlyingSheet::left,
                           target,
                           delay};
    };
    return {.birds = {bird(1, {285, 296}, {114, 116}, {130, -10}, 100ms),
                      bird(2, {360, 370}, {146, 148}, {190, -10}, 0ms),
                      bird(3, {460, 470}, {180, 182}, {220, -10}, 200ms)},
            .scale = 0.3,
            .endScale = 0.2};
}

class FrontYard final : public Room {
public:
    explicit FrontYard(Game& owner) : Room(owner, island::houseFrontYard) {}

private:
    engine::Picture* leftLeaf = nullptr;
    engine::Picture* rightLeaf = nullptr;

    void build() override {
        driftingClouds(Clouds::grey);
        background();
        randomBirdCall();
        leftLeaf = &picture("images/objects/obj_island_house_front_yard_door_left.jpg");
        leftLeaf->anchorX = 0;
        leftLeaf->x = leftHingeX;
        rightLeaf = &picture("images/objects/obj_island_house_front_yard_door_right.jpg");
        rightLeaf->anchorX = 1;
        rightLeaf->x = rightHingeX;
        picture("images/objects/obj_island_house_front_yard_inside_door_mask.png");
        perchedBirds(birdsOnTheRoof());
        areaCentredAt({560, 640}, {550, 260}, [this] {
            walk(Footsteps::gravel, Way::fade, island::mountainOverlook.name);
        }).name = "overlookPath";
        areaCentredAt({95, 380}, {180, 370}, [this] {
            walk(Footsteps::gravel, Way::slideRight, island::mountainTrail2.name);
        }).name = "leftEdge";
        areaCentredAt({680, 230}, {220, 300}, [this] { touchDoor(); }).name = "doubleDoor";
        areaCentredAt({390, 260}, {220, 220}, [this] {
            walkInto(Footsteps::gravel, island::houseSideYard.name, sideYardFocus, 4);
        }).name = "sideYardPath";
    }

    void restore() override {
        setShown(*leftLeaf, !steps.islandHouseFrontYardDoorOpen);
        setShown(*rightLeaf, !steps.islandHouseFrontYardDoorOpen);
    }

    void arrived() override {
        if (steps.islandHouseSideYardDoorOpen && !steps.islandHouseFrontYardDoorOpen)
            playLink(steps.islandHouseFrontYardDoorOpen, LinkLock::lockRoom, [this] { openDoubleDoor(); });
    }

    void touchDoor() {
        if (steps.islandHouseFrontYardDoorOpen) {
            if (isLeaving())
                return;
            sound(Sound::footstepsSoft, 0.5);
            return zoomInto(island::houseFoyer.name, foyerFocus, 4);
        }
        sound(Sound::woodPlace2);
        say(Text::doorLocked);
    }

    // The second link of the door chain: both leaves swing in, and on round to the back door.
    void openDoubleDoor() {
        beginSequenceToScene();
        after(600ms, [this] {
            sound(Sound::openLid4);
            tween(*leftLeaf, {.x = leftHingeX - leafSwing, .xScale = leafOpenScale}, 1000ms);
            tween(*rightLeaf, {.x = rightHingeX + leafSwing, .xScale = leafOpenScale}, 1000ms);
        });
        after(3600ms, [this] { finishSequence(Way::fade, island::houseBackYard.name); });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeFrontYard(Game& game) {
    return std::make_unique<FrontYard>(game);
}

}  // namespace velmoria::game
