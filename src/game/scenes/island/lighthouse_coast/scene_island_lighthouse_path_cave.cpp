// The path cave: dark until a fire is laid and lit in its hearth. Its light shows a symbol wheel in
// the wall; turned right, the wheel lets a stone ball down from the roof, carrying an edelweiss
// and the brass dial that opens the way to the acropolis.
#include "game/scenes/island/lighthouse_coast/lighthouse_coast.hpp"
#include "game/scenes/island/lighthouse_coast/wheel_pictures.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;
using lighthouse_coast::symbolPlace;
using lighthouse_coast::wheelPiece;

// Runs the cave as a chain of steps: wood in the hearth, fire lit, wheel solved in its close-up,
// ball down. Touches move the chain on and animate the change, while restore() puts up the
// matching end state at once from the same steps, so a change to one side must be matched in the
// other. The wheel's turn and symbols come from settings that the close-up writes. When the player
// comes back from the solved wheel, arrived() starts the fall and land() ends it and unlocks the
// room.
constexpr engine::Point wheelFocus{506, 275};
constexpr double wheelZoom = 4;
constexpr engine::Point miniatureAt{511, 270};
constexpr double miniatureScale = 0.13;
constexpr engine::Point flamesAt{513, 410};
constexpr double flamesWidthFactor = 1.5;
constexpr double flamesHeightFactor = 1.2;
constexpr engine::FrameSequence flamesBurning{.start = 1, .count = 14, .time = 2000ms, .loopCount = 0};
constexpr double fireLoopVolume = 0.2;
constexpr double ballRaised = -540;  // above its resting place, out of sight in the roof
constexpr engine::Point dustAt{760, 440};

// The side strips end at y = 110 + 450 = 560, where the bottom band begins, so the three ways out
// meet without overlapping.
constexpr engine::Box leftEdge{0, 110, 120, 450};
constexpr engine::Box rightEdge{904, 110, 120, 450};
constexpr engine::Box bottomBand{0, 560, 1024, 208};
constexpr engine::Box fireplace{413, 340, 200, 170};
// Centred on the miniature: 455 + 56 = 511 and 215 + 56 = 271, against its 511, 270. If one moves,
// the other must follow, or touches miss the wheel as drawn.
constexpr engine::Box wheel{455, 215, 112, 112};

class LighthousePathCave final : public Room {
public:
    explicit LighthousePathCave(Game& owner) : Room(owner, island::lighthousePathCave) {}

private:
    // Filled in by build() and its helpers and used without a null check afterwards, so none of
    // the other methods may run before build().
    engine::Group* miniature = nullptr;
    engine::Picture* darkness = nullptr;
    engine::Picture* firewood = nullptr;
    engine::Sprite* flames = nullptr;
    engine::Group* ball = nullptr;
    engine::Picture* edelweiss = nullptr;
    engine::Picture* dial = nullptr;
    engine::Picture* ballForeground = nullptr;
    engine::Picture* dust = nullptr;
    engine::Picture* ironKey = nullptr;
    engine::Rectangle* hearth = nullptr;
    engine::Rectangle* wheelArea = nullptr;
    AmbienceLoop* fire = nullptr;

