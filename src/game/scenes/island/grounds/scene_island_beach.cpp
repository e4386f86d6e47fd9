// The beach: surf on the rocks, the boarded mine entrance up the cliff and the path along the
// shore to the mill. A fishing net lies washed up on the sand.
#include "game/scenes/island/grounds/grounds.hpp"

namespace velmoria::game {
namespace {

constexpr engine::Point mineFocus{250, 166};
constexpr engine::Point netAt{203, 462};

class Beach final : public Room {
public:
    explicit Beach(Game& owner) : Room(owner, island::beach) {}

private:
    engine::Picture* boards = nullptr;
    engine::Picture* net = nullptr;

    void build() override {
        background();
        waterShimmer(
            {"images/objects/obj_island_beach_water_1.jpg", "images/objects/obj_island_beach_water_2.jpg",
             "images/objects/obj_island_beach_water_3.jpg", "images/objects/obj_island_beach_water_4.jpg"});
        ambienceLoop(Sound::ambienceWaterSplashing, 0.5);
        randomBirdCall();
        boards = &picture("images/objects/obj_island_beach_mine_boards.jpg");
        // The entrance leads to the mine outside whether or not its boards still stand.
        areaCentredAt({270, 240}, {230, 220}, [this] {
            walkInto(Footsteps::gravel, island::mineOutside.name, mineFocus, 4);
        }).name = "mineEntrance";
        areaCentredAt({820, 270}, {430, 220}, [this] {
            walk(Footsteps::gravel, Way::slideLeft, island::millOutside.name);
        }).name = "millPath";
        net = &itemAt("net", netAt);
        pickup(*net, steps.itemNetTaken, Text::takeNet);
    }

    void restore() override {
        setShown(*boards, !steps.islandMineOutsideBoardsRemoved);
        setShown(*net, !steps.itemNetTaken);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeBeach(Game& game) {
    return std::make_unique<Beach>(game);
}

}  // namespace velmoria::game
