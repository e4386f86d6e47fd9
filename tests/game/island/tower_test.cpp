// The island house's tower and the lab's brewing table, played by touch: the brewing table's rules,
// the set built in any order and brewed, the matches kept or spent by the order of their two uses,
// the tower's items and ways out, the seed given to the balcony's nest and the red bird's visit, and
// the two clue close-ups' photos taken once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/house/house_play.hpp"
#include "game/scenes/island/tower/puzzles/brewing_set.hpp"

namespace velmoria::testing {
namespace {

using game::BrewingPart;
using game::BrewingSet;
using game::Sound;
using game::TableAnswer;
using game::TablePlace;
using game::Text;

constexpr const char* table = "scene_island_house_lab_table";
constexpr const char* tower = "scene_island_house_tower";
constexpr const char* balcony = "scene_island_house_tower_balcony";
constexpr const char* nest = "scene_island_house_tower_balcony_nest";
constexpr const char* feather = "images/objects/obj_island_house_tower_balcony_feather.jpg";

// --- The brewing table's rules ---

BrewingSet setWith(std::initializer_list<BrewingPart> parts) {
    BrewingSet set;
    for (auto part : parts) set.placed.at(static_cast<std::size_t>(part)) = true;
    return set;
}

TableAnswer saying(Text text) {
    return {.kind = TableAnswer::Kind::say, .text = text};
}
TableAnswer placing(BrewingPart part) {
    return {.kind = TableAnswer::Kind::place, .part = part};
}
constexpr TableAnswer wrong{.kind = TableAnswer::Kind::wrongItem};
constexpr TableAnswer nothing{};

TEST(BrewingSetRules, EachPlaceAnswersByWhatIsThereAndWhatIsInHand) {
    using enum BrewingPart;
    const auto allButBottle = setWith({gasTube, burner, blueLiquid, feather, edelweiss});
    const auto complete = setWith({gasBottle, gasTube, burner, blueLiquid, feather, edelweiss});
    auto brewed = complete;
    brewed.brewed = true;
    auto emptied = brewed;
    emptied.liquidTaken = true;
    struct Case {
        const char* what;
        BrewingSet set;
        TablePlace place;
        const char* held;
        TableAnswer answer;
    };
    const Case cases[] = {
        {"bottle and tube go on the gas corner", {}, TablePlace::gas, "gas_bottle", placing(gasBottle)},
        {"", {}, TablePlace::gas, "gas_tube", placing(gasTube)},
        {"or on the burner's place", {}, TablePlace::burner, "gas_bottle", placing(gasBottle)},
        {"", {}, TablePlace::burner, "gas_tube", placing(gasTube)},
        {"", {}, TablePlace::burner, "gas_burner", placing(burner)},
        {"the burner only there", {}, TablePlace::gas, "gas_burner", wrong},
        {"an empty gas corner says nothing", {}, TablePlace::gas, "", nothing},
        {"a lone bottle wants its tube", setWith({gasBottle}), TablePlace::gas, "",
         saying(Text::somethingAppearsToBeMissing)},
        {"and takes no other item", setWith({gasBottle}), TablePlace::gas, "feather",
         saying(Text::somethingAppearsToBeMissing)},
        {"a lone tube wants its bottle", setWith({gasTube}), TablePlace::gas, "",
         saying(Text::somethingAppearsToBeMissing)},
        {"", setWith({gasTube}), TablePlace::gas, "feather", wrong},
        {"both connected", setWith({gasBottle, gasTube}), TablePlace::gas, "",
         saying(Text::islandHouseLabBottleConnected)},
        {"connected gas wants a flame", setWith({gasBottle, gasTube}), TablePlace::burner, "",
         saying(Text::islandHouseLabBurnerNotLit)},
        {"an empty burner's place", {}, TablePlace::burner, "", saying(Text::somethingAppearsToBeMissing)},
        {"matches before tube or burner are the wrong item", setWith({blueLiquid}), TablePlace::burner,
         "matches", wrong},
        {"matches with the tube name the missing parts", setWith({gasTube}), TablePlace::burner, "matches",
         saying(Text::islandHouseLabBurnerCanNotLite)},
        {"matches with the burner too", setWith({burner, gasBottle}), TablePlace::burner, "matches",
         saying(Text::islandHouseLabBurnerCanNotLite)},
        {"matches lacking only the bottle have no gas", allButBottle, TablePlace::burner, "matches", wrong},
        {"matches on the whole set brew",
         complete,
         TablePlace::burner,
         "matches",
         {.kind = TableAnswer::Kind::brew}},
        {"the flask's ring", {}, TablePlace::flask, "", saying(Text::appearsSomethingGoesHere)},
        {"", {}, TablePlace::flask, "blue_liquid_flask", placing(blueLiquid)},
        {"", {}, TablePlace::flask, "gas_tube", wrong},
        {"", setWith({blueLiquid}), TablePlace::flask, "gas_tube", saying(Text::islandHouseLabBoilerReady)},
        {"the strainer takes either plant first", {}, TablePlace::strainer, "edelweiss", placing(edelweiss)},
        {"", setWith({edelweiss}), TablePlace::strainer, "feather", placing(feather)},
        {"", setWith({feather}), TablePlace::strainer, "", saying(Text::islandHouseLabStrainerItemsMissing)},
        {"", setWith({feather}), TablePlace::strainer, "matches", wrong},
        {"", setWith({feather, edelweiss}), TablePlace::strainer, "matches",
         saying(Text::islandHouseLabStrainerReady)},
        {"the beaker is empty until the brew", complete, TablePlace::beaker, "", saying(Text::beakerEmpty)},
        {"after the brew the liquid is taken",
         brewed,
         TablePlace::beaker,
         "matches",
         {.kind = TableAnswer::Kind::takeLiquid}},
        {"and the burner has no more use", brewed, TablePlace::burner, "matches", saying(Text::noMoreUse)},
        {"the other places fall silent", brewed, TablePlace::gas, "gas_tube", nothing},
        {"", brewed, TablePlace::flask, "", nothing},
        {"", brewed, TablePlace::strainer, "feather", nothing},
        {"once taken, the beaker's place is silent", emptied, TablePlace::beaker, "", nothing},
    };
    for (const auto& [what, set, place, held, answer] : cases)
        EXPECT_EQ(game::answerTouch(set, place, held), answer) << what << " (" << held << ")";
}

// --- The brewing table, played ---

class TablePlay : public HousePlay {
public:
    explicit TablePlay(std::filesystem::path folder = {}) : HousePlay(withFolder(std::move(folder))) {}

