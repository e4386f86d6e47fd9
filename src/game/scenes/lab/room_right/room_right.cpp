// The right wing's scenes, told to the scene manager by name, and the balcony machine's panel.
#include "game/scenes/lab/room_right/room_right.hpp"

#include "engine/engine.hpp"
#include "game/game.hpp"
#include "game/scenes/scene_makers.hpp"

namespace velmoria::game {

// Turns a saved balcony machine into pictures on screen and registers the right wing's scenes.
// savedBalconyMachine gives the caller its own copy of the machine, and drawMachinePanel reads
// every turn and connector point from that copy, so later changes to the machine move no picture
// by themselves. The returned panel holds plain pointers to the pictures made, which the puzzle
// keeps for turning and dragging.
std::string balconyMachinePiece(std::string_view name) {
    return "images/puzzles/lab_room_right_balcony_machine/" + std::string(name);
}

std::string_view connectorPicture(BalconyMachine::Shape shape) {
    switch (shape) {
        case BalconyMachine::Shape::plus:
            return "plus.png";
        case BalconyMachine::Shape::horizontal:
            return "horiz.png";
        case BalconyMachine::Shape::vertical:
            return "vert.png";
    }
    // Reached only by a value outside the three shapes; without it such a value would run off the
    // end of the function.
    return "plus.png";
}

BalconyMachine savedBalconyMachine(const Settings& settings) {
    return BalconyMachine::fromSaved(settings.puzzleLabRoomRightBalconyMachineRotations,
                                     settings.puzzleLabRoomRightBalconyMachineDraggable);
}

MachinePanel drawMachinePanel(engine::Engine& engine, engine::Group& into, const BalconyMachine& machine) {
    MachinePanel panel;
    auto place = [&engine, &into](const std::string& path, engine::Point at, double rotation = 0) {
        auto& made = engine.newPicture(into, path);
        made.x = at.x;
        made.y = at.y;
        made.rotation = rotation;
        return &made;
    };
    // Dials count from 1 and the array from 0: dial 4 takes slot 3, its centre at {342, 469}, the
    // start of the lower row.
    for (int dial = 1; dial <= BalconyMachine::dialCount; ++dial)
        panel.dials[static_cast<std::size_t>(dial - 1)] =
            place(balconyMachinePiece("dial_" + std::to_string(dial) + ".png"),
                  BalconyMachine::dialCentre(dial), machine.turn(dial));
    // The middle of the six dials: 512 is the centre column, and 384 lies halfway between the rows
    // at 299 and 469.
    place(balconyMachinePiece("bevels.png"), {512, 384});
    for (int dial = 1; dial <= BalconyMachine::dialCount; ++dial) {
        auto* notch =
            place(balconyMachinePiece("notch.png"), BalconyMachine::dialCentre(dial), machine.turn(dial));
        notch->name = "notch" + std::to_string(dial);
        panel.notches[static_cast<std::size_t>(dial - 1)] = notch;
    }
    for (int number = 1; number <= BalconyMachine::connectorCount; ++number) {
        // Number 5 gives index (5 - 1) % 3 = 1, the horizontal shape, so it is drawn with
        // horiz.png wherever the machine has it, parked or in a joint.
        auto* connector = place(balconyMachinePiece(connectorPicture(BalconyMachine::shapeOf(number))),
                                machine.connector(number));
        connector->name = "connector" + std::to_string(number);
        panel.connectors[static_cast<std::size_t>(number - 1)] = connector;
    }
    return panel;
}

void defineRoomRightScenes(engine::Scenes& scenes, Game& game) {
    defineMadeScenes(scenes, game,
                     {
                         {lab::roomRight, makeLabRoomRight},
                         {lab::roomRightBalcony, makeLabRoomRightBalcony},
                         {lab::roomRightBalconyMachinePuzzle, makeLabRoomRightBalconyMachinePuzzle},
                         {lab::roomRightBottom, makeLabRoomRightBottom},
                     });
}

}  // namespace velmoria::game
