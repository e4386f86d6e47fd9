// Trail 2, its caves and the two courtyards, played by touch: the tile door solved by taps and slid
// up, the drawbridge cut down either way, the pot's disc, the fountain that rises on the first way
// down, the gate doors, the post of pairs (found, missed, and left just as the last pair was found)
// and the bench it opens, with no popup over the door's slide or the bench's opening. The rules of
// the door and the post on their own first.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/house/house_play.hpp"
#include "game/scenes/acropolis/trail2/puzzles/carved_door.hpp"
#include "game/scenes/acropolis/trail2/puzzles/post_pairs.hpp"

namespace velmoria::testing {
namespace {

using game::CarvedDoor;
using game::PostTiles;
using game::Sound;
using game::Text;

constexpr const char* trail2 = "scene_acr_trail_2";
constexpr const char* doorPuzzle = "scene_acr_trail_2_door_puzzle";
constexpr const char* cave1 = "scene_acr_trail_2_cave_1";
constexpr const char* cave2 = "scene_acr_trail_2_cave_2";
constexpr const char* pot = "scene_acr_trail_2_cave_2_pot";
constexpr const char* courtyard1 = "scene_acr_courtyard_1";
constexpr const char* courtyard2 = "scene_acr_courtyard_2";
constexpr const char* bench = "scene_acr_courtyard_2_bench";
constexpr const char* postPuzzle = "scene_acr_courtyard_2_post_puzzle";
constexpr const char* bridge = "images/objects/obj_acr_trail_2_cave_1_bridge.png";
constexpr const char* bridgeShadow = "images/objects/obj_acr_trail_2_cave_1_bridge_shadow.jpg";
constexpr const char* rope = "images/objects/obj_acr_trail_2_cave_1_rope.png";
constexpr const char* weight = "images/objects/obj_acr_trail_2_cave_1_weight.png";
constexpr const char* fountain = "images/objects/obj_acr_courtyard_1_fountain.png";
constexpr const char* benchOpen = "images/objects/obj_acr_courtyard_2_bench_open.jpg";
constexpr const char* doorsClosed = "images/objects/obj_acr_courtyard_2_doors_closed.png";
constexpr const char* doorsOpen = "images/objects/obj_acr_courtyard_2_doors_open.png";

// --- The rules ---

TEST(AcropolisCarvedDoor, EveryTileNeedsTurningAndOnlyTheHalfTurnAlikeOnesMayStandUpsideDown) {
    CarvedDoor door;
    EXPECT_FALSE(door.isSolved());
    for (int tile = 1; tile <= CarvedDoor::tileCount; ++tile) EXPECT_FALSE(door.standsRight(tile)) << tile;
    // The fewest taps from the start: listed tiles to 0 or 180 in one, the others to 0 in one or three.
    int taps = 0;
    for (int tile = 1; tile <= CarvedDoor::tileCount; ++tile)
        while (!door.standsRight(tile)) {
            door.turn(tile);
            ++taps;
        }
    EXPECT_EQ(taps, 15 + 4 + 3 * 6);
    EXPECT_TRUE(door.isSolved());

    struct Case {
        int tile;
        int angle;
        bool right;
    };
    for (auto [tile, angle, right] : {Case{1, 180, true}, Case{25, 180, true}, Case{4, 180, false},
                                      Case{13, 180, false}, Case{7, 90, false}, Case{9, 0, true}}) {
        std::array<int, CarvedDoor::tileCount> angles{};
        angles[static_cast<std::size_t>(tile - 1)] = angle;
        EXPECT_EQ(CarvedDoor::fromSaved(angles).isSolved(), right) << tile << " at " << angle;
    }
}

TEST(AcropolisCarvedDoor, ADamagedSaveComesBackAsQuarterTurnsAndDefaults) {
    const std::vector<int> saved{360, -90, 100, 44};
    const auto door = CarvedDoor::fromSaved(saved);
    EXPECT_EQ(door.angle(1), 0);
    EXPECT_EQ(door.angle(2), 270);
    EXPECT_EQ(door.angle(3), 90);
    EXPECT_EQ(door.angle(4), 0);
    EXPECT_EQ(door.angle(5), CarvedDoor::defaultAngles[4]);
    auto turned = door;
    turned.turn(2);
    EXPECT_EQ(turned.angle(2), 0);
}

TEST(AcropolisPostTiles, EachFaceStandsTwiceAndFoundPairsComeBackFaceUp) {
    for (int face = 1; face <= PostTiles::faceCount; ++face)
        EXPECT_EQ(std::count(PostTiles::faces.begin(), PostTiles::faces.end(), face), 2) << face;
    // Faces 1 and 2 share no tile row order: restored a pair at a time, not tile by tile.
    const std::vector<int> saved{1, 1, 0, 0, 0, 0, 0, 0};
    auto pairs = PostTiles::fromSaved(saved);
    for (int tile : {1, 2, 5, 10}) EXPECT_TRUE(pairs.isFaceUp(static_cast<std::size_t>(tile - 1))) << tile;
    EXPECT_EQ(pairs.turn(2), game::MemoryPairs::Turn::first);
    EXPECT_FALSE(PostTiles::allFound(saved));
    EXPECT_FALSE(PostTiles::allFound(std::vector<int>{1, 1, 1}));
    EXPECT_TRUE(PostTiles::allFound(std::vector<int>(8, 1)));
}

// --- Playing ---

// The rooms that other groups build stand in as plain rooms.
Player::Options withNeighbours() {
    Player::Options options;
    options.defineScenes = [](game::Game& made) {
        for (const char* neighbour : {"scene_acr_trail_1", "scene_acr_gate", "scene_acr_moon_pool",
                                      "scene_acr_temple_outside", "scene_acr_ledge_1"})
            made.engine.scenes().define(neighbour, [&made] {
                static int touches = 0;
                return std::make_unique<TestRoom>(made.engine, touches);
            });
    };
    return options;
}

class Trail2Play : public HousePlay {
public:
    Trail2Play() : HousePlay(withNeighbours()) {
        // The fast-travel tooltips have been seen; the island's pole saw is in the satchel.
        steps.acrTrail2Cave1FastTravelClosed = steps.acrCourtyard1FastTravelClosed = true;
        steps.acrCourtyard1FountainRaised = true;
        carry({"pole_saw"});
    }

