// The monkey fountains, the trails between them and the bridge troll, played by touch: the statues'
// poses and the light show, the water chain's links, the beehive, the troll's talks; and the rules
// of the statues and of the troll's talk on their own.
#include <gtest/gtest.h>

#include "game/house/house_play.hpp"
#include "game/scenes/island/fountains/monkey_statues.hpp"
#include "game/scenes/island/fountains/troll_talk.hpp"

namespace velmoria::testing {
namespace {

using game::Pose;
using game::Sound;
using game::StatueAnswer;
using game::Text;

// The rooms beyond the trails stand in as plain rooms, so these tests play only this stretch.
Player::Options withNeighbours() {
    // With the cave and the mill as plain rooms, a test that plays on past either of them has to
    // set by hand the steps the real room would have left behind.
    return withStandIns({"scene_island_house_cave", "scene_island_mill_outside", "scene_island_mountain_gate",
                         "scene_island_lighthouse_outside"},
                        StandIn::always);
}

// The base of the trail and troll tests. It marks the fast travel at fountain 1 as closed before a
// scene is entered. Enter a scene only after the steps a test needs are set, because the scenes
// read them on arrival.
class TrailPlay : public HousePlay {
public:
    TrailPlay() : HousePlay(withNeighbours()) { steps.islandFountain1FastTravelClosed = true; }

