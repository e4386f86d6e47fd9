// The lobby top's wall mechanism, close up: the island's aluminium star sets into its middle and
// lights the first lamp; a hand then turns about the star, and left pointing at each other lamp it
// lights that one too. All four lit, the floor door in the lobby top opens.
#include <array>
#include <optional>
#include <string>

#include "engine/engine.hpp"
#include "game/forms/dial_drag.hpp"
#include "game/forms/puzzle_screen.hpp"
#include "game/scenes/lab/lab_scenes.hpp"
#include "game/scenes/lab/lobby_top/lobby_top.hpp"
#include "game/scenes/lab/lobby_top/puzzles/lobby_top_rules.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view folder = "images/puzzles/lab_lobby_top_wall/";
constexpr engine::Point centre{512, 384};
constexpr engine::Point handComesFrom{543, 415};
// The hand comes out pointing right, between the second and third lamps and away from the first, so
// that it plainly did not light that one; there every screen shows it, the widest too.
constexpr double handComesOutAt = 135;
constexpr double starAreaRadius = 300;
constexpr double tickFactor = 0.1;
// The hand's blade, where it takes touches: its own frame, and where the turning point lies in
// it, as a share of the shape's size from its top left.
const std::vector<engine::Point> bladeCorners{{0, 0},      {-60, 0},    {5, -132},
                                              {150, -210}, {152, -140}, {60, -86}};
constexpr double bladeTurningPoint = 1.2;

struct Lamp {
    engine::Point at;
    bool Steps::*lit;
};
constexpr std::array<Lamp, StarLamps::lampCount> lamps{{
    {{404, 270}, &Steps::labLobbyTopLight1},
    {{620, 270}, &Steps::labLobbyTopLight2},
    {{620, 497}, &Steps::labLobbyTopLight3},
    {{404, 497}, &Steps::labLobbyTopLight4},
}};

class WallPuzzle final : public PuzzleScreen {
public:
    explicit WallPuzzle(Game& owner) : PuzzleScreen(owner, lab::lobbyTopWallPuzzle, lab::lobbyTop) {
        tickChannel_ = game.engine.audio().findFreeChannel(1);
        if (tickChannel_ != 0)
            holdChannel(tickChannel_);
    }

private:
    engine::Picture* hand_ = nullptr;
    engine::Picture* star_ = nullptr;
    engine::Picture* starShadow_ = nullptr;
    std::array<engine::Picture*, StarLamps::lampCount> lamps_{};
    engine::Circle* starArea_ = nullptr;
    engine::Polygon* blade_ = nullptr;
    std::optional<DialDrag> turning_;
    int tickChannel_ = 0;

    bool isSolvedNow() const override {
        return steps.labLobbyTopLight1 && steps.labLobbyTopLight2 && steps.labLobbyTopLight3 &&
               steps.labLobbyTopLight4;
    }
    bool& solvedStep() const override { return steps.labLobbyTopWallPuzzleSolved; }
    // What the empty mechanism said (something missing, or the wrong thing offered) stays its time
    // over the lobby top when the player turns back at once.
    LeftMessage leftMessage() const override { return LeftMessage::runsOut; }

    void build() override {
        background();
        hand_ = &pictureAt(std::string(folder) + "dial.png", centre, Start::hidden);
        hand_->name = "hand";
        // It turns about its lower right corner, which stands on the star's centre.
        hand_->anchorX = hand_->anchorY = 1;
        hand_->x = centre.x;
        hand_->y = centre.y;
        hand_->rotation = settings.puzzleLabLobbyTopWall;
        pictureAt(std::string(folder) + "front.png", centre);
        starShadow_ = &pictureAt(std::string(folder) + "star_shadow.png", centre, Start::hidden);
        star_ = &pictureAt(std::string(folder) + "star.png", centre, Start::hidden);
        for (std::size_t index = 0; index < lamps.size(); ++index)
            lamps_[index] = &pictureAt(std::string(folder) + "light_" + std::to_string(index + 1) + ".jpg",
                                       lamps[index].at, Start::hidden);
        buildStarArea();
        buildBlade();
        addBackButton();
    }

    void buildStarArea() {
        starArea_ = &room().add<engine::Circle>(starAreaRadius);
        starArea_->name = "starArea";
        starArea_->x = centre.x;
        starArea_->y = centre.y;
        starArea_->alpha = 0;
        starArea_->isHitTestable = true;
        onTouch(*starArea_, [this] {
            useItem(
                "aluminum_star", [this] { placeStar(); }, Text::somethingMissingMechanism);
        });
    }

