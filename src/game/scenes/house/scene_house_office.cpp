// The office: a chair before a locked roll-top desk, and a bookcase hiding a wall of turned tiles.
// It shows both puzzles as they were left, and plays the short scenes their solves set off.
#include "game/scenes/house/house.hpp"
#include "game/scenes/house/puzzles/bookcase.hpp"
#include "game/scenes/house/puzzles/wall_tiles.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

// Draws the room from saved progress and plays the follow-ups to puzzles solved on other screens.
// build() makes the pictures, including small copies of the tile wall and the bookcase filled in
// from settings, and restore() adjusts them to the step flags. arrived() starts a follow-up when a
// solve is recorded but its result is not. Taps on the desk and bookcase use flags of the same set
// to decide where they lead.
constexpr engine::Point chairAtDesk{294, 573};
constexpr engine::Point chairAside{374, 548};
constexpr double chairAsideScale = 0.9;
constexpr engine::Point handlePlace{904, 282};
constexpr engine::Point wallMiniatureOrigin{842, 238};
// Shrinks puzzle coordinates to room size: a tile centre 100 units from the group's origin is
// drawn 11.85 units from wallMiniatureOrigin.
constexpr double wallMiniatureScale = 0.1185;
constexpr engine::Point bookcaseInPlace{940, 370};
constexpr double bookcaseInPlaceScale = 0.85;
constexpr engine::Point bookcaseAside{1130, 390};
constexpr engine::Point pulledBooksOffset{-34, -58};

constexpr engine::Point deskArea{220, 500};
constexpr engine::Size deskAreaSize{310, 340};
constexpr engine::Point doorwayArea{735, 360};
constexpr engine::Size doorwayAreaSize{150, 320};
constexpr engine::Point bookcaseArea{920, 360};
constexpr engine::Size bookcaseAreaSize{190, 424};

constexpr engine::Point deskLockFocus{254, 462};
constexpr engine::Point bookcasePuzzleFocus{890, 326};
constexpr engine::Point wallPuzzleFocus{902, 284};
constexpr double closeUpZoom = 4;

class Office final : public Room {
public:
    explicit Office(Game& owner) : Room(owner, house::office) {}

private:
    engine::Picture* matches = nullptr;
    engine::Picture* deskLid = nullptr;
    engine::Picture* chair = nullptr;
    engine::Picture* handlePlaced = nullptr;
    engine::Picture* handleTurned = nullptr;
    engine::Group* wallMiniature = nullptr;
    engine::Picture* missingFirstTile = nullptr;
    engine::Picture* missingSecondTile = nullptr;
    engine::Group* bookcase = nullptr;
    // Kept, unlike the other two touch areas, because it is switched off once the desk is open.
    engine::Rectangle* desk = nullptr;

    void build() override {
        background();
        matches = &item("matches", Start::hidden);
        deskLid = &picture("images/objects/obj_house_office_desk_lid.jpg");
        chair = &pictureAt("images/objects/obj_house_office_chair.png", chairAtDesk);
        handlePlaced = &pictureAt("images/objects/obj_house_office_wall_puzzle_handle_placed.jpg",
                                  handlePlace, Start::hidden);
        handleTurned = &pictureAt("images/objects/obj_house_office_wall_puzzle_handle_turned.jpg",
                                  handlePlace, Start::hidden);
        buildWallMiniature();
        buildBookcase();

        desk = &areaCentredAt(deskArea, deskAreaSize, [this] { touchDesk(); });
        areaCentredAt(doorwayArea, doorwayAreaSize, [this] { go(Way::slideLeft, house::study.name); });
        areaCentredAt(bookcaseArea, bookcaseAreaSize, [this] { touchBookcase(); });
        pickup(*matches, steps.itemMatchesTaken, Text::takeMatches);
    }

    // The wall as it was left, drawn from the same rules as the puzzle screen.
    void buildWallMiniature() {
        wallMiniature = &group(wallMiniatureOrigin);
        wallMiniature->xScale = wallMiniature->yScale = wallMiniatureScale;
        // Both special slots are passed as empty whatever the player has placed, since only the
        // rotations are read from this copy. Whether a slot looks filled is decided in restore(),
        // by hiding its missing-tile picture.
        const auto wall =
            WallTilePuzzle::fromSaved(settings.puzzleHouseOfficeWall, SlotState::empty, SlotState::empty);
        // Tiles count from 1 up to and including tileCount, in the file names as well as in the
        // puzzle's calls, so the first picture is 1.jpg.
        for (int tile = 1; tile <= WallTilePuzzle::tileCount; ++tile) {
            auto& picture = wallMiniature->adopt(
                pictureAt("images/puzzles/house_office_wall/" + std::to_string(tile) + ".jpg",
                          WallTilePuzzle::centre(tile)));
            picture.rotation = wall.rotation(tile);
        }
        // Puts a cover at the centre of the given slot, after the ordinary tiles have been added.
        // It belongs to the miniature, so it is scaled and hidden along with the wall.
        auto missing = [this](int slot) {
            return &static_cast<engine::Picture&>(wallMiniature->adopt(pictureAt(
                "images/puzzles/house_office_wall/missing_tile.jpg", WallTilePuzzle::centre(slot))));
        };
        missingFirstTile = missing(WallTilePuzzle::slotOfFirstTile);
        missingSecondTile = missing(WallTilePuzzle::slotOfSecondTile);
    }

