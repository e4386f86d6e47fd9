// What every room and close-up of the game shares: its picture built from the studio's places,
// restored from the steps, doors, edges, stairs, close-ups, pickups and item use, the sequences
// that play in it, and how it is left. A scene's own file holds only what is special to it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scenes.hpp"
#include "game/forms/ambience.hpp"
#include "game/forms/footsteps.hpp"
#include "game/forms/outdoors.hpp"
#include "game/forms/perched_birds.hpp"
#include "game/forms/places.hpp"
#include "game/forms/room_part.hpp"
#include "game/forms/time_warp.hpp"
#include "game/game.hpp"

namespace velmoria::game {

// What the scene manager and the resume point need to know of a scene.
struct SceneInfo {
    std::string_view name;
    std::string_view music = "main";           // the music type saved with the resume point
    std::string_view mapKey;                   // "" for close-ups, which mark no place on the map
    bool Steps::*fastTravelTooltip = nullptr;  // the step of a room that offers fast travel
};

// How a picture starts: part of the room as it is, or of a later (or earlier) state.
enum class Start { shown, hidden };

// A door's picture either fades out over a background that shows the door open, or fades in
// over a background that shows it shut.
enum class DoorPicture { closedFadesOut, openFadesIn };

// What an item other than the right one gets at a place: the wrong-item line, or the place's
// own descriptive text, as for every item but the right one at the statue or the ship.
enum class OtherItems { wrongItemLine, placeText };

enum class Side { left, right };

// The ways from one scene to the next.
enum class Way { fade, fadeWhite, slideLeft, slideRight, slideUp, slideDown };
enum class Floor { up, down };

// Whether a cut-scene that plays when the room is shown locks it (display hidden, touch areas
// off) as the scenes before it left it in unbroken play, or plays over a live room. A hop of the
// crystal ball only switches the touch areas off: the display stays as the conversation left it.
enum class LinkLock { lockRoom, liveRoom, lockAreas };

// What a line in the message bar does when the scene it was shown in is left: put away with the
// scene, as nearly everywhere, or left to run out its time over the next one.
enum class LeftMessage { putAway, runsOut };

// The Continue of a conversation in a room: the picture with its English lettering and, at the same
// place, the embossed word for every other language. Both start hidden; only the one the language
// shows is ever faded in, so only that one takes touches.
struct ContinueControl {
    engine::Picture* picture = nullptr;
    engine::Text* label = nullptr;
    bool english = true;

    engine::DisplayObject& shown() const;
    void hide();
    void place(engine::Point at);
};

class Room : public engine::Scene {
public:
    Room(Game& owner, SceneInfo info);

    void create(const engine::Parameters& parameters) final;
    void show(engine::Phase phase) final;
    void hide(engine::Phase phase) final;

    const SceneInfo& info() const { return info_; }

    // The touch areas and item pictures the room built, for the room itself and for tests.
    engine::Group& room() const { return *room_; }

protected:
    // The scene's own parts, called in this order on every visit.
    virtual void build() = 0;  // pictures, items, touch areas
    virtual void restore() {}  // the picture as the steps say, before it comes on screen
    virtual void arrived() {}  // on screen, before the resume point: cut-scene links
    virtual void leaving() {}  // about to leave: the room's own loops
    virtual LeftMessage leftMessage() const { return LeftMessage::putAway; }

    // The game's records and modules, by their plain names.
    Game& game;
    Steps& steps;
    Settings& settings;

