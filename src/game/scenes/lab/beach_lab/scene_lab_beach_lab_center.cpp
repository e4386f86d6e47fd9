// The beach lab's centre, below the beach platform: the way up to the beach, the wall with the
// machine's sequence, the right room, and a side hatch to the left room that needs its wheel
// handle fitted before it turns.
#include "game/scenes/lab/beach_lab/beach_lab.hpp"
#include "game/scenes/lab/hall/hall.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Point hatchAt{236, 402};

class BeachLabCenter final : public LabRoom {
public:
    explicit BeachLabCenter(Game& owner) : LabRoom(owner, lab::beachLabCenter) {}

private:
    engine::Picture* handle_ = nullptr;
    engine::Picture* hatchOpen_ = nullptr;
    engine::Rectangle* hatch_ = nullptr;

    void build() override {
        underSea();
        background();
        handle_ = &pictureAt("images/objects/obj_lab_beach_lab_center_handle.jpg", hatchAt, Start::hidden);
        hatchOpen_ =
            &pictureAt("images/objects/obj_lab_beach_lab_center_hatch_open.jpg", hatchAt, Start::hidden);
        // Until the hatch is open the way through it swallows the touch.
        areaCentredAt({125, 380}, {250, 360}, [this] {
            if (steps.labBeachLabCenterHatchOpen)
                go(Way::slideRight, lab::beachLabLeft.name);
        }).name = "wayLeft";
        areaCentredAt({668, 247}, {180, 500}, [this] { climb(Way::slideDown, lab::beach.name, 0.6); }).name =
            "wayUp";
        areaCentredAt({960, 380}, {120, 360}, [this] { go(Way::slideLeft, lab::beachLabRight.name); }).name =
            "rightEdge";
        hatch_ = &areaCentredAt({193, 384}, {120, 160}, [this] { touchHatch(); });
        hatch_->name = "sideHatch";
        areaCentredAt({442, 276}, {120, 100}, [this] {
            zoomInto(lab::beachLabCenterWallClue.name, {445, 278}, 4);
        }).name = "wallClue";
    }

    void restore() override {
        setShown(*handle_, steps.labBeachLabCenterHandlePlaced);
        setShown(*hatchOpen_, steps.labBeachLabCenterHatchOpen);
        setLive(*hatch_, !steps.labBeachLabCenterHatchOpen);
    }

    // The handle is fitted with one touch and turned with the next, whatever is in hand then.
    void touchHatch() {
        if (steps.labBeachLabCenterHandlePlaced)
            return openHatch();
        useItem(
            "metal_wheel_handle",
            [this] {
                spend(steps.labBeachLabCenterHandlePlaced, "metal_wheel_handle");
                setShown(*handle_, true);
                sound(Sound::placeObject3, 0.8);
            },
            Text::hatchMissingHandle);
    }

    void openHatch() {
        reach(steps.labBeachLabCenterHatchOpen);
        setLive(*hatch_, false);
        sound(Sound::metalGateOpening, 0.8);
        fadeIn(*hatchOpen_, 600ms);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeLabBeachLabCenter(Game& game) {
    return std::make_unique<BeachLabCenter>(game);
}

}  // namespace velmoria::game
