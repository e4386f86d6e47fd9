// The mountain trails' shared parts: their sky, birds and sculpture miniature.
#include "game/scenes/island/mountain/trail_rooms.hpp"

#include "game/scenes/island/mountain/sculptures.hpp"

namespace velmoria::game::mountain {

namespace {
constexpr double sculptureZoom = 3;
}  // namespace

void TrailRoom::buildTrail() {
    driftingClouds(Clouds::grey);
    background();
    randomBirdCall();
    // The angles are read once, as the room is built; a save with no entry for a dial draws it at
    // 0.
    const auto sculpture = TrailSculpture::fromSaved(settings.*(layout_.dials));
    auto& miniatureGroup = miniature(layout_.sculpture, sculptureMiniatureScale);
    // Both dials are pictures within the miniature's group, so its place and scale apply to them
    // too.
    pictureIn(miniatureGroup, trailDial1).rotation = sculpture.angle(1);
    pictureIn(miniatureGroup, trailDial2).rotation = sculpture.angle(2);
    miniatureGroup.name = "sculptureMiniature";
    auto& birds = perchedBirds(layout_.birds);
    (void)birds;
    // One layout point places the miniature, centres its touch area and aims the zoom, so moving
    // it moves all three together.
    areaCentredAt(layout_.sculpture, layout_.sculptureArea, [this] {
        zoomIntoPuzzle(layout_.puzzle, layout_.sculpture, sculptureZoom);
    }).name = "sculpture";
}

}  // namespace velmoria::game::mountain
