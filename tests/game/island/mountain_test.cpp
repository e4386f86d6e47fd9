// The mountain played by touch: the gate's statues and its two ways of opening, the trails and their
// sculpture pair with the plant passage's cut-scene, the overlook's telescope, ring sculpture and
// eyepiece view; and the rules of the three sculptures.
#include <algorithm>

#include "game/house/house_play.hpp"
#include "game/scenes/island/mountain/sculptures.hpp"
#include "support/dial_turn.hpp"

namespace velmoria::testing {
namespace {

using game::RingSculpture;
using game::Sound;
using game::Text;
using game::TrailSculpture;

// The rooms the mountain leads to that other parts of the island build; where they are not yet
// defined, a plain room stands in for them.
Player::Options withNeighbours() {
    return withStandIns(
        {"scene_island_trail_1", "scene_island_house_front_yard", "scene_island_house_side_yard"});
}

// The reference from settings() is the live object, so a test can write saved angles before it
// enters a room, and the room is then built from them. After a move, the same reference shows what
// was saved.
class MountainPlay : public HousePlay {
public:
    MountainPlay() : HousePlay(withNeighbours()) {}
    // The name before :: is looked up only among namespaces and types, so game::Settings still
    // means the namespace although the body uses the member called game.
    game::Settings& settings() { return game.settings; }
    bool hasPhoto(std::string_view id) const {
        const auto& photos = game.slideshow;
        return std::find(photos.begin(), photos.end(), id) != photos.end();
    }
};

// --- The rules ---

TEST(MountainRingSculpture, CoupledRingsFollowTheDraggedOneAndOnlyAllUprightSolves) {
    // Each ring drags another along. Ring 1 turned by -40 moves ring 3 by -120, from 240 to 120.
    // Ring 3 turned by -120 moves ring 2 by +360, which brings it back to 100. Ring 2 moves
    // nothing else, so it can be set last without spoiling the other two.
    auto rings = RingSculpture::fromSaved(std::vector<double>{40, 100, 240});
    rings.turn(1, -40);  // ring 3 follows three times as far, the same way
    rings.release();
    EXPECT_EQ(rings.angles(), (std::array<double, 3>{0, 100, 120}));
    EXPECT_FALSE(rings.isSolved());
    rings.turn(3, -120);  // ring 2 turns a whole turn the other way
    rings.release();
    EXPECT_EQ(rings.angles(), (std::array<double, 3>{0, 100, 0}));
    EXPECT_FALSE(rings.isSolved());
    rings.turn(2, -100);  // ring 2 alone
    rings.release();
    EXPECT_EQ(rings.angles(), (std::array<double, 3>{0, 0, 0}));
    EXPECT_TRUE(rings.isSolved());

    struct Case {
        std::array<double, 3> angles;
        bool solved;
    };
    // The tolerance is three degrees either side of upright with the limit included: 357 and 3
    // pass, 356.9 and 3.1 do not. One ring outside it is enough to fail, as the 5 in the third
    // case shows.
    for (const Case& each : {Case{{358, 2, 360}, true}, Case{{357, 3, 0}, true}, Case{{1, 359, 5}, false},
                             Case{{356.9, 0, 0}, false}, Case{{0, 3.1, 0}, false}}) {
        auto sculpture = RingSculpture::fromSaved(each.angles);
        EXPECT_EQ(sculpture.isSolved(), each.solved)
            << each.angles[0] << " " << each.angles[1] << " " << each.angles[2];
    }
    // An angle of exactly 360 is kept, while 720 and -360 both come back as 0. An upright ring may
    // therefore be stored as 0 or as 360, and the solved check has to accept both.
    for (auto [turned, kept] :
         {std::pair{725.0, 5.0}, {-90.0, 270.0}, {360.0, 360.0}, {-360.0, 0.0}, {720.0, 0.0}})
        EXPECT_EQ(RingSculpture::withinTurn(turned), kept) << turned;
}

TEST(MountainTrailSculpture, DialsTurnAnEighthAndADamagedAngleStaysStill) {
    auto sculpture = TrailSculpture::fromSaved(std::vector<int>{315, 0});
    // The target is 360 and not 0, so that the dial goes on the last eighth in the same direction
    // instead of spinning back through 315 degrees. Only when the turn is over does turned() store
    // it as 0.
    ASSERT_EQ(sculpture.tapTarget(1), 360);
    sculpture.turned(1, 360);
    EXPECT_EQ(sculpture.angle(1), 0);
    // Dials move in steps of 45, so 30 is no position a dial can stop at, and the tap gets no
    // target. A saved 360 is refused in the same way, because a finished turn is stored as 0.
    EXPECT_EQ(TrailSculpture::fromSaved(std::vector<int>{30, 0}).tapTarget(1), std::nullopt);
    EXPECT_EQ(TrailSculpture::fromSaved(std::vector<int>{0, 360}).tapTarget(2), std::nullopt);
    EXPECT_TRUE(TrailSculpture::fromSaved(std::vector<int>{90, 225}).shows(TrailSculpture::trail1Solution));
}

// --- The gate ---

constexpr engine::Point gate{515, 345};
constexpr engine::Point leftStatue{250, 340};
constexpr engine::Point lowerEdge{512, 640};

TEST(MountainGate, ShutTheStatuesCrossTheirSwordsAtEveryTouchAndTheEdgeLeadsDown) {
    MountainPlay play;
    play.enter("scene_island_mountain_gate");
    auto* leftArm = play.find("images/objects/obj_island_mountain_gate_arm_1.png");
    auto* rightSword = play.find("images/objects/obj_island_mountain_gate_sword_2.png");
    ASSERT_NE(leftArm, nullptr);
    ASSERT_NE(rightSword, nullptr);
    // One touch adds two grinds and two clanks. The swords are crossed within 200 ms and the arm
    // is back at its resting 30 degrees by 1400 ms.
    play.touchAt(gate.x, gate.y);
    play.wait(200ms);
    EXPECT_EQ(leftArm->rotation, -20);
    EXPECT_EQ(rightSword->rotation, -60);
    EXPECT_EQ(play.timesPlayed(Sound::stoneGrindIn), 2);
    EXPECT_EQ(play.timesPlayed(Sound::metalClank), 2);
    EXPECT_EQ(play.said(), play.text(Text::islandMountainGateTouchGate));
    play.wait(1200ms);
    EXPECT_EQ(leftArm->rotation, 30);
    EXPECT_EQ(rightSword->x, 858);
    EXPECT_EQ(play.timesPlayed(Sound::stoneGrindOut), 2);
    // Half-way back, a new touch swings them again from where they are.
    play.touchAt(gate.x, gate.y);
    // After 400 ms the arms are on their way back, so the next touch starts from an angle between
    // -20 and 30. The arm must still reach -20, and the three touches together make six grinds.
    play.wait(400ms);
    play.touchAt(gate.x, gate.y);
    play.wait(200ms);
    EXPECT_EQ(leftArm->rotation, -20);
    EXPECT_EQ(play.timesPlayed(Sound::stoneGrindIn), 6);
    EXPECT_FALSE(play.steps.islandMountainGateDoorsOpen);
    play.wait(1500ms);

    play.touchAt(leftStatue.x, leftStatue.y);
    EXPECT_EQ(play.said(), play.text(Text::islandMountainGateStatue));
    play.touchAt(lowerEdge.x, lowerEdge.y);
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), "scene_island_trail_1");
}

