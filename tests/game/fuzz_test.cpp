// Seeded random play in every screen of the game: taps (most of them on things that take touches),
// drags, keys, resizes, pauses and waits, from a new game and from a late one where every step is
// done. Nothing may crash (the tests run under the sanitizers), and afterwards the player must still
// have a way on: a menu or dialog open, something to touch that no blocker covers, or a key that
// leaves. A failure names the scene, the state and the seed, and lists the moves that led there.
//
// The run in `./check` is short; VELMORIA_FUZZ_MOVES=2000 runs a long one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>

#include "engine/render.hpp"
#include "game/tables/scene_names.hpp"
#include "game/tables/steps_list.hpp"
#include "support/player.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;
using testing::Player;

enum class Progress { newGame, late };

struct Stretch {
    std::string_view prefix;  // the scenes whose names begin so
    Progress progress;
};

std::string describe(const Stretch& stretch) {
    std::string name(stretch.prefix);
    std::replace(name.begin(), name.end(), '_', ' ');
    return name + (stretch.progress == Progress::late ? " late" : " new");
}

void PrintTo(const Stretch& stretch, std::ostream* out) {
    *out << describe(stretch);
}

int movesPerScene() {
    if (const char* moves = std::getenv("VELMORIA_FUZZ_MOVES"))
        return std::max(1, std::atoi(moves));
    return 30;
}

// A game's files with every step done, as the walkthrough's end would leave them.
void writeLateSteps(const std::filesystem::path& documents) {
    std::filesystem::create_directories(documents);
    std::ofstream file(documents / "table_steps.json");
    file << "{";
    const char* separator = "";
#define VELMORIA_WRITE_DONE(name, value)             \
    file << separator << '"' << #name << "\": true"; \
    separator = ", ";
    VELMORIA_STEPS(VELMORIA_WRITE_DONE)
#undef VELMORIA_WRITE_DONE
    file << "}";
}

bool fillsTheScreen(const engine::Box& box, const engine::Box& visible) {
    return box.width >= visible.width * 0.95 && box.height >= visible.height * 0.95;
}

engine::Point centreOf(const engine::Box& box) {
    return {box.x + box.width / 2, box.y + box.height / 2};
}

class Storm {
public:
    Storm(Player& player, std::uint32_t seed) : player_(player), random_(seed) {}

    void move() {
        engine::Engine& engine = player_.engine();
        const engine::Box visible = engine.viewport().visible;
        const int roll = pick(0, 99);
        if (roll < 45) {
            const std::vector<engine::Box> targets = engine::touchTargets(engine.stage());
            if (!targets.empty()) {
                const engine::Point at = centreOf(
                    targets[static_cast<std::size_t>(pick(0, static_cast<int>(targets.size()) - 1))]);
                return tap(at);
            }
        }
        if (roll < 65)
            return tap(anywhere(visible));
        if (roll < 75) {
            const engine::Point from = anywhere(visible);
            const engine::Point to = anywhere(visible);
            log_ << "drag " << from.x << "," << from.y << " to " << to.x << "," << to.y << "; ";
            return player_.drag(from, to, pick(2, 10));
        }
        if (roll < 83) {
            static constexpr const char* keys[] = {"escape", "back", "space", "return", "m"};
            const char* key = keys[pick(0, 4)];
            log_ << "key " << key << "; ";
            return player_.pressKey(key);
        }
        if (roll < 87) {
            static constexpr engine::Size shapes[] = {{1024, 768}, {1024, 576}, {1024, 473}, {1536, 1152}};
            const engine::Size shape = shapes[pick(0, 3)];
            log_ << "resize " << shape.width << "x" << shape.height << "; ";
            return engine.resize(shape);
        }
        if (roll < 89) {
            log_ << "pause; ";
            player_.suspend();
            player_.wait(1s);
            return player_.resume();
        }
        const auto time = engine::Milliseconds{pick(16, 2500)};
        log_ << "wait " << time.count() << "; ";
        player_.wait(time);
    }

    std::string moves() const { return log_.str(); }

private:
    Player& player_;
    std::mt19937 random_;
    std::ostringstream log_;

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    engine::Point anywhere(const engine::Box& visible) {
        return {visible.x + pick(0, static_cast<int>(visible.width) - 1),
                visible.y + pick(0, static_cast<int>(visible.height) - 1)};
    }
    void tap(engine::Point at) {
        log_ << "tap " << at.x << "," << at.y << " in " << player_.sceneName() << "; ";
        player_.tap(at.x, at.y);
        player_.wait(std::chrono::milliseconds(pick(16, 700)));
    }
};

