// The maze's plan and stepping rule: the edges, the walled-in cells and the corridor's second picture.
#include <gtest/gtest.h>

#include "game/lib/maze.hpp"

namespace velmoria::game {
namespace {

// sceneAt takes a cell as row and column and returns its scene name, or an empty string where the
// plan has none, so counting empty names over the whole grid counts the walled-in cells.
TEST(Maze, PlanNamesEveryCellButTheThreeWalledIn) {
    int withoutScene = 0;
    // Rows and columns are numbered from 1, which is why both loops run up to and including size.
    for (int row = 1; row <= MazeGrid::size; ++row)
        for (int column = 1; column <= MazeGrid::size; ++column)
            withoutScene += MazeGrid::sceneAt({row, column}).empty();
    EXPECT_EQ(withoutScene, 3);
    EXPECT_EQ(MazeGrid::sceneAt({6, 4}), "");
    EXPECT_EQ(MazeGrid::sceneAt({1, 1}), "scene_maze_right_down");
    EXPECT_EQ(MazeGrid::sceneAt({7, 4}), "scene_maze_temple");
    EXPECT_EQ(MazeGrid::sceneAt({8, 4}), "scene_maze_right_up_temple");
    EXPECT_EQ(MazeGrid::sceneAt({15, 15}), "scene_maze_left_right");
    // Row 0 lies outside the grid. The answer is the same empty name as for rock, so a caller
    // cannot tell the two apart by it.
    EXPECT_EQ(MazeGrid::sceneAt({0, 3}), "");
}

TEST(Maze, MovesThatWouldLeaveTheGridOrEnterRockAreRefused) {
    struct Case {
        MazeCell from;
        MazeDirection direction;
    };
    // The first four cases step over one edge each. Rows grow downwards, so {5, 4} down aims at
    // {6, 4}, while {7, 4} right and {8, 5} up both aim at {7, 5}. The last case starts outside
    // the grid, and its step to {1, 0} would still be outside.
    for (auto [from, direction] : {Case{{1, 7}, MazeDirection::up}, Case{{15, 2}, MazeDirection::down},
                                   Case{{4, 1}, MazeDirection::left}, Case{{9, 15}, MazeDirection::right},
                                   Case{{5, 4}, MazeDirection::down}, Case{{7, 4}, MazeDirection::right},
                                   Case{{8, 5}, MazeDirection::up}, Case{{0, 0}, MazeDirection::down}})
        EXPECT_FALSE(MazeGrid::move(from, direction, "scene_maze_x").has_value())
            << from.row << "," << from.column;
}

TEST(Maze, StepsFadeVerticallyAndSlideSideways) {
    auto down = MazeGrid::move({1, 6}, MazeDirection::down, "scene_maze_t_down");
    ASSERT_TRUE(down);
    EXPECT_EQ(down->cell, (MazeCell{2, 6}));
    EXPECT_EQ(down->scene, "scene_maze_x");
    EXPECT_EQ(down->transition, MazeTransition::fade);

    auto left = MazeGrid::move({2, 6}, MazeDirection::left, "scene_maze_x");
    ASSERT_TRUE(left);
    EXPECT_EQ(left->cell, (MazeCell{2, 5}));
    // The slide is named after the way the picture travels, opposite to the step: walking left
    // slides right, and walking right slides left.
    EXPECT_EQ(left->transition, MazeTransition::slideRight);
    EXPECT_EQ(MazeGrid::move({2, 6}, MazeDirection::right, "scene_maze_x")->transition,
              MazeTransition::slideLeft);
    // Walls are not consulted: every move inside the grid is made.
    EXPECT_EQ(MazeGrid::move({1, 8}, MazeDirection::left, "")->scene, "scene_maze_dead_end_right");
}

// The next picture depends on the one now shown as well as on the cell, so the loop must feed both
// results of a move into the following one.
TEST(Maze, WalkingAlongTheTopCorridorAlternatesItsTwoPictures) {
    MazeCell cell{1, 2};
    std::string scene = "scene_maze_left_right";
    std::vector<std::string> seen;
    for (int step = 0; step < 3; ++step) {
        auto move = MazeGrid::move(cell, MazeDirection::right, scene);
        ASSERT_TRUE(move);
        cell = move->cell;
        scene = move->scene;
        seen.push_back(scene);
    }
    // From {1, 2} the steps reach {1, 3}, {1, 4} and {1, 5}. The plain picture gives way to the
    // second, the second to the plain one, and so on, so two neighbouring corridor cells never
    // look the same.
    EXPECT_EQ(seen, (std::vector<std::string>{"scene_maze_left_right_2", "scene_maze_left_right",
                                              "scene_maze_left_right_2"}));
    // Going up or down between two corridors keeps the plain picture.
    EXPECT_EQ(MazeGrid::move({5, 5}, MazeDirection::up, "scene_maze_left_right")->scene,
              "scene_maze_left_right");
}

}  // namespace
}  // namespace velmoria::game
