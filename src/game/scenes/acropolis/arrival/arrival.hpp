// Where the acropolis begins: the altar the time warp brings the player to, trail 1 below it with
// its cherub statues, and the four column close-ups; their makers, and the statues' pictures that
// trail 1 and the altar's miniature of it both draw.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "game/scenes/acropolis/acropolis_scenes.hpp"
#include "game/scenes/acropolis/arrival/puzzles/cherub_statues.hpp"

namespace velmoria::game {

// Where the statues stand on trail 1's columns, 1 to 4 from the left, in the trail's own units
// (the altar's miniature draws them at the same places in its group).
inline constexpr std::array<engine::Point, CherubStatues::statueCount> cherubPlaces{
    {{135, 405}, {335, 345}, {738, 345}, {939, 405}}};

// Every statue drawn in its four facings, only its saved one shown.
class CherubPictures {
public:
    using Draw = std::function<engine::Picture&(const std::string& path, engine::Point centre)>;
    explicit CherubPictures(const Draw& draw);

    engine::Picture& of(int statue, Facing facing) const;
    // Each statue's picture of its facing shown, the others hidden.
    void show(const CherubStatues& statues) const;

private:
    std::array<std::array<engine::Picture*, CherubStatues::facings.size()>, CherubStatues::statueCount>
        pictures_{};
};

std::unique_ptr<engine::Scene> makeAcropolisAltar(Game& game);
std::unique_ptr<engine::Scene> makeAcropolisTrail1(Game& game);
std::unique_ptr<engine::Scene> makeAcropolisColumnPuzzle(Game& game, int column);

// Tells the scene manager of the altar, trail 1 and the column close-ups.
void defineArrivalScenes(engine::Scenes& scenes, Game& game);

}  // namespace velmoria::game
