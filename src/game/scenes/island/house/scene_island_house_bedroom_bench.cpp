// The bench at the bedroom's foot, close up with its lid raised: the inventor's telescope lies
// inside, wanted at the mountain overlook.
#include "game/scenes/island/house/island_house.hpp"

namespace velmoria::game {
namespace {

class BedroomBench final : public CloseUp {
public:
    explicit BedroomBench(Game& owner)
        : CloseUp(owner, island::houseBedroomBench, island::houseBedroom.name) {}

private:
    engine::Picture* telescope = nullptr;

    void build() override {
        background();
        telescope = &item("telescope");
        pickup(*telescope, steps.itemTelescopeTaken, Text::takeTelescope);
        addBackButton();
    }

    void restore() override { setShown(*telescope, !steps.itemTelescopeTaken); }
};

}  // namespace

std::unique_ptr<engine::Scene> makeIslandHouseBedroomBench(Game& game) {
    return std::make_unique<BedroomBench>(game);
}

}  // namespace velmoria::game
