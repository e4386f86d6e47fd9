// The how-to-play pages' pictures: the game is played to each page's states through the real
// renderer, and every capture is framed (zoomed a little and cropped) so that the hand's press
// points on the page fall on the controls they teach. Run it through tools/tutorial-pages.
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/render.hpp"
#include "game/game.hpp"
#include "platform/desktop.hpp"
#include "screen.hpp"

namespace {

using namespace velmoria;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

// A page is the content area's frame, drawn at the studio's density.
constexpr engine::Size frame{1024, 768};
constexpr double pixelsPerUnit = 1.5;
// The game is played on a 3:2 screen: its heads-up display stands where the pages' hands press,
// and the room picture runs on below it to the frame's edge.
constexpr engine::Size window{frame.width * pixelsPerUnit, frame.width* pixelsPerUnit * 2 / 3};
constexpr double mostZoom = 1.8;

// A control and the point on the page where the hand presses it; or, for a picture the page
// draws over the capture (the flames), where that picture must stand.
struct Aim {
    engine::Box control;
    engine::Point press;
    bool mustHit = true;
};

// Scaled by `scale` about the frame's top left, then moved by `shift`: where content lands on the page.
struct Framing {
    double scale = 1;
    engine::Point shift;
    engine::Point apply(engine::Point point) const {
        return {point.x * scale + shift.x, point.y * scale + shift.y};
    }
};

bool inside(const engine::Box& box, engine::Point point) {
    return point.x >= box.x && point.x <= box.x + box.width && point.y >= box.y &&
           point.y <= box.y + box.height;
}

engine::Point centreOf(const engine::Box& box) {
    return {box.x + box.width / 2, box.y + box.height / 2};
}

// Where each control lands on the page, beside where the hand presses.
void report(const Framing& framing, const std::vector<Aim>& aims) {
    for (const Aim& aim : aims) {
        const engine::Point centre = framing.apply(centreOf(aim.control));
        std::cout << "  a control of " << aim.control.width * framing.scale << " by "
                  << aim.control.height * framing.scale << " centred at " << centre.x << ", " << centre.y
                  << ", pressed at " << aim.press.x << ", " << aim.press.y << '\n';
    }
}

// The least zoom at which every press point lies on its control, the page still covered by the
// capture; where none does, the one that comes nearest.
Framing frameFor(const std::vector<Aim>& aims) {
    std::optional<Framing> best;
    double bestMiss = 1e18;
    for (double scale = 1; scale <= mostZoom + 1e-9; scale += 0.01) {
        // For one scale, the best shift is the mean of the misses, held within the capture.
        engine::Point sum;
        for (const Aim& aim : aims) {
            const engine::Point centre = centreOf(aim.control);
            sum.x += aim.press.x - centre.x * scale;
            sum.y += aim.press.y - centre.y * scale;
        }
        const double count = static_cast<double>(aims.size());
        const Framing framing{scale,
                              {std::clamp(sum.x / count, frame.width * (1 - scale), 0.0),
                               std::clamp(sum.y / count, frame.height * (1 - scale), 0.0)}};
        double miss = 0;
        bool allHit = true;
        for (const Aim& aim : aims) {
            const engine::Point top = framing.apply({aim.control.x, aim.control.y});
            const engine::Box placed{top.x, top.y, aim.control.width * scale, aim.control.height * scale};
            const engine::Point centre = centreOf(placed);
            miss += std::hypot(centre.x - aim.press.x, centre.y - aim.press.y);
            allHit = allHit && (!aim.mustHit || inside(placed, aim.press));
        }
        if (allHit) {
            report(framing, aims);
            return framing;
        }
        if (miss < bestMiss) {
            bestMiss = miss;
            best = framing;
        }
    }
    std::cerr << "tutorial-pages: no framing puts every press point on its control; the nearest is used\n";
    report(*best, aims);
    return *best;
}

class Pages {
public:
    Pages(game::Game& game, fs::path out) : game_(game), engine_(game.engine), out_(std::move(out)) {}

    void makeAll() {
        using Page = void (Pages::*)();
        for (Page page : {&Pages::doorOpens, &Pages::drawerOpens, &Pages::itemTaken, &Pages::backButton,
                          &Pages::satchelAndItems, &Pages::clue, &Pages::postcardHintAndMap}) {
            // A page whose art is not all there yet is left out, and the others still made.
            try {
                (this->*page)();
            } catch (const engine::MissingAsset& missing) {
                std::cerr << "tutorial-pages: a page needs " << missing.path() << ", which is missing\n";
                ++failures_;
                engine_.scenes().go("scene_launch");
                wait(1000ms);
            }
        }
    }

    int failures() const { return failures_; }

private:
    game::Game& game_;
    engine::Engine& engine_;
    fs::path out_;
    int failures_ = 0;

