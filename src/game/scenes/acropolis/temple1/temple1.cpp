// Temple 1's scenes told to the scene manager by name, and the touch circle its rooms share.
#include "game/scenes/acropolis/temple1/temple1.hpp"

#include <utility>

#include "game/scenes/scene_makers.hpp"

namespace velmoria::game {

namespace {

// The disc number is a template argument, so each instance takes just a Game& and fits the scene
// table beside the other makers.
template <int disc>
std::unique_ptr<engine::Scene> makeDisc(Game& game) {
    return makeAcrTemple1DiscPuzzle(game, disc);
}

}  // namespace

// The circle is only placed and named here; callers attach the touch handler to the returned
// reference.
engine::Circle& temple1::touchCircle(engine::Group& into, engine::Point centre, double radius,
                                     std::string name) {
    auto& circle = into.add<engine::Circle>(radius);
    circle.x = centre.x;
    circle.y = centre.y;
    circle.alpha = 0;
    // Set explicitly, as the circle is fully transparent; the disc screen clears this flag on
    // solving to stop further taps.
    circle.isHitTestable = true;
    circle.name = std::move(name);
    return circle;
}

void defineTemple1Scenes(engine::Scenes& scenes, Game& game) {
    // Each disc number must match its scene: makeDisc<3> builds the screen that DiscPuzzle looks
    // up at index 2, temple1Disc3Puzzle.
    defineMadeScenes(scenes, game,
                     {
                         {acropolis::temple1, makeAcrTemple1},
                         {acropolis::temple1WallPuzzle, makeAcrTemple1WallPuzzle},
                         {acropolis::temple1Disc1Puzzle, makeDisc<1>},
                         {acropolis::temple1Disc2Puzzle, makeDisc<2>},
                         {acropolis::temple1Disc3Puzzle, makeDisc<3>},
                         {acropolis::temple1Disc4Puzzle, makeDisc<4>},
                         {acropolis::temple1Disc5Puzzle, makeDisc<5>},
                         {acropolis::temple1Disc6Puzzle, makeDisc<6>},
                     });
}

}  // namespace velmoria::game
