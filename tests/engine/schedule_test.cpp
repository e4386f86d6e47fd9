// Tweens and timers: exact end values, overlapping tweens, cancellation, and chains that never drift.
#include <gtest/gtest.h>

#include "support/engine_harness.hpp"

namespace velmoria::engine {
namespace {

TEST(Easing, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    // Walks the enumerators by number, so they must be contiguous, and a curve placed after
    // outInBounce would go untested.
    for (int curve = static_cast<int>(Easing::linear); curve <= static_cast<int>(Easing::outInBounce);
         ++curve) {
        auto easing = static_cast<Easing>(curve);
        EXPECT_EQ(ease(easing, 0), 0) << curve;
        EXPECT_EQ(ease(easing, 1), 1) << curve;
    }
    // The shapes the rooms rely on: an out curve leads, an in curve lags, out-back overshoots.
    EXPECT_GT(ease(Easing::outQuad, 0.5), 0.5);
    // At the half a fourth power has reached only 0.0625.
    EXPECT_LT(ease(Easing::inQuart, 0.5), 0.5);
    EXPECT_GT(ease(Easing::outBack, 0.8), 1);
    // The first half is the in curve at half size: 2 * 0.25 * 0.25 = 0.125.
    EXPECT_NEAR(ease(Easing::inOutQuad, 0.25), 0.125, 1e-12);
    // The first half is the out curve at half size: outQuad at 0.5 is 0.75, and half of that is
    // 0.375.
    EXPECT_NEAR(ease(Easing::outInQuad, 0.25), 0.375, 1e-12);
    EXPECT_NEAR(ease(Easing::outCirc, 0.5), std::sqrt(0.75), 1e-12);
}

TEST(Tween, LandsExactlyOnItsEndValuesWhateverTheFrames) {
    testing::HeadlessEngine headless;
    auto& lid = headless.engine().stage().add<Rectangle>(10, 10);
    int completed = 0;
    Scope scope(headless.engine());
    // In doubles 0.1 + 0.2 is not quite 0.3. Such end values, compared exactly below, catch a
    // tween that computes its last value instead of setting it.
    scope.tween(lid, {.x = 0.1 + 0.2, .rotation = -33.3, .alpha = 0.7}, 1000ms, {.easing = Easing::inOutSine})
        .then([&] { ++completed; });
    // Frame 58 ends at 986 ms and frame 59 at 1003 ms. The frames after that must neither move the
    // lid nor complete the tween again.
    for (int frame = 0; frame < 70; ++frame)
        headless.advance(17ms);  // 1190 ms in frames that never meet 1000
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(lid.x, 0.1 + 0.2);
    EXPECT_EQ(lid.rotation, -33.3);
    EXPECT_EQ(lid.alpha, 0.7);
    EXPECT_EQ(lid.y, 0) << "what the tween does not name stays";
}

TEST(Tween, MovesAlongItsCurveAfterItsDelayFromTheValueItFindsThen) {
    testing::HeadlessEngine headless;
    auto& water = headless.engine().stage().add<Rectangle>(10, 10);
    Scope scope(headless.engine());
    scope.tween(water, {.y = 100.0}, 1000ms, {.easing = Easing::outQuad, .delay = 500ms});
    headless.advance(200ms);
    water.y = 20;  // set before the tween starts: the tween starts from here
    headless.advance(800ms);
    // At 1000 ms the tween has run 500 ms after its delay. outQuad gives 0.75 there, so y is 20 +
    // 80 * 0.75 = 80; starting from the 0 it had when asked would give 75.
    EXPECT_DOUBLE_EQ(water.y, 20 + 80 * ease(Easing::outQuad, 0.5));
}

TEST(Tween, OverlappingTweensOnOnePropertyEachComplete) {
    testing::HeadlessEngine headless;
    auto& tile = headless.engine().stage().add<Rectangle>(10, 10);
    Scope scope(headless.engine());
    std::vector<std::string> done;
    scope.tween(tile, {.x = 100.0}, 400ms).then([&] { done.push_back("first"); });
    headless.advance(100ms);
    // Runs from 100 to 700 ms, over the last 300 ms of the first. It must not cancel the first,
    // whose callback is still awaited at 400 ms.
    scope.tween(tile, {.x = 300.0}, 600ms).then([&] { done.push_back("second"); });
    headless.advance(300ms);
    EXPECT_EQ(done, (std::vector<std::string>{"first"}));
    headless.advance(400ms);
    EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
    // The tween started later decides where the tile ends up.
    EXPECT_EQ(tile.x, 300);
}

TEST(Tween, CancelledOrOrphanedTweensNeverCallBack) {
    testing::HeadlessEngine headless;
    Group& stage = headless.engine().stage();
    auto& kept = stage.add<Rectangle>(10, 10);
    auto& removed = stage.add<Rectangle>(10, 10);
    auto& stopped = stage.add<Rectangle>(10, 10);
    Scope scope(headless.engine());
    int calls = 0;
    // The handle is kept so that this one tween can be cancelled. The other two end through their
    // object, one by its removal and one by cancelTweens.
    Tween cancelled = scope.tween(kept, {.alpha = 0.0}, 300ms).then([&] { ++calls; });
    scope.tween(removed, {.alpha = 0.0}, 300ms).then([&] { ++calls; });
    scope.tween(stopped, {.x = 50.0}, 300ms).then([&] { ++calls; });
    headless.advance(100ms);
    cancelled.cancel();
    removed.removeSelf();
    headless.engine().schedule().cancelTweens(stopped);
    headless.advance(500ms);
    EXPECT_EQ(calls, 0);
    // A third of the way through, alpha is about 0.667. Cancelling leaves it there, neither
    // restored to 1 nor run on to 0.
    EXPECT_GT(kept.alpha, 0.6);
    EXPECT_LT(kept.alpha, 0.7);
    EXPECT_FALSE(cancelled.isRunning());
}

TEST(Timer, ChainsStartAtTheirDueTimeSoTheyNeverDrift) {
    testing::HeadlessEngine headless;
    Scope scope(headless.engine());
    std::vector<Milliseconds> fired;
    // Named and captured by reference so that it can schedule itself again. It must therefore
    // outlive the loop that advances the clock.
    std::function<void()> step = [&] {
        // Inside a callback the clock reads the due time, not the end of the frame: the first
        // firing falls in the frame ending at 48 ms but records 33 ms. The next is thus due at 66
        // ms rather than 81.
        fired.push_back(headless.now());
        if (fired.size() < 100)
            scope.after(33ms, step);
    };
    scope.after(33ms, step);
    while (fired.size() < 100) headless.advance(16ms);  // frames that never fall on a due time
    EXPECT_EQ(fired.back(), 3300ms);
    // Checks each link, since a late firing made up for later would not show in the last time
    // alone.
    for (std::size_t i = 0; i < fired.size(); ++i)
        EXPECT_EQ(fired[i], Milliseconds(33 * static_cast<std::int64_t>(i + 1)));
}

TEST(Timer, ATweenCompletionStartsTheNextStepAtItsEnd) {
    testing::HeadlessEngine headless;
    auto& floatingTile = headless.engine().stage().add<Rectangle>(10, 10);
    Scope scope(headless.engine());
    // No real time is negative, so -1 remains only if the second tween never completes.
    Milliseconds landed{-1};
    scope.tween(floatingTile, {.y = 100.0}, 3000ms).then([&] {
        scope.tween(floatingTile, {.x = 50.0}, 250ms).then([&] { landed = headless.now(); });
    });
    // A single call spans both tweens. The second counts from 3000 ms, where the first ended, and
    // so lands at 3250 ms, within the time advanced.
    headless.advance(3251ms);
    EXPECT_EQ(landed, 3250ms);
}

TEST(Timer, RepeatsItsCountAndStopsWhenCancelledEvenFromItsOwnAction) {
    testing::HeadlessEngine headless;
    Scope scope(headless.engine());
    int counted = 0;
    scope.every(100ms, 3, [&] { ++counted; });
    int endless = 0;
    // Declared before it is assigned so that the action can capture it and cancel the very timer
    // that is running it.
    Timer forever;
    // A count of 0 repeats without end; only the cancel on the fifth run, at 250 ms, stops it.
    forever = scope.every(50ms, 0, [&] {
        if (++endless == 5)
            forever.cancel();
    });
    Timer never = scope.after(10ms, [&] { ADD_FAILURE() << "a cancelled timer fired"; });
    never.cancel();
    headless.advance(2000ms);
    EXPECT_EQ(counted, 3);
    EXPECT_EQ(endless, 5);
    EXPECT_FALSE(forever.isPending());
}

TEST(Sprite, PlaysItsSequenceOnTheEngineClock) {
    testing::HeadlessEngine headless;
    FrameSheet sheet{"sheet.png", {64, 64}, 8, 4};
    // Eight frames in 800 ms give each 100 ms.
    auto& flames = headless.engine().newSprite(headless.engine().stage(), sheet,
                                               {.start = 1, .count = 8, .time = 800ms, .loopCount = 1});
    flames.play();
    headless.advance(0ms);
    headless.advance(350ms);
    // 350 ms is inside the fourth frame. It is the last of the sheet's first row, so its box
    // starts at 3 * 64 = 192.
    EXPECT_EQ(flames.frame(), 4);
    EXPECT_EQ(flames.frameBox().x, 192);
    headless.advance(100ms);
    EXPECT_EQ(flames.frame(), 5);
    // Rows hold four frames, so the fifth begins the second row, 64 down.
    EXPECT_EQ(flames.frameBox().y, 64);
    headless.advance(2000ms);
    // Its one loop ended at 800 ms, and the sprite stays on its last frame rather than going back
    // to the first.
    EXPECT_EQ(flames.frame(), 8);
    EXPECT_FALSE(flames.isPlaying());
}

}  // namespace
}  // namespace velmoria::engine

