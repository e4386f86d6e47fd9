// The beach lab's left room: a sliding door locked by a game of pairs, whose faces show small on
// the door as they are found. Solved, the door slides aside on the way back, and the brass weight
// behind it can be taken while it still moves.
#include "game/scenes/lab/beach_lab/beach_lab.hpp"
#include "game/scenes/lab/hall/hall.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr double doorOpenX = 150;

class BeachLabLeft final : public LabRoom {
public:
    explicit BeachLabLeft(Game& owner) : LabRoom(owner, lab::beachLabLeft) {}

private:
    engine::Picture* weight_ = nullptr;
    engine::Group* door_ = nullptr;
    engine::Rectangle* doorArea_ = nullptr;

    void build() override {
        underSea();
        background();
        weight_ = &itemAt("large_brass_weight", {709, 413}, Start::hidden);
        // The door and the pairs drawn small on it slide as one.
        door_ = &group();
        door_->name = "door";
        pictureIn(*door_, "images/objects/obj_lab_beach_lab_left_door.png", {727, 371});
        auto& pairs = door_->add<engine::Group>();
        pairs.x = 656;
        pairs.y = 335;
        pairs.xScale = pairs.yScale = 0.098;
        pairs.name = "miniature";
        beach_lab::doorBoard().eachFace(
            settings.puzzleLabBeachLabLeftDoor,
            [this, &pairs](const std::string& face, engine::Point at, bool found) {
                pictureIn(pairs, face, at, found ? Start::shown : Start::hidden);
            });
        areaCentredAt({960, 380}, {130, 360}, [this] { go(Way::slideLeft, lab::beachLabCenter.name); }).name =
            "rightEdge";
        doorArea_ = &areaCentredAt({705, 371}, {120, 90}, [this] {
            zoomIntoPuzzle(lab::beachLabLeftDoorPuzzle.name, {704, 375}, 4);
        });
        doorArea_->name = "doorPuzzle";
        pickup(*weight_, steps.itemLargeBrassWeightTaken, Text::takeLargeBrassWeight);
    }

    void restore() override {
        if (!steps.labBeachLabLeftDoorOpen)
            return;
        door_->x = doorOpenX;
        setLive(*doorArea_, false);
        setShown(*weight_, !steps.itemLargeBrassWeightTaken);
    }

    // Back from the solved pairs, the door slides aside over a live room.
    void arrived() override {
        if (!steps.labBeachLabLeftDoorPuzzleSolved || steps.labBeachLabLeftDoorOpen)
            return;
        playLink(steps.labBeachLabLeftDoorOpen, LinkLock::liveRoom, [this] {
            setLive(*doorArea_, false);
            setShown(*weight_, !steps.itemLargeBrassWeightTaken);
            after(600ms, [this] {
                sound(Sound::slideObject1);
                tween(*door_, {.x = doorOpenX}, 1000ms);
            });
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeLabBeachLabLeft(Game& game) {
    return std::make_unique<BeachLabLeft>(game);
}

}  // namespace velmoria::game
