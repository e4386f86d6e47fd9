// The map against the whole game: every room and close-up, entered for real, puts the glow on its own
// tile, and every travel room is reached by a tap with its own soundtrack and no other.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/house/house_play.hpp"
#include "game/scenes/map/chart.hpp"
#include "game/scenes/map/scene_map.hpp"
#include "game/scenes/map/view.hpp"

namespace velmoria::testing {
namespace {

using game::MapPlacement;
using game::MapPoint;
using game::mapSceneName;
using game::Soundtrack;

MapPlacement layerOf(const HousePlay& play) {
    const engine::DisplayObject* layer = play.find("mapLayer");
    EXPECT_NE(layer, nullptr);
    return layer ? MapPlacement{layer->x, layer->y, layer->xScale} : MapPlacement{};
}

// As the display's map button opens it; on screen and taking touches once this returns.
void openMap(HousePlay& play) {
    play.game.core.fadeToScene(mapSceneName);
    play.wait(1200ms);
}

TEST(MapOverTheGame, EveryRoomAndCloseUpPutsTheGlowOnItsRoomsTile) {
    int scenes = 0;
    for (const game::MapRoom& room : game::mapRooms()) {
        HousePlay play;
        std::vector<std::string> names{room.scene()};
        names.insert(names.end(), room.closeUps.begin(), room.closeUps.end());
        for (const std::string& name : names) {
            ASSERT_TRUE(play.game.engine.scenes().isDefined(name)) << name;
            play.game.settings.currentScene.clear();
            // The hall stands drained, as it does after its first visit; flooded, it sends the player
            // back to the lobby, and the glow rightly with them.
            play.steps.labLobbyRightRoomLeverMoved = true;
            play.enter(name);
            ASSERT_EQ(play.scene(), name);
            // The scene itself says where the player is (a talk may name its room instead of itself);
            // the map only reads it.
            EXPECT_EQ(game::mapRoomOfScene(play.game.settings.currentScene), &room) << name;
            openMap(play);
            ASSERT_EQ(play.scene(), mapSceneName) << name;
            const engine::DisplayObject* glow = play.find("glow");
            ASSERT_NE(glow, nullptr);
            EXPECT_EQ((MapPoint{glow->x, glow->y}), game::tileCentre(room.roomTile)) << name;
            ++scenes;
        }
        // The room was shown, so its own tile is uncovered.
        EXPECT_TRUE(play.game.mapScenes.contains(std::string(room.key))) << room.key;
        EXPECT_EQ(play.alphaOf("tile" + std::to_string(room.roomTile)), 0) << room.key;
    }
    EXPECT_GE(scenes, 88 + 60);
}

TEST(MapOverTheGame, EachTravelArrivesWithItsOwnSoundtrackAndTheOldOneGone) {
    for (const game::TravelRoom& travel : game::travelRooms()) {
        HousePlay play;
        const std::string destination = travel.room().scene();
        ASSERT_TRUE(play.game.engine.scenes().isDefined(destination)) << destination;
        // Coming from somewhere with other music playing.
        const Soundtrack before = travel.music == Soundtrack::main ? Soundtrack::lab : Soundtrack::main;
        play.game.core.playAudio(before);
        play.game.mapScenes = {"houseStudy", std::string(travel.key)};
        // The map opens centred on the room, with the player elsewhere.
        play.game.settings.currentScene = destination;
        openMap(play);
        play.game.settings.currentScene = "scene_house_study";
        const auto at = layerOf(play).toContent(game::tileCentre(travel.room().roomTile));
        play.touchAt(at.x, at.y);
        play.wait(1300ms);
        EXPECT_EQ(play.scene(), destination);
        play.wait(2200ms);  // the soundtrack's delay and fade-in are over
        for (Soundtrack track : game::allSoundtracks) {
            const game::SoundtrackInfo& info = game::infoOf(track);
            EXPECT_EQ(play.player.audio().playingOn(info.channel),
                      track == travel.music ? std::string(info.file) : std::string())
                << destination << " channel " << info.channel;
        }
        // The room saved itself as the resume point with the music the journey started.
        EXPECT_EQ(play.game.settings.currentScene, destination);
        EXPECT_EQ(game::soundtrackFor(play.game.settings.currentSceneMusicType), travel.music) << destination;
    }
}

}  // namespace
}  // namespace velmoria::testing
