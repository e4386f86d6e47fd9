// Saves go to a temporary file beside the old one, are checked, flushed to disk and renamed over
// it, so a failure at any step leaves the old file whole.
#include "platform/files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace velmoria::platform {

// Keeps the game's files in three folders: documents, caches and temporary. FolderPaths settles
// where they lie, and pathOf turns a folder and a plain name into a full path or refuses it; every
// operation on a named file starts there. Saving, removing and renaming reach the system through
// the calls_ table, whose real entries forward to the system's own functions, while read and list
// use the standard library directly. A save keeps its unfinished content under a ".saving" name,
// which list leaves out.
SystemCalls SystemCalls::real() {
    return {
        .open = [](const char* path, int flags, int mode) { return ::open(path, flags, mode); },
        .write = [](int descriptor, const char* data,
                    unsigned long size) { return static_cast<long>(::write(descriptor, data, size)); },
        .fsync = [](int descriptor) { return ::fsync(descriptor); },
        .close = [](int descriptor) { return ::close(descriptor); },
        .rename = [](const char* from, const char* to) { return std::rename(from, to); },
        .unlink = [](const char* path) { return ::unlink(path); },
    };
}

namespace {
std::filesystem::path fromEnvironment(const char* variable, const std::filesystem::path& fallbackBelowHome) {
    const char* value = std::getenv(variable);
    // Only an absolute path is accepted; an empty or relative value counts as unset. With HOME at
    // /home/player, an unset XDG_DATA_HOME then gives /home/player/.local/share.
    if (value != nullptr && value[0] == '/')
        return value;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : "/tmp") / fallbackBelowHome;
}
}  // namespace

FolderPaths FolderPaths::forUser() {
    std::error_code ignored;
    std::filesystem::path temporary = std::filesystem::temp_directory_path(ignored);
    if (temporary.empty())
        temporary = "/tmp";
    return {fromEnvironment("XDG_DATA_HOME", ".local/share") / "velmoria2",
            fromEnvironment("XDG_CACHE_HOME", ".cache") / "velmoria2", temporary / "velmoria2"};
}

// Puts all three folders under one root, without looking at the environment.
FolderPaths FolderPaths::below(const std::filesystem::path& root) {
    return {root / "documents", root / "caches", root / "temporary"};
}

DesktopFiles::DesktopFiles(FolderPaths paths, SystemCalls calls)
    : paths_(std::move(paths)), calls_(std::move(calls)) {
    std::error_code ignored;
    // Failure is not reported here; replace creates the folder again before it writes.
    for (const auto* folder : {&paths_.documents, &paths_.caches, &paths_.temporary})
        std::filesystem::create_directories(*folder, ignored);
}

const std::filesystem::path& DesktopFiles::folderPath(engine::Folder folder) const {
    switch (folder) {
        case engine::Folder::documents:
            return paths_.documents;
        case engine::Folder::caches:
            return paths_.caches;
        case engine::Folder::temporary:
            return paths_.temporary;
    }
    return paths_.temporary;
}

std::optional<std::filesystem::path> DesktopFiles::pathOf(engine::Folder folder,
                                                          std::string_view name) const {
    if (!engine::isPlainFileName(name))
        return std::nullopt;
    return folderPath(folder) / std::string(name);
}

std::optional<std::string> DesktopFiles::read(engine::Folder folder, std::string_view name) {
    auto path = pathOf(folder, name);
    if (!path)
        return std::nullopt;
    std::ifstream file(*path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    // A read error midway gives nothing rather than a shortened file that could pass for a whole
    // one.
    if (file.bad())
        return std::nullopt;
    return std::move(content).str();
}

bool DesktopFiles::replace(engine::Folder folder, std::string_view name, std::string_view content) {
    auto path = pathOf(folder, name);
    if (!path)
        return false;
    std::error_code ignored;
    std::filesystem::create_directories(path->parent_path(), ignored);
    std::string target = path->string();
    // In the same folder as the target, because a rename cannot cross file systems.
    std::string temporary = target + ".saving";
    // O_TRUNC empties whatever an interrupted save left under this name.
    int descriptor = calls_.open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return false;
    bool written = true;
    std::size_t done = 0;
    // A write may take only part of the data: if 4 of 10 bytes go out, the next call starts at
    // byte 4 with 6 left. An interrupted call is repeated; any other error, or a count of 0, fails
    // the save. Empty content skips the loop and saves an empty file.
    while (written && done < content.size()) {
        long count = calls_.write(descriptor, content.data() + done, content.size() - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            written = false;
        else
            done += static_cast<std::size_t>(count);
    }
    // Flushed before the rename, or a power cut could leave the new name on a file whose data
    // never reached the disk.
    if (written && calls_.fsync(descriptor) != 0)
        written = false;
    // Closed even after a failed write, to free the descriptor; an error here fails the save too.
    if (calls_.close(descriptor) != 0)
        written = false;
    if (!written || calls_.rename(temporary.c_str(), target.c_str()) != 0) {
        calls_.unlink(temporary.c_str());
        return false;
    }
    // Make the rename itself durable: flush the folder's entry too.
    int folderDescriptor = calls_.open(path->parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    // The new file is already in place, so failing to flush the folder does not turn the save into
    // a failure.
    if (folderDescriptor >= 0) {
        calls_.fsync(folderDescriptor);
        calls_.close(folderDescriptor);
    }
    return true;
}

void DesktopFiles::remove(engine::Folder folder, std::string_view name) {
    if (auto path = pathOf(folder, name))
        calls_.unlink(path->c_str());
}

// A file already named `to` is replaced, as rename does on POSIX systems.
bool DesktopFiles::rename(engine::Folder folder, std::string_view from, std::string_view to) {
    auto fromPath = pathOf(folder, from);
    auto toPath = pathOf(folder, to);
    if (!fromPath || !toPath)
        return false;
    return calls_.rename(fromPath->c_str(), toPath->c_str()) == 0;
}

std::vector<std::string> DesktopFiles::list(engine::Folder folder) {
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be opened sets error and gives an empty list.
    for (const auto& entry : std::filesystem::directory_iterator(folderPath(folder), error)) {
        std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && !name.ends_with(".saving"))
            names.push_back(std::move(name));
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace velmoria::platform
