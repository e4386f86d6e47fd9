// The mill and the mine, played by touch: the mill door and its key, the firewood, the creek's link
// of the water chain (also after a restart), the lever locked and pulled with and without the ingot,
// the press and its star; the mine's boards, the cart's three taps, the lantern and the matches, and
// the whole stretch from the boarded mine to the star.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "game/house/house_play.hpp"
#include "game/scenes/island/mill/mill.hpp"

namespace velmoria::testing {
namespace {

using game::Sound;
using game::Text;

constexpr const char* millOutside = "scene_island_mill_outside";
constexpr const char* mill = "scene_island_mill";
constexpr const char* press = "scene_island_mill_press";
constexpr const char* mineOutside = "scene_island_mine_outside";
constexpr const char* mine1 = "scene_island_mine_1";
constexpr const char* mine2 = "scene_island_mine_2";
constexpr const char* dryCreek = "images/objects/obj_island_mill_outside_dry_creek.jpg";
constexpr const char* openDoor = "images/objects/obj_island_mill_outside_door_open.jpg";
constexpr const char* millIngot = "images/objects/obj_island_mill_ingot.jpg";
constexpr const char* millStar = "images/objects/obj_island_mill_star.jpg";
constexpr const char* pressIngot = "images/objects/obj_island_mill_press_ingot.jpg";
constexpr const char* pressTop = "images/objects/obj_island_mill_press_top.png";
constexpr const char* darkness = "images/objects/obj_island_mine_2_room_black.png";

// The rooms that lead here and are not this group's stand in as plain rooms; the cave at the end of
// the chain is the real one.
Player::Options withNeighbours(std::filesystem::path folder = {}) {
    return withStandIns({"scene_island_beach", "scene_island_trail_3"}, StandIn::always, {},
                        std::move(folder));
}

// Every play here begins with the cave found and its outside door open, since the water chain ends
// in that cave. The steps are set before any room is entered.
class MillPlay : public HousePlay {
public:
    explicit MillPlay(std::filesystem::path folder = {}) : HousePlay(withNeighbours(std::move(folder))) {
        steps.islandHouseCaveFound = steps.islandHouseCaveOutsideDoorOpen = true;
    }

