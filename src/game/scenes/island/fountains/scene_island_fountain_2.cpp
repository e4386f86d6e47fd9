// Fountain 2, between the two trails: its monkey covers its mouth in the painted pattern, so its
// jaw slides down behind its hands when the water comes.
#include "game/scenes/island/fountains/fountain_room.hpp"

namespace velmoria::game {
namespace {

// Describes the middle fountain to FountainRoom, which does the statue and water work, and adds
// its birds and its ways out. The values follow FountainInfo's order: the jaw rests at 301 and has
// a mask, the water comes once fountain 1 runs, and it goes on to fountain 3.
constexpr FountainInfo fountain2{island::fountain2,      2,         301, true, &Steps::islandFountain1Running,
                                 island::fountain3.name, {470, 330}};

class Fountain2 final : public FountainRoom {
public:
    explicit Fountain2(Game& owner) : FountainRoom(owner, fountain2) {}

private:
    std::optional<PerchedBirdsLayout> birds() const override {
        return PerchedBirdsLayout{
            {{"images/objects_core/obj_bird_3.png", {195, 360}, {202, 204}, FlyingSheet::left, {100, -10}},
             {"images/objects_core/obj_bird_1.png", {474, 494}, {120, 122}, FlyingSheet::right, {690, -10}},
             {"images/objects_core/obj_bird_2.png", {624, 840}, {200, 202}, FlyingSheet::right, {950, -10}}},
            birdScale,
            birdEndScale};
    }

    // Areas are given by centre and size: the left edge spans x 5 to 195 and y 220 to 640. The
    // aqueduct areas end at y 207.5, so they stay clear of both edges.
    void buildOwnAreas() override {
        areaCentredAt({100, 430}, {190, 420}, [this] {
            walk(Footsteps::gravel, Way::slideRight, island::trail1.name);
        }).name = "leftEdge";
        areaCentredAt({930, 430}, {190, 420}, [this] {
            walk(Footsteps::gravel, Way::slideLeft, island::trail2.name);
        }).name = "rightEdge";
        areaCentredAt({210, 170}, {400, 75}, [this] { touchAqueduct(); }).name = "aqueductLeft";
        areaCentredAt({800, 170}, {430, 75}, [this] { touchAqueduct(); }).name = "aqueductRight";
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeFountain2(Game& game) {
    return std::make_unique<Fountain2>(game);
}

}  // namespace velmoria::game
