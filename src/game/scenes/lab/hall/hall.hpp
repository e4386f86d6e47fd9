// The lab hall and the lobby beneath it: the hall with its wall puzzle and its three remote
// cut-scenes, the lobby's centre, sides and side rooms, room left bottom and the two crates.
// What these rooms share: the sea behind their portholes, wooden steps, locked doors, nailed
// crates that the crowbar opens, and gear trains that a lever sets turning.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/forms/close_up.hpp"
#include "game/forms/remote_cut_scene.hpp"
#include "game/scenes/lab/lab_scenes.hpp"

namespace velmoria::game {

// A gear of a train that a lever drives: its picture, where it turns and its size.
struct Gear {
    std::string_view picture;
    engine::Point centre;
    double scale = 1;
};

// The crowbar has three uses (the two lab crates and the block in acropolis temple 1): it leaves
// the satchel at whichever comes last, and at the others only the selection is cleared.
inline bool crowbarUsedUp(const Steps& steps) {
    return steps.labLobbyLeftRoomCrateOpen && steps.labRoomLeftBottomCrateOpen && steps.acrTemple1BlockMoved;
}

// A room of the lab, with the idioms the rooms of the hall and the lobby share.
class LabRoom : public RemoteScene<Room> {
public:
    using RemoteScene<Room>::RemoteScene;

protected:
    // The sea and its fish behind the room picture: call before background().
    void underSea();
    // Up or down a ladder or wooden steps to the next room.
    void climb(Way way, std::string_view scene, double factor);
    // A door or hatch that does not open yet.
    void locked(Sound sound, double factor, Text text);

    // A nailed crate: the crowbar opens it (its step saved first, then the crowbar's last-use
    // rule), another item is the wrong one, and a bare hand rattles the lid (never two rattles at
    // once). Once open, a touch looks inside.
    struct Crate {
        bool Steps::*open;
        engine::Picture* lidMoved;
        engine::Picture* opened;
        std::string_view closeUp;
        engine::Point focus;
        engine::Tween rattle = {};
    };
    void touchCrate(Crate& crate);

    // The gears under their mask, drawn in order.
    std::vector<engine::Picture*> gearTrain(std::span<const Gear> gears);
    // One whole turn each over the time, the odd ones forward and the even ones back.
    void turnGears(const std::vector<engine::Picture*>& gears, engine::Milliseconds time);
};

// The crate close-ups of the lobby left room and of room left bottom: the opened crate, a tablet
// to take, and the way back to the room.
struct CrateContents {
    const SceneInfo& scene;
    const SceneInfo& room;
    std::string_view item;
    std::string_view picture;  // a clue's picture is named after the clue, less its "clue_"
    engine::Point itemAt;
    bool Steps::*taken;
    Text takeText;
};
// The contents are kept for as long as the scene, so they are constants of the group.
std::unique_ptr<engine::Scene> makeCrateCloseUp(Game& game, const CrateContents& contents);

// Where the hall's miniature of the wall puts the tile in slot 1 to 25, or the gap.
engine::Point hallWallMiniatureSlot(int slot);

std::unique_ptr<engine::Scene> makeLabHall(Game& game);
std::unique_ptr<engine::Scene> makeLabHallWallPuzzle(Game& game);
std::unique_ptr<engine::Scene> makeLabLobbyCenter(Game& game);
std::unique_ptr<engine::Scene> makeLabLobbyLeft(Game& game);
std::unique_ptr<engine::Scene> makeLabLobbyLeftRoom(Game& game);
std::unique_ptr<engine::Scene> makeLabLobbyLeftRoomCrate(Game& game);
std::unique_ptr<engine::Scene> makeLabLobbyRight(Game& game);
std::unique_ptr<engine::Scene> makeLabLobbyRightRoom(Game& game);
std::unique_ptr<engine::Scene> makeLabRoomLeftBottom(Game& game);
std::unique_ptr<engine::Scene> makeLabRoomLeftBottomCrate(Game& game);

// Tells the scene manager of the hall, the lobby and room left bottom.
void defineHallScenes(engine::Scenes& scenes, Game& game);

}  // namespace velmoria::game