    // Puts the statues on the pattern: ears at fountain 1, mouth at 2, eyes at 3. It clears only
    // the pose a new game starts with at each fountain (mouth, eyes, ears) and leaves the third
    // flag alone. It therefore gives one pose per statue only if that third flag is still false,
    // as it is on fresh steps.
    void setPattern() {
        steps.islandFountain1MonkeyMouth = steps.islandFountain2MonkeyEyes = steps.islandFountain3MonkeyEars =
            false;
        steps.islandFountain1MonkeyEars = steps.islandFountain2MonkeyMouth = steps.islandFountain3MonkeyEyes =
            true;
    }
};

// Builds the name a fountain's picture is found by: 1 and "monkey_mouth.jpg" give
// "images/objects/obj_island_fountain_1_monkey_mouth.jpg".
std::string fountainObject(int fountain, std::string_view rest) {
    return "images/objects/obj_island_fountain_" + std::to_string(fountain) + "_" + std::string(rest);
}

// --- The statues' rules ---

TEST(MonkeyStatues, ANewGameStartsOffThePatternAndEachTapTurnsEarsMouthEyes) {
    game::Steps steps;
    auto statues = game::MonkeyStatues::of(steps);
    // Fresh steps already hold one pose for each statue, and none of the three is the pose the
    // pattern wants.
    EXPECT_EQ(statues.pose(1), Pose::mouth);
    EXPECT_EQ(statues.pose(2), Pose::eyes);
    EXPECT_EQ(statues.pose(3), Pose::ears);
    EXPECT_FALSE(statues.patternComplete());
    // Three taps make a full circle, mouth to eyes to ears to mouth, so statue 1 is back at its
    // start when the loop ends.
    for (Pose expected : {Pose::eyes, Pose::ears, Pose::mouth}) {
        EXPECT_EQ(statues.tap(1), StatueAnswer::turned);
        EXPECT_EQ(statues.pose(1), expected);
    }
    // Two taps bring each statue onto the pattern: 1 goes mouth, eyes, ears; 2 goes eyes, ears,
    // mouth; 3 goes ears, mouth, eyes.
    statues.tap(1);
    statues.tap(1);
    statues.tap(2);
    statues.tap(2);
    statues.tap(3);
    statues.tap(3);
    EXPECT_TRUE(statues.patternComplete());
    EXPECT_FALSE(statues.startsLightShow());  // the clue on the cave wall is still unseen
    // The taps are looked for in the steps only after writeTo. It has to clear the old pose as
    // well as set the new one, or a statue would hold two poses at once.
    statues.writeTo(steps);
    EXPECT_TRUE(steps.islandFountain1MonkeyEars && !steps.islandFountain1MonkeyMouth &&
                !steps.islandFountain1MonkeyEyes);
    EXPECT_TRUE(steps.islandFountain2MonkeyMouth && !steps.islandFountain2MonkeyEyes);
    EXPECT_TRUE(steps.islandFountain3MonkeyEyes && !steps.islandFountain3MonkeyEars);
    steps.islandHouseCaveWallClueFound = true;
    // The statues are read from the steps again so that the clue flag set just above counts. The
    // pattern and the clue together start the show; the pattern alone did not.
    EXPECT_TRUE(game::MonkeyStatues::of(steps).startsLightShow());
}

TEST(MonkeyStatues, RunningWaterCalmsAndTheShowOrTheLeverFixesEveryStatue) {
    struct Case {
        // A pointer to a member names the one step a case sets, so each case can start from fresh
        // steps with nothing else changed.
        bool game::Steps::*step;
        StatueAnswer answer;
    };
    for (auto [step, answer] : {Case{&game::Steps::islandFountain1Running, StatueAnswer::waterCalms},
                                Case{&game::Steps::islandHouseCaveShowLight, StatueAnswer::fixed},
                                Case{&game::Steps::islandHouseCaveShowedLight, StatueAnswer::fixed},
                                Case{&game::Steps::islandHouseCaveLeverMoved, StatueAnswer::fixed}}) {
        game::Steps steps;
        steps.*step = true;
        auto statues = game::MonkeyStatues::of(steps);
        EXPECT_EQ(statues.tap(1), answer);
        // A refused tap must leave the pose as it was, not only give the right answer.
        EXPECT_EQ(statues.pose(1), Pose::mouth);
    }
    game::Steps broken;
    // Clearing the one pose a new game gives statue 1 leaves it with no pose at all. A tap then
    // has nothing to turn from and must answer so, without picking a pose.
    broken.islandFountain1MonkeyMouth = false;
    auto statues = game::MonkeyStatues::of(broken);
    EXPECT_EQ(statues.tap(1), StatueAnswer::nothing);
}

// --- The troll's rules ---

TEST(TrollTalk, TheFirstMeetingRunsFourLinesThenEachReturnTwoAndTheHoneycombLeadsToTheThanks) {
    game::Steps steps;
    ASSERT_EQ(game::talkOnTheBridge(steps), game::TrollTalk::firstMeeting);
    game::openTalk(steps, game::TrollTalk::firstMeeting);
    std::vector<std::optional<Text>> heard;
    // continueFrom only works out the next step from the flags; it does not record that the step
    // was taken. The caller sets the step's mark, and without that the loop would get the same
    // line again and never end.
    for (auto step = game::continueFrom(steps); step && step->kind == game::ContinueStep::Kind::nextLine;
         step = game::continueFrom(steps)) {
        heard.push_back(step->line);
        steps.*step->mark = true;
    }
    // Only three lines are collected, because the first of the four comes with the opening of the
    // talk and not from a continue.
    EXPECT_EQ(heard, (std::vector<std::optional<Text>>{Text::islandTrail3Troll2, Text::islandTrail3Troll3,
                                                       Text::islandTrail3Troll4}));
    auto end = game::continueFrom(steps);
    ASSERT_TRUE(end);
    EXPECT_EQ(end->kind, game::ContinueStep::Kind::endTalk);
    // Setting the end's mark closes the first meeting, and that is what makes the next touch of
    // the bridge choose the shorter return talk.
    steps.*end->mark = true;

    ASSERT_EQ(game::talkOnTheBridge(steps), game::TrollTalk::returnTalk);
    game::openTalk(steps, game::TrollTalk::returnTalk);
    EXPECT_EQ(game::continueFrom(steps)->line, Text::islandTrail3TrollReturn2);
    // Asking twice without setting the mark gives the same step, so its line and its mouth
    // openings can be read in separate calls.
    EXPECT_EQ(game::continueFrom(steps)->mouthOpenings, 3);

    // The honeycomb is given while the return talk is still open. The thanks must take over from
    // it, so the next continue gives the second line of thanks and not the return talk's end.
    game::giveHoneycomb(steps);
    const auto thanks = game::continueFrom(steps);
    EXPECT_EQ(thanks->line, Text::islandTrail3TrollGaveFood2);
    steps.*thanks->mark = true;
    EXPECT_EQ(game::continueFrom(steps)->kind, game::ContinueStep::Kind::endThanks);
    // Once the thanks are closed there is nothing left to continue, and the empty result says so.
    // Code that calls continueFrom must check for it before using the step.
    steps.islandTrail3TrollGaveFoodTextClosed = true;
    EXPECT_FALSE(game::continueFrom(steps));
}

// --- The fountains in play ---

TEST(IslandFountains, ANewGameFindsTheMouthCoveredAndTwoTapsBringTheFirstStatueToItsEars) {
    TrailPlay play;
    play.enter("scene_island_fountain_1");
    EXPECT_EQ(play.alphaOf(fountainObject(1, "monkey_mouth.jpg")), 1);
    EXPECT_EQ(play.alphaOf(fountainObject(1, "monkey_eyes.jpg")), 0);
    play.touch("statue");
    // The wait gives the turn time to finish, since the pictures are then expected at exactly 1
    // and 0.
    play.wait(400ms);
    EXPECT_TRUE(play.steps.islandFountain1MonkeyEyes);
    EXPECT_EQ(play.alphaOf(fountainObject(1, "monkey_eyes.jpg")), 1);
    EXPECT_EQ(play.alphaOf(fountainObject(1, "monkey_mouth.jpg")), 0);
    play.touch("statue");
    play.wait(400ms);
    EXPECT_TRUE(play.steps.islandFountain1MonkeyEars);
    // Ears is the pattern's pose at fountain 1, and it is shown by the other poses' pictures being
    // gone.
    EXPECT_EQ(play.alphaOf(fountainObject(1, "monkey_eyes.jpg")), 0);
    EXPECT_EQ(play.timesPlayed(Sound::stoneGrindIn), 2);
}

TEST(IslandFountains, ThePoseOfEachStatueIsShownOnArrival) {
    TrailPlay play;
    struct Case {
        int fountain;
        const char* shown;
    };
    for (auto [fountain, shown] : {Case{2, "monkey_eyes.jpg"}, Case{3, "monkey_ears.jpg"}}) {
        play.enter("scene_island_fountain_" + std::to_string(fountain));
        EXPECT_EQ(play.alphaOf(fountainObject(fountain, shown)), 1) << fountain;
    }
    // On the pattern, no pose picture may show at any of the fountains, so the right pose is the
    // one seen with no overlay on top.
    play.setPattern();
    for (int fountain : {1, 2, 3}) {
        play.enter("scene_island_fountain_" + std::to_string(fountain));
        for (const char* pose : {"monkey_ears.jpg", "monkey_mouth.jpg", "monkey_eyes.jpg"}) {
            // A fountain need not have a picture for each of the three poses. One that is not
            // found is skipped, and one that is found must be dark.
            if (auto* overlay = play.find(fountainObject(fountain, pose))) {
                EXPECT_EQ(overlay->alpha, 0) << fountain << pose;
            }
        }
    }
}

TEST(IslandFountains, CompletingThePatternWithTheClueSeenSendsThePlayerToTheLightShowAndFixesTheStatues) {
    TrailPlay play;
    play.setPattern();
    // Takes statue 3 one tap back from the pattern, from eyes to mouth, so that the single touch
    // below completes it.
    play.steps.islandFountain3MonkeyEyes = false;
    play.steps.islandFountain3MonkeyMouth = true;
    play.steps.islandHouseCaveWallClueFound = true;
    play.enter("scene_island_fountain_3");
    play.touch("statue");
    // These checks come with no wait after the touch. The display and the edge must go off and the
    // steps must be set at once, so the player cannot walk away before the show and a game closed
    // now still knows the show is due.
    EXPECT_FALSE(play.hudShown());
    EXPECT_FALSE(play.areaLive("leftEdge"));
    EXPECT_TRUE(play.steps.islandHouseCaveShowLight);
    EXPECT_TRUE(play.steps.islandHouseCaveShowingFromFountain3);
    play.wait(700ms);
    // The popups are held back only between 700 and 900 ms after the touch, while the player is
    // still at the fountain. The change of scene follows within the next second.
    EXPECT_FALSE(play.game.preventPopups);
    EXPECT_EQ(play.scene(), "scene_island_fountain_3");
    play.wait(200ms);
    EXPECT_TRUE(play.game.preventPopups);
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), "scene_island_house_cave");

