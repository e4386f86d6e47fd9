// The tower's balcony, high over the island in the wind, with clouds drifting past above and below.
// Once a seed lies in its nest, the red bird flies in on the next visit, pecks at it, and flies off,
// leaving one of its feathers behind.
#include <array>
#include <random>

#include "game/scenes/island/tower/tower.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Point nestFocus{748, 350};
constexpr double nestZoom = 4;
// Where the bird stands at the nest, and where it comes from and flies off to.
constexpr engine::Point atTheNest{756, 350};
constexpr engine::Point flightStart{1074, 768};
constexpr engine::Point flightEnd{1044, -20};
constexpr double flyingInScale = 1.1;
constexpr double atTheNestScale = 0.65;
constexpr double flownOffScale = 0.3;
constexpr engine::Size birdFrame{138, 160};  // the red bird's flight sheets
constexpr engine::FrameSequence flapping{.start = 1, .count = 14, .time = 300ms, .loopCount = 0};
constexpr double lowerSkyY = 593;
constexpr double upperSkyY = 250;
constexpr double upperSkyStretch = 1.5;
constexpr double hazeY = 650;
constexpr double hazeAlpha = 0.6;
constexpr double hazeStretch = 1.2;
constexpr double contentWidth = 1024;
constexpr engine::Milliseconds layerFade{100};
// Slow enough that no player sees a layer reach its end.
constexpr engine::Milliseconds layerDrift{200000};

// A cloud layer of the balcony's own that drifts across while the balcony is on screen: the lower
// sky's to the right, the haze in front of everything back to the left.
class DriftingLayer final : public RoomPart {
public:
    DriftingLayer(engine::Scope& room, engine::Picture& layer, double toX, double shownAlpha)
        : room_(room), layer_(layer), fromX_(layer.x), toX_(toX), shownAlpha_(shownAlpha) {}

    void didShow() override {
        layer_.x = fromX_;
        fade_ = room_.tween(layer_, {.alpha = shownAlpha_}, layerFade);
        drift_ = room_.tween(layer_, {.x = toX_}, layerDrift);
    }
    void hidden() override {
        drift_.cancel();
        fade_.cancel();
        fade_ = room_.tween(layer_, {.alpha = 0.0}, layerFade);
    }

private:
    engine::Scope& room_;
    engine::Picture& layer_;
    double fromX_;
    double toX_;
    double shownAlpha_;
    engine::Tween drift_;
    engine::Tween fade_;
};

class HouseTowerBalcony final : public Room {
public:
    explicit HouseTowerBalcony(Game& owner) : Room(owner, island::houseTowerBalcony) {}

private:
    engine::Picture* feather_ = nullptr;
    std::array<engine::Picture*, 6> poses_{};
    std::array<engine::Tween, 6> poseFades_;
    engine::Sprite* flyingIn_ = nullptr;
    engine::Sprite* flyingAway_ = nullptr;
    engine::Timer nextPeck_;
    int pose_ = 1;
    int nextPose_ = 1;

    void build() override {
        pictureAt("images/objects_core/obj_clouds_blue_bg_reverse.jpg", {contentWidth / 2, lowerSkyY});
        auto& lowerLayer =
            pictureAt("images/objects_core/obj_clouds_blue_reverse.jpg", {0, lowerSkyY}, Start::hidden);
        addPart<DriftingLayer>(*this, lowerLayer, contentWidth, 1.0);
        auto& upper = driftingClouds(Clouds::blue, upperSkyY);
        upper.still().yScale = upper.layer().yScale = upperSkyStretch;
        background();
        feather_ = &picture("images/objects/obj_island_house_tower_balcony_feather.jpg", Start::hidden);
        for (int pose = 1; pose <= 6; ++pose)
            poses_.at(pose - 1) = &pictureAt(
                "images/objects/obj_island_house_tower_balcony_bird_" + std::to_string(pose) + ".png",
                atTheNest, Start::hidden);
        flyingIn_ = &bird("images/animations/bird_flying_left_red.png", flightStart, flyingInScale);
        flyingAway_ = &bird("images/animations/bird_flying_right_red.png", atTheNest, atTheNestScale);
        area("nest", [this] { zoomInto(island::houseTowerBalconyNest.name, nestFocus, nestZoom); });
        area("door", [this] { go(Way::slideRight, island::houseTower.name); });
        auto& haze = pictureAt("images/objects_core/obj_clouds_transparent.png", {contentWidth, hazeY});
        haze.alpha = hazeAlpha;
        haze.yScale = hazeStretch;
        haze.isHitTestable = false;
        addPart<DriftingLayer>(*this, haze, 0, hazeAlpha);
        ambienceLoop(Sound::ambienceWindBlowing, 0.3);
    }

