// The island's room parts keep their promises: loops on channels of their own that stop when the
// room is hidden, the shimmer's order, the clouds' drift, the birds' draw and their one flight a
// run, footsteps, the puzzle music swap and the close-up buttons' places on every screen.
#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "game/forms/puzzle_screen.hpp"
#include "game/house/house_play.hpp"

namespace velmoria::testing {
namespace {

using game::Sound;
using game::Soundtrack;

// The second field is the word the music tests later find in settings.currentSceneMusicType once
// the scene is entered: island here, puzzle for the puzzle screens below.
constexpr game::SceneInfo outdoors{"scene_test_outdoors", "island", ""};
constexpr game::SceneInfo elsewhere{"scene_test_elsewhere", "island", ""};

// An island room whose parts each test builds as it needs.
class OutdoorRoom final : public game::Room {
public:
    using Building = std::function<void(OutdoorRoom&)>;
    OutdoorRoom(game::Game& owner, game::SceneInfo info, Building building)
        : Room(owner, info), building_(std::move(building)) {}

    using Room::ambienceLoop;
    using Room::areaCentredAt;
    using Room::perchedBirds;
    using Room::randomBirdCall;
    using Room::walk;
    using Room::zoomIntoPuzzle;

    // Engine time at which the room was restored, or -1 until then. The sound tests measure their
    // starts and delays from it.
    engine::Milliseconds restoredAt{-1};

private:
    void build() override {
        // A room without a building function stays empty, which gives the tests a silent place to
        // leave for.
        if (building_)
            building_(*this);
    }
    void restore() override { restoredAt = engine().now(); }
    Building building_;
};

// A puzzle screen reached from an island room, or from a house room.
class TestPuzzle final : public game::PuzzleScreen {
public:
    TestPuzzle(game::Game& owner, game::SceneInfo info, const game::SceneInfo& parent)
        : PuzzleScreen(owner, info, parent) {}

private:
    void build() override {
        // The reset button does nothing when pressed; the tests only look at where it stands and
        // how large it is.
        addResetButton([] {});
        addBackButton();
    }
    bool isSolvedNow() const override { return false; }
    // The base class needs a reference to a stored step, so an existing one is lent. With
    // isSolvedNow always false, this puzzle never reports itself solved.
    bool& solvedStep() const override { return steps.houseOfficeBookcasePuzzleSolved; }
};

constexpr game::SceneInfo islandPuzzle{"scene_test_island_puzzle", "puzzle", ""};
// Differs from the island puzzle in its parent room, which is what the button places are compared
// by.
constexpr game::SceneInfo housePuzzle{"scene_test_house_puzzle", "puzzle", ""};
constexpr game::SceneInfo houseRoom{"scene_house_office", "main", ""};

Player::Options withRooms(OutdoorRoom::Building building, engine::Size pixels = {1024, 768}) {
    Player::Options options;
    options.pixels = pixels;
    // The building function is copied into the options and again into the scene factory, so one
    // set of options can start several players, and a room can be built again on each visit.
    // Whatever a test's function captures by reference must outlive the player.
    options.defineScenes = [building = std::move(building)](game::Game& game) {
        auto& scenes = game.engine.scenes();
        scenes.define(std::string(outdoors.name),
                      [&game, building] { return std::make_unique<OutdoorRoom>(game, outdoors, building); });
        scenes.define(std::string(elsewhere.name),
                      [&game] { return std::make_unique<OutdoorRoom>(game, elsewhere, nullptr); });
        scenes.define(std::string(islandPuzzle.name),
                      [&game] { return std::make_unique<TestPuzzle>(game, islandPuzzle, outdoors); });
        scenes.define(std::string(housePuzzle.name),
                      [&game] { return std::make_unique<TestPuzzle>(game, housePuzzle, houseRoom); });
    };
    return options;
}

// Casting to a reference throws if the scene on screen is not an OutdoorRoom, so a wrong scene
// ends the test there instead of giving a bad pointer.
OutdoorRoom& shownRoom(HousePlay& play) {
    return dynamic_cast<OutdoorRoom&>(*play.player.engine().scenes().current());
}

TEST(IslandForms, AmbienceLoopsTakeTheirOwnChannelsFromTheirFirstChannelUpAndStopWithTheRoom) {
    struct Loop {
        int from;
        game::Begin begin;
        int expectedChannel;
    };
    // 9 and 12 are taken (as by a room still fading out); each loop skips them and the ones before it.
    const std::vector<Loop> loops{
        {9, game::Begin::withRoom, 10}, {9, game::Begin::withRoom, 11}, {12, game::Begin::whenAsked, 13}};
    std::vector<game::AmbienceLoop*> made;
    HousePlay play(withRooms([&](OutdoorRoom& room) {
        // Clearing first keeps only the loops of the latest build, so the indexes match the table
        // even if the room is built again.
        made.clear();
        for (const auto& loop : loops)
            made.push_back(
                &room.ambienceLoop(Sound::ambienceWaterStream, 0.5,
                                   {.fromChannel = loop.from, .begin = loop.begin, .fadeInTime = 2000ms}));
    }));
    auto& audio = play.player.engine().audio();
    // The channels must be held before the room is entered, because the loops pick theirs while it
    // is being built.
    audio.hold(9);
    audio.hold(12);
    play.game.settings.soundVolume = 0.8;
    play.enter(std::string(outdoors.name));
    auto& recording = play.player.audio();
    const auto restoredAt = shownRoom(play).restoredAt;
    for (std::size_t index = 0; index < loops.size(); ++index) {
        const int channel = made[index]->channel();
        EXPECT_EQ(channel, loops[index].expectedChannel) << index;
        EXPECT_TRUE(audio.isHeld(channel));
        const bool asked = loops[index].begin == game::Begin::whenAsked;
        // A loop that begins with the room must already be playing, while one that waits to be
        // asked must have its channel held yet silent.
        EXPECT_EQ(recording.playingOn(channel).empty(), asked) << index;
    }
    // Started with the room's restore, before it came on screen, rising from silence.
    const auto& first = *std::find_if(recording.played().begin(), recording.played().end(),
                                      [](const auto& played) { return played.channel == 10; });
    EXPECT_EQ(first.at, restoredAt);
    play.wait(2000ms);
    // The 2000 ms fade-in is over, so the volume is the player's setting times the loop's own: 0.8
    // * 0.5 = 0.4.
    EXPECT_NEAR(audio.volume(10), 0.8 * 0.5, 1e-6);

    made[2]->start();
    EXPECT_FALSE(recording.playingOn(13).empty());
    // A slow way out keeps the room on the stage while its loops fade over their 400 ms; their
    // channels are nobody's only once the fade is over, even though the room has gone by then.
    play.game.core.slideLeftToScene(elsewhere.name, 300ms);
    play.wait(200ms);
    // Halfway through the 400 ms fade the loop is quieter but still sounding, and its channel must
    // stay held so that no other sound takes it.
    EXPECT_LT(audio.volume(10), 0.8 * 0.5);
    EXPECT_FALSE(recording.playingOn(10).empty());
    EXPECT_TRUE(audio.isHeld(10));
    play.wait(200ms);
    // By now the 300 ms slide is over as well, so the check goes by the channel numbers in the
    // table and not through the pointers in made.
    for (const auto& loop : loops) {
        EXPECT_TRUE(recording.playingOn(loop.expectedChannel).empty()) << loop.expectedChannel;
        EXPECT_FALSE(audio.isHeld(loop.expectedChannel)) << loop.expectedChannel;
    }
}

// Quitting from a room whose loop plays: the room goes while the game it holds on to is still there.
TEST(IslandForms, TheGameEndsCleanlyWithALoopingRoomOnScreen) {
    // Held by a pointer so that the player can be destroyed inside the test, at a moment when the
    // loop is known to play. Nothing is checked afterwards: the test passes if the teardown runs
    // through.
    auto player = std::make_unique<Player>(
        withRooms([](OutdoorRoom& room) { room.ambienceLoop(Sound::ambienceWaterStream, 0.5); }));
    player->engine().scenes().go(outdoors.name);
    player->wait(1000ms);
    // The loop was given no starting channel, so it is expected on the first effect channel.
    ASSERT_TRUE(player->audio().isPlaying(game::firstEffectChannel));
    player.reset();
}

TEST(IslandForms, TheBirdCallComesOnceAfterArrivalAndNeverOnceTheRoomIsLeft) {
    // Which of the three calls sounds is left to chance, so the tests count them together.
    auto birdCalls = [](HousePlay& play) {
        return play.timesPlayed(Sound::ambienceBirds1) + play.timesPlayed(Sound::ambienceBirds2) +
               play.timesPlayed(Sound::ambienceBirds3);
    };
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        auto options = withRooms([](OutdoorRoom& room) { room.randomBirdCall(); });
        options.seed = seed;
        HousePlay stays(options);
        stays.enter(std::string(outdoors.name));
        const auto arrived = shownRoom(stays).restoredAt;
        // Longer than the latest moment a call may come, 5000 ms after the restore, so a missing
        // or second call within that span would show.
        stays.wait(6000ms);
        ASSERT_EQ(birdCalls(stays), 1) << seed;
        const auto& calls = stays.player.audio().played();
        const auto call = std::find_if(calls.begin(), calls.end(), [](const auto& played) {
            return played.path.find("ambience_birds") != std::string::npos;
        });
        EXPECT_GE(call->at - arrived, 1000ms);
        EXPECT_LE(call->at - arrived, 5000ms);

        // Left at once by a way out that keeps it on the stage longer than any call could wait.
        HousePlay leaves(options);
        leaves.game.core.fadeToScene(outdoors.name);
        // Still short of the 1000 ms that a call waits at least, so the room is left while its
        // call is pending.
        leaves.wait(400ms);
        leaves.game.core.slideLeftToScene(elsewhere.name, 6000ms);
        leaves.wait(6000ms);
        EXPECT_EQ(birdCalls(leaves), 0) << seed;
    }
}

// The parts' own behaviour, on pictures of a bare group and a scope of their own.
class PartsOnStage : public ::testing::Test {
protected:
    // The order of these members matters: the engine reference comes from play, the group is made
    // on that engine's stage, and the scope is built on the engine. Each needs the ones above it.
    HousePlay play;
    engine::Engine& engine = play.player.engine();
    engine::Group& group = engine.stage().add<engine::Group>();
    std::unique_ptr<engine::Scope> scope = std::make_unique<engine::Scope>(engine);

