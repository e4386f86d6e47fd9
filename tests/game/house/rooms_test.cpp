// The hallway with its back door and statue, the basement, the upper floor and the tub, played by
// touch on the studio's pictures. Each test waits for the art of the rooms it plays.
#include "game/house/house_play.hpp"

namespace velmoria::testing {
namespace {

using game::Sound;
using game::Text;

// Plays the hallway, basement, upper floor and tub by touching objects by name, so positions come
// from the rooms' own places and pictures. Progress lives in the saved steps: a touch sets a step,
// the scene plays its animation, and entering the scene again shows the finished state. Doors take
// one touch to open and another to go through. Some tests set steps directly and enter the room
// afresh instead of playing the earlier puzzles.
TEST(HouseHallway, TheBackDoorLeadsToItsCloseUpUntilTheFirewoodIsTakenThenOpensAndLeadsDown) {
    HousePlay play;
    VELMORIA_NEEDS_ART(play, "scene_house_hallway");
    VELMORIA_NEEDS_ART(play, "scene_house_hallway_back_door");
    // Keeps the fast travel tooltip from taking the first touch meant for the door.
    play.steps.houseHallwayFastTravelClosed = true;
    play.carry({"hat"});
    play.enter("scene_house_hallway");
    play.touch("backDoor");
    play.wait(3000ms);
    ASSERT_EQ(play.scene(), "scene_house_hallway_back_door");
    // Any item but the mirror rattles the door and says so, with no wrong-item line.
    ASSERT_TRUE(play.select("hat"));
    play.touch("door");
    EXPECT_EQ(play.said(), play.text(Text::houseHallwayBackDoor));
    EXPECT_TRUE(play.played(Sound::woodPlace2));

    // Stands in for a finished close-up: with the mirror placed and the firewood taken, the
    // hallway door opens by itself instead of leading there.
    play.steps.houseHallwayBackDoorMirrorPlaced = play.steps.itemFirewood1Taken = true;
    play.enter("scene_house_hallway");
    play.touch("backDoor");
    EXPECT_TRUE(play.steps.houseHallwayBackDoorOpen);
    play.wait(1000ms);
    // The touch that opens the door does not also go through it; the next one does.
    EXPECT_EQ(play.scene(), "scene_house_hallway");
    play.touch("backDoor");
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), "scene_house_basement");
}

TEST(HouseHallway, TheStatueTakesOnlyTheHatAndThenGivesUpTheTile) {
    HousePlay play;
    VELMORIA_NEEDS_ART(play, "scene_house_hallway_statue");
    play.carry({"hand_mirror", "hat"});
    play.enter("scene_house_hallway_statue");
    ASSERT_TRUE(play.select("hand_mirror"));
    play.touch("statue");
    // A wrong item gets a hint about the statue here, not the general wrong-item line.
    EXPECT_EQ(play.said(), play.text(Text::looksLikeSomethingCouldGoHere));
    ASSERT_TRUE(play.select("hat"));
    play.touch("statue");
    EXPECT_TRUE(play.steps.houseHallwayStatueHatPlaced);
    play.wait(2100ms);
    ASSERT_TRUE(play.touch("house_office_wall_tile_1"));
    EXPECT_TRUE(play.steps.itemHouseOfficeWallTile1Taken);
    play.enter("scene_house_hallway_statue");
    // A taken object stays in the scene at alpha 0, so it can still be found but is not seen.
    EXPECT_EQ(play.find("house_office_wall_tile_1")->alpha, 0);
    EXPECT_EQ(play.find("images/objects/obj_house_hallway_statue_hat.png")->alpha, 1);
}

TEST(HouseBasement, DarkUntilTheSwitchThenTheStopperAndTheCarafeFloatTheTileUp) {
    HousePlay play;
    VELMORIA_NEEDS_ART(play, "scene_house_basement");
    play.carry({"water_carafe", "rubber_stopper", "hat"});
    play.enter("scene_house_basement");
    // In the dark neither the pipe nor the mallet answers: nothing is said and the satchel keeps
    // its three items.
    play.touch("pipe");
    play.touch("wood_mallet");
    EXPECT_EQ(play.said(), "");
    EXPECT_TRUE(play.game.items.size() == 3);
    play.touch("lightSwitch");
    EXPECT_TRUE(play.steps.houseBasementLightOn);

    ASSERT_TRUE(play.select("water_carafe"));
    // The carafe is right but too early, so it gets a line of its own and is not used up; the
    // water needs the stopper in place first.
    play.touch("pipe");
    EXPECT_EQ(play.said(), play.text(Text::needToUseSomethingElseFirst));
    EXPECT_TRUE(play.holds("water_carafe"));
    ASSERT_TRUE(play.select("hat"));
    play.touch("pipe");
    EXPECT_TRUE(play.saysWrongItem());
    ASSERT_TRUE(play.select("rubber_stopper"));
    play.touch("pipe");
    EXPECT_TRUE(play.steps.houseBasementStopperPlaced);
    ASSERT_TRUE(play.select("water_carafe"));
    play.touch("pipe");
    EXPECT_TRUE(play.steps.houseBasementWaterPoured);
    EXPECT_FALSE(play.hudShown());
    play.touch("stairs");  // the room is not left half-way
    // The display returns between 4400 and 4600 ms after pouring, and the touch on the stairs in
    // between is ignored.
    play.wait(4400ms);
    EXPECT_EQ(play.scene(), "scene_house_basement");
    EXPECT_FALSE(play.hudShown());
    play.wait(200ms);
    EXPECT_TRUE(play.hudShown());
    ASSERT_TRUE(play.touch("house_office_wall_tile_2"));
    EXPECT_TRUE(play.steps.itemHouseOfficeWallTile2Taken);
    // The stopper and the carafe are used up, and the tile joins at the end of the list.
    EXPECT_EQ(play.game.items, (game::Items{"hat", "house_office_wall_tile_2"}));
}