    static Player::Options withFolder(std::filesystem::path folder) {
        Player::Options options;
        options.folder = std::move(folder);
        return options;
    }
    bool carries(std::string_view item) const {
        return std::ranges::find(game.items, item) != game.items.end();
    }
    // The item chosen from the satchel and used on the place, as a player would.
    void use(std::string_view item, std::string_view place) {
        ASSERT_TRUE(select(item)) << item;
        ASSERT_TRUE(touch(place)) << place;
        wait(300ms);
    }
    static std::string piece(std::string_view name) {
        return "images/objects/obj_island_house_lab_table_" + std::string(name);
    }
};

// The island's own parts, and those the acropolis and the lab will give once they exist.
constexpr auto setParts = {"gas_tube",          "gas_bottle", "gas_burner",
                           "blue_liquid_flask", "edelweiss",  "feather"};

TEST(IslandHouseLabTable, TheSetIsBuiltInAnyOrderAndBrewsIntoTheGlowingLiquid) {
    TablePlay play;
    play.carry(
        {"gas_tube", "gas_bottle", "gas_burner", "blue_liquid_flask", "edelweiss", "feather", "matches"});
    play.enter(table);
    EXPECT_EQ(play.game.settings.currentScene, table);

    // The tube first, on the burner's place: it lies loose until the bottle takes its end.
    play.use("gas_tube", "burner");
    EXPECT_TRUE(play.steps.islandHouseLabGasTubePlaced);
    EXPECT_FALSE(play.holds("gas_tube"));
    EXPECT_TRUE(play.played(Sound::clothShort));
    EXPECT_EQ(play.alphaOf(TablePlay::piece("tube_disconnected.png")), 1);
    play.use("gas_bottle", "gas");
    EXPECT_EQ(play.alphaOf(TablePlay::piece("gas_bottle.jpg")), 1);
    EXPECT_EQ(play.alphaOf(TablePlay::piece("tube_connected.png")), 1);
    EXPECT_EQ(play.alphaOf(TablePlay::piece("tube_disconnected.png")), 0);
    play.use("matches", "burner");
    EXPECT_EQ(play.said(), play.text(Text::islandHouseLabBurnerCanNotLite));
    play.use("gas_burner", "burner");
    play.use("edelweiss", "strainer");
    play.use("blue_liquid_flask", "flask");
    EXPECT_EQ(play.alphaOf(TablePlay::piece("boiling_flask.jpg")), 1);
    play.use("feather", "strainer");
    for (const char* part : setParts) EXPECT_FALSE(play.carries(part)) << part;

    // Lit: seven seconds with the display and the areas away, then the filled beaker.
    play.use("matches", "burner");
    EXPECT_TRUE(play.steps.islandHouseLabBeakerLiquidFull);
    EXPECT_TRUE(play.played(Sound::waterBoiling));
    EXPECT_TRUE(play.played(Sound::burner));
    EXPECT_FALSE(play.hudShown());
    EXPECT_FALSE(play.areaLive("beaker"));
    EXPECT_EQ(play.alphaOf("backButton"), 0);
    play.wait(1000ms);
    for (int flame = 1; flame <= 4; ++flame)
        EXPECT_EQ(play.alphaOf(TablePlay::piece("flame_" + std::to_string(flame) + ".jpg")), 1) << flame;
    play.wait(5500ms);
    EXPECT_TRUE(play.played(Sound::harp1));
    EXPECT_FALSE(play.hudShown());
    play.wait(500ms);
    EXPECT_TRUE(play.hudShown());
    EXPECT_TRUE(play.areaLive("beaker"));
    EXPECT_EQ(play.alphaOf("backButton"), 1);
    EXPECT_EQ(play.alphaOf("glowing_liquid"), 1);
    play.wait(800ms);  // the last of the vapour clears from the flask
    for (const char* gone : {"flame_5.jpg", "blue_liquid_gas.jpg", "liquid_pouring.png", "dissolve_3.png",
                             "feather.png", "edelweiss.png", "blue_liquid_bottle.jpg"})
        EXPECT_EQ(play.alphaOf(TablePlay::piece(gone)), 0) << gone;

    play.touch("beaker");
    EXPECT_EQ(play.said(), play.text(Text::takeGlowingLiquid));
    EXPECT_TRUE(play.steps.itemGlowingLiquidTaken);
    EXPECT_TRUE(play.carries("glowing_liquid"));
    play.touch("beaker");
    EXPECT_EQ(play.message(), play.text(Text::takeGlowingLiquid));  // nothing new was said

    // A later visit finds the burner cold and the beaker's place empty.
    play.enter("scene_island_house_lab");
    play.enter(table);
    for (const char* shown : {"gas_bottle.jpg", "tube_connected.png", "burner.jpg", "boiling_flask.jpg"})
        EXPECT_EQ(play.alphaOf(TablePlay::piece(shown)), 1) << shown;
    for (const char* hidden : {"flame_1.jpg", "blue_liquid_gas.jpg", "beaker_empty.jpg"})
        EXPECT_EQ(play.alphaOf(TablePlay::piece(hidden)), 0) << hidden;
    EXPECT_EQ(play.alphaOf("glowing_liquid"), 0);
    play.touch("burner");
    EXPECT_EQ(play.said(), play.text(Text::noMoreUse));
}

// The matches light both the brew and the mine's lantern: they go at whichever comes second.
TEST(IslandHouseLabTable, TheMatchesStayForTheLanternAndGoWhenItWasLitFirst) {
    for (bool lanternLitFirst : {false, true}) {
        TablePlay play;
        for (auto part : game::brewingParts) play.steps.*game::placedStep(part) = true;
        play.steps.islandMine2LanternLit = lanternLitFirst;
        play.carry({"matches"});
        play.enter(table);
        play.use("matches", "burner");
        EXPECT_TRUE(play.steps.islandHouseLabBeakerLiquidFull);
        EXPECT_EQ(play.carries("matches"), !lanternLitFirst) << lanternLitFirst;
        EXPECT_EQ(play.game.inventory.currentSelectedItem, "");
    }
}

// Left by the escape key mid-brew, the table comes back finished, in this run or the next.
TEST(IslandHouseLabTable, LeavingDuringTheBrewKeepsItsOutcome) {
    TablePlay play;
    for (auto part : game::brewingParts) play.steps.*game::placedStep(part) = true;
    play.carry({"matches"});
    play.enter(table);
    play.use("matches", "burner");
    play.wait(1500ms);
    play.pressKey("escape");
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), "scene_island_house_lab");
    EXPECT_TRUE(play.hudShown());

