// The overlook: a lookout high on the mountain over the island house and the sea, with the ring
// sculpture and the telescope stand. The main menu stands on the same view, drawn from the same
// saved keys.
#include "game/scenes/island/mountain/mountain.hpp"
#include "game/scenes/island/mountain/sculptures.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

// Where the overlook's changing pictures stand; the main menu's backdrop puts them at the same
// points over the same view.
constexpr engine::Point openDoorAt{334, 222};
constexpr engine::Point telescopeAt{771, 215};
// Also the middle of sculptureBox: 423 + 160 / 2 = 503 and 284 + 160 / 2 = 364. Moving the rings
// means moving the box with them.
constexpr engine::Point ringsAt{503, 364};
constexpr double wideScreenDrop = 60;

constexpr engine::Box houseBox{140, 100, 250, 200};
constexpr engine::Point intoTheHouse{266, 273};
constexpr engine::Box sculptureBox{423, 284, 160, 160};
constexpr engine::Point intoTheSculpture{505, 364};
constexpr engine::Box standBox{700, 170, 150, 260};
constexpr engine::Point intoTheTelescope{700, 220};
constexpr double zoomScale = 4;
constexpr double houseZoomScale = 3;

// Draws the lookout from the steps and the saved ring angles, and leads on to the house, the ring
// puzzle and the telescope view. The rings are only shown here; they are turned in the puzzle
// scene, which saves its angles to the setting that build() reads.
class MountainOverlook final : public Room {
public:
    explicit MountainOverlook(Game& owner) : Room(owner, island::mountainOverlook) {}

private:
    engine::Picture* telescope = nullptr;
    std::array<engine::Picture*, RingSculpture::ringCount> rings{};

    void build() override {
        ambienceLoop(Sound::ambienceWaves, 0.3);
        // The clouds are added before the view, so the view's picture is drawn over them.
        driftingClouds(Clouds::grey);
        picture("images/scenes/scene_island_mountain_overlook.png");
        waterShimmer({"images/objects/obj_island_mountain_overlook_water_1.jpg",
                      "images/objects/obj_island_mountain_overlook_water_2.jpg",
                      "images/objects/obj_island_mountain_overlook_water_3.jpg",
                      "images/objects/obj_island_mountain_overlook_water_4.jpg"});
        // The door's state is taken from its step here, when the room is built; restore() does not
        // touch it again.
        pictureAt("images/objects/obj_island_mountain_overlook_house_door_open.jpg", openDoorAt,
                  steps.islandHouseFrontYardDoorOpen ? Start::shown : Start::hidden)
            .name = "openHouseDoor";
        // Made hidden; restore() shows it if it was placed earlier, and placeTelescope() shows it
        // at the moment it is placed.
        telescope = &pictureAt("images/objects/obj_island_mountain_overlook_telescope.png", telescopeAt,
                               Start::hidden);
        telescope->name = "telescope";
        const auto sculpture = RingSculpture::fromSaved(settings.puzzleIslandMountainOverlookSculpture);
        // Ring numbers run from 1 to ringCount, as in the picture names and angle(), while the
        // array starts at 0, so ring 1 is kept in slot 0.
        for (int ring = 1; ring <= RingSculpture::ringCount; ++ring) {
            auto& picture = pictureAt(
                "images/objects/obj_island_mountain_overlook_dial_" + std::to_string(ring) + ".png", ringsAt);
            picture.rotation = sculpture.angle(ring);
            picture.name = "ring" + std::to_string(ring);
            rings.at(static_cast<std::size_t>(ring - 1)) = &picture;
        }
        areaAt(houseBox, [this] {
            walkInto(Footsteps::gravel, island::houseFrontYard.name, intoTheHouse, houseZoomScale);
        }).name = "house";
        areaAt(sculptureBox, [this] {
            zoomIntoPuzzle(island::mountainOverlookSculpturePuzzle.name, intoTheSculpture, zoomScale);
        }).name = "sculpture";
        areaAt(standBox, [this] { touchStand(); }).name = "telescopeStand";
        // On wide screens the room as a whole is moved down, so the pictures and touch areas keep
        // their places relative to each other.
        if (game.device.isWide)
            room().y = wideScreenDrop;
    }

    void restore() override {
        setShown(*telescope, steps.islandMountainOverlookTelescopePlaced);
        // Once the puzzle is solved its rings have fallen away, so they must not stand here
        // either.
        for (auto* ring : rings) setShown(*ring, !steps.islandMountainOverlookSculpturePuzzleSolved);
    }

    // The stand has two uses: with the telescope in place a tap looks through it, and before that
    // it is where the item is used.
    void touchStand() {
        if (steps.islandMountainOverlookTelescopePlaced)
            return zoomInto(island::mountainOverlookTelescopeClue.name, intoTheTelescope, zoomScale);
        useItem(
            "telescope", [this] { placeTelescope(); }, Text::somethingAppearsToBeMissing);
    }

    void placeTelescope() {
        sound(Sound::placeObject7);
        // Shown by hand because restore() set the picture's visibility before the step was
        // reached.
        setShown(*telescope, true);
        spend(steps.islandMountainOverlookTelescopePlaced, "telescope");
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeMountainOverlook(Game& game) {
    return std::make_unique<MountainOverlook>(game);
}

}  // namespace velmoria::game
