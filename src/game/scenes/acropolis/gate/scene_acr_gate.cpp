// Outside the second courtyard's gate, under an open sky: the gate is barred from this side until it is
// opened from the courtyard, the temple's door shows far off once it stands open, and a stone tablet
// leans by the wall, carved with the pattern of the island's shed door.
#include "game/scenes/acropolis/gate/gate.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view tabletId = "clue_lighthouse_dock_shed_door_tablet";
constexpr engine::Point tabletRest{160, 415};
// Where the tablet starts as it tips out of its niche, turned by tippedAngle.
constexpr engine::Point tabletTipped{160, 405};
constexpr double tippedAngle = 20;
constexpr engine::Milliseconds tabletMoveTime = 300ms;
constexpr engine::Point courtyardFocus{512, 300};
constexpr double courtyardZoom = 4;

class Gate final : public Room {
public:
    explicit Gate(Game& owner) : Room(owner, acropolis::gate) {}

private:
    engine::Picture* templeDoor = nullptr;
    engine::Picture* gateDoor = nullptr;
    engine::Picture* tabletResting = nullptr;
    engine::Picture* tablet = nullptr;
    engine::Rectangle* tabletArea = nullptr;

    void build() override {
        driftingClouds(Clouds::blue, 175);
        background();
        randomBirdCall();
        templeDoor = &picture("images/objects/obj_acr_gate_temple_door.jpg", Start::hidden);
        gateDoor = &picture("images/objects/obj_acr_gate_door.png");
        tabletResting = &picture("images/objects/obj_acr_gate_tablet.jpg");
        tablet =
            &pictureAt("images/items/item_lighthouse_dock_shed_door_tablet.png", tabletRest, Start::hidden);
        tablet->name = tabletId;

        areaCentredAt({510, 640}, {500, 250}, [this] {
            walk(Footsteps::soft, Way::fade, acropolis::trail2.name, 0.5);
        }).name = "backToTrail2";
        areaCentredAt({526, 250}, {314, 430}, [this] { touchGateDoor(); }).name = "gateDoor";
        tabletArea = &areaCentredAt({160, 380}, {160, 140}, [this] { moveTablet(); });
        tabletArea->name = "tabletArea";
        pickup(*tablet, steps.itemlighthouseDockShedDoorTabletTaken, Text::takeStoneTablet);
    }

    void restore() override {
        setShown(*templeDoor, steps.acrTempleOutsideDoorOpen);
        setShown(*gateDoor, !steps.acrGateDoorOpen);
        setShown(*tabletResting, !steps.acrGateTabletMoved);
        setShown(*tablet, steps.acrGateTabletMoved && !steps.itemlighthouseDockShedDoorTabletTaken);
        setLive(*tabletArea, !steps.acrGateTabletMoved);
    }

    // Barred from this side until the courtyard has opened it; then a way into the courtyard.
    void touchGateDoor() {
        if (steps.acrGateDoorOpen)
            return walkInto(Footsteps::stonePath, acropolis::courtyard2.name, courtyardFocus, courtyardZoom);
        sound(Sound::woodPlace2, 0.5);
        say(Text::doorLocked);
    }

    // The tablet tips out of its niche and lies where it can be picked up.
    void moveTablet() {
        reach(steps.acrGateTabletMoved);
        setLive(*tabletArea, false);
        sound(Sound::clothShort);
        fadeOut(*tabletResting, tabletMoveTime);
        tablet->x = tabletTipped.x;
        tablet->y = tabletTipped.y;
        tablet->rotation = tippedAngle;
        tween(*tablet, {.x = tabletRest.x, .y = tabletRest.y, .rotation = 0, .alpha = 1}, tabletMoveTime);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeAcrGate(Game& game) {
    return std::make_unique<Gate>(game);
}

}  // namespace velmoria::game
