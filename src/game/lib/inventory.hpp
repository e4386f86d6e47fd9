// The satchel: the items the player carries, shown five to a page in the bar at the bottom of the
// screen, paged and selected there; clue pictures open in the clue viewer instead.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.hpp"

namespace velmoria::game {

class Game;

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

enum class PageJump { stay, toNewest };

class Inventory {
public:
    static constexpr double openRise = 110;  // how far the open bar stands above the bottom edge

    explicit Inventory(Game& game) : game_(game) {}

    // Builds the bar, closed and below the bottom edge, on top of `hud`. Called once by the HUD.
    void build(engine::Group& hud);

    // Takes the item a room shows into the satchel: the picture vanishes at once, the satchel is
    // saved before anything else happens, and the bar opens on the new item's page. An item already
    // held only makes the picture vanish. The one-argument form takes the picture's name as the id.
    void addItemToInventory(engine::DisplayObject& picture, std::string_view id);
    void addItemToInventory(engine::DisplayObject& picture) { addItemToInventory(picture, picture.name); }
    // Takes the item out (saved at once, even when it was not held) and redraws the page.
    void removeItemFromInventory(std::string_view id);
    // After using an item that has uses left: it stays, unselected.
    void clearSelectedItem();
    // Lays out the current page; with a jump, the page of the newest item, whose slot flashes.
    bool loadItems(PageJump jump = PageJump::stay);

    bool showItemsHolder();
    // Closes the bar; every scene change does this first, so a selection never carries over.
    bool hideItemsHolder();
    bool previousItems();
    bool nextItems();

    // Back to its place at the bottom edge after the window changed shape.
    void place();

    bool itemsHolderOpen = false;
    // The selected item, "" when none; the rooms compare it in their touch handlers.
    std::string currentSelectedItem;
    // The item number of the first item on the page shown.
    int startItemNumber = 1;

    engine::Group* groupItemsHolder = nullptr;
    engine::Picture* btnItemsLeft = nullptr;
    engine::Picture* btnItemsRight = nullptr;
    engine::Picture* itemBorder = nullptr;
    engine::RoundedRectangle* itemLabelTextBg = nullptr;
    engine::Text* itemLabelText = nullptr;
    engine::Group* itemAddedFlashHolder = nullptr;
    engine::Picture* itemAddedFlash = nullptr;
    engine::Group* thumbnails = nullptr;
    // The thumbnails of the page shown, in slot order.
    std::vector<engine::DisplayObject*> previousItemsList;

private:
    static double slotX(double centerX, int slot) { return centerX - 200 + 100.0 * slot; }
    void tapThumbnail(const std::string& id, int slot);
    void hideSelection();
    void fadeSelectionOut();
    // Fades the label's strip and text, ending any fade of theirs still under way; a time of zero
    // only ends it.
    void fadeLabel(double stripAlpha, double textAlpha, engine::Milliseconds time);
    void flashSlot(int slot);
    void turnPage(int by);
    engine::Scope& scope() const;

    Game& game_;
    int selectedSlot_ = 0;
    engine::Tween barTween_;
    std::vector<engine::Tween> rises_;
    std::vector<engine::Tween> flashTweens_;
    std::vector<engine::Tween> labelFades_;
};

}  // namespace velmoria::game