    ~PartsOnStage() override {
        // The scope ends first, while the pictures its parts work on still exist. The group is
        // only a reference, so it has to be taken off the stage by hand, and both steps need the
        // engine that play still keeps alive.
        scope.reset();
        group.removeSelf();
    }

    // Frames are numbered from 1 in the file names but from 0 in the returned list. Each call adds
    // new pictures to the group, so every shimmer case works on its own set.
    std::vector<engine::Picture*> frames(int count) {
        std::vector<engine::Picture*> made;
        for (int frame = 1; frame <= count; ++frame)
            made.push_back(
                &engine.newPicture(group, "images/objects/test_water_" + std::to_string(frame) + ".jpg"));
        return made;
    }
    // Each frame's alpha: 1 lit, 0 dark, h on its way.
    static std::string lights(const std::vector<engine::Picture*>& frames) {
        std::string shown;
        // For example, alphas of 1, 0.4, 0 and 0 read as 1h00.
        for (const auto* frame : frames) shown += frame->alpha >= 1 ? '1' : frame->alpha <= 0 ? '0' : 'h';
        return shown;
    }
};

TEST_F(PartsOnStage, TheShimmerCyclesInItsOrderAndStopsDarkWhenTheRoomIsHidden) {
    struct Case {
        game::ShimmerOrder order;
        engine::Milliseconds step;
        std::vector<std::string> atEachHalfStep;  // in the middle of each step of two cycles
    };
    // The first order takes five steps a cycle, 5 * 450 = 2250 ms, and in the fifth only the last
    // frame is still lit, on its way out. The second takes eight, 8 * 250 = 2000 ms, going dark
    // frame by frame in reverse.
    const std::vector<Case> cases{
        {game::ShimmerOrder::upThenLastFades, 450ms, {"h000", "1h00", "11h0", "111h", "000h"}},
        {game::ShimmerOrder::upThenDown,
         250ms,
         {"h000", "1h00", "11h0", "111h", "111h", "11h0", "1h00", "h000"}},
    };
    for (const auto& each : cases) {
        auto pictures = frames(4);
        game::WaterShimmer shimmer(*scope, pictures, each.step, each.order);
        EXPECT_EQ(lights(pictures), "0000");
        shimmer.willShow();
        std::vector<std::string> seen;
        const std::size_t steps = each.atEachHalfStep.size();
        // Half a step first, then whole steps, puts each sample in the middle of a fade: at 225,
        // 675, 1125 ms and so on for a 450 ms step. Sampling at the step borders would catch
        // frames just as they change.
        play.wait(each.step / 2);
        for (std::size_t step = 0; step < 2 * steps; ++step) {
            seen.push_back(lights(pictures));
            play.wait(each.step);
        }
        auto expected = each.atEachHalfStep;
        // The expected cycle is written twice, so a pause or a slip between one round and the next
        // fails the comparison.
        expected.insert(expected.end(), each.atEachHalfStep.begin(), each.atEachHalfStep.end());
        EXPECT_EQ(seen, expected);
        shimmer.hidden();
        EXPECT_EQ(lights(pictures), "0000");
        // Hiding has to darken the frames at once, and this wait of several steps would reveal a
        // fade or timer that was left running.
        play.wait(2000ms);
        EXPECT_EQ(lights(pictures), "0000");
        EXPECT_FALSE(shimmer.isRunning());
    }
}

TEST_F(PartsOnStage, CloudsDriftOnceShownAndFadeAndStopWhenHidden) {
    game::DriftingClouds clouds(*scope, group, game::Clouds::grey, 175);
    EXPECT_EQ(clouds.still().y, 175);
    EXPECT_EQ(clouds.layer().alpha, 0);
    clouds.didShow();
    play.wait(100ms);
    EXPECT_EQ(clouds.layer().alpha, 1);
    // The 100 ms already waited is taken off, so the clouds are checked exactly 100 seconds after
    // they were shown.
    play.wait(100000ms - 100ms);
    EXPECT_NEAR(clouds.layer().x, 512, 1);
    clouds.hidden();
    play.wait(100ms);
    EXPECT_EQ(clouds.layer().alpha, 0);
    // The position is read once the layer has faded out; comparing it 5 seconds later shows that
    // the drift has ended and is not merely invisible.
    const double stoppedAt = clouds.layer().x;
    play.wait(5000ms);
    EXPECT_EQ(clouds.layer().x, stoppedAt);
}

// Each bird has its own range of places, target and delay: 100 ms, none and 200 ms. The unequal
// delays let the tests stop a flight when just one bird has left. The tests count from 0, so index
// 1 is the second bird, which leaves first.
game::PerchedBirdsLayout threeBirds() {
    return {.birds = {{.picture = "images/objects_core/obj_bird_1.png",
                       .x = {285, 296},
                       .y = {114, 116},
                       .target = {130, -10},
                       .delay = 100ms},
                      {.picture = "images/objects_core/obj_bird_2.png",
                       .x = {360, 370},
                       .y = {146, 148},
                       .target = {190, -10}},
                      {.picture = "images/objects_core/obj_bird_3.png",
                       .x = {460, 470},
                       .y = {180, 182},
                       .sheet = game::FlyingSheet::right,
                       .target = {220, -10},
                       .delay = 200ms}},
            .scale = 0.3,
            .endScale = 0.2};
}

int perchedCount(const game::PerchedBirds& birds) {
    int shown = 0;
    for (std::size_t bird = 0; bird < birds.count(); ++bird) shown += birds.perched(bird).alpha == 1 ? 1 : 0;
    return shown;
}

TEST_F(PartsOnStage, EachVisitDrawsAllTwoDrawnOrNoBirdsAndOnlyPerchingBirdsArmTheFlight) {
    std::map<game::BirdsPerching, int> cases;
    bool sameBirdDrawnTwice = false;
    const auto layout = threeBirds();
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        // Seeding before the birds are made fixes both their places and their draw, so a failing
        // seed can be repeated.
        play.game.random.seed(seed);
        game::PerchedBirds birds(*scope, play.game, group, "scene_a", threeBirds());
        for (std::size_t bird = 0; bird < birds.count(); ++bird) {
            const auto& perched = birds.perched(bird);
            EXPECT_GE(perched.x, layout.birds[bird].x.from);
            EXPECT_LE(perched.x, layout.birds[bird].x.to);
            // Dropping the fraction changes nothing, so birds are placed on whole coordinates.
            EXPECT_EQ(perched.x, static_cast<int>(perched.x));
            // The flying picture already waits, unseen, where the bird perches, so the change from
            // one to the other does not jump.
            EXPECT_EQ(birds.flying(bird).x, perched.x);
            EXPECT_EQ(birds.flying(bird).alpha, 0);
        }
        birds.willShow();
        // The draw is read only after willShow has run, since that is where it is made.
        const auto perching = *birds.perching();
        ++cases[perching];
        const int shown = perchedCount(birds);
        switch (perching) {
            case game::BirdsPerching::all:
                EXPECT_EQ(shown, 3);
                break;
            case game::BirdsPerching::drawnTwice:
                // Two draws may pick the same bird, leaving one on show instead of two. The flag
                // makes sure that this case does turn up among the 60 seeds.
                EXPECT_TRUE(shown == 1 || shown == 2);
                sameBirdDrawnTwice = sameBirdDrawnTwice || shown == 1;
                break;
            case game::BirdsPerching::none:
                EXPECT_EQ(shown, 0);
                break;
        }
        EXPECT_EQ(birds.isFlightArmed(), perching != game::BirdsPerching::none);
        birds.hidden();
    }
    EXPECT_EQ(cases.size(), 3U);
    EXPECT_TRUE(sameBirdDrawnTwice);
    // No time passes between showing and hiding, and no bird is touched, so no flight may have
    // been recorded, even for visits that armed one.
    EXPECT_TRUE(play.game.birdsFlown.empty());
}

