// The lobby right room, dry behind its bulkhead: a lever that sets a train of gears and four
// valves working and drains the lab hall (the player is taken to watch, and brought back), and
// brass disc 6 of the acropolis temple door.
#include "game/scenes/lab/hall/hall.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr double leverRest = -30;
constexpr double leverPulled = 30;
constexpr std::array valveXs{380.0, 470.0, 560.0, 650.0};
constexpr double valveShutY = 410;
constexpr double valveOpenY = 220;

constexpr std::array<Gear, 6> largeGears{{
    {"images/objects/obj_gear_9.png", {480, 500}},
    {"images/objects/obj_gear_8.png", {536, 530}},
    {"images/objects/obj_gear_4.png", {460, 520}},
    {"images/objects/obj_gear_10.png", {512, 560}},
    {"images/objects/obj_gear_1.png", {440, 540}, 0.5},
    {"images/objects/obj_gear_2.png", {570, 550}, 0.7},
}};

// The small train behind the lever; the middle gear turns the other way.
struct SmallGear {
    engine::Point at;
    double turn, turnedTo;
};
constexpr std::array<SmallGear, 3> smallGears{{
    {{302, 317}, 0, -660},
    {{246, 358}, 9, 669},
    {{294, 408}, 0, -660},
}};

class LobbyRightRoom final : public LabRoom {
public:
    explicit LobbyRightRoom(Game& owner) : LabRoom(owner, lab::lobbyRightRoom) {}

private:
    engine::Picture* lever_ = nullptr;
    std::vector<engine::Picture*> valves_;
    std::vector<engine::Picture*> small_;
    std::vector<engine::Picture*> large_;
    engine::Picture* disc_ = nullptr;

    void build() override {
        background();
        for (double x : valveXs)
            valves_.push_back(
                &pictureAt("images/objects/obj_lab_lobby_right_room_valve.png", {x, valveShutY}));
        for (const auto& gear : smallGears) {
            auto& picture = pictureAt("images/objects/obj_gear_1.png", gear.at);
            picture.xScale = picture.yScale = 0.35;
            picture.rotation = gear.turn;
            small_.push_back(&picture);
        }
        picture("images/objects/obj_lab_lobby_right_room_mask.png");
        large_ = gearTrain(largeGears);
        pictureAt("images/objects/obj_lab_lobby_right_room_large_gears_mask.png", {511, 628});
        // The lever swings about its left end, at the room's left edge.
        lever_ = &pictureAt("images/objects/obj_lab_lobby_right_room_lever.png", {0, 264});
        lever_->anchorX = 0;
        lever_->rotation = leverRest;

        areaCentredAt({830, 170}, {150, 340}, [this] {
            climb(Way::slideDown, lab::lobbyRight.name, 0.5);
        }).name = "wayDown";
        areaCentredAt({515, 280}, {330, 300}, [this] { touchValves(); }).name = "valves";
        areaCentredAt({90, 250}, {150, 250}, [this] { touchLever(); }).name = "lever";
        disc_ = &itemAt("acr_temple_door_brass_disc_6", {700, 407});
        pickup(*disc_, steps.itemAcrTempleDoorBrassDisc6Taken, Text::takeBrassDisc);
    }

    void restore() override {
        setShown(*disc_, !steps.itemAcrTempleDoorBrassDisc6Taken);
        if (!steps.labLobbyRightRoomLeverMoved)
            return;
        lever_->rotation = leverPulled;
        for (auto* valve : valves_) valve->y = valveOpenY;
    }

    void touchValves() {
        say(steps.labLobbyRightRoomLeverMoved ? Text::labLobbyRightRoomValvesActivated
                                              : Text::labLobbyRightRoomValves);
    }

    void touchLever() {
        if (steps.labLobbyRightRoomLeverMoved)
            return say(Text::noMoreUse);
        // The disc stays takeable while the machine runs; everything else waits for the hall.
        sendRemote(Remote::hallDrain);
        sound(Sound::metalHandle2, 0.5);
        tween(*lever_, {.rotation = leverPulled}, 500ms).then([this] { runMachine(); });
    }

    void runMachine() {
        sound(Sound::gear5, 1, 6);
        turnGears(large_, 15000ms);
        after(3000ms, [this] {
            sound(Sound::tick3, 0.2, 73);
            for (std::size_t index = 0; index < small_.size(); ++index)
                tween(*small_[index], {.rotation = smallGears[index].turnedTo}, 12000ms);
        });
        after(5000ms, [this] {
            sound(Sound::waterDrain2);
            sound(Sound::clothShort, 0.2);
            for (std::size_t index = 0; index < valves_.size(); ++index)
                after(2000ms * static_cast<int>(index), [this, index] {
                    if (index > 0)
                        sound(Sound::airPump3, 0.2);
                    tween(*valves_[index], {.y = valveOpenY}, 4000ms);
                });
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeLabLobbyRightRoom(Game& game) {
    return std::make_unique<LobbyRightRoom>(game);
}

}  // namespace velmoria::game
