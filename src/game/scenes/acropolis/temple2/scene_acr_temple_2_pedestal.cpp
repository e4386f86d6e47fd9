// The pedestal of temple 2 close up, once its small cage has risen: the zeppelin dial, to take.
#include "game/scenes/acropolis/temple2/temple2.hpp"

namespace velmoria::game {
namespace {

constexpr engine::Point dialAt{507, 440};

class Pedestal final : public CloseUp {
public:
    explicit Pedestal(Game& owner) : CloseUp(owner, acropolis::temple2Pedestal, acropolis::temple2) {}

private:
    engine::Picture* dial = nullptr;

    void build() override {
        background();
        dial = &itemAt("brass_dial_zeppelin", dialAt);
        pickup(*dial, steps.itemBrassDialZeppelinTaken, Text::takeBrassDial);
        addBackButton();
    }

    void restore() override { setShown(*dial, !steps.itemBrassDialZeppelinTaken); }
};

}  // namespace

std::unique_ptr<engine::Scene> makeAcrTemple2Pedestal(Game& game) {
    return std::make_unique<Pedestal>(game);
}

}  // namespace velmoria::game
