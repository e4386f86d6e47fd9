// Temple 2 played by touch: the cage that will not lift, the weight hung on the hook that hauls it
// up with everything held still, the pedestal's tiles swapped until solved (selection, saving,
// leaving half-way, the solved screen reopened), the small cage that rises on the way back, the
// dial taken in the close-up, and the vision from the crystal ball that plays once. The tiles'
// rules on their own first.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/house/house_play.hpp"
#include "game/scenes/acropolis/temple2/puzzles/pedestal_tiles.hpp"

namespace velmoria::testing {
namespace {

using game::PedestalTiles;
using game::Point;
using game::Sound;
using game::Text;

constexpr const char* temple2 = "scene_acr_temple_2";
constexpr const char* pedestal = "scene_acr_temple_2_pedestal";
constexpr const char* puzzle = "scene_acr_temple_2_pedestal_puzzle";
constexpr const char* temple1 = "scene_acr_temple_1";
constexpr const char* crystalBall = "scene_lab_lower_right_crystal_ball";
constexpr const char* cageFront = "images/objects/obj_acr_temple_2_cage_front.png";
constexpr const char* cageShadow = "images/objects/obj_acr_temple_2_cage_shadow.png";
constexpr const char* smallCageFront = "images/objects/obj_acr_temple_2_small_cage_front.png";
constexpr const char* weight = "images/objects/obj_acr_temple_2_weight.png";
constexpr const char* weightShadow = "images/objects/obj_acr_temple_2_weight_shadow.jpg";
constexpr const char* cable = "images/objects/obj_acr_temple_2_cable.png";
constexpr const char* roomDial = "images/objects/obj_acr_temple_2_brass_dial_zeppelin.png";
constexpr const char* medallionUnsolved = "images/objects/obj_acr_temple_2_medallion_unsolved.png";

// --- The rules ---

// Each swap that puts one tile home: the default's single cycle of seven takes six.
int solveBySwaps(PedestalTiles& tiles) {
    int swaps = 0;
    for (int tile = 1; tile <= PedestalTiles::tileCount; ++tile)
        if (!tiles.isHome(tile)) {
            // Place t - 1 is the home of tile t, so this trades the tile with whichever one lies
            // on its home. tileAt gives an optional, and it can be read straight off because seven
            // tiles on seven places leave none empty.
            tiles.swap(tile, *tiles.tileAt(PedestalTiles::places.at(static_cast<std::size_t>(tile - 1))));
            ++swaps;
        }
    return swaps;
}

TEST(AcropolisPedestalTiles, TheStartIsOneCycleOfSevenSolvedInSixSwaps) {
    PedestalTiles tiles;
    for (int tile = 1; tile <= PedestalTiles::tileCount; ++tile) EXPECT_FALSE(tiles.isHome(tile)) << tile;
    EXPECT_EQ(tiles.tileAt({512, 384}), 1);
    EXPECT_EQ(tiles.tileAt({500, 384}), std::nullopt);
    // Each of the first five swaps brings one tile home, and the sixth brings the last two home
    // together, which is why seven misplaced tiles take six.
    EXPECT_EQ(solveBySwaps(tiles), 6);
    EXPECT_TRUE(tiles.isSolved());
}

TEST(AcropolisPedestalTiles, ASaveNoSwapCouldHaveMadeStartsAgainFromTheDefault) {
    std::vector<Point> solved(PedestalTiles::places.begin(), PedestalTiles::places.end());
    EXPECT_TRUE(PedestalTiles::fromSaved(solved).isSolved());
    auto offPlace = solved;
    offPlace[2] = {600, 600};
    auto twiceOnOne = solved;
    twiceOnOne[2] = twiceOnOne[3];
    const std::vector<Point> shortSave(solved.begin(), solved.begin() + 3);
    // One tile off the seven places, two tiles on one place, and a list of three. None can come
    // from swaps, so nothing is repaired: the whole save is dropped, even where most tiles were
    // right.
    for (const auto& damaged : {offPlace, twiceOnOne, shortSave})
        EXPECT_EQ(PedestalTiles::fromSaved(damaged).centres(), PedestalTiles::defaultCentres);
}

// --- Playing ---

class Temple2Play : public HousePlay {
public:
    explicit Temple2Play(std::filesystem::path folder = {})
        : HousePlay(withStandIns({temple1, "scene_lab_lower_right", "scene_lab_lower_left"},
                                 StandIn::whereMissing, {}, folder)) {
        // The items and steps below belong to a new game. Setting them on top of loaded files
        // would overwrite what the earlier game left, which is what the second play is there to
        // check.
        if (!folder.empty())
            return;  // a game on an earlier game's files
        // The brass weight comes from the beach lab; the vision has been seen.
        carry({"large_brass_weight", "water_carafe"});
        // Without the second step, entering the room would play the vision. The vision tests set
        // it back to false before they enter.
        steps.labLowerRightOrvandelConversation1Completed = steps.acrTemple2AttemptToRaiseCage = true;
    }

