// The promises the room forms keep for every area: items never lost between two saves, no second
// way out of a room that is being left, the satchel and map back in the next room, cut-scenes that
// lock their room also after a restart, and puzzles that solve once.
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <functional>
#include <string>

#include "game/house/house_play.hpp"
#include "game/scenes/house/house.hpp"

namespace velmoria::testing {
namespace {

using game::Sound;
using game::Text;

// The order in which saved tables land in the documents folder (each save renames a finished
// temporary file into place).
class SaveOrder {
public:
    explicit SaveOrder(const std::filesystem::path& folder)
        : watch_(inotify_init1(IN_NONBLOCK)),
          descriptor_(inotify_add_watch(watch_, folder.c_str(), IN_MOVED_TO)) {}
    ~SaveOrder() { close(watch_); }
    SaveOrder(const SaveOrder&) = delete;
    SaveOrder& operator=(const SaveOrder&) = delete;

    std::vector<std::string> tables() {
        std::vector<std::string> names;
        alignas(inotify_event) std::array<char, 8192> buffer{};
        for (;;) {
            const auto length = read(watch_, buffer.data(), buffer.size());
            if (length <= 0)
                return names;
            for (std::size_t at = 0; at < static_cast<std::size_t>(length);) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
                const std::string name = event->len > 0 ? event->name : "";
                if (name == "table_items.json" || name == "table_steps.json")
                    names.push_back(name);
                at += sizeof(inotify_event) + event->len;
            }
        }
    }
    bool isWatching() const { return descriptor_ >= 0; }

private:
    int watch_;
    int descriptor_;
};

// A plain room of the form: a carafe to take and a statue that takes the hat, at fixed places.
constexpr engine::Point carafePlace{300, 300};
constexpr engine::Point statuePlace{700, 300};
constexpr game::SceneInfo testRoom{"scene_test_room", "main", ""};

class FormRoom final : public game::Room {
public:
    explicit FormRoom(game::Game& owner) : Room(owner, testRoom) {}

private:
    void build() override {
        auto& carafe = itemAt("water_carafe", carafePlace);
        pickup(carafe, steps.itemWaterCarafeTaken, Text::takeWaterCarafe);
        areaCentredAt(statuePlace, {100, 100}, [this] {
            useItem(
                "hat", [this] { spend(steps.houseHallwayStatueHatPlaced, "hat"); },
                Text::looksLikeSomethingCouldGoHere);
        });
    }
};

Player::Options withFormRoom() {
    Player::Options options;
    options.defineScenes = [](game::Game& game) {
        game.engine.scenes().define(std::string(testRoom.name),
                                    [&game] { return std::make_unique<FormRoom>(game); });
    };
    return options;
}

TEST(HouseForms, ATakenItemIsSavedBeforeItsStepAndAUsedOneAfterIt) {
    HousePlay play(withFormRoom());
    play.carry({"hat"});
    play.enter("scene_test_room");
    SaveOrder saves(play.player.documents());
    ASSERT_TRUE(saves.isWatching());

    play.touchAt(carafePlace.x, carafePlace.y);
    EXPECT_EQ(saves.tables(), (std::vector<std::string>{"table_items.json", "table_steps.json"}));
    EXPECT_TRUE(play.steps.itemWaterCarafeTaken);

    ASSERT_TRUE(play.select("hat"));
    saves.tables();
    play.touchAt(statuePlace.x, statuePlace.y);
    EXPECT_EQ(saves.tables(), (std::vector<std::string>{"table_steps.json", "table_items.json"}));
    EXPECT_EQ(play.game.items, (game::Items{"water_carafe"}));
    // A taken item's picture takes no second touch.
    play.touchAt(carafePlace.x, carafePlace.y);
    EXPECT_EQ(play.game.items, (game::Items{"water_carafe"}));
}

TEST(HouseForms, ARoomBeingLeftStartsNoSecondChangeOfScene) {
    HousePlay play;
    play.steps.houseOfficeChairMoved = true;
    play.enter("scene_house_office");
    play.touchAt(220, 500);  // into the desk lock, zooming
    play.wait(100ms);
    play.touchAt(735, 360);  // the doorway to the study
    play.wait(3000ms);
    EXPECT_EQ(play.scene(), "scene_house_office_desk_lock");
    // A close-up's keys act only at rest: two escapes make one way back.
    play.pressKey("escape");
    play.pressKey("escape");
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), "scene_house_office");
    EXPECT_EQ(play.timesPlayed(Sound::menuButtonClick), 1);
}

