// The satchel's frame.
#include "game/lib/inventory.hpp"

#include <algorithm>

#include "game/game.hpp"

namespace velmoria::game {

void Inventory::removeItemFromInventory(std::string_view id) {
    auto& items = game_.items;
    items.erase(std::remove(items.begin(), items.end(), id), items.end());
    game_.core.save(Table::items);
    const int count = static_cast<int>(items.size());
    if (startItemNumber > count)
        startItemNumber = count == 0 ? 1 : 5 * ((count - 1) / 5) + 1;
    currentSelectedItem.clear();
}

void Inventory::hideItemsHolder() {
    itemsHolderOpen = false;
    currentSelectedItem.clear();
}

}  // namespace velmoria::game