    // An absent object gives -1. That is a possible coordinate too, so compare with the exact y
    // expected, as with the raised cage's -180, rather than testing for a negative number.
    double yOf(std::string_view name) const {
        auto* object = find(name);
        return object == nullptr ? -1 : object->y;
    }
    std::string music() const { return game.settings.currentSceneMusicType; }

    void hangTheWeight() {
        ASSERT_TRUE(select("large_brass_weight"));
        ASSERT_TRUE(touch("hook"));
        wait(7300ms);
    }
    // The room must be on screen with the weight placed, since the cage covers the way to the
    // tiles before that. The method returns nothing because ASSERT_EQ may only stand in a void
    // function.
    void openPuzzle() {
        touch("pedestalPuzzle");
        wait(2500ms);
        ASSERT_EQ(scene(), puzzle);
    }
    // The first tap chooses and the second trades places. It needs no tile chosen beforehand, or
    // the first tap would already make a swap.
    void swap(int first, int second) {
        touch("tile" + std::to_string(first));
        touch("tile" + std::to_string(second));
    }
};

TEST(AcropolisTemple2, BeforeTheWeightTheCageCoversThePedestalAndTheHookWantsTheWeight) {
    struct Case {
        double x, y;
        const char* item;
        Text said;
    };
    // Points are used instead of area names so that the room itself decides what lies on top
    // there. The first three must reach the cage, the last two the hook, which says the same with
    // the wrong item as with none.
    for (auto [x, y, item, said] :
         {Case{576, 200, "", Text::cageTooHeavyToLift}, Case{574, 360, "", Text::cageTooHeavyToLift},
          Case{574, 270, "", Text::cageTooHeavyToLift}, Case{300, 150, "", Text::acrLedge1Hook},
          Case{300, 150, "water_carafe", Text::acrLedge1Hook}}) {
        Temple2Play play;
        play.enter(temple2);
        if (*item != '\0') {
            ASSERT_TRUE(play.select(item));
        }
        play.touchAt(x, y);
        EXPECT_EQ(play.said(), play.text(said)) << x << ", " << y;
        play.wait(2000ms);
        EXPECT_EQ(play.scene(), temple2);
        EXPECT_FALSE(play.steps.acrTemple2WeightPlaced);
    }
    Temple2Play play;
    play.enter(temple2);
    EXPECT_EQ(play.game.settings.currentScene, temple2);
    EXPECT_TRUE(play.game.mapScenes.contains("acrTemple2"));
    play.touch("leftEdge");
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), temple1);
    EXPECT_EQ(play.timesPlayed(Sound::footstepsStonePath1) + play.timesPlayed(Sound::footstepsStonePath2) +
                  play.timesPlayed(Sound::footstepsStonePath3) +
                  play.timesPlayed(Sound::footstepsStonePath4) + play.timesPlayed(Sound::footstepsStonePath5),
              1);
}

