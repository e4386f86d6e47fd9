// The study's fireplace, close up: once the wood box has burnt, the metal handle lies in the ashes.
#include "game/scenes/house/house.hpp"

namespace velmoria::game {
namespace {

class StudyFireplace final : public CloseUp {
public:
    explicit StudyFireplace(Game& owner) : CloseUp(owner, house::studyFireplace, house::study.name) {}

private:
    engine::Picture* handle = nullptr;

    void build() override {
        background();
        handle = &item("metal_handle");
        pickup(*handle, steps.itemMetalHandleTaken, Text::takeMetalHandle);
        addBackButton();
    }

    void restore() override { setShown(*handle, !steps.itemMetalHandleTaken); }
};

}  // namespace

std::unique_ptr<engine::Scene> makeStudyFireplace(Game& game) {
    return std::make_unique<StudyFireplace>(game);
}

}  // namespace velmoria::game
