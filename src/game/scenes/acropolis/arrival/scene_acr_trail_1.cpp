// Trail 1, below the altar: four cherub statues on four columns. Turned to face as the cherub
// tablet shows, they rise and a brass disc drops from their ledge; then each column opens for its
// symbol strip, whose symbols the columns show here too. The way back climbs to the altar, the way
// on leads up to trail 2.
#include <optional>
#include <utility>

#include "game/scenes/acropolis/arrival/arrival.hpp"
#include "game/scenes/acropolis/arrival/puzzles/cherub_statues.hpp"
#include "game/scenes/acropolis/arrival/puzzles/column_symbols.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

// Runs trail 1 as a room whose statues change meaning with progress: a tap first turns a statue,
// then opens its column, and at last only gets a remark. The saved settings are the single source
// of the facings, so a turn reads them, changes them and writes them back before it is animated.
// When a turn's fade ends, testStatues checks all four and, once solved, starts the rise and the
// disc's fall. On a later visit restore puts the same end state in place without the animation.
constexpr std::string_view discId = "acr_temple_door_brass_disc_5";
constexpr std::string_view cherubTablet = "clue_acr_trail_1_cherub_tablet";
constexpr engine::Point discRest{765, 541};
constexpr engine::Point discDrop{740, 366};
constexpr double discDropTurn = 90;
constexpr engine::Milliseconds turnTime{300};
constexpr engine::Milliseconds riseTime{2000};
constexpr engine::Milliseconds dropTime{800};

struct Statue {
    engine::Point areaCentre;
    double raisedY;
    engine::Milliseconds risesAt;
    engine::Point columnFocus;
    engine::Point symbolPlace;
};
// One row for each statue and its column, 1 to 4 from the left. The rises start a second apart and
// last two, so neighbours overlap and the fourth ends 5000 ms after the solve.
constexpr std::array<Statue, 4> statueTable{{
    {{135, 409}, 295, 0ms, {140, 500}, {138, 498}},
    {{336, 346}, 225, 1000ms, {338, 437}, {337, 435}},
    {{740, 355}, 225, 2000ms, {737, 437}, {736, 436}},
    {{943, 412}, 295, 3000ms, {896, 499}, {936, 498}},
}};
constexpr engine::Size statueAreaSize{120, 260};

const Statue& statueOf(int statue) {
    return statueTable.at(static_cast<std::size_t>(statue - 1));
}

class Trail1 final : public Room {
public:
    explicit Trail1(Game& owner) : Room(owner, acropolis::trail1) {}

private:
    engine::Picture* disc = nullptr;
    // Empty until build, because CherubPictures draws its pictures as it is constructed and has no
    // default state.
    std::optional<CherubPictures> statues;

    void build() override {
        background();
        const auto columns = ColumnSymbols::fromSaved(settings.puzzleAcrTrail1Columns);
        for (int column = 1; column <= ColumnSymbols::columnCount; ++column)
            pictureAt(
                "images/objects/obj_acr_trail_1_symbol_" + std::to_string(columns.symbol(column)) + ".jpg",
                statueOf(column).symbolPlace);
        // Made before the statues so that it lies behind them while it falls; it is brought to the
        // front once it has landed.
        disc = &itemAt(std::string(discId), discRest, Start::hidden);
        statues.emplace([this](const std::string& path, engine::Point centre) -> engine::Picture& {
            return pictureAt(path, centre);
        });
        statues->show(CherubStatues::fromSaved(settings.puzzleAcrTrail1Cherub));
        areaCentredAt({530, 660}, {670, 220}, [this] {
            walk(Footsteps::stonePath, Way::fade, acropolis::altar.name);
        }).name = "altar";
        for (auto [centre, size] : {std::pair{engine::Point{570, 365}, engine::Size{230, 250}},
                                    std::pair{engine::Point{620, 120}, engine::Size{300, 240}}})
            areaCentredAt(centre, size, [this] {
                walkInto(Footsteps::soft, acropolis::trail2.name, {660, 100}, 4, 0.5);
            }).name = "trail2";
        for (int statue = 1; statue <= CherubStatues::statueCount; ++statue)
            areaCentredAt(statueOf(statue).areaCentre, statueAreaSize, [this, statue] {
                touchStatue(statue);
            }).name = "statue" + std::to_string(statue);
        // The disc is built at its resting place, so on a later visit this holds at once. During
        // the fall its coordinates differ from the resting ones, which keeps it from being taken
        // in mid-air.
        pickupWhen([this] { return disc->x == discRest.x && disc->y == discRest.y; }, *disc,
                   steps.itemAcrTempleDoorBrassDisc5Taken, Text::takeBrassDisc);
    }

