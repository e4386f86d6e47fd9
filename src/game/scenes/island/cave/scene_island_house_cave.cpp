// The cave under the island house: the door that slides up at the first visit, the carved wall,
// the lever, and the light that beats for the statues' pattern and burns once the water runs.
#include "game/scenes/island/cave/cave.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Point leverFocus{347, 322};
constexpr engine::Point wallFocus{346, 238};
constexpr double closeUpZoom = 4;
constexpr double doorRaisedY = -164;
constexpr double flashScale = 0.75;

class HouseCave final : public Room {
public:
    explicit HouseCave(Game& owner) : Room(owner, island::houseCave) {}

private:
    engine::Picture* light_ = nullptr;
    engine::Picture* leverPulled_ = nullptr;
    engine::Picture* door_ = nullptr;
    engine::Picture* flash_ = nullptr;
    std::unique_ptr<LightPulse> pulse_;

    void build() override {
        driftingClouds(Clouds::grey, 220);
        background();
        light_ = &picture("images/objects/obj_island_house_cave_light.jpg", Start::hidden);
        leverPulled_ = &picture("images/objects/obj_island_house_cave_lever_up.jpg", Start::hidden);
        door_ = &picture("images/objects/obj_island_house_cave_door.png");
        // The rock over the doorway, in front of the door, which rises behind it.
        picture("images/objects/obj_island_house_cave_door_mask.png");
        flash_ = &pictureAt("images/hud/hud_item_added_flash.png", {light_->x, light_->y}, Start::hidden);
        flash_->xScale = flash_->yScale = flashScale;
        pulse_ = std::make_unique<LightPulse>(*this, *light_);

        areaCentredAt({100, 310}, {200, 480}, [this] {
            walk(Footsteps::gravel, Way::fade, island::houseCaveOutside.name);
        }).name = "door";
        areaCentredAt({350, 329}, {80, 120}, [this] {
            zoomInto(island::houseCaveLever.name, leverFocus, closeUpZoom);
        }).name = "lever";
        areaCentredAt({344, 224}, {120, 70}, [this] {
            zoomInto(island::houseCaveWallClue.name, wallFocus, closeUpZoom);
        }).name = "wall";
        areaCentredAt({714, 268}, {320, 530}, [this] {
            walk(Footsteps::soft, Way::slideDown, island::houseSideYard.name);
        }).name = "steps";
    }

    void restore() override {
        if (!steps.islandHouseCaveFound)
            reach(steps.islandHouseCaveFound);
        if (!steps.islandHouseCaveOutsideDoorOpen)
            game.hud.hide();
        else
            setShown(*door_, false);
        // Before the show the light beats for the statues; after it, it waits dark for the lever.
        if (statuePatternComplete(steps) && !steps.islandHouseCaveShowedLight &&
            !steps.islandHouseCaveLeverMoved)
            pulse_->start();
        if (steps.islandHouseCaveLeverMoved) {
            setShown(*leverPulled_, true);
            setShown(*light_, true);
        }
    }

    void arrived() override {
        if (!steps.islandHouseCaveOutsideDoorOpen)
            return playLink(steps.islandHouseCaveOutsideDoorOpen, LinkLock::lockRoom,
                            [this] { raiseTheDoor(); });
        if (steps.islandHouseCaveShowLight && !steps.islandHouseCaveShowedLight)
            playLink(steps.islandHouseCaveShowedLight, LinkLock::lockRoom, [this] { playTheLightShow(); });
    }

    void leaving() override {
        if (statuePatternComplete(steps) && !steps.islandHouseCaveLeverMoved)
            pulse_->stop();
    }

    void raiseTheDoor() {
        after(1000ms, [this] {
            sound(Sound::woodSlide5);
            sound(Sound::flash1, 0.8);
            tween(*door_, {.y = doorRaisedY}, 2800ms).then([this] { unlock(); });
        });
    }

    // Sent here by the fountain whose statue completed the pattern, and back to it at the end.
    void playTheLightShow() {
        beginSequenceToScene();
        after(1000ms, [this] {
            sound(Sound::tone1);
            pulse_->start();
            fadeIn(*flash_, 300ms);
            tween(*flash_, {.rotation = 90}, 3000ms);
        });
        after(3500ms, [this] {
            game.preventPopups = false;
            const auto back = fountainToReturnTo();
            steps.islandHouseCaveShowingFromFountain1 = false;
            steps.islandHouseCaveShowingFromFountain2 = false;
            steps.islandHouseCaveShowingFromFountain3 = false;
            game.core.saveSteps();
            finishSequence(Way::fade, back);
        });
    }

    std::string_view fountainToReturnTo() const {
        if (steps.islandHouseCaveShowingFromFountain1)
            return island::fountain1.name;
        if (steps.islandHouseCaveShowingFromFountain2)
            return island::fountain2.name;
        return island::fountain3.name;
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeHouseCave(Game& game) {
    return std::make_unique<HouseCave>(game);
}

}  // namespace velmoria::game
