// Room left, the inventor's sitting room: a cold fireplace that the matches light (they stay in
// the satchel, wanted again on the island), and the window out to the side yard.
#include <random>

#include "game/scenes/island/house/island_house.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Point sideYardFocus{623, 252};
constexpr double sideYardZoom = 4;
constexpr engine::FrameSequence flamesBurning{.start = 1, .count = 14, .time = 2000ms, .loopCount = 0};
constexpr double flamesHeight = 0.7;  // the island's hearth is lower than the study's
constexpr double fireLoopVolume = 0.2;
constexpr Sound gravelSteps[] = {Sound::footstepsGravel1, Sound::footstepsGravel2, Sound::footstepsGravel3,
                                 Sound::footstepsGravel4, Sound::footstepsGravel5};

class RoomLeft final : public Room {
public:
    explicit RoomLeft(Game& owner) : Room(owner, island::houseRoomLeft) {}

private:
    engine::Sprite* flames = nullptr;

    void build() override {
        background();
        flames = &sprite("images/animations/flames.png", {100, 180}, 15, flamesBurning, Start::hidden);
        flames->yScale *= flamesHeight;
        area("fireplace", [this] { touchFireplace(); });
        area("window", [this] { climbOutOfTheWindow(); });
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
        useItem("matches", [this] { light(); }, Text::fireplaceMustWarmRoom);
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
        loopSound(Sound::fire, fireLoopVolume, 500ms);
    }

    void climbOutOfTheWindow() {
        if (isLeaving())
            return;
        std::uniform_int_distribution<std::size_t> pick(0, std::size(gravelSteps) - 1);
        sound(gravelSteps[pick(game.random)], 0.6);
        zoomInto(island::houseSideYard.name, sideYardFocus, sideYardZoom);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeIslandHouseRoomLeft(Game& game) {
    return std::make_unique<RoomLeft>(game);
}

}  // namespace velmoria::game