// Draws visits until every bird perches.
std::unique_ptr<game::PerchedBirds> allPerching(engine::Scope& scope, game::Game& game, engine::Group& group,
                                                const std::string& room) {
    // The generator is not seeded again here, so each round is a new draw. Birds of an unwanted
    // draw are hidden before they are dropped, while the returned ones have been shown and their
    // flight timer is already running.
    for (;;) {
        auto birds = std::make_unique<game::PerchedBirds>(scope, game, group, room, threeBirds());
        birds->willShow();
        if (birds->perching() == game::BirdsPerching::all)
            return birds;
        birds->hidden();
    }
}

TEST_F(PartsOnStage, BirdsFlyOffOnceARunEachAfterItsDelayToItsTargetAndLaterVisitsStayPut) {
    auto birds = allPerching(*scope, play.game, group, "scene_a");
    play.wait(4000ms);  // the flight timer is up: bird 2 leaves at once
    EXPECT_EQ(play.timesPlayed(Sound::birdsChirpingFlying), 1);
    EXPECT_TRUE(birds->haveFlown());
    EXPECT_EQ(birds->perched(1).alpha, 0);
    EXPECT_EQ(birds->flying(1).alpha, 1);
    EXPECT_TRUE(birds->flying(1).isPlaying());
    // The last bird waits 200 ms after the timer, so this leaves it 2000 ms to reach its target.
    play.wait(2200ms);
    for (std::size_t bird = 0; bird < 3; ++bird) {
        EXPECT_EQ(birds->flying(bird).x, threeBirds().birds[bird].target.x) << bird;
        EXPECT_EQ(birds->flying(bird).y, -10) << bird;
        // The flying picture is drawn at two thirds of the layout's scale, so an end scale of 0.2
        // leaves xScale at about 0.133.
        EXPECT_NEAR(birds->flying(bird).xScale * 1.5, 0.2, 1e-9) << bird;
    }

    // A later visit in the same run: perched, and neither the timer nor a touch moves them.
    birds->hidden();
    // These are new objects under the same room name; that the room has flown is remembered in the
    // game, not in the birds. Neither the direct call nor 5000 ms of waiting may add a second
    // chirp.
    auto again = allPerching(*scope, play.game, group, "scene_a");
    again->flyOff();
    play.wait(5000ms);
    EXPECT_EQ(perchedCount(*again), 3);
    EXPECT_EQ(play.timesPlayed(Sound::birdsChirpingFlying), 1);

    // Another room's birds have their own flight, and hiding the room stops it where it is.
    auto other = allPerching(*scope, play.game, group, "scene_b");
    other->flyOff();
    // After 50 ms only the bird without a delay has left; the other two still wait for their 100
    // and 200 ms.
    play.wait(50ms);
    other->hidden();
    const double stoppedAt = other->flying(1).x;
    play.wait(3000ms);
    EXPECT_EQ(other->flying(1).x, stoppedAt);
    EXPECT_EQ(other->perched(0).alpha, 1) << "bird 1's delayed start was cancelled";
    EXPECT_EQ(other->perched(2).alpha, 1);
}

