// The satchel bar: its pages, the selection and its label, the flash on a new item, and the bar's
// rise and fall with the three buttons that ride on it.
#include "game/lib/inventory.hpp"

#include <algorithm>

#include "game/game.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

// Measured inside groupItemsHolder, so it travels with the bar. Arrows, border, thumbnails and
// flash share it and stay in one row.
constexpr double slotY = 59;
const engine::Color gold = engine::Color::bytes(224, 202, 118);
// A thumbnail whose picture is missing still takes its slot, so the item can be selected and used.
constexpr engine::Size missingThumbnailSize{80, 80};

}  // namespace

int SatchelPages::pageStartFor(int itemNumber) {
    // An empty satchel arrives here as item 0 and still gets a valid page start, since item
    // numbers begin at 1.
    if (itemNumber < 1)
        return 1;
    // The integer division drops the remainder: item 5 gives 5 * (4 / 5) + 1 = 1, item 6 gives 5 *
    // (5 / 5) + 1 = 6, and item 12 gives 11.
    return itemsPerPage * ((itemNumber - 1) / itemsPerPage) + 1;
}

int SatchelPages::slotOf(int itemNumber) {
    // Item 5 gives 4 % 5 + 1 = 5 and item 6 wraps to 1. The number must be at least 1: item 0
    // would give slot 0, which here means no slot.
    return (itemNumber - 1) % itemsPerPage + 1;
}

engine::Scope& Inventory::scope() const {
    return game_.engine.gameScope();
}

// Creates the display objects that the other methods reach through the member pointers. Until it
// has run, place, loadItems and removeItemFromInventory see a null groupItemsHolder and leave the
// bar alone.
void Inventory::build(engine::Group& hud) {
    engine::Engine& engine = game_.engine;
    const double centerX = game_.geometry.centerX;

    groupItemsHolder = &hud.add<engine::Group>();
    groupItemsHolder->name = "groupItemsHolder";

    auto& bar = engine.newPicture(*groupItemsHolder, "images/hud/hud_items_holder.png");
    bar.name = "itemsHolder";
    bar.x = centerX;
    bar.y = 55;
    // Touches on the bar never reach the room below it.
    bar.addTouchListener([](const engine::TouchEvent&) { return true; });

    btnItemsLeft = &engine.newPicture(*groupItemsHolder, "images/hud/hud_btn_left.png");
    btnItemsLeft->name = "btnItemsLeft";
    // By slotX the slots run from centerX - 100 to centerX + 300, so each arrow stands 76 outside
    // the first or last slot. Moving the slots means moving the arrows too.
    btnItemsLeft->x = centerX - 176;
    btnItemsRight = &engine.newPicture(*groupItemsHolder, "images/hud/hud_btn_right.png");
    btnItemsRight->name = "btnItemsRight";
    btnItemsRight->x = centerX + 376;
    for (auto* arrow : {btnItemsLeft, btnItemsRight}) {
        arrow->y = slotY;
        // loadItems decides which arrow shows, once it knows the page.
        arrow->isVisible = false;
    }
    // The short circuit turns a page only when the touch begins, so one press is one page.
    // previousItems returns true as well, so the listener answers true for every phase.
    btnItemsLeft->addTouchListener([this](const engine::TouchEvent& event) {
        return event.phase != engine::TouchPhase::began || previousItems();
    });
    btnItemsRight->addTouchListener([this](const engine::TouchEvent& event) {
        return event.phase != engine::TouchPhase::began || nextItems();
    });

    itemBorder = &engine.newPicture(*groupItemsHolder, "images/hud/hud_item_border.png");
    itemBorder->name = "itemBorder";
    itemBorder->y = slotY;
    // An alpha of 0 also means that nothing is selected: tapThumbnail reads it to tell a second
    // tap from a first.
    itemBorder->alpha = 0;

    itemLabelTextBg = &groupItemsHolder->add<engine::RoundedRectangle>(326, 34, 5);
    itemLabelTextBg->name = "itemLabelTextBg";
    itemLabelTextBg->fill = engine::Color{0, 0, 0, 1};
    itemLabelTextBg->x = centerX;
    // A negative y puts the label above the group's top edge. With the bar closed that is still 22
    // above the bottom of the screen, so the alpha has to be 0 to keep it out of sight.
    itemLabelTextBg->y = -22;
    itemLabelTextBg->alpha = 0;
    itemLabelText = &engine.newText(
        *groupItemsHolder, "",
        {.font = "Georgia.ttf", .fontSize = 24, .fill = gold, .align = engine::TextAlign::center});
    itemLabelText->name = "itemLabelText";
    itemLabelText->x = centerX;
    itemLabelText->y = -23;
    itemLabelText->alpha = 0;

    // The holder carries the flash's position, while the picture inside it only fades and turns.
    itemAddedFlashHolder = &groupItemsHolder->add<engine::Group>();
    itemAddedFlashHolder->name = "itemAddedFlashHolder";
    itemAddedFlash = &engine.newPicture(*itemAddedFlashHolder, "images/hud/hud_item_added_flash.png");
    itemAddedFlash->name = "itemAddedFlash";
    itemAddedFlash->alpha = 0;

    thumbnails = &groupItemsHolder->add<engine::Group>();
    thumbnails->name = "thumbnails";
    // itemsHolderOpen is still false here, so this sets the bar at the bottom edge, closed.
    place();
}

