// The documents, caches and temporary folders on a desktop, with saves that never truncate in place.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/files.hpp"

namespace velmoria::platform {

// The system calls a save makes, gathered so a test can fail any one of them.
struct SystemCalls {
    std::function<int(const char* path, int flags, int mode)> open;
    std::function<long(int descriptor, const char* data, unsigned long size)> write;
    std::function<int(int descriptor)> fsync;
    std::function<int(int descriptor)> close;
    std::function<int(const char* from, const char* to)> rename;
    std::function<int(const char* path)> unlink;
    static SystemCalls real();
};

// The folders of $XDG_DATA_HOME/velmoria2 (documents), $XDG_CACHE_HOME/velmoria2 (caches) and a
// temporary folder of the system's.
struct FolderPaths {
    std::filesystem::path documents;
    std::filesystem::path caches;
    std::filesystem::path temporary;
    static FolderPaths forUser();
    // All three below one root, for tests.
    static FolderPaths below(const std::filesystem::path& root);
};

class DesktopFiles final : public engine::Files {
public:
    explicit DesktopFiles(FolderPaths paths, SystemCalls calls = SystemCalls::real());

    std::optional<std::string> read(engine::Folder folder, std::string_view name) override;
    bool replace(engine::Folder folder, std::string_view name, std::string_view content) override;
    void remove(engine::Folder folder, std::string_view name) override;
    bool rename(engine::Folder folder, std::string_view from, std::string_view to) override;
    std::vector<std::string> list(engine::Folder folder) override;

    // The full path of a plain name in a folder, for the platform's own writers (PNG capture).
    std::optional<std::filesystem::path> pathOf(engine::Folder folder, std::string_view name) const;
    const FolderPaths& paths() const { return paths_; }

private:
    const std::filesystem::path& folderPath(engine::Folder folder) const;
    FolderPaths paths_;
    SystemCalls calls_;
};

}  // namespace velmoria::platform
