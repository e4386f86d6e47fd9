// Room left, the inventor's sitting room: a cold fireplace that the matches light (they stay in
// the satchel, wanted again on the island), and the window out to the side yard.
#include "game/scenes/island/house/island_house.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Point sideYardFocus{623, 252};
constexpr double sideYardZoom = 4;
constexpr engine::FrameSequence flamesBurning{.start = 1, .count = 14, .time = 2000ms, .loopCount = 0};
constexpr double flamesHeight = 0.7;  // the island's hearth is lower than the study's
constexpr double fireLoopVolume = 0.2;

class RoomLeft final : public Room {
public:
    explicit RoomLeft(Game& owner) : Room(owner, island::houseRoomLeft) {}

private:
    engine::Sprite* flames = nullptr;
    AmbienceLoop* fire = nullptr;

    void build() override {
        fire = &ambienceLoop(Sound::fire, fireLoopVolume, {.begin = Begin::whenAsked, .fadeOutTime = 500ms});
        background();
        flames = &sprite("images/animations/flames.png", {100, 180}, 15, flamesBurning, Start::hidden);
        flames->yScale *= flamesHeight;
        area("fireplace", [this] { touchFireplace(); });
        area("window", [this] {
            walkInto(Footsteps::gravel, island::houseSideYard.name, sideYardFocus, sideYardZoom);
        });
        edge(Side::right, island::houseFoyer.name, "rightEdge");
    }

    void restore() override {
        if (steps.islandHouseRoomLeftFireplaceLit) {
            setShown(*flames, true);
            kindle();
        }
    }

    void touchFireplace() {
        if (steps.islandHouseRoomLeftFireplaceLit)
            return say(Text::fireplaceWarmsRoom);
        useItem(
            "matches", [this] { light(); }, Text::fireplaceMustWarmRoom);
    }

    void light() {
        reach(steps.islandHouseRoomLeftFireplaceLit);
        game.inventory.clearSelectedItem();
        fadeIn(*flames, 500ms);
        kindle();
        sound(Sound::strikeMatch);
    }

    void kindle() {
        flames->play();
        fire->start();
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeIslandHouseRoomLeft(Game& game) {
    return std::make_unique<RoomLeft>(game);
}

}  // namespace velmoria::game