    // --- Building ---
    // The room's picture: "images/scenes/<scene>.png" where the room has a transparent sky (the
    // drifting clouds show through it), else the ".jpg".
    engine::Picture& background();
    // A picture where the studio placed it, or centred on the content area when the places file
    // does not list it (full-size patches).
    engine::Picture& picture(const std::string& path, Start start = Start::shown);
    // A picture centred at a fixed point of the room.
    engine::Picture& pictureAt(const std::string& path, engine::Point centre, Start start = Start::shown);
    // An item picture, carrying its item id, where the studio placed it or at a fixed point.
    engine::Picture& item(std::string id, Start start = Start::shown);
    engine::Picture& itemAt(std::string id, engine::Point centre, Start start = Start::shown);
    // The group that holds the room's pictures and areas (a room may move it, as the basement does).
    engine::Group& group(engine::Point at = {});
    // A picture at its size in units inside a group of the room, centred at a point of the group.
    engine::Picture& pictureIn(engine::Group& into, const std::string& path, engine::Point centre = {},
                               Start start = Start::shown);
    // A scaled copy of a puzzle as it was left, drawn with pictureIn from the puzzle's saved state.
    // It takes no touches: the room's area over it does.
    engine::Group& miniature(engine::Point centre, double scale);
    // A frame animation where the studio placed its sheet (or its box of that name), not yet playing.
    engine::Sprite& sprite(const std::string& sheet, engine::Size frameSize, int frameCount,
                           engine::FrameSequence sequence, Start start = Start::shown);
    // A conversation's Continue at a fixed point, answering a touch on either of its two with the action.
    ContinueControl continueControl(engine::Point at, std::function<void()> action);
    // An invisible touch area over the studio's box of that name, or over a fixed box.
    engine::Rectangle& area(std::string_view boxName, std::function<void()> onTouch);
    engine::Rectangle& areaAt(engine::Box box, std::function<void()> onTouch, double tilt = 0);
    engine::Rectangle& areaCentredAt(engine::Point centre, engine::Size size, std::function<void()> onTouch,
                                     double tilt = 0);
    // Answers touches on an object that is not an area (an item picture, a tile).
    void onTouch(engine::DisplayObject& object, std::function<void()> action);
    // Follows a touch that begins on the object wherever it goes; a cancelled touch counts as
    // ended, so a piece is never left half-dragged.
    struct Drag {
        std::function<void(engine::Point)> began;
        std::function<void(engine::Point)> moved;
        std::function<void(engine::Point)> ended;
    };
    void onDrag(engine::DisplayObject& object, Drag drag);
    // On screen and not being left: touches and keys act.
    bool isLive() const { return live_; }
    // The back or escape key going down while the room is live. What stands open over the room takes
    // the key first and closes (the hint dialog, the postcard maker, which holds the room's own view
    // while it is up); only then does the room act.
    void onBackKey(std::function<void()> action);

    // --- The shared idioms ---
    // Opens on the first tap and saves its step; later taps walk through.
    void door(engine::Rectangle& area, bool& step, engine::DisplayObject& picture, DoorPicture kind,
              std::function<void()> walkThrough);
    // A tall strip along the edge that slides to the neighbour on that side.
    // Where the art gives no box of that name, a strip along the visible edge. A room entered like
    // a close-up may leave by its edge another way (the top bedroom fades).
    engine::Rectangle& edge(Side side, std::string_view neighbour, std::string_view boxName = "",
                            std::optional<Way> way = std::nullopt);
    // Footsteps and a slide to the floor above or below.
    void stairs(engine::Rectangle& area, Floor floor, std::string_view room);
    // Taps on the picture take the item: the text, into the satchel (saved), then its step (saved).
    void pickup(engine::Picture& itemPicture, bool& step, Text text, std::function<void()> then = {});
    // The same for an item that can be taken only at times (still falling, not yet in reach): a
    // touch at any other time is swallowed and does nothing.
    void pickupWhen(std::function<bool()> takeable, engine::Picture& itemPicture, bool& step, Text text);
    // What every pickup does: the text, the item into the satchel (saved), then its step (saved).
    void take(engine::Picture& itemPicture, bool& step, Text text);
    // The right item gives the effect; others give the wrong-item line or the place's text;
    // nothing in hand gives the place's text.
    void useItem(std::string_view id, const std::function<void()>& effect, Text placeText,
                 OtherItems others = OtherItems::wrongItemLine);
    bool holding(std::string_view id) const;
    bool holdingAnything() const;
    // An item used up: its step saved first, then the item taken from the satchel, so that a stop
    // between the two writes never costs the player the item without its effect.
    void spend(bool& step, std::string_view id);
    // A step reached and saved at once.
    void reach(bool& step);
    void say(Text text);
    // For as long as given (a line of a conversation stays up until the next one).
    void say(Text text, engine::Milliseconds time);
    void wrongItem();
    void sound(Sound name, double factor = 1, int loops = 0);
    // The room's own endless sound, on a channel of its own, faded out when the room is left.
    // On the first free effects channel; the same as an ambience loop started at once.
    void loopSound(Sound name, double factor, engine::Milliseconds fadeOutTime = engine::Milliseconds{400});
    void stopLoopSound(engine::Milliseconds fadeOutTime);
    bool isLoopSoundPlaying() const { return loop_ && loop_->isPlaying(); }