TEST(IslandForms, ATouchOnAPerchedBirdFliesTheRoomsBirdsAndTheRoomStopsThemWhenLeft) {
    // Set whenever the room is built, and valid only as long as that room is on the stage.
    game::PerchedBirds* made = nullptr;
    auto options = withRooms([&made](OutdoorRoom& room) { made = &room.perchedBirds(threeBirds()); });
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        options.seed = seed;
        HousePlay play(options);
        play.enter(std::string(outdoors.name));
        // A seed with fewer birds is passed over. The first one with all three runs the test and
        // returns, so reaching the end of the loop means that nothing was tested, which counts as
        // a failure.
        if (made->perching() != game::BirdsPerching::all)
            continue;
        const auto& bird = made->perched(1);
        play.touchAt(bird.x, bird.y);
        EXPECT_EQ(play.timesPlayed(Sound::birdsChirpingFlying), 1);
        EXPECT_TRUE(play.game.birdsFlown.contains(outdoors.name));
        play.wait(50ms);
        const double flyingAt = made->flying(1).x;
        EXPECT_NE(flyingAt, bird.x);
        // The slide takes 3000 ms and the checks below end after 1100 ms, so the old room and its
        // birds still exist when they are read. The birds have to stop on leaving, not when the
        // room is destroyed.
        play.game.core.slideLeftToScene(elsewhere.name, 3000ms);
        play.wait(100ms);
        const double stoppedAt = made->flying(1).x;
        play.wait(1000ms);
        EXPECT_EQ(made->flying(1).x, stoppedAt);
        return;
    }
    FAIL() << "no visit with every bird perched";
}

