// The island house's grounds: the beach, the three yards round the house, the path by the cave
// door and the cave dock with its boat; the side door's tile puzzle; their makers, and what
// their rooms share.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/scenes/island/island_scenes.hpp"

namespace velmoria::game {

enum class Footing { gravel, stonePath, soft, softer };

// A room of the grounds: ways out on foot, each with its own step.
class GroundsRoom : public Room {
public:
    using Room::Room;

protected:
    // The step, then the way out; refused once the room is being left.
    void walk(Footing footing, Way way, std::string_view scene);
    void walkInto(Footing footing, std::string_view scene, engine::Point focus, double scale);
    void step(Footing footing);
    // The room's picture: a JPEG, or a PNG whose sky is left clear for the clouds behind it.
    engine::Picture& backgroundPicture(std::string_view extension);
    int randomBetween(int low, int high);

private:
    std::size_t variant();  // one of the five recorded steps of a ground
};

std::unique_ptr<engine::Scene> makeBeach(Game& game);
std::unique_ptr<engine::Scene> makeFrontYard(Game& game);
std::unique_ptr<engine::Scene> makeSideYard(Game& game);
std::unique_ptr<engine::Scene> makeSideYardDoorPuzzle(Game& game);
std::unique_ptr<engine::Scene> makeBackYard(Game& game);
std::unique_ptr<engine::Scene> makeCaveOutside(Game& game);
std::unique_ptr<engine::Scene> makeCaveDock(Game& game);

// Tells the scene manager of the grounds' scenes.
void defineGroundsScenes(engine::Scenes& scenes, Game& game);

}  // namespace velmoria::game
