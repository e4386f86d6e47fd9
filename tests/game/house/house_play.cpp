// Playing the house in tests.
#include "game/house/house_play.hpp"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace velmoria::testing {

Player::Options withStandIns(std::vector<std::string> scenes, StandIn when, std::shared_ptr<int> touches,
                             std::filesystem::path folder) {
    // The rooms need a counter to write to even when the caller wants none. The callback below
    // holds a share of it, so the int lives at least as long as the callback.
    if (!touches)
        touches = std::make_shared<int>(0);
    Player::Options options;
    options.folder = std::move(folder);
    options.defineScenes = [scenes = std::move(scenes), when, touches](game::Game& made) {
        std::vector<std::string> standing;
        // Runs once the game exists, because whereMissing has to ask which scenes it already
        // defines; with always, each given name is replaced.
        for (const auto& name : scenes)
            if (when == StandIn::always || !made.engine.scenes().isDefined(name))
                standing.push_back(name);
        defineTestRooms(made, standing, *touches);
    };
    return options;
}

// `game` and `steps` are references into `player`, so `player` must stay declared before them in
// the class.
HousePlay::HousePlay(Player::Options options)
    : player(std::move(options)), game(player.game()), steps(player.game().steps) {}

// This body runs before the member `player` is destroyed, so the engine can still carry out the
// change of scene during the short wait.
HousePlay::~HousePlay() {
    player.engine().scenes().go("scene_launch");
    player.wait(10ms);
}

// Arrival is not checked here; a test that depends on it compares scene() afterwards.
void HousePlay::enter(std::string_view scene) {
    game.core.fadeToScene(scene);
    player.wait(1000ms);
}

// Searches only the current scene's view, so the display's own objects, such as the satchel's page
// buttons, are reached through game.hud instead. Look the object up again after a change of scene.
engine::DisplayObject* HousePlay::find(std::string_view name) const {
    auto* current = player.engine().scenes().current();
    return current ? current->view().find(name) : nullptr;
}

double HousePlay::alphaOf(std::string_view name) const {
    auto* object = find(name);
    return object == nullptr ? -1 : object->alpha;
}

bool HousePlay::areaLive(std::string_view name) const {
    auto* object = find(name);
    return object != nullptr && object->isHitTestable;
}

bool HousePlay::touch(std::string_view name) {
    auto* object = find(name);
    if (object == nullptr)
        return false;
    player.tapOn(*object);
    return true;
}

void HousePlay::tapMenu() {
    const auto middle = Player::middleOf(*game.hud.btnSettings);
    if (player.topObjectAt(middle.x, middle.y) != "btnSettings") {
        player.tap(middle.x, middle.y);
        wait(300ms);
    }
    // A failed ASSERT returns from this function only; the calling test goes on unless it checks
    // for the failure.
    ASSERT_EQ(player.topObjectAt(middle.x, middle.y), "btnSettings");
    player.tap(middle.x, middle.y);
}

// True means the item ended up as the selected one, not merely that its thumbnail was tapped.
bool HousePlay::select(std::string_view item) {
    const auto& items = game.items;
    if (std::find(items.begin(), items.end(), item) == items.end())
        return false;
    if (holds(item))
        return true;
    auto& inventory = game.inventory;
    auto tapObject = [this](engine::DisplayObject& object) {
        player.tapOn(object);
        player.wait(500ms);
    };
    if (!inventory.itemsHolderOpen)
        tapObject(*game.hud.satchelClosed);
    // Page back to the start, then forward until the item shows.
    for (int turns = 0; turns < 20 && inventory.startItemNumber > 1; ++turns)
        tapObject(*game.hud.group->find("btnItemsLeft"));
    // A thumbnail that exists but is not shown counts as being on another page. The cap of 20
    // turns makes an item that never appears end in false and not in an endless loop.
    for (int turns = 0; turns < 20; ++turns) {
        if (auto* thumbnail = game.hud.group->find(item); thumbnail != nullptr && thumbnail->isShown()) {
            tapObject(*thumbnail);
            return holds(item);
        }
        tapObject(*game.hud.group->find("btnItemsRight"));
    }
    return false;
}

bool HousePlay::holds(std::string_view item) const {
    return game.inventory.currentSelectedItem == item;
}

// Sounds are matched by file, so two that share a file would be counted together.
int HousePlay::timesPlayed(game::Sound sound) const {
    const auto sounds = player.soundsPlayed();
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), game::fileOf(sound)));
}

// The list is filled first, then saved and loaded into the satchel bar. Duplicates are not
// filtered, and no step is marked as taken.
void HousePlay::carry(std::initializer_list<std::string_view> items) {
    for (auto item : items) game.items.emplace_back(item);
    game.core.save(game::Table::items);
    game.inventory.loadItems();
}

// A bar still fading counts as up, since any opacity above 0 is enough.
std::string HousePlay::message() const {
    const auto* bar = game.message.group();
    return bar == nullptr || bar->alpha <= 0 ? std::string() : game.message.text();
}

// Compares with exactly 1, so controls in the middle of a fade count as not shown.
bool HousePlay::controlsShown() const {
    return game.hud.groupHUDBtnMap->alpha == 1 && game.hud.groupHUDBtnSatchel->alpha == 1 &&
           game.inventory.groupItemsHolder->alpha == 1;
}

// The name must begin with "scene_", as that many characters are cut without a check. For
// "scene_house_office" the places are in house_office.json, while the picture keeps the full name.
bool HousePlay::hasArt(std::string_view scene) const {
    std::string recipe(scene);
    recipe.erase(0, std::string_view("scene_").size());
    const auto assets = std::filesystem::path(VELMORIA_SOURCE_ASSETS);
    // A close-up whose frame lets its pieces show through, or a room under drifting clouds, has
    // its picture as a PNG.
    const auto picture = assets / "images/scenes" / std::string(scene);
    return std::filesystem::exists(assets / "images/places" / (recipe + ".json")) &&
           (std::filesystem::exists(picture.string() + ".jpg") ||
            std::filesystem::exists(picture.string() + ".png"));
}

}  // namespace velmoria::testing