TEST(IslandForms, AnExitPlaysOneFreshFootstepAndLeavesOnce) {
    std::set<std::string> heard;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        auto options = withRooms([](OutdoorRoom& room) {
            room.areaCentredAt({512, 384}, {200, 200}, [&room] {
                room.walk(game::Footsteps::gravel, game::Way::slideLeft, elsewhere.name);
            });
        });
        options.seed = seed;
        HousePlay play(options);
        play.game.settings.soundVolume = 0.5;
        play.enter(std::string(outdoors.name));
        const auto before = play.player.audio().played().size();
        play.touchAt(512, 384);
        // The second touch follows with no time between, while the room is still on its way out.
        // It must add no footstep, so the count grows by exactly one.
        play.touchAt(512, 384);
        const auto& played = play.player.audio().played();
        ASSERT_EQ(played.size(), before + 1);
        EXPECT_TRUE(played.back().path.find("footsteps_gravel_") != std::string::npos);
        // Footsteps play at 0.6 of the sound setting: 0.5 * 0.6 = 0.3.
        EXPECT_NEAR(played.back().volume, 0.5 * 0.6, 1e-6);
        heard.insert(played.back().path);
        play.wait(1000ms);
        EXPECT_EQ(play.scene(), elsewhere.name);
    }
    // Twelve seeds must bring up at least three different recordings, which shows that the
    // footstep is drawn anew and not fixed.
    EXPECT_GE(heard.size(), 3U);
}

