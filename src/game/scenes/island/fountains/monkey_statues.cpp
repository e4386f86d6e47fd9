// The monkey statues' rules, read from and written to the saved steps.
#include "game/scenes/island/fountains/monkey_statues.hpp"

namespace velmoria::game {

// Turns the saved flags into statue poses, applies a tap, and writes the poses back. fountainSteps
// maps a fountain number, which must be 1 to 3, to its flags, and both of and writeTo go through
// it. tap changes only the MonkeyStatues value, so a caller has to call writeTo for the turn to
// reach the steps.
const FountainSteps& fountainSteps(int fountain) {
    // Filled by position in the order of FountainSteps' members. They all have the same type, so a
    // swapped pair would still compile.
    static const std::array<FountainSteps, MonkeyStatues::count> keys{{
        {&Steps::islandFountain1MonkeyEars, &Steps::islandFountain1MonkeyMouth,
         &Steps::islandFountain1MonkeyEyes, &Steps::islandFountain1Running,
         &Steps::islandHouseCaveShowingFromFountain1},
        {&Steps::islandFountain2MonkeyEars, &Steps::islandFountain2MonkeyMouth,
         &Steps::islandFountain2MonkeyEyes, &Steps::islandFountain2Running,
         &Steps::islandHouseCaveShowingFromFountain2},
        {&Steps::islandFountain3MonkeyEars, &Steps::islandFountain3MonkeyMouth,
         &Steps::islandFountain3MonkeyEyes, &Steps::islandFountain3Running,
         &Steps::islandHouseCaveShowingFromFountain3},
    }};
    return keys[MonkeyStatues::index(fountain)];
}

MonkeyStatues MonkeyStatues::of(const Steps& steps) {
    MonkeyStatues statues;
    for (int fountain = 1; fountain <= count; ++fountain) {
        const auto& keys = fountainSteps(fountain);
        const auto at = index(fountain);
        // The pose flags are read in turning order; the first one set is the pose.
        if (steps.*keys.ears)
            statues.poses[at] = Pose::ears;
        else if (steps.*keys.mouth)
            statues.poses[at] = Pose::mouth;
        else if (steps.*keys.eyes)
            statues.poses[at] = Pose::eyes;
        statues.running[at] = steps.*keys.running;
    }
    statues.clueFound = steps.islandHouseCaveWallClueFound;
    statues.fixed =
        steps.islandHouseCaveShowLight || steps.islandHouseCaveShowedLight || steps.islandHouseCaveLeverMoved;
    return statues;
}

// Sets one pose flag and clears the other two, so that of finds a single pose next time. A
// fountain without a pose keeps its flags untouched.
void MonkeyStatues::writeTo(Steps& steps) const {
    for (int fountain = 1; fountain <= count; ++fountain) {
        const auto& keys = fountainSteps(fountain);
        const auto pose = poses[index(fountain)];
        if (!pose)
            continue;
        steps.*keys.ears = *pose == Pose::ears;
        steps.*keys.mouth = *pose == Pose::mouth;
        steps.*keys.eyes = *pose == Pose::eyes;
    }
}

StatueAnswer MonkeyStatues::tap(int fountain) {
    // Asked before fixed: once the lever is moved fixed is true as well, and the calming answer
    // would never be given.
    if (running[index(fountain)])
        return StatueAnswer::waterCalms;
    if (fixed)
        return StatueAnswer::fixed;
    auto& pose = poses[index(fountain)];
    if (!pose)
        return StatueAnswer::nothing;
    pose = nextPose(*pose);
    return StatueAnswer::turned;
}

bool MonkeyStatues::patternComplete() const {
    // An empty pose compares unequal to any pattern pose, so a fountain with none recorded keeps
    // the pattern incomplete.
    for (std::size_t at = 0; at < poses.size(); ++at)
        if (poses[at] != pattern[at])
            return false;
    return true;
}

}  // namespace velmoria::game
