// Postcards: the room on screen made into a card with a greeting, saved, shared and listed.
#pragma once

#include <string>
#include <string_view>

namespace velmoria::game {

// A moment of the player's local calendar and clock, as the postcard's name records it.
struct LocalTime {
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;
    int hour = 0;  // 0 to 23
    int minute = 0;
    int second = 0;
};

// "postcard_2026-3-7_9.5.2.png" for 7 March 2026 at 09:05:02: no leading zeros.
std::string postcardFileName(const LocalTime& time);

}  // namespace velmoria::game
