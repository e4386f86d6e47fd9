// The walk's first stretches: from the splash through the menu and the opening letter into the
// study, then the house by touches alone, to the first dial at the hub table.
#include "game/scenes/house/puzzles/wall_tiles.hpp"
#include "game/walkthrough/walk.hpp"

namespace velmoria::testing {

using game::Steps;

namespace {

// The menu's own screens, as a player looks round them before starting: every page of the
// tutorial, then the settings with German chosen and the menu seen in German, then English again.
void lookRoundTheMenu(Walk& walk) {
    walk.touch("images/buttons/btn_menu_how_to_play.png", 1500ms);
    ASSERT_TRUE(walk.in("scene_settings_how_to_play"));
    for (int page = 2; page <= 12; ++page) walk.touch("nextPage", 1200ms);
    walk.pressKey("escape", 1500ms);
    ASSERT_TRUE(walk.in("scene_main_menu"));
    for (const char* language : {"language_german", "language_english"}) {
        walk.touch("images/buttons/btn_menu_settings.png", 1500ms);
        ASSERT_TRUE(walk.in("scene_settings"));
        walk.touch(language, 1000ms);
        walk.pressKey("escape", 1500ms);
        ASSERT_TRUE(walk.in("scene_main_menu"));
    }
    EXPECT_EQ(walk.play.game.settings.language, "english");
}

// A postcard of the room made, saved and shared (a desktop says it cannot), then looked at among
// the postcards and thrown away.
void makeAPostcard(Walk& walk) {
    const std::string room = walk.scene();
    if (!walk.play.game.inventory.itemsHolderOpen)
        walk.touchInterface("satchelClosed");
    walk.touchInterface("btnHUDPostcard");
    walk.touchInterface("postcardBtnAdd", 800ms);
    walk.touchInterface("postcardPictureTouch", 800ms);  // the next greeting
    walk.touchInterface("postcardBtnSave", 800ms);
    walk.pressKey("enter");  // saved
    walk.touchInterface("postcardBtnShare", 800ms);
    walk.pressKey("enter");  // no share sheet here
    walk.touchInterface("postcardBtnBack", 800ms);
    ASSERT_EQ(walk.play.game.postcards.size(), 1u);
    walk.touchInterface("btnHUDPostcard");
    walk.touchInterface("postcardBtnAll1", 1500ms);
    ASSERT_TRUE(walk.in("scene_postcards"));
    walk.touch("btnTrash", 800ms);
    walk.pressKey("enter");  // yes, delete it
    EXPECT_TRUE(walk.play.game.postcards.empty());
    walk.pressKey("escape", 1500ms);
    ASSERT_TRUE(walk.in(room));
}

}  // namespace

void playFrontToTheStudy(Walk& walk) {
    ASSERT_TRUE(walk.in("scene_launch"));
    walk.wait(2500ms + 1400ms);
    ASSERT_TRUE(walk.in("scene_main_menu"));
    walk.wait(10000ms);  // the menu's intro
    lookRoundTheMenu(walk);
    // Start asks once whether to learn to play first; a player who knows says no thanks.
    walk.touch("images/buttons/btn_menu_start.png", 600ms);
    walk.touch("btnNoThanks", 1000ms);
    ASSERT_TRUE(walk.in("scene_story_intro"));
    walk.wait(7500ms);  // the letter, and its Continue rising
    walk.touch("btnContinueStory", 4000ms);
    ASSERT_TRUE(walk.in("scene_house_study"));
    walk.wait(1000ms);
}

void playHouse(Walk& walk) {
    const auto& rightEdge = Walk::rightEdge;
    const auto& leftEdge = Walk::leftEdge;
    walk.next(&Steps::itemWaterCarafeTaken);
    walk.take("water_carafe");
    makeAPostcard(walk);

    // Up through the library and the hallway.
    walk.touchAt(rightEdge);
    ASSERT_TRUE(walk.in("scene_house_library"));
    walk.touchAt(rightEdge);
    ASSERT_TRUE(walk.in("scene_house_hallway"));
    walk.wait(1500ms);  // the fast-travel tooltip settles, and the next touch puts it away
    walk.touch("stairs");
    ASSERT_TRUE(walk.in("scene_house_upstairs_hallway"));

    walk.next(&Steps::itemWoodBoxTaken);
    walk.touch("doorLeft", 500ms);
    walk.touch("doorLeft");
    ASSERT_TRUE(walk.in("scene_house_bedroom_left"));
    walk.take("wood_box");
    walk.touch("rightEdge");

    walk.next(&Steps::itemHatTaken);
    walk.touch("doorCenter", 500ms);
    walk.touch("doorCenter", 3000ms);
    ASSERT_TRUE(walk.in("scene_house_bedroom_top"));
    walk.take("hat");
    walk.touch("rightEdge");

    walk.next(&Steps::itemHandMirrorTaken);
    walk.touch("doorRight", 500ms);
    walk.touch("doorRight");
    ASSERT_TRUE(walk.in("scene_house_bathroom"));
    walk.take("hand_mirror");
    walk.next(&Steps::itemRubberStopperTaken);
    walk.touch("tub");
    ASSERT_TRUE(walk.in("scene_house_bathroom_tub"));
    walk.take("rubber_stopper");
    walk.wait(7000ms);
    walk.next(&Steps::itemClueHouseOfficeBookcaseSoapTaken);
    walk.take("clue_house_office_bookcase_soap");
    walk.pressKey("escape");
    walk.touch("leftEdge");
    walk.touch("stairs");

    walk.next(&Steps::houseHallwayStatueHatPlaced);
    walk.touch("statue", 3000ms);
    ASSERT_TRUE(walk.in("scene_house_hallway_statue"));
    walk.use("hat", "statue", 2200ms);
    walk.next(&Steps::itemHouseOfficeWallTile1Taken);
    walk.take("house_office_wall_tile_1");
    walk.pressKey("escape");

    walk.next(&Steps::houseHallwayBackDoorMirrorPlaced);
    walk.touch("backDoor", 3000ms);
    ASSERT_TRUE(walk.in("scene_house_hallway_back_door"));
    walk.use("hand_mirror", "door", 1500ms);
    walk.next(&Steps::itemFirewood1Taken);
    walk.take("firewood_1");
    walk.wait(1300ms);
    walk.next(&Steps::houseHallwayBackDoorOpen);
    walk.touch("door", 1500ms);
    ASSERT_TRUE(walk.in("scene_house_hallway"));

    walk.next(&Steps::houseBasementLightOn);
    walk.touch("backDoor");
    ASSERT_TRUE(walk.in("scene_house_basement"));
    walk.touch("lightSwitch", 300ms);
    walk.next(&Steps::itemWoodMallet1Taken);
    walk.take("wood_mallet");
    walk.next(&Steps::houseBasementStopperPlaced);
    walk.use("rubber_stopper", "pipe");
    walk.next(&Steps::houseBasementWaterPoured);
    walk.use("water_carafe", "pipe", 4700ms);
    walk.next(&Steps::itemHouseOfficeWallTile2Taken);
    walk.take("house_office_wall_tile_2");

    walk.touch("stairs");
    walk.touch("stairs");
    walk.touch("doorCenter", 3000ms);
    walk.next(&Steps::houseBedroomTopBottleBroken);
    walk.touch("bottle", 3000ms);
    ASSERT_TRUE(walk.in("scene_house_bedroom_top_ship"));
    walk.use("wood_mallet", "bottle");
    walk.next(&Steps::itemBrassKeyTaken);
    walk.take("brass_key");
    walk.pressKey("escape");
    walk.touch("rightEdge");
    walk.touch("stairs");
    walk.touch("leftEdge");
    walk.touchAt(leftEdge);
    ASSERT_TRUE(walk.in("scene_house_study"));

    walk.next(&Steps::houseStudyDoorOpen);
    walk.touch("doorLeft", 500ms);
    walk.touch("doorLeft");
    ASSERT_TRUE(walk.in("scene_house_office"));
    walk.next(&Steps::houseOfficeChairMoved);
    walk.touchAt({220, 500});
    walk.next(&Steps::houseOfficeDeskUnlocked);
    walk.touchAt({220, 500}, 3000ms);
    ASSERT_TRUE(walk.in("scene_house_office_desk_lock"));
    walk.useAt("brass_key", {512, 334}, 3500ms);
    ASSERT_TRUE(walk.in("scene_house_office"));
    walk.wait(1000ms);
    walk.next(&Steps::itemMatchesTaken);
    walk.take("matches");

    // The soap's clue names the books to pull.
    walk.next(&Steps::houseOfficeBookcasePuzzleSolved);
    walk.readClue("clue_house_office_bookcase_soap");
    walk.touchAt({920, 360}, 3000ms);
    ASSERT_TRUE(walk.in("scene_house_office_bookcase_puzzle"));
    constexpr engine::Point books[8] = {{222, 410}, {334, 390}, {430, 426}, {540, 370},
                                        {622, 418}, {714, 418}, {814, 394}, {910, 420}};
    for (int book : {1, 2, 4, 5, 8}) walk.touchAt(books[book - 1], 400ms);
    walk.wait(2500ms);
    ASSERT_TRUE(walk.in("scene_house_office"));
    walk.wait(3000ms);

    walk.touchAt({735, 360});
    ASSERT_TRUE(walk.in("scene_house_study"));
    walk.next(&Steps::houseStudyFirewoodPlaced);
    walk.use("firewood_1", "fireplace");
    walk.next(&Steps::houseStudyFirewoodLit);
    walk.use("matches", "fireplace");
    walk.next(&Steps::houseStudyWoodBoxPlaced);
    walk.use("wood_box", "fireplace", 2200ms);
    walk.next(&Steps::itemMetalHandleTaken);
    walk.touch("fireplace", 3000ms);
    ASSERT_TRUE(walk.in("scene_house_study_fireplace"));
    walk.take("metal_handle");
    walk.pressKey("escape");

    walk.touch("doorLeft");
    walk.touchAt({920, 360}, 3000ms);
    ASSERT_TRUE(walk.in("scene_house_office_wall_puzzle"));
    const auto slot = [](int tile) { return game::WallTilePuzzle::centre(tile); };
    walk.next(&Steps::houseOfficeWallPuzzleTile1Placed);
    walk.useAt("house_office_wall_tile_1", slot(13), 300ms);
    walk.next(&Steps::houseOfficeWallPuzzleTile2Placed);
    walk.useAt("house_office_wall_tile_2", slot(18), 300ms);
    walk.next(&Steps::houseOfficeWallPuzzleSolved);
    for (int tile = 1; tile <= game::WallTilePuzzle::tileCount; ++tile)
        for (int turn = game::WallTilePuzzle::defaultRotations[static_cast<std::size_t>(tile - 1)];
             turn % 360 != 0; turn += 90)
            walk.touchAt(slot(tile), 350ms);
    walk.wait(3000ms);
    walk.next(&Steps::houseOfficeWallPuzzleHandlePlaced);
    walk.useAt("metal_handle", {512, 384});
    walk.next(&Steps::houseOfficeWallPuzzleHandleTurned);
    walk.touchAt({512, 384}, 8000ms);
    ASSERT_TRUE(walk.in("scene_house_office"));

    // To the hub: the study, the library's open door, the hidden room, its table.
    walk.touchAt({735, 360});
    walk.touchAt(rightEdge);
    walk.touch("doorway", 3000ms);
    ASSERT_TRUE(walk.in("scene_house_library_hidden_room"));
    walk.wait(1500ms);  // the fast-travel tooltip settles, and the next touch puts it away
    walk.touchAt({512, 310}, 3000ms);
    ASSERT_TRUE(walk.in("scene_house_library_hidden_room_table"));
    walk.next(&Steps::houseLibraryHiddenRoomLighthouseBookDialTurned);
    walk.touchAt({170, 330}, 5000ms);
    ASSERT_TRUE(walk.in("scene_island_fountain_1"));
}

}  // namespace velmoria::testing
