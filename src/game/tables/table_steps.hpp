// The player's progress: one flag per story and puzzle step, saved whole to "table_steps.json".
// Each fountain's monkey starts on one of its three faces, none of them the one that opens the cave.
#pragma once

#include <string>

#include "game/tables/fields.hpp"
#include "game/tables/steps_list.hpp"
#include "game/tables/table_settings.hpp"

namespace velmoria::game {

struct Steps {
#define VELMORIA_STEPS_MEMBER(name, start) bool name = start;
    VELMORIA_STEPS(VELMORIA_STEPS_MEMBER)
#undef VELMORIA_STEPS_MEMBER

    // Steps a newer or older game saved that this one does not know; saved back untouched.
    Json otherKeys = Json::object();

    bool operator==(const Steps&) const = default;
};

inline Steps defaultSteps() {
    return Steps{};
}

// A flag of the record by its saved name, for the few places that hold a name rather than a member
// (the fast-travel tooltip keys); nullptr for a name the game does not know.
bool* stepNamed(Steps& steps, std::string_view name);
const bool* stepNamed(const Steps& steps, std::string_view name);
std::size_t stepCount();

Json toJson(const Steps& steps);
// A saved object read key by key: a flag that is not true or false keeps its new-game value.
Steps stepsFromJson(const Json& json, ReadReport* report = nullptr);

}  // namespace velmoria::game