    double yOf(std::string_view name) const {
        auto* object = find(name);
        return object == nullptr ? -1 : object->y;
    }
    bool isTaking(std::string_view name) const {
        auto* object = find(name);
        return object != nullptr && object->isHitTestable;
    }
    int footstepsPlayed(std::initializer_list<Sound> kinds) const {
        int count = 0;
        for (auto kind : kinds) count += timesPlayed(kind);
        return count;
    }
    int gravelSteps() const {
        return footstepsPlayed({Sound::footstepsGravel1, Sound::footstepsGravel2, Sound::footstepsGravel3,
                                Sound::footstepsGravel4, Sound::footstepsGravel5});
    }
    int stoneSteps() const {
        return footstepsPlayed({Sound::footstepsStonePath1, Sound::footstepsStonePath2,
                                Sound::footstepsStonePath3, Sound::footstepsStonePath4,
                                Sound::footstepsStonePath5});
    }
    std::string currentMusic() const { return game.settings.currentSceneMusicType; }

    // Taps every door tile until the tile stands right, each turn let finish.
    void solveTheDoor() {
        auto door = CarvedDoor::fromSaved(game.settings.puzzleAcrTrail2Door);
        for (int tile = 1; tile <= CarvedDoor::tileCount; ++tile)
            while (!door.standsRight(tile)) {
                touch("tile" + std::to_string(tile));
                door.turn(tile);
                wait(350ms);
            }
    }
    // The two tiles of each face in turn, each reveal let finish.
    void findPair(int face) {
        for (int tile = 1; tile <= PostTiles::tileCount; ++tile)
            if (PostTiles::faceOn(tile) == face) {
                touch("tile" + std::to_string(tile));
                wait(700ms);
            }
    }
};

// --- Trail 2 and its door ---

TEST(AcropolisTrail2, TheWaysOutAndIntoTheDoorPuzzleUnderItsOwnSoundtrack) {
    struct Case {
        const char* area;
        const char* to;
        const char* music;
    };
    for (auto [area, to, music] :
         {Case{"backToTrail1", "scene_acr_trail_1", "acropolis"},
          Case{"toGate", "scene_acr_gate", "acropolis"}, Case{"doorArea", doorPuzzle, "puzzle"}}) {
        Trail2Play play;
        play.enter(trail2);
        ASSERT_TRUE(play.touch(area)) << area;
        play.wait(2000ms);
        EXPECT_EQ(play.scene(), to) << area;
        if (std::string(music) == "puzzle") {
            EXPECT_EQ(play.game.settings.currentScene, doorPuzzle);
            EXPECT_EQ(play.currentMusic(), "puzzle");
        } else {
            EXPECT_EQ(play.timesPlayed(Sound::footstepsSoft), 1) << area;
        }
    }
}

TEST(AcropolisTrail2, TheDoorIsSolvedByTapsAndSlidesUpOnTheWayBackThenLeadsIntoTheCave) {
    Trail2Play play;
    play.game.settings.puzzleAcrTrail2Door[0] = 0;  // a tile turned on an earlier visit
    play.enter(trail2);
    auto* miniatureTile = play.find("images/puzzles/acr_trail_2_door/1.jpg");
    ASSERT_NE(miniatureTile, nullptr);
    EXPECT_EQ(miniatureTile->rotation, 0);
    EXPECT_EQ(play.find("images/puzzles/acr_trail_2_door/2.jpg")->rotation, 90);

    play.touch("doorArea");
    play.wait(2000ms);
    ASSERT_EQ(play.scene(), doorPuzzle);
    // A tap during a tile's own turn does nothing; the turn is saved when it ends.
    play.touch("tile2");
    play.wait(100ms);
    play.touch("tile2");
    play.wait(300ms);
    EXPECT_EQ(play.game.settings.puzzleAcrTrail2Door[1], 180);
    EXPECT_EQ(play.timesPlayed(Sound::stoneGrindOut), 1);

    play.solveTheDoor();
    EXPECT_TRUE(play.steps.acrTrail2DoorPuzzleSolved);
    EXPECT_TRUE(play.played(Sound::unlock2));
    EXPECT_FALSE(play.hudShown());
    const int turns = play.timesPlayed(Sound::stoneGrindOut);
    play.touch("tile4");
    EXPECT_EQ(play.timesPlayed(Sound::stoneGrindOut), turns);

    play.wait(1000ms);
    ASSERT_EQ(play.scene(), trail2);
    EXPECT_TRUE(play.steps.acrTrail2DoorOpen);
    EXPECT_EQ(play.currentMusic(), "acropolis");
    EXPECT_TRUE(play.hudShown());
    play.wait(700ms);
    EXPECT_TRUE(play.played(Sound::stoneSlide4));
    EXPECT_FALSE(play.game.preventPopups);
    play.wait(3300ms);
    EXPECT_EQ(play.yOf("door"), -250);

    play.touch("doorArea");
    play.wait(2000ms);
    EXPECT_EQ(play.scene(), cave1);
    EXPECT_EQ(play.gravelSteps(), 1);

    // Later visits find the doorway open, with no second slide.
    play.enter(trail2);
    EXPECT_EQ(play.alphaOf("door"), 0);
    EXPECT_EQ(play.timesPlayed(Sound::stoneSlide4), 1);
}

// A stop between the solve and the trail: the door slides up whenever the trail is next shown.
TEST(AcropolisTrail2, ASolveSavedBeforeTheTrailWasShownSlidesTheDoorOnTheNextVisit) {
    Trail2Play play;
    play.steps.acrTrail2DoorPuzzleSolved = true;
    play.enter(trail2);
    play.wait(800ms);
    EXPECT_TRUE(play.steps.acrTrail2DoorOpen);
    EXPECT_TRUE(play.played(Sound::stoneSlide4));
}

TEST(AcropolisTrail2, LeavingTheDoorPuzzleBringsTheTrailsSoundtrackBack) {
    for (const char* way : {"button", "escape"}) {
        Trail2Play play;
        play.enter(trail2);
        play.touch("doorArea");
        play.wait(2000ms);
        ASSERT_EQ(play.scene(), doorPuzzle);
        if (std::string(way) == "button")
            play.touch("backButton");
        else
            play.pressKey("escape");
        play.wait(1000ms);
        EXPECT_EQ(play.scene(), trail2) << way;
        EXPECT_EQ(play.currentMusic(), "acropolis") << way;
        EXPECT_TRUE(play.played(Sound::menuButtonClick)) << way;
    }
}

// --- Cave 1 ---

TEST(AcropolisTrail2Cave1, BeforeTheCutTheWayOnAndTheBridgeSayWhyAndOtherItemsAreWrong) {
    struct Case {
        const char* area;
        const char* item;
        Text said;  // ignored when an item is held at the bridge
    };
    for (auto [area, item, said] : {Case{"rightEdge", "", Text::acrTrail2Cave2PotsEmpty},
                                    Case{"bridge", "", Text::acrTrail2Cave1BridgeOutOfReach},
                                    Case{"counterweight", "", Text::acrTrail2Cave1Counterweight},
                                    Case{"bridge", "water_carafe", Text::wrongItemMessage1},
                                    Case{"counterweight", "water_carafe", Text::wrongItemMessage1}}) {
        Trail2Play play;
        play.carry({"water_carafe"});
        play.enter(cave1);
        const bool holding = *item != '\0';
        if (holding) {
            ASSERT_TRUE(play.select(item));
        }
        ASSERT_TRUE(play.touch(area)) << area;
        if (holding) {
            EXPECT_TRUE(play.saysWrongItem()) << area;
        } else {
            EXPECT_EQ(play.said(), play.text(said)) << area;
        }
        play.wait(1000ms);
        EXPECT_EQ(play.scene(), cave1) << area;
        EXPECT_FALSE(play.steps.acrTrail2Cave1BridgeDown);
    }
}

// Sawn at the rope the bridge falls 600 ms later, but the cave is free again at 1400 ms either way.
TEST(AcropolisTrail2Cave1, ThePoleSawBringsTheBridgeDownOnTheBridgeOrAtTheRope) {
    struct Case {
        const char* area;
        engine::Milliseconds drop;
    };
    for (auto [area, drop] : {Case{"bridge", 0ms}, Case{"counterweight", 600ms}}) {
        Trail2Play play;
        play.enter(cave1);
        ASSERT_TRUE(play.select("pole_saw"));
        ASSERT_TRUE(play.touch(area));
        EXPECT_TRUE(play.steps.acrTrail2Cave1BridgeDown) << area;
        EXPECT_EQ(std::count(play.game.items.begin(), play.game.items.end(), "pole_saw"), 0) << area;
        EXPECT_EQ(play.played(Sound::sawing), drop > 0ms) << area;
        EXPECT_FALSE(play.isTaking("rightEdge")) << area;
        play.wait(drop + 50ms);
        EXPECT_TRUE(play.played(Sound::clothShort)) << area;
        play.wait(1400ms - drop - 50ms);
        EXPECT_TRUE(play.hudShown()) << area;
        EXPECT_TRUE(play.isTaking("rightEdge")) << area;
        EXPECT_EQ(play.alphaOf(bridgeShadow), 1) << area;
        EXPECT_EQ(play.played(Sound::stoneBreakOpen), drop == 0ms) << area;
        play.wait(drop + 100ms);
        EXPECT_EQ(play.yOf(bridge), 268) << area;
        EXPECT_TRUE(play.played(Sound::stoneBreakOpen)) << area;

        // Nothing more to cut; the way on leads to the second cave, and stays open on return.
        play.touch("counterweight");
        EXPECT_EQ(play.said(), "") << area;
        play.touch("rightEdge");
        play.wait(1500ms);
        EXPECT_EQ(play.scene(), cave2) << area;
        play.enter(cave1);
        EXPECT_EQ(play.yOf(bridge), 268);
        EXPECT_EQ(play.alphaOf(bridgeShadow), 1);
        EXPECT_EQ(play.alphaOf(rope), 0);
        EXPECT_EQ(play.alphaOf(weight), 0);
    }
}

// --- Cave 2 and the first courtyard ---

TEST(AcropolisTrail2Cave2, ThePotsAreEmptyButOneHoldsTheFirstDiscTakenOnce) {
    Trail2Play play;
    play.enter(cave2);
    for (const char* pots : {"potsLeft", "potsRight"}) {
        play.touch(pots);
        EXPECT_EQ(play.said(), play.text(Text::acrTrail2Cave2PotsEmpty)) << pots;
    }
    play.touch("pot");
    play.wait(2000ms);
    ASSERT_EQ(play.scene(), pot);
    EXPECT_EQ(play.game.settings.currentSceneMusicType, "acropolis");
    ASSERT_TRUE(play.touch("acr_temple_door_brass_disc_1"));
    EXPECT_EQ(play.said(), play.text(Text::takeBrassDisc));
    EXPECT_TRUE(play.steps.itemAcrTempleDoorBrassDisc1Taken);
    EXPECT_EQ(play.game.items.back(), "acr_temple_door_brass_disc_1");
    play.enter(pot);
    EXPECT_EQ(play.alphaOf("acr_temple_door_brass_disc_1"), 0);
    play.touch("backButton");
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), cave2);
}

