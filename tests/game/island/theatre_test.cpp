// Room right's phonograph and the theatre's projector, played by touch: the gold record placed and
// played, the wall door's cut-scene with the music and popups it holds back, a second play that opens
// nothing and gives the music back, the reel loaded and run, the hatch's clue photographed once, and
// every way out of the two rooms.
#include <gtest/gtest.h>

#include "game/house/house_play.hpp"

namespace velmoria::testing {
namespace {

using game::Sound;
using game::Text;

constexpr const char* roomRight = "scene_island_house_room_right";
constexpr const char* phonograph = "scene_island_house_room_right_phonograph";
constexpr const char* theatre = "scene_island_house_theater";
constexpr const char* projectorClue = "scene_island_house_theater_projector_clue";
constexpr const char* record = "images/objects/obj_island_house_room_right_phonograph_record.png";
constexpr const char* recordOnPhonograph = "images/objects/obj_island_house_room_right_record_placed.jpg";
constexpr const char* tuneArm = "images/objects/obj_island_house_room_right_phonograph_needle.png";
constexpr const char* turnedCrank = "images/objects/obj_island_house_room_right_phonograph_handle.jpg";
constexpr const char* wallDoor = "images/objects/obj_island_house_room_right_door.jpg";
constexpr const char* opening = "images/objects/obj_island_house_room_right_door_shadow.png";
constexpr const char* painting = "images/objects/obj_island_house_room_right_picture.png";
constexpr const char* hatch = "images/objects/obj_island_house_theater_projector_door.png";
constexpr const char* reelAdded = "images/objects/obj_island_house_theater_projector_reel_added.png";
constexpr const char* shine = "images/objects/obj_island_house_theater_projector_shine.jpg";

class TheatrePlay : public HousePlay {
public:
    TheatrePlay() {
        steps.islandHouseTowerStairsFastTravelClosed = true;
        // The acropolis is not built yet: its chest's gold record is in the satchel already.
        steps.itemGoldRecordTaken = true;
        carry({"gold_record"});
    }

