// The lighthouse dock: a rowboat rocking at the jetty, which rows to the island house's cave dock
// once the mill's oars are in it, and a shed whose tiled door opens on the tools inside.
#include "game/scenes/island/lighthouse_coast/lighthouse_coast.hpp"
#include "game/scenes/island/lighthouse_coast/puzzles/shed_tiles.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Point boatAtRest{840, 600};
constexpr engine::Point boatOffShore{1150, 790};  // where it goes out of sight, towards the house
constexpr double boatTilt = 1;
constexpr engine::Point shedDoorFocus{674, 242};
constexpr double shedDoorZoom = 4;

constexpr engine::Box wayToThePath{40, 470, 420, 200};
constexpr engine::Box shedDoor{640, 200, 80, 120};    // where the studio gives no box of its own
constexpr engine::Box boatHull{-130, -60, 260, 130};  // about its middle, where the studio gives no box

class LighthouseDock final : public Room {
public:
    explicit LighthouseDock(Game& owner) : Room(owner, island::lighthouseDock) {}

private:
    engine::Picture* poleSaw = nullptr;
    engine::Picture* rope = nullptr;
    engine::Picture* copperKey = nullptr;
    engine::Picture* closedDoor = nullptr;
    engine::Group* miniature = nullptr;
    engine::Group* boat = nullptr;
    engine::Picture* oars = nullptr;
    engine::Rectangle* path = nullptr;
    engine::Rectangle* door = nullptr;

    void build() override {
        background();
        waterShimmer({"images/objects/obj_island_lighthouse_dock_water_1.jpg",
                      "images/objects/obj_island_lighthouse_dock_water_2.jpg",
                      "images/objects/obj_island_lighthouse_dock_water_3.jpg",
                      "images/objects/obj_island_lighthouse_dock_water_4.jpg"});
        ambienceLoop(Sound::ambienceWaterSplashing, 0.5);
        randomBirdCall();
        poleSaw = &item("pole_saw", Start::hidden);
        rope = &item("rope", Start::hidden);
        copperKey = &item("copper_key", Start::hidden);
        closedDoor = &picture("images/objects/obj_island_lighthouse_dock_door_closed.jpg");
        buildMiniature();
        buildBoat();

        path = &areaAt(places().box("wayToThePath").value_or(wayToThePath), [this] { walkToThePath(); });
        path->name = "wayToThePath";
        door = &areaAt(places().box("shedDoor").value_or(shedDoor), [this] {
            zoomIntoPuzzle(island::lighthouseDockShedPuzzle.name, shedDoorFocus, shedDoorZoom);
        });
        door->name = "shedDoor";
        pickup(*poleSaw, steps.itemPoleSawTaken, Text::takePoleSaw);
        pickup(*rope, steps.itemRopeTaken, Text::takeRope);
        pickup(*copperKey, steps.itemCopperKeyTaken, Text::takeCopperKey);
    }

    // The door's tiles as the close-up left them, each turned face a picture of that tile rendered
    // in the dock's own light, laid where the studio placed it over the closed door's blank tile.
    void buildMiniature() {
        miniature = &group();
        miniature->name = "shedMiniature";
        const auto tiles = ShedTilePuzzle::fromSaved(settings.puzzleIslandLighthouseDockShed);
        for (int tile = 1; tile <= ShedTilePuzzle::tileCount; ++tile)
            for (TileFace face : {TileFace::left, TileFace::right}) {
                const std::string number = std::to_string(tile);
                auto& turned = picture("images/objects/obj_island_lighthouse_dock_shed_tile_" + number + "_" +
                                           std::string(ShedTilePuzzle::nameOf(face)) + ".jpg",
                                       tiles.face(tile) == face ? Start::shown : Start::hidden);
                miniature->adopt(turned);
                turned.name = "shedTile" + number + (face == TileFace::left ? "Left" : "Right");
            }
    }

