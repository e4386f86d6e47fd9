// Room left: the wall panel opens the light sequence puzzle; its solve raises the metal shutter,
// drops the floor puzzle's paper from behind it and slides the floor door a little open. The floor
// door then opens the tile puzzle, and once that is solved it slides away over the way down.
#include <array>
#include <string>

#include "game/scenes/lab/hall/hall.hpp"
#include "game/scenes/lab/room_left/puzzles/room_left_rules.hpp"
#include "game/scenes/lab/room_left/room_left.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

// Lays out the room and its tap areas, sets them to match the saved steps, and plays a cut scene
// when a puzzle's solve has yet to be shown. build fills the pointers that restore and the cut
// scenes work through, so it has to run first. restore shows the settled state for the steps that
// are set, while arrived looks for a puzzle that is solved although its door's step is not, and
// starts the matching timers and tweens. Taps on the panel and the floor read the same steps to
// choose what they do.
constexpr engine::Point wallFocus{513, 270};
constexpr engine::Point floorFocus{514, 520};
constexpr double puzzleZoom = 4;
constexpr engine::Point paperRests{146, 491};
constexpr double shutterRaisedY = -240;
// Both door values are the y of the whole door group, added to its pictures' own places, not
// positions on the screen.
constexpr double floorDoorAjar = 65;
constexpr double floorDoorAway = 260;

// The paper's fall, from above the shutter to the floor: where each swing ends, its tilt and time.
struct Swing {
    engine::Point to;
    double rotation;
    engine::Milliseconds time;
};
constexpr engine::Point paperFallsFrom{146, -50};
// The swings take 400 + 3 × 800 + 400 = 3200 ms together. The last ends untilted at paperRests,
// the pose the paper is built in, so a later visit shows it just where it landed.
constexpr std::array<Swing, 5> paperFall{{
    {{168, 150}, -10, 400ms},
    {{28, 250}, 10, 800ms},
    {{168, 350}, -10, 800ms},
    {{28, 450}, 10, 800ms},
    {paperRests, 0, 400ms},
}};

class RoomLeft final : public LabRoom {
public:
    explicit RoomLeft(Game& owner) : LabRoom(owner, lab::roomLeft) {}

private:
    engine::Picture* shutter_ = nullptr;
    engine::Group* floorDoor_ = nullptr;
    engine::Picture* lampLeft_ = nullptr;
    engine::Picture* lampRight_ = nullptr;
    engine::Picture* paper_ = nullptr;
    // The paper cannot be caught while it falls.
    bool paperTakeable_ = true;

    void build() override {
        underSea();
        shutter_ = &pictureAt("images/objects/obj_lab_room_left_metal_door.png", {163, 250});
        shutter_->name = "metalDoor";
        background();
        buildFloorDoor();
        pictureAt("images/objects/obj_lab_room_left_floor_door_mask.png", {518, 594});
        lampLeft_ = &pictureAt("images/objects/obj_lab_room_left_light_left.jpg", {443, 268}, Start::hidden);
        lampRight_ =
            &pictureAt("images/objects/obj_lab_room_left_light_right.jpg", {582, 268}, Start::hidden);
        paper_ = &pictureAt("images/items/item_lab_room_left_floor_paper.png", paperRests, Start::hidden);
        paper_->name = "clue_lab_room_left_floor_paper";
        pictureAt("images/objects/obj_lab_room_left_plants.png", {136, 108});

        areaCentredAt({910, 270}, {200, 380}, [this] { go(Way::slideLeft, lab::hall.name); }).name = "toHall";
        areaCentredAt({515, 580}, {410, 170}, [this] { touchFloor(); }).name = "floor";
        areaCentredAt({512, 266}, {180, 120}, [this] { touchWallPanel(); }).name = "wallPanel";
        // The flag is needed beside the alpha test because dropPaper shows the paper before it
        // starts to fall.
        pickupWhen([this] { return paperTakeable_ && paper_->alpha == 1; }, *paper_,
                   steps.itemLabRoomLeftFloorPaperTaken, Text::takePiecePaper);
    }

    // The floor door carries a small copy of the tile puzzle as it was left.
    void buildFloorDoor() {
        floorDoor_ = &group();
        floorDoor_->name = "floorDoor";
        pictureIn(*floorDoor_, "images/objects/obj_lab_room_left_floor_door.png", {518, 594});
        auto& tiles = floorDoor_->add<engine::Group>();
        tiles.name = "miniature";
        // The tiles keep the puzzle's own coordinates and the group shrinks them: a tile saved at
        // {520, 267} lies at 465 + 520 × 0.09 = 511.8 across and 457 + 267 × 0.045 = 469 down
        // inside the door.
        tiles.x = 465;
        tiles.y = 457;
        tiles.xScale = 0.09;
        tiles.yScale = 0.045;
        const auto& saved = settings.puzzleLabRoomLeftFloor;
        for (std::size_t index = 0; index < saved.size(); ++index)
            pictureIn(tiles, "images/puzzles/lab_room_left_floor/tile_" + std::to_string(index + 1) + ".png",
                      {saved[index].x, saved[index].y});
    }