// The first way down raises the fountain with everything held still; later ones find it standing.
TEST(AcropolisCourtyard1, TheFirstWayDownRaisesTheFountainWhileNothingAnswersTouches) {
    Trail2Play play;
    play.steps.acrCourtyard1FountainRaised = false;
    play.steps.acrCourtyard1FastTravelClosed = false;
    play.enter(cave2);
    play.touch("wayDown");
    EXPECT_TRUE(play.game.preventPopups);
    EXPECT_EQ(play.stoneSteps(), 1);
    play.wait(100ms);
    EXPECT_EQ(play.scene(), courtyard1);
    EXPECT_TRUE(play.steps.acrCourtyard1FountainRaised);
    EXPECT_EQ(play.yOf(fountain), 392);
    play.wait(450ms);
    EXPECT_FALSE(play.hudShown());
    EXPECT_FALSE(play.played(Sound::stoneSlide4));
    play.wait(100ms);
    EXPECT_TRUE(play.played(Sound::stoneSlide4));
    play.touch("rightEdge");
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), courtyard1);
    EXPECT_TRUE(play.steps.acrCourtyard1FastTravelClosed);
    play.wait(1800ms);
    EXPECT_EQ(play.yOf(fountain), 180);
    EXPECT_TRUE(play.hudShown());
    EXPECT_FALSE(play.game.preventPopups);

    // Later ways down leave the popups alone and the fountain standing.
    play.enter(cave2);
    play.touch("wayDown");
    EXPECT_FALSE(play.game.preventPopups);
    play.wait(1000ms);
    EXPECT_EQ(play.yOf(fountain), 180);
    EXPECT_EQ(play.timesPlayed(Sound::stoneSlide4), 1);
    EXPECT_TRUE(play.hudShown());
}

