// The hallway's statue, close up: it wants a hat, and wearing one it lowers its jaw and shows the
// first of the office wall's missing tiles.
#include "game/scenes/house/house.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

// Accepts one item on a touch area and answers with a timed reveal. The hat starts putOnTheHat(),
// which a second later calls lowerTheJaw() to uncover the tile that can then be picked up.
// restore() jumps straight to the same final picture when the hat flag is set. Both routes work
// from the rest positions that build() reads off the freshly made pictures.
constexpr double hatDrop = 10;
constexpr double hatTilt = 10;
constexpr double mouthDrop = 30;

class HallwayStatue final : public CloseUp {
public:
    explicit HallwayStatue(Game& owner) : CloseUp(owner, house::hallwayStatue, house::hallway.name) {}

private:
    engine::Picture* tile = nullptr;
    engine::Picture* mouth = nullptr;
    engine::Picture* hatShadow = nullptr;
    engine::Picture* hat = nullptr;
    engine::Rectangle* taStatue = nullptr;
    double hatRestY = 0;
    double mouthRestY = 0;

    void build() override {
        background();
        tile = &item("house_office_wall_tile_1", Start::hidden);
        mouth = &picture("images/objects/obj_house_hallway_statue_mouth.png");
        hatShadow = &picture("images/objects/obj_house_hallway_statue_hat_shadow.jpg", Start::hidden);
        hat = &picture("images/objects/obj_house_hallway_statue_hat.png", Start::hidden);
        hatRestY = hat->y;
        mouthRestY = mouth->y;
        taStatue = &area("statue", [this] {
            useItem(
                "hat", [this] { putOnTheHat(); }, Text::looksLikeSomethingCouldGoHere, OtherItems::placeText);
        });
        pickup(*tile, steps.itemHouseOfficeWallTile1Taken, Text::takeTilePiece);
        addBackButton();
    }

    void restore() override {
        if (steps.houseHallwayStatueHatPlaced) {
            setShown(*hat, true);
            setShown(*hatShadow, true);
            mouth->y = mouthRestY + mouthDrop;
            setShown(*tile, true);
            setLive(*taStatue, false);
        }
        // Runs after the hat block, which shows the tile whenever the hat is on; swapped, a tile
        // already taken would come back.
        if (steps.itemHouseOfficeWallTile1Taken)
            setShown(*tile, false);
    }

    void putOnTheHat() {
        sound(Sound::clothShort);
        // The hat starts at hatRestY - 10 with a tilt of 10, and the tween settles it to hatRestY
        // and 0 within 300 ms.
        hat->y = hatRestY - hatDrop;
        hat->rotation = hatTilt;
        setShown(*hat, true);
        tween(*hat, {.y = hatRestY, .rotation = 0.0}, 300ms);
        fadeIn(*hatShadow, 300ms);
        spend(steps.houseHallwayStatueHatPlaced, "hat");
        // The hat and its shadow are done after 300 ms, which leaves a pause of about 700 ms
        // before the jaw moves.
        after(1000ms, [this] { lowerTheJaw(); });
    }

    void lowerTheJaw() {
        // Shown before the jaw starts, so the tile is already in place while the mouth slides by
        // 30, the same offset that restore() applies at once.
        setShown(*tile, true);
        sound(Sound::stoneSlide1);
        tween(*mouth, {.y = mouthRestY + mouthDrop}, 1000ms);
        setLive(*taStatue, false);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeHallwayStatue(Game& game) {
    return std::make_unique<HallwayStatue>(game);
}

}  // namespace velmoria::game
