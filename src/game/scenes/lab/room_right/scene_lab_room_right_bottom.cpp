// Room right bottom, below room right: a machine of gears, a lever, a pressure needle and a red
// lamp. Started by the balcony machine, its first run cracks its big gear in two; with the island's
// large gear fitted in its place the next pull raises the platform on the lab beach.
#include "game/forms/remote_cut_scene.hpp"
#include "game/scenes/lab/room_right/room_right.hpp"
#include "game/scenes/lab/sea.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

// Plays the gear machine through its stages, which live in the saved steps rather than in the
// class. touchLever reads those steps to choose between a nudge, the first pull, an idle pull and
// the final pull, and restore draws the standing picture from the same steps. The pulls themselves
// are timers and tweens started together, so their delays and lengths have to agree with each
// other. The balcony puzzle's remote sets the lamp blinking, and the final pull sends a remote on
// to the beach.
constexpr double leverRest = 25;
constexpr double leverPulled = -25;
constexpr double needleRest = -60;
// The small, large and cracked gears and both halves are all placed on this point, so one gear
// replaces another just by showing and hiding.
constexpr engine::Point seat{731, 388};

// Where the two halves of the cracked gear come to rest on the floor, and their turn there.
struct Fallen {
    engine::Point at;
    double rotation;
};
// In the same order as halves_; restore and breakGear walk both arrays with one index.
constexpr std::array<Fallen, 2> halvesFallen{{{{511, 488}, -110}, {{851, 428}, 70}}};

std::string object(std::string_view name) {
    return "images/objects/obj_lab_room_right_bottom_" + std::string(name);
}

class RoomRightBottom final : public RemoteScene<Room> {
public:
    explicit RoomRightBottom(Game& owner) : RemoteScene<Room>(owner, lab::roomRightBottom) {}

private:
    // Filled by build and used elsewhere without a null check, so build has to run before any
    // other method here.
    engine::Picture* rightGear_ = nullptr;
    engine::Picture* lever_ = nullptr;
    engine::Picture* redLamp_ = nullptr;
    engine::Picture* needle_ = nullptr;
    engine::Picture* smallGear_ = nullptr;
    engine::Picture* largeGear_ = nullptr;
    engine::Picture* bottomGear_ = nullptr;
    engine::Picture* crackedGear_ = nullptr;
    std::array<engine::Picture*, 2> halves_{};
    engine::Picture* flash_ = nullptr;
    // The movements that may have to be stopped midway are kept here; those that run to their end
    // are started without a handle.
    engine::Tween blink_;
    engine::Tween leverMove_;
    engine::Tween smallGearTurn_;
    engine::Tween needleMove_;
    engine::Timer idlePull_;

    void build() override {
        addPart<SeaOutside>(game, *this, room());
        background();
        rightGear_ = &pictureAt(object("gear_right.png"), {918, 157});
        pictureAt(object("gear_right_mask.png"), {942, 163});
        // The lever turns about the middle of its right edge, on its boss.
        lever_ = &pictureAt(object("lever.png"), {743, 305});
        lever_->anchorX = 1;
        lever_->rotation = leverRest;
        lever_->name = "leverArm";
        pictureAt(object("lever_mask.png"), {718, 301});
        redLamp_ = &pictureAt(object("red_light.jpg"), {729, 294}, Start::hidden);
        redLamp_->name = "redLamp";
        needle_ = &pictureAt(object("dial.png"), {728, 215});
        // The needle swings about a point 64 hundredths across its width, not about its middle.
        needle_->anchorX = 0.64;
        needle_->rotation = needleRest;
        needle_->name = "needle";
        smallGear_ = &pictureAt(object("small_gear.png"), seat);
        smallGear_->name = "smallGear";
        largeGear_ = &pictureAt(object("large_metal_gear.png"), seat, Start::hidden);
        largeGear_->name = "largeGear";
        bottomGear_ = &pictureAt(object("bottom_gear.png"), {728, 499});
        pictureAt(object("bottom_gear_mask.png"), {730, 512});
        crackedGear_ = &pictureAt(object("gear_cracked.png"), seat);
        crackedGear_->name = "crackedGear";
        halves_ = {&pictureAt(object("gear_broken_1.png"), seat, Start::hidden),
                   &pictureAt(object("gear_broken_2.png"), seat, Start::hidden)};
        flash_ = &pictureAt("images/hud/hud_item_added_flash.png", {728, 294}, Start::hidden);
        flash_->xScale = flash_->yScale = 0.75;

        areaCentredAt({105, 340}, {210, 600}, [this] { goBackUp(); }).name = "wayBack";
        areaCentredAt({620, 255}, {100, 90}, [this] { touchLever(); }).name = "lever";
        areaCentredAt({935, 290}, {150, 350}, [this] {
            if (!steps.labRoomRightBottomLeverPulled)
                say(Text::wonderWhatMachineIsFor);
        }).name = "machine";
        areaCentredAt({730, 385}, {110, 120}, [this] { touchGearSeat(); }).name = "gearSeat";
        areaCentredAt(
            {524, 505}, {110, 60}, [this] { touchHalf(); }, -40)
            .name = "brokenHalf1";
        areaCentredAt(
            {864, 460}, {110, 60}, [this] { touchHalf(); }, -30)
            .name = "brokenHalf2";
    }

