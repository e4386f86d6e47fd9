// Room right: the phonograph on its cabinet, and the painting on the panelled wall that lifts away,
// once the gold record has played, for the wall door to rise behind it onto the tower stairs.
#include "game/scenes/island/theatre/theatre.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Point phonographFocus{309, 240};
constexpr engine::Point wallDoorFocus{574, 260};
constexpr double closeUpZoom = 4;
constexpr double paintingHungY = 200;
constexpr double paintingLiftedY = 70;
constexpr double doorRaisedY = -10;
constexpr double doorPushedInScale = 0.95;

class RoomRight final : public Room {
public:
    explicit RoomRight(Game& owner) : Room(owner, island::houseRoomRight) {}

private:
    engine::Picture* door_ = nullptr;
    engine::Picture* opening_ = nullptr;
    engine::Picture* glow_ = nullptr;
    engine::Picture* painting_ = nullptr;
    engine::Picture* record_ = nullptr;

    void build() override {
        background();
        door_ = &picture("images/objects/obj_island_house_room_right_door.jpg");
        opening_ = &picture("images/objects/obj_island_house_room_right_door_shadow.png", Start::hidden);
        // The wall over the doorway, in front of the door, which rises behind it.
        picture("images/objects/obj_island_house_room_right_door_mask.png");
        glow_ = &picture("images/objects/obj_island_house_room_right_door_glow.png", Start::hidden);
        painting_ = &picture("images/objects/obj_island_house_room_right_picture.png");
        painting_->y = paintingHungY;
        record_ = &picture("images/objects/obj_island_house_room_right_record_placed.jpg", Start::hidden);

        area("phonograph",
             [this] { zoomInto(island::houseRoomRightPhonograph.name, phonographFocus, closeUpZoom); });
        area("wallDoor", [this] {
            // Shut, the panel is only a wall with a painting on it.
            if (steps.islandHouseRoomRightWallDoorOpen)
                zoomInto(island::houseTowerStairs.name, wallDoorFocus, closeUpZoom);
        });
        edge(Side::left, island::houseFoyer.name, "leftEdge");
    }

    void restore() override {
        setShown(*record_, steps.islandHouseRoomRightRecordPlaced);
        if (steps.islandHouseRoomRightWallDoorOpen) {
            painting_->y = paintingLiftedY;
            setShown(*door_, false);
            setShown(*opening_, true);
        }
    }

    void arrived() override {
        if (steps.islandHouseRoomRightRecordPlayed && !steps.islandHouseRoomRightWallDoorOpen) {
            game.core.playAudio(Soundtrack::island);
            playLink(steps.islandHouseRoomRightWallDoorOpen, LinkLock::lockRoom, [this] { openTheWall(); });
        }
    }

    void openTheWall() {
        after(600ms, [this] {
            sound(Sound::slideObject4, 0.5);
            tween(*painting_, {.y = paintingLiftedY}, 1500ms);
        });
        after(1600ms, [this] {
            sound(Sound::flash1);
            fadeIn(*glow_, 500ms);
            fadeIn(*opening_, 500ms);
            tween(*door_, {.xScale = doorPushedInScale, .yScale = doorPushedInScale}, 1000ms).then([this] {
                sound(Sound::slideObject3);
                fadeOut(*glow_, 2000ms);
                tween(*door_, {.y = doorRaisedY}, 2000ms);
            });
        });
        // The door is still rising when the room comes back to the player.
        after(3600ms, [this] {
            game.preventPopups = false;
            unlock();
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeIslandHouseRoomRight(Game& game) {
    return std::make_unique<RoomRight>(game);
}

}  // namespace velmoria::game
