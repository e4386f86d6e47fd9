// Temple 1: the first room inside the temple. Its back wall holds the socket for the two gold
// medallions, with six disc sockets round it; a loose block at the left hides the bronze key, and a
// stone wall at the right closes the way on. Solving the medallions lights the sockets; solving the
// discs slides the wall aside onto the stairs to temple 2.
#include <array>

#include "game/scenes/acropolis/temple1/puzzles/medallion_wall.hpp"
#include "game/scenes/acropolis/temple1/puzzles/temple_discs.hpp"
#include "game/scenes/acropolis/temple1/temple1.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Point socketCentre{512, 289};
constexpr engine::Point gearsCentre{505, 288};
constexpr engine::Point wallCircleCentre{512, 291};
constexpr double wallCircleRadius = 50;
constexpr engine::Point wallPuzzleFocus{512, 293};
constexpr double zoomScale = 4;
constexpr engine::Point keyCentre{264, 327};
constexpr engine::Point blockCentre{252, 308};
constexpr engine::Point blockMaskCentre{235, 284};
constexpr engine::Point stairsCentre{1079, 308};
constexpr engine::Point wallCentre{932, 358};
constexpr double wallOpenX = 1112;
constexpr double stairsOpenX = 909;

// Where each disc's socket stands on the ring round the medallions: its miniature and zoom, and its
// touch circle.
struct Socket {
    engine::Point disc;
    engine::Point touch;
    const SceneInfo* screen;
};
constexpr std::array<Socket, TempleDiscs::discCount> sockets{{
    {{570, 202}, {570, 202}, &acropolis::temple1Disc1Puzzle},
    {{614, 288}, {614, 289}, &acropolis::temple1Disc2Puzzle},
    {{570, 374}, {570, 374}, &acropolis::temple1Disc3Puzzle},
    {{453, 374}, {452, 374}, &acropolis::temple1Disc4Puzzle},
    {{410, 289}, {410, 290}, &acropolis::temple1Disc5Puzzle},
    {{453, 202}, {454, 201}, &acropolis::temple1Disc6Puzzle},
}};
constexpr double socketRadius = 40;
constexpr double darkDiscScale = 0.13;
constexpr double darkDiscAlpha = 0.3;
constexpr double litDiscScale = 0.18;

// The block: pulled out and tipped, then dropped to the floor.
constexpr engine::Point blockPulledTo{284, 312};
constexpr double blockTip = 5;
constexpr double blockDroppedY = 415;

// The two hand-offs from the puzzles: the sockets lighting one by one, and the wall sliding aside.
constexpr engine::Milliseconds firstDiscLights = 1000ms;
constexpr engine::Milliseconds betweenDiscs = 600ms;
constexpr engine::Milliseconds discGrows = 500ms;
constexpr engine::Milliseconds discsLit = 4600ms;
constexpr engine::Milliseconds wallStarts = 600ms;
constexpr engine::Milliseconds stairsStart = 2000ms;
constexpr engine::Milliseconds slideTime = 3500ms;
constexpr engine::Milliseconds wallOpen = 6400ms;

class Temple1 final : public Room {
public:
    explicit Temple1(Game& owner) : Room(owner, acropolis::temple1) {}

private:
    engine::Picture* wallButton = nullptr;
    engine::Picture* wallGears = nullptr;
    std::array<engine::Picture*, MedallionWall::medallionCount> medallions{};
    std::array<engine::Picture*, TempleDiscs::discCount> discs{};
    engine::Picture* key = nullptr;
    engine::Picture* block = nullptr;
    engine::Picture* stairs = nullptr;
    engine::Picture* wall = nullptr;
    engine::Rectangle* blockArea = nullptr;

