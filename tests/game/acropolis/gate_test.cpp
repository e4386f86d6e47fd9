// The gate and the rooms about it, played by touch: the gate barred until the courtyard opens it, its
// tablet tipped out and taken, the moon pool drained by a coin and its doors opened inside, the temple
// door's six discs laid on, swapped and turned until it opens, and the two ledges with the rope, the
// vines and the fed bird's one flight. The rules of the disc door on their own first.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/house/house_play.hpp"
#include "game/scenes/acropolis/gate/puzzles/disc_door.hpp"

namespace velmoria::testing {
namespace {

using game::DiscDoor;
using game::DiscPlacement;
using game::Sound;
using game::Text;

constexpr const char* gate = "scene_acr_gate";
constexpr const char* moonPool = "scene_acr_moon_pool";
constexpr const char* inside = "scene_acr_moon_pool_inside";
constexpr const char* templeOutside = "scene_acr_temple_outside";
constexpr const char* doorPuzzle = "scene_acr_temple_outside_door_puzzle";
constexpr const char* ledge1 = "scene_acr_ledge_1";
constexpr const char* ledge2 = "scene_acr_ledge_2";
// The tablets are named alike as items and as pictures in the room. The gate's tablet has a second
// picture besides, the resting one, which is swapped for this one when it tips out.
constexpr const char* gateTablet = "clue_lighthouse_dock_shed_door_tablet";
constexpr const char* cherubTablet = "clue_acr_trail_1_cherub_tablet";
constexpr const char* templeDoorFar = "images/objects/obj_acr_gate_temple_door.jpg";
constexpr const char* gateDoor = "images/objects/obj_acr_gate_door.png";
constexpr const char* tabletResting = "images/objects/obj_acr_gate_tablet.jpg";
constexpr const char* water = "water";
constexpr const char* doorOpen = "images/objects/obj_acr_temple_outside_door_open.jpg";
constexpr const char* rope = "images/objects/obj_acr_ledge_1_rope.jpg";
constexpr const char* upperVines = "images/objects/obj_acr_ledge_2_vines_1.jpg";
constexpr const char* lowerVines = "images/objects/obj_acr_ledge_2_vines_2.jpg";
constexpr const char* firstPose = "images/objects/obj_acr_ledge_2_bird_1.jpg";

// Gives the name of a disc both in the satchel and where it lies in a room; numbers run from 1 to
// 6. On the puzzle door the laid discs go by other names, disc1 to disc6.
std::string disc(int number) {
    return "acr_temple_door_brass_disc_" + std::to_string(number);
}

// --- The rules ---

TEST(AcropolisDiscDoor, DiscsGoOnAnySlotAndOnlyEachOnItsOwnUprightOpensTheDoor) {
    // A new door has no disc on it, and a place that is no slot reads as slot 0, which is why
    // slots count from 1.
    DiscDoor door;
    EXPECT_EQ(DiscDoor::slotAt(door.place(1)), 0) << "not placed yet";
    // Laid on the slots in reverse: every disc on the wrong slot and at its start angle.
    for (int number = 1; number <= DiscDoor::discCount; ++number) door.place(number, 7 - number);
    // Disc n went on slot 7 - n, so disc 4 lies on slot 3. Laying it on left its start angle of
    // 180 alone.
    EXPECT_EQ(DiscDoor::slotAt(door.place(4)), 3);
    EXPECT_EQ(door.disc(4).angle, 180);
    EXPECT_FALSE(door.isSolved());
    // Swaps keep each disc's angle; turns go round a quarter at a time, 270 on to 0.
    door.swap(1, 6);
    door.swap(2, 5);
    door.swap(3, 4);
    // Disc 1 has moved from slot 6 to slot 1 and still stands at 270. Were a swap to reset the
    // angle, the turn counts below would no longer come out upright.
    EXPECT_EQ(door.disc(1).angle, 270);
    EXPECT_EQ(DiscDoor::slotAt(door.place(1)), 1);
    // The counts follow from the start angles: 270 needs one turn, 180 two and 90 three. Disc 2,
    // for one, goes 90, 180, 270, 0. Five discs upright on their own slots must not be enough, so
    // the solve is denied after each of them.
    for (auto [number, turns] : {std::pair{1, 1}, {2, 3}, {3, 2}, {4, 2}, {5, 3}}) {
        for (int turn = 0; turn < turns; ++turn) door.turn(number);
        EXPECT_EQ(door.disc(number).angle, 0) << number;
        EXPECT_FALSE(door.isSolved()) << "disc 6 still turned";
    }
    door.turn(6);
    EXPECT_TRUE(door.isSolved());
    // The solve is worked out from the places and angles at the time of asking and isn't
    // remembered: one swap undoes it.
    door.swap(1, 2);
    EXPECT_FALSE(door.isSolved()) << "upright but on each other's slots";
}

TEST(AcropolisDiscDoor, ADamagedSaveComesBackAsQuarterTurnsAndStartAngles) {
    // An angle of 360 comes back as 0, -90 as 270, and 100 as the quarter turn 90. The list holds
    // three entries, so discs 4 to 6 take their start angles. The place is read as well: 512, 290
    // is slot 2. Saving gives all six again, which mends a short list.
    const std::vector<DiscPlacement> saved{{327, 290, 360}, {512, 290, -90}, {0, 0, 100}};
    const auto door = DiscDoor::fromSaved(saved);
    EXPECT_EQ(door.disc(1).angle, 0);
    EXPECT_EQ(door.disc(2).angle, 270);
    EXPECT_EQ(door.disc(3).angle, 90);
    EXPECT_EQ(door.disc(4).angle, 180) << "missing: its start";
    EXPECT_EQ(DiscDoor::slotAt(door.place(2)), 2);
    EXPECT_EQ(door.saved().size(), 6U);
}

// --- Playing ---

struct GatePlay : HousePlay {
    GatePlay()
        : HousePlay(
              withStandIns({"scene_acr_trail_2", "scene_acr_courtyard_1", "scene_acr_courtyard_2",
                            "scene_acr_temple_1", "scene_acr_ledge_2_bird_nest", "scene_acr_ledge_2_cave_1"},
                           StandIn::always)) {}