TEST(MountainGate, WalkingDownFromTheTrailOpensItOnceAndTheChainThenPassesItBy) {
    MountainPlay play;
    play.enter("scene_island_mountain_trail_1");
    play.touchAt(530, 550);  // the path down
    // The step is already set while the trail is being left, before the gate is on screen. The
    // gate needs it on arrival to know that the player came from above and to open the doors.
    play.wait(600ms);
    EXPECT_TRUE(play.steps.islandMountainGateComingFromMountain);
    play.wait(500ms);
    ASSERT_EQ(play.scene(), "scene_island_mountain_gate");
    EXPECT_TRUE(play.steps.islandMountainGateDoorsOpen);
    // The HUD stays up for this opening, unlike the one in the door chain, where the room is shut
    // to the player until it moves on.
    EXPECT_TRUE(play.hudShown());
    auto* leftDoor = play.find("images/objects/obj_island_mountain_gate_door_left.png");
    ASSERT_NE(leftDoor, nullptr);
    play.wait(3200ms);
    EXPECT_EQ(leftDoor->alpha, 0);
    EXPECT_EQ(leftDoor->x, 348);
    EXPECT_TRUE(play.played(Sound::largeDoorsOpen));

    // The chain's step set later runs no link here: the gate is simply open and leads up.
    play.steps.islandHouseBackDoorOpen = true;
    // With the doors already open, entering again shows them gone at once. If the chain ran here,
    // the HUD would be hidden and the player would be carried off to the side yard.
    play.enter("scene_island_mountain_gate");
    EXPECT_EQ(play.find("images/objects/obj_island_mountain_gate_door_left.png")->alpha, 0);
    EXPECT_TRUE(play.hudShown());
    play.touchAt(gate.x, gate.y);
    play.wait(2500ms);
    EXPECT_EQ(play.scene(), "scene_island_mountain_trail_1");
}