    void build() override {
        background();
        // Made silent here; burn() starts it and land() stops it.
        fire = &ambienceLoop(Sound::fire, fireLoopVolume, {.begin = Begin::whenAsked, .fadeOutTime = 500ms});
        buildMiniature();
        picture("images/objects/obj_island_lighthouse_path_cave_wall_puzzle_mask.png");
        // Added after the miniature so that it covers the wheel until the fire is lit.
        darkness = &picture("images/objects/obj_island_lighthouse_path_cave_black_room.png");
        firewood = &picture("images/objects/obj_island_lighthouse_path_cave_firewood.png", Start::hidden);
        flames = &sprite("images/animations/flames.png", {100, 180}, 15, flamesBurning, Start::hidden);
        flames->x = flamesAt.x;
        flames->y = flamesAt.y;
        flames->xScale *= flamesWidthFactor;
        flames->yScale *= flamesHeightFactor;
        buildBall();
        ballForeground =
            &picture("images/objects/obj_island_lighthouse_path_cave_stone_ball_mask.png", Start::hidden);
        dust = &pictureAt("images/objects/obj_island_mill_smoke.png", dustAt, Start::hidden);
        ironKey = &item("iron_key");

        // All three strips lead back to the path, so they share one action and differ only in box
        // and name.
        for (const auto& [box, name] : {std::pair{leftEdge, "leftEdge"}, std::pair{rightEdge, "rightEdge"},
                                        std::pair{bottomBand, "bottomBand"}})
            areaAt(box, [this] { walkOut(); }).name = name;
        hearth = &areaAt(fireplace, [this] { touchFireplace(); });
        hearth->name = "fireplace";
        wheelArea = &areaAt(wheel, [this] { touchWheel(); });
        wheelArea->name = "wheel";
        // Dead while the cave is dark. light() makes it live, or restore() does when the fire was
        // lit before.
        setLive(*wheelArea, false);

        pickup(*ironKey, steps.itemIronKeyTaken, Text::takeIronKey);
        pickupFromTheBall(*edelweiss, steps.itemEdelweissTaken, Text::takeEdelweiss);
        pickupFromTheBall(*dial, steps.itemBrassDialAcropolisTaken, Text::takeBrassDial);
    }

    // The wheel as last left in its close-up, small in the wall.
    void buildMiniature() {
        miniature = &Room::miniature(miniatureAt, miniatureScale);
        miniature->name = "wheelMiniature";
        // The close-up stores this turn whenever its wheel is released, so both views stand at the
        // same angle.
        miniature->rotation = settings.puzzleIslandLighthousePathCaveWallRotation;
        pictureIn(*miniature, wheelPiece("center.png"));
        const auto symbols = SymbolWheelPuzzle::fromSaved(settings.puzzleLighthousePathCaveWallSymbols);
        for (int symbol = 1; symbol <= SymbolWheelPuzzle::symbolCount; ++symbol)
            pictureIn(*miniature, wheelPiece(std::to_string(symbol) + ".png"),
                      symbolPlace(symbol, symbols.isSet(symbol)));
    }

    // The ball and what it carries move as one; the studio places them where they come to rest.
    void buildBall() {
        ball = &group();
        ball->name = "stoneBall";
        ball->adopt(picture("images/objects/obj_island_lighthouse_path_cave_stone_ball.png"));
        // Hidden in their own right as well as with the group, so showing the ball alone would
        // leave them out of sight; arrived() and restore() show them separately.
        edelweiss = &item("edelweiss", Start::hidden);
        dial = &item("brass_dial_acropolis", Start::hidden);
        ball->adopt(*edelweiss);
        ball->adopt(*dial);
        ball->y = ballRaised;
        setShown(*ball, false);
    }

    // An exact comparison: restore() sets y to 0 and the fall is tweened to 0. With any other
    // resting offset the items on the ball could not be taken.
    bool ballAtRest() const { return ball->y == 0; }

    // While the ball falls, a touch on what it carries passes through to whatever lies beneath.
    void pickupFromTheBall(engine::Picture& itemPicture, bool& step, Text text) {
        itemPicture.addTouchListener([this, &itemPicture, &step, text](const engine::TouchEvent& event) {
            if (event.phase != engine::TouchPhase::began || !isLive() || !ballAtRest())
                return false;
            say(text);
            game.inventory.addItemToInventory(itemPicture);
            // The step is what keeps a taken item hidden when restore() next runs.
            reach(step);
            return true;
        });
    }

    // Sets the room from the steps without sound effects or fades. The order matters: the lit
    // block makes the wheel live, and the lowered block after it makes it dead again.
    void restore() override {
        setShown(*ironKey, !steps.itemIronKeyTaken);
        setShown(*firewood, steps.islandLighthousePathCaveFirewoodPlaced);
        if (steps.islandLighthousePathCaveFireplaceLit) {
            setShown(*darkness, false);
            setLive(*wheelArea, true);
            setShown(*ballForeground, true);
            // Flames and their sound come back only between lighting and the ball's fall. Once the
            // ball is down the cave stays light, but no fire is started.
            if (!steps.islandLighthousePathCaveStoneBallLowered) {
                setShown(*firewood, true);
                setShown(*flames, true);
                burn();
            }
        }
        if (steps.islandLighthousePathCaveStoneBallLowered) {
            setLive(*wheelArea, false);
            setLive(*hearth, false);
            ball->y = 0;
            setShown(*ball, true);
            // Each item depends on its own step, so one can be gone while the other still lies on
            // the ball.
            setShown(*edelweiss, !steps.itemEdelweissTaken);
            setShown(*dial, !steps.itemBrassDialAcropolisTaken);
        }
    }

