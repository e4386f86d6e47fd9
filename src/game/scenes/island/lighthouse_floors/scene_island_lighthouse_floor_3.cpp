// The lamp room at the top of the lighthouse: sky and sea all round its windows, the great lamp on
// its carved base, and in the base a drawer that the carvings open.
#include "game/scenes/island/lighthouse_floors/lighthouse_floors.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Point lampFocus{280, 523};
constexpr engine::Point drawerFocus{280, 476};
constexpr double lampZoom = 4;
constexpr engine::Point miniatureCentre{273, 522};
constexpr double miniatureScale = 0.2;
// The touch areas; the studio builds the room to meet them.
constexpr engine::Box stairsDownBox{780, 470, 220, 150};
constexpr engine::Box lampBaseBox{170, 400, 220, 190};
constexpr engine::Milliseconds drawerOpensAfter = 600ms;
constexpr engine::Milliseconds drawerFadeTime = 400ms;

class LighthouseFloor3 final : public lighthouse::LighthouseRoom {
public:
    explicit LighthouseFloor3(Game& owner) : LighthouseRoom(owner, island::lighthouseFloor3) {}

private:
    engine::Group* bottomCarving = nullptr;
    engine::Picture* bottomShadow = nullptr;
    engine::Picture* bottomSolvedShadow = nullptr;
    engine::Picture* openDrawer = nullptr;

    void build() override {
        ambienceLoop(Sound::ambienceWaves, 0.2);
        driftingClouds(Clouds::grey);
        background();
        std::vector<std::string> water;
        for (int frame = 1; frame <= 4; ++frame)
            water.push_back("images/objects/obj_island_lighthouse_floor_3_water_" + std::to_string(frame) +
                            ".jpg");
        waterShimmer(water);
        buildMiniature();
        openDrawer = &picture("images/objects/obj_island_lighthouse_floor_3_drawer_open.jpg", Start::hidden);
        placedArea("stairsDown", stairsDownBox, [this] { goDown(); });
        areaAt(lampBaseBox, [this] { touchLampBase(); }).name = "lampBase";
    }

    // The two carvings as they were left, the top one riding on the bottom one as in the puzzle.
    void buildMiniature() {
        auto& miniature = this->miniature(miniatureCentre, miniatureScale);
        const auto& angles = settings.puzzleIslandLighthouseFloor3Lamp;
        bottomCarving = &miniature.add<engine::Group>();
        bottomCarving->rotation = angles.size() > 0 ? angles[0] : 0;
        bottomShadow = &pictureIn(*bottomCarving, lighthouse::lampPiece("bottom_shadow.png"));
        pictureIn(*bottomCarving, lighthouse::lampPiece("bottom_carving.png"));
        bottomSolvedShadow = &pictureIn(*bottomCarving, lighthouse::lampPiece("bottom_solved_shadow.png"));
        setShown(*bottomSolvedShadow, false);
        auto& topCarving = bottomCarving->add<engine::Group>();
        topCarving.rotation = angles.size() > 1 ? angles[1] : 0;
        pictureIn(topCarving, lighthouse::lampPiece("top_shadow.png"));
        pictureIn(topCarving, lighthouse::lampPiece("top_carving.png"));
        pictureIn(miniature, lighthouse::lampPiece("center.png"));
        setShown(pictureIn(miniature, lighthouse::lampPiece("solved_shadow.png")), false);
    }

    void restore() override {
        // Once locked the bottom carving stands straight, whatever angle it was saved at.
        if (steps.islandLighthouseFloor3LampPuzzleCarvingBottomLocked) {
            setShown(*bottomShadow, false);
            bottomCarving->rotation = 0;
            setShown(*bottomSolvedShadow, true);
        }
        setShown(*openDrawer, steps.islandLighthouseFloor3LampDrawerOpen);
    }

    void goDown() { walk(Footsteps::hard, Way::slideUp, island::lighthouseFloor2.name, 0.5); }

    // The carvings until the drawer has opened, the drawer's lid from then on, solved or not.
    void touchLampBase() {
        if (steps.islandLighthouseFloor3LampDrawerOpen)
            return zoomIntoPuzzle(island::lighthouseFloor3DrawerPuzzle.name, drawerFocus, lampZoom);
        zoomIntoPuzzle(island::lighthouseFloor3LampPuzzle.name, lampFocus, lampZoom);
    }

    void arrived() override {
        if (!steps.islandLighthouseFloor3LampPuzzleSolved || steps.islandLighthouseFloor3LampDrawerOpen)
            return;
        reach(steps.islandLighthouseFloor3LampDrawerOpen);
        after(drawerOpensAfter, [this] {
            sound(Sound::openDrawer);
            fadeIn(*openDrawer, drawerFadeTime);
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeLighthouseFloor3(Game& game) {
    return std::make_unique<LighthouseFloor3>(game);
}

}  // namespace velmoria::game
