// The cherub statues' rules: four statues on trail 1's columns, each turned by a tap to its next
// facing. Facing as the cherub tablet shows them (back, left, forward, left) raises them. Trail 1
// and the altar's miniature both draw from this.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace velmoria::game {

// Each tap turns a statue a quarter round, in this order, and back to the first.
enum class Facing { right, forward, left, back };

class CherubStatues {
public:
    static constexpr int statueCount = 4;
    static constexpr std::array<Facing, 4> facings{Facing::right, Facing::forward, Facing::left,
                                                   Facing::back};
    static constexpr std::array<Facing, statueCount> solution{Facing::back, Facing::left, Facing::forward,
                                                              Facing::left};

    // The saved word of a facing, which is also the last part of its picture's name.
    static std::string_view word(Facing facing);

    // From the saved words, statue 1 first; a word the game never writes reads as "right", and a
    // save of another length reads its statues as far as they go.
    static CherubStatues fromSaved(const std::vector<std::string>& saved);
    std::vector<std::string> saved() const;

    // Statues are numbered 1 to 4, from left to right.
    Facing facing(int statue) const;
    // The statue's next facing, which it now has.
    Facing turn(int statue);
    bool isSolved() const { return facings_ == solution; }

private:
    std::array<Facing, statueCount> facings_{Facing::right, Facing::right, Facing::forward, Facing::forward};
};

}  // namespace velmoria::game