TEST(AcropolisCourtyard1, EveryWayOutLeadsWhereItShould) {
    struct Case {
        const char* area;
        const char* to;
        bool gravel;
    };
    for (auto [area, to, gravel] :
         {Case{"wayUp", cave2, false}, Case{"templeWay", "scene_acr_temple_outside", false},
          Case{"rightEdge", courtyard2, false}, Case{"ledgeWay", "scene_acr_ledge_1", true}}) {
        Trail2Play play;
        play.enter(courtyard1);
        ASSERT_TRUE(play.touch(area)) << area;
        play.wait(2000ms);
        EXPECT_EQ(play.scene(), to) << area;
        EXPECT_EQ(gravel ? play.gravelSteps() : play.stoneSteps(), 1) << area;
    }
}

// --- The second courtyard, its post and its bench ---

TEST(AcropolisCourtyard2, TheGateDoorsOpenOnTheFirstTapAndTheBenchWaitsForThePost) {
    Trail2Play play;
    play.enter(courtyard2);
    play.touch("bench");
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), courtyard2);
    play.touch("gateDoors");
    EXPECT_TRUE(play.steps.acrGateDoorOpen);
    EXPECT_TRUE(play.played(Sound::doorOpen));
    play.wait(600ms);
    EXPECT_EQ(play.scene(), courtyard2);
    EXPECT_EQ(play.alphaOf(doorsClosed), 0);
    EXPECT_EQ(play.alphaOf(doorsOpen), 1);
    play.touch("gateDoors");
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), "scene_acr_gate");

    play.enter(courtyard2);
    EXPECT_EQ(play.alphaOf(doorsOpen), 1);
    play.touch("moonPoolWay");
    play.wait(2000ms);
    EXPECT_EQ(play.scene(), "scene_acr_moon_pool");
}

