// Named scenes, built afresh on every visit, changed with transition effects, with modal
// overlays over them. A scene is a scope: what it starts ends when it leaves.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display.hpp"
#include "engine/scope.hpp"

namespace velmoria::engine {

// The small table a change passes to the next scene.
using Parameters = nlohmann::json;

enum class Phase { will, did };

enum class Effect { none, fade, crossFade, slideLeft, slideRight, slideUp, slideDown, zoom };

struct Transition {
    Effect effect = Effect::none;
    Milliseconds time{0};
};

class Scene : public Scope {
public:
    explicit Scene(Engine& engine);
    ~Scene() override;

    // Builds the scene's objects into view(); the scene is not on screen yet.
    virtual void create(const Parameters& parameters);
    // Before the scene comes on screen (will) and once the transition is over (did).
    virtual void show(Phase phase);
    // Before the scene starts to leave (will) and once it is off screen (did); it is destroyed right after.
    virtual void hide(Phase phase);

    Group& view() const { return *view_; }
    const std::string& name() const { return name_; }
    const Parameters& parameters() const { return parameters_; }

private:
    friend class Scenes;
    Group* view_ = nullptr;
    std::string name_;
    Parameters parameters_;
};

using SceneFactory = std::function<std::unique_ptr<Scene>()>;

class Scenes {
public:
    explicit Scenes(Engine& engine);
    ~Scenes();

    void define(std::string name, SceneFactory factory);
    bool isDefined(std::string_view name) const;
    // Every scene it can make, by name in alphabetical order.
    std::vector<std::string> names() const;
    // No longer makes the named scene, as in a build without its area.
    void forget(std::string_view name);

    // Leaves the current scene (and any overlay) for a new visit of the named one.
    void go(std::string_view name, Transition transition = {}, Parameters parameters = Parameters::object());
    // Shows a scene over the current one. A modal overlay takes every touch; the scene below keeps
    // its timers and tweens. Asked for while another overlay is up, it opens once that one has gone.
    void showOverlay(std::string_view name, Transition transition = {},
                     Parameters parameters = Parameters::object());
    void hideOverlay(Transition transition = {});

    // The scene entered by the latest change, even while its transition still runs; "" before the first.
    const std::string& currentName() const { return currentName_; }
    Scene* current() const { return current_.get(); }
    Scene* overlay() const { return overlay_.get(); }
    std::string overlayName() const { return overlay_ ? overlay_->name() : std::string(); }
    bool isChanging() const { return changing_; }

    // Destroys the scenes that have left; the engine calls it once the current event is over.
    void dropRetired();
    // Destroys every scene, on screen or not, and forgets how to make them: for the game's end,
    // while what the scenes hold on to is still there.
    void closeAll();

    // The layer of the scenes and, above it, the layer of the overlays, at the bottom of the stage.
    Group& sceneLayer() const { return *sceneLayer_; }
    Group& overlayLayer() const { return *overlayLayer_; }

private:
    std::unique_ptr<Scene> build(std::string_view name, Group& layer, Parameters parameters);
    void finishChange();
    void retire(std::unique_ptr<Scene> scene);
    void finishOverlayHide();
    void openOverlay(const std::string& name, Transition transition, Parameters parameters);

    Engine& engine_;
    Scope transitions_;
    std::map<std::string, SceneFactory, std::less<>> factories_;
    Group* sceneLayer_;
    Group* overlayLayer_;
    std::unique_ptr<Scene> current_;
    std::unique_ptr<Scene> leaving_;
    std::unique_ptr<Scene> overlay_;
    std::unique_ptr<Scene> overlayLeaving_;
    std::vector<std::unique_ptr<Scene>> retired_;
    std::string currentName_;
    bool changing_ = false;
    struct PendingOverlay {
        std::string name;
        Transition transition;
        Parameters parameters;
    };
    std::deque<PendingOverlay> pendingOverlays_;
};

}  // namespace velmoria::engine
