// The walkthrough's player and its restart check.
#include "game/walkthrough/walk.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <random>

#include "game/scenes/map/chart.hpp"
#include "game/scenes/map/scene_map.hpp"
#include "game/scenes/map/view.hpp"
#include "support/dial_turn.hpp"

namespace velmoria::testing {

namespace {

Player::Options onScreen(engine::Size pixels, std::filesystem::path folder = {}) {
    Player::Options options;
    options.pixels = pixels;
    options.folder = std::move(folder);
    return options;
}

// A popup over the room is answered as a player who wants to play on answers it: OK to the
// postcards, no thanks to the rating. False when some other overlay stands there.
bool answerPopup(HousePlay& play) {
    const std::string overlay = play.player.overlayName();
    if (overlay.empty())
        return true;
    const char* answer = overlay == "overlays.postcards_introduction" ? "btnOkay"
                         : overlay == "overlays.rate_app"             ? "btnNoThanks"
                                                                      : nullptr;
    auto* button = answer == nullptr ? nullptr : play.player.find(answer);
    if (button == nullptr)
        return false;
    play.wait(1000ms);  // its fade-in
    play.player.tapOn(*button);
    play.wait(1000ms);
    return play.player.overlayName().empty();
}

int rowsMetBy(const game::Steps& steps) {
    const auto chain = game::hintChain();
    const auto* next = game::nextUnfinishedStep(steps);
    return next == nullptr ? static_cast<int>(chain.size()) : static_cast<int>(next - chain.data());
}

// What a hint row is called in a failure.
std::string rowName(int row) {
    return "row " + std::to_string(row + 1) + " of the hint chain";
}

}  // namespace

Walk::Walk(engine::Size pixels) : play(onScreen(pixels)), steps(play.steps), pixels_(pixels) {
    note();
}

// --- The hint chain ---

void Walk::next(bool game::Steps::*step) {
    const auto chain = game::hintChain();
    const int met = rowsMet();
    ASSERT_LT(met, static_cast<int>(chain.size())) << "the hint chain is all met already";
    const auto& row = chain[static_cast<std::size_t>(met)];
    EXPECT_EQ(row.steps[0], step) << "the hint names " << rowName(met)
                                  << ", not the step the walk plays next";
}

int Walk::rowsMet() const {
    return rowsMetBy(steps);
}

void Walk::arrangeForDevelopment(int rows, const std::vector<std::string>& items, std::string_view scene) {
    const auto chain = game::hintChain();
    for (const auto& row :
         chain.first(static_cast<std::size_t>(std::clamp(rows, 0, static_cast<int>(chain.size())))))
        for (auto step : row.steps)
            if (step != nullptr)
                steps.*step = true;
    for (const auto& room : game::mapRooms()) play.game.mapScenes.emplace(room.key);
    for (const auto& item : items) play.game.items.push_back(item);
    play.game.core.save(game::Table::steps);
    play.game.core.save(game::Table::items);
    play.game.core.save(game::Table::mapScenes);
    play.game.inventory.loadItems();
    play.enter(scene);
    moved();
}

// --- Moves ---

// Before a touch, as a player would: the screen's fade is waited out, a popup answered, and a
// tooltip still sliding in (which takes a touch for itself) waited for until it stands still, when
// the touch that puts it away goes on to the room.
void Walk::getReady() {
    const auto* fade = play.player.find("fadeRect");
    for (int slice = 0;
         slice < 50 && (play.player.engine().scenes().isChanging() || (fade && fade->alpha > 0)); ++slice)
        wait(100ms);
    EXPECT_TRUE(answerPopup(play)) << play.player.overlayName() << " stands over " << scene();
    const auto& hud = play.game.hud;
    for (int slice = 0; slice < 30 && hud.fastTravelTooltipToucharea != nullptr &&
                        hud.fastTravelTooltipToucharea->isHitTestable &&
                        (hud.fastTravelTooltip->alpha != 1 || hud.fastTravelTooltip->y != 30);
         ++slice)
        wait(100ms);
}

void Walk::touch(std::string_view thing, engine::Milliseconds time) {
    getReady();
    const auto point = visiblePointOf(thing);
    EXPECT_TRUE(point.has_value()) << "no " << thing << " in " << scene();
    if (point)
        play.touchAt(point->x, point->y);
    wait(time);
}

void Walk::touchAt(engine::Point point, engine::Milliseconds time) {
    getReady();
    if (underTheSatchelBar(point))
        closeTheSatchelBar();
    play.touchAt(point.x, point.y);
    wait(time);
}

void Walk::use(std::string_view item, std::string_view thing, engine::Milliseconds time) {
    EXPECT_TRUE(play.select(item)) << item << " is not in the satchel";
    touch(thing, time);
}

void Walk::useAt(std::string_view item, engine::Point point, engine::Milliseconds time) {
    EXPECT_TRUE(play.select(item)) << item << " is not in the satchel";
    touchAt(point, time);
}

void Walk::take(std::string_view item, engine::Milliseconds time) {
    getReady();
    const std::string reached = topObjectOver(item);
    touch(item, time);
    const auto& items = play.game.items;
    EXPECT_NE(std::find(items.begin(), items.end(), item), items.end())
        << item << " was not taken in " << scene() << ": the touch reached \"" << reached << "\"";
}

// The middle of the thing, or where the satchel bar or another thing covers the middle, the first
// point of its box, row by row, where the thing itself takes the touch. A thing wholly under the
// open satchel bar is uncovered by closing the bar.
std::optional<engine::Point> Walk::visiblePointOf(std::string_view thing) {
    auto point = pointShowing(thing);
    if (point || play.find(thing) == nullptr || !play.game.inventory.itemsHolderOpen)
        return point ? point : visibleOrMiddle(thing);
    closeTheSatchelBar();
    return visibleOrMiddle(thing);
}

// Whether what takes a touch at the point is the open satchel bar or something on it.
bool Walk::underTheSatchelBar(engine::Point point) const {
    const auto* bar = play.game.inventory.groupItemsHolder;
    if (!play.game.inventory.itemsHolderOpen || bar == nullptr)
        return false;
    for (const engine::DisplayObject* up = takerAt(point); up != nullptr; up = up->parent())
        if (up == bar)
            return true;
    return false;
}

// The satchel button closes the bar, and the item in hand stays chosen.
void Walk::closeTheSatchelBar() {
    auto* satchel = play.game.hud.satchelOpen;
    play.player.tapOn(*satchel);
    play.wait(500ms);
}

std::optional<engine::Point> Walk::visibleOrMiddle(std::string_view thing) const {
    if (auto point = pointShowing(thing))
        return point;
    auto* object = play.find(thing);
    if (object == nullptr)
        return std::nullopt;
    return Player::middleOf(*object);
}

std::optional<engine::Point> Walk::pointShowing(std::string_view thing) const {
    auto* object = play.find(thing);
    if (object == nullptr)
        return std::nullopt;
    const auto box = object->localBox();
    const auto at = [&](double across, double down) {
        return object->toContent({box.x + box.width * across, box.y + box.height * down});
    };
    const auto takes = [&](engine::Point point) {
        const auto* taker = takerAt(point);
        return taker != nullptr && taker->name == thing;
    };
    if (const auto middle = at(0.5, 0.5); takes(middle))
        return middle;
    for (double down = 0.1; down < 1; down += 0.2)
        for (double across = 0.1; across < 1; across += 0.2)
            if (const auto point = at(across, down); takes(point))
                return point;
    return std::nullopt;
}

// What takes a touch at the point; a settled fast-travel tooltip, which lets the touch go on once it
// has put itself away, is looked through.
const engine::DisplayObject* Walk::takerAt(engine::Point point) const {
    for (engine::DisplayObject* object : play.player.engine().objectsAt(point))
        if (object->hasListeners() && object != play.game.hud.fastTravelTooltipToucharea)
            return object;
    return nullptr;
}

std::string Walk::topObjectOver(std::string_view thing) const {
    auto* object = play.find(thing);
    if (object == nullptr)
        return "";
    const auto middle = Player::middleOf(*object);
    return play.player.topObjectAt(middle.x, middle.y);
}

void Walk::travel(std::string_view mapKey) {
    getReady();
    // A room still playing a hand-off keeps its display away; the map button comes back with it,
    // and takes touches once it has faded in.
    const auto& hud = play.game.hud;
    for (int slice = 0;
         slice < 100 && (!hud.isVisible() || hud.group->alpha < 1 || hud.groupHUDBtnMap->alpha < 1); ++slice)
        wait(100ms);
    auto* button = play.game.hud.groupHUDBtnMap;
    play.player.tapOn(*button);
    wait(1000ms);
    ASSERT_TRUE(in(game::mapSceneName));
    const auto* room = game::mapRoomOfKey(mapKey);
    ASSERT_NE(room, nullptr) << mapKey;
    const auto& geometry = play.game.geometry;
    const engine::Point centre{geometry.centerX, geometry.centerY};
    const auto target = [&] {
        const auto* layer = play.find("mapLayer");
        return game::MapPlacement{layer->x, layer->y, layer->xScale}.toContent(
            game::tileCentre(room->roomTile));
    };
    // The room's tile dragged towards the middle of the screen, a hand's width at a time.
    for (int drags = 0; drags < 20; ++drags) {
        const auto at = target();
        const double dx = std::clamp(centre.x - at.x, -250.0, 250.0);
        const double dy = std::clamp(centre.y - at.y, -200.0, 200.0);
        if (std::abs(dx) < 100 && std::abs(dy) < 100)
            break;
        play.player.drag(centre, {centre.x + dx, centre.y + dy});
        wait(300ms);
    }
    const auto at = target();
    play.touchAt(at.x, at.y);
    wait(2500ms);
}

void Walk::drag(engine::Point from, engine::Point to, engine::Milliseconds time) {
    getReady();
    if (underTheSatchelBar(from))
        closeTheSatchelBar();
    play.player.drag(from, to);
    wait(time);
}

void Walk::turnDial(engine::Point centre, double radius, double fromDegrees, double degrees,
                    engine::Milliseconds time) {
    getReady();
    if (underTheSatchelBar(onCircle(centre, radius, fromDegrees)))
        closeTheSatchelBar();
    testing::turnDial(play.player, centre, radius, fromDegrees, degrees);
    wait(time);
}

void Walk::pressKey(const std::string& name, engine::Milliseconds time) {
    play.pressKey(name);
    wait(time);
}

void Walk::readClue(std::string_view clue) {
    getReady();
    play.select(clue);  // a clue is never held: its touch opens the viewer
    wait(1000ms);
    ASSERT_TRUE(in("scene_clues"));
    EXPECT_NE(play.find(clue), nullptr) << "the viewer shows no " << clue;
    touch("btnClose", 1000ms);
}

void Walk::touchInterface(std::string_view name, engine::Milliseconds time) {
    getReady();
    const auto* object = play.player.engine().stage().find(name);
    EXPECT_NE(object, nullptr) << "no " << name << " over " << scene();
    if (object == nullptr)
        return;
    play.player.tapOn(*object);
    wait(time);
}

void Walk::lookAtThePhotos() {
    if (!play.game.inventory.itemsHolderOpen)
        touchInterface("satchelClosed", 500ms);
    touchInterface("btnHUDCamera", 1000ms);
    ASSERT_TRUE(in("scene_camera_slideshow"));
    // The viewer opens on the photo last looked at; it is turned on to the newest.
    const auto* counter = dynamic_cast<const engine::Text*>(play.find("slideCounter"));
    ASSERT_NE(counter, nullptr);
    const auto count = play.game.slideshow.size();
    const std::string last = std::to_string(count) + " / " + std::to_string(count);
    for (std::size_t turn = 0; turn < count && counter->text() != last; ++turn) touch("nextArea", 500ms);
    EXPECT_EQ(counter->text(), last);
    touch("btnClose", 1000ms);
}

// Time passes in short slices, so that a scene on screen only during a sequence is seen too, and a
// save in the middle of a sequence is continued as it stands.
void Walk::wait(engine::Milliseconds time) {
    constexpr engine::Milliseconds slice{100};
    for (engine::Milliseconds passed{0}; passed < time; passed += slice) {
        play.wait(std::min(slice, time - passed));
        note();
        moved();
    }
}

::testing::AssertionResult Walk::in(std::string_view name) const {
    if (scene() == name)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the walk is in " << scene() << ", not in " << name << " (" << rowName(rowsMet()) << " next)";
}

void Walk::note() {
    seen_.insert(play.player.sceneName());
    if (auto overlay = play.player.overlayName(); !overlay.empty())
        seen_.insert(overlay);
}

// --- The restart check ---

void Walk::moved() {
    // Before a game is begun from the menu there is nothing to continue.
    if (play.game.settings.currentScene.empty())
        return;
    std::string saved = play.player.savedFile(std::string(game::fileName(game::Table::steps))) + "\n" +
                        play.player.savedFile(std::string(game::fileName(game::Table::items)));
    if (saved == saved_)
        return;
    saved_ = std::move(saved);
    checkRestart();
}

// A second game on a copy of the documents folder as it stands: Continue from the menu brings it to
// the saved scene, a scene the game has, with no overlay left over it once a popup is answered, the
// same items, and the hint naming the same next step or, where a sequence ran on, a later one.
void Walk::checkRestart() {
    static std::mt19937_64 names{std::random_device{}()};
    const auto folder = std::filesystem::temp_directory_path() / ("velmoria-walk-" + std::to_string(names()));
    std::filesystem::create_directories(folder);
    std::filesystem::copy(play.player.documents(), folder / "documents",
                          std::filesystem::copy_options::recursive);
    const auto next = rowsMet();
    const std::string where = scene();
    {
        HousePlay again(onScreen(pixels_, folder));
        again.wait(2500ms + 1400ms + 10000ms);  // the splash, the fade and the menu's intro
        const std::string saved = again.game.settings.currentScene;
        EXPECT_TRUE(again.player.engine().scenes().isDefined(saved))
            << "a game saved in " << where << " continues into " << saved << ", which is no scene";
        EXPECT_TRUE(again.touch("images/buttons/btn_menu_continue.png")) << "no Continue after " << where;
        // The saved scene comes on screen; a solve that the stop cut short there may then finish and
        // lead on out of it.
        bool shown = false;
        for (int slice = 0; slice < 30; ++slice) {
            again.wait(100ms);
            shown = shown || again.scene() == saved;
        }
        EXPECT_TRUE(shown) << "Continue after " << where << " ends in " << again.scene() << ", never in "
                           << saved;
        EXPECT_TRUE(answerPopup(again)) << again.player.overlayName() << " stays after Continue in " << where;
        // A sequence cut short by the stop may run to its end on Continue; nothing is undone.
        EXPECT_GE(rowsMetBy(again.steps), next) << "a game saved in " << where << " at " << rowName(next);
        EXPECT_EQ(again.game.items, play.game.items) << "a game saved in " << where;
    }
    ++restarts_;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace velmoria::testing
