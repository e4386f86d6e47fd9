// Reading the studio's places files.
#include "game/forms/places.hpp"

#include <nlohmann/json.hpp>

namespace velmoria::game {

namespace {

// Turns the text of a places file into two maps of boxes and looks them up by name. Parsing fails
// as a whole only when the text is not a JSON object; an absent section is skipped, and so is a
// box that lacks a numeric side. No half-filled box therefore reaches the maps.
std::optional<engine::Box> readBox(const nlohmann::json& json) {
    if (!json.is_object())
        return std::nullopt;
    engine::Box box;
    for (auto [key, side] : {std::pair{"x", &box.x}, std::pair{"y", &box.y}, std::pair{"width", &box.width},
                             std::pair{"height", &box.height}}) {
        const auto found = json.find(key);
        if (found == json.end() || !found->is_number())
            return std::nullopt;
        *side = found->get<double>();
    }
    return box;
}

}  // namespace

std::optional<Places> Places::parse(std::string_view text) {
    // The false turns exceptions off: malformed text yields a discarded value, which fails the
    // object test below.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object())
        return std::nullopt;
    Places places;
    for (auto [key, boxes] : {std::pair{"pictures", &places.pictures_}, std::pair{"boxes", &places.boxes_}}) {
        const auto section = json.find(key);
        if (section == json.end() || !section->is_object())
            continue;
        for (const auto& [name, value] : section->items())
            if (auto box = readBox(value))
                boxes->insert_or_assign(name, *box);
    }
    return places;
}

// On a name both hold, the other's box wins; names found only here stay.
void Places::merge(const Places& other) {
    for (const auto& [name, box] : other.pictures_) pictures_.insert_or_assign(name, box);
    for (const auto& [name, box] : other.boxes_) boxes_.insert_or_assign(name, box);
}

std::optional<engine::Box> Places::find(const Boxes& boxes, std::string_view name) {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    const auto found = boxes.find(name);
    if (found == boxes.end())
        return std::nullopt;
    return found->second;
}

}  // namespace velmoria::game