    // In the satchel, whether or not it is in hand.
    bool carries(std::string_view item) const {
        return std::find(game.items.begin(), game.items.end(), item) != game.items.end();
    }
    // A walk sounds one of several variants and a test cannot know which, so the variants of a
    // ground are added up and only the sum is compared.
    int footstepsOn(std::initializer_list<Sound> ground) const {
        int heard = 0;
        for (auto step : ground) heard += timesPlayed(step);
        return heard;
    }
    int gravelSteps() const {
        return footstepsOn({Sound::footstepsGravel1, Sound::footstepsGravel2, Sound::footstepsGravel3,
                            Sound::footstepsGravel4, Sound::footstepsGravel5});
    }
    // Touches the area holding an item, as a player who has chosen it from the satchel.
    void use(std::string_view item, std::string_view on) {
        ASSERT_TRUE(select(item)) << item;
        ASSERT_TRUE(touch(on)) << on;
    }
    // The state after the mill's link of the chain. Fountain 3 running without the creek's own
    // step would instead start that link on entering the mill outside.
    void creekRunning() { steps.islandFountain3Running = steps.islandMillOutsideCreekRunning = true; }
};

// --- What the mill and its close-up show of the press ---

TEST(MillPress, ThePressHoldsTheIngotThenTheStarThenNothing) {
    struct Case {
        bool placed, pressed, taken;
        game::PressHolds holds;
    };
    // The four states in the order play reaches them: the ingot is laid in, pressed into the star,
    // and the star is taken. The last is empty again although placed and pressed both stay set.
    for (auto [placed, pressed, taken, holds] :
         {Case{false, false, false, game::PressHolds::nothing},
          Case{true, false, false, game::PressHolds::ingot}, Case{true, true, false, game::PressHolds::star},
          Case{true, true, true, game::PressHolds::nothing}}) {
        game::Steps steps;
        steps.islandMillIngotPlaced = placed;
        steps.islandMillIngotPressed = pressed;
        steps.itemAluminumStarTaken = taken;
        EXPECT_EQ(game::pressHolds(steps), holds) << placed << pressed << taken;
    }
}

// --- The mill outside ---

TEST(IslandMillOutside, TheKeyOpensTheDoorWithoutEnteringAndTheNextTapGoesIn) {
    MillPlay play;
    VELMORIA_NEEDS_ART(play, millOutside);
    play.carry({"iron_key", "axe"});
    play.enter(millOutside);
    ASSERT_TRUE(play.touch("millDoor"));
    EXPECT_EQ(play.said(), play.text(Text::doorLocked));
    EXPECT_EQ(play.timesPlayed(Sound::woodPlace2), 1);
    play.use("axe", "millDoor");
    EXPECT_TRUE(play.saysWrongItem());
    EXPECT_FALSE(play.steps.islandMillOutsideDoorUnlocked);

    // The step, the loss of the key and the sound all come with the touch; the fading in of the
    // open door only follows them.
    play.use("iron_key", "millDoor");
    EXPECT_TRUE(play.steps.islandMillOutsideDoorUnlocked);
    EXPECT_FALSE(play.carries("iron_key"));
    EXPECT_TRUE(play.played(Sound::doorOpen));
    play.wait(300ms);
    EXPECT_GT(play.alphaOf(openDoor), 0);
    EXPECT_LT(play.alphaOf(openDoor), 1);
    // 1300 ms after the key the door is fully open and the player is still outside, which shows
    // that unlocking does not also walk in.
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), millOutside);
    EXPECT_EQ(play.alphaOf(openDoor), 1);
    ASSERT_TRUE(play.touch("millDoor"));
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), mill);
    EXPECT_EQ(
        play.footstepsOn({Sound::footstepsStonePath1, Sound::footstepsStonePath2, Sound::footstepsStonePath3,
                          Sound::footstepsStonePath4, Sound::footstepsStonePath5}),
        1);

    // The way back finds the door open.
    play.enter(millOutside);
    // Read straight after entering: the open door comes from the saved step, without a second
    // fade.
    EXPECT_EQ(play.alphaOf(openDoor), 1);
}

TEST(IslandMillOutside, TheFirewoodIsTakenOnceAndTheEdgesWalkOnGravel) {
    MillPlay play;
    VELMORIA_NEEDS_ART(play, millOutside);
    play.enter(millOutside);
    ASSERT_TRUE(play.touch("firewood"));
    EXPECT_EQ(play.said(), play.text(Text::takeFirewood));
    EXPECT_TRUE(play.carries("firewood_2"));
    EXPECT_TRUE(play.steps.itemFirewood2Taken);
    // Lets the first message pass, so that what is said next belongs to the second touch.
    play.wait(4000ms);
    // The area stays live after the wood is gone and answers with a refusal, so the firewood
    // cannot be taken twice.
    ASSERT_TRUE(play.touch("firewood"));
    EXPECT_EQ(play.said(), play.text(Text::doNotNeedMoreOfThese));
    play.enter(millOutside);
    EXPECT_EQ(play.alphaOf("firewood_2"), 0);

    struct Case {
        const char* edge;
        const char* to;
    };
    for (auto [edge, to] :
         {Case{"leftEdge", "scene_island_beach"}, Case{"rightEdge", "scene_island_trail_3"}}) {
        play.enter(millOutside);
        // Sounds are counted over the whole play, so the second walk has to be measured against
        // the count before it.
        const int before = play.gravelSteps();
        ASSERT_TRUE(play.touch(edge)) << edge;
        play.wait(1500ms);
        EXPECT_EQ(play.scene(), to);
        EXPECT_EQ(play.gravelSteps(), before + 1);
    }
}

