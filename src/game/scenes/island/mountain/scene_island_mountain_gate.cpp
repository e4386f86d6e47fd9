// The mountain gate: a stone double gate between two sword-bearing statues, shut until the player
// comes down to it from the mountain side or the house's door chain passes through it.
#include "game/scenes/island/mountain/mountain.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

// Shows the gate room and plays its two animations, the doors opening and the statues crossing
// their swords. build() makes the doors, arms and swords from the Pivoted constants, and restore()
// hides the doors once the step for open doors is reached. arrived() opens them when the player
// has come from the mountain side or when the house chain passes through, which then leads on to
// the side yard. A tap on the gate reads the same step: it walks through if reached, otherwise
// crossSwords() bars the way and standBack() returns the arms and swords to rest.
constexpr engine::Box leftStatueBox{150, 150, 200, 380};
constexpr engine::Box rightStatueBox{674, 150, 200, 380};
constexpr engine::Box gateBox{380, 190, 270, 310};
constexpr engine::Box lowerEdgeBox{0, 560, 1024, 208};
constexpr engine::Point intoTheGate{513, 195};
constexpr double intoTheGateScale = 4;

// A moving picture of the gate: where its pivot stands, and the pivot as a share of its size.
struct Pivoted {
    const char* path;
    engine::Point at;
    engine::Point pivot;
    double rotation;
};
// The left door is pinned at its left edge (0) and the right door at its right edge (1), so a
// shrinking xScale draws each towards its own side of the gateway.
constexpr Pivoted leftDoorPiece{
    "images/objects/obj_island_mountain_gate_door_left.png", {378, 340}, {0, 0.5}, 0};
constexpr Pivoted rightDoorPiece{
    "images/objects/obj_island_mountain_gate_door_right.png", {652, 340}, {1, 0.5}, 0};
constexpr Pivoted leftArmPiece{
    "images/objects/obj_island_mountain_gate_arm_1.png", {250, 229}, {0.9, 0.2}, 30};
constexpr Pivoted leftSwordPiece{
    "images/objects/obj_island_mountain_gate_sword_1.png", {180, 266}, {0.1, 0.7}, 30};
constexpr Pivoted rightArmPiece{
    "images/objects/obj_island_mountain_gate_arm_2.png", {782, 229}, {0.1, 0.2}, -30};
constexpr Pivoted rightSwordPiece{
    "images/objects/obj_island_mountain_gate_sword_2.png", {858, 266}, {0.9, 0.7}, -30};
constexpr const char* doorMask = "images/objects/obj_island_mountain_gate_door_mask.png";
constexpr engine::Point doorMaskAt{517, 338};

// Where a statue's arm and sword swing to when the swords cross before the gate.
struct Guard {
    double armRotation;
    engine::Point swordAt;
    double swordRotation;
};
// The left sword's pivot goes from (180, 266) to (230, 310), 50 right and 44 down, while its
// rotation goes from 30 to 60. The right guard's angles are the same with the sign turned.
constexpr Guard leftGuard{-20, {230, 310}, 60};
constexpr Guard rightGuard{20, {804, 310}, -60};

// Each door shifts 30 outwards as it narrows: the left from 378 to 348, the right from 652 to 682.
constexpr double leftDoorOpenX = 348;
constexpr double rightDoorOpenX = 682;
constexpr double openDoorScale = 0.2;
constexpr engine::Milliseconds doorsStart = 600ms;
constexpr engine::Milliseconds doorsTime = 2500ms;
// The doors start at 600 ms and take 2500 ms, so they are open at 3100 ms and the chain leaves
// 2000 ms later. Longer door times must still end before this.
constexpr engine::Milliseconds chainLeavesAt = 5100ms;

class MountainGate final : public Room {
public:
    explicit MountainGate(Game& owner) : Room(owner, island::mountainGate) {}

private:
    // The arm and sword are null until build() fills them. The rest and guard pointers refer to
    // the constants above, which last as long as the program.
    struct Statue {
        engine::Picture* arm = nullptr;
        engine::Picture* sword = nullptr;
        const Pivoted* armRest = nullptr;
        const Pivoted* swordRest = nullptr;
        const Guard* guard = nullptr;
        // The moves last started on this arm and sword, kept so that another tap can cancel them.
        std::vector<engine::Tween> moves;
    };
    engine::Picture* leftDoor = nullptr;
    engine::Picture* rightDoor = nullptr;
    std::array<Statue, 2> statues;
    std::vector<engine::Timer> swordTimers;

    engine::Picture& pivoted(const Pivoted& piece) {
        auto& made = pictureAt(piece.path, piece.at);
        made.anchorX = piece.pivot.x;
        made.anchorY = piece.pivot.y;
        // The position is set again after the anchor, so that the pivot itself, and not the
        // picture's middle, stands at the given point.
        made.x = piece.at.x;
        made.y = piece.at.y;
        made.rotation = piece.rotation;
        return made;
    }

