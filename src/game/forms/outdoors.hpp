// The island's moving scenery: clouds drifting behind a room picture's transparent sky, and the
// shimmer of light on still water.
#pragma once

#include <vector>

#include "engine/scope.hpp"
#include "game/forms/room_part.hpp"

namespace velmoria::game {

enum class Clouds { grey, blue };

// A still cloud picture and, over it, a cloud layer that drifts to the right for as long as a
// player could stand there. Both lie behind the room picture, so the room builds them first.
// Once the room is on screen the layer fades in over 100 ms and moves from x 0 to x 1024 over
// 200000 ms; hiding the room fades it out over 100 ms and stops it.
class DriftingClouds final : public RoomPart {
public:
    // Both pictures at the height `y` of the room's sky.
    DriftingClouds(engine::Scope& room, engine::Group& into, Clouds colour, double y);

    engine::Picture& still() const { return *still_; }
    engine::Picture& layer() const { return *layer_; }

    void didShow() override;
    void hidden() override;

private:
    engine::Scope& room_;
    engine::Picture* still_;
    engine::Picture* layer_;
    engine::Tween drift_;
    engine::Tween fade_;
};

// The order in which the shimmer's frames come and go, one step time each.
enum class ShimmerOrder {
    // Each frame fades in over the one before; then all but the last drop at once and the last fades
    // out, showing the still water again (the island's ponds, creeks and the sea).
    upThenLastFades,
    // Each frame fades in over the one before, then each fades out again from the last to the first
    // (the fountains' running water).
    upThenDown,
};

// Frames of light over still water, all transparent when built, cycling until the room is hidden,
// which cancels their fades. The frames are pictures the room has built where they belong.
class WaterShimmer final : public RoomPart {
public:
    WaterShimmer(engine::Scope& room, std::vector<engine::Picture*> frames, engine::Milliseconds stepTime,
                 ShimmerOrder order = ShimmerOrder::upThenLastFades, Begin begin = Begin::withRoom);

    const std::vector<engine::Picture*>& frames() const { return frames_; }
    bool isRunning() const { return running_; }

    // From the first frame, all at alpha 0; nothing when it already runs.
    void start();
    // The fades cancelled and every frame transparent again.
    void stop();

    void willShow() override;
    void hidden() override { stop(); }

private:
    void step(std::size_t index);

    engine::Scope& room_;
    std::vector<engine::Picture*> frames_;
    engine::Milliseconds stepTime_;
    ShimmerOrder order_;
    Begin begin_;
    bool running_ = false;
    engine::Tween tween_;
};

}  // namespace velmoria::game