TEST(HouseBasement, OnAWideScreenTheWholeRoomStandsHigher) {
    Player::Options wide;
    wide.pixels = {2436, 1125};
    HousePlay play(wide);
    VELMORIA_NEEDS_ART(play, "scene_house_basement");
    ASSERT_TRUE(play.game.device.isWide);
    play.enter("scene_house_basement");
    auto* pipe = play.find("pipe");
    ASSERT_NE(pipe, nullptr);
    // The pipe's own origin lands 60 above its y, so the lift comes from the room around it and
    // the pipe's place is unchanged.
    EXPECT_EQ(pipe->toContent({0, 0}).y, pipe->y - 60);
}

TEST(HouseUpstairs, DoorsOpenAtTheFirstTouchAndTheTopBedroomSeesTheBathroomDoor) {
    HousePlay play;
    VELMORIA_NEEDS_ART(play, "scene_house_upstairs_hallway");
    VELMORIA_NEEDS_ART(play, "scene_house_bedroom_top");
    play.enter("scene_house_upstairs_hallway");
    // Opened first because the bedroom further on draws its bathroom door from this step.
    play.touch("doorRight");
    EXPECT_TRUE(play.steps.houseUpstiarsHallwayDoorRightOpen);
    play.touch("doorCenter");
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), "scene_house_upstairs_hallway");
    play.touch("doorCenter");
    play.wait(3000ms);
    ASSERT_EQ(play.scene(), "scene_house_bedroom_top");
    EXPECT_EQ(play.find("images/objects/obj_house_bedroom_top_bathroom_door_open.jpg")->alpha, 1);
    // This room has no back button, so its right edge is the way out.
    EXPECT_EQ(play.find("backButton"), nullptr);
    play.touch("rightEdge");
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), "scene_house_upstairs_hallway");
}

TEST(HouseUpstairs, OnlyTheMalletBreaksTheBottleAndFreesTheKey) {
    HousePlay play;
    VELMORIA_NEEDS_ART(play, "scene_house_bedroom_top_ship");
    play.carry({"hat", "wood_mallet"});
    play.enter("scene_house_bedroom_top_ship");
    ASSERT_TRUE(play.select("hat"));
    play.touch("bottle");
    EXPECT_EQ(play.said(), play.text(Text::houseBedroomTopShip));
    ASSERT_TRUE(play.select("wood_mallet"));
    play.touch("bottle");
    EXPECT_TRUE(play.steps.houseBedroomTopBottleBroken);
    EXPECT_TRUE(play.played(Sound::breakGlass2));
    // The mallet is used up by the blow, while the hat, which got just a remark, is kept.
    EXPECT_EQ(play.game.items, (game::Items{"hat"}));
    // Gives the bottle time to break before the key is touched.
    play.wait(500ms);
    ASSERT_TRUE(play.touch("brass_key"));
    EXPECT_TRUE(play.steps.itemBrassKeyTaken);
}

TEST(HouseUpstairs, TheStopperDrainsTheTubAndLeavingHalfWayBringsTheControlsBack) {
    HousePlay play;
    VELMORIA_NEEDS_ART(play, "scene_house_bathroom_tub");
    play.enter("scene_house_bathroom_tub");
    ASSERT_TRUE(play.touch("rubber_stopper"));
    EXPECT_TRUE(play.steps.itemRubberStopperTaken);
    // Taking the stopper opens the satchel by itself; it closes again within 1100 ms, and by 1600
    // ms the drain has hidden the controls.
    EXPECT_TRUE(play.game.inventory.itemsHolderOpen);
    EXPECT_EQ(play.find("backButton")->alpha, 0);
    play.wait(1100ms);
    EXPECT_FALSE(play.game.inventory.itemsHolderOpen);
    play.wait(500ms);
    EXPECT_FALSE(play.controlsShown());
    // The keys stay live while it drains.
    play.pressKey("escape");
    play.wait(1000ms);
    ASSERT_EQ(play.scene(), "scene_house_bathroom");
    EXPECT_TRUE(play.controlsShown());
    play.enter("scene_house_bathroom_tub");
    // The drain was cut off by leaving, yet the tub comes back empty with the soap in view.
    EXPECT_EQ(play.find("clue_house_office_bookcase_soap")->alpha, 1);
    EXPECT_EQ(play.find("rubber_stopper")->alpha, 0);
}

TEST(HouseUpstairs, LeavingTheTubJustBeforeTheControlsFadeStillBringsThemBack) {
    HousePlay play;
    VELMORIA_NEEDS_ART(play, "scene_house_bathroom_tub");
    play.enter("scene_house_bathroom_tub");
    ASSERT_TRUE(play.touch("rubber_stopper"));
    play.wait(1000ms);
    // The drain takes the controls away at 1250 ms, while the fade to the bathroom is still dark.
    play.pressKey("escape");
    // The escape came at 1000 ms, so the drain hides the controls 250 ms into the fade. Bringing
    // them back just once, at the key press, would be undone by that; they must be shown again
    // after it.
    play.wait(1500ms);
    ASSERT_EQ(play.scene(), "scene_house_bathroom");
    EXPECT_TRUE(play.controlsShown());
}

}  // namespace
}  // namespace velmoria::testing
