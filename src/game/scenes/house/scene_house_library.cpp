// The library: shelves from wall to wall, and in the middle bookcase a double door that stays shut
// until the office's wall mechanism is turned. Then, on the next visit, it opens once onto the
// hidden room, and the player is taken back to the office.
#include "game/scenes/house/house.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

// Plays a single opening scene and otherwise answers taps according to the door flag. arrived()
// starts the scene, openTheDoor() passes it on to slideTheLeavesApart(), and that ends by leaving
// for the office. While the flag is unset both middle touch areas only say a line; once it is set
// the doorway leads to the hidden room and the bookcase area stays silent.
constexpr engine::Point hiddenRoomFocus{524, 280};
constexpr double hiddenRoomZoom = 3;
constexpr double leafSlide = 140;

class Library final : public Room {
public:
    explicit Library(Game& owner) : Room(owner, house::library) {}

private:
    engine::Picture* leftLeaf = nullptr;
    engine::Picture* rightLeaf = nullptr;
    engine::Picture* glow = nullptr;

    void build() override {
        background();
        leftLeaf = &picture("images/objects/obj_house_library_bookcase_door_left.png");
        rightLeaf = &picture("images/objects/obj_house_library_bookcase_door_right.png");
        picture("images/objects/obj_house_library_bookcase_mask.png");
        glow = &picture("images/objects/obj_house_library_bookcase_door_glow.png", Start::hidden);
        // Starts as a sliver of one hundredth of its width, so that the tween to 1.5 in
        // slideTheLeavesApart() reads as light spreading from the gap.
        glow->xScale = 0.01;
        edge(Side::left, house::study.name, "leftEdge");
        edge(Side::right, house::hallway.name, "rightEdge");
        area("bookcase", [this] { touchBookcase(); });
        area("doorway", [this] { touchDoorway(); });
    }

    void restore() override {
        // An opened door is shown by hiding both leaves, not by moving them, so the resting state
        // does not depend on leafSlide.
        setShown(*leftLeaf, !steps.houseLibraryBookcaseDoorOpen);
        setShown(*rightLeaf, !steps.houseLibraryBookcaseDoorOpen);
    }

    void arrived() override {
        // The first test waits for the handle in the office, and the second keeps the scene from
        // playing again once the door counts as open.
        if (steps.houseOfficeWallPuzzleHandleTurned && !steps.houseLibraryBookcaseDoorOpen)
            playLink(steps.houseLibraryBookcaseDoorOpen, LinkLock::lockRoom, [this] { openTheDoor(); });
    }

    void touchBookcase() {
        if (!steps.houseLibraryBookcaseDoorOpen)
            say(Text::houseLibraryTouchBooks);
    }

    void touchDoorway() {
        if (!steps.houseLibraryBookcaseDoorOpen)
            return say(Text::houseLibraryTouchBooks);
        zoomIntoPuzzle(house::hiddenRoom.name, hiddenRoomFocus, hiddenRoomZoom);
    }

    void openTheDoor() {
        beginSequenceToScene();
        after(600ms, [this] {
            sound(Sound::largeDoorsOpen);
            tween(*leftLeaf, {.xScale = 0.98, .yScale = 0.98}, 500ms);
            // Only the right leaf carries the next step. Both tweens last 500 ms, so the left leaf
            // has finished shrinking by then too; giving them different lengths would break that.
            tween(*rightLeaf, {.xScale = 0.98, .yScale = 0.98}, 500ms).then([this] {
                slideTheLeavesApart();
            });
        });
    }

    void slideTheLeavesApart() {
        sound(Sound::harp1, 2);
        glow->alpha = 0.75;
        tween(*glow, {.xScale = 1.5}, 2000ms);
        // The fade waits 1500 ms and lasts 500 ms, so it ends together with the 2000 ms widening
        // above.
        tween(*glow, {.alpha = 0.0}, 500ms, {.delay = 1500ms});
        // Each leaf moves 140 from where it stands now, in opposite directions, which widens the
        // gap by 280.
        tween(*leftLeaf, {.x = leftLeaf->x - leafSlide}, 2500ms);
        tween(*rightLeaf, {.x = rightLeaf->x + leafSlide}, 2500ms).then([this] {
            after(1000ms, [this] {
                // Cleared just before the room is left, so this scene does not carry the block on
                // popups over into the office.
                game.preventPopups = false;
                finishSequence(Way::fade, house::office.name);
            });
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeLibrary(Game& game) {
    return std::make_unique<Library>(game);
}

}  // namespace velmoria::game
