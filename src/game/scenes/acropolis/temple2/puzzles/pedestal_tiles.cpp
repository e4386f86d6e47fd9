// The rules of the pedestal's seven tiles.
#include "game/scenes/acropolis/temple2/puzzles/pedestal_tiles.hpp"

#include <algorithm>

namespace velmoria::game {

PedestalTiles PedestalTiles::fromSaved(std::span<const Point> saved) {
    PedestalTiles tiles;
    if (saved.size() < tileCount)
        return tiles;
    // Marks places already claimed: seven tiles on seven different places fill them all.
    std::array<bool, tileCount> taken{};
    for (std::size_t tile = 0; tile < tileCount; ++tile) {
        const auto* place = std::ranges::find(places, saved[tile]);
        // A fresh object goes back, because tiles may already hold some of the saved centres.
        if (place == places.end() || taken.at(static_cast<std::size_t>(place - places.begin())))
            return PedestalTiles{};
        taken.at(static_cast<std::size_t>(place - places.begin())) = true;
        tiles.centres_.at(tile) = saved[tile];
    }
    return tiles;
}

// Compares exactly, so only a tile's very centre finds it, not a point elsewhere on its face.
std::optional<int> PedestalTiles::tileAt(Point point) const {
    const auto* found = std::ranges::find(centres_, point);
    if (found == centres_.end())
        return std::nullopt;
    return static_cast<int>(found - centres_.begin()) + 1;
}

// Trading two entries keeps one tile on each place; the same tile twice changes nothing.
void PedestalTiles::swap(int first, int second) {
    std::swap(centres_.at(index(first)), centres_.at(index(second)));
}

bool PedestalTiles::isSolved() const {
    for (int tile = 1; tile <= tileCount; ++tile)
        if (!isHome(tile))
            return false;
    return true;
}

}  // namespace velmoria::game
