// The satchel: the items the player carries, shown five to a page in the bar at the bottom.
#pragma once

#include <cstddef>
#include <string_view>

namespace velmoria::game {

// Paging of the satchel bar, by item number (1 is the first item picked up).
struct SatchelPages {
    static constexpr int itemsPerPage = 5;

    // The first item number of the page that holds item n; 1 for an empty satchel. Pages go on
    // without end, so a satchel of more than 35 items still shows every one.
    static int pageStartFor(int itemNumber);

    // The slot, 1 to 5, of item n on its page.
    static int slotOf(int itemNumber);

    static bool hasPageBefore(int pageStart) { return pageStart > itemsPerPage; }
    static bool hasPageAfter(int pageStart, std::size_t itemCount) {
        return static_cast<int>(itemCount) > pageStart + itemsPerPage - 1;
    }
};

// Clue pictures are looked at, never used on things: any id with "clue_" in it is one.
inline bool isClueItem(std::string_view id) {
    return id.find("clue_") != std::string_view::npos;
}

}  // namespace velmoria::game
