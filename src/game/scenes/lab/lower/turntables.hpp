// The rules of the lower right room's wall: two turntables of four arms each, six slots round
// them and eight pieces that slide one place at a time outwards, inwards or across.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/geometry.hpp"

namespace velmoria::game {

class TurntableWall {
public:
    static constexpr int pieceCount = 8;
    static constexpr int placeCount = 14;  // places 1 to 8 are the arms, 9 to 14 the outer slots
    enum class Table { left, right };

    // A new game: pieces 1 to 4 on the left turntable's arms, 5 to 8 on the right one's.
    TurntableWall();
    // From the two saved lists (the places and angles, the flips). Lists that do not make a whole
    // layout, as a damaged save might, give the new game's layout rather than a broken wall.
    TurntableWall(const std::vector<int>& saved, const std::vector<int>& savedFlips);

    int place(int piece) const { return places_.at(index(piece)); }
    bool isFlipped(int piece) const { return flips_.at(index(piece)); }
    int angle(Table table) const { return table == Table::left ? leftAngle_ : rightAngle_; }

    // A quarter turn: the left turntable anticlockwise, the right one clockwise. The pieces on
    // the arms turn with it and keep their places.
    void turn(Table table);

    struct Move {
        int from;
        int to;
        bool across;  // from one turntable to the other, which turns the piece over
    };
    // Where a tap sends the piece as the turntables stand now.
    Move moveFor(int piece) const;
    // The move made, or nothing when another piece stands where it would go.
    std::optional<Move> move(int piece);

    // Six pieces on the slots cut with their signs; pieces 1 and 8 go anywhere.
    bool isSolved() const;

    std::vector<int> saved() const;
    std::vector<int> savedFlips() const;

    static Table tableOf(int place);
    static bool isArm(int place) { return place >= 1 && place <= 8; }
    // The angle a piece is drawn at on that place, before its flip.
    static double baseAngle(int place);

private:
    static std::size_t index(int piece) { return static_cast<std::size_t>(piece - 1); }
    std::array<int, pieceCount> places_{1, 2, 3, 4, 5, 6, 7, 8};
    std::array<bool, pieceCount> flips_{};
    int leftAngle_ = 0;
    int rightAngle_ = 0;
};

// Where things stand on the wall, in the puzzle screen's units (the room's miniature uses the same).
namespace turntableWall {
engine::Point centre(TurntableWall::Table table);
// An arm's place inside its turntable, unturned; a slot's place on the wall.
engine::Point placeAt(int place);
// Where a piece sliding onto the place comes in from, in the same frame as placeAt.
engine::Point slideStart(int place);
}  // namespace turntableWall

}  // namespace velmoria::game