    // Stays true after the gear has broken, since the lamp goes on waiting until the lever's last
    // pull.
    bool isBlinking() const {
        return steps.labRoomRightBottomMachineActivated && !steps.labRoomRightBottomLeverPulled;
    }

    void restore() override {
        if (isBlinking())
            blink();
        // Sets the halves straight down where breakGear's tweens end, so a later visit finds the
        // floor as the break left it.
        if (steps.labRoomRightBottomGearBroken) {
            setShown(*crackedGear_, false);
            for (std::size_t half = 0; half < halves_.size(); ++half) {
                setShown(*halves_[half], true);
                halves_[half]->x = halvesFallen[half].at.x;
                halves_[half]->y = halvesFallen[half].at.y;
                halves_[half]->rotation = halvesFallen[half].rotation;
            }
        }
        setShown(*largeGear_, steps.labRoomRightBottomGearPlaced);
        if (steps.labRoomRightBottomLeverPulled)
            lever_->rotation = leverPulled;
    }

    void arrived() override {
        // The same remote that the balcony puzzle sends once both of its lamps are lit.
        playDueRemote({{Remote::roomRightBottomMachine, [this] { activate(); }}});
    }

    void goBackUp() {
        // A second touch while the room is already being left would sound the footsteps and ask
        // for the move again.
        if (isLeaving())
            return;
        sound(Sound::footstepsSoft, 0.5);
        go(Way::slideDown, lab::roomRight.name);
    }

    // --- The red lamp ---

    // In and out, 400 ms each way, for as long as the machine waits for its lever.
    void blink() {
        // The present alpha picks the direction: a steady lamp at 1 fades out first, one at 0
        // fades in. Each fade starts the next, so the loop has no end of its own and stops only
        // through blink_.
        blink_ = tween(*redLamp_, {.alpha = redLamp_->alpha > 0 ? 0.0 : 1.0}, 400ms);
        blink_.then([this] { blink(); });
    }
    // The fade is cancelled before the alpha is set, or a running one would pull the lamp away
    // from 1 again.
    void lampSteady() {
        blink_.cancel();
        redLamp_->alpha = 1;
    }

    // The balcony's lamps are lit: the machine wakes, the player watching.
    void activate() {
        after(1000ms, [this] {
            sound(Sound::tone1);
            blink();
            fadeIn(*flash_, 300ms);
            tween(*flash_, {.rotation = 150}, 5000ms);
        });
    }

    // --- The lever ---

    void touchLever() {
        if (steps.labRoomRightBottomLeverPulled)
            return;
        // Tested ahead of the broken gear, because that step stays set after the new gear is
        // fitted and would send every pull to idlePull. It also comes before the check for rest,
        // so the final pull can cut into an idle one.
        if (steps.labRoomRightBottomGearPlaced)
            return finalPull();
        // A lever that is moving or held down ignores the touch, so pulls do not pile up.
        if (lever_->rotation != leverRest)
            return;
        if (steps.labRoomRightBottomGearBroken)
            return idlePull();
        if (steps.labRoomRightBottomMachineActivated)
            return firstPull();
        // Before the machine is awake the lever only gives by two degrees, from 25 to 23 and back,
        // in 200 ms.
        sound(Sound::placeObject2, 0.5);
        leverMove_ = tween(*lever_, {.rotation = 23}, 100ms);
        leverMove_.then([this] { leverMove_ = tween(*lever_, {.rotation = leverRest}, 100ms); });
    }

    // With no big gear in its seat the pinion spins alone and nothing else moves.
    void idlePull() {
        // The last idle pull left the gear at 360; without going back to 0 the next tween to 360
        // would have no way to turn.
        smallGear_->rotation = 0;
        pullDown();
        // The lever is down after 400 ms and the spin starts at 600. With 2000 ms of spin and 400
        // ms of return, the lever takes its next touch after about 3000 ms.
        idlePull_ = after(600ms, [this] {
            sound(Sound::gear5);
            smallGearTurn_ = tween(*smallGear_, {.rotation = 360}, 2000ms);
            smallGearTurn_.then([this] { leverMove_ = tween(*lever_, {.rotation = leverRest}, 400ms); });
        });
    }

