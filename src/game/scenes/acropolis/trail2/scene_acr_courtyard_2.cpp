// The second courtyard: the gate doors, the way to the moon pool, a post of carved tiles to pair, and
// the stone bench that the post opens.
#include "game/scenes/acropolis/trail2/puzzles/post_pairs.hpp"
#include "game/scenes/acropolis/trail2/trail2.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Point miniatureAt{386, 246};
constexpr double miniatureScale = 0.083;
constexpr engine::Point moonPoolFocus{180, 290};
constexpr double moonPoolZoom = 3;
constexpr engine::Point benchFocus{528, 364};
constexpr engine::Point postFocus{430, 280};
constexpr double closeUpZoom = 4;
constexpr engine::Milliseconds doorsTime = 500ms;

class Courtyard2 final : public Room {
public:
    explicit Courtyard2(Game& owner) : Room(owner, acropolis::courtyard2) {}

private:
    engine::Picture* benchOpen = nullptr;
    engine::Picture* doorsClosed = nullptr;
    engine::Picture* doorsOpen = nullptr;

    void build() override {
        driftingClouds(Clouds::blue, 175);
        background();
        randomBirdCall();
        picture("images/objects/obj_acr_courtyard_2_water.jpg");
        buildMiniature();
        benchOpen = &picture("images/objects/obj_acr_courtyard_2_bench_open.jpg", Start::hidden);
        doorsClosed = &picture("images/objects/obj_acr_courtyard_2_doors_closed.png");
        doorsOpen = &picture("images/objects/obj_acr_courtyard_2_doors_open.png", Start::hidden);

        areaCentredAt({230, 280}, {224, 240}, [this] {
            walkInto(Footsteps::stonePath, acropolis::moonPool.name, moonPoolFocus, moonPoolZoom);
        }).name = "moonPoolWay";
        areaCentredAt(
            {30, 380}, {180, 550},
            [this] { walk(Footsteps::stonePath, Way::slideRight, acropolis::courtyard1.name); }, -10)
            .name = "leftEdge";
        areaCentredAt({530, 350}, {140, 90}, [this] { touchBench(); }).name = "bench";
        areaCentredAt({427, 280}, {84, 84}, [this] { touchPost(); }).name = "post";
        areaCentredAt({800, 311}, {150, 330}, [this] { touchGateDoors(); }).name = "gateDoors";
    }

    // The faces of the pairs found so far, small on the post.
    void buildMiniature() {
        auto& post = miniature(miniatureAt, miniatureScale);
        PostTiles::board().eachFace(settings.puzzleAcrCourtyard2Post,
                                    [this, &post](const std::string& face, engine::Point at, bool found) {
                                        pictureIn(post, face, at, found ? Start::shown : Start::hidden);
                                    });
    }

    void restore() override {
        setShown(*benchOpen, steps.acrCourtyard2BenchOpen);
        setShown(*doorsClosed, !steps.acrGateDoorOpen);
        setShown(*doorsOpen, steps.acrGateDoorOpen);
    }

    // Back from the solved post, the bench lid slides open; the courtyard stays live meanwhile.
    void arrived() override {
        if (steps.acrCourtyard2PostPuzzleSolved && !steps.acrCourtyard2BenchOpen)
            playLink(steps.acrCourtyard2BenchOpen, LinkLock::liveRoom, [this] {
                after(600ms, [this] {
                    game.preventPopups = false;
                    sound(Sound::openCrate, 0.8);
                    fadeIn(*benchOpen, 500ms);
                });
            });
    }

    void touchBench() {
        if (steps.acrCourtyard2BenchOpen)
            zoomInto(acropolis::courtyard2Bench.name, benchFocus, closeUpZoom);
    }

    void touchPost() {
        if (steps.acrCourtyard2PostPuzzleSolved)
            return say(Text::noMoreUse);
        zoomIntoPuzzle(acropolis::courtyard2PostPuzzle.name, postFocus, closeUpZoom);
    }

    // The doors swing open on the first touch, and lead out to the gate from then on.
    void touchGateDoors() {
        if (steps.acrGateDoorOpen)
            return walk(Footsteps::stonePath, Way::fade, acropolis::gate.name);
        reach(steps.acrGateDoorOpen);
        sound(Sound::doorOpen, 0.6);
        fadeOut(*doorsClosed, doorsTime);
        fadeIn(*doorsOpen, doorsTime);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeAcrCourtyard2(Game& game) {
    return std::make_unique<Courtyard2>(game);
}

}  // namespace velmoria::game
