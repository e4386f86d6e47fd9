// The symbol wheel's rules: eight symbols round a wheel in the path-cave wall, and two buttons that
// set or clear the symbol facing them. Three symbols set, each from its own side, open the wall.
// The wheel close-up and the cave's miniature both draw from this.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/geometry.hpp"
#include "game/tables/fields.hpp"

namespace velmoria::game {

enum class WheelButton { left, right };

class SymbolWheelPuzzle {
public:
    static constexpr int symbolCount = 8;

    // The symbol (1 to 8) facing the button with the wheel turned by `angle` degrees clockwise;
    // none while the wheel stands between two symbols.
    static std::optional<int> facing(WheelButton button, double angle);
    // How far a set symbol stands out from the rim, in the wheel's own frame.
    static engine::Point setOffset(int symbol);

    // From the saved symbols; a save of another length reads its symbols as far as they go.
    static SymbolWheelPuzzle fromSaved(std::span<const SymbolState> saved);
    const std::vector<SymbolState>& saved() const { return symbols_; }

    enum class Press { nothingFaces, set, cleared };
    // The button sets the symbol facing it, remembering the side, or clears it, from either side.
    Press press(WheelButton button, double angle);

    bool isSet(int symbol) const { return symbols_.at(index(symbol)).set; }
    // 2 and 5 set from the left, 6 from the right, and nothing else set.
    bool isSolved() const;
    // Once solved, the three symbols sink back; the sides that set them stay on record.
    void sinkAll();

private:
    static std::size_t index(int symbol) { return static_cast<std::size_t>(symbol - 1); }
    std::vector<SymbolState> symbols_ = std::vector<SymbolState>(symbolCount);
};

}  // namespace velmoria::game
