// The clue viewer: one clue picture from the satchel, full screen, until the player closes it.
#include <string>

#include "game/lib/inventory.hpp"
#include "game/scenes/viewers/viewer.hpp"
#include "game/scenes/viewers/viewers.hpp"

namespace velmoria::game {
namespace {

class SceneClues final : public Viewer {
public:
    using Viewer::Viewer;

    void create(const engine::Parameters&) override {
        close_ = &game_.engine.newPicture(view(), "images/hud/hud_btn_close.png");
        close_->name = "btnClose";
        close_->xScale = close_->yScale = 0.9;
        placeClose();
    }

    void show(engine::Phase phase) override {
        if (phase == engine::Phase::will) {
            // The picture is chosen afresh at each visit, and only for an id that names a clue.
            const auto clue = parameters().value("clue", std::string());
            if (isClueItem(clue) && isItemId(clue)) {
                auto& picture = game_.engine.newPicture(view(), "images/clues/" + clue + ".jpg");
                picture.name = clue;
                picture.x = game_.geometry.centerX;
                picture.y = game_.geometry.centerY;
            }
            close_->toFront();
            return;
        }
        leaveOnTouch(*close_);
        listenForLeavingKeys();
        onResize([this] { placeClose(); });
    }

private:
    void placeClose() {
        close_->x = game_.geometry.screenRight - 70;
        close_->y = game_.geometry.screenTop + 70;
    }

    engine::Picture* close_ = nullptr;
};

}  // namespace

void defineClues(Game& game) {
    game.engine.scenes().define("scene_clues", [&game] { return std::make_unique<SceneClues>(game); });
}

}  // namespace velmoria::game
