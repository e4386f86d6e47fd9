// The lower right room: the turntable wall, and under the floor the crystal ball, which the solved
// wall raises on its pedestal. The glowing liquid poured over it lights it for good, and from then
// on it opens the talk with Orvandel.
#include "game/scenes/lab/lower/lower.hpp"

#include "game/scenes/lab/lower/turntables.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Point floorDoorAt{513, 505};
constexpr engine::Point pedestalAt{513, 688};
constexpr engine::Point pedestalMaskAt{508, 633};
constexpr engine::Point glowAt{515, 312};
constexpr engine::Point flashAt{513, 316};
constexpr double floorDoorSunkY = 561;
constexpr double pedestalRise = 290;  // to y 398
constexpr engine::Point ballFocus{515, 312};
constexpr engine::Point wallFocus{890, 250};
constexpr engine::Point miniatureAt{826, 192};
constexpr double miniatureScale = 0.14;
constexpr std::string_view wallFolder = "images/puzzles/lab_lower_right_wall/";

class LowerRight final : public LowerRoom {
public:
    explicit LowerRight(Game& owner) : LowerRoom(owner, lab::lowerRight) {}

private:
    Pedestal pedestal_;
    engine::Picture* glow_ = nullptr;
    engine::Picture* flash_ = nullptr;

    void build() override {
        underSea();
        background();
        wallMiniature();
        auto& floorDoor = pictureAt("images/objects/obj_lab_lower_right_floor_door.png", floorDoorAt);
        auto& pedestal = pictureAt("images/objects/obj_lab_lower_right_pedestal.png", pedestalAt);
        pictureAt("images/objects/obj_lab_lower_right_pedestal_mask.png", pedestalMaskAt);
        glow_ = &pictureAt("images/objects/obj_lab_lower_right_ball_glow.png", glowAt, Start::hidden);
        flash_ = &pictureAt("images/hud/hud_item_added_flash.png", flashAt, Start::hidden);
        pedestal_ = {&floorDoor, floorDoorSunkY, {&pedestal}, pedestalRise};

        areaCentredAt({513, 330}, {160, 200}, [this] { touchBall(); }).name = "ball";
        areaCentredAt({80, 290}, {160, 340}, [this] { go(Way::slideRight, lab::lowerCenter.name); }).name =
            "leftEdge";
        areaCentredAt({900, 248}, {150, 150}, [this] { touchWall(); }).name = "wall";
    }

    // The wall as it was left, turntables, pieces and flips, from the puzzle's own layout.
    void wallMiniature() {
        // The group stands at the miniature's corner, so the puzzle's own units fall in place.
        auto& wall = miniature(miniatureAt, miniatureScale);
        const TurntableWall state(settings.puzzleLabLowerRightWall, settings.puzzleLabLowerRightWallReversed);
        std::array<engine::Group*, 2> tables{};
        for (auto table : {TurntableWall::Table::left, TurntableWall::Table::right}) {
            auto& turned = wall.add<engine::Group>();
            const auto centre = turntableWall::centre(table);
            turned.x = centre.x;
            turned.y = centre.y;
            turned.rotation = state.angle(table);
            turned.name = table == TurntableWall::Table::left ? "miniatureLeft" : "miniatureRight";
            pictureIn(turned, std::string(wallFolder) + "disk.png");
            tables[static_cast<std::size_t>(table)] = &turned;
        }
        for (int piece = 1; piece <= TurntableWall::pieceCount; ++piece) {
            const int place = state.place(piece);
            auto& into = TurntableWall::isArm(place)
                             ? *tables[static_cast<std::size_t>(TurntableWall::tableOf(place))]
                             : wall;
            auto& drawn = pictureIn(into, std::string(wallFolder) + std::to_string(piece) + ".png",
                                    turntableWall::placeAt(place));
            drawn.rotation = TurntableWall::baseAngle(place) + (state.isFlipped(piece) ? 180 : 0);
        }
    }

    void restore() override {
        if (steps.labLowerRightPedestalRaised)
            standRaised(pedestal_);
        if (steps.labLowerRightLiquidPoured)
            lightBall();
    }

    // The solved wall's hand-off: the floor opens and the ball comes up, the display still hidden
    // as the puzzle left it until the pedestal has landed.
    void arrived() override {
        if (!steps.labLowerRightWallPuzzleSolved || steps.labLowerRightPedestalRaised)
            return;
        playLink(steps.labLowerRightPedestalRaised, LinkLock::lockRoom, [this] {
            raise(pedestal_, [this] {
                game.preventPopups = false;
                unlock();
            });
        });
    }

    void touchBall() {
        if (steps.labLowerRightLiquidPoured) {
            // Until the second talk is over the conversation needs the whole screen.
            if (!steps.labLowerRightOrvandelText1Shown || !steps.labLowerRightOrvandelReturn1Completed)
                game.hud.hideControls(Fade::atOnce);
            return zoomInto(lab::lowerRightCrystalBall.name, ballFocus, 4);
        }
        if (!steps.labLowerRightPedestalRaised)
            return;
        useItem(
            "glowing_liquid", [this] { pour(); }, Text::appearsToBeCrystalBall);
    }

    void pour() {
        lock();
        spend(steps.labLowerRightLiquidPoured, "glowing_liquid");
        game.core.removeCameraPhoto("island_house_theater_projector");
        sound(Sound::fillTube1);
        fadeIn(*glow_, 1500ms).then([this] {
            game.core.glow(*this, *glow_);
            sound(Sound::flash1, 0.5);
            turnFlash();
            fadeIn(*flash_, 800ms).then([this] { unlock(); });
        });
    }

    // Lit for good: on every later visit the ball glows and its flash turns from the start.
    void lightBall() {
        game.core.glow(*this, *glow_);
        setShown(*flash_, true);
        turnFlash();
    }

    // One turn every 16 seconds, for as long as the room is on screen.
    void turnFlash() {
        flash_->rotation = 0;
        tween(*flash_, {.rotation = 360}, 16000ms).then([this] { turnFlash(); });
    }

    void touchWall() {
        if (steps.labLowerRightWallPuzzleSolved)
            return say(Text::noMoreUse);
        zoomIntoPuzzle(lab::lowerRightWallPuzzle.name, wallFocus, 4);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeLabLowerRight(Game& game) {
    return std::make_unique<LowerRight>(game);
}

}  // namespace velmoria::game