// The creek's link: the water arrives, the wheel starts, and the chain goes on to the cave, with the
// display hidden and nothing to touch on the way.
TEST(IslandMillOutside, TheWaterChainFillsTheCreekStartsTheWheelAndGoesOnToTheCave) {
    MillPlay play;
    VELMORIA_NEEDS_ART(play, millOutside);
    // The creek's own step is left unset: fountain 3 running while the creek is still dry is what
    // makes entering this room play the link.
    play.steps.islandHouseCaveLeverMoved = play.steps.islandFountain3Running = true;
    // Popups held back and the display hidden are how the chain arrives from the room before. The
    // link must keep both that way while it runs and release them at its end.
    play.game.preventPopups = true;
    play.game.hud.hide();
    play.enter(millOutside);
    // Set on entering, while the dry creek is still fully shown. A stop during the fade therefore
    // leaves the creek running for the next visit.
    EXPECT_TRUE(play.steps.islandMillOutsideCreekRunning);
    EXPECT_FALSE(play.hudShown());
    for (const char* area : {"leftEdge", "rightEdge", "millDoor", "firewood"})
        EXPECT_FALSE(play.areaLive(area)) << area;
    EXPECT_EQ(play.alphaOf(dryCreek), 1);
    auto* wheel = play.find("waterWheel");
    ASSERT_NE(wheel, nullptr);
    play.wait(2000ms);
    EXPECT_GT(play.alphaOf(dryCreek), 0);
    EXPECT_LT(play.alphaOf(dryCreek), 1);
    EXPECT_TRUE(play.played(Sound::ambienceWaterStream));
    EXPECT_FALSE(play.played(Sound::windmillTurningLoop));
    // 3500 ms in: the water comes first and the wheel waits for it, so the wheel's sound, absent
    // at 2000 ms, is heard only now.
    play.wait(1500ms);
    EXPECT_EQ(play.alphaOf(dryCreek), 0);
    EXPECT_TRUE(play.played(Sound::windmillTurningLoop));
    // The first picture inside the group turns, not the group itself, so the angle is read from
    // that child.
    EXPECT_NE(static_cast<engine::Group*>(wheel)->at(0).rotation, 0);
    play.wait(1500ms);
    EXPECT_TRUE(play.game.preventPopups);
    EXPECT_EQ(play.scene(), millOutside);
    // 7500 ms in popups are allowed again, and half a second later the scene is the cave.
    play.wait(2500ms);
    EXPECT_FALSE(play.game.preventPopups);
    play.wait(500ms);
    EXPECT_EQ(play.scene(), "scene_island_house_cave");
    EXPECT_TRUE(play.hudShown());

    // Every later visit finds the creek running at once, and the display up.
    play.enter(millOutside);
    EXPECT_EQ(play.alphaOf(dryCreek), 0);
    EXPECT_TRUE(play.hudShown());
    EXPECT_TRUE(play.areaLive("millDoor"));
}

// A stop anywhere between the fountains and the cave: the next run carries the chain on from the link
// whose room the player enters next, by whatever way.
TEST(IslandMillOutside, AChainCutShortResumesAtTheMillAndEndsInTheCave) {
    // One way of being stopped: the steps saved on top of those shared by all the cases, the room
    // entered after the restart, and whether the mill's link still has to play.
    struct Restart {
        const char* what;
        std::vector<bool game::Steps::*> done;
        const char* enter;
        bool runsTheLink;
    };
    using S = game::Steps;
    // The link starts only at the mill outside. Entering the mill first leaves the display up
    // until the player walks out. With the creek's step already saved nothing replays, and the
    // player simply stays at the mill.
    const Restart restarts[] = {
        {"fountain 3 running", {&S::islandFountain3Running}, millOutside, true},
        {"fountain 3 running, coming back through the mill", {&S::islandFountain3Running}, mill, true},
        {"the creek's step saved",
         {&S::islandFountain3Running, &S::islandMillOutsideCreekRunning},
         millOutside,
         false},
    };
    for (const auto& restart : restarts) {
        SCOPED_TRACE(restart.what);
        std::filesystem::path folder;
        {
            MillPlay before;
            if (!before.hasArt(millOutside) || !before.hasArt(mill))
                GTEST_SKIP() << "waits for the studio's pictures of the mill";
            before.steps.islandHouseCaveLeverMoved = before.steps.islandFountain1Running =
                before.steps.islandFountain2Running = true;
            for (auto done : restart.done) before.steps.*done = true;
            before.steps.islandMillOutsideDoorUnlocked = true;
            // The second play learns how far the chain had come only from the files in this
            // folder, so the steps must be written before it is made.
            before.game.core.saveSteps();
            folder = before.player.folder();
            MillPlay after{folder};
            after.enter(restart.enter);
            // One side is made a std::string so that the names are compared by their letters and
            // not by their addresses.
            if (restart.enter == std::string(mill)) {
                EXPECT_TRUE(after.hudShown());
                ASSERT_TRUE(after.touch("rightEdge"));
                after.wait(1000ms);
                EXPECT_EQ(after.scene(), millOutside);
            }
            EXPECT_TRUE(after.steps.islandMillOutsideCreekRunning);
            EXPECT_EQ(after.hudShown(), !restart.runsTheLink);
            // As long as the chain test above takes from entering the room to standing in the
            // cave.
            after.wait(8000ms);
            EXPECT_EQ(after.scene(), restart.runsTheLink ? "scene_island_house_cave" : millOutside);
            EXPECT_TRUE(after.hudShown());
            EXPECT_FALSE(after.game.preventPopups);
        }
    }
}

