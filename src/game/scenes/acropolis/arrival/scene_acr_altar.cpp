// The altar, where the time warp brings the player to the acropolis: the warp home at the left, the
// way down to trail 1, whose cherub statues stand small below, and the floor door whose pedestal
// rises with the first gold medallion once the four columns are set.
#include "game/forms/remote_cut_scene.hpp"
#include "game/scenes/acropolis/arrival/arrival.hpp"
#include "game/scenes/acropolis/arrival/puzzles/cherub_statues.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view medallionId = "gold_medallion_1_acr_temple_1_wall";
constexpr engine::Point floorDoorPlace{653, 473};
constexpr double floorDoorOpenY = 549;
// The pedestal waits this far down, behind the mask of the floor's edge, until it rises.
constexpr double pedestalLowered = 200;
constexpr engine::Point pedestalPlace{653, 417};
constexpr engine::Point medallionPlace{653, 336};
constexpr engine::Point pedestalMaskPlace{654, 616};
// The trail's statues as they look from up here; they stand higher once they have risen.
constexpr engine::Point miniaturePlace{357, 193};
constexpr double miniatureRaisedY = 171;
constexpr double miniatureScale = 0.223;
constexpr engine::Point trailFocus{487, 267};

class Altar final : public RemoteScene<Room> {
public:
    explicit Altar(Game& owner) : RemoteScene(owner, acropolis::altar) {}

private:
    engine::Picture* floorDoor = nullptr;
    engine::Group* pedestal = nullptr;
    engine::Picture* medallion = nullptr;
    engine::Group* cherubs = nullptr;

    void build() override {
        background();
        floorDoor = &pictureAt("images/objects/obj_acr_altar_floor_door.png", floorDoorPlace);
        pedestal = &group({0, pedestalLowered});
        pedestal->adopt(pictureAt("images/objects/obj_acr_altar_pedestal.png", pedestalPlace));
        medallion = &static_cast<engine::Picture&>(
            pedestal->adopt(itemAt(std::string(medallionId), medallionPlace, Start::hidden)));
        pictureAt("images/objects/obj_acr_altar_pedestal_mask.png", pedestalMaskPlace);
        buildCherubMiniature();
        timeWarp();
        perchedBirds(
            {{{"images/objects_core/obj_bird_1.png",
               {337, 377},
               {150, 192},
               FlyingSheet::right,
               {530, -10},
               100ms},
              {"images/objects_core/obj_bird_2.png", {322, 382}, {220, 237}, FlyingSheet::right, {590, -10}},
              {"images/objects_core/obj_bird_3.png",
               {390, 426},
               {143, 192},
               FlyingSheet::right,
               {630, -10},
               200ms}},
             0.3,
             0.2});
        randomBirdCall();
        timeWarpHome();
        areaCentredAt({450, 260}, {240, 200}, [this] {
            walkInto(Footsteps::stonePath, acropolis::trail1.name, trailFocus, 4);
        }).name = "trail";
        // Only once the player has been down to the trail since the pedestal rose: never while
        // it is still rising.
        pickupWhen([this] { return steps.acrTrail1ReturnFromAltar; }, *medallion,
                   steps.itemGoldMedallion1AcrTemple1WallTaken, Text::takeGoldMedallion);
    }

    void buildCherubMiniature() {
        cherubs = &miniature(miniaturePlace, miniatureScale);
        const CherubPictures statues(
            [this](const std::string& path, engine::Point centre) -> engine::Picture& {
                return pictureIn(*cherubs, path, centre);
            });
        statues.show(CherubStatues::fromSaved(settings.puzzleAcrTrail1Cherub));
    }

    void restore() override {
        if (steps.acrTrail1CherubsPuzzleSolved)
            cherubs->y = miniatureRaisedY;
        if (steps.acrAltarPedestalRaised) {
            setShown(*floorDoor, false);
            pedestal->y = 0;
            setShown(*medallion, !steps.itemGoldMedallion1AcrTemple1WallTaken);
        }
    }

    // The columns' solve brings the player here to watch the pedestal rise, and then down to the
    // trail; coming any other way first, the pedestal rises on that visit instead.
    void arrived() override {
        playDueRemote({{Remote::altarPedestal, [this] { raisePedestal(); }}});
    }

    void raisePedestal() {
        after(1000ms, [this] {
            sound(Sound::stoneSlide1);
            tween(*floorDoor, {.y = floorDoorOpenY}, 1800ms);
        });
        after(3500ms, [this] {
            setShown(*medallion, true);
            sound(Sound::stoneSlide5);
            tween(*pedestal, {.y = 0.0}, 5000ms);
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeAcropolisAltar(Game& game) {
    return std::make_unique<Altar>(game);
}

}  // namespace velmoria::game