    // The boat and its oars turn together about the boat's middle as it rocks; its touch area
    // travels with it, so a boat still gliding in can be touched where it is.
    void buildBoat() {
        boat = &group(boatAtRest);
        boat->name = "boat";
        auto inBoat = [this](engine::Picture& picture) {
            boat->adopt(picture);
            picture.x -= boatAtRest.x;
            picture.y -= boatAtRest.y;
        };
        inBoat(picture("images/objects/obj_island_lighthouse_dock_boat.png"));
        oars = &picture("images/objects/obj_island_lighthouse_dock_boat_oars.png", Start::hidden);
        inBoat(*oars);
        auto& hull = areaAt(hullAboutItsMiddle(), [this] { touchBoat(); });
        hull.name = "boatHull";
        boat->adopt(hull);
    }

    // The studio's box of the hull is drawn at rest; the area lives in the boat's own frame.
    engine::Box hullAboutItsMiddle() const {
        const auto drawn = places().box("boatHull");
        if (!drawn)
            return boatHull;
        return {drawn->x - boatAtRest.x, drawn->y - boatAtRest.y, drawn->width, drawn->height};
    }

    void restore() override {
        rock(boatTilt, 750ms);
        if (steps.islandLighthouseDockShedDoorOpen)
            showTheShedOpen();
        setShown(*oars, steps.islandLighthouseDockBoatOarsPlaced);
        if (steps.boatHeadedToLighthouseDock)
            glideIn();
    }

    // Swings from side to side for as long as nothing stops it.
    void rock(double to, engine::Milliseconds time) {
        tween(*boat, {.rotation = to}, time, {.easing = engine::Easing::outSine}).then([this] {
            rock(boat->rotation >= boatTilt ? -boatTilt : boatTilt, 2000ms);
        });
    }

    // Rowed over from the house: the boat comes in rocking, and is at rest on every later visit.
    void glideIn() {
        steps.boatHeadedToLighthouseDock = false;
        game.core.saveSteps();
        boat->x = boatOffShore.x;
        boat->y = boatOffShore.y;
        tween(*boat, {.x = boatAtRest.x, .y = boatAtRest.y}, 3000ms);
    }

    void showTheShedOpen() {
        setShown(*closedDoor, false);
        setShown(*miniature, false);
        setLive(*door, false);
        showTheTools();
    }

    void showTheTools() {
        setShown(*poleSaw, !steps.itemPoleSawTaken);
        setShown(*rope, !steps.itemRopeTaken);
        setShown(*copperKey, !steps.itemCopperKeyTaken);
    }

    // Back from solving the door: it swings open on the tools, and they can be taken at once.
    void arrived() override {
        if (!steps.islandLighthouseDockShedPuzzleSolved || steps.islandLighthouseDockShedDoorOpen)
            return;
        playLink(steps.islandLighthouseDockShedDoorOpen, LinkLock::liveRoom, [this] {
            setLive(*door, false);
            setShown(*miniature, false);
            showTheTools();
            after(600ms, [this] {
                sound(Sound::openCrate, 0.6);
                fadeOut(*closedDoor, 500ms);
            });
        });
    }

    void walkToThePath() { walk(Footsteps::stonePath, Way::slideDown, island::lighthousePath.name); }

    void touchBoat() {
        if (steps.islandLighthouseDockBoatOarsPlaced)
            return rowAway();
        useItem(
            "oars", [this] { placeOars(); }, Text::islandLighthouseDockBoat);
    }

    void placeOars() {
        setShown(*oars, true);
        sound(Sound::woodPlace3);
        spend(steps.islandLighthouseDockBoatOarsPlaced, "oars");
    }

    // From wherever the boat is, even still gliding in, out to sea and over to the house.
    void rowAway() {
        engine().schedule().cancelTweens(*boat);
        lock();
        beginSequenceToScene();
        sound(Sound::waterSplash1);
        tween(*boat, {.x = boatOffShore.x, .y = boatOffShore.y}, 3000ms);
        after(2000ms, [this] {
            reach(steps.boatHeadedToHouseDock);
            finishSequence(Way::fade, island::houseCaveDock.name);
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeLighthouseDock(Game& game) {
    return std::make_unique<LighthouseDock>(game);
}

}  // namespace velmoria::game