    TablePlay again{play.player.folder()};
    again.enter(table);
    EXPECT_EQ(again.alphaOf("glowing_liquid"), 1);
    EXPECT_EQ(again.alphaOf(TablePlay::piece("flame_5.jpg")), 0);
    EXPECT_TRUE(again.areaLive("beaker"));
}

// On a short screen the table stands higher, clear of the open satchel; the back button stays where
// every close-up has it, also after a resize, and still leads back.
TEST(IslandHouseLabTable, OnAShortScreenTheTableStandsHigherAndTheBackButtonStaysAtItsPlace) {
    struct Case {
        engine::Size pixels;
        double lift;
        double backInset;
    };
    for (const auto& [pixels, lift, backInset] : {Case{{1024, 768}, 0, 60}, Case{{2436, 1125}, 25, 85}}) {
        Player::Options options;
        options.pixels = pixels;
        HousePlay play(options);
        play.enter(table);
        const auto& screen = play.game.geometry;
        const std::string label = std::to_string(static_cast<int>(pixels.width));
        EXPECT_EQ(Player::middleOf(*play.find("burner")).y, 520 - lift) << label;
        auto* back = play.find("backButton");
        ASSERT_NE(back, nullptr);
        for (int resized = 0; resized < 2; ++resized) {
            const auto at = Player::middleOf(*back);
            EXPECT_DOUBLE_EQ(at.x, screen.screenLeft + backInset) << label << " resized " << resized;
            EXPECT_DOUBLE_EQ(at.y, screen.screenBottom - 175) << label << " resized " << resized;
            play.player.engine().resize({pixels.width + 200, pixels.height});
        }
        play.player.tapOn(*back);
        play.wait(1000ms);
        EXPECT_EQ(play.scene(), "scene_island_house_lab") << label;
    }
}

