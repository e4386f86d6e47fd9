// The mill's and the mine's scenes, told to the scene manager by name, and what their rooms share.
#include "game/scenes/island/mill/mill.hpp"

#include "game/scenes/scene_makers.hpp"

#include <string>
#include <utility>

namespace velmoria::game {

// Turns the saved steps into what the press shows, keeps pictures turning, and gives the rooms
// their shared touch handling. EndlessTurn runs as a chain: start() sets the flag, turn() makes
// one lap and calls itself when that ends, and hidden() breaks the chain.
PressHolds pressHolds(const Steps& steps) {
    // The latest step is tested first: with placed and pressed both set, the answer is the star,
    // not the ingot.
    if (steps.itemAluminumStarTaken)
        return PressHolds::nothing;
    if (steps.islandMillIngotPressed)
        return PressHolds::star;
    return steps.islandMillIngotPlaced ? PressHolds::ingot : PressHolds::nothing;
}

EndlessTurn::EndlessTurn(engine::Scope& room, std::vector<engine::DisplayObject*> objects, double degrees,
                         engine::Milliseconds period)
    : room_(room), objects_(std::move(objects)), degrees_(degrees), period_(period) {}

void EndlessTurn::start() {
    if (turning_)
        return;
    turning_ = true;
    turn();
}

void EndlessTurn::turn() {
    tweens_.clear();
    for (auto* object : objects_) {
        // Each lap restarts from 0. At 360 degrees the jump back can't be seen; a part turn would
        // visibly snap.
        object->rotation = 0;
        tweens_.push_back(room_.tween(*object, {.rotation = degrees_}, period_));
    }
    // The first turn's end starts the next for all of them, so they never drift apart.
    if (!tweens_.empty())
        tweens_.front().then([this] { turn(); });
}

void EndlessTurn::hidden() {
    // Without this, the next start() would return early and the pictures would stay still.
    turning_ = false;
    for (auto& tween : tweens_) tween.cancel();
}

void WorkingRoom::tryToOpen(std::string_view id, const std::function<void()>& open, Text shutText) {
    // Tested before holdingAnything(), which would otherwise refuse the right item too.
    if (holding(id))
        return open();
    if (holdingAnything())
        return wrongItem();
    sound(Sound::woodPlace2, 0.5);
    say(shutText);
}

engine::Rectangle& WorkingRoom::walkingEdge(Side side, std::string_view neighbour, Way way) {
    const std::string name = side == Side::left ? "leftEdge" : "rightEdge";
    constexpr double edgeWidth = 90;
    const double left = side == Side::left ? game.geometry.screenLeft : game.geometry.screenRight - edgeWidth;
    // The handler runs after this call has returned, so it keeps its own copy of the neighbour's
    // name.
    auto& made =
        areaAt(places().box(name).value_or(engine::Box{left, 100, edgeWidth, 560}),
               [this, way, neighbour = std::string(neighbour)] { walk(Footsteps::gravel, way, neighbour); });
    made.name = name;
    return made;
}

void WorkingRoom::pickupArea(engine::Rectangle& area, engine::Picture& itemPicture, bool& step, Text text) {
    // The picture and step are held by reference and must outlive the area; the step is read
    // afresh at each touch.
    onTouch(area, [this, &itemPicture, &step, text] {
        if (step)
            return say(Text::doNotNeedMoreOfThese);
        take(itemPicture, step, text);
    });
}

void defineMillScenes(engine::Scenes& scenes, Game& game) {
    defineMadeScenes(scenes, game,
                     {
                         {island::millOutside, makeMillOutside},
                         {island::mill, makeMill},
                         {island::millPress, makeMillPress},
                         {island::mineOutside, makeMineOutside},
                         {island::mine1, makeMine1},
                         {island::mine2, makeMine2},
                     });
}

}  // namespace velmoria::game
