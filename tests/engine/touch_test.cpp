// Touch dispatch: fall-through, several listeners, touch focus, cancelled touches, taps, keys and the wheel.
#include <gtest/gtest.h>

#include "support/engine_harness.hpp"

namespace velmoria::engine {
namespace {

// Adds a 100 by 100 square that answers touches at x, y. Order of calls matters: of two squares at
// the same place, the one added later lies on top and is asked first. The parent holds the square;
// the caller gets only a reference.
Rectangle& area(Group& parent, double x, double y) {
    auto& shape = parent.add<Rectangle>(100, 100);
    shape.x = x;
    shape.y = y;
    return shape;
}

TEST(Touch, UnconsumedTouchesFallThroughToWhatLiesBelow) {
    testing::HeadlessEngine headless;
    Group& stage = headless.engine().stage();
    auto& below = area(stage, 500, 400);
    auto& above = area(stage, 500, 400);
    std::vector<std::string> order;
    // The listener captures this flag by reference, so flipping it between the two presses changes
    // the answer without adding a second listener, which would alter the order under test.
    bool aboveConsumes = false;
    below.addTouchListener([&](const TouchEvent&) {
        order.push_back("below");
        return true;
    });
    above.addTouchListener([&](const TouchEvent&) {
        order.push_back("above");
        return aboveConsumes;
    });
    headless.press({500, 400});
    EXPECT_EQ(order, (std::vector<std::string>{"above", "below"}));

    order.clear();
    aboveConsumes = true;
    headless.press({500, 400});
    EXPECT_EQ(order, (std::vector<std::string>{"above"}));
}

// The touch climbs from the item to its group only because both item listeners return false. The
// group's listener must see itself as the event's target, not the item that was hit; otherwise a
// "?" lands in the list and the comparison fails.
TEST(Touch, SeveralListenersOnOneObjectRunNewestFirstAndAGroupHearsItsChildren) {
    testing::HeadlessEngine headless;
    auto& group = headless.engine().stage().add<Group>();
    auto& item = area(group, 500, 400);
    std::vector<std::string> order;
    item.addTouchListener([&](const TouchEvent&) {
        order.push_back("first");
        return false;
    });
    // The id is kept so that exactly this listener can be removed later. After that the older one
    // still runs, which shows that removal leaves the others on the object in place.
    ListenerId second = item.addTouchListener([&](const TouchEvent&) {
        order.push_back("second");
        return false;
    });
    group.addTouchListener([&](const TouchEvent& event) {
        order.push_back(event.target == &group ? "group" : "?");
        return true;
    });
    headless.press({500, 400});
    EXPECT_EQ(order, (std::vector<std::string>{"second", "first", "group"}));

    order.clear();
    item.removeListener(second);
    headless.press({500, 400});
    EXPECT_EQ(order, (std::vector<std::string>{"first", "group"}));
}

// The dial takes the focus in its began phase, and from then on the touch is no longer hit-tested.
// A drag in 4 steps gives began, four moved and ended, six phases in all. The last point lies on
// the other square, whose count still stays 0.
TEST(Touch, FocusSendsLaterPhasesToItsObjectWhereverTheTouchGoes) {
    testing::HeadlessEngine headless;
    Group& stage = headless.engine().stage();
    auto& dial = area(stage, 200, 200);
    auto& other = area(stage, 700, 500);
    Scope scope(headless.engine());
    std::vector<TouchPhase> dialPhases;
    int otherTouches = 0;
    dial.addTouchListener([&](const TouchEvent& event) {
        dialPhases.push_back(event.phase);
        if (event.phase == TouchPhase::began)
            scope.setFocus(dial, event.id);
        return true;
    });
    other.addTouchListener([&](const TouchEvent&) { return ++otherTouches, true; });

    headless.drag({200, 200}, {700, 500}, 100ms, 4);
    EXPECT_EQ(dialPhases, (std::vector<TouchPhase>{TouchPhase::began, TouchPhase::moved, TouchPhase::moved,
                                                   TouchPhase::moved, TouchPhase::moved, TouchPhase::ended}));
    EXPECT_EQ(otherTouches, 0);

    // Focus ends with the touch: the next touch is hit-tested again.
    headless.press({700, 500});
    EXPECT_EQ(otherTouches, 1);
}

TEST(Touch, ACancelledTouchReachesItsFocusAndMakesNoTap) {
    testing::HeadlessEngine headless;
    auto& button = area(headless.engine().stage(), 500, 400);
    std::vector<TouchPhase> phases;
    int taps = 0;
    // The focus taken on began is what the cancelled phase follows back to the button. The phases
    // are compared before the later tap, since that tap runs this listener too and would add its
    // own.
    button.addTouchListener([&](const TouchEvent& event) {
        phases.push_back(event.phase);
        if (event.phase == TouchPhase::began)
            headless.engine().gameScope().setFocus(button, event.id);
        return true;
    });
    button.addTapListener([&](const TapEvent&) { return ++taps, true; });
    headless.press({500, 400});
    headless.cancel();
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::began, TouchPhase::cancelled}));
    EXPECT_EQ(taps, 0);
    headless.tap({500, 400});
    EXPECT_EQ(taps, 1);
}