    // The cave played its show and sent the player back.
    play.steps.islandHouseCaveShowedLight = true;
    play.steps.islandHouseCaveShowingFromFountain3 = false;
    play.enter("scene_island_fountain_3");
    // The tap hid the display, so arriving at the fountain after the show has to bring it back.
    EXPECT_TRUE(play.hudShown());
    play.touch("statue");
    play.wait(400ms);
    EXPECT_TRUE(play.steps.islandFountain3MonkeyEyes);
    // A fixed statue answers with stonePlace. The grinding still counts 1, from the tap that
    // completed the pattern, so the second touch turned nothing.
    EXPECT_EQ(play.timesPlayed(Sound::stonePlace), 1);
    EXPECT_EQ(play.timesPlayed(Sound::stoneGrindIn), 1);
}

// The statue's areas go off for the wait before the show, but a perched bird still flies at a touch.
TEST(IslandFountains, ThePerchedBirdsStillFlyOffAtATouchWhileTheLightShowIsOnItsWay) {
    TrailPlay play;
    play.setPattern();
    // Statue 2 is set to ears, one tap before the mouth the pattern wants there.
    play.steps.islandFountain2MonkeyMouth = false;
    play.steps.islandFountain2MonkeyEars = true;
    play.steps.islandHouseCaveWallClueFound = true;
    // Each visit draws who perches: come back until one does.
    engine::DisplayObject* bird = nullptr;
    // The limit of 40 visits keeps an unlucky draw from looping for ever, and the check after the
    // loop reports it. The loop stops on the visit that found a bird, so the pointer belongs to
    // the scene still being shown.
    for (int visit = 0; visit < 40 && bird == nullptr; ++visit) {
        play.enter("scene_island_fountain_2");
        for (const char* name : {"perchedBird1", "perchedBird2", "perchedBird3"})
            if (play.alphaOf(name) == 1)
                bird = play.find(name);
    }
    ASSERT_NE(bird, nullptr);
    play.touch("statue");
    ASSERT_TRUE(play.steps.islandHouseCaveShowLight);
    ASSERT_FALSE(play.areaLive("statue"));
    // The searching visits may have played this sound already, so the touch is measured against
    // the count taken just before it.
    const int chirps = play.timesPlayed(Sound::birdsChirpingFlying);
    play.player.tapOn(*bird);
    EXPECT_EQ(play.timesPlayed(Sound::birdsChirpingFlying), chirps + 1);
    EXPECT_TRUE(play.game.birdsFlown.contains("scene_island_fountain_2"));
    // The bird's flight must not hold up or cancel the trip to the show that is already under way.
    play.wait(1500ms);
    EXPECT_EQ(play.scene(), "scene_island_house_cave");
}

