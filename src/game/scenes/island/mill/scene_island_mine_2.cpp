// The dark chamber at the end of the mine: a lantern hangs by the wall, and once the matches light
// it, an aluminium ingot shows on the rock.
#include "game/scenes/island/mill/mill.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Box tunnelBox{420, 120, 190, 380};
constexpr engine::Box lanternBox{230, 200, 110, 170};
constexpr engine::Box ingotBox{640, 400, 160, 90};

class Mine2 final : public WorkingRoom {
public:
    explicit Mine2(Game& owner) : WorkingRoom(owner, island::mine2) {}

private:
    engine::Picture* ingot = nullptr;
    engine::Picture* glow = nullptr;
    engine::Picture* darkness = nullptr;
    engine::Rectangle* lantern = nullptr;
    engine::Rectangle* ingotArea = nullptr;

    void build() override {
        background();
        ingot = &item("aluminum_ingot", Start::hidden);
        glow = &picture("images/objects/obj_island_mine_2_lantern_glow.jpg", Start::hidden);
        darkness = &picture("images/objects/obj_island_mine_2_room_black.png");
        areaAt(places().box("tunnel").value_or(tunnelBox), [this] {
            walk(Footsteps::soft, Way::slideDown, island::mine1.name);
        }).name = "tunnel";
        lantern = &areaAt(places().box("lantern").value_or(lanternBox), [this] { touchLantern(); });
        lantern->name = "lantern";
        ingotArea = &areaAt(places().box("ingot").value_or(ingotBox), [] {});
        ingotArea->name = "ingot";
        pickupArea(*ingotArea, *ingot, steps.itemAluminumIngotTaken, Text::takeAluminumIngot);
        setLive(*ingotArea, false);
    }

    void restore() override {
        if (!steps.islandMine2Found)
            reach(steps.islandMine2Found);
        if (steps.islandMine2LanternLit)
            showTheLitChamber();
        else
            setShown(*darkness, true);
    }

    void showTheLitChamber() {
        setShown(*darkness, false);
        setShown(*ingot, !steps.itemAluminumIngotTaken);
        setLive(*lantern, false);
        setLive(*ingotArea, true);
        game.core.glow(*this, *glow);
    }

    void touchLantern() {
        // Lit, it has nothing more to answer, also in the moment before its area goes.
        if (steps.islandMine2LanternLit)
            return;
        if (holding("matches"))
            return light();
        if (holdingAnything())
            return wrongItem();
        say(Text::lanternUseful);
    }

    // The matches serve the lantern and the brewing table: the last of the two to use them takes
    // them from the satchel.
    void light() {
        reach(steps.islandMine2LanternLit);
        if (steps.islandHouseLabBeakerLiquidFull)
            game.inventory.removeItemFromInventory("matches");
        else
            game.inventory.clearSelectedItem();
        game.core.glow(*this, *glow);
        sound(Sound::strikeMatch);
        after(300ms, [this] {
            sound(Sound::harp1, 2);
            fadeOut(*darkness, 1000ms);
            setLive(*lantern, false);
            setLive(*ingotArea, true);
            setShown(*ingot, true);
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeMine2(Game& game) {
    return std::make_unique<Mine2>(game);
}

}  // namespace velmoria::game
