// The scene manager: events in order, transition effects, parameters, overlays, and a scene that
// takes with it everything it started.
#include <gtest/gtest.h>

#include "support/engine_harness.hpp"

namespace velmoria::engine {
namespace {

// A scene that logs its events and, once shown, starts one of everything a room starts.
class Room final : public Scene {
public:
    // The log is held by reference, so every room made for a test writes to the same list, and the
    // entries of two scenes stand in the order they happened.
    Room(Engine& engine, std::vector<std::string>& log) : Scene(engine), log_(log) {}
    void create(const Parameters& parameters) override {
        // Without a clue the entry ends in a blank, as in "scene_study create ", and the expected
        // lists must keep that blank.
        log_.push_back(name() + " create " + parameters.value("clue", ""));
        auto& floor = view().add<Rectangle>(1024, 768);
        floor.x = 512;
        floor.y = 384;
        floor.name = name() + " floor";
        floor.addTouchListener([this, &floor](const TouchEvent& event) {
            // Only the start of a touch takes the focus. It is tied to the touch's id, so the
            // moves and release that follow belong to the floor for as long as it lives.
            if (event.phase == TouchPhase::began)
                setFocus(floor, event.id);
            log_.push_back(name() + " touched");
            return true;
        });
        // Kept because the did phase of show tweens it, so create must have run before then.
        lamp_ = &view().add<Rectangle>(10, 10);
    }
    void show(Phase phase) override {
        log_.push_back(name() + (phase == Phase::will ? " will show" : " did show"));
        // Each scene is shown in two phases. Without this return everything below would start
        // twice, and the timer, tween and key entries would double.
        if (phase != Phase::did)
            return;
        // These callbacks capture the scene itself, so they must not outlive it. They are started
        // through the scene's own methods, which lets them end with it.
        after(1000ms, [this] { log_.push_back(name() + " timer"); });
        tween(*lamp_, {.alpha = 0.0}, 1000ms).then([this] { log_.push_back(name() + " tween"); });
        // The comma operator logs first and then yields true, the listener's answer. The phase of
        // the key is not looked at, so each event makes an entry.
        onKey([this](const KeyEvent&) { return log_.push_back(name() + " key"), true; });
        // The search starts at channel 9 and gives the first free one from there: 9 when nobody
        // holds it, 10 while another scene does.
        int channel = engine().audio().findFreeChannel(9);
        holdChannel(channel);
        engine().audio().play(channel, waves, playForever);
    }
    void hide(Phase phase) override {
        log_.push_back(name() + (phase == Phase::will ? " will hide" : " did hide"));
    }
    SoundId waves = 0;

private:
    std::vector<std::string>& log_;
    Rectangle* lamp_ = nullptr;
};

struct ScenesFixture : ::testing::Test {
    // Must stay above the scenes member, whose initialiser reads the engine from it; members are
    // initialised in the order they are declared.
    testing::HeadlessEngine headless;
    std::vector<std::string> log;
    Scenes& scenes = headless.engine().scenes();
    void SetUp() override {
        // Only factories are registered here; a room is built when it is asked for. Overlays are
        // defined just as scenes are, and it is showOverlay rather than go that makes one an
        // overlay.
        for (const char* name : {"scene_study", "scene_library", "overlays.rate_app", "overlays.postcards"})
            scenes.define(name, [this] { return std::make_unique<Room>(headless.engine(), log); });
    }
};

TEST_F(ScenesFixture, ItNamesTheScenesItCanMakeUntilOneIsForgotten) {
    scenes.forget("scene_library");
    // The names come in alphabetical order, not in the order SetUp defined them.
    EXPECT_EQ(scenes.names(),
              (std::vector<std::string>{"overlays.postcards", "overlays.rate_app", "scene_study"}));
}

TEST_F(ScenesFixture, AChangeRunsTheEventsInOrderAndPassesItsParameters) {
    // With no effect the change is over when go returns, which is why "scene_study did show" comes
    // before anything of the library.
    scenes.go("scene_study");
    scenes.go("scene_library", {Effect::crossFade, 400ms}, {{"clue", "clue_map"}});
    EXPECT_EQ(scenes.currentName(), "scene_library")
        << "the new name is there as soon as the change is asked";
    // Exactly the length of the effect is enough: both did events must have run by its last
    // millisecond.
    headless.advance(400ms);
    EXPECT_EQ(log, (std::vector<std::string>{"scene_study create ", "scene_study will show",
                                             "scene_study did show", "scene_library create clue_map",
                                             "scene_study will hide", "scene_library will show",
                                             "scene_study did hide", "scene_library did show"}));
    EXPECT_EQ(scenes.current()->parameters()["clue"], "clue_map");
}

TEST_F(ScenesFixture, AScenesTimersTweensListenersFocusAndChannelsEndWithIt) {
    scenes.go("scene_study");
    headless.press({512, 384});  // the study's floor takes the touch's focus
    headless.advance(500ms);
    // Should there be no scene, 0 makes the check below fail instead of passing by chance.
    int channel = scenes.current() != nullptr ? headless.engine().audio().findFreeChannel(9) : 0;
    EXPECT_EQ(channel, 10) << "the study holds channel 9";
    scenes.go("scene_library");
    // Drops the create, show and hide entries of the change, so that what follows can only come
    // from later events.
    log.clear();

    // The library's floor covers this point too, yet the expected log has no touch: one that began
    // on the old scene is not handed to the new one.
    headless.moveTo({100, 100});  // the focused floor is gone: nobody hears it
    headless.release({100, 100});
    headless.advance(2000ms);
    headless.key("escape");
    // Searching backwards from position 0 can match only at the start, so this tests that the
    // entry does not begin with the study's name.
    for (const std::string& entry : log) EXPECT_EQ(entry.rfind("scene_study", 0), std::string::npos) << entry;
    // The timer and tween are both due 1000 ms after the library showed and run in the order they
    // were started. One call to key gives two key entries.
    EXPECT_EQ(log, (std::vector<std::string>{"scene_library timer", "scene_library tween",
                                             "scene_library key", "scene_library key"}));
    EXPECT_TRUE(headless.engine().audio().isHeld(9)) << "the library holds the channel the study let go";
    EXPECT_FALSE(headless.engine().audio().isHeld(10));
}

TEST_F(ScenesFixture, AnAlertAskedOnAScreenGoesUnansweredWhenTheScreenChanges) {
    scenes.go("scene_study");
    bool answered = false;
    headless.engine().alert("Exit?", "", {{"Cancel"}, {"Exit"}}, [&](std::size_t) { answered = true; });
    scenes.go("scene_library", {Effect::crossFade, 400ms});
    headless.advance(400ms);
    // The alert goes with the screen it was asked on, so the escape that follows has no question
    // left to answer.
    EXPECT_FALSE(headless.engine().isAlertShown());
    headless.key("escape");
    EXPECT_FALSE(answered) << "the study has ended: its question must not be answered";
    EXPECT_EQ(log.back(), "scene_library key") << "the key reaches the new screen";
}

TEST_F(ScenesFixture, GameTimersOutliveScenes) {
    scenes.go("scene_study");
    bool popupAsked = false;
    // Asked of the game's scope and not the scene's, so the change below does not cancel it.
    headless.engine().gameScope().after(500ms, [&] { popupAsked = true; });
    scenes.go("scene_library");
    headless.advance(500ms);
    EXPECT_TRUE(popupAsked);
}

TEST_F(ScenesFixture, SlidesMoveBothScenesTogetherAndBlockTouchesMeanwhile) {
    scenes.go("scene_study");
    // Valid only while the old scene is still sliding out; it must not be read once the change is
    // over.
    Group& study = scenes.current()->view();
    scenes.go("scene_library", {Effect::slideLeft, 850ms});
    Group& library = scenes.current()->view();
    // Half of 850 ms, so each view has gone half of the 1024 width: the study from 0 to -512, the
    // library from 1024 to 512.
    headless.advance(425ms);
    EXPECT_NEAR(study.x, -512, 1e-9);
    EXPECT_NEAR(library.x, 512, 1e-9);
    // The library's floor now spans 512 to 1536, so this point lies on it. Silence here means the
    // touch was blocked, not that it missed.
    headless.press({700, 384});
    EXPECT_EQ(std::count(log.begin(), log.end(), "scene_library touched"), 0)
        << "no touch reaches a changing scene";
    headless.advance(425ms);
    EXPECT_EQ(library.x, 0);
    headless.press({700, 384});
    EXPECT_EQ(std::count(log.begin(), log.end(), "scene_library touched"), 1);
}

TEST_F(ScenesFixture, EachEffectEndsWithTheNewSceneInPlace) {
    for (Effect effect : {Effect::fade, Effect::crossFade, Effect::slideRight, Effect::slideUp,
                          Effect::slideDown, Effect::zoom}) {
        // Puts the study back without an effect, so each round starts from a finished change
        // whatever the last effect left.
        scenes.go("scene_study");
        scenes.go("scene_library", {effect, 500ms});
        EXPECT_TRUE(scenes.isChanging());
        headless.advance(500ms);
        Group& view = scenes.current()->view();
        EXPECT_FALSE(scenes.isChanging());
        EXPECT_EQ(view.x, 0);
        EXPECT_EQ(view.y, 0);
        EXPECT_EQ(view.xScale, 1);
        EXPECT_EQ(view.alpha, 1);
        // A single view in the layer shows that the old scene's was taken out.
        EXPECT_EQ(headless.engine().scenes().sceneLayer().count(), 1U);
    }
}

TEST_F(ScenesFixture, AModalOverlayTakesTouchesAndASecondWaitsForTheFirst) {
    scenes.go("scene_study");
    scenes.showOverlay("overlays.postcards", {Effect::fade, 500ms});
    scenes.showOverlay("overlays.rate_app", {Effect::fade, 500ms});
    headless.advance(500ms);
    EXPECT_EQ(scenes.overlayName(), "overlays.postcards");
    log.clear();
    // The study's floor lies under the same point, but only the overlay may log the touch.
    headless.press({512, 384});
    EXPECT_EQ(log, (std::vector<std::string>{"overlays.postcards touched"}));

    scenes.hideOverlay({Effect::fade, 400ms});
    headless.advance(400ms);
    EXPECT_EQ(scenes.overlayName(), "overlays.rate_app");
    EXPECT_EQ(scenes.currentName(), "scene_study") << "the room stays under its overlays";
    scenes.go("scene_library");
    // Checked without advancing the clock: the overlay is gone as soon as go returns, even though
    // its fade had just begun.
    EXPECT_EQ(scenes.overlay(), nullptr) << "a scene change closes the overlay";
}

TEST_F(ScenesFixture, AChangeAskedForDuringAnotherFinishesThatOneFirst) {
    scenes.go("scene_study");
    scenes.go("scene_library", {Effect::fade, 800ms});
    headless.advance(300ms);
    scenes.go("scene_study", {Effect::fade, 800ms});
    // The first change had 500 ms left, but they are not waited for: 800 ms from the second
    // request complete it.
    headless.advance(800ms);
    EXPECT_EQ(scenes.currentName(), "scene_study");
    EXPECT_EQ(scenes.sceneLayer().count(), 1U);
    // Cut short, the library must still get each did event, and get it once.
    EXPECT_EQ(std::count(log.begin(), log.end(), "scene_library did show"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "scene_library did hide"), 1);
}

// A door that leaves its room from its own listener and then still looks at its room.
class Doorway final : public Scene {
public:
    using Scene::Scene;
    void create(const Parameters&) override {
        auto& door = view().add<Rectangle>(200, 400);
        door.x = 512;
        door.y = 384;
        door.addTouchListener([this, &door](const TouchEvent&) {
            engine().scenes().go("scene_library");
            door.alpha = 0.5;  // the room and its door are still there until this touch is over
            // Writes to the scene and not just its view, so the scene object itself must outlive
            // the listener that left it.
            knocks_ += 1;
            return true;
        });
    }

private:
    int knocks_ = 0;
};

TEST_F(ScenesFixture, ASceneMayLeaveFromItsOwnListener) {
    scenes.define("scene_doorway", [this] { return std::make_unique<Doorway>(headless.engine()); });
    scenes.go("scene_doorway");
    headless.press({512, 384});
    EXPECT_EQ(scenes.currentName(), "scene_library");
    EXPECT_EQ(scenes.sceneLayer().count(), 1U) << "the doorway is gone once the touch is over";
}

}  // namespace
}  // namespace velmoria::engine
