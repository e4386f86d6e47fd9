// The world map played through the game: opening it from a room and leaving it, the fog over the
// places not yet visited, the glow, dragging, the wheel and the zoom buttons, and fast travel.
#include <gtest/gtest.h>

#include "game/scenes/map/chart.hpp"
#include "game/scenes/map/scene_map.hpp"
#include "game/scenes/map/view.hpp"
#include "support/player.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;
using testing::Player;

// Stand-ins for the rooms the map leaves to, so that the map can be played before their areas are.
struct Rooms {
    int touches = 0;
    void define(Game& game) {
        testing::defineTestRooms(game,
                                 {"scene_house_study", "scene_house_office_desk_lock", "scene_house_hallway",
                                  "scene_house_library_hidden_room", "scene_main_menu"},
                                 touches);
    }
};

Player::Options withRooms(Rooms& rooms, Player::Options options = {}) {
    options.defineScenes = [&rooms](Game& game) { rooms.define(game); };
    return options;
}

constexpr const char* mapOpenSound = "audio/sfx/paper_open_2.mp3";

class WorldMap : public ::testing::Test {
protected:
    Rooms rooms;
    Player player{withRooms(rooms)};
    Game& game = player.game();

    // As the heads-up display's map button does it, from the room the player is in.
    // Waits until the black has cleared (800 ms), or as long as asked: the map is there from 400 ms.
    void openFrom(const std::string& room, std::set<std::string> visited = {"houseStudy"},
                  engine::Milliseconds wait = 800ms) {
        game.settings.currentScene = room;
        game.mapScenes = std::move(visited);
        game.engine.scenes().go(room);
        game.core.fadeToScene(mapSceneName);
        player.wait(wait);
        ASSERT_EQ(player.sceneName(), mapSceneName);
    }

