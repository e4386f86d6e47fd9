// Postcards: the maker over the room, saving and sharing, and the gallery's file operations.
#include "game/lib/postcard.hpp"

namespace velmoria::game {

std::string postcardFileName(const LocalTime& time) {
    return "postcard_" + std::to_string(time.year) + "-" + std::to_string(time.month) + "-" +
           std::to_string(time.day) + "_" + std::to_string(time.hour) + "." + std::to_string(time.minute) +
           "." + std::to_string(time.second) + ".png";
}

}  // namespace velmoria::game
