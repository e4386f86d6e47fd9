// The office wall, close up: 24 tiles to turn upright, two of them first brought from elsewhere in
// the house. Solved, the wall slides down onto a mechanism whose handle opens the library's
// hidden door.
#include "game/scenes/house/house.hpp"
#include "game/scenes/house/puzzles/wall_tiles.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

// Runs the wall in two stages on one screen. In the first, the empty slots take their tiles, and
// touches then turn tiles by quarters; each finished turn is saved before moveEnded() runs.
// Solving moves the whole tile group behind the frame, slides it down and makes the mechanism area
// live. In the second stage that area takes the handle, then turns it and leads to the library.
// restore() sets up the stage that the saved steps describe, without the animations.
constexpr engine::Point centre{512, 384};
constexpr engine::Size fullScreen{1024, 768};
constexpr engine::Size blockerSize{690, 480};
constexpr engine::Size mechanismSize{340, 340};
constexpr double tileQuarterTurn = 90;
// These apply to the whole tile group, not to one tile: it first shrinks slightly and sinks to y
// 10, then slides to wallDownY, a further 400.
constexpr engine::Point wallSink{10, 10};
constexpr double wallSinkScale = 0.98;
constexpr double wallDownY = 410;
constexpr double handleTurnedRotation = 90;

class OfficeWallPuzzle final : public PuzzleScreen {
public:
    explicit OfficeWallPuzzle(Game& owner)
        : PuzzleScreen(owner, house::officeWallPuzzle, house::office.name) {}

private:
    engine::Picture* wheel = nullptr;
    engine::Picture* handle = nullptr;
    engine::Rectangle* blackCover = nullptr;
    engine::Group* behindTheFrame = nullptr;
    engine::Picture* openingShadow = nullptr;
    engine::Picture* tileShadow = nullptr;
    engine::Group* tiles = nullptr;
    std::array<engine::Picture*, WallTilePuzzle::tileCount> tilePictures{};
    std::array<engine::Tween, WallTilePuzzle::tileCount> turns{};
    engine::Rectangle* blocker = nullptr;
    engine::Rectangle* mechanism = nullptr;
    engine::Picture* firstSlot = nullptr;
    engine::Picture* secondSlot = nullptr;

    static std::string piece(std::string_view name) {
        return "images/puzzles/house_office_wall/" + std::string(name);
    }
    static std::size_t index(int tile) { return static_cast<std::size_t>(tile - 1); }

    // Built afresh from the settings and the two placed steps on each call. A copy taken before a
    // step or an angle changes is out of date, so ask again after the change.
    WallTilePuzzle saved() const {
        return WallTilePuzzle::fromSaved(settings.puzzleHouseOfficeWall,
                                         slot(steps.houseOfficeWallPuzzleTile1Placed),
                                         slot(steps.houseOfficeWallPuzzleTile2Placed));
    }
    static SlotState slot(bool placed) { return placed ? SlotState::filled : SlotState::empty; }

    void build() override {
        background();
        wheel = &pictureAt(piece("circle.png"), centre);
        handle = &pictureAt(piece("handle.png"), centre, Start::hidden);
        // Added after the wheel and handle but before the frame's front picture, so it hides the
        // mechanism during the first stage without covering the frame.
        blackCover = &room().add<engine::Rectangle>(fullScreen.width, fullScreen.height);
        blackCover->fill = engine::Color{0, 0, 0, 1};
        blackCover->x = centre.x;
        blackCover->y = centre.y;
        // Stays empty until solve() moves the tiles into it. It has to be made before the front
        // picture, or the sliding wall would pass in front of the frame.
        behindTheFrame = &group();
        openingShadow = &pictureAt(piece("shadow.png"), {centre.x - 1, centre.y + 1}, Start::hidden);
        pictureAt(piece("front.png"), centre);
        tileShadow = &pictureAt(piece("tile_shadow.png"), {}, Start::hidden);
        buildTiles();
        // Order matters here: made after the tiles and before the empty slots, the blocker lies
        // over the tiles and under the slots. Touches on tiles get the missing-tile message while
        // the slots can still be filled.
        blocker = &areaCentredAt(centre, blockerSize, [this] { touchBlocker(); });
        mechanism = &areaCentredAt(centre, mechanismSize, [this] { touchMechanism(); });
        // This area shares its centre with the blocker and lies over the middle tiles, so it must
        // stay dead until the wall is solved.
        setLive(*mechanism, false);
        firstSlot = &emptySlot(WallTilePuzzle::slotOfFirstTile);
        secondSlot = &emptySlot(WallTilePuzzle::slotOfSecondTile);
        addBackButton();
    }