    engine::Group& view() const { return game.engine.scenes().current()->view(); }
    engine::DisplayObject& object(const std::string& name) const {
        engine::DisplayObject* found = view().find(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    engine::DisplayObject& tile(int number) const { return object("tile" + std::to_string(number)); }
    MapPlacement layer() const {
        const engine::DisplayObject& layer = object("mapLayer");
        return {layer.x, layer.y, layer.xScale};
    }
    MapPoint glowPoint() const { return {object("glow").x, object("glow").y}; }
    // Where a map point shows on screen now.
    ContentPoint onScreen(MapPoint point) const { return layer().toContent(point); }

    std::vector<int> uncovered() const {
        std::vector<int> tiles;
        for (int number = 1; number <= tileCount; ++number)
            if (tile(number).alpha == 0)
                tiles.push_back(number);
        return tiles;
    }
    int count(const std::string& sound) const {
        const auto played = player.soundsPlayed();
        return static_cast<int>(std::count(played.begin(), played.end(), sound));
    }
    void tapZoom(const char* button) {
        const engine::DisplayObject& zoom = object(button);
        const engine::Point at = zoom.toContent({0, 0});
        player.tap(at.x, at.y);
    }
};

TEST_F(WorldMap, TheDisplaysMapButtonOpensTheMapAndItsOwnButtonLeavesIt) {
    game.settings.currentScene = "scene_house_study";
    game.mapScenes = {"houseStudy"};
    game.engine.scenes().go("scene_house_study");
    game.hud.show();
    player.wait(400ms);
    const engine::Point button{game.geometry.screenRight - 45, game.geometry.screenBottom - 50};
    player.tap(button.x, button.y);
    player.wait(1200ms);
    EXPECT_EQ(player.sceneName(), mapSceneName);
    EXPECT_FALSE(game.hud.isVisible());
    EXPECT_EQ(player.topObjectAt(button.x, button.y), "btnMap");
    player.tap(button.x, button.y);
    player.wait(400ms);
    EXPECT_EQ(player.sceneName(), "scene_house_study");
    EXPECT_EQ(count(mapOpenSound), 2);
}

TEST_F(WorldMap, ANewGameShowsTheStudyAloneUncoveredWithTheGlowOnIt) {
    openFrom("scene_house_study");
    EXPECT_EQ(uncovered(), (std::vector<int>{272}));
    EXPECT_EQ(glowPoint(), tileCentre(272));
    EXPECT_DOUBLE_EQ(tile(1).alpha, 0.6);  // plain fog
    EXPECT_DOUBLE_EQ(tile(271).alpha, 1);  // the office's tile under its mask
    EXPECT_DOUBLE_EQ(layer().scale, 0.6);
    // The view is centred on the study as far as the chart's left edge lets it be.
    const MapPlacement expected = centredOn(tileCentre(272), 0.6, PanLimits::of(0.6, 0));
    EXPECT_DOUBLE_EQ(layer().x, expected.x);
    EXPECT_DOUBLE_EQ(layer().y, expected.y);
    // The map shows no heads-up display and keeps the resume point and the visited places as they were.
    EXPECT_FALSE(game.hud.isVisible());
    EXPECT_EQ(game.settings.currentScene, "scene_house_study");
    EXPECT_EQ(game.mapScenes, (MapScenes{"houseStudy"}));
}

TEST_F(WorldMap, VisitedPlacesUncoverTheirRoomAndPathTilesOnly) {
    openFrom("scene_house_study", {"houseStudy", "acrTempleOutside", "labLobbyRight", "islandHouseCaveDock"});
    std::vector<int> expected = uncoveredTiles([](std::string_view key) {
        return key == "houseStudy" || key == "acrTempleOutside" || key == "labLobbyRight" ||
               key == "islandHouseCaveDock";
    });
    EXPECT_EQ(uncovered(), expected);
    EXPECT_EQ(expected.size(), 1u + 2u + 1u + 27u);
}

TEST_F(WorldMap, TheGlowMarksTheRoomOfACloseUpAndTheCornerForAnyOtherScreen) {
    openFrom("scene_house_office_desk_lock");
    EXPECT_EQ(glowPoint(), tileCentre(271));
    player.pressKey("escape");
    player.wait(800ms);
    EXPECT_EQ(player.sceneName(), "scene_house_office_desk_lock");

    openFrom("scene_main_menu");
    EXPECT_EQ(glowPoint(), (MapPoint{0, 0}));
    const PanLimits limits = PanLimits::of(0.6, 0);
    EXPECT_DOUBLE_EQ(layer().x, limits.maxX);
    EXPECT_DOUBLE_EQ(layer().y, limits.maxY);
}

TEST_F(WorldMap, TheGlowPulsesEveryTwoSeconds) {
    openFrom("scene_house_study", {"houseStudy"}, 400ms);
    player.wait(1000ms);
    EXPECT_DOUBLE_EQ(object("glow").alpha, 1);
    EXPECT_DOUBLE_EQ(object("glow2").alpha, 1);
    player.wait(1000ms);
    EXPECT_DOUBLE_EQ(object("glow").alpha, 0);
    player.wait(1000ms);
    EXPECT_DOUBLE_EQ(object("glow2").alpha, 1);
}

TEST_F(WorldMap, TheMapButtonClosesOnceGrownAndTheKeysAtOnceLeavingTheMusicAlone) {
    game.core.playAudio(Soundtrack::island);
    openFrom("scene_house_hallway", {"houseStudy"}, 400ms);
    const int opened = count(mapOpenSound);
    // The button grows for 400 ms once the map is on screen; until then a tap does nothing.
    const engine::Point button = object("btnMap").toContent({0, 0});
    player.wait(200ms);
    player.tap(button.x, button.y);
    player.wait(200ms);
    EXPECT_EQ(player.sceneName(), mapSceneName);
    EXPECT_EQ(count(mapOpenSound), opened);

    player.tap(button.x, button.y);
    EXPECT_EQ(count(mapOpenSound), opened + 1);
    EXPECT_DOUBLE_EQ(object("btnMap").xScale, 1);  // shrinking from here
    player.wait(400ms);
    EXPECT_EQ(player.sceneName(), "scene_house_hallway");
    EXPECT_EQ(player.audio().playingOn(4), "audio/music/soundtrack_island.mp3");

    for (const char* key : {"back", "enter", "numPadEnter"}) {
        openFrom("scene_house_hallway");
        EXPECT_TRUE(player.key(key, engine::KeyPhase::down)) << key;
        player.wait(400ms);
        EXPECT_EQ(player.sceneName(), "scene_house_hallway") << key;
    }
    openFrom("scene_house_hallway");
    EXPECT_FALSE(player.key("a", engine::KeyPhase::down));
    EXPECT_EQ(player.audio().playingOn(4), "audio/music/soundtrack_island.mp3");
}

TEST_F(WorldMap, ADragStopsAtTheLimitWhileTheCentreFollowsTheWholeFinger) {
    openFrom("scene_house_study");
    const PanLimits limits = PanLimits::of(0.6, 0);
    // Pull the map 400 units to the right: it is already at its left limit, so it stays.
    player.drag({300, 400}, {700, 400});
    EXPECT_DOUBLE_EQ(layer().x, limits.maxX);
    // Then 300 units up: it follows.
    const double before = layer().y;
    player.drag({500, 500}, {500, 200});
    EXPECT_DOUBLE_EQ(layer().y, limits.holdY(before - 300));
    // A zoom step centres on the point the finger's whole travel reached, held within the limits.
    tapZoom("btnZoomIn");
    player.wait(200ms);
    const MapPoint centre{tileCentre(272).x - 400 / 0.6, tileCentre(272).y + 300 / 0.6};
    const MapPlacement expected = centredOn(centre, 0.7, PanLimits::of(0.7, 0));
    EXPECT_NEAR(layer().x, expected.x, 1e-9);
    EXPECT_NEAR(layer().y, expected.y, 1e-9);
    EXPECT_DOUBLE_EQ(layer().scale, 0.7);
}

TEST_F(WorldMap, TheWheelPansAndCarriesTheCentreWithIt) {
    openFrom("scene_house_study", {"houseStudy"});
    const MapPlacement before = layer();
    game.engine.wheel({.scrollX = 0, .scrollY = -40, .point = {500, 400}});
    EXPECT_DOUBLE_EQ(layer().y, PanLimits::of(0.6, 0).holdY(before.y + 40 * wheelPanFactor));
    const double moved = layer().y - before.y;
    EXPECT_GT(moved, 0);
    // Zooming after the wheel keeps what the player scrolled to in the middle of the screen.
    const MapPoint middle = before.toMap(contentCentre);
    tapZoom("btnZoomIn");
    player.wait(200ms);
    const MapPlacement expected = centredOn({middle.x, middle.y - moved / 0.6}, 0.7, PanLimits::of(0.7, 0));
    EXPECT_NEAR(layer().y, expected.y, 1e-9);
}

TEST_F(WorldMap, ZoomStepsAreSavedDimAtTheBoundsAndTwoQuickTapsMakeOneStep) {
    openFrom("scene_house_study");
    tapZoom("btnZoomOut");
    tapZoom("btnZoomOut");  // within the step's 200 ms
    player.wait(200ms);
    EXPECT_DOUBLE_EQ(game.settings.mapScale, 0.5);
    EXPECT_DOUBLE_EQ(Json::parse(player.savedFile("table_settings.json"))["mapScale"].get<double>(), 0.5);
    for (int step = 0; step < 3; ++step) {
        tapZoom("btnZoomOut");
        player.wait(200ms);
    }
    EXPECT_DOUBLE_EQ(game.settings.mapScale, 0.2);
    EXPECT_DOUBLE_EQ(object("btnZoomOut").alpha, 0.3);
    EXPECT_DOUBLE_EQ(object("btnZoomIn").alpha, 0.8);
    const double x = layer().x;
    EXPECT_GE(x, -70.4 - 1e-9);
    EXPECT_LE(x, 57.6 + 1e-9);
    // At the bound the button stays touchable and changes nothing.
    const std::string saved = player.savedFile("table_settings.json");
    tapZoom("btnZoomOut");
    player.wait(200ms);
    EXPECT_DOUBLE_EQ(game.settings.mapScale, 0.2);
    EXPECT_EQ(player.savedFile("table_settings.json"), saved);
}

TEST_F(WorldMap, LeavingDuringAZoomStepLeavesTheZoomWorkingNextTime) {
    openFrom("scene_house_study");
    tapZoom("btnZoomIn");
    game.engine.scenes().go("scene_house_study");  // any change of scene before the 200 ms step has landed
    player.wait(800ms);
    openFrom("scene_house_study");
    EXPECT_DOUBLE_EQ(layer().scale, 0.7);
    tapZoom("btnZoomIn");
    player.wait(200ms);
    EXPECT_DOUBLE_EQ(game.settings.mapScale, 0.8);
    EXPECT_DOUBLE_EQ(layer().scale, 0.8);
}

TEST(WorldMapScale, TheMapReopensAtTheLastScaleInALaterRun) {
    Rooms rooms;
    Player first(withRooms(rooms));
    first.game().settings.mapScale = 0.9;
    first.game().core.saveSettings();

    Player::Options options = withRooms(rooms);
    options.folder = first.folder();
    Player second(options);
    EXPECT_DOUBLE_EQ(second.game().settings.mapScale, 0.9);
    second.game().settings.currentScene = "scene_house_study";
    second.game().core.fadeToScene(mapSceneName);
    second.wait(800ms);
    const engine::DisplayObject* layer = second.engine().scenes().current()->view().find("mapLayer");
    ASSERT_NE(layer, nullptr);
    EXPECT_DOUBLE_EQ(layer->xScale, 0.9);
}

TEST_F(WorldMap, ATapOnAVisitedTravelRoomCarriesThePlayerThereWithItsMusic) {
    game.core.playAudio(Soundtrack::puzzle);
    game.settings.mapScale = 0.4;  // the hallway and the hidden room on one screen
    openFrom("scene_house_library_hidden_room", {"houseStudy", "houseHallway", "houseLibraryHiddenRoom"});
    player.wait(400ms);
    const auto soundsBefore = player.soundsPlayed().size();
    const ContentPoint hallway = onScreen(tileCentre(275));
    player.tap(hallway.x, hallway.y);
    const auto played = player.soundsPlayed();
    ASSERT_GE(played.size(), soundsBefore + 2);
    EXPECT_EQ(played[soundsBefore], "audio/sfx/button_3.mp3");
    EXPECT_EQ(played[soundsBefore + 1], mapOpenSound);
    EXPECT_DOUBLE_EQ(object("btnZoomIn").alpha, 0);
    EXPECT_DOUBLE_EQ(object("btnMap").alpha, 0);

    // Escape while on the way must not turn back to the old room.
    EXPECT_TRUE(player.key("escape", engine::KeyPhase::down));
    player.wait(200ms);
    EXPECT_EQ(count("audio/sfx/flash_1.mp3"), 1);
    player.wait(300ms);
    EXPECT_EQ(player.audio().playingOn(2), "");  // the puzzle track faded out over 500 ms
    player.wait(300ms);
    EXPECT_EQ(player.sceneName(), "scene_house_hallway");
    EXPECT_EQ(player.audio().playingOn(1), "");
    player.wait(400ms);
    EXPECT_EQ(player.audio().playingOn(1), "audio/music/soundtrack_main.mp3");
    player.wait(2000ms);
    EXPECT_EQ(player.sceneName(), "scene_house_hallway");
    // The map writes nothing: the room sets the resume point when it is shown.
    EXPECT_EQ(game.settings.currentScene, "scene_house_library_hidden_room");
}

TEST_F(WorldMap, ATapTravelsOnlyFromAVisitedRoomWithinReachAndNeverFromADrag) {
    game.settings.mapScale = 0.4;
    openFrom("scene_house_library_hidden_room", {"houseStudy", "houseHallway"});
    player.wait(400ms);
    const MapPoint hallway = tileCentre(275);
    const MapPoint hiddenRoom = tileCentre(220);  // a travel room not yet visited
    for (MapPoint miss :
         {MapPoint{hallway.x + 111, hallway.y}, MapPoint{hallway.x, hallway.y - 85}, hiddenRoom}) {
        const ContentPoint at = onScreen(miss);
        player.tap(at.x, at.y);
        player.wait(900ms);
        EXPECT_EQ(player.sceneName(), mapSceneName);
    }
    // A touch that moves 6 units is a drag, even one that ends where it began on the room.
    const ContentPoint at = onScreen(hallway);
    player.drag({at.x, at.y}, {at.x + 6, at.y}, 1);
    player.wait(900ms);
    EXPECT_EQ(player.sceneName(), mapSceneName);
    // A touch the system takes away is no tap, even where it began.
    player.engine().touch({1, engine::TouchPhase::began, at});
    player.engine().touch({1, engine::TouchPhase::cancelled, at});
    player.wait(900ms);
    EXPECT_EQ(player.sceneName(), mapSceneName);

    const ContentPoint edge = onScreen({hallway.x + 110, hallway.y + 84});
    player.tap(edge.x, edge.y);
    player.wait(900ms);
    EXPECT_EQ(player.sceneName(), "scene_house_hallway");
}

TEST_F(WorldMap, AVisitedTravelRoomWhoseAreaIsNotInTheGameLeavesTheMapAlone) {
    game.settings.mapScale = 0.2;  // the lab trail's tile, at the top, on screen from the corner
    game.engine.scenes().forget("scene_lab_trail");  // as in a game built without the lab
    openFrom("scene_main_menu", {"houseStudy", "labTrail"});
    player.wait(400ms);
    const auto soundsBefore = player.soundsPlayed().size();
    const ContentPoint trail = onScreen(tileCentre(10));
    player.tap(trail.x, trail.y);
    player.wait(2000ms);
    EXPECT_EQ(player.sceneName(), mapSceneName);
    EXPECT_EQ(player.soundsPlayed().size(), soundsBefore);
    EXPECT_DOUBLE_EQ(object("btnMap").alpha, 1);
}

TEST_F(WorldMap, AResizeMovesTheButtonsAndTheLimitsButNotTheMap) {
    openFrom("scene_house_study");
    const MapPlacement before = layer();
    player.engine().resize({1366, 768});  // a wide window crops the top and bottom
    const Geometry& screen = game.geometry;
    ASSERT_GT(screen.screenTop, 0);
    EXPECT_DOUBLE_EQ(object("groupBtnZoom").y, screen.screenBottom - 50);
    EXPECT_DOUBLE_EQ(object("btnMap").parent()->x, screen.screenRight - 45);
    EXPECT_DOUBLE_EQ(layer().y, before.y);
    for (int pull = 0; pull < 8; ++pull)  // down to the chart's top edge
        player.drag({500, 300}, {500, 600});
    EXPECT_DOUBLE_EQ(layer().y, PanLimits::of(0.6, screen.screenTop).maxY);
}

TEST_F(WorldMap, ASecondFingerOnTheMapIsIgnored) {
    openFrom("scene_house_study");
    player.wait(400ms);
    const MapPlacement before = layer();
    player.engine().touch({1, engine::TouchPhase::began, {500, 400}});
    player.engine().touch({2, engine::TouchPhase::began, {600, 300}});
    player.engine().touch({2, engine::TouchPhase::moved, {600, 250}});
    player.engine().touch({2, engine::TouchPhase::ended, {600, 250}});
    EXPECT_DOUBLE_EQ(layer().y, before.y);
    player.engine().touch({1, engine::TouchPhase::moved, {500, 350}});
    player.engine().touch({1, engine::TouchPhase::ended, {500, 350}});
    EXPECT_DOUBLE_EQ(layer().y, PanLimits::of(0.6, 0).holdY(before.y - 50));
}

}  // namespace
}  // namespace velmoria::game