// Something the player can do now: an open menu or dialog, or a thing to touch that is topmost
// where it lies and is not a screen-wide blocker.
bool canTouchSomething(Player& player) {
    engine::Engine& engine = player.engine();
    if (!player.overlayName().empty() || engine.isAlertShown())
        return true;
    const engine::Box visible = engine.viewport().visible;
    for (const engine::Box& target : engine::touchTargets(engine.stage())) {
        if (fillsTheScreen(target, visible))
            continue;
        const engine::Point at = centreOf(target);
        for (engine::DisplayObject* object : engine.objectsAt(at)) {
            if (!object->hasListeners())
                continue;
            if (!fillsTheScreen(engine::boxInContent(*object), visible))
                return true;
            break;
        }
    }
    return false;
}

// A way on: something to touch, or else the escape key leaves the scene.
bool hasAWayOn(Player& player) {
    if (canTouchSomething(player))
        return true;
    const std::string before = player.sceneName();
    player.pressKey("escape");
    player.wait(3s);
    return player.sceneName() != before || !player.overlayName().empty();
}

// For a failure: each touch target and what takes a touch at its centre.
std::string describeTargets(Player& player) {
    engine::Engine& engine = player.engine();
    std::ostringstream out;
    for (const engine::Box& target : engine::touchTargets(engine.stage())) {
        out << "\n  target " << target.x << "," << target.y << " " << target.width << "x" << target.height;
        for (engine::DisplayObject* object : engine.objectsAt(centreOf(target))) {
            if (!object->hasListeners())
                continue;
            const engine::Box box = engine::boxInContent(*object);
            out << " under " << box.x << "," << box.y << " " << box.width << "x" << box.height;
            break;
        }
    }
    return out.str();
}

class Fuzz : public ::testing::TestWithParam<Stretch> {};

// The places' scenes by the beginning of their names; the rest (menus, map, letters) as "front".
bool belongs(std::string_view scene, std::string_view prefix) {
    static constexpr std::string_view places[] = {"scene_house", "scene_island", "scene_acr", "scene_lab"};
    if (prefix != "front")
        return scene.starts_with(prefix);
    return std::none_of(std::begin(places), std::end(places),
                        [scene](std::string_view place) { return scene.starts_with(place); });
}

TEST_P(Fuzz, RandomPlayCrashesNothingAndLeavesAWayOn) {
    const Stretch stretch = GetParam();
    int scenes = 0;
    for (const char* scene : sceneNames) {
        if (!belongs(scene, stretch.prefix))
            continue;
        const std::uint32_t seed = static_cast<std::uint32_t>(std::hash<std::string_view>{}(scene)) +
                                   (stretch.progress == Progress::late ? 1U : 0U);
        const std::filesystem::path folder = testing::freshFolder();
        if (stretch.progress == Progress::late)
            writeLateSteps(folder / "documents");
        Player::Options options;
        options.folder = folder;
        options.seed = seed;
        if (auto player = std::make_unique<Player>(options); player->engine().scenes().isDefined(scene)) {
            ++scenes;
            player->engine().scenes().go(scene);
            player->wait(1500ms);
            Storm storm(*player, seed);
            for (int move = 0; move < movesPerScene(); ++move) storm.move();
            player->wait(20s);  // cut-scenes and fades run out
            const std::string stuckIn = player->sceneName();
            const std::string targets = describeTargets(*player);
            EXPECT_TRUE(hasAWayOn(*player)) << "no way on in " << stuckIn << " after starting in " << scene
                                            << " (seed " << seed << "): " << storm.moves() << targets;
        }
        std::filesystem::remove_all(folder);
    }
    EXPECT_GT(scenes, 0) << "no scene is built under " << stretch.prefix;
}

INSTANTIATE_TEST_SUITE_P(
    EveryScene, Fuzz,
    ::testing::Values(Stretch{"front", Progress::newGame}, Stretch{"front", Progress::late},
                      Stretch{"scene_house", Progress::newGame}, Stretch{"scene_house", Progress::late},
                      Stretch{"scene_island", Progress::newGame}, Stretch{"scene_island", Progress::late},
                      Stretch{"scene_acr", Progress::newGame}, Stretch{"scene_acr", Progress::late},
                      Stretch{"scene_lab", Progress::newGame}, Stretch{"scene_lab", Progress::late}),
    [](const ::testing::TestParamInfo<Stretch>& param) {
        std::string name = describe(param.param);
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

}  // namespace
}  // namespace velmoria::game
