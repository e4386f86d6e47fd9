// The desktop's event loop: it sleeps until the next input, timer, tween frame or audio refill,
// passes input to the engine in content units, and draws only when something changed.
#include "platform/desktop.hpp"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <iostream>

#include "platform/assets.hpp"
#include "platform/files.hpp"
#include "platform/openal_audio.hpp"
#include "platform/renderer.hpp"
#include "platform/system.hpp"
#include "platform/text.hpp"

namespace velmoria::platform {
namespace {

// Builds the window, the SDL renderer and the services the engine is constructed with, then drives
// that engine from SDL's event queue. Desktop keeps it all in one Parts record: open fills it in
// order of dependence, turn advances the clock, draws and waits, and handle translates events.
// open must have succeeded before engine, run or turn is used, since they dereference pointers it
// sets. mouseDown pairs a press with its release or cancellation, and suspended pairs a suspend
// with its resume. Clearing running, by a quit event or the system service's callback, ends the
// loop.
constexpr std::string_view windowIcon = "images/objects_core/launch_logo.png";
constexpr Uint64 frameInterval = 16;  // ms between frames while something moves

// PNG capture writes through the renderer into the documents folder.
class RendererCapture final : public engine::Capture {
public:
    RendererCapture(DesktopFiles& files) : files_(files) {}
    // The engine is built with this capture, yet the capture needs the engine's viewport and the
    // renderer, so both arrive later through here. Until then savePng returns false. The pointers
    // are borrowed: Parts owns what they point to.
    void attach(SdlRenderer* renderer, const engine::Engine* engine) {
        renderer_ = renderer;
        engine_ = engine;
    }
    bool savePng(const engine::DisplayObject& object, engine::Folder folder, std::string_view name) override {
        auto path = files_.pathOf(folder, name);
        if (renderer_ == nullptr || !path)
            return false;
        // At the window's density now, though no frame may have been drawn since it changed.
        if (engine_ != nullptr)
            renderer_->setViewport(engine_->viewport());
        return renderer_->savePng(object, path->string());
    }

private:
    DesktopFiles& files_;
    SdlRenderer* renderer_ = nullptr;
    const engine::Engine* engine_ = nullptr;
};

// Four keys get fixed names where SDL's own would differ: Return would come out as "return", not
// "enter". The rest take SDL's name in lower case, so "Left Shift" becomes "left shift"; a key SDL
// cannot name gives an empty string.
std::string keyName(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
            return "escape";
        case SDLK_AC_BACK:
            return "back";
        case SDLK_RETURN:
            return "enter";
        case SDLK_KP_ENTER:
            return "numPadEnter";
        default:
            break;
    }
    std::string name = SDL_GetKeyName(code);
    // The lambda takes an unsigned char because tolower is undefined for negative values, which
    // bytes of a non-ASCII name can be.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}
}  // namespace

struct Desktop::Parts {
    SDL_Window* window = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    std::unique_ptr<FolderAssets> assets;
    std::unique_ptr<PangoText> text;
    std::unique_ptr<DesktopFiles> files;
    std::unique_ptr<DesktopSystem> system;
    std::unique_ptr<engine::AudioDevice> audio;
    std::unique_ptr<RendererCapture> capture;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<SdlRenderer> renderer;
    bool running = true;
    // True from a left press until its release or cancellation; moves and releases count only
    // while it is set.
    bool mouseDown = false;
    bool suspended = false;
    Uint64 startTicks = 0;
    // In milliseconds since startTicks, the same clock as the engine's time, not SDL's raw count.
    Uint64 lastFrame = 0;

    // The engine goes first, as it was built on the services, and the renderer goes while the SDL
    // renderer it was made from still exists. SDL's own objects must be destroyed before SDL_Quit.
    // The null checks matter when open stopped halfway. The members not reset here are freed after
    // this body, so after SDL has shut down.
    ~Parts() {
        engine.reset();
        renderer.reset();
        audio.reset();
        if (sdlRenderer != nullptr)
            SDL_DestroyRenderer(sdlRenderer);
        if (window != nullptr)
            SDL_DestroyWindow(window);
        IMG_Quit();
        SDL_Quit();
    }

