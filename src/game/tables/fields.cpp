// Strict reading and plain writing of the saved value types.
#include "game/tables/fields.hpp"

#include <cmath>
#include <limits>

namespace velmoria::game::fields {

namespace {

// Walks a JSON value depth first and refuses it once it is too deep, has too many parts or holds a
// string over 4096 bytes. The read overloads below convert one saved value each and assign to the
// caller's variable only after every check has passed, so a refusal leaves it as it was. The
// compound types build on the overloads for their parts, and each write produces the shape that
// its read expects.
bool isKeepable(const Json& value, int depth, std::size_t& budget) {
    if (depth > 16 || budget == 0)
        return false;
    // The budget is shared by the whole walk, and containers count too: a list of 9999 numbers
    // just fits in 10000, one more is refused.
    --budget;
    if (value.is_string())
        return value.get_ref<const std::string&>().size() <= 4096;
    if (!value.is_structured())
        return true;
    for (const Json& element : value)
        if (!isKeepable(element, depth + 1, budget))
            return false;
    return true;
}

}  // namespace

bool isKeepable(const Json& value) {
    std::size_t budget = 10000;
    return isKeepable(value, 0, budget);
}

bool read(const Json& json, bool& value) {
    if (!json.is_boolean())
        return false;
    value = json.get<bool>();
    return true;
}

bool read(const Json& json, int& value) {
    if (!json.is_number())
        return false;
    const double number = json.get<double>();
    // A whole number saved as 3.0 is still three; 3.5 or a huge value is not a whole number of ours.
    if (!std::isfinite(number) || number != std::floor(number) ||
        std::fabs(number) > std::numeric_limits<int>::max())
        return false;
    value = static_cast<int>(number);
    return true;
}

bool read(const Json& json, double& value) {
    if (!json.is_number())
        return false;
    const double number = json.get<double>();
    if (!std::isfinite(number))
        return false;
    value = number;
    return true;
}

bool read(const Json& json, std::string& value) {
    if (!json.is_string())
        return false;
    value = json.get<std::string>();
    return true;
}

bool read(const Json& json, Point& value) {
    if (!json.is_array() || json.size() != 2)
        return false;
    // Read into a local first, so that a good x with a bad y does not leave the caller's point
    // half changed.
    Point point;
    if (!read(json[0], point.x) || !read(json[1], point.y))
        return false;
    value = point;
    return true;
}

bool read(const Json& json, SymbolState& value) {
    if (!json.is_array() || json.size() != 2)
        return false;
    SymbolState symbol;
    if (!read(json[0], symbol.set) || !read(json[1], symbol.side))
        return false;
    // The match is exact: "Left" refuses the whole symbol, including its set flag.
    if (!symbol.side.empty() && symbol.side != "left" && symbol.side != "right")
        return false;
    value = std::move(symbol);
    return true;
}

bool read(const Json& json, DiscPlacement& value) {
    if (!json.is_array() || json.size() != 3)
        return false;
    DiscPlacement disc;
    if (!read(json[0], disc.x) || !read(json[1], disc.y) || !read(json[2], disc.angle))
        return false;
    value = disc;
    return true;
}

bool read(const Json& json, OptionalInt& value) {
    // An empty string is a successful read of no number; any other string falls through to the int
    // reader and is refused.
    if (json.is_string() && json.get<std::string>().empty()) {
        value.reset();
        return true;
    }
    int number = 0;
    if (!read(json, number))
        return false;
    value = number;
    return true;
}

bool read(const Json& json, OptionalNumber& value) {
    double number = 0;
    if (!read(json, number))
        return false;
    value = number;
    return true;
}

// A bare string literal would pick this overload, because pointer to bool is preferred over a
// conversion to std::string.
Json write(bool value) {
    return value;
}
Json write(int value) {
    return value;
}
Json write(double value) {
    return value;
}
Json write(const std::string& value) {
    return value;
}
Json write(const Point& value) {
    return Json::array({value.x, value.y});
}
Json write(const SymbolState& value) {
    return Json::array({value.set, value.side});
}
Json write(const DiscPlacement& value) {
    return Json::array({value.x, value.y, value.angle});
}
Json write(const OptionalInt& value) {
    // Writes "" for none, the form the reader above turns back into an empty value.
    return value ? Json(*value) : Json("");
}
Json write(const OptionalNumber& value) {
    return value ? Json(*value) : Json(nullptr);
}

}  // namespace velmoria::game::fields