void Inventory::place() {
    if (groupItemsHolder == nullptr)
        return;
    const Geometry& geometry = game_.geometry;
    // Sets the position outright, without a tween. With the bottom at 768 an open bar stands at
    // 658 and a closed one at 768.
    groupItemsHolder->y = itemsHolderOpen ? geometry.screenBottom - openRise : geometry.screenBottom;
}

// Takes the border and label away at once. It leaves currentSelectedItem alone, so a caller that
// ends the selection must see that the string is cleared too.
void Inventory::hideSelection() {
    // A label still fading in from a selection a moment ago must not come back over a cleared one.
    fadeLabel(0, 0, 0ms);
    itemBorder->alpha = 0;
    itemLabelTextBg->alpha = 0;
    itemLabelText->alpha = 0;
    selectedSlot_ = 0;
}

// The gentler way to end a selection: the border and the words go at once and the empty strip
// fades. Callers clear currentSelectedItem themselves.
void Inventory::fadeSelectionOut() {
    itemBorder->alpha = 0;
    selectedSlot_ = 0;
    itemLabelText->setText("");
    fadeLabel(0, 0, 200ms);
}

void Inventory::fadeLabel(double stripAlpha, double textAlpha, engine::Milliseconds time) {
    // Old fades are ended first, so that two tweens never pull the same alpha towards different
    // values.
    for (auto& fade : labelFades_) fade.cancel();
    labelFades_.clear();
    // No alpha is set on this path, which is why hideSelection writes the zeros itself afterwards.
    if (time == 0ms)
        return;
    labelFades_.push_back(scope().tween(*itemLabelTextBg, {.alpha = stripAlpha}, time));
    labelFades_.push_back(scope().tween(*itemLabelText, {.alpha = textAlpha}, time));
}

void Inventory::clearSelectedItem() {
    hideSelection();
    currentSelectedItem.clear();
}