    // The drawable's size in pixels, which on a high-density screen is larger than the window's
    // size in points.
    engine::Size pixelSize() const {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(sdlRenderer, &width, &height);
        return {static_cast<double>(width), static_cast<double>(height)};
    }

    // Window points to content units, through the drawable's pixels on a high-density screen.
    engine::Point toContent(int x, int y) const {
        int windowWidth = 1;
        int windowHeight = 1;
        SDL_GetWindowSize(window, &windowWidth, &windowHeight);
        engine::Size pixels = pixelSize();
        // In a window 1024 points wide with a 2048-pixel drawable, x = 100 becomes 100 * 2048 /
        // 1024 = 200 pixels. The max keeps a window reported as zero wide from dividing by zero.
        double pixelX = x * pixels.width / std::max(1, windowWidth);
        double pixelY = y * pixels.height / std::max(1, windowHeight);
        return engine->viewport().toContent({pixelX, pixelY});
    }

    void handle(const SDL_Event& event);
};

Desktop::Desktop() : parts_(std::make_unique<Parts>()) {}
// Defined here because the unique_ptr can delete Parts only where its full definition is known.
Desktop::~Desktop() = default;

engine::Engine& Desktop::engine() {
    return *parts_->engine;
}

// Returns false at the first step the game cannot do without, leaving what was already made to
// ~Parts. A missing icon or sound device does not stop it.
bool Desktop::open(const DesktopOptions& options) {
    Parts& parts = *parts_;
#ifdef __GLIBC__
    // A room's pictures are decoded into large blocks that live until the picture is drawn once;
    // given straight back to the system when freed, they never pile up in the heap between rooms.
    mallopt(M_MMAP_THRESHOLD, 512 * 1024);
#endif
    std::error_code noExecutable;
    // If the link cannot be read, the path is empty and findAssetsFolder goes straight to
    // sourceAssets.
    auto assetsFolder =
        findAssetsFolder(std::filesystem::read_symlink("/proc/self/exe", noExecutable), options.sourceAssets);
    if (!assetsFolder) {
        std::cerr << "velmoria2: cannot find the game's assets folder (looked beside the program and at "
                  << options.sourceAssets.string() << ")\n";
        return false;
    }
    parts.assets = std::make_unique<FolderAssets>(*assetsFolder);

    // Hints come before SDL starts and before the window and renderer are made, so that they are
    // in force by then. The two touch hints stop SDL from turning touches into mouse events and
    // mouse events into touches, which would bring one press to the engine twice.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::cerr << "velmoria2: cannot start the video system: " << SDL_GetError() << '\n';
        return false;
    }
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    parts.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    static_cast<int>(options.windowSize.width),
                                    static_cast<int>(options.windowSize.height),
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (parts.window == nullptr) {
        std::cerr << "velmoria2: cannot open a window: " << SDL_GetError() << '\n';
        return false;
    }
    // The window wears the game's seal, as the desktop entry does.
    if (auto seal = parts.assets->locate(windowIcon)) {
        if (SDL_Surface* icon = IMG_Load(seal->c_str())) {
            SDL_SetWindowIcon(parts.window, icon);
            SDL_FreeSurface(icon);
        }
    }
    // The -1 lets SDL pick the first driver that supports the flags. If no accelerated one with
    // vsync can be had, the second attempt insists only on drawing into textures.
    parts.sdlRenderer = SDL_CreateRenderer(
        parts.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (parts.sdlRenderer == nullptr)
        parts.sdlRenderer = SDL_CreateRenderer(parts.window, -1, SDL_RENDERER_TARGETTEXTURE);
    if (parts.sdlRenderer == nullptr) {
        std::cerr << "velmoria2: cannot draw in the window: " << SDL_GetError() << '\n';
        return false;
    }

    parts.text = std::make_unique<PangoText>();
    parts.files = std::make_unique<DesktopFiles>(FolderPaths::forUser());
    // The callback keeps a reference to Parts, which stays at one heap address for as long as
    // Desktop lives.
    parts.system = std::make_unique<DesktopSystem>(*parts.files, [&parts] { parts.running = false; });
    std::string whyNot;
    parts.audio = openOpenAlAudio(*parts.assets, AudioOutput::speakers, &whyNot);
    // The engine is built from a dereferenced device, so there has to be one even without sound.
    if (!parts.audio) {
        std::cerr << "velmoria2: no sound (" << whyNot << "); playing on in silence\n";
        parts.audio = std::make_unique<engine::SilentAudio>();
    }
    parts.capture = std::make_unique<RendererCapture>(*parts.files);
    // All six services must exist by now, since each pointer is dereferenced here.
    parts.engine = std::make_unique<engine::Engine>(engine::Machine{
        *parts.files, *parts.assets, *parts.text, *parts.audio, *parts.system, *parts.capture});
    parts.renderer =
        std::make_unique<SdlRenderer>(parts.sdlRenderer, *parts.assets, *parts.files, *parts.text);
    parts.capture->attach(parts.renderer.get(), parts.engine.get());

    SDL_DisplayMode mode;
    // The shorter side goes first whichever way the screen is turned: 1920 by 1080 is passed as
    // {1080, 1920}.
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0)
        parts.system->setScreenPixels(
            {static_cast<double>(std::min(mode.w, mode.h)), static_cast<double>(std::max(mode.w, mode.h))});
    // Gives the engine its size in pixels before the first turn asks for its viewport.
    parts.engine->resize(parts.pixelSize());
    // Taken last, so the time spent opening is not counted as game time.
    parts.startTicks = SDL_GetTicks64();
    return true;
}

