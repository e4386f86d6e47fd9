// Trail 2 of the acropolis and what lies below it: the trail with its tile door, the two caves
// behind the door with the drawbridge and the pot, and the two courtyards they lead down to, with the
// post of pairs and the bench it opens. Their makers, and where the two puzzles' pieces are drawn.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/forms/close_up.hpp"
#include "game/forms/puzzle_screen.hpp"
#include "game/forms/room.hpp"
#include "game/scenes/acropolis/acropolis_scenes.hpp"

namespace velmoria::game {

namespace trail2 {

// The tile pictures of the door; the trail's miniature on the door draws the same ones.
inline std::string doorTile(int tile) {
    return "images/puzzles/acr_trail_2_door/" + std::to_string(tile) + ".jpg";
}
// A close-up with items to take at fixed places; each is hidden on later visits once taken.
class ItemCloseUp : public CloseUp {
public:
    using CloseUp::CloseUp;

protected:
    void offer(std::string id, engine::Point centre, bool& taken, Text text) {
        auto& offered = itemAt(std::move(id), centre);
        pickup(offered, taken, text);
        offers_.push_back({&offered, &taken});
    }
    void restore() override {
        for (const auto& [picture, taken] : offers_) setShown(*picture, !*taken);
    }

private:
    std::vector<std::pair<engine::Picture*, bool*>> offers_;
};

}  // namespace trail2

std::unique_ptr<engine::Scene> makeAcrTrail2(Game& game);
std::unique_ptr<engine::Scene> makeAcrTrail2DoorPuzzle(Game& game);
std::unique_ptr<engine::Scene> makeAcrTrail2Cave1(Game& game);
std::unique_ptr<engine::Scene> makeAcrTrail2Cave2(Game& game);
std::unique_ptr<engine::Scene> makeAcrTrail2Cave2Pot(Game& game);
std::unique_ptr<engine::Scene> makeAcrCourtyard1(Game& game);
std::unique_ptr<engine::Scene> makeAcrCourtyard2(Game& game);
std::unique_ptr<engine::Scene> makeAcrCourtyard2Bench(Game& game);
std::unique_ptr<engine::Scene> makeAcrCourtyard2PostPuzzle(Game& game);

// Tells the scene manager of trail 2, its caves and the two courtyards.
void defineTrail2Scenes(engine::Scenes& scenes, Game& game);

}  // namespace velmoria::game
