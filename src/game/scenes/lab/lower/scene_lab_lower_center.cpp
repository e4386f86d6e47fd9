// The lower level's middle room, at the foot of the ladder down from the hall's floor door: the
// left and right rooms open off it, and the ladder leads back up.
#include "game/scenes/lab/lower/lower.hpp"

namespace velmoria::game {
namespace {

class LowerCenter final : public LowerRoom {
public:
    explicit LowerCenter(Game& owner) : LowerRoom(owner, lab::lowerCenter) {}

private:
    void build() override {
        underSea();
        background();
        areaCentredAt({90, 300}, {170, 400}, [this] { go(Way::slideRight, lab::lowerLeft.name); }).name =
            "leftEdge";
        areaCentredAt({935, 300}, {170, 400}, [this] { go(Way::slideLeft, lab::lowerRight.name); }).name =
            "rightEdge";
        areaCentredAt({512, 250}, {180, 500}, [this] { climb(Way::slideDown, lab::hall.name, 0.5); }).name =
            "ladder";
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeLabLowerCenter(Game& game) {
    return std::make_unique<LowerCenter>(game);
}

}  // namespace velmoria::game
