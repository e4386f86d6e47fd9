// The cave's lever, close up: locked until the three statues show ears, mouth and eyes; pulled,
// it sends the water through the fountains, the mill and back here.
#include "game/scenes/island/cave/cave.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr double handleAtRestY = 535;
constexpr double handlePulledY = 420;
constexpr double handleJiggleY = 525;

class HouseCaveLever final : public CloseUp {
public:
    explicit HouseCaveLever(Game& owner) : CloseUp(owner, island::houseCaveLever, island::houseCave) {}

private:
    engine::Picture* light_ = nullptr;
    engine::Picture* handle_ = nullptr;
    engine::Tween handleMove_;
    std::unique_ptr<LightPulse> pulse_;

    void build() override {
        background();
        light_ = &picture("images/objects/obj_island_house_cave_lever_light.jpg", Start::hidden);
        handle_ = &picture("images/objects/obj_island_house_cave_lever_handle.png");
        handle_->name = "handle";
        handle_->y = handleAtRestY;
        pulse_ = std::make_unique<LightPulse>(*this, *light_);
        handle_->addTouchListener([this](const engine::TouchEvent& event) {
            if (event.phase == engine::TouchPhase::began && isLive())
                touchHandle();
            return true;
        });
        addBackButton();
    }

    void restore() override {
        // The light beats here until the lever is pulled, also after the cave's show.
        if (statuePatternComplete(steps) && !steps.islandHouseCaveLeverMoved)
            pulse_->start();
        if (steps.islandHouseCaveLeverMoved) {
            handle_->y = handlePulledY;
            setShown(*light_, true);
        }
    }

    void leaving() override {
        if (statuePatternComplete(steps) && !steps.islandHouseCaveLeverMoved)
            pulse_->stop();
    }

    void touchHandle() {
        if (steps.islandHouseCaveLeverMoved)
            return say(Text::noMoreUse);
        // The pattern alone frees it: neither the wall's photo nor the show is needed.
        if (statuePatternComplete(steps))
            return pull();
        if (handle_->y == handleAtRestY)
            return jiggle();
        // A tap while the handle still jiggles does nothing.
    }

    void jiggle() {
        sound(Sound::placeObject7, 0.5);
        say(Text::handleLocked);
        handleMove_ = tween(*handle_, {.y = handleJiggleY}, 100ms);
        handleMove_.then([this] { handleMove_ = tween(*handle_, {.y = handleAtRestY}, 100ms); });
    }

    void pull() {
        reach(steps.islandHouseCaveLeverMoved);
        game.core.removeCameraPhoto(caveWallPhoto);
        beginSequenceToScene(LinkLock::lockRoom);
        handleMove_.cancel();
        sound(Sound::metalHandle3);
        tween(*handle_, {.y = handlePulledY}, 800ms).then([this] {
            pulse_->stop();
            setShown(*light_, true);
            sound(Sound::tone1, 2);
        });
        after(1400ms, [this] {
            game.preventPopups = true;
            finishSequence(Way::fade, island::fountain1.name);
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeHouseCaveLever(Game& game) {
    return std::make_unique<HouseCaveLever>(game);
}

}  // namespace velmoria::game
