// The brewing table's rules, place by place, in the order the table answers them.
#include "game/scenes/island/tower/puzzles/brewing_set.hpp"

#include <algorithm>

namespace velmoria::game {

namespace {

// Keeps a part's satchel item and its saved step in one row, so the two lookups cannot drift
// apart.
struct PartRecord {
    std::string_view item;
    bool Steps::*step;
};

// Rows are found by the enum's value, so they must stand in BrewingPart's order. A row left out
// would still compile, and leave an empty item name and a null step at the end.
constexpr std::array<PartRecord, brewingParts.size()> records{{
    {"gas_bottle", &Steps::islandHouseLabGasBottlePlaced},
    {"gas_tube", &Steps::islandHouseLabGasTubePlaced},
    {"gas_burner", &Steps::islandHouseLabBurnerPlaced},
    {"blue_liquid_flask", &Steps::islandHouseLabBlueLiquidPlaced},
    {"feather", &Steps::islandHouseLabFeatherPlaced},
    {"edelweiss", &Steps::islandHouseLabEdelweissPlaced},
}};

const PartRecord& recordOf(BrewingPart part) {
    return records.at(static_cast<std::size_t>(part));
}

TableAnswer nothing() {
    return {};
}
TableAnswer place(BrewingPart part) {
    return {.kind = TableAnswer::Kind::place, .part = part};
}
TableAnswer say(Text text) {
    return {.kind = TableAnswer::Kind::say, .text = text};
}
TableAnswer wrongItem() {
    return {.kind = TableAnswer::Kind::wrongItem};
}

// Works out the answer to a single touch and changes nothing itself; the caller carries the answer
// out. It keeps a reference to the set and a view of the item's name, so it must not outlive
// either.
class Touch {
public:
    Touch(const BrewingSet& set, std::string_view selected) : set_(set), selected_(selected) {}

    bool holding(BrewingPart part) const { return selected_ == itemOf(part); }
    bool holding(std::string_view item) const { return selected_ == item; }
    bool holdingAnything() const { return !selected_.empty(); }
    bool has(BrewingPart part) const { return set_.has(part); }
    bool brewed() const { return set_.brewed; }
    bool gasReady() const { return has(BrewingPart::gasBottle) && has(BrewingPart::gasTube); }

    // The order decides the answer. With the bottle in place and the tube missing, a held tube is
    // placed, but a held feather is told something is missing, not that it is the wrong item. With
    // only the tube in place, a held bottle is still accepted, as that check comes before the
    // hint.
    TableAnswer gas() const {
        if (brewed())
            return nothing();
        if (holding(BrewingPart::gasTube))
            return place(BrewingPart::gasTube);
        if (gasReady())
            return say(Text::islandHouseLabBottleConnected);
        if (has(BrewingPart::gasBottle))
            return say(Text::somethingAppearsToBeMissing);
        if (holding(BrewingPart::gasBottle))
            return place(BrewingPart::gasBottle);
        if (holdingAnything())
            return wrongItem();
        if (has(BrewingPart::gasTube))
            return say(Text::somethingAppearsToBeMissing);
        return nothing();
    }

    // The burner's place also accepts the bottle and the tube, so all three gas parts can be set
    // down from here.
    TableAnswer burner() const {
        if (brewed())
            return say(Text::noMoreUse);
        for (auto part : {BrewingPart::gasBottle, BrewingPart::burner, BrewingPart::gasTube})
            if (holding(part))
                return place(part);
        if (holding("matches")) {
            // The matches light nothing until the tube or the burner shows where the flame goes;
            // once either does, the missing pieces are named, and a set lacking only its bottle
            // has no gas to light.
            const bool allButBottle = std::all_of(brewingParts.begin() + 1, brewingParts.end(),
                                                  [this](auto part) { return has(part); });
            // Matches with only the tube placed are told they cannot light it; with all six parts
            // placed they brew. With all but the bottle, both checks fail and the matches end as a
            // wrong item below.
            if ((has(BrewingPart::gasTube) || has(BrewingPart::burner)) && !allButBottle)
                return say(Text::islandHouseLabBurnerCanNotLite);
            if (allButBottle && has(BrewingPart::gasBottle))
                return {.kind = TableAnswer::Kind::brew};
        }
        // Asked before the wrong-item check, so with bottle and tube in place even an unrelated
        // held item hears that the burner is not lit.
        if (gasReady())
            return say(Text::islandHouseLabBurnerNotLit);
        if (holdingAnything())
            return wrongItem();
        return say(Text::somethingAppearsToBeMissing);
    }

    TableAnswer flask() const {
        if (brewed())
            return nothing();
        if (has(BrewingPart::blueLiquid))
            return say(Text::islandHouseLabBoilerReady);
        if (holding(BrewingPart::blueLiquid))
            return place(BrewingPart::blueLiquid);
        if (holdingAnything())
            return wrongItem();
        return say(Text::appearsSomethingGoesHere);
    }

    // The plants go in one by one, in either order. With the feather in and the edelweiss held,
    // the edelweiss is placed; any other held item is wrong, and an empty hand gets the hint.
    TableAnswer strainer() const {
        if (brewed())
            return nothing();
        if (has(BrewingPart::feather) && has(BrewingPart::edelweiss))
            return say(Text::islandHouseLabStrainerReady);
        // Either plant goes in first; a second of the same kind is not in the satchel to give.
        for (auto part : {BrewingPart::feather, BrewingPart::edelweiss})
            if (holding(part) && !has(part))
                return place(part);
        if (holdingAnything())
            return wrongItem();
        return say(Text::islandHouseLabStrainerItemsMissing);
    }

    // The taken liquid is asked about before the brew, since both can be set at once and the
    // liquid would otherwise be offered again. The held item plays no part here.
    TableAnswer beaker() const {
        if (set_.liquidTaken)
            return nothing();
        if (brewed())
            return {.kind = TableAnswer::Kind::takeLiquid};
        return say(Text::beakerEmpty);
    }

private:
    const BrewingSet& set_;
    std::string_view selected_;
};

}  // namespace

std::string_view itemOf(BrewingPart part) {
    return recordOf(part).item;
}

// Gives a pointer to member, not a value, so the caller can read or set the step on its own Steps.
bool Steps::*placedStep(BrewingPart part) {
    return recordOf(part).step;
}

// A snapshot: steps that change afterwards do not reach it, so build a new one for each answer
// that must be current.
BrewingSet BrewingSet::fromSteps(const Steps& steps) {
    BrewingSet set;
    for (auto part : brewingParts) set.placed.at(static_cast<std::size_t>(part)) = steps.*placedStep(part);
    set.brewed = steps.islandHouseLabBeakerLiquidFull;
    set.liquidTaken = steps.itemGlowingLiquidTaken;
    return set;
}

bool BrewingSet::isComplete() const {
    return std::all_of(placed.begin(), placed.end(), [](bool here) { return here; });
}

TableAnswer answerTouch(const BrewingSet& set, TablePlace place, std::string_view selected) {
    const Touch touch(set, selected);
    switch (place) {
        case TablePlace::gas:
            return touch.gas();
        case TablePlace::burner:
            return touch.burner();
        case TablePlace::flask:
            return touch.flask();
        case TablePlace::strainer:
            return touch.strainer();
        case TablePlace::beaker:
            return touch.beaker();
    }
    // Reached only by a value outside the listed places; the switch has no default, so compilers
    // can warn when a new place is not handled.
    return nothing();
}

}  // namespace velmoria::game
