// The whole game played from the splash to the thank-you screen by touches and keys alone, at 4:3 and
// at 19.5:9, with no state set by hand.
//
// How the walk is written. It is a chain of stretches (the table below), each one area's part of the
// hint chain, in that chain's order; each stretch is a function in its area's file:
//   front_and_house.cpp       the menu, the letter and the house, to the first dial at the hub table
//   island_coast.cpp          the island's first and second parts
//   lighthouse_highlands.cpp  the lighthouse, the mine and the mill
//   island_house_upper.cpp    the island house's right room, tower, lab table and theatre
//   acropolis.cpp             the acropolis from its dial at the hub table to the moon pool
//   acropolis_temples.cpp     the acropolis columns and temples
//   lab.cpp                   the lab from its dial at the hub table to its upper rooms
//   lab_lower.cpp             the lab's right rooms, beach lab and lower level
//   the_end.cpp               the last dial, the closing letter and the thank-you screen
// A stretch starts where the one before left the player (the scene it ended in) and must end with
// every row up to its last met. Inside it:
//   - before each step, `walk.next(&Steps::theStep)`: the hint must name it, so the steps are played
//     in the hints' order and every row is met (a row of several steps names its first);
//   - then the moves a player makes: `touch("thing")` taps the named object (a touch area's name or
//     a picture's path), `touchAt({x, y})` a point of the 1024 by 768 content area,
//     `use(item, thing)`, `take(item)`, `drag`, `turnDial`, `pressKey("escape")`, `wait`,
//     `readClue(clue)` and `lookAtThePhotos()` from the satchel bar, and `travel("mapKey")` by the
//     map to a visited room that offers fast travel;
//   - `ASSERT_TRUE(walk.in("scene_..."))` wherever the walk must have arrived, so that a failure says
//     where the walk went instead.
// Before every touch the walk does what a player does unasked: it waits out a fade, answers a popup
// (OK to the postcards, no thanks to the rating), waits for a fast-travel tooltip to settle, and
// touches a thing where it shows, closing the satchel bar when the bar covers it. `walk.play` is the
// game itself, for what the moves do not cover (the message bar, the satchel's contents).
// The solutions are in each scene's rules and tests; play them as a player would, never by setting
// steps or items. A stretch not written yet calls `walk.notWrittenYet()`: the test stops there,
// skipped, naming the stretch. Whenever the saved steps or satchel change (looked at every tenth of a
// second of play), the walk starts a second game on a copy of the saved files and checks that
// Continue goes on from there. A picture or sound asked for in vain fails the walk wherever it
// stops; once the walk is whole, it also checks that every picture of the assets was asked for and
// every room and close-up seen. The travel between stretches is the stretches' own: the island's
// first part ends in the path cave with the acropolis dial, and the acropolis stretch travels by the
// map to the hub table, turns the dial and arrives at the altar.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "game/walkthrough/walk.hpp"

namespace velmoria::testing {
namespace {

struct Stretch {
    const char* name;
    void (*play)(Walk&);
    // The number of the chain's rows met once it is played.
    int rowsMetAfter;
};

constexpr Stretch stretches[] = {
    {"the menu and the opening letter", playFrontToTheStudy, 0},
    {"the house", playHouse, 33},
    {"the island, first part", playIslandFirstPart, 56},
    {"the acropolis dial and the acropolis gate", playAcropolisDialAndGate, 60},
    {"the island, second part", playIslandSecondPart, 75},
    {"the acropolis trail, courtyards and ledges", playAcropolisCourtyardsAndLedges, 87},
    {"the island lighthouse", playIslandLighthouse, 94},
    {"the submarine dial and the lab's beach, dock and lobby", playLabDialAndLobby, 112},
    {"the acropolis caves, moon pool and first trail", playAcropolisCavesAndMoonPool, 125},
    {"the island mine and mill", playIslandMineAndMill, 133},
    {"the lab's upper rooms, hall and left rooms", playLabUpperRooms, 145},
    {"the acropolis columns, temple door and first temple", playAcropolisTempleDoorAndTemple1, 162},
    {"the island house's right room, tower, lab table and theatre", playIslandHouseTowerAndTheatre, 182},
    {"the first temple's discs", playAcropolisTemple1Discs, 183},
    {"the lab's right rooms, beach lab and lower level", playLabLowerLevel, 199},
    {"the second temple", playAcropolisTemple2, 202},
    {"the zeppelin dial and the ending", playTheEnd, 204},
};

// Every picture the assets hold, by the path the game asks for it.
std::set<std::string> picturesInAssets() {
    const std::filesystem::path root(VELMORIA_SOURCE_ASSETS);
    std::set<std::string> pictures;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "images")) {
        const auto extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".jpg" || extension == ".png"))
            pictures.insert(entry.path().lexically_relative(root).generic_string());
    }
    return pictures;
}

// The pictures a phone build's main menu asks for once its intro has run.
std::set<std::string> picturesOfAPhonesMenu() {
    Player::Options options;
    options.build.store = game::Store::google;
    options.build.desktop = false;
    Player phone(options);
    phone.wait(2500ms + 1400ms + 10000ms);
    EXPECT_EQ(phone.sceneName(), "scene_main_menu");
    return phone.deliveredAssets();
}

bool isRoomOrCloseUp(const std::string& scene) {
    return scene.starts_with("scene_house_") || scene.starts_with("scene_island_") ||
           scene.starts_with("scene_acr_") || scene.starts_with("scene_lab_");
}

class Walkthrough : public ::testing::TestWithParam<Screen> {};