TEST(AcropolisTemple2, TheWeightHaulsTheCageUpWhileNothingAnswersAndItStaysUp) {
    Temple2Play play;
    play.enter(temple2);
    ASSERT_TRUE(play.select("large_brass_weight"));
    ASSERT_TRUE(play.touch("hook"));
    EXPECT_TRUE(play.steps.acrTemple2WeightPlaced);
    EXPECT_FALSE(play.holds("large_brass_weight"));
    EXPECT_TRUE(play.played(Sound::placeObject2));
    EXPECT_EQ(play.alphaOf(weight), 1);
    play.wait(250ms);
    EXPECT_FALSE(play.hudShown());
    EXPECT_TRUE(play.played(Sound::gear5));
    for (const char* area : {"leftEdge", "hook", "cage", "pedestal", "pedestalPuzzle"})
        EXPECT_FALSE(play.areaLive(area)) << area;
    // This touch during the haul must do nothing. The waits add up to 7150 ms with placeObject8
    // not yet heard, then to 7250, by which time the weight, cable and cage are at rest.
    play.touchAt(80, 350);
    play.wait(6900ms);
    EXPECT_EQ(play.scene(), temple2);
    EXPECT_FALSE(play.played(Sound::placeObject8));
    play.wait(100ms);
    EXPECT_EQ(play.yOf(weight), 427);
    EXPECT_EQ(play.yOf(cable), 184);
    EXPECT_EQ(play.yOf(cageFront), -180);
    EXPECT_EQ(play.alphaOf(weightShadow), 1);
    EXPECT_TRUE(play.played(Sound::placeObject8));
    EXPECT_TRUE(play.hudShown());
    EXPECT_FALSE(play.areaLive("cage"));

    // The pedestal is in reach now, but the small cage still holds the dial.
    play.touch("pedestal");
    EXPECT_EQ(play.said(), play.text(Text::smallCageLocked));
    EXPECT_TRUE(play.played(Sound::placeObject1));
    play.touch("hook");
    EXPECT_EQ(play.said(), play.text(Text::acrLedge1Hook));

    // On a new visit the weight is drawn where it came to rest, but the cage is hidden outright
    // instead of being placed at -180. gear5 is still counted once, so the haul is not replayed.
    play.enter(temple2);
    EXPECT_EQ(play.yOf(weight), 427);
    EXPECT_EQ(play.alphaOf(weight), 1);
    EXPECT_EQ(play.alphaOf(cageFront), 0);
    EXPECT_EQ(play.alphaOf(cageShadow), 0);
    EXPECT_FALSE(play.areaLive("cage"));
    EXPECT_EQ(play.timesPlayed(Sound::gear5), 1);
}

TEST(AcropolisTemple2PedestalPuzzle, SwapsAreSavedAtOnceAndASelectionIsNeither) {
    Temple2Play play;
    VELMORIA_NEEDS_ART(play, puzzle);
    play.steps.acrTemple2WeightPlaced = true;
    play.enter(temple2);
    play.openPuzzle();
    EXPECT_EQ(play.music(), "puzzle");
    const auto start = play.game.settings.puzzleAcrTemple2Pedestal;

    // A tile tapped twice is chosen and let go: nothing moves, nothing is saved, nothing solves.
    play.touch("tile1");
    EXPECT_EQ(play.alphaOf("tileGlow"), 1);
    play.touch("tile1");
    EXPECT_EQ(play.alphaOf("tileGlow"), 0);
    EXPECT_EQ(play.timesPlayed(Sound::placeObject11), 2);
    EXPECT_EQ(play.game.settings.puzzleAcrTemple2Pedestal, start);

    // Tile 2 lies on place 1 and tile 1 in the middle: swapped, tile 2 is home... of tile 7.
    play.swap(1, 7);
    EXPECT_TRUE(play.played(Sound::placeObject7));
    // The list is ordered by tile, so index 0 is tile 1. It began in the middle, at 512, 384, and
    // has traded places with tile 7, which lay at 372, 304.
    EXPECT_EQ(play.game.settings.puzzleAcrTemple2Pedestal[0], (Point{372, 304}));
    EXPECT_EQ(play.game.settings.puzzleAcrTemple2Pedestal[6], (Point{512, 384}));
    EXPECT_EQ(play.yOf("tile7"), 384);
    EXPECT_EQ(play.alphaOf("tileGlow"), 0);

    // Left with a tile chosen, the screen comes back with the swap kept and nothing chosen.
    play.touch("tile3");
    play.pressKey("escape");
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), temple2);
    EXPECT_EQ(play.music(), "acropolis");
    play.openPuzzle();
    EXPECT_EQ(play.yOf("tile7"), 384);
    EXPECT_EQ(play.alphaOf("tileGlow"), 0);
    EXPECT_FALSE(play.steps.acrTemple2PedestalPuzzleSolved);
}