// What stands open over a scene with a back key of its own takes the key first: it closes, and the
// scene stays as it was; the next press is the scene's. The postcard maker holds the scene's own view
// while it is up, so acting under it would change the card.
TEST(HouseForms, TheBackKeyClosesWhatStandsOpenBeforeTheSceneActsOnIt) {
    struct Overlay {
        const char* what;
        std::function<void(game::Game&)> open;
        std::function<bool(game::Game&)> isUp;
    };
    const Overlay overlays[] = {
        {"hint dialog", [](game::Game& game) { game.hintDialog.open(); },
         [](game::Game& game) { return game.hud.groupHelpDialog->alpha > 0; }},
        {"postcard maker",
         [](game::Game& game) { game.postcard.newPostcard(game.engine.scenes().current()->view()); },
         [](game::Game& game) { return game.postcard.isMakerOpen(); }},
    };
    struct Scene {
        const char* name;
        std::function<void(HousePlay&)> setUp;  // brings up what the scene's back key ends
        std::function<bool(HousePlay&)> isAsItWas;
    };
    auto stillIn = [](const char* scene) {
        return [scene](HousePlay& play) { return play.scene() == scene; };
    };
    const Scene scenes[] = {
        {"scene_house_office_desk_lock", {}, stillIn("scene_house_office_desk_lock")},
        {"scene_house_office_bookcase_puzzle", {}, stillIn("scene_house_office_bookcase_puzzle")},
        {"scene_island_trail_3",
         [](HousePlay& play) {
             ASSERT_TRUE(play.touch("bridge"));
             play.wait(1600ms);
         },
         [](HousePlay& play) { return play.alphaOf("troll") == 1; }},
    };
    for (const Scene& scene : scenes)
        for (const Overlay& overlay : overlays) {
            SCOPED_TRACE(std::string(scene.name) + " under the " + overlay.what);
            HousePlay play;
            play.enter(scene.name);
            if (scene.setUp)
                scene.setUp(play);
            play.game.inventory.showItemsHolder();
            play.wait(1000ms);
            overlay.open(play.game);
            play.wait(600ms);
            ASSERT_TRUE(overlay.isUp(play.game));
            ASSERT_TRUE(scene.isAsItWas(play));
            play.pressKey("escape");
            play.wait(1000ms);
            EXPECT_FALSE(overlay.isUp(play.game));
            EXPECT_TRUE(scene.isAsItWas(play));
            play.pressKey("escape");
            play.wait(1000ms);
            EXPECT_FALSE(scene.isAsItWas(play));
        }
}

TEST(HouseForms, TheNextRoomBringsBackTheSatchelAndTheMapAndLiftsABarOnPopups) {
    HousePlay play;
    play.enter("scene_house_office_desk_lock");
    // As a sequence left half-way would leave them.
    play.game.hud.hideControls(game::Fade::atOnce);
    play.game.preventPopups = true;
    play.pressKey("escape");
    play.wait(1000ms);
    ASSERT_EQ(play.scene(), "scene_house_office");
    EXPECT_TRUE(play.controlsShown());
    EXPECT_TRUE(play.hudShown());
    EXPECT_FALSE(play.game.preventPopups);
}

TEST(HouseForms, ACutSceneDueAfterARestartLocksItsRoomAsUnbrokenPlayWould) {
    std::filesystem::path folder;
    {
        // The game stops while the wall's handle turns: the step is saved, the library not reached.
        HousePlay first;
        first.steps.houseOfficeWallPuzzleHandleTurned = true;
        first.game.core.saveSteps();
        folder = first.player.folder();
        first.player.exit();
        Player::Options again;
        again.folder = folder;
        HousePlay second(again);
        ASSERT_TRUE(second.steps.houseOfficeWallPuzzleHandleTurned);
        second.enter("scene_house_study");
        ASSERT_TRUE(second.hudShown());
        second.game.core.slideLeftToScene("scene_house_library");
        second.wait(1000ms);
        EXPECT_EQ(second.scene(), "scene_house_library");
        EXPECT_FALSE(second.hudShown());
        EXPECT_TRUE(second.steps.houseLibraryBookcaseDoorOpen);
        second.wait(5000ms);
        EXPECT_EQ(second.scene(), "scene_house_office");
        EXPECT_TRUE(second.hudShown());
    }
}

