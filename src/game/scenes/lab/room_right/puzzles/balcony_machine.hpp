// The balcony machine's panel: six dials in two rows of three, turned a quarter at a time, and six
// connectors laid into the joints between neighbouring dials. A joint takes a connector of its
// shape only while both dials beside it point their notches at it, and a dial beside a filled
// joint is held fast. Two layouts, the green and the yellow, each light a lamp. The puzzle screen
// and the balcony's miniature both draw from it.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/geometry.hpp"
#include "game/tables/fields.hpp"

namespace velmoria::game {

class BalconyMachine {
public:
    static constexpr int dialCount = 6;
    static constexpr int connectorCount = 6;
    static constexpr int jointCount = 7;

    enum class Shape { plus, horizontal, vertical };
    enum class Lamp { green, yellow };

    // Dials 1 to 3 on the top row, 4 to 6 below, left to right.
    static constexpr engine::Point dialCentre(int dial) {
        constexpr double across[] = {342, 512, 682};
        constexpr double down[] = {299, 469};
        return {across[(dial - 1) % 3], down[(dial - 1) / 3]};
    }
    // Connector n rests here at first: the plus, the bar and the upright on the left, again on the right.
    static constexpr engine::Point parkingSpot(int connector) {
        constexpr double down[] = {258, 384, 509};
        return {connector <= 3 ? 198.0 : 826.0, down[(connector - 1) % 3]};
    }
    static constexpr Shape shapeOf(int connector) {
        constexpr Shape shapes[] = {Shape::plus, Shape::horizontal, Shape::vertical};
        return shapes[(connector - 1) % 3];
    }

    // A joint between two dials, and the turns (degrees clockwise, notch up at 0) at which both
    // notches point at it.
    struct Joint {
        engine::Point at;
        int firstDial;
        int firstTurn;
        int secondDial;
        int secondTurn;
        Shape runs;  // horizontal between dials of a row, vertical between the rows
    };
    static const std::array<Joint, jointCount>& joints();
    static std::optional<int> jointAt(engine::Point point);

    // The saved state. One that does not hold six quarter turns and six connectors on six
    // different rest points (damaged, or from elsewhere) reads as the machine's start.
    static BalconyMachine fromSaved(std::span<const int> turns, std::span<const Point> connectors);
    static BalconyMachine start();

    int turn(int dial) const { return turns_.at(static_cast<std::size_t>(dial - 1)); }
    engine::Point connector(int number) const { return connectors_.at(static_cast<std::size_t>(number - 1)); }
    std::vector<int> savedTurns() const { return {turns_.begin(), turns_.end()}; }
    std::vector<Point> savedConnectors() const;

    // A point some connector rests on.
    bool isTaken(engine::Point point) const;
    // A dial beside a filled joint cannot turn.
    bool isDialHeld(int dial) const;
    // A quarter turn clockwise, four of them back to 0; a held dial stays.
    bool turnDial(int dial);
    // Where a connector may be dropped: every parking spot, and the joints its shape fits.
    static std::vector<engine::Point> candidates(int connector);
    // Whether a connector may rest on the point now: a free spot, or a free joint of its shape
    // whose dials both point at it.
    bool admits(int connector, engine::Point point) const;
    bool jointReady(int joint) const;
    void place(int connector, engine::Point point) {
        connectors_.at(static_cast<std::size_t>(connector - 1)) = point;
    }

    // The lamp whose layout stands, if either does (they never stand at once).
    std::optional<Lamp> litLayout() const;
    // The joints a lamp's layout fills, with the shape each takes.
    struct Filled {
        engine::Point at;
        Shape shape;
    };
    static std::array<Filled, 3> layout(Lamp lamp);

private:
    std::array<int, dialCount> turns_{};
    std::array<engine::Point, connectorCount> connectors_{};
};

}  // namespace velmoria::game
