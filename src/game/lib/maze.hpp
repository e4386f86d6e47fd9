// The maze: fifteen by fifteen cells, one screen each, walked one cell at a time.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmoria::game {

enum class MazeDirection { up, down, left, right };

// How the screen changes on a move: stepping up or down fades, sideways slides.
enum class MazeTransition { fade, slideLeft, slideRight };

struct MazeCell {
    int row = 0;     // 1 is the top row
    int column = 0;  // 1 is the left column
    friend bool operator==(const MazeCell&, const MazeCell&) = default;
};

struct MazeMove {
    MazeCell cell;
    std::string scene;
    MazeTransition transition = MazeTransition::fade;
};

class MazeGrid {
public:
    static constexpr int size = 15;

    // The screen of a cell, "" for the three walled-in cells and for anything off the grid.
    static std::string_view sceneAt(MazeCell cell);

    // Where a move leads from a cell, given the screen the player stands on. Nothing when the move
    // would leave the grid or enter a cell that has no screen: the player then stays where they are.
    static std::optional<MazeMove> move(MazeCell from, MazeDirection direction,
                                        std::string_view currentScene);
};

class Game;

// Walks the player through the maze from the cell kept in the settings, saving it after each step.
// The moves return true so that a touch handler can pass them on as its own answer.
class Maze {
public:
    explicit Maze(Game& game) : game_(game) {}

    bool moveUp() { return move(MazeDirection::up); }
    bool moveDown() { return move(MazeDirection::down); }
    bool moveLeft() { return move(MazeDirection::left); }
    bool moveRight() { return move(MazeDirection::right); }

private:
    // A player with no cell yet, or a step off the grid or into rock, stays put and nothing is saved.
    bool move(MazeDirection direction);

    Game& game_;
};

}  // namespace velmoria::game
