// The brewing table, close up: the gas bottle and its tube, the burner, the flask of blue liquid and
// the strainer's feather and edelweiss each go to their place in any order; lit with the matches
// once all stand ready, the set brews for seven seconds into a beaker of glowing liquid.
#include <array>
#include <memory>

#include "game/scenes/island/tower/puzzles/brewing_set.hpp"
#include "game/scenes/island/tower/tower.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

// On a short screen the whole table stands higher, clear of the open satchel.
constexpr double wideScreenLift = 25;

class HouseLabTable final : public CloseUp {
public:
    explicit HouseLabTable(Game& owner) : CloseUp(owner, island::houseLabTable, island::houseLab) {}

private:
    engine::Picture* bottle_ = nullptr;
    engine::Picture* burner_ = nullptr;
    engine::Picture* tubeDisconnected_ = nullptr;
    engine::Picture* tubeConnected_ = nullptr;
    engine::Picture* boilingFlask_ = nullptr;
    engine::Picture* blueBottle_ = nullptr;
    engine::Picture* vapour_ = nullptr;
    engine::Picture* emptyBeaker_ = nullptr;
    engine::Picture* filledBeaker_ = nullptr;
    engine::Picture* feather_ = nullptr;
    engine::Picture* edelweiss_ = nullptr;
    std::array<engine::Picture*, 3> dissolves_{};
    std::array<engine::Picture*, 5> flames_{};
    engine::Picture* pouring_ = nullptr;
    // The last flame's flicker runs on a scope of its own, so the brew's end can stop it alone.
    std::unique_ptr<engine::Scope> flicker_;

    engine::Picture& piece(const std::string& name, Start start = Start::hidden) {
        return picture("images/objects/obj_island_house_lab_table_" + name, start);
    }

    void build() override {
        if (game.device.isWide)
            room().y = -wideScreenLift;
        background();
        bottle_ = &piece("gas_bottle.jpg");
        burner_ = &piece("burner.jpg");
        tubeDisconnected_ = &piece("tube_disconnected.png");
        tubeConnected_ = &piece("tube_connected.png");
        boilingFlask_ = &piece("boiling_flask.jpg");
        blueBottle_ = &piece("blue_liquid_bottle.jpg");
        vapour_ = &piece("blue_liquid_gas.jpg");
        emptyBeaker_ = &piece("beaker_empty.jpg", Start::shown);
        filledBeaker_ = &piece("beaker_filled.jpg");
        filledBeaker_->name = "glowing_liquid";
        feather_ = &piece("feather.png");
        edelweiss_ = &piece("edelweiss.png");
        for (std::size_t stage = 0; stage < dissolves_.size(); ++stage)
            dissolves_.at(stage) = &piece("dissolve_" + std::to_string(stage + 1) + ".png");
        for (std::size_t frame = 0; frame < flames_.size(); ++frame)
            flames_.at(frame) = &piece("flame_" + std::to_string(frame + 1) + ".jpg");
        pouring_ = &piece("liquid_pouring.png");

        place("gas", {300, 400}, {250, 450}, TablePlace::gas);
        place("burner", {520, 520}, {180, 200}, TablePlace::burner);
        place("flask", {520, 280}, {180, 270}, TablePlace::flask);
        place("strainer", {720, 300}, {160, 100}, TablePlace::strainer);
        place("beaker", {728, 470}, {150, 210}, TablePlace::beaker);
        addBackButton();
    }

    void place(const char* name, engine::Point centre, engine::Size size, TablePlace where) {
        areaCentredAt(centre, size, [this, where] { touch(where); }).name = name;
    }

    // Later rows override earlier ones: the brew takes the strainer's plants, the blue liquid and
    // the empty beaker, and the glowing liquid once taken leaves the beaker's place empty.
    void restore() override {
        const auto set = BrewingSet::fromSteps(steps);
        setShown(*bottle_, set.has(BrewingPart::gasBottle));
        showTube(set, Fade::atOnce);
        setShown(*burner_, set.has(BrewingPart::burner));
        setShown(*boilingFlask_, set.has(BrewingPart::blueLiquid));
        setShown(*blueBottle_, set.has(BrewingPart::blueLiquid));
        setShown(*feather_, set.has(BrewingPart::feather));
        setShown(*edelweiss_, set.has(BrewingPart::edelweiss));
        if (set.brewed) {
            for (auto* gone : {feather_, edelweiss_, blueBottle_, emptyBeaker_}) setShown(*gone, false);
            setShown(*filledBeaker_, true);
        }
        if (set.liquidTaken)
            setShown(*filledBeaker_, false);
    }