    // Everything here is placed relative to the group, so one move or scale of the group carries
    // the case and its books together. That is what lets restore() and slideTheBookcaseAside()
    // treat them as one object.
    void buildBookcase() {
        bookcase = &group(bookcaseInPlace);
        bookcase->xScale = bookcase->yScale = bookcaseInPlaceScale;
        bookcase->adopt(pictureAt("images/objects/obj_house_office_bookcase.png", {}));
        const auto books = BookcasePuzzle::fromSaved(settings.puzzleHouseOfficeBookcase);
        for (int book = 1; book <= BookcasePuzzle::bookCount; ++book) {
            // The pulled-book pictures share a single offset, so where a book stands on the shelf
            // comes from its image and not from a position in the code.
            auto& pulled = bookcase->adopt(
                pictureAt("images/objects/obj_house_office_book_" + std::to_string(book) + "_pulled.png",
                          pulledBooksOffset));
            // The pulled state is read from settings while the room is built; restore() does not
            // touch it.
            setShown(pulled, books.isPulled(book));
        }
    }

    void restore() override {
        if (steps.houseOfficeChairMoved)
            placeChairAside();
        if (steps.houseOfficeDeskOpen)
            showDeskOpen();
        // Must stay after showDeskOpen(), which shows the matches unconditionally; this line hides
        // them again if they have been taken.
        setShown(*matches, steps.houseOfficeDeskOpen && !steps.itemMatchesTaken);
        if (steps.houseOfficeBookcaseMoved) {
            bookcase->x = bookcaseAside.x;
            bookcase->y = bookcaseAside.y;
            // Full size, up from the 0.85 used in place. These values must match the end of the
            // tween in slideTheBookcaseAside(), or the bookcase would stand differently on the
            // next visit.
            bookcase->xScale = bookcase->yScale = 1;
        }
        setShown(*missingFirstTile, !steps.houseOfficeWallPuzzleTile1Placed);
        setShown(*missingSecondTile, !steps.houseOfficeWallPuzzleTile2Placed);
        // Once solved, the open wall is part of the background.
        setShown(*wallMiniature, !steps.houseOfficeWallPuzzleSolved);
        setShown(*handlePlaced, steps.houseOfficeWallPuzzleHandlePlaced);
        setShown(*handleTurned, steps.houseOfficeWallPuzzleHandleTurned);
    }

    void placeChairAside() {
        chair->x = chairAside.x;
        chair->y = chairAside.y;
        chair->xScale = chair->yScale = chairAsideScale;
    }

    void showDeskOpen() {
        setShown(*deskLid, false);
        setShown(*matches, true);
        setLive(*desk, false);
    }

    // Coming back from a solved close-up, the office applies it: each scene plays once.
    void arrived() override {
        // Each result flag is both tested here and handed to playLink(), so a scene is due only
        // between the solve and its result. The two tests are independent: if both solves are
        // waiting, both scenes start on the same arrival.
        if (steps.houseOfficeDeskUnlocked && !steps.houseOfficeDeskOpen)
            playLink(steps.houseOfficeDeskOpen, LinkLock::liveRoom, [this] { openTheDesk(); });
        if (steps.houseOfficeBookcasePuzzleSolved && !steps.houseOfficeBookcaseMoved)
            playLink(steps.houseOfficeBookcaseMoved, LinkLock::liveRoom, [this] { slideTheBookcaseAside(); });
    }

    void openTheDesk() {
        // Switched off ahead of the 600 ms wait, so a tap in the meantime cannot zoom back into
        // the lock.
        setLive(*desk, false);
        after(600ms, [this] {
            sound(Sound::openRollTopDesk, 0.5);
            // The matches are put in place before the lid fades, so they come into view through it
            // during the 400 ms.
            setShown(*matches, true);
            fadeOut(*deskLid, 400ms);
        });
    }

    void slideTheBookcaseAside() {
        after(600ms, [this] {
            sound(Sound::flash1);
            sound(Sound::slideObject3);
            // Moves the group from x 940 to 1130 and from y 370 to 390 while it grows to full
            // size; the pulled books travel with it.
            tween(*bookcase, {.x = bookcaseAside.x, .y = bookcaseAside.y, .xScale = 1.0, .yScale = 1.0},
                  2200ms);
        });
    }

    void touchDesk() {
        // The first touch only moves the chair, and a later one reaches the lock. reach() is
        // called right after the slide starts, without waiting for its 1000 ms, so a quick second
        // tap can already zoom in while the chair is moving.
        if (steps.houseOfficeChairMoved)
            return zoomInto(house::officeDeskLock.name, deskLockFocus, closeUpZoom);
        sound(Sound::ballRoll, 2);
        tween(*chair,
              {.x = chairAside.x, .y = chairAside.y, .xScale = chairAsideScale, .yScale = chairAsideScale},
              1000ms);
        reach(steps.houseOfficeChairMoved);
    }

    // Once the bookcase has moved (even while it still slides) the same place leads to the wall.
    void touchBookcase() {
        if (steps.houseOfficeBookcaseMoved)
            return zoomIntoPuzzle(house::officeWallPuzzle.name, wallPuzzleFocus, closeUpZoom);
        zoomIntoPuzzle(house::officeBookcasePuzzle.name, bookcasePuzzleFocus, closeUpZoom);
    }
};

}  // namespace

// The class sits in an unnamed namespace, so other source files can create this room only through
// this function, and they receive it as a plain Scene that they own.
std::unique_ptr<engine::Scene> makeOffice(Game& game) {
    return std::make_unique<Office>(game);
}

}  // namespace velmoria::game
