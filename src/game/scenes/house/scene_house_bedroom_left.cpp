// The left bedroom, where the wood box waits.
#include "game/scenes/house/house.hpp"

namespace velmoria::game {
namespace {

// Offers one picture to take and an exit on the right. build() hands pickup() the flag
// steps.itemWoodBoxTaken, and restore() reads the same flag, so a box that was already taken stays
// hidden when the room is restored.
class BedroomLeft final : public Room {
public:
    explicit BedroomLeft(Game& owner) : Room(owner, house::bedroomLeft) {}

private:
    engine::Picture* woodBox = nullptr;

    void build() override {
        background();
        woodBox = &item("wood_box");
        edge(Side::right, house::upstairsHallway.name, "rightEdge");
        pickup(*woodBox, steps.itemWoodBoxTaken, Text::takeWoodBox);
    }

    void restore() override { setShown(*woodBox, !steps.itemWoodBoxTaken); }
};

}  // namespace

std::unique_ptr<engine::Scene> makeBedroomLeft(Game& game) {
    return std::make_unique<BedroomLeft>(game);
}

}  // namespace velmoria::game
