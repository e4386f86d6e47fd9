// What the three monkey fountains share: a statue that turns through its poses, a dry basin until
// the water chain reaches it, and the hand-over to the next link of the chain. Each fountain's own
// file gives its pictures, its touch areas and where its chain leads.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/scenes/island/fountains/fountains.hpp"
#include "game/scenes/island/fountains/monkey_statues.hpp"

namespace velmoria::game {

// The birds on the fountains' aqueduct and crag sit at this scale, and shrink as they fly off.
inline constexpr double birdScale = 0.7;
inline constexpr double birdEndScale = 0.3;

struct FountainInfo {
    SceneInfo scene;
    int number;                  // 1 to 3 along the trail
    double jawTopY;              // the jaw drops 12 units from here when the water starts
    bool jawHasMask;             // fountain 2's hands cover its mouth, so the jaw slides behind them
    bool Steps::*chainStarts;    // the step of the link before this one
    std::string_view nextScene;  // where the water goes on
    engine::Point statueCentre;
};

class FountainRoom : public TrailRoom {
public:
    FountainRoom(Game& owner, const FountainInfo& info);

protected:
    void build() override;
    void restore() override;
    void arrived() override;

    // The room's own pictures over the statue and its birds, built between the water and the areas.
    virtual void buildOwnPictures() {}
    virtual std::optional<PerchedBirdsLayout> birds() const { return std::nullopt; }
    virtual void buildOwnAreas() = 0;

    const FountainInfo& fountain() const { return info_; }

private:
    std::string path(std::string_view rest) const;
    void touchStatue();
    void showPoseChange(Pose from, Pose to);
    void sendToTheLightShow();
    void runTheWater();
    void startWaterSound();

    FountainInfo info_;
    engine::Picture* jaw_ = nullptr;
    engine::Picture* lowerPose_ = nullptr;  // the pose after the painted one
    engine::Picture* upperPose_ = nullptr;  // the pose after that
    std::array<engine::Picture*, 5> water_{};
    AmbienceLoop* waterSound_ = nullptr;
    WaterShimmer* shimmer_ = nullptr;
};

}  // namespace velmoria::game