    void buildTiles() {
        tiles = &group();
        const auto wall = saved();
        for (int tile = 1; tile <= WallTilePuzzle::tileCount; ++tile) {
            // The cast relies on adopt() handing back the picture it was given, under a more
            // general type.
            auto& picture = static_cast<engine::Picture&>(
                tiles->adopt(pictureAt(piece(std::to_string(tile) + ".jpg"), WallTilePuzzle::centre(tile))));
            picture.rotation = wall.rotation(tile);
            picture.name = "tile" + std::to_string(tile);
            onTouch(picture, [this, tile] { turnTile(tile); });
            tilePictures[index(tile)] = &picture;
        }
    }

    engine::Picture& emptySlot(int slotNumber) {
        auto& picture = pictureAt(piece("missing_tile.jpg"), WallTilePuzzle::centre(slotNumber));
        picture.name = "emptySlot" + std::to_string(slotNumber);
        onTouch(picture, [this, slotNumber] { touchEmptySlot(slotNumber); });
        return picture;
    }

    void restore() override {
        setShown(*firstSlot, !steps.houseOfficeWallPuzzleTile1Placed);
        setShown(*secondSlot, !steps.houseOfficeWallPuzzleTile2Placed);
        setLive(*blocker, saved().missingTiles() > 0);
        // Shows the end of the slide directly: the tiles are hidden rather than placed at their
        // final offset, and the cover is gone, so the wheel is in view.
        if (steps.houseOfficeWallPuzzleSolved) {
            setShown(*tiles, false);
            setShown(*openingShadow, true);
            setShown(*blackCover, false);
            setLive(*mechanism, true);
        }
        setShown(*handle, steps.houseOfficeWallPuzzleHandlePlaced);
        if (steps.houseOfficeWallPuzzleHandleTurned)
            wheel->rotation = handle->rotation = handleTurnedRotation;
    }

    // With two tiles missing the text is the plural one; with one missing, the singular.
    void touchBlocker() { say(saved().missingTiles() == 2 ? Text::tilesMissing : Text::tileMissing); }

    void touchEmptySlot(int slotNumber) {
        auto wall = saved();
        switch (wall.answerAtSlot(slotNumber, game.inventory.currentSelectedItem)) {
            case SlotAnswer::placeTile:
                return placeTile(slotNumber);
            case SlotAnswer::otherTileDoesNotFit:
                return say(Text::tileDoesNotFit);
            case SlotAnswer::wrongItem:
                return wrongItem();
            case SlotAnswer::describeMissingTile:
                return say(Text::tileMissing);
        }
    }

    void placeTile(int slotNumber) {
        const bool first = slotNumber == WallTilePuzzle::slotOfFirstTile;
        sound(Sound::placeObject4);
        setShown(first ? *firstSlot : *secondSlot, false);
        spend(first ? steps.houseOfficeWallPuzzleTile1Placed : steps.houseOfficeWallPuzzleTile2Placed,
              first ? WallTilePuzzle::firstTileItem : WallTilePuzzle::secondTileItem);
        // Asked after spend() has marked this tile as placed. Asked earlier, the last tile would
        // still count as missing and the blocker would stay live over the full wall.
        if (saved().missingTiles() == 0)
            setLive(*blocker, false);
    }

