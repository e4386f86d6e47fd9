// Fountain 1, where the island begins: the monkey covers its ears in the painted pattern, the
// time warp at the left leads home to the hub, and the trail runs off to the right.
#include "game/scenes/island/fountains/fountain_room.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr FountainInfo fountain1{
    island::fountain1, 1, 299, false, &Steps::islandHouseCaveLeverMoved, island::fountain2.name, {470, 330}};

class Fountain1 final : public FountainRoom {
public:
    explicit Fountain1(Game& owner) : FountainRoom(owner, fountain1) {}

private:
    void buildOwnPictures() override { timeWarp(); }

    void buildOwnAreas() override {
        timeWarpHome();
        areaCentredAt({920, 430}, {190, 420}, [this] {
            walk(Footsteps::gravel, Way::slideLeft, island::trail1.name);
        }).name = "rightEdge";
        areaCentredAt({800, 170}, {430, 75}, [this] { touchAqueduct(); }).name = "aqueduct";
    }

    std::optional<PerchedBirdsLayout> birds() const override {
        return PerchedBirdsLayout{
            {{"images/objects_core/obj_bird_1.png", {472, 501}, {113, 117}, FlyingSheet::left, {274, -10}},
             {"images/objects_core/obj_bird_2.png", {602, 760}, {198, 200}, FlyingSheet::left, {459, -10}},
             {"images/objects_core/obj_bird_3.png", {800, 897}, {194, 198}, FlyingSheet::right, {971, -10}}},
            birdScale,
            birdEndScale};
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeFountain1(Game& game) {
    return std::make_unique<Fountain1>(game);
}

}  // namespace velmoria::game