namespace velmoria::engine {
namespace {

TEST(Wake, TheEngineAsksForFramesOnlyWhileSomethingChanges) {
    testing::HeadlessEngine headless;
    Engine& engine = headless.engine();
    auto& lamp = engine.stage().add<Rectangle>(10, 10);
    // Drawing settles what adding the lamp changed; without it the engine would still ask for a
    // draw.
    headless.drawFrame();
    EXPECT_FALSE(engine.needsDraw());
    EXPECT_EQ(engine.nextWake(), std::nullopt) << "idle: sleep until input";

    Scope scope(engine);
    scope.after(5000ms, [] {});
    EXPECT_EQ(engine.nextWake(), engine.now() + 5000ms) << "sleep until the timer";

    scope.tween(lamp, {.alpha = 0.0}, 1000ms);
    headless.advance(16ms);
    EXPECT_TRUE(engine.needsDraw());
    headless.drawFrame();
    EXPECT_EQ(engine.nextWake(), engine.now()) << "a running tween wants the next frame";
    headless.advance(1000ms);
    headless.drawFrame();
    // At 1016 ms the tween is over and no longer asks for frames, which leaves the timer's due
    // time as the next wake.
    EXPECT_EQ(engine.nextWake(), Milliseconds(5000));
}

TEST(Wake, AResizeRecomputesTheVisibleAreaBeforeListenersRun) {
    testing::HeadlessEngine headless;
    Engine& engine = headless.engine();
    std::vector<double> tops;
    // Reads the viewport inside the listener, so a list of old values would show that listeners
    // ran before the area was recomputed.
    engine.gameScope().onResize([&] { tops.push_back(engine.viewport().top()); });
    headless.resize({1920, 1080});
    headless.resize({1024, 768});
    // At 1920 by 1080 the 1024 width is scaled by 1.875, which leaves 1080 / 1.875 = 576 of the
    // 768 height in view, and half of the missing 192 is cut off at the top: 96.
    EXPECT_EQ(tops, (std::vector<double>{96, 0}));
}

}  // namespace
}  // namespace velmoria::engine
