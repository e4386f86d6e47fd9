// The engine: one display list, one clock, one scene manager, the audio channels and the machine's
// services, driven by the platform (or a test) through a few calls: advance the clock, pass input,
// draw when asked to.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "engine/display.hpp"
#include "engine/files.hpp"
#include "engine/input.hpp"
#include "engine/render.hpp"
#include "engine/scenes.hpp"
#include "engine/schedule.hpp"
#include "engine/scope.hpp"
#include "engine/services.hpp"
#include "engine/widgets.hpp"

namespace velmoria::engine {

// The machine's services the engine is built on; they outlive the engine.
struct Machine {
    Files& files;
    Assets& assets;
    TextShaper& text;
    AudioDevice& audio;
    System& system;
    Capture& capture;
};

// A picture, sound or font the game needs is not among its files.
class MissingAsset : public std::runtime_error {
public:
    explicit MissingAsset(const std::string& path)
        : std::runtime_error("missing asset: " + path), path_(path) {}
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// The content area (1024 by 768 units) scaled evenly to fill the window, overflow cropped equally
// on both sides.
struct Viewport {
    Size content{1024, 768};
    Size pixels{1024, 768};
    double scale = 1;              // pixels per content unit
    Box visible{0, 0, 1024, 768};  // the part of the content area on screen

    static Viewport fit(Size content, Size pixels);
    double left() const { return visible.x; }
    double top() const { return visible.y; }
    double right() const { return visible.x + visible.width; }
    double bottom() const { return visible.y + visible.height; }
    Point toContent(Point pixel) const;
    Point toPixels(Point content) const;
};

struct AlertButton {
    std::string label;
};

// The studio draws pictures at one and a half pixels for each content unit, so that they stay sharp
// on large screens; the world map's pictures have one pixel a unit.
double pixelsPerUnit(std::string_view path);

class Engine {
public:
    explicit Engine(Machine machine, Size content = {1024, 768});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // --- Time ---
    Milliseconds now() const { return schedule_.now(); }
    // Runs everything due up to `time` in order, each at its own due time.
    void advanceTo(Milliseconds time);
    // When the platform must wake next: now while something moves, else the next due step.
    std::optional<Milliseconds> nextWake() const;

    // --- Display ---
    // The root of the display list: the scene layers first, then what the game adds above them.
    Group& stage() const { return *stage_; }
    const Viewport& viewport() const { return viewport_; }
    // The first object of that name on the stage or in an alert.
    DisplayObject* find(std::string_view name) const;
    // The platform reports the window's drawable size in pixels.
    void resize(Size pixels);

    // A picture at its size in content units (see pixelsPerUnit), or at the size given.
    Picture& newPicture(Group& parent, std::string_view path);
    Picture& newPicture(Group& parent, std::string_view path, Size size);
    // A picture the game saved itself (a postcard, a capture); nothing when it cannot be read.
    Picture* newSavedPicture(Group& parent, Folder folder, std::string_view name);
    Text& newText(Group& parent, std::string text, TextStyle style);
    // A frame sheet of equal frames read from a picture: its columns follow from the picture's width.
    FrameSheet frameSheet(std::string_view path, Size frameSize, int frameCount);
    Sprite& newSprite(Group& parent, FrameSheet sheet, FrameSequence sequence);
    Button& newButton(Group& parent, ButtonOptions options);
    ScrollView& newScrollView(Group& parent, Size size);
    // In pixels, as the file holds it; and in content units, as the game draws it.
    std::optional<Size> pictureSize(std::string_view path) const;
    std::optional<Size> pictureUnits(std::string_view path) const;

    // Draws the stage and, above it, any alert.
    void draw(Renderer& renderer);
    // True when something changed since the last draw.
    bool needsDraw() const { return needsDraw_; }
    void requestDraw() { needsDraw_ = true; }

    // --- Input ---
    void touch(TouchInput input);
    // True when a listener consumed the key.
    bool key(const KeyEvent& event);
    void wheel(const WheelEvent& event);
    void system(SystemEvent event);
    // The objects that a touch at the point reaches, topmost first (with listeners or not).
    std::vector<DisplayObject*> objectsAt(Point point) const;
    // Touches blocked for everything below the top of the stage (an alert is up or a scene is changing).
    bool isTouchBlocked() const;

    // --- Scenes, audio and the machine ---
    Scenes& scenes() { return *scenes_; }
    Audio& audio() { return audio_; }
    Files& files() const { return machine_.files; }
    Assets& assets() const { return machine_.assets; }
    System& machineSystem() const { return machine_.system; }
    const TextShaper& textShaper() const { return machine_.text; }
    // Writes the object as seen on screen to a PNG in the folder.
    bool capturePng(const DisplayObject& object, Folder folder, std::string_view name) const;
    // The game's own scope, for the few things that outlive scenes (delayed music, a requested popup).
    Scope& gameScope() { return *gameScope_; }

    // Shows a modal alert in the game's window; the answer is the index of the chosen button.
    // "escape" and "back" choose the last button, "enter" the first.
    void alert(std::string title, std::string message, std::vector<AlertButton> buttons,
               std::function<void(std::size_t)> answer);
    bool isAlertShown() const { return alertLayer_->count() > 0; }
    // Takes the alert down unanswered: its question was about a screen that is going.
    void dismissAlert();

    // --- For scopes ---
    ScopeId newScopeId() { return nextScopeId_++; }
    void endScope(ScopeId scope);
    Schedule& schedule() { return schedule_; }
    void addKeyListener(ScopeId scope, KeyHandler handler);
    void addWheelListener(ScopeId scope, WheelHandler handler);
    void addSystemListener(ScopeId scope, SystemHandler handler);
    void addResizeListener(ScopeId scope, ResizeHandler handler);
    void setFocus(ScopeId scope, DisplayObject& object, TouchId touch);
    void releaseFocus(TouchId touch);
    DisplayObject* focusOf(TouchId touch) const;

private:
    class EventScope;
    template <class Handler>
    struct RuntimeListener {
        ScopeId scope;
        std::uint64_t order;
        Handler handler;
    };
    struct Focus {
        ScopeId scope;
        Handle<> object;
    };
    struct ActiveTouch {
        Point start;
    };
    bool deliverTouch(const TouchEvent& event, Point point);
    void answerAlert(std::size_t index);
    void updateSprites();

    Machine machine_;
    Viewport viewport_;
    Schedule schedule_;
    Audio audio_;
    std::unique_ptr<Group> stage_;
    std::unique_ptr<Group> alertLayer_;
    std::unique_ptr<Scenes> scenes_;
    std::unique_ptr<Scope> gameScope_;
    bool needsDraw_ = true;
    int eventDepth_ = 0;
    ScopeId nextScopeId_ = 1;
    std::uint64_t nextListenerOrder_ = 1;
    std::vector<RuntimeListener<KeyHandler>> keyListeners_;
    std::vector<RuntimeListener<WheelHandler>> wheelListeners_;
    std::vector<RuntimeListener<SystemHandler>> systemListeners_;
    std::vector<RuntimeListener<ResizeHandler>> resizeListeners_;
    std::map<TouchId, Focus> focus_;
    std::map<TouchId, ActiveTouch> touches_;
    std::vector<Handle<Sprite>> sprites_;
    std::vector<std::unique_ptr<DisplayObject>> retired_;
    std::function<void(std::size_t)> alertAnswer_;
    std::size_t alertButtonCount_ = 0;
};

}  // namespace velmoria::engine