    void pullDown() {
        sound(Sound::metalHandle2, 0.5);
        leverMove_ = tween(*lever_, {.rotation = leverPulled}, 400ms);
    }

    // The machine runs until the cracked gear gives way and falls in two halves.
    void firstPull() {
        // Reached before anything moves, so from here on restore draws the halves on the floor,
        // even if the run is not watched to its end.
        reach(steps.labRoomRightBottomGearBroken);
        lock();
        pullDown();
        for (auto* gear : {bottomGear_, crackedGear_, rightGear_}) gear->rotation = 0;
        lampSteady();
        // The gears start at 600 ms and turn for 6000, so breakGear comes at 6600 ms, just as the
        // needle, started at 1600 for 5000, reaches its top.
        after(600ms, [this] {
            sound(Sound::machineSteam);
            tween(*bottomGear_, {.rotation = -880}, 6000ms);
            tween(*crackedGear_, {.rotation = 720}, 6000ms).then([this] { breakGear(); });
        });
        after(1600ms, [this] { needleUp(120, 5000ms); });
        // The needle is back at rest at about 8100 ms, 6600 plus 1500, so touches return only
        // after everything has settled.
        after(9000ms, [this] { unlock(); });
    }

    // Starts the right gear along with the needle. The old needle tween is cancelled first so that
    // two do not pull on the same rotation.
    void needleUp(double to, engine::Milliseconds time) {
        tween(*rightGear_, {.rotation = -1080}, 6000ms);
        needleMove_.cancel();
        needleMove_ = tween(*needle_, {.rotation = to}, time);
    }

    // The halves still lie hidden on the seat where build put them, so showing them as the cracked
    // gear vanishes makes it seem to split there.
    void breakGear() {
        sound(Sound::stoneBreakOpen);
        setShown(*crackedGear_, false);
        for (std::size_t half = 0; half < halves_.size(); ++half) {
            setShown(*halves_[half], true);
            tween(*halves_[half],
                  {.x = halvesFallen[half].at.x,
                   .y = halvesFallen[half].at.y,
                   .rotation = halvesFallen[half].rotation},
                  300ms);
        }
        // The lever has to come back to exactly leverRest, or touchLever would refuse the idle
        // pulls that follow.
        leverMove_ = tween(*lever_, {.rotation = leverRest}, 400ms);
        needleMove_ = tween(*needle_, {.rotation = needleRest}, 1500ms);
        blink();
    }

    // The seat answers only between the break and the lever's last pull.
    void touchGearSeat() {
        if (steps.labRoomRightBottomLeverPulled || !steps.labRoomRightBottomGearBroken)
            return;
        useItem(
            "large_metal_gear", [this] { fitLargeGear(); }, Text::largeGearBroke);
    }

    void fitLargeGear() {
        spend(steps.labRoomRightBottomGearPlaced, "large_metal_gear");
        setShown(*largeGear_, true);
        // The first pull left this gear at -880, two turns and 160 degrees; this returns it to the
        // angle at which build draws it.
        bottomGear_->rotation = 0;
        sound(Sound::placeObject7);
    }

    void touchHalf() {
        if (steps.labRoomRightBottomGearBroken && !steps.labRoomRightBottomLeverPulled)
            say(Text::noWayToRepairBrokenGear);
    }

    // With the new gear the whole train runs, and far off on the beach the platform rises.
    void finalPull() {
        // An idle pull may still be under way: its timer would spin the small gear, and its ending
        // would lift the lever again in the middle of this run. The lever's tween is cancelled
        // before pullDown starts a new one, since cancelling afterwards would stop the pull
        // itself.
        idlePull_.cancel();
        smallGearTurn_.cancel();
        leverMove_.cancel();
        sendRemote(Remote::beachPlatform);
        pullDown();
        // After a first pull in the same visit the right gear still stands at -1080, the very
        // value needleUp turns it to, and would not move.
        for (auto* gear : {bottomGear_, rightGear_}) gear->rotation = 0;
        lampSteady();
        after(600ms, [this] {
            sound(Sound::machineSteam);
            tween(*bottomGear_, {.rotation = -880}, 7400ms);
            tween(*largeGear_, {.rotation = 720}, 7400ms);
        });
        // Gears and needle finish together at 8000 ms: 600 plus 7400 and 1600 plus 6400. A change
        // to one pair of times needs the other changed with it.
        after(1600ms, [this] { needleUp(215, 6400ms); });
        after(7000ms, [this] { sound(Sound::gear4Loop, 0.6, 1); });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeLabRoomRightBottom(Game& game) {
    return std::make_unique<RoomRightBottom>(game);
}

}  // namespace velmoria::game
