// The lobby's right side: a look up to the lobby top and a hatch up to the lobby right room, locked
// until the lobby top's floor puzzle is solved; that solve is seen here, the hatch swinging open.
#include "game/scenes/lab/hall/hall.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

class LobbyRight final : public LabRoom {
public:
    explicit LobbyRight(Game& owner) : LabRoom(owner, lab::lobbyRight) {}

private:
    engine::Picture* hatchOpen_ = nullptr;

    void build() override {
        underSea();
        background();
        hatchOpen_ =
            &pictureAt("images/objects/obj_lab_lobby_right_hatch_open.png", {866, 448}, Start::hidden);
        areaCentredAt(
            {560, 300}, {280, 310},
            [this] {
                zoomInto(lab::lobbyTop.name, {438, 241}, 4);
            },
            -5)
            .name = "viewUp";
        areaCentredAt(
            {300, 370}, {200, 340}, [this] { go(Way::slideRight, lab::lobbyCenter.name); }, -5)
            .name = "toCentre";
        areaCentredAt({830, 460}, {170, 190}, [this] { touchHatch(); }).name = "hatch";
    }

    void restore() override { setShown(*hatchOpen_, steps.labLobbyRightHatchOpen); }

    void arrived() override {
        playDueRemote({{Remote::lobbyRightHatch, [this] {
                            after(1000ms, [this] {
                                sound(Sound::metalGateOpening, 0.8);
                                fadeIn(*hatchOpen_, 1000ms);
                            });
                        }}});
    }

    void touchHatch() {
        if (steps.labLobbyRightHatchOpen)
            return climb(Way::slideUp, lab::lobbyRightRoom.name, 0.5);
        locked(Sound::placeObject2, 1, Text::hatchLocked);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeLabLobbyRight(Game& game) {
    return std::make_unique<LobbyRight>(game);
}

}  // namespace velmoria::game
