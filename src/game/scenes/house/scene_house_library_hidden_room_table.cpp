// The hub table, close up: each book dial is placed from the satchel, then turned upright to open
// a time warp to its destination.
#include "game/scenes/house/book_dial_steps.hpp"
#include "game/scenes/house/house.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

// Lets four dials be placed, turned and used to travel. A tap reaches touchDial(), where a table
// made from the saved steps picks the answer: placing a dial leaves the screen usable, while
// turning one or replaying its warp locks the room and ends in openTheWarp(), which leaves for
// that dial's destination. restore() draws the dials from the same kind of table. A single warp
// group serves all four and is moved to the right slot before it grows.
constexpr double dialsSqueeze = 0.9;
constexpr double dialScale = 0.58;
constexpr double dialXs[4] = {196, 456, 717, 976};
constexpr double dialYs[4] = {322, 322, 322, 323};
// Touch areas lie outside the squeezed dial group, so they need their own x values. The last
// dial's 976 times the squeeze of 0.9 gives 878.4, close to the 880 here; changing dialsSqueeze or
// dialXs means adjusting this row as well.
constexpr double areaXs[4] = {170, 400, 640, 880};
constexpr double areaY = 330;
constexpr engine::Size dialAreaSize{200, 340};
constexpr double dialAreaTilt = -5;
constexpr double warpY = 322;
constexpr double warpStartScale = 0.15;
constexpr double warpEndScale = 4;

class HiddenRoomTable final : public CloseUp {
public:
    explicit HiddenRoomTable(Game& owner) : CloseUp(owner, house::hiddenRoomTable, house::hiddenRoom.name) {}

private:
    std::array<engine::Picture*, 4> dials{};
    engine::Group* warp = nullptr;

    // The enum value is used directly as an array position, so dials and the coordinate tables
    // above must follow the order of BookDial, with values from 0 to 3.
    static std::size_t index(BookDial dial) { return static_cast<std::size_t>(dial); }

    void build() override {
        background();
        auto& dialGroup = group();
        dialGroup.xScale = dialsSqueeze;
        for (auto dial : BookDialTable::dials) {
            auto& picture = static_cast<engine::Picture&>(
                dialGroup.adopt(pictureAt("images/objects/obj_house_library_hidden_room_table_dial_" +
                                              std::string(BookDialTable::info(dial).name) + ".png",
                                          {dialXs[index(dial)], dialYs[index(dial)]})));
            picture.xScale = picture.yScale = dialScale;
            dials[index(dial)] = &picture;
        }
        // Unseen until a dial is turned: then it opens over that dial's slot.
        warp = &timeWarp({{BookDialTable::info(BookDial::lighthouse).warpCentreX, warpY}}).group();
        warp->xScale = warp->yScale = warpStartScale;
        warp->alpha = 0;
        // Each callback captures its dial by value, because it runs long after the loop variable
        // has gone.
        for (auto dial : BookDialTable::dials)
            areaCentredAt(
                {areaXs[index(dial)], areaY}, dialAreaSize, [this, dial] { touchDial(dial); }, dialAreaTilt);
        addBackButton();
    }

    void restore() override {
        const auto table = bookDialsOf(steps);
        for (auto dial : BookDialTable::dials) {
            setShown(*dials[index(dial)], table.isShown(dial));
            dials[index(dial)]->rotation = table.shownRotation(dial);
        }
    }

    void touchDial(BookDial dial) {
        // Rebuilt from the steps on each tap, so the answer reflects dials placed or turned since
        // the last one.
        auto table = bookDialsOf(steps);
        switch (table.touch(dial, game.inventory.currentSelectedItem)) {
            // This path skips turn(), which would otherwise lock the table, so it has to do so
            // itself before the warp opens.
            case DialAnswer::replayWarp:
                lockTheTable();
                return openTheWarp(dial);
            case DialAnswer::turn:
                return turn(dial);
            case DialAnswer::place:
                return place(dial);
            case DialAnswer::wrongItem:
                return wrongItem();
            case DialAnswer::describeMissing:
                return say(Text::somethingMissingMechanism);
        }
    }

    // Nothing else on the table answers once a warp is on its way.
    void lockTheTable() { beginSequenceToScene(LinkLock::lockRoom); }

    void turn(BookDial dial) {
        // Recorded before the 1500 ms turn and not at its end, so the progress does not depend on
        // the animation finishing.
        reach(stepsOf(steps, dial).turned);
        lockTheTable();
        sound(Sound::slideObject10, 0.7);
        tween(*dials[index(dial)], {.rotation = BookDialTable::info(dial).turnTarget}, 1500ms)
            .then([this, dial] { openTheWarp(dial); });
    }

    void place(BookDial dial) {
        auto& picture = *dials[index(dial)];
        // Set while the dial is still hidden, so it does not appear at one angle and then jump to
        // another.
        picture.rotation = BookDialTable::info(dial).startRotation;
        setShown(picture, true);
        sound(Sound::placeObject7);
        // The pointer may be null; for such a dial there is no flag to set, and no item is spent.
        if (bool* placed = stepsOf(steps, dial).placed)
            spend(*placed, BookDialTable::info(dial).item);
    }

    void openTheWarp(BookDial dial) {
        const auto& dialInfo = BookDialTable::info(dial);
        sound(Sound::flash4);
        warp->x = dialInfo.warpCentreX;
        warp->y = warpY;
        tween(*warp, {.alpha = 1.0}, 1000ms);
        // Growth is slow at first. When the exit begins at 2000 of the 3000 ms, inQuart has
        // covered (2/3)^4, about 0.2 of the way, so the scale is near 0.15 + 3.85 * 0.2, or 0.9,
        // and the larger part of the growth would fall in the last second.
        tween(*warp, {.xScale = warpEndScale, .yScale = warpEndScale}, 3000ms,
              {.easing = engine::Easing::inQuart});
        // dialInfo is captured by reference and read two seconds after this method has returned,
        // so info() has to refer to data that outlives the call.
        after(2000ms, [this, &dialInfo] {
            sound(Sound::harp1, 2);
            finishSequence(Way::fadeWhite, dialInfo.destination, 800ms, soundtrackOf(dialInfo.soundtrack));
        });
    }

    static Soundtrack soundtrackOf(WarpSoundtrack soundtrack) {
        switch (soundtrack) {
            case WarpSoundtrack::lab:
                return Soundtrack::lab;
            case WarpSoundtrack::acropolis:
                return Soundtrack::acropolis;
            case WarpSoundtrack::island:
                break;
        }
        // Reached through the island case's break, and by a value that matches no case, so the
        // function returns a soundtrack on every path.
        return Soundtrack::island;
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeHiddenRoomTable(Game& game) {
    return std::make_unique<HiddenRoomTable>(game);
}

}  // namespace velmoria::game
