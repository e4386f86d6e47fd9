// The first courtyard, the crossroads of the acropolis: up to the caves, left to the temple, on to the
// second courtyard and out onto the ledges. The first time the player comes down into it a fountain
// rises out of the ground.
#include "game/scenes/acropolis/trail2/trail2.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr double fountainX = 691;
constexpr double fountainLoweredY = 392;
constexpr double fountainRaisedY = 180;
constexpr engine::Point fountainMaskAt{691, 510};
constexpr engine::Point ledgeFocus{542, 288};
constexpr double ledgeZoom = 4;

class Courtyard1 final : public Room {
public:
    explicit Courtyard1(Game& owner) : Room(owner, acropolis::courtyard1) {}

private:
    engine::Picture* fountain = nullptr;

    void build() override {
        driftingClouds(Clouds::blue, 175);
        background();
        fountain =
            &pictureAt("images/objects/obj_acr_courtyard_1_fountain.png", {fountainX, fountainRaisedY});
        pictureAt("images/objects/obj_acr_courtyard_1_fountain_mask.png", fountainMaskAt);

        areaCentredAt({690, 290}, {180, 270}, [this] {
            walk(Footsteps::stonePath, Way::slideUp, acropolis::trail2Cave2.name);
        }).name = "wayUp";
        areaCentredAt({105, 240}, {210, 430}, [this] {
            walk(Footsteps::stonePath, Way::fade, acropolis::templeOutside.name);
        }).name = "templeWay";
        areaCentredAt({940, 340}, {150, 530}, [this] {
            walk(Footsteps::stonePath, Way::slideLeft, acropolis::courtyard2.name);
        }).name = "rightEdge";
        areaCentredAt({405, 330}, {340, 150}, [this] {
            walkInto(Footsteps::gravel, acropolis::ledge1.name, ledgeFocus, ledgeZoom);
        }).name = "ledgeWay";
    }

    // The fountain rises while the slide down from the cave still runs; nothing takes a touch until
    // it stands, and a stop half-way finds it standing.
    void restore() override {
        if (steps.acrCourtyard1FountainRaised)
            return;
        fountain->y = fountainLoweredY;
        playLink(steps.acrCourtyard1FountainRaised, LinkLock::lockRoom, [this] {
            after(600ms, [this] {
                sound(Sound::stoneSlide4, 0.8);
                tween(*fountain, {.y = fountainRaisedY}, 2800ms).then([this] {
                    game.preventPopups = false;
                    unlock();
                });
            });
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeAcrCourtyard1(Game& game) {
    return std::make_unique<Courtyard1>(game);
}

}  // namespace velmoria::game
