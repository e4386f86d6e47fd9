// Reading assets: paths are checked to stay inside the folder; picture sizes come from file headers.
#include "platform/assets.hpp"

#include <fstream>
#include <sstream>

#include "engine/picture_size.hpp"

namespace velmoria::platform {

// Finds the assets folder and answers questions about the files in it. Every lookup goes through
// locate, which joins a checked relative path to the root; a refused path then looks like a
// missing file to the caller. findAssetsFolder runs earlier and supplies a folder that can serve
// as that root.
std::optional<std::filesystem::path> FolderAssets::locate(std::string_view path) const {
    std::filesystem::path relative{std::string(path)};
    // Joining an absolute path would replace the root, and an empty one would name the folder
    // itself.
    if (path.empty() || relative.is_absolute())
        return std::nullopt;
    // Compares whole path parts, so "images/../x" is refused while a name such as "a..b.png"
    // passes.
    for (const auto& part : relative)
        if (part == "..")
            return std::nullopt;
    return root_ / relative;
}

bool FolderAssets::exists(std::string_view path) const {
    auto full = locate(path);
    std::error_code ignored;
    return full && std::filesystem::is_regular_file(*full, ignored);
}

std::optional<engine::Size> FolderAssets::pictureSize(std::string_view path) const {
    auto full = locate(path);
    if (!full)
        return std::nullopt;
    std::ifstream file(*full, std::ios::binary);
    if (!file)
        return std::nullopt;
    // A JPEG's frame header may follow large metadata; 256 KiB covers what the studio writes.
    std::string head(std::size_t{256} * 1024, '\0');
    file.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than the buffer ends the read early; gcount tells how much is real, so a
    // 10,000-byte picture leaves 10,000 bytes and no zero padding.
    head.resize(static_cast<std::size_t>(file.gcount()));
    return engine::pictureSizeFromBytes(head);
}

std::optional<std::string> FolderAssets::read(std::string_view path) const {
    auto full = locate(path);
    if (!full)
        return std::nullopt;
    std::ifstream file(*full, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

std::optional<std::filesystem::path> findAssetsFolder(const std::filesystem::path& executable,
                                                      const std::filesystem::path& fallback) {
    std::error_code error;
    const auto holdsAssets = [&error](const std::filesystem::path& folder) {
        // A folder counts only if it has an "images" folder inside, so an unrelated "assets"
        // folder is passed over.
        return std::filesystem::is_directory(folder / "images", error);
    };
    if (!executable.empty()) {
        for (std::filesystem::path folder = executable.parent_path(); !folder.empty();
             folder = folder.parent_path()) {
            // For a program in /usr/bin this tries /usr/bin/assets,
            // /usr/bin/share/velmoria2/assets, /usr/assets, then /usr/share/velmoria2/assets. The
            // nearest match wins.
            for (const std::filesystem::path& candidate :
                 {folder / "assets", folder / "share" / "velmoria2" / "assets"})
                if (holdsAssets(candidate))
                    return candidate;
            // The root is its own parent, so without this stop the climb would never end.
            if (folder == folder.root_path())
                break;
        }
    }
    if (holdsAssets(fallback))
        return fallback;
    return std::nullopt;
}

}  // namespace velmoria::platform