    void build() override {
        background();
        wallButton = &pictureAt("images/objects/obj_acr_temple_1_button_up.jpg", socketCentre, Start::hidden);
        wallGears = &pictureAt("images/objects/obj_acr_temple_1_wall_puzzle_gears.jpg", gearsCentre);
        buildMiniature();
        key = &itemAt("bronze_key", keyCentre, Start::hidden);
        block = &pictureAt("images/objects/obj_acr_temple_1_block.png", blockCentre);
        block->name = "block";
        pictureAt("images/objects/obj_acr_temple_1_block_mask.png", blockMaskCentre);
        stairs = &pictureAt("images/objects/obj_acr_temple_1_stairs.png", stairsCentre);
        stairs->name = "stairs";
        wall = &pictureAt("images/objects/obj_acr_temple_1_wall.png", wallCentre);
        wall->name = "wall";

        areaCentredAt({510, 650}, {1000, 230}, [this] {
            walk(Footsteps::stonePath, Way::fade, acropolis::templeOutside.name);
        }).name = "bottomEdge";
        blockArea = &areaCentredAt({250, 306}, {170, 150}, [this] { touchBlock(); });
        blockArea->name = "blockArea";
        areaCentredAt({910, 320}, {250, 500}, [this] { touchPassage(); }).name = "passage";
        buildCircles();
        pickup(*key, steps.itemBronzeKeyTaken, Text::takeBronzeKey);
    }

    // The medallions and the discs as the two puzzles left them; the discs dim until the wall is solved.
    void buildMiniature() {
        const auto wallState = MedallionWall::fromSaved(settings.puzzleAcrTemple1Wall,
                                                        settings.puzzleAcrTemple1WallLastMedallionMoving);
        for (int medallion = 1; medallion <= MedallionWall::medallionCount; ++medallion) {
            auto& picture =
                pictureAt("images/objects/obj_acr_temple_1_medallion_" + std::to_string(medallion) + ".png",
                          socketCentre, Start::hidden);
            picture.rotation = wallState.angle(medallion);
            medallions[static_cast<std::size_t>(medallion - 1)] = &picture;
        }
        const auto discState = TempleDiscs::fromSaved(settings.puzzleAcrTemple1Disc);
        for (int disc = 1; disc <= TempleDiscs::discCount; ++disc) {
            auto& picture =
                pictureAt(temple1::discPicture(disc), sockets.at(static_cast<std::size_t>(disc - 1)).disc);
            picture.name = "socketDisc" + std::to_string(disc);
            picture.rotation = discState.angle(disc);
            picture.xScale = picture.yScale = darkDiscScale;
            picture.alpha = darkDiscAlpha;
            discs[static_cast<std::size_t>(disc - 1)] = &picture;
        }
    }

    // In front of the rest: the medallion wall, and the six sockets over it.
    void buildCircles() {
        onTouch(temple1::touchCircle(room(), wallCircleCentre, wallCircleRadius, "medallionWall"),
                [this] { touchMedallionWall(); });
        for (int disc = 1; disc <= TempleDiscs::discCount; ++disc)
            onTouch(temple1::touchCircle(room(), sockets.at(static_cast<std::size_t>(disc - 1)).touch,
                                         socketRadius, "socket" + std::to_string(disc)),
                    [this, disc] { touchSocket(disc); });
    }

    void restore() override {
        if (steps.acrTemple1BlockMoved) {
            block->x = blockPulledTo.x;
            block->y = blockDroppedY;
            setShown(*key, true);
            setLive(*blockArea, false);
        }
        if (steps.itemBronzeKeyTaken)
            setShown(*key, false);
        setShown(*medallions[0], steps.acrTemple1WallPuzzle1Medallion1Placed);
        setShown(*medallions[1], steps.acrTemple1WallPuzzle1Medallion2Placed);
        const bool bothPlaced =
            steps.acrTemple1WallPuzzle1Medallion1Placed && steps.acrTemple1WallPuzzle1Medallion2Placed;
        setShown(*wallButton, bothPlaced && !steps.acrTemple1WallPuzzleSolved);
        setShown(*wallGears, !bothPlaced);
        if (steps.acrTemple1DiscPuzzleActivated)
            for (auto* disc : discs) {
                disc->xScale = disc->yScale = litDiscScale;
                disc->alpha = 1;
            }
        if (steps.acrTemple1WallMoved) {
            setShown(*wall, false);
            stairs->x = stairsOpenX;
        }
    }