TEST(AcropolisCourtyard2PostPuzzle, PairsStayFoundMissesTurnBackAndTheLastPairOpensTheBench) {
    Trail2Play play;
    play.enter(courtyard2);
    play.touch("post");
    play.wait(2000ms);
    ASSERT_EQ(play.scene(), postPuzzle);
    EXPECT_EQ(play.currentMusic(), "puzzle");

    // Two that differ show, then turn back; nothing takes a tap until they have.
    play.touch("tile1");
    play.wait(700ms);
    play.touch("tile1");  // the pending tile: nothing, not even a sound
    EXPECT_EQ(play.timesPlayed(Sound::tileChange), 1);
    play.touch("tile2");
    play.wait(1000ms);
    play.touch("tile3");
    EXPECT_EQ(play.timesPlayed(Sound::tileChange), 2);
    play.wait(1100ms);
    EXPECT_EQ(play.timesPlayed(Sound::tileChange), 3);
    EXPECT_EQ(play.alphaOf("face1"), 0);
    EXPECT_EQ(play.alphaOf("face2"), 0);

    // A tile turned and left is forgotten; found pairs stay, here and on the courtyard's post.
    play.findPair(1);
    EXPECT_EQ(play.game.settings.puzzleAcrCourtyard2Post[0], 1);
    play.touch("tile3");
    play.wait(700ms);
    play.touch("backButton");
    play.wait(1000ms);
    ASSERT_EQ(play.scene(), courtyard2);
    EXPECT_EQ(play.currentMusic(), "acropolis");
    EXPECT_EQ(play.alphaOf("images/puzzles/acr_courtyard_2_post/1.jpg"), 1);
    play.touch("post");
    play.wait(2000ms);
    ASSERT_EQ(play.scene(), postPuzzle);
    EXPECT_EQ(play.alphaOf("face1"), 1);
    EXPECT_EQ(play.alphaOf("face3"), 0);
    const int sounds = play.timesPlayed(Sound::tileChange);
    play.touch("tile10");  // of a found pair
    EXPECT_EQ(play.timesPlayed(Sound::tileChange), sounds);

    for (int face = 2; face <= PostTiles::faceCount; ++face) play.findPair(face);
    EXPECT_FALSE(play.steps.acrCourtyard2PostPuzzleSolved);  // the faces stay up a moment first
    play.wait(150ms);
    EXPECT_TRUE(play.steps.acrCourtyard2PostPuzzleSolved);
    EXPECT_TRUE(play.played(Sound::unlock1));
    EXPECT_FALSE(play.hudShown());
    play.wait(1500ms);
    ASSERT_EQ(play.scene(), courtyard2);
    EXPECT_EQ(play.currentMusic(), "acropolis");
    EXPECT_TRUE(play.steps.acrCourtyard2BenchOpen);
    EXPECT_FALSE(play.played(Sound::openCrate));
    play.wait(700ms);
    EXPECT_TRUE(play.played(Sound::openCrate));
    EXPECT_FALSE(play.game.preventPopups);
    play.wait(500ms);
    EXPECT_EQ(play.alphaOf(benchOpen), 1);
    play.touch("post");
    EXPECT_EQ(play.said(), play.text(Text::noMoreUse));

    play.touch("bench");
    play.wait(2000ms);
    ASSERT_EQ(play.scene(), bench);
    struct Pickup {
        const char* item;
        Text said;
        bool game::Steps::*step;
    };
    for (auto [item, said, step] : {Pickup{"acr_temple_door_brass_disc_2", Text::takeBrassDisc,
                                           &game::Steps::itemAcrTempleDoorBrassDisc2Taken},
                                    Pickup{"seed", Text::takeSeed, &game::Steps::itemSeedTaken}}) {
        ASSERT_TRUE(play.touch(item)) << item;
        EXPECT_EQ(play.said(), play.text(said)) << item;
        EXPECT_TRUE(play.steps.*step) << item;
        EXPECT_EQ(play.game.items.back(), item);
    }
    play.enter(bench);
    EXPECT_EQ(play.alphaOf("seed"), 0);
    EXPECT_EQ(play.alphaOf("acr_temple_door_brass_disc_2"), 0);
}