    // --- Outdoors: parts that run while the room is on screen and stop by themselves ---
    // A loop whose channel is taken now (call it from build): by default it starts before the room
    // is shown, at the sound volume times the factor; it fades out when the room is hidden.
    AmbienceLoop& ambienceLoop(Sound name, double factor, AmbienceOptions options = {});
    // One bird call 1000 to 5000 ms after the room is about to be shown.
    void randomBirdCall();
    // Clouds behind the room picture: build them before background().
    DriftingClouds& driftingClouds(Clouds colour, double y = 175);
    // The frames, built hidden where the studio placed them, shimmering before the room is shown
    // (or once asked, with Begin::whenAsked).
    WaterShimmer& waterShimmer(const std::vector<std::string>& framePaths,
                               engine::Milliseconds stepTime = engine::Milliseconds{450},
                               ShimmerOrder order = ShimmerOrder::upThenLastFades,
                               Begin begin = Begin::withRoom);
    // Perched birds whose touches fly them off; build them before the touch areas over them.
    PerchedBirds& perchedBirds(PerchedBirdsLayout layout);
    // A time warp's spirals, turning while the room is on screen; build it in drawing order.
    TimeWarpPortal& timeWarp(PortalPlace place = arrivalPortal);
    // An arrival room's touch area over its warp: the harp, then home to the hub by a white fade,
    // the puzzle soundtrack starting there; the display stays as it is. Named "timeWarp".
    engine::Rectangle& timeWarpHome();
    // Any other part of the room's own that must stop with it.
    template <class Part, class... Arguments>
    Part& addPart(Arguments&&... arguments) {
        auto made = std::make_unique<Part>(std::forward<Arguments>(arguments)...);
        Part& part = *made;
        parts_.push_back(std::move(made));
        return part;
    }

    // --- Walking ---
    // A step of that ground (gravel and stone paths a fresh one of five each time) at the factor.
    void footsteps(Footsteps ground, double factor = footstepsFactor);
    // Footsteps, then the way out; nothing once the room is being left.
    void walk(Footsteps ground, Way way, std::string_view scene, double factor = footstepsFactor);
    void walkInto(Footsteps ground, std::string_view scene, engine::Point focus, double scale,
                  double factor = footstepsFactor);

    // --- Pictures by step ---
    static void setShown(engine::DisplayObject& object, bool shown) { object.alpha = shown ? 1 : 0; }
    engine::Tween fadeIn(engine::DisplayObject& object, engine::Milliseconds time, double to = 1);
    engine::Tween fadeOut(engine::DisplayObject& object, engine::Milliseconds time);
    static void setLive(engine::Rectangle& area, bool live) { area.isHitTestable = live; }

    // --- Leaving ---
    // From a touch: refused once the room is being left or a sequence that leaves it runs.
    // A time of zero is the way's own (400 ms for fades, 850 ms for slides).
    void go(Way way, std::string_view scene, engine::Milliseconds time = engine::Milliseconds{0});
    // The same into a scene of another soundtrack: this room's fades out and that one starts after
    // its usual delay (a time warp, the hidden room's way back to the house).
    void go(Way way, std::string_view scene, engine::Milliseconds time, Soundtrack soundtrack);
    void zoomInto(std::string_view scene, engine::Point focus, double scale);
    // The same, with the soundtrack of a puzzle screen taking over from the room's.
    void zoomIntoPuzzle(std::string_view scene, engine::Point focus, double scale);
    // A sequence that ends in a change of scene: from now on the back and escape keys are
    // ignored and nothing in the room can start another change. With LinkLock::lockRoom the room
    // is locked too (display hidden, touch areas off), as most such sequences begin.
    void beginSequenceToScene(LinkLock lockKind = LinkLock::liveRoom);
    // Its last step; with a soundtrack, the swap of go.
    void finishSequence(Way way, std::string_view scene, engine::Milliseconds time = engine::Milliseconds{0});
    void finishSequence(Way way, std::string_view scene, engine::Milliseconds time, Soundtrack soundtrack);
    bool isLeaving() const { return departure_ != Departure::none; }

    // --- Cut-scenes ---
    // The display hidden, the touch areas off; a room hides its back button too.
    virtual void lock();
    virtual void unlock();
    // A cut-scene the room plays once on being shown: its own step is saved before anything moves.
    void playLink(bool& ownStep, LinkLock lockKind, const std::function<void()>& sequence);
    bool isLocked() const { return locked_; }

    // Where the room's pictures and boxes are, from the studio.
    const Places& places() const { return places_; }

private:
    enum class Departure { none, sequence, changing };
    engine::Size naturalSize(std::string_view path) const;
    // This room's soundtrack fades out, the other starts after its usual delay.
    void swapSoundtrack(Soundtrack soundtrack);
    void setAreasLive(bool live);

    SceneInfo info_;
    Places places_;
    engine::Group* room_ = nullptr;
    std::vector<engine::Handle<engine::Rectangle>> areas_;
    std::vector<bool> areaWasLive_;
    bool live_ = false;
    bool onScreen_ = false;  // from its showing until it begins to leave
    bool locked_ = false;
    bool linkRunning_ = false;
    Departure departure_ = Departure::none;
    AmbienceLoop* loop_ = nullptr;
    std::vector<std::unique_ptr<RoomPart>> parts_;
};

}  // namespace velmoria::game
