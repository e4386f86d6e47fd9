// Island trail 3, the last before the lighthouse: a bridge over the water, kept by a troll who
// talks to anyone who sets foot on it, and lets nobody by until he has had something sweet.
#include <array>
#include <optional>
#include <random>

#include "game/forms/talking_face.hpp"
#include "game/scenes/island/fountains/fountains.hpp"
#include "game/scenes/island/fountains/trail_places.hpp"
#include "game/scenes/island/fountains/troll_talk.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;
using engine::Milliseconds;

// A troll's line stays in the message bar until the next replaces it or the talk ends.
constexpr Milliseconds lineTime{9'999'999'999};
// Screen point the head sways about. Pieces carried by the head are placed relative to it, so
// moving it shifts the eyebrows, whose height is set outright from it, along with the swaying.
constexpr engine::Point headCentre{512, 360};
// Both eyebrow heights count upwards from headCentre: with the troll at y 0 they rest at 360 - 110
// = 250 and rise to 360 - 125 = 235 when he gets the honeycomb.
constexpr double eyebrowsAbove = 110;
constexpr double eyebrowsRaisedAbove = 125;
constexpr double wideScreenDrop = 50;
constexpr engine::Point riseFrom{-20, 50};  // where the troll rises from, below and left of his rest
constexpr double continueX = 816;
constexpr double continueAboveBottom = 140;
constexpr double wavesFactor = 0.2;

// A bridge tap either crosses to the lighthouse, once the honeycomb is given, or raises the troll.
// While he is up the four ways are dead and the full-screen give area is live, so taps reach him
// instead. Continue asks continueFrom() for the next step, and every ending goes through close(),
// which gives the ways back after his fade. The talk's place is kept in the saved steps; only the
// show of it lives here.
class Trail3 final : public TrailRoom {
public:
    explicit Trail3(Game& owner) : TrailRoom(owner, island::trail3) {}

private:
    engine::Picture* lighthouseDoorOpen = nullptr;
    std::vector<engine::Rectangle*> ways;
    engine::Group* troll = nullptr;
    engine::Group* head = nullptr;
    engine::Picture* eyesClosed = nullptr;
    engine::Picture* eyebrows = nullptr;
    engine::Picture* mouth = nullptr;
    engine::Rectangle* giveArea = nullptr;
    ContinueControl continueButton;
    engine::Picture* backButton = nullptr;

    // True from the tap that raises him until his fade-out has finished, so it still holds while
    // closing is true.
    bool trollShown = false;
    bool closing = false;
    std::optional<TalkingFace> face;
    // What the opening and the giving have still to do, cancelled by the closing.
    std::vector<engine::Timer> talkPending;
    // Kept apart from the other timers because give() must know whether his first line is still to
    // come.
    engine::Timer openingLine;
    engine::Timer thanksLine;

    void build() override {
        driftingClouds(Clouds::grey);
        background().name = "room";
        waterShimmer({"images/objects/obj_island_trail_3_water_1.jpg",
                      "images/objects/obj_island_trail_3_water_2.jpg",
                      "images/objects/obj_island_trail_3_water_3.jpg",
                      "images/objects/obj_island_trail_3_water_4.jpg"});
        lighthouseDoorOpen =
            &picture("images/objects/obj_island_trail_3_lighthouse_door_open.jpg", Start::hidden);
        ambienceLoop(Sound::ambienceWaves, wavesFactor);
        randomBirdCall();
        buildWays();
        buildTroll();
        buildControls();
    }

    void buildWays() {
        auto& mill = areaCentredAt(
            trail3::millPathCentre, trail3::millPathSize,
            [this] { walk(Footsteps::gravel, Way::slideRight, island::millOutside.name); },
            trail3::millPathTilt);
        mill.name = "millPath";
        // Two boxes share this one way up, as the path is too crooked for one: the upper covers y
        // 160 to 240, the lower y 230 to 320.
        auto up = [this] { walkInto(Footsteps::gravel, island::trail2.name, trail3::trail2Focus, 4); };
        auto& upper = areaAt(trail3::trail2PathUpper, up);
        upper.name = "trail2PathUpper";
        auto& lower = areaAt(trail3::trail2PathLower, up);
        lower.name = "trail2PathLower";
        auto& bridge = areaAt(trail3::bridge, [this] { touchBridge(); });
        bridge.name = "bridge";
        // Everything setWaysLive() switches. A new exit left out of this list could still be used
        // in the middle of a talk.
        ways = {&mill, &upper, &lower, &bridge};
    }

    void buildTroll() {
        troll = &group();
        troll->name = "troll";
        troll->alpha = 0;
        troll->adopt(picture("images/objects/troll/body.png"));
        head = &static_cast<engine::Group&>(troll->adopt(group(headCentre)));
        head->name = "trollHead";
        onTheHead("images/objects/troll/head.png", Start::shown);
        eyesClosed = &onTheHead("images/objects/troll/eyes_closed.jpg", Start::hidden);
        eyebrows = &onTheHead("images/objects/troll/eyebrows.png", Start::shown);
        eyebrows->y = -eyebrowsAbove;
        mouth = &onTheHead("images/objects/troll/mouth_open.jpg", Start::hidden);
        // Made last because it takes references to the head, eyes and mouth built above.
        // leaving(), rise() and close() use it unchecked, so build() has to have run.
        face.emplace(*this, *head, *eyesClosed, *mouth, game.random,
                     TalkingFace::Manner{.blink = 200ms, .sway = engine::Easing::inOutQuad});
    }

    // A piece of the head where the studio drew it with the troll at rest, carried by the head as it
    // sways about its middle.
    engine::Picture& onTheHead(const std::string& path, Start start) {
        auto& made = static_cast<engine::Picture&>(head->adopt(picture(path, start)));
        // The pictures are drawn in screen positions but the head places its children from its own
        // middle, so a piece at x 512 has to become x 0 to stay where it was.
        made.x -= headCentre.x;
        made.y -= headCentre.y;
        return made;
    }

    void buildControls() {
        giveArea = &areaAt({0, 0, 1024, 768}, [this] { touchTroll(); });
        giveArea->name = "give";
        // This area spans the whole 1024 by 768 scene, so it may be live only while the troll is
        // up.
        setLive(*giveArea, false);
        continueButton = continueControl({}, [this] { touchContinue(); });
        backButton = &pictureAt("images/hud/hud_btn_back.png", {}, Start::hidden);
        backButton->name = "backButton";
        backButton->xScale = backButton->yScale = game.device.isWide ? 0.7 : 0.8;
        onTouch(*backButton, [this] { pressBack(); });
        // Both buttons are made at the origin; this puts them in place, and each resize does so
        // again. With screenBottom at 768, Continue stands at y 628 and the back button at y 593.
        placeControls();
        onResize([this] { placeControls(); });
        onBackKey([this] { pressBack(); });
    }

    void placeControls() {
        continueButton.place({continueX, game.geometry.screenBottom - continueAboveBottom});
        backButton->x = game.geometry.screenLeft + (game.device.isWide ? 85 : 60);
        backButton->y = game.geometry.screenBottom - 175;
    }

    void restore() override { setShown(*lighthouseDoorOpen, steps.islandLighthouseOutsideDoorOpen); }

    // The timers' callbacks use this room, so none may fire once it is being left.
    void leaving() override {
        face->stop();
        for (auto& pending : talkPending) pending.cancel();
    }

    // --- The bridge ---

    void touchBridge() {
        if (steps.islandTrail3HoneycombGivenToTroll)
            return walkInto(Footsteps::soft, island::lighthouseOutside.name, trail3::lighthouseFocus, 4, 0.5);
        if (!trollShown && troll->alpha == 0)
            rise();
    }

    void setWaysLive(bool live) {
        for (auto* way : ways) setLive(*way, live);
    }

    // The troll heaves himself up over the parapet and starts talking.
    void rise() {
        trollShown = true;
        closing = false;
        setLive(*giveArea, true);
        setWaysLive(false);
        face->stop();
        eyebrows->y = -eyebrowsAbove;
        eyebrows->xScale = eyebrows->yScale = 1;
        sound(Sound::grunt1, 2);
        setShown(*mouth, true);
        const double restY = game.device.isWide ? wideScreenDrop : 0;
        troll->x = riseFrom.x;
        // He starts 50 lower than his rest: from y 50 to 0 on an ordinary screen, from 100 to 50
        // on a wide one.
        troll->y = restY + riseFrom.y;
        tween(*troll, {.x = 0.0, .y = restY, .alpha = 1.0}, 500ms);
        const auto talk = talkOnTheBridge(steps);
        // The first meeting is recorded at once, the return talk only when its first line is
        // spoken. A return talk closed within the first 500ms therefore leaves the steps as they
        // were.
        if (talk == TrollTalk::firstMeeting) {
            openTalk(steps, talk);
            game.core.saveSteps();
        }
        // The talk is captured rather than asked for again: an early honeycomb sets
        // islandTrail3TrollTextClosed, after which talkOnTheBridge() would answer returnTalk even
        // during a first meeting.
        openingLine = after(500ms, [this, talk] {
            if (talk == TrollTalk::returnTalk) {
                openTalk(steps, talk);
                game.core.saveSteps();
            }
            setShown(*mouth, false);
            speak(talk == TrollTalk::firstMeeting ? Text::islandTrail3Troll1 : Text::islandTrail3TrollReturn1,
                  talk == TrollTalk::firstMeeting ? 6 : 4, Expand::no);
            face->startLiving();
        });
        talkPending.push_back(openingLine);
        // Not cancelled by give(), so Continue still appears for the thanks when the honeycomb
        // comes early. A return talk shows no back button, though the back key closes it too.
        talkPending.push_back(after(1500ms, [this, talk] {
            if (talk == TrollTalk::firstMeeting)
                fadeIn(*backButton, 300ms);
            fadeIn(continueButton.shown(), 300ms);
        }));
    }

    // --- Talking ---

    enum class Expand { no, yes };

    void speak(Text line, int mouthOpenings, Expand expand) {
        game.message.show(game.core.getLangText(line), lineTime);
        if (expand == Expand::yes)
            game.message.expand();
        face->talk(mouthOpenings);
    }

    void touchContinue() {
        const auto step = continueFrom(steps);
        if (!step)
            return;
        sound(Sound::menuButtonClick);
        // Setting the mark is what moves the talk on: the next tap finds this row done and takes a
        // later one.
        reach(steps.*step->mark);
        switch (step->kind) {
            case ContinueStep::Kind::nextLine:
                sound(Sound::chime3);
                return speak(*step->line, step->mouthOpenings, Expand::yes);
            case ContinueStep::Kind::endTalk:
                continueButton.hide();
                return close();
            case ContinueStep::Kind::endThanks:
                continueButton.hide();
                setShown(*backButton, false);
                setLive(*giveArea, false);
                // Waits in talkPending, so a back key pressed within these 300ms drops the harp
                // and closes at once; the thanks are already marked as ended.
                talkPending.push_back(after(300ms, [this] {
                    sound(Sound::harp1, 2);
                    close();
                }));
                return;
        }
    }

    // Taps with an empty hand do nothing, and once the honeycomb is given no item is judged wrong
    // any more.
    void touchTroll() {
        if (steps.islandTrail3HoneycombGivenToTroll)
            return;
        if (holding("honeycomb"))
            return give();
        if (holdingAnything())
            wrongItem();
    }

    void give() {
        // Steps are saved before the item is taken away, and the marks it sets make Continue lead
        // straight to the thanks.
        giveHoneycomb(steps);
        game.core.saveSteps();
        game.inventory.removeItemFromInventory("honeycomb");
        sound(Sound::takeItem, 0.6);
        sound(Sound::harp1, 2);
        tween(*eyebrows, {.y = -eyebrowsRaisedAbove, .xScale = 1.1, .yScale = 1.1}, 300ms);
        // His first line must not come after his thanks; his blinking and swaying still must.
        if (openingLine.isPending()) {
            // In a return talk this also protects the marks: openTalk() would clear two that
            // giveHoneycomb() has just set, and Continue would lead to the second grumble instead
            // of the thanks.
            openingLine.cancel();
            face->startLiving();
        }
        talkPending.push_back(after(200ms, [this] {
            reach(steps.islandTrail3TrollGaveFoodText1Shown);
            speak(Text::islandTrail3TrollGaveFood1, 8, Expand::yes);
        }));
    }

    void pressBack() {
        sound(Sound::menuButtonClick);
        if (!trollShown) {
            game.message.hide();
            return;
        }
        // close() leaves Continue alone, so whoever calls it hides the button first.
        continueButton.hide();
        close();
    }

    // The troll sinks back below the bridge, and the way is the player's again.
    void close() {
        // The back key still works during the fade; without this guard a second press would start
        // the closing over again.
        if (closing)
            return;
        closing = true;
        game.message.hide();
        setShown(*backButton, false);
        setLive(*giveArea, false);
        face->stop();
        for (auto& pending : talkPending) pending.cancel();
        talkPending.clear();
        // If he is closed within 500ms of rising, the rise is still raising his alpha and would
        // fight the fade.
        engine().schedule().cancelTweens(*troll);
        // The ways stay dead until he is gone, so the bridge cannot raise him again halfway
        // through his fade.
        fadeOut(*troll, 500ms).then([this] {
            trollShown = false;
            closing = false;
            game.hud.showControls(Fade::gently);
            setWaysLive(true);
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeTrail3(Game& game) {
    return std::make_unique<Trail3>(game);
}

}  // namespace velmoria::game