    void restore() override {
        if (steps.acrTrail1CherubsPuzzleSolved) {
            for (int statue = 1; statue <= CherubStatues::statueCount; ++statue)
                raised(statue).y = statueOf(statue).raisedY;
            disc->toFront();
            setShown(*disc, !steps.itemAcrTempleDoorBrassDisc5Taken);
        }
        // Back from watching the altar's pedestal rise: its medallion can be taken now.
        if (steps.acrAltarPedestalRaised && !steps.acrTrail1ReturnFromAltar)
            reach(steps.acrTrail1ReturnFromAltar);
    }

    // Picks the picture by the solution and not by the saved facing, so it is the visible one only
    // once the puzzle is solved. Both callers move it only then.
    engine::Picture& raised(int statue) const {
        return statues->of(statue, CherubStatues::solution.at(static_cast<std::size_t>(statue - 1)));
    }

    void touchStatue(int statue) {
        if (!steps.acrTrail1CherubsPuzzleSolved)
            return turn(statue);
        if (!steps.acrTrail1ColumnsPuzzleSolved)
            return zoomInto(columnScene(statue), statueOf(statue).columnFocus, 4);
        say(Text::noMoreUse);
    }

    static std::string_view columnScene(int statue) {
        const SceneInfo* columns[] = {&acropolis::trail1Column1Puzzle, &acropolis::trail1Column2Puzzle,
                                      &acropolis::trail1Column3Puzzle, &acropolis::trail1Column4Puzzle};
        // The index is not checked here, so statue must be 1 to 4, as the touch areas made in
        // build number them.
        return columns[statue - 1]->name;
    }

    // A statue still turning takes no second turn; the others turn meanwhile.
    void turn(int statue) {
        auto cherubs = CherubStatues::fromSaved(settings.puzzleAcrTrail1Cherub);
        // Must be looked up before cherubs.turn below changes the facing, or both references would
        // name the same picture.
        auto& from = statues->of(statue, cherubs.facing(statue));
        // The settings already hold the new facing while its picture is still fading in, so an
        // alpha below 1 means that this statue's last turn has not finished.
        if (from.alpha != 1)
            return;
        auto& to = statues->of(statue, cherubs.turn(statue));
        // Saved before the fades begin, so leaving the room in the middle of a turn keeps the new
        // facing.
        settings.puzzleAcrTrail1Cherub = cherubs.saved();
        game.core.saveSettings();
        sound(Sound::stoneGrindOut);
        fadeOut(from, turnTime);
        fadeIn(to, turnTime).then([this] { testStatues(); });
    }

    void testStatues() {
        // Two statues can be turning at once. If their facings complete the solution, the first
        // fade to end already finds it in the settings and solves; the second then stops at the
        // step and does not start the rise again.
        if (steps.acrTrail1CherubsPuzzleSolved ||
            !CherubStatues::fromSaved(settings.puzzleAcrTrail1Cherub).isSolved())
            return;
        // Reached before the animation, so a room built again from here on shows the raised
        // statues and the disc through restore.
        reach(steps.acrTrail1CherubsPuzzleSolved);
        game.inventory.removeItemFromInventory(cherubTablet);
        // Paired with the unlock in dropDisc, which comes when the disc lands.
        lock();
        sound(Sound::stoneSlide5);
        for (int statue = 1; statue <= CherubStatues::statueCount; ++statue)
            after(statueOf(statue).risesAt,
                  [this, statue] { tween(raised(statue), {.y = statueOf(statue).raisedY}, riseTime); });
        // The disc starts to fall as the fourth statue starts to rise, at 3000 ms, and lands at
        // 3800 ms, while that statue is still moving.
        after(statueOf(4).risesAt, [this] { dropDisc(); });
    }

    // The disc falls from the last statue's ledge behind the statues and lands in front of them.
    void dropDisc() {
        // Placed and turned before it is shown, since build left it at its resting place.
        disc->x = discDrop.x;
        disc->y = discDrop.y;
        disc->rotation = discDropTurn;
        setShown(*disc, true);
        tween(*disc, {.x = discRest.x, .y = discRest.y, .rotation = 0.0}, dropTime).then([this] {
            disc->toFront();
            unlock();
            sound(Sound::placeObject3, 0.5);
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeAcropolisTrail1(Game& game) {
    return std::make_unique<Trail1>(game);
}

}  // namespace velmoria::game