// --- The mill ---

TEST(IslandMill, BeforeTheWaterTheLeverOnlyTwitchesAndATapMidTwitchDoesNothing) {
    MillPlay play;
    VELMORIA_NEEDS_ART(play, mill);
    play.enter(mill);
    auto* lever = play.find("leverHandle");
    ASSERT_NE(lever, nullptr);
    // At -15 the handle is at rest; a real pull takes it to 15.
    EXPECT_EQ(lever->rotation, -15);
    EXPECT_EQ(play.find("largeGear")->rotation, 0);
    ASSERT_TRUE(play.touch("lever"));
    play.wait(50ms);
    EXPECT_GT(lever->rotation, -15);
    // The area is live during the twitch, so the touch lands, but it starts nothing: the sound
    // count stays at one. With the handle back at rest, the next touch counts again.
    ASSERT_TRUE(play.touch("lever"));
    EXPECT_EQ(play.timesPlayed(Sound::placeObject7), 1);
    EXPECT_EQ(play.said(), play.text(Text::handleLocked));
    EXPECT_EQ(lever->rotation, -15);
    play.touch("lever");
    EXPECT_EQ(play.timesPlayed(Sound::placeObject7), 2);
    // This is the sound of a real pull, which the locked handle must not make.
    EXPECT_FALSE(play.played(Sound::metalHandle2));
    play.wait(2000ms);
    EXPECT_EQ(play.find("largeGear")->rotation, 0);
}

