// The steps that remember each of the hub table's book dials, shared by the hidden room and its table.
#pragma once

#include "game/scenes/house/puzzles/book_dials.hpp"
#include "game/tables/table_steps.hpp"

namespace velmoria::game {

struct BookDialSteps {
    bool* placed;  // none for the lighthouse dial, which stands on the table from the start
    bool& turned;
};

inline BookDialSteps stepsOf(Steps& steps, BookDial dial) {
    switch (dial) {
        case BookDial::lighthouse:
            return {nullptr, steps.houseLibraryHiddenRoomLighthouseBookDialTurned};
        case BookDial::submarine:
            return {&steps.houseLibraryHiddenRoomSubmarineBookDialPlaced,
                    steps.houseLibraryHiddenRoomSubmarineBookDialTurned};
        case BookDial::acropolis:
            return {&steps.houseLibraryHiddenRoomAcropolisBookDialPlaced,
                    steps.houseLibraryHiddenRoomAcropolisBookDialTurned};
        case BookDial::zeppelin:
            break;
    }
    return {&steps.houseLibraryHiddenRoomZeppelinBookDialPlaced,
            steps.houseLibraryHiddenRoomZeppelinBookDialTurned};
}

inline BookDialTable bookDialsOf(Steps& steps) {
    std::array<DialState, 4> states{};
    for (auto dial : BookDialTable::dials) {
        const auto saved = stepsOf(steps, dial);
        states[static_cast<std::size_t>(dial)] = saved.turned                    ? DialState::turned
                                                 : saved.placed && *saved.placed ? DialState::placed
                                                                                 : DialState::absent;
    }
    return BookDialTable(states);
}

}  // namespace velmoria::game
