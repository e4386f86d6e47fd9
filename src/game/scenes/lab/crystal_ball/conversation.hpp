// Orvandel's conversation in the crystal ball, spread over visits: which visit this is, the line it
// opens with, and what the continue button does next, all read from the steps.
#pragma once

#include "game/game.hpp"

namespace velmoria::game::crystal_ball {

// Visit 1 ends in the vision of temple 2, visit 2 in the pedestal rising in the lower left room,
// visit 3 lets the player go, and every later visit has one last word.
enum class Visit { first, second, third, later };
Visit visitNow(const Steps& steps);

struct Line {
    Text text;
    int mouthOpenings;  // the mouth opens one more time than this
};
Line openingLine(Visit visit);

// What the continue button does now: the next line of the first talk, or one of the two hops.
struct ContinueTap {
    enum class Kind { nextLine, vision, pedestal, nothing };
    Kind kind = Kind::nothing;
    bool Steps::*mark = nullptr;  // the step the tap sets (a hop's is set by the hop)
    Line line{};
};
ContinueTap continueTap(const Steps& steps);

}  // namespace velmoria::game::crystal_ball