TEST(IslandFountains, APatternCompletedBeforeTheClueIsSeenStartsNothingAndLocksNothing) {
    TrailPlay play;
    play.setPattern();
    // Statue 1 waits on its eyes, one tap before ears. The clue step is left unset, and that is
    // the only thing keeping the show from starting.
    play.steps.islandFountain1MonkeyEars = false;
    play.steps.islandFountain1MonkeyEyes = true;
    play.enter("scene_island_fountain_1");
    play.touch("statue");
    play.wait(1500ms);
    EXPECT_TRUE(play.steps.islandFountain1MonkeyEars);
    EXPECT_FALSE(play.steps.islandHouseCaveShowLight);
    EXPECT_EQ(play.scene(), "scene_island_fountain_1");
    EXPECT_TRUE(play.hudShown());
    // One more tap turns the statue from ears to mouth, off the pattern again, which shows that it
    // was not fixed.
    play.touch("statue");
    EXPECT_TRUE(play.steps.islandFountain1MonkeyMouth);
}

// Quitting just after the pattern sent the player to the show, or after the lever, must not leave a
// statue free to be turned off the pattern for good.
TEST(IslandFountains, OnceTheShowIsDueOrTheLeverPulledNoStatueTurns) {
    for (bool game::Steps::*step :
         {&game::Steps::islandHouseCaveShowLight, &game::Steps::islandHouseCaveLeverMoved}) {
        TrailPlay play;
        play.setPattern();
        play.steps.islandHouseCaveWallClueFound = true;
        play.steps.*step = true;
        // The lever's water reaches fountain 1 on entry, so the statue is tried at fountain 2.
        play.steps.islandFountain1Running = true;
        // In the lever's case fountains 2 and 3 must run already. If fountain 3 were dry behind a
        // running fountain 2, entering it would start its link of the chain and carry the player
        // to the mill. In the show's case they stay dry, so the refusal comes from the show being
        // due and not from the water.
        play.steps.islandFountain2Running = step == &game::Steps::islandHouseCaveLeverMoved;
        play.steps.islandFountain3Running = play.steps.islandFountain2Running;
        play.enter("scene_island_fountain_3");
        play.touch("statue");
        play.wait(1200ms);
        EXPECT_EQ(play.scene(), "scene_island_fountain_3");
        EXPECT_TRUE(play.steps.islandFountain3MonkeyEyes);
        // The pattern is complete and the clue is seen, so a touch taken for a completing tap
        // would send the player to the cave again.
        EXPECT_FALSE(play.steps.islandHouseCaveShowingFromFountain3);
    }
}

