// The saved tables: what survives a round trip, what a damaged or tampered file costs the player
// (only the bad part), and that a failed save never harms the old file.
#include <gtest/gtest.h>

#include "game/lib/storage.hpp"
#include "game/tables/records.hpp"
#include "memory_files.hpp"

namespace velmoria::game {
namespace {

using engine::Folder;
using testing::MemoryFiles;

// googletest builds a new fixture for every test, so each one starts with no files and new
// records, and nothing one test writes can reach the next.
class StorageTest : public ::testing::Test {
protected:
    // Must stay above storage, which is built from it: members are constructed in the order they
    // are declared. Tests also use it directly, to plant file contents and to look at what a save
    // wrote.
    MemoryFiles files;
    Storage storage{files};
    Records records;

    // Parses the raw document without going through Storage, so a check made with it sees the keys
    // in the file itself and not what layOver makes of them.
    Json savedJson(const std::string& name) { return Json::parse(files.document(name)); }
};

TEST_F(StorageTest, EveryRecordSurvivesARoundTrip) {
    records.settings.language = "french";
    records.settings.cameraSlideNumber = 3;
    records.settings.puzzleIslandLighthouseFloor2Wall = {12.5, 110, 359.75};
    records.settings.puzzleLighthousePathCaveWallSymbols[2] = {true, "left"};
    records.settings.puzzleAcrTempleOutsideDoor[0] = {400, 310, 90};
    records.settings.puzzleLabBeachBox[4] = {664, 232};
    records.settings.puzzleLabBeachLabRightMachineSequence = {3, 12, 7};
    records.steps.houseOfficeDeskUnlocked = true;
    records.steps.houseUpstiarsHallwayDoorLeftOpen = true;
    records.items = {"water_carafe", "clue_house_office_bookcase_soap"};
    records.slideshow = {"acr_ledge_2_wall"};
    records.mapScenes = {"houseStudy", "labTrailDock"};
    records.postcards = {"postcard_2026-12-3_9.5.1.png"};
    for (Table table :
         {Table::settings, Table::steps, Table::items, Table::slideshow, Table::mapScenes, Table::postcards})
        ASSERT_TRUE(records.save(storage, table));

    // Starts from the defaults, so a language of "french" in it can only have come out of the
    // file.
    Records loaded;
    for (Table table :
         {Table::settings, Table::steps, Table::items, Table::slideshow, Table::mapScenes, Table::postcards})
        loaded.layOver(storage, table);
    EXPECT_EQ(loaded.settings, records.settings);
    EXPECT_EQ(loaded.steps, records.steps);
    EXPECT_EQ(loaded.items, records.items);
    EXPECT_EQ(loaded.slideshow, records.slideshow);
    EXPECT_EQ(loaded.mapScenes, records.mapScenes);
    EXPECT_EQ(loaded.postcards, records.postcards);
    // The saved steps hold every key, also those that never changed, under the names they always had.
    EXPECT_EQ(savedJson("table_steps.json").size(), stepCount());
    EXPECT_TRUE(savedJson("table_steps.json")["houseUpstiarsHallwayDoorLeftOpen"].get<bool>());
}

TEST_F(StorageTest, LoadTableGivesNothingForMissingOrUndecodableFiles) {
    EXPECT_FALSE(storage.loadTable("table_steps.json"));
    // Cut off inside the word "true". The result is the same as for a missing file, so the return
    // value alone does not tell the two apart.
    files.document("table_steps.json") = "{\"houseStudyDoorOpen\": tru";
    EXPECT_FALSE(storage.loadTable("table_steps.json"));
    files.document("table_steps.json") = "[]";
    // An empty array decodes, so here the result holds a value, and that value is still an array
    // and not an empty object.
    EXPECT_EQ(*storage.loadTable("table_steps.json"), Json::array());
}

TEST_F(StorageTest, AnEmptyArrayIsAnEmptyTableOfEitherKind) {
    for (const char* name : {"table_map.json", "table_items.json", "table_steps.json", "table_settings.json"})
        files.document(name) = "[]";
    // Filled beforehand, so that the empty results below prove that layOver replaces what is in
    // memory instead of adding to it.
    records.mapScenes = {"houseStudy"};
    records.items = {"hat"};
    records.steps.houseStudyDoorOpen = true;
    for (Table table : {Table::mapScenes, Table::items, Table::steps, Table::settings})
        records.layOver(storage, table);
    EXPECT_TRUE(records.mapScenes.empty());
    EXPECT_TRUE(records.items.empty());
    EXPECT_EQ(records.steps, defaultSteps());
    // The play time is where an empty table and a new game differ: a new game has 0.0, while a
    // table without the key leaves no value at all.
    Settings withoutPlayTime = defaultSettings();
    withoutPlayTime.gameplayTimerTime.reset();  // a saved table without the key never kept the time
    EXPECT_EQ(records.settings, withoutPlayTime);
    EXPECT_TRUE(files.hasDocument("table_map.json"));  // nothing was damaged
}

TEST_F(StorageTest, ADamagedFileIsSetAsideBeforeTheDefaultsCanOverwriteIt) {
    // Breaks off inside a key, after a complete "language" entry. "french" is still not rescued
    // from the readable start: the settings below equal the defaults.
    const std::string damaged = "{\"language\": \"french\", \"soundVol";
    files.document("table_settings.json") = damaged;
    files.document("table_items.json") = "{\"hat\": true}";  // decodes, but is no list
    records.layOver(storage, Table::settings);
    records.layOver(storage, Table::items);
    // These are the full defaults, play time of 0.0 included, unlike the empty table in the test
    // above, which leaves the play time unset.
    EXPECT_EQ(records.settings, defaultSettings());
    EXPECT_TRUE(records.items.empty());
    // The file is moved, not copied. Under its old name the next save would overwrite the only
    // copy of the player's data.
    EXPECT_FALSE(files.hasDocument("table_settings.json"));
    EXPECT_EQ(files.document("table_settings.json.damaged"), damaged);
    EXPECT_TRUE(files.hasDocument("table_items.json.damaged"));

    // The save creates a new file under the name that is now free; the copy set aside must keep
    // its exact text.
    ASSERT_TRUE(records.save(storage, Table::settings));
    EXPECT_EQ(files.document("table_settings.json.damaged"), damaged);
}

TEST_F(StorageTest, AWrongValueTakesItsDefaultAndTheOtherKeysAreKept) {
    // Good and bad values stand side by side to show that each key is judged alone. The bad ones
    // include an unknown name, a number too large, text and a fraction where whole numbers belong,
    // and lists with entries that are not accepted.
    files.document("table_settings.json") = R"({
        "language": "klingon", "soundVolume": 7, "musicVolume": 0.5, "overlayRateAppSceneCount": "12",
        "overlayPostcardSceneCount": 20.5, "mapScale": 0.34, "currentScene": "scene_house_attic",
        "currentSceneMusicType": "lab", "cameraSlideNumber": 0,
        "puzzleHouseOfficeBookcase": [1, 0, 1], "puzzleAcrTrail1Columns": [2, 3, 4, 5],
        "puzzleLabBeachLabRightMachineSequence": [1, 2, 3, 4, 5, 6],
        "puzzleLighthousePathCaveWallSymbols": [[true, "up"], [false, ""], [false, ""], [false, ""],
                                                [false, ""], [false, ""], [false, ""], [false, ""]],
        "futureKey": {"kept": [1, 2]}
    })";
    ReadReport report;
    records.layOver(storage, Table::settings, &report);
    const Settings standard = defaultSettings();
    const Settings& read = records.settings;
    EXPECT_EQ(read.language, "english");
    EXPECT_EQ(read.soundVolume, standard.soundVolume);
    EXPECT_EQ(read.musicVolume, 0.5);
    // The text "12" is not converted and 20.5 is not cut down to 20; both counts come out as 0.
    EXPECT_EQ(read.overlayRateAppSceneCount, 0);
    EXPECT_EQ(read.overlayPostcardSceneCount, 0);
    // A scale is not simply kept or dropped: 0.34 is brought to 0.3, whereas -3, in a later test,
    // gives the default of 0.6.
    EXPECT_DOUBLE_EQ(read.mapScale, 0.3);
    EXPECT_EQ(read.currentScene, "scene_house_study");
    // Kept, although the scene it was saved with has just fallen back to the study.
    EXPECT_EQ(read.currentSceneMusicType, "lab");
    EXPECT_EQ(read.cameraSlideNumber, standard.cameraSlideNumber);
    EXPECT_EQ(read.puzzleHouseOfficeBookcase, standard.puzzleHouseOfficeBookcase);
    EXPECT_EQ(read.puzzleAcrTrail1Columns, (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(read.puzzleLabBeachLabRightMachineSequence, standard.puzzleLabBeachLabRightMachineSequence);
    // A list is taken whole or not at all: the single entry "up" costs all eight symbols.
    EXPECT_EQ(read.puzzleLighthousePathCaveWallSymbols, standard.puzzleLighthousePathCaveWallSymbols);
    // The report is about keys, not values. This key is not in the file, so it is lacking;
    // "language" is there, so it is not, even though "klingon" was refused.
    EXPECT_TRUE(report.lacks("showTooltipTouchCamera"));
    EXPECT_FALSE(report.lacks("language"));

    // A key a newer version wrote goes back into the file unharmed.
    ASSERT_TRUE(records.save(storage, Table::settings));
    EXPECT_EQ(savedJson("table_settings.json")["futureKey"], Json::parse(R"({"kept": [1, 2]})"));
}

TEST_F(StorageTest, StepsThatAreNotFlagsTakeTheirNewGameValue) {
    files.document("table_steps.json") =
        R"({"houseStudyDoorOpen": true, "houseOfficeChairMoved": "yes", "islandFountain1MonkeyMouth": 0})";
    records.layOver(storage, Table::steps);
    EXPECT_TRUE(records.steps.houseStudyDoorOpen);
    EXPECT_FALSE(records.steps.houseOfficeChairMoved);
    // The 0 is not read as false. This step is true in a new game, and any value that is not a
    // boolean leaves it so.
    EXPECT_TRUE(records.steps.islandFountain1MonkeyMouth);
}

TEST_F(StorageTest, UnknownIdsNeverReachTheRecords) {
    files.document("table_items.json") = R"(["hat", "../../etc/passwd", 7, "hat", "water_carafe"])";
    files.document("table_slideshow.json") = R"(["acr_ledge_2_wall", "../secret", "acr_ledge_2_wall"])";
    files.document("table_map.json") = R"({"houseStudy": true, "houseAttic": true, "labTrail": false})";
    files.document("table_postcards.json") =
        R"(["postcard_2026-1-2_3.4.5.png", "../postcard_x.png", "postcard_/x.png", "notes.txt"])";
    for (Table table : {Table::items, Table::slideshow, Table::mapScenes, Table::postcards})
        records.layOver(storage, table);
    // "hat" stands twice in the file and once here. The path and the number 7 are dropped without
    // harm to the ids around them.
    EXPECT_EQ(records.items, (Items{"hat", "water_carafe"}));
    EXPECT_EQ(records.slideshow, (Slideshow{"acr_ledge_2_wall"}));
    // This file is an object of flags, not a list. "houseAttic" is dropped despite its true, being
    // no known scene, and "labTrail" is left out because its flag is false.
    EXPECT_EQ(records.mapScenes, (MapScenes{"houseStudy"}));
    // A postcard's name has to fit from start to end: "../postcard_x.png" does not begin with the
    // prefix, and "postcard_/x.png" begins with it but contains a slash.
    EXPECT_EQ(records.postcards, (Postcards{"postcard_2026-1-2_3.4.5.png"}));
}

TEST_F(StorageTest, AFailedSaveReportsFalseAndLeavesTheOldFileWhole) {
    records.steps.houseStudyDoorOpen = true;
    ASSERT_TRUE(records.save(storage, Table::steps));
    // A copy, not a reference, so that it keeps the old text whatever the next save does to the
    // document.
    const std::string before = files.document("table_steps.json");
    files.failReplace = true;
    // Makes the second save differ from the first; with the same steps, an overwritten file would
    // look just like an untouched one.
    records.steps.houseOfficeChairMoved = true;
    EXPECT_FALSE(records.save(storage, Table::steps));
    EXPECT_EQ(files.document("table_steps.json"), before);
}

TEST_F(StorageTest, DeletingTwiceSucceeds) {
    files.document("table_map.json") = "{}";
    EXPECT_TRUE(storage.deleteTable("table_map.json"));
    // The file is already gone, and that is what the caller wanted, so the answer is true again.
    EXPECT_TRUE(storage.deleteTable("table_map.json"));
    EXPECT_FALSE(files.hasDocument("table_map.json"));
}

TEST_F(StorageTest, InvalidFoldersAreRefusedWithTheirMessagesAndTouchNoFile) {
    const auto nowhere = static_cast<Folder>(7);
    files.document("table_map.json") = "{}";
    // A copy of all the files, compared at the end to show that none of the three refused calls
    // changed anything.
    const auto before = files.files;
    // Runs the operation and returns the message of its InvalidLocation. A call that throws
    // nothing gives "no error", which then fails the comparison; an exception of another type
    // passes through and fails the test.
    auto messageOf = [](auto&& operation) {
        try {
            operation();
        } catch (const InvalidLocation& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(messageOf([&] { storage.saveTable(Json::object(), "table_map.json", nowhere); }),
              "Attempted to save a table to an invalid location");
    EXPECT_EQ(messageOf([&] { storage.loadTable("table_map.json", nowhere); }),
              "Attempted to load a table from an invalid location");
    EXPECT_EQ(messageOf([&] { storage.deleteTable("table_map.json", nowhere); }),
              "Attempted to delete a table from an invalid location");
    EXPECT_EQ(files.files, before);
    EXPECT_EQ(files.replaceCount, 0);
}

TEST_F(StorageTest, TheCachesAndTemporaryFoldersAreAllowed) {
    EXPECT_TRUE(storage.saveTable(Json::array({1}), "scratch.json", Folder::caches));
    EXPECT_EQ(*storage.loadTable("scratch.json", Folder::caches), Json::array({1}));
    // The same name in another folder is another file: what was saved to the caches is not found
    // here.
    EXPECT_FALSE(storage.loadTable("scratch.json", Folder::temporary));
}

TEST_F(StorageTest, ThePatchAddsTheMapZoomOnlyWhereASaveLacksIt) {
    struct Case {
        const char* saved;  // nullptr: no file at all
        double mapScale;
        int saves;
    };
    // Without a file the default of 0.6 stands and nothing is written. A save without the key gets
    // 0.6 and is written once. A save that has the key keeps its 0.3 and is not written again.
    const Case cases[] = {
        {nullptr, 0.6, 0}, {R"({"language": "german"})", 0.6, 1}, {R"({"mapScale": 0.3})", 0.3, 0}};
    for (const Case& test : cases) {
        // New files for each case, so that replaceCount starts at zero and counts this case's
        // saves alone.
        MemoryFiles caseFiles;
        Storage caseStorage{caseFiles};
        if (test.saved)
            caseFiles.document("table_settings.json") = test.saved;
        Records caseRecords;
        ReadReport report;
        // Has to come before runPatchfile, which is handed the report that this call fills.
        caseRecords.layOver(caseStorage, Table::settings, &report);
        runPatchfile(caseRecords, report, caseStorage);
        EXPECT_DOUBLE_EQ(caseRecords.settings.mapScale, test.mapScale)
            << (test.saved ? test.saved : "no file");
        EXPECT_EQ(caseFiles.replaceCount, test.saves) << (test.saved ? test.saved : "no file");
    }
}

TEST_F(StorageTest, NoFileContentHarmsTheGame) {
    // Brackets nested 100000 deep: code that calls itself once per level, to parse, copy or
    // destroy the value, could run out of stack.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Besides the deep nesting, there is a number too large for a double, a byte that is not valid
    // UTF-8, and values of the wrong type. The garbage string is given its length of 10 because
    // its first byte is zero, which would otherwise end it at once.
    const std::string contents[] = {
        deep,
        "{\"future\": " + deep + "}",
        "{\"soundVolume\": 1e400, \"language\": null, \"puzzleLabBeachBox\": [[1], [2, 3, 4]], \"x\": "
        "\"\xff\"}",
        std::string("\x00\x01\x02garbage", 10),
        "{\"currentScene\": \"../../../etc/passwd\", \"mapScale\": -3, \"cameraSlideNumber\": -2}",
        "[\"hat\", null, [], {}, \"hat\"]",
        "123",
        "",
    };
    // Each of the eight contents is tried as each of the six tables, so a list also turns up where
    // an object belongs and the other way round.
    for (const std::string& content : contents)
        for (Table table : {Table::settings, Table::steps, Table::items, Table::slideshow, Table::mapScenes,
                            Table::postcards}) {
            MemoryFiles caseFiles;
            Storage caseStorage{caseFiles};
            caseFiles.document(std::string(fileName(table))) = content;
            Records caseRecords;
            caseRecords.layOver(caseStorage, table);
            EXPECT_TRUE(caseRecords.save(caseStorage, table));
            Records reread;
            reread.layOver(caseStorage, table);
            EXPECT_FALSE(caseFiles.hasDocument(std::string(fileName(table)) + ".damaged.damaged"));
            // Checked after the second read, which would have moved a damaged file away. Its
            // presence shows that the save left a file that can be read.
            EXPECT_TRUE(caseFiles.hasDocument(std::string(fileName(table))));
        }
    files.document("table_settings.json") = R"({"currentScene": "../../../etc/passwd", "mapScale": -3})";
    records.layOver(storage, Table::settings);
    EXPECT_EQ(records.settings.currentScene, "scene_house_study");
    EXPECT_DOUBLE_EQ(records.settings.mapScale, 0.6);
}

TEST_F(StorageTest, AnOldSaveWithoutPlayTimeKeepsItsAbsence) {
    files.document("table_settings.json") = R"({"language": "german"})";
    records.layOver(storage, Table::settings);
    EXPECT_FALSE(records.settings.gameplayTimerTime);
    records.save(storage, Table::settings);
    EXPECT_FALSE(savedJson("table_settings.json").contains("gameplayTimerTime"));
    // Comparing an empty optional with 0.0 gives false, so this also proves that a new game does
    // hold a play time, unlike the old save above.
    EXPECT_EQ(defaultSettings().gameplayTimerTime, 0.0);
}

}  // namespace
}  // namespace velmoria::game
