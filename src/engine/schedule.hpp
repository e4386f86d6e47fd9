// Timers and tweens on the engine's clock. A step that follows another starts at that one's due
// time, not at the frame that noticed it, so chains of timers and tweens never drift.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/display.hpp"
#include "engine/easing.hpp"
#include "engine/time.hpp"

namespace velmoria::engine {

using ScopeId = std::uint64_t;

// The values a tween moves an object to; the ones left empty stay as they are.
struct TweenTo {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> rotation;
    std::optional<double> alpha;
};

struct TweenOptions {
    Easing easing = Easing::linear;
    Milliseconds delay{0};
};

namespace detail {
struct TimerEntry;
struct TweenEntry;
}  // namespace detail

// A started timer. Empty handles and finished timers cancel harmlessly.
class Timer {
public:
    Timer() = default;
    explicit Timer(std::weak_ptr<detail::TimerEntry> entry) : entry_(std::move(entry)) {}
    void cancel();
    bool isPending() const;

private:
    std::weak_ptr<detail::TimerEntry> entry_;
};

// A started tween.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<detail::TweenEntry> entry) : entry_(std::move(entry)) {}
    // Runs when the tween has landed on its end values (not when cancelled or its object is gone).
    Tween& then(std::function<void()> onComplete);
    void cancel();
    bool isRunning() const;

private:
    std::weak_ptr<detail::TweenEntry> entry_;
};

namespace detail {
struct TimerEntry {
    ScopeId scope = 0;
    std::uint64_t order = 0;
    Milliseconds due{0};
    Milliseconds interval{0};
    int remaining = 1;  // 0 repeats for ever
    std::function<void()> action;
    bool cancelled = false;
};

struct TweenEntry {
    ScopeId scope = 0;
    std::uint64_t order = 0;
    Handle<> target;
    TweenTo to;
    TweenTo from;
    Milliseconds start{0};
    Milliseconds time{0};
    Easing easing = Easing::linear;
    bool started = false;
    bool cancelled = false;
    std::function<void()> onComplete;
};
}  // namespace detail

class Schedule {
public:
    Milliseconds now() const { return now_; }

    Timer after(ScopeId scope, Milliseconds delay, std::function<void()> action);
    // Repeats every interval; count 0 repeats until cancelled.
    Timer every(ScopeId scope, Milliseconds interval, int count, std::function<void()> action);
    Tween tween(ScopeId scope, DisplayObject& target, TweenTo to, Milliseconds time, TweenOptions options);

    void cancelTweens(const DisplayObject& target);
    void endScope(ScopeId scope);

    // Runs, in time order, every timer and tween step due up to `time`, each at its own due time.
    // True when anything ran or moved.
    bool advanceTo(Milliseconds time);
    // When the next timer or delayed tween is due.
    std::optional<Milliseconds> nextDue() const;
    bool hasRunningTweens() const;
    std::size_t pendingCount() const { return timers_.size() + tweens_.size(); }

private:
    void applyTweens(Milliseconds time);
    void prune();
    Milliseconds now_{0};
    std::uint64_t nextOrder_ = 1;
    std::vector<std::shared_ptr<detail::TimerEntry>> timers_;
    std::vector<std::shared_ptr<detail::TweenEntry>> tweens_;
};

}  // namespace velmoria::engine