TEST(MountainGate, TheDoorChainOpensItWithTheRoomShutAndGoesOnToTheSideYard) {
    MountainPlay play;
    play.steps.islandHouseBackDoorOpen = true;
    // Popups are held back before the room is entered, as they would be in the middle of a chain.
    // The room has to keep them held through the opening and release them itself near the end.
    play.game.preventPopups = true;
    play.enter("scene_island_mountain_gate");
    EXPECT_TRUE(play.steps.islandMountainGateDoorsOpen);
    // The open doors are in the save file on entry, before the animation has run, so a game
    // stopped in the middle of it does not lose the opening.
    EXPECT_NE(play.player.savedFile("table_steps.json").find("\"islandMountainGateDoorsOpen\":true"),
              std::string::npos);
    EXPECT_FALSE(play.hudShown());
    // Both touches would normally do something: the gate would lead up to the trail and the lower
    // edge down to the other one. Three seconds later the scene is unchanged and no statue has
    // moved, so neither was heard.
    play.touchAt(gate.x, gate.y);
    play.touchAt(lowerEdge.x, lowerEdge.y);
    play.wait(3000ms);
    EXPECT_EQ(play.scene(), "scene_island_mountain_gate");
    EXPECT_TRUE(play.game.preventPopups);
    EXPECT_EQ(play.timesPlayed(Sound::stoneGrindIn), 0);
    play.wait(2000ms);
    EXPECT_FALSE(play.game.preventPopups);
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), "scene_island_house_side_yard");
}

// --- The trails and their sculptures ---

constexpr engine::Point sculptureCentre{512, 384};
constexpr engine::Point innerGrip{512, 384 - 120};
constexpr engine::Point outerGrip{512, 384 - 190};

// A tap on a dial's grip wherever the dial now stands.
void tapDial(MountainPlay& play, int dial) {
    // The grip is looked up anew for each tap because it travels round with its dial; a fixed
    // point would miss it after the first turn.
    auto* grip = play.find(dial == 1 ? "dial1Grip" : "dial2Grip");
    // A failed ASSERT returns from this helper only, and the calling test carries on. That is why
    // the null check stands directly before the pointer is used.
    ASSERT_NE(grip, nullptr);
    play.player.tapOn(*grip);
}

void setDials(MountainPlay& play, int dial, int taps) {
    for (int tap = 0; tap < taps; ++tap) {
        tapDial(play, dial);
        // A turn lasts 300 ms, and a tap during it only asks for the same target again. Waiting
        // 320 ms makes every tap count as a full eighth.
        play.wait(320ms);
    }
}

