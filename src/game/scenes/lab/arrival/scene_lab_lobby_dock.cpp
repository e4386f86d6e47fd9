// The lobby dock, where the dive ends under the sea: three lockers of tools for the journey, a
// sign, the way back up to the surface, and the lab's lobby on the right.
#include "game/scenes/lab/arrival/arrival.hpp"
#include "game/scenes/lab/sea.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

struct Locker {
    const char* door;
    const char* item;
    bool Steps::*open;
    bool Steps::*taken;
    Text takeText;
};

constexpr Locker lockers[] = {
    {"images/objects/obj_lab_lobby_dock_door_1.jpg", "hedge_shears", &Steps::labLobbyDockDoor1Open,
     &Steps::itemHedgeShearsTaken, Text::takeHedgeShears},
    {"images/objects/obj_lab_lobby_dock_door_2.jpg", "gas_burner", &Steps::labLobbyDockDoor2Open,
     &Steps::itemGasBurnerTaken, Text::takeGasBurner},
    {"images/objects/obj_lab_lobby_dock_door_3.jpg", "crowbar", &Steps::labLobbyDockDoor3Open,
     &Steps::itemCrowbarTaken, Text::takeCrowbar},
};

class LobbyDock final : public Room {
public:
    explicit LobbyDock(Game& owner) : Room(owner, lab::lobbyDock) {}

private:
    struct Built {
        engine::Picture* door;
        engine::Picture* item;
    };
    std::vector<Built> built;

    void build() override {
        addPart<SeaOutside>(game, *this, room());
        background();
        for (const auto& locker : lockers) built.push_back({nullptr, &item(locker.item, Start::hidden)});
        for (std::size_t number = 0; number < std::size(lockers); ++number) {
            built[number].door = &picture(lockers[number].door);
            onTouch(*built[number].door, [this, number] { openLocker(number); });
        }
        areaCentredAt({370, 200}, {210, 120}, [this] { say(Text::labLobbyDockSign); }).name = "sign";
        areaCentredAt({350, 500}, {250, 350}, [this] { goUp(); }).name = "wayUp";
        areaCentredAt({930, 400}, {180, 590}, [this] { go(Way::slideLeft, lab::lobbyLeft.name); }).name =
            "rightEdge";
        for (std::size_t number = 0; number < std::size(lockers); ++number)
            pickup(*built[number].item, steps.*lockers[number].taken, lockers[number].takeText);
    }

    void restore() override {
        for (std::size_t number = 0; number < std::size(lockers); ++number) {
            const bool open = steps.*lockers[number].open;
            setShown(*built[number].door, !open);
            setShown(*built[number].item, open && !(steps.*lockers[number].taken));
        }
    }

    // The doors have no lock: a touch swings one open on its tool, and once faded it takes no
    // touches. A touch while it still fades opens it again, harmlessly.
    void openLocker(std::size_t number) {
        reach(steps.*lockers[number].open);
        setShown(*built[number].item, !(steps.*lockers[number].taken));
        sound(Sound::metalDoorOpen, 0.6);
        fadeOut(*built[number].door, 300ms);
    }

    // Back up in the submarine: the dock above plays the surfacing for every return.
    void goUp() {
        if (isLeaving())
            return;
        reach(steps.returningFromLabLobbyDock);
        go(Way::fade, lab::trailDock.name);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeLobbyDock(Game& game) {
    return std::make_unique<LobbyDock>(game);
}

}  // namespace velmoria::game
