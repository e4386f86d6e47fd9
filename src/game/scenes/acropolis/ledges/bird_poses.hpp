// The red bird of ledge 2 shifting on its perch: six poses at one place, one shown at a time, the
// next chosen at random and faded in after a short, random while. Ledge 2 and its nest close-up
// both show the bird this way; in the close-up the bird calls as it moves.
#pragma once

#include <array>

#include "engine/scope.hpp"
#include "game/forms/room_part.hpp"
#include "game/game.hpp"

namespace velmoria::game {

// Whether a change of pose is heard: seen from the ledge the bird is too far off.
enum class PoseCalls { silent, nestCalls };

class BirdPoses final : public RoomPart {
public:
    static constexpr int poseCount = 6;
    using Poses = std::array<engine::Picture*, poseCount>;

    BirdPoses(engine::Scope& scope, Game& game, Poses poses, PoseCalls calls)
        : scope_(scope), game_(game), poses_(poses), calls_(calls), next_(randomPose()) {}

    // A step at once, then one after every random while.
    void start();
    // The loop ends and every pose fades out.
    void stop();
    // Pose 1 fades in as the one shown, the next chosen anew; the loop is not running.
    engine::Tween showFirst();
    void hidden() override { cancel(); }

private:
    void step();
    void cancel();
    engine::Picture& pose(int number) const { return *poses_.at(static_cast<std::size_t>(number - 1)); }
    int randomPose();

    engine::Scope& scope_;
    Game& game_;
    Poses poses_;
    PoseCalls calls_;
    std::array<engine::Tween, poseCount> fades_;
    engine::Timer nextStep_;
    int shown_ = 1;
    int next_ = 1;
};

}  // namespace velmoria::game
