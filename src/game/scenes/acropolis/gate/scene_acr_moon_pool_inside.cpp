// The drained moon pool, close up: two stone doors in the basin's wall slide apart on a touch and
// uncover a niche with the cherub tablet of trail 1 and the temple door's fourth brass disc.
#include <array>

#include "game/scenes/acropolis/gate/gate.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Point leftDoorAt{347, 431};
constexpr engine::Point rightDoorAt{677, 431};
constexpr double doorsDroppedY = 450;
constexpr engine::Point leftDoorAside{7, 445};
constexpr engine::Point rightDoorAside{1017, 445};
constexpr double doorsTilt = 5;

class MoonPoolInside final : public CloseUp {
public:
    explicit MoonPoolInside(Game& owner) : CloseUp(owner, acropolis::moonPoolInside, acropolis::moonPool) {}

private:
    struct Offer {
        engine::Picture* picture;
        bool* taken;
    };
    std::array<Offer, 2> offers{};
    engine::Picture* leftDoor = nullptr;
    engine::Picture* rightDoor = nullptr;
    engine::Rectangle* doorsArea = nullptr;

    void build() override {
        background();
        // The tablet is a clue, whose picture drops the "clue_" of its id.
        offers = {offer("clue_acr_trail_1_cherub_tablet", "images/items/item_acr_trail_1_cherub_tablet.jpg",
                        {448, 429}, steps.itemAcrTrail1CherubTabletTaken, Text::takeStoneTablet),
                  offer("acr_temple_door_brass_disc_4", "images/items/item_acr_temple_door_brass_disc_4.jpg",
                        {714, 405}, steps.itemAcrTempleDoorBrassDisc4Taken, Text::takeBrassDisc)};
        leftDoor = &pictureAt("images/objects/obj_acr_moon_pool_inside_door_left.jpg", leftDoorAt);
        rightDoor = &pictureAt("images/objects/obj_acr_moon_pool_inside_door_right.jpg", rightDoorAt);
        // The basin's wall in front, behind which the doors slide away.
        picture("images/objects/obj_acr_moon_pool_inside_front.png").isHitTestable = false;
        doorsArea = &areaCentredAt({515, 430}, {660, 270}, [this] { openDoors(); });
        doorsArea->name = "doors";
        addBackButton();
    }

    Offer offer(std::string id, const std::string& path, engine::Point centre, bool& taken, Text text) {
        auto& offered = pictureAt(path, centre, Start::hidden);
        offered.name = std::move(id);
        pickup(offered, taken, text);
        return {&offered, &taken};
    }

    void restore() override {
        const bool open = steps.acrMoonPoolInsideDoorsOpen;
        setShown(*leftDoor, !open);
        setShown(*rightDoor, !open);
        setLive(*doorsArea, !open);
        for (const auto& [picture, taken] : offers) setShown(*picture, open && !*taken);
    }

    // The doors sink a little in their grooves, then part to either side behind the basin's wall.
    void openDoors() {
        reach(steps.acrMoonPoolInsideDoorsOpen);
        setLive(*doorsArea, false);
        for (const auto& offered : offers) setShown(*offered.picture, true);
        sound(Sound::stoneSlide4);
        tween(*rightDoor, {.y = doorsDroppedY}, 800ms);
        tween(*leftDoor, {.y = doorsDroppedY}, 800ms).then([this] {
            tween(*leftDoor, {.x = leftDoorAside.x, .y = leftDoorAside.y, .rotation = doorsTilt}, 2200ms);
            tween(*rightDoor, {.x = rightDoorAside.x, .y = rightDoorAside.y, .rotation = -doorsTilt}, 2200ms);
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeAcrMoonPoolInside(Game& game) {
    return std::make_unique<MoonPoolInside>(game);
}

}  // namespace velmoria::game
