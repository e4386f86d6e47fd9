// The lamp drawer's lid, close up: seven wooden pieces lie about it, to be dragged into the recess
// cut in its face. Laid in, they slide aside with the lid and show the submarine's brass dial.
#include "game/scenes/island/lighthouse_floors/lighthouse_floors.hpp"
#include "game/scenes/island/lighthouse_floors/puzzles/drawer_tangram.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Point dialCentre{512, 379};
constexpr engine::Point shadowCentre{512, 377};
// The x of the lid's group, not of the door picture: slideLidAside tweens the group, so everything
// inside it shifts together.
constexpr double lidOpenX = 330;
// The three times run one after another from the solve: 300 ms of waiting, 600 ms of fading and
// 2200 ms of sliding, so the screen stays locked for about 3100 ms.
constexpr engine::Milliseconds shadowAfter = 300ms;
constexpr engine::Milliseconds shadowFadeTime = 600ms;
constexpr engine::Milliseconds lidSlideTime = 2200ms;

class DrawerPuzzle final : public PuzzleScreen {
public:
    explicit DrawerPuzzle(Game& owner)
        : PuzzleScreen(owner, island::lighthouseFloor3DrawerPuzzle, island::lighthouseFloor3) {}

private:
    // One piece is two objects: the picture is seen, the shape takes the touches. They share a
    // position, so move them only through moveTo. Both pointers are null until build has run.
    struct Piece {
        engine::Picture* picture = nullptr;
        engine::Polygon* shape = nullptr;
        engine::Point mark;   // where it stood when the finger went down
        engine::Point start;  // where the finger went down
        // Set only by a pickUp that was accepted; drag and drop do nothing without it, and mark
        // and start mean something only while it is set.
        bool isFocus = false;
    };
    std::array<Piece, DrawerTangram::pieceCount> pieces{};
    engine::Picture* dial = nullptr;
    engine::Group* lid = nullptr;
    engine::Picture* lidPicture = nullptr;
    engine::Picture* shadow = nullptr;
    // Pictures and shapes sit in separate groups, so toFront reorders a piece within its own layer
    // and the shapes stay above the pictures.
    engine::Group* piecePictures = nullptr;
    engine::Group* pieceShapes = nullptr;
    engine::Picture* resetButton = nullptr;

    // Pieces are numbered from 1, the array from 0: piece 1 is entry 0. A piece number of 0 would
    // wrap to a huge index.
    static std::size_t index(int piece) { return static_cast<std::size_t>(piece - 1); }
    Piece& pieceOf(int piece) { return pieces[index(piece)]; }

    // The saved places; a save that does not hold all seven reads as the starting layout.
    std::vector<engine::Point> saved() const {
        std::vector<engine::Point> positions;
        const auto& stored = settings.puzzleIslandLighthouseFloor3Drawer;
        // The result holds one entry for each piece whatever the save's size, so callers index it
        // without checking.
        for (int piece = 1; piece <= DrawerTangram::pieceCount; ++piece)
            positions.push_back(stored.size() == DrawerTangram::pieceCount
                                    ? engine::Point{stored[index(piece)].x, stored[index(piece)].y}
                                    : DrawerTangram::start(piece));
        return positions;
    }
    // A save of the wrong size is first filled with the starting layout, so the write below is in
    // range and the other pieces keep the places saved() gave them. With an empty save and piece 3
    // dropped, all the starts go in, then entry 2 is overwritten.
    void store(int piece, engine::Point at) {
        auto& stored = settings.puzzleIslandLighthouseFloor3Drawer;
        if (stored.size() != DrawerTangram::pieceCount) {
            stored.clear();
            for (int each = 1; each <= DrawerTangram::pieceCount; ++each)
                stored.push_back({DrawerTangram::start(each).x, DrawerTangram::start(each).y});
        }
        stored[index(piece)] = {at.x, at.y};
        game.core.saveSettings();
    }

    // Judged from the saved places, not from the pictures, so a move counts only once it has been
    // stored.
    bool isSolvedNow() const override { return DrawerTangram::isSolved(saved()); }
    bool& solvedStep() const override { return steps.islandLighthouseFloor3LampDrawerPuzzleSolved; }

    // The order of adding is the order of drawing: the dial under the lid, the front over both,
    // then the pieces, the shadow and the touch shapes.
    void build() override {
        background();
        dial = &itemAt("brass_dial_submarine", dialCentre, Start::hidden);
        lid = &group();
        lidPicture = &pictureIn(*lid, lighthouse::drawerPiece("door.jpg"), lighthouse::puzzleCentre);
        // The lid lies over the dial: nothing reaches it through the wood.
        lidPicture->addTouchListener([](const engine::TouchEvent&) { return true; });
        pictureIn(room(), lighthouse::drawerPiece("front.png"), lighthouse::puzzleCentre);
        piecePictures = &group();
        for (int piece = 1; piece <= DrawerTangram::pieceCount; ++piece)
            pieceOf(piece).picture =
                &pictureIn(*piecePictures, lighthouse::drawerPiece("tile_" + std::to_string(piece) + ".png"));
        shadow = &pictureIn(room(), lighthouse::drawerPiece("shadow.png"), shadowCentre);
        setShown(*shadow, false);
        pieceShapes = &group();
        for (int piece = 1; piece <= DrawerTangram::pieceCount; ++piece) buildShape(piece);
        // Must follow both loops above, since moveTo uses each piece's picture and shape.
        placePieces(saved());
        pickup(*dial, steps.itemBrassDialSubmarineTaken, Text::takeBrassDial);
        addBackButton();
        addResetButton([this] { putDefaultBack(); });
        resetButton = static_cast<engine::Picture*>(room().find("resetButton"));
    }

