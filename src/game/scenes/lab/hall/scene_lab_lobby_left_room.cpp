// The lobby left room: a metal wheel among some machine parts, and a nailed crate that the crowbar
// opens on the floor tablet of the lobby top.
#include "game/scenes/lab/hall/hall.hpp"

namespace velmoria::game {
namespace {

constexpr engine::Point crateAt{512, 392};

class LobbyLeftRoom final : public LabRoom {
public:
    explicit LobbyLeftRoom(Game& owner) : LabRoom(owner, lab::lobbyLeftRoom) {}

private:
    Crate crate_{};
    engine::Picture* wheel_ = nullptr;
    engine::Rectangle* machineParts_ = nullptr;

    void build() override {
        underSea();
        background();
        crate_ = {
            &Steps::labLobbyLeftRoomCrateOpen,
            &pictureAt("images/objects/obj_lab_lobby_left_room_crate_lid_moved.jpg", crateAt, Start::hidden),
            &pictureAt("images/objects/obj_lab_lobby_left_room_crate_open.jpg", crateAt, Start::hidden),
            lab::lobbyLeftRoomCrate.name,
            {503, 332}};
        areaCentredAt({512, 390}, {200, 180}, [this] { touchCrate(crate_); }).name = "crate";
        areaCentredAt({225, 200}, {160, 390}, [this] {
            climb(Way::slideDown, lab::lobbyLeft.name, 0.6);
        }).name = "wayDown";
        // The parts only have something to say once the wheel that lay on them is gone.
        machineParts_ = &areaCentredAt({790, 330}, {230, 120}, [this] { say(Text::noUseMachineParts); });
        machineParts_->name = "machineParts";
        wheel_ = &itemAt("metal_wheel", {789, 355});
        pickup(*wheel_, steps.itemMetalWheelTaken, Text::takeMetalWheel,
               [this] { setLive(*machineParts_, true); });
    }

    void restore() override {
        setShown(*wheel_, !steps.itemMetalWheelTaken);
        setLive(*machineParts_, steps.itemMetalWheelTaken);
        setShown(*crate_.opened, steps.labLobbyLeftRoomCrateOpen);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeLabLobbyLeftRoom(Game& game) {
    return std::make_unique<LobbyLeftRoom>(game);
}

}  // namespace velmoria::game