void Desktop::Parts::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            // The engine hears of the exit before the loop ends; clearing running also stops turn
            // from handling the events still queued.
            engine->system(engine::SystemEvent::exit);
            running = false;
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                // SDL sends this for size changes made by the user and by the program alike.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    engine->resize(pixelSize());
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    // The flag keeps the calls in pairs: a repeated minimise event does not
                    // suspend the engine twice.
                    if (!suspended) {
                        suspended = true;
                        engine->system(engine::SystemEvent::suspend);
                    }
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    // Restoring from maximised is no return from the background.
                    if (suspended) {
                        suspended = false;
                        engine->system(engine::SystemEvent::resume);
                    }
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    engine->requestDraw();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // A press held while the window loses the mouse never sees its release.
                    if (mouseDown) {
                        // With the flag cleared, a release that still arrives later is ignored, so
                        // the engine gets one end for each press.
                        mouseDown = false;
                        engine->touch({engine::mouseTouch, engine::TouchPhase::cancelled, {0, 0}});
                    }
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // A mouse's thumb button is the desktop's back key.
            if (event.button.button == SDL_BUTTON_X1) {
                engine->key({"back", event.type == SDL_MOUSEBUTTONDOWN ? engine::KeyPhase::down
                                                                       : engine::KeyPhase::up});
                break;
            }
            if (event.type == SDL_MOUSEBUTTONUP) {
                // Passes on only the release of a press the engine knows of; other buttons and
                // releases after a cancellation are dropped.
                if (event.button.button == SDL_BUTTON_LEFT && mouseDown) {
                    mouseDown = false;
                    engine->touch({engine::mouseTouch, engine::TouchPhase::ended,
                                   toContent(event.button.x, event.button.y)});
                }
                break;
            }
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                mouseDown = true;
                engine->touch({engine::mouseTouch, engine::TouchPhase::began,
                               toContent(event.button.x, event.button.y)});
            }
            break;
        case SDL_MOUSEMOTION:
            if (mouseDown && event.motion.which != SDL_TOUCH_MOUSEID)
                engine->touch({engine::mouseTouch, engine::TouchPhase::moved,
                               toContent(event.motion.x, event.motion.y)});
            break;
        case SDL_MOUSEWHEEL: {
            int x = 0;
            int y = 0;
            // Asks for the pointer's place in window points, the units toContent expects.
            SDL_GetMouseState(&x, &y);
            // One notch scrolls 40 units; SDL's y grows away from the user, the game's downwards.
            double direction = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
            // With preciseY = 1 the engine gets -40 vertically; if SDL reports the wheel as
            // flipped, direction is -1 and it gets 40. Fractions of a notch scroll in proportion.
            engine->wheel({event.wheel.preciseX * 40 * direction, -event.wheel.preciseY * 40 * direction,
                           toContent(x, y)});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            engine::Size pixels = pixelSize();
            // Finger positions are fractions of the window, so they scale by the pixel size
            // directly: 0.5 on a 2048-pixel width is pixel 1024. toContent would be wrong here, as
            // it takes window points.
            engine::Point point = engine->viewport().toContent(
                {event.tfinger.x * pixels.width, event.tfinger.y * pixels.height});
            engine::TouchPhase phase = event.type == SDL_FINGERDOWN ? engine::TouchPhase::began
                                       : event.type == SDL_FINGERUP ? engine::TouchPhase::ended
                                                                    : engine::TouchPhase::moved;
            // Fingers are touches 1 and up; touch 0 is the mouse.
            engine->touch({static_cast<engine::TouchId>(event.tfinger.fingerId) + 1, phase, point});
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key makes SDL repeat its key-down event; only the first is passed on, so each
            // press gives one down and one up.
            if (event.key.repeat == 0)
                engine->key({keyName(event.key.keysym.sym),
                             event.type == SDL_KEYDOWN ? engine::KeyPhase::down : engine::KeyPhase::up});
            break;
        default:
            break;
    }
}