    double alphaOf(std::string_view name) const {
        auto* object = find(name);
        return object == nullptr ? -1 : object->alpha;
    }
    bool areaLive(std::string_view name) const {
        auto* object = find(name);
        return object != nullptr && object->isHitTestable;
    }
    int musicChannel() const { return game::infoOf(game::Soundtrack::island).channel; }
    float musicVolume() { return player.audio().volume(musicChannel()); }
    bool musicPlaying() { return player.audio().isPlaying(musicChannel()) && musicVolume() > 0; }
    void startIslandMusic() {
        game.core.playAudio(game::Soundtrack::island);
        wait(2500ms);
    }
    // In the close-up with the record on the platter, the island music playing.
    void readyToPlay() {
        steps.islandHouseRoomRightRecordPlaced = true;
        game.inventory.removeItemFromInventory("gold_record");
        startIslandMusic();
        enter(phonograph);
    }
};

// --- The phonograph ---

TEST(IslandHousePhonograph, ThePlatterTakesTheGoldRecordAndNothingElse) {
    TheatrePlay play;
    VELMORIA_NEEDS_ART(play, phonograph);
    play.carry({"movie_reel"});
    play.enter(phonograph);
    EXPECT_EQ(play.alphaOf(record), 0);
    ASSERT_TRUE(play.touch("platter"));
    EXPECT_EQ(play.said(), play.text(Text::islandHouseParlorRecordEmpty));
    ASSERT_TRUE(play.select("movie_reel"));
    play.touch("platter");
    EXPECT_TRUE(play.saysWrongItem());
    EXPECT_FALSE(play.steps.islandHouseRoomRightRecordPlaced);

    ASSERT_TRUE(play.select("gold_record"));
    play.touch("platter");
    EXPECT_TRUE(play.steps.islandHouseRoomRightRecordPlaced);
    EXPECT_FALSE(play.holds("gold_record"));
    EXPECT_EQ(play.alphaOf(record), 1);
    EXPECT_TRUE(play.played(Sound::placeObject4));
    play.touch("platter");
    EXPECT_EQ(play.said(), play.text(Text::islandHouseParlorRecordPlaced));

    // The room shows it on the phonograph, and the close-up keeps it there.
    play.enter(roomRight);
    EXPECT_EQ(play.alphaOf(recordOnPhonograph), 1);
    play.enter(phonograph);
    EXPECT_EQ(play.alphaOf(record), 1);
}

TEST(IslandHousePhonograph, TheCrankWithoutARecordOnlyTurnsAndSavesNothing) {
    TheatrePlay play;
    VELMORIA_NEEDS_ART(play, phonograph);
    play.enter(phonograph);
    ASSERT_TRUE(play.touch("crank"));
    EXPECT_TRUE(play.played(Sound::toolInSlot));
    play.wait(500ms);
    EXPECT_EQ(play.alphaOf(turnedCrank), 1);
    EXPECT_EQ(play.said(), play.text(Text::islandHouseParlorPhonographHandle));
    play.wait(500ms);
    EXPECT_EQ(play.alphaOf(turnedCrank), 0);
    EXPECT_FALSE(play.steps.islandHouseRoomRightRecordPlayed);
    EXPECT_TRUE(play.hudShown());
    EXPECT_EQ(play.scene(), phonograph);
}

// The whole tune, and room right's answer: the painting lifts, the door rises, the music returns.
TEST(IslandHousePhonograph, PlayingTheRecordOpensTheWallDoorOnce) {
    TheatrePlay play;
    VELMORIA_NEEDS_ART(play, phonograph);
    play.readyToPlay();
    ASSERT_TRUE(play.touch("crank"));
    EXPECT_TRUE(play.steps.islandHouseRoomRightRecordPlayed);
    EXPECT_FALSE(play.hudShown());
    EXPECT_EQ(play.alphaOf("backButton"), 0);
    EXPECT_FALSE(play.areaLive("platter"));
    play.pressKey("back");
    play.wait(1900ms);
    EXPECT_EQ(play.scene(), phonograph);  // the keys wait for the tune
    EXPECT_FALSE(play.musicPlaying());
    play.wait(1200ms);  // 3100 ms: the arm is down and the record sounds
    EXPECT_EQ(play.find(tuneArm)->y, 312);
    EXPECT_TRUE(play.played(Sound::record));
    EXPECT_NE(play.find(record)->rotation, 0);
    play.wait(5900ms);  // 9000 ms
    EXPECT_TRUE(play.game.preventPopups);
    play.wait(500ms);
    ASSERT_EQ(play.scene(), roomRight);
    EXPECT_TRUE(play.steps.islandHouseRoomRightWallDoorOpen);
    EXPECT_FALSE(play.hudShown());
    EXPECT_FALSE(play.areaLive("wallDoor"));
    EXPECT_TRUE(play.player.audio().isPlaying(play.musicChannel()));
    play.wait(2500ms);
    EXPECT_TRUE(play.game.preventPopups);
    EXPECT_FALSE(play.hudShown());
    play.wait(1000ms);  // past 3600 ms of the cut-scene
    EXPECT_FALSE(play.game.preventPopups);
    EXPECT_TRUE(play.hudShown());
    EXPECT_TRUE(play.musicPlaying());
    play.wait(2000ms);
    EXPECT_EQ(play.find(painting)->y, 70);
    EXPECT_EQ(play.find(wallDoor)->y, -10);
    EXPECT_EQ(play.alphaOf(opening), 1);
    EXPECT_EQ(play.timesPlayed(Sound::slideObject3), 1);

    // Later visits find the door open, and it leads to the tower stairs.
    play.enter(roomRight);
    EXPECT_EQ(play.alphaOf(wallDoor), 0);
    EXPECT_EQ(play.find(painting)->y, 70);
    EXPECT_EQ(play.timesPlayed(Sound::slideObject4), 1);
    ASSERT_TRUE(play.touch("wallDoor"));
    play.wait(2500ms);
    EXPECT_EQ(play.scene(), "scene_island_house_tower_stairs");
}

// Mended: played again once the door is open, the tune opens nothing, so it must not bar the popups
// nor leave the island music off for good.
TEST(IslandHousePhonograph, PlayingAgainAfterTheDoorHasOpenedGivesTheMusicBack) {
    TheatrePlay play;
    VELMORIA_NEEDS_ART(play, phonograph);
    play.steps.islandHouseRoomRightRecordPlayed = play.steps.islandHouseRoomRightWallDoorOpen = true;
    play.readyToPlay();
    ASSERT_TRUE(play.touch("crank"));
    play.wait(3000ms);
    EXPECT_FALSE(play.musicPlaying());
    play.wait(6000ms);
    EXPECT_FALSE(play.game.preventPopups);
    play.wait(500ms);
    ASSERT_EQ(play.scene(), roomRight);
    EXPECT_TRUE(play.hudShown());
    EXPECT_TRUE(play.areaLive("wallDoor"));
    play.wait(2000ms);
    EXPECT_TRUE(play.musicPlaying());
    EXPECT_EQ(play.timesPlayed(Sound::slideObject4), 0);
}

// A game stopped between the tune and the door opens it on the next visit to the room, however reached.
TEST(IslandHouseRoomRight, TheDoorStillOpensAfterARestartBetweenTheTuneAndTheRoom) {
    TheatrePlay play;
    VELMORIA_NEEDS_ART(play, roomRight);
    play.steps.islandHouseRoomRightRecordPlaced = play.steps.islandHouseRoomRightRecordPlayed = true;
    play.enter(roomRight);
    EXPECT_TRUE(play.steps.islandHouseRoomRightWallDoorOpen);
    EXPECT_FALSE(play.hudShown());
    play.wait(3700ms);
    EXPECT_TRUE(play.hudShown());
    EXPECT_TRUE(play.areaLive("phonograph"));
}

TEST(IslandHouseRoomRight, TheShutWallDoorDoesNothingAndEveryWayOutLeadsWhereItShould) {
    TheatrePlay play;
    VELMORIA_NEEDS_ART(play, roomRight);
    play.enter(roomRight);
    const int before = static_cast<int>(play.player.soundsPlayed().size());
    ASSERT_TRUE(play.touch("wallDoor"));
    play.wait(2500ms);
    EXPECT_EQ(play.scene(), roomRight);
    EXPECT_EQ(play.message(), "");
    EXPECT_EQ(static_cast<int>(play.player.soundsPlayed().size()), before);
    EXPECT_EQ(play.game.settings.currentScene, roomRight);

    struct Case {
        const char* room;
        const char* area;
        const char* to;
    };
    for (auto [room, area, to] :
         {Case{roomRight, "phonograph", phonograph}, Case{roomRight, "leftEdge", "scene_island_house_foyer"},
          Case{theatre, "rightEdge", "scene_island_house_foyer"},
          Case{theatre, "floor", "scene_island_house_foyer"},
          Case{theatre, "backYardDoor", "scene_island_house_back_yard"}}) {
        play.enter(room);
        ASSERT_TRUE(play.touch(area)) << area;
        play.wait(2500ms);
        EXPECT_EQ(play.scene(), to) << area;
    }
    play.enter(phonograph);
    ASSERT_TRUE(play.touch("backButton"));
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), roomRight);
}

