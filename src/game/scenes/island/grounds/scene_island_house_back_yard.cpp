// The back yard: a kitchen garden behind the house, its back door bolted from inside, the
// woodpile with the axe, the path up to the cave door and the way back round to the side yard.
#include "game/scenes/island/grounds/grounds.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Point axeAt{182, 416};

class BackYard final : public Room {
public:
    explicit BackYard(Game& owner) : Room(owner, island::houseBackYard) {}

private:
    engine::Picture* doorOpen = nullptr;
    engine::Picture* axe = nullptr;

    void build() override {
        driftingClouds(Clouds::grey);
        background();
        randomBirdCall();
        doorOpen = &picture("images/objects/obj_island_house_back_yard_door_open.jpg", Start::hidden);
        areaCentredAt({290, 280}, {330, 180}, [this] {
            walk(Footsteps::soft, Way::slideUp, island::houseCaveOutside.name, 0.5);
        }).name = "caveOutsidePath";
        areaCentredAt({820, 280}, {260, 410}, [this] { touchBackDoor(); }).name = "backDoor";
        areaCentredAt(
            {620, 680}, {450, 350},
            [this] { walk(Footsteps::gravel, Way::fade, island::houseSideYard.name); }, 10)
            .name = "sideYardPath";
        axe = &itemAt("axe", axeAt);
        pickup(*axe, steps.itemAxeTaken, Text::takeAxe);
    }

    void restore() override {
        setShown(*doorOpen, steps.islandHouseBackDoorOpen);
        setShown(*axe, !steps.itemAxeTaken);
    }

    void arrived() override {
        if (steps.islandHouseFrontYardDoorOpen && !steps.islandHouseBackDoorOpen)
            playLink(steps.islandHouseBackDoorOpen, LinkLock::lockRoom, [this] { openBackDoor(); });
    }

    void touchBackDoor() {
        if (steps.islandHouseBackDoorOpen)
            return walk(Footsteps::stonePath, Way::slideLeft, island::houseTheater.name);
        sound(Sound::locked, 0.3);
        say(Text::doorLockedFromInside);
    }

    // The third link of the door chain: the back door's bolt is drawn, and on to the mountain
    // gate unless it has been opened from above already, in which case the walk ends here.
    void openBackDoor() {
        beginSequenceToScene();
        after(600ms, [this] {
            sound(Sound::metalHandle2);
            fadeIn(*doorOpen, 500ms);
        });
        after(3100ms, [this] {
            if (!steps.islandMountainGateDoorsOpen)
                return finishSequence(Way::fade, island::mountainGate.name);
            game.preventPopups = false;
            finishSequence(Way::fade, island::houseSideYard.name);
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeBackYard(Game& game) {
    return std::make_unique<BackYard>(game);
}

}  // namespace velmoria::game
