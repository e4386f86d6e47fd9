// The lobby's left side: the way to the dock, a look up to the lobby top, and a floor hatch up to
// the lobby left room that opens at the first touch.
#include "game/scenes/lab/hall/hall.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

class LobbyLeft final : public LabRoom {
public:
    explicit LobbyLeft(Game& owner) : LabRoom(owner, lab::lobbyLeft) {}

private:
    engine::Picture* hatchOpen_ = nullptr;

    void build() override {
        underSea();
        background();
        hatchOpen_ =
            &pictureAt("images/objects/obj_lab_lobby_left_hatch_open.png", {380, 444}, Start::hidden);
        areaCentredAt({90, 360}, {170, 530}, [this] { go(Way::slideRight, lab::lobbyDock.name); }).name =
            "leftEdge";
        areaCentredAt(
            {420, 290}, {370, 310},
            [this] {
                zoomInto(lab::lobbyTop.name, {592, 252}, 4);
            },
            5)
            .name = "viewUp";
        areaCentredAt(
            {680, 360}, {100, 340}, [this] { go(Way::slideLeft, lab::lobbyCenter.name); }, 5)
            .name = "toCentre";
        areaCentredAt({370, 470}, {190, 140}, [this] { touchHatch(); }).name = "hatch";
    }

    void restore() override { setShown(*hatchOpen_, steps.labLobbyLeftHatchOpen); }

    void touchHatch() {
        if (steps.labLobbyLeftHatchOpen)
            return climb(Way::slideUp, lab::lobbyLeftRoom.name, 0.6);
        reach(steps.labLobbyLeftHatchOpen);
        sound(Sound::metalGateOpening, 0.8);
        fadeIn(*hatchOpen_, 600ms);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeLabLobbyLeft(Game& game) {
    return std::make_unique<LobbyLeft>(game);
}

}  // namespace velmoria::game
