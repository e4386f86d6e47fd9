// The cave under the island house, played by touch: the door that rises at the first visit, the
// ways out, the light show sent from a fountain and back, the lever that is locked until the
// statues are right and then starts the water chain, the chain resumed from any link, and the
// carved wall's photo taken once.
#include <gtest/gtest.h>

#include <vector>

#include "game/house/house_play.hpp"

namespace velmoria::testing {
namespace {

using game::Sound;
using game::Text;

constexpr const char* cave = "scene_island_house_cave";
constexpr const char* lever = "scene_island_house_cave_lever";
constexpr const char* wallClue = "scene_island_house_cave_wall_clue";
constexpr const char* caveLight = "images/objects/obj_island_house_cave_light.jpg";
constexpr const char* leverLight = "images/objects/obj_island_house_cave_lever_light.jpg";
constexpr const char* leverPulled = "images/objects/obj_island_house_cave_lever_up.jpg";
constexpr const char* door = "images/objects/obj_island_house_cave_door.png";
constexpr const char* flash = "images/hud/hud_item_added_flash.png";

// The rooms round the cave that are not this group's stand in as plain rooms; the fountains are
// the real ones, so the chain runs through them.
Player::Options withNeighbours() {
    return withStandIns({"scene_island_house_side_yard", "scene_island_house_cave_outside",
                         "scene_island_mill_outside", "scene_island_trail_1"},
                        StandIn::always);
}

class CavePlay : public HousePlay {
public:
    CavePlay() : HousePlay(withNeighbours()) {
        steps.islandFountain1FastTravelClosed = true;
        steps.islandHouseCaveFound = steps.islandHouseCaveOutsideDoorOpen = true;
    }

    void setPattern() {
        steps.islandFountain1MonkeyMouth = steps.islandFountain2MonkeyEyes = steps.islandFountain3MonkeyEars =
            false;
        steps.islandFountain1MonkeyEars = steps.islandFountain2MonkeyMouth = steps.islandFountain3MonkeyEyes =
            true;
    }
    // Plays on, half a second at a time, noting each scene the game goes to, until it reaches the
    // scene or the time runs out.
    std::vector<std::string> playUntil(std::string_view last, engine::Milliseconds limit = 30000ms) {
        std::vector<std::string> visited{scene()};
        for (engine::Milliseconds passed{0}; passed < limit && scene() != last; passed += 500ms) {
            wait(500ms);
            if (scene() != visited.back())
                visited.push_back(scene());
            if (scene() != last && hudShown())
                chainShowedDisplay = true;
        }
        return visited;
    }
    bool chainShowedDisplay = false;
};

// --- The cave ---

TEST(IslandHouseCave, TheFirstVisitKeepsEverythingOffWhileTheDoorRisesThenShowsTheDisplay) {
    CavePlay play;
    play.steps.islandHouseCaveFound = play.steps.islandHouseCaveOutsideDoorOpen = false;
    play.enter(cave);
    EXPECT_TRUE(play.steps.islandHouseCaveFound);
    EXPECT_TRUE(play.steps.islandHouseCaveOutsideDoorOpen);
    EXPECT_FALSE(play.hudShown());
    for (const char* area : {"door", "lever", "wall", "steps"}) EXPECT_FALSE(play.areaLive(area)) << area;
    play.wait(2900ms);
    EXPECT_TRUE(play.played(Sound::woodSlide5));
    EXPECT_TRUE(play.played(Sound::flash1));
    EXPECT_FALSE(play.areaLive("door"));
    EXPECT_FALSE(play.hudShown());
    play.wait(800ms);
    EXPECT_EQ(play.find(door)->y, -164);
    EXPECT_TRUE(play.hudShown());
    for (const char* area : {"door", "lever", "wall", "steps"}) EXPECT_TRUE(play.areaLive(area)) << area;

    // Later visits find the doorway open at once.
    play.enter(cave);
    EXPECT_EQ(play.alphaOf(door), 0);
    EXPECT_TRUE(play.hudShown());
    EXPECT_EQ(play.timesPlayed(Sound::woodSlide5), 1);
    EXPECT_EQ(play.game.settings.currentScene, cave);
}

TEST(IslandHouseCave, EveryWayOutLeadsWhereItShould) {
    struct Case {
        const char* area;
        const char* to;
        Sound heard;
    };
    for (auto [area, to, heard] :
         {Case{"steps", "scene_island_house_side_yard", Sound::footstepsSoft},
          Case{"lever", lever, Sound::menuButtonClick}, Case{"wall", wallClue, Sound::menuButtonClick}}) {
        CavePlay play;
        play.enter(cave);
        ASSERT_TRUE(play.touch(area)) << area;
        play.wait(2000ms);
        EXPECT_EQ(play.scene(), to) << area;
        if (heard != Sound::menuButtonClick) {
            EXPECT_TRUE(play.played(heard)) << area;
        }
    }
    CavePlay play;
    play.enter(cave);
    ASSERT_TRUE(play.touch("door"));
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), "scene_island_house_cave_outside");
    int steps = 0;
    for (auto step : {Sound::footstepsGravel1, Sound::footstepsGravel2, Sound::footstepsGravel3,
                      Sound::footstepsGravel4, Sound::footstepsGravel5})
        steps += play.timesPlayed(step);
    EXPECT_EQ(steps, 1);
}