// Each pull runs the whole machine; only the first with the ingot in presses it, and the harp sounds
// at every pull until the star is taken.
TEST(IslandMill, APullRunsGearsPressAndSteamAndPressesTheIngotOnce) {
    struct Case {
        const char* what;
        bool ingotPlaced;
        int harps;
    };
    // Without the ingot the machine runs its full course and leaves nothing. With it the harp
    // sounds twice, since the star made by the first pull is still lying there at the second.
    for (auto [what, ingotPlaced, harps] :
         {Case{"without the ingot", false, 0}, Case{"with the ingot", true, 2}}) {
        SCOPED_TRACE(what);
        MillPlay play;
        VELMORIA_NEEDS_ART(play, mill);
        play.creekRunning();
        play.steps.islandMillIngotPlaced = ingotPlaced;
        play.enter(mill);
        EXPECT_EQ(play.alphaOf(millIngot), ingotPlaced ? 1 : 0);
        play.wait(500ms);
        // The water alone turns the gears, before the lever has been touched.
        EXPECT_NE(play.find("largeGear")->rotation, 0);
        EXPECT_TRUE(play.played(Sound::windmillTurningLoop));

        for (int pull = 0; pull < 2; ++pull) {
            ASSERT_TRUE(play.touch("lever"));
            EXPECT_FALSE(play.hudShown());
            for (const char* area : {"lever", "press", "rightEdge"})
                EXPECT_FALSE(play.areaLive(area)) << area;
            // From here the waits add up from the touch on the lever, and the times noted beside
            // them are those sums. Changing one wait shifts every check after it within the pull.
            play.wait(900ms);
            EXPECT_EQ(play.find("leverHandle")->rotation, 15);
            play.wait(2400ms);  // 3300 ms: the press top is on its way down
            EXPECT_GT(play.find(pressTop)->y, 117);
            play.wait(1500ms);  // 4800 ms
            // The press top travels 100 down, from 117 at rest to 217, and the ingot has become
            // the star by the time it is down.
            EXPECT_EQ(play.find(pressTop)->y, 217);
            EXPECT_TRUE(play.played(Sound::machineSteam));
            EXPECT_EQ(play.steps.islandMillIngotPressed, ingotPlaced);
            EXPECT_EQ(play.alphaOf(millStar), ingotPlaced ? 1 : 0);
            // Zero in both cases, for different reasons: the ingot was never laid in, or it has
            // just been pressed.
            EXPECT_EQ(play.alphaOf(millIngot), 0);
            play.wait(1500ms);  // 6300 ms
            EXPECT_GT(play.alphaOf("images/objects/obj_island_mill_smoke.png"), 0);
            play.wait(3000ms);  // 9300 ms
            EXPECT_EQ(play.alphaOf("images/objects/obj_island_mill_smoke.png"), 0);
            // The result is not asserted because the area is dead while the machine runs; what
            // counts is that the room is still the mill afterwards.
            play.touch("press");  // still out of reach
            play.wait(1500ms);    // 10800 ms: the press top still rises
            EXPECT_EQ(play.scene(), mill);
            EXPECT_FALSE(play.hudShown());
            play.wait(1000ms);  // 11800 ms
            EXPECT_EQ(play.find(pressTop)->y, 117);
            EXPECT_EQ(play.find("leverHandle")->rotation, -15);
            // The display and the lever return only when the press top and the handle are both at
            // rest, and the second round of the loop needs that lever.
            EXPECT_TRUE(play.hudShown());
            EXPECT_TRUE(play.areaLive("lever"));
        }
        EXPECT_EQ(play.timesPlayed(Sound::metalHandle2), 2);
        EXPECT_EQ(play.timesPlayed(Sound::harp1), harps);
    }
}

TEST(IslandMill, TheOarsAreTakenAndThePressZoomsIn) {
    MillPlay play;
    VELMORIA_NEEDS_ART(play, mill);
    play.enter(mill);
    ASSERT_TRUE(play.touch("oars"));
    EXPECT_EQ(play.said(), play.text(Text::takeOars));
    EXPECT_TRUE(play.carries("oars"));
    EXPECT_TRUE(play.steps.itemOarsTaken);
    play.enter(mill);
    EXPECT_EQ(play.alphaOf("oars"), 0);
    ASSERT_TRUE(play.touch("press"));
    play.wait(2000ms);
    EXPECT_EQ(play.scene(), press);
    ASSERT_TRUE(play.touch("backButton"));
    play.wait(1500ms);
    EXPECT_EQ(play.scene(), mill);
    ASSERT_TRUE(play.touch("rightEdge"));
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), millOutside);
    EXPECT_EQ(play.gravelSteps(), 1);
}

// --- The press close-up ---

TEST(IslandMillPress, TheSlotTakesOnlyTheIngotAndTheStarIsTakenOnce) {
    MillPlay play;
    VELMORIA_NEEDS_ART(play, press);
    play.carry({"aluminum_ingot", "axe"});
    play.enter(press);
    // The slot has three answers over its life: it speaks of itself while empty, says nothing
    // while the ingot lies in it, and is of no more use once the star is taken.
    ASSERT_TRUE(play.touch("slot"));
    EXPECT_EQ(play.said(), play.text(Text::islandMillPressSlot));
    play.use("axe", "slot");
    EXPECT_TRUE(play.saysWrongItem());
    play.use("aluminum_ingot", "slot");
    EXPECT_TRUE(play.steps.islandMillIngotPlaced);
    EXPECT_FALSE(play.carries("aluminum_ingot"));
    EXPECT_TRUE(play.played(Sound::placeObject2));
    EXPECT_EQ(play.alphaOf(pressIngot), 1);
    play.wait(4000ms);
    play.touch("slot");  // laid in: the slot has nothing more to say
    play.wait(300ms);
    EXPECT_EQ(play.message(), "");

    // The lever stands in the mill and not in this close-up, so the pressing is set by hand here;
    // entering again makes the room show it.
    play.steps.islandMillIngotPressed = true;
    play.enter(press);
    EXPECT_EQ(play.alphaOf(pressIngot), 0);
    EXPECT_EQ(play.alphaOf("aluminum_star"), 1);
    ASSERT_TRUE(play.touch("aluminum_star"));
    EXPECT_EQ(play.said(), play.text(Text::takeAluminumStar));
    EXPECT_TRUE(play.carries("aluminum_star"));
    play.enter(press);
    EXPECT_EQ(play.alphaOf("aluminum_star"), 0);
    ASSERT_TRUE(play.touch("slot"));
    EXPECT_EQ(play.said(), play.text(Text::noMoreUse));
}