TEST(MountainTrailSculptures, EachSolvesAloneAndThePairCompletesOnTheSecondWithTheCutSceneToTheSideYard) {
    struct Case {
        const char* first;
        int firstTaps1, firstTaps2;
        const char* second;
        int secondTaps1, secondTaps2;
        bool cameFromTrail1;
    };
    // The taps are counted from dials at 0. Trail 1 is solved at 90 and 225, which is two taps and
    // five. Both orders are played because the step telling the side yard where the player came
    // from depends on which sculpture completes the pair.
    for (const Case& each : {Case{"scene_island_mountain_trail_2_sculpture_puzzle", 4, 2,
                                  "scene_island_mountain_trail_1_sculpture_puzzle", 2, 5, true},
                             Case{"scene_island_mountain_trail_1_sculpture_puzzle", 2, 5,
                                  "scene_island_mountain_trail_2_sculpture_puzzle", 4, 2, false}}) {
        SCOPED_TRACE(each.second);
        MountainPlay play;
        // The photo is put in by hand so that its removal can be seen: completing the pair takes
        // it out of the slideshow.
        play.game.slideshow.emplace_back("island_mountain_overlook_telescope");
        play.enter(each.first);
        setDials(play, 1, each.firstTaps1);
        setDials(play, 2, each.firstTaps2);
        // The two steps are added as numbers, so a sum of 1 means exactly one is set, whichever
        // sculpture this case began with. One solve alone must not start the cut-scene, and the
        // scene stays where it was.
        EXPECT_EQ(play.steps.islandMontainTrail1SculpturePuzzleSolved +
                      play.steps.islandMontainTrail2SculpturePuzzleSolved,
                  1);
        EXPECT_EQ(play.scene(), each.first);
        play.pressKey("escape");
        play.wait(1000ms);
        play.enter(each.second);
        setDials(play, 1, each.secondTaps1);
        // The last tap is held back from setDials so that the checks can run 310 ms after it, just
        // past the end of the turn and before the scene changes.
        setDials(play, 2, each.secondTaps2 - 1);
        tapDial(play, 2);
        play.wait(310ms);
        EXPECT_TRUE(play.played(Sound::unlock2));
        EXPECT_FALSE(play.hudShown());
        EXPECT_FALSE(play.hasPhoto("island_mountain_overlook_telescope"));
        EXPECT_EQ(play.steps.islandHouseSideYardCameFromMontainTrail1, each.cameFromTrail1);
        play.pressKey("escape");  // no longer heard
        play.wait(600ms);
        EXPECT_TRUE(play.game.preventPopups);
        play.wait(500ms);
        EXPECT_EQ(play.scene(), "scene_island_house_side_yard");

        // Back on the sculpture afterwards: the dials stand solved and take no taps.
        play.enter(each.first);
        tapDial(play, 1);
        EXPECT_EQ(play.said(), play.text(Text::noMoreUse));
        play.wait(400ms);
        EXPECT_TRUE(play.steps.islandMontainTrail1SculpturePuzzleSolved &&
                    play.steps.islandMontainTrail2SculpturePuzzleSolved);
        play.pressKey("escape");
        play.wait(1000ms);
        // The std::string makes this a comparison of text. Two plain char pointers would be
        // compared by address.
        EXPECT_EQ(play.scene(), each.first == std::string("scene_island_mountain_trail_1_sculpture_puzzle")
                                    ? "scene_island_mountain_trail_1"
                                    : "scene_island_mountain_trail_2");
    }
}

