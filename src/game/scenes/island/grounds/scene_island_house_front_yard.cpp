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

class FrontYard final : public GroundsRoom {
public:
    explicit FrontYard(Game& owner) : GroundsRoom(owner, island::houseFrontYard) {}

private:
    engine::Picture* leftLeaf = nullptr;
    engine::Picture* rightLeaf = nullptr;

    void build() override {
        backgroundPicture("png");
        leftLeaf = &picture("images/objects/obj_island_house_front_yard_door_left.jpg");
        leftLeaf->anchorX = 0;
        leftLeaf->x = leftHingeX;
        rightLeaf = &picture("images/objects/obj_island_house_front_yard_door_right.jpg");
        rightLeaf->anchorX = 1;
        rightLeaf->x = rightHingeX;
        picture("images/objects/obj_island_house_front_yard_inside_door_mask.png");
        areaCentredAt({560, 640}, {550, 260}, [this] {
            walk(Footing::gravel, Way::fade, island::mountainOverlook.name);
        }).name = "overlookPath";
        areaCentredAt({95, 380}, {180, 370}, [this] {
            walk(Footing::gravel, Way::slideRight, island::mountainTrail2.name);
        }).name = "leftEdge";
        areaCentredAt({680, 230}, {220, 300}, [this] { touchDoor(); }).name = "doubleDoor";
        areaCentredAt({390, 260}, {220, 220}, [this] {
            walkInto(Footing::gravel, island::houseSideYard.name, sideYardFocus, 4);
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
