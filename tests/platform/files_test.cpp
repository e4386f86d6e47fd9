// Saves on a desktop: whatever system call of a save fails, the file holds the old table or the new,
// never a mixture, and a failed save says so.
#include <gtest/gtest.h>

#include <cerrno>

#include "platform/files.hpp"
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

}  // namespace
}  // namespace velmoria::platform
