// The lab's right wing: room right, its balcony with the machine of dials and connectors that
// lights a green and a yellow lamp, and the machine room below, whose gears break once and, given
// the island's large gear, raise the beach's platform. Their makers, and what the balcony and its
// puzzle share: the machine's panel drawn from its saved state.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scenes.hpp"
#include "game/scenes/lab/lab_scenes.hpp"
#include "game/scenes/lab/room_right/puzzles/balcony_machine.hpp"

namespace velmoria::game {

class Game;
struct Settings;

// A picture of the balcony machine's close-up, by its name in the puzzle's folder.
std::string balconyMachinePiece(std::string_view name);
std::string_view connectorPicture(BalconyMachine::Shape shape);

// The machine as saved.
BalconyMachine savedBalconyMachine(const Settings& settings);

// The dials with their notches, the bevels and the connectors, at the close-up's coordinates, as
// the machine stands: the puzzle screen draws it at full size, the balcony as its miniature.
struct MachinePanel {
    std::array<engine::Picture*, BalconyMachine::dialCount> dials{};
    std::array<engine::Picture*, BalconyMachine::dialCount> notches{};
    std::array<engine::Picture*, BalconyMachine::connectorCount> connectors{};
};
MachinePanel drawMachinePanel(engine::Engine& engine, engine::Group& into, const BalconyMachine& machine);

std::unique_ptr<engine::Scene> makeLabRoomRight(Game& game);
std::unique_ptr<engine::Scene> makeLabRoomRightBalcony(Game& game);
std::unique_ptr<engine::Scene> makeLabRoomRightBalconyMachinePuzzle(Game& game);
std::unique_ptr<engine::Scene> makeLabRoomRightBottom(Game& game);

// Tells the scene manager of room right, its balcony, the balcony machine and room right bottom.
void defineRoomRightScenes(engine::Scenes& scenes, Game& game);

}  // namespace velmoria::game
