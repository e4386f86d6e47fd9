// The three stone monkeys of the fountains: which pose each holds, how a tap turns it, and when the
// pattern (ears, mouth, eyes along the trail) sends the player to the cave for the light show.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "game/tables/table_steps.hpp"

namespace velmoria::game {

// A monkey covers its ears, its mouth or its eyes; a tap turns it to the next, round again.
enum class Pose { ears, mouth, eyes };

constexpr Pose nextPose(Pose pose) {
    switch (pose) {
        case Pose::ears:
            return Pose::mouth;
        case Pose::mouth:
            return Pose::eyes;
        case Pose::eyes:
            break;
    }
    return Pose::ears;
}

// What a tap on a statue comes to.
enum class StatueAnswer {
    waterCalms,  // its fountain runs: the statue only calms the player
    fixed,       // set in place by the light show or the lever: the stone knocks and stays
    turned,      // the statue turns to its next pose
    nothing,     // no pose recorded: nothing turns
};

// The statues of the fountains, numbered one to three as the trail runs from the arrival room.
struct MonkeyStatues {
    static constexpr int count = 3;
    // The pose each fountain's picture is painted with, and so the pose the pattern asks of it:
    // the cave wall shows ears, mouth, eyes for fountains 1, 2, 3.
    static constexpr std::array<Pose, count> pattern{Pose::ears, Pose::mouth, Pose::eyes};

    std::array<std::optional<Pose>, count> poses{};
    std::array<bool, count> running{};
    bool clueFound = false;
    // Once the show is due or has played, or the lever has started the water, the statues stay
    // put: a statue turned after the show fell due would lock the pattern wrong for good.
    bool fixed = false;

    static MonkeyStatues of(const Steps& steps);
    // Writes the poses back; the rest is only read.
    void writeTo(Steps& steps) const;

    StatueAnswer tap(int fountain);
    std::optional<Pose> pose(int fountain) const { return poses[index(fountain)]; }
    bool patternComplete() const;
    // The pattern is complete and the player has read it on the cave wall: the show is due.
    bool startsLightShow() const { return clueFound && patternComplete(); }

    static std::size_t index(int fountain) { return static_cast<std::size_t>(fountain - 1); }
};

// One fountain's keys in the saved steps.
struct FountainSteps {
    bool Steps::*ears;
    bool Steps::*mouth;
    bool Steps::*eyes;
    bool Steps::*running;
    bool Steps::*showingFrom;  // the light show started here, so the cave returns here
};

const FountainSteps& fountainSteps(int fountain);

}  // namespace velmoria::game
