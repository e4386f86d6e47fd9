// Trail 2: a stone door in the rock carries a picture cut into 25 tiles. Once the tiles stand right
// the door slides up into the rock and leads into the caves; the trail goes on to the gate and back
// down to trail 1.
#include "game/scenes/acropolis/trail2/puzzles/carved_door.hpp"
#include "game/scenes/acropolis/trail2/trail2.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Point doorCentre{215, 232};
constexpr engine::Point doorMaskCentre{287, 384};
constexpr engine::Point miniatureAt{155, 196};
constexpr double miniatureScale = 0.147;
constexpr double doorRaisedBy = 250;
constexpr engine::Point caveFocus{231, 253};
constexpr engine::Point puzzleFocus{235, 257};
constexpr engine::Point gateFocus{850, 100};
constexpr double zoomScale = 4;
constexpr double softSteps = 0.5;

class Trail2 final : public Room {
public:
    explicit Trail2(Game& owner) : Room(owner, acropolis::trail2) {}

private:
    engine::Group* doorGroup = nullptr;

    void build() override {
        background();
        randomBirdCall();
        doorGroup = &group();
        doorGroup->name = "door";
        doorGroup->adopt(pictureAt("images/objects/obj_acr_trail_2_door.png", doorCentre));
        buildMiniature();
        pictureAt("images/objects/obj_acr_trail_2_door_mask.png", doorMaskCentre);

        areaCentredAt({700, 620}, {460, 290}, [this] {
            walk(Footsteps::soft, Way::fade, acropolis::trail1.name, softSteps);
        }).name = "backToTrail1";
        areaCentredAt({840, 240}, {340, 460}, [this] {
            walkInto(Footsteps::soft, acropolis::gate.name, gateFocus, zoomScale, softSteps);
        }).name = "toGate";
        areaCentredAt({260, 290}, {340, 340}, [this] { touchDoor(); }).name = "doorArea";
    }

    // The door's tiles as the puzzle left them, solved or not.
    void buildMiniature() {
        auto& miniatureGroup = miniature(miniatureAt, miniatureScale);
        doorGroup->adopt(miniatureGroup);
        const auto tiles = CarvedDoor::fromSaved(settings.puzzleAcrTrail2Door);
        for (int tile = 1; tile <= CarvedDoor::tileCount; ++tile)
            pictureIn(miniatureGroup, trail2::doorTile(tile), CarvedDoor::centre(tile)).rotation =
                tiles.angle(tile);
    }

    void restore() override {
        if (steps.acrTrail2DoorOpen)
            setShown(*doorGroup, false);
    }

    // The trail stays live while the door rises: the doorway already leads in.
    void arrived() override {
        if (steps.acrTrail2DoorPuzzleSolved && !steps.acrTrail2DoorOpen)
            playLink(steps.acrTrail2DoorOpen, LinkLock::liveRoom, [this] { raiseTheDoor(); });
    }

    void raiseTheDoor() {
        after(600ms, [this] {
            game.preventPopups = false;
            sound(Sound::stoneSlide4);
            game.core.shakeScreen(*this, room(), 90, 7);
            tween(*doorGroup, {.y = doorGroup->y - doorRaisedBy}, 3200ms);
        });
    }

    void touchDoor() {
        if (steps.acrTrail2DoorOpen)
            return walkInto(Footsteps::gravel, acropolis::trail2Cave1.name, caveFocus, zoomScale);
        zoomIntoPuzzle(acropolis::trail2DoorPuzzle.name, puzzleFocus, zoomScale);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeAcrTrail2(Game& game) {
    return std::make_unique<Trail2>(game);
}

}  // namespace velmoria::game