// --- The tower and its balcony ---

class TowerPlay : public TablePlay {
public:
    TowerPlay() {
        // Until the acropolis exists, its seed is carried in as if brought from there.
        carry({"seed", "matches"});
    }
};

TEST(IslandHouseTower, EveryWayOutLeadsWhereItShould) {
    struct Case {
        const char* room;
        const char* area;
        const char* destination;
    };
    for (auto [room, area, destination] : {
             Case{tower, "corkboard", "scene_island_house_tower_corkboard_clue"},
             Case{tower, "balconyDoor", balcony},
             Case{tower, "stairs", "scene_island_house_tower_stairs"},
             Case{balcony, "nest", nest},
             Case{balcony, "door", tower},
             Case{nest, "backButton", balcony},
         }) {
        TowerPlay play;
        if (!play.hasArt(room))
            continue;
        play.enter(room);
        const int steps = play.timesPlayed(Sound::footstepsSoft);
        ASSERT_TRUE(play.touch(area)) << room << " " << area;
        play.wait(3000ms);
        EXPECT_EQ(play.scene(), destination) << room << " " << area;
        EXPECT_EQ(play.timesPlayed(Sound::footstepsSoft) - steps, std::string(area) == "stairs" ? 1 : 0);
    }
}

TEST(IslandHouseTower, TheGasTubeAndTheFlaskAreTakenOnce) {
    TowerPlay play;
    VELMORIA_NEEDS_ART(play, tower);
    play.enter(tower);
    ASSERT_TRUE(play.touch("gas_tube"));
    EXPECT_EQ(play.said(), play.text(Text::takeGasTube));
    ASSERT_TRUE(play.touch("blue_liquid_flask"));
    EXPECT_EQ(play.said(), play.text(Text::takeBlueLiquid));
    EXPECT_TRUE(play.steps.itemGasTubeTaken && play.steps.itemBlueLiquidFlaskTaken);
    EXPECT_TRUE(play.carries("gas_tube") && play.carries("blue_liquid_flask"));
    play.enter(balcony);
    play.enter(tower);
    EXPECT_EQ(play.alphaOf("gas_tube"), 0);
    EXPECT_EQ(play.alphaOf("blue_liquid_flask"), 0);
    EXPECT_EQ(play.game.settings.currentScene, tower);
}