    // The tube lies loose until the bottle stands there to take its end.
    void showTube(const BrewingSet& set, Fade fade) {
        if (!set.has(BrewingPart::gasTube))
            return;
        const bool connected = set.has(BrewingPart::gasBottle);
        if (fade == Fade::atOnce) {
            setShown(*tubeConnected_, connected);
            setShown(*tubeDisconnected_, !connected);
            return;
        }
        fadeIn(connected ? *tubeConnected_ : *tubeDisconnected_, 200ms);
        if (connected && tubeDisconnected_->alpha > 0)
            fadeOut(*tubeDisconnected_, 200ms);
    }

    void touch(TablePlace where) {
        const auto answer =
            answerTouch(BrewingSet::fromSteps(steps), where, game.inventory.currentSelectedItem);
        switch (answer.kind) {
            case TableAnswer::Kind::nothing:
                return;
            case TableAnswer::Kind::say:
                return say(answer.text);
            case TableAnswer::Kind::wrongItem:
                return wrongItem();
            case TableAnswer::Kind::place:
                return put(answer.part);
            case TableAnswer::Kind::brew:
                return brew();
            case TableAnswer::Kind::takeLiquid:
                return takeTheGlowingLiquid();
        }
    }

    void put(BrewingPart part) {
        spend(steps.*placedStep(part), itemOf(part));
        const auto set = BrewingSet::fromSteps(steps);
        switch (part) {
            case BrewingPart::gasBottle:
                sound(Sound::placeObject9);
                fadeIn(*bottle_, 200ms);
                return showTube(set, Fade::gently);
            case BrewingPart::gasTube:
                sound(Sound::clothShort);
                return showTube(set, Fade::gently);
            case BrewingPart::burner:
                sound(Sound::placeObject3);
                fadeIn(*burner_, 200ms);
                return;
            case BrewingPart::blueLiquid:
                sound(Sound::placeObject12);
                fadeIn(*blueBottle_, 200ms).then([this] { setShown(*boilingFlask_, true); });
                return;
            case BrewingPart::feather:
            case BrewingPart::edelweiss:
                sound(Sound::itemInDish1);
                setShown(part == BrewingPart::feather ? *feather_ : *edelweiss_, true);
                return;
        }
    }

    void takeTheGlowingLiquid() {
        setShown(*emptyBeaker_, false);
        say(Text::takeGlowingLiquid);
        // Into the satchel before its step, so that a stop between the two never loses the liquid.
        game.inventory.addItemToInventory(*filledBeaker_);
        reach(steps.itemGlowingLiquidTaken);
    }

    // Saved as done before the first flame, so leaving during the brew keeps its outcome.
    void brew() {
        reach(steps.islandHouseLabBeakerLiquidFull);
        // The matches have two uses, here and at the mine's lantern: they go at the second.
        if (steps.islandMine2LanternLit)
            game.inventory.removeItemFromInventory("matches");
        else
            game.inventory.clearSelectedItem();
        lock();
        sound(Sound::waterBoiling);
        sound(Sound::burner);
        lightTheFlames();
        after(1200ms, [this] { fadeIn(*vapour_, 1000ms); });
        after(3000ms, [this] { fadeIn(*pouring_, 1000ms); });
        after(4000ms, [this] { startDissolving(); });
        after(4800ms, [this] { dissolve(1); });
        after(5600ms, [this] { dissolve(2); });
        after(6400ms, [this] { putOutTheFlames(); });
        after(7000ms, [this] { unlock(); });
    }

    void lightTheFlames() {
        fadeIn(*flames_[0], 200ms).then([this] {
            fadeIn(*flames_[1], 200ms).then([this] {
                fadeIn(*flames_[2], 200ms).then([this] { fadeIn(*flames_[3], 200ms); });
            });
        });
        after(800ms, [this] {
            flicker_ = std::make_unique<engine::Scope>(engine());
            game.core.glow(*flicker_, *flames_[4]);
        });
    }

    void startDissolving() {
        fadeIn(*filledBeaker_, 3000ms);
        fadeIn(*dissolves_[0], 800ms);
        fadeOut(*feather_, 800ms);
        fadeOut(*edelweiss_, 800ms);
        fadeOut(*vapour_, 4000ms);
        setShown(*blueBottle_, false);
    }

    // From one stage of the plants' dissolving to the next.
    void dissolve(std::size_t stage) {
        fadeIn(*dissolves_.at(stage), 800ms);
        fadeOut(*dissolves_.at(stage - 1), 800ms);
    }

    void putOutTheFlames() {
        for (auto* gone : {feather_, edelweiss_, dissolves_[0], dissolves_[1]}) setShown(*gone, false);
        fadeOut(*dissolves_[2], 800ms);
        fadeOut(*pouring_, 1000ms);
        sound(Sound::harp1, 2);
        for (std::size_t frame = 0; frame < 3; ++frame) setShown(*flames_.at(frame), false);
        if (flicker_)
            flicker_->end();
        fadeOut(*flames_[3], 300ms);
        fadeOut(*flames_[4], 300ms);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeHouseLabTable(Game& game) {
    return std::make_unique<HouseLabTable>(game);
}

}  // namespace velmoria::game