    void buildBlade() {
        blade_ = &room().add<engine::Polygon>(bladeCorners);
        blade_->name = "handGrip";
        blade_->anchorX = blade_->anchorY = bladeTurningPoint;
        blade_->x = centre.x;
        blade_->y = centre.y;
        blade_->rotation = hand_->rotation;
        blade_->alpha = 0;
        blade_->isHitTestable = false;
        onDrag(*blade_, {.began = [this](engine::Point at) { grab(at); },
                         .moved = [this](engine::Point at) { turn(at); },
                         .ended = [this](engine::Point) { letGo(); }});
    }

    void restore() override {
        if (steps.labLobbyTopStarPlaced) {
            starArea_->isHitTestable = false;
            blade_->isHitTestable = !steps.labLobbyTopWallPuzzleSolved;
            for (engine::Picture* shown : {star_, starShadow_, hand_}) setShown(*shown, true);
        }
        for (std::size_t index = 0; index < lamps.size(); ++index)
            setShown(*lamps_[index], steps.*lamps[index].lit);
    }

    // The star sets in and lights the first lamp; then the hand comes out and settles between lamps.
    void placeStar() {
        starArea_->isHitTestable = false;
        lock();
        hand_->rotation = blade_->rotation = handComesOutAt;
        settings.puzzleLabLobbyTopWall = handComesOutAt;
        game.core.saveSettings();
        steps.labLobbyTopLight1 = true;
        spend(steps.labLobbyTopStarPlaced, "aluminum_star");
        sound(Sound::placeObject1);
        setShown(*star_, true);
        after(500ms, [this] {
            sound(Sound::unlock2);
            fadeIn(*starShadow_, 500ms);
        });
        after(1500ms, [this] {
            sound(Sound::pinIn);
            hand_->x = handComesFrom.x;
            hand_->y = handComesFrom.y;
            setShown(*hand_, true);
            tween(*hand_, {.x = centre.x, .y = centre.y}, 1000ms).then([this] { settleHand(); });
        });
    }

    void settleHand() {
        sound(Sound::tick1);
        tween(*hand_, {.rotation = hand_->rotation + 2}, 100ms).then([this] {
            tween(*hand_, {.rotation = hand_->rotation - 2}, 100ms).then([this] {
                sound(Sound::tone2);
                setShown(*lamps_[0], true);
                unlock();
                blade_->isHitTestable = true;
            });
        });
    }

    void grab(engine::Point at) {
        if (acceptsMoves() && !turning_)
            turning_.emplace(centre, at, hand_->rotation);
    }

    void turn(engine::Point at) {
        if (!turning_)
            return;
        tick();
        hand_->rotation = blade_->rotation = turning_->moveTo(at);
    }

    void tick() {
        if (tickChannel_ == 0)
            return;
        if (!game.engine.audio().isPlaying(tickChannel_))
            game.core.playSoundFXOn(tickChannel_, Sound::tick3, 0, tickFactor);
    }

    // The hand stays where the finger left it; the angle is kept within one turn.
    void letGo() {
        if (!turning_)
            return;
        turning_.reset();
        if (tickChannel_ != 0)
            game.engine.audio().stop(tickChannel_);
        hand_->rotation = blade_->rotation = DialDrag::withinTurn(hand_->rotation);
        settings.puzzleLabLobbyTopWall = hand_->rotation;
        game.core.saveSettings();
        lightPointedLamp();
        moveEnded();
    }

    void lightPointedLamp() {
        const auto lamp = StarLamps::lampAt(hand_->rotation);
        if (!lamp)
            return;
        const auto index = static_cast<std::size_t>(*lamp - 1);
        bool& lit = steps.*lamps[index].lit;
        if (lit)
            return;
        sound(Sound::tone2);
        setShown(*lamps_[index], true);
        reach(lit);
    }

    // The lobby top opens its floor door when it is seen again; no popup is held back.
    void solve() override {
        blade_->isHitTestable = false;
        beginSequenceToScene(LinkLock::lockRoom);
        sound(Sound::unlock2);
        reach(solvedStep());
        after(800ms, [this] { finishSequence(Way::fade, parent(), 650ms, Soundtrack::lab); });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeLabLobbyTopWallPuzzle(Game& game) {
    return std::make_unique<WallPuzzle>(game);
}

}  // namespace velmoria::game
