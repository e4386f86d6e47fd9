// The box on the beach, close: its lid carries a picture in nine tiles, muddled. Put right on the
// puzzle screen, the lid springs open on the square key.
#include "game/scenes/lab/arrival/arrival.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Point lidTilesAt{272, 291};
constexpr engine::Point lidFocus{433, 424};
constexpr double lidZoom = 3;

class BeachBox final : public CloseUp {
public:
    explicit BeachBox(Game& owner) : CloseUp(owner, lab::beachBox, lab::beach) {}

private:
    engine::Picture* key = nullptr;
    engine::Picture* closedBox = nullptr;
    engine::Picture* lidPicture = nullptr;
    engine::Group* lidTiles = nullptr;
    engine::Rectangle* lidArea = nullptr;

    void build() override {
        background();
        key = &item("square_key", Start::hidden);
        closedBox = &picture("images/objects/obj_lab_beach_box_closed.jpg");
        lidPicture = &picture("images/objects/obj_lab_beach_box_puzzle_bg.jpg");
        lidTiles = &miniature(lidTilesAt, 1);
        lidTiles->name = "lidTiles";
        drawBoxLid(game, *lidTiles);
        lidArea = &areaCentredAt({435, 421}, {230, 200},
                                 [this] { zoomIntoPuzzle(lab::beachBoxPuzzle.name, lidFocus, lidZoom); });
        lidArea->name = "lid";
        pickup(*key, steps.itemSquareKeyTaken, Text::takeSquareKey);
        addBackButton();
    }

    void restore() override {
        const bool solved = steps.labBeachBoxPuzzleSolved;
        setShown(*lidPicture, !solved);
        setShown(*lidTiles, !solved);
        if (steps.labBeachBoxOpen) {
            setShown(*closedBox, false);
            setShown(*key, !steps.itemSquareKeyTaken);
            setLive(*lidArea, false);
        }
    }

    // Back from the solved lid: the box opens on the key, over a live room.
    void arrived() override {
        if (!steps.labBeachBoxPuzzleSolved || steps.labBeachBoxOpen)
            return;
        playLink(steps.labBeachBoxOpen, LinkLock::liveRoom, [this] {
            setLive(*lidArea, false);
            after(600ms, [this] {
                setShown(*key, !steps.itemSquareKeyTaken);
                sound(Sound::openLid3);
                fadeOut(*closedBox, 500ms);
            });
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeBeachBox(Game& game) {
    return std::make_unique<BeachBox>(game);
}

}  // namespace velmoria::game
