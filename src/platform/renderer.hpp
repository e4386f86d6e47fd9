// Drawing the engine's display list with SDL's OpenGL renderer: every picture, shape and text is
// drawn as textured or coloured triangles, so turned and scaled objects keep sub-pixel places.
#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "platform/assets.hpp"
#include "platform/files.hpp"
#include "platform/text.hpp"

namespace velmoria::platform {

class SdlRenderer final : public engine::Renderer {
public:
    // Pictures stay loaded while they fit in this; beyond it the longest unused go first.
    static constexpr std::size_t defaultPictureBudget = std::size_t{64} << 20;
    SdlRenderer(SDL_Renderer* renderer, const FolderAssets& assets, const DesktopFiles& files,
                const PangoText& text, std::size_t pictureBudget = defaultPictureBudget);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Maps content units to the target's pixels for the frames that follow.
    void setViewport(const engine::Viewport& viewport) { viewport_ = viewport; }
    void beginFrame();
    void endFrame();

    void triangles(std::span<const engine::Vertex> vertices) override;
    void picture(const std::string& path, engine::Box source, const std::array<engine::Point, 4>& corners,
                 float alpha) override;
    void text(const engine::Text& text, const engine::Transform& toContent, float alpha) override;
    void pushClip(engine::Box box) override;
    void popClip() override;
    // Decodes the pictures it lacks on worker threads, several at once; the textures are made here.
    void prepare(std::span<const std::string* const> paths) override;
    bool isOpaque(const std::string& path) const override;

    // Draws one object alone into a picture of its on-screen box, at one pixel per content unit.
    bool savePng(const engine::DisplayObject& object, const std::string& path);

private:
    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        bool opaque = false;
        std::uint64_t lastFrame = 0;
    };
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        double margin = 0;
        std::uint64_t lastFrame = 0;
    };
    struct Decoded {
        SDL_Surface* surface = nullptr;
        bool opaque = false;
    };
    static Decoded decode(const std::filesystem::path& file);
    const Picture* loadPicture(const std::string& path);
    std::optional<std::filesystem::path> fileOf(const std::string& path) const;
    // Keeps the decoded picture (or the failure to read it) under its path; frees the surface.
    Picture& store(const std::string& path, Decoded decoded);
    // A texture holding the surface's pixels: a spare of its size and layout if there is one.
    SDL_Texture* textureOf(SDL_Surface& surface);
    // Destroys the longest kept spares while pictures and spares together take more than `budget`,
    // or the spares alone more than a quarter of it.
    void trimSpares(std::size_t budget);
    // Drops the longest unused pictures, never one of this frame's, while they take more than `budget`.
    void evictBeyondBudget(std::size_t budget);
    SDL_FPoint toPixels(engine::Point point) const;
    void applyClip();

    SDL_Renderer* renderer_;
    const FolderAssets& assets_;
    const DesktopFiles& files_;
    const PangoText& text_;
    engine::Viewport viewport_;
    std::map<std::string, Picture> pictures_;
    std::map<std::string, CachedText> texts_;
    std::vector<SDL_Rect> clips_;
    std::uint64_t frame_ = 0;
    std::size_t pictureBudget_;
    std::size_t pictureBytes_ = 0;
    // Textures of pictures let go, kept within the budget to be filled again by a new picture of
    // their size: several times faster than a texture made anew, whose memory is first cleared
    // page by page.
    std::vector<SDL_Texture*> spares_;
    std::size_t spareBytes_ = 0;
    SDL_BlendMode premultiplied_;
};

}  // namespace velmoria::platform
