// The study and its fireplace, played by touch on the studio's pictures: the door, the carafe,
// every order in which the fireplace can be filled and lit, and the handle left in the ashes.
#include "game/house/house_play.hpp"

namespace velmoria::testing {
namespace {

using game::Sound;
using game::Text;

class HouseStudy : public ::testing::Test {
protected:
    void SetUp() override {
        VELMORIA_NEEDS_ART(play, "scene_house_study");
        play.enter("scene_house_study");
    }
    HousePlay play;
};

TEST_F(HouseStudy, TheDoorOpensOnTheFirstTouchAndLeadsToTheOfficeOnTheNext) {
    ASSERT_TRUE(play.touch("doorLeft"));
    EXPECT_TRUE(play.steps.houseStudyDoorOpen);
    EXPECT_TRUE(play.played(Sound::doorOpen));
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), "scene_house_study");
    play.touch("doorLeft");
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), "scene_house_office");
    // Back again, the door stands open at once.
    play.enter("scene_house_study");
    EXPECT_EQ(play.find("images/objects/obj_house_study_door_left_closed.jpg")->alpha, 0);
}

TEST_F(HouseStudy, TheCarafeIsTakenOnce) {
    ASSERT_TRUE(play.touch("water_carafe"));
    EXPECT_EQ(play.said(), play.text(Text::takeWaterCarafe));
    EXPECT_EQ(play.game.items, (game::Items{"water_carafe"}));
    EXPECT_TRUE(play.steps.itemWaterCarafeTaken);
    play.enter("scene_house_office");
    play.enter("scene_house_study");
    EXPECT_EQ(play.find("water_carafe")->alpha, 0);
}

TEST_F(HouseStudy, TheFireplaceAnswersItemsUsedTooEarlyOrNotAtAll) {
    play.carry({"matches", "hat", "wood_box"});
    struct Case {
        const char* item;
        Text text;
    };
    for (auto [item, text] : {Case{"", Text::fireplaceMustWarmRoom},
                              Case{"matches", Text::houseStudyTryingToLightBeforeFirewood}}) {
        if (*item != '\0') {
            ASSERT_TRUE(play.select(item));
        }
        play.touch("fireplace");
        EXPECT_EQ(play.said(), play.text(text)) << item;
    }
    EXPECT_TRUE(play.holds("matches"));  // the matches stay in hand
    ASSERT_TRUE(play.select("hat"));
    play.touch("fireplace");
    EXPECT_TRUE(play.saysWrongItem());

    ASSERT_TRUE(play.select("wood_box"));
    play.touch("fireplace");
    EXPECT_TRUE(play.steps.houseStudyWoodBoxPlaced);
    ASSERT_TRUE(play.select("matches"));
    play.touch("fireplace");
    EXPECT_EQ(play.said(), play.text(Text::needToUseSomethingElseFirst));
    EXPECT_FALSE(play.steps.houseStudyFirewoodLit);
}

TEST_F(HouseStudy, FirewoodLitThenTheBoxBurnsItAndLeavesTheHandle) {
    play.carry({"firewood_1", "matches", "wood_box"});
    ASSERT_TRUE(play.select("firewood_1"));
    play.touch("fireplace");
    EXPECT_TRUE(play.steps.houseStudyFirewoodPlaced);
    ASSERT_TRUE(play.select("matches"));
    play.touch("fireplace");
    EXPECT_TRUE(play.steps.houseStudyFirewoodLit);
    EXPECT_TRUE(play.played(Sound::fire));
    // The matches are wanted again later: they stay, let go of.
    EXPECT_EQ(play.game.items, (game::Items{"matches", "wood_box"}));
    EXPECT_EQ(play.game.inventory.currentSelectedItem, "");

    // Coming back while it burns lights it again; the box then burns it out.
    play.enter("scene_house_office");
    play.enter("scene_house_study");
    EXPECT_EQ(play.timesPlayed(Sound::fire), 2);
    ASSERT_TRUE(play.select("wood_box"));
    play.touch("fireplace");
    EXPECT_FALSE(play.hudShown());
    play.touch("doorLeft");  // the room waits while the box burns
    EXPECT_FALSE(play.steps.houseStudyDoorOpen);
    play.wait(1600ms);
    EXPECT_TRUE(play.played(Sound::harp1));
    EXPECT_TRUE(play.hudShown());
    play.wait(400ms);  // the handle has faded in under the dying flames
    EXPECT_EQ(play.find("images/objects/obj_house_study_metal_handle.png")->alpha, 1);

    play.touch("fireplace");
    play.wait(3000ms);
    ASSERT_EQ(play.scene(), "scene_house_study_fireplace");
    ASSERT_TRUE(play.touch("metal_handle"));
    EXPECT_EQ(play.said(), play.text(Text::takeMetalHandle));
    EXPECT_TRUE(play.steps.itemMetalHandleTaken);
    play.pressKey("escape");
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), "scene_house_study");
    EXPECT_EQ(play.find("images/objects/obj_house_study_metal_handle.png")->alpha, 0);
    // The fireplace still leads into the close-up, now empty.
    play.touch("fireplace");
    play.wait(3000ms);
    EXPECT_EQ(play.scene(), "scene_house_study_fireplace");
    EXPECT_EQ(play.find("metal_handle")->alpha, 0);
}

TEST_F(HouseStudy, TheBoxFirstThenFirewoodAndAMatchBurnAtOnce) {
    play.carry({"wood_box", "firewood_1", "matches"});
    for (const char* item : {"wood_box", "firewood_1", "matches"}) {
        ASSERT_TRUE(play.select(item));
        play.touch("fireplace");
    }
    EXPECT_TRUE(play.steps.houseStudyFirewoodLit);
    EXPECT_FALSE(play.hudShown());
    play.wait(1600ms);
    EXPECT_TRUE(play.hudShown());
    EXPECT_EQ(play.game.items, (game::Items{"matches"}));
}

}  // namespace
}  // namespace velmoria::testing
