// Trail 2's first cave: a drawbridge hangs raised out of reach on a rope over a counterweight. The
// pole saw cuts it down, on the bridge or on the rope above the weight, and the way on to the second
// cave opens.
#include "game/scenes/acropolis/trail2/trail2.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Point bridgeRaised{520, 18};
constexpr double bridgeDownY = 268;
constexpr engine::Point ropeAt{680, 145};
constexpr double ropeGoneY = -150;
constexpr engine::Point weightAt{682, 417};
constexpr double weightDroppedY = 920;
constexpr engine::Milliseconds sawingTime = 600ms;

class Cave1 final : public Room {
public:
    explicit Cave1(Game& owner) : Room(owner, acropolis::trail2Cave1) {}

private:
    engine::Picture* shadow = nullptr;
    engine::Picture* bridge = nullptr;
    engine::Picture* rope = nullptr;
    engine::Picture* weight = nullptr;

    void build() override {
        background();
        shadow = &picture("images/objects/obj_acr_trail_2_cave_1_bridge_shadow.jpg", Start::hidden);
        bridge = &pictureAt("images/objects/obj_acr_trail_2_cave_1_bridge.png", bridgeRaised);
        rope = &pictureAt("images/objects/obj_acr_trail_2_cave_1_rope.png", ropeAt);
        weight = &pictureAt("images/objects/obj_acr_trail_2_cave_1_weight.png", weightAt);

        areaCentredAt({90, 440}, {180, 530}, [this] {
            walk(Footsteps::gravel, Way::fade, acropolis::trail2.name);
        }).name = "leftEdge";
        areaCentredAt({940, 300}, {180, 530}, [this] { touchWayOn(); }).name = "rightEdge";
        // The weight's area lies over the bridge's and takes the touches where they overlap.
        areaCentredAt({515, 140}, {450, 260}, [this] { touchRaisedPart(Cut::bridge); }).name = "bridge";
        areaCentredAt({680, 370}, {130, 320}, [this] { touchRaisedPart(Cut::rope); }).name = "counterweight";
    }

    void restore() override {
        if (!steps.acrTrail2Cave1BridgeDown)
            return;
        bridge->y = bridgeDownY;
        setShown(*shadow, true);
        setShown(*rope, false);
        setShown(*weight, false);
    }

    // Until the bridge is down the way on can only be looked across at, to the cave of pots beyond.
    void touchWayOn() {
        if (!steps.acrTrail2Cave1BridgeDown)
            return say(Text::acrTrail2Cave2PotsEmpty);
        walk(Footsteps::gravel, Way::slideLeft, acropolis::trail2Cave2.name);
    }

    enum class Cut { bridge, rope };

    void touchRaisedPart(Cut cut) {
        if (steps.acrTrail2Cave1BridgeDown)
            return;
        useItem(
            "pole_saw", [this, cut] { cutDown(cut); },
            cut == Cut::bridge ? Text::acrTrail2Cave1BridgeOutOfReach : Text::acrTrail2Cave1Counterweight);
    }

    // Sawn through at the rope, the weight falls a moment later than when the bridge's own line is cut;
    // either way the cave is free again at the same moment.
    void cutDown(Cut cut) {
        spend(steps.acrTrail2Cave1BridgeDown, "pole_saw");
        lock();
        const auto drop = cut == Cut::rope ? sawingTime : 0ms;
        if (cut == Cut::rope)
            sound(Sound::sawing, 0.6);
        after(drop, [this] {
            sound(Sound::clothShort);
            tween(*weight, {.y = weightDroppedY}, 1500ms, {.easing = engine::Easing::inQuad});
        });
        after(drop + 100ms, [this] {
            tween(*rope, {.y = ropeGoneY}, 1200ms, {.easing = engine::Easing::inQuad});
            tween(*bridge, {.y = bridgeDownY}, 1200ms, {.easing = engine::Easing::inQuad}).then([this] {
                sound(Sound::stoneBreakOpen);
                game.core.shakeScreen(*this, room(), 15, 7);
            });
        });
        after(1100ms, [this] { fadeIn(*shadow, 300ms).then([this] { unlock(); }); });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeAcrTrail2Cave1(Game& game) {
    return std::make_unique<Cave1>(game);
}

}  // namespace velmoria::game
