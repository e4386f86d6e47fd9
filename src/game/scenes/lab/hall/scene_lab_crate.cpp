// The inside of an opened lab crate, close up: a tablet lying in the straw, and the way back.
#include "game/scenes/lab/hall/hall.hpp"

namespace velmoria::game {
namespace {

class CrateCloseUp final : public CloseUp {
public:
    CrateCloseUp(Game& owner, const CrateContents& contents)
        : CloseUp(owner, contents.scene, contents.room), contents_(contents) {}

private:
    const CrateContents& contents_;
    engine::Picture* tablet_ = nullptr;

    void build() override {
        // Both crates were packed alike: one picture serves for the inside of either.
        pictureAt("images/scenes/scene_lab_lobby_left_room_crate.jpg", {512, 384});
        tablet_ = &pictureAt(std::string(contents_.picture), contents_.itemAt);
        tablet_->name = std::string(contents_.item);
        pickup(*tablet_, steps.*contents_.taken, contents_.takeText);
        addBackButton();
    }

    void restore() override { setShown(*tablet_, !(steps.*contents_.taken)); }
};

}  // namespace

std::unique_ptr<engine::Scene> makeCrateCloseUp(Game& game, const CrateContents& contents) {
    return std::make_unique<CrateCloseUp>(game, contents);
}

}  // namespace velmoria::game
