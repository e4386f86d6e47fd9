// Inside the mill: the large gear that the water wheel drives, the lever that sets the gears and
// the press going once the creek runs, the press itself, and the oars for the lighthouse's boat.
#include "game/scenes/island/mill/mill.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Point pressFocus{469, 395};
constexpr double pressZoom = 4;
constexpr engine::Box leverBox{560, 360, 200, 130};
constexpr engine::Box pressBox{380, 140, 180, 330};
constexpr double leverAtRest = -15;
constexpr double leverPulled = 15;
constexpr double leverTwitch = -13;
constexpr double pressTopUp = 117;
constexpr double pressTopDown = 217;
constexpr engine::Milliseconds largeGearTurn = 10000ms;
constexpr double wheelLoopFactor = 0.2;

class Mill final : public WorkingRoom {
public:
    explicit Mill(Game& owner) : WorkingRoom(owner, island::mill) {}

private:
    engine::Picture* gear1 = nullptr;
    engine::Picture* gear2 = nullptr;
    engine::Picture* smallWheel = nullptr;
    engine::Picture* pressTop = nullptr;
    engine::Picture* glow = nullptr;
    engine::Picture* ingot = nullptr;
    engine::Picture* star = nullptr;
    engine::Picture* steam = nullptr;
    engine::Picture* lever = nullptr;
    engine::Picture* oars = nullptr;
    EndlessTurn* largeGear = nullptr;
    AmbienceLoop* gearsSound = nullptr;
    engine::Tween twitch;

    void build() override {
        background();
        // Under the large gear, whose turning passes over the oars' tips.
        oars = &item("oars");
        pickup(*oars, steps.itemOarsTaken, Text::takeOars);
        auto& large = picture("images/objects/obj_island_mill_gear_large.png");
        large.name = "largeGear";
        largeGear =
            &addPart<EndlessTurn>(*this, std::vector<engine::DisplayObject*>{&large}, 360.0, largeGearTurn);
        gearsSound = &ambienceLoop(Sound::windmillTurningLoop, wheelLoopFactor, {.begin = Begin::whenAsked});
        gear1 = &picture("images/objects/obj_island_mill_gear_1.png");
        gear2 = &picture("images/objects/obj_island_mill_gear_2.png");
        smallWheel = &picture("images/objects/obj_island_mill_wheel.png");
        ingot = &picture("images/objects/obj_island_mill_ingot.jpg", Start::hidden);
        star = &picture("images/objects/obj_island_mill_star.jpg", Start::hidden);
        pressTop = &picture("images/objects/obj_island_mill_press_top.png");
        pressTop->y = pressTopUp;
        // The glow sits on the press top where it comes down.
        glow = &picture("images/objects/obj_island_mill_press_top_glow.png", Start::hidden);
        steam = &picture("images/objects/obj_island_mill_smoke.png", Start::hidden);
        buildLever();

        areaAt(places().box("lever").value_or(leverBox), [this] { touchLever(); }).name = "lever";
        areaAt(places().box("press").value_or(pressBox), [this] {
            zoomInto(island::millPress.name, pressFocus, pressZoom);
        }).name = "press";
        auto& out = walkingEdge(Side::right, island::millOutside.name, Way::fade);
        out.name = "rightEdge";
    }

    // Drawn level and turned about its left end, where it is hinged.
    void buildLever() {
        lever = &picture("images/objects/obj_island_mill_lever.png");
        lever->name = "leverHandle";
        lever->anchorX = 0;
        lever->x -= lever->size().width / 2;
        lever->rotation = leverAtRest;
    }

    void restore() override {
        const auto holds = pressHolds(steps);
        setShown(*ingot, holds == PressHolds::ingot);
        setShown(*star, holds == PressHolds::star);
        setShown(*oars, !steps.itemOarsTaken);
        if (steps.islandMillOutsideCreekRunning) {
            largeGear->start();
            gearsSound->start();
        }
    }

    void touchLever() {
        if (steps.islandMillOutsideCreekRunning)
            return pull();
        // A touch while it still twitches does nothing.
        if (lever->rotation != leverAtRest)
            return;
        sound(Sound::placeObject7, 0.5);
        say(Text::handleLocked);
        twitch = tween(*lever, {.rotation = leverTwitch}, 100ms);
        twitch.then([this] { twitch = tween(*lever, {.rotation = leverAtRest}, 100ms); });
    }

    // One pull runs the gears, brings the press down with heat and steam, and lifts it again;
    // the first pull with the ingot laid in presses it into the star.
    void pull() {
        for (auto* wheel : {gear1, gear2, smallWheel}) wheel->rotation = 0;
        lock();
        sound(Sound::metalHandle2, 0.5);
        tween(*lever, {.rotation = leverPulled}, 800ms);
        after(1200ms, [this] {
            sound(Sound::gear5, 1, 3);
            tween(*gear1, {.rotation = 360}, 12000ms);
            tween(*gear2, {.rotation = -360}, 12000ms);
            tween(*smallWheel, {.rotation = -360}, 12000ms);
        });
        after(2200ms, [this] { tween(*pressTop, {.y = pressTopDown}, 2000ms); });
        after(4700ms, [this] {
            sound(Sound::machineSteam);
            fadeIn(*glow, 1500ms);
            if (steps.islandMillIngotPlaced && !steps.islandMillIngotPressed) {
                reach(steps.islandMillIngotPressed);
                setShown(*ingot, false);
                setShown(*star, true);
            }
        });
        after(5700ms, [this] { fadeIn(*steam, 1000ms); });
        after(7700ms, [this] {
            fadeOut(*steam, 1000ms);
            fadeOut(*glow, 1000ms);
        });
        after(9700ms, [this] {
            if (steps.islandMillIngotPressed && !steps.itemAluminumStarTaken)
                sound(Sound::harp1, 2);
            tween(*lever, {.rotation = leverAtRest}, 800ms);
            tween(*pressTop, {.y = pressTopUp}, 2000ms).then([this] { unlock(); });
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeMill(Game& game) {
    return std::make_unique<Mill>(game);
}

}  // namespace velmoria::game
