// The time warp's spirals.
#include "game/forms/time_warp.hpp"

#include "engine/engine.hpp"

namespace velmoria::game {

namespace {

constexpr std::string_view solidPicture = "images/objects/obj_timewarp_1.png";
constexpr std::string_view veilPicture = "images/objects/obj_timewarp_2.png";
constexpr double veilAlpha = 0.5;
// So far and so slow that no player sees the spirals come to rest.
constexpr double spin = 999999;
// This is 100,000 seconds, nearly 28 hours; 999,999 degrees spread over it gives about 10 degrees
// a second.
constexpr engine::Milliseconds spinTime{100'000'000};

engine::Picture& spiral(engine::Scope& room, engine::Group& into, std::string_view path) {
    auto& picture = room.engine().newPicture(into, path);
    picture.name = std::string(path);
    return picture;
}

}  // namespace

// Both spirals are built into group_, so the class must declare group_ before solid_ and veil_:
// members initialise in declaration order.
TimeWarpPortal::TimeWarpPortal(engine::Scope& room, engine::Group& into, PortalPlace place)
    : room_(room),
      group_(&into.add<engine::Group>()),
      solid_(&spiral(room, *group_, solidPicture)),
      veil_(&spiral(room, *group_, veilPicture)) {
    group_->x = place.centre.x;
    group_->y = place.centre.y;
    // Only the width shrinks: a squeeze of 0.8 draws the spirals at 80 per cent of their width and
    // full height.
    group_->xScale = place.squeeze;
    veil_->alpha = veilAlpha;
}

void TimeWarpPortal::willShow() {
    solidSpin_ = room_.tween(*solid_, {.rotation = -spin}, spinTime);
    veilSpin_ = room_.tween(*veil_, {.rotation = spin}, spinTime);
}

void TimeWarpPortal::hidden() {
    solidSpin_.cancel();
    veilSpin_.cancel();
}

}  // namespace velmoria::game
