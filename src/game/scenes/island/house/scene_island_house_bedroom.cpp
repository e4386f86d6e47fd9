// The inventor's bedroom, entered from the hall: the bed, and the bench at its foot whose lid lifts
// at the first tap to show the telescope inside.
#include "game/scenes/island/house/island_house.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Point benchFocus{895, 357};
constexpr double benchZoom = 4;

class Bedroom final : public Room {
public:
    explicit Bedroom(Game& owner) : Room(owner, island::houseBedroom) {}

private:
    engine::Picture* benchLifted = nullptr;

    void build() override {
        background();
        benchLifted = &picture("images/objects/obj_island_house_bedroom_bench_lifted.jpg", Start::hidden);
        edge(Side::left, island::houseUpstairsHall.name, "leftEdge", Way::fade);
        area("bed", [this] { say(Text::islandLighthouseBed); });
        area("bench", [this] { touchBench(); });
    }

    void restore() override { setShown(*benchLifted, steps.islandHouseBedroomBenchLifted); }

    void touchBench() {
        if (steps.islandHouseBedroomBenchLifted)
            return zoomInto(island::houseBedroomBench.name, benchFocus, benchZoom);
        sound(Sound::openCrate, 0.5);
        fadeIn(*benchLifted, 600ms);
        reach(steps.islandHouseBedroomBenchLifted);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeIslandHouseBedroom(Game& game) {
    return std::make_unique<Bedroom>(game);
}

}  // namespace velmoria::game
