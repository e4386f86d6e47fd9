// The beach box's lid: a picture cut into three by three tiles, put right by swapping two at a
// time. A touch picks a tile up, a second touch on it puts it down again, and a touch on another
// tile swaps the two. The puzzle screen, the box close-up and the beach's miniature all draw from it.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/geometry.hpp"
#include "game/tables/fields.hpp"

namespace velmoria::game {

class BoxTiles {
public:
    static constexpr int tileCount = 9;
    static constexpr int columns = 3;

    // The centre of cell n (1 to 9, row by row from the top left) on the puzzle screen.
    static constexpr engine::Point cell(int number) {
        constexpr double across[] = {360, 512, 664};
        constexpr double down[] = {232, 383, 534};
        return {across[(number - 1) % columns], down[(number - 1) / columns]};
    }
    // Tile n belongs in cell n.
    static constexpr engine::Point home(int tile) { return cell(tile); }

    // Where each tile lies, as saved. A save that does not put the nine tiles on the nine cells
    // (damaged or from elsewhere) reads as the box's own first muddle, so the lid stays solvable.
    static BoxTiles fromSaved(std::span<const Point> saved);
    // How the box comes: tiles 6 and 8 home, the rest one pair and one five-cycle apart.
    static BoxTiles firstMuddle();
    std::vector<Point> saved() const;

    engine::Point at(int tile) const { return positions_.at(index(tile)); }
    bool isHome(int tile) const { return at(tile) == home(tile); }
    bool isSolved() const;

    enum class Touch { pickedUp, putDown, swapped };
    // A touch on a tile, by the rules above; a swap clears the selection.
    Touch touch(int tile);
    std::optional<int> selected() const { return selected_; }
    // The tile whose place was swapped with the last touched one, after a swap.
    std::optional<int> lastPartner() const { return partner_; }

private:
    static std::size_t index(int tile) { return static_cast<std::size_t>(tile - 1); }
    std::array<engine::Point, tileCount> positions_{};
    std::optional<int> selected_;
    std::optional<int> partner_;
};

// The box's lid is seen a little from the left: the miniatures draw each tile at its cell scaled
// by 0.32 across and by 0.32 times this factor down, which grows with distance from the eye.
double lidDepthFactor(engine::Point cell);

}  // namespace velmoria::game
