// The easing curves a tween can follow, each mapping progress 0..1 to an eased 0..1.
#pragma once

namespace velmoria::engine {

enum class Easing {
    linear,
    inQuad,
    outQuad,
    inOutQuad,
    outInQuad,
    inCubic,
    outCubic,
    inOutCubic,
    outInCubic,
    inQuart,
    outQuart,
    inOutQuart,
    outInQuart,
    inQuint,
    outQuint,
    inOutQuint,
    outInQuint,
    inSine,
    outSine,
    inOutSine,
    outInSine,
    inExpo,
    outExpo,
    inOutExpo,
    outInExpo,
    inCirc,
    outCirc,
    inOutCirc,
    outInCirc,
    inBack,
    outBack,
    inOutBack,
    outInBack,
    inElastic,
    outElastic,
    inOutElastic,
    outInElastic,
    inBounce,
    outBounce,
    inOutBounce,
    outInBounce,
};

// Eased progress; exactly 0 at 0 and exactly 1 at 1 for every curve.
double ease(Easing easing, double progress);

}  // namespace velmoria::engine
