// Before the temple, in the low sun: its great bronze door carries six round slots for brass discs. Once
// the discs stand right the door swings open, and from then on leads into the temple.
#include <array>

#include "game/scenes/acropolis/gate/gate.hpp"
#include "game/scenes/acropolis/gate/puzzles/disc_door.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Point miniatureAt{541, 226};
constexpr double miniatureScale = 0.1;
constexpr engine::Point puzzleFocus{593, 265};
constexpr engine::Point templeFocus{580, 285};
constexpr double closeUpZoom = 4;

class TempleOutside final : public Room {
public:
    explicit TempleOutside(Game& owner) : Room(owner, acropolis::templeOutside) {}

private:
    engine::Picture* doorOpen = nullptr;

    void build() override {
        background();
        buildMiniature();
        doorOpen = &picture("images/objects/obj_acr_temple_outside_door_open.jpg", Start::hidden);
        areaCentredAt({510, 660}, {1000, 220}, [this] {
            walk(Footsteps::stonePath, Way::fade, acropolis::courtyard1.name);
        }).name = "backToCourtyard1";
        areaCentredAt({510, 280}, {314, 430}, [this] { touchDoor(); }).name = "door";
    }

    // The discs laid on the door so far, small, as they were left.
    void buildMiniature() {
        auto& door = miniature(miniatureAt, miniatureScale);
        const auto placed = DiscDoor::fromSaved(settings.puzzleAcrTempleOutsideDoor);
        for (int disc = 1; disc <= DiscDoor::discCount; ++disc)
            pictureIn(
                door, gate::doorDisc(disc), placed.place(disc),
                steps.*gate::discPlaced.at(static_cast<std::size_t>(disc - 1)) ? Start::shown : Start::hidden)
                .rotation = placed.disc(disc).angle;
    }

    void restore() override { setShown(*doorOpen, steps.acrTempleOutsideDoorOpen); }

    // Back from the solved door, it swings open; the room stays live meanwhile.
    void arrived() override {
        if (steps.acrTempleOutsideDoorPuzzleSolved && !steps.acrTempleOutsideDoorOpen)
            playLink(steps.acrTempleOutsideDoorOpen, LinkLock::liveRoom, [this] {
                after(600ms, [this] {
                    sound(Sound::largeDoorsOpen);
                    fadeIn(*doorOpen, 500ms);
                });
            });
    }

    void touchDoor() {
        if (steps.acrTempleOutsideDoorOpen)
            return walkInto(Footsteps::stonePath, acropolis::temple1.name, templeFocus, closeUpZoom);
        zoomIntoPuzzle(acropolis::templeOutsideDoorPuzzle.name, puzzleFocus, closeUpZoom);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeAcrTempleOutside(Game& game) {
    return std::make_unique<TempleOutside>(game);
}

}  // namespace velmoria::game