    // --- Playing ---
    void enter(const std::string& scene) {
        engine_.scenes().go(scene);
        wait(1500ms);
    }
    void wait(engine::Milliseconds time) { engine_.advanceTo(engine_.now() + time); }
    void tap(engine::Point point) {
        engine_.touch({1, engine::TouchPhase::began, point});
        engine_.touch({1, engine::TouchPhase::ended, point});
    }
    void tap(const engine::Box& box) { tap(centreOf(box)); }
    // A finger drawn across the screen in small steps, as a pan of the map is made.
    void drag(engine::Point from, engine::Point to) {
        constexpr int steps = 12;
        engine_.touch({1, engine::TouchPhase::began, from});
        for (int step = 1; step <= steps; ++step) {
            const double done = static_cast<double>(step) / steps;
            engine_.touch({1,
                           engine::TouchPhase::moved,
                           {from.x + (to.x - from.x) * done, from.y + (to.y - from.y) * done}});
            wait(16ms);
        }
        engine_.touch({1, engine::TouchPhase::ended, to});
    }

    // --- Finding ---
    engine::Box boxOf(const engine::DisplayObject& object) const { return engine::boxInContent(object); }
    engine::Box named(const std::string& name) const {
        const engine::DisplayObject* found = findNamed(engine_.stage(), name);
        if (found == nullptr) {
            std::cerr << "tutorial-pages: nothing named " << name << " on screen\n";
            return {};
        }
        return boxOf(*found);
    }
    static const engine::DisplayObject* findNamed(const engine::DisplayObject& object,
                                                  const std::string& name) {
        if (object.name == name)
            return &object;
        if (object.kind() != engine::Kind::group)
            return nullptr;
        const auto& group = static_cast<const engine::Group&>(object);
        for (std::size_t index = 0; index < group.count(); ++index)
            if (const auto* found = findNamed(group.at(index), name))
                return found;
        return nullptr;
    }
    engine::Box slot(std::size_t index) const { return boxOf(*game_.inventory.previousItemsList.at(index)); }

    // --- Shooting ---
    void shoot(const std::string& name, const Framing& framing) {
        engine::Group& stage = engine_.stage();
        const double scale = stage.xScale;
        const engine::Point at{stage.x, stage.y};
        stage.xScale = stage.yScale = framing.scale;
        stage.x = framing.shift.x;
        stage.y = framing.shift.y;
        SDL_Surface* page = tools::captureArea(engine_, {0, 0, frame.width, frame.height});
        stage.xScale = stage.yScale = scale;
        stage.x = at.x;
        stage.y = at.y;
        const fs::path path = out_ / (name + ".jpg");
        if (page == nullptr || IMG_SaveJPG(page, path.c_str(), 82) != 0) {
            std::cerr << "tutorial-pages: " << name << " could not be written\n";
            ++failures_;
        } else {
            std::cout << path.string() << "  (zoom " << framing.scale << ")\n";
        }
        if (page != nullptr)
            SDL_FreeSurface(page);
    }

    void resetPlay() {
        game_.records.steps = game::Steps{};
        game_.items.clear();
        game_.inventory.loadItems();
        game_.inventory.hideItemsHolder();
    }

    // --- The pages ---
    // 1: a door opens.
    void doorOpens() {
        resetPlay();
        enter("scene_house_upstairs_hallway");
        const engine::Box door = named("doorRight");
        const Framing framing = frameFor({{door, {790, 390}}});
        shoot("scene_1", framing);
        tap(door);
        wait(1500ms);
        shoot("scene_1_door_open", framing);
    }

    // 2: a box opens: the roll-top desk, once unlocked, lifts its lid.
    void drawerOpens() {
        resetPlay();
        enter("scene_house_office");
        const engine::Box lid = named("images/objects/obj_house_office_desk_lid.jpg");
        const Framing framing = frameFor({{lid, {760, 380}}});
        shoot("scene_2", framing);
        game_.steps.houseOfficeDeskUnlocked = true;
        enter("scene_house_office");
        wait(1500ms);
        shoot("scene_2_box_open", framing);
    }

    // 3: an item is taken.
    void itemTaken() {
        resetPlay();
        enter("scene_house_study");
        const engine::Box carafe = named("water_carafe");
        const Framing framing = frameFor({{carafe, {560, 380}}});
        shoot("scene_3", framing);
        tap(carafe);
        wait(1500ms);
        shoot("scene_3_item_taken", framing);
    }

    // 4: the back button of a close-up.
    void backButton() {
        resetPlay();
        game_.steps.houseStudyFirewoodLit = true;
        game_.steps.houseStudyWoodBoxPlaced = true;
        enter("scene_house_study_fireplace");
        const engine::Box back = named("backButton");
        const Framing framing = frameFor({{back, {130, 480}}});
        shoot("scene_4", framing);
        tap(back);
        wait(1500ms);
        shoot("scene_4_after_back", framing);
    }

