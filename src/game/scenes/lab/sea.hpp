// The sea outside the underwater rooms: the water picture drawn first, behind the room's own
// picture whose portholes and windows are open, and the two schools of fish that swim across it
// while the room is on screen. Every room under the sea but the lobby right room adds it first
// thing in build(): `addPart<SeaOutside>(game, *this, room());`. Close-ups, puzzles and the dive
// have none.
#pragma once

#include <memory>

#include "game/forms/room_part.hpp"
#include "game/game.hpp"

namespace velmoria::game {

inline constexpr const char* seaPicture = "images/objects/obj_lab_water_bg.jpg";

class SeaOutside final : public RoomPart {
public:
    // The water over the whole content area, then the fish in front of it, out of sight.
    SeaOutside(Game& game, engine::Scope& room, engine::Group& into);

    void didShow() override;
    void hidden() override;

private:
    std::unique_ptr<SwimmingFish> fish_;
};

}  // namespace velmoria::game
