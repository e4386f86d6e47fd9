// The contact sheet: draws chosen screens through the real game and renderer, from a folder of saved
// tables, at a chosen screen shape and language, with the touch areas outlined if asked, and lays
// them side by side in one PNG. Run it through tools/contact-sheet, which gives it a screen.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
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

// What the command line asked for. A default stands wherever the arguments are silent, and an
// empty `tables` means a new game with no saved tables laid over it.
struct Options {
    std::vector<std::string> scenes;
    std::string shape = "4:3";
    std::string language = "english";
    fs::path tables;
    fs::path out = "sheet.png";
    bool outline = false;
    bool satchel = false;
    bool hud = false;
    bool play = false;
    bool hint = false;
    // At least 1, since main divides by it: parse turns `--columns 0`, or a value that is no
    // number, into 1.
    int columns = 3;
    std::chrono::milliseconds wait{0};
};

const char* usage =
    "usage: contact-sheet --scene NAME [--scene NAME ...] [--shape 4:3|16:9|19.5:9] [--language KEY]\n"
    "                     [--tables FOLDER] [--outline] [--satchel] [--hud] [--hint] [--wait MS] [--columns "
    "N]\n"
    "                     [--out FILE.png]\n"
    "  --tables   a folder of saved table_*.json laid over a new game before it starts\n"
    "  --outline  draws a box round everything that takes a touch\n"
    "  --satchel  opens the satchel bar; --hud shows the heads-up display even where the screen would not\n"
    "  --hint     opens the hint dialog over each screen\n"
    "  --wait     lets each screen run this much longer before it is drawn (a letter's text, a menu's "
    "intro)\n"
    "  --play     instead of a sheet, opens the window on the first scene to be played by hand; the saves\n"
    "             (postcards among them) are kept, and their folder is printed at the end\n";

// Gives nullopt for an unknown argument, for an option at the end whose value is missing, and when
// no scene was named; main then prints the usage text. Each --scene adds a screen in the order
// given, while for the other options with a value the last one counts.
std::optional<Options> parse(int count, char** arguments) {
    Options options;
    for (int index = 1; index < count; ++index) {
        std::string argument = arguments[index];
        auto value = [&]() -> std::optional<std::string> {
            if (index + 1 >= count)
                return std::nullopt;
            // Moves the loop's own index on, so that the value is not read again as an option: in
            // `--shape 16:9 --hud` the loop goes from --shape straight to --hud.
            return std::string(arguments[++index]);
        };
        std::optional<std::string> given;
        if (argument == "--outline") {
            options.outline = true;
        } else if (argument == "--satchel") {
            options.satchel = true;
        } else if (argument == "--hud") {
            options.hud = true;
        } else if (argument == "--play") {
            options.play = true;
        } else if (argument == "--hint") {
            options.hint = true;
        } else if ((argument == "--scene" || argument == "--shape" || argument == "--language" ||
                    argument == "--tables" || argument == "--out" || argument == "--columns" ||
                    argument == "--wait") &&
                   (given = value())) {
            if (argument == "--scene")
                options.scenes.push_back(*given);
            else if (argument == "--shape")
                options.shape = *given;
            else if (argument == "--language")
                options.language = *given;
            else if (argument == "--tables")
                options.tables = *given;
            else if (argument == "--out")
                options.out = *given;
            else if (argument == "--wait")
                options.wait = std::chrono::milliseconds(std::atoi(given->c_str()));
            else
                options.columns = std::max(1, std::atoi(given->c_str()));
        } else {
            return std::nullopt;
        }
    }
    // Past this check there is at least one scene, which main's scenes.front() relies on.
    if (options.scenes.empty())
        return std::nullopt;
    return options;
}

// Window pixels for a shape, 1024 wide, so one content unit is one pixel.
std::optional<engine::Size> pixelsFor(const std::string& shape) {
    // Each height is 1024 divided by the shape, rounded: 1024 * 9 / 16 is 576, and 1024 * 9 / 19.5
    // is 472.6, taken as 473.
    if (shape == "4:3")
        return engine::Size{1024, 768};
    if (shape == "16:9")
        return engine::Size{1024, 576};
    if (shape == "19.5:9")
        return engine::Size{1024, 473};
    return std::nullopt;
}

