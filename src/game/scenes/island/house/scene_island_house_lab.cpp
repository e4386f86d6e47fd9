// The lab room: the inventor's workroom, with the chalkboard clue, and the brewing table seen from
// across the room as far as it has been assembled; the door to the hall on the right.
#include "game/scenes/island/house/island_house.hpp"

namespace velmoria::game {
namespace {

constexpr engine::Point chalkboardFocus{352, 176};
constexpr double chalkboardZoom = 4;
constexpr engine::Point tableFocus{225, 255};
constexpr double tableZoom = 3;

class Lab final : public Room {
public:
    explicit Lab(Game& owner) : Room(owner, island::houseLab) {}

private:
    // The brewing table's pieces, in the order they stack.
    engine::Picture* hallDoorOpen = nullptr;
    engine::Picture* gasBottle = nullptr;
    engine::Picture* tubeConnected = nullptr;
    engine::Picture* tubeDisconnected = nullptr;
    engine::Picture* burner = nullptr;
    engine::Picture* boilingFlask = nullptr;
    engine::Picture* blueLiquidBottle = nullptr;
    engine::Picture* emptyBeaker = nullptr;
    engine::Picture* filledBeaker = nullptr;
    engine::Picture* feather = nullptr;
    engine::Picture* edelweiss = nullptr;

    engine::Picture& piece(const char* name, Start start = Start::hidden) {
        return picture(std::string("images/objects/obj_island_house_lab_") + name, start);
    }

    void build() override {
        background();
        hallDoorOpen = &piece("hall_door_open.jpg");
        gasBottle = &piece("gas_bottle.jpg");
        tubeConnected = &piece("tube_connected.png");
        tubeDisconnected = &piece("tube_disconnected.png");
        burner = &piece("burner.jpg");
        boilingFlask = &piece("boiling_flask.jpg");
        blueLiquidBottle = &piece("blue_liquid_bottle.jpg");
        emptyBeaker = &piece("beaker_empty.jpg", Start::shown);
        filledBeaker = &piece("beaker_filled.jpg");
        feather = &piece("feather.png");
        edelweiss = &piece("edelweiss.png");

        area("chalkboard",
             [this] { zoomInto(island::houseLabChalkboardClue.name, chalkboardFocus, chalkboardZoom); });
        area("table", [this] { zoomInto(island::houseLabTable.name, tableFocus, tableZoom); });
        area("drawers", [this] { say(Text::nothingOfInterestDrawers); });
        area("cabinet", [this] { say(Text::nothingOfInterestDrawers); });
        edge(Side::right, island::houseUpstairsHall.name, "rightEdge");
    }

    // Later rows override earlier ones: the brew takes the strainer's plants, the blue liquid and
    // the empty beaker, and the glowing liquid once taken leaves no beaker at all.
    void restore() override {
        // Through the doorway the bedroom's door across the hall shows open once it is unlocked.
        setShown(*hallDoorOpen, steps.islandHouseUpstairsHallDoorRightOpen);
        setShown(*gasBottle, steps.islandHouseLabGasBottlePlaced);
        setShown(*tubeConnected, steps.islandHouseLabGasTubePlaced && steps.islandHouseLabGasBottlePlaced);
        setShown(*tubeDisconnected,
                 steps.islandHouseLabGasTubePlaced && !steps.islandHouseLabGasBottlePlaced);
        setShown(*burner, steps.islandHouseLabBurnerPlaced);
        setShown(*boilingFlask, steps.islandHouseLabBlueLiquidPlaced);
        setShown(*blueLiquidBottle, steps.islandHouseLabBlueLiquidPlaced);
        setShown(*feather, steps.islandHouseLabFeatherPlaced);
        setShown(*edelweiss, steps.islandHouseLabEdelweissPlaced);
        if (steps.islandHouseLabBeakerLiquidFull) {
            for (auto* gone : {feather, edelweiss, blueLiquidBottle, emptyBeaker}) setShown(*gone, false);
            setShown(*filledBeaker, true);
        }
        if (steps.itemGlowingLiquidTaken)
            setShown(*filledBeaker, false);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeIslandHouseLab(Game& game) {
    return std::make_unique<Lab>(game);
}

}  // namespace velmoria::game
