// Temple 2: a big cage over the pedestal that holds the zeppelin dial under a small cage of its own.
// The brass weight hung on the hook pulls the big cage up; the pedestal's tiles lift the small one.
// Seen first from the lab's crystal ball, when the cage tries to lift and falls back.
#include "game/forms/remote_cut_scene.hpp"
#include "game/scenes/acropolis/temple2/temple2.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Point cageAt{574, 350};
constexpr engine::Point smallCageAt{572, 344};
constexpr engine::Point medallionAt{571, 260};
constexpr engine::Point cableAt{297, 64};
constexpr engine::Point weightAt{297, 307};
constexpr double cableHungY = 184;
constexpr double weightHungY = 427;
constexpr double cageRaisedY = -180;
constexpr double smallCageRaisedY = 276;
constexpr double visionLiftY = 250;
constexpr engine::Point pedestalFocus{573, 342};
constexpr engine::Point puzzleFocus{573, 280};
constexpr double closeUpZoom = 4;
constexpr engine::Milliseconds liftTime = 7000ms;

class Temple2 final : public RemoteScene<Room> {
public:
    explicit Temple2(Game& owner) : RemoteScene(owner, acropolis::temple2) {}

private:
    engine::Picture* cageShadow = nullptr;
    engine::Picture* cageBack = nullptr;
    engine::Picture* smallCageBack = nullptr;
    engine::Picture* dial = nullptr;
    engine::Picture* smallCageFront = nullptr;
    engine::Picture* medallionUnsolved = nullptr;
    engine::Picture* cageFront = nullptr;
    engine::Picture* weightShadow = nullptr;
    engine::Picture* cable = nullptr;
    engine::Picture* weight = nullptr;
    engine::Rectangle* cage = nullptr;

    void build() override {
        background();
        cageShadow = &pictureAt("images/objects/obj_acr_temple_2_cage_shadow.png", {576, 527});
        cageBack = &pictureAt("images/objects/obj_acr_temple_2_cage_back.png", cageAt);
        pictureAt("images/objects/obj_acr_temple_2_pedestal_bottom.png", {572, 442});
        smallCageBack = &pictureAt("images/objects/obj_acr_temple_2_small_cage_back.png", smallCageAt);
        // The dial shows through the small cage's bars, but is taken only in the close-up.
        dial = &pictureAt("images/objects/obj_acr_temple_2_brass_dial_zeppelin.png", smallCageAt);
        smallCageFront = &pictureAt("images/objects/obj_acr_temple_2_small_cage_front.png", smallCageAt);
        pictureAt("images/objects/obj_acr_temple_2_pedestal_top.png", {572, 175});
        // The lintel's medallion carries the pedestal's tiles as they lie: out of place until the puzzle is
        // solved, home from then on, as the lintel's own picture shows them.
        medallionUnsolved = &pictureAt("images/objects/obj_acr_temple_2_medallion_unsolved.png", medallionAt);
        cageFront = &pictureAt("images/objects/obj_acr_temple_2_cage_front.png", cageAt);
        weightShadow =
            &pictureAt("images/objects/obj_acr_temple_2_weight_shadow.jpg", {296, 496}, Start::hidden);
        cable = &pictureAt("images/objects/obj_acr_temple_2_cable.png", cableAt);
        weight = &pictureAt("images/objects/obj_acr_temple_2_weight.png", weightAt, Start::hidden);
        pictureAt("images/objects/obj_acr_temple_2_top.png", {512, 75});

        // Back to front: the cage stands over the pedestal's two areas until it is lifted.
        areaCentredAt({80, 350}, {160, 380}, [this] {
            walk(Footsteps::stonePath, Way::slideRight, acropolis::temple1.name);
        }).name = "leftEdge";
        areaCentredAt({300, 150}, {90, 220}, [this] { touchHook(); }).name = "hook";
        areaCentredAt({574, 270}, {80, 80}, [this] {
            zoomIntoPuzzle(acropolis::temple2PedestalPuzzle.name, puzzleFocus, closeUpZoom);
        }).name = "pedestalPuzzle";
        areaCentredAt({574, 360}, {100, 90}, [this] { touchPedestal(); }).name = "pedestal";
        cage = &areaCentredAt({576, 360}, {300, 430}, [this] { say(Text::cageTooHeavyToLift); });
        cage->name = "cage";
    }

