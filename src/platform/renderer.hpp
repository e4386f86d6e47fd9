// Drawing the engine's display list with SDL's OpenGL renderer: every picture, shape and text is
// drawn as textured or coloured triangles, so turned and scaled objects keep sub-pixel places.
#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "platform/assets.hpp"
#include "platform/files.hpp"
#include "platform/text.hpp"

namespace velmoria::platform {

// A box of a picture, in its pixels, that shows: opaque through and through as filtered (a pixel
// round it opaque too), to be drawn without blending, or not. A picture is drawn as its parts, so
// that what is clear in it costs nothing and what is opaque costs no blending.
struct PicturePart {
    SDL_Rect box{};
    bool opaque = false;
};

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
    void pictureWithin(const std::string& path, engine::Box source,
                       const std::array<engine::Point, 4>& corners, float alpha,
                       std::span<const engine::Box> within) override;
    void text(const engine::Text& text, const engine::Transform& toContent, float alpha) override;
    void pushClip(engine::Box box) override;
    void popClip() override;
    // Decodes the pictures it lacks on worker threads, several at once; the textures are made here.
    void prepare(std::span<const std::string* const> paths) override;
    bool isOpaque(const std::string& path) const override;
    std::optional<std::vector<engine::Box>> seeThroughParts(const std::string& path) const override;
    // Notes the pictures just off the screen, to be decoded ahead by `workAhead`.
    void expect(std::span<const std::string* const> paths) override;
    // Between frames, once the frame is shown: sends the expected pictures it lacks to the decode
    // workers, a couple at a time, and makes the textures of those decoded, a few a turn, while
    // they fit in the budget beside what the screen shows. True while any is still on its way.
    bool workAhead();
    // Whether the picture is loaded, its texture made.
    bool holds(const std::string& path) const;

    // Draws one object alone into a picture of its on-screen box, at one pixel per content unit.
    bool savePng(const engine::DisplayObject& object, const std::string& path);

private:
    struct Picture {
        SDL_Texture* texture = nullptr;
        // The texture's texels, and the picture's own columns and rows at their top left: a side
        // that is a power of two has one texel more, so that every texture is sampled alike.
        int width = 0;
        int height = 0;
        int columns = 0;
        int rows = 0;
        // In the picture's pixels: the boxes to draw (see `PicturePart`), and those that hold every
        // pixel less than opaque (a pixel more round each, as filtered).
        std::vector<PicturePart> parts;
        std::vector<SDL_Rect> seeThrough;
        bool opaque = false;
        std::uint64_t lastFrame = 0;
    };
    struct CachedText {
        SDL_Texture* texture = nullptr;
        // The text's pixels, and how far across and down its texture they reach (0 to 1).
        int width = 0;
        int height = 0;
        float right = 1;
        float bottom = 1;
        double margin = 0;
        std::uint64_t lastFrame = 0;
    };
    // A picture's pixels as its texture takes them: premultiplied unless opaque, widened as the
    // texture is, with the picture's own columns and rows.
    struct Decoded {
        SDL_Surface* surface = nullptr;
        bool opaque = false;
        int columns = 0;
        int rows = 0;
        std::vector<PicturePart> parts;
        std::vector<SDL_Rect> seeThrough;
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
    // Drops the longest unused pictures, never one of this frame's, while they take more than `budget`:
    // first those the screen does not hold, then those it expects, the farthest first.
    void evictBeyondBudget(std::size_t budget);
    // The picture that goes first of those, keeping the expected ones before `nearer`.
    std::map<std::string, Picture>::iterator firstToGo(std::size_t nearer);
    // Frees pictures for one of `bytes`, the expected one at `index`; false, freeing none, if
    // only pictures of this frame or nearer ones would make the room.
    bool makeRoom(std::size_t bytes, std::size_t index);
    // The bytes of the pictures that may go to make room for the expected one at `index`.
    std::size_t freeableFor(std::size_t index) const;
    SDL_FPoint toPixels(engine::Point point) const;
    // The box in the target's pixels, each side on the edge between pixels nearest it.
    SDL_Rect snapped(engine::Box box) const;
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
    // Every blended picture, text and shape is drawn premultiplied, shapes through a white
    // texture: one way of drawing for all of them, and one more for opaque pictures, is all the
    // software rasteriser has to compile.
    SDL_BlendMode premultiplied_;
    SDL_Texture* white_ = nullptr;
    // Whether a picture has been drawn without blending yet; see `warmOpaqueDrawing`.
    bool drewOpaque_ = false;
    void warmOpaqueDrawing();
    // Pictures just off the screen at its last frame, nearest first.
    std::vector<std::string> expected_;
    // Decoding ahead: the workers, started when first needed, and what they have been given.
    struct Ahead;
    std::unique_ptr<Ahead> ahead_;
    // Pictures given to the workers and not yet taken back, and those decoded waiting for textures.
    std::set<std::string> aheadPending_;
    std::vector<std::pair<std::string, Decoded>> aheadDecoded_;
    // Each picture's bytes once decoded, so that one too large for the budget is not decoded again.
    std::map<std::string, std::size_t> knownBytes_;
    // Whether this frame loaded a new screen's pictures.
    bool newScreen_ = false;
    // When decoding ahead may start: a little after the screen's first frame.
    Uint64 aheadFrom_ = 0;
};

}  // namespace velmoria::platform
