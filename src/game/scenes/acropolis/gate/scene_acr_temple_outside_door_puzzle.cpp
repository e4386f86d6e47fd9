// The temple's front door, close up: six slots for the six brass discs gathered about the acropolis and
// the lab. Once all six lie on the door they are swapped and turned until each stands on its own slot
// upright, and the door unlocks.
#include <array>
#include <string>

#include "game/scenes/acropolis/gate/gate.hpp"
#include "game/scenes/acropolis/gate/puzzles/disc_door.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr double touchRadius = 86;
constexpr double quarterTurn = 90;
constexpr engine::Milliseconds turnTime = 500ms;
constexpr engine::Milliseconds leaveAfterSolve = 600ms;

constexpr std::array<bool Steps::*, DiscDoor::slotCount> slotFilled{
    &Steps::acrTempleOutsideDoorPuzzleTilePlacedAt1, &Steps::acrTempleOutsideDoorPuzzleTilePlacedAt2,
    &Steps::acrTempleOutsideDoorPuzzleTilePlacedAt3, &Steps::acrTempleOutsideDoorPuzzleTilePlacedAt4,
    &Steps::acrTempleOutsideDoorPuzzleTilePlacedAt5, &Steps::acrTempleOutsideDoorPuzzleTilePlacedAt6};

std::string discItem(int disc) {
    return "acr_temple_door_brass_disc_" + std::to_string(disc);
}

class DiscDoorPuzzle final : public PuzzleScreen {
public:
    explicit DiscDoorPuzzle(Game& owner)
        : PuzzleScreen(owner, acropolis::templeOutsideDoorPuzzle, acropolis::templeOutside) {}

private:
    struct Disc {
        engine::Picture* picture = nullptr;
        engine::Circle* circle = nullptr;
        bool turning = false;  // from the touch that starts a turn until the picture stands again
    };
    std::array<Disc, DiscDoor::discCount> discs{};
    std::array<engine::Circle*, DiscDoor::slotCount> slots{};
    engine::Picture* glow = nullptr;
    int selected = 0;  // the disc chosen for a swap or a turn; none at the start of every visit

    static std::size_t index(int number) { return static_cast<std::size_t>(number - 1); }
    DiscDoor saved() const { return DiscDoor::fromSaved(settings.puzzleAcrTempleOutsideDoor); }
    bool isPlaced(int disc) const { return steps.*gate::discPlaced.at(index(disc)); }
    bool allPlaced() const {
        for (int disc = 1; disc <= DiscDoor::discCount; ++disc)
            if (!isPlaced(disc))
                return false;
        return true;
    }
    bool isSolvedNow() const override { return allPlaced() && saved().isSolved(); }
    bool& solvedStep() const override { return steps.acrTempleOutsideDoorPuzzleSolved; }

    void build() override {
        background();
        const auto door = saved();
        for (int disc = 1; disc <= DiscDoor::discCount; ++disc) {
            auto& picture = pictureAt(gate::doorDisc(disc), door.place(disc), Start::hidden);
            picture.rotation = door.disc(disc).angle;
            auto& circle = touchCircle(door.place(disc), "disc" + std::to_string(disc));
            onTouch(circle, [this, disc] { touchDisc(disc); });
            discs[index(disc)] = {&picture, &circle};
        }
        for (int slot = 1; slot <= DiscDoor::slotCount; ++slot) {
            auto& circle = touchCircle(DiscDoor::slotCentre(slot), "slot" + std::to_string(slot));
            onTouch(circle, [this, slot] { touchSlot(slot); });
            slots[index(slot)] = &circle;
        }
        glow = &pictureAt("images/puzzles/acr_temple_outside_door/tile_glow.png", {}, Start::hidden);
        glow->name = "glow";
        addBackButton();
    }

    engine::Circle& touchCircle(engine::Point centre, std::string name) {
        auto& circle = room().add<engine::Circle>(touchRadius);
        circle.x = centre.x;
        circle.y = centre.y;
        circle.alpha = 0;
        circle.isHitTestable = true;
        circle.name = std::move(name);
        return circle;
    }