TEST_P(Walkthrough, PlaysTheWholeGameFromTheSplashToTheThankYouScreen) {
    Walk walk(GetParam().pixels);
    const auto nothingAskedForInVain = [&walk] {
        EXPECT_EQ(walk.play.player.missingAssets(), std::set<std::string>{});
    };
    for (const Stretch& stretch : stretches) {
        stretch.play(walk);
        if (walk.stopped()) {
            nothingAskedForInVain();
            GTEST_SKIP() << "the walk stops in " << walk.scene() << " at " << stretch.name
                         << ", not written yet: it met " << walk.rowsMet() << " of the hint chain's "
                         << game::hintChain().size() << " rows, saw " << walk.scenesSeen().size()
                         << " scenes and started " << walk.restarts()
                         << " games again from their saved files";
        }
        ASSERT_FALSE(::testing::Test::HasFatalFailure()) << "in " << stretch.name;
        ASSERT_EQ(walk.rowsMet(), stretch.rowsMetAfter) << "after " << stretch.name;
    }
    ASSERT_TRUE(walk.in("scene_thank_you"));
    EXPECT_EQ(game::nextUnfinishedStep(walk.steps), nullptr);

    // Every room and close-up was seen on the way.
    std::vector<std::string> unseen;
    for (const auto& scene : walk.play.player.engine().scenes().names())
        if (isRoomOrCloseUp(scene) && !walk.scenesSeen().contains(scene))
            unseen.push_back(scene);
    EXPECT_EQ(unseen, std::vector<std::string>{});

    // Nothing was asked for in vain, and every picture of the assets was asked for: by the walk, or
    // (the few a phone shows instead of the desktop's) by a phone's main menu.
    nothingAskedForInVain();
    std::set<std::string> asked = walk.play.player.deliveredAssets();
    asked.merge(picturesOfAPhonesMenu());
    std::vector<std::string> neverLoaded;
    std::ranges::set_difference(picturesInAssets(), asked, std::back_inserter(neverLoaded));
    EXPECT_EQ(neverLoaded, std::vector<std::string>{});
    std::cout << "the walk met all " << walk.rowsMet() << " rows of the hint chain, saw "
              << walk.scenesSeen().size() << " scenes, asked for " << asked.size()
              << " pictures and sounds and started " << walk.restarts()
              << " games again from their saved files\n";
}

// For working on one stretch before those ahead of it are written, this plays the walk from that
// stretch on, on a game arranged as the stretches before would have left it (`arrangeForDevelopment`):
//   VELMORIA_WALK_FROM=<the stretch's number in the table, from 0>
//   VELMORIA_WALK_CARRY=<the items the player then holds, by comma>
//   VELMORIA_WALK_SCENE=<the scene the stretch starts in>
//   VELMORIA_WALK_SCREEN=phone (for the 19.5:9 screen; the tablet's otherwise)
//   velmoria_tests --gtest_also_run_disabled_tests --gtest_filter='*FromAStretch*'
// It prints the pictures the run never asked for, by which a stretch can see what of its area's
// pictures it has still to show. The walkthrough itself never arranges anything.
TEST(WalkthroughForDevelopment, DISABLED_FromAStretch) {
    const char* from = std::getenv("VELMORIA_WALK_FROM");
    const char* scene = std::getenv("VELMORIA_WALK_SCENE");
    ASSERT_TRUE(from != nullptr && scene != nullptr)
        << "VELMORIA_WALK_FROM and VELMORIA_WALK_SCENE say where";
    const auto first = static_cast<std::size_t>(std::stoi(from));
    ASSERT_GT(first, 0u);
    ASSERT_LT(first, std::size(stretches));
    std::vector<std::string> items;
    if (const char* carry = std::getenv("VELMORIA_WALK_CARRY")) {
        std::string list = carry;
        for (std::size_t start = 0; start < list.size();) {
            const auto end = std::min(list.find(',', start), list.size());
            if (end > start)
                items.push_back(list.substr(start, end - start));
            start = end + 1;
        }
    }
    const char* screen = std::getenv("VELMORIA_WALK_SCREEN");
    const bool phone = screen != nullptr && std::string_view(screen) == "phone";
    Walk walk(phone ? engine::Size{2340, 1080} : engine::Size{1024, 768});
    playFrontToTheStudy(walk);
    walk.arrangeForDevelopment(stretches[first - 1].rowsMetAfter, items, scene);
    for (std::size_t index = first; index < std::size(stretches) && !walk.stopped(); ++index) {
        const Stretch& stretch = stretches[index];
        stretch.play(walk);
        if (walk.stopped())
            break;
        ASSERT_FALSE(::testing::Test::HasFatalFailure()) << "in " << stretch.name;
        ASSERT_EQ(walk.rowsMet(), stretch.rowsMetAfter) << "after " << stretch.name;
    }
    EXPECT_EQ(walk.play.player.missingAssets(), std::set<std::string>{});
    std::vector<std::string> neverLoaded;
    std::ranges::set_difference(picturesInAssets(), walk.play.player.deliveredAssets(),
                                std::back_inserter(neverLoaded));
    for (const auto& picture : neverLoaded) std::cout << "never asked for: " << picture << "\n";
    std::cout << "the walk from " << stretches[first].name << " stops in " << walk.scene() << " having met "
              << walk.rowsMet() << " rows\n";
}

INSTANTIATE_TEST_SUITE_P(OnBothScreens, Walkthrough,
                         ::testing::Values(Screen{"tablet", {1024, 768}}, Screen{"phone", {2340, 1080}}),
                         [](const auto& screen) { return std::string(screen.param.name); });

}  // namespace
}  // namespace velmoria::testing