// Leaving as the last pair is found used to leave every pair found and the post unsolved for good:
// back on the post, the puzzle solves as it is shown.
TEST(AcropolisCourtyard2PostPuzzle, LeavingJustAsTheLastPairIsFoundStillSolvesThePost) {
    for (const char* way : {"back", "restart"}) {
        Trail2Play play;
        play.game.settings.puzzleAcrCourtyard2Post = {1, 1, 1, 1, 1, 1, 1, 0};
        play.enter(postPuzzle);
        play.touch("tile12");
        play.wait(700ms);
        play.touch("tile13");
        play.wait(100ms);
        if (std::string(way) == "back")
            play.touch("backButton");
        else
            play.enter(courtyard2);
        play.wait(1000ms);
        ASSERT_EQ(play.scene(), courtyard2) << way;
        EXPECT_EQ(play.game.settings.puzzleAcrCourtyard2Post[7], 1) << way;
        EXPECT_FALSE(play.steps.acrCourtyard2PostPuzzleSolved) << way;

        play.touch("post");
        play.wait(900ms);
        EXPECT_TRUE(play.steps.acrCourtyard2PostPuzzleSolved) << way;
        play.wait(2000ms);
        EXPECT_EQ(play.scene(), courtyard2) << way;
        play.wait(700ms);
        EXPECT_TRUE(play.steps.acrCourtyard2BenchOpen) << way;
        EXPECT_TRUE(play.played(Sound::openCrate)) << way;
    }
}