TEST(IslandFountains, TheLeverRunsTheWaterFountainByFountainDownToTheMill) {
    TrailPlay play;
    play.setPattern();
    play.steps.islandHouseCaveLeverMoved = true;
    // The lever is not pulled in this test, so the state its pull leaves is set by hand: popups
    // held back and the display hidden.
    play.game.preventPopups = true;
    play.game.hud.hide();
    play.enter("scene_island_fountain_1");
    // The step is set on arrival, before the jaw has moved. A game closed during the animation
    // then counts this fountain as done and carries on from the next one.
    EXPECT_TRUE(play.steps.islandFountain1Running);
    EXPECT_FALSE(play.hudShown());
    EXPECT_FALSE(play.areaLive("statue"));
    const auto* jaw = play.find(fountainObject(1, "mouth_move.png"));
    ASSERT_NE(jaw, nullptr);
    // The jaw drops by 12, from 299 to 311, and has come to rest 2.4 seconds after arrival. The
    // water is looked for only after that.
    EXPECT_EQ(jaw->y, 299);
    play.wait(2400ms);
    EXPECT_EQ(jaw->y, 311);
    EXPECT_TRUE(play.played(Sound::stoneSlide1));
    play.wait(700ms);
    EXPECT_EQ(play.alphaOf(fountainObject(1, "water_1.jpg")), 1);
    EXPECT_TRUE(play.played(Sound::ambienceWaterStream));
    play.pressKey("escape");  // nothing leaves the chain half-way
    // This link has now had 2400 + 700 + 1500 = 4600 ms. The next two get 4500 ms each, enough for
    // one link but not for two, so the checks meet the fountains one at a time.
    play.wait(1500ms);
    EXPECT_EQ(play.scene(), "scene_island_fountain_2");
    EXPECT_TRUE(play.steps.islandFountain2Running);
    EXPECT_FALSE(play.hudShown());
    play.wait(4500ms);
    EXPECT_EQ(play.scene(), "scene_island_fountain_3");
    play.wait(4500ms);
    EXPECT_EQ(play.scene(), "scene_island_mill_outside");
    EXPECT_TRUE(play.steps.islandFountain3Running);
    EXPECT_TRUE(play.game.preventPopups);  // the mill clears it when its own link is done

    // Back at a running fountain the water is there at once, and the statue only calms.
    play.enter("scene_island_fountain_2");
    // With its water already running, a fountain starts no link on arrival, so it must show the
    // display that the chain kept hidden.
    EXPECT_TRUE(play.hudShown());
    EXPECT_EQ(play.alphaOf(fountainObject(2, "water_1.jpg")), 1);
    play.touch("statue");
    EXPECT_EQ(play.said(), play.text(Text::steadyFlowWaterCalming));
}

TEST(IslandFountains, AChainCutShortCarriesOnFromTheNextFountainEntered) {
    TrailPlay play;
    play.setPattern();
    play.steps.islandHouseCaveLeverMoved = play.steps.islandFountain1Running = true;
    play.enter("scene_island_fountain_2");
    EXPECT_TRUE(play.steps.islandFountain2Running);
    // Nothing hid the display beforehand here, so the fountain that resumes the chain has to hide
    // it itself.
    EXPECT_FALSE(play.hudShown());
    play.wait(4500ms);
    EXPECT_EQ(play.scene(), "scene_island_fountain_3");
    // The scene is also stored in the settings as the chain moves on, so a game closed here comes
    // back at fountain 3 and not at the fountain where the chain resumed.
    EXPECT_EQ(play.game.settings.currentScene, "scene_island_fountain_3");
}

TEST(IslandFountains, TheTimeWarpLeadsHomeToTheHubToTheHarp) {
    TrailPlay play;
    play.enter("scene_island_fountain_1");
    play.touch("timeWarp");
    // The second touch comes while the first is still taking effect. It must not start the harp or
    // the journey again.
    play.touch("timeWarp");
    EXPECT_EQ(play.timesPlayed(Sound::harp1), 1);
    play.wait(2000ms);
    EXPECT_EQ(play.scene(), "scene_house_library_hidden_room");
}

TEST(IslandTrails, EveryWayOutLeadsToItsNeighbourWithItsFootsteps) {
    struct Case {
        const char* from;
        const char* area;
        const char* to;
        // True means exactly one of the five gravel sounds is heard on the way out, false means
        // none of them.
        bool gravel;
    };
    for (auto [from, area, to, gravel] : {
             Case{"scene_island_fountain_1", "rightEdge", "scene_island_trail_1", true},
             Case{"scene_island_fountain_2", "leftEdge", "scene_island_trail_1", true},
             Case{"scene_island_fountain_2", "rightEdge", "scene_island_trail_2", true},
             Case{"scene_island_fountain_3", "leftEdge", "scene_island_trail_2", false},
             Case{"scene_island_trail_1", "leftEdge", "scene_island_fountain_1", false},
             Case{"scene_island_trail_1", "rightEdge", "scene_island_fountain_2", false},
             Case{"scene_island_trail_1", "gate", "scene_island_mountain_gate", true},
             Case{"scene_island_trail_2", "leftEdge", "scene_island_fountain_2", false},
             Case{"scene_island_trail_2", "rightEdge", "scene_island_fountain_3", true},
             Case{"scene_island_trail_2", "pathDown", "scene_island_trail_3", true},
             Case{"scene_island_trail_3", "millPath", "scene_island_mill_outside", true},
             Case{"scene_island_trail_3", "trail2PathUpper", "scene_island_trail_2", true},
         }) {
        // A new player for each case starts the sound counts at zero, so footsteps from one way
        // out cannot be counted for the next.
        TrailPlay play;
        play.enter(from);
        ASSERT_TRUE(play.touch(area)) << from << " " << area;
        play.wait(2500ms);
        EXPECT_EQ(play.scene(), to) << from << " " << area;
        int steps = 0;
        // The test does not care which of the five sounds was picked, only how many were heard, so
        // it adds them up.
        for (auto step : {Sound::footstepsGravel1, Sound::footstepsGravel2, Sound::footstepsGravel3,
                          Sound::footstepsGravel4, Sound::footstepsGravel5})
            steps += play.timesPlayed(step);
        EXPECT_EQ(steps, gravel ? 1 : 0) << from << " " << area;
    }
}