    // A tile turns a quarter at a time, and only from rest; the turn is saved when it ends.
    void turnTile(int tile) {
        auto& picture = *tilePictures[index(tile)];
        // The blocker covers the tiles while some are missing, but canTurn() is still asked, so
        // the rule does not rest on the layering alone.
        if (!acceptsMoves() || !saved().canTurn() || turns[index(tile)].isRunning())
            return;
        if (picture.rotation >= 360)
            picture.rotation = 0;
        const double rotation = picture.rotation;
        // The exact comparison works because resting angles are whole quarters. A tile caught at
        // 45 is left alone, since adding 90 would carry the slant into the next resting angle.
        if (rotation != 0 && rotation != 90 && rotation != 180 && rotation != 270)
            return;
        tileShadow->x = picture.x;
        tileShadow->y = picture.y;
        tileShadow->rotation = picture.rotation;
        setShown(*tileShadow, true);
        // The one shadow serves all tiles. It is made outside the group and joins it at the first
        // turn, so that it can be ordered among the tiles and move with them.
        if (tileShadow->parent() != tiles)
            tiles->adopt(*tileShadow);
        // Shadow first, then the tile: both rise above the neighbours, with the tile over its own
        // shadow.
        tileShadow->toFront();
        picture.toFront();
        // From 270 the target is 360, not 0, since a tween to 0 would spin the tile back through
        // three quarters. tileTurned() then folds 360 to 0.
        const double target = picture.rotation + tileQuarterTurn;
        tween(*tileShadow, {.rotation = target}, 300ms);
        sound(Sound::pinIn, 0.5);
        turns[index(tile)] = movePiece(tween(picture, {.rotation = target}, 300ms));
        turns[index(tile)].then([this, tile] { tileTurned(tile); });
    }

    void tileTurned(int tile) {
        auto& picture = *tilePictures[index(tile)];
        setShown(*tileShadow, false);
        if (picture.rotation >= 360)
            picture.rotation = 0;
        // Must come before moveEnded(), because isSolvedNow() reads the settings and not the
        // pictures. A tile that went from 270 to 360 is stored as 0.
        settings.puzzleHouseOfficeWall.at(index(tile)) = static_cast<int>(picture.rotation);
        game.core.saveSettings();
        moveEnded();
    }

    bool isSolvedNow() const override { return saved().isSolved(); }
    bool& solvedStep() const override { return steps.houseOfficeWallPuzzleSolved; }

    // The wall opens a second stage on the same screen instead of leaving it.
    void solve() override {
        lock();
        // The step is set before the slide, so a return after an interrupted slide goes straight
        // to the second stage.
        reach(steps.houseOfficeWallPuzzleSolved);
        sound(Sound::unlock1);
        behindTheFrame->adopt(*tiles);
        // The cover can go at once: the tiles, now in the group above it, still hide the wheel
        // until they slide.
        setShown(*blackCover, false);
        after(600ms, [this] {
            sound(Sound::slideObject5);
            fadeIn(*openingShadow, 1000ms);
            tween(*tiles,
                  {.x = wallSink.x, .y = wallSink.y, .xScale = wallSinkScale, .yScale = wallSinkScale},
                  500ms);
        });
        // Each delay is the end of the step before it: the sink runs from 600 to 1100 ms and the
        // slide from 1100 to 2900 ms, when the screen unlocks. Change a duration and the later
        // delays must change too.
        after(1100ms, [this] { tween(*tiles, {.y = wallDownY}, 1800ms); });
        after(2900ms, [this] {
            unlock();
            setLive(*mechanism, true);
        });
    }

    void touchMechanism() {
        // The later step is tested first, because the handle still counts as placed after it has
        // been turned.
        if (steps.houseOfficeWallPuzzleHandleTurned)
            return say(Text::noMoreUse);
        if (steps.houseOfficeWallPuzzleHandlePlaced)
            return turnTheHandle();
        useItem(
            "metal_handle", [this] { fitTheHandle(); }, Text::somethingMissingMechanism);
    }

    void fitTheHandle() {
        sound(Sound::placeObject3);
        setShown(*handle, true);
        spend(steps.houseOfficeWallPuzzleHandlePlaced, "metal_handle");
    }

    // The turn opens the library's door: the player is taken there, and from there back to the
    // office, with no popup in between.
    void turnTheHandle() {
        // Set before the animation, so that restore() shows wheel and handle already at 90 if the
        // turn is cut short.
        reach(steps.houseOfficeWallPuzzleHandleTurned);
        beginSequenceToScene(LinkLock::lockRoom);
        sound(Sound::tick3, 0.5, 5);
        tween(*wheel, {.rotation = handleTurnedRotation}, 1000ms);
        tween(*handle, {.rotation = handleTurnedRotation}, 1000ms);
        after(1000ms, [this] { sound(Sound::unlock2); });
        after(1600ms, [this] {
            // Set just before leaving and not cleared here, so it is still in force when the
            // library takes over.
            game.preventPopups = true;
            finishSequence(Way::fade, house::library.name, 0ms, Soundtrack::main);
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeOfficeWallPuzzle(Game& game) {
    return std::make_unique<OfficeWallPuzzle>(game);
}

}  // namespace velmoria::game
