// The value types of the saved records and how each is read from and written to JSON. Reading is
// strict: a value of the wrong type, or a list of the wrong length, is refused whole, so the caller
// can put the default in its place and keep the other keys.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace velmoria::game {

using Json = nlohmann::json;

// A place on a puzzle screen, in its content units; saved as [x, y].
struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

// A symbol of the path-cave wheel: whether it is set, and the side ("left", "right" or "") of the
// button that set it; saved as [set, side].
struct SymbolState {
    bool set = false;
    std::string side;
    bool operator==(const SymbolState&) const = default;
};

// A disc of the temple door: where it was placed (0, 0 until then) and its angle; saved as [x, y, angle].
struct DiscPlacement {
    double x = 0;
    double y = 0;
    double angle = 0;
    bool operator==(const DiscPlacement&) const = default;
};

// Whole numbers that may be missing from an old save in a way that means something ("" for the camera
// viewer's slide, no key at all for the play time).
using OptionalInt = std::optional<int>;
using OptionalNumber = std::optional<double>;

namespace fields {

// Whether a value that this game does not know may travel on in the saved file: one of modest depth
// and size. Anything else came from a damaged file, and writing it back could only do harm.
bool isKeepable(const Json& value);

bool read(const Json& json, bool& value);
bool read(const Json& json, int& value);
bool read(const Json& json, double& value);
bool read(const Json& json, std::string& value);
bool read(const Json& json, Point& value);
bool read(const Json& json, SymbolState& value);
bool read(const Json& json, DiscPlacement& value);
// The camera viewer's slide number: a whole number, or "" for none.
bool read(const Json& json, OptionalInt& value);
bool read(const Json& json, OptionalNumber& value);

template <typename Element>
bool read(const Json& json, std::vector<Element>& value) {
    if (!json.is_array())
        return false;
    std::vector<Element> elements;
    elements.reserve(json.size());
    for (const Json& element : json) {
        Element decoded{};
        if (!read(element, decoded))
            return false;
        elements.push_back(std::move(decoded));
    }
    value = std::move(elements);
    return true;
}

Json write(bool value);
Json write(int value);
Json write(double value);
Json write(const std::string& value);
Json write(const Point& value);
Json write(const SymbolState& value);
Json write(const DiscPlacement& value);
Json write(const OptionalInt& value);
Json write(const OptionalNumber& value);

template <typename Element>
Json write(const std::vector<Element>& value) {
    Json array = Json::array();
    for (const Element& element : value) array.push_back(write(element));
    return array;
}

}  // namespace fields
}  // namespace velmoria::game
