// The maze's plan, by the shape of each cell's corridors, and the rule for stepping between cells.
#include "game/lib/maze.hpp"

#include <array>

#include "game/game.hpp"

namespace velmoria::game {
namespace {

using Row = std::array<std::string_view, MazeGrid::size>;

// One word per cell, read as row then column; "" marks the solid rock beside the temple.
constexpr std::array<Row, MazeGrid::size> shapes{{
    // clang-format off
    {"right_down", "left_right", "left_right", "left_right", "left_right", "t_down", "dead_end_right", "dead_end_up", "right_down", "left_right", "left_right", "t_down", "left_right", "t_down", "left_down"},
    {"right_up", "left_down", "right_down", "left_right", "left_right", "x", "left_right", "left_up", "straight", "right_down", "left_down", "straight", "dead_end_up", "straight", "straight"},
    {"right_down", "left_up", "right_up", "left_right", "dead_end_right", "right_up", "left_right", "left_down", "dead_end_down", "straight", "straight", "dead_end_down", "straight", "straight", "straight"},
    {"t_right", "left_right", "left_right", "left_right", "left_right", "dead_end_right", "dead_end_up", "straight", "right_down", "left_up", "right_up", "left_down", "straight", "straight", "straight"},
    {"straight", "dead_end_up", "dead_end_left", "left_right", "left_right", "left_down", "straight", "straight", "right_up", "left_right", "dead_end_right", "straight", "straight", "straight", "dead_end_down"},
    {"straight", "straight", "dead_end_up", "", "", "straight", "straight", "straight", "right_down", "left_right", "left_right", "left_up", "straight", "right_up", "left_down"},
    {"t_right", "left_up", "straight", "temple", "", "right_up", "t_left", "straight", "straight", "dead_end_up", "right_down", "dead_end_right", "right_up", "left_down", "straight"},
    {"right_up", "left_right", "left_up", "right_up_temple", "left_right", "left_right", "t_left", "straight", "straight", "straight", "right_up", "left_right", "left_right", "t_left", "straight"},
    {"dead_end_left", "left_right", "t_down", "left_right", "left_right", "left_right", "t_up", "left_up", "straight", "t_right", "left_right", "t_down", "left_down", "straight", "straight"},
    {"dead_end_left", "t_down", "t_up", "left_right", "dead_end_right", "right_down", "left_right", "left_right", "left_up", "straight", "dead_end_up", "straight", "dead_end_down", "straight", "straight"},
    {"right_down", "left_up", "dead_end_up", "right_down", "left_right", "t_left", "right_down", "left_right", "t_down", "t_up", "left_up", "t_right", "left_right", "left_up", "straight"},
    {"t_right", "left_right", "left_up", "t_right", "left_down", "t_right", "t_left", "dead_end_left", "t_up", "left_right", "dead_end_right", "straight", "dead_end_up", "right_down", "t_left"},
    {"right_up", "left_down", "right_down", "left_up", "straight", "straight", "straight", "right_down", "left_right", "left_down", "dead_end_left", "left_up", "straight", "straight", "straight"},
    {"right_down", "left_up", "dead_end_down", "right_down", "left_up", "straight", "straight", "right_up", "left_down", "right_up", "left_right", "left_right", "left_up", "straight", "dead_end_down"},
    {"right_up", "left_right", "left_right", "left_up", "dead_end_left", "left_up", "right_up", "left_right", "t_up", "left_right", "left_right", "left_right", "left_right", "t_up", "left_right"},
    // clang-format on
}};

constexpr std::string_view corridor = "scene_maze_left_right";
// A second picture of the same corridor, so that walking along a run of them visibly moves on.
constexpr std::string_view corridorAgain = "scene_maze_left_right_2";

// Cells count from 1 to 15 while the arrays count from 0, so this test must come before any lookup
// that subtracts 1.
bool onGrid(MazeCell cell) {
    return cell.row >= 1 && cell.row <= MazeGrid::size && cell.column >= 1 && cell.column <= MazeGrid::size;
}

}  // namespace

std::string_view MazeGrid::sceneAt(MazeCell cell) {
    // Built once, on the first call, and kept for the rest of the program. The views returned
    // below point into these strings, so they stay valid; building the names per call would leave
    // them dangling.
    static const auto scenes = [] {
        std::array<std::array<std::string, size>, size> names;
        for (int row = 0; row < size; ++row)
            for (int column = 0; column < size; ++column)
                if (!shapes[row][column].empty())
                    names[row][column] = "scene_maze_" + std::string(shapes[row][column]);
        return names;
    }();
    if (!onGrid(cell))
        return {};
    return scenes[cell.row - 1][cell.column - 1];
}

// Works out the neighbouring cell first and then asks whether it has a screen. The corridor shapes
// are not compared, so a caller must ask only for directions that the current screen opens.
std::optional<MazeMove> MazeGrid::move(MazeCell from, MazeDirection direction,
                                       std::string_view currentScene) {
    // Without this a start outside the grid could step onto it: row 0 moving down would arrive at
    // row 1.
    if (!onGrid(from))
        return std::nullopt;
    MazeMove move;
    move.cell = from;
    switch (direction) {
        case MazeDirection::up:
            // No bounds test is needed here: from row 1 this gives row 0, for which sceneAt
            // returns an empty name, and the move is refused below.
            --move.cell.row;
            move.transition = MazeTransition::fade;
            break;
        case MazeDirection::down:
            ++move.cell.row;
            move.transition = MazeTransition::fade;
            break;
        case MazeDirection::left:
            --move.cell.column;
            // The picture slides against the walk: going left moves the view to the right, and
            // going right moves it to the left.
            move.transition = MazeTransition::slideRight;
            break;
        case MazeDirection::right:
            ++move.cell.column;
            move.transition = MazeTransition::slideLeft;
            break;
    }
    move.scene = std::string(sceneAt(move.cell));
    // One test covers both the edge and the rock. From row 6, column 3, a step right reaches
    // column 4, which has no shape, so there is no move.
    if (move.scene.empty())
        return std::nullopt;
    bool sideways = direction == MazeDirection::left || direction == MazeDirection::right;
    // The two pictures alternate because the second one does not equal corridor. Walking right
    // along the top row, columns 2 to 5 show the first, second, first and second picture, as long
    // as currentScene follows the scene shown. Steps up or down keep the plain name.
    if (sideways && currentScene == corridor && move.scene == corridor)
        move.scene = std::string(corridorAgain);
    return move;
}

namespace {

// The player's cell is kept with the settings under "mazeLocation" as [row, column]; it is not one
// of the settings the game lays out by default, so it stays among the keys saved as they were read.
constexpr const char* locationKey = "mazeLocation";

// Accepts only an array of exactly two integers, so [3, 7] is row 3, column 7, while a missing
// key, another length or a fraction gives nothing. The range is not tested here; MazeGrid::move
// refuses a cell off the grid.
std::optional<MazeCell> savedCell(const Settings& settings) {
    auto found = settings.otherKeys.find(locationKey);
    if (found == settings.otherKeys.end() || !found->is_array() || found->size() != 2)
        return std::nullopt;
    const Json& row = (*found)[0];
    const Json& column = (*found)[1];
    if (!row.is_number_integer() || !column.is_number_integer())
        return std::nullopt;
    return MazeCell{row.get<int>(), column.get<int>()};
}

}  // namespace

// Joins the saved cell, the grid's rule and the scene change. It answers true in every case, so
// the touch counts as handled even when the player stays put.
bool Maze::move(MazeDirection direction) {
    auto from = savedCell(game_.settings);
    if (!from)
        return true;
    // The current scene is passed along only so that the grid can choose between the two corridor
    // pictures.
    auto step = MazeGrid::move(*from, direction, game_.settings.currentScene);
    if (!step)
        return true;
    // Written as [row, column], the order savedCell reads; swapping one without the other would
    // move the player to the mirrored cell. A step right from row 1, column 1 stores [1, 2].
    game_.settings.otherKeys[locationKey] = Json::array({step->cell.row, step->cell.column});
    // Saved before the scene change starts, so the new cell is already stored when the next
    // screen's moves read it.
    game_.core.saveSettings();
    // The grid has already chosen the transition, so this only hands the scene to the matching
    // call.
    switch (step->transition) {
        case MazeTransition::fade:
            game_.core.fadeToScene(step->scene);
            break;
        case MazeTransition::slideLeft:
            game_.core.slideLeftToScene(step->scene);
            break;
        case MazeTransition::slideRight:
            game_.core.slideRightToScene(step->scene);
            break;
    }
    return true;
}

}  // namespace velmoria::game
