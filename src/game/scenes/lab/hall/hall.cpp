// The hall and lobby scenes, told to the scene manager by name, and what their rooms share.
#include "game/scenes/lab/hall/hall.hpp"

#include "game/scenes/scene_makers.hpp"

#include <algorithm>
#include <utility>

#include "game/scenes/lab/sea.hpp"

namespace velmoria::game {

using namespace std::chrono_literals;

// Gives the lab rooms their shared touch handling, gear animation and wall miniature geometry, and
// ties scenes to the functions that build them. The room helpers act on pictures the calling room
// has already made, and the saved steps decide which branch a touch takes. Crate close-ups are
// built from the constant tables further down, which the scenes refer to for as long as they live.
void LabRoom::underSea() {
    addPart<SeaOutside>(game, *this, room());
}

void LabRoom::climb(Way way, std::string_view scene, double factor) {
    // A second touch while the room is already leaving would otherwise repeat the footsteps and
    // ask for another scene change.
    if (isLeaving())
        return;
    sound(Sound::footstepsWood3, factor);
    go(way, scene);
}

void LabRoom::locked(Sound lockedSound, double factor, Text text) {
    sound(lockedSound, factor);
    say(text);
}

void LabRoom::touchCrate(Crate& crate) {
    // Tested before the held item, so touching an open crate with the crowbar still selected looks
    // inside instead of using it again.
    if (steps.*crate.open)
        return zoomInto(crate.closeUp, crate.focus, 4);
    if (holding("crowbar")) {
        // This has to come before crowbarUsedUp(), which reads the same step: asked earlier, the
        // last of the three uses would not count and the crowbar would stay in the satchel.
        reach(steps.*crate.open);
        if (crowbarUsedUp(steps))
            game.inventory.removeItemFromInventory("crowbar");
        else
            game.inventory.clearSelectedItem();
        sound(Sound::openCrate);
        fadeIn(*crate.opened, 500ms);
        return;
    }
    if (holdingAnything())
        return wrongItem();
    say(Text::crateNailedShut);
    // The message repeats on each touch, but the lid must be fully hidden and at rest before it
    // rattles again.
    if (crate.rattle.isRunning() || crate.lidMoved->alpha > 0)
        return;
    sound(Sound::placeObject6);
    crate.rattle = fadeIn(*crate.lidMoved, 100ms);
    // The handle now follows the fade out, so the check above covers both halves of the rattle.
    // The crate is captured by reference and must outlive the tween, which is why a room keeps it
    // as a member.
    crate.rattle.then([this, &crate] { crate.rattle = fadeOut(*crate.lidMoved, 100ms); });
}

std::vector<engine::Picture*> LabRoom::gearTrain(std::span<const Gear> gears) {
    std::vector<engine::Picture*> made;
    for (const auto& gear : gears) {
        auto& picture = pictureAt(std::string(gear.picture), gear.centre);
        picture.xScale = picture.yScale = gear.scale;
        made.push_back(&picture);
    }
    return made;
}

// Direction comes from list position alone: index 0 turns to 360, index 1 to -360, so neighbours
// in the gear table turn opposite ways and reordering it reverses gears.
void LabRoom::turnGears(const std::vector<engine::Picture*>& gears, engine::Milliseconds time) {
    for (std::size_t index = 0; index < gears.size(); ++index)
        tween(*gears[index], {.rotation = index % 2 == 0 ? 360.0 : -360.0}, time);
}

engine::Point hallWallMiniatureSlot(int slot) {
    // The wall stands square to the hall's eye: its slots lie on a straight grid round the middle
    // one, a slot's pitch apart, as the room's picture draws them.
    constexpr engine::Point middle{249.5, 246.1};
    constexpr double pitch = 6.6;
    // Out-of-range slots land on the nearest end: 0 counts as slot 1, 30 as slot 25.
    const int index = std::clamp(slot, 1, 25) - 1;
    const int row = index / 5;
    const int column = index % 5;
    // Slot 8 has index 7, so row 1 and column 2, giving (249.5, 239.5); slot 13 is the middle
    // itself.
    return {middle.x + pitch * (column - 2), middle.y + pitch * (row - 2)};
}

namespace {

// The lobby left room's crate holds the lobby top's floor tablet; room left bottom's, the tablet
// that explains the acropolis columns.
const CrateContents lobbyLeftRoomCrate{lab::lobbyLeftRoomCrate,
                                       lab::lobbyLeftRoom,
                                       "clue_lab_lobby_top_floor_tablet",
                                       "images/items/item_lab_lobby_top_floor_tablet.jpg",
                                       {474, 374},
                                       &Steps::itemLabLobbyTopFloorTabletTaken,
                                       Text::takeBrassTablet};
const CrateContents roomLeftBottomCrate{lab::roomLeftBottomCrate,
                                        lab::roomLeftBottom,
                                        "clue_acr_trail_1_column_tablet",
                                        "images/items/item_acr_trail_1_column_tablet.jpg",
                                        {495, 392},
                                        &Steps::itemAcrTrail1ColumnTabletTaken,
                                        Text::takeStoneTablet};

}  // namespace

std::unique_ptr<engine::Scene> makeLabLobbyLeftRoomCrate(Game& game) {
    return makeCrateCloseUp(game, lobbyLeftRoomCrate);
}

std::unique_ptr<engine::Scene> makeLabRoomLeftBottomCrate(Game& game) {
    return makeCrateCloseUp(game, roomLeftBottomCrate);
}

// The makers listed here take only the game, so the two crates go through the wrappers above,
// which supply their contents.
void defineHallScenes(engine::Scenes& scenes, Game& game) {
    defineMadeScenes(scenes, game,
                     {
                         {lab::hall, makeLabHall},
                         {lab::hallWallPuzzle, makeLabHallWallPuzzle},
                         {lab::lobbyCenter, makeLabLobbyCenter},
                         {lab::lobbyLeft, makeLabLobbyLeft},
                         {lab::lobbyLeftRoom, makeLabLobbyLeftRoom},
                         {lab::lobbyLeftRoomCrate, makeLabLobbyLeftRoomCrate},
                         {lab::lobbyRight, makeLabLobbyRight},
                         {lab::lobbyRightRoom, makeLabLobbyRightRoom},
                         {lab::roomLeftBottom, makeLabRoomLeftBottom},
                         {lab::roomLeftBottomCrate, makeLabRoomLeftBottomCrate},
                     });
}

}  // namespace velmoria::game
