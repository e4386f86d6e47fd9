// The satchel's paging rules and, over them, the bar the player pages and selects in.
#include "game/lib/inventory.hpp"

namespace velmoria::game {

int SatchelPages::pageStartFor(int itemNumber) {
    if (itemNumber < 1)
        return 1;
    return itemsPerPage * ((itemNumber - 1) / itemsPerPage) + 1;
}

int SatchelPages::slotOf(int itemNumber) {
    return (itemNumber - 1) % itemsPerPage + 1;
}

}  // namespace velmoria::game
