// The balcony's nest, close up: empty until the player gives it the seed, which calls the red bird
// down to it; the bird leaves a feather behind for the brewing table. The seed also feeds the
// acropolis' bird, and it leaves the satchel only at the second of the two nests.
#include "game/scenes/island/tower/tower.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

class HouseTowerBalconyNest final : public CloseUp {
public:
    explicit HouseTowerBalconyNest(Game& owner)
        : CloseUp(owner, island::houseTowerBalconyNest, island::houseTowerBalcony) {}

private:
    engine::Picture* seeds_ = nullptr;
    engine::Picture* feather_ = nullptr;
    engine::Rectangle* nest_ = nullptr;

    void build() override {
        background();
        seeds_ = &picture("images/objects/obj_island_house_tower_balcony_nest_seeds.jpg", Start::hidden);
        feather_ = &item("feather", Start::hidden);
        pickup(*feather_, steps.itemFeatherTaken, Text::takeFeather);
        // Over the feather: once the bird has been, the nest takes no touches and they reach it.
        nest_ = &area("nest", [this] {
            useItem(
                "seed", [this] { placeTheSeed(); }, Text::whatKindOfBirdNest);
        });
        addBackButton();
    }

    void restore() override {
        if (steps.islandHouseTowerBalconyBirdFlewToNest) {
            setShown(*feather_, !steps.itemFeatherTaken);
            setLive(*nest_, false);
        }
    }

    void placeTheSeed() {
        beginSequenceToScene(LinkLock::lockRoom);
        reach(steps.islandHouseTowerBalconyNestSeedPlaced);
        if (steps.acrLedge2SeedsPlaced)
            game.inventory.removeItemFromInventory("seed");
        else
            game.inventory.clearSelectedItem();
        sound(Sound::itemInDish3);
        setShown(*seeds_, true);
        after(1000ms, [this] {
            game.preventPopups = true;
            finishSequence(Way::fade, island::houseTowerBalcony.name);
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeHouseTowerBalconyNest(Game& game) {
    return std::make_unique<HouseTowerBalconyNest>(game);
}

}  // namespace velmoria::game
