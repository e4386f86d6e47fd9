// The turntable wall's rules: where a tap sends a piece as the two turntables stand.
#include "game/scenes/lab/lower/turntables.hpp"

#include <algorithm>

namespace velmoria::game {
namespace {

// Holds the wall as a place and a flip for each piece and an angle for each turntable, and finds
// moves in lookup tables. Places 1 to 4 are the left turntable's arms, 5 to 8 the right's, 9 to 14
// the fixed slots. A state is built from the saved lists, changed by turn or move and written back
// as lists; the functions at the end give the coordinates for drawing. Places start at 1, so 0 is
// free to mark a crossing to the other turntable.
constexpr int across = 0;

// For each place, where a tap sends its piece at the turntable's angle 0, 90, 180 and 270: an arm
// to the slot it points at, a slot onto the arm that points at it.
constexpr std::array<std::array<int, 4>, TurntableWall::placeCount> targets{{
    {9, across, 13, 14},
    {across, 13, 14, 9},
    {13, 14, 9, across},
    {14, 9, across, 13},
    {10, 11, 12, across},
    {11, 12, across, 10},
    {12, across, 10, 11},
    {across, 10, 11, 12},
    {1, 4, 3, 2},
    {5, 8, 7, 6},
    {6, 5, 8, 7},
    {7, 6, 5, 8},
    {3, 2, 1, 4},
    {4, 3, 2, 1},
}};
// The arm of each turntable that faces the other one, by that turntable's angle.
constexpr std::array<int, 4> rightArmFacingLeft{8, 7, 6, 5};
constexpr std::array<int, 4> leftArmFacingRight{2, 1, 4, 3};

// The pieces the solve asks for and the slot cut with each one's sign.
constexpr std::array<std::pair<int, int>, 6> answer{{{2, 13}, {3, 12}, {4, 11}, {5, 14}, {6, 10}, {7, 9}}};

// Indexes the tables above, so the angle must be 0, 90, 180 or 270.
std::size_t quarter(int angle) {
    return static_cast<std::size_t>(angle / 90);
}

bool isQuarter(int angle) {
    return angle == 0 || angle == 90 || angle == 180 || angle == 270;
}

}  // namespace

TurntableWall::TurntableWall() = default;

// Members are assigned only after every check has passed, so a malformed save leaves the default
// wall whole.
TurntableWall::TurntableWall(const std::vector<int>& saved, const std::vector<int>& savedFlips) {
    if (saved.size() != pieceCount + 2 || savedFlips.size() < pieceCount)
        return;
    std::array<int, pieceCount> places{};
    std::copy_n(saved.begin(), pieceCount, places.begin());
    const bool inRange =
        std::all_of(places.begin(), places.end(), [](int at) { return at >= 1 && at <= placeCount; });
    // Sorted as a copy, because the order in places tells which piece stands where.
    std::array<int, pieceCount> sorted = places;
    std::sort(sorted.begin(), sorted.end());
    const bool apart = std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
    if (!inRange || !apart || !isQuarter(saved[8]) || !isQuarter(saved[9]))
        return;
    places_ = places;
    leftAngle_ = saved[8];
    rightAngle_ = saved[9];
    for (std::size_t piece = 0; piece < pieceCount; ++piece) flips_[piece] = savedFlips[piece] != 0;
}

TurntableWall::Table TurntableWall::tableOf(int place) {
    const bool left = (place >= 1 && place <= 4) || place == 9 || place == 13 || place == 14;
    return left ? Table::left : Table::right;
}

// An arm's angle is relative to its turntable, a slot's to the wall. With the left turntable at
// 90, slot 13 (180) feeds arm 2 (90), and 90 + 90 keeps the piece's angle on screen.
double TurntableWall::baseAngle(int place) {
    if (isArm(place))
        return 90.0 * ((place - 1) % 4);
    switch (place) {
        case 11:
            return 90;
        case 12:
        case 13:
            return 180;
        case 14:
            return 270;
        default:
            return 0;
    }
}

void TurntableWall::turn(Table table) {
    // Adding 270 turns back a quarter without going negative: 0 becomes 270, a valid table index.
    if (table == Table::left)
        leftAngle_ = (leftAngle_ + 270) % 360;
    else
        rightAngle_ = (rightAngle_ + 90) % 360;
}

// Finds the target only; whether it is free is checked in move.
TurntableWall::Move TurntableWall::moveFor(int piece) const {
    const int from = place(piece);
    const Table table = tableOf(from);
    const int to = targets[static_cast<std::size_t>(from - 1)][quarter(angle(table))];
    if (to != across)
        return {from, to, false};
    if (table == Table::left)
        return {from, rightArmFacingLeft[quarter(rightAngle_)], true};
    return {from, leftArmFacingRight[quarter(leftAngle_)], true};
}

std::optional<TurntableWall::Move> TurntableWall::move(int piece) {
    const Move made = moveFor(piece);
    // A taken target refuses the move and leaves the state unchanged.
    if (std::find(places_.begin(), places_.end(), made.to) != places_.end())
        return std::nullopt;
    places_[index(piece)] = made.to;
    // Facing arms point opposite ways, so the flip keeps the piece's angle on screen: with both
    // turntables at 0, arm 2 gives 90 and arm 8 gives 270 + 180, again 90.
    if (made.across)
        flips_[index(piece)] = !flips_[index(piece)];
    return made;
}

// Pieces 1 and 8 may stand anywhere, and flips don't count.
bool TurntableWall::isSolved() const {
    return std::all_of(answer.begin(), answer.end(),
                       [this](const auto& want) { return place(want.first) == want.second; });
}

std::vector<int> TurntableWall::saved() const {
    std::vector<int> list(places_.begin(), places_.end());
    list.push_back(leftAngle_);
    list.push_back(rightAngle_);
    return list;
}

std::vector<int> TurntableWall::savedFlips() const {
    std::vector<int> list;
    for (bool flipped : flips_) list.push_back(flipped ? 1 : 0);
    // Pads the flips to the length of the saved places list; the constructor ignores the extra
    // entries.
    list.resize(pieceCount + 2, 0);
    return list;
}

namespace turntableWall {

namespace {
constexpr double armReach = 84;
constexpr double slotReach = 168;
}  // namespace

engine::Point centre(TurntableWall::Table table) {
    return table == TurntableWall::Table::left ? engine::Point{386, 384} : engine::Point{638, 384};
}

// Arms are measured from their turntable's centre, slots in the wall's own units.
engine::Point placeAt(int place) {
    if (TurntableWall::isArm(place)) {
        static constexpr std::array<engine::Point, 4> arms{
            {{0, -armReach}, {armReach, 0}, {0, armReach}, {-armReach, 0}}};
        return arms[static_cast<std::size_t>((place - 1) % 4)];
    }
    static constexpr std::array<engine::Point, 6> slots{
        {{386, 216}, {638, 216}, {806, 384}, {638, 552}, {386, 552}, {218, 384}}};
    return slots[static_cast<std::size_t>(place - 9)];
}

engine::Point slideStart(int place) {
    if (TurntableWall::isArm(place)) {
        const auto at = placeAt(place);
        // Doubles the arm's offset, which suits both origins: a slot lies 168 from the centre, and
        // the centres are 252 apart, so 168 from one is 84 from the other, where the facing arm
        // is.
        return {at.x * slotReach / armReach, at.y * slotReach / armReach};
    }
    static constexpr std::array<engine::Point, 6> starts{
        {{386, 300}, {638, 300}, {722, 384}, {638, 472}, {386, 472}, {299, 384}}};
    return starts[static_cast<std::size_t>(place - 9)];
}

}  // namespace turntableWall

}  // namespace velmoria::game
