// The two chests of ledge 2's second cave, close up, with what they hold: the first a brass disc of
// the temple door, a coin and a gold record; the second a gold medallion and a parchment drawing of
// the lab's balcony machine. Each item is taken by a touch, in any order.
#include <string>

#include "game/forms/close_up.hpp"
#include "game/scenes/acropolis/acropolis_scenes.hpp"
#include "game/scenes/acropolis/ledges/ledges.hpp"

namespace velmoria::game {
namespace {

// Where an item lies in its open chest, the picture it is drawn from and what taking it says.
struct Held {
    const char* id;
    const char* picture;
    engine::Point centre;
    bool Steps::*taken;
    Text text;
};

// A wide screen shows less of the top and bottom: the second chest's close-up lifts its picture and
// items into view there.
enum class OnWideScreens { stay, lift };
constexpr double wideLift = 120;

class ChestCloseUp final : public CloseUp {
public:
    ChestCloseUp(Game& owner, const SceneInfo& info, std::initializer_list<Held> held, OnWideScreens wide)
        : CloseUp(owner, info, acropolis::ledge2Cave2), held_(held), wide_(wide) {}

private:
    std::vector<Held> held_;
    OnWideScreens wide_;
    std::vector<engine::Picture*> pictures_;

    void build() override {
        const double lift = wide_ == OnWideScreens::lift && game.device.isWide ? wideLift : 0;
        background().y -= lift;
        for (const auto& held : held_) {
            auto& picture = pictureAt(held.picture, {held.centre.x, held.centre.y - lift});
            picture.name = held.id;
            pickup(picture, steps.*held.taken, held.text);
            pictures_.push_back(&picture);
        }
        addBackButton();
    }

    void restore() override {
        for (std::size_t index = 0; index < held_.size(); ++index)
            setShown(*pictures_[index], !(steps.*held_[index].taken));
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeAcrLedge2Cave2Chest1(Game& game) {
    return std::make_unique<ChestCloseUp>(
        game, acropolis::ledge2Cave2Chest1,
        std::initializer_list<Held>{
            {"gold_record",
             "images/items/item_gold_record.jpg",
             {360, 420},
             &Steps::itemGoldRecordTaken,
             Text::takeGoldRecord},
            {"acr_temple_door_brass_disc_3",
             "images/items/item_acr_temple_door_brass_disc_3.jpg",
             {610, 440},
             &Steps::itemAcrTempleDoorBrassDisc3Taken,
             Text::takeBrassDisc},
            {"coin", "images/items/item_coin.jpg", {780, 400}, &Steps::itemCoinTaken, Text::takeCoin},
        },
        OnWideScreens::stay);
}

std::unique_ptr<engine::Scene> makeAcrLedge2Cave2Chest2(Game& game) {
    return std::make_unique<ChestCloseUp>(game, acropolis::ledge2Cave2Chest2,
                                          std::initializer_list<Held>{
                                              {"gold_medallion_2_acr_temple_1_wall",
                                               "images/items/item_gold_medallion_2_acr_temple_1_wall.jpg",
                                               {400, 470},
                                               &Steps::itemGoldMedallion2AcrTemple1WallTaken,
                                               Text::takeGoldMedallion},
                                              {"clue_lab_room_right_balcony_machine_parchment",
                                               "images/items/item_lab_room_right_1_balcony_parchment.jpg",
                                               {640, 450},
                                               &Steps::itemClueLabRoomRight1BalconyParchmentTaken,
                                               Text::takeParchment},
                                          },
                                          OnWideScreens::lift);
}

}  // namespace velmoria::game
