// Inside the theatre's projector, close up: the film's picture of the glowing liquid poured on the
// crystal ball. The first look takes its photo, kept until the liquid is poured in the lab.
#include "game/scenes/island/theatre/theatre.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

class ProjectorClue final : public CloseUp {
public:
    explicit ProjectorClue(Game& owner)
        : CloseUp(owner, island::houseTheaterProjectorClue, island::houseTheater) {}

private:
    void build() override {
        background();
        addBackButton();
        if (!steps.islandHouseTheaterProjectorClueFound) {
            // Saved before the camera plays, so the photo is taken once.
            reach(steps.islandHouseTheaterProjectorClueFound);
            after(200ms, [this] { game.core.showCameraAnimation(projectorPhoto); });
        }
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeIslandHouseTheaterProjectorClue(Game& game) {
    return std::make_unique<ProjectorClue>(game);
}

}  // namespace velmoria::game
