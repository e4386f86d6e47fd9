// Reading and writing the steps record by the names of its members.
#include "game/tables/table_steps.hpp"

#include <unordered_map>

namespace velmoria::game {

namespace {

// Turns the progress record into a JSON object and back, finding each flag by the text of its
// member name. One table of member pointers serves lookup, counting and the search for missing
// keys, while writing expands the same step list directly. Unknown keys travel from reading to
// writing through otherKeys.
const std::unordered_map<std::string_view, bool Steps::*>& members() {
    static const std::unordered_map<std::string_view, bool Steps::*> byName = {
#define VELMORIA_STEPS_ENTRY(member, start) {#member, &Steps::member},
        VELMORIA_STEPS(VELMORIA_STEPS_ENTRY)
#undef VELMORIA_STEPS_ENTRY
    };
    return byName;
}

}  // namespace

bool* stepNamed(Steps& steps, std::string_view name) {
    const auto found = members().find(name);
    return found == members().end() ? nullptr : &(steps.*(found->second));
}

const bool* stepNamed(const Steps& steps, std::string_view name) {
    // The cast is sound because the lookup only forms an address, and the caller gets it back as
    // const.
    return stepNamed(const_cast<Steps&>(steps), name);
}

std::size_t stepCount() {
    return members().size();
}

Json toJson(const Steps& steps) {
    // Starts from the unknown keys, so a flag the game does know overwrites any entry of the same
    // name.
    Json json = steps.otherKeys.is_object() ? steps.otherKeys : Json::object();
#define VELMORIA_STEPS_WRITE(member, start) json[#member] = steps.member;
    VELMORIA_STEPS(VELMORIA_STEPS_WRITE)
#undef VELMORIA_STEPS_WRITE
    return json;
}

Steps stepsFromJson(const Json& json, ReadReport* report) {
    Steps steps;
    // Anything but an object gives the new-game record and leaves the report untouched.
    if (!json.is_object())
        return steps;
    for (const auto& [key, value] : json.items()) {
        bool* flag = stepNamed(steps, key);
        if (!flag) {
            if (fields::isKeepable(value))
                steps.otherKeys[key] = value;
            continue;
        }
        if (value.is_boolean())
            *flag = value.get<bool>();
        else if (report)
            report->repairedKeys.push_back(key);
    }
    // A repaired key is present in the object, so it is never listed here as well. The table is
    // unordered, so the names come in no fixed order.
    if (report)
        for (const auto& [name, member] : members())
            if (!json.contains(name))
                report->missingKeys.emplace_back(name);
    return steps;
}

}  // namespace velmoria::game