// --- The mine ---

TEST(IslandMineOutside, TheAxeChopsTheBoardsOneAfterAnotherAndTheNextTapGoesIn) {
    MillPlay play;
    VELMORIA_NEEDS_ART(play, mineOutside);
    play.carry({"axe", "iron_key"});
    play.enter(mineOutside);
    ASSERT_TRUE(play.touch("entrance"));
    EXPECT_EQ(play.said(), play.text(Text::woodBoardsBlockingMine));
    EXPECT_EQ(play.timesPlayed(Sound::woodPlace2), 1);
    play.use("iron_key", "entrance");
    EXPECT_TRUE(play.saysWrongItem());
    // The first chop clears the way in the steps at once and uses up the axe; the three boards
    // then go one by one on the screen.
    play.use("axe", "entrance");
    EXPECT_TRUE(play.steps.islandMineOutsideBoardsRemoved);
    EXPECT_FALSE(play.carries("axe"));
    EXPECT_EQ(play.timesPlayed(Sound::woodChop1), 1);
    const std::string board = "images/objects/obj_island_mine_outside_boards_";
    // The first board is gone, the second half faded and the third untouched, so they fall in turn
    // and not together.
    play.wait(600ms);
    EXPECT_EQ(play.alphaOf(board + "1.jpg"), 0);
    EXPECT_GT(play.alphaOf(board + "2.jpg"), 0);
    EXPECT_LT(play.alphaOf(board + "2.jpg"), 1);
    EXPECT_EQ(play.alphaOf(board + "3.jpg"), 1);
    EXPECT_EQ(play.scene(), mineOutside);
    // In while the last boards still fall.
    ASSERT_TRUE(play.touch("entrance"));
    play.wait(1500ms);
    EXPECT_EQ(play.scene(), mine1);
    EXPECT_EQ(play.gravelSteps(), 1);

    play.enter(mineOutside);
    for (int number = 1; number <= 3; ++number)
        EXPECT_EQ(play.alphaOf(board + std::to_string(number) + ".jpg"), 0);
    ASSERT_TRUE(play.touch("path"));
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), "scene_island_beach");
}

// Fit the wheel, roll it away, walk on: three taps, and the third may come while it still rolls.
TEST(IslandMine1, TheCartIsMendedRolledAwayAndBecomesTheWayOn) {
    MillPlay play;
    VELMORIA_NEEDS_ART(play, mine1);
    play.carry({"metal_wheel", "axe"});
    play.enter(mine1);
    ASSERT_TRUE(play.touch("cart"));
    EXPECT_EQ(play.said(), play.text(Text::cartMissingWheel));
    play.use("axe", "cart");
    EXPECT_TRUE(play.saysWrongItem());
    play.use("metal_wheel", "cart");
    EXPECT_TRUE(play.steps.islandMine1WheelPlaced);
    EXPECT_FALSE(play.carries("metal_wheel"));
    EXPECT_TRUE(play.played(Sound::placeObject7));
    // The cart without its wheel and the mended one are two separate pictures, and after this time
    // one has replaced the other.
    play.wait(200ms);
    EXPECT_EQ(play.alphaOf("images/objects/obj_island_mine_1_cart.png"), 0);
    EXPECT_EQ(play.alphaOf("mendedCart"), 1);

    ASSERT_TRUE(play.touch("cart"));
    EXPECT_TRUE(play.steps.islandMine1CartMoved);
    EXPECT_TRUE(play.played(Sound::metalCartRoll2));
    // Half a second in, the cart is somewhere between its first place at 0 and its last at -226.
    play.wait(500ms);
    auto* cart = play.find("mendedCart");
    EXPECT_LT(cart->x, 0);
    EXPECT_GT(cart->x, -226);
    // The cart counts as moved from the start of the roll, so this tap walks on. Leaving now also
    // means the crash at the end is not heard.
    ASSERT_TRUE(play.touch("cart"));  // on through the gap before it has stopped
    play.wait(1500ms);
    EXPECT_EQ(play.scene(), mine2);
    EXPECT_TRUE(play.played(Sound::footstepsSoft));
    EXPECT_FALSE(play.played(Sound::metalCartCrash));  // left before it struck

    play.enter(mine1);
    // The room was left in the middle of the roll, yet the cart is found at its end: its place is
    // set from the step, not from where it was last seen.
    EXPECT_EQ(play.find("mendedCart")->x, -226);
    EXPECT_EQ(play.find("mendedCart")->y, 2);
    ASSERT_TRUE(play.touch("rightEdge"));
    play.wait(1500ms);
    EXPECT_EQ(play.scene(), mineOutside);
}

