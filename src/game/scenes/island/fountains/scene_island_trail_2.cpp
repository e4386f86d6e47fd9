// Island trail 2, between fountains 2 and 3: a wild beehive in an old olive whose bees guard a
// honeycomb until the beach's net takes them away, and the path down to the bridge troll.
#include <array>

#include "game/scenes/island/fountains/fountains.hpp"
#include "game/scenes/island/fountains/trail_places.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

// Runs the trail's beehive, from swarming bees to a honeycomb that can be taken. While the bees
// are there, restore starts the buzz and a chain of fades in which each beesStep starts the next.
// The net leads through touchBeehive to catchTheBees, which ends the chain and swaps the honeycomb
// in the hive for the one to pick up. restore has to give the same end result at once when the
// step says the bees are gone.
constexpr engine::Milliseconds beeStep = 500ms;
constexpr double beesLoopFactor = 0.8;

class Trail2 final : public TrailRoom {
public:
    explicit Trail2(Game& owner) : TrailRoom(owner, island::trail2) {}

private:
    std::array<engine::Picture*, 4> bees{};
    engine::Picture* honeycombInTheHive = nullptr;
    engine::Picture* honeycomb = nullptr;
    engine::Rectangle* beehive = nullptr;
    AmbienceLoop* buzz = nullptr;
    // Keeps the chain of fades going: beesStep returns without a new fade once this is false.
    bool buzzing = false;

    void build() override {
        background();
        honeycombInTheHive = &picture("images/items/item_honeycomb.jpg");
        honeycombInTheHive->name = "honeycombInTheHive";
        honeycomb = &item("honeycomb", Start::hidden);
        for (std::size_t frame = 0; frame < bees.size(); ++frame)
            bees[frame] =
                &picture("images/objects/obj_island_trail_2_bees_" + std::to_string(frame + 1) + ".jpg",
                         frame == 0 ? Start::shown : Start::hidden);
        perchedBirds(birdsOnTheTrail());
        areaAt(trail2::leftEdge, [this] { go(Way::slideRight, island::fountain2.name); }).name = "leftEdge";
        areaAt(trail2::rightEdge, [this] {
            walk(Footsteps::gravel, Way::slideLeft, island::fountain3.name);
        }).name = "rightEdge";
        areaAt(trail2::pathDown, [this] { walk(Footsteps::gravel, Way::fade, island::trail3.name); }).name =
            "pathDown";
        areaAt(trail2::aqueductLeft, [this] { touchAqueduct(); }).name = "aqueductLeft";
        areaAt(trail2::aqueductRight, [this] { touchAqueduct(); }).name = "aqueductRight";
        beehive = &areaAt(trail2::beehive, [this] { touchBeehive(); });
        beehive->name = "beehive";
        pickup(*honeycomb, steps.itemHoneycombTaken, Text::takeHoneycomb);
        // Doesn't begin by itself, since restore starts it only while the bees are still there.
        buzz = &ambienceLoop(Sound::bees, beesLoopFactor, {.begin = Begin::whenAsked});
        randomBirdCall();
    }

    // The first bird sits a little smaller than the other two, and shrinks further as it flies off.
    static PerchedBirdsLayout birdsOnTheTrail() {
        return {
            {{"images/objects_core/obj_bird_1.png",
              {100, 240},
              {196, 198},
              FlyingSheet::left,
              {30, -10},
              100ms,
              0.7,
              0.2},
             {"images/objects_core/obj_bird_3.png", {245, 560}, {119, 160}, FlyingSheet::right, {725, -15}},
             {"images/objects_core/obj_bird_2.png",
              {735, 812},
              {62, 134},
              FlyingSheet::right,
              {950, -15},
              200ms}},
            0.8,
            0.3};
    }

    void restore() override {
        if (steps.islandTrail2BeesGone) {
            setLive(*beehive, false);
            setShown(*honeycombInTheHive, false);
            // The hive is empty either way; the loose honeycomb shows only until it has been
            // taken.
            setShown(*honeycomb, !steps.itemHoneycombTaken);
            for (auto* frame : bees) setShown(*frame, false);
            return;
        }
        // Must be set before beesStep(0), which would otherwise return at once and leave the bees
        // still.
        buzzing = true;
        beesStep(0);
        buzz->start();
    }

    // A fade that finishes after this calls beesStep once more, and the chain ends there.
    void leaving() override { buzzing = false; }

    // Frames 2, 3 and 4 swarm in over the still first one, then out again in the reverse order.
    void beesStep(std::size_t step) {
        if (!buzzing)
            return;
        constexpr std::size_t swarming = 3;
        // Six steps make a round: 0, 1 and 2 fade in bees[1], bees[2] and bees[3]; 3, 4 and 5 fade
        // out bees[3], bees[2] and bees[1]; after 5, next is 0 again.
        const std::size_t next = (step + 1) % (2 * swarming);
        auto then = [this, next] { beesStep(next); };
        if (step < swarming)
            fadeIn(*bees[1 + step], beeStep).then(then);
        else
            fadeOut(*bees[swarming - (step - swarming)], beeStep).then(then);
    }

    void touchBeehive() {
        if (steps.islandTrail2BeesGone)
            return;
        useItem(
            "net", [this] { catchTheBees(); }, Text::beehive);
    }

    void catchTheBees() {
        sound(Sound::clothShort);
        say(Text::islandTrail2BeesGone);
        // Cleared before the frames fade, so that no later call of beesStep can fade one of them
        // back in.
        buzzing = false;
        for (auto* frame : bees) {
            // A swarm fade may still be under way on this frame and would work against the
            // fade-out.
            engine().schedule().cancelTweens(*frame);
            fadeOut(*frame, 1000ms);
        }
        setLive(*beehive, false);
        setShown(*honeycombInTheHive, false);
        setShown(*honeycomb, true);
        buzz->stop(400ms);
        spend(steps.islandTrail2BeesGone, "net");
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeTrail2(Game& game) {
    return std::make_unique<Trail2>(game);
}

}  // namespace velmoria::game
