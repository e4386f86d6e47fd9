// The lighthouse's middle floor: the stair runs on up and back down, the wall holds three stone
// dials under a lock's shadow, and a locked iron cabinet keeps the brass staff until the dials
// stand upright. Freed by the wedge stone below, the dials are shown to the player coming loose.
#include "game/scenes/island/lighthouse_floors/lighthouse_floors.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Point wallFocus{410, 246};
constexpr double wallZoom = 4;
constexpr engine::Point miniatureCentre{408, 245};
constexpr double miniatureScale = 0.14;
// The touch areas; the studio builds the room to meet them, and places the staff.
constexpr engine::Box wallBox{350, 187, 120, 120};
constexpr engine::Box stairsUpBox{800, 300, 170, 170};
constexpr engine::Point upperStairsCentre{800, 210};
constexpr engine::Size upperStairsSize{220, 90};
constexpr double upperStairsTilt = -40;
constexpr engine::Box stairsDownBox{540, 520, 260, 110};
constexpr engine::Box cabinetBox{110, 200, 170, 290};
// The cut-scene of the freed dials: the view closes in on the wall, the lock gives, and the
// player is taken back down.
constexpr double cutSceneZoom = 3;
constexpr engine::Milliseconds zoomAfter = 1000ms;
constexpr engine::Milliseconds zoomTime = 1200ms;
constexpr engine::Milliseconds shadowFadeTime = 800ms;
constexpr engine::Milliseconds backDownAfter = 3700ms;
// The cabinet after the dials' solve.
constexpr engine::Milliseconds cabinetOpensAfter = 600ms;
constexpr engine::Milliseconds cabinetFadeTime = 400ms;

class LighthouseFloor2 final : public lighthouse::LighthouseRoom {
public:
    explicit LighthouseFloor2(Game& owner) : LighthouseRoom(owner, island::lighthouseFloor2) {}

private:
    engine::Picture* staff = nullptr;
    engine::Picture* closedCabinet = nullptr;
    engine::Picture* lockShadow = nullptr;
    engine::Rectangle* cabinet = nullptr;

    void build() override {
        background();
        staff = &item("brass_staff", Start::hidden);
        closedCabinet = &picture("images/objects/obj_island_lighthouse_floor_2_cabinet_closed.jpg");
        buildMiniature();
        areaAt(wallBox, [this] { touchWall(); }).name = "wall";
        auto& up = areaAt(stairsUpBox, {});
        up.name = "stairs";
        stairs(up, Floor::up, island::lighthouseFloor3.name);
        auto& upper = areaCentredAt(upperStairsCentre, upperStairsSize, {}, upperStairsTilt);
        upper.name = "upperStairs";
        stairs(upper, Floor::up, island::lighthouseFloor3.name);
        auto& down = areaAt(stairsDownBox, {});
        down.name = "stairsDown";
        stairs(down, Floor::down, island::lighthouseFloor1.name);
        cabinet = &placedArea("cabinet", cabinetBox, [this] { touchCabinet(); });
        pickup(*staff, steps.itemBrassStaffTaken, Text::takeEmptyJar);
    }

    // The three dials as they were left, under the lock's shadow until the wedge stone frees them.
    void buildMiniature() {
        auto& miniature = this->miniature(miniatureCentre, miniatureScale);
        const auto& angles = settings.puzzleIslandLighthouseFloor2Wall;
        const char* dials[] = {"dial_1.png", "dial_2.png", "center.png"};
        for (std::size_t dial = 0; dial < 3; ++dial)
            pictureIn(miniature, lighthouse::dialPiece(dials[dial])).rotation =
                dial < angles.size() ? angles[dial] : 0;
        lockShadow = &pictureIn(miniature, lighthouse::dialPiece("dial_shadow.png"));
    }

    void restore() override {
        setShown(*lockShadow, !steps.islandLighthouseFloor2PuzzleUnlocked);
        if (steps.islandLighthouseFloor2CabinetOpen) {
            setShown(*staff, true);
            setShown(*closedCabinet, false);
            setLive(*cabinet, false);
        }
        if (steps.itemBrassStaffTaken)
            setShown(*staff, false);
    }

    void touchWall() {
        if (steps.islandLighthouseFloor2WallPuzzleSolved)
            return;
        // Also while the dials are locked: the puzzle screen itself says so.
        zoomIntoPuzzle(island::lighthouseFloor2WallPuzzle.name, wallFocus, wallZoom);
    }

    void touchCabinet() {
        sound(Sound::metalClank, 0.3);
        say(Text::cabinetLocked);
    }

    void arrived() override {
        if (steps.islandLighthouseFloor1WallPuzzleMoveToPuzzle2 &&
            !steps.islandLighthouseFloor2PuzzleUnlocked)
            return playLink(steps.islandLighthouseFloor2PuzzleUnlocked, LinkLock::lockRoom,
                            [this] { showDialsFreed(); });
        if (steps.islandLighthouseFloor2WallPuzzleSolved && !steps.islandLighthouseFloor2CabinetOpen)
            openCabinet();
    }

    // The view closes in on the wall, the lock's shadow lifts, and the player goes back down.
    void showDialsFreed() {
        beginSequenceToScene();
        after(zoomAfter, [this] {
            const double x = game.geometry.centerX - miniatureCentre.x * cutSceneZoom;
            const double y = game.geometry.centerY - miniatureCentre.y * cutSceneZoom;
            tween(room(), {.x = x, .y = y, .xScale = cutSceneZoom, .yScale = cutSceneZoom}, zoomTime)
                .then([this] {
                    sound(Sound::unlock2);
                    fadeOut(*lockShadow, shadowFadeTime);
                });
        });
        after(backDownAfter, [this] {
            game.preventPopups = false;
            finishSequence(Way::fade, island::lighthouseFloor1.name);
        });
    }

    // The dials' solve opens the cabinet on the player's return: the staff inside is there at once.
    void openCabinet() {
        reach(steps.islandLighthouseFloor2CabinetOpen);
        setShown(*staff, true);
        setLive(*cabinet, false);
        after(cabinetOpensAfter, [this] {
            sound(Sound::metalDoorOpen, 0.6);
            fadeOut(*closedCabinet, cabinetFadeTime);
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeLighthouseFloor2(Game& game) {
    return std::make_unique<LighthouseFloor2>(game);
}

}  // namespace velmoria::game
