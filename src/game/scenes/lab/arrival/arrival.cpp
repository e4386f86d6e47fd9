// The arrival's scenes, told to the scene manager by name; the submarine's rocking.
#include "game/scenes/lab/arrival/arrival.hpp"

#include <string>
#include <utility>

#include "game/scenes/lab/arrival/puzzles/box_tiles.hpp"

namespace velmoria::game {

using namespace std::chrono_literals;

// Levels the hull first, as an earlier showing may have left it tilted. The first swing covers one
// degree, half of a later one, hence half the time.
void SubmarineRocking::willShow() {
    hull_.rotation = 0;
    swing(1, 750ms, engine::Easing::outQuad);
}

// Each finished swing starts the next, so the chain has no end of its own.
void SubmarineRocking::swing(double to, engine::Milliseconds time, engine::Easing easing) {
    room_.tween(hull_, {.rotation = to}, time, {.easing = easing}).then([this] {
        // From wherever the last swing left it: over one way, back the other.
        const double next = hull_.rotation >= 0.5 ? -1 : hull_.rotation <= -0.5 ? 1 : -hull_.rotation;
        swing(next, 1500ms, engine::Easing::outInQuad);
    });
}

// Places the tiles once from the saved layout. Nothing here empties `into`, so a second call adds
// a second set.
void drawBoxLid(Game& game, engine::Group& into) {
    constexpr double lidScale = 0.32;
    const auto tiles = BoxTiles::fromSaved(game.settings.puzzleLabBeachBox);
    for (int tile = 1; tile <= BoxTiles::tileCount; ++tile) {
        const auto cell = tiles.at(tile);
        const std::string path = "images/objects/obj_lab_beach_box_tile_" + std::to_string(tile) + ".png";
        auto& made = game.engine.newPicture(into, path);
        // The scale shrinks positions only, not the pictures: a cell x of 100 lands at 32. Height
        // is also multiplied by the cell's depth factor.
        made.x = lidScale * cell.x;
        made.y = lidScale * cell.y * lidDepthFactor(cell);
        made.name = path;
    }
}

void defineLabArrivalScenes(engine::Scenes& scenes, Game& game) {
    using Make = std::unique_ptr<engine::Scene> (*)(Game&);
    const std::pair<const SceneInfo&, Make> made[] = {
        {lab::trail, makeLabTrail},
        {lab::trailDock, makeTrailDock},
        {lab::trailDockHatch, makeTrailDockHatch},
        {lab::travelAnimation, makeTravelAnimation},
        {lab::lobbyDock, makeLobbyDock},
        {lab::beach, makeLabBeach},
        {lab::beachBox, makeBeachBox},
        {lab::beachBoxPuzzle, makeBeachBoxPuzzle},
    };
    for (const auto& scene : made) {
        const Make make = scene.second;
        scenes.define(std::string(scene.first.name), [&game, make] { return make(game); });
    }
}

}  // namespace velmoria::game
