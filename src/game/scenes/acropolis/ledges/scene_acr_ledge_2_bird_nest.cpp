// Ledge 2's nest, close up: the red bird fidgets in it and squawks when touched. Given the seed it
// is ready to leave, and back on the ledge it flies off; the silver key it sat on is left in the
// empty nest. The seed also feeds the island tower's bird, and leaves the satchel only at the second
// of the two nests.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "game/forms/close_up.hpp"
#include "game/scenes/acropolis/acropolis_scenes.hpp"
#include "game/scenes/acropolis/ledges/bird_poses.hpp"
#include "game/scenes/acropolis/ledges/ledges.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Point nestCentre{510, 380};
constexpr engine::Size nestSize{720, 520};
constexpr engine::Point keyInTheNest{512, 452};
constexpr engine::Point birdAt{512, 285};  // every pose and squawk frame is centred here
constexpr engine::Milliseconds leaveAfterSeed = 2500ms;

std::string nestPicture(const std::string& name) {
    return "images/puzzles/acr_ledge_2_bird_nest/" + name;
}

class BirdNest final : public CloseUp {
public:
    explicit BirdNest(Game& owner) : CloseUp(owner, acropolis::ledge2BirdNest, acropolis::ledge2) {}

private:
    engine::Picture* key_ = nullptr;
    BirdPoses::Poses poses_{};
    std::array<engine::Picture*, 3> squawkFrames_{};
    engine::Picture* seed_ = nullptr;
    engine::Picture* beak_ = nullptr;
    engine::Rectangle* nest_ = nullptr;
    BirdPoses* bird_ = nullptr;
    bool squawking_ = false;
    std::vector<engine::Timer> squawkSteps_;
    std::vector<engine::Tween> squawkFades_;

    void build() override {
        background();
        key_ = &itemAt("silver_key", keyInTheNest, Start::hidden);
        pickup(*key_, steps.itemSilverKeyTaken, Text::takeSilverKey);
        for (int pose = 1; pose <= BirdPoses::poseCount; ++pose)
            poses_.at(static_cast<std::size_t>(pose - 1)) =
                &pictureAt(nestPicture("bird_" + std::to_string(pose) + ".jpg"), birdAt,
                           pose == 1 ? Start::shown : Start::hidden);
        for (std::size_t frame = 0; frame < squawkFrames_.size(); ++frame)
            squawkFrames_.at(frame) = &pictureAt(
                nestPicture("bird_squawk_" + std::to_string(frame + 1) + ".jpg"), birdAt, Start::hidden);
        seed_ = &picture("images/objects/obj_acr_ledge_2_bird_nest_seed.png", Start::hidden);
        beak_ = &picture(nestPicture("beak_open.png"), Start::hidden);
        bird_ = &addPart<BirdPoses>(*this, game, poses_, PoseCalls::nestCalls);
        // Over the key: while the bird sits on it, the key cannot be reached.
        nest_ = &areaCentredAt(nestCentre, nestSize, [this] { touchNest(); });
        nest_->name = "nest";
        addBackButton();
    }

    void restore() override {
        if (steps.acrLedge2BirdFlownAway) {
            setShown(*poses_.front(), false);
            setShown(*key_, !steps.itemSilverKeyTaken);
            setLive(*nest_, false);
            return;
        }
        bird_->start();
    }

    void leaving() override {
        for (auto& step : squawkSteps_) step.cancel();
        for (auto& fade : squawkFades_) fade.cancel();
    }

    void touchNest() {
        if (holding("seed"))
            return giveTheSeed();
        if (holdingAnything())
            return wrongItem();
        if (!squawking_)
            squawk();
    }

    // A squawk already running runs on; the seed stays for the island's bird unless it has been fed.
    void giveTheSeed() {
        if (!squawking_)
            squawk();
        beginSequenceToScene(LinkLock::lockRoom);
        reach(steps.acrLedge2SeedsPlaced);
        if (steps.islandHouseTowerBalconyNestSeedPlaced)
            game.inventory.removeItemFromInventory("seed");
        else
            game.inventory.clearSelectedItem();
        sound(Sound::itemInDish3);
        setShown(*seed_, true);
        after(leaveAfterSeed, [this] { finishSequence(Way::fade, parent()); });
    }

    // Three frames of the head rising, three calls with the beak open, and back to its perch after
    // just over three seconds. Each step starts where the fade before it ends.
    void squawk() {
        squawking_ = true;
        squawkSteps_.clear();  // the last squawk's steps have all run
        squawkFades_.clear();
        bird_->stop();
        engine::Picture* rising = squawkFrames_[0];
        engine::Picture* raised = squawkFrames_[1];
        engine::Picture* calling = squawkFrames_[2];
        fade(*rising, 1, 100ms);
        at(100ms, [this, rising, raised] {
            fade(*rising, 0, 100ms);
            fade(*raised, 1, 25ms);
        });
        at(125ms, [this, raised, calling] {
            fade(*raised, 0, 100ms);
            fade(*calling, 1, 25ms);
        });
        for (const auto& timed : {std::pair{150ms, Sound::birdSquawk1}, std::pair{950ms, Sound::birdSquawk2},
                                  std::pair{1550ms, Sound::birdSquawk3}})
            at(timed.first, [this, call = timed.second] {
                sound(call);
                fade(*beak_, 1, 100ms);
            });
        for (auto time : {850ms, 1450ms, 2050ms}) at(time, [this] { fade(*beak_, 0, 100ms); });
        at(2950ms, [this, calling] {
            fade(*calling, 0, 100ms);
            squawkFades_.push_back(bird_->showFirst().then([this] {
                squawking_ = false;
                bird_->start();
            }));
        });
    }

    void at(engine::Milliseconds time, std::function<void()> step) {
        squawkSteps_.push_back(after(time, std::move(step)));
    }
    void fade(engine::Picture& frame, double to, engine::Milliseconds time) {
        squawkFades_.push_back(tween(frame, {.alpha = to}, time));
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeAcrLedge2BirdNest(Game& game) {
    return std::make_unique<BirdNest>(game);
}

}  // namespace velmoria::game
