// Dials turned by dragging around their centre: the sweep across the left of the centre, full
// turns, the angles the puzzles save, and a screen of two concentric dials played by fingers.
#include <gtest/gtest.h>

#include <optional>

#include "engine/engine.hpp"
#include "game/forms/dial_drag.hpp"
#include "support/dial_turn.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;
using testing::Finger;
using testing::Lift;
using testing::Player;
using testing::turnDial;

constexpr engine::Point centre{500, 400};

TEST(FormDialDrag, TheDialFollowsTheSweepAcrossTheSeamAndRoundAgain) {
    DialDrag drag(centre, {600, 400}, 40);             // from the right of the centre
    EXPECT_DOUBLE_EQ(drag.moveTo({500, 500}), 130);    // down: a quarter turn clockwise
    EXPECT_NEAR(drag.moveTo({400, 401}), 219.4, 0.1);  // on to the left
    EXPECT_NEAR(drag.moveTo({400, 399}), 220.6, 0.1);  // across the left without a jump
    EXPECT_NEAR(drag.moveTo({600, 400}), 400, 1e-9);   // a full turn
    EXPECT_NEAR(drag.moveTo({500, 300}), 310, 1e-9);   // and back a quarter
    EXPECT_DOUBLE_EQ(drag.moveTo(centre), 310);        // on the centre it stays
}

TEST(FormDialDrag, SavedAnglesAreWithinOneTurnAndCompareTheShortWayRound) {
    struct Case {
        double degrees, normalized, withinTurn;
    };
    for (auto [degrees, normalized, withinTurn] :
         {Case{0, 0, 0}, Case{360, 0, 360}, Case{370, 10, 10}, Case{-90, 270, 270}, Case{725, 5, 5},
          Case{720, 0, 0}, Case{-360, 0, 0}, Case{359.5, 359.5, 359.5}}) {
        EXPECT_DOUBLE_EQ(DialDrag::normalized(degrees), normalized) << degrees;
        EXPECT_DOUBLE_EQ(DialDrag::withinTurn(degrees), withinTurn) << degrees;
    }
    EXPECT_DOUBLE_EQ(DialDrag::distance(358, 2), 4);
    EXPECT_DOUBLE_EQ(DialDrag::distance(2, 358), 4);
    EXPECT_DOUBLE_EQ(DialDrag::distance(90, 270), 180);
}

// A screen of two concentric dials, the outer coupled to turn the inner twice as far back, with
// an area below them that counts the touches that fall through.
struct Record {
    std::vector<int> releases;
    std::vector<double> outerAtRelease;
    int touchesBelow = 0;
    int turnSteps = 0;
    bool broughtInTurn = false;
    bool accepting = true;
    TurningDials* dials = nullptr;
};

class DialsScreen final : public engine::Scene {
public:
    DialsScreen(Game& game, Record& record, Normalisation normalisation)
        : Scene(game.engine), game_(game), record_(record), normalisation_(normalisation) {}

    void create(const engine::Parameters&) override {
        auto& below = view().add<engine::Rectangle>(1024, 768);
        below.x = 512;
        below.y = 384;
        below.alpha = 0;
        below.isHitTestable = true;
        below.addTouchListener([this](const engine::TouchEvent& event) {
            record_.touchesBelow += event.phase == engine::TouchPhase::began;
            return true;
        });
        auto& outer = view().add<engine::Rectangle>(400, 40);
        outer.name = "outer";
        outer.rotation = 20;
        auto& inner = view().add<engine::Rectangle>(200, 20);
        inner.name = "inner";
        outer.x = inner.x = centre.x;
        outer.y = inner.y = centre.y;
        dials_.emplace(*this, game_, DialMember{centre, 0.3, TickAtRelease::stops, normalisation_});
        record_.dials = &*dials_;
        dials_->circle(view(), 200, 1, outer);
        dials_->circle(view(), 100, 2, inner);
        dials_->accepts = [this] { return record_.accepting; };
        dials_->turned = [this, &inner](const TurnStep& step) {
            ++record_.turnSteps;
            record_.broughtInTurn = record_.broughtInTurn || step.broughtInTurn;
            if (step.ringIndex == 1)
                inner.rotation -= 2 * step.swept;
        };
        dials_->released = [this, &outer](int ring) {
            record_.releases.push_back(ring);
            record_.outerAtRelease.push_back(outer.rotation);
        };
    }

private:
    Game& game_;
    Record& record_;
    Normalisation normalisation_;
    std::optional<TurningDials> dials_;
};

class TurningDialsTest : public ::testing::Test {
protected:
    explicit TurningDialsTest(Normalisation normalisation = Normalisation::atRelease)
        : player(withScreen(normalisation)) {
        player.engine().scenes().go("scene_test_dials");
        player.wait(100ms);
    }

    Player::Options withScreen(Normalisation normalisation) {
        Player::Options options;
        options.defineScenes = [this, normalisation](Game& game) {
            game.engine.scenes().define("scene_test_dials", [this, &game, normalisation] {
                return std::make_unique<DialsScreen>(game, record, normalisation);
            });
        };
        return options;
    }

