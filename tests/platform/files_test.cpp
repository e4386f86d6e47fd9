// Desktop files: a save failing at any system call leaves the old table or the new, never a mixture,
// and a picture for the photo library lands in the user's Pictures folder.
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>

#include "platform/assets.hpp"
#include "platform/files.hpp"
#include "platform/system.hpp"
#include "support/engine_harness.hpp"

namespace velmoria::platform {
namespace {

using engine::Folder;

// Real system calls, except that the Nth call of the save fails (and a failed write writes half).
struct FailingCalls {
    int failAt = 0;
    int count = 0;
    SystemCalls calls() {
        SystemCalls real = SystemCalls::real();
        auto failing = [this] { return ++count == failAt; };
        return {
            .open = [=](const char* path, int flags,
                        int mode) { return failing() ? (errno = EACCES, -1) : real.open(path, flags, mode); },
            .write = [=](int descriptor, const char* data, unsigned long size) -> long {
                if (failing()) {
                    real.write(descriptor, data, size / 2);  // a full disk takes part of it first
                    errno = ENOSPC;
                    return -1;
                }
                return real.write(descriptor, data, size);
            },
            .fsync = [=](int descriptor) { return failing() ? (errno = EIO, -1) : real.fsync(descriptor); },
            .close =
                [=](int descriptor) {
                    int result = real.close(descriptor);
                    return failing() ? (errno = EIO, -1) : result;
                },
            .rename = [=](const char* from,
                          const char* to) { return failing() ? (errno = EXDEV, -1) : real.rename(from, to); },
            .unlink = [=](const char* path) { return real.unlink(path); },
        };
    }
};

TEST(Files, ASaveFailingAtAnyStepLeavesTheOldTableWhole) {
    testing::HeadlessEngine headless;  // for its temporary folder
    FolderPaths paths = FolderPaths::below(headless.filesRoot() / "faults");
    const std::string oldTable =
        R"({"houseBasementStopperPlaced":true,"steps":")" + std::string(5000, 'o') + "\"}";
    const std::string newTable =
        R"({"houseBasementWaterPoured":true,"steps":")" + std::string(9000, 'n') + "\"}";

    // Count the calls a whole save makes, then fail each in turn.
    FailingCalls counting;
    DesktopFiles(paths, counting.calls()).replace(Folder::documents, "table_steps.json", oldTable);
    int callsPerSave = counting.count;
    ASSERT_GE(callsPerSave, 5);

    int failedSaves = 0;
    for (int failAt = 1; failAt <= callsPerSave; ++failAt) {
        ASSERT_TRUE(DesktopFiles(paths).replace(Folder::documents, "table_steps.json", oldTable));
        FailingCalls failing{.failAt = failAt};
        DesktopFiles files(paths, failing.calls());
        bool saved = files.replace(Folder::documents, "table_steps.json", newTable);
        auto content = DesktopFiles(paths).read(Folder::documents, "table_steps.json");
        ASSERT_TRUE(content) << "call " << failAt;
        EXPECT_EQ(*content, saved ? newTable : oldTable) << "call " << failAt;
        failedSaves += saved ? 0 : 1;
        EXPECT_EQ(DesktopFiles(paths).list(Folder::documents), std::vector<std::string>{"table_steps.json"})
            << "no half-written file is left beside the table (call " << failAt << ")";
    }
    // Open, write, flush, close and rename each fail the save; the folder's own flush after the
    // rename cannot undo the new table, so it does not.
    EXPECT_EQ(failedSaves, 5);
}

TEST(Files, NamesNeverLeaveTheirFolder) {
    testing::HeadlessEngine headless;
    DesktopFiles files(FolderPaths::below(headless.filesRoot() / "names"));
    for (const char* name : {"../escape.json", "/etc/passwd", "..", ".", "", "a/b.json"}) {
        EXPECT_FALSE(files.replace(Folder::documents, name, "{}")) << name;
        EXPECT_FALSE(files.read(Folder::documents, name)) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(headless.filesRoot() / "names" / "escape.json"));
}

