// The side yard: between the house's flank and a bank of planting. The side door carries the tile
// panel; the door chain begins here once the panel is solved, and the plant passage rises out of
// the planting once both trail sculptures are solved.
#include "game/scenes/island/grounds/grounds.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Point backYardFocus{645, 280};
constexpr engine::Point doorPuzzleFocus{870, 344};
constexpr double passageLoweredY = 429;
constexpr double passageRaisedY = 230;

class SideYard final : public Room {
public:
    explicit SideYard(Game& owner) : Room(owner, island::houseSideYard) {}

private:
    engine::Picture* doorOpen = nullptr;
    engine::Picture* passage = nullptr;

    void build() override {
        driftingClouds(Clouds::grey);
        background();
        randomBirdCall();
        doorOpen = &picture("images/objects/obj_island_house_side_yard_door_open.jpg", Start::hidden);
        // The passage lies behind the planting and rises out of it.
        passage = &picture("images/objects/obj_island_house_side_yard_plant_passage.png");
        picture("images/objects/obj_island_house_side_yard_plant_mask.png");
        areaCentredAt(
            {620, 290}, {220, 400},
            [this] { walkInto(Footsteps::gravel, island::houseBackYard.name, backYardFocus, 4); }, 25)
            .name = "backYardPath";
        areaCentredAt({940, 340}, {160, 650}, [this] { touchSideDoor(); }).name = "sideDoor";
        areaCentredAt(
            {600, 700}, {450, 350},
            [this] { walk(Footsteps::gravel, Way::fade, island::houseFrontYard.name); }, 15)
            .name = "frontYardPath";
        areaCentredAt({260, 360}, {200, 300}, [this] { touchPassage(); }).name = "plantPassage";
    }

    void restore() override {
        setShown(*doorOpen, steps.islandHouseSideYardDoorOpen);
        passage->y = steps.islandHouseSideYardPlantRaised ? passageRaisedY : passageLoweredY;
    }

    // At most one sequence a showing, and the door chain before the passage.
    void arrived() override {
        if (steps.islandHouseSideYardDoorPuzzleSolved && !steps.islandHouseSideYardDoorOpen)
            return playLink(steps.islandHouseSideYardDoorOpen, LinkLock::lockRoom,
                            [this] { openSideDoor(); });
        if (steps.islandMontainTrail1SculpturePuzzleSolved &&
            steps.islandMontainTrail2SculpturePuzzleSolved && !steps.islandHouseSideYardPlantRaised)
            playLink(steps.islandHouseSideYardPlantRaised, LinkLock::lockRoom, [this] { raisePassage(); });
    }

    void touchSideDoor() {
        if (steps.islandHouseSideYardDoorOpen)
            return walk(Footsteps::soft, Way::fade, island::houseRoomLeft.name);
        zoomIntoPuzzle(island::houseSideYardDoorPuzzle.name, doorPuzzleFocus, 4);
    }

    // Lowered, the planting is only planting: the touch is taken and nothing is said.
    void touchPassage() {
        if (!steps.islandHouseSideYardPlantRaised)
            return;
        walk(Footsteps::soft, Way::slideUp, island::houseCave.name);
    }

    // The first link of the door chain: the side door swings open, and on to the front door.
    void openSideDoor() {
        beginSequenceToScene();
        after(600ms, [this] {
            sound(Sound::doorOpen);
            fadeIn(*doorOpen, 500ms);
        });
        after(3100ms, [this] { finishSequence(Way::fade, island::houseFrontYard.name); });
    }

    // Both sculptures solved: the stair in the planting rises, and back to the trail of the solve.
    void raisePassage() {
        beginSequenceToScene();
        after(600ms, [this] {
            sound(Sound::flash1);
            sound(Sound::stoneSlide4);
            tween(*passage, {.y = passageRaisedY}, 3200ms);
        });
        after(5800ms, [this] {
            game.preventPopups = false;
            finishSequence(Way::fade, steps.islandHouseSideYardCameFromMontainTrail1
                                          ? island::mountainTrail1.name
                                          : island::mountainTrail2.name);
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeSideYard(Game& game) {
    return std::make_unique<SideYard>(game);
}

}  // namespace velmoria::game
