// The basement under the tower: the inventor's store, where the movie reel for the theatre's
// projector and a large gear for the lab under the sea wait among things of no use.
#include "game/scenes/island/house/island_house.hpp"

namespace velmoria::game {
namespace {

// The stairs climb along the left wall: their touch area is a slanted strip along the flight.
constexpr engine::Size stairFlight{560, 130};
constexpr double stairFlightTurn = -70;
constexpr engine::Box stairFlightUnplaced{120, 200, 200, 300};

class Basement final : public Room {
public:
    explicit Basement(Game& owner) : Room(owner, island::houseBasement) {}

private:
    engine::Picture* movieReel = nullptr;
    engine::Picture* gear = nullptr;

    void build() override {
        background();
        const engine::Box flight = places().box("stairs").value_or(stairFlightUnplaced);
        auto& flightArea = areaCentredAt(centreOf(flight), stairFlight, {}, stairFlightTurn);
        flightArea.name = "stairs";
        stairs(flightArea, Floor::up, island::houseTowerStairs.name);
        area("storedLeft", [this] { say(Text::noUseOfThese); });
        area("storedRight", [this] { say(Text::noUseOfThese); });
        movieReel = &item("movie_reel");
        gear = &item("large_metal_gear");
        pickup(*movieReel, steps.itemMovieReelTaken, Text::takeMovieReel);
        pickup(*gear, steps.itemLargeMetalGearTaken, Text::takeLargeMetalGear);
    }

    void restore() override {
        setShown(*movieReel, !steps.itemMovieReelTaken);
        setShown(*gear, !steps.itemLargeMetalGearTaken);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeIslandHouseBasement(Game& game) {
    return std::make_unique<Basement>(game);
}

}  // namespace velmoria::game