    // Its outline, placed by the centre of its box as the picture is.
    void buildShape(int piece) {
        const auto& corners = DrawerTangram::corners(piece);
        const engine::Point centre = DrawerTangram::boxCentre(piece);
        // The box's centre is a sound first value for both minimums, as no box has its left or top
        // edge beyond its centre. Corners (10, 20), (50, 20), (10, 60) give left 10 and top 20,
        // and become (0, 0), (40, 0), (0, 40).
        double left = centre.x, top = centre.y;
        for (const auto& corner : corners) {
            left = std::min(left, corner.x);
            top = std::min(top, corner.y);
        }
        std::vector<engine::Point> fromTopLeft;
        for (const auto& corner : corners) fromTopLeft.push_back({corner.x - left, corner.y - top});
        auto& shape = pieceShapes->add<engine::Polygon>(fromTopLeft);
        shape.alpha = 0;
        shape.isHitTestable = true;
        shape.name = "piece" + std::to_string(piece);
        pieceOf(piece).shape = &shape;
        onDrag(shape, {.began = [this, piece](engine::Point at) { pickUp(piece, at); },
                       .moved = [this, piece](engine::Point at) { drag(piece, at); },
                       .ended = [this, piece](engine::Point) { drop(piece); }});
    }

    void placePieces(const std::vector<engine::Point>& positions) {
        for (int piece = 1; piece <= DrawerTangram::pieceCount; ++piece)
            moveTo(piece, positions[index(piece)]);
    }
    void moveTo(int piece, engine::Point at) {
        Piece& each = pieceOf(piece);
        each.picture->x = each.shape->x = at.x;
        each.picture->y = each.shape->y = at.y;
    }

    // Asked only when a piece is picked up; a drag already begun runs on to its drop.
    bool takesTouches() const {
        return isLive() && !steps.islandLighthouseFloor3LampDrawerPuzzleSolved && acceptsMoves();
    }

    // The piece in hand is drawn over the others.
    void pickUp(int piece, engine::Point at) {
        if (!takesTouches())
            return;
        Piece& each = pieceOf(piece);
        each.isFocus = true;
        each.mark = {each.shape->x, each.shape->y};
        each.start = at;
        each.picture->toFront();
        // The shape rises with its picture, so where pieces overlap the touch goes to the one seen
        // on top.
        each.shape->toFront();
    }

    // It keeps its offset from the finger; no other piece can be picked up meanwhile.
    void drag(int piece, engine::Point at) {
        Piece& each = pieceOf(piece);
        if (!each.isFocus)
            return;
        // A piece at (300, 400) touched at (310, 390) goes to (340, 430) when the finger reaches
        // (350, 420).
        moveTo(piece, {at.x - each.start.x + each.mark.x, at.y - each.start.y + each.mark.y});
        for (Piece& other : pieces) other.shape->isHitTestable = &other == &each;
    }

    // Dropped, the pieces lie in their fixed order again; near its own place a piece snaps onto it.
    void drop(int piece) {
        Piece& each = pieceOf(piece);
        if (!each.isFocus)
            return;
        each.isFocus = false;
        // Raising each in turn leaves the last piece topmost; the shapes follow in the same order
        // below.
        for (Piece& other : pieces) {
            other.shape->isHitTestable = true;
            other.picture->toFront();
        }
        for (Piece& other : pieces) other.shape->toFront();
        const engine::Point landed = DrawerTangram::landing(piece, {each.shape->x, each.shape->y});
        moveTo(piece, landed);
        sound(Sound::woodPlace1, 0.9);
        // Stored before moveEnded, because isSolvedNow reads the save and would otherwise judge
        // the layout before this drop.
        store(piece, landed);
        moveEnded();
    }

    void putDefaultBack() {
        settings.puzzleIslandLighthouseFloor3Drawer.clear();
        for (int piece = 1; piece <= DrawerTangram::pieceCount; ++piece)
            settings.puzzleIslandLighthouseFloor3Drawer.push_back(
                {DrawerTangram::start(piece).x, DrawerTangram::start(piece).y});
        game.core.saveSettings();
        placePieces(saved());
    }

    void restore() override {
        placePieces(saved());
        if (steps.islandLighthouseFloor3LampDrawerPuzzleSolved) {
            setShown(*piecePictures, false);
            setShown(*shadow, true);
            setShown(*dial, true);
            setShown(*lidPicture, false);
            // The lid's listener swallows every touch, so it is switched off here to leave the
            // dial within reach.
            lidPicture->isHitTestable = false;
            if (resetButton)
                setShown(*resetButton, false);
            setShown(*pieceShapes, false);
        }
        // Comes after the solved branch, which shows the dial again even when it has been taken.
        if (steps.itemBrassDialSubmarineTaken)
            setShown(*dial, false);
    }

    // Laid in, the pieces settle into the lid, and lid and pieces slide aside off the dial. The
    // player stays to take it.
    void solve() override {
        reach(solvedStep());
        if (resetButton)
            setShown(*resetButton, false);
        lock();
        setShown(*pieceShapes, false);
        // Shown while the lid still covers it, so the slide uncovers it.
        setShown(*dial, true);
        after(shadowAfter, [this] {
            sound(Sound::unlock2, 0.6);
            fadeIn(*shadow, shadowFadeTime).then([this] { slideLidAside(); });
        });
    }

    void slideLidAside() {
        // The pieces join the lid's group before the tween, so a single movement carries them all.
        for (Piece& each : pieces) lid->adopt(*each.picture);
        sound(Sound::woodSlide5);
        tween(*lid, {.x = lidOpenX}, lidSlideTime).then([this] { unlock(); });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeLighthouseFloor3DrawerPuzzle(Game& game) {
    return std::make_unique<DrawerPuzzle>(game);
}

}  // namespace velmoria::game
