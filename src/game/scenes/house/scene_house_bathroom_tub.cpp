// The bathtub, close up: the rubber stopper shows through the water, and pulling it drains the tub
// and lets the soap that explains the office bookcase slide into view.
#include "game/scenes/house/house.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr double waterAlpha = 0.7;
constexpr double waterSink = 116;
constexpr engine::Point soapStart{-70, 900};
constexpr engine::Point soapRest{530, 494};
constexpr double soapStartTurn = 30;

class BathroomTub final : public CloseUp {
public:
    explicit BathroomTub(Game& owner) : CloseUp(owner, house::bathroomTub, house::bathroom.name) {}

private:
    engine::Picture* standingWater = nullptr;
    engine::Picture* slidingSoap = nullptr;
    engine::Picture* soap = nullptr;
    engine::Picture* stopper = nullptr;
    engine::Picture* water = nullptr;

    void build() override {
        background();
        standingWater = &picture("images/objects/obj_house_bathroom_tub_standing_water.jpg", Start::hidden);
        slidingSoap =
            &pictureAt("images/items/item_clue_house_office_bookcase_soap.png", soapStart, Start::hidden);
        slidingSoap->rotation = soapStartTurn;
        soap = &itemAt("clue_house_office_bookcase_soap", soapRest, Start::hidden);
        stopper = &item("rubber_stopper");
        water = &picture("images/objects/obj_house_bathroom_tub_water.png");
        water->alpha = waterAlpha;
        picture("images/objects/obj_house_bathroom_tub_water_mask.png");
        pickup(*stopper, steps.itemRubberStopperTaken, Text::takeRubberStopper, [this] { drain(); });
        pickup(*soap, steps.itemClueHouseOfficeBookcaseSoapTaken, Text::takeSoap);
        addBackButton();
    }

    void restore() override {
        if (steps.itemRubberStopperTaken) {
            setShown(*water, false);
            setShown(*stopper, false);
            setShown(*soap, true);
            setShown(*standingWater, true);
        }
        if (steps.itemClueHouseOfficeBookcaseSoapTaken)
            setShown(*soap, false);
    }

    // The back button and keys stay live while the tub drains; whichever room comes next shows
    // the satchel and the map again, and the next visit shows the drained tub.
    void drain() {
        showBackButton(false);
        after(1000ms, [this] {
            game.inventory.hideItemsHolder();
            sound(Sound::waterDrain1);
            tween(*water, {.y = water->y + waterSink, .alpha = 0.0}, 6000ms);
        });
        after(1250ms, [this] { game.hud.hideControls(Fade::gently); });
        after(1500ms, [this] {
            fadeIn(*standingWater, 1000ms);
            setShown(*slidingSoap, true);
            tween(*slidingSoap, {.x = soapRest.x, .y = soapRest.y, .rotation = 0.0}, 4500ms,
                  {.easing = engine::Easing::outCirc})
                .then([this] { soapArrives(); });
        });
    }

    void soapArrives() {
        showBackButton(true);
        game.hud.showControls(Fade::gently);
        setShown(*slidingSoap, false);
        setShown(*soap, true);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeBathroomTub(Game& game) {
    return std::make_unique<BathroomTub>(game);
}

}  // namespace velmoria::game