    void restore() override {
        setShown(*medallionUnsolved, !steps.acrTemple2PedestalPuzzleSolved);
        if (steps.acrTemple2WeightPlaced) {
            cable->y = cableHungY;
            weight->y = weightHungY;
            setShown(*weight, true);
            setShown(*weightShadow, true);
            for (auto* gone : {cageFront, cageBack, cageShadow}) setShown(*gone, false);
            setLive(*cage, false);
        }
        if (steps.acrTemple2SmallCageRaised)
            for (auto* gone : {smallCageFront, smallCageBack}) setShown(*gone, false);
        if (steps.itemBrassDialZeppelinTaken)
            setShown(*dial, false);
    }

    void arrived() override {
        if (steps.acrTemple2PedestalPuzzleSolved && !steps.acrTemple2SmallCageRaised)
            raiseSmallCage();
        playDueRemote({{Remote::temple2Cage, [this] { tryToLiftTheCage(); }}});
    }

    // The solved tiles release the small cage; its step is saved first, so the close-up opens as
    // soon as it begins to rise.
    void raiseSmallCage() {
        reach(steps.acrTemple2SmallCageRaised);
        after(600ms, [this] {
            sound(Sound::slideObject5);
            for (auto* bars : {smallCageFront, smallCageBack}) tween(*bars, {.y = smallCageRaisedY}, 2000ms);
        });
    }

    // The vision from the crystal ball: the cage strains upwards and drops back. The lab's music plays
    // on and the display stays as the conversation left it; the menu waits until the ball is back.
    void tryToLiftTheCage() {
        engine::Scope::onTouch(*game.hud.btnSettings, [](const engine::TouchEvent&) { return true; });
        after(1000ms, [this] {
            sound(Sound::flash2);
            fadeOut(*cageShadow, 300ms);
            for (auto* bars : {cageFront, cageBack}) tween(*bars, {.y = visionLiftY}, 2000ms);
        });
        after(3000ms, [this] {
            fadeIn(*cageShadow, 300ms);
            tween(*cageBack, {.y = cageAt.y}, 300ms);
            tween(*cageFront, {.y = cageAt.y}, 300ms).then([this] { sound(Sound::stoneBreakOpen); });
        });
    }

    void touchPedestal() {
        if (steps.acrTemple2SmallCageRaised)
            return zoomInto(acropolis::temple2Pedestal.name, pedestalFocus, closeUpZoom);
        sound(Sound::placeObject1, 0.5);
        say(Text::smallCageLocked);
    }

    void touchHook() {
        if (steps.acrTemple2WeightPlaced)
            return say(Text::acrLedge1Hook);
        useItem(
            "large_brass_weight", [this] { hangWeight(); }, Text::acrLedge1Hook, OtherItems::placeText);
    }

    // The weight sinks on its cable and hauls the cage up into the roof; nothing answers until both
    // have come to rest.
    void hangWeight() {
        spend(steps.acrTemple2WeightPlaced, "large_brass_weight");
        lock();
        sound(Sound::placeObject2);
        setShown(*weight, true);
        after(200ms, [this] {
            sound(Sound::gear5, 2, 2);
            sound(Sound::slideObject2, 2);
            tween(*cable, {.y = cableHungY}, liftTime);
            tween(*weight, {.y = weightHungY}, liftTime).then([this] {
                setShown(*weightShadow, true);
                sound(Sound::placeObject8);
            });
            fadeOut(*cageShadow, 300ms);
            tween(*cageBack, {.y = cageRaisedY}, liftTime);
            tween(*cageFront, {.y = cageRaisedY}, liftTime).then([this] {
                unlock();
                setLive(*cage, false);
            });
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeAcrTemple2(Game& game) {
    return std::make_unique<Temple2>(game);
}

}  // namespace velmoria::game
