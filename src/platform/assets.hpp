// The game's shipped files, read from its assets folder.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/services.hpp"

namespace velmoria::platform {

class FolderAssets final : public engine::Assets {
public:
    explicit FolderAssets(std::filesystem::path root) : root_(std::move(root)) {}
    bool exists(std::string_view path) const override;
    std::optional<engine::Size> pictureSize(std::string_view path) const override;
    std::optional<std::string> read(std::string_view path) const override;
    // The full path of an asset, or nothing for a path that would leave the folder.
    std::optional<std::filesystem::path> locate(std::string_view path) const;
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

// The assets folder of the program at `executable`: beside it or in a folder above it (so any build
// folder works), or in the installed layout's share/velmoria2/ (so the game runs from its prefix),
// else `fallback`, the source tree's own.
std::optional<std::filesystem::path> findAssetsFolder(const std::filesystem::path& executable,
                                                      const std::filesystem::path& fallback);

}  // namespace velmoria::platform
