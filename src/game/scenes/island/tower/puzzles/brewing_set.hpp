// The brewing table's rules: six parts put in their places in any order, lit with the matches once
// all stand ready, and the glowing liquid taken from the beaker. What a touch on each place of the
// table comes to, given what is already there and what the player holds; the table close-up and the
// lab room's view of it both draw from the same steps.
#pragma once

#include <array>
#include <string_view>

#include "game/tables/table_languages.hpp"
#include "game/tables/table_steps.hpp"

namespace velmoria::game {

enum class BrewingPart { gasBottle, gasTube, burner, blueLiquid, feather, edelweiss };
inline constexpr std::array<BrewingPart, 6> brewingParts{BrewingPart::gasBottle, BrewingPart::gasTube,
                                                         BrewingPart::burner,    BrewingPart::blueLiquid,
                                                         BrewingPart::feather,   BrewingPart::edelweiss};

// The places a touch can begin on: the bottle's corner, the burner under the flask, the flask's ring,
// the strainer up on the right and the beaker.
enum class TablePlace { gas, burner, flask, strainer, beaker };

// The satchel item that is this part.
std::string_view itemOf(BrewingPart part);
// The step that records the part in its place.
bool Steps::*placedStep(BrewingPart part);

struct BrewingSet {
    std::array<bool, brewingParts.size()> placed{};
    bool brewed = false;
    bool liquidTaken = false;

    static BrewingSet fromSteps(const Steps& steps);
    bool has(BrewingPart part) const { return placed.at(static_cast<std::size_t>(part)); }
    bool isComplete() const;
};

struct TableAnswer {
    enum class Kind { nothing, place, brew, takeLiquid, say, wrongItem };
    Kind kind = Kind::nothing;
    BrewingPart part = BrewingPart::gasBottle;  // the part put in place
    Text text = Text::noMoreUse;                // the line said

    friend bool operator==(const TableAnswer&, const TableAnswer&) = default;
};

// The first rule of the place that fits; `selected` is the item in hand ("" for none).
TableAnswer answerTouch(const BrewingSet& set, TablePlace place, std::string_view selected);

}  // namespace velmoria::game
