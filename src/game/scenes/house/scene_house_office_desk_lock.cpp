// The roll-top desk's lock, close up: the brass key from the ship in a bottle opens it.
#include "game/scenes/house/house.hpp"
#include "game/scenes/house/puzzles/desk_lock.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

// Passes each touch on the lock, with the desk's state and the selected item, to DeskLock::answer
// and acts on the reply. The unlock reply sets the desk's step and then plays a timed sequence
// that ends in the office. Both key pictures share one position, so the turned key fades in
// exactly over the first.
constexpr engine::Point keyInLock{578, 406};
constexpr engine::Point lockArea{512, 334};
constexpr engine::Size lockAreaSize{200, 200};

class OfficeDeskLock final : public CloseUp {
public:
    explicit OfficeDeskLock(Game& owner) : CloseUp(owner, house::officeDeskLock, house::office.name) {}

private:
    engine::Picture* keyIn = nullptr;
    engine::Picture* keyTurned = nullptr;

    void build() override {
        background();
        keyIn = &pictureAt("images/objects/obj_house_office_desk_lock_key_1.jpg", keyInLock, Start::hidden);
        keyTurned =
            &pictureAt("images/objects/obj_house_office_desk_lock_key_2.jpg", keyInLock, Start::hidden);
        areaCentredAt(lockArea, lockAreaSize, [this] { touchLock(); });
        addBackButton();
    }

    // Back after a stop during the unlock, the key stands turned in the lock.
    void restore() override { setShown(*keyTurned, steps.houseOfficeDeskUnlocked); }

    void touchLock() {
        const auto state = steps.houseOfficeDeskUnlocked ? LockState::unlocked : LockState::locked;
        switch (DeskLock::answer(state, game.inventory.currentSelectedItem)) {
            case LockAnswer::unlock:
                return unlockTheDesk();
            case LockAnswer::wrongItem:
                return wrongItem();
            case LockAnswer::rattleLocked:
                sound(Sound::woodPlace2);
                return say(Text::deskLocked);
            case LockAnswer::nothing:
                return;
        }
    }

    void unlockTheDesk() {
        // Opened before anything changes on screen and closed by finishSequence() after the last
        // fade, about 2000 ms later: a 1500 ms wait plus 500 ms of fading.
        beginSequenceToScene(LinkLock::lockRoom);
        // The step is set before the animation, because restore() decides from it whether to show
        // the turned key.
        spend(steps.houseOfficeDeskUnlocked, DeskLock::key);
        sound(Sound::toolInSlot);
        setShown(*keyIn, true);
        after(500ms, [this] {
            sound(Sound::unlock1);
            fadeIn(*keyTurned, 500ms);
        });
        after(1500ms, [this] {
            // By now the turned key has been fully shown since 1000 ms and covers the first
            // picture. If the first stayed, it would show through while the turned key fades out.
            setShown(*keyIn, false);
            fadeOut(*keyTurned, 500ms).then([this] { finishSequence(Way::fade, house::office.name, 650ms); });
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeOfficeDeskLock(Game& game) {
    return std::make_unique<OfficeDeskLock>(game);
}

}  // namespace velmoria::game
