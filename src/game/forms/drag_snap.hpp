// Pieces dragged by a finger and snapped onto fixed points, as the lab's floor tiles and balcony
// connectors are: lifted and enlarged under the finger, dropped onto a free point in reach, or
// sent back to the point they rest on.
//
// The pieces, by the names the screens use:
// - a piece: a picture centred on its point, lifted to scale 1.2 and drawn over everything while
//   held, back to scale 1 when let go;
// - the points: each piece rests on one; a point is taken while any piece rests on it, the held
//   piece's own included, so a piece dropped back onto its own point goes back as refused;
// - the reach: a point takes a dropped piece when both its x and its y lie less than the reach
//   (35 units) from the piece's centre; the screens' points stand far enough apart that at most
//   one can;
// - the landing: a jump or a short slide onto the point, which is saved at once; refused, the piece
//   slides back to its own point; the landing sound plays as it arrives;
// - the release: once the piece is let go the screen's test runs on the saved points, whether or
//   not anything moved.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/display.hpp"
#include "engine/geometry.hpp"
#include "engine/schedule.hpp"
#include "engine/scope.hpp"
#include "game/lib/sounds.hpp"

namespace velmoria::game {

class Game;

// The first point whose x and y both lie less than `reach` from the dropped piece's centre.
std::optional<std::size_t> pointInReach(engine::Point dropped, std::span<const engine::Point> points,
                                        double reach);

// How a held piece follows the finger: anywhere, or on each axis only while the finger is inside
// the visible edges, so that a piece stops where the finger leaves the screen.
enum class Follow { anywhere, withinScreen };

// What each snapping screen gives: its reach, its landing and its sounds.
struct SnapMember {
    double reach = 35;
    double liftScale = 1.2;
    engine::Milliseconds landTime{0};  // 0: the piece jumps onto the point
    engine::Milliseconds backTime{200};
    Sound landSound = Sound::woodPlace1;
    double landFactor = 0.9;
    std::optional<Sound> liftSound;  // played as the piece is lifted
    double liftFactor = 0.4;
    Follow follow = Follow::anywhere;
};

// The snapping pieces of one screen. A member of the scene: what it starts ends with the scene.
class SnappingPieces {
public:
    SnappingPieces(engine::Scope& scene, Game& game, SnapMember member);
    SnappingPieces(const SnappingPieces&) = delete;
    SnappingPieces& operator=(const SnappingPieces&) = delete;

    // A piece resting on a point; pieces are numbered from 0 in the order they are added.
    void add(engine::DisplayObject& piece, engine::Point restingOn);
    std::size_t count() const { return pieces_.size(); }
    engine::DisplayObject& piece(std::size_t index) const { return *pieces_.at(index).object; }
    // The points the pieces rest on, in their order: what the screen saves.
    std::vector<engine::Point> points() const;
    bool isTaken(engine::Point point) const;
    bool isHeld() const { return held_.has_value(); }
    // Every piece put on its point at once: a piece held is let go and a slide under way stops,
    // so what is drawn is what is saved (the reset button).
    void placeAll(std::span<const engine::Point> restingOn);

    // Touches lift pieces only while this says so; a touch it refuses is swallowed. By default always.
    std::function<bool()> accepts;
    // The points a piece may be dropped on (by default none but the points of the pieces' start).
    std::function<std::vector<engine::Point>(std::size_t piece)> candidates;
    // Whether a free candidate point takes this piece now (by default every one does).
    std::function<bool(std::size_t piece, engine::Point point)> admits;
    // A piece has landed on a new point: the screen saves its points.
    std::function<void(std::size_t piece)> landed;
    // The piece has been let go and its landing decided: the screen's test.
    std::function<void(std::size_t piece)> released;

private:
    struct Piece {
        engine::DisplayObject* object;
        engine::Point restingOn;
    };
    struct Held {
        engine::TouchId touch;
        std::size_t piece;
        engine::Point mark;   // where the piece stood when the finger went down
        engine::Point start;  // where the finger went down
    };
    bool touch(std::size_t piece, const engine::TouchEvent& event);
    void lift(std::size_t piece, const engine::TouchEvent& event);
    void follow(engine::Point finger);
    void release();
    void slide(std::size_t piece, engine::Point to, engine::Milliseconds time);

    engine::Scope& scene_;
    Game& game_;
    SnapMember member_;
    std::vector<Piece> pieces_;
    std::optional<Held> held_;
    std::vector<engine::Tween> slides_;  // each piece's slide onto its point, by piece
};

}  // namespace velmoria::game