TEST(IslandTrails, TheAqueductIsOnlyLookedAtAndTheGateStandsOpenOnceOpened) {
    TrailPlay play;
    play.enter("scene_island_trail_1");
    EXPECT_EQ(play.alphaOf("images/objects/obj_island_trail_1_gate_open.jpg"), 0);
    play.touch("aqueductLeft");
    EXPECT_EQ(play.said(), "An aqueduct runs off into the distance.");
    play.steps.islandMountainGateDoorsOpen = true;
    // The scene is entered again after the step is set, because the open gate is expected on
    // arrival.
    play.enter("scene_island_trail_1");
    EXPECT_EQ(play.alphaOf("images/objects/obj_island_trail_1_gate_open.jpg"), 1);
}

TEST(IslandTrails, TheSecondTrailsBirdsSitAndFlyOffEachAtItsOwnScale) {
    TrailPlay play;
    // Each visit draws who perches: come back until all three do.
    const auto perched = [&play](int bird) { return play.find("perchedBird" + std::to_string(bird)); };
    // All three birds must perch on the same visit, because their scales are then compared within
    // one flight. A test that used the birds of different visits would mix up their starting
    // sizes.
    bool allPerch = false;
    for (int visit = 0; visit < 40 && !allPerch; ++visit) {
        play.enter("scene_island_trail_2");
        allPerch = perched(1)->alpha == 1 && perched(2)->alpha == 1 && perched(3)->alpha == 1;
    }
    ASSERT_TRUE(allPerch);
    struct Case {
        int bird;
        double scale;
        double endScale;
    };
    // Each row holds the scale a bird sits at and the scale its flight should end at. Bird 1 is
    // the one that differs.
    const std::vector<Case> cases{{1, 0.7, 0.2}, {2, 0.8, 0.3}, {3, 0.8, 0.3}};
    std::vector<double> flyingAtFirst;
    for (const auto& [bird, scale, endScale] : cases) {
        EXPECT_DOUBLE_EQ(perched(bird)->xScale, scale) << bird;
        // The flying bird's scale is noted before the flight starts, to be divided out at the end.
        flyingAtFirst.push_back(play.find("flyingBird" + std::to_string(bird))->xScale);
    }
    play.wait(7000ms);  // the flight timer, the last bird's delay and its flight
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const auto& [bird, scale, endScale] = cases[index];
        // The shrinking is compared as a ratio, so the flying picture may have a base scale of its
        // own. Bird 1 must end at 0.2 / 0.7, about 0.286 of its first size, and birds 2 and 3 at
        // 0.3 / 0.8 = 0.375.
        const double shrunk = play.find("flyingBird" + std::to_string(bird))->xScale / flyingAtFirst[index];
        EXPECT_NEAR(shrunk, endScale / scale, 1e-9) << bird;
    }
}

TEST(IslandTrails, TheNetTakesTheBeesAndTheHoneycombIsTakenOnce) {
    TrailPlay play;
    play.carry({"net", "hat"});
    play.enter("scene_island_trail_2");
    EXPECT_TRUE(play.played(Sound::bees));
    // With nothing in hand the hive is only described. The hat then brings the wrong-item answer,
    // and neither touch may drive the bees off.
    play.touch("beehive");
    EXPECT_EQ(play.said(), play.text(Text::beehive));
    ASSERT_TRUE(play.select("hat"));
    play.touch("beehive");
    EXPECT_TRUE(play.saysWrongItem());
    // Leaving and coming back runs one swarm, not two.
    play.enter("scene_island_trail_2");
    ASSERT_TRUE(play.select("net"));
    play.touch("beehive");
    EXPECT_TRUE(play.steps.islandTrail2BeesGone);
    EXPECT_EQ(play.said(), play.text(Text::islandTrail2BeesGone));
    // The net is used up by the catch and the hat stays, so only the item that worked leaves the
    // satchel.
    EXPECT_EQ(play.game.items, (game::Items{"hat"}));
    EXPECT_EQ(play.alphaOf("honeycombInTheHive"), 0);
    play.wait(1100ms);
    // All four frames of the swarm must be dark. One left showing would mean that some of the
    // animation is still running after the bees were caught.
    for (int frame = 1; frame <= 4; ++frame)
        EXPECT_EQ(play.alphaOf("images/objects/obj_island_trail_2_bees_" + std::to_string(frame) + ".jpg"),
                  0);
    EXPECT_FALSE(play.areaLive("beehive"));  // the hive says nothing more; its comb is there to take
    ASSERT_TRUE(play.touch("honeycomb"));
    EXPECT_TRUE(play.steps.itemHoneycombTaken);
    EXPECT_EQ(play.game.items, (game::Items{"hat", "honeycomb"}));
    // A new visit builds the scene from the steps alone, so both the taken comb and the caught
    // bees must stay away.
    play.enter("scene_island_trail_2");
    EXPECT_EQ(play.alphaOf("honeycomb"), 0);
    EXPECT_EQ(play.alphaOf("images/objects/obj_island_trail_2_bees_1.jpg"), 0);
}

