// The beach lab's scenes, told to the scene manager by name, the wall clue and the pairs door, and
// the machine's dial that the right room and its close-up both draw.
#include "game/scenes/lab/beach_lab/beach_lab.hpp"

#include "game/forms/clue_close_up.hpp"
#include "game/scenes/lab/beach_lab/puzzles/dial_machine.hpp"
#include "game/scenes/scene_makers.hpp"

namespace velmoria::game {

using namespace std::chrono_literals;

namespace beach_lab {

MachineDial buildMachineDial(engine::Engine& engine, engine::Group& into, engine::Point centre,
                             double rotation) {
    auto& dial = into.add<engine::Group>();
    dial.x = centre.x;
    dial.y = centre.y;
    dial.rotation = rotation;
    dial.name = "dial";
    auto& marker = engine.newPicture(dial, "images/puzzles/lab_beach_lab_right_machine/marker.png");
    marker.name = "marker";
    marker.y = -(DialMachine::numberAt(rotation) ? markerOut : markerIn);
    engine.newPicture(dial, "images/puzzles/lab_beach_lab_right_machine/center.png").name = "dialCenter";
    return {&dial, &marker};
}

}  // namespace beach_lab

std::unique_ptr<engine::Scene> makeLabBeachLabCenterWallClue(Game& game) {
    return std::make_unique<ClueCloseUp>(game, lab::beachLabCenterWallClue, lab::beachLabCenter,
                                         "lab_beach_lab_center_wall", &Steps::labBeachLabCenterWallClueFound);
}

std::unique_ptr<engine::Scene> makeLabBeachLabLeftDoorPuzzle(Game& game) {
    // No popup guard on the way back: the door slides open over a live room.
    return std::make_unique<MemoryPairsScreen>(
        game, lab::beachLabLeftDoorPuzzle, lab::beachLabLeft,
        PairsScreenLayout{.board = beach_lab::doorBoard(),
                          .saved = &Settings::puzzleLabBeachLabLeftDoor,
                          .solved = &Steps::labBeachLabLeftDoorPuzzleSolved,
                          .blockerSize = {600, 500},
                          .solve = {.unlockSound = Sound::unlock2,
                                    .leaveAt = 1000ms,
                                    .fadeTime = 400ms,
                                    .popups = Popups::letThrough}});
}

void defineBeachLabScenes(engine::Scenes& scenes, Game& game) {
    defineMadeScenes(scenes, game,
                     {
                         {lab::beachLabCenter, makeLabBeachLabCenter},
                         {lab::beachLabCenterWallClue, makeLabBeachLabCenterWallClue},
                         {lab::beachLabLeft, makeLabBeachLabLeft},
                         {lab::beachLabLeftDoorPuzzle, makeLabBeachLabLeftDoorPuzzle},
                         {lab::beachLabRight, makeLabBeachLabRight},
                         {lab::beachLabRightMachinePuzzle, makeLabBeachLabRightMachinePuzzle},
                     });
}

}  // namespace velmoria::game
