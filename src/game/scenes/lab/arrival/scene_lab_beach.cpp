// The beach below the trail: a small box half sunk in the sand, and out in the shallows the
// place where a platform rises once the lever under the lab's right room is pulled; its hatch
// then leads down into the beach lab.
#include "game/forms/remote_cut_scene.hpp"
#include "game/scenes/lab/arrival/arrival.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

// Where the small lid is drawn and how far it is shrunk. The box close-up draws the same tiles at
// scale 1, so the two views differ in placing and not in content.
constexpr engine::Point boxLidAt{75, 341};
constexpr double boxLidScale = 0.11;
constexpr engine::Point boxFocus{130, 352};
constexpr double boxZoom = 4;
constexpr engine::Point trailFocus{325, 145};
constexpr double trailZoom = 3;
constexpr double platformRise = 50;  // it comes up from this far below where it stands

// The scene is built once with its changeable pictures hidden, and restore then picks what to show
// from the saved steps. Keep the two apart: build makes the objects and restore reads the
// progress. The platform's rise is a separate passing animation, started from arrived, and the
// hatch changes only by touch.
class LabBeach final : public RemoteScene<Room> {
public:
    explicit LabBeach(Game& owner) : RemoteScene(owner, lab::beach) {}

private:
    // These point at objects made in build and are null before it, so restore and the touch
    // handlers rely on build having run.
    engine::Group* lid = nullptr;
    engine::Picture* openBox = nullptr;
    engine::Picture* key = nullptr;
    engine::Picture* platformShadow = nullptr;
    engine::Picture* risingPlatform = nullptr;
    engine::Picture* platformBase = nullptr;
    engine::Picture* closedHatch = nullptr;
    engine::Picture* openHatch = nullptr;
    engine::Rectangle* hatchArea = nullptr;

    void build() override {
        driftingClouds(Clouds::blue, 175);
        background();
        waterShimmer({"images/objects/obj_lab_beach_water_1.jpg", "images/objects/obj_lab_beach_water_2.jpg",
                      "images/objects/obj_lab_beach_water_3.jpg",
                      "images/objects/obj_lab_beach_water_4.jpg"});
        ambienceLoop(Sound::ambienceWaterSplashing, 0.5);
        lid = &miniature(boxLidAt, boxLidScale);
        lid->name = "boxLid";
        drawBoxLid(game, *lid);
        openBox = &picture("images/objects/obj_lab_beach_box_open.jpg", Start::hidden);
        key = &picture("images/objects/obj_lab_beach_key.jpg", Start::hidden);
        platformShadow = &picture("images/objects/obj_lab_beach_platform_shadow.png", Start::hidden);
        risingPlatform = &picture("images/objects/obj_lab_beach_platform_raise.png", Start::hidden);
        platformBase = &picture("images/objects/obj_lab_beach_platform_base.png", Start::hidden);
        closedHatch = &picture("images/objects/obj_lab_beach_platform_hatch_closed.png", Start::hidden);
        openHatch = &picture("images/objects/obj_lab_beach_platform_hatch_open.png", Start::hidden);
        // The handler does not ask whether the platform is up. It relies on restore keeping this
        // area live only once the platform has risen.
        hatchArea = &areaCentredAt({765, 457}, {300, 200}, [this] { touchHatch(); });
        hatchArea->name = "platformHatch";
        // Two rectangles follow the bend of the path: one spans x 0 to 560 and y 0 to 160, the
        // other x 265 to 505 and y 156 to 296. They overlap by four units in height, so no gap is
        // left between them, and both share one action and one name.
        for (auto [centre, size] : {std::pair{engine::Point{280, 80}, engine::Size{560, 160}},
                                    std::pair{engine::Point{385, 226}, engine::Size{240, 140}}})
            areaCentredAt(centre, size, [this] {
                walkInto(Footsteps::stonePath, lab::trail.name, trailFocus, trailZoom);
            }).name = "wayUp";
        areaCentredAt({64, 340}, {120, 120}, [this] {
            zoomInto(lab::beachBox.name, boxFocus, boxZoom);
        }).name = "box";
    }

    void restore() override {
        setShown(*openBox, steps.labBeachBoxOpen);
        // The key here is only a picture with no touch of its own. It is picked up in the
        // close-up, and the same step hides it in both places.
        setShown(*key, steps.labBeachBoxOpen && !steps.itemSquareKeyTaken);
        const bool risen = steps.labBeachPlatformLifted;
        setShown(*platformShadow, risen);
        setShown(*platformBase, risen);
        // Closed and open hatch test the same step in opposite senses, so once the platform is up
        // exactly one of them is shown.
        setShown(*closedHatch, risen && !steps.labBeachHatchOpen);
        setShown(*openHatch, risen && steps.labBeachHatchOpen);
        setLive(*hatchArea, risen);
    }

    void arrived() override {
        playDueRemote({{Remote::beachPlatform, [this] { raisePlatform(); }}});
    }

    // Sent from the lever under the right room: the platform heaves up out of the shallows.
    void raisePlatform() {
        after(1000ms, [this] {
            sound(Sound::waterSplash2);
            // The resting height is read before the picture is pushed down, so the tween ends
            // where build placed it. A picture resting at y 400 would start at 450 and climb back
            // to 400.
            const double standing = risingPlatform->y;
            risingPlatform->y = standing + platformRise;
            risingPlatform->alpha = 0;
            tween(*risingPlatform, {.y = standing, .alpha = 1}, 3000ms);
        });
        // The shadow starts a second after the rise and takes a second less, so both finish about
        // 4000 ms after the call.
        after(2000ms, [this] {
            sound(Sound::harp1, 2);
            fadeIn(*platformShadow, 2000ms);
        });
    }

    void touchHatch() {
        if (steps.labBeachHatchOpen) {
            // Without this check a second touch during the way out would play the footsteps and
            // ask for the move again.
            if (isLeaving())
                return;
            sound(Sound::footstepsWood3, footstepsFactor);
            return go(Way::slideUp, lab::beachLabCenter.name);
        }
        // The first touch only opens the hatch. With the step reached, the next touch takes the
        // branch above and goes down.
        reach(steps.labBeachHatchOpen);
        sound(Sound::metalGateOpening, 0.8);
        fadeIn(*openHatch, 600ms);
        fadeOut(*closedHatch, 600ms);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeLabBeach(Game& game) {
    return std::make_unique<LabBeach>(game);
}

}  // namespace velmoria::game
