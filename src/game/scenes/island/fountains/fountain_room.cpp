// The monkey fountains' shared room: the statue's poses, the pattern's light show, and each
// fountain's link of the water chain.
#include "game/scenes/island/fountains/fountain_room.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

// Builds a fountain's room from its FountainInfo and keeps its pictures in step with the saved
// steps. build creates the pictures and touch areas, restore shows what the steps record, and
// arrived starts the water when the chain has reached this fountain. A tap goes to touchStatue,
// which lets MonkeyStatues decide, saves the turned pose and then fades the pictures. The light
// show and the water both end in a change of scene.
constexpr engine::Size statueSize{230, 290};
constexpr double jawDrop = 12;
constexpr engine::Milliseconds poseFade = 300ms;
constexpr engine::Milliseconds shimmerStepTime = 250ms;
constexpr double waterLoopFactor = 0.2;

std::string_view poseName(Pose pose) {
    switch (pose) {
        case Pose::ears:
            return "ears";
        case Pose::mouth:
            return "mouth";
        case Pose::eyes:
            break;
    }
    return "eyes";
}

}  // namespace

FountainRoom::FountainRoom(Game& owner, const FountainInfo& info)
    : TrailRoom(owner, info.scene), info_(info) {}

std::string FountainRoom::path(std::string_view rest) const {
    return "images/objects/obj_island_fountain_" + std::to_string(info_.number) + "_" + std::string(rest);
}

void FountainRoom::build() {
    background();
    jaw_ = &picture(path("mouth_move.png"));
    jaw_->y = info_.jawTopY;
    // Created after the jaw and left where it is: runTheWater moves jaw_ alone, so the jaw slides
    // while the mask stays put.
    if (info_.jawHasMask) {
        auto& mask = picture(path("mouth_move_mask.png"));
        mask.y = info_.jawTopY;
    }
    // The background carries the painted pose, so only the other two need pictures. Fountain 2 is
    // painted with mouth: lowerPose_ is eyes, upperPose_ is ears, and with both hidden the mouth
    // pose is seen.
    const Pose painted = MonkeyStatues::pattern[MonkeyStatues::index(info_.number)];
    lowerPose_ = &picture(path("monkey_" + std::string(poseName(nextPose(painted))) + ".jpg"), Start::hidden);
    upperPose_ = &picture(path("monkey_" + std::string(poseName(nextPose(nextPose(painted)))) + ".jpg"),
                          Start::hidden);
    water_[0] = &picture(path("water_1.jpg"), Start::hidden);
    // Frames 2 to 5 glint over the first once the water runs.
    std::vector<std::string> glints;
    for (int frame = 2; frame <= 5; ++frame)
        glints.push_back(path("water_" + std::to_string(frame) + ".jpg"));
    shimmer_ = &waterShimmer(glints, shimmerStepTime, ShimmerOrder::upThenDown, Begin::whenAsked);
    buildOwnPictures();
    if (auto layout = birds())
        perchedBirds(std::move(*layout));
    auto& statue = areaCentredAt(info_.statueCentre, statueSize, [this] { touchStatue(); });
    statue.name = "statue";
    buildOwnAreas();
}

void FountainRoom::restore() {
    const auto statues = MonkeyStatues::of(steps);
    const Pose painted = MonkeyStatues::pattern[MonkeyStatues::index(info_.number)];
    // With no pose recorded both pictures stay hidden, as build left them, and the statue looks as
    // painted.
    if (const auto pose = statues.pose(info_.number)) {
        setShown(*lowerPose_, *pose == nextPose(painted));
        setShown(*upperPose_, *pose == nextPose(nextPose(painted)));
    }
    if (steps.*fountainSteps(info_.number).running) {
        setShown(*water_[0], true);
        shimmer_->start();
        startWaterSound();
    }
}

void FountainRoom::arrived() {
    bool& running = steps.*fountainSteps(info_.number).running;
    // Holds only between the previous link's step and this fountain's own; once running is set,
    // restore shows the water instead.
    if (steps.*info_.chainStarts && !running)
        playLink(running, LinkLock::lockRoom, [this] { runTheWater(); });
}

// A dry fountain holds no channel: the loop's channel is taken when the water first runs here.
void FountainRoom::startWaterSound() {
    if (waterSound_ == nullptr)
        waterSound_ = &addPart<AmbienceLoop>(game, Sound::ambienceWaterStream, waterLoopFactor,
                                             AmbienceOptions{.fromChannel = fountainLoopChannel});
    waterSound_->start();
}

void FountainRoom::touchStatue() {
    auto statues = MonkeyStatues::of(steps);
    // Read before the tap, which overwrites the pose in this local copy. Dereferencing it later is
    // sound because tap answers turned only when a pose is recorded.
    const auto before = statues.pose(info_.number);
    switch (statues.tap(info_.number)) {
        case StatueAnswer::waterCalms:
            return say(Text::steadyFlowWaterCalming);
        case StatueAnswer::fixed:
            return sound(Sound::stonePlace, 0.5);
        case StatueAnswer::nothing:
            return;
        case StatueAnswer::turned:
            break;
    }
    statues.writeTo(steps);
    game.core.saveSteps();
    sound(Sound::stoneGrindIn, 0.5);
    showPoseChange(*before, *statues.pose(info_.number));
    if (statues.startsLightShow())
        sendToTheLightShow();
}

// Each turn needs one fade. At fountain 2, mouth to eyes fades the lower picture in, eyes to ears
// fades the upper in over it, and ears to mouth fades the upper out, the lower being hidden by
// then.
void FountainRoom::showPoseChange(Pose from, Pose to) {
    const Pose painted = MonkeyStatues::pattern[MonkeyStatues::index(info_.number)];
    if (from == painted) {
        fadeIn(*lowerPose_, poseFade);
    } else if (to == painted) {
        fadeOut(*upperPose_, poseFade);
    } else {
        // The upper pose covers the lower before the lower goes, so the painted pose never shows
        // through between the two.
        fadeIn(*upperPose_, poseFade).then([this] { setShown(*lowerPose_, false); });
    }
}

void FountainRoom::sendToTheLightShow() {
    lock();
    beginSequenceToScene();
    // Saved before the delay: from here on MonkeyStatues::of reads the statues as fixed, so the
    // finished pattern can't be turned away.
    steps.islandHouseCaveShowLight = true;
    steps.*fountainSteps(info_.number).showingFrom = true;
    game.core.saveSteps();
    after(800ms, [this] {
        game.preventPopups = true;
        finishSequence(Way::fade, island::houseCave.name);
    });
}

// The delays all count from this call: the jaw moves from 1000 to 2200 ms, the water fades in from
// 2400 to 2900 ms, shimmer and sound follow, and the scene changes at 4000 ms.
void FountainRoom::runTheWater() {
    beginSequenceToScene();
    after(1000ms, [this] {
        sound(Sound::stoneSlide1);
        tween(*jaw_, {.y = info_.jawTopY + jawDrop}, 1200ms);
    });
    after(2400ms, [this] {
        fadeIn(*water_[0], 500ms).then([this] {
            shimmer_->start();
            startWaterSound();
        });
    });
    after(4000ms, [this] { finishSequence(Way::fade, info_.nextScene); });
}

}  // namespace velmoria::game
