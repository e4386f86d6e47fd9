// Room right's phonograph, close up: the gold record goes on the platter, and a turn of the crank
// plays it for nine seconds before the room's wall door answers the tune.
#include "game/scenes/island/theatre/theatre.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

// The platter is seen from low down: the record, drawn from above, is squashed and tilted with it.
constexpr double platterSquash = 0.16;
constexpr double platterTilt = 0.8;
constexpr engine::Point platterUnplaced{512, 330};
// Still turning when the close-up fades away, at about 500 degrees a second.
constexpr double recordTurns = 99999;
constexpr auto recordTurnTime = 200000ms;
constexpr double armRaisedY = 297;
constexpr double armLoweredY = 312;

class Phonograph final : public CloseUp {
public:
    explicit Phonograph(Game& owner)
        : CloseUp(owner, island::houseRoomRightPhonograph, island::houseRoomRight) {}

private:
    engine::Picture* turnedCrank_ = nullptr;
    engine::Picture* record_ = nullptr;
    engine::Picture* arm_ = nullptr;

    void build() override {
        background();
        turnedCrank_ =
            &picture("images/objects/obj_island_house_room_right_phonograph_handle.jpg", Start::hidden);
        const auto platter = places().box("record");
        auto& platterTop = group(platter ? centreOf(*platter) : platterUnplaced);
        platterTop.yScale = platterSquash;
        platterTop.rotation = platterTilt;
        record_ = &pictureIn(platterTop, "images/objects/obj_island_house_room_right_phonograph_record.png",
                             {}, Start::hidden);
        picture("images/objects/obj_island_house_room_right_phonograph_notch.png");
        arm_ = &picture("images/objects/obj_island_house_room_right_phonograph_needle.png");
        arm_->y = armRaisedY;
        area("platter", [this] { touchPlatter(); });
        area("crank", [this] { touchCrank(); });
        addBackButton();
    }

    void restore() override { setShown(*record_, steps.islandHouseRoomRightRecordPlaced); }

    void touchPlatter() {
        if (steps.islandHouseRoomRightRecordPlaced)
            return say(Text::islandHouseParlorRecordPlaced);
        useItem(
            "gold_record", [this] { placeRecord(); }, Text::islandHouseParlorRecordEmpty);
    }

    void placeRecord() {
        sound(Sound::placeObject4);
        setShown(*record_, true);
        spend(steps.islandHouseRoomRightRecordPlaced, "gold_record");
    }

    void touchCrank() {
        if (steps.islandHouseRoomRightRecordPlaced)
            return play();
        turnTheCrank().then([this] {
            say(Text::islandHouseParlorPhonographHandle);
            fadeOut(*turnedCrank_, 500ms);
        });
    }

    engine::Tween turnTheCrank() {
        sound(Sound::toolInSlot, 0.5);
        return fadeIn(*turnedCrank_, 500ms);
    }

    void play() {
        beginSequenceToScene(LinkLock::lockRoom);
        turnTheCrank().then([this] { fadeOut(*turnedCrank_, 500ms); });
        reach(steps.islandHouseRoomRightRecordPlayed);
        after(1200ms, [this] {
            tween(*record_, {.rotation = recordTurns}, recordTurnTime);
            game.core.fadeOutAudio(Soundtrack::island);
        });
        after(2200ms, [this] {
            // The tune plays on into the room: it is not stopped when the close-up goes.
            tween(*arm_, {.y = armLoweredY}, 800ms).then([this] { sound(Sound::record); });
        });
        after(9000ms, [this] {
            // The first time the room's wall door answers, and brings the music back itself. Played
            // again, the tune opens nothing: the music comes back at once and popups stay allowed.
            if (!steps.islandHouseRoomRightWallDoorOpen)
                game.preventPopups = true;
            else
                game.core.playAudio(Soundtrack::island);
            finishSequence(Way::fade, island::houseRoomRight.name);
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeIslandHouseRoomRightPhonograph(Game& game) {
    return std::make_unique<Phonograph>(game);
}

}  // namespace velmoria::game