TEST(Files, ReadsReplacesRenamesListsAndRemoves) {
    testing::HeadlessEngine headless;
    DesktopFiles files(FolderPaths::below(headless.filesRoot() / "plain"));
    EXPECT_FALSE(files.read(Folder::documents, "table_map.json")) << "a missing file reads as nothing";
    EXPECT_TRUE(files.replace(Folder::documents, "postcard_2026-1-5_9.3.7.png", std::string("\0png", 4)));
    EXPECT_EQ(*files.read(Folder::documents, "postcard_2026-1-5_9.3.7.png"), std::string("\0png", 4));
    EXPECT_TRUE(files.rename(Folder::documents, "postcard_2026-1-5_9.3.7.png", "kept.png"));
    EXPECT_TRUE(files.replace(Folder::caches, "other.json", "{}"));
    EXPECT_EQ(files.list(Folder::documents), std::vector<std::string>{"kept.png"});
    files.remove(Folder::documents, "kept.png");
    files.remove(Folder::documents, "kept.png");  // already gone: no failure
    EXPECT_TRUE(files.list(Folder::documents).empty());
}

// The game finds its assets from a build folder (in the tree above it), from an installed prefix
// (share/velmoria2 beside bin) and otherwise from the source tree; a folder without pictures is
// no assets folder.
TEST(Files, TheAssetsAreFoundBesideTheProgramInABuildTreeOrAnInstalledPrefix) {
    testing::HeadlessEngine headless;
    const std::filesystem::path root = headless.filesRoot() / "layouts";
    const auto makeAssets = [](const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder / "images");
        return folder;
    };
    const std::filesystem::path source = makeAssets(root / "source" / "assets");
    const std::filesystem::path tree = makeAssets(root / "tree" / "assets");
    const std::filesystem::path prefix = makeAssets(root / "prefix" / "share" / "velmoria2" / "assets");
    std::filesystem::create_directories(root / "empty" / "assets");  // no pictures in it

    EXPECT_EQ(findAssetsFolder(root / "tree" / "build" / "check" / "velmoria2", source), tree);
    EXPECT_EQ(findAssetsFolder(root / "prefix" / "bin" / "velmoria2", source), prefix);
    EXPECT_EQ(findAssetsFolder(root / "empty" / "velmoria2", source), source);
    EXPECT_EQ(findAssetsFolder({}, source), source);
    EXPECT_EQ(findAssetsFolder(root / "empty" / "velmoria2", root / "nowhere"), std::nullopt);
}

}  // namespace
}  // namespace velmoria::platform

namespace velmoria::platform {
namespace {

TEST(PhotoLibrary, APictureIsCopiedIntoTheUsersPicturesFolder) {
    testing::HeadlessEngine headless;
    std::filesystem::path home = headless.filesRoot() / "home";
    std::filesystem::create_directories(home / ".config");
    struct Case {
        const char* line;
        std::filesystem::path folder;
    };
    for (const Case& c :
         {Case{"XDG_PICTURES_DIR=\"$HOME/Bilder\"", home / "Bilder"},
          Case{"XDG_PICTURES_DIR=\"/srv/photos\"", "/srv/photos"},
          Case{"XDG_PICTURES_DIR=\"$HOME\"", home / "Pictures"}, Case{"# nothing set", home / "Pictures"}}) {
        std::ofstream(home / ".config/user-dirs.dirs") << "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                       << c.line << "\n";
        EXPECT_EQ(picturesFolder(home, home / ".config"), c.folder) << c.line;
    }

    DesktopFiles files(FolderPaths::below(headless.filesRoot() / "saves"));
    ASSERT_TRUE(files.replace(engine::Folder::documents, "postcard_2026-12-29_10.5.0.png", "png bytes"));
    DesktopSystem system(files, nullptr, home / "Pictures");
    EXPECT_EQ(system.savePictureToPhotoLibrary(engine::Folder::documents, "postcard_2026-12-29_10.5.0.png"),
              engine::ServiceResult::done);
    std::ifstream copied(home / "Pictures" / "postcard_2026-12-29_10.5.0.png");
    std::string content((std::istreambuf_iterator<char>(copied)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "png bytes");
    EXPECT_EQ(system.savePictureToPhotoLibrary(engine::Folder::documents, "missing.png"),
              engine::ServiceResult::failed);
    EXPECT_FALSE(system.canShowShareSheet());
    EXPECT_EQ(system.share(engine::Folder::documents, "postcard_2026-12-29_10.5.0.png"),
              engine::ServiceResult::unavailable);
}

}  // namespace
}  // namespace velmoria::platform
