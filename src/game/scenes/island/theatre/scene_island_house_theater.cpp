// The theatre: rows of red seats before the screen, and the inventor's projector, which runs the
// movie reel from the basement and then opens its hatch on the picture inside.
#include "game/scenes/island/theatre/theatre.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Point projectorFocus{128, 225};
constexpr double closeUpZoom = 4;
// A smaller y is higher on the screen: the hatch rises 48 from shut to open.
constexpr double hatchShutY = 288;
constexpr double hatchOpenY = 240;
constexpr engine::Point upperSpoolUnplaced{100, 160};
constexpr engine::Point lowerSpoolUnplaced{100, 260};
constexpr const char* spoolPicture = "images/objects/obj_island_house_theater_projector_reel.png";

// Two saved steps carry the projector through its states: no reel, reel loaded, hatch open.
// restore() draws the room from them and touchProjector() picks its answer by them, so a new state
// has to be handled in both.
class Theater final : public Room {
public:
    explicit Theater(Game& owner) : Room(owner, island::houseTheater) {}

private:
    // Filled in by build(); restore() and the touch handlers use these pointers unchecked, so
    // build() has to come first.
    engine::Picture* hatch_ = nullptr;
    engine::Picture* reelAdded_ = nullptr;
    engine::Picture* shine_ = nullptr;
    engine::Group* spools_ = nullptr;
    engine::Picture* upperSpool_ = nullptr;
    engine::Picture* lowerSpool_ = nullptr;

    void build() override {
        background();
        hatch_ = &picture("images/objects/obj_island_house_theater_projector_door.png");
        hatch_->y = hatchShutY;
        // The projector's casing over the hatch, which slides up behind it.
        picture("images/objects/obj_island_house_theater_projector_door_mask.png");
        reelAdded_ =
            &picture("images/objects/obj_island_house_theater_projector_reel_added.png", Start::hidden);
        shine_ = &picture("images/objects/obj_island_house_theater_projector_shine.jpg", Start::hidden);
        // The spools share a group so that they are shown and hidden as one, yet each still turns
        // about its own centre.
        spools_ = &group();
        upperSpool_ = &pictureIn(*spools_, spoolPicture, spoolCentre("upperSpool", upperSpoolUnplaced));
        lowerSpool_ = &pictureIn(*spools_, spoolPicture, spoolCentre("lowerSpool", lowerSpoolUnplaced));
        setShown(*spools_, false);

        area("backYardDoor",
             [this] { walk(Footsteps::gravel, Way::slideRight, island::houseBackYard.name); });
        area("projector", [this] { touchProjector(); });
        area("rightEdge", [this] { go(Way::fade, island::houseFoyer.name); });
        area("floor", [this] { go(Way::fade, island::houseFoyer.name); });
    }

    // Takes the centre of the named box from the room's places, or the fixed point given when
    // there is no such box.
    engine::Point spoolCentre(std::string_view box, engine::Point unplaced) const {
        const auto placed = places().box(box);
        return placed ? centreOf(*placed) : unplaced;
    }

    // Puts the saved state in place at once, without animation. The reel's step stays set after
    // the run, so the spools are still shown beside an open hatch.
    void restore() override {
        showReel(steps.islandHouseTheaterMovieReelPlaced);
        if (steps.islandHouseTheaterMovieProjectorDoorOpen)
            hatch_->y = hatchOpenY;
    }

    void showReel(bool shown) {
        setShown(*reelAdded_, shown);
        setShown(*spools_, shown);
    }

    // The open hatch is asked about first because the reel's step is still set after the run; the
    // other way round, each later touch would run the film again instead of zooming in.
    void touchProjector() {
        if (steps.islandHouseTheaterMovieProjectorDoorOpen)
            return zoomInto(island::houseTheaterProjectorClue.name, projectorFocus, closeUpZoom);
        if (steps.islandHouseTheaterMovieReelPlaced)
            return run();
        useItem(
            "movie_reel", [this] { loadTheReel(); }, Text::islandHouseGreenhousePlant);
    }

    // Loading only places the reel; it takes another touch to start the film.
    void loadTheReel() {
        spend(steps.islandHouseTheaterMovieReelPlaced, "movie_reel");
        showReel(true);
        sound(Sound::placeObject10);
    }

    // Saved as it starts, so a run cut short by leaving the game is not run again.
    void run() {
        reach(steps.islandHouseTheaterMovieProjectorDoorOpen);
        // The step already says open while the hatch is still drawn shut, so the room stays locked
        // until the shine has faded.
        lock();
        sound(Sound::movieProjector2);
        game.core.glow(*this, *shine_);
        // One full turn in 9.5 seconds, ending as the shine does: its fade starts at 9000 ms and
        // takes 500.
        tween(*upperSpool_, {.rotation = 360}, 9500ms);
        tween(*lowerSpool_, {.rotation = 360}, 9500ms);
        after(5500ms, [this] {
            sound(Sound::openDrawer);
            tween(*hatch_, {.y = hatchOpenY}, 1100ms);
        });
        after(9000ms, [this] {
            // Tweens still running on the shine are cancelled first, so that only the fade sets
            // its visibility.
            game.engine.schedule().cancelTweens(*shine_);
            fadeOut(*shine_, 500ms).then([this] { unlock(); });
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeIslandHouseTheater(Game& game) {
    return std::make_unique<Theater>(game);
}

}  // namespace velmoria::game
