// The mill by the creek and the old mine above the beach: the mill outside, its water wheel and
// door, the mill's lever, gears and press, and the mine's entrance, tunnel and dark chamber.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "game/forms/close_up.hpp"
#include "game/forms/room.hpp"
#include "game/scenes/island/island_scenes.hpp"

namespace velmoria::game {

// What lies in the press, as the mill and its close-up both show it: the ingot once laid in,
// the star once pressed, nothing once the star is taken.
enum class PressHolds { nothing, ingot, star };
PressHolds pressHolds(const Steps& steps);

// Pictures turning round and round at a steady pace while the room is on screen (the water wheel,
// the mill's large gear); hiding the room stops them.
class EndlessTurn final : public RoomPart {
public:
    // A positive angle turns clockwise.
    EndlessTurn(engine::Scope& room, std::vector<engine::DisplayObject*> objects, double degrees,
                engine::Milliseconds period);

    // From rotation 0; nothing when it already turns.
    void start();
    bool isTurning() const { return turning_; }

    void hidden() override;

private:
    void turn();

    engine::Scope& room_;
    std::vector<engine::DisplayObject*> objects_;
    double degrees_;
    engine::Milliseconds period_;
    std::vector<engine::Tween> tweens_;
    bool turning_ = false;
};

// A room of the mill and the mine: ways that stay shut until the right item opens them, and
// things taken by a touch on where they lie.
class WorkingRoom : public Room {
protected:
    using Room::Room;

    // The right item opens the way; another item gets the wrong-item line; an empty hand knocks
    // on the wood and hears why it stays shut.
    void tryToOpen(std::string_view id, const std::function<void()>& open, Text shutText);
    // A strip along the visible edge (or the studio's box of that name), walked on gravel.
    engine::Rectangle& walkingEdge(Side side, std::string_view neighbour, Way way);
    // An area over an item lying in the room: the first touch takes it, later ones hear that no
    // more is wanted.
    void pickupArea(engine::Rectangle& area, engine::Picture& itemPicture, bool& step, Text text);
};

std::unique_ptr<engine::Scene> makeMillOutside(Game& game);
std::unique_ptr<engine::Scene> makeMill(Game& game);
std::unique_ptr<engine::Scene> makeMillPress(Game& game);
std::unique_ptr<engine::Scene> makeMineOutside(Game& game);
std::unique_ptr<engine::Scene> makeMine1(Game& game);
std::unique_ptr<engine::Scene> makeMine2(Game& game);

// Tells the scene manager of the mill's and the mine's scenes.
void defineMillScenes(engine::Scenes& scenes, Game& game);

}  // namespace velmoria::game
