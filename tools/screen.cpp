// Saves laid out for a tool's run, and captures of the screen through the real renderer.
#include "screen.hpp"

#include <SDL_image.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "engine/render.hpp"
#include "game/game.hpp"

namespace velmoria::tools {

namespace fs = std::filesystem;

// Builds a home of its own for this process, named by its id, clearing whatever an earlier run
// left under that name. The caller gets the home, not the velmoria2 folder inside it, and has to
// remove it.
fs::path prepareSaves(const fs::path& tables, const std::string& language) {
    fs::path home = fs::temp_directory_path() / ("velmoria-tool-" + std::to_string(::getpid()));
    fs::remove_all(home);
    fs::path documents = home / "velmoria2";
    fs::create_directories(documents);
    if (!tables.empty())
        for (const auto& entry : fs::directory_iterator(tables))
            if (entry.path().filename().string().starts_with("table_") && entry.path().extension() == ".json")
                fs::copy_file(entry.path(), documents / entry.path().filename());
    game::Json settings = game::Json::object();
    // Settings copied from `tables` keep their other values. If they cannot be parsed, the
    // assignment never happens and the empty object stands.
    if (std::ifstream saved{documents / "table_settings.json"}) {
        try {
            settings = game::Json::parse(saved);
        } catch (const game::Json::exception&) {
        }
    }
    settings["language"] = language;
    settings["checkDeviceLanguage"] = false;
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before a game can read it.
    std::ofstream(documents / "table_settings.json") << settings.dump();
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
    return home;
}

// Adds a backdrop and a caption to the live stage for the capture, and takes both off again before
// any return. The surface returned covers just `visible`, and the caller frees it.
SDL_Surface* captureArea(engine::Engine& engine, const engine::Box& visible, const std::string& label) {
    // A backdrop that spans the visible part makes the capture cover at least that much.
    engine::Group& stage = engine.stage();
    auto backdrop = std::make_unique<engine::Rectangle>(visible.width, visible.height);
    backdrop->x = visible.x + visible.width / 2;
    backdrop->y = visible.y + visible.height / 2;
    backdrop->fill = engine::Color{0, 0, 0, 1};
    stage.insertAt(0, std::move(backdrop));
    engine::Text* caption = nullptr;
    if (!label.empty()) {
        caption = &engine.newText(
            stage, label, {.font = "GeorgiaBold.ttf", .fontSize = 16, .fill = engine::Color{1, 1, 0.4F, 1}});
        caption->anchorX = 0;
        caption->anchorY = 0;
        caption->x = visible.x + 100;
        caption->y = visible.y + 8;
    }
    // Measured while the backdrop and caption are still on the stage, so that it matches what the
    // capture covers.
    const std::optional<engine::Box> bounds = engine::contentBounds(stage);
    const std::string name = "tool-screen.png";
    const bool captured = engine.capturePng(stage, engine::Folder::documents, name);
    if (caption != nullptr)
        caption->removeSelf();
    // The backdrop is still the first child, where it was inserted.
    stage.at(0).removeSelf();
    if (!captured || !bounds)
        return nullptr;
    const auto bytes = engine.files().read(engine::Folder::documents, name);
    engine.files().remove(engine::Folder::documents, name);
    SDL_Surface* whole =
        bytes ? IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1) : nullptr;
    if (whole == nullptr) {
        std::cerr << "capture: " << IMG_GetError() << '\n';
        return nullptr;
    }
    // The capture can reach beyond the visible part, so that part is cut out. With bounds from x
    // -100, 1224 units wide, and a picture of 2448 pixels, the density is 2 and a visible part at
    // x 0 starts at pixel 200.
    const double density = whole->w / bounds->width;
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(std::lround(visible.width * density)),
        static_cast<int>(std::lround(visible.height * density)), 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect from{static_cast<int>(std::lround((visible.x - bounds->x) * density)),
                  static_cast<int>(std::lround((visible.y - bounds->y) * density)), screen->w, screen->h};
    // Copies the pixels as they are, alpha included, instead of blending them into the new, empty
    // surface.
    SDL_SetSurfaceBlendMode(whole, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(whole, &from, screen, nullptr);
    SDL_FreeSurface(whole);
    return screen;
}

}  // namespace velmoria::tools
