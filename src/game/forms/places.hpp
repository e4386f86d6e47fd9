// Where the studio put each picture and each thing whose touch area follows the art, read from
// the places file written beside a scene's pictures. A scene asks by name, never by number.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/geometry.hpp"

namespace velmoria::game {

class Places {
public:
    // The file's text: {"pictures": {path: box}, "boxes": {name: box}}, each box
    // {"x", "y", "width", "height"} in content units from the top left. Nothing when the text is
    // not such a file; a box with a missing or non-numeric side is left out.
    static std::optional<Places> parse(std::string_view text);

    std::optional<engine::Box> picture(std::string_view path) const { return find(pictures_, path); }
    std::optional<engine::Box> box(std::string_view name) const { return find(boxes_, name); }

    // Laid over this one: a recipe's close-up may bring its own file for the same room.
    void merge(const Places& other);

private:
    using Boxes = std::map<std::string, engine::Box, std::less<>>;
    static std::optional<engine::Box> find(const Boxes& boxes, std::string_view name);
    Boxes pictures_;
    Boxes boxes_;
};

// The centre of a box, where a picture anchored at its middle stands.
inline engine::Point centreOf(const engine::Box& box) {
    return {box.x + box.width / 2, box.y + box.height / 2};
}

}  // namespace velmoria::game
