// Through the telescope on the overlook: the far side of the island comes into focus and the view
// pans down onto the two trail sculptures, showing how each must be set, and the camera keeps it.
#include "game/scenes/island/mountain/mountain.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr double startScale = 0.8;
constexpr double viewBelowCentre = 130;
constexpr double viewEndAboveCentre = 201;
constexpr engine::Milliseconds focusAt = 900ms;
constexpr engine::Milliseconds focusTime = 3000ms;
constexpr engine::Milliseconds panTime = 9000ms;
constexpr engine::Milliseconds photoAfterPanStarts = 4000ms;
constexpr engine::Milliseconds controlsAfterPhoto = 3000ms;

class MountainOverlookTelescopeClue final : public CloseUp {
public:
    explicit MountainOverlookTelescopeClue(Game& owner)
        : CloseUp(owner, island::mountainOverlookTelescopeClue, island::mountainOverlook.name) {}

private:
    engine::Picture* view = nullptr;
    engine::Picture* blurred = nullptr;

    void build() override {
        const engine::Point start{game.geometry.centerX, game.geometry.centerY + viewBelowCentre};
        view = &pictureAt("images/scenes/scene_island_mountain_overlook_telescope_clue.jpg", start);
        blurred = &pictureAt("images/objects/obj_island_mountain_overlook_telescope_clue_blur.jpg", start);
        for (auto* picture : {view, blurred}) picture->xScale = picture->yScale = startScale;
        pictureAt("images/objects/obj_island_mountain_overlook_telescope_clue_mask.png",
                  {game.geometry.centerX, game.geometry.centerY});
        addBackButton();
    }

    // The eyepiece view plays through before the display and the back button come back; the back
    // and escape keys leave at any moment.
    void restore() override { lock(); }

    void arrived() override {
        after(focusAt, [this] {
            for (auto* picture : {view, blurred}) tween(*picture, {.xScale = 1, .yScale = 1}, focusTime);
            tween(*blurred, {.alpha = 0}, focusTime).then([this] { pan(); });
        });
    }

    void pan() {
        const double endY = game.geometry.centerY - viewEndAboveCentre;
        for (auto* picture : {view, blurred})
            tween(*picture, {.y = endY}, panTime, {.easing = engine::Easing::outQuart});
        after(photoAfterPanStarts, [this] {
            if (!steps.islandMountainOverlookTelescopeClueFound) {
                game.core.showCameraAnimation("island_mountain_overlook_telescope");
                reach(steps.islandMountainOverlookTelescopeClueFound);
            }
            after(controlsAfterPhoto, [this] { unlock(); });
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeMountainOverlookTelescopeClue(Game& game) {
    return std::make_unique<MountainOverlookTelescopeClue>(game);
}

}  // namespace velmoria::game
