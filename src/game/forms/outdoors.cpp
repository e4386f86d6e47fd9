// Drifting clouds and water shimmer.
#include "game/forms/outdoors.hpp"

#include "engine/engine.hpp"

namespace velmoria::game {

using namespace std::chrono_literals;

namespace {

// Places scenery pictures in a room's group and moves them with tweens started through the room's
// scope. The clouds keep one picture still and slide a second one over it between show and hide;
// the shimmer walks through a list of frames by letting each finished fade start the next step.
// Both keep the handles of their tweens so that hiding can cancel them.
constexpr double contentWidth = 1024;
constexpr engine::Milliseconds cloudFade{100};
// Slow enough that no player sees the layer reach its end.
constexpr engine::Milliseconds cloudDrift{200000};

struct CloudPictures {
    std::string_view still;
    std::string_view layer;
};

CloudPictures picturesOf(Clouds colour) {
    if (colour == Clouds::blue)
        return {"images/objects_core/obj_clouds_blue_bg.jpg", "images/objects_core/obj_clouds_blue.jpg"};
    return {"images/objects_core/obj_clouds_gray_bg.jpg", "images/objects_core/obj_clouds_gray.jpg"};
}

engine::Picture& placed(engine::Scope& room, engine::Group& into, std::string_view path, double x, double y) {
    auto& picture = room.engine().newPicture(into, path);
    picture.name = std::string(path);
    picture.x = x;
    picture.y = y;
    return picture;
}

}  // namespace

DriftingClouds::DriftingClouds(engine::Scope& room, engine::Group& into, Clouds colour, double y)
    : room_(room) {
    const auto pictures = picturesOf(colour);
    still_ = &placed(room, into, pictures.still, contentWidth / 2, y);
    layer_ = &placed(room, into, pictures.layer, 0, y);
    layer_->alpha = 0;
}

// x goes back to 0 because an earlier visit left the layer wherever its drift stopped. The two
// tweens share the layer but drive different properties; the drift covers 1024 units in 200 s,
// about 5 a second.
void DriftingClouds::didShow() {
    layer_->x = 0;
    fade_ = room_.tween(*layer_, {.alpha = 1}, cloudFade);
    drift_ = room_.tween(*layer_, {.x = contentWidth}, cloudDrift);
}

void DriftingClouds::hidden() {
    drift_.cancel();
    // A fade-in may still be running after a very short visit; it has to end before the fade-out
    // takes over the same alpha.
    fade_.cancel();
    fade_ = room_.tween(*layer_, {.alpha = 0}, cloudFade);
}

WaterShimmer::WaterShimmer(engine::Scope& room, std::vector<engine::Picture*> frames,
                           engine::Milliseconds stepTime, ShimmerOrder order, Begin begin)
    : room_(room), frames_(std::move(frames)), stepTime_(stepTime), order_(order), begin_(begin) {
    for (auto* frame : frames_) frame->alpha = 0;
}

void WaterShimmer::start() {
    // The empty case must end here, since step() takes count - 1 as an index and that wraps round
    // at zero.
    if (running_ || frames_.empty())
        return;
    running_ = true;
    for (auto* frame : frames_) frame->alpha = 0;
    step(0);
}

void WaterShimmer::stop() {
    // Cleared before the cancel, so a continuation that still runs finds the flag down and starts
    // no further step.
    running_ = false;
    tween_.cancel();
    for (auto* frame : frames_) frame->alpha = 0;
}

void WaterShimmer::willShow() {
    if (begin_ == Begin::withRoom)
        start();
}

// Steps 0 to n-1 bring the frames in one after another; the steps after take them away again, in
// the order's own way, and the last of them begins the cycle anew.
void WaterShimmer::step(std::size_t index) {
    const std::size_t count = frames_.size();
    auto next = [this, index] {
        if (running_)
            step(index + 1);
    };
    if (index < count) {
        tween_ = room_.tween(*frames_[index], {.alpha = 1}, stepTime_).then(next);
        return;
    }
    if (order_ == ShimmerOrder::upThenLastFades) {
        // With three frames, step 3 drops frames 0 and 1 at once and fades only frame 2, then
        // returns to step 0.
        for (std::size_t frame = 0; frame + 1 < count; ++frame) frames_[frame]->alpha = 0;
        tween_ = room_.tween(*frames_[count - 1], {.alpha = 0}, stepTime_).then([this] {
            if (running_)
                step(0);
        });
        return;
    }
    // With three frames, steps 3, 4 and 5 give frames 2, 1 and 0. The cycle restarts at 0, so the
    // subtraction never wraps.
    const std::size_t fading = 2 * count - 1 - index;  // the last frame first, the first last
    tween_ = room_.tween(*frames_[fading], {.alpha = 0}, stepTime_);
    if (fading == 0)
        tween_.then([this] {
            if (running_)
                step(0);
        });
    else
        tween_.then(next);
}

}  // namespace velmoria::game
