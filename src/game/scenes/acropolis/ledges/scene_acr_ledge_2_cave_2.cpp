// Ledge 2's second cave, beyond the number-wheel door: two old chests. The first opens at a touch;
// the second is locked, and takes the bronze key from the first temple.
#include "game/forms/room.hpp"
#include "game/scenes/acropolis/acropolis_scenes.hpp"
#include "game/scenes/acropolis/ledges/ledges.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Point chest1Focus{626, 385};
constexpr engine::Point chest2Focus{394, 355};
constexpr double zoom = 4;
constexpr double lidFactor = 0.5;
constexpr engine::Milliseconds lidTime = 400ms;
constexpr engine::Milliseconds rattleTime = 150ms;

class Cave2 final : public Room {
public:
    explicit Cave2(Game& owner) : Room(owner, acropolis::ledge2Cave2) {}

private:
    engine::Picture* chest1Open_ = nullptr;
    engine::Picture* joltedLock_ = nullptr;
    engine::Picture* chest2Open_ = nullptr;

    void build() override {
        background();
        chest1Open_ = &picture("images/objects/obj_acr_ledge_2_cave_2_chest_1.jpg", Start::hidden);
        joltedLock_ = &picture("images/objects/obj_acr_ledge_2_cave_2_chest_2_lock_moved.jpg", Start::hidden);
        chest2Open_ = &picture("images/objects/obj_acr_ledge_2_cave_2_chest_2.jpg", Start::hidden);
        areaCentredAt({908, 380}, {220, 540}, [this] {
            walk(Footsteps::gravel, Way::fade, acropolis::ledge2Cave1.name);
        }).name = "wayBack";
        areaCentredAt({620, 370}, {220, 130}, [this] { touchChest1(); }).name = "chest1";
        areaCentredAt({390, 378}, {230, 140}, [this] { touchChest2(); }).name = "chest2";
    }

    void restore() override {
        setShown(*chest1Open_, steps.acrLedge2Cave2Chest1Open);
        setShown(*chest2Open_, steps.acrLedge2Cave2Chest2Open);
    }

    // Unlocked: the first touch lifts the lid whatever the player holds, and keeps it held.
    void touchChest1() {
        if (steps.acrLedge2Cave2Chest1Open)
            return zoomInto(acropolis::ledge2Cave2Chest1.name, chest1Focus, zoom);
        reach(steps.acrLedge2Cave2Chest1Open);
        openLid(*chest1Open_);
    }

    void touchChest2() {
        if (steps.acrLedge2Cave2Chest2Open)
            return zoomInto(acropolis::ledge2Cave2Chest2.name, chest2Focus, zoom);
        if (holding("bronze_key")) {
            spend(steps.acrLedge2Cave2Chest2Open, "bronze_key");
            return openLid(*chest2Open_);
        }
        if (holdingAnything())
            return wrongItem();
        say(Text::chestIsLocked);
        rattle();
    }

    void openLid(engine::Picture& open) {
        sound(Sound::openBox, lidFactor);
        fadeIn(open, lidTime);
    }

    // The lock jumps in its hasp; a touch while it still shakes only repeats the text.
    void rattle() {
        if (joltedLock_->alpha != 0)
            return;
        sound(Sound::locked);
        fadeIn(*joltedLock_, rattleTime).then([this] { fadeOut(*joltedLock_, rattleTime); });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeAcrLedge2Cave2(Game& game) {
    return std::make_unique<Cave2>(game);
}

}  // namespace velmoria::game
