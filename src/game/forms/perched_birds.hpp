// Birds sitting in a room that fly off when the player comes near (a touch) or after a while, once
// a run: after they have flown, later visits may show them perched again, but they stay put until
// the game is started anew.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scope.hpp"
#include "game/forms/room_part.hpp"

namespace velmoria::game {

class Game;

// Whole numbers from `from` to `to`, both included.
struct WholeRange {
    int from = 0;
    int to = 0;
};

enum class FlyingSheet { left, right };

// One bird of a room, as the room's art places it.
struct PerchedBird {
    std::string picture;  // the perched picture, e.g. "images/objects_core/obj_bird_1.png"
    WholeRange x;         // where it sits, drawn when the room is built
    WholeRange y;
    FlyingSheet sheet = FlyingSheet::left;
    engine::Point target;           // where it flies to, usually just above the top of the screen
    engine::Milliseconds delay{0};  // from the moment the birds take off
    // A bird sitting nearer or further than the others has its own; else the layout's.
    std::optional<double> scale{};
    std::optional<double> endScale{};
};

struct PerchedBirdsLayout {
    std::vector<PerchedBird> birds;  // one to three
    double scale = 1;                // of the perched picture and of its flying copy
    double endScale = 1;             // the flying copy's when it arrives
};

// What the room shows this visit, drawn with equal chance before it comes on screen.
enum class BirdsPerching { all, drawnTwice, none };

// Each bird is a perched picture over a hidden flying copy at the same point and scale (14 frames
// of 138 by 102, 300 ms a cycle, looping). Before the room is shown one of three cases is drawn:
// all perch, with a flight timer of 1600 to 4000 ms; all hidden and two draws of a bird (the same
// one twice shows one bird), with the timer; or none, and no timer. When the timer fires or a
// perched bird is touched, and this room's birds have not flown in this run, the chirping plays
// and each shown bird, after its delay, turns into its flying copy and flies in a straight line to
// its target, shrinking to the end scale, over 2000 ms. The room remembers the flight for the rest
// of the run (never saved). A touch on a shown bird is always taken, flown or not. Hiding the room
// cancels the timer, the delayed starts and the flights.
class PerchedBirds final : public RoomPart {
public:
    // Builds every flying copy and then every perched picture into the room's group, so the room
    // builds its touch areas after: where an area overlaps a bird, the area takes the touch.
    // `roomName` keys the per-run memory of the flight.
    PerchedBirds(engine::Scope& room, Game& game, engine::Group& into, std::string roomName,
                 PerchedBirdsLayout layout);

    std::size_t count() const { return birds_.size(); }
    engine::Picture& perched(std::size_t bird) const { return *birds_.at(bird).perched; }
    engine::Sprite& flying(std::size_t bird) const { return *birds_.at(bird).flying; }
    std::optional<BirdsPerching> perching() const { return perching_; }
    bool isFlightArmed() const { return flightTimer_.isPending(); }
    // The birds of this room have flown in this run.
    bool haveFlown() const;

    // The draw of the three cases; a room calls it before it comes on screen (the form does).
    void willShow() override;
    void hidden() override;

    // Flies the shown birds off now, unless they have flown in this run.
    void flyOff();

private:
    struct Bird {
        engine::Picture* perched = nullptr;
        engine::Sprite* flying = nullptr;
        engine::Point target;
        engine::Milliseconds delay{0};
        double endScale = 1;
        double perUnit = 1;  // the sheet's pixels a unit
    };
    void takeOff(Bird& bird);

    engine::Scope& room_;
    Game& game_;
    std::string roomName_;
    std::vector<Bird> birds_;
    std::optional<BirdsPerching> perching_;
    engine::Timer flightTimer_;
    std::vector<engine::Timer> starts_;
    std::vector<engine::Tween> flights_;
};

}  // namespace velmoria::game
