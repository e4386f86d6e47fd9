// The easing curves. Each family is written once as its "in" form; the others are mirrored from it.
#include "engine/easing.hpp"

#include <cmath>
#include <numbers>

namespace velmoria::engine {

namespace {

// Turns linear progress into eased progress. ease settles the two ends and the linear curve
// itself, then splits the enum value into a family and a shape; shaped derives the four shapes
// from easeIn. Bounce alone is written in its out form and mirrored back. Both enums' order is
// part of that arithmetic and must match the order of Easing.
enum class Family { quad, cubic, quart, quint, sine, expo, circ, back, elastic, bounce };
enum class Shape { in, out, inOut, outIn };

// strength is width squared, so the first arc reaches exactly 1 at t = 1 / width; the later arcs
// dip to 0.75, 0.9375 and 0.984375.
double bounceOut(double t) {
    constexpr double strength = 7.5625;
    constexpr double width = 2.75;
    if (t < 1 / width)
        return strength * t * t;
    if (t < 2 / width) {
        t -= 1.5 / width;
        return strength * t * t + 0.75;
    }
    if (t < 2.5 / width) {
        t -= 2.25 / width;
        return strength * t * t + 0.9375;
    }
    t -= 2.625 / width;
    return strength * t * t + 0.984375;
}

double easeIn(Family family, double t) {
    constexpr double overshoot = 1.70158;
    switch (family) {
        case Family::quad:
            return t * t;
        case Family::cubic:
            return t * t * t;
        case Family::quart:
            return t * t * t * t;
        case Family::quint:
            return t * t * t * t * t;
        case Family::sine:
            return 1 - std::cos(t * std::numbers::pi / 2);
        case Family::expo:
            return t == 0 ? 0 : std::pow(2, 10 * (t - 1));
        case Family::circ:
            return 1 - std::sqrt(1 - t * t);
        case Family::back:
            // Dips below 0 before rising: at t = 0.5 it is about -0.088.
            return t * t * ((overshoot + 1) * t - overshoot);
        case Family::elastic: {
            if (t == 0 || t == 1)
                return t;
            constexpr double period = 0.3;
            return -std::pow(2, 10 * (t - 1)) *
                   std::sin((t - 1 - period / 4) * (2 * std::numbers::pi) / period);
        }
        case Family::bounce:
            return 1 - bounceOut(1 - t);
    }
    return t;
}

double shaped(Family family, Shape shape, double t) {
    switch (shape) {
        case Shape::in:
            return easeIn(family, t);
        case Shape::out:
            return 1 - easeIn(family, 1 - t);
        case Shape::inOut:
            // Two half-size copies meet at 0.5: quad gives 0.125 at t = 0.25 and 0.875 at 0.75.
            return t < 0.5 ? easeIn(family, 2 * t) / 2 : 1 - easeIn(family, 2 - 2 * t) / 2;
        case Shape::outIn:
            return t < 0.5 ? (1 - easeIn(family, 1 - 2 * t)) / 2 : (1 + easeIn(family, 2 * t - 1)) / 2;
    }
    return t;
}

}  // namespace

double ease(Easing easing, double progress) {
    if (progress <= 0)
        return 0;
    if (progress >= 1)
        return 1;
    if (easing == Easing::linear)
        return progress;
    // Linear takes value 0, then each family takes four: value 7 gives index 6, so family 1
    // (cubic) and shape 2 (inOut).
    int index = static_cast<int>(easing) - 1;
    auto family = static_cast<Family>(index / 4);
    auto shape = static_cast<Shape>(index % 4);
    return shaped(family, shape, progress);
}

}  // namespace velmoria::engine