    // Back from a solve, each hand-off plays once; its step is saved before anything moves.
    void arrived() override {
        if (steps.acrTemple1WallPuzzleSolved && !steps.acrTemple1DiscPuzzleActivated)
            return playLink(steps.acrTemple1DiscPuzzleActivated, LinkLock::lockRoom, [this] {
                keepTheBlockAnswering();
                lightTheDiscs();
            });
        if (steps.acrTemple1DiscPuzzleSolved && !steps.acrTemple1WallMoved)
            playLink(steps.acrTemple1WallMoved, LinkLock::lockRoom, [this] {
                keepTheBlockAnswering();
                openTheWall();
            });
    }

    // The block lies apart from the wall and its sockets: while they wake it answers as ever.
    void keepTheBlockAnswering() { setLive(*blockArea, !steps.acrTemple1BlockMoved); }

    void lightTheDiscs() {
        for (std::size_t disc = 0; disc < discs.size(); ++disc)
            after(firstDiscLights + betweenDiscs * static_cast<int>(disc), [this, disc] {
                sound(Sound::pinOut, 0.7);
                tween(*discs[disc], {.xScale = litDiscScale, .yScale = litDiscScale, .alpha = 1.0},
                      discGrows);
            });
        after(discsLit, [this] { handBack(); });
    }

    void openTheWall() {
        after(wallStarts, [this] {
            game.core.shakeScreen(*this, room(), 150, 3);
            sound(Sound::rumble1);
            sound(Sound::stoneSlide5);
            tween(*wall, {.x = wallOpenX}, slideTime);
        });
        after(stairsStart, [this] { tween(*stairs, {.x = stairsOpenX}, slideTime); });
        after(wallOpen, [this] { handBack(); });
    }

    void handBack() {
        game.preventPopups = false;
        unlock();
    }

    void touchMedallionWall() {
        if (isLocked())
            return;
        if (steps.acrTemple1WallPuzzleSolved)
            return say(Text::noMoreUse);
        zoomIntoPuzzle(acropolis::temple1WallPuzzle.name, wallPuzzleFocus, zoomScale);
    }

    void touchSocket(int disc) {
        if (isLocked())
            return;
        if (steps.acrTemple1DiscPuzzleSolved)
            return say(Text::noMoreUse);
        if (!steps.acrTemple1DiscPuzzleActivated)
            return say(Text::dialLocked);
        const auto& socket = sockets.at(static_cast<std::size_t>(disc - 1));
        zoomIntoPuzzle(socket.screen->name, socket.disc, zoomScale);
    }

    // Until the wall has slid aside the passage takes the touch and says nothing.
    void touchPassage() {
        if (steps.acrTemple1WallMoved)
            walk(Footsteps::stonePath, Way::slideLeft, acropolis::temple2.name);
    }

    void touchBlock() {
        if (holding("crowbar"))
            return prise();
        if (holdingAnything())
            return wrongItem();
        sound(Sound::stonePlace);
        say(Text::stoneOutOfPlace);
    }

    // The crowbar leaves the satchel at the last of its three uses: this block and the lab's two crates.
    void prise() {
        reach(steps.acrTemple1BlockMoved);
        setLive(*blockArea, false);
        setShown(*key, true);
        if (steps.labLobbyLeftRoomCrateOpen && steps.labRoomLeftBottomCrateOpen)
            game.inventory.removeItemFromInventory("crowbar");
        else
            game.inventory.clearSelectedItem();
        sound(Sound::stoneGrindOut);
        tween(*block, {.x = blockPulledTo.x, .y = blockPulledTo.y, .rotation = blockTip}, 500ms).then([this] {
            tween(*block, {.y = blockDroppedY, .rotation = 0.0}, 300ms).then([this] {
                sound(Sound::stoneBreakOpen);
            });
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeAcrTemple1(Game& game) {
    return std::make_unique<Temple1>(game);
}

}  // namespace velmoria::game
