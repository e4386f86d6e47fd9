// The lower ledge, half-way down the cliff at the end of the rope: a red bird fidgets by its nest, and
// two layers of vines hang over a cave's mouth. Given the seed, the bird flies off for good.
#include <array>
#include <random>

#include "game/scenes/acropolis/gate/gate.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

// Shows the lower ledge as the saved steps leave it and handles the ways up, to the nest and into
// the cave. While no seed is placed, restoring starts a chain of timers that shifts the bird
// between its poses. Once the seed is placed, arriving swaps the pose picture for a flying sprite.
// The vines' two steps are read in order, so one touch area cuts a layer, then the other, then
// leads inside.
constexpr double skyStretch = 1.2;
constexpr int poseCount = 6;
constexpr engine::Size birdFrame{138, 160};  // the red bird's flight sheets
constexpr engine::FrameSequence flapping{.start = 1, .count = 14, .time = 300ms, .loopCount = 0};
constexpr engine::Point flightStart{767, 332};
constexpr engine::Point flightEnd{1000, -20};
constexpr double perchedScale = 0.7;
constexpr double flownOffScale = 0.3;
constexpr engine::Milliseconds poseFade = 100ms;
constexpr engine::Point nestFocus{755, 334};
constexpr double nestZoom = 4;

class Ledge2 final : public Room {
public:
    explicit Ledge2(Game& owner) : Room(owner, acropolis::ledge2) {}

private:
    engine::Picture* lowerVines = nullptr;
    engine::Picture* upperVines = nullptr;
    std::array<engine::Picture*, poseCount> poses{};
    engine::Sprite* flyingBird = nullptr;
    std::array<engine::Rectangle*, 3> areas{};
    // Poses are numbered from 1. This must match the picture that build leaves showing, since
    // fidget fades out only the pose named here.
    int poseShown = 1;
    int poseNext = 1;

    void build() override {
        auto& clouds = driftingClouds(Clouds::blue, 210);
        clouds.still().yScale = clouds.layer().yScale = skyStretch;
        background();
        lowerVines = &picture("images/objects/obj_acr_ledge_2_vines_2.jpg");
        upperVines = &picture("images/objects/obj_acr_ledge_2_vines_1.jpg");
        for (int pose = 1; pose <= poseCount; ++pose)
            poses.at(pose - 1) =
                &picture("images/objects/obj_acr_ledge_2_bird_" + std::to_string(pose) + ".jpg",
                         pose == 1 ? Start::shown : Start::hidden);
        flyingBird = &sprite("images/animations/bird_flying_right_red.png", birdFrame, flapping.count,
                             flapping, Start::hidden);
        flyingBird->x = flightStart.x;
        flyingBird->y = flightStart.y;
        flyingBird->xScale *= perchedScale;
        flyingBird->yScale *= perchedScale;
        flyingBird->name = "flyingBird";

        areas = {&areaCentredAt({526, 245}, {120, 490}, [this] { climbUp(); }),
                 &areaCentredAt({250, 390}, {340, 260}, [this] { touchVines(); }),
                 &areaCentredAt({780, 350}, {220, 150},
                                [this] { zoomInto(acropolis::ledge2BirdNest.name, nestFocus, nestZoom); })};
        areas[0]->name = "rope";
        areas[1]->name = "vines";
        areas[2]->name = "nest";
        poseNext = randomPose();
    }

    void restore() override {
        if (!steps.acrLedge2Found)
            reach(steps.acrLedge2Found);
        setShown(*upperVines, !steps.acrLedge2Vines1Cut);
        setShown(*lowerVines, !steps.acrLedge2Vines2Cut);
        // With the seed placed and the bird still here, neither branch runs: pose 1 stays up and
        // still, so flyOff has just that one picture to hide.
        if (steps.acrLedge2BirdFlownAway)
            setShown(pose(1), false);
        else if (!steps.acrLedge2SeedsPlaced)
            fidget();
    }

    // Fed, the bird leaves the next time the ledge is seen; saved as gone before it lifts off.
    void arrived() override {
        if (steps.acrLedge2SeedsPlaced && !steps.acrLedge2BirdFlownAway)
            playLink(steps.acrLedge2BirdFlownAway, LinkLock::liveRoom, [this] {
                // The rope, vines and nest stay dead through the 600 ms wait; flyOff must make
                // them live again.
                areasTakeTouches(false);
                after(600ms, [this] { flyOff(); });
            });
    }

    void flyOff() {
        setShown(pose(1), false);
        sound(Sound::birdsChirpingFlying, 0.3);
        setShown(*flyingBird, true);
        flyingBird->play();
        // Dividing by perchedScale recovers the sprite's own scale before shrinking it: from an
        // own scale of 1, 0.7 / 0.7 * 0.3 gives 0.3.
        const double shrunk = flyingBird->xScale / perchedScale * flownOffScale;
        tween(*flyingBird, {.x = flightEnd.x, .y = flightEnd.y, .xScale = shrunk, .yScale = shrunk}, 2000ms);
        // Runs as the flight starts, not when it ends, so the ledge can be used during those two
        // seconds.
        areasTakeTouches(true);
    }

    void areasTakeTouches(bool live) {
        for (auto* area : areas) setLive(*area, live);
    }

    // One shift of the bird's stance, then the next after a moment; it may keep the same one.
    void fidget() {
        // Without this test a repeated pose would have its one picture faded out and in at once.
        if (poseNext != poseShown) {
            fadeOut(pose(poseShown), poseFade);
            fadeIn(pose(poseNext), poseFade);
        }
        poseShown = poseNext;
        poseNext = randomPose();
        after(engine::Milliseconds(std::uniform_int_distribution<int>(800, 1500)(game.random)),
              [this] { fidget(); });
    }

    void climbUp() {
        // Keeps a second touch during the slide from repeating the sound and the move.
        if (isLeaving())
            return;
        sound(Sound::ropeUp1);
        go(Way::slideDown, acropolis::ledge1.name);
    }

    // The shears take the vines a layer at a time; the axe only bounces off the tough stems.
    void touchVines() {
        // Tested before the item in hand, so the open cave can be entered whatever is held.
        if (steps.acrLedge2Vines2Cut)
            return walk(Footsteps::gravel, Way::slideRight, acropolis::ledge2Cave1.name);
        if (holding("axe")) {
            say(Text::wrongItemMessage1);
            return sound(Sound::cutBushes2);
        }
        if (holding("hedge_shears"))
            return steps.acrLedge2Vines1Cut ? cutLowerVines() : cutUpperVines();
        if (holdingAnything())
            return wrongItem();
        sound(Sound::cutBushes4);
        say(Text::vinesBlockingCave);
    }

    void cutUpperVines() {
        reach(steps.acrLedge2Vines1Cut);
        sound(Sound::cutBushes1);
        fadeOut(*upperVines, 300ms);
    }

    void cutLowerVines() {
        // The shears are handed to spend only at this second cut, because the first layer's cut
        // still leaves them work to do.
        spend(steps.acrLedge2Vines2Cut, "hedge_shears");
        sound(Sound::cutBushes2);
        fadeOut(*lowerVines, 300ms);
    }

    // Both bounds are included, so this gives 1 to 6, the numbers pose() accepts.
    int randomPose() { return std::uniform_int_distribution<int>(1, poseCount)(game.random); }
    engine::Picture& pose(int number) const { return *poses.at(static_cast<std::size_t>(number - 1)); }
};

}  // namespace

std::unique_ptr<engine::Scene> makeAcrLedge2(Game& game) {
    return std::make_unique<Ledge2>(game);
}

}  // namespace velmoria::game