TEST(MountainTrailSculptures, TurnsAreSavedAtTheirEndAndTurningAwayClearsTheSolve) {
    MountainPlay play;
    // Dial 2 starts one eighth short of the solution, so a single turn from 180 to 225 solves it.
    play.settings().puzzleIslandMountainTrail1Sculpture = {90, 180};
    play.enter("scene_island_mountain_trail_1_sculpture_puzzle");
    tapDial(play, 2);
    play.wait(100ms);
    tapDial(play, 2);  // during the turn: the same target again
    play.wait(350ms);
    // Two taps have moved the dial by one step. Had the second been added to the first, the saved
    // angle would be 270.
    EXPECT_EQ(play.settings().puzzleIslandMountainTrail1Sculpture, (std::vector<int>{90, 225}));
    EXPECT_TRUE(play.steps.islandMontainTrail1SculpturePuzzleSolved);
    // The first of these taps already leaves the solution, and the step is cleared with it: a
    // solve on one sculpture alone is not final and can be undone.
    setDials(play, 2, 3);  // 225 on round past 315 to 0
    EXPECT_EQ(play.settings().puzzleIslandMountainTrail1Sculpture, (std::vector<int>{90, 0}));
    EXPECT_FALSE(play.steps.islandMontainTrail1SculpturePuzzleSolved);
    EXPECT_EQ(play.find("dial2")->rotation, 0);

    // A damaged angle leaves its dial still.
    play.settings().puzzleIslandMountainTrail1Sculpture = {90, 100};
    play.enter("scene_island_mountain_trail_1_sculpture_puzzle");
    tapDial(play, 2);
    play.wait(400ms);
    EXPECT_EQ(play.settings().puzzleIslandMountainTrail1Sculpture, (std::vector<int>{90, 100}));
    // The dial was tapped five times before the damaged angle was loaded, twice at the start and
    // three times by setDials. A sixth sound could only come from the tap on the damaged dial.
    EXPECT_FALSE(play.played(Sound::pinIn) && play.timesPlayed(Sound::pinIn) > 5);

    // The trail's miniature shows the saved angles.
    play.pressKey("escape");
    play.wait(1000ms);
    ASSERT_EQ(play.scene(), "scene_island_mountain_trail_1");
    // find() gives the general object type, so the cast is needed to reach the children. It yields
    // null if the object is missing or is no group, and the ASSERT covers both.
    auto* miniature = dynamic_cast<engine::Group*>(play.find("sculptureMiniature"));
    ASSERT_NE(miniature, nullptr);
    ASSERT_EQ(miniature->count(), 2U);
    EXPECT_EQ(miniature->at(0).rotation, 90);
    // The miniature draws whatever angle is saved, even the 100 that the puzzle itself will not
    // turn.
    EXPECT_EQ(miniature->at(1).rotation, 100);
}

// A turn of the other dial still running when the pair completes is stopped where it was saved, so
// its end cannot clear the solve after the telescope's photo is gone.
TEST(MountainTrailSculptures, CompletingThePairStopsATurnStillRunning) {
    MountainPlay play;
    // With trail 2 already solved, solving trail 1 completes the pair at once.
    play.steps.islandMontainTrail2SculpturePuzzleSolved = true;
    play.settings().puzzleIslandMountainTrail1Sculpture = {90, 180};
    play.enter("scene_island_mountain_trail_1_sculpture_puzzle");
    tapDial(play, 2);  // completes at 300 ms
    play.wait(100ms);
    tapDial(play, 1);  // would end at 400 ms, turned away
    // This is 350 ms after the first tap: dial 2 has landed on 225 and completed the pair, while
    // dial 1 is still 50 ms short of 135. The next wait goes past the moment when its turn would
    // have ended and been saved.
    play.wait(250ms);
    ASSERT_TRUE(play.played(Sound::unlock2));
    play.wait(200ms);
    EXPECT_EQ(play.settings().puzzleIslandMountainTrail1Sculpture, (std::vector<int>{90, 225}));
    EXPECT_TRUE(play.steps.islandMontainTrail1SculpturePuzzleSolved);
    // The dial is put back to its saved 90, not left at the angle it had reached.
    EXPECT_EQ(play.find("dial1")->rotation, 90);
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), "scene_island_house_side_yard");
    EXPECT_TRUE(play.steps.islandMontainTrail1SculpturePuzzleSolved);
}

// --- The overlook ---

constexpr engine::Point stand{775, 300};

// Lets time pass until the scene is on screen (a zoom's length depends on its fades).
void waitForScene(MountainPlay& play, std::string_view scene) {
    // The wait is capped at 100 steps of 50 ms, five seconds in all, so a scene that never comes
    // fails the ASSERT below instead of hanging the test.
    for (int step = 0; step < 100 && play.scene() != scene; ++step) play.wait(50ms);
    ASSERT_EQ(play.scene(), scene);
}
constexpr engine::Point sculpture{503, 364};

