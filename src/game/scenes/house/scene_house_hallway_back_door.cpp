// The hallway's back door, close up: it is jammed by firewood wedged behind it, out of sight until
// the hand mirror shows where it lies; with the firewood taken, the door opens onto the cellar stairs.
#include "game/scenes/house/house.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

// Takes a jammed door through three stages kept in two saved flags: untouched, mirror placed,
// firewood taken. touchDoor() chooses what happens from the firewood flag and the held item.
// Placing the mirror turns the door's touch area off, taking the firewood turns it on again, and
// the next touch opens the door and leaves for the hallway. restore() rebuilds the stage from the
// flags without any animation.
constexpr engine::Point mirrorSlide{-80, 50};
constexpr double openingSlide = 11;
constexpr double rattle = 5;

class HallwayBackDoor final : public CloseUp {
public:
    explicit HallwayBackDoor(Game& owner) : CloseUp(owner, house::hallwayBackDoor, house::hallway.name) {}

private:
    engine::Group* mirrorGroup = nullptr;
    engine::Picture* firewood = nullptr;
    engine::Picture* doorFront = nullptr;
    engine::Rectangle* taDoor = nullptr;
    // The door's x as built. Rattling and opening are both measured from it, so it has to be read
    // before any tween moves the door.
    double doorRestX = 0;

    void build() override {
        background();
        mirrorGroup = &group();
        mirrorGroup->adopt(picture("images/objects/obj_house_hallway_back_door_mirror.png"));
        firewood = &item("firewood_1");
        // Sharing the mirror's group makes the firewood fade in and slide together with it, so the
        // single alpha and offset of the group govern both.
        mirrorGroup->adopt(*firewood);
        mirrorGroup->alpha = 0;
        doorFront = &picture("images/objects/obj_house_hallway_back_door_mirror_mask.png");
        doorRestX = doorFront->x;
        taDoor = &area("door", [this] { touchDoor(); });
        pickup(*firewood, steps.itemFirewood1Taken, Text::takeBackDoorFirewood,
               [this] { mirrorTakenAway(); });
        addBackButton();
    }

    void restore() override {
        if (steps.houseHallwayBackDoorMirrorPlaced) {
            mirrorGroup->alpha = 1;
            mirrorGroup->x = mirrorSlide.x;
            mirrorGroup->y = mirrorSlide.y;
            setLive(*taDoor, false);
        }
        // Comes second because the mirror flag can be set as well: this block then overrides the
        // alpha of 1 and the dead door area set above.
        if (steps.itemFirewood1Taken) {
            mirrorGroup->alpha = 0;
            setShown(*firewood, false);
            setLive(*taDoor, true);
        }
    }

    void touchDoor() {
        // Tested before the held item, so once the firewood is gone the door opens whatever the
        // player has selected.
        if (steps.itemFirewood1Taken)
            return openTheDoor();
        if (holding("hand_mirror"))
            return placeTheMirror();
        say(Text::houseHallwayBackDoor);
        rattleTheDoor();
    }

    void openTheDoor() {
        beginSequenceToScene();
        reach(steps.houseHallwayBackDoorOpen);
        sound(Sound::doorOpen, 0.5);
        tween(*doorFront, {.x = doorRestX + openingSlide}, 500ms).then([this] {
            finishSequence(Way::fade, house::hallway.name);
        });
    }

    void placeTheMirror() {
        // Without this, a tap during the fade or the slide could place the mirror a second time.
        // mirrorTakenAway() makes the area live again.
        setLive(*taDoor, false);
        sound(Sound::clothShort);
        fadeIn(*mirrorGroup, 300ms).then([this] {
            sound(Sound::ballRoll);
            tween(*mirrorGroup, {.x = mirrorSlide.x, .y = mirrorSlide.y}, 1000ms);
        });
        spend(steps.houseHallwayBackDoorMirrorPlaced, "hand_mirror");
    }

    // A door at rest rattles; a tap while it rattles only says so again.
    void rattleTheDoor() {
        sound(Sound::woodPlace2);
        // The exact comparison relies on the second tween ending precisely on doorRestX; a door
        // left a fraction away from it would not rattle again.
        if (doorFront->x != doorRestX)
            return;
        tween(*doorFront, {.x = doorRestX + rattle}, 100ms).then([this] {
            tween(*doorFront, {.x = doorRestX}, 100ms);
        });
    }

    void mirrorTakenAway() {
        setLive(*taDoor, true);
        after(250ms, [this] { fadeOut(*mirrorGroup, 1000ms); });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeHallwayBackDoor(Game& game) {
    return std::make_unique<HallwayBackDoor>(game);
}

}  // namespace velmoria::game
