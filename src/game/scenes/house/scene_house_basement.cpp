// The basement: dark until the switch is found. Stoppered and filled, its pipe floats the second
// office wall tile up to where it can be reached.
#include "game/scenes/house/house.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

// Wide screens see less of the picture's height: the room stands higher so the pipe stays in view.
constexpr double wideScreenLift = 60;
// Heights grow downwards, so the water rises by 114 from 638 to 524.
constexpr double waterLowY = 638;
constexpr double waterRisenY = 524;
constexpr engine::Point floatingTileStart{135, 520};
constexpr engine::Point floatingTileRisen{135, 457};
constexpr engine::Point pipeMouth{174, 433};
constexpr double floatingTileTurn = 30;

// The saved steps carry the room's progress: light brings out the mallet and the pipe, then the
// stopper goes in, then the water. Touches move the pictures with sound and motion, while restore
// sets the same end states at once from the steps. A change to one path needs the same change in
// the other.
class Basement final : public Room {
public:
    explicit Basement(Game& owner) : Room(owner, house::basement) {}

private:
    // These pointers are null until build fills them, so restore and the touch handlers may run
    // only after it. They refer to the pictures and areas and do not own them.
    engine::Picture* switchOn = nullptr;
    engine::Picture* water = nullptr;
    engine::Picture* floatingTile = nullptr;
    engine::Picture* stopper = nullptr;
    engine::Picture* tile = nullptr;
    engine::Picture* mallet = nullptr;
    engine::Picture* darkness = nullptr;
    engine::Rectangle* lightSwitch = nullptr;
    engine::Rectangle* stairsUp = nullptr;
    engine::Rectangle* pipe = nullptr;

    void build() override {
        if (game.device.isWide)
            room().y = -wideScreenLift;
        background();
        switchOn = &picture("images/objects/obj_house_basement_switch.jpg", Start::hidden);
        water = &picture("images/objects/obj_house_basement_water.png");
        water->y = waterLowY;
        floatingTile = &pictureAt("images/items/item_house_office_wall_tile_2.png", floatingTileStart);
        // Added after the water and the floating tile so that it lies over both.
        picture("images/objects/obj_house_basement_water_mask.png");
        stopper = &picture("images/objects/obj_house_basement_stopper.jpg", Start::hidden);
        tile = &itemAt("house_office_wall_tile_2", pipeMouth, Start::hidden);
        mallet = &item("wood_mallet", Start::hidden);
        // Follows the other pictures so that it covers them while the light is off.
        darkness = &picture("images/objects/obj_house_basement_room_black.png");

        lightSwitch = &area("lightSwitch", [this] { touchSwitch(); });
        stairsUp = &area("stairs", {});
        stairs(*stairsUp, Floor::up, house::hallway.name);
        pipe = &area("pipe", [this] { touchPipe(); });
        // The pipe takes no touch in the dark; lightUp or touchSwitch wakes it.
        setLive(*pipe, false);
        pickup(*mallet, steps.itemWoodMallet1Taken, Text::takeWoodMallet);
        pickup(*tile, steps.itemHouseOfficeWallTile2Taken, Text::takeTilePiece);
    }

    void restore() override {
        if (steps.houseBasementLightOn)
            lightUp();
        // Must follow lightUp, which shows the mallet even when it has been taken.
        setShown(*mallet, steps.houseBasementLightOn && !steps.itemWoodMallet1Taken);
        setShown(*stopper, steps.houseBasementStopperPlaced);
        if (steps.houseBasementWaterPoured) {
            water->y = waterRisenY;
            setShown(*tile, true);
            setShown(*floatingTile, false);
            setLive(*pipe, false);
        }
        // Comes last because the poured water above shows the tile again; a taken one has to end
        // up hidden.
        if (steps.itemHouseOfficeWallTile2Taken)
            setShown(*tile, false);
    }

    void lightUp() {
        setShown(*darkness, false);
        setShown(*switchOn, true);
        setShown(*mallet, true);
        setLive(*pipe, !steps.houseBasementWaterPoured);
    }

    void touchSwitch() {
        if (steps.houseBasementLightOn)
            return;
        sound(Sound::tick2);
        fadeOut(*darkness, 100ms);
        setShown(*switchOn, true);
        setShown(*mallet, true);
        // The same rule as in lightUp: the pipe wakes with the light unless the water is already
        // in.
        setLive(*pipe, !steps.houseBasementWaterPoured);
        reach(steps.houseBasementLightOn);
    }

    void touchPipe() {
        if (steps.houseBasementWaterPoured)
            return;
        if (steps.houseBasementStopperPlaced)
            return useItem(
                "water_carafe", [this] { pour(); }, Text::houseBasementPipeStopperPlaced);
        // The carafe is the right item too early, so it gets its own reply before the stopper is
        // asked for.
        if (holding("water_carafe"))
            return say(Text::needToUseSomethingElseFirst);
        useItem(
            "rubber_stopper", [this] { placeStopper(); }, Text::houseBasementPipe);
    }

    void placeStopper() {
        say(Text::houseBasementStopperFits);
        sound(Sound::placeObject6);
        setShown(*stopper, true);
        spend(steps.houseBasementStopperPlaced, "rubber_stopper");
    }

    void pour() {
        // The step is handed over before the motion starts, not at its end, so restore can go by
        // it for a pour already begun.
        spend(steps.houseBasementWaterPoured, "water_carafe");
        // Held through the whole chain of tweens; tileReachesTheMouth releases it, so that call
        // must stay at the chain's end.
        lock();
        sound(Sound::waterPour1);
        tween(*water, {.y = waterRisenY}, 3500ms);
        // The tile drifts up for 3000 ms while tilting to 30 degrees, then takes 1500 ms to reach
        // the pipe upright. It arrives at 4500 ms, one second after the water has stopped.
        tween(*floatingTile, {.y = floatingTileRisen.y, .rotation = floatingTileTurn}, 3000ms).then([this] {
            tween(*floatingTile, {.x = pipeMouth.x, .y = pipeMouth.y, .rotation = 0.0}, 1500ms).then([this] {
                tileReachesTheMouth();
            });
        });
    }

    void tileReachesTheMouth() {
        // The item to pick up was placed at pipeMouth in build, exactly where the floating picture
        // ends, so one replaces the other without a jump.
        setShown(*tile, true);
        setShown(*floatingTile, false);
        unlock();
        setLive(*pipe, false);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeBasement(Game& game) {
    return std::make_unique<Basement>(game);
}

}  // namespace velmoria::game