// Rebuilds the page from game_.items rather than patching it, so it must run after each change to
// the items or to startItemNumber. The selection is dropped on the way, and the answer is always
// true.
bool Inventory::loadItems(PageJump jump) {
    if (groupItemsHolder == nullptr)
        return true;
    engine::Engine& engine = game_.engine;
    const double centerX = game_.geometry.centerX;
    const Items& items = game_.items;
    const int count = static_cast<int>(items.size());

    // This lifts the thumbnails over the border and the flash; tapThumbnail and flashSlot bring
    // their own pictures forward again when they show them.
    thumbnails->toFront();
    clearSelectedItem();
    // With 12 items the page starts at 11. Without the jump startItemNumber stays as the caller
    // left it.
    if (jump == PageJump::toNewest)
        startItemNumber = SatchelPages::pageStartFor(count);
    // The arrows' visibility is also what previousItems and nextItems test. For start 6 and 10
    // items the left arrow shows (6 > 5) and the right one does not (10 > 10 fails).
    btnItemsLeft->isVisible = SatchelPages::hasPageBefore(startItemNumber);
    btnItemsRight->isVisible = SatchelPages::hasPageAfter(startItemNumber, items.size());

    thumbnails->alpha = 0;
    thumbnails->clear();
    // Emptied together with the group, because its pointers refer to the thumbnails just cleared.
    previousItemsList.clear();
    // A page starting at 6 with 8 items ends at min(8, 10) = 8 and fills slots 1 to 3. With no
    // items last is 0 and the loop never runs.
    const int last = std::min(count, startItemNumber + SatchelPages::itemsPerPage - 1);
    for (int number = startItemNumber; number <= last; ++number) {
        const std::string& id = items[number - 1];
        const int slot = SatchelPages::slotOf(number);
        const std::string path = "images/item_thumbs/" + id + ".jpg";
        engine::DisplayObject* thumbnail = nullptr;
        if (engine.assets().exists(path)) {
            thumbnail = &engine.newPicture(*thumbnails, path);
        } else {
            auto& stand_in =
                thumbnails->add<engine::Rectangle>(missingThumbnailSize.width, missingThumbnailSize.height);
            stand_in.alpha = 0;
            // Lets the invisible rectangle still take touches.
            stand_in.isHitTestable = true;
            thumbnail = &stand_in;
        }
        thumbnail->name = id;
        thumbnail->x = slotX(centerX, slot);
        thumbnail->y = slotY;
        // The id is captured as a copy, since the reference points into game_.items, which can
        // change while the thumbnail lives.
        thumbnail->addTouchListener([this, id, slot](const engine::TouchEvent& event) {
            if (event.phase == engine::TouchPhase::began)
                tapThumbnail(id, slot);
            return true;
        });
        previousItemsList.push_back(thumbnail);
    }

    // Without the count test an empty satchel would ask for slot 0.
    if (jump == PageJump::toNewest && count > 0)
        flashSlot(SatchelPages::slotOf(count));
    scope().tween(*thumbnails, {.alpha = 1}, 200ms);
    engine.requestDraw();
    return true;
}

void Inventory::flashSlot(int slot) {
    // A second item can arrive during a flash, so the old one is ended and the picture reset
    // before it moves to the new slot.
    for (auto& tween : flashTweens_) tween.cancel();
    flashTweens_.clear();
    itemAddedFlash->alpha = 0;
    itemAddedFlash->rotation = 0;
    itemAddedFlashHolder->toFront();
    itemAddedFlashHolder->x = slotX(game_.geometry.centerX, slot);
    itemAddedFlashHolder->y = slotY;
    auto fadeIn = scope().tween(*itemAddedFlash, {.alpha = 1}, 800ms);
    // The fade-out starts when the fade-in ends and joins flashTweens_ then, so hideItemsHolder
    // can cancel it as well. 800 ms and 1200 ms together match the 2000 ms turn.
    fadeIn.then([this] { flashTweens_.push_back(scope().tween(*itemAddedFlash, {.alpha = 0}, 1200ms)); });
    flashTweens_.push_back(fadeIn);
    flashTweens_.push_back(scope().tween(*itemAddedFlash, {.rotation = 45}, 2000ms));
}

// A tap has three outcomes: a clue opens its viewer, the selected slot is deselected, and anything
// else becomes the selection.
void Inventory::tapThumbnail(const std::string& id, int slot) {
    game_.core.playSoundFX(Sound::selectItem);
    // Tested before the selection code, so a clue's id never reaches currentSelectedItem through a
    // tap.
    if (isClueItem(id)) {
        game_.hud.hide();
        clearSelectedItem();
        game_.core.fadeToScene("scene_clues", 450ms, {{"clue", id}});
        return;
    }
    // Comparing slots is enough to recognise the item, because loadItems clears the selection
    // whenever the page is laid out again.
    if (itemBorder->alpha > 0 && selectedSlot_ == slot) {
        fadeSelectionOut();
        currentSelectedItem.clear();
        return;
    }
    itemBorder->toFront();
    itemBorder->x = slotX(game_.geometry.centerX, slot);
    itemBorder->alpha = 1;
    selectedSlot_ = slot;
    // An item the language has no name for shows an empty label rather than nothing at all.
    const auto& names = game_.language().items;
    auto name = names.find(id);
    itemLabelText->setText(name == names.end() ? std::string() : name->second);
    fadeLabel(0.7, 1, 200ms);
    currentSelectedItem = id;
}

void Inventory::turnPage(int by) {
    game_.core.playSoundFX(Sound::menuButtonClick);
    // Steps of a whole page keep the start on 1, 6, 11 and so on; the lower bound keeps it a valid
    // item number.
    startItemNumber = std::max(1, startItemNumber + by);
    fadeSelectionOut();
    currentSelectedItem.clear();
    loadItems();
}

