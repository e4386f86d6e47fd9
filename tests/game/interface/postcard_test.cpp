// Postcards made from the satchel bar's dialog, saved, shared and listed in the gallery; what a failed
// save shows; and names in the saved list that are not the maker's own.
#include <fstream>

#include "game/interface/interface_fixture.hpp"

namespace velmoria::game {
namespace {

// The fields run year, month, day, hour, minute, second. Since 9 is not padded to 09, sorting the
// names as text would not give the order in time.
TEST(PostcardNames, AreWrittenWithoutLeadingZeros) {
    EXPECT_EQ(postcardFileName({2026, 3, 7, 9, 5, 2}), "postcard_2026-3-7_9.5.2.png");
    EXPECT_EQ(postcardFileName({2026, 12, 31, 23, 59, 0}), "postcard_2026-12-31_23.59.0.png");
}

class Postcards : public InRoom {
protected:
    // The options are handed on so that a derived fixture can start the same game as another
    // build, as PostcardsOnAPhone does.
    explicit Postcards(Player::Options options = {}) : InRoom(std::move(options)) {}

    // The postcard button is tapped only after the satchel bar has had a second to open, and the
    // dialog then gets half a second before anything in it is tapped.
    void openDialog() {
        game().inventory.showItemsHolder();
        player.wait(1000ms);
        tapOn(*game().hud.btnHUDPostcard);
        player.wait(500ms);
    }
    // The last wait lets the card settle, because taps on its picture are ignored until then.
    void openMaker() {
        openDialog();
        tapOn(named("postcardBtnAdd"));
        player.wait(400ms);
    }
    // Reads the player's clock at the moment of the call, so the name matches a card only while
    // that clock still shows the second in which the card was saved.
    std::string expectedName() {
        return postcardFileName(LocalTime::fromSecondsSinceEpoch(player.system().seconds));
    }
    Json savedList() { return Json::parse(player.savedFile("table_postcards.json")); }
    void answerAlert(const char* key) { player.pressKey(key); }
    // Puts a card in place without the maker: the file, then the entry at the end of the list,
    // then the saved table. The file has to be there, because the gallery drops a listed name
    // whose file is gone.
    void writePostcard(const std::string& name) {
        player.game().engine.files().replace(engine::Folder::documents, name, pngBytes());
        game().postcards.push_back(name);
        game().core.save(Table::postcards);
    }
    static std::string pngBytes() {
        static constexpr unsigned char header[] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00,
                                                   0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x03, 0x00,
                                                   0x00, 0x00, 0x02, 0x40, 0x08, 0x06, 0x00, 0x00, 0x00};
        // The length is passed along with the pointer. The bytes contain zeros, and a string built
        // from the pointer alone would end at the first of them.
        return {reinterpret_cast<const char*>(header), sizeof header};
    }
};

TEST_F(Postcards, MyPostcardsWithNoneSaysSoAndTheDialogStaysOpen) {
    openDialog();
    // With an empty list the count bubble is hidden, not shown with a zero.
    EXPECT_EQ(named("postcardBtnAllCountBubble").alpha, 0);
    tapOn(named("postcardBtnAll1"));
    EXPECT_TRUE(alertSays(text(Text::postcardNoPostcards)));
    answerAlert("enter");
    // The alert takes the place of the gallery, and answering it leaves the dialog fully visible
    // until its own close button is tapped.
    EXPECT_EQ(game().postcard.groupPostcardDialog->alpha, 1);
    tapOn(named("btnPostcardDialogClose"));
    player.wait(500ms);
    EXPECT_EQ(game().postcard.groupPostcardDialog->alpha, 0);
    EXPECT_EQ(touches, 0);
}

TEST_F(Postcards, AMadeCardIsSavedListedAndCopiedOnceHoweverQuicklyTheSaveIsTapped) {
    openDialog();
    tapOn(named("postcardBtnAdd"));
    EXPECT_FALSE(game().hud.isVisible());
    // The greeting changes only once the card has settled.
    tapOn(named("postcardPictureTouch"));
    // The tap just before came while the card was still moving in, so after this wait the greeting
    // is still number 1.
    player.wait(400ms);
    EXPECT_EQ(game().postcard.greetingNumber, 1);
    // The greetings go round. These six taps end on number 1 again, and the seventh shows the
    // second text.
    for (int tap = 0; tap < 6; ++tap) tapOn(named("postcardPictureTouch"));
    EXPECT_EQ(game().postcard.greetingNumber, 1);
    tapOn(named("postcardPictureTouch"));
    EXPECT_EQ(static_cast<engine::Text&>(named("postcardGreeting")).text(), text(Text::postcardGreeting2));

    // No time passes between the three taps, so only the first one saves. The list, its file and
    // the photo library each hold the name once.
    for (int tap = 0; tap < 3; ++tap) tapOn(named("postcardBtnSave"));
    EXPECT_EQ(game().postcards, (Items{expectedName()}));
    EXPECT_EQ(savedList(), Json::array({expectedName()}));
    EXPECT_TRUE(player.hasSavedFile(expectedName()));
    EXPECT_EQ(player.system().savedToPhotoLibrary, (std::vector<std::string>{expectedName()}));
    EXPECT_TRUE(alertSays(text(Text::postcardAlertSavedHeading)));
    EXPECT_TRUE(alertSays(text(Text::postcardAlertSavedText) + text(Text::postcardAlertSavedDesktopText)));
    answerAlert("enter");

    // Once the guard has opened again the same card saves again under a new name.
    player.wait(2000ms);
    // File names are exact to the second. The clock is moved on by one so that the second save
    // gets a name of its own.
    player.system().seconds += 1;
    tapOn(named("postcardBtnSave"));
    answerAlert("enter");
    EXPECT_EQ(game().postcards.size(), 2u);

    tapOn(named("postcardBtnBack"));
    player.wait(400ms);
    EXPECT_TRUE(game().hud.isVisible());
    // The satchel bar was open when the maker was started from it, and it is open again on the way
    // back.
    EXPECT_TRUE(game().inventory.itemsHolderOpen);
    // The maker is taken off the stage altogether, not merely made invisible.
    EXPECT_EQ(player.engine().stage().find("postcardMaker"), nullptr);
    // The room is back in its place and takes its touches again.
    player.tap(512, 300);
    EXPECT_EQ(touches, 1);
}

TEST_F(Postcards, ACardThatCouldNotBeWrittenIsNotListedAndSaysNotSaved) {
    openMaker();
    // When the capture fails there is no file to name, so neither the list, its table file nor the
    // photo library gets an entry.
    player.capture().fails = true;
    tapOn(named("postcardBtnSave"));
    EXPECT_TRUE(game().postcards.empty());
    EXPECT_FALSE(player.hasSavedFile("table_postcards.json"));
    EXPECT_TRUE(player.system().savedToPhotoLibrary.empty());
    EXPECT_TRUE(alertSays(text(Text::postcardAlertNotSavedHeading)));
    answerAlert("enter");

    // Written but refused by the photo library: the card is kept, and the player is told it is not in photos.
    player.wait(2000ms);
    player.capture().fails = false;
    // The two results are independent. The capture decides whether the card is listed, and the
    // photo library's answer decides only which heading the alert shows.
    player.system().photoLibraryAnswer = engine::ServiceResult::failed;
    tapOn(named("postcardBtnSave"));
    EXPECT_EQ(game().postcards, (Items{expectedName()}));
    EXPECT_TRUE(alertSays(text(Text::postcardAlertNotSavedHeading)));
}

TEST_F(Postcards, SharingNeedsAShareSheetAndThenSavesTheCardFirst) {
    openMaker();
    tapOn(named("postcardBtnShare"));
    // Without a share sheet the tap ends in this alert before a card is made, which is why the
    // list is still empty afterwards.
    EXPECT_TRUE(alertSays(text(Text::postcardAlertNotAbleToShareHeading)));
    EXPECT_TRUE(game().postcards.empty());
    answerAlert("enter");

    player.wait(2000ms);
    player.system().hasShareSheet = true;
    tapOn(named("postcardBtnShare"));
    EXPECT_EQ(game().postcards, (Items{expectedName()}));
    // The card is listed at once but the share sheet comes a little later. Checking on both sides
    // of the wait shows that the save is done before the sharing starts.
    EXPECT_TRUE(player.system().shared.empty());
    player.wait(100ms);
    EXPECT_EQ(player.system().shared, (std::vector<std::string>{expectedName()}));
}

TEST_F(Postcards, TheGalleryListsNewestFirstAndDeletingARowMovesTheOnesBelowUp) {
    // The names are added oldest first, as play would add them, and the gallery turns the order
    // round.
    for (const char* name :
         {"postcard_2026-1-1_1.1.1.png", "postcard_2026-1-1_1.1.2.png", "postcard_2026-1-1_1.1.3.png"})
        writePostcard(name);
    openDialog();
    EXPECT_EQ(static_cast<engine::Text&>(named("postcardBtnAllCountText")).text(), "3");
    tapOn(named("postcardBtnAll1"));
    player.wait(1000ms);
    ASSERT_EQ(player.sceneName(), "scene_postcards");
    EXPECT_FALSE(game().hud.isVisible());
    auto& a = named("postcard_2026-1-1_1.1.1.png");
    auto& b = named("postcard_2026-1-1_1.1.2.png");
    auto& c = named("postcard_2026-1-1_1.1.3.png");
    // y grows downwards, so the smaller value is the higher row: the third card stands on top and
    // the first at the bottom.
    EXPECT_LT(c.y, b.y);
    EXPECT_LT(b.y, a.y);
    // These are copies of the positions, taken before any row moves. Reading b.y or c.y later
    // would not do, since those rows are deleted.
    const double topOfB = b.y;
    const double topOfC = c.y;

    // Each row has a button of this same name, so the search has to stay inside the row. A search
    // of the whole stage by name could not say which card it belongs to.
    auto trashOf = [](engine::DisplayObject& row) -> engine::DisplayObject& {
        return *static_cast<engine::Group&>(row).find("btnTrash");
    };
    // Cancelled: kept, and its frame is white again.
    tapOn(trashOf(b));
    EXPECT_TRUE(alertSays(text(Text::postcardConfirmDeleteHeader)));
    answerAlert("escape");
    EXPECT_EQ(game().postcards.size(), 3u);

    tapOn(trashOf(b));
    answerAlert("enter");
    player.wait(200ms);
    // With b gone, a moves up into its place, while c above the gap has no reason to move. Once c
    // is deleted too, a moves again, into the top place.
    EXPECT_EQ(a.y, topOfB);
    EXPECT_FALSE(player.hasSavedFile("postcard_2026-1-1_1.1.2.png"));
    EXPECT_EQ(savedList(), Json::array({"postcard_2026-1-1_1.1.1.png", "postcard_2026-1-1_1.1.3.png"}));
    tapOn(trashOf(c));
    answerAlert("enter");
    player.wait(200ms);
    EXPECT_EQ(a.y, topOfC);

    // Escape leads back to the room from which the gallery was opened.
    player.pressKey("escape");
    player.wait(1000ms);
    EXPECT_EQ(player.sceneName(), "scene_house_study");
}

TEST_F(Postcards, TheWheelScrollsTheColumnWithinItsEnds) {
    for (const char* name :
         {"postcard_2026-1-1_1.1.1.png", "postcard_2026-1-1_1.1.2.png", "postcard_2026-1-1_1.1.3.png"})
        writePostcard(name);
    openDialog();
    tapOn(named("postcardBtnAll1"));
    player.wait(1000ms);
    auto& scroll = static_cast<engine::ScrollView&>(named("postcardScroll"));
    auto wheel = [&](double amount) { player.engine().wheel({.scrollY = amount, .point = {512, 384}}); };
    // The offset is 0 at the top and turns negative as the column moves up, so a turn upwards here
    // has nowhere to go.
    wheel(-50);  // up, at the top already
    EXPECT_EQ(scroll.contentOffset(), 0);
    wheel(100);
    // One unit of the wheel moves the column by two: 100 gives -200.
    EXPECT_EQ(scroll.contentOffset(), -200);
    // Twenty turns would ask for another 4000, but the column stops when its lower end meets the
    // bottom of the 768 high view.
    for (int turn = 0; turn < 20; ++turn) wheel(100);
    EXPECT_EQ(scroll.contentOffset(), 768 - scroll.scrollHeight);
    wheel(-100);
    // The turns beyond the end are not stored up, so the first turn back moves the column by its
    // full 200.
    EXPECT_EQ(scroll.contentOffset(), 768 - scroll.scrollHeight + 200);
}

// Three cards meet three fates: the missing file loses its name in the list, the unreadable one
// keeps its name but gets no row, and the intact one is shown.
TEST_F(Postcards, AListedFileThatHasGoneIsDroppedAndAFileThatIsNoPictureShowsNoRow) {
    writePostcard("postcard_2026-1-1_1.1.1.png");
    writePostcard("postcard_2026-1-1_1.1.2.png");
    writePostcard("postcard_2026-1-1_1.1.3.png");
    std::filesystem::remove(player.documents() / "postcard_2026-1-1_1.1.1.png");
    // Opening the stream empties the existing file first, so only these words are left in it.
    std::ofstream(player.documents() / "postcard_2026-1-1_1.1.2.png") << "not a picture";
    openDialog();
    tapOn(named("postcardBtnAll1"));
    player.wait(1000ms);
    ASSERT_EQ(player.sceneName(), "scene_postcards");
    EXPECT_EQ(savedList(), Json::array({"postcard_2026-1-1_1.1.2.png", "postcard_2026-1-1_1.1.3.png"}));
    EXPECT_EQ(player.engine().stage().find("postcard_2026-1-1_1.1.2.png"), nullptr);
    EXPECT_NE(player.engine().stage().find("postcard_2026-1-1_1.1.3.png"), nullptr);
}

TEST(PostcardList, ANameThatIsNotAPostcardsOwnIsDroppedAndItsFileLeftAlone) {
    Player first;
    first.game().items = {"hat"};
    first.game().core.save(Table::items);
    // One name climbs out of its folder and the other is the plain name of one of the game's own
    // tables. Neither has the form of a postcard's name.
    std::ofstream(first.documents() / "table_postcards.json")
        << R"(["../table_items.json", "table_items.json"])";
    Player::Options options;
    // The second player starts on the first one's folder and so reads the list just written there.
    options.folder = first.folder();
    Player second(options);
    EXPECT_TRUE(second.game().postcards.empty());
    // The name is passed in directly, without going through the list, so deleting and copying must
    // each refuse it on their own.
    second.game().postcard.deletePostcard("table_items.json");
    EXPECT_TRUE(second.hasSavedFile("table_items.json"));
    second.game().postcard.tapSavePostcardFileToDevicePhotos("table_items.json");
    EXPECT_TRUE(second.system().savedToPhotoLibrary.empty());
}

class PostcardsOnAPhone : public Postcards {
protected:
    PostcardsOnAPhone() : Postcards(phone()) {}
    // Static because it supplies the argument for the base constructor, at a time when the object
    // itself is not yet built.
    static Player::Options phone() {
        Player::Options options;
        options.build.store = Store::google;
        options.build.desktop = false;
        return options;
    }
};

TEST_F(PostcardsOnAPhone, ComingBackFromTheBackgroundClosesTheMakerAtOnce) {
    openMaker();
    // No wait follows the return, so the maker has to be gone and the display back by the time
    // resume ends, without a fade.
    player.suspend();
    player.resume();
    EXPECT_EQ(player.engine().stage().find("postcardMaker"), nullptr);
    EXPECT_TRUE(game().hud.isVisible());
    // The phone's saved alert has no desktop line.
    openMaker();
    tapOn(named("postcardBtnSave"));
    EXPECT_TRUE(alertSays(text(Text::postcardAlertSavedText)));
}

}  // namespace
}  // namespace velmoria::game