// --- The bridge troll ---

class TrollPlay : public TrailPlay {
public:
    std::string line() { return said(); }
    bool continueTouch() { return touch("btnContinueStory"); }
};

TEST(BridgeTroll, TheFirstMeetingRunsFourLinesAndEndsAtTheFourthContinue) {
    TrollPlay play;
    play.enter("scene_island_trail_3");
    play.touch("bridge");
    EXPECT_TRUE(play.played(Sound::grunt1));
    // The bridge does not answer while the troll is up, so a second touch cannot open another talk
    // over this one.
    EXPECT_FALSE(play.areaLive("bridge"));
    play.wait(600ms);
    EXPECT_EQ(play.alphaOf("troll"), 1);
    EXPECT_EQ(play.message(), play.text(Text::islandTrail3Troll1));
    play.wait(1000ms);
    for (Text line : {Text::islandTrail3Troll2, Text::islandTrail3Troll3, Text::islandTrail3Troll4}) {
        ASSERT_TRUE(play.continueTouch());
        EXPECT_EQ(play.line(), play.text(line));
    }
    EXPECT_TRUE(play.hudShown());  // the satchel stays at hand while he talks
    play.continueTouch();
    // The talk counts as closed at the touch itself, before the troll has gone. Leaving while he
    // sinks therefore does not bring the first meeting back.
    EXPECT_TRUE(play.steps.islandTrail3TrollTextClosed);
    play.wait(600ms);
    EXPECT_EQ(play.alphaOf("troll"), 0);
    EXPECT_EQ(play.message(), "");
    EXPECT_TRUE(play.areaLive("bridge"));

    // Every return is shorter, and offers no back button.
    play.touch("bridge");
    play.wait(1600ms);
    EXPECT_EQ(play.message(), play.text(Text::islandTrail3TrollReturn1));
    EXPECT_EQ(play.alphaOf("backButton"), 0);
    play.continueTouch();
    EXPECT_EQ(play.line(), play.text(Text::islandTrail3TrollReturn2));
    play.continueTouch();
    EXPECT_TRUE(play.steps.islandTrail3TrollReturnTextClosed);
    play.wait(600ms);
    EXPECT_EQ(play.alphaOf("troll"), 0);
}

TEST(BridgeTroll, AMeetingCutShortByTheBackButtonOrAKeyStartsOverFromItsFirstLine) {
    // The back button and the escape key must both break off the talk in the same way.
    for (bool byKey : {false, true}) {
        TrollPlay play;
        play.enter("scene_island_trail_3");
        play.touch("bridge");
        play.wait(1600ms);
        play.continueTouch();
        play.wait(300ms);
        if (byKey)
            play.pressKey("escape");
        else
            ASSERT_TRUE(play.touch("backButton"));
        play.wait(600ms);
        EXPECT_EQ(play.alphaOf("troll"), 0);
        EXPECT_FALSE(play.steps.islandTrail3TrollTextClosed);
        play.touch("bridge");
        play.wait(600ms);
        EXPECT_EQ(play.message(), play.text(Text::islandTrail3Troll1));
        EXPECT_FALSE(play.steps.islandTrail3TrollText2Shown);
    }
}

TEST(BridgeTroll, TheHoneycombBringsHisThanksThenTheBridgeLeadsToTheLighthouse) {
    TrollPlay play;
    play.carry({"hat", "honeycomb"});
    play.enter("scene_island_trail_3");
    play.touch("bridge");
    play.wait(1600ms);
    play.touch("give");  // nothing in hand does nothing
    EXPECT_EQ(play.message(), play.text(Text::islandTrail3Troll1));
    ASSERT_TRUE(play.select("hat"));
    play.touch("give");
    EXPECT_TRUE(play.saysWrongItem());
    ASSERT_TRUE(play.select("honeycomb"));
    play.touch("give");
    EXPECT_TRUE(play.steps.islandTrail3HoneycombGivenToTroll);
    // The refused hat is still carried; only the honeycomb leaves the satchel.
    EXPECT_EQ(play.game.items, (game::Items{"hat"}));
    EXPECT_EQ(play.line(), play.text(Text::islandTrail3TrollGaveFood1));
    play.continueTouch();
    EXPECT_EQ(play.line(), play.text(Text::islandTrail3TrollGaveFood2));
    play.continueTouch();
    play.wait(1000ms);
    EXPECT_TRUE(play.steps.islandTrail3TrollGaveFoodTextClosed);
    EXPECT_EQ(play.alphaOf("troll"), 0);
    EXPECT_EQ(play.timesPlayed(Sound::harp1), 2);
    // The same touch that opened his talk now crosses the bridge, because the thanks have been
    // heard to the end.
    play.touch("bridge");
    play.wait(2500ms);
    EXPECT_EQ(play.scene(), "scene_island_lighthouse_outside");
}

