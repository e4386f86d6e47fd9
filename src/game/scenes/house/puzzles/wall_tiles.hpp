// The office wall's rules: 24 tiles in six columns and four rows, each turned a quarter at a time
// until all stand upright; two of them must first be brought from elsewhere in the house.
// The puzzle screen and the office's miniature both draw from this.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/geometry.hpp"

namespace velmoria::game {

enum class SlotState { empty, filled };

// What a touch on an empty slot does with the item in hand.
enum class SlotAnswer { placeTile, otherTileDoesNotFit, wrongItem, describeMissingTile };

class WallTilePuzzle {
public:
    static constexpr int tileCount = 24;
    static constexpr int columns = 6;
    static constexpr int rows = 4;
    // The slots of the two tiles found in the house: the statue's and the basement pipe's.
    static constexpr int slotOfFirstTile = 13;
    static constexpr int slotOfSecondTile = 18;
    static constexpr std::string_view firstTileItem = "house_office_wall_tile_1";
    static constexpr std::string_view secondTileItem = "house_office_wall_tile_2";
    static constexpr std::array<int, tileCount> defaultRotations{90,  270, 180, 90,  90,  180,  //
                                                                 270, 180, 180, 180, 270, 180,  //
                                                                 90,  270, 180, 270, 270, 180,  //
                                                                 90,  90,  90,  180, 90,  270};

    // Where tile n (1 to 24) stands on the puzzle screen, row by row from the top left.
    static constexpr engine::Point centre(int tile) {
        const int row = (tile - 1) / columns;
        const int column = (tile - 1) % columns;
        return {262.0 + 100.0 * column, 235.0 + 100.0 * row};
    }

    // From the saved rotations. Each is brought to the quarter turn nearest to it within 0 to
    // 270, so a damaged save can never leave a tile that no touch can turn upright. Missing
    // tiles take their default.
    static WallTilePuzzle fromSaved(std::span<const int> saved, SlotState first, SlotState second);

    int rotation(int tile) const { return rotations_.at(index(tile)); }
    const std::array<int, tileCount>& rotations() const { return rotations_; }

    SlotState first() const { return first_; }
    SlotState second() const { return second_; }
    int missingTiles() const { return (first_ == SlotState::empty) + (second_ == SlotState::empty); }

    // The touch on slot 13 or 18 with the given item selected ("" for none).
    SlotAnswer answerAtSlot(int slot, std::string_view selectedItem) const;
    void fill(int slot);

    // Tiles turn only once both missing ones are in and until the wall is solved.
    bool canTurn() const { return missingTiles() == 0 && !isSolved(); }

    // A quarter turn clockwise; 270 turns on to 0, never 360.
    enum class Move { made, refused };
    Move turn(int tile);

    bool isSolved() const;

private:
    static std::size_t index(int tile) { return static_cast<std::size_t>(tile - 1); }
    std::array<int, tileCount> rotations_ = defaultRotations;
    SlotState first_ = SlotState::empty;
    SlotState second_ = SlotState::empty;
};

}  // namespace velmoria::game