TEST(IslandHouseTowerNest, TheNestAsksForTheSeedAndRefusesOtherItems) {
    TowerPlay play;
    VELMORIA_NEEDS_ART(play, nest);
    play.enter(nest);
    play.touch("nest");
    EXPECT_EQ(play.said(), play.text(Text::whatKindOfBirdNest));
    play.use("matches", "nest");
    EXPECT_TRUE(play.saysWrongItem());
    EXPECT_FALSE(play.steps.islandHouseTowerBalconyNestSeedPlaced);
}

// The seed feeds two birds: it stays after the first nest and goes at the second.
TEST(IslandHouseTowerNest, TheSeedStaysForTheOtherNestAndGoesWhenItWasFedFirst) {
    for (bool acropolisFirst : {false, true}) {
        TowerPlay play;
        VELMORIA_NEEDS_ART(play, nest);
        play.steps.acrLedge2SeedsPlaced = acropolisFirst;
        play.enter(nest);
        play.use("seed", "nest");
        EXPECT_TRUE(play.steps.islandHouseTowerBalconyNestSeedPlaced);
        EXPECT_TRUE(play.played(Sound::itemInDish3));
        EXPECT_EQ(play.carries("seed"), !acropolisFirst);
        EXPECT_EQ(play.game.inventory.currentSelectedItem, "");
        EXPECT_EQ(play.alphaOf("images/objects/obj_island_house_tower_balcony_nest_seeds.jpg"), 1);
        EXPECT_FALSE(play.hudShown());
        play.pressKey("escape");  // the way back is the bird's now
        play.wait(1500ms);
        EXPECT_EQ(play.scene(), balcony);
    }
}

