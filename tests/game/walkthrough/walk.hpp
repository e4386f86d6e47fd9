// The player of the whole game's walkthrough: touches, items, drags and dials as a player gives them,
// the hint chain checked before each step, a record of the scenes seen, and after every move that
// saved the steps or the satchel the check that a game started again from those files goes on.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/house/house_play.hpp"
#include "game/tables/table_hints.hpp"

namespace velmoria::testing {

using namespace std::chrono_literals;

// The two screens the walk is played on: the 4:3 tablet and a 19.5:9 phone.
struct Screen {
    const char* name;
    engine::Size pixels;
};
inline void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.name;
}

class Walk {
public:
    explicit Walk(engine::Size pixels);

    HousePlay play;
    game::Steps& steps;

    // --- The hint chain ---
    // The hint names `step` as the next one: every row before it is met and its own is not. The
    // moves that follow must meet it before the next call.
    void next(bool game::Steps::*step);
    // The number of the chain's rows met, in order from the first.
    int rowsMet() const;

    // --- Moves; each lets `time` pass after it ---
    // A tap on the named object of the scene on screen, through the real hit-testing: on its middle,
    // or where that is covered, on a part of it that shows.
    void touch(std::string_view thing, engine::Milliseconds time = 1200ms);
    void touchAt(engine::Point point, engine::Milliseconds time = 1200ms);
    // Chooses the item in the satchel bar by touch, then touches the thing (or the point).
    void use(std::string_view item, std::string_view thing, engine::Milliseconds time = 500ms);
    void useAt(std::string_view item, engine::Point point, engine::Milliseconds time = 500ms);
    // Touches the item's picture; it must then be in the satchel.
    void take(std::string_view item, engine::Milliseconds time = 500ms);
    // A drag and a dial's turn close the satchel bar first where it covers the finger's first point.
    void drag(engine::Point from, engine::Point to, engine::Milliseconds time = 500ms);
    // A finger down on the circle of `radius` about `centre` at `fromDegrees` (clockwise from the
    // right), swept by `degrees`, then lifted.
    void turnDial(engine::Point centre, double radius, double fromDegrees, double degrees,
                  engine::Milliseconds time = 500ms);
    void pressKey(const std::string& name, engine::Milliseconds time = 1000ms);
    // The clue touched in the satchel bar, read in the clue viewer, and the viewer closed.
    void readClue(std::string_view clue);
    // A tap on the middle of the named thing of the game's own layers, over the room: the satchel
    // bar's buttons, the postcard dialog and maker.
    void touchInterface(std::string_view name, engine::Milliseconds time = 600ms);
    // The camera button on the satchel bar touched, every photo turned to in its viewer, and the
    // viewer closed.
    void lookAtThePhotos();
    // By the map, once the room shows its display: its button, the map dragged until the room's
    // tile is near the middle, a tap on it.
    void travel(std::string_view mapKey);
    void wait(engine::Milliseconds time);

    // --- Where the walk is ---
    std::string scene() const { return play.scene(); }
    // The walk is in `name`; a failure names where it is instead. Use it under ASSERT_TRUE.
    ::testing::AssertionResult in(std::string_view name) const;
    // Every scene and overlay that was on screen at some moment of the walk.
    const std::set<std::string>& scenesSeen() const { return seen_; }
    // How often a second game was started on the saved files and went on.
    int restarts() const { return restarts_; }

    // For working on a stretch before the ones ahead of it are written; never part of the
    // walkthrough. From the study of a new game: the steps of every row of the hint chain before
    // `rows` set, `items` put in the satchel, every room of the map open to fast travel, all saved
    // as play would save them, and `scene` on screen.
    void arrangeForDevelopment(int rows, const std::vector<std::string>& items, std::string_view scene);

    // A stretch not written yet calls this and returns: the walk stops there.
    void notWrittenYet() { stopped_ = true; }
    bool stopped() const { return stopped_; }

    static constexpr engine::Point rightEdge{980, 380};
    static constexpr engine::Point leftEdge{45, 380};

private:
    // After every move: when the saved steps or items changed, the restart check.
    void moved();
    void note();
    void checkRestart();
    void getReady();
    std::optional<engine::Point> visiblePointOf(std::string_view thing);
    std::optional<engine::Point> visibleOrMiddle(std::string_view thing) const;
    std::optional<engine::Point> pointShowing(std::string_view thing) const;
    bool underTheSatchelBar(engine::Point point) const;
    const engine::DisplayObject* takerAt(engine::Point point) const;
    void closeTheSatchelBar();
    // The name of what takes a touch on the middle of the named thing.
    std::string topObjectOver(std::string_view thing) const;

    engine::Size pixels_;
    std::set<std::string> seen_;
    // The saved steps and items as the last restart check found them.
    std::string saved_;
    int restarts_ = 0;
    bool stopped_ = false;
};

// The stretches of the walk, one area's part each, in the order of the hint chain. Each plays its
// rows from the place the one before left the player, by touches alone.
void playFrontToTheStudy(Walk& walk);
void playHouse(Walk& walk);
void playIslandFirstPart(Walk& walk);
void playAcropolisDialAndGate(Walk& walk);
void playIslandSecondPart(Walk& walk);
void playAcropolisCourtyardsAndLedges(Walk& walk);
void playIslandLighthouse(Walk& walk);
void playLabDialAndLobby(Walk& walk);
void playAcropolisCavesAndMoonPool(Walk& walk);
void playIslandMineAndMill(Walk& walk);
void playLabUpperRooms(Walk& walk);
void playAcropolisTempleDoorAndTemple1(Walk& walk);
void playIslandHouseTowerAndTheatre(Walk& walk);
void playAcropolisTemple1Discs(Walk& walk);
void playLabLowerLevel(Walk& walk);
void playAcropolisTemple2(Walk& walk);
void playTheEnd(Walk& walk);

}  // namespace velmoria::testing
