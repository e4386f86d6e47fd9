// The engine's core: the clock, input dispatch by hit-testing, runtime listeners and alerts.
#include "engine/engine.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/picture_size.hpp"

namespace velmoria::engine {

namespace {
// How far a press may wander and still count as a tap, in content units.
constexpr double tapSlop = 12;
}  // namespace

// The larger of the two ratios makes the content cover the whole window. For content 1024 by 768
// in 1920 by 1080 pixels the ratios are 1.875 and 1.40625, so the scale is 1.875, the visible part
// is 1024 by 576, and 96 units are cropped at the top and at the bottom. If any side is zero or
// negative, the default scale of 1 and the default visible box stay, so nothing divides by zero.
Viewport Viewport::fit(Size content, Size pixels) {
    Viewport viewport;
    viewport.content = content;
    viewport.pixels = pixels;
    if (pixels.width <= 0 || pixels.height <= 0 || content.width <= 0 || content.height <= 0)
        return viewport;
    viewport.scale = std::max(pixels.width / content.width, pixels.height / content.height);
    double width = pixels.width / viewport.scale;
    double height = pixels.height / viewport.scale;
    viewport.visible = {(content.width - width) / 2, (content.height - height) / 2, width, height};
    return viewport;
}

// With the 1.875 scale of a 1920 by 1080 window, pixel (960, 540) becomes (0 + 512, 96 + 288), the
// content centre (512, 384). toPixels is the exact reverse.
Point Viewport::toContent(Point pixel) const {
    return {visible.x + pixel.x / scale, visible.y + pixel.y / scale};
}

Point Viewport::toPixels(Point point) const {
    return {(point.x - visible.x) * scale, (point.y - visible.y) * scale};
}

// The window counts as being as large as the content until the first resize. Scenes and the game
// scope receive the engine itself, so they are created in the body, once every member has been
// constructed.
Engine::Engine(Machine machine, Size content)
    : machine_(machine),
      viewport_(Viewport::fit(content, content)),
      audio_(machine.audio),
      stage_(std::make_unique<Group>()),
      alertLayer_(std::make_unique<Group>()) {
    stage_->name = "stage";
    alertLayer_->name = "alerts";
    scenes_ = std::make_unique<Scenes>(*this);
    gameScope_ = std::make_unique<Scope>(*this);
}

// The explicit resets run while all members still exist. Left to implicit destruction, which goes
// in reverse order of declaration, the listener lists would be gone before the scenes and the game
// scope.
Engine::~Engine() {
    // Scenes first, while the stage and the schedule they use are still here.
    scenes_.reset();
    gameScope_.reset();
    alertLayer_.reset();
    stage_.reset();
}

// Counts nested event handling, so what an event retires is destroyed once the outermost is over.
class Engine::EventScope {
public:
    explicit EventScope(Engine& engine) : engine_(engine) { ++engine_.eventDepth_; }
    ~EventScope() {
        // Only the outermost scope clears. A button that answers an alert is moved to retired_
        // while its own listener is still running, and must live until that listener has returned.
        if (--engine_.eventDepth_ == 0) {
            engine_.scenes_->dropRetired();
            engine_.retired_.clear();
        }
    }
    // A copy would lower the depth twice for one increment and clear too early.
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;

private:
    Engine& engine_;
};

void Engine::advanceTo(Milliseconds time) {
    // Due steps may retire objects just as input listeners may, so the clock counts as an event
    // too.
    EventScope event(*this);
    if (schedule_.advanceTo(time))
        needsDraw_ = true;
    // Sprites and audio come after the schedule, because both read the time it has just reached.
    updateSprites();
    machine_.audio.update(schedule_.now());
}

void Engine::updateSprites() {
    // Expired handles must go first, since the loop below dereferences each handle unchecked.
    std::erase_if(sprites_, [](const Handle<Sprite>& sprite) { return !sprite; });
    for (auto& sprite : sprites_)
        if (sprite->advance(now()))
            needsDraw_ = true;
}

// Without a pending draw or running tween, this is the earliest of the schedule, the sprites and
// the audio. With a step due at 500, a sprite change at 480 and no audio update, the answer is
// 480. It is empty when none of them has anything to come.
std::optional<Milliseconds> Engine::nextWake() const {
    if (needsDraw_ || schedule_.hasRunningTweens())
        return now();
    std::optional<Milliseconds> next = schedule_.nextDue();
    auto consider = [&](std::optional<Milliseconds> due) {
        if (due && (!next || *due < *next))
            next = due;
    };
    // Handles may have expired since the last updateSprites, and this const method cannot drop
    // them, so it skips them.
    for (const auto& sprite : sprites_)
        if (sprite)
            consider(sprite->nextChange());
    consider(machine_.audio.nextUpdate());
    return next;
}

void Engine::resize(Size pixels) {
    EventScope scope(*this);
    viewport_ = Viewport::fit(viewport_.content, pixels);
    needsDraw_ = true;
    // Oldest first: the game's geometry is recomputed before the scenes re-place their objects.
    auto listeners = resizeListeners_;
    // The loop runs over a copy because a handler may add or remove listeners. One removed
    // meanwhile is skipped, recognised by its unique order number; one added meanwhile waits for
    // the next resize.
    for (const auto& listener : listeners) {
        bool stillThere = std::any_of(resizeListeners_.begin(), resizeListeners_.end(),
                                      [&](const auto& l) { return l.order == listener.order; });
        if (stillThere)
            listener.handler();
    }
}

// A name present in both trees resolves to the object on the stage.
DisplayObject* Engine::find(std::string_view name) const {
    if (DisplayObject* found = stage_->find(name))
        return found;
    return alertLayer_->find(name);
}

std::optional<Size> Engine::pictureSize(std::string_view path) const {
    return machine_.assets.pictureSize(path);
}

double pixelsPerUnit(std::string_view path) {
    return path.starts_with("images/map/") ? 1.0 : 1.5;
}

std::optional<Size> Engine::pictureUnits(std::string_view path) const {
    auto pixels = pictureSize(path);
    if (!pixels)
        return std::nullopt;
    // A 300 by 150 pixel picture measures 200 by 100 units, or 300 by 150 if its path starts with
    // "images/map/".
    const double density = pixelsPerUnit(path);
    return Size{pixels->width / density, pixels->height / density};
}

// The size is looked up before anything is added, so a missing picture throws and leaves the
// parent unchanged.
Picture& Engine::newPicture(Group& parent, std::string_view path) {
    auto size = pictureUnits(path);
    if (!size)
        throw MissingAsset(std::string(path));
    return parent.add<Picture>(std::string(path), *size);
}

Picture& Engine::newPicture(Group& parent, std::string_view path, Size size) {
    if (!machine_.assets.exists(path))
        throw MissingAsset(std::string(path));
    return parent.add<Picture>(std::string(path), size);
}

Picture* Engine::newSavedPicture(Group& parent, Folder folder, std::string_view name) {
    auto bytes = machine_.files.read(folder, name);
    if (!bytes)
        return nullptr;
    // The size comes from the bytes just read, because the picture is no asset. Unlike newPicture,
    // an unreadable file gives null here, not an exception.
    auto size = pictureSizeFromBytes(*bytes);
    if (!size)
        return nullptr;
    return &parent.add<Picture>(savedPicturePath(folder, name), *size);
}

Text& Engine::newText(Group& parent, std::string text, TextStyle style) {
    return parent.add<Text>(machine_.text, std::move(text), std::move(style));
}

FrameSheet Engine::frameSheet(std::string_view path, Size frameSize, int frameCount) {
    auto size = pictureSize(path);
    if (!size)
        throw MissingAsset(std::string(path));
    // The division is in pixels and drops a partial column: a sheet 512 wide with frames of 100
    // has 5 columns. There is at least one column, even when the frame is wider than the picture
    // or has no width.
    int columns = frameSize.width > 0 ? std::max(1, static_cast<int>(size->width / frameSize.width)) : 1;
    return {std::string(path), frameSize, frameCount, columns};
}

Sprite& Engine::newSprite(Group& parent, FrameSheet sheet, FrameSequence sequence) {
    auto& sprite = parent.add<Sprite>(std::move(sheet), sequence);
    // The group holds the sprite; the engine keeps only a handle, so that updateSprites can
    // advance it for as long as it exists.
    sprites_.emplace_back(sprite);
    return sprite;
}

Button& Engine::newButton(Group& parent, ButtonOptions options) {
    return parent.add<Button>(*this, std::move(options));
}

ScrollView& Engine::newScrollView(Group& parent, Size size) {
    return parent.add<ScrollView>(*this, size);
}

void Engine::draw(Renderer& renderer) {
    // Layers are drawn in this order, so the alert layer must come last to lie on top.
    const std::array<const DisplayObject*, 2> layers{stage_.get(), alertLayer_.get()};
    drawScreen(renderer, layers, viewport_.visible);
    // Until this flag is cleared, nextWake keeps answering "now".
    needsDraw_ = false;
}

bool Engine::capturePng(const DisplayObject& object, Folder folder, std::string_view name) const {
    return machine_.capture.savePng(object, folder, name);
}

// --- Input ---

bool Engine::isTouchBlocked() const {
    return isAlertShown() || scenes_->isChanging();
}

namespace {
// Returns true when the point lies on the object or, for a group, on anything inside it.
bool hitTest(const DisplayObject& object, Point point, const Transform& parentToContent,
             std::vector<DisplayObject*>& hits, bool includeAll, const Group* skipped) {
    // Skipping a group leaves out its whole subtree.
    if (&object == skipped)
        return false;
    Transform toContent = parentToContent * object.transform();
    if (object.kind() == Kind::group) {
        // Nothing inside a hidden or fully transparent group takes touches.
        if (!object.isVisible || object.alpha <= 0)
            return false;
        const auto& group = static_cast<const Group&>(object);
        // The clip box is in the group's own coordinates, so the point is brought there first. A
        // child reaching outside the clip cannot be hit there.
        if (group.clip && !group.clip->contains(toContent.inverse().apply(point)))
            return false;
        bool any = false;
        // Children run from last to first, so the topmost is recorded first. The recursive call
        // must stand before "|| any": the other way round, the first hit would short-circuit the
        // rest and objects below would never be recorded.
        for (std::size_t i = group.count(); i-- > 0;)
            any = hitTest(group.at(i), point, toContent, hits, includeAll, skipped) || any;
        // A group is recorded after its children, so an event reaches the child first and the
        // group only if no child consumed it. A group has no area of its own: without a hit child
        // it is not hit.
        if (any && (includeAll || object.hasListeners()))
            hits.push_back(const_cast<DisplayObject*>(&object));
        return any;
    }
    // isHitTestable lets an invisible object take touches, though not inside a hidden group, which
    // has already returned above.
    bool takesTouches = (object.isVisible && object.alpha > 0) || object.isHitTestable;
    // An object scaled to nothing has no inverse. The zero transform that inverse() gives would
    // move every point to the origin and could report a false hit.
    if (!takesTouches || toContent.determinant() == 0)
        return false;
    if (!object.containsLocal(toContent.inverse().apply(point)))
        return false;
    if (includeAll || object.hasListeners())
        hits.push_back(const_cast<DisplayObject*>(&object));
    // True even when the object has no listeners, so that a parent group with listeners still
    // counts as hit.
    return true;
}
}  // namespace

std::vector<DisplayObject*> Engine::objectsAt(Point point) const {
    std::vector<DisplayObject*> hits;
    hitTest(*alertLayer_, point, Transform{}, hits, true, nullptr);
    // Here the scene layer is searched even while a scene is changing, unlike in deliverTouch.
    if (!isAlertShown())
        hitTest(*stage_, point, Transform{}, hits, true, nullptr);
    return hits;
}

namespace {
template <class Event>
bool deliverInOrder(const std::vector<DisplayObject*>& hits, Event event) {
    // Handles are taken for all hits before the first listener runs, because a listener may
    // destroy objects later in the list. Those are then skipped. Delivery ends at the first
    // listener that returns true.
    std::vector<Handle<>> handles;
    handles.reserve(hits.size());
    for (DisplayObject* hit : hits) handles.emplace_back(*hit);
    for (auto& handle : handles) {
        DisplayObject* object = handle.get();
        if (object == nullptr)
            continue;
        event.target = object;
        if (object->deliver(event))
            return true;
    }
    return false;
}
}  // namespace

bool Engine::deliverTouch(const TouchEvent& event, Point point) {
    std::vector<DisplayObject*> hits;
    if (isAlertShown()) {
        hitTest(*alertLayer_, point, Transform{}, hits, false, nullptr);
    } else {
        // During a scene change the scene layer is left out with everything in it, while of the
        // overlay layer only the group itself is dropped and its children still receive touches.
        const Group* skipped = scenes_->isChanging() ? &scenes_->sceneLayer() : nullptr;
        hitTest(*stage_, point, Transform{}, hits, false, skipped);
        if (scenes_->isChanging())
            std::erase_if(hits, [this](DisplayObject* object) { return object == &scenes_->overlayLayer(); });
    }
    return deliverInOrder(hits, event);
}

void Engine::touch(TouchInput input) {
    EventScope scope(*this);
    needsDraw_ = true;
    TouchEvent event;
    event.id = input.id;
    event.phase = input.phase;
    event.point = input.point;
    if (input.phase == TouchPhase::began) {
        // The touch must be registered before delivery, because setFocus ignores touches that are
        // not in touches_. Any focus left from an earlier touch with the same id is dropped first.
        touches_[input.id] = {input.point};
        focus_.erase(input.id);
        event.start = input.point;
        deliverTouch(event, input.point);
        return;
    }
    auto active = touches_.find(input.id);
    if (active == touches_.end())
        return;  // a release whose press the game never saw
    // The start is copied before a finished touch is erased, as the tap check below still needs
    // it.
    event.start = active->second.start;
    bool finished = input.phase == TouchPhase::ended || input.phase == TouchPhase::cancelled;
    if (finished)
        touches_.erase(active);
    if (auto focus = focus_.find(input.id); focus != focus_.end()) {
        // The handle is copied out because erasing the focus invalidates the iterator. If the
        // focused object is gone, the event goes nowhere.
        Handle<> object = focus->second.object;
        if (finished)
            focus_.erase(focus);
        if (DisplayObject* target = object.get()) {
            event.target = target;
            event.isFocused = true;
            target->deliver(event);
        }
    } else {
        deliverTouch(event, input.point);
    }
    // Only the start and end points are compared. From (100, 100) to (106, 108) is a distance of
    // 10 and a tap; to (110, 110) it is about 14.1 and none. A cancelled touch never taps.
    if (input.phase == TouchPhase::ended &&
        std::hypot(input.point.x - event.start.x, input.point.y - event.start.y) <= tapSlop) {
        // Hits are tested afresh, since the listeners of the release may have changed the stage or
        // raised an alert.
        std::vector<DisplayObject*> hits;
        if (isAlertShown()) {
            hitTest(*alertLayer_, input.point, Transform{}, hits, false, nullptr);
        } else {
            const Group* skipped = scenes_->isChanging() ? &scenes_->sceneLayer() : nullptr;
            hitTest(*stage_, input.point, Transform{}, hits, false, skipped);
        }
        deliverInOrder(hits, TapEvent{input.point, nullptr});
    }
}

namespace {
template <class Listeners, class Call>
bool callNewestFirst(const Listeners& listeners, Call call) {
    // The copy keeps iteration valid while handlers add or remove listeners. The check below must
    // look at the live list, which is why that comes in by reference.
    auto snapshot = listeners;
    for (auto listener = snapshot.rbegin(); listener != snapshot.rend(); ++listener) {
        bool stillThere = std::any_of(listeners.begin(), listeners.end(),
                                      [&](const auto& l) { return l.order == listener->order; });
        if (stillThere && call(listener->handler))
            return true;
    }
    return false;
}
}  // namespace

bool Engine::key(const KeyEvent& event) {
    EventScope scope(*this);
    needsDraw_ = true;
    if (isAlertShown()) {
        // The count check also keeps the subtraction below from wrapping round. With two buttons,
        // escape answers 1 and enter answers 0.
        if (event.phase == KeyPhase::down && alertButtonCount_ > 0) {
            if (event.name == "escape" || event.name == "back")
                answerAlert(alertButtonCount_ - 1);
            else if (event.name == "enter" || event.name == "numPadEnter")
                answerAlert(0);
        }
        // While an alert is up, every key counts as consumed, including releases and keys it has
        // no use for.
        return true;
    }
    return callNewestFirst(keyListeners_, [&](const KeyHandler& handler) { return handler(event); });
}

void Engine::wheel(const WheelEvent& event) {
    EventScope scope(*this);
    needsDraw_ = true;
    if (isAlertShown())
        return;
    callNewestFirst(wheelListeners_, [&](const WheelHandler& handler) { return handler(event); });
}

void Engine::system(SystemEvent event) {
    EventScope scope(*this);
    needsDraw_ = true;
    if (event == SystemEvent::suspend)
        machine_.audio.suspend();
    if (event == SystemEvent::resume)
        machine_.audio.resume();
    // Returning false each time lets every listener hear the event, even while an alert is shown.
    callNewestFirst(systemListeners_, [&](const SystemHandler& handler) {
        handler(event);
        return false;
    });
}

// --- Scopes ---

void Engine::endScope(ScopeId scope) {
    // Everything registered under the scope goes at once. Handlers still waiting in a running
    // callNewestFirst or resize are skipped, because they are no longer in the live lists.
    schedule_.endScope(scope);
    auto owned = [scope](const auto& listener) { return listener.scope == scope; };
    std::erase_if(keyListeners_, owned);
    std::erase_if(wheelListeners_, owned);
    std::erase_if(systemListeners_, owned);
    std::erase_if(resizeListeners_, owned);
    // The rest of a touch whose focus ended goes nowhere, rather than to whatever lies below.
    for (auto& [touch, focus] : focus_)
        if (focus.scope == scope)
            focus.object = Handle<>();
}

// The counter is shared by all four lists and never reused, so an order number identifies one
// listener, and appending keeps each list oldest first.
void Engine::addKeyListener(ScopeId scope, KeyHandler handler) {
    keyListeners_.push_back({scope, nextListenerOrder_++, std::move(handler)});
}

void Engine::addWheelListener(ScopeId scope, WheelHandler handler) {
    wheelListeners_.push_back({scope, nextListenerOrder_++, std::move(handler)});
}

void Engine::addSystemListener(ScopeId scope, SystemHandler handler) {
    systemListeners_.push_back({scope, nextListenerOrder_++, std::move(handler)});
}

void Engine::addResizeListener(ScopeId scope, ResizeHandler handler) {
    resizeListeners_.push_back({scope, nextListenerOrder_++, std::move(handler)});
}

void Engine::setFocus(ScopeId scope, DisplayObject& object, TouchId touch) {
    // Focus on a touch that is not down is ignored; otherwise the entry would linger until the
    // same id was used again.
    if (touches_.contains(touch))
        focus_[touch] = {scope, Handle<>(object)};
}

void Engine::releaseFocus(TouchId touch) {
    // Later events of this touch are hit-tested again.
    focus_.erase(touch);
}

DisplayObject* Engine::focusOf(TouchId touch) const {
    auto found = focus_.find(touch);
    // Null means either that the touch has no focus or that the focused object is gone.
    return found == focus_.end() ? nullptr : found->second.object.get();
}

// --- Alerts ---

void Engine::alert(std::string title, std::string message, std::vector<AlertButton> buttons,
                   std::function<void(std::size_t)> answer) {
    // Without a button the alert could never be answered.
    if (buttons.empty())
        buttons.push_back({"OK"});
    alertLayer_->clear();
    // If an alert was still up, its answer function is replaced here without being called.
    alertAnswer_ = std::move(answer);
    alertButtonCount_ = buttons.size();
    needsDraw_ = true;

    const Box& visible = viewport_.visible;
    double centreX = visible.x + visible.width / 2;
    double centreY = visible.y + visible.height / 2;
    auto& veil = alertLayer_->add<Rectangle>(8192, 8192);
    veil.fill = Color{0, 0, 0, 0.5F};
    veil.x = centreX;
    veil.y = centreY;
    veil.addTouchListener([](const TouchEvent&) { return true; });
    veil.addTapListener([](const TapEvent&) { return true; });

    constexpr double panelWidth = 560;
    constexpr double buttonHeight = 56;
    auto& titleText = newText(*alertLayer_, std::move(title),
                              {.font = "GeorgiaBold.ttf",
                               .fontSize = 28,
                               .fill = Color{1, 1, 1, 1},
                               .width = panelWidth - 60,
                               .align = TextAlign::center});
    auto& messageText = newText(*alertLayer_, std::move(message),
                                {.font = "Georgia.ttf",
                                 .fontSize = 22,
                                 .fill = Color{1, 1, 1, 1},
                                 .width = panelWidth - 60,
                                 .align = TextAlign::center});
    // The height depends on the laid-out texts, so they are created before the panel. With a title
    // 34 high and a message 52 high it is 40 + 34 + 20 + 52 + 30 + 56 + 30 = 262.
    double panelHeight = 40 + titleText.height() + 20 + messageText.height() + 30 + buttonHeight + 30;
    // Index 1 puts the panel above the veil and below the texts already added.
    auto& panel = alertLayer_->insertAt(1, std::make_unique<RoundedRectangle>(panelWidth, panelHeight, 12));
    auto& panelShape = static_cast<RoundedRectangle&>(panel);
    panelShape.fill = Color::grey(0.12F, 0.95F);
    panelShape.strokeColor = Color::bytes(224, 202, 118);
    panelShape.strokeWidth = 2;
    panel.x = centreX;
    panel.y = centreY;
    double top = centreY - panelHeight / 2;
    titleText.x = centreX;
    titleText.y = top + 40 + titleText.height() / 2;
    messageText.x = centreX;
    messageText.y = top + 40 + titleText.height() + 20 + messageText.height() / 2;

    double gap = 20;
    // Two buttons would get (520 - 20) / 2 = 250 each and are capped at 220; three get (520 - 40)
    // / 3 = 160.
    double buttonWidth = std::min(220.0, (panelWidth - 40 - gap * static_cast<double>(buttons.size() - 1)) /
                                             static_cast<double>(buttons.size()));
    double rowWidth =
        buttonWidth * static_cast<double>(buttons.size()) + gap * static_cast<double>(buttons.size() - 1);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto& button = newButton(*alertLayer_, {.size = {buttonWidth, buttonHeight},
                                                .label = buttons[i].label,
                                                .onRelease = [this, i] { answerAlert(i); }});
        // Positions are centres: two buttons of 220 make a row of 460 and stand 120 to the left
        // and right of the middle.
        button.x = centreX - rowWidth / 2 + buttonWidth / 2 + static_cast<double>(i) * (buttonWidth + gap);
        button.y = top + panelHeight - 30 - buttonHeight / 2;
        // Names count from 1, answers from 0.
        button.name = "alertButton" + std::to_string(i + 1);
    }
}

void Engine::answerAlert(std::size_t index) {
    // The answer is moved out first because dismissAlert clears it, and called last so that it may
    // raise another alert without that one being taken down.
    auto answer = std::move(alertAnswer_);
    dismissAlert();
    if (answer)
        answer(index);
}

void Engine::dismissAlert() {
    // Clearing the layer makes isAlertShown false at once, though the objects live on in retired_
    // until the outermost event ends. With no alert up, this only requests a draw.
    alertAnswer_ = nullptr;
    alertButtonCount_ = 0;
    // The alert's objects go once the current listener has returned.
    while (alertLayer_->count() > 0)
        retired_.push_back(alertLayer_->release(alertLayer_->at(alertLayer_->count() - 1)));
    needsDraw_ = true;
}

}  // namespace velmoria::engine
