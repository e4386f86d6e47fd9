// Dragging pieces onto snap points.
#include "game/forms/drag_snap.hpp"

#include <algorithm>
#include <cmath>

#include "engine/engine.hpp"
#include "game/game.hpp"

namespace velmoria::game {

// Carries pieces through a cycle of lift, follow and release driven by their touch listeners. A
// listener passes its piece's index to touch, which starts a hold, moves the held piece or ends
// the hold. At release the drop position is matched against the points the screen offers, and the
// piece goes to a new point or back to its own. pieces_ and slides_ share one index, and held_
// names the piece under the finger. The resting point, not the drawn position, is the record that
// points and isTaken read.
std::optional<std::size_t> pointInReach(engine::Point dropped, std::span<const engine::Point> points,
                                        double reach) {
    // The reach is a square, not a circle: with reach 35, a point 34 away on both axes is
    // accepted, while one exactly 35 away on either axis is not. If several points qualify, the
    // lowest index wins rather than the nearest.
    for (std::size_t index = 0; index < points.size(); ++index)
        if (std::abs(points[index].x - dropped.x) < reach && std::abs(points[index].y - dropped.y) < reach)
            return index;
    return std::nullopt;
}

SnappingPieces::SnappingPieces(engine::Scope& scene, Game& game, SnapMember member)
    : scene_(scene), game_(game), member_(member) {}

void SnappingPieces::add(engine::DisplayObject& piece, engine::Point restingOn) {
    const std::size_t index = pieces_.size();
    pieces_.push_back({&piece, restingOn});
    // Grows in step with pieces_, so that slides_[index] exists for each piece. The index the
    // listener captures stays right because pieces are only ever appended.
    slides_.emplace_back();
    piece.x = restingOn.x;
    piece.y = restingOn.y;
    piece.addTouchListener([this, index](const engine::TouchEvent& event) { return touch(index, event); });
}

std::vector<engine::Point> SnappingPieces::points() const {
    std::vector<engine::Point> resting;
    for (const Piece& piece : pieces_) resting.push_back(piece.restingOn);
    return resting;
}

bool SnappingPieces::isTaken(engine::Point point) const {
    return std::ranges::any_of(pieces_, [point](const Piece& piece) { return piece.restingOn == point; });
}

void SnappingPieces::placeAll(std::span<const engine::Point> restingOn) {
    // Slides stop first, or a running one would go on moving its piece after the positions are set
    // below.
    for (auto& moving : slides_) moving.cancel();
    // The hold is dropped without going through release, so neither landed nor released is called.
    // Later events of that finger no longer match a hold and are merely consumed.
    if (held_) {
        game_.engine.releaseFocus(held_->touch);
        held_.reset();
    }
    for (std::size_t index = 0; index < pieces_.size() && index < restingOn.size(); ++index) {
        Piece& piece = pieces_[index];
        piece.restingOn = restingOn[index];
        piece.object->x = piece.restingOn.x;
        piece.object->y = piece.restingOn.y;
        piece.object->xScale = piece.object->yScale = 1;
    }
}

// Every phase of a touch on a piece is consumed, so nothing below a piece acts.
bool SnappingPieces::touch(std::size_t piece, const engine::TouchEvent& event) {
    switch (event.phase) {
        case engine::TouchPhase::began:
            // One piece at a time; a touch refused is swallowed all the same.
            if (!held_ && (!accepts || accepts()))
                lift(piece, event);
            return true;
        case engine::TouchPhase::moved:
            if (held_ && held_->touch == event.id)
                follow(event.point);
            return true;
        case engine::TouchPhase::ended:
        case engine::TouchPhase::cancelled:
            // A cancelled touch lets the piece go as a lifted finger does: it is never left in mid-air.
            if (held_ && held_->touch == event.id)
                release();
            return true;
    }
    return true;
}

void SnappingPieces::lift(std::size_t piece, const engine::TouchEvent& event) {
    engine::DisplayObject& object = *pieces_[piece].object;
    // A piece caught while it slides is held where it is: the slide would drag it from the finger.
    slides_[piece].cancel();
    // Both the piece's place and the finger's are kept, so that follow moves the piece by the
    // finger's offset and its centre does not jump to the finger.
    held_ = Held{event.id, piece, {object.x, object.y}, event.point};
    scene_.setFocus(object, event.id);
    if (member_.liftSound)
        game_.core.playSoundFX(*member_.liftSound, 0, member_.liftFactor);
    object.xScale = object.yScale = member_.liftScale;
    object.toFront();
}

void SnappingPieces::follow(engine::Point finger) {
    engine::DisplayObject& object = *pieces_[held_->piece].object;
    const auto& screen = game_.geometry;
    const bool follow = member_.follow == Follow::anywhere;
    // Each axis is judged alone, so a finger past the right edge can still move the piece up and
    // down. With the piece lifted at x 200 by a finger at 210, a finger now at 260 puts it at 250.
    if (follow || (finger.x > screen.screenLeft && finger.x < screen.screenRight))
        object.x = held_->mark.x + finger.x - held_->start.x;
    if (follow || (finger.y > screen.screenTop && finger.y < screen.screenBottom))
        object.y = held_->mark.y + finger.y - held_->start.y;
}

void SnappingPieces::release() {
    // Copied out because held_ is emptied before the landing is decided.
    const std::size_t index = held_->piece;
    game_.engine.releaseFocus(held_->touch);
    held_.reset();
    Piece& piece = pieces_[index];
    piece.object->xScale = piece.object->yScale = 1;
    // Without a candidates callback the list is empty, nothing is in reach and the piece slides
    // back.
    const std::vector<engine::Point> reachable =
        candidates ? candidates(index) : std::vector<engine::Point>{};
    const engine::Point dropped{piece.object->x, piece.object->y};
    const auto near = pointInReach(dropped, reachable, member_.reach);
    // near must be tested first, as it guards the index used after it. If the point found is taken
    // or not admitted, no other point in reach is tried.
    if (near && !isTaken(reachable[*near]) && (!admits || admits(index, reachable[*near]))) {
        // Saved before it moves, so that a stop or a reset mid-slide never disagrees with the picture.
        piece.restingOn = reachable[*near];
        if (landed)
            landed(index);
        slide(index, piece.restingOn, member_.landTime);
    } else {
        slide(index, piece.restingOn, member_.backTime);
    }
    // A slide may still be running here, so the screen's test must read the resting points and not
    // the pieces' positions.
    if (released)
        released(index);
}

void SnappingPieces::slide(std::size_t index, engine::Point to, engine::Milliseconds time) {
    engine::DisplayObject& object = *pieces_[index].object;
    auto land = [this] { game_.core.playSoundFX(member_.landSound, 0, member_.landFactor); };
    if (time.count() == 0) {
        slides_[index].cancel();
        object.x = to.x;
        object.y = to.y;
        land();
        return;
    }
    // The handle is kept so that lift or placeAll can cancel the slide.
    slides_[index] = scene_.tween(object, {.x = to.x, .y = to.y}, time).then(land);
}

}  // namespace velmoria::game
