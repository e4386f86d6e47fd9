// The submarine's deck hatch, close: a notch for a square key, a locking wheel and a lever. It
// opens in a fixed order, key in, key turned, wheel turned, lever over, each step saved as it is
// made; the open hatch leads down into the dive.
#include "game/scenes/lab/arrival/arrival.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

// The lever swings about its bolt, near its upper right end.
constexpr double leverPivotAcross = 0.82;
constexpr double leverPivotDown = 0.15;
// Centre of the group that holds the wheel and its shadow, which are both placed relative to it.
constexpr engine::Point wheelCentre{497, 296};
constexpr double wheelSqueeze = 0.8;  // the wheel lies flat on the deck, seen from above and in front
// Measured inside the squeezed group, so 10 down becomes 8 on the screen while 10 across stays 10.
constexpr engine::Point wheelShadowOffset{10, 10};

// Four saved steps drive the hatch: key placed, key turned, wheel turned, lever turned. Each touch
// handler checks the step before its own, then reaches its own and animates the change, while
// restore shows the standing result without animation. A new picture or area therefore needs care
// in both places.
class TrailDockHatch final : public SurfaceScene<CloseUp> {
public:
    explicit TrailDockHatch(Game& owner) : SurfaceScene(owner, lab::trailDockHatch, lab::trailDock) {}

private:
    engine::Picture* lever = nullptr;
    engine::Picture* wheel = nullptr;
    engine::Picture* wheelShadow = nullptr;
    engine::Picture* key = nullptr;
    engine::Picture* turnedKey = nullptr;
    engine::Picture* openHatch = nullptr;
    engine::Rectangle* wheelArea = nullptr;
    engine::Rectangle* leverArea = nullptr;
    engine::Rectangle* notchArea = nullptr;
    engine::Rectangle* openHatchArea = nullptr;

    void build() override {
        background();
        waterShimmer({"images/objects/obj_lab_trail_dock_hatch_water_1.jpg",
                      "images/objects/obj_lab_trail_dock_hatch_water_2.jpg",
                      "images/objects/obj_lab_trail_dock_hatch_water_3.jpg",
                      "images/objects/obj_lab_trail_dock_hatch_water_4.jpg"});
        ambienceLoop(Sound::ambienceWaves, 0.4);
        lever = &picture("images/objects/obj_lab_trail_dock_hatch_lever.png");
        // Done before any turning, since the lever's swing in touchLever goes about whatever
        // anchor is set here.
        aboutItsPivot(*lever);
        picture("images/objects/obj_lab_trail_dock_hatch_lever_bolt.png");
        buildWheel();
        key = &picture("images/objects/obj_lab_trail_dock_hatch_key.png", Start::hidden);
        turnedKey = &picture("images/objects/obj_lab_trail_dock_hatch_key_turned.png", Start::hidden);
        openHatch = &picture("images/objects/obj_lab_trail_dock_hatch_hatch_open.png", Start::hidden);
        wheelArea = &areaCentredAt({497, 300}, {200, 170}, [this] { touchWheel(); });
        wheelArea->name = "wheel";
        leverArea = &areaCentredAt({480, 490}, {120, 110}, [this] { touchLever(); });
        leverArea->name = "lever";
        notchArea = &areaCentredAt({650, 365}, {75, 110}, [this] { touchNotch(); });
        notchArea->name = "notch";
        openHatchArea = &areaCentredAt({512, 416}, {440, 330}, [this] { dive(); });
        openHatchArea->name = "openHatch";
        // This area spans x 292 to 732 and y 251 to 581, over the notch, the lever and most of the
        // wheel. It stays off until the lever is turned so that it cannot start a dive early.
        setLive(*openHatchArea, false);
        addBackButton();
    }

    // Moves the anchor from the centre to the bolt and shifts the picture by the same amount, so
    // it looks unmoved. A picture 100 wide and 200 high goes 32 right and 70 up. It assumes a
    // centred anchor to begin with, so a second call would shift the picture again.
    void aboutItsPivot(engine::Picture& picture) {
        const auto size = picture.size();
        picture.x += (leverPivotAcross - 0.5) * size.width;
        picture.y += (leverPivotDown - 0.5) * size.height;
        picture.anchorX = leverPivotAcross;
        picture.anchorY = leverPivotDown;
    }

