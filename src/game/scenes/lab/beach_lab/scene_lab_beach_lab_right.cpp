// The beach lab's right room: a machine with a dial whose close-up takes the wall's sequence. Set
// right, the machine's door slides aside on the way back, uncovering a lever; pulled, it lights the
// lamp and opens the lab hall's floor door, where the player is taken to watch.
#include "game/scenes/lab/beach_lab/beach_lab.hpp"
#include "game/scenes/lab/hall/hall.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr double doorOpenX = 594;
constexpr double handlePulledX = 456;

class BeachLabRight final : public LabRoom {
public:
    explicit BeachLabRight(Game& owner) : LabRoom(owner, lab::beachLabRight) {}

private:
    engine::Picture* light_ = nullptr;
    engine::Picture* handle_ = nullptr;
    engine::Picture* shadow_ = nullptr;
    engine::Picture* door_ = nullptr;

    void build() override {
        underSea();
        background();
        const auto dial = beach_lab::buildMachineDial(game.engine, room(), {449, 390},
                                                      settings.puzzleLabBeachLabRightMachineRotation);
        dial.dial->xScale = dial.dial->yScale = 0.16;
        dial.dial->name = "miniature";
        light_ = &pictureAt("images/objects/obj_lab_beach_lab_right_light.jpg", {414, 487}, Start::hidden);
        handle_ = &pictureAt("images/objects/obj_lab_beach_lab_right_handle.png", {490, 498});
        handle_->name = "handle";
        shadow_ = &pictureAt("images/objects/obj_lab_beach_lab_right_handle_shadow_over.png", {448, 487});
        door_ = &pictureAt("images/objects/obj_lab_beach_lab_right_machine_door.png", {450, 488});
        door_->name = "machineDoor";
        areaCentredAt({65, 380}, {130, 360}, [this] { go(Way::slideRight, lab::beachLabCenter.name); }).name =
            "wayBack";
        areaCentredAt({449, 378}, {170, 98}, [this] { touchDial(); }).name = "dialArea";
        areaCentredAt({449, 485}, {172, 94}, [this] { touchHandle(); }).name = "handleArea";
    }

    void restore() override {
        if (steps.labBeachLabRightMachineDoorOpen) {
            door_->x = doorOpenX;
            setShown(*shadow_, false);
        }
        if (steps.labBeachLabRightLeverMoved) {
            handle_->x = handlePulledX;
            setShown(*light_, true);
        }
    }

    // Back from the solved dial, the machine's door slides aside before the room takes touches.
    void arrived() override {
        if (!steps.labBeachLabRightMachinePuzzleSolved || steps.labBeachLabRightMachineDoorOpen)
            return;
        playLink(steps.labBeachLabRightMachineDoorOpen, LinkLock::lockRoom, [this] {
            after(1000ms, [this] {
                sound(Sound::slideObject1);
                tween(*door_, {.x = doorOpenX}, 1000ms);
            });
            after(2500ms, [this] {
                sound(Sound::unlock2, 0.6);
                fadeOut(*shadow_, 750ms).then([this] { unlock(); });
            });
        });
    }

    void touchDial() {
        if (steps.labBeachLabRightMachinePuzzleSolved)
            return say(Text::noMoreUse);
        zoomIntoPuzzle(lab::beachLabRightMachinePuzzle.name, {449, 384}, 4);
    }

    void touchHandle() {
        if (steps.labBeachLabRightLeverMoved)
            return say(Text::noMoreUse);
        if (!steps.labBeachLabRightMachineDoorOpen)
            return;
        sendRemote(Remote::hallFloorDoor);
        sound(Sound::slideObject6, 0.6);
        tween(*handle_, {.x = handlePulledX}, 500ms).then([this] {
            sound(Sound::tone2);
            fadeIn(*light_, 300ms);
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeLabBeachLabRight(Game& game) {
    return std::make_unique<BeachLabRight>(game);
}

}  // namespace velmoria::game