    void restore() override {
        setShown(*lampLeft_, steps.labRoomLeft2WallPuzzleLightLeft);
        setShown(*lampRight_, steps.labRoomLeft2WallPuzzleLightRight);
        if (steps.labRoomLeftMetalDoorOpen) {
            setShown(*shutter_, false);
            setShown(*paper_, true);
            floorDoor_->y = floorDoorAjar;
        }
        if (steps.labRoomLeftFloorDoorOpen)
            setShown(*floorDoor_, false);
        // This check must follow the shutter's, which shows the paper; the other way round, a
        // paper already taken would be back on the floor.
        if (steps.itemLabRoomLeftFloorPaperTaken)
            setShown(*paper_, false);
    }

    // Each puzzle's solve is seen here, the display still hidden as the puzzle left it.
    void arrived() override {
        // The return lets one arrival start one cut scene at most, with the shutter's first.
        if (steps.labRoomLeft2WallPuzzleSolved && !steps.labRoomLeftMetalDoorOpen)
            return playLink(steps.labRoomLeftMetalDoorOpen, LinkLock::lockRoom, [this] { raiseShutter(); });
        if (steps.labRoomLeftFloorPuzzleSolved && !steps.labRoomLeftFloorDoorOpen)
            playLink(steps.labRoomLeftFloorDoorOpen, LinkLock::lockRoom, [this] { slideFloorDoorAway(); });
    }

    // The four timers count from the same moment, not from one another. The shutter moves from 600
    // to 5600 ms, the paper falls from 5000 to 8200 ms and the floor door slides from 8000 to
    // 10000 ms. A longer fall or slide needs the last timer moved too, or the room is freed while
    // things still move.
    void raiseShutter() {
        paperTakeable_ = false;
        after(600ms, [this] {
            sound(Sound::gearsLifting1, 1, 1);
            tween(*shutter_, {.y = shutterRaisedY, .rotation = 10}, 5000ms);
        });
        after(5000ms, [this] { dropPaper(); });
        after(8000ms, [this] {
            sound(Sound::slideObject3);
            tween(*floorDoor_, {.y = floorDoorAjar}, 2000ms);
        });
        after(10000ms, [this] {
            paperTakeable_ = true;
            endCutScene();
        });
    }

    void dropPaper() {
        paper_->x = paperFallsFrom.x;
        paper_->y = paperFallsFrom.y;
        setShown(*paper_, true);
        swing(0);
    }

    // Each swing starts the next when its tween ends, and the index one past the last entry stops
    // the chain. Calling them in a loop would start all five tweens at once.
    void swing(std::size_t index) {
        if (index == paperFall.size())
            return;
        const Swing& next = paperFall[index];
        tween(*paper_, {.x = next.to.x, .y = next.to.y, .rotation = next.rotation}, next.time)
            .then([this, index] { swing(index + 1); });
    }

    // The door starts from the ajar place that restore gave it, and its 2000 ms slide after the
    // 600 ms wait ends just as the room is freed at 2600 ms.
    void slideFloorDoorAway() {
        after(600ms, [this] {
            sound(Sound::slideObject3);
            tween(*floorDoor_, {.y = floorDoorAway}, 2000ms);
        });
        after(2600ms, [this] { endCutScene(); });
    }

    // Both cut scenes must end here: the puzzles set preventPopups as they hand over to this room,
    // and this is where the room clears it.
    void endCutScene() {
        game.preventPopups = false;
        unlock();
    }

    void touchWallPanel() {
        if (steps.labRoomLeft2WallPuzzleSolved)
            return say(Text::noMoreUse);
        zoomIntoPuzzle(lab::roomLeftWallPuzzle.name, wallFocus, puzzleZoom);
    }

    void touchFloor() {
        // The open door is asked about first, since the wall puzzle's step is still set by then
        // and would send the player back into the tile puzzle. Before the wall puzzle is solved a
        // tap does nothing.
        if (steps.labRoomLeftFloorDoorOpen)
            return climb(Way::slideUp, lab::roomLeftBottom.name, 0.5);
        if (steps.labRoomLeft2WallPuzzleSolved)
            zoomIntoPuzzle(lab::roomLeftFloorPuzzle.name, floorFocus, puzzleZoom);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeLabRoomLeft(Game& game) {
    return std::make_unique<RoomLeft>(game);
}

}  // namespace velmoria::game
