// Room left bottom, below lab room left: a lever whose gears open the lab hall's right door (the
// player is taken to watch, and brought back), and a nailed crate with the column tablet.
#include "game/scenes/lab/hall/hall.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

// Runs a lab room with a lever, a crate and a climb to lab room left. build makes the pictures in
// their first state, then restore corrects the lever and the crate from the saved steps, so those
// two steps decide what a returning player sees. A touch on the lever goes through touchLever,
// which sends the remote before the lever and gears move here.
constexpr double leverRest = 25;
// The pull sweeps 50 degrees, from 25 to -25.
constexpr double leverPulled = -25;
constexpr engine::Point crateAt{801, 446};

constexpr std::array<Gear, 6> gears{{
    {"images/objects/obj_gear_9.png", {230, 500}},
    {"images/objects/obj_gear_8.png", {295, 530}},
    {"images/objects/obj_gear_4.png", {260, 520}},
    {"images/objects/obj_gear_10.png", {212, 560}},
    {"images/objects/obj_gear_1.png", {340, 540}, 0.5},
    {"images/objects/obj_gear_2.png", {270, 550}, 0.7},
}};

class RoomLeftBottom final : public LabRoom {
public:
    explicit RoomLeftBottom(Game& owner) : LabRoom(owner, lab::roomLeftBottom) {}

private:
    Crate crate_{};
    engine::Picture* lever_ = nullptr;
    std::vector<engine::Picture*> gears_;

    void build() override {
        underSea();
        background();
        crate_ = {
            &Steps::labRoomLeftBottomCrateOpen,
            &pictureAt("images/objects/obj_room_left_bottom_crate_lid_moved.jpg", crateAt, Start::hidden),
            &pictureAt("images/objects/obj_room_left_bottom_crate_open.jpg", crateAt, Start::hidden),
            lab::roomLeftBottomCrate.name,
            {794, 380}};
        // Each mask is added after what it covers: the gears, then their mask, then the lever,
        // then its own mask. The order matters, as a mask added too early would not lie over its
        // parts.
        gears_ = gearTrain(gears);
        pictureAt("images/objects/obj_lab_room_left_bottom_gears_mask.png", {243, 628});
        // The lever swings about its foot, which the mask hides.
        lever_ = &pictureAt("images/objects/obj_lab_room_left_bottom_lever.png", {331, 612});
        lever_->anchorY = 1;
        lever_->rotation = leverRest;
        lever_->name = "lever";
        pictureAt("images/objects/obj_lab_room_left_bottom_lever_mask.png", {333, 606});
        areaCentredAt({795, 413}, {200, 140}, [this] { touchCrate(crate_); }).name = "crate";
        areaCentredAt({512, 255}, {150, 495}, [this] {
            climb(Way::slideDown, lab::roomLeft.name, 0.5);
        }).name = "wayDown";
        onTouch(*lever_, [this] { touchLever(); });
    }

    void restore() override {
        // A lever pulled before is put straight at its end angle, with no swing and no turning
        // gears.
        if (steps.labRoomLeftBottomLeverMoved)
            lever_->rotation = leverPulled;
        setShown(*crate_.opened, steps.labRoomLeftBottomCrateOpen);
    }

    void touchLever() {
        if (steps.labRoomLeftBottomLeverMoved)
            return say(Text::noMoreUse);
        sendRemote(Remote::hallRightDoor);
        sound(Sound::metalHandle2, 0.5);
        // The gears wait for the lever to finish: 500 ms of swing, then 15 s of turning, so they
        // stop about 15.5 s after the touch.
        tween(*lever_, {.rotation = leverPulled}, 500ms).then([this] {
            sound(Sound::gear5, 1, 1);
            turnGears(gears_, 15000ms);
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeLabRoomLeftBottom(Game& game) {
    return std::make_unique<RoomLeftBottom>(game);
}

}  // namespace velmoria::game
