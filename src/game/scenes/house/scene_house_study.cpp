// The study, where a new game begins: a carafe of water on the table, a door to the office, and a
// cold fireplace that takes firewood, a wood box and a match; once the box has burnt, the metal
// handle lies in the ashes.
#include "game/scenes/house/house.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

// Derives the fireplace's state from three steps: firewood placed, firewood lit and wood box
// placed. Box and firewood may go in either order, but the match needs the firewood. Lit wood
// together with the box means burnt, so whichever of light() and placeWoodBox() completes the pair
// calls burnTheBox(). restore() works out the same states without replaying the burn.
constexpr engine::Point fireplaceFocus{580, 480};
constexpr double fireplaceZoom = 4;
constexpr engine::FrameSequence flamesBurning{.start = 1, .count = 14, .time = 2000ms, .loopCount = 0};
constexpr double fireLoopVolume = 0.2;

class Study final : public Room {
public:
    explicit Study(Game& owner) : Room(owner, house::study) {}

private:
    engine::Picture* closedDoor = nullptr;
    engine::Picture* firewood = nullptr;
    engine::Picture* woodBox = nullptr;
    engine::Picture* handle = nullptr;
    engine::Sprite* flames = nullptr;
    engine::Picture* carafe = nullptr;

    void build() override {
        background();
        // The closed door is an overlay on the background, so opening the door means fading this
        // picture out, and restore() shows it only while the step is unset.
        closedDoor = &picture("images/objects/obj_house_study_door_left_closed.jpg");
        firewood = &picture("images/objects/obj_house_study_firewood.jpg", Start::hidden);
        woodBox = &picture("images/objects/obj_house_study_wood_box.png", Start::hidden);
        handle = &picture("images/objects/obj_house_study_metal_handle.png", Start::hidden);
        flames = &sprite("images/animations/flames.png", {100, 180}, 15, flamesBurning, Start::hidden);
        carafe = &item("water_carafe");

        door(area("doorLeft", {}), steps.houseStudyDoorOpen, *closedDoor, DoorPicture::closedFadesOut,
             [this] { go(Way::slideRight, house::office.name); });
        edge(Side::right, house::library.name, "rightEdge");
        area("fireplace", [this] { touchFireplace(); });
        pickup(*carafe, steps.itemWaterCarafeTaken, Text::takeWaterCarafe);
    }

    void restore() override {
        setShown(*closedDoor, !steps.houseStudyDoorOpen);
        setShown(*firewood, steps.houseStudyFirewoodPlaced);
        setShown(*woodBox, steps.houseStudyWoodBoxPlaced);
        // Showing the flames is not enough on a return to the room: kindle() also has to restart
        // their animation and the sound loop.
        if (isBurning()) {
            setShown(*flames, true);
            kindle();
        }
        // Must follow the lines above, which show firewood and box from their placed steps. Those
        // steps stay set after the burn, so this block hides the pictures again.
        if (isBurnt()) {
            setShown(*firewood, false);
            setShown(*woodBox, false);
            setShown(*handle, !steps.itemMetalHandleTaken);
        }
        setShown(*carafe, !steps.itemWaterCarafeTaken);
    }

    // No step of its own records the burn. With the wood lit, placing the box turns isBurning()
    // false and isBurnt() true at once, before the animation has run.
    bool isBurning() const { return steps.houseStudyFirewoodLit && !steps.houseStudyWoodBoxPlaced; }
    bool isBurnt() const { return steps.houseStudyFirewoodLit && steps.houseStudyWoodBoxPlaced; }

    void touchFireplace() {
        // Tested first, because the placed steps remain set after the burn and would otherwise
        // lead to the branches below.
        if (isBurnt())
            return zoomInto(house::studyFireplace.name, fireplaceFocus, fireplaceZoom);
        if (holding("wood_box"))
            return placeWoodBox();
        if (steps.houseStudyFirewoodPlaced)
            return useItem(
                "matches", [this] { light(); }, Text::fireplaceMustWarmRoom);
        // Reached only without firewood. Holding the matches, the player gets this text if the box
        // is already in, and the next one if the fireplace is empty.
        if (steps.houseStudyWoodBoxPlaced && holding("matches"))
            return say(Text::needToUseSomethingElseFirst);
        if (holding("matches"))
            return say(Text::houseStudyTryingToLightBeforeFirewood);
        useItem(
            "firewood_1", [this] { layFirewood(); }, Text::fireplaceMustWarmRoom);
    }

    void layFirewood() {
        sound(Sound::woodPlace3, 0.5);
        setShown(*firewood, true);
        spend(steps.houseStudyFirewoodPlaced, "firewood_1");
    }

    void placeWoodBox() {
        sound(Sound::woodPlace1, 0.5);
        setShown(*woodBox, true);
        spend(steps.houseStudyWoodBoxPlaced, "wood_box");
        // With unlit wood or none, the box simply waits, and light() starts the burn later.
        if (steps.houseStudyFirewoodLit)
            burnTheBox();
    }

    // The matches are wanted again on the island, so they stay in the satchel.
    void light() {
        sound(Sound::strikeMatch, 0.5);
        fadeIn(*flames, 500ms);
        kindle();
        reach(steps.houseStudyFirewoodLit);
        game.inventory.clearSelectedItem();
        if (steps.houseStudyWoodBoxPlaced)
            burnTheBox();
    }

    void kindle() {
        flames->play();
        loopSound(Sound::fire, fireLoopVolume, 500ms);
    }

    // The carafe stays within reach while the box burns; the rest of the room waits.
    void burnTheBox() {
        lock();
        // The wood fades from 1000 to 2000 ms as the handle appears; the flames fade from 1500 to
        // 2000 ms. The room unlocks at 1500 ms, and a touch in the last half second already zooms
        // in, since isBurnt() reads the steps and not the pictures.
        after(1000ms, [this] {
            fadeOut(*woodBox, 1000ms);
            fadeOut(*firewood, 1000ms);
            fadeIn(*handle, 1000ms);
        });
        after(1500ms, [this] {
            sound(Sound::harp1, 2);
            stopLoopSound(500ms);
            fadeOut(*flames, 500ms);
            unlock();
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeStudy(Game& game) {
    return std::make_unique<Study>(game);
}

}  // namespace velmoria::game