TEST(HouseForms, ASolvedWallWhoseStepWasNeverSavedOpensWhenShownAndOnlyOnce) {
    HousePlay play;
    play.steps.houseOfficeWallPuzzleTile1Placed = play.steps.houseOfficeWallPuzzleTile2Placed = true;
    play.game.settings.puzzleHouseOfficeWall.assign(24, 0);
    play.enter("scene_house_office_wall_puzzle");
    EXPECT_TRUE(play.steps.houseOfficeWallPuzzleSolved);
    EXPECT_FALSE(play.hudShown()) << "the map button must not be live while the solve runs";
    play.wait(3000ms);
    EXPECT_EQ(play.timesPlayed(Sound::unlock1), 1);
    EXPECT_TRUE(play.hudShown());
    play.enter("scene_house_office");
    play.enter("scene_house_office_wall_puzzle");
    play.wait(3000ms);
    EXPECT_EQ(play.timesPlayed(Sound::unlock1), 1);
}

// A puzzle screen of the form with one piece that is dragged, a slow move, and a reset.
constexpr game::SceneInfo testPuzzle{"scene_test_puzzle", "puzzle", ""};
constexpr engine::Point piecePlace{400, 400};

class FormPuzzle final : public game::PuzzleScreen {
public:
    FormPuzzle(game::Game& owner, int& drags, int& resets)
        : PuzzleScreen(owner, testPuzzle, "scene_house_office"), drags_(drags), resets_(resets) {}

private:
    engine::Picture* piece = nullptr;
    int& drags_;
    int& resets_;

    void build() override {
        piece = &pictureAt("images/puzzles/test_piece.png", piecePlace);
        onDrag(*piece, {.ended = [this](engine::Point) {
            ++drags_;
            movePiece(tween(*piece, {.x = 900.0}, 5000ms)).then([this] { moveEnded(); });
        }});
        addResetButton([this] {
            ++resets_;
            piece->x = piecePlace.x;
        });
        addBackButton();
    }
    bool isSolvedNow() const override { return piece != nullptr && piece->x == 900; }
    bool& solvedStep() const override { return steps.houseOfficeBookcasePuzzleSolved; }
};

TEST(HouseForms, ACancelledDragEndsAResetStopsWhatMovesAndASolvedPuzzleTakesNoReset) {
    int drags = 0;
    int resets = 0;
    Player::Options options;
    options.defineScenes = [&drags, &resets](game::Game& game) {
        game.engine.scenes().define(std::string(testPuzzle.name), [&game, &drags, &resets] {
            return std::make_unique<FormPuzzle>(game, drags, resets);
        });
    };
    HousePlay play(options);
    play.enter("scene_test_puzzle");
    auto& engine = play.player.engine();
    engine.touch({77, engine::TouchPhase::began, piecePlace});
    engine.touch({77, engine::TouchPhase::cancelled, piecePlace});
    EXPECT_EQ(drags, 1);

    auto* reset = play.find("resetButton");
    ASSERT_NE(reset, nullptr);
    play.wait(1000ms);
    ASSERT_TRUE(play.touch("resetButton"));
    EXPECT_EQ(resets, 1);
    play.wait(5000ms);
    EXPECT_FALSE(play.steps.houseOfficeBookcasePuzzleSolved);  // the stopped move never arrived

    engine.touch({78, engine::TouchPhase::began, piecePlace});
    engine.touch({78, engine::TouchPhase::ended, piecePlace});
    play.wait(5000ms);
    EXPECT_TRUE(play.steps.houseOfficeBookcasePuzzleSolved);
    ASSERT_TRUE(play.touch("resetButton"));
    EXPECT_EQ(resets, 1);
}

}  // namespace
}  // namespace velmoria::testing
