// Reading assets: paths are checked to stay inside the folder; picture sizes come from file headers.
#include "platform/assets.hpp"

#include <fstream>
#include <sstream>

#include "engine/picture_size.hpp"

namespace velmoria::platform {

std::optional<std::filesystem::path> FolderAssets::locate(std::string_view path) const {
    std::filesystem::path relative{std::string(path)};
    if (path.empty() || relative.is_absolute())
        return std::nullopt;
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

std::optional<std::filesystem::path> findAssetsFolder(const std::filesystem::path& fallback) {
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        for (std::filesystem::path folder = executable.parent_path(); !folder.empty();
             folder = folder.parent_path()) {
            if (std::filesystem::is_directory(folder / "assets" / "images", error))
                return folder / "assets";
            if (folder == folder.root_path())
                break;
        }
    }
    if (std::filesystem::is_directory(fallback, error))
        return fallback;
    return std::nullopt;
}

}  // namespace velmoria::platform
