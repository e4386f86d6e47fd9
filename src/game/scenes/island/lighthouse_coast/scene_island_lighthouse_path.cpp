// The lighthouse path: where the cliff path from the lighthouse meets the steps down to the dock,
// beside the mouth of a cave.
#include "game/scenes/island/lighthouse_coast/lighthouse_coast.hpp"

namespace velmoria::game {
namespace {

constexpr engine::Box towardsTheLighthouse{0, 150, 210, 470};
constexpr engine::Box caveMouth{400, 170, 250, 230};
constexpr engine::Box stepsToTheDock{320, 500, 420, 170};

class LighthousePath final : public Room {
public:
    explicit LighthousePath(Game& owner) : Room(owner, island::lighthousePath) {}

private:
    void build() override {
        background();
        randomBirdCall();
        way(towardsTheLighthouse, "towardsTheLighthouse", Way::slideRight, island::lighthouseOutside.name);
        way(caveMouth, "caveMouth", Way::fade, island::lighthousePathCave.name);
        way(stepsToTheDock, "stepsToTheDock", Way::slideUp, island::lighthouseDock.name);
    }

    void way(engine::Box box, const std::string& name, Way leave, std::string_view room) {
        areaAt(places().box(name).value_or(box), [this, leave, room] {
            walk(leave == Way::slideUp ? Footsteps::stonePath : Footsteps::gravel, leave, room);
        }).name = name;
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeLighthousePath(Game& game) {
    return std::make_unique<LighthousePath>(game);
}

}  // namespace velmoria::game
