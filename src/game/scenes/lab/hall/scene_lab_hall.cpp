// The lab hall, the hub of the lab: flooded until the lobby right room's lever drains it, then the
// place where three levers far away are seen to act (the water, the right door, the floor door)
// before the player is brought back to the lever. The wall's tile puzzle opens its left door.
#include "game/scenes/lab/hall/hall.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "game/scenes/lab/hall/wall_tiles.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Point floorDoorAt{515, 632};
constexpr double floorDoorSunkY = 812;
constexpr engine::Point waterAt{512, 384};
constexpr engine::Point wallFocus{251, 246};

// The two leaves of a sliding door: where each stands shut and where it stops once parted.
struct Leaves {
    engine::Point left, right;
    double leftParted, rightParted;
};
constexpr Leaves leftDoor{{83, 269}, {139, 269}, 18, 204};
constexpr Leaves rightDoor{{885, 269}, {941, 269}, 820, 1006};

class Hall final : public LabRoom {
public:
    explicit Hall(Game& owner) : LabRoom(owner, lab::hall) {}

private:
    engine::Picture* floorDoor_ = nullptr;
    std::array<engine::Picture*, 2> leftLeaves_{};
    std::array<engine::Picture*, 2> rightLeaves_{};
    engine::Picture* tileMissing_ = nullptr;
    engine::Picture* water_ = nullptr;
    bool floodedVisit_ = false;
    bool sentBack_ = false;

    void build() override {
        underSea();
        background();
        floorDoor_ = &pictureAt("images/objects/obj_lab_lower_hall_floor_door.png", floorDoorAt);
        picture("images/objects/obj_lab_lower_hall_floor_door_mask.png");
        leftLeaves_ = leaves("left", leftDoor);
        rightLeaves_ = leaves("right", rightDoor);
        layWallTiles();
        tileMissing_ =
            &pictureAt("images/objects/obj_lab_lower_hall_tile_missing.png", hallWallMiniatureSlot(13));
        water_ = &pictureAt("images/objects/obj_lab_lower_hall_water.png", waterAt);

        areaCentredAt({110, 270}, {200, 380}, [this] {
            touchSideDoor(steps.labHallDoorLeftOpen, Way::slideRight, lab::roomLeft);
        }).name = "leftDoor";
        areaCentredAt({910, 270}, {200, 380}, [this] {
            touchSideDoor(steps.labHallDoorRightOpen, Way::slideLeft, lab::roomRight);
        }).name = "rightDoor";
        areaCentredAt({253, 250}, {100, 80}, [this] { touchWall(); }).name = "wall";
        areaCentredAt({510, 250}, {160, 280}, [this] {
            climb(Way::slideDown, lab::lobbyCenter.name, 0.5);
        }).name = "wayBack";
        areaCentredAt({512, 574}, {440, 190}, [this] { touchFloorDoor(); }).name = "floorDoor";
    }

    std::array<engine::Picture*, 2> leaves(const std::string& side, const Leaves& at) {
        const std::string stem = "images/objects/obj_lab_lower_hall_door_" + side;
        std::array<engine::Picture*, 2> made{&pictureAt(stem + "_left.jpg", at.left),
                                             &pictureAt(stem + "_right.jpg", at.right)};
        picture(stem + "_mask.png");
        return made;
    }

    // The wall's tiles as the board stands, drawn over the empty board of the room's picture.
    void layWallTiles() {
        const HallWallBoard board(settings.puzzleLabHallWall);
        for (int slot = 1; slot <= HallWallBoard::slotCount; ++slot) {
            const auto& kind = board.at(slot);
            if (kind.empty())
                continue;
            auto& tile = pictureAt("images/objects/obj_lab_lower_hall_tile_" + kind + ".jpg",
                                   hallWallMiniatureSlot(slot));
            tile.name = "wallTile" + std::to_string(slot);
        }
    }

