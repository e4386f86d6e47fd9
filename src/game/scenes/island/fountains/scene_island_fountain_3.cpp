// Fountain 3, the trail's dead end: its monkey covers its eyes in the painted pattern, and its water
// runs on down to the mill.
#include "game/scenes/island/fountains/fountain_room.hpp"

namespace velmoria::game {
namespace {

constexpr FountainInfo fountain3{
    island::fountain3, 3, 300, false, &Steps::islandFountain2Running, island::millOutside.name, {430, 330}};

class Fountain3 final : public FountainRoom {
public:
    explicit Fountain3(Game& owner) : FountainRoom(owner, fountain3) {}

private:
    void buildOwnAreas() override {
        // The way back leaves without a sound of footsteps, unlike the other fountains' edges.
        areaCentredAt({100, 430}, {190, 420}, [this] { go(Way::slideRight, island::trail2.name); }).name =
            "leftEdge";
        areaCentredAt({160, 170}, {300, 75}, [this] { touchAqueduct(); }).name = "aqueduct";
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeFountain3(Game& game) {
    return std::make_unique<Fountain3>(game);
}

}  // namespace velmoria::game
