// The box lid's rules.
#include "game/scenes/lab/arrival/puzzles/box_tiles.hpp"

#include <algorithm>

namespace velmoria::game {

BoxTiles BoxTiles::firstMuddle() {
    BoxTiles tiles;
    constexpr int cells[tileCount] = {5, 4, 2, 9, 1, 6, 3, 8, 7};
    // The table is read by tile, not by cell: tile 1 gets cell 5 and tile 5 gets cell 1, while
    // tile 2 starts the longer cycle at cell 4.
    for (int tile = 1; tile <= tileCount; ++tile) tiles.positions_[index(tile)] = cell(cells[index(tile)]);
    return tiles;
}

BoxTiles BoxTiles::fromSaved(std::span<const Point> saved) {
    if (saved.size() != tileCount)
        return firstMuddle();
    BoxTiles tiles;
    std::array<bool, tileCount> taken{};
    for (int tile = 1; tile <= tileCount; ++tile) {
        const engine::Point where{saved[index(tile)].x, saved[index(tile)].y};
        int found = 0;
        for (int number = 1; number <= tileCount; ++number)
            if (cell(number) == where)
                found = number;
        // Refusing unknown and repeated centres leaves nine different cells for nine tiles, so a
        // save that passes is a full arrangement that swaps can put right.
        if (found == 0 || taken[index(found)])
            return firstMuddle();
        taken[index(found)] = true;
        tiles.positions_[index(tile)] = where;
    }
    return tiles;
}

std::vector<Point> BoxTiles::saved() const {
    std::vector<Point> out;
    // Written in tile order, the order in which fromSaved reads the points back.
    for (const auto& where : positions_) out.push_back({where.x, where.y});
    return out;
}

bool BoxTiles::isSolved() const {
    for (int tile = 1; tile <= tileCount; ++tile)
        if (!isHome(tile))
            return false;
    return true;
}

BoxTiles::Touch BoxTiles::touch(int tile) {
    partner_.reset();
    if (!selected_) {
        selected_ = tile;
        return Touch::pickedUp;
    }
    if (*selected_ == tile) {
        selected_.reset();
        return Touch::putDown;
    }
    // With tile 2 picked up and tile 7 touched, the two places change over and lastPartner gives 2
    // until the next touch clears it.
    std::swap(positions_[index(tile)], positions_[index(*selected_)]);
    partner_ = *selected_;
    selected_.reset();
    return Touch::swapped;
}

double lidDepthFactor(engine::Point cell) {
    // Exact comparison works because callers pass whole-number centres from cell(). The left
    // column, like any unlisted x, falls through to 1.
    if (cell.x == 512)
        return cell.y == 232 ? 1.08 : cell.y == 383 ? 1.05 : 1.03;
    if (cell.x == 664)
        return cell.y == 232 ? 1.16 : cell.y == 383 ? 1.11 : 1.06;
    return 1;
}

}  // namespace velmoria::game