    double rotationOf(std::string_view name) { return player.find(name)->rotation; }
    int ticks() {
        int count = 0;
        for (const auto& played : player.audio().played())
            count += played.path.ends_with("tick_3.mp3") && played.channel == record.dials->tickChannel();
        return count;
    }

    Record record;
    Player player;
};

TEST_F(TurningDialsTest, EachDialTurnsFromItsOwnBandAndTheTouchStaysWithIt) {
    // From the inner disc, out across the outer dial's band: only the inner turns.
    turnDial(player, centre, 60, 0, 90);
    EXPECT_NEAR(rotationOf("inner"), 90, 1e-9);
    EXPECT_DOUBLE_EQ(rotationOf("outer"), 20);
    // From the outer band, with the coupled inner turning twice as far back.
    turnDial(player, centre, 150, 90, -45);
    EXPECT_NEAR(rotationOf("outer"), 335, 1e-9);  // 20 - 45, brought within a turn at the release
    EXPECT_NEAR(rotationOf("inner"), 180, 1e-9);
    EXPECT_EQ(record.releases, (std::vector<int>{2, 1}));
    // Beyond the outer dial the touch falls through to what lies below.
    turnDial(player, centre, 250, 0, 90);
    EXPECT_EQ(record.touchesBelow, 1);
    EXPECT_EQ(record.releases.size(), 2u);
}

TEST_F(TurningDialsTest, AFullTurnComesBackWithinOneTurnToWhereItStarted) {
    turnDial(player, centre, 150, 170, 360);
    EXPECT_NEAR(rotationOf("outer"), 20, 1e-9);
    turnDial(player, centre, 150, 170, -720);
    EXPECT_NEAR(rotationOf("outer"), 20, 1e-9);
    ASSERT_EQ(record.outerAtRelease.size(), 2u);
    for (double angle : record.outerAtRelease) {
        EXPECT_GE(angle, 0);
        EXPECT_LE(angle, 360);
    }
}

TEST_F(TurningDialsTest, TheTickRepeatsWhileTurningAndStopsAtTheRelease) {
    turnDial(player, centre, 150, 0, 20, Lift::heldDown, 77);
    EXPECT_EQ(ticks(), 1);
    EXPECT_EQ(player.audio().playingOn(record.dials->tickChannel()), "audio/sfx/tick_3.mp3");
    player.wait(2000ms);  // the tick has run out: the next move starts another
    turnDial(player, centre, 150, 20, 20, Lift::ended, 77, Finger::alreadyDown);
    EXPECT_EQ(ticks(), 2);
    EXPECT_EQ(player.audio().playingOn(record.dials->tickChannel()), "");
}

TEST_F(TurningDialsTest, OneDialAtATimeAndNoneWhenTheScreenRefuses) {
    // A second finger while the outer dial is held turns nothing, and takes nothing below.
    turnDial(player, centre, 150, 0, 30, Lift::heldDown, 51);
    turnDial(player, centre, 60, 0, 90, Lift::ended, 52);
    EXPECT_DOUBLE_EQ(rotationOf("inner"), -60);  // the coupling's only
    EXPECT_EQ(record.touchesBelow, 0);
    // A cancelled touch lets the dial go as a lifted finger does.
    turnDial(player, centre, 150, 30, 10, Lift::cancelled, 51, Finger::alreadyDown);
    EXPECT_EQ(record.releases, (std::vector<int>{1}));
    EXPECT_FALSE(record.dials->isHeld());
    // Refused, or switched off, the dials stay.
    record.accepting = false;
    turnDial(player, centre, 150, 0, 30);
    record.accepting = true;
    record.dials->setLive(false);
    turnDial(player, centre, 60, 0, 30);
    EXPECT_NEAR(rotationOf("outer"), 60, 1e-9);
    EXPECT_EQ(record.releases.size(), 1u);
    EXPECT_EQ(record.touchesBelow, 1);  // switched off, the circles let the touch through
}

class TurningDialsEveryStep : public TurningDialsTest {
protected:
    TurningDialsEveryStep() : TurningDialsTest(Normalisation::everyTurnStep) {}
};

TEST_F(TurningDialsEveryStep, AnAngleThatLeavesTheTurnComesBackAtOnce) {
    turnDial(player, centre, 150, 0, -30, Lift::heldDown, 60);
    EXPECT_NEAR(rotationOf("outer"), 350, 1e-9);
    EXPECT_TRUE(record.broughtInTurn);
    EXPECT_TRUE(record.releases.empty());
    turnDial(player, centre, 150, -30, 10, Lift::ended, 60, Finger::alreadyDown);
    EXPECT_NEAR(DialDrag::distance(rotationOf("outer"), 0), 0, 1e-9);
    EXPECT_EQ(record.releases, (std::vector<int>{1}));
}

}  // namespace
}  // namespace velmoria::game