    void burn() {
        flames->play();
        fire->start();
    }

    void walkOut() { walk(Footsteps::gravel, Way::fade, island::lighthousePath.name); }

    // Checks the latest step first: a lit fire only warns, laid wood waits for the matches, and an
    // empty hearth takes the firewood. Testing for laid wood first would let the matches light a
    // burning fire again.
    void touchFireplace() {
        if (steps.islandLighthousePathCaveFireplaceLit) {
            sound(Sound::hiss);
            return say(Text::fireHotToTouch);
        }
        if (steps.islandLighthousePathCaveFirewoodPlaced) {
            if (holding("matches"))
                return light();
            // An empty hand on unlit wood does nothing at all; only a wrong item gets an answer.
            if (holdingAnything())
                wrongItem();
            return;
        }
        useItem(
            "firewood_2", [this] { layFirewood(); }, Text::wonderWhatThisIsFor);
    }

    void layFirewood() {
        setShown(*firewood, true);
        sound(Sound::woodPlace3);
        spend(steps.islandLighthousePathCaveFirewoodPlaced, "firewood_2");
    }

    // The matches are wanted again at the mine, so they stay in the satchel.
    void light() {
        // Reached before the 300 ms wait, so a second touch in that time already finds the fire
        // lit and cannot strike another match.
        reach(steps.islandLighthousePathCaveFireplaceLit);
        game.inventory.clearSelectedItem();
        fadeIn(*flames, 500ms);
        burn();
        sound(Sound::strikeMatch);
        after(300ms, [this] {
            sound(Sound::harp1, 2);
            fadeOut(*darkness, 1000ms);
            fadeIn(*ballForeground, 1000ms);
            // Made live as the darkness starts to fade, not when it has gone, so the wheel can be
            // touched during that second.
            setLive(*wheelArea, true);
        });
    }

    void touchWheel() {
        if (steps.islandLighthousePathCaveFireplaceLit && !steps.islandLighthousePathCaveStoneBallLowered)
            zoomIntoPuzzle(island::lighthousePathCaveWallPuzzle.name, wheelFocus, wheelZoom);
    }

    // Back from the solved wheel: the ball comes down from the roof once, shakes the cave and
    // puts the fire out.
    void arrived() override {
        if (!steps.islandLighthousePathCaveWallPuzzleSolved || steps.islandLighthousePathCaveStoneBallLowered)
            return;
        // Both areas go dead for good: restore() leaves them so once the ball is down.
        setLive(*wheelArea, false);
        setLive(*hearth, false);
        // The room stays locked through the 2500 ms fall and the 250 ms in which the dust rises.
        // land() gives it back, so this chain must always reach its unlock().
        playLink(steps.islandLighthousePathCaveStoneBallLowered, LinkLock::lockRoom, [this] {
            setShown(*ball, true);
            setShown(*edelweiss, true);
            setShown(*dial, true);
            sound(Sound::gear4, 0.7);
            tween(*ball, {.y = 0.0}, 2500ms).then([this] { land(); });
        });
    }

    void land() {
        sound(Sound::boulderHittingGround);
        game.core.shakeScreen(*this, room(), 60, 7);
        fire->stop(500ms);
        fadeIn(*dust, 250ms).then([this] {
            // The unlock does not wait for this fade: the player can act while the dust clears
            // over the next second.
            fadeOut(*dust, 1000ms);
            unlock();
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeLighthousePathCave(Game& game) {
    return std::make_unique<LighthousePathCave>(game);
}

}  // namespace velmoria::game