    void build() override {
        background();
        leftDoor = &pivoted(leftDoorPiece);
        rightDoor = &pivoted(rightDoorPiece);
        // Added after the doors and before the arms and swords, so it covers the doors but not the
        // statues' moving parts.
        pictureAt(doorMask, doorMaskAt);
        statues[0] = {&pivoted(leftArmPiece), &pivoted(leftSwordPiece), &leftArmPiece, &leftSwordPiece,
                      &leftGuard};
        statues[1] = {&pivoted(rightArmPiece), &pivoted(rightSwordPiece), &rightArmPiece, &rightSwordPiece,
                      &rightGuard};
        areaAt(leftStatueBox, [this] { say(Text::islandMountainGateStatue); }).name = "leftStatue";
        areaAt(rightStatueBox, [this] { say(Text::islandMountainGateStatue); }).name = "rightStatue";
        areaAt(gateBox, [this] { touchGate(); }).name = "gate";
        areaAt(lowerEdgeBox, [this] { walk(Footsteps::gravel, Way::fade, island::trail1.name); }).name =
            "lowerEdge";
    }

    void restore() override {
        setShown(*leftDoor, !steps.islandMountainGateDoorsOpen);
        setShown(*rightDoor, !steps.islandMountainGateDoorsOpen);
    }

    void arrived() override {
        if (steps.islandMountainGateComingFromMountain && !steps.islandMountainGateDoorsOpen) {
            // Reached before the doors move, so the check below finds the gate already open and
            // the chain's run does not start on top of this opening.
            reach(steps.islandMountainGateDoorsOpen);
            openDoors();
        }
        if (steps.islandHouseBackDoorOpen && !steps.islandMountainGateDoorsOpen)
            playLink(steps.islandMountainGateDoorsOpen, LinkLock::lockRoom,
                     [this] { passTheChainThrough(); });
    }

    // The house's door chain opens the gate on its way round to the side yard.
    void passTheChainThrough() {
        beginSequenceToScene();
        openDoors();
        after(chainLeavesAt, [this] {
            game.preventPopups = false;
            finishSequence(Way::fade, island::houseSideYard.name);
        });
    }

    void openDoors() {
        after(doorsStart, [this] {
            sound(Sound::largeDoorsOpen);
            tween(*leftDoor, {.x = leftDoorOpenX, .xScale = openDoorScale, .alpha = 0}, doorsTime);
            tween(*rightDoor, {.x = rightDoorOpenX, .xScale = openDoorScale, .alpha = 0}, doorsTime);
        });
    }

    void touchGate() {
        // The step decides, not the pictures, so the gate can be entered even while the doors are
        // still swinging.
        if (steps.islandMountainGateDoorsOpen)
            return walkInto(Footsteps::soft, island::mountainTrail1.name, intoTheGate, intoTheGateScale, 0.5);
        crossSwords();
    }

    // The statues bar the way; every tap starts them again from wherever they are.
    void crossSwords() {
        // The earlier tap's timers go first. After a second tap at 700 ms, the old standBack()
        // would otherwise come at 800 ms, halfway through the new 200 ms swing.
        for (auto& timer : swordTimers) timer.cancel();
        swordTimers.clear();
        for (auto& statue : statues) {
            for (auto& move : statue.moves) move.cancel();
            statue.moves.clear();
            sound(Sound::stoneGrindIn);
            statue.moves.push_back(tween(*statue.arm, {.rotation = statue.guard->armRotation}, 200ms));
            auto swing = tween(*statue.sword,
                               {.x = statue.guard->swordAt.x,
                                .y = statue.guard->swordAt.y,
                                .rotation = statue.guard->swordRotation},
                               200ms);
            swing.then([this] { sound(Sound::metalClank); });
            statue.moves.push_back(swing);
        }
        // Both times count from the tap: the swords meet at 200 ms, the words come at 400 ms and
        // the statues stand back at 800 ms.
        swordTimers.push_back(after(400ms, [this] { say(Text::islandMountainGateTouchGate); }));
        swordTimers.push_back(after(800ms, [this] { standBack(); }));
    }

    void standBack() {
        for (auto& statue : statues) {
            sound(Sound::stoneGrindOut);
            // The 200 ms swings are over by now, so their handles are dropped without a cancel.
            // The slower return moves take their place, since a tap may interrupt them.
            statue.moves.clear();
            statue.moves.push_back(tween(*statue.arm, {.rotation = statue.armRest->rotation}, 800ms));
            statue.moves.push_back(tween(*statue.sword,
                                         {.x = statue.swordRest->at.x,
                                          .y = statue.swordRest->at.y,
                                          .rotation = statue.swordRest->rotation},
                                         800ms));
        }
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeMountainGate(Game& game) {
    return std::make_unique<MountainGate>(game);
}

}  // namespace velmoria::game
