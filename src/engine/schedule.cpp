// The engine's timeline: one ordered walk through timer firings, tween starts and tween ends.
#include "engine/schedule.hpp"

#include <algorithm>
#include <limits>

namespace velmoria::engine {

// Keeps timers and tweens as shared entries and runs them on one clock that advanceTo moves
// forward. Timer and Tween handles hold weak pointers, so they do nothing once their entry is
// gone. Cancelling only marks an entry, and prune removes it later. Callbacks run while neither
// list is being walked, so they may start or cancel anything.
void Timer::cancel() {
    if (auto entry = entry_.lock())
        entry->cancelled = true;
}

bool Timer::isPending() const {
    auto entry = entry_.lock();
    return entry && !entry->cancelled;
}

// Replaces any earlier callback. Even a tween of zero time lands only inside advanceTo, so a
// callback attached right after starting it is not missed.
Tween& Tween::then(std::function<void()> onComplete) {
    if (auto entry = entry_.lock())
        entry->onComplete = std::move(onComplete);
    return *this;
}

// The object stays where the tween had brought it, and onComplete does not run.
void Tween::cancel() {
    if (auto entry = entry_.lock())
        entry->cancelled = true;
}

// Also true while the tween waits out its delay, unlike hasRunningTweens, which counts only
// started ones. It is already false inside the tween's own onComplete.
bool Tween::isRunning() const {
    auto entry = entry_.lock();
    return entry && !entry->cancelled && entry->target;
}

Timer Schedule::after(ScopeId scope, Milliseconds delay, std::function<void()> action) {
    return every(scope, std::max(delay, Milliseconds(0)), 1, std::move(action));
}

Timer Schedule::every(ScopeId scope, Milliseconds interval, int count, std::function<void()> action) {
    auto entry = std::make_shared<detail::TimerEntry>();
    entry->scope = scope;
    entry->order = nextOrder_++;
    entry->interval = std::max(interval, Milliseconds(0));
    // During a callback now_ is the due time of that step, not of the frame. A timer due at 100
    // but noticed at 116 that starts another of 50 gets 150, not 166.
    entry->due = now_ + entry->interval;
    // A negative count becomes 0 and so repeats until cancelled.
    entry->remaining = std::max(count, 0);
    entry->action = std::move(action);
    timers_.push_back(entry);
    return Timer(entry);
}

Tween Schedule::tween(ScopeId scope, DisplayObject& target, TweenTo to, Milliseconds time,
                      TweenOptions options) {
    auto entry = std::make_shared<detail::TweenEntry>();
    entry->scope = scope;
    entry->order = nextOrder_++;
    entry->target = Handle<>(target);
    entry->to = to;
    entry->start = now_ + std::max(options.delay, Milliseconds(0));
    entry->time = std::max(time, Milliseconds(0));
    entry->easing = options.easing;
    tweens_.push_back(entry);
    return Tween(entry);
}

void Schedule::cancelTweens(const DisplayObject& target) {
    for (auto& entry : tweens_)
        if (entry->target.get() == &target)
            entry->cancelled = true;
}

void Schedule::endScope(ScopeId scope) {
    for (auto& entry : timers_)
        if (entry->scope == scope)
            entry->cancelled = true;
    for (auto& entry : tweens_)
        if (entry->scope == scope)
            entry->cancelled = true;
    prune();
}

namespace {
// Fills only the values that the tween moves. It must run before place, which reads from wherever
// to is set.
void capture(detail::TweenEntry& entry, const DisplayObject& object) {
    const TweenTo& to = entry.to;
    TweenTo& from = entry.from;
    if (to.x)
        from.x = object.x;
    if (to.y)
        from.y = object.y;
    if (to.xScale)
        from.xScale = object.xScale;
    if (to.yScale)
        from.yScale = object.yScale;
    if (to.rotation)
        from.rotation = object.rotation;
    if (to.alpha)
        from.alpha = object.alpha;
}

void place(const detail::TweenEntry& entry, DisplayObject& object, double progress) {
    double eased = ease(entry.easing, progress);
    auto blend = [&](const std::optional<double>& from, const std::optional<double>& to, double& value) {
        if (!to)
            return;
        // The end value is set exactly: rules compare alphas and angles for equality.
        value = progress >= 1 ? *to : *from + (*to - *from) * eased;
    };
    blend(entry.from.x, entry.to.x, object.x);
    blend(entry.from.y, entry.to.y, object.y);
    blend(entry.from.xScale, entry.to.xScale, object.xScale);
    blend(entry.from.yScale, entry.to.yScale, object.yScale);
    blend(entry.from.rotation, entry.to.rotation, object.rotation);
    blend(entry.from.alpha, entry.to.alpha, object.alpha);
}
}  // namespace

void Schedule::applyTweens(Milliseconds time) {
    for (auto& entry : tweens_) {
        if (entry->cancelled || !entry->started)
            continue;
        DisplayObject* object = entry->target.get();
        if (object == nullptr)
            continue;
        // A tween that started at 1000 and takes 200 stands at 0.25 when the time is 1050. Zero
        // time counts as complete, which avoids dividing by zero. Completed tweens are left to
        // advanceTo, which lands them in their turn and runs onComplete.
        auto elapsed = time - entry->start;
        double progress = entry->time.count() == 0
                              ? 1.0
                              : std::min(1.0, static_cast<double>(elapsed.count()) /
                                                  static_cast<double>(entry->time.count()));
        if (progress < 1)
            place(*entry, *object, progress);
    }
}

void Schedule::prune() {
    std::erase_if(timers_, [](const auto& entry) { return entry->cancelled; });
    // A tween whose object has been destroyed is dropped here without its onComplete.
    std::erase_if(tweens_, [](const auto& entry) { return entry->cancelled || !entry->target; });
}

bool Schedule::advanceTo(Milliseconds time) {
    bool anything = false;
    // Each turn runs one step and then searches afresh, because a callback may have added or
    // cancelled steps due before time. A timer of 100 taken from 0 to 350 in one call fires at
    // 100, 200 and 300.
    for (;;) {
        prune();
        // The earliest due step: a timer firing, a tween starting or a tween landing.
        enum class Step { none, timer, tweenStart, tweenEnd };
        Step step = Step::none;
        Milliseconds when = Milliseconds::max();
        std::uint64_t order = std::numeric_limits<std::uint64_t>::max();
        std::shared_ptr<detail::TimerEntry> timer;
        std::shared_ptr<detail::TweenEntry> tween;
        // Equal due times go to the entry made first; timers and tweens draw their order from the
        // same counter.
        auto consider = [&](Milliseconds due, std::uint64_t dueOrder) {
            return due <= time && (due < when || (due == when && dueOrder < order));
        };
        for (auto& entry : timers_)
            if (consider(entry->due, entry->order)) {
                step = Step::timer, when = entry->due, order = entry->order, timer = entry;
            }
        for (auto& entry : tweens_) {
            Milliseconds due = entry->started ? entry->start + entry->time : entry->start;
            if (consider(due, entry->order)) {
                step = entry->started ? Step::tweenEnd : Step::tweenStart;
                when = due, order = entry->order, tween = entry, timer.reset();
            }
        }
        if (step == Step::none)
            break;
        anything = true;
        now_ = std::max(now_, when);
        // The other running tweens are brought to this moment first, so a callback sees objects
        // where they stand at its due time, and a starting tween captures up-to-date values.
        applyTweens(now_);
        if (step == Step::timer) {
            if (timer->remaining == 1) {
                // Marked before the action runs, so isPending is false inside the last firing.
                timer->cancelled = true;
            } else {
                // A count of 3 fires with 3, 2 and 1 remaining; 0 is never lowered and so repeats.
                if (timer->remaining > 1)
                    --timer->remaining;
                // Counted from the old due time, so late frames add no delay. The minimum of 1 ms
                // keeps a repeating timer with interval 0 from being due at the same moment for
                // ever, which would never let this loop end.
                timer->due += std::max(timer->interval, Milliseconds(1));
            }
            auto action = timer->action;  // the timer may be cancelled by its own action
            action();
        } else if (step == Step::tweenStart) {
            // Start values are read now rather than when the tween was made, so a delayed tween
            // departs from wherever its object has got to.
            tween->started = true;
            if (DisplayObject* object = tween->target.get())
                capture(*tween, *object);
        } else {
            tween->cancelled = true;
            if (DisplayObject* object = tween->target.get()) {
                place(*tween, *object, 1);
                if (tween->onComplete)
                    tween->onComplete();
            }
        }
    }
    // All due steps are done; what is left is to place the running tweens part way at time itself.
    // A time earlier than now_ does not move the clock back.
    if (time > now_) {
        now_ = time;
        if (hasRunningTweens()) {
            applyTweens(now_);
            anything = true;
        }
    }
    return anything;
}

std::optional<Milliseconds> Schedule::nextDue() const {
    std::optional<Milliseconds> next;
    auto consider = [&](Milliseconds due) {
        if (!next || due < *next)
            next = due;
    };
    for (const auto& entry : timers_)
        if (!entry->cancelled)
            consider(entry->due);
    // A running tween reports its landing, not its next frame; hasRunningTweens tells whether
    // there is movement before then.
    for (const auto& entry : tweens_)
        if (!entry->cancelled && entry->target)
            consider(entry->started ? entry->start + entry->time : entry->start);
    return next;
}

bool Schedule::hasRunningTweens() const {
    return std::any_of(tweens_.begin(), tweens_.end(), [](const auto& entry) {
        return entry->started && !entry->cancelled && entry->target;
    });
}

}  // namespace velmoria::engine