// Sent from whichever fountain completed the pattern, the show plays once and goes back there.
TEST(IslandHouseCave, TheLightShowPlaysAndReturnsToTheFountainThatSentIt) {
    struct Case {
        bool game::Steps::*from;
        const char* back;
    };
    for (auto [from, back] :
         {Case{&game::Steps::islandHouseCaveShowingFromFountain1, "scene_island_fountain_1"},
          Case{&game::Steps::islandHouseCaveShowingFromFountain2, "scene_island_fountain_2"},
          Case{&game::Steps::islandHouseCaveShowingFromFountain3, "scene_island_fountain_3"}}) {
        CavePlay play;
        play.setPattern();
        play.steps.islandHouseCaveWallClueFound = play.steps.islandHouseCaveShowLight = true;
        play.steps.*from = true;
        play.game.preventPopups = true;
        play.game.hud.hide();
        play.enter(cave);
        EXPECT_TRUE(play.steps.islandHouseCaveShowedLight);
        EXPECT_FALSE(play.hudShown());
        EXPECT_FALSE(play.areaLive("lever"));
        play.wait(800ms);
        EXPECT_TRUE(play.played(Sound::tone1));
        EXPECT_GT(play.alphaOf(flash), 0);
        EXPECT_TRUE(play.game.preventPopups);
        play.wait(2200ms);
        EXPECT_FALSE(play.game.preventPopups);
        EXPECT_FALSE(play.steps.islandHouseCaveShowingFromFountain1 ||
                     play.steps.islandHouseCaveShowingFromFountain2 ||
                     play.steps.islandHouseCaveShowingFromFountain3);
        play.wait(1000ms);
        EXPECT_EQ(play.scene(), back);
        EXPECT_TRUE(play.hudShown()) << back;  // the fountain shows it on arrival

        // Back in the cave before the lever, the light waits dark, while the lever's still beats.
        play.enter(cave);
        EXPECT_TRUE(play.hudShown());
        EXPECT_EQ(play.timesPlayed(Sound::tone1), 1);
        play.wait(300ms);
        EXPECT_EQ(play.alphaOf(caveLight), 0);
        play.enter(lever);
        play.wait(300ms);
        EXPECT_GT(play.alphaOf(leverLight), 0);
    }
}

TEST(IslandHouseCave, TheLightBeatsForTheStatuesAndStaysDarkWithoutThem) {
    CavePlay play;
    play.setPattern();
    play.enter(cave);
    std::vector<double> seen;
    for (int beat = 0; beat < 6; ++beat) {
        seen.push_back(play.alphaOf(caveLight));
        play.wait(300ms);
    }
    // 600 ms up, 600 ms down: every other look is midway, and the light never stays put.
    EXPECT_NE(seen[0], seen[2]);
    EXPECT_NE(seen[2], seen[4]);
    for (double alpha : seen) EXPECT_TRUE(alpha >= 0 && alpha <= 1);

    CavePlay unlit;
    unlit.enter(cave);
    unlit.wait(700ms);
    EXPECT_EQ(unlit.alphaOf(caveLight), 0);
}

// --- The lever ---

TEST(IslandHouseCaveLever, ItOnlyJigglesUntilTheStatuesAreRightAndATapMidJiggleDoesNothing) {
    CavePlay play;
    play.steps.islandFountain1MonkeyEars = true;  // one of three is not enough
    play.enter(lever);
    auto* handle = play.find("handle");
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->y, 535);
    ASSERT_TRUE(play.touch("handle"));
    play.wait(50ms);
    EXPECT_LT(handle->y, 535);
    ASSERT_TRUE(play.touch("handle"));
    EXPECT_EQ(play.timesPlayed(Sound::placeObject7), 1);
    EXPECT_EQ(play.said(), play.text(Text::handleLocked));
    EXPECT_EQ(handle->y, 535);
    EXPECT_FALSE(play.steps.islandHouseCaveLeverMoved);
    play.touch("handle");
    EXPECT_EQ(play.timesPlayed(Sound::placeObject7), 2);
    EXPECT_EQ(play.alphaOf(leverLight), 0);  // no pulse without the pattern
}