    // 5, 6 and 8 share one picture, the study with the satchel open, so one framing serves all three:
    // the satchel, the matches in it, the camera, and the fireplace where page 6 lights its flames.
    void satchelAndItems() {
        resetPlay();
        game_.steps.houseStudyFirewoodPlaced = true;
        game_.items = {"matches", "wood_box", "hat", "rubber_stopper"};
        game_.slideshow = {"island_house_cave_wall"};
        enter("scene_house_study");
        game_.hud.show();
        game_.hud.refreshCameraCount();
        wait(600ms);
        const engine::Box satchel = boxOf(*game_.hud.satchelClosed);
        const engine::Box fireplace = named("fireplace");
        game_.inventory.loadItems();
        game_.inventory.showItemsHolder();
        wait(1000ms);
        const engine::Box camera = boxOf(*game_.hud.btnHUDCamera);
        const engine::Box matches = slot(0);
        // The page draws the flames' sheet of 100 by 180 at (560, 350), widened by a fifth.
        const engine::Box flames{fireplace.x + fireplace.width / 2 - 60, fireplace.y + fireplace.height - 160,
                                 120, 180};
        const Framing framing = frameFor({{satchel, {100, 660}},
                                          {matches, {430, 660}},
                                          {camera, {250, 680}},
                                          {flames, {560, 350}, false}});
        game_.inventory.hideItemsHolder();
        wait(1000ms);
        shoot("scene_5", framing);
        game_.inventory.showItemsHolder();
        wait(1000ms);
        shoot("scene_5_open_inventory", framing);
        tap(matches);
        wait(600ms);
        shoot("scene_6_item_selected", framing);
        game_.inventory.clearSelectedItem();
        tap(camera);
        wait(1500ms);
        shoot("scene_8_camera", framing);
    }

    // 7: a clue in the room, and the clue viewer it opens.
    void clue() {
        resetPlay();
        game_.steps.itemRubberStopperTaken = true;
        enter("scene_house_bathroom_tub");
        const engine::Box soap = named("clue_house_office_bookcase_soap");
        const Framing framing = frameFor({{soap, {210, 230}}});
        shoot("scene_7", framing);
        tap(soap);
        wait(1500ms);
        game_.items = {"clue_house_office_bookcase_soap"};
        game_.inventory.loadItems();
        game_.inventory.showItemsHolder();
        wait(1000ms);
        tap(slot(0));
        wait(1500ms);
        shoot("scene_7_clue", framing);
    }

    // 9, 10 and 11 share the hallway with the satchel open: the postcard, hint and map buttons.
    void postcardHintAndMap() {
        resetPlay();
        game_.items = {"hat", "rubber_stopper"};
        game_.mapScenes = {"houseStudy", "houseOffice", "houseLibrary", "houseHallway",
                           "houseLibraryHiddenRoom"};
        // Both tooltips seen, so that the rooms show only what the pages are about.
        game_.steps.houseHallwayFastTravelClosed = game_.steps.houseLibraryHiddenRoomFastTravelClosed = true;
        enter("scene_house_hallway");
        game_.hud.show();
        game_.inventory.loadItems();
        game_.inventory.showItemsHolder();
        wait(1000ms);
        const engine::Box postcard = boxOf(*game_.hud.btnHUDPostcard);
        const engine::Box hint = boxOf(*game_.hud.btnHUDHints);
        const engine::Box map = boxOf(*game_.hud.btnMap);
        const Framing framing = frameFor({{postcard, {170, 660}}, {hint, {310, 660}}, {map, {1000, 660}}});
        shoot("scene_9", framing);

        tap(postcard);
        wait(700ms);
        shoot("scene_9_postcard_1", framing);
        tap(named("postcardBtnAdd"));
        wait(1500ms);
        shoot("scene_9_postcard_2", framing);
        game_.postcard.closeMaker(game::Fade::atOnce);
        game_.hud.show();
        game_.inventory.showItemsHolder();
        wait(1000ms);

        tap(hint);
        wait(1000ms);
        shoot("scene_10_hint", framing);
        game_.hintDialog.close();
        wait(1000ms);

        tap(map);
        wait(2000ms);
        // The hidden room, a place to travel to, panned under the page's press point; the framing
        // only zooms a little, so the pan does most of the work.
        constexpr engine::Point press{580, 290};
        drag(centreOf(named("tile220")), press);
        wait(1500ms);
        const engine::Box room = named("tile220");
        const Framing onTheMap = frameFor({{room, press}});
        shoot("scene_10_map", onTheMap);
        tap(room);
        wait(2500ms);
        shoot("scene_12_fast_travel", onTheMap);
    }
};

}  // namespace

int main(int count, char** arguments) {
    if (count != 2) {
        std::cerr << "usage: tutorial-pages FOLDER   writes the how-to-play pages' pictures into FOLDER\n";
        return 64;
    }
    const fs::path out = arguments[1];
    fs::create_directories(out);
    const fs::path home = tools::prepareSaves({}, "english");
    int status = 0;
    {
        platform::Desktop desktop;
        if (!desktop.open(
                {.title = "Tutorial pages", .windowSize = window, .sourceAssets = VELMORIA_SOURCE_ASSETS}))
            return 1;
        engine::Engine& engine = desktop.engine();
        engine.resize(window);
        try {
            auto game = game::startGame(engine, game::BuildConstants{});
            Pages pages(*game, out);
            pages.makeAll();
            status = pages.failures() > 0 ? 1 : 0;
        } catch (const engine::MissingAsset& missing) {
            std::cerr << "tutorial-pages: the game's file " << missing.path() << " is missing\n";
            status = 2;
        }
    }
    fs::remove_all(home);
    return status;
}
