// The cave's carved wall, close up: the three monkeys as the fountains must show them. The first
// look takes its photo, so that the clue can be looked at again until the lever is pulled.
#include "game/scenes/island/cave/cave.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

class HouseCaveWallClue final : public CloseUp {
public:
    explicit HouseCaveWallClue(Game& owner) : CloseUp(owner, island::houseCaveWallClue, island::houseCave) {}

private:
    void build() override {
        background();
        addBackButton();
        if (steps.islandHouseCaveWallClueFound)
            return;
        after(200ms, [this] { game.core.showCameraAnimation(caveWallPhoto); });
        // Saved before the camera plays, so the photo is taken once.
        reach(steps.islandHouseCaveWallClueFound);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeHouseCaveWallClue(Game& game) {
    return std::make_unique<HouseCaveWallClue>(game);
}

}  // namespace velmoria::game