bool Inventory::previousItems() {
    // A hidden arrow means there is no such page, so a call from elsewhere does nothing and still
    // answers true.
    if (btnItemsLeft->isVisible)
        turnPage(-SatchelPages::itemsPerPage);
    return true;
}

bool Inventory::nextItems() {
    if (btnItemsRight->isVisible)
        turnPage(SatchelPages::itemsPerPage);
    return true;
}

void Inventory::addItemToInventory(engine::DisplayObject& picture, std::string_view id) {
    // Comes before the early return, so the picture also vanishes for an empty id or an item
    // already held.
    picture.alpha = 0;
    Items& items = game_.items;
    if (id.empty() || std::find(items.begin(), items.end(), id) != items.end())
        return;
    clearSelectedItem();
    game_.core.playSoundFX(Sound::takeItem, 0, 0.3);
    items.emplace_back(id);
    game_.core.save(Table::items);
    // The page is laid out before the bar rises, so it comes up with the new item in place.
    loadItems(PageJump::toNewest);
    if (!itemsHolderOpen)
        showItemsHolder();
}

void Inventory::removeItemFromInventory(std::string_view id) {
    Items& items = game_.items;
    // The id is not read after this, so a caller may pass currentSelectedItem itself, which is
    // cleared further down.
    std::erase(items, id);
    game_.core.save(Table::items);
    const int count = static_cast<int>(items.size());
    // Taking the only item off the last page steps back: with start 6 and 5 items left, the start
    // becomes 1.
    if (startItemNumber > count)
        startItemNumber = SatchelPages::pageStartFor(count);
    if (groupItemsHolder == nullptr) {
        currentSelectedItem.clear();
        return;
    }
    hideSelection();
    loadItems();
}

bool Inventory::showItemsHolder() {
    Hud& hud = game_.hud;
    hud.refreshCameraCount();
    game_.core.playSoundFX(Sound::inventoryOpen, 0, 0.4);
    hud.satchelClosed->alpha = 0;
    hud.satchelOpen->alpha = 1;
    // A closing still under way would otherwise pull the bar down against this tween.
    barTween_.cancel();
    barTween_ = scope().tween(*groupItemsHolder, {.y = game_.geometry.screenBottom - openRise}, 250ms,
                              {.easing = engine::Easing::outSine});
    for (auto& rise : rises_) rise.cancel();
    rises_.clear();
    rises_.push_back(scope().tween(*hud.groupHudCamera, {.y = 85}, 750ms,
                                   {.easing = engine::Easing::outBack, .delay = 50ms}));
    // With the delay these end 900 ms after opening, long after the bar's 250 ms, so a quick close
    // can overtake them.
    for (auto* button : {hud.btnHUDPostcard, hud.btnHUDHints})
        rises_.push_back(
            scope().tween(*button, {.y = 40}, 750ms, {.easing = engine::Easing::outBack, .delay = 150ms}));
    // Set at once, not when the tween ends, so place and hideItemsHolder work from where the bar
    // is heading.
    itemsHolderOpen = true;
    return true;
}

bool Inventory::hideItemsHolder() {
    // Calling this on a closed bar plays no sound and moves nothing, but still ends the selection.
    if (!itemsHolderOpen) {
        currentSelectedItem.clear();
        return true;
    }
    Hud& hud = game_.hud;
    game_.core.playSoundFX(Sound::inventoryClose, 0, 0.4);
    hideSelection();
    for (auto& tween : flashTweens_) tween.cancel();
    flashTweens_.clear();
    itemAddedFlash->alpha = 0;
    itemAddedFlash->rotation = 0;
    hud.satchelOpen->alpha = 0;
    hud.satchelClosed->alpha = 1;
    barTween_.cancel();
    barTween_ = scope().tween(*groupItemsHolder, {.y = game_.geometry.screenBottom}, 250ms,
                              {.easing = engine::Easing::inSine});
    barTween_.then([this] {
        // The buttons always rest low while the bar is closed, even if a rise started late.
        for (auto& rise : rises_) rise.cancel();
        rises_.clear();
        Hud& hudNow = game_.hud;
        hudNow.btnHUDPostcard->y = Hud::buttonRestY;
        hudNow.btnHUDHints->y = Hud::buttonRestY;
        hudNow.groupHudCamera->y = Hud::cameraRestY;
    });
    itemsHolderOpen = false;
    currentSelectedItem.clear();
    return true;
}

}  // namespace velmoria::game
