// The rules of the temple's front door: six brass discs laid on six slots in two rows, then swapped and
// turned a quarter at a time until each lies on its own slot upright. The door puzzle and the temple
// front's miniature both draw from this.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/geometry.hpp"
#include "game/tables/fields.hpp"

namespace velmoria::game {

class DiscDoor {
public:
    static constexpr int discCount = 6;
    static constexpr int slotCount = 6;

    // Slot n (1 to 6): two rows of three, from the top left.
    static constexpr engine::Point slotCentre(int slot) {
        const int row = (slot - 1) / 3;
        const int column = (slot - 1) % 3;
        return {327.0 + 185.0 * column, row == 0 ? 290.0 : 478.0};
    }
    // The slot whose centre is this place, or 0 for none (a disc not yet placed).
    static int slotAt(engine::Point place);

    // From the saved list, each angle brought to the nearest quarter turn from 0 to 270, so a damaged
    // save never leaves a disc that no touch can bring upright; a missing disc takes its start.
    static DiscDoor fromSaved(std::span<const DiscPlacement> saved);
    std::vector<DiscPlacement> saved() const { return {discs_.begin(), discs_.end()}; }

    const DiscPlacement& disc(int disc) const { return discs_.at(index(disc)); }
    engine::Point place(int disc) const { return {this->disc(disc).x, this->disc(disc).y}; }
    // The disc, wherever it was, now lies on the slot.
    void place(int disc, int slot);
    // The two discs change places, each keeping its angle.
    void swap(int first, int second);
    // A quarter turn clockwise; 270 turns on to 0.
    void turn(int disc);
    // Every disc on its own slot, upright.
    bool isSolved() const;

private:
    static std::size_t index(int disc) { return static_cast<std::size_t>(disc - 1); }
    std::array<DiscPlacement, discCount> discs_{{{0, 0, 270},
                                                 {0, 0, 90},
                                                 {0, 0, 180},  //
                                                 {0, 0, 180},
                                                 {0, 0, 90},
                                                 {0, 0, 270}}};
};

}  // namespace velmoria::game