// Draws four filled strips that lie inside the box, so the outline never grows past the touch
// area. A box at y 10 with height 50 gets its bottom strip at y 58, ending at 60 with the box. SDL
// clips the strips to the surface, so a box partly off the screen shows only its visible edges.
void outlineBox(SDL_Surface* surface, SDL_Rect box, Uint32 colour) {
    constexpr int thickness = 2;
    SDL_Rect edges[] = {{box.x, box.y, box.w, thickness},
                        {box.x, box.y + box.h - thickness, box.w, thickness},
                        {box.x, box.y, thickness, box.h},
                        {box.x + box.w - thickness, box.y, thickness, box.h}};
    for (const SDL_Rect& edge : edges) SDL_FillRect(surface, &edge, colour);
}

// A travel room's first visit raises the fast-travel tooltip, which stays up until the player's
// next touch; the sheet takes no touches, so it closes the tooltip itself before the next screen.
void dismissFastTravelTooltip(game::Game& game) {
    game::Hud& hud = game.hud;
    if (hud.fastTravelTooltip == nullptr)
        return;
    // Comes before alpha is set, because a fade still running could go on changing it afterwards.
    game.engine.schedule().cancelTweens(*hud.fastTravelTooltip);
    hud.fastTravelTooltip->alpha = 0;
    hud.fastTravelTooltipToucharea->isHitTestable = false;
}

// One screen as the player sees it: the visible part of the content area, with its label.
SDL_Surface* drawScreen(game::Game& game, const Options& options, const std::string& scene) {
    // Returns null once the reason is printed, or a surface that the caller must free. Missing art
    // leaves by a MissingAsset exception instead, which main catches scene by scene.
    engine::Engine& engine = game.engine;
    if (!engine.scenes().isDefined(scene)) {
        std::cerr << "contact-sheet: no scene named " << scene << '\n';
        return nullptr;
    }
    dismissFastTravelTooltip(game);
    // A clue's first view plays the camera over the game for some eight seconds: let the last
    // screen's run out, so that it does not cover this one.
    engine.advanceTo(engine.now() + 8000ms);
    engine.scenes().go(scene);
    // The scene gets 1500 ms of engine time before anything is opened over it, then as much again,
    // plus --wait, for what was opened to settle. With `--wait 2000` the capture comes 5000 ms
    // after the scene was asked for.
    engine.advanceTo(engine.now() + 1500ms);
    if (options.hud)
        game.hud.show();
    if (options.satchel)
        game.inventory.showItemsHolder();
    if (options.hint)
        game.hintDialog.open();
    engine.advanceTo(engine.now() + 1500ms + options.wait);

    // The visible part need not start at 0, so its corner is taken off each touch area below.
    const engine::Box visible = engine.viewport().visible;
    std::vector<engine::Box> areas;
    if (options.outline)
        areas = engine::touchTargets(engine.stage());

    SDL_Surface* screen =
        tools::captureVisible(engine, scene + "   " + options.shape + "   " + options.language);
    if (screen == nullptr) {
        std::cerr << "contact-sheet: " << scene << " could not be drawn\n";
        return nullptr;
    }
    // Pixels of the picture for each content unit. If 1024 units were captured as 2048 pixels the
    // density is 2, and an area 100 units from the left edge is outlined from pixel 200.
    const double density = screen->w / visible.width;
    const Uint32 magenta = SDL_MapRGBA(screen->format, 255, 0, 200, 255);
    for (const engine::Box& area : areas) {
        // The full-screen blockers of fades and dialogs would only frame the whole picture.
        if (area.width >= visible.width * 0.95 && area.height >= visible.height * 0.95)
            continue;
        // Drawn on the finished picture and not on the stage, so the outlines change nothing in
        // the game. An area is passed over only when it is large both ways: a strip of full width
        // but 100 units high still gets its box.
        outlineBox(screen,
                   {static_cast<int>((area.x - visible.x) * density),
                    static_cast<int>((area.y - visible.y) * density), static_cast<int>(area.width * density),
                    static_cast<int>(area.height * density)},
                   magenta);
    }
    return screen;
}

}  // namespace