TEST(IslandForms, APuzzleTakesOverFromTheIslandMusicAndGivesItBackAndTheResumePointKeepsIt) {
    auto options = withRooms([](OutdoorRoom& room) {
        room.areaCentredAt({512, 384}, {200, 200}, [&room] {
            room.zoomIntoPuzzle(islandPuzzle.name, {512, 384}, 4);
        });
    });
    HousePlay play(options);
    auto& recording = play.player.audio();
    play.game.core.playAudio(Soundtrack::island);
    play.enter(std::string(outdoors.name));
    EXPECT_EQ(play.game.settings.currentSceneMusicType, "island");
    play.touchAt(512, 384);
    play.wait(3000ms);
    ASSERT_EQ(play.scene(), islandPuzzle.name);
    EXPECT_EQ(play.game.settings.currentSceneMusicType, "puzzle");
    // Island music plays on channel 4 and puzzle music on channel 2, so a swap must empty one and
    // fill the other; two soundtracks at once would fail here.
    EXPECT_TRUE(recording.playingOn(4).empty());
    EXPECT_NE(recording.playingOn(2).find("soundtrack_puzzle"), std::string::npos);
    play.pressKey("escape");
    play.wait(2000ms);
    EXPECT_EQ(play.scene(), outdoors.name);
    EXPECT_TRUE(recording.playingOn(2).empty());
    EXPECT_NE(recording.playingOn(4).find("soundtrack_island"), std::string::npos);
}