// --- The theatre ---

TEST(IslandHouseTheater, TheProjectorTakesTheReelThenRunsAndOpensItsHatch) {
    TheatrePlay play;
    VELMORIA_NEEDS_ART(play, theatre);
    play.carry({"movie_reel"});
    play.enter(theatre);
    ASSERT_TRUE(play.touch("projector"));
    EXPECT_EQ(play.said(), play.text(Text::islandHouseGreenhousePlant));
    ASSERT_TRUE(play.select("gold_record"));
    play.touch("projector");
    EXPECT_TRUE(play.saysWrongItem());
    ASSERT_TRUE(play.select("movie_reel"));
    play.touch("projector");
    EXPECT_TRUE(play.steps.islandHouseTheaterMovieReelPlaced);
    EXPECT_FALSE(play.holds("movie_reel"));
    EXPECT_EQ(play.alphaOf(reelAdded), 1);
    EXPECT_TRUE(play.played(Sound::placeObject10));

    play.touch("projector");
    EXPECT_TRUE(play.steps.islandHouseTheaterMovieProjectorDoorOpen);
    EXPECT_TRUE(play.played(Sound::movieProjector2));
    EXPECT_FALSE(play.hudShown());
    for (const char* area : {"projector", "backYardDoor", "rightEdge", "floor"})
        EXPECT_FALSE(play.areaLive(area)) << area;
    play.wait(1000ms);
    EXPECT_GT(play.alphaOf(shine), 0);
    play.wait(5700ms);  // 6700 ms
    EXPECT_TRUE(play.played(Sound::openDrawer));
    EXPECT_EQ(play.find(hatch)->y, 240);
    play.wait(2700ms);  // 9400 ms: the beam still fading
    EXPECT_FALSE(play.hudShown());
    play.wait(200ms);
    EXPECT_EQ(play.alphaOf(shine), 0);
    EXPECT_TRUE(play.hudShown());
    EXPECT_TRUE(play.areaLive("projector"));

    // From now on every tap on the projector looks into its hatch, whatever is in hand.
    play.enter(theatre);
    EXPECT_EQ(play.find(hatch)->y, 240);
    EXPECT_EQ(play.alphaOf(reelAdded), 1);
    ASSERT_TRUE(play.select("gold_record"));
    play.touch("projector");
    play.wait(2500ms);
    EXPECT_EQ(play.scene(), projectorClue);
    EXPECT_EQ(play.timesPlayed(Sound::movieProjector2), 1);
}

TEST(IslandHouseTheaterProjectorClue, ThePhotoIsTakenOnceAndTheClueStaysAfterItsUse) {
    TheatrePlay play;
    VELMORIA_NEEDS_ART(play, projectorClue);
    play.steps.islandHouseTheaterMovieProjectorDoorOpen = true;
    play.enter(projectorClue);
    EXPECT_TRUE(play.steps.islandHouseTheaterProjectorClueFound);
    play.wait(8000ms);
    EXPECT_EQ(play.game.slideshow, (game::Slideshow{"island_house_theater_projector"}));
    play.enter(theatre);
    play.enter(projectorClue);
    play.wait(8000ms);
    EXPECT_EQ(play.timesPlayed(Sound::cameraPhoto), 1);

    // Poured on the crystal ball, the liquid takes the photo away; the hatch still shows its picture.
    play.game.core.removeCameraPhoto("island_house_theater_projector");
    play.enter(projectorClue);
    play.wait(8000ms);
    EXPECT_TRUE(play.game.slideshow.empty());
    ASSERT_TRUE(play.touch("backButton"));
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), theatre);
}

}  // namespace
}  // namespace velmoria::testing