int main(int count, char** arguments) {
    auto options = parse(count, arguments);
    if (!options) {
        std::cerr << usage;
        return 64;
    }
    auto pixels = pixelsFor(options->shape);
    if (!pixels) {
        std::cerr << "contact-sheet: the shape is one of 4:3, 16:9 and 19.5:9\n";
        return 64;
    }
    // Must come before the desktop opens, since the folder for the saves is handed over through
    // environment variables. Bad arguments have already returned 64 by now, with nothing written
    // to disk.
    const fs::path home = tools::prepareSaves(options->tables, options->language);
    int status = 0;
    {
        // The block around the desktop closes it, and the game within it, before the folder of
        // saves is removed at the end.
        platform::Desktop desktop;
        if (!desktop.open(
                {.title = "Contact sheet", .windowSize = *pixels, .sourceAssets = VELMORIA_SOURCE_ASSETS}))
            return 1;
        engine::Engine& engine = desktop.engine();
        engine.resize(*pixels);
        try {
            auto game = game::startGame(engine, game::BuildConstants{});
            if (options->play) {
                engine.scenes().go(options->scenes.front());
                if (options->hud)
                    game->hud.show();
                status = desktop.run();
                // The game is taken down while the engine it runs on still exists, and before the
                // folder is announced. The return below skips the removal at the end of main,
                // which is how the saves of a game played by hand are kept.
                game.reset();
                std::cout << (home / "velmoria2").string() << '\n';
                return status;
            }
            std::vector<SDL_Surface*> screens;
            for (const std::string& scene : options->scenes) {
                // A screen whose art is not all there yet is left out, and the others still drawn.
                try {
                    // A null screen has already printed its reason, so it is just left out.
                    if (SDL_Surface* screen = drawScreen(*game, *options, scene))
                        screens.push_back(screen);
                } catch (const engine::MissingAsset& missing) {
                    std::cerr << "contact-sheet: " << scene << " needs " << missing.path()
                              << ", which is missing\n";
                    // Leaves the scene that failed, so the next screen does not start from it. If
                    // scene_launch lacks a file too, the exception goes on to the outer catch and
                    // the run ends with status 2.
                    engine.scenes().go("scene_launch");
                }
            }
            if (screens.empty()) {
                status = 1;
            } else {
                // No more columns than screens, so the sheet has no empty ones: two screens with
                // `--columns 3` make two columns. The rows are rounded up, so five screens in
                // three columns take (5 + 3 - 1) / 3 = 2 rows.
                const int columns = std::min(options->columns, static_cast<int>(screens.size()));
                const int rows = (static_cast<int>(screens.size()) + columns - 1) / columns;
                constexpr int gap = 8;
                // The first screen sets the cell size for the whole sheet, as they are all drawn
                // at one window size.
                const int width = screens[0]->w;
                const int height = screens[0]->h;
                // There is a gap on both outer sides as well as between cells: three cells of 1024
                // pixels take 3 * 1024 + 4 * 8 = 3104.
                SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, columns * width + (columns + 1) * gap,
                                                                    rows * height + (rows + 1) * gap, 32,
                                                                    SDL_PIXELFORMAT_ARGB8888);
                SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 40, 40, 40, 255));
                for (std::size_t index = 0; index < screens.size(); ++index) {
                    // Fills the sheet row by row: with three columns, index 4 lands in column 1 of
                    // row 1, both counted from 0.
                    const int column = static_cast<int>(index) % columns;
                    const int row = static_cast<int>(index) / columns;
                    SDL_Rect to{gap + column * (width + gap), gap + row * (height + gap), width, height};
                    SDL_BlitSurface(screens[index], nullptr, sheet, &to);
                    SDL_FreeSurface(screens[index]);
                }
                if (IMG_SavePNG(sheet, options->out.c_str()) != 0) {
                    std::cerr << "contact-sheet: cannot write " << options->out << '\n';
                    status = 1;
                } else {
                    std::cout << options->out.string() << '\n';
                }
                SDL_FreeSurface(sheet);
            }
        } catch (const engine::MissingAsset& missing) {
            std::cerr << "contact-sheet: the game's file " << missing.path() << " is missing\n";
            status = 2;
        }
    }
    fs::remove_all(home);
    // Still 0 when some screens were left out, as long as one was drawn and the sheet was written.
    return status;
}