// Passing untilSomethingHappens lets each turn sleep without a limit of its own. The status is 0
// however the loop was ended.
int Desktop::run() {
    while (isRunning()) turn(untilSomethingHappens);
    return 0;
}

bool Desktop::isRunning() const {
    return parts_->running;
}

bool Desktop::turn(std::chrono::milliseconds longest) {
    Parts& parts = *parts_;
    // Read once, so the engine's time, lastFrame and the wait below share one moment.
    Uint64 ticks = SDL_GetTicks64() - parts.startTicks;
    parts.engine->advanceTo(engine::Milliseconds(static_cast<std::int64_t>(ticks)));
    // Asked after the clock has moved, because advancing can be what makes a new frame necessary.
    const bool drawn = parts.engine->needsDraw();
    if (drawn) {
        // Set again for every frame drawn, so a resize since the last one takes effect.
        parts.renderer->setViewport(parts.engine->viewport());
        parts.renderer->beginFrame();
        parts.engine->draw(*parts.renderer);
        parts.renderer->endFrame();
        SDL_RenderPresent(parts.sdlRenderer);
        parts.lastFrame = ticks;
    }
    // Pictures just off the screen are made ready between frames; while some are on their way
    // the game looks again each frame interval, even when still.
    const bool aheadLeft = parts.renderer->workAhead();
    // With nothing due, a still game sleeps until an event comes (or `longest` has passed).
    std::int64_t timeout = longest.count();
    if (auto wake = parts.engine->nextWake()) {
        // Both times count from startTicks. With ticks = 100, lastFrame = 95 and a wake at 98, due
        // becomes max(98, 95 + 16) = 111 and the wait is 11 ms. A time already past clamps to 0,
        // which handles waiting events without sleeping.
        std::int64_t due = wake->count();
        // While something moves, frames come no faster than the frame interval.
        due = std::max<std::int64_t>(due, static_cast<std::int64_t>(parts.lastFrame + frameInterval));
        // Without a limit from the caller, a wait for a timer is cut to 1000 ms: a wake 4900 ms
        // away just takes several turns to reach. It also keeps the clamp's upper bound from being
        // negative.
        const std::int64_t limit = longest < std::chrono::milliseconds::zero() ? 1000 : longest.count();
        timeout = std::clamp<std::int64_t>(due - static_cast<std::int64_t>(ticks), 0, limit);
    }
    if (aheadLeft && (timeout < 0 || timeout > static_cast<std::int64_t>(frameInterval)))
        timeout = static_cast<std::int64_t>(frameInterval);
    SDL_Event event;
    // A timeout of -1 waits for as long as it takes. Once one event has come, the rest of the
    // queue is emptied too, so a burst of mouse moves leads to one frame rather than one each.
    if (SDL_WaitEventTimeout(&event, static_cast<int>(timeout)) != 0) {
        parts.handle(event);
        while (parts.running && SDL_PollEvent(&event) != 0) parts.handle(event);
    }
    return drawn;
}

}  // namespace velmoria::platform
