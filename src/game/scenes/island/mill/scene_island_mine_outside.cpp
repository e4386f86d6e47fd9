// The mine entrance up the cliff from the beach, boarded shut until the axe chops the boards away.
#include "game/scenes/island/mill/mill.hpp"

#include <array>

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Box entranceBox{390, 170, 250, 300};
constexpr engine::Point pathCentre{512, 640};
constexpr engine::Size pathSize{1100, 150};
constexpr double pathTilt = 5;
constexpr double windFactor = 0.3;
constexpr engine::Milliseconds boardFade = 500ms;

class MineOutside final : public WorkingRoom {
public:
    explicit MineOutside(Game& owner) : WorkingRoom(owner, island::mineOutside) {}

private:
    // Front to back: each goes once the one before it has gone.
    std::array<engine::Picture*, 3> boards{};

    void build() override {
        background();
        ambienceLoop(Sound::ambienceWindBlowing, windFactor);
        boards[2] = &picture("images/objects/obj_island_mine_outside_boards_3.jpg");
        boards[1] = &picture("images/objects/obj_island_mine_outside_boards_2.jpg");
        boards[0] = &picture("images/objects/obj_island_mine_outside_boards_1.jpg");
        areaAt(places().box("entrance").value_or(entranceBox), [this] { touchEntrance(); }).name = "entrance";
        areaCentredAt(
            pathCentre, pathSize, [this] { walk(Footsteps::gravel, Way::fade, island::beach.name); },
            pathTilt)
            .name = "path";
    }

    void restore() override {
        for (auto* board : boards) setShown(*board, !steps.islandMineOutsideBoardsRemoved);
    }

    void touchEntrance() {
        // In even while the last boards still fall.
        if (steps.islandMineOutsideBoardsRemoved)
            return walk(Footsteps::gravel, Way::slideRight, island::mine1.name);
        tryToOpen(
            "axe", [this] { chopTheBoards(); }, Text::woodBoardsBlockingMine);
    }

    void chopTheBoards() {
        spend(steps.islandMineOutsideBoardsRemoved, "axe");
        sound(Sound::woodChop1);
        fadeOut(*boards[0], boardFade).then([this] {
            fadeOut(*boards[1], boardFade).then([this] { fadeOut(*boards[2], boardFade); });
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeMineOutside(Game& game) {
    return std::make_unique<MineOutside>(game);
}

}  // namespace velmoria::game