    bool carries(std::string_view item) const {
        return std::find(game.items.begin(), game.items.end(), item) != game.items.end();
    }
    // Adds up the five step sounds, one of which is picked for each way taken. A count of 1 thus
    // means one way was taken, whichever sound it had.
    int stoneSteps() const {
        int count = 0;
        for (auto step : {Sound::footstepsStonePath1, Sound::footstepsStonePath2, Sound::footstepsStonePath3,
                          Sound::footstepsStonePath4, Sound::footstepsStonePath5})
            count += timesPlayed(step);
        return count;
    }
    // The default wait covers the fade, so the next room is on screen when this returns. A failed
    // ASSERT leaves only this helper: the wait is skipped, and the test itself runs on to its next
    // check.
    void touchAndWait(std::string_view name, engine::Milliseconds time = 2000ms) {
        ASSERT_TRUE(touch(name)) << name;
        wait(time);
    }
    std::string music() const { return game.settings.currentSceneMusicType; }
};

// --- The gate ---

TEST(AcropolisGate, BarredUntilTheCourtyardOpensItThenAWayIntoTheCourtyard) {
    GatePlay play;
    play.enter(gate);
    EXPECT_EQ(play.game.settings.currentScene, gate);
    EXPECT_EQ(play.alphaOf(gateDoor), 1);
    EXPECT_EQ(play.alphaOf(templeDoorFar), 0);
    play.touch("gateDoor");
    EXPECT_EQ(play.said(), play.text(Text::doorLocked));
    EXPECT_TRUE(play.played(Sound::woodPlace2));
    EXPECT_EQ(play.scene(), gate);

    // The steps are set as the courtyard and the temple door would set them, then the gate is
    // entered again, since the pictures checked next come from the room as it is built.
    play.steps.acrGateDoorOpen = play.steps.acrTempleOutsideDoorOpen = true;
    play.enter(gate);
    EXPECT_EQ(play.alphaOf(gateDoor), 0);
    EXPECT_EQ(play.alphaOf(templeDoorFar), 1) << "the temple door stands open far off";
    play.touchAndWait("gateDoor");
    EXPECT_EQ(play.scene(), "scene_acr_courtyard_2");
    EXPECT_EQ(play.stoneSteps(), 1);

    play.enter(gate);
    play.touchAndWait("backToTrail2");
    EXPECT_EQ(play.scene(), "scene_acr_trail_2");
    EXPECT_TRUE(play.played(Sound::footstepsSoft));
}

TEST(AcropolisGate, TheTabletTipsOutOnTheFirstTouchIsTakenOnTheSecondAndStaysGone) {
    GatePlay play;
    play.enter(gate);
    EXPECT_EQ(play.alphaOf(gateTablet), 0);
    play.touch("tabletArea");
    EXPECT_TRUE(play.steps.acrGateTabletMoved);
    EXPECT_TRUE(play.played(Sound::clothShort));
    // The area goes dead at once, while the tablet's own picture needs a moment to tip out. The
    // next touch is therefore aimed at the tablet itself, by its item name.
    EXPECT_FALSE(play.areaLive("tabletArea"));
    EXPECT_FALSE(play.carries(gateTablet)) << "the first touch only moves it";
    play.wait(300ms);
    EXPECT_EQ(play.alphaOf(gateTablet), 1);
    EXPECT_EQ(play.find(gateTablet)->rotation, 0);
    EXPECT_EQ(play.alphaOf(tabletResting), 0);

    play.touch(gateTablet);
    EXPECT_TRUE(play.carries(gateTablet));
    EXPECT_TRUE(play.steps.itemlighthouseDockShedDoorTabletTaken);
    EXPECT_EQ(play.said(), play.text(Text::takeStoneTablet));

    // Built again after the taking, the room must show neither picture and keep the area dead.
    // Leaving the resting picture on view would offer a tablet that is already in the satchel.
    play.enter(gate);
    EXPECT_EQ(play.alphaOf(gateTablet), 0);
    EXPECT_EQ(play.alphaOf(tabletResting), 0);
    EXPECT_FALSE(play.areaLive("tabletArea"));
}

// --- The moon pool ---

TEST(AcropolisMoonPool, OnlyTheCoinDrainsThePoolAndTheDryBasinOpensToItsDoors) {
    GatePlay play;
    play.carry({"coin", "rope"});
    play.enter(moonPool);
    play.touch("pool");
    EXPECT_EQ(play.said(), play.text(Text::coinsInWater));
    // Each kind of hand gets its own answer: empty, a remark about the coins in the water; the
    // rope, the wrong-item reply. Neither may drain the pool or use up the item.
    ASSERT_TRUE(play.select("rope"));
    play.touch("pool");
    EXPECT_TRUE(play.saysWrongItem());
    EXPECT_FALSE(play.steps.acrMoonPoolWaterDrained);

    ASSERT_TRUE(play.select("coin"));
    play.touch("pool");
    // The step is set and the coin spent on the touch itself, before the water has begun to pour.
    // What follows is only show, so leaving in the middle can't lose the coin without draining the
    // pool.
    EXPECT_TRUE(play.steps.acrMoonPoolWaterDrained);
    EXPECT_FALSE(play.carries("coin"));
    EXPECT_TRUE(play.played(Sound::waterSplash1));
    play.wait(700ms);
    EXPECT_TRUE(play.played(Sound::pouringWater1));
    EXPECT_TRUE(play.hudShown()) << "the room stays live while it drains";
    // A touch while the water still sinks already climbs down.
    play.touchAndWait("pool");
    ASSERT_EQ(play.scene(), inside);
    EXPECT_EQ(play.game.settings.currentScene, inside);

    play.enter(moonPool);
    EXPECT_EQ(play.alphaOf(water), 0);
    play.touchAndWait("left");
    EXPECT_EQ(play.scene(), "scene_acr_courtyard_2");
}

TEST(AcropolisMoonPool, TheDoorsInsideOpenOnceAndOnlyTheItemsLeftShowLater) {
    GatePlay play;
    // Set by hand to skip the coin. The items behind the doors start at alpha 0 and appear with
    // the opening.
    play.steps.acrMoonPoolWaterDrained = true;
    play.enter(inside);
    EXPECT_EQ(play.alphaOf(cherubTablet), 0);
    play.touch("doors");
    EXPECT_TRUE(play.steps.acrMoonPoolInsideDoorsOpen);
    EXPECT_FALSE(play.areaLive("doors"));
    EXPECT_TRUE(play.played(Sound::stoneSlide4));
    play.wait(3100ms);
    EXPECT_EQ(play.find("images/objects/obj_acr_moon_pool_inside_door_left.jpg")->x, 7);
    EXPECT_EQ(play.find("images/objects/obj_acr_moon_pool_inside_door_right.jpg")->rotation, -5);

    play.touch(disc(4));
    EXPECT_TRUE(play.carries(disc(4)));
    EXPECT_EQ(play.said(), play.text(Text::takeBrassDisc));
    EXPECT_TRUE(play.steps.itemAcrTempleDoorBrassDisc4Taken);

    // On the second visit the doors are drawn open from the start: the slide isn't heard again and
    // the moving door picture is gone. The disc, already taken, stays away, while the tablet left
    // behind is there to take.
    play.enter(inside);
    EXPECT_EQ(play.timesPlayed(Sound::stoneSlide4), 1);
    EXPECT_FALSE(play.areaLive("doors"));
    EXPECT_EQ(play.alphaOf("images/objects/obj_acr_moon_pool_inside_door_left.jpg"), 0);
    EXPECT_EQ(play.alphaOf(disc(4)), 0);
    EXPECT_EQ(play.alphaOf(cherubTablet), 1);
    play.touch(cherubTablet);
    EXPECT_TRUE(play.carries(cherubTablet));

    play.touchAndWait("backButton");
    EXPECT_EQ(play.scene(), moonPool);
}

// --- The temple door ---

struct DoorPlay : GatePlay {
    // All six discs are carried so that a test can lay them in any order. The rope comes along as
    // the item that fits no slot.
    DoorPlay() {
        carry({"rope", "acr_temple_door_brass_disc_1", "acr_temple_door_brass_disc_2",
               "acr_temple_door_brass_disc_3", "acr_temple_door_brass_disc_4", "acr_temple_door_brass_disc_5",
               "acr_temple_door_brass_disc_6"});
    }
    // Touches the place, not a named object, so whatever lies on top there answers: the slot while
    // it is free, the disc once one has been laid on it.
    void touchSlot(int slot) {
        const auto centre = DiscDoor::slotCentre(slot);
        touchAt(centre.x, centre.y);
    }
    // A disc must be in hand before the slot is touched, and the wait matters when several are
    // laid in a row, because the next select needs the satchel settled. A failed select ends this
    // helper only.
    void lay(int number, int slot) {
        ASSERT_TRUE(select(disc(number))) << number;
        touchSlot(slot);
        wait(300ms);  // the satchel lays out what is left
    }
    // Disc n is stored at index n - 1. With at, a list that is too short throws instead of reading
    // past its end.
    const DiscPlacement& saved(int number) const {
        return game.settings.puzzleAcrTempleOutsideDoor.at(static_cast<std::size_t>(number - 1));
    }
    // Works out the slot from the saved place, not from the picture, so a swap that only moved the
    // pictures would be caught.
    int slotOf(int number) const { return DiscDoor::slotAt({saved(number).x, saved(number).y}); }
};

TEST(AcropolisTempleDoor, DiscsAreLaidOnAnyFreeSlotAndNothingElseGoesOn) {
    DoorPlay play;
    play.enter(templeOutside);
    play.touchAndWait("door");
    ASSERT_EQ(play.scene(), doorPuzzle);
    EXPECT_EQ(play.music(), "puzzle");
    play.touchSlot(2);
    EXPECT_EQ(play.said(), play.text(Text::somethingAppearsToBeMissing));
    ASSERT_TRUE(play.select("rope"));
    play.touchSlot(2);
    EXPECT_TRUE(play.saysWrongItem());

    play.lay(4, 1);
    // Laying a disc sets two steps, one for the disc and one for the slot. They are separate
    // because any disc may go on any slot: here tile 4 is placed, and the place taken is 1.
    EXPECT_TRUE(play.steps.acrTempleOutsideDoorPuzzleTile4Placed);
    EXPECT_TRUE(play.steps.acrTempleOutsideDoorPuzzleTilePlacedAt1);
    EXPECT_FALSE(play.carries(disc(4)));
    EXPECT_EQ(play.slotOf(4), 1);
    EXPECT_EQ(play.saved(4).angle, 180);
    EXPECT_EQ(play.find("images/puzzles/acr_temple_outside_door/4.png")->rotation, 180);
    EXPECT_TRUE(play.played(Sound::placeObject12));
    // Slot 1 is taken: a touch there reaches disc 4, which does nothing until all six lie on.
    const int sounds = static_cast<int>(play.player.soundsPlayed().size());
    // Disc 5 is in hand but the slot's own area is closed, so the touch falls on disc 4. Comparing
    // the number of sounds proves that it did nothing: one more for the select and none for the
    // touch.
    ASSERT_TRUE(play.select(disc(5)));
    play.touchSlot(1);
    EXPECT_TRUE(play.carries(disc(5)));
    EXPECT_EQ(static_cast<int>(play.player.soundsPlayed().size()), sounds + 1) << "only the satchel's click";
    EXPECT_EQ(play.alphaOf("glow"), 0);

    // Left and come back: the disc where it was, slot 1 still closed to others.
    play.touchAndWait("backButton");
    EXPECT_EQ(play.scene(), templeOutside);
    EXPECT_EQ(play.music(), "acropolis");
    EXPECT_EQ(play.alphaOf("images/puzzles/acr_temple_outside_door/4.png"), 1) << "the miniature";
    play.touchAndWait("door");
    EXPECT_EQ(play.find("images/puzzles/acr_temple_outside_door/4.png")->x, 327);
    EXPECT_EQ(play.alphaOf("images/puzzles/acr_temple_outside_door/5.png"), 0);
    EXPECT_FALSE(play.areaLive("slot1"));
    EXPECT_TRUE(play.areaLive("slot2"));
}

TEST(AcropolisTempleDoor, AllSixLaidOnAreSelectedTurnedAndSwappedUntilTheDoorOpens) {
    DoorPlay play;
    play.enter(templeOutside);
    play.touchAndWait("door");
    // Disc n on slot 7 - n: the last placement never solves, since no disc starts upright.
    for (int number = 1; number <= 6; ++number) play.lay(number, 7 - number);
    // The discs lie in reverse and none of them is upright. With every slot filled, the slot areas
    // are off and touches from here on reach the discs.
    EXPECT_FALSE(play.steps.acrTempleOutsideDoorPuzzleSolved);
    for (int slot = 1; slot <= 6; ++slot) EXPECT_FALSE(play.areaLive("slot" + std::to_string(slot)));

    // A first touch selects, a second turns a quarter; a 270 disc turns on to 0.
    play.touch("disc1");
    EXPECT_EQ(play.alphaOf("glow"), 1);
    EXPECT_TRUE(play.played(Sound::stoneTouch));
    play.touch("disc1");
    EXPECT_EQ(play.alphaOf("glow"), 0);
    // Disc 1 started at 270, so one quarter brings it round to 0. The saved angle is already final
    // while the picture has yet to turn; the picture is checked only after the wait.
    EXPECT_EQ(play.saved(1).angle, 0) << "saved as the turn starts";
    EXPECT_TRUE(play.played(Sound::gear2));
    // Selected again in the very instant the turn began, before the picture has moved: the second touch
    // only lets go, so the saved angle and the picture still agree when the turn ends.
    play.touch("disc1");
    play.touch("disc1");
    EXPECT_EQ(play.timesPlayed(Sound::gear2), 1);
    EXPECT_EQ(play.saved(1).angle, 0);
    play.wait(600ms);
    EXPECT_EQ(play.find("images/puzzles/acr_temple_outside_door/1.png")->rotation, 0);

    // Selected, then another touched: the two change places, each keeping its angle.
    play.touch("disc1");
    play.touch("disc6");
    EXPECT_EQ(play.slotOf(1), 1);
    EXPECT_EQ(play.slotOf(6), 6);
    EXPECT_EQ(play.saved(6).angle, 270);
    EXPECT_EQ(play.find("disc1")->x, DiscDoor::slotCentre(1).x) << "the touch circle moves with it";
    // Disc 2 lies on slot 5 and disc 5 on slot 2, and likewise 3 and 4, so two swaps put the
    // remaining four right. After a swap nothing stays selected, and each pair starts with a fresh
    // selection.
    play.touch("disc2");
    play.touch("disc5");
    play.touch("disc3");
    play.touch("disc4");
    // One quarter takes two touches, the first to select and the second to turn, and the turn lets
    // go of the disc again. The wait lets the picture arrive before the next pair; without it the
    // second touch would only let go, as shown above.
    auto turn = [&play](int number, int quarters) {
        for (int quarter = 0; quarter < quarters; ++quarter) {
            play.touch("disc" + std::to_string(number));
            play.touch("disc" + std::to_string(number));
            play.wait(600ms);
        }
    };
    turn(2, 3);
    turn(3, 2);
    turn(4, 2);
    turn(5, 3);
    EXPECT_FALSE(play.steps.acrTempleOutsideDoorPuzzleSolved);
    // Disc 1 was turned before the swaps, so only disc 6 is left at 270 and this single quarter
    // solves the door. The check just before makes sure that nothing solved it earlier.
    turn(6, 1);
    EXPECT_TRUE(play.steps.acrTempleOutsideDoorPuzzleSolved);
    EXPECT_TRUE(play.played(Sound::unlock1));
    EXPECT_FALSE(play.hudShown());

    play.wait(1200ms);
    ASSERT_EQ(play.scene(), templeOutside);
    EXPECT_EQ(play.music(), "acropolis");
    // The open step is set as soon as the room is shown, ahead of the sound and the movement. The
    // silence checked next and the sound 700 ms later pin that order down.
    EXPECT_TRUE(play.steps.acrTempleOutsideDoorOpen);
    EXPECT_FALSE(play.played(Sound::largeDoorsOpen));
    play.wait(700ms);
    EXPECT_TRUE(play.played(Sound::largeDoorsOpen));
    play.touchAndWait("door");
    EXPECT_EQ(play.scene(), "scene_acr_temple_1");
}

// A stop between the solve and the room: the door opens the next time the room is shown.
TEST(AcropolisTempleDoor, ASolveSavedBeforeTheRoomWasShownOpensTheDoorOnTheNextVisit) {
    GatePlay play;
    play.steps.acrTempleOutsideDoorPuzzleSolved = true;
    play.enter(templeOutside);
    EXPECT_TRUE(play.steps.acrTempleOutsideDoorOpen);
    play.wait(1200ms);
    EXPECT_EQ(play.alphaOf(doorOpen), 1);
    // The second visit finds the door already marked open, so it isn't opened again and its sound
    // stays at one.
    play.enter(templeOutside);
    EXPECT_EQ(play.timesPlayed(Sound::largeDoorsOpen), 1);
}

// A stop between the last move's save and the solve's: the door, shown again, solves at once and then
// takes no move.
TEST(AcropolisTempleDoor, ADoorLeftSolvedButUnmarkedSolvesWhenShownAndTakesNoMoreMoves) {
    DoorPlay play;
    auto& steps = play.steps;
    // Pointers to the steps let one loop set all twelve: six say which discs are laid, six which
    // slots are taken. Both halves are needed to match a door on which every disc lies in place.
    for (bool* laid :
         {&steps.acrTempleOutsideDoorPuzzleTile1Placed, &steps.acrTempleOutsideDoorPuzzleTile2Placed,
          &steps.acrTempleOutsideDoorPuzzleTile3Placed, &steps.acrTempleOutsideDoorPuzzleTile4Placed,
          &steps.acrTempleOutsideDoorPuzzleTile5Placed, &steps.acrTempleOutsideDoorPuzzleTile6Placed,
          &steps.acrTempleOutsideDoorPuzzleTilePlacedAt1, &steps.acrTempleOutsideDoorPuzzleTilePlacedAt2,
          &steps.acrTempleOutsideDoorPuzzleTilePlacedAt3, &steps.acrTempleOutsideDoorPuzzleTilePlacedAt4,
          &steps.acrTempleOutsideDoorPuzzleTilePlacedAt5, &steps.acrTempleOutsideDoorPuzzleTilePlacedAt6})
        *laid = true;
    // Each disc is put on the centre of its own slot with angle 0, the solved state. Only the
    // solved step is left unset, which is the gap this test is about.
    for (int number = 1; number <= 6; ++number) {
        const auto centre = DiscDoor::slotCentre(number);
        play.game.settings.puzzleAcrTempleOutsideDoor.at(static_cast<std::size_t>(number - 1)) = {
            centre.x, centre.y, 0};
    }
    play.enter(doorPuzzle);
    EXPECT_TRUE(play.steps.acrTempleOutsideDoorPuzzleSolved);
    EXPECT_TRUE(play.played(Sound::unlock1));
    // Taken after the solve's own sound, so that any select, turn or swap caused by the two
    // touches would show as one more. Disc 2 must also still lie on slot 2.
    const int sounds = static_cast<int>(play.player.soundsPlayed().size());
    play.touch("disc2");
    play.touch("disc3");
    EXPECT_EQ(static_cast<int>(play.player.soundsPlayed().size()), sounds);
    EXPECT_EQ(play.slotOf(2), 2);
    play.wait(1500ms);
    EXPECT_EQ(play.scene(), templeOutside);
}

// --- The ledges ---

TEST(AcropolisLedges, OnlyTheHookTakesTheRopeThenBothLeadDownWhateverIsInHand) {
    GatePlay play;
    play.carry({"rope", "axe"});
    play.enter(ledge1);
    // The rope at the cliff edge gets the edge's own remark and not the wrong-item reply, and it
    // stays in the satchel; the hook is where it belongs.
    ASSERT_TRUE(play.select("rope"));
    play.touch("cliffEdge");
    EXPECT_EQ(play.said(), play.text(Text::acrLedge1Cliff));
    ASSERT_TRUE(play.select("axe"));
    play.touch("hook");
    EXPECT_TRUE(play.saysWrongItem());
    ASSERT_TRUE(play.select("rope"));
    play.touch("hook");
    EXPECT_TRUE(play.steps.acrLedge1RopePlaced);
    EXPECT_FALSE(play.carries("rope"));
    EXPECT_TRUE(play.played(Sound::clothShort));
    EXPECT_EQ(play.scene(), ledge1) << "tying it on does not climb";
    play.wait(300ms);
    EXPECT_EQ(play.alphaOf(rope), 1);

    // Once the rope hangs, the hook and the edge do the same. They are touched by place because
    // the second touch comes when the first has already started the slide. The axe is taken in
    // hand each time to show that an unfitting item no longer matters.
    for (auto [way, centre] : {std::pair{"hook", engine::Point{517, 303}}, {"cliffEdge", {616, 558}}}) {
        play.enter(ledge1);
        ASSERT_TRUE(play.select("axe"));
        play.touchAt(centre.x, centre.y);
        play.touchAt(centre.x, centre.y);  // a second touch while the slide runs starts nothing
        play.wait(2000ms);
        EXPECT_EQ(play.scene(), ledge2) << way;
        EXPECT_TRUE(play.steps.acrLedge2Found);
        play.touchAndWait("rope");
        EXPECT_EQ(play.scene(), ledge1);
    }
    // Two rounds went down and came up once each. A second touch that had started another slide
    // would make the count 3 or 4.
    EXPECT_EQ(play.timesPlayed(Sound::ropeDown1), 2);
    EXPECT_EQ(play.timesPlayed(Sound::ropeUp1), 2);
    play.touchAndWait("backToCourtyard1");
    EXPECT_EQ(play.scene(), "scene_acr_courtyard_1");
}

TEST(AcropolisLedges, TheAxeBouncesOffAndTheShearsCutTheVinesInTwoStrokes) {
    GatePlay play;
    play.carry({"axe", "hedge_shears", "rope"});
    play.enter(ledge2);
    play.touch("vines");
    EXPECT_EQ(play.said(), play.text(Text::vinesBlockingCave));
    EXPECT_TRUE(play.played(Sound::cutBushes4));
    ASSERT_TRUE(play.select("rope"));
    play.touch("vines");
    EXPECT_TRUE(play.saysWrongItem());

    ASSERT_TRUE(play.select("axe"));
    play.touch("vines");
    // The axe isn't refused like the rope: it has its own line and a sound of its own, and it
    // leaves both vine steps unset. It is tried again between the two strokes, to show that the
    // half-cut vines treat it the same way.
    EXPECT_EQ(play.said(), play.text(Text::wrongItemMessage1));
    EXPECT_EQ(play.timesPlayed(Sound::cutBushes2), 1);
    ASSERT_TRUE(play.select("hedge_shears"));
    play.touch("vines");
    EXPECT_TRUE(play.steps.acrLedge2Vines1Cut);
    EXPECT_TRUE(play.holds("hedge_shears")) << "still in hand for the second stroke";
    play.wait(300ms);
    EXPECT_EQ(play.alphaOf(upperVines), 0);
    ASSERT_TRUE(play.select("axe"));
    play.touch("vines");
    EXPECT_EQ(play.timesPlayed(Sound::cutBushes2), 2);
    EXPECT_FALSE(play.steps.acrLedge2Vines2Cut);
    ASSERT_TRUE(play.select("hedge_shears"));
    play.touch("vines");
    EXPECT_TRUE(play.steps.acrLedge2Vines2Cut);
    // The shears must last for two strokes: kept after the first, since the second needs them, and
    // used up only when the lower vines fall.
    EXPECT_FALSE(play.carries("hedge_shears"));

    // With both vines cut the area has turned into the way to the cave, and the item in hand is no
    // longer looked at.
    ASSERT_TRUE(play.select("axe"));
    play.touchAndWait("vines");
    EXPECT_EQ(play.scene(), "scene_acr_ledge_2_cave_1");
    play.enter(ledge2);
    EXPECT_EQ(play.alphaOf(lowerVines), 0);
    EXPECT_EQ(play.alphaOf(upperVines), 0);
}

TEST(AcropolisLedges, TheFedBirdFliesOffOnceAndALeaveDuringTheWaitStillFindsItGone) {
    // Adds 1 for each of the six stance pictures that is fully shown. The sum is 1 while the bird
    // sits and 0 once it has gone; 2 would mean that two stances overlap.
    auto posesShown = [](GatePlay& play) {
        int shown = 0;
        for (int pose = 1; pose <= 6; ++pose)
            shown +=
                play.alphaOf("images/objects/obj_acr_ledge_2_bird_" + std::to_string(pose) + ".jpg") == 1;
        return shown;
    };
    for (bool stayed : {true, false}) {
        GatePlay play;
        play.enter(ledge2);
        EXPECT_EQ(posesShown(play), 1) << "one stance at a time";
        play.touchAndWait("nest");
        EXPECT_EQ(play.scene(), "scene_acr_ledge_2_bird_nest");

        // Fed: the flight is saved as the ledge comes on screen, before its 600 ms wait.
        play.steps.acrLedge2SeedsPlaced = true;
        // The fade is started directly and then watched in steps of 25 ms, for at most 40 of them,
        // one second in all. The loop stops as soon as the flight is saved, which leaves the short
        // wait before the flight still to come. A longer fixed wait could run past it.
        play.game.core.fadeToScene(ledge2);
        for (int tick = 0; tick < 40 && !play.steps.acrLedge2BirdFlownAway; ++tick) play.wait(25ms);
        ASSERT_TRUE(play.steps.acrLedge2BirdFlownAway);
        EXPECT_EQ(play.alphaOf(firstPose), 1) << "still, about to fly";
        // The nest is closed while the bird is about to leave, so a touch can't lead away in that
        // moment, and it opens again once the bird is off. The display stays up all the while.
        EXPECT_FALSE(play.areaLive("nest"));
        EXPECT_TRUE(play.hudShown());
        if (stayed) {
            play.wait(700ms);
            EXPECT_EQ(play.alphaOf(firstPose), 0);
            EXPECT_EQ(play.alphaOf("flyingBird"), 1);
            EXPECT_TRUE(play.played(Sound::birdsChirpingFlying));
            EXPECT_TRUE(play.areaLive("nest"));
        } else {
            // Leaves during the wait before the flight. The step is already saved, so the sound is
            // never heard in this round, yet the bird must not be back on the next visit.
            play.game.core.fadeToScene(ledge1);
            play.wait(1500ms);
            EXPECT_EQ(play.scene(), ledge1);
            EXPECT_FALSE(play.played(Sound::birdsChirpingFlying)) << "the flight ends with the ledge";
        }
        play.enter(ledge2);
        // The wait is far longer than the delay before a flight, so a second flight would have
        // begun by now and shown up in the count: 1 if the first was watched, 0 if the ledge was
        // left early.
        play.wait(3000ms);
        EXPECT_EQ(posesShown(play), 0);
        EXPECT_EQ(play.alphaOf("flyingBird"), 0);
        EXPECT_EQ(play.timesPlayed(Sound::birdsChirpingFlying), stayed ? 1 : 0);
        play.touchAndWait("nest");
        EXPECT_EQ(play.scene(), "scene_acr_ledge_2_bird_nest");
    }
}

}  // namespace
}  // namespace velmoria::testing
