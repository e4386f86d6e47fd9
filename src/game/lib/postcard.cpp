// Postcard file names: written from the local time, and recognised strictly when read back.
#include "game/lib/postcard.hpp"

#include <array>

namespace velmoria::game {

std::string postcardFileName(const LocalTime& time) {
    return "postcard_" + std::to_string(time.year) + "-" + std::to_string(time.month) + "-" +
           std::to_string(time.day) + "_" + std::to_string(time.hour) + "." + std::to_string(time.minute) +
           "." + std::to_string(time.second) + ".png";
}

bool isPostcardFileName(std::string_view name) {
    constexpr std::string_view prefix = "postcard_";
    constexpr std::string_view suffix = ".png";
    if (!name.starts_with(prefix) || !name.ends_with(suffix))
        return false;
    name.remove_prefix(prefix.size());
    name.remove_suffix(suffix.size());
    // Six numbers joined by these separators, in this order.
    constexpr std::array<char, 5> separators{'-', '-', '_', '.', '.'};
    for (std::size_t number = 0; number < 6; ++number) {
        std::size_t digits = 0;
        while (digits < name.size() && name[digits] >= '0' && name[digits] <= '9') ++digits;
        if (digits == 0 || digits > 4)
            return false;
        name.remove_prefix(digits);
        if (number == 5)
            return name.empty();
        if (name.empty() || name.front() != separators[number])
            return false;
        name.remove_prefix(1);
    }
    return false;
}

}  // namespace velmoria::game