// Given while he is still rising, the honeycomb's thanks must not be overwritten by his greeting,
// and he must still come to life.
TEST(BridgeTroll, TheHoneycombGivenAsHeRisesCancelsHisGreetingButNotHisBlinking) {
    TrollPlay play;
    play.carry({"honeycomb"});
    play.enter("scene_island_trail_3");
    ASSERT_TRUE(play.select("honeycomb"));
    play.touch("bridge");
    // He needs up to 600 ms to rise and greet, so at 100 ms the greeting is still to come. The two
    // seconds after the gift go well past the moment it would have been spoken.
    play.wait(100ms);
    play.touch("give");
    play.wait(2000ms);
    EXPECT_EQ(play.message(), play.text(Text::islandTrail3TrollGaveFood1));
    // This fails only if the return talk was marked as begun and left open. Such a mark would mean
    // a cancelled greeting had still run behind the thanks.
    EXPECT_FALSE(play.steps.islandTrail3TrollReturnText1Shown &&
                 !play.steps.islandTrail3TrollReturnTextClosed);
    bool blinked = false;
    bool swayed = false;
    // A blink is short, so he is watched in 10 ms steps for 4 seconds, and each flag stays true
    // once its movement has been seen.
    for (int tick = 0; tick < 400; ++tick) {
        play.wait(10ms);
        blinked = blinked || play.alphaOf("images/objects/troll/eyes_closed.jpg") > 0;
        swayed = swayed || play.find("trollHead")->rotation != 0;
    }
    EXPECT_TRUE(blinked);
    EXPECT_TRUE(swayed);
    play.continueTouch();
    EXPECT_EQ(play.line(), play.text(Text::islandTrail3TrollGaveFood2));
}

TEST(BridgeTroll, HisMouthOpensOnceMoreThanTheLinesCount) {
    TrollPlay play;
    play.enter("scene_island_trail_3");
    play.touch("bridge");
    play.wait(500ms);
    int openings = 0;
    bool open = false;
    for (int tick = 0; tick < 1000; ++tick) {
        // Steps of 5 ms, 1000 of them, cover 5 seconds of speech finely enough to tell one opening
        // from the next.
        play.wait(5ms);
        const bool nowOpen = play.alphaOf("images/objects/troll/mouth_open.jpg") > 0.5;
        // Only the change from shut to open counts. A mouth that stays open over several steps is
        // one opening.
        openings += nowOpen && !open ? 1 : 0;
        open = nowOpen;
    }
    EXPECT_EQ(openings, 7);
}

TEST(BridgeTroll, LeavingByTheMapWhileHeTalksLeavesNoLineAndNoTroll) {
    TrollPlay play;
    play.enter("scene_island_trail_3");
    play.touch("bridge");
    play.wait(1600ms);
    // Entering another scene directly skips the talk's own ending, so the scene itself has to take
    // the line away as it is left.
    play.enter("scene_island_trail_2");
    EXPECT_EQ(play.message(), "");
    play.enter("scene_island_trail_3");
    EXPECT_EQ(play.alphaOf("troll"), 0);
    // The talk had switched the bridge off. It must answer again on return, or the troll could not
    // be met any more.
    EXPECT_TRUE(play.areaLive("bridge"));
}

TEST(BridgeTroll, OnAShortScreenHeRestsLower) {
    Player::Options wide = withNeighbours();
    wide.pixels = {2436, 1125};
    // Built straight on HousePlay, because TrailPlay's constructor takes no options and could not
    // be given the wide screen. The step TrailPlay sets for fountain 1 is therefore not set here.
    HousePlay play(wide);
    // The resting height below means something only if these pixels, about 2.17 times as wide as
    // high, are really taken for a wide device.
    ASSERT_TRUE(play.game.device.isWide);
    play.enter("scene_island_trail_3");
    play.touch("bridge");
    play.wait(700ms);
    EXPECT_EQ(play.find("troll")->y, 50);
}

}  // namespace
}  // namespace velmoria::testing
