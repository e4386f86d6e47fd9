// The lobby top: the wall mechanism with its star and four lamps, and the floor door that slides
// away once they are all lit, showing the four sliders beneath.
#include <array>
#include <string>

#include "game/scenes/lab/hall/hall.hpp"
#include "game/scenes/lab/lobby_top/lobby_top.hpp"
#include "game/scenes/lab/lobby_top/puzzles/lobby_top_rules.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

// Shows the lobby top and leads into its two puzzles, the second reachable only after the first is
// solved. The puzzle screens save their progress in the steps and settings, and this room reads it
// back: build draws the sliders small, and restore sets the star, the lamps and the floor door.
// When the wall is solved but the door is not yet open, arrived slides the door away and makes the
// floor touchable.
constexpr engine::Point wallFocus{512, 275};
constexpr engine::Point floorFocus{512, 490};
constexpr double puzzleZoom = 4;
constexpr engine::Point miniatureAt{463, 470};
constexpr double miniatureAcross = 0.096;
constexpr double miniatureDown = 0.069;
// The door starts at y 484, so it travels 186 down, passing behind the mask that build adds after
// it.
constexpr double doorSlidY = 670;

// Ties a lamp's place to its saved flag through a member pointer, so one loop can read the flags
// as steps.*lit.
struct Lamp {
    engine::Point at;
    bool Steps::*lit;
};
// Clockwise from the top left. The order is fixed: index 0 loads light_1 and reads
// labLobbyTopLight1, and the wall puzzle numbers its lamps the same way.
constexpr std::array<Lamp, StarLamps::lampCount> lamps{{
    {{500, 264}, &Steps::labLobbyTopLight1},
    {{524, 264}, &Steps::labLobbyTopLight2},
    {{524, 288}, &Steps::labLobbyTopLight3},
    {{500, 288}, &Steps::labLobbyTopLight4},
}};

class LobbyTop final : public LabRoom {
public:
    explicit LobbyTop(Game& owner) : LabRoom(owner, lab::lobbyTop) {}

private:
    engine::Picture* star_ = nullptr;
    std::array<engine::Picture*, StarLamps::lampCount> lamps_{};
    engine::Picture* floorDoor_ = nullptr;
    engine::Rectangle* floor_ = nullptr;

    void build() override {
        underSea();
        background();
        star_ = &pictureAt("images/objects/obj_lab_lobby_top_star.jpg", {512, 276}, Start::hidden);
        for (std::size_t index = 0; index < lamps.size(); ++index)
            lamps_[index] =
                &pictureAt("images/objects/obj_lab_lobby_top_light_" + std::to_string(index + 1) + ".jpg",
                           lamps[index].at, Start::hidden);
        // The miniature goes in before the door, so that the closed door covers it.
        floorMiniature();
        floorDoor_ = &pictureAt("images/objects/obj_lab_lobby_top_floor_door.png", {512, 484});
        floorDoor_->name = "floorDoor";
        pictureAt("images/objects/obj_lab_lobby_top_floor_door_mask.png", {515, 591});

        const auto toLobbyLeft = [this] { go(Way::fade, lab::lobbyLeft.name); };
        const auto toLobbyRight = [this] { go(Way::fade, lab::lobbyRight.name); };
        areaCentredAt({90, 335}, {170, 430}, toLobbyLeft).name = "leftEdge";
        areaCentredAt({250, 650}, {500, 230}, toLobbyLeft).name = "lowerLeft";
        areaCentredAt({935, 335}, {170, 430}, toLobbyRight).name = "rightEdge";
        areaCentredAt({774, 650}, {500, 230}, toLobbyRight).name = "lowerRight";
        areaCentredAt({512, 277}, {120, 120}, [this] { touchWall(); }).name = "wall";
        floor_ = &areaCentredAt({512, 488}, {220, 110}, [this] { touchFloor(); });
        floor_->name = "floor";
        // The floor stays dead until the door opens, or the sliders could be reached through a
        // closed door.
        setLive(*floor_, false);
    }

    // The sliders as they were left, seen small through the open floor.
    void floorMiniature() {
        auto& miniatureGroup = miniature(miniatureAt, miniatureAcross);
        // Height has its own, smaller scale: the 279 between the top and bottom detents (244 to
        // 523) shrinks to about 19.
        miniatureGroup.yScale = miniatureDown;
        for (int slider = 1; slider <= FloorSliders::sliderCount; ++slider) {
            const auto index = static_cast<std::size_t>(slider - 1);
            // The saved list can be shorter than four, as the floor puzzle fills it only when that
            // screen is made. A slider without a saved height is drawn at the middle detent, 384,
            // the same value the puzzle fills in; an empty list gives four handles in a level row.
            const double height = index < settings.puzzleLabLobbyTopFloor.size()
                                      ? settings.puzzleLabLobbyTopFloor[index]
                                      : FloorSliders::detents[2];
            pictureIn(miniatureGroup,
                      "images/puzzles/lab_lobby_top_floor/handle_" + std::to_string(slider) + ".png",
                      {FloorSliders::across[index], height});
        }
    }

    void restore() override {
        setShown(*star_, steps.labLobbyTopStarPlaced);
        for (std::size_t index = 0; index < lamps.size(); ++index)
            setShown(*lamps_[index], steps.*lamps[index].lit);
        // A door opened earlier is simply hidden. If the wall is solved but this step is not set,
        // the door stays in place for arrived to move.
        if (steps.labLobbyTopFloorDoorOpen) {
            setShown(*floorDoor_, false);
            setLive(*floor_, true);
        }
    }

    // The wall's solve is seen here: the floor door slides away. The floor answers at once,
    // while the door is still moving.
    void arrived() override {
        // Both steps are needed: the first holds the door until all four lamps are lit, the second
        // keeps the slide from playing again on later visits.
        if (!steps.labLobbyTopWallPuzzleSolved || steps.labLobbyTopFloorDoorOpen)
            return;
        playLink(steps.labLobbyTopFloorDoorOpen, LinkLock::liveRoom, [this] {
            setLive(*floor_, true);
            sound(Sound::woodSlide1, 0.7);
            sound(Sound::harp1, 2);
            tween(*floorDoor_, {.y = doorSlidY, .xScale = 1.1, .yScale = 1.1}, 3000ms);
        });
    }

    void touchWall() {
        if (steps.labLobbyTopWallPuzzleSolved)
            return say(Text::noMoreUse);
        zoomIntoPuzzle(lab::lobbyTopWallPuzzle.name, wallFocus, puzzleZoom);
    }

    void touchFloor() {
        // Checked only here, since the floor area stays live after its puzzle is solved.
        if (steps.labLobbyTopFloorPuzzleSolved)
            return say(Text::noMoreUse);
        zoomIntoPuzzle(lab::lobbyTopFloorPuzzle.name, floorFocus, puzzleZoom);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeLabLobbyTop(Game& game) {
    return std::make_unique<LobbyTop>(game);
}

}  // namespace velmoria::game
