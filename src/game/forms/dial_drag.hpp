// Turning a dial by dragging a finger around its centre, as the island's and the lab's dial puzzles
// do: the dial turns by the angle the finger sweeps, also across a full turn and more.
//
// The pieces, by the names the dial screens use:
// - the dial: a picture or group turned about its own origin; its angle is its rotation;
// - the dial touch circle: an invisible circle on the dial's centre; where dials are concentric,
//   each has its own, carrying its `ringIndex`, the smaller over the larger, so each dial turns
//   from its band and the innermost from its whole disc;
// - the touch focus: the circle keeps the touch that began on it until the finger lifts, and while
//   one dial is held no other circle takes a touch;
// - the turn step: at each move the dial turns by the angle the finger swept about the centre;
// - the tick: "tick3" on the screen's own channel, started again whenever it has run out, so the
//   ticks follow one another while the finger moves;
// - the angle normalisation: an angle outside 0 to 360 brought back into one turn;
// - the release: the tick stopped (or left to run out), the angles normalised, the focus let go,
//   then the screen saves its angles and runs its test.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/display.hpp"
#include "engine/geometry.hpp"
#include "engine/scope.hpp"

namespace velmoria::game {

class Game;

class DialDrag {
public:
    // The touch began at `touch` on a dial standing at `rotation` (degrees, clockwise).
    DialDrag(engine::Point centre, engine::Point touch, double rotation)
        : centre_(centre), last_(touch), rotation_(rotation) {}

    // The finger has moved on: the dial's rotation now. Each step adds the shorter way round from
    // the last angle, so a finger that crosses the left of the centre does not make the dial jump.
    double moveTo(engine::Point touch);
    double rotation() const { return rotation_; }

    // The direction of the point from the centre in degrees, clockwise from the right.
    static double angleOf(engine::Point centre, engine::Point touch);
    // The angle a finger sweeps about the centre going from one point to the next, clockwise
    // positive, the shorter way round (-180 to 180); 0 when either point is on the centre.
    static double sweep(engine::Point centre, engine::Point from, engine::Point to);
    // Brought into 0 (included) to 360 (excluded), as puzzle states are saved.
    static double normalized(double degrees);
    // The dials' angle normalisation: an angle outside 0 to 360 becomes its remainder within one
    // turn; one from 0 to 360, both included, stays as it is (so 360 itself may be saved).
    static double withinTurn(double degrees);
    // The smaller of the two distances round the circle, 0 to 180.
    static double distance(double from, double to);

private:
    engine::Point centre_;
    engine::Point last_;
    double rotation_;
};

// How a screen's tick ends when the finger lifts: stopped at once, or left to run out.
enum class TickAtRelease { stops, runsOut };
// When the turned dials are brought back within one turn: at the release only, or at every turn
// step too (a screen that tests the angle while it turns).
enum class Normalisation { atRelease, everyTurnStep };

// What each dial screen gives: where its circles stand, its tick, its normalisation.
struct DialMember {
    engine::Point centre;  // of the dial touch circles; the finger's angles are measured about it
    double tickFactor = 0.1;
    TickAtRelease tickAtRelease = TickAtRelease::stops;
    Normalisation normalisation = Normalisation::atRelease;
    int tickChannelFrom = 1;  // the first channel the tick may take
};

// One turn step, as the screen sees it after the dial has turned.
struct TurnStep {
    int ringIndex;
    engine::DisplayObject& dial;
    double swept;        // degrees, clockwise positive
    bool broughtInTurn;  // the turned dial's angle left 0 to 360 and was normalised (every step)
};

// The drag-to-turn dials of one screen. A member of the scene: it takes the tick channel when made,
// and the scene's end lets go of everything it started.
class TurningDials {
public:
    TurningDials(engine::Scope& scene, Game& game, DialMember member);
    TurningDials(const TurningDials&) = delete;
    TurningDials& operator=(const TurningDials&) = delete;

    // A dial touch circle of that radius on the centre, on top of `layer`, turning `dial`. Make the
    // circles of concentric dials from the largest to the smallest, so the smaller lie above.
    engine::Circle& circle(engine::Group& layer, double radius, int ringIndex, engine::DisplayObject& dial);
    // The dial a circle turns from the next touch event on (a carving that locks hands over to the
    // one above it).
    void turnWith(int ringIndex, engine::DisplayObject& dial);
    // The circles take touches, or not (solved, or during a short sequence).
    void setLive(bool live);
    bool isHeld() const { return held_.has_value(); }

    // Touches are taken only while this says so: the screen on show and not being left, its
    // solve not running. By default always.
    std::function<bool()> accepts;
    // After each turn step: a dial coupled to the turned one follows here.
    std::function<void(const TurnStep&)> turned;
    // At the release, once the angles are normalised and the focus let go: the screen saves
    // its angles and runs its test.
    std::function<void(int ringIndex)> released;

    int tickChannel() const { return tickChannel_; }

private:
    struct Ring {
        engine::Handle<engine::Circle> circle;
        int ringIndex;
        engine::DisplayObject* dial;
    };
    struct Held {
        engine::TouchId touch;
        std::size_t ring;
        engine::Point previous;
    };
    bool touch(std::size_t ring, const engine::TouchEvent& event);
    void turnStep(engine::Point current);
    void release();
    void tick();
    void normalise();

    engine::Scope& scene_;
    Game& game_;
    DialMember member_;
    int tickChannel_ = 0;
    std::vector<Ring> rings_;
    std::optional<Held> held_;
};

}  // namespace velmoria::game
