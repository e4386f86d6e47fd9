// The bird's pose loop.
#include "game/scenes/acropolis/ledges/bird_poses.hpp"

namespace velmoria::game {

using namespace std::chrono_literals;

namespace {

constexpr engine::Milliseconds poseFadeTime = 100ms;
// In milliseconds, both ends included; even the shortest wait outlasts the 100 ms fades, so one
// change ends before the next begins.
constexpr int shortestWait = 800;
constexpr int longestWait = 1500;

}  // namespace

int BirdPoses::randomPose() {
    return std::uniform_int_distribution<int>(1, poseCount)(game_.random);
}

void BirdPoses::start() {
    step();
}

void BirdPoses::step() {
    // The draw can repeat the pose on show, about one time in six; that step makes no call or fade
    // and only waits again.
    if (next_ != shown_) {
        if (calls_ == PoseCalls::nestCalls) {
            constexpr std::array calls{Sound::birdNest1, Sound::birdNest2, Sound::birdNest3};
            const auto call = std::uniform_int_distribution<std::size_t>(0, calls.size() - 1)(game_.random);
            game_.core.playSoundFX(calls.at(call), 0, 1);
        }
        // Kept under the pose's number less one, so pose 6 uses slot 5, where cancel() can reach
        // it.
        fades_.at(static_cast<std::size_t>(shown_ - 1)) =
            scope_.tween(pose(shown_), {.alpha = 0.0}, poseFadeTime);
        fades_.at(static_cast<std::size_t>(next_ - 1)) =
            scope_.tween(pose(next_), {.alpha = 1.0}, poseFadeTime);
        shown_ = next_;
    }
    next_ = randomPose();
    const engine::Milliseconds wait{
        std::uniform_int_distribution<int>(shortestWait, longestWait)(game_.random)};
    nextStep_ = scope_.after(wait, [this] { step(); });
}

void BirdPoses::cancel() {
    nextStep_.cancel();
    for (auto& fade : fades_) fade.cancel();
}

void BirdPoses::stop() {
    cancel();
    // All six, since a change cut short can leave two poses partly visible.
    for (int number = 1; number <= poseCount; ++number)
        fades_.at(static_cast<std::size_t>(number - 1)) =
            scope_.tween(pose(number), {.alpha = 0.0}, poseFadeTime);
}

engine::Tween BirdPoses::showFirst() {
    cancel();
    // Matches the pose fading in, so the next change fades out pose 1 and not the one shown
    // before.
    shown_ = 1;
    next_ = randomPose();
    return fades_.at(0) = scope_.tween(pose(1), {.alpha = 1.0}, poseFadeTime);
}

}  // namespace velmoria::game