TEST(Touch, TwoTouchesKeepTheirOwnFocus) {
    testing::HeadlessEngine headless;
    Group& stage = headless.engine().stage();
    auto& left = area(stage, 200, 400);
    auto& right = area(stage, 800, 400);
    std::vector<std::string> moves;
    // The object and label are captured by value because they end with each round of the loop,
    // while the harness and the list outlive it and are captured by reference.
    for (auto [object, label] : {std::pair<Rectangle*, const char*>{&left, "left"}, {&right, "right"}}) {
        object->addTouchListener([&headless, &moves, object, label](const TouchEvent& event) {
            if (event.phase == TouchPhase::began)
                headless.engine().gameScope().setFocus(*object, event.id);
            if (event.phase == TouchPhase::moved)
                moves.push_back(label);
            return true;
        });
    }
    // The second argument is the touch's id. Both touches then move to points outside either
    // square, so a move can reach a listener only through the focus held for its id. Touch 2 moves
    // first, hence right before left.
    headless.press({200, 400}, 1);
    headless.press({800, 400}, 2);
    headless.moveTo({500, 100}, 2);
    headless.moveTo({500, 700}, 1);
    EXPECT_EQ(moves, (std::vector<std::string>{"right", "left"}));
}

TEST(Touch, AListenerThatRemovesItsObjectEndsItsOtherListenersSafely) {
    testing::HeadlessEngine headless;
    Group& stage = headless.engine().stage();
    auto& below = area(stage, 500, 400);
    auto& above = area(stage, 500, 400);
    bool belowTouched = false;
    bool olderListenerCalled = false;
    below.addTouchListener([&](const TouchEvent&) { return belowTouched = true; });
    above.addTouchListener([&](const TouchEvent&) { return olderListenerCalled = true; });
    // Added last so that it runs first. It takes its object off the stage and returns false: the
    // older listener on the same object must then be skipped, while the touch still goes on to the
    // square below.
    above.addTouchListener([&](const TouchEvent&) {
        above.removeSelf();
        return false;
    });
    headless.press({500, 400});
    EXPECT_FALSE(olderListenerCalled);
    EXPECT_TRUE(belowTouched) << "the listener did not take the touch";
}

// Each key call delivers two events, so every name is heard twice. The newer scope returns true
// only for back, which therefore stops there; escape passes on to the older scope both times,
// giving newer, older, newer, older.
TEST(Touch, KeysAndTheWheelGoToTheNewestListenerFirst) {
    testing::HeadlessEngine headless;
    Scope older(headless.engine());
    Scope newer(headless.engine());
    std::vector<std::string> heard;
    older.onKey([&](const KeyEvent& event) {
        heard.push_back("older " + event.name);
        return true;
    });
    newer.onKey([&](const KeyEvent& event) {
        heard.push_back("newer " + event.name);
        return event.name == "back";
    });
    double scrolled = 0;
    newer.onWheel([&](const WheelEvent& event) { return scrolled += event.scrollY, true; });

    EXPECT_TRUE(headless.key("back"));
    EXPECT_TRUE(headless.key("escape"));
    headless.wheel(-40);
    EXPECT_EQ(heard, (std::vector<std::string>{"newer back", "newer back", "newer escape", "older escape",
                                               "newer escape", "older escape"}));
    EXPECT_EQ(scrolled, -40);

    // Ending the scope takes its key listener away, so the older scope hears both events of the
    // next key with nothing in front of it.
    newer.end();
    heard.clear();
    headless.key("enter");
    EXPECT_EQ(heard, (std::vector<std::string>{"older enter", "older enter"}));
}

TEST(Touch, AnAlertTakesEveryTouchAndKeyUntilAnswered) {
    testing::HeadlessEngine headless;
    // Scaled by 10 and 8, the square measures 1000 by 800 round 512, 384, so it reaches from 12 to
    // 1012 across and from -16 to 784 down. The taps at 20, 20 thus lie on the room, and a count
    // of 0 can only come from the alert.
    auto& room = area(headless.engine().stage(), 512, 384);
    room.xScale = 10;
    room.yScale = 8;
    int roomTouches = 0;
    room.addTouchListener([&](const TouchEvent&) { return ++roomTouches, true; });
    std::vector<std::size_t> answers;
    headless.engine().alert("Saved", "The postcard is in your Pictures folder.", {{"OK"}, {"Cancel"}},
                            [&](std::size_t answer) { answers.push_back(answer); });
    headless.tap({20, 20});
    EXPECT_EQ(roomTouches, 0);
    EXPECT_TRUE(headless.key("escape"));
    EXPECT_EQ(answers, (std::vector<std::size_t>{1}));
    headless.advance(16ms);
    EXPECT_FALSE(headless.engine().isAlertShown());

    headless.engine().alert("Sure?", "", {{"Yes"}, {"No"}},
                            [&](std::size_t answer) { answers.push_back(answer); });
    // Button names count from 1 but answers from 0: alertButton1 is Yes and answers 0, just as
    // escape answered 1 for Cancel above. Its origin is turned into content coordinates, so the
    // tap finds the button wherever the alert was laid out.
    auto* yes = headless.find("alertButton1");
    ASSERT_NE(yes, nullptr);
    Point centre = yes->toContent({0, 0});
    headless.tap(centre);
    EXPECT_EQ(answers, (std::vector<std::size_t>{1, 0}));
    headless.tap({20, 20});
    EXPECT_EQ(roomTouches, 2);  // its press and its release
}

}  // namespace
}  // namespace velmoria::engine