    void restore() override {
        setShown(*water_, !steps.labHallWaterDrained);
        for (auto* leaf : rightLeaves_) setShown(*leaf, !steps.labHallDoorRightOpen);
        for (auto* leaf : leftLeaves_) setShown(*leaf, !steps.labHallDoorLeftOpen);
        setShown(*floorDoor_, !steps.labHallFloorDoorOpen);
        const auto gap = HallWallBoard(settings.puzzleLabHallWall).gap();
        setShown(*tileMissing_, gap.has_value());
        if (gap) {
            const auto at = hallWallMiniatureSlot(*gap);
            tileMissing_->x = at.x;
            tileMissing_->y = at.y;
        }
    }

    void arrived() override {
        // The drain's trigger is the very step whose absence floods the hall: the two never meet.
        if (!steps.labLobbyRightRoomLeverMoved)
            return floodedVisit();
        if (steps.labHallWallPuzzleSolved && !steps.labHallDoorLeftOpen)
            openLeftDoor();
        playDueRemote({
            {Remote::hallDrain, [this] { drain(); }},
            {Remote::hallRightDoor, [this] { part(rightLeaves_, rightDoor, 600ms); }},
            {Remote::hallFloorDoor, [this] { sinkFloorDoor(); }},
        });
    }

    void leaving() override {
        // Left for the map or the menu before the water sent the player back: the way back in
        // is the lobby centre, where the water would have sent them, not the flood again.
        if (floodedVisit_ && !sentBack_)
            game.core.saveCurrentScene(lab::lobbyCenter.name, lab::lobbyCenter.music);
    }

    // The water surges at the player and pushes them back down, the display still up.
    void floodedVisit() {
        floodedVisit_ = true;
        beginSequenceToScene();
        after(600ms, [this] {
            sound(Sound::waterSplash2, 0.6);
            tween(*water_, {.y = 394, .yScale = 0.98}, 200ms).then([this] {
                tween(*water_, {.y = 399, .yScale = 1}, 400ms).then([this] {
                    tween(*water_, {.y = waterAt.y}, 800ms);
                });
            });
        });
        after(2500ms, [this] {
            sentBack_ = true;
            game.preventPopups = false;
            finishSequence(Way::slideDown, lab::lobbyCenter.name);
        });
    }

    // The wall puzzle was solved: its door opens the first time the hall is seen again.
    void openLeftDoor() {
        reach(steps.labHallDoorLeftOpen);
        part(leftLeaves_, leftDoor, 500ms);
    }

    void part(const std::array<engine::Picture*, 2>& leaves, const Leaves& door, engine::Milliseconds delay) {
        after(delay, [this, leaves, door] {
            sound(Sound::slideObject3);
            tween(*leaves[0], {.x = door.leftParted}, 1300ms);
            tween(*leaves[1], {.x = door.rightParted}, 1300ms);
        });
    }

    void drain() {
        after(800ms, [this] {
            sound(Sound::waterDrain1);
            tween(*water_, {.y = 500, .yScale = 0.95, .alpha = 0}, 4000ms);
        });
    }

    void sinkFloorDoor() {
        after(500ms, [this] {
            sound(Sound::slideObject3);
            tween(*floorDoor_, {.y = floorDoorSunkY}, 2000ms);
        });
    }

    void touchSideDoor(bool open, Way way, const SceneInfo& room) {
        if (open)
            return go(way, room.name);
        locked(Sound::placeObject1, 0.5, Text::doorLocked);
    }

    void touchWall() {
        if (steps.labHallWallPuzzleSolved)
            return say(Text::noMoreUse);
        zoomIntoPuzzle(lab::hallWallPuzzle.name, wallFocus, 4);
    }

    void touchFloorDoor() {
        if (steps.labHallFloorDoorOpen)
            return climb(Way::slideUp, lab::lowerCenter.name, 0.5);
        locked(Sound::placeObject1, 0.5, Text::doorLocked);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeLabHall(Game& game) {
    return std::make_unique<Hall>(game);
}

}  // namespace velmoria::game
