// The office desk's lock: only the brass key from the ship in a bottle opens it.
#pragma once

#include <string_view>

namespace velmoria::game {

enum class LockState { locked, unlocked };

// What a touch on the lock does, in the order every mechanism decides: the state already
// reached, the right item, any other item, nothing in hand.
enum class LockAnswer { nothing, unlock, wrongItem, rattleLocked };

struct DeskLock {
    static constexpr std::string_view key = "brass_key";

    static constexpr LockAnswer answer(LockState state, std::string_view selectedItem) {
        if (state == LockState::unlocked)
            return LockAnswer::nothing;
        if (selectedItem == key)
            return LockAnswer::unlock;
        if (!selectedItem.empty())
            return LockAnswer::wrongItem;
        return LockAnswer::rattleLocked;
    }
};

}  // namespace velmoria::game