TEST(MountainOverlook, TheStandTakesOnlyTheTelescopeAndThenLooksThroughIt) {
    MountainPlay play;
    play.carry({"telescope", "wood_mallet"});
    play.enter("scene_island_mountain_overlook");
    play.touchAt(stand.x, stand.y);
    EXPECT_EQ(play.said(), play.text(Text::somethingAppearsToBeMissing));
    ASSERT_TRUE(play.select("wood_mallet"));
    play.touchAt(stand.x, stand.y);
    EXPECT_TRUE(play.saysWrongItem());
    EXPECT_FALSE(play.steps.islandMountainOverlookTelescopePlaced);
    ASSERT_TRUE(play.select("telescope"));
    play.touchAt(stand.x, stand.y);
    EXPECT_TRUE(play.steps.islandMountainOverlookTelescopePlaced);
    EXPECT_TRUE(play.played(Sound::placeObject7));
    EXPECT_EQ(std::count(play.game.items.begin(), play.game.items.end(), "telescope"), 0);
    EXPECT_EQ(play.find("telescope")->alpha, 1);
    play.wait(500ms);

    // Every look plays the whole view; only the first takes the photo.
    for (int look = 0; look < 2; ++look) {
        play.touchAt(stand.x, stand.y);
        waitForScene(play, "scene_island_mountain_overlook_telescope_clue");
        EXPECT_FALSE(play.hudShown());
        auto* back = play.find("backButton");
        play.wait(7000ms);
        // On the second look the step is set from the first, so only look 0 can show that it is
        // not set too early.
        EXPECT_FALSE(play.steps.islandMountainOverlookTelescopeClueFound && look == 0);
        play.wait(1500ms);  // 7.9 s after it was shown
        EXPECT_TRUE(play.steps.islandMountainOverlookTelescopeClueFound);
        EXPECT_EQ(back->alpha, 0);
        play.wait(3000ms);
        EXPECT_EQ(back->alpha, 1);
        EXPECT_TRUE(play.hudShown());
        play.wait(5000ms);  // the camera's swing away
        play.touch("backButton");
        play.wait(1000ms);
        EXPECT_EQ(play.scene(), "scene_island_mountain_overlook");
    }
    EXPECT_EQ(std::count(play.game.slideshow.begin(), play.game.slideshow.end(),
                         "island_mountain_overlook_telescope"),
              1);

    // The escape key leaves the view before its photo, and the next look takes it.
    play.steps.islandMountainOverlookTelescopeClueFound = false;
    // Both the step and the slideshow are reset, which makes the next look count as a first one.
    play.game.slideshow.clear();
    play.touchAt(stand.x, stand.y);
    play.wait(3000ms);
    play.pressKey("escape");
    // Ten seconds run well past the 7.9 s at which the photo would have been taken, so a timer
    // still alive after leaving the view would show up here.
    play.wait(10000ms);
    EXPECT_EQ(play.scene(), "scene_island_mountain_overlook");
    EXPECT_FALSE(play.steps.islandMountainOverlookTelescopeClueFound);
    EXPECT_FALSE(play.hasPhoto("island_mountain_overlook_telescope"));
}

constexpr engine::Point ringCentre{512, 384};

TEST(MountainOverlookSculpture, ThreeDragsLineTheRingsUpAndTheyFallAwayForThePhotoAndTheTooltip) {
    MountainPlay play;
    play.enter("scene_island_mountain_overlook");
    EXPECT_EQ(play.find("ring3")->rotation, 240);
    play.touchAt(sculpture.x, sculpture.y);
    play.wait(2500ms);
    ASSERT_EQ(play.scene(), "scene_island_mountain_overlook_sculpture_puzzle");
    // Held by reference, so each check below reads what the latest drag has saved.
    auto& angles = play.settings().puzzleIslandMountainOverlookSculpture;
    // The radius picks the ring: 50 grips ring 1, 130 ring 2 and 200 ring 3. The moves are those
    // of the rules test above, with ring 2 again left to the end.
    turnDial(play.player, ringCentre, 50, 0, -40);
    EXPECT_NEAR(angles[2], 120, 1e-6);
    turnDial(play.player, ringCentre, 200, 90, -120);
    EXPECT_NEAR(angles[1], 100, 1e-6);
    EXPECT_FALSE(play.steps.islandMountainOverlookSculpturePuzzleSolved);
    // Ring 2 goes from 100 to 1, not quite upright. The solve is accepted and the saved angles are
    // then set to exactly 0.
    turnDial(play.player, ringCentre, 130, 180, -99);  // within the tolerance
    EXPECT_TRUE(play.steps.islandMountainOverlookSculpturePuzzleSolved);
    EXPECT_EQ(angles, (std::vector<double>{0, 0, 0}));
    EXPECT_FALSE(play.hudShown());
    EXPECT_EQ(play.find("backButton")->alpha, 0);
    play.wait(7000ms);
    // The rings have dropped below y 768, twice the centre's 384, before the photo is taken. The
    // photo follows between 7000 and 7800 ms after the solve.
    EXPECT_GT(play.find("ring1")->y, 768);
    EXPECT_FALSE(play.steps.islandMountainOverlookSculptureClueFound);
    play.wait(800ms);
    EXPECT_TRUE(play.steps.islandMountainOverlookSculptureClueFound);
    EXPECT_TRUE(play.hasPhoto("island_mountain_overlook_sculpture"));
    // The setting is cleared together with the photo, long before the tooltip can be seen: it is
    // still invisible seven seconds later and fully shown after another second and a half.
    EXPECT_FALSE(play.settings().showTooltipTouchCamera);
    auto* tooltip = play.find("cameraTooltip");
    ASSERT_NE(tooltip, nullptr);
    play.wait(7000ms);
    EXPECT_EQ(tooltip->alpha, 0);
    play.wait(1500ms);
    EXPECT_EQ(tooltip->alpha, 1);
    EXPECT_TRUE(play.game.inventory.itemsHolderOpen);
    // The camera button puts it away and opens the photos.
    auto* camera = play.game.hud.btnHUDCamera;
    play.player.tapOn(*camera);
    EXPECT_EQ(tooltip->alpha, 0);
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), "scene_camera_slideshow");
}

