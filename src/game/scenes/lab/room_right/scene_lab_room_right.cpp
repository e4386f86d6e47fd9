// Lab room right, through the hall's right door: the way back to the hall, the balcony over the
// sea on the right, and steps down to the machine room below.
#include "game/forms/room.hpp"
#include "game/scenes/lab/room_right/room_right.hpp"
#include "game/scenes/lab/sea.hpp"

namespace velmoria::game {
namespace {

class RoomRight final : public Room {
public:
    explicit RoomRight(Game& owner) : Room(owner, lab::roomRight) {}

private:
    void build() override {
        addPart<SeaOutside>(game, *this, room());
        background();
        areaCentredAt({120, 270}, {200, 380}, [this] { go(Way::slideRight, lab::hall.name); }).name =
            "toHall";
        areaCentredAt({870, 260}, {300, 360}, [this] {
            go(Way::slideLeft, lab::roomRightBalcony.name);
        }).name = "toBalcony";
        areaCentredAt({680, 620}, {670, 280}, [this] { goDown(); }).name = "down";
    }

    void goDown() {
        if (isLeaving())
            return;
        sound(Sound::footstepsSoft, 0.5);
        go(Way::slideUp, lab::roomRightBottom.name);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeLabRoomRight(Game& game) {
    return std::make_unique<RoomRight>(game);
}

}  // namespace velmoria::game
