// The satchel as far as the frame needs it: the items held, their saving, and closing the satchel
// bar before every scene change. The play interface adds the bar and its pages on this seam.
#pragma once

#include <string>
#include <string_view>

namespace velmoria::game {

class Game;

class Inventory {
public:
    explicit Inventory(Game& game) : game_(game) {}

    // Takes the id out of the satchel if it is there, and saves the satchel in any case.
    void removeItemFromInventory(std::string_view id);
    // Closes the satchel bar; a selected item never carries into another scene.
    void hideItemsHolder();
    void clearSelectedItem() { currentSelectedItem.clear(); }

    bool itemsHolderOpen = false;
    std::string currentSelectedItem;
    int startItemNumber = 1;

private:
    Game& game_;
};

}  // namespace velmoria::game