// Fed, the nest sends the player out to the balcony, where the bird comes and goes, leaving its
// feather; the nest then gives the feather and takes nothing more.
TEST(IslandHouseTowerBalcony, TheBirdVisitsOnceAndLeavesTheFeatherInTheNest) {
    TowerPlay play;
    // The balcony's picture is a PNG with its sky clear; its nest close-up comes with it.
    VELMORIA_NEEDS_ART(play, nest);
    play.enter(nest);
    play.use("seed", "nest");
    play.wait(1200ms);  // the nest's second, and the fade out to the balcony
    EXPECT_EQ(play.scene(), balcony);
    EXPECT_TRUE(play.steps.islandHouseTowerBalconyBirdFlewToNest);
    for (int second = 0; second < 7; ++second) {
        EXPECT_FALSE(play.hudShown()) << second;
        EXPECT_FALSE(play.areaLive("nest") || play.areaLive("door")) << second;
        play.wait(1000ms);
    }
    EXPECT_EQ(play.timesPlayed(Sound::birdsChirpingFlying), 2);  // in, and away
    EXPECT_EQ(play.alphaOf(feather), 1);
    play.wait(700ms);
    EXPECT_TRUE(play.hudShown());
    EXPECT_TRUE(play.areaLive("nest") && play.areaLive("door"));
    EXPECT_FALSE(play.game.preventPopups);

    play.enter(tower);
    play.enter(balcony);
    EXPECT_EQ(play.timesPlayed(Sound::birdsChirpingFlying), 2);
    EXPECT_TRUE(play.hudShown());
    EXPECT_EQ(play.alphaOf(feather), 1);

    play.enter(nest);
    ASSERT_TRUE(play.touch("feather"));
    EXPECT_EQ(play.said(), play.text(Text::takeFeather));
    EXPECT_TRUE(play.steps.itemFeatherTaken);
    play.use("seed", "feather");  // where the nest was: it takes nothing now
    EXPECT_FALSE(play.saysWrongItem());
    EXPECT_TRUE(play.carries("seed"));
    play.enter(balcony);
    EXPECT_EQ(play.alphaOf(feather), 0);
}

// Stopped between the seed and the balcony, the game brings the bird on the next visit.
TEST(IslandHouseTowerBalcony, TheBirdComesOnTheFirstVisitAfterTheSeedHoweverThePlayerArrives) {
    TowerPlay play;
    play.steps.islandHouseTowerBalconyNestSeedPlaced = true;
    play.enter(tower);
    play.enter(balcony);
    EXPECT_TRUE(play.steps.islandHouseTowerBalconyBirdFlewToNest);
    EXPECT_FALSE(play.hudShown());
    play.wait(8000ms);
    EXPECT_TRUE(play.hudShown());
    EXPECT_EQ(play.alphaOf(feather), 1);
}

// --- The two clues ---

TEST(IslandHouseClues, EachPhotoIsTakenOnTheFirstLookOnly) {
    struct Case {
        const char* clue;
        const char* room;
        bool game::Steps::*found;
        const char* photo;
    };
    for (auto [clue, room, found, photo] :
         {Case{"scene_island_house_lab_chalkboard_clue", "scene_island_house_lab",
               &game::Steps::islandHouseLabChalkboardClueFound, "island_house_lab_chalkboard"},
          Case{"scene_island_house_tower_corkboard_clue", tower,
               &game::Steps::islandHouseTowerCorkboardClueFound, "island_house_tower_corkboard"}}) {
        TablePlay play;
        play.enter(clue);
        EXPECT_TRUE(play.steps.*found) << clue;
        play.wait(8000ms);
        EXPECT_EQ(play.game.slideshow, (game::Slideshow{photo}));
        EXPECT_EQ(play.timesPlayed(Sound::cameraPhoto), 1);
        EXPECT_EQ(play.game.settings.currentScene, clue);

        // Once the puzzle has used the photo up, the clue still shows, with no new photo.
        play.game.core.removeCameraPhoto(photo);
        ASSERT_TRUE(play.touch("backButton"));
        play.wait(1000ms);
        EXPECT_EQ(play.scene(), room);
        play.enter(clue);
        play.wait(8000ms);
        EXPECT_TRUE(play.game.slideshow.empty());
        EXPECT_EQ(play.timesPlayed(Sound::cameraPhoto), 1);
    }
}

}  // namespace
}  // namespace velmoria::testing
