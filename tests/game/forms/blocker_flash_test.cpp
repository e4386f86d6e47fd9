// A puzzle's touch blocker keeps touches off its pieces only while it is on; the lamp flash bursts,
// turns and fades on its times, and a second burst cuts the first short.
#include <gtest/gtest.h>

#include <memory>

#include "game/forms/flash.hpp"
#include "game/forms/touch_blocker.hpp"
#include "support/engine_harness.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

class LampScreen final : public engine::Scene {
public:
    explicit LampScreen(engine::Engine& engine, int& pieceTouches)
        : Scene(engine), pieceTouches_(pieceTouches) {}
    void create(const engine::Parameters&) override {
        auto& piece = view().add<engine::Rectangle>(100, 100);
        piece.x = 300;
        piece.y = 300;
        piece.addTouchListener([this](const engine::TouchEvent& event) {
            // The comparison adds 1 for the began phase and 0 for any other, so one tap counts
            // once although its lift also reaches the listener.
            pieceTouches_ += event.phase == engine::TouchPhase::began;
            return true;
        });
        // Centred on the piece and twice its size, so a tap at 300, 300 lies inside both; whether
        // the piece hears it depends on the blocker's switch alone.
        blocker = std::make_unique<TouchBlocker>(view(), engine::Point{300, 300}, engine::Size{200, 200});
        flash = std::make_unique<Flash>(*this, view(), 0.9);
    }
    std::unique_ptr<TouchBlocker> blocker;
    std::unique_ptr<Flash> flash;

private:
    int& pieceTouches_;
};

class BlockerAndFlash : public ::testing::Test {
protected:
    BlockerAndFlash() {
        auto& scenes = headless.engine().scenes();
        scenes.define("scene_test_lamp", [this] {
            auto made = std::make_unique<LampScreen>(headless.engine(), pieceTouches);
            // The raw pointer is taken before ownership goes to the scene manager; the tests may
            // use it only while that screen lives.
            screen = made.get();
            return made;
        });
        scenes.go("scene_test_lamp");
        headless.advance(100ms);
    }
    testing::HeadlessEngine headless;
    LampScreen* screen = nullptr;
    int pieceTouches = 0;
};

TEST_F(BlockerAndFlash, TheBlockerSwallowsTouchesOnlyWhileOn) {
    headless.tap({300, 300});
    EXPECT_EQ(pieceTouches, 1);
    screen->blocker->switchOn();
    headless.tap({300, 300});
    EXPECT_EQ(pieceTouches, 1);
    screen->blocker->switchOff();
    headless.tap({300, 300});
    EXPECT_EQ(pieceTouches, 2);
}

TEST_F(BlockerAndFlash, ABurstTurnsAndFadesOnItsTimesAndASecondCutsTheFirstShort) {
    auto& picture = screen->flash->picture();
    EXPECT_DOUBLE_EQ(picture.alpha, 0);
    EXPECT_DOUBLE_EQ(picture.xScale, 0.9);
    screen->flash->burst({119, 344});
    EXPECT_DOUBLE_EQ(picture.x, 119);
    headless.advance(300ms);
    EXPECT_DOUBLE_EQ(picture.alpha, 1);
    // The turn runs at 15 degrees a second: 300 ms gives 4.5, and the 30 degrees checked at the
    // end are reached after 2000 ms.
    EXPECT_NEAR(picture.rotation, 4.5, 0.5);
    headless.advance(1200ms);  // 1500 ms: half faded
    EXPECT_NEAR(picture.alpha, 0.5, 0.05);
    screen->flash->burst({906, 344});  // fresh, upright, over the other lamp
    EXPECT_DOUBLE_EQ(picture.rotation, 0);
    // This is 2400 ms after the first burst but 900 ms into the second, so full alpha shows that
    // only the second one's timing counts.
    headless.advance(900ms);  // the first burst's fade-out would have ended by now
    EXPECT_DOUBLE_EQ(picture.alpha, 1);
    headless.advance(2000ms);
    EXPECT_DOUBLE_EQ(picture.alpha, 0);
    EXPECT_DOUBLE_EQ(picture.rotation, 30);
}

TEST_F(BlockerAndFlash, AnEndlessTurnStartsFromUprightEachRound) {
    auto& picture = screen->flash->picture();
    screen->flash->turnForever(800ms, 16000ms);
    headless.advance(12000ms);
    // A round takes 16000 ms, so 12000 ms is three quarters of it, or 270 degrees. After 20000 ms
    // the turn is 4000 ms into its second round, at 90 rather than 450. A wait of 800 ms before
    // turning would cost 18 degrees, far beyond the tolerance.
    EXPECT_NEAR(picture.rotation, 270, 1);
    headless.advance(8000ms);
    EXPECT_NEAR(picture.rotation, 90, 1);
    EXPECT_DOUBLE_EQ(picture.alpha, 1);
    screen->flash->hide();
    EXPECT_DOUBLE_EQ(picture.alpha, 0);
}

}  // namespace
}  // namespace velmoria::game
