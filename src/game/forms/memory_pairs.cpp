// The memory-pairs form: the board's rules on the saved state, and the screen's turns and timings.
#include "game/forms/memory_pairs.hpp"

#include <utility>

namespace velmoria::game {

using namespace std::chrono_literals;

namespace {

// Plays a game of pairs in which pairs_ rules on each turn and the screen shows the result in
// timed fades. touchTile asks pairs_ for the outcome, then remembers the first tile in pending_ or
// hands both tiles to foundPair or turnBackLater. Only found pairs reach the saved state, and the
// constructor rebuilds pairs_ from it through fromSaved. The blocker is raised while tiles turn,
// so a new turn cannot start in the middle of one.
constexpr engine::Point screenCentre{512, 384};
// A reveal takes two steps, cover in and then face in, hence the 600 ms of revealDone. Turning
// back starts at 1400 ms and also takes two steps, hence 2000 ms. A change here must be carried
// into those times.
constexpr engine::Milliseconds revealStep = 300ms;
// From a touch: the reveal is over; a found pair's solve test; two that differ turn back, then
// the grid takes touches again.
constexpr engine::Milliseconds revealDone = 600ms;
constexpr engine::Milliseconds solveTestAfterPair = 800ms;
constexpr engine::Milliseconds turnBackAt = 1400ms;
constexpr engine::Milliseconds turnedBack = 2000ms;

}  // namespace

std::string PairsBoard::facePicture(int face) const {
    return std::string(folder) + std::to_string(face) + ".jpg";
}

std::string PairsBoard::coverPicture() const {
    return std::string(folder) + "tile_shadow.png";
}

bool PairsBoard::isFound(std::span<const int> saved, int face) {
    // Faces count from 1 and entries from 0. Face 0 would wrap to a huge index, but the face >= 1
    // test rejects it before the index is used.
    const auto at = static_cast<std::size_t>(face - 1);
    return face >= 1 && at < saved.size() && saved[at] == 1;
}

bool PairsBoard::allFound(std::span<const int> saved) const {
    for (int face = 1; face <= faceCount(); ++face)
        if (!isFound(saved, face))
            return false;
    return true;
}

void PairsBoard::markFound(std::vector<int>& saved, int face) const {
    // A short save is only ever lengthened, with new entries at 0, so pairs already found are kept
    // and the at() below does not throw for a face of this board.
    if (saved.size() < static_cast<std::size_t>(faceCount()))
        saved.resize(static_cast<std::size_t>(faceCount()), 0);
    saved.at(static_cast<std::size_t>(face - 1)) = 1;
}

MemoryPairs PairsBoard::fromSaved(std::span<const int> saved) const {
    // Found pairs are replayed as ordinary turns. With faces 1 2 2 1 and saved entries 0 1, tiles
    // 2 and 3 are turned, as indices 1 and 2, and the other two stay down.
    MemoryPairs pairs(std::vector<int>(faces.begin(), faces.end()));
    // A pair at a time, so that two found faces are never taken for a pair that differs.
    for (int face = 1; face <= faceCount(); ++face)
        if (isFound(saved, face))
            for (int tile = 1; tile <= tileCount(); ++tile)
                if (faceOn(tile) == face)
                    pairs.turn(static_cast<std::size_t>(tile - 1));
    return pairs;
}

MemoryPairsScreen::MemoryPairsScreen(Game& owner, SceneInfo info, const SceneInfo& parent,
                                     PairsScreenLayout layout)
    : PuzzleScreen(owner, info, parent),
      layout_(layout),
      roomSoundtrack_(soundtrackFor(parent.music)),
      pairs_(layout.board.fromSaved(owner.settings.*layout.saved)),
      tiles_(static_cast<std::size_t>(layout.board.tileCount())) {}

bool MemoryPairsScreen::isSolvedNow() const {
    return layout_.board.allFound(saved());
}

void MemoryPairsScreen::build() {
    const PairsBoard& board = layout_.board;
    background();
    for (int number = 1; number <= board.tileCount(); ++number) {
        const bool found = pairs_.isFaceUp(static_cast<std::size_t>(number - 1));
        auto& face = pictureAt(board.facePicture(board.faceOn(number)), board.centre(number),
                               found ? Start::shown : Start::hidden);
        face.name = "face" + std::to_string(number);
        tile(number).face = &face;
    }
    // The covers lie over the faces, unseen but taking touches until their pair is found.
    for (int number = 1; number <= board.tileCount(); ++number) {
        auto& cover = pictureAt(board.coverPicture(), board.centre(number), Start::hidden);
        cover.name = "tile" + std::to_string(number);
        cover.isHitTestable = !pairs_.isFaceUp(static_cast<std::size_t>(number - 1));
        onTouch(cover, [this, number] { touchTile(number); });
        tile(number).cover = &cover;
    }
    // Comes after the tiles so that it can take touches over them, and starts switched off;
    // holdGrid and solve switch it on.
    blocker_ = &areaCentredAt(screenCentre, layout_.blockerSize, [] {});
    blocker_->name = "blocker";
    setLive(*blocker_, false);
    addBackButton();
}

void MemoryPairsScreen::holdGrid(engine::Milliseconds time) {
    setLive(*blocker_, true);
    after(time, [this] { setLive(*blocker_, false); });
}

void MemoryPairsScreen::touchTile(int number) {
    if (!acceptsMoves())
        return;
    // The game state changes here, before any fade starts. A refused turn leaves without sound or
    // animation.
    const auto turned = pairs_.turn(static_cast<std::size_t>(number - 1));
    if (turned == MemoryPairs::Turn::refused)
        return;
    sound(Sound::tileChange);
    reveal(number);
    switch (turned) {
        case MemoryPairs::Turn::first:
            pending_ = number;
            return holdGrid(revealDone);
        case MemoryPairs::Turn::pair:
            // pending_ is emptied as it is read. It must hold a tile here, and does: fromSaved
            // turns whole pairs only, so a second tile always follows a first one that touchTile
            // recorded.
            return foundPair(*std::exchange(pending_, std::nullopt), number);
        case MemoryPairs::Turn::noPair:
            return turnBackLater(*std::exchange(pending_, std::nullopt), number);
        case MemoryPairs::Turn::refused:
            return;
    }
}

// The cover shows, then gives way to the face beneath it.
void MemoryPairsScreen::reveal(int number) {
    engine::Picture* face = tile(number).face;
    engine::Picture* cover = tile(number).cover;
    // The face fades in only once the cover is fully shown, while the cover fades out over it.
    fadeIn(*cover, revealStep).then([this, face, cover] {
        fadeIn(*face, revealStep);
        fadeOut(*cover, revealStep);
    });
}

// Saved at once, so that a pair once found stays found whatever happens next.
void MemoryPairsScreen::foundPair(int first, int second) {
    for (int number : {first, second}) tile(number).cover->isHitTestable = false;
    // Either tile would do, as both carry the same face.
    layout_.board.markFound(saved(), layout_.board.faceOn(second));
    game.core.saveSettings();
    holdGrid(revealDone);
    // By 800 ms the hold's timer has fired at 600 ms, so it cannot lower the blocker that solve
    // raises.
    after(solveTestAfterPair, [this] { moveEnded(); });
}

void MemoryPairsScreen::turnBackLater(int first, int second) {
    holdGrid(turnedBack);
    after(turnBackAt, [this, first, second] {
        sound(Sound::tileChange);
        // Until this moment pairs_ still counts the two tiles as face up. The blocker stays up
        // until 2000 ms, when the covers have faded out again.
        pairs_.turnBack();
        for (int number : {first, second}) {
            engine::Picture* cover = tile(number).cover;
            fadeOut(*tile(number).face, revealStep);
            fadeIn(*cover, revealStep).then([this, cover] { fadeOut(*cover, revealStep); });
        }
    });
}

void MemoryPairsScreen::solve() {
    beginSequenceToScene(LinkLock::lockRoom);
    // Raised without holdGrid, so no timer lowers it again before the screen leaves.
    setLive(*blocker_, true);
    reach(solvedStep());
    sound(layout_.solve.unlockSound);
    after(layout_.solve.leaveAt, [this] {
        if (layout_.solve.popups == Popups::heldBack)
            game.preventPopups = true;
        finishSequence(Way::fade, parent(), layout_.solve.fadeTime, roomSoundtrack_);
    });
}

}  // namespace velmoria::game
