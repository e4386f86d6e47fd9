// The beach lab right's machine, close up: a dial with twelve marks, turned by dragging. Its marker
// drops in as the dial leaves a mark and springs out when the dial is let go at one, entering that
// mark's number. The last five entered reading the wall's sequence open the machine's door.
#include "game/forms/dial_drag.hpp"
#include "game/scenes/lab/beach_lab/beach_lab.hpp"
#include "game/scenes/lab/beach_lab/puzzles/dial_machine.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Point dialCentre{512, 384};
constexpr double circleRadius = 180;
constexpr engine::Milliseconds markerTime = 300ms;
constexpr engine::Milliseconds leaveAfterSolve = 600ms;

class MachinePuzzle final : public PuzzleScreen {
public:
    explicit MachinePuzzle(Game& owner)
        : PuzzleScreen(owner, lab::beachLabRightMachinePuzzle, lab::beachLabRight),
          dials_(*this, owner,
                 {.centre = dialCentre,
                  .tickFactor = 0.3,
                  .tickAtRelease = TickAtRelease::runsOut,
                  .normalisation = Normalisation::atRelease,
                  .tickChannelFrom = 9}) {}

private:
    // Where the marker stands or is heading; a number is entered only once it stands fully in.
    enum class Marker { out, goingIn, in, goingOut };

    TurningDials dials_;
    beach_lab::MachineDial dial_;
    Marker marker_ = Marker::out;
    engine::Tween markerMove_ = {};

    std::vector<int>& sequence() const { return settings.puzzleLabBeachLabRightMachineSequence; }
    bool isSolvedNow() const override { return DialMachine::opens(sequence()); }
    bool& solvedStep() const override { return steps.labBeachLabRightMachinePuzzleSolved; }

    void build() override {
        background();
        const double rotation = settings.puzzleLabBeachLabRightMachineRotation;
        dial_ = beach_lab::buildMachineDial(game.engine, room(), dialCentre, rotation);
        marker_ = DialMachine::numberAt(rotation) ? Marker::out : Marker::in;
        dials_.circle(room(), circleRadius, 1, *dial_.dial);
        dials_.accepts = [this] { return isLive() && acceptsMoves(); };
        dials_.turned = [this](const TurnStep&) { turned(); };
        dials_.released = [this](int) { released(); };
        addBackButton();
    }

    void moveMarker(Marker heading, Marker standing, double distance) {
        markerMove_.cancel();
        marker_ = heading;
        markerMove_ = tween(*dial_.marker, {.y = -distance}, markerTime);
        markerMove_.then([this, standing] { marker_ = standing; });
    }

    // Off its mark, the marker drops in.
    void turned() {
        if (DialMachine::numberAt(dial_.dial->rotation))
            return;
        if (marker_ != Marker::out && marker_ != Marker::goingOut)
            return;
        sound(Sound::pinIn, 0.5);
        moveMarker(Marker::goingIn, Marker::in, beach_lab::markerIn);
    }

    // The dial keeps the angle it was let go at; at a mark, with the marker fully in, the mark's
    // number goes in.
    void released() {
        const double rotation = dial_.dial->rotation;
        settings.puzzleLabBeachLabRightMachineRotation = rotation;
        game.core.saveSettings();
        const auto number = DialMachine::numberAt(rotation);
        if (!number || marker_ != Marker::in)
            return;
        sound(Sound::pinOut, 0.5);
        moveMarker(Marker::goingOut, Marker::out, beach_lab::markerOut);
        DialMachine::enter(sequence(), *number);
        game.core.saveSettings();
        moveEnded();
    }

    // The photo of the wall has done its work and leaves the camera.
    void solve() override {
        dials_.setLive(false);
        beginSequenceToScene(LinkLock::lockRoom);
        game.core.removeCameraPhoto("lab_beach_lab_center_wall");
        sound(Sound::unlock1);
        reach(solvedStep());
        after(leaveAfterSolve, [this] { leaveToParent(); });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeLabBeachLabRightMachinePuzzle(Game& game) {
    return std::make_unique<MachinePuzzle>(game);
}

}  // namespace velmoria::game
