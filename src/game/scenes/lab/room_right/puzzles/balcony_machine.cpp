// The balcony machine's rules.
#include "game/scenes/lab/room_right/puzzles/balcony_machine.hpp"

#include <algorithm>

namespace velmoria::game {

// Holds the rules for dials that turn by quarters and connectors that stand on parking spots or on
// joints between two dials. Each joint here gives its point, the turn it needs from both dials and
// the way it runs: the first needs dial 1 at 90 and dial 2 at 270. candidates narrows the points
// by shape, admits adds the dials' turns and what is taken, and a filled joint then holds its
// dials still. fromSaved puts a saved layout through the same rules, and litLayout reads the lamp
// from the result.
const std::array<BalconyMachine::Joint, BalconyMachine::jointCount>& BalconyMachine::joints() {
    // The row joints stand one unit above the top dials' centres, where the bevels put them.
    static constexpr std::array<Joint, jointCount> all{{
        {{427, 298}, 1, 90, 2, 270, Shape::horizontal},
        {{597, 298}, 2, 90, 3, 270, Shape::horizontal},
        {{427, 469}, 4, 90, 5, 270, Shape::horizontal},
        {{597, 469}, 5, 90, 6, 270, Shape::horizontal},
        {{342, 384}, 1, 180, 4, 0, Shape::vertical},
        {{512, 384}, 2, 180, 5, 0, Shape::vertical},
        {{682, 384}, 3, 180, 6, 0, Shape::vertical},
    }};
    return all;
}

// The match is exact, so a point one unit off counts as no joint; callers must pass points taken
// from the tables.
std::optional<int> BalconyMachine::jointAt(engine::Point point) {
    for (int index = 0; index < jointCount; ++index)
        if (joints()[static_cast<std::size_t>(index)].at == point)
            return index;
    return std::nullopt;
}

BalconyMachine BalconyMachine::start() {
    BalconyMachine machine;
    for (int number = 1; number <= connectorCount; ++number)
        machine.connectors_[static_cast<std::size_t>(number - 1)] = parkingSpot(number);
    return machine;
}

// One bad value drops the whole layout for a new one. The turns are read first because jointReady
// needs them when the connectors are checked.
BalconyMachine BalconyMachine::fromSaved(std::span<const int> turns, std::span<const Point> connectors) {
    if (turns.size() != dialCount || connectors.size() != connectorCount)
        return start();
    BalconyMachine machine;
    for (std::size_t index = 0; index < turns.size(); ++index) {
        if (turns[index] != 0 && turns[index] != 90 && turns[index] != 180 && turns[index] != 270)
            return start();
        machine.turns_[index] = turns[index];
    }
    for (std::size_t index = 0; index < connectors.size(); ++index) {
        const engine::Point point{connectors[index].x, connectors[index].y};
        const auto fits = candidates(static_cast<int>(index) + 1);
        // Connectors placed earlier in the loop count as taken, so two saved on one point are
        // refused.
        if (std::ranges::find(fits, point) == fits.end() || machine.isTaken(point))
            return start();
        if (const auto joint = jointAt(point); joint && !machine.jointReady(*joint))
            return start();
        machine.connectors_[index] = point;
    }
    return machine;
}

std::vector<Point> BalconyMachine::savedConnectors() const {
    std::vector<Point> saved;
    for (const auto& point : connectors_) saved.push_back({point.x, point.y});
    return saved;
}

bool BalconyMachine::isTaken(engine::Point point) const {
    return std::ranges::find(connectors_, point) != connectors_.end();
}

// A dial has two or three joints, and a connector on any of them is enough: dial 5 is held from
// {427, 469}, {597, 469} or {512, 384}.
bool BalconyMachine::isDialHeld(int dial) const {
    return std::ranges::any_of(joints(), [this, dial](const Joint& joint) {
        return (joint.firstDial == dial || joint.secondDial == dial) && isTaken(joint.at);
    });
}

bool BalconyMachine::turnDial(int dial) {
    if (isDialHeld(dial))
        return false;
    int& turn = turns_.at(static_cast<std::size_t>(dial - 1));
    // The remainder brings 270 + 90 back to 0, keeping to the four values fromSaved accepts.
    turn = (turn + 90) % 360;
    return true;
}

std::vector<engine::Point> BalconyMachine::candidates(int connector) {
    std::vector<engine::Point> points;
    for (int number = 1; number <= connectorCount; ++number) points.push_back(parkingSpot(number));
    const Shape shape = shapeOf(connector);
    for (const Joint& joint : joints())
        if (shape == Shape::plus || shape == joint.runs)
            points.push_back(joint.at);
    return points;
}

// The joint counts from 0, the dials from 1. No dial has two joints that ask the same turn of it,
// so it can serve only one filled joint at a time.
bool BalconyMachine::jointReady(int joint) const {
    const Joint& each = joints().at(static_cast<std::size_t>(joint));
    return turn(each.firstDial) == each.firstTurn && turn(each.secondDial) == each.secondTurn;
}

bool BalconyMachine::admits(int connector, engine::Point point) const {
    const auto fits = candidates(connector);
    // The connector's own point counts as taken too, so it is not admitted where it already
    // stands.
    if (std::ranges::find(fits, point) == fits.end() || isTaken(point))
        return false;
    const auto joint = jointAt(point);
    return !joint || jointReady(*joint);
}

std::array<BalconyMachine::Filled, 3> BalconyMachine::layout(Lamp lamp) {
    if (lamp == Lamp::green)
        return {{{{597, 298}, Shape::horizontal}, {{342, 384}, Shape::vertical}, {{597, 469}, Shape::plus}}};
    return {{{{342, 384}, Shape::plus}, {{512, 384}, Shape::vertical}, {{682, 384}, Shape::vertical}}};
}

// Connectors are matched by shape, not number, so any vertical one will do where a vertical is
// asked for. The dials are not looked at, which relies on joints being filled only when ready.
// Both layouts use {342, 384} with different shapes, so they cannot stand together and the order
// of the lamps does not matter.
std::optional<BalconyMachine::Lamp> BalconyMachine::litLayout() const {
    for (Lamp lamp : {Lamp::green, Lamp::yellow}) {
        const bool stands = std::ranges::all_of(layout(lamp), [this](const Filled& filled) {
            for (int number = 1; number <= connectorCount; ++number)
                if (connector(number) == filled.at && shapeOf(number) == filled.shape)
                    return true;
            return false;
        });
        if (stands)
            return lamp;
    }
    return std::nullopt;
}

}  // namespace velmoria::game
