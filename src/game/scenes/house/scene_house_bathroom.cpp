// The bathroom: a hand mirror by the basin, and the tub, still full.
#include "game/scenes/house/house.hpp"

namespace velmoria::game {
namespace {

class Bathroom final : public Room {
public:
    explicit Bathroom(Game& owner) : Room(owner, house::bathroom) {}

private:
    engine::Picture* mirror = nullptr;

    void build() override {
        background();
        mirror = &item("hand_mirror");
        edge(Side::left, house::upstairsHallway.name, "leftEdge");
        // Not a zoom: the tub is seen from where the player stands.
        area("tub", [this] { go(Way::fade, house::bathroomTub.name); });
        pickup(*mirror, steps.itemHandMirrorTaken, Text::takeHandMirror);
    }

    void restore() override { setShown(*mirror, !steps.itemHandMirrorTaken); }
};

}  // namespace

std::unique_ptr<engine::Scene> makeBathroom(Game& game) {
    return std::make_unique<Bathroom>(game);
}

}  // namespace velmoria::game