// --- Popups ---

// The door and the post hold popups back on their way out: the room they return to plays its change
// with the display up, and no popup may open over it, even with the postcard count at its limit.
TEST(AcropolisTrail2, NoPopupOpensOverTheChangeASolveHandsBack) {
    struct Case {
        const char* puzzle;
        const char* room;
        Sound change;  // what the room plays once it is shown
        void (*oneMoveShort)(game::Settings&);
        void (*lastMove)(Trail2Play&);
    };
    const Case cases[] = {
        {doorPuzzle, trail2, Sound::stoneSlide4,
         [](game::Settings& settings) {
             settings.puzzleAcrTrail2Door.assign(CarvedDoor::tileCount, 0);
             settings.puzzleAcrTrail2Door[4] = 270;  // tile 5, a quarter turn short
         },
         [](Trail2Play& play) {
             play.touch("tile5");
             play.wait(350ms);
         }},
        {postPuzzle, courtyard2, Sound::openCrate,
         [](game::Settings& settings) { settings.puzzleAcrCourtyard2Post = {1, 1, 1, 1, 1, 1, 1, 0}; },
         [](Trail2Play& play) { play.findPair(8); }},
    };
    for (const auto& [puzzle, room, change, oneMoveShort, lastMove] : cases) {
        Trail2Play play;
        oneMoveShort(play.game.settings);
        play.enter(puzzle);
        ASSERT_EQ(play.scene(), puzzle);
        play.game.settings.overlayPostcardSceneCount = 20;
        lastMove(play);
        play.wait(3000ms);
        ASSERT_EQ(play.scene(), room) << puzzle;
        EXPECT_TRUE(play.played(change)) << puzzle;
        EXPECT_EQ(play.player.overlayName(), "") << puzzle;
        EXPECT_FALSE(play.game.preventPopups) << puzzle;
    }
}

}  // namespace
}  // namespace velmoria::testing
