// The lighthouse's ground floor: the door back out to the shore, the spiral stair up, and the round
// wedge stone set in the wall. The stone's solve sends the player up to watch the dials of the
// floor above come free, and back down here.
#include "game/scenes/island/lighthouse_floors/lighthouse_floors.hpp"
#include "game/scenes/island/lighthouse_floors/puzzles/wedge_wall.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

// The wedge stone's place in the room: the zoom goes about it and the miniature stands on it.
constexpr engine::Point wallFocus{410, 246};
constexpr double wallZoom = 4;
constexpr engine::Point miniatureCentre{408, 244};
constexpr double miniatureScale = 0.14;
constexpr engine::Point frameCentre{407, 244};
// The touch areas; the studio builds the room to meet them.
constexpr engine::Box doorwayBox{40, 150, 200, 450};
constexpr engine::Box stairsBox{700, 380, 210, 190};
constexpr engine::Box upperStairsBox{790, 170, 170, 210};
constexpr engine::Box wallBox{350, 186, 120, 120};
// After the stone's solve the room waits a moment before the view climbs to the floor above.
constexpr engine::Milliseconds waitBeforeClimb = 1000ms;

class LighthouseFloor1 final : public lighthouse::LighthouseRoom {
public:
    explicit LighthouseFloor1(Game& owner) : LighthouseRoom(owner, island::lighthouseFloor1) {}

private:
    void build() override {
        background();
        buildMiniature();
        pictureIn(room(), "images/objects/obj_island_lighthouse_floor_1_wall_puzzle_mask.png", frameCentre);
        placedArea("doorway", doorwayBox, [this] { leaveToShore(); });
        for (const auto& [box, name] :
             {std::pair{stairsBox, "stairs"}, std::pair{upperStairsBox, "upperStairs"}})
            stairs(placedArea(name, box, {}), Floor::up, island::lighthouseFloor2.name);
        areaAt(wallBox, [this] { touchWall(); }).name = "wall";
    }

    // The stone as it was left: each wedge at its saved place, the fixed one on top of them.
    void buildMiniature() {
        auto& miniature = this->miniature(miniatureCentre, miniatureScale);
        const auto wall = WedgeWall::fromSaved(settings.puzzleLighthouseFloor1Wall);
        for (int wedge = 1; wedge <= WedgeWall::wedgeCount; ++wedge)
            pictureIn(miniature, lighthouse::wedgePiece(std::to_string(wedge) + ".png")).rotation =
                wall.angle(wedge);
        pictureIn(miniature, lighthouse::wedgePiece("0.png"));
    }

    void leaveToShore() { walk(Footsteps::gravel, Way::fade, island::lighthouseOutside.name); }

    void touchWall() {
        if (steps.islandLighthouseFloor1WallPuzzleSolved)
            return;
        zoomIntoPuzzle(island::lighthouseFloor1WallPuzzle.name, wallFocus, wallZoom);
    }

    // The stone's solve goes on here, however the player came: a moment's pause, and up the stair
    // to the floor whose dials it frees. The floor above brings the player back down.
    void arrived() override {
        if (!steps.islandLighthouseFloor1WallPuzzleSolved ||
            steps.islandLighthouseFloor1WallPuzzleMoveToPuzzle2)
            return;
        playLink(steps.islandLighthouseFloor1WallPuzzleMoveToPuzzle2, LinkLock::lockRoom, [this] {
            beginSequenceToScene();
            after(waitBeforeClimb, [this] { finishSequence(Way::slideDown, island::lighthouseFloor2.name); });
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeLighthouseFloor1(Game& game) {
    return std::make_unique<LighthouseFloor1>(game);
}

}  // namespace velmoria::game
