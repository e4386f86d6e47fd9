// The tower room at the top of the island house: the inventor's lookout, where the gas tube and the
// flask of blue liquid wait for the brewing table, the corkboard holds his sketches of the temple's
// discs, the door on the right opens onto the balcony and the stairs go down at the lower left.
#include "game/scenes/island/tower/tower.hpp"

namespace velmoria::game {
namespace {

constexpr engine::Point corkboardFocus{694, 230};
constexpr double corkboardZoom = 4;

class HouseTower final : public Room {
public:
    explicit HouseTower(Game& owner) : Room(owner, island::houseTower) {}

private:
    engine::Picture* gasTube_ = nullptr;
    engine::Picture* flask_ = nullptr;

    void build() override {
        background();
        area("corkboard",
             [this] { zoomInto(island::houseTowerCorkboardClue.name, corkboardFocus, corkboardZoom); });
        area("balconyDoor", [this] { go(Way::slideLeft, island::houseTowerBalcony.name); });
        stairs(area("stairs", {}), Floor::down, island::houseTowerStairs.name);
        // Over the areas, so that a touch on an item takes it wherever they meet.
        gasTube_ = &item("gas_tube");
        flask_ = &item("blue_liquid_flask");
        pickup(*gasTube_, steps.itemGasTubeTaken, Text::takeGasTube);
        pickup(*flask_, steps.itemBlueLiquidFlaskTaken, Text::takeBlueLiquid);
    }

    void restore() override {
        setShown(*gasTube_, !steps.itemGasTubeTaken);
        setShown(*flask_, !steps.itemBlueLiquidFlaskTaken);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeHouseTower(Game& game) {
    return std::make_unique<HouseTower>(game);
}

}  // namespace velmoria::game
