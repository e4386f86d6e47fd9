// A clue seen close up: the first look takes its photo, so that the clue can be looked at again from
// anywhere until the puzzle it explains is solved; later looks show the clue alone.
#pragma once

#include <string_view>

#include "game/forms/close_up.hpp"

namespace velmoria::game {

class ClueCloseUp : public CloseUp {
public:
    // `found` records that the photo has been taken; it is saved before the camera plays.
    ClueCloseUp(Game& owner, SceneInfo info, const SceneInfo& parent, std::string_view photo,
                bool Steps::*found)
        : CloseUp(owner, info, parent), photo_(photo), found_(found) {}

protected:
    void build() override;

private:
    std::string_view photo_;
    bool Steps::*found_;
};

}  // namespace velmoria::game
