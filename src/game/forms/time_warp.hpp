// The time warp: two spirals that turn against each other for as long as the room is on screen,
// the way home from the places the hub's book dials lead to, and the way there from the hub.
#pragma once

#include <string_view>

#include "engine/scope.hpp"
#include "game/forms/room_part.hpp"

namespace velmoria::game {

// Where every time warp leads back to: the hidden room, whose soundtrack is the puzzle music.
inline constexpr std::string_view hubRoom = "scene_house_library_hidden_room";

// Where a warp stands in a room and how much it is squeezed across (seen at a slant).
struct PortalPlace {
    engine::Point centre;
    double squeeze = 1;
};

// Every arrival room (the island's fountain, the acropolis altar, the lab trail) has its warp
// home at the left, seen at a slant, with a touch area a little larger than the spirals.
inline constexpr PortalPlace arrivalPortal{{130, 300}, 0.8};
inline constexpr engine::Point arrivalPortalAreaCentre{150, 320};
inline constexpr engine::Size arrivalPortalAreaSize{280, 420};

// The two spirals in a group of their own: the solid one turning one way and, over it, the half
// transparent veil turning the other. They start turning just before the room comes on screen,
// at a little under ten degrees a second, and stop with the room.
class TimeWarpPortal final : public RoomPart {
public:
    TimeWarpPortal(engine::Scope& room, engine::Group& into, PortalPlace place);

    // The group the spirals turn in: a room may grow, fade or move it (the hub table opens its
    // warp over the dial that was turned).
    engine::Group& group() const { return *group_; }
    engine::Picture& solid() const { return *solid_; }
    engine::Picture& veil() const { return *veil_; }

    void willShow() override;
    void hidden() override;

private:
    engine::Scope& room_;
    engine::Group* group_;
    engine::Picture* solid_;
    engine::Picture* veil_;
    engine::Tween solidSpin_;
    engine::Tween veilSpin_;
};

}  // namespace velmoria::game