    engine::Sprite& bird(const std::string& sheet, engine::Point at, double scale) {
        auto& made = sprite(sheet, birdFrame, flapping.count, flapping, Start::hidden);
        made.x = at.x;
        made.y = at.y;
        made.xScale *= scale;
        made.yScale *= scale;
        return made;
    }

    void restore() override {
        setShown(*feather_, steps.islandHouseTowerBalconyBirdFlewToNest && !steps.itemFeatherTaken);
    }

    void arrived() override {
        if (steps.islandHouseTowerBalconyNestSeedPlaced && !steps.islandHouseTowerBalconyBirdFlewToNest)
            playLink(steps.islandHouseTowerBalconyBirdFlewToNest, LinkLock::lockRoom,
                     [this] { birdVisits(); });
    }

    // Times from the balcony coming on screen; the bird's visit runs to its end even if the game
    // is left meanwhile, since it was saved as done before it began.
    void birdVisits() {
        after(600ms, [this] { flyIn(); });
        after(2600ms, [this] { landOnTheNest(); });
        after(5600ms, [this] { flyAway(); });
        after(7600ms, [this] {
            game.preventPopups = false;
            unlock();
        });
    }

    void flyIn() {
        sound(Sound::birdsChirpingFlying, 0.3);
        setShown(*flyingIn_, true);
        flyingIn_->play();
        const double shrunk = flyingIn_->xScale / flyingInScale * atTheNestScale;
        tween(*flyingIn_, {.x = atTheNest.x, .y = atTheNest.y, .xScale = shrunk, .yScale = shrunk}, 2000ms);
    }

    void landOnTheNest() {
        flyingIn_->pause();
        setShown(*flyingIn_, false);
        pose_ = 1;
        setShown(pose(pose_), true);
        nextPose_ = randomPose();
        nextPeck_ = after(peckDelay(), [this] { peck(); });
    }

    // One peck: the bird turns from one pose to the next, which may be the same one again.
    void peck() {
        poseFades_.at(pose_ - 1) = fadeOut(pose(pose_), 100ms);
        poseFades_.at(nextPose_ - 1) = fadeIn(pose(nextPose_), 100ms);
        pose_ = nextPose_;
        nextPose_ = randomPose();
        nextPeck_ = after(peckDelay(), [this] { peck(); });
    }

    void flyAway() {
        setShown(*feather_, true);
        nextPeck_.cancel();
        for (std::size_t index = 0; index < poses_.size(); ++index) {
            poseFades_.at(index).cancel();
            setShown(*poses_.at(index), false);
        }
        sound(Sound::birdsChirpingFlying, 0.3);
        setShown(*flyingAway_, true);
        flyingAway_->play();
        const double shrunk = flyingAway_->xScale / atTheNestScale * flownOffScale;
        tween(*flyingAway_, {.x = flightEnd.x, .y = flightEnd.y, .xScale = shrunk, .yScale = shrunk}, 2000ms);
    }

    engine::Picture& pose(int number) const { return *poses_.at(number - 1); }
    int randomPose() { return std::uniform_int_distribution<int>(1, 6)(game.random); }
    engine::Milliseconds peckDelay() {
        return engine::Milliseconds(std::uniform_int_distribution<int>(300, 600)(game.random));
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeHouseTowerBalcony(Game& game) {
    return std::make_unique<HouseTowerBalcony>(game);
}

}  // namespace velmoria::game