TEST(IslandMine1, TheRollEndsInACrashAndTheGasBottleIsTakenOnce) {
    MillPlay play;
    VELMORIA_NEEDS_ART(play, mine1);
    // With the wheel already fitted, the first tap on the cart sends it rolling.
    play.steps.islandMine1WheelPlaced = true;
    play.enter(mine1);
    ASSERT_TRUE(play.touch("cart"));
    play.wait(1100ms);
    EXPECT_EQ(play.timesPlayed(Sound::metalCartCrash), 1);
    ASSERT_TRUE(play.touch("gas_bottle"));
    EXPECT_EQ(play.said(), play.text(Text::takeGasBottle));
    EXPECT_TRUE(play.carries("gas_bottle"));
    play.enter(mine1);
    EXPECT_EQ(play.alphaOf("gas_bottle"), 0);
}

// The matches serve the lantern and the brewing table: the last of the two to use them takes them.
TEST(IslandMine2, TheMatchesLightTheLanternAndStayUntilTheBrewingTableHasHadThem) {
    // A full beaker stands for the brewing table having had its use of the matches. Lit before
    // that, the lantern leaves them in the satchel; lit after, it takes them.
    struct Case {
        const char* what;
        bool brewed;
    };
    for (auto [what, brewed] : {Case{"the lantern first", false}, Case{"the brewing table first", true}}) {
        SCOPED_TRACE(what);
        MillPlay play;
        VELMORIA_NEEDS_ART(play, mine2);
        play.steps.islandHouseLabBeakerLiquidFull = brewed;
        play.carry({"matches", "axe"});
        play.enter(mine2);
        EXPECT_TRUE(play.steps.islandMine2Found);
        EXPECT_EQ(play.alphaOf(darkness), 1);
        // In the dark the ingot cannot be touched at all, so the lantern has to be lit first.
        EXPECT_FALSE(play.areaLive("ingot"));
        ASSERT_TRUE(play.touch("lantern"));
        EXPECT_EQ(play.said(), play.text(Text::lanternUseful));
        play.use("axe", "lantern");
        EXPECT_TRUE(play.saysWrongItem());
        play.use("matches", "lantern");
        EXPECT_TRUE(play.steps.islandMine2LanternLit);
        EXPECT_TRUE(play.played(Sound::strikeMatch));
        EXPECT_EQ(play.carries("matches"), !brewed);
        // The matches leave the hand in both cases, even where they stay in the satchel.
        EXPECT_TRUE(play.game.inventory.currentSelectedItem.empty());
        play.wait(400ms);
        EXPECT_TRUE(play.played(Sound::harp1));
        play.wait(1000ms);
        EXPECT_EQ(play.alphaOf(darkness), 0);
        EXPECT_FALSE(play.areaLive("lantern"));
        // The lantern's area is dead once it is lit, so the touch need not land; the count shows
        // that no second match is struck.
        play.touch("lantern");
        EXPECT_EQ(play.timesPlayed(Sound::strikeMatch), 1);

        ASSERT_TRUE(play.touch("ingot"));
        EXPECT_EQ(play.said(), play.text(Text::takeAluminumIngot));
        EXPECT_TRUE(play.carries("aluminum_ingot"));
        play.wait(4000ms);
        ASSERT_TRUE(play.touch("ingot"));
        EXPECT_EQ(play.said(), play.text(Text::doNotNeedMoreOfThese));

        // Later visits find the chamber lit and the lantern flickering.
        play.enter(mine2);
        EXPECT_EQ(play.alphaOf(darkness), 0);
        // The flicker has no set value to compare with, so one reading is kept and only a change
        // from it is asked for.
        const double glow = play.alphaOf("images/objects/obj_island_mine_2_lantern_glow.jpg");
        play.wait(1500ms);
        EXPECT_NE(play.alphaOf("images/objects/obj_island_mine_2_lantern_glow.jpg"), glow);
    }
}

