// How fast the game is on this machine, beside a bare window doing the least a game must: the
// time to the first frame, the time to build each scene, a frame in the busiest scene, the CPU a
// still room costs with music playing, and the memory over a tour of every scene, twice.
//
// Run through tools/benchmark, which builds it as a release and gives it a screen. The bare window
// is the same program started with --bare, so both are measured in one run on one machine.
#include <SDL.h>
#include <SDL_image.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/game.hpp"
#include "game/tables/scene_names.hpp"
#include "platform/desktop.hpp"
#include "screen.hpp"

namespace {

using namespace velmoria;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr const char* roomPicture = "images/scenes/scene_house_study.jpg";
constexpr const char* stillRoom = "scene_house_library";
constexpr int framesToTime = 120;
const Clock::time_point started = Clock::now();

double secondsSince(Clock::time_point from) {
    return Seconds(Clock::now() - from).count();
}

// Kilobytes from /proc/self/status: "VmHWM" (the peak) or "VmRSS" (now).
long memoryKilobytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with(field + ":"))
            return std::stol(line.substr(field.size() + 1));
    return 0;
}

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The bare window: one room picture loaded and drawn, as little as a game could do.
int bareWindow(const std::string& assets) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0 || IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG) == 0)
        return std::cerr << "benchmark: " << SDL_GetError() << '\n', 1;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");  // as the game draws
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1024, 768,
                                          SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    const Clock::time_point loading = Clock::now();
    SDL_Texture* picture = IMG_LoadTexture(renderer, (assets + "/" + roomPicture).c_str());
    const double load = secondsSince(loading);
    if (picture == nullptr)
        return std::cerr << "benchmark: " << IMG_GetError() << '\n', 1;
    auto frame = [&] {
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    };
    frame();
    const double firstFrame = secondsSince(started);
    std::vector<double> frames;
    for (int i = 0; i < framesToTime; ++i) {
        const Clock::time_point begun = Clock::now();
        frame();
        frames.push_back(secondsSince(begun));
    }
    std::cout << "first_frame " << firstFrame << "\nload " << load << "\nframe " << median(frames)
              << "\npeak_kb " << memoryKilobytes("VmHWM") << '\n';
    SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    IMG_Quit();
    SDL_Quit();
    return 0;
}

// Runs this program again with `mode`, each figure a line "name value [scene]" on its output.
struct Figure {
    double value = 0;
    std::string scene;
};
std::multimap<std::string, Figure> runChild(const std::string& mode, const std::string& assets) {
    std::multimap<std::string, Figure> figures;
    const std::string command =
        "'/proc/" + std::to_string(::getpid()) + "/exe' " + mode + " '" + assets + "'";
    FILE* child = ::popen(command.c_str(), "r");
    if (child == nullptr)
        return figures;
    std::array<char, 512> line{};
    while (std::fgets(line.data(), line.size(), child) != nullptr) {
        std::istringstream words(line.data());
        std::string name;
        Figure figure;
        if (words >> name >> figure.value) {
            words >> figure.scene;
            figures.emplace(name, figure);
        }
    }
    ::pclose(child);
    return figures;
}

// Turns until a frame has been drawn (or the game stops). No turn waits for events: a turn that
// draws would otherwise go on to sleep until the next timer or tween frame, and that sleep, up to
// the whole wait, would be counted as the time to the frame.
void untilDrawn(platform::Desktop& desktop) {
    while (desktop.isRunning() && !desktop.turn(std::chrono::milliseconds(0))) {
    }
}

// Every scene of the game in the order of the table, shown with no transition. When timed, each
// one's build is timed to its first frame, and its frames while it is on screen.
void tour(platform::Desktop& desktop, bool timed) {
    engine::Engine& engine = desktop.engine();
    for (const char* scene : game::sceneNames) {
        if (!engine.scenes().isDefined(scene))
            continue;
        const Clock::time_point begun = Clock::now();
        try {
            engine.scenes().go(scene);
            engine.requestDraw();
            untilDrawn(desktop);
        } catch (const engine::MissingAsset& missing) {
            std::cerr << "benchmark: " << scene << " lacks " << missing.path() << "; left out\n";
            continue;
        }
        if (!timed)
            continue;
        std::cout << "build " << secondsSince(begun) << ' ' << scene << '\n';
        std::vector<double> frames;
        for (int i = 0; i < 10; ++i) {
            engine.requestDraw();
            const Clock::time_point frame = Clock::now();
            desktop.turn(std::chrono::milliseconds(0));
            frames.push_back(secondsSince(frame));
        }
        std::cout << "frame " << median(frames) << ' ' << scene << '\n';
    }
}

// The graphics driver keeps the ways of drawing it has compiled in the user's cache folder, where
// the bare window finds them. The game's saves are given a fresh home below, cache folder and all:
// the driver's cache is kept where it was, so that both start as a player's second start would.
void keepDriverCache() {
    if (std::getenv("MESA_SHADER_CACHE_DIR") != nullptr)
        return;
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    if (cache == nullptr && home == nullptr)
        return;
    const std::string folder = cache != nullptr ? std::string(cache) : std::string(home) + "/.cache";
    ::setenv("MESA_SHADER_CACHE_DIR", (folder + "/mesa_shader_cache").c_str(), 1);
}