TEST(AcropolisTemple2PedestalPuzzle, TheSolveLiftsTheSmallCageAndTheDialIsTakenInTheCloseUp) {
    Temple2Play play;
    VELMORIA_NEEDS_ART(play, pedestal);
    play.steps.acrTemple2WeightPlaced = true;
    play.enter(temple2);
    // Until the solve the lintel's medallion shows the tiles out of place.
    EXPECT_GT(play.alphaOf(medallionUnsolved), 0);
    play.openPuzzle();
    // A copy of the saved tiles, swapped in step with the screen. It tells the loop which tile
    // lies on each home; if the two drifted apart, the taps would pick the wrong pair.
    auto tiles = PedestalTiles::fromSaved(play.game.settings.puzzleAcrTemple2Pedestal);
    for (int tile = 1; tile <= PedestalTiles::tileCount; ++tile)
        if (!tiles.isHome(tile)) {
            const int there = *tiles.tileAt(PedestalTiles::places.at(static_cast<std::size_t>(tile - 1)));
            EXPECT_FALSE(play.steps.acrTemple2PedestalPuzzleSolved);
            play.swap(tile, there);
            tiles.swap(tile, there);
        }
    EXPECT_TRUE(play.steps.acrTemple2PedestalPuzzleSolved);
    EXPECT_TRUE(play.played(Sound::unlock2));
    EXPECT_EQ(play.timesPlayed(Sound::placeObject7), 6);
    EXPECT_FALSE(play.hudShown());
    EXPECT_EQ(play.alphaOf("backButton"), 0);
    // Once solved the tiles take no taps, though the screen stays for a while: still there after
    // 900 ms, gone by 1900.
    play.touch("tile1");
    EXPECT_EQ(play.alphaOf("tileGlow"), 0);
    play.wait(900ms);
    EXPECT_EQ(play.scene(), puzzle);
    play.wait(1000ms);
    ASSERT_EQ(play.scene(), temple2);
    EXPECT_EQ(play.alphaOf(medallionUnsolved), 0);
    EXPECT_EQ(play.music(), "acropolis");
    // The step is set on arrival, before slideObject5 is heard. Unlike the haul, this rise does
    // not lock the room, so the controls are back at once and the pedestal can be touched while it
    // runs.
    EXPECT_TRUE(play.steps.acrTemple2SmallCageRaised);
    EXPECT_TRUE(play.hudShown());
    EXPECT_FALSE(play.game.preventPopups);
    EXPECT_EQ(play.timesPlayed(Sound::slideObject5), 0);
    play.wait(700ms);
    EXPECT_TRUE(play.played(Sound::slideObject5));

    // The close-up opens while the small cage is still rising; the dial is taken only there.
    play.touch("pedestal");
    play.wait(2500ms);
    ASSERT_EQ(play.scene(), pedestal);
    EXPECT_EQ(play.music(), "acropolis");
    EXPECT_TRUE(play.hudShown());
    ASSERT_TRUE(play.touch("brass_dial_zeppelin"));
    EXPECT_EQ(play.said(), play.text(Text::takeBrassDial));
    EXPECT_TRUE(play.steps.itemBrassDialZeppelinTaken);
    EXPECT_EQ(std::ranges::count(play.game.items, std::string("brass_dial_zeppelin")), 1);
    play.touch("backButton");
    play.wait(1000ms);
    ASSERT_EQ(play.scene(), temple2);
    // Taking the dial in the close-up reaches the room: its dial is gone. The small cage is hidden
    // as well, and slideObject5 stays at one, so the rise is not played again.
    EXPECT_EQ(play.alphaOf(roomDial), 0);
    EXPECT_EQ(play.alphaOf(smallCageFront), 0);
    EXPECT_EQ(play.timesPlayed(Sound::slideObject5), 1);
    play.enter(pedestal);
    EXPECT_EQ(play.alphaOf("brass_dial_zeppelin"), 0);
    play.enter(temple2);
    EXPECT_EQ(play.alphaOf(medallionUnsolved), 0);

    // Solved, the puzzle still opens, shows its tiles home and takes no taps.
    play.enter(temple2);
    play.openPuzzle();
    for (int tile = 1; tile <= PedestalTiles::tileCount; ++tile)
        EXPECT_EQ(play.yOf("tile" + std::to_string(tile)),
                  PedestalTiles::places.at(static_cast<std::size_t>(tile - 1)).y);
    const int taps = play.timesPlayed(Sound::placeObject11);
    play.touch("tile2");
    EXPECT_EQ(play.timesPlayed(Sound::placeObject11), taps);
}

