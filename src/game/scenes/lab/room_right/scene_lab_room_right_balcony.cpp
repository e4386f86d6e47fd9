// The balcony of room right, out over the sea: the machine of six dials whose green and yellow
// lamps show what has been lit, with a small copy of its panel as the player left it.
#include "engine/engine.hpp"
#include "game/forms/room.hpp"
#include "game/scenes/lab/room_right/room_right.hpp"
#include "game/scenes/lab/sea.hpp"

namespace velmoria::game {
namespace {

constexpr engine::Point machineFocus{535, 215};
constexpr double machineZoom = 4;
constexpr engine::Point miniatureAt{442, 138};
constexpr double miniatureScale = 0.18;

class Balcony final : public Room {
public:
    explicit Balcony(Game& owner) : Room(owner, lab::roomRightBalcony) {}

private:
    engine::Picture* greenLamp_ = nullptr;
    engine::Picture* yellowLamp_ = nullptr;

    void build() override {
        addPart<SeaOutside>(game, *this, room());
        background();
        greenLamp_ = &pictureAt("images/objects/obj_lab_room_right_balcony_green_light.jpg", {519, 178},
                                Start::hidden);
        yellowLamp_ = &pictureAt("images/objects/obj_lab_room_right_balcony_yellow_light.jpg", {549, 178},
                                 Start::hidden);
        // The panel as saved; the machine's area over it takes the touches.
        auto& panel = group(miniatureAt);
        panel.xScale = panel.yScale = miniatureScale;
        panel.name = "miniature";
        drawMachinePanel(engine(), panel, savedBalconyMachine(settings));
        areaCentredAt({100, 370}, {200, 590}, [this] { go(Way::slideRight, lab::roomRight.name); }).name =
            "toRoomRight";
        areaCentredAt({535, 210}, {310, 160}, [this] { touchMachine(); }).name = "machine";
    }

    void restore() override {
        setShown(*greenLamp_, steps.labRoomRightBalconyMachineGreenLightOn);
        setShown(*yellowLamp_, steps.labRoomRightBalconyMachineYellowLightOn);
    }

    void touchMachine() {
        if (steps.labRoomRightBalconyMachinePuzzleSolved)
            return say(Text::noMoreUse);
        zoomIntoPuzzle(lab::roomRightBalconyMachinePuzzle.name, machineFocus, machineZoom);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeLabRoomRightBalcony(Game& game) {
    return std::make_unique<Balcony>(game);
}

}  // namespace velmoria::game
