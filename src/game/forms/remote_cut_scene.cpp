// The table of remote cut-scenes: which act sends the player where, and back.
#include "game/forms/remote_cut_scene.hpp"

#include <array>
#include <cassert>

#include "game/scenes/acropolis/acropolis_scenes.hpp"
#include "game/scenes/lab/lab_scenes.hpp"

namespace velmoria::game {

namespace {

using namespace std::chrono_literals;

// The hall tests its three in this order: drained first, since a flooded hall shows nothing else.
const std::array table{
    RemoteCutScene{Remote::hallDrain, lab::lobbyRightRoom.name, &Steps::labLobbyRightRoomLeverMoved, 15500ms,
                   lab::hall.name, &Steps::labHallWaterDrained, 6800ms, lab::lobbyRightRoom.name},
    RemoteCutScene{Remote::hallRightDoor, lab::roomLeftBottom.name, &Steps::labRoomLeftBottomLeverMoved,
                   3000ms, lab::hall.name, &Steps::labHallDoorRightOpen, 3900ms, lab::roomLeftBottom.name},
    RemoteCutScene{Remote::hallFloorDoor, lab::beachLabRight.name, &Steps::labBeachLabRightLeverMoved, 1600ms,
                   lab::hall.name, &Steps::labHallFloorDoorOpen, 4500ms, lab::beachLabRight.name},
    RemoteCutScene{Remote::lobbyRightHatch, lab::lobbyTopFloorPuzzle.name,
                   &Steps::labLobbyTopFloorPuzzleSolved, 600ms, lab::lobbyRight.name,
                   &Steps::labLobbyRightHatchOpen, 4000ms, lab::lobbyTop.name},
    RemoteCutScene{Remote::beachPlatform, lab::roomRightBottom.name, &Steps::labRoomRightBottomLeverPulled,
                   8000ms, lab::beach.name, &Steps::labBeachPlatformLifted, 6000ms,
                   lab::roomRightBottom.name},
    RemoteCutScene{Remote::roomRightBottomMachine, lab::roomRightBalconyMachinePuzzle.name,
                   &Steps::labRoomRightBalconyMachinePuzzleSolved, 600ms, lab::roomRightBottom.name,
                   &Steps::labRoomRightBottomMachineActivated, 4000ms, lab::roomRightBalcony.name},
    // The four column close-ups share the one trigger; each sends the player to the altar.
    RemoteCutScene{Remote::altarPedestal, acropolis::trail1.name, &Steps::acrTrail1ColumnsPuzzleSolved, 900ms,
                   acropolis::altar.name, &Steps::acrAltarPedestalRaised, 9300ms, acropolis::trail1.name},
    RemoteCutScene{Remote::temple2Cage, lab::lowerRightCrystalBall.name,
                   &Steps::labLowerRightOrvandelConversation1Completed, 4000ms, acropolis::temple2.name,
                   &Steps::acrTemple2AttemptToRaiseCage, 4300ms, lab::lowerRightCrystalBall.name,
                   RemoteKind::hop},
    RemoteCutScene{Remote::lowerLeftPedestal, lab::lowerRightCrystalBall.name,
                   &Steps::labLowerRightOrvandelReturn1Completed, 4000ms, lab::lowerLeft.name,
                   &Steps::labLowerLeftPedestalRaised, 9000ms, lab::lowerRightCrystalBall.name,
                   RemoteKind::hop},
};

}  // namespace

// The span views the static table and copies no row, so what callers keep from it stays valid
// while the program runs.
std::span<const RemoteCutScene> remoteCutScenes() {
    return table;
}

// Searches by name instead of indexing by the enum's value, which leaves the row order free to set
// the priority in dueRemoteCutScene. The reference points into the static table, so sendRemote can
// hold on to it in a delayed callback.
const RemoteCutScene& remoteCutScene(Remote name) {
    for (const auto& row : table)
        if (row.name == name)
            return row;
    // With NDEBUG defined the assert disappears and a name without a row gets the table's first
    // one, hallDrain, so a new enumerator needs its row added with it.
    assert(false && "every remote cut-scene has its row");
    return table.front();
}

// The first match wins, so row order is priority. If the hall's drain and its right door are both
// due, the drain row is returned; once playDueRemote has saved that effect, the next arrival finds
// the door.
const RemoteCutScene* dueRemoteCutScene(const Steps& steps, std::string_view target) {
    for (const auto& row : table)
        if (row.target == target && steps.*row.trigger && !(steps.*row.effect))
            return &row;
    // Null is the ordinary answer on most visits, and playDueRemote turns it into false so that
    // the room shows itself as usual.
    return nullptr;
}

}  // namespace velmoria::game