// --- The vision ---

TEST(AcropolisTemple2, TheVisionLiftsTheCageOnceAndFadesBackToTheBallWithTheMenuHeld) {
    Temple2Play play;
    play.steps.acrTemple2AttemptToRaiseCage = false;
    play.game.hud.show();  // as the ball leaves it: only the menu button
    play.game.hud.hideControls();
    play.enter(temple2);
    EXPECT_TRUE(play.steps.acrTemple2AttemptToRaiseCage);
    // Looks in the file on disk, not in memory: the step is written as the vision begins, so a
    // game closed during it does not start it over.
    EXPECT_NE(play.player.savedFile("table_steps.json").find("\"acrTemple2AttemptToRaiseCage\":true"),
              std::string::npos);
    EXPECT_FALSE(play.controlsShown());
    EXPECT_TRUE(play.game.mapScenes.contains("acrTemple2"));
    for (const char* area : {"leftEdge", "hook", "cage"}) EXPECT_FALSE(play.areaLive(area)) << area;
    // The room has been on screen 600 ms: the cage strains up at 1000 ms and drops at 3000 ms.
    play.tapMenu();
    // The tap on the menu must not hold the vision up. The room clock goes to 900 ms with no flash
    // and to 1100 with it heard; 2900 is just before the drop and 3350 just after.
    play.wait(300ms);
    EXPECT_FALSE(play.played(Sound::flash2));
    play.wait(200ms);
    EXPECT_TRUE(play.played(Sound::flash2));
    play.wait(1800ms);
    EXPECT_LT(play.yOf(cageFront), 260);
    EXPECT_GT(play.yOf(cageFront), 250);
    EXPECT_EQ(play.alphaOf(cageShadow), 0);
    play.wait(450ms);
    EXPECT_EQ(play.yOf(cageFront), 350);
    EXPECT_EQ(play.alphaOf(cageShadow), 1);
    EXPECT_TRUE(play.played(Sound::stoneBreakOpen));
    EXPECT_EQ(play.scene(), temple2);
    // Set by hand, to show that leaving for the crystal ball turns it off again.
    play.game.preventPopups = true;
    play.wait(1500ms);
    EXPECT_EQ(play.scene(), crystalBall);
    EXPECT_FALSE(play.game.preventPopups);
}

TEST(AcropolisTemple2, AVisionCutShortBecomesAnOrdinaryVisitOnContinue) {
    std::filesystem::path folder;
    {
        // The first game stays in scope while the second opens its folder. The test itself saves
        // nothing, so the second sees just what the game wrote.
        Temple2Play play;
        play.steps.acrTemple2AttemptToRaiseCage = false;
        play.enter(temple2);
        // With the 600 ms of entering this makes 2100, between the strain at 1000 and the drop at
        // 3000.
        play.wait(1500ms);
        folder = play.player.folder();
        Temple2Play again(folder);
        again.enter(again.game.settings.currentScene);
        EXPECT_EQ(again.scene(), temple2);
        EXPECT_EQ(again.music(), "acropolis");
        EXPECT_TRUE(again.areaLive("cage"));
        // Longer than a whole vision, which ends in the crystal ball; still being in temple 2 with
        // no flash shows that none was started.
        again.wait(5000ms);
        EXPECT_EQ(again.scene(), temple2);
        EXPECT_FALSE(again.played(Sound::flash2));
    }
}

}  // namespace
}  // namespace velmoria::testing