TEST(IslandForms, AnIslandRoomResumesWithTheIslandMusic) {
    HousePlay play(withRooms(nullptr));
    // The main soundtrack is started on purpose: the saved music type has to come from the room
    // entered and not from what happens to be playing.
    play.game.core.playAudio(Soundtrack::main);
    play.enter(std::string(outdoors.name));
    EXPECT_EQ(play.game.settings.currentScene, outdoors.name);
    EXPECT_EQ(play.game.settings.currentSceneMusicType, "island");
    play.game.core.fadeToScene("scene_main_menu");
    play.wait(12000ms);
    auto* resume = play.player.find("images/buttons/btn_menu_continue.png");
    ASSERT_NE(resume, nullptr);
    play.touchAt(resume->x, resume->y);
    play.wait(3000ms);
    EXPECT_EQ(play.scene(), outdoors.name);
    EXPECT_NE(play.player.audio().playingOn(4).find("soundtrack_island"), std::string::npos);
    // Channel 1 carries the main soundtrack, which must not go on beneath the island's after
    // resuming.
    EXPECT_TRUE(play.player.audio().playingOn(1).empty());
}

TEST(IslandForms, TheBackAndResetButtonsStandAtTheirPlacesOnEveryScreenAlsoAfterAResize) {
    struct Case {
        engine::Size pixels;
        const game::SceneInfo* puzzle;
        double backInset;  // from the visible left edge, built and after a resize
        double backInsetResized;
        double scale;
        double resetInset;  // from the visible right edge
    };
    // Only the house puzzle on the 1024 by 768 screen changes its inset, from 60 when built to 65
    // after a resize. Wide screens use 85 for both buttons and a smaller scale, whatever the
    // parent room.
    const std::vector<Case> cases{
        {{1024, 768}, &islandPuzzle, 60, 60, 0.8, 70},
        {{2436, 1125}, &islandPuzzle, 85, 85, 0.7, 85},
        {{1024, 768}, &housePuzzle, 60, 65, 0.8, 70},
        {{2436, 1125}, &housePuzzle, 85, 85, 0.7, 85},
    };
    for (const auto& each : cases) {
        HousePlay play(withRooms(nullptr, each.pixels));
        // Kept as a reference, so the checks after the resize read the new screen edges.
        const auto& geometry = play.game.geometry;
        play.enter(std::string(each.puzzle->name));
        auto* back = play.find("backButton");
        auto* reset = play.find("resetButton");
        ASSERT_NE(back, nullptr);
        ASSERT_NE(reset, nullptr);
        const auto label = std::string(each.puzzle->name) + (play.game.device.isWide ? " wide" : "");
        EXPECT_EQ(play.game.device.isWide, each.pixels.width == 2436) << label;
        EXPECT_EQ(back->x, geometry.screenLeft + each.backInset) << label;
        EXPECT_EQ(back->y, geometry.screenBottom - 175) << label;
        EXPECT_EQ(back->xScale, each.scale) << label;
        EXPECT_EQ(reset->x, geometry.screenRight - each.resetInset) << label;
        EXPECT_EQ(reset->y, geometry.screenTop + 70) << label;
        EXPECT_EQ(reset->xScale, each.scale) << label;

        // Widening by 200 pixels moves the visible edges. The same two button objects are checked
        // again, so they must be moved in place, keeping their insets from the new edges.
        play.player.engine().resize({each.pixels.width + 200, each.pixels.height});
        EXPECT_EQ(back->x, geometry.screenLeft + each.backInsetResized) << label;
        EXPECT_EQ(back->y, geometry.screenBottom - 175) << label;
        EXPECT_EQ(reset->x, geometry.screenRight - each.resetInset) << label;
        EXPECT_EQ(back->xScale, each.scale) << label;
    }
}

}  // namespace
}  // namespace velmoria::testing