// The game itself, from the start of this process.
int gameWindow() {
    keepDriverCache();
    tools::prepareSaves({}, "english");
    platform::Desktop desktop;
    if (!desktop.open({.sourceAssets = VELMORIA_SOURCE_ASSETS}))
        return 1;
    auto game = game::startGame(
        desktop.engine(),
        game::buildFrom({.publishForAppStore = 5, .publishOnDesktop = true, .appSkipIntro = false}));
    untilDrawn(desktop);
    std::cout << "first_frame " << secondsSince(started) << '\n';

    tour(desktop, true);
    std::cout << "first_tour_kb " << memoryKilobytes("VmRSS") << '\n';
    tour(desktop, false);
    std::cout << "second_tour_kb " << memoryKilobytes("VmRSS") << '\n';

    // A still room with the house's music: a few seconds to settle, then five of nothing.
    desktop.engine().scenes().go(stillRoom);
    game->core.playAudio(game::Soundtrack::main);
    const Clock::time_point settle = Clock::now();
    while (secondsSince(settle) < 3) desktop.turn(std::chrono::milliseconds(100));
    const double cpuBefore = cpuSeconds();
    const Clock::time_point still = Clock::now();
    int frames = 0;
    while (secondsSince(still) < 5)
        if (desktop.turn(std::chrono::milliseconds(100)))
            ++frames;
    std::cout << "still_cpu " << (cpuSeconds() - cpuBefore) / secondsSince(still) << "\nstill_frames "
              << frames << "\npeak_kb " << memoryKilobytes("VmHWM") << '\n';
    return 0;
}

std::string milliseconds(double seconds) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(seconds < 0.01 ? 2 : 0) << seconds * 1000 << " ms";
    return out.str();
}

std::string times(double measured, double bare) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(2) << measured / bare << " x";
    return out.str();
}

void row(const std::string& figure, const std::string& measured, const std::string& bare,
         const std::string& ratio, const std::string& target, bool met) {
    std::cout << "| " << figure << " | " << measured << " | " << bare << " | " << ratio << " | " << target
              << " | " << (met ? "met" : "MISSED") << " |\n";
}

// The largest of a figure that comes once a scene.
Figure largest(const std::multimap<std::string, Figure>& figures, const std::string& name) {
    Figure found;
    for (auto [at, end] = figures.equal_range(name); at != end; ++at)
        if (at->second.value > found.value)
            found = at->second;
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string assets = argc > 2 ? argv[2] : VELMORIA_SOURCE_ASSETS;
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--bare")
        return bareWindow(assets);
    if (mode == "--game")
        return gameWindow();

    const auto bare = runChild("--bare", assets);
    const auto game = runChild("--game", assets);
    for (const char* needed : {"first_frame", "load", "frame", "peak_kb"})
        if (!bare.contains(needed))
            return std::cerr << "benchmark: the bare window gave no " << needed << '\n', 1;
    for (const char* needed : {"first_frame", "build", "frame", "still_cpu", "peak_kb", "second_tour_kb"})
        if (!game.contains(needed))
            return std::cerr << "benchmark: the game gave no " << needed << '\n', 1;
    auto one = [](const std::multimap<std::string, Figure>& figures, const std::string& name) {
        return figures.find(name)->second.value;
    };

    std::vector<double> builds;
    for (auto [at, end] = game.equal_range("build"); at != end; ++at) builds.push_back(at->second.value);
    const Figure worstBuild = largest(game, "build");
    const Figure busiest = largest(game, "frame");
    const double first = one(game, "first_frame");
    const double bareFirst = one(bare, "first_frame");
    const double bareLoad = one(bare, "load");
    const double bareFrame = one(bare, "frame");
    const double stillCpu = one(game, "still_cpu");
    const double stillFrames = one(game, "still_frames");
    const double peakMb = one(game, "peak_kb") / 1024;
    const double growthMb = (one(game, "second_tour_kb") - one(game, "first_tour_kb")) / 1024;

    std::cout << "| Figure | Game | Bare window | Ratio | Target | |\n|---|---|---|---|---|---|\n";
    row("start to first frame, sounds loaded", milliseconds(first), milliseconds(bareFirst),
        times(first, bareFirst), "at most 2 x", first <= 2 * bareFirst);
    row("building a scene, median of " + std::to_string(builds.size()), milliseconds(median(builds)),
        milliseconds(bareLoad), times(median(builds), bareLoad), "at most 1.5 x",
        median(builds) <= 1.5 * bareLoad);
    row("building a scene, worst (" + worstBuild.scene + ")", milliseconds(worstBuild.value),
        milliseconds(bareLoad), times(worstBuild.value, bareLoad), "at most 5 x",
        worstBuild.value <= 5 * bareLoad);
    row("a frame in the busiest scene (" + busiest.scene + ")", milliseconds(busiest.value),
        milliseconds(bareFrame), times(busiest.value, bareFrame), "at most 5 x",
        busiest.value <= 5 * bareFrame);
    std::ostringstream still;
    still << std::fixed << std::setprecision(1) << stillCpu * 100 << " % of a core, " << stillFrames
          << " frames";
    row("CPU in a still room, music playing", still.str(), "", "", "under 2 %, no frame",
        stillCpu < 0.02 && stillFrames == 0);
    std::ostringstream memory;
    memory << std::fixed << std::setprecision(0) << peakMb << " MB peak, " << std::setprecision(1) << growthMb
           << " MB more after a second tour";
    std::ostringstream bareMemory;
    bareMemory << std::fixed << std::setprecision(0) << one(bare, "peak_kb") / 1024 << " MB";
    row("memory over two tours of every scene", memory.str(), bareMemory.str(), "",
        "at most 300 MB, no growth", peakMb <= 300 && growthMb < 8);
    return 0;
}
