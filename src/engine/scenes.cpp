// The scene manager: builds a scene for each visit, runs the transition, and ends the scene that left.
#include "engine/scenes.hpp"

#include <iostream>

#include "engine/engine.hpp"

namespace velmoria::engine {

// Moves the game from one scene to the next and lays overlays over the current one. A change runs
// through go, build and finishChange; an overlay runs through openOverlay, hideOverlay and
// finishOverlayHide, and waits in a queue while another is up or leaving. The fades, slides and
// zooms belong to transitions_, a scope of the manager's own, so ending a scene does not cut short
// a transition. A scene that leaves is ended at once by retire, but destroyed only when
// dropRetired or closeAll runs.
Scene::Scene(Engine& engine) : Scope(engine) {}

Scene::~Scene() {
    // What the scene started ends before its objects go, so no callback meets a removed object.
    end();
    // Null for a scene that never went through build, which is where the view is made.
    if (view_ != nullptr)
        view_->removeSelf();
}

void Scene::create(const Parameters&) {}
void Scene::show(Phase) {}
void Scene::hide(Phase) {}

Scenes::Scenes(Engine& engine)
    : engine_(engine),
      transitions_(engine),
      sceneLayer_(&engine.stage().add<Group>()),
      overlayLayer_(&engine.stage().add<Group>()) {
    sceneLayer_->name = "scenes";
    overlayLayer_->name = "overlays";
}

Scenes::~Scenes() {
    closeAll();
}

// Overlays go before the scenes under them. The hide hooks are not called here: the scenes are
// simply destroyed, and their destructors end their scopes and remove their views.
void Scenes::closeAll() {
    pendingOverlays_.clear();
    overlayLeaving_.reset();
    overlay_.reset();
    leaving_.reset();
    current_.reset();
    retired_.clear();
    factories_.clear();
}

void Scenes::retire(std::unique_ptr<Scene> scene) {
    if (!scene)
        return;
    // What it started ends now; its objects go once the event that made it leave is over, since
    // that event may be one of the scene's own listeners still running.
    scene->end();
    // The view stays in its layer until the scene is destroyed, so it is hidden to keep it from
    // being drawn meanwhile.
    scene->view().isVisible = false;
    retired_.push_back(std::move(scene));
}

void Scenes::dropRetired() {
    // Destroying a scene may retire another, so the list is moved out before it is cleared, and
    // the loop repeats until nothing new has arrived.
    while (!retired_.empty()) {
        auto scenes = std::move(retired_);
        retired_.clear();
        scenes.clear();
    }
}

// Defining a name again replaces its factory; scenes already built from the old one are not
// touched.
void Scenes::define(std::string name, SceneFactory factory) {
    factories_[std::move(name)] = std::move(factory);
}

bool Scenes::isDefined(std::string_view name) const {
    return factories_.find(name) != factories_.end();
}

std::vector<std::string> Scenes::names() const {
    std::vector<std::string> made;
    for (const auto& [name, factory] : factories_) made.push_back(name);
    return made;
}

void Scenes::forget(std::string_view name) {
    if (auto found = factories_.find(name); found != factories_.end())
        factories_.erase(found);
}

std::unique_ptr<Scene> Scenes::build(std::string_view name, Group& layer, Parameters parameters) {
    auto found = factories_.find(name);
    if (found == factories_.end())
        throw std::invalid_argument("no scene named " + std::string(name));
    // The name, parameters and view are filled in between the factory call and create, so create
    // may use them all, but the scene's constructor may not: view() would follow a null pointer
    // there.
    std::unique_ptr<Scene> scene = found->second();
    scene->name_ = std::string(name);
    // Null parameters become an empty object, so create can look up keys without first checking
    // for null.
    scene->parameters_ = parameters.is_null() ? Parameters::object() : std::move(parameters);
    scene->view_ = &layer.add<Group>();
    scene->view_->name = scene->name_;
    scene->create(scene->parameters_);
    return scene;
}

void Scenes::go(std::string_view name, Transition transition, Parameters parameters) {
    // A change asked for during another finishes that one first.
    if (changing_) {
        // Cancelling the tweens first keeps the interrupted change's own callback from calling
        // finishChange again in the middle of the next change.
        transitions_.end();
        finishChange();
    }
    pendingOverlays_.clear();
    // An alert asked on the screen that leaves (the main menu's "exit?", say) goes with it, so no
    // answer reaches a scene that has ended.
    engine_.dismissAlert();
    // The overlay gets no transition of its own here, so both hide phases run back to back.
    if (overlay_) {
        overlay_->hide(Phase::will);
        overlay_->hide(Phase::did);
        retire(std::move(overlay_));
    }
    retire(std::move(overlayLeaving_));

    currentName_ = std::string(name);
    // From here until build returns, current() is null while currentName() already gives the new
    // name, which is what the new scene's create sees.
    leaving_ = std::move(current_);
    current_ = build(name, *sceneLayer_, std::move(parameters));
    Group& incoming = current_->view();
    // The hooks run in a fixed order: create of the new scene, hide(will) of the old, show(will)
    // of the new, then in finishChange hide(did) of the old and show(did) of the new.
    if (leaving_)
        leaving_->hide(Phase::will);
    current_->show(Phase::will);
    engine_.requestDraw();

    Milliseconds time = transition.time;
    if (transition.effect == Effect::none || time <= Milliseconds(0)) {
        finishChange();
        return;
    }
    changing_ = true;
    Group* outgoing = leaving_ ? &leaving_->view() : nullptr;
    const Size content = engine_.viewport().content;
    auto done = [this] { finishChange(); };
    switch (transition.effect) {
        case Effect::fade: {
            // Out to the backdrop over the first half, in over the second.
            incoming.alpha = 0;
            Milliseconds half = time / 2;
            if (outgoing != nullptr)
                transitions_.tween(*outgoing, {.alpha = 0.0}, half);
            // The second part is time - half, so both parts add up to time however the halving
            // rounds. With 600 ms the old scene fades from 0 to 300 and the new one from 300 to
            // 600.
            transitions_.tween(incoming, {.alpha = 1.0}, time - half, {.delay = half}).then(done);
            break;
        }
        case Effect::crossFade:
            incoming.alpha = 0;
            if (outgoing != nullptr)
                transitions_.tween(*outgoing, {.alpha = 0.0}, time);
            transitions_.tween(incoming, {.alpha = 1.0}, time).then(done);
            break;
        case Effect::slideLeft:
        case Effect::slideRight:
        case Effect::slideUp:
        case Effect::slideDown: {
            double dx = 0;
            double dy = 0;
            if (transition.effect == Effect::slideLeft)
                dx = -content.width;
            if (transition.effect == Effect::slideRight)
                dx = content.width;
            if (transition.effect == Effect::slideUp)
                dy = -content.height;
            if (transition.effect == Effect::slideDown)
                dy = content.height;
            // The new scene starts one screen away on the side opposite to the movement. For
            // slideLeft on a width of 480, dx is -480: the old scene goes from 0 to -480 while the
            // new one goes from 480 to 0, edge against edge.
            incoming.x = -dx;
            incoming.y = -dy;
            if (outgoing != nullptr)
                transitions_.tween(*outgoing, {.x = dx, .y = dy}, time);
            transitions_.tween(incoming, {.x = 0.0, .y = 0.0}, time).then(done);
            break;
        }
        case Effect::zoom: {
            // The old scene shrinks into the centre, then the new one grows out of it.
            Milliseconds half = time / 2;
            double centreX = content.width / 2;
            double centreY = content.height / 2;
            if (outgoing != nullptr)
                transitions_.tween(*outgoing,
                                   {.x = centreX, .y = centreY, .xScale = 0.0, .yScale = 0.0, .alpha = 0.0},
                                   half);
            incoming.x = centreX;
            incoming.y = centreY;
            incoming.xScale = 0;
            incoming.yScale = 0;
            incoming.alpha = 0;
            transitions_
                .tween(incoming, {.x = 0.0, .y = 0.0, .xScale = 1.0, .yScale = 1.0, .alpha = 1.0},
                       time - half, {.delay = half})
                .then(done);
            break;
        }
        case Effect::none:
            break;
    }
}

void Scenes::finishChange() {
    // Cleared before the hooks run, so a show(did) that calls go starts a new change instead of
    // finishing this one again.
    changing_ = false;
    if (leaving_) {
        leaving_->hide(Phase::did);
        retire(std::move(leaving_));
    }
    if (current_) {
        Group& view = current_->view();
        // A change cut short leaves the view part way, at half alpha or off to one side, so its
        // resting values are set here whether or not the tween landed.
        view.x = 0;
        view.y = 0;
        view.xScale = 1;
        view.yScale = 1;
        view.alpha = 1;
        current_->show(Phase::did);
    }
    engine_.requestDraw();
}

void Scenes::showOverlay(std::string_view name, Transition transition, Parameters parameters) {
    // An overlay that is still fading out counts too, so overlay_ and overlayLeaving_ are never
    // both set.
    if (overlay_ || overlayLeaving_) {
        pendingOverlays_.push_back({std::string(name), transition, std::move(parameters)});
        return;
    }
    openOverlay(std::string(name), transition, std::move(parameters));
}

void Scenes::openOverlay(const std::string& name, Transition transition, Parameters parameters) {
    overlay_ = build(name, *overlayLayer_, std::move(parameters));
    Group& view = overlay_->view();
    // A modal overlay swallows every touch that reaches it, wherever on screen.
    auto& blocker = view.insertAt(0, std::make_unique<Rectangle>(8192, 8192));
    // Invisible, yet still found by touches. It sits at index 0, beneath the objects create has
    // just made, so it does not cover the overlay's own buttons.
    blocker.isVisible = false;
    blocker.isHitTestable = true;
    blocker.name = "overlayBlocker";
    blocker.addTouchListener([](const TouchEvent&) { return true; });
    blocker.addTapListener([](const TapEvent&) { return true; });
    overlay_->show(Phase::will);
    engine_.requestDraw();
    if (transition.effect == Effect::none || transition.time <= Milliseconds(0)) {
        overlay_->show(Phase::did);
        return;
    }
    view.alpha = 0;
    Scene* shown = overlay_.get();
    transitions_.tween(view, {.alpha = 1.0}, transition.time).then([this, shown] {
        // The overlay may have been hidden or replaced during the fade, so the pointer is compared
        // with the current overlay before it is used.
        if (overlay_.get() == shown)
            shown->show(Phase::did);
    });
}

void Scenes::hideOverlay(Transition transition) {
    if (!overlay_)
        return;
    // Moved before the hook runs, so a showOverlay called from hide(will) finds overlayLeaving_
    // set and is queued.
    overlayLeaving_ = std::move(overlay_);
    overlayLeaving_->hide(Phase::will);
    engine_.requestDraw();
    if (transition.effect == Effect::none || transition.time <= Milliseconds(0)) {
        finishOverlayHide();
        return;
    }
    transitions_.tween(overlayLeaving_->view(), {.alpha = 0.0}, transition.time).then([this] {
        finishOverlayHide();
    });
}

void Scenes::finishOverlayHide() {
    if (overlayLeaving_) {
        overlayLeaving_->hide(Phase::did);
        retire(std::move(overlayLeaving_));
    }
    engine_.requestDraw();
    if (!pendingOverlays_.empty() && !overlay_) {
        // Taken off the queue before it opens, since the new scene's create may itself queue
        // overlays or clear the queue. One overlay opens for each that leaves; the others keep
        // waiting in order.
        PendingOverlay next = std::move(pendingOverlays_.front());
        pendingOverlays_.pop_front();
        openOverlay(next.name, next.transition, std::move(next.parameters));
    }
}

}  // namespace velmoria::engine