TEST(IslandMine2, TheTunnelBackWorksInTheDark) {
    MillPlay play;
    VELMORIA_NEEDS_ART(play, mine2);
    play.enter(mine2);
    ASSERT_TRUE(play.touch("tunnel"));
    play.wait(1500ms);
    EXPECT_EQ(play.scene(), mine1);
    EXPECT_TRUE(play.played(Sound::footstepsSoft));
}

// --- The whole stretch, by touches alone ---

// Until the lab is built, the metal wheel it gives is put in the satchel as its play would have left it.
TEST(IslandMillAndMine, FromTheBoardedMineToTheAluminiumStar) {
    MillPlay play;
    for (const char* scene : {millOutside, mill, press, mineOutside, mine1, mine2})
        VELMORIA_NEEDS_ART(play, scene);
    play.carry({"axe", "metal_wheel", "matches", "iron_key"});
    // Set before the mill is reached, so that entering it does not start the water chain and carry
    // the player off to the cave, and so that the lever has power.
    play.creekRunning();
    play.enter(mineOutside);
    play.use("axe", "entrance");
    play.touch("entrance");
    play.wait(1500ms);
    ASSERT_EQ(play.scene(), mine1);
    // The gas bottle is within reach before the cart is mended or moved.
    play.touch("gas_bottle");
    play.use("metal_wheel", "cart");
    play.wait(200ms);
    play.touch("cart");
    // Longer than the roll, which has struck by 1100 ms, so here the next tap comes with the cart
    // at rest.
    play.wait(1200ms);
    play.touch("cart");
    play.wait(1500ms);
    ASSERT_EQ(play.scene(), mine2);
    play.use("matches", "lantern");
    play.wait(1500ms);
    play.touch("ingot");
    EXPECT_TRUE(play.carries("aluminum_ingot"));
    EXPECT_TRUE(play.carries("gas_bottle"));

    play.enter(millOutside);
    play.touch("firewood");
    play.use("iron_key", "millDoor");
    play.wait(700ms);
    play.touch("millDoor");
    play.wait(1000ms);
    ASSERT_EQ(play.scene(), mill);
    play.touch("oars");
    play.touch("press");
    play.wait(2000ms);
    ASSERT_EQ(play.scene(), press);
    play.use("aluminum_ingot", "slot");
    play.touch("backButton");
    play.wait(1500ms);
    ASSERT_EQ(play.scene(), mill);
    play.touch("lever");
    // A full pull takes about 11800 ms, and the press cannot be touched before it is over.
    play.wait(12000ms);
    EXPECT_EQ(play.timesPlayed(Sound::harp1), 2);  // the lantern's and the press's
    play.touch("press");
    play.wait(2000ms);
    ASSERT_EQ(play.scene(), press);
    play.touch("aluminum_star");
    // The matches are among these because the brewing table has not had them yet. The four things
    // checked as gone were each used up at their one place: the axe on the boards, the wheel on
    // the cart, the key in the door and the ingot in the slot.
    for (const char* item : {"aluminum_star", "firewood_2", "oars", "gas_bottle", "matches"})
        EXPECT_TRUE(play.carries(item)) << item;
    for (const char* item : {"axe", "metal_wheel", "iron_key", "aluminum_ingot"})
        EXPECT_FALSE(play.carries(item)) << item;
}

}  // namespace
}  // namespace velmoria::testing
