// A game standing in a room with the heads-up display shown, and the ways the interface tests touch
// its controls: by the place an object has on screen, through the engine's real hit-testing.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/player.hpp"

namespace velmoria::game {

using namespace std::chrono_literals;
using testing::Player;

class InRoom : public ::testing::Test {
protected:
    explicit InRoom(Player::Options options = {}) : player(withRoom(options)) { enterRoom(); }

    Player::Options withRoom(Player::Options options) {
        options.defineScenes = [this](Game& game) {
            testing::defineTestRooms(game,
                                     {"scene_house_study", "scene_house_hallway", "scene_map",
                                      "scene_main_menu", "scene_maze_left_right", "scene_maze_left_right_2"},
                                     touches);
        };
        return options;
    }

    // The room records itself as rooms do, then shows the display once it is on screen.
    void enterRoom(const char* scene = "scene_house_study") {
        game().core.fadeToScene(scene);
        player.wait(800ms);
        game().core.saveCurrentScene(scene, "main");
        game().hud.show();
        player.wait(400ms);
    }

    Game& game() { return player.game(); }

    static engine::Point centreOf(const engine::DisplayObject& object) { return Player::middleOf(object); }
    void tapOn(const engine::DisplayObject& object) { player.tapOn(object); }
    engine::DisplayObject& named(std::string_view name) {
        engine::DisplayObject* found = player.engine().stage().find(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    // What the alert on screen says, top to bottom.
    std::vector<std::string> alertTexts() {
        std::vector<std::string> texts;
        if (!player.engine().isAlertShown())
            return texts;
        for (double y = 100; y < 700; y += 4)
            for (engine::DisplayObject* object : player.engine().objectsAt({game().geometry.centerX, y}))
                if (object->kind() == engine::Kind::text) {
                    const std::string& text = static_cast<engine::Text*>(object)->text();
                    if (!text.empty() && (texts.empty() || texts.back() != text))
                        texts.push_back(text);
                }
        return texts;
    }
    bool alertSays(const std::string& text) {
        for (const std::string& shown : alertTexts())
            if (shown == text)
                return true;
        return false;
    }

    // A picture of an item lying in the room, to be taken.
    engine::Rectangle& itemInRoom(const std::string& id) {
        auto& picture = player.engine().scenes().current()->view().add<engine::Rectangle>(40, 40);
        picture.name = id;
        return picture;
    }
    void take(std::initializer_list<const char*> ids) {
        for (const char* id : ids) game().inventory.addItemToInventory(itemInRoom(id));
        player.wait(1000ms);
    }
    std::string text(Text key) { return game().core.getLangText(key); }

    int touches = 0;
    Player player;
};

}  // namespace velmoria::game