TEST(MountainOverlookSculpture, ASolveLeftBeforeItsPhotoGetsItOnReturnAndTheRingsStayGone) {
    MountainPlay play;
    // Rings 1 and 2 are within tolerance and only ring 3, at 5, is not.
    play.settings().puzzleIslandMountainOverlookSculpture = {358, 2, 5};
    play.enter("scene_island_mountain_overlook_sculpture_puzzle");
    // Setting ring 3 right pushes ring 2 the other way by three times as much, from 2 to 15.5, so
    // this drag trades one crooked ring for another.
    turnDial(play.player, ringCentre, 200, 0, -4.5);  // ring 3 to about 0.5, ring 2 on by 13.5
    EXPECT_FALSE(play.steps.islandMountainOverlookSculpturePuzzleSolved);
    EXPECT_NEAR(play.settings().puzzleIslandMountainOverlookSculpture[1], 15.5, 1e-6);
    play.settings().puzzleIslandMountainOverlookSculpture = {358, 2, 360};
    play.enter("scene_island_mountain_overlook_sculpture_puzzle");
    // Saved upright but never solved (a stop between the two writes): it solves when shown.
    EXPECT_TRUE(play.steps.islandMountainOverlookSculpturePuzzleSolved);
    play.wait(3000ms);
    // Three seconds in, the rings are still falling and the photo has not been taken. Leaving now
    // keeps the solve but not the clue.
    play.pressKey("escape");
    play.wait(1000ms);
    ASSERT_EQ(play.scene(), "scene_island_mountain_overlook");
    EXPECT_FALSE(play.steps.islandMountainOverlookSculptureClueFound);
    // The overlook hides the rings on the strength of the solve alone, without waiting for the
    // clue.
    EXPECT_EQ(play.find("ring1")->alpha, 0);
    EXPECT_EQ(play.game.settings.currentSceneMusicType, "island");

    play.enter("scene_island_mountain_overlook_sculpture_puzzle");
    EXPECT_EQ(play.find("ring2")->alpha, 0);
    // On a return visit there is no fall to wait for, so the photo comes within 300 ms instead of
    // after more than seven seconds.
    play.wait(300ms);
    EXPECT_TRUE(play.steps.islandMountainOverlookSculptureClueFound);
    EXPECT_TRUE(play.hasPhoto("island_mountain_overlook_sculpture"));
    // On a live puzzle this drag would move ring 3 by 90 and ring 2 by -270. The saved zeros show
    // that solved rings no longer answer.
    turnDial(play.player, ringCentre, 200, 0, 90);
    EXPECT_EQ(play.settings().puzzleIslandMountainOverlookSculpture, (std::vector<double>{0, 0, 0}));
}

}  // namespace
}  // namespace velmoria::testing
