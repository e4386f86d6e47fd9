// Engine time: 64-bit milliseconds on a clock the engine owns (real in play, virtual in tests).
#pragma once

#include <chrono>

namespace velmoria::engine {

using Milliseconds = std::chrono::milliseconds;
using namespace std::chrono_literals;

}  // namespace velmoria::engine
