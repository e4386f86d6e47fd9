// The satchel played through the display: taking items, paging, selecting, clues and the bar's
// opening and closing.
#include <algorithm>
#include <functional>
#include <utility>

#include "game/interface/interface_fixture.hpp"

namespace velmoria::game {
namespace {

class Satchel : public InRoom {
protected:
    Inventory& inventory() { return game().inventory; }
    // Reads the ids from the thumbnails on the bar instead of the item list, so it tells which
    // page is really shown and in what order.
    std::vector<std::string> shownIds() {
        std::vector<std::string> ids;
        for (auto* thumbnail : inventory().previousItemsList) ids.push_back(thumbnail->name);
        return ids;
    }
    bool arrowShown(engine::Picture* arrow) { return arrow->isVisible; }
    // Slots count from 0 within the page on show. at() throws if the page has fewer thumbnails,
    // where plain indexing would read past the end.
    void tapThumbnail(std::size_t slot) { tapOn(*inventory().previousItemsList.at(slot)); }
    // Takes the items in the order of itemIds, so a test can name the item expected in any slot.
    // The count must not exceed the length of that table.
    std::vector<std::string> firstItems(std::size_t count) {
        return {std::begin(itemIds), std::begin(itemIds) + static_cast<std::ptrdiff_t>(count)};
    }
    // Sets the list directly, so nothing is saved and no taking sound is played. The thumbnails
    // must be loaded after the list is set, and the bar needs its second to come to rest before a
    // tap can find them.
    void holding(const std::vector<std::string>& ids) {
        game().items = ids;
        inventory().loadItems();
        inventory().showItemsHolder();
        player.wait(1000ms);
    }
};

TEST_F(Satchel, TakingAnItemSavesItAtOnceAndOpensTheBarOnItsPageWithAFlash) {
    holding(firstItems(5));
    // The bar is closed first so that taking the item has to open it again, which is the second
    // sound expected below.
    inventory().hideItemsHolder();
    player.wait(300ms);
    // The list of sounds grows through the whole test, so the new ones are found by counting from
    // here.
    const auto soundsBefore = player.soundsPlayed().size();

    auto& picture = itemInRoom("water_carafe");
    inventory().addItemToInventory(picture);
    // Saved before the room goes on to set its step.
    EXPECT_EQ(Json::parse(player.savedFile("table_items.json")).back(), "water_carafe");
    EXPECT_EQ(picture.alpha, 0);
    const auto sounds = player.soundsPlayed();
    ASSERT_EQ(sounds.size(), soundsBefore + 2);
    EXPECT_EQ(sounds[soundsBefore], "audio/sfx/menu_take_item.mp3");
    EXPECT_EQ(sounds[soundsBefore + 1], "audio/sfx/satchel_open.mp3");

    player.wait(400ms);
    EXPECT_TRUE(inventory().itemsHolderOpen);
    // A page holds five items and startItemNumber counts from 1, so the sixth item begins the
    // second page at 5 + 1 = 6. That page is also the last, hence a left arrow but no right one.
    EXPECT_EQ(inventory().startItemNumber, 6);
    EXPECT_EQ(shownIds(), (std::vector<std::string>{"water_carafe"}));
    EXPECT_TRUE(arrowShown(inventory().btnItemsLeft));
    EXPECT_FALSE(arrowShown(inventory().btnItemsRight));
    // The flash is moved to the slot of the new item, here the first one of the page.
    EXPECT_EQ(inventory().itemAddedFlashHolder->x, inventory().previousItemsList[0]->x);
    EXPECT_GT(inventory().itemAddedFlash->alpha, 0);

    // The same item again only makes the room's picture vanish.
    auto& again = itemInRoom("water_carafe");
    inventory().addItemToInventory(again);
    EXPECT_EQ(again.alpha, 0);
    EXPECT_EQ(game().items.size(), 6u);
    EXPECT_EQ(player.soundsPlayed().size(), sounds.size());
}

TEST_F(Satchel, TheArrowsPageThroughEveryItemEvenBeyondSevenPages) {
    // 37 items fill seven pages of five and leave two for an eighth, so seven taps lead from start
    // number 1 to 1 + 7 * 5 = 36.
    holding(firstItems(37));
    EXPECT_FALSE(arrowShown(inventory().btnItemsLeft));
    for (int page = 1; page < 8; ++page) {
        ASSERT_TRUE(arrowShown(inventory().btnItemsRight)) << page;
        tapOn(*inventory().btnItemsRight);
        player.wait(300ms);
    }
    EXPECT_EQ(inventory().startItemNumber, 36);
    EXPECT_EQ(shownIds().size(), 2u);
    // The page begins with item 36, so its second slot holds item 37, which has index 36 in the
    // list.
    EXPECT_EQ(shownIds()[1], firstItems(37)[36]);
    EXPECT_FALSE(arrowShown(inventory().btnItemsRight));

    // Every thumbnail stands in its own slot and takes its own touch.
    tapThumbnail(1);
    EXPECT_EQ(inventory().currentSelectedItem, firstItems(37)[36]);

    tapOn(*inventory().btnItemsLeft);
    player.wait(300ms);
    EXPECT_EQ(inventory().startItemNumber, 31);
    // Turning the page lets go of the selection, as the selected thumbnail is no longer on the
    // bar.
    EXPECT_EQ(inventory().currentSelectedItem, "");
}

TEST_F(Satchel, ATapSelectsAndNamesAnItemAndASecondTapLetsItGo) {
    // The names are set here so that the expected label does not hang on the language file.
    // Erasing the other one brings about the case of an item without a name.
    game().languages["english"].items["hat"] = "Top Hat";
    game().languages["english"].items.erase("water_carafe");
    holding({"hat", "water_carafe"});
    tapThumbnail(0);
    player.wait(300ms);
    EXPECT_EQ(inventory().currentSelectedItem, "hat");
    EXPECT_EQ(inventory().itemLabelText->text(), "Top Hat");
    EXPECT_EQ(inventory().itemBorder->x, inventory().previousItemsList[0]->x);

    // An item the language has no name for is still selected, under an empty label.
    tapThumbnail(1);
    EXPECT_EQ(inventory().currentSelectedItem, "water_carafe");
    EXPECT_EQ(inventory().itemLabelText->text(), "");
    // The border follows the selection straight from one slot to the other, with no need to let go
    // of the first item before.
    EXPECT_EQ(inventory().itemBorder->x, inventory().previousItemsList[1]->x);

    tapThumbnail(1);
    EXPECT_EQ(inventory().currentSelectedItem, "");
    EXPECT_EQ(inventory().itemBorder->alpha, 0);
    // Touches on the bar never reach the room.
    EXPECT_EQ(touches, 0);
}

TEST_F(Satchel, ASelectionClearedWhileItsNameStillFadesInLeavesNoNameOnTheBar) {
    // A quick player selects an item and uses it on the room at once.
    const std::pair<const char*, std::function<void()>> clearings[] = {
        {"used up", [this] { inventory().removeItemFromInventory("hat"); }},
        {"used with uses left", [this] { inventory().clearSelectedItem(); }},
        {"another item taken", [this] { inventory().addItemToInventory(itemInRoom("water_carafe")); }},
    };
    for (const auto& [how, clear] : clearings) {
        SCOPED_TRACE(how);
        // Each round fills the bar anew, because the clearings change what is held: the first
        // takes the hat away and the last adds the carafe.
        holding({"hat", "wood_box"});
        tapThumbnail(0);
        // Short enough to catch the label halfway through its fade. The longer wait after the
        // clearing gives a fade left running the time to bring the name back, which the zero
        // alphas rule out.
        player.wait(50ms);
        clear();
        player.wait(300ms);
        EXPECT_EQ(inventory().currentSelectedItem, "");
        EXPECT_EQ(inventory().itemLabelTextBg->alpha, 0);
        EXPECT_EQ(inventory().itemLabelText->alpha, 0);
    }
}

TEST_F(Satchel, AClueOpensItsViewerAndASceneChangeClosesTheBarAndTheSelection) {
    holding({"hat", "clue_house_office_bookcase_soap"});
    tapThumbnail(0);
    // Both checks come before any wait: the bar counts as closed and the selection is gone as soon
    // as the fade is asked for, not when the new scene arrives.
    game().core.fadeToScene("scene_house_hallway");
    EXPECT_FALSE(inventory().itemsHolderOpen);
    EXPECT_EQ(inventory().currentSelectedItem, "");
    player.wait(1000ms);

    // The fade has led to the hallway, so the room has to be entered again before the bar is used.
    enterRoom();
    inventory().showItemsHolder();
    player.wait(1000ms);
    tapThumbnail(1);
    // A clue is not selected like other items. The tap hides the display at once and leads to the
    // viewer, which shows the picture named after the clue.
    EXPECT_EQ(inventory().currentSelectedItem, "");
    EXPECT_FALSE(game().hud.isVisible());
    player.wait(1000ms);
    EXPECT_EQ(player.sceneName(), "scene_clues");
    EXPECT_NE(player.engine().scenes().current()->view().find("clue_house_office_bookcase_soap"), nullptr);
    EXPECT_EQ(game().items.size(), 2u);  // a clue stays until its puzzle uses it

    // Only pressing the key leaves the viewer. A release alone, such as that of a key pressed
    // earlier, changes nothing.
    player.key("escape", engine::KeyPhase::up);
    player.wait(1000ms);
    EXPECT_EQ(player.sceneName(), "scene_clues");
    player.key("escape", engine::KeyPhase::down);
    player.wait(1000ms);
    EXPECT_EQ(player.sceneName(), "scene_house_study");
}

TEST_F(Satchel, RemovingTheLastItemOfTheLastPageGoesBackAPage) {
    // Six items put just one on the second page. Once it is removed, start number 6 would point
    // past the five left, so the bar goes back to 1 and shows the full first page.
    holding(firstItems(6));
    tapOn(*inventory().btnItemsRight);
    player.wait(300ms);
    ASSERT_EQ(inventory().startItemNumber, 6);
    inventory().removeItemFromInventory(firstItems(6)[5]);
    EXPECT_EQ(Json::parse(player.savedFile("table_items.json")).size(), 5u);
    EXPECT_EQ(inventory().startItemNumber, 1);
    EXPECT_EQ(shownIds(), firstItems(5));
    EXPECT_TRUE(inventory().itemsHolderOpen);

    // An id not held still rewrites the file, unchanged.
    std::filesystem::remove(player.documents() / "table_items.json");
    inventory().removeItemFromInventory("axe");
    EXPECT_EQ(Json::parse(player.savedFile("table_items.json")).size(), 5u);
}

TEST_F(Satchel, TheSatchelIconOpensAndClosesTheBarAndTheButtonsRestLowWhenClosed) {
    Hud& hud = game().hud;
    tapOn(*hud.satchelClosed);
    EXPECT_TRUE(inventory().itemsHolderOpen);
    player.wait(100ms);
    // The bar is open by state after the first tap, though still moving, so this tap has to close
    // it and overrule the movement under way.
    tapOn(*hud.satchelOpen);  // closes while the buttons are still rising
    EXPECT_FALSE(inventory().itemsHolderOpen);
    player.wait(1000ms);
    // After the broken-off opening everything must end exactly where it rests when closed. A rise
    // left running would leave a button too high.
    EXPECT_DOUBLE_EQ(inventory().groupItemsHolder->y, game().geometry.screenBottom);
    EXPECT_DOUBLE_EQ(hud.btnHUDHints->y, Hud::buttonRestY);
    EXPECT_DOUBLE_EQ(hud.btnHUDPostcard->y, Hud::buttonRestY);
    EXPECT_DOUBLE_EQ(hud.groupHudCamera->y, Hud::cameraRestY);
    const auto sounds = player.soundsPlayed().size();
    inventory().hideItemsHolder();  // already closed: silent
    EXPECT_EQ(player.soundsPlayed().size(), sounds);
    EXPECT_EQ(touches, 0);
}

}  // namespace
}  // namespace velmoria::game