    // A disc not yet laid on the door is neither seen nor touched; a slot that holds one takes no more.
    void restore() override {
        for (int disc = 1; disc <= DiscDoor::discCount; ++disc) {
            setShown(*discs[index(disc)].picture, isPlaced(disc));
            discs[index(disc)].circle->isHitTestable = isPlaced(disc);
        }
        for (int slot = 1; slot <= DiscDoor::slotCount; ++slot)
            slots[index(slot)]->isHitTestable = !(steps.*slotFilled.at(index(slot)));
    }

    // Any disc goes on any free slot; which belongs where is for the arranging that follows.
    void touchSlot(int slot) {
        const auto& item = game.inventory.currentSelectedItem;
        for (int disc = 1; disc <= DiscDoor::discCount; ++disc)
            if (item == discItem(disc))
                return placeDisc(disc, slot);
        if (!item.empty())
            return wrongItem();
        say(Text::somethingAppearsToBeMissing);
    }

    void placeDisc(int disc, int slot) {
        reach(steps.*gate::discPlaced.at(index(disc)));
        auto door = saved();
        door.place(disc, slot);
        store(door);
        game.inventory.removeItemFromInventory(discItem(disc));
        const auto centre = DiscDoor::slotCentre(slot);
        moveDisc(disc, centre);
        auto& picture = *discs[index(disc)].picture;
        picture.rotation = door.disc(disc).angle;
        setShown(picture, true);
        discs[index(disc)].circle->isHitTestable = true;
        sound(Sound::placeObject12);
        reach(steps.*slotFilled.at(index(slot)));
        slots[index(slot)]->isHitTestable = false;
    }

    void touchDisc(int disc) {
        if (!allPlaced() || !acceptsMoves())
            return;
        if (selected == 0)
            return select(disc);
        if (selected == disc)
            return turnDisc(disc);
        swapWith(disc);
    }

    void select(int disc) {
        selected = disc;
        sound(Sound::stoneTouch);
        const auto& picture = *discs[index(disc)].picture;
        glow->x = picture.x;
        glow->y = picture.y;
        setShown(*glow, true);
    }

    void deselect() {
        selected = 0;
        setShown(*glow, false);
    }

    // A quarter turn clockwise, saved as it starts; a disc still turning only lets go of the selection. The
    // turn is known from its start, not read off the picture's angle, which has not moved yet in the
    // instant a turn begins: a second turn then would leave the saved angle a quarter ahead of the picture.
    void turnDisc(int disc) {
        sound(Sound::stoneTouch);
        deselect();
        auto& turned = discs[index(disc)];
        if (turned.turning)
            return;
        auto door = saved();
        door.turn(disc);
        store(door);
        sound(Sound::gear2, 0.5);
        turned.turning = true;
        movePiece(tween(*turned.picture, {.rotation = turned.picture->rotation + quarterTurn}, turnTime))
            .then([this, disc] {
                discs[index(disc)].turning = false;
                settleAndCheck();
            });
    }

    void swapWith(int disc) {
        sound(Sound::placeObject12);
        auto door = saved();
        door.swap(selected, disc);
        store(door);
        moveDisc(selected, door.place(selected));
        moveDisc(disc, door.place(disc));
        deselect();
        settleAndCheck();
    }

    void moveDisc(int disc, engine::Point to) {
        auto& moved = discs[index(disc)];
        moved.picture->x = moved.circle->x = to.x;
        moved.picture->y = moved.circle->y = to.y;
    }

    void store(const DiscDoor& door) {
        settings.puzzleAcrTempleOutsideDoor = door.saved();
        game.core.saveSettings();
    }

    // A picture that has turned full circle reads 0 again before the door is tried.
    void settleAndCheck() {
        for (const auto& disc : discs)
            if (disc.picture->rotation >= 360)
                disc.picture->rotation = 0;
        moveEnded();
    }

    void solve() override {
        beginSequenceToScene(LinkLock::lockRoom);
        sound(Sound::unlock1);
        reach(solvedStep());
        after(leaveAfterSolve, [this] {
            game.core.fadeOutAudio(Soundtrack::puzzle);
            game.core.playAudioDelay(Soundtrack::acropolis);
            finishSequence(Way::fade, parent());
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeAcrTempleOutsideDoorPuzzle(Game& game) {
    return std::make_unique<DiscDoorPuzzle>(game);
}

}  // namespace velmoria::game