// The pull is the chain's first link; entering at any later link carries it on to the end, with
// the display hidden all the way and back only in the cave.
TEST(IslandHouseCaveLever, TheWaterChainRunsToTheEndFromAnyLink) {
    struct Case {
        const char* name;
        const char* enter;
        std::vector<bool game::Steps::*> done;
        std::vector<std::string> route;
    };
    const std::vector<Case> cases = {
        {"pulled",
         lever,
         {},
         {lever, "scene_island_fountain_1", "scene_island_fountain_2", "scene_island_fountain_3",
          "scene_island_mill_outside"}},
        {"after the pull",
         "scene_island_fountain_1",
         {&game::Steps::islandHouseCaveLeverMoved},
         {"scene_island_fountain_1", "scene_island_fountain_2", "scene_island_fountain_3",
          "scene_island_mill_outside"}},
        {"after fountain 1",
         "scene_island_fountain_2",
         {&game::Steps::islandHouseCaveLeverMoved, &game::Steps::islandFountain1Running},
         {"scene_island_fountain_2", "scene_island_fountain_3", "scene_island_mill_outside"}},
        {"after fountain 2",
         "scene_island_fountain_3",
         {&game::Steps::islandHouseCaveLeverMoved, &game::Steps::islandFountain1Running,
          &game::Steps::islandFountain2Running},
         {"scene_island_fountain_3", "scene_island_mill_outside"}},
    };
    for (const auto& run : cases) {
        CavePlay play;
        play.setPattern();
        for (auto step : run.done) play.steps.*step = true;
        if (!run.done.empty()) {
            play.game.preventPopups = true;
            play.game.hud.hide();
        }
        play.enter(run.enter);
        if (run.enter == std::string(lever)) {
            ASSERT_TRUE(play.touch("handle"));
            EXPECT_TRUE(play.steps.islandHouseCaveLeverMoved);
            EXPECT_FALSE(play.hudShown());
            EXPECT_EQ(play.alphaOf("backButton"), 0);
            EXPECT_TRUE(play.played(Sound::metalHandle3));
            play.pressKey("escape");  // nothing leaves the pull half-way
            play.wait(900ms);
            EXPECT_EQ(play.find("handle")->y, 420);
            EXPECT_EQ(play.alphaOf(leverLight), 1);
            EXPECT_EQ(play.timesPlayed(Sound::tone1), 1);
            EXPECT_EQ(play.scene(), lever);
            EXPECT_FALSE(play.game.preventPopups);
            play.wait(600ms);
            EXPECT_TRUE(play.game.preventPopups);
        }
        EXPECT_EQ(play.playUntil("scene_island_mill_outside"), run.route) << run.name;
        EXPECT_FALSE(play.chainShowedDisplay) << run.name;
        EXPECT_TRUE(play.steps.islandFountain3Running) << run.name;

        // The mill's own link ends in the cave: the lever stays down and the light burns.
        play.steps.islandMillOutsideCreekRunning = true;
        play.game.preventPopups = false;
        play.enter(cave);
        EXPECT_TRUE(play.hudShown()) << run.name;
        EXPECT_EQ(play.alphaOf(leverPulled), 1);
        play.wait(700ms);
        EXPECT_EQ(play.alphaOf(caveLight), 1);
        play.enter(lever);
        EXPECT_EQ(play.find("handle")->y, 420);
        EXPECT_EQ(play.alphaOf(leverLight), 1);
        play.touch("handle");
        // The player's own words, as every finished mechanism of the island answers.
        EXPECT_EQ(play.said(), "I have no more use of this.");
        EXPECT_EQ(play.scene(), lever);
    }
}

// --- The carved wall ---

TEST(IslandHouseCaveWallClue, ThePhotoIsTakenOnceAndThePullTakesItOutOfTheCamera) {
    CavePlay play;
    play.enter(wallClue);
    EXPECT_TRUE(play.steps.islandHouseCaveWallClueFound);
    play.wait(8000ms);
    EXPECT_EQ(play.game.slideshow, (game::Slideshow{"island_house_cave_wall"}));
    EXPECT_EQ(play.timesPlayed(Sound::cameraPhoto), 1);
    play.enter(cave);
    play.enter(wallClue);
    play.wait(8000ms);
    EXPECT_EQ(play.timesPlayed(Sound::cameraPhoto), 1);
    ASSERT_TRUE(play.touch("backButton"));
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), cave);

    play.setPattern();
    play.game.settings.cameraSlideNumber = 1;
    play.enter(lever);
    play.touch("handle");
    EXPECT_TRUE(play.game.slideshow.empty());
    EXPECT_FALSE(play.game.settings.cameraSlideNumber.has_value());

    // The wall still shows its clue, with no new photo.
    play.enter(wallClue);
    play.wait(8000ms);
    EXPECT_TRUE(play.game.slideshow.empty());
    EXPECT_EQ(play.timesPlayed(Sound::cameraPhoto), 1);
}

// Pulling without ever having photographed the wall still clears the camera's remembered slide.
TEST(IslandHouseCaveWallClue, APullWithoutThePhotoStillForgetsTheViewersSlide) {
    CavePlay play;
    play.setPattern();
    play.game.settings.cameraSlideNumber = 2;
    play.enter(lever);
    play.touch("handle");
    EXPECT_TRUE(play.steps.islandHouseCaveLeverMoved);
    EXPECT_FALSE(play.game.settings.cameraSlideNumber.has_value());
}

}  // namespace
}  // namespace velmoria::testing