    // The wheel and its shadow turn together, each about its own centre.
    void buildWheel() {
        auto& holder = group(wheelCentre);
        // The squeeze sits on the group and not on the pictures, so they turn as round shapes and
        // are flattened afterwards. Squeezed one by one, they would turn as tumbling ovals.
        holder.yScale = wheelSqueeze;
        holder.name = "wheelGroup";
        wheelShadow = &pictureIn(holder, "images/objects/obj_lab_trail_dock_hatch_handle_shadow.png",
                                 wheelShadowOffset);
        wheel = &pictureIn(holder, "images/objects/obj_lab_trail_dock_hatch_handle.png");
    }

    void restore() override {
        // The upright key is shown only between placing and turning; after that the turned picture
        // stands in for it. The wheel needs nothing here, as its full turn ends looking as it
        // began.
        setShown(*key, steps.labTrailDockHatchKeyPlaced && !steps.labTrailDockHatchKeyTurned);
        setShown(*turnedKey, steps.labTrailDockHatchKeyTurned);
        setLive(*notchArea, !steps.labTrailDockHatchKeyTurned);
        if (steps.labTrailDockHatchLeverTurned)
            showOpen();
    }

    // Used when the hatch is already open on entry. touchLever switches the same three areas
    // itself but fades the picture in later, so a change to the areas belongs in both.
    void showOpen() {
        setShown(*openHatch, true);
        setLive(*wheelArea, false);
        setLive(*leverArea, false);
        setLive(*openHatchArea, true);
    }

    void touchNotch() {
        // turnKey leaves the notch area live until the next restore, so this check is what stops
        // the key being turned twice.
        if (steps.labTrailDockHatchKeyTurned)
            return;
        if (steps.labTrailDockHatchKeyPlaced)
            return turnKey();
        // placeKey is handed over as a callback, and turning the key then takes a further touch on
        // the notch.
        useItem(
            "square_key", [this] { placeKey(); }, Text::labTrailDockHatchWheelNotch);
    }

    void placeKey() {
        sound(Sound::placeObject7, 0.8);
        setShown(*key, true);
        spend(steps.labTrailDockHatchKeyPlaced, "square_key");
    }

    void turnKey() {
        // Reached before the fades, so a touch during them is already turned away in touchNotch.
        reach(steps.labTrailDockHatchKeyTurned);
        sound(Sound::unlock1, 0.8);
        fadeIn(*turnedKey, 100ms);
        fadeOut(*key, 100ms);
    }

    void touchWheel() {
        if (steps.labTrailDockHatchWheelTurned)
            return say(Text::labTrailDockHatchWheelTurned);
        if (!steps.labTrailDockHatchKeyTurned)
            return locked(Text::handleLocked);
        // The step is reached as the wheel starts, not when it stops, so the lever can be moved
        // during the three seconds of turning.
        reach(steps.labTrailDockHatchWheelTurned);
        sound(Sound::pump_handle, 1, 1);
        tween(*wheel, {.rotation = -360}, 3000ms);
        tween(*wheelShadow, {.rotation = -360}, 3000ms);
    }

    void touchLever() {
        // Refuses both a lever touched too early and one already over, which keeps the opening
        // from running twice.
        if (!steps.labTrailDockHatchWheelTurned || steps.labTrailDockHatchLeverTurned)
            return locked(Text::labTrailDockHatchLeverLocked);
        reach(steps.labTrailDockHatchLeverTurned);
        // The areas change over at once, while the hatch picture waits for the 500 ms swing and
        // then fades in, fully open about 1500 ms after the touch.
        setLive(*wheelArea, false);
        setLive(*leverArea, false);
        setLive(*openHatchArea, true);
        sound(Sound::metalHandle2);
        tween(*lever, {.rotation = -90}, 500ms).then([this] {
            sound(Sound::metalGateOpening);
            fadeIn(*openHatch, 1000ms);
        });
    }

    void locked(Text text) {
        sound(Sound::woodPlace2);
        say(text);
    }
};

}  // namespace

// The class is private to this file, so the scene is made through this function and handed over as
// a plain engine scene that the caller owns.
std::unique_ptr<engine::Scene> makeTrailDockHatch(Game& game) {
    return std::make_unique<TrailDockHatch>(game);
}

}  // namespace velmoria::game
