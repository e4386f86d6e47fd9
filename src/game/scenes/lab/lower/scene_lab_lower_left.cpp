// The lower left room, a dead end until Orvandel's second talk is over: then its pedestal rises
// through the floor with the metal wheel handle, and the player is taken back to the crystal ball.
#include "game/scenes/lab/lower/lower.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Point floorDoorAt{511, 506};
constexpr engine::Point pedestalAt{511, 714};
constexpr engine::Point handleAt{509, 595};
constexpr engine::Point pedestalMaskAt{516, 636};
constexpr double floorDoorSunkY = 562;
constexpr double pedestalRise = 290;  // to y 424, the handle on it to y 305

class LowerLeft final : public LowerRoom {
public:
    explicit LowerLeft(Game& owner) : LowerRoom(owner, lab::lowerLeft) {}

private:
    Pedestal pedestal_;
    engine::Picture* handle_ = nullptr;
    bool rising_ = false;

    void build() override {
        underSea();
        background();
        auto& floorDoor = pictureAt("images/objects/obj_lab_lower_left_floor_door.png", floorDoorAt);
        auto& pedestal = pictureAt("images/objects/obj_lab_lower_left_pedestal.png", pedestalAt);
        handle_ = &itemAt("metal_wheel_handle", handleAt, Start::hidden);
        // The floor in front of the opening hides what is still below it.
        pictureAt("images/objects/obj_lab_lower_left_pedestal_mask.png", pedestalMaskAt);
        pedestal_ = {&floorDoor, floorDoorSunkY, {&pedestal, handle_}, pedestalRise};

        areaCentredAt({950, 277}, {160, 350}, [this] { go(Way::slideLeft, lab::lowerCenter.name); }).name =
            "rightEdge";
        // The handle answers only while it lies on the risen pedestal.
        pickupWhen([this] { return steps.labLowerLeftPedestalRaised && !rising_; }, *handle_,
                   steps.itemMetalWheelHandleTaken, Text::takeMetalWheelHandle);
    }

    void restore() override {
        if (!steps.labLowerLeftPedestalRaised)
            return;
        standRaised(pedestal_);
        setShown(*handle_, !steps.itemMetalWheelHandleTaken);
    }

    // Orvandel's hop: the pedestal rises here, and the player goes back to the ball.
    void arrived() override {
        playDueRemote({{Remote::lowerLeftPedestal, [this] {
                            rising_ = true;
                            raise(pedestal_, [this] { rising_ = false; });
                        }}});
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeLabLowerLeft(Game& game) {
    return std::make_unique<LowerLeft>(game);
}

}  // namespace velmoria::game
