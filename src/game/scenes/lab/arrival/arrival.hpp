// The lab's arrival: the trail on the shore, the dock and the submarine's deck hatch, the dive,
// the lobby dock under the sea, and the beach with its box. Their makers, and what several of
// them share: the moored submarine's rocking and the way into the dive.
#pragma once

#include <memory>

#include "engine/scope.hpp"
#include "game/forms/close_up.hpp"
#include "game/scenes/lab/lab_scenes.hpp"

namespace velmoria::game {

// The submarine rides the swell at its mooring: from level to one degree over in 750 ms, then
// from side to side, a degree each way, 1500 ms a swing, for as long as the room is on screen.
class SubmarineRocking final : public RoomPart {
public:
    SubmarineRocking(engine::Scope& room, engine::DisplayObject& hull) : room_(room), hull_(hull) {}
    void willShow() override;

private:
    void swing(double to, engine::Milliseconds time, engine::Easing easing);
    engine::Scope& room_;
    engine::DisplayObject& hull_;
};

// The scenes on the surface from which the open hatch leads down: the display goes, the water
// closes over the hull, and the dive plays.
template <class Form>
class SurfaceScene : public Form {
public:
    using Form::Form;

protected:
    void dive() {
        if (this->isLeaving())
            return;
        this->game.hud.hide();
        this->sound(Sound::waterSplash1, 2);
        this->go(Way::fade, lab::travelAnimation.name);
    }
};

// The box lid's tiles drawn small into a group, as the puzzle was left: the box close-up draws
// them at full size over the lid, the beach at a ninth of that on the box in the sand.
void drawBoxLid(Game& game, engine::Group& into);

std::unique_ptr<engine::Scene> makeLabTrail(Game& game);
std::unique_ptr<engine::Scene> makeTrailDock(Game& game);
std::unique_ptr<engine::Scene> makeTrailDockHatch(Game& game);
std::unique_ptr<engine::Scene> makeTravelAnimation(Game& game);
std::unique_ptr<engine::Scene> makeLobbyDock(Game& game);
std::unique_ptr<engine::Scene> makeLabBeach(Game& game);
std::unique_ptr<engine::Scene> makeBeachBox(Game& game);
std::unique_ptr<engine::Scene> makeBeachBoxPuzzle(Game& game);

// Tells the scene manager of the arrival's eight scenes.
void defineLabArrivalScenes(engine::Scenes& scenes, Game& game);

}  // namespace velmoria::game
