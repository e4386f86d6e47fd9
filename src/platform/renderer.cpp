// SDL drawing of the display list. Everything blended is blended premultiplied: texts come so from
// Cairo, pictures are made so as they are decoded, shapes are coloured so.
#include "platform/renderer.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <iostream>
#include <mutex>
#include <sstream>
#include <thread>

namespace velmoria::platform {

namespace {

// Whether every pixel of the surface is opaque by its layout: no alpha channel, no colour key, no
// palette (a palette may hold transparent entries).
bool isOpaqueSurface(const SDL_Surface& surface) {
    return surface.format->Amask == 0 && surface.format->palette == nullptr &&
           SDL_HasColorKey(const_cast<SDL_Surface*>(&surface)) == SDL_FALSE;
}

// The smallest box holding the points added, in whole pixels; empty if none was.
struct Extent {
    int left = INT_MAX;
    int top = INT_MAX;
    int right = INT_MIN;
    int bottom = INT_MIN;
    void add(int column, int row) {
        left = std::min(left, column);
        right = std::max(right, column);
        top = std::min(top, row);
        bottom = std::max(bottom, row);
    }
    // Grown by a pixel on every side, within the picture: a filtered sample reaches that far.
    SDL_Rect grown(int columns, int rows) const {
        if (left > right)
            return {0, 0, 0, 0};
        const int x = std::max(0, left - 1);
        const int y = std::max(0, top - 1);
        return {x, y, std::min(columns, right + 2) - x, std::min(rows, bottom + 2) - y};
    }
};

// Pictures are cut into cells this many pixels a side, each drawn blended, drawn opaque or left out.
constexpr int cellShift = 6;
constexpr int cellSide = 1 << cellShift;
// Of a cell: some pixel of it (or of the pixel round it, which a filtered sample reaches) shows, or
// is less than opaque.
constexpr Uint8 showsAny = 1;
constexpr Uint8 seeThroughAny = 2;

Uint8 cellFlagsOf(unsigned alpha) {
    return static_cast<Uint8>((alpha != 0 ? showsAny : 0) | (alpha != 255 ? seeThroughAny : 0));
}

// The cells' flags gathered into boxes: each row of cells in runs of one kind, and a run carried
// down while the rows below have the same run. Cells that show nothing give no box.
std::vector<PicturePart> partsOf(const std::vector<Uint8>& cells, int cellColumns, int cellRows, int columns,
                                 int rows) {
    struct Run {
        int from = 0;
        int to = 0;
        bool opaque = false;
        std::size_t part = 0;
    };
    std::vector<PicturePart> parts;
    std::vector<Run> above;
    for (int cellRow = 0; cellRow < cellRows; ++cellRow) {
        const int top = cellRow * cellSide;
        const int height = std::min(rows, top + cellSide) - top;
        std::vector<Run> runs;
        for (int from = 0; from < cellColumns;) {
            const Uint8 flags = cells[static_cast<std::size_t>(cellRow) * cellColumns + from];
            int to = from + 1;
            while (to < cellColumns && cells[static_cast<std::size_t>(cellRow) * cellColumns + to] == flags)
                ++to;
            if ((flags & showsAny) != 0) {
                const Run run{.from = from, .to = to, .opaque = (flags & seeThroughAny) == 0};
                const auto same = std::find_if(above.begin(), above.end(), [&](const Run& other) {
                    return other.from == run.from && other.to == run.to && other.opaque == run.opaque;
                });
                if (same != above.end()) {
                    parts[same->part].box.h += height;
                    runs.push_back(*same);
                } else {
                    const int left = from * cellSide;
                    parts.push_back(
                        {{left, top, std::min(columns, to * cellSide) - left, height}, run.opaque});
                    runs.push_back(run);
                    runs.back().part = parts.size() - 1;
                }
            }
            from = to;
        }
        above = std::move(runs);
    }
    return parts;
}

// Colours times their alpha, rounded, as premultiplied blending takes them. Notes the parts to draw
// and where the picture is less than opaque.
void premultiply(SDL_Surface& surface, std::vector<PicturePart>& parts,
                 std::vector<SDL_Rect>& seeThroughParts) {
    const int cellColumns = (surface.w + cellSide - 1) / cellSide;
    const int cellRows = (surface.h + cellSide - 1) / cellSide;
    std::vector<Uint8> cells(static_cast<std::size_t>(cellColumns) * cellRows, 0);
    std::vector<Uint8> rowFlags(static_cast<std::size_t>(cellColumns));
    Extent seeThrough;
    for (int row = 0; row < surface.h; ++row) {
        auto* line = static_cast<Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(row) * surface.pitch;
        for (int cell = 0; cell < cellColumns; ++cell) {
            const int from = cell * cellSide;
            const int to = std::min(surface.w, from + cellSide);
            // Most of a picture is opaque or clear throughout: its least and most alpha tell it.
            unsigned least = 255;
            unsigned most = 0;
            for (int column = from; column < to; ++column) {
                const unsigned alpha = line[column * 4 + 3];
                least = std::min(least, alpha);
                most = std::max(most, alpha);
            }
            rowFlags[static_cast<std::size_t>(cell)] =
                static_cast<Uint8>((most != 0 ? showsAny : 0) | (least != 255 ? seeThroughAny : 0));
            if (least == 255)
                continue;
            for (int column = from; column < to; ++column) {
                Uint8* pixel = line + static_cast<std::ptrdiff_t>(column) * 4;
                const unsigned alpha = pixel[3];
                if (alpha == 255)
                    continue;
                seeThrough.add(column, row);
                for (int channel = 0; channel < 3; ++channel)
                    pixel[channel] = static_cast<Uint8>((pixel[channel] * alpha + 127) / 255);
            }
        }
        // The pixels either side of a cell's edge belong to both cells, as filtering reads them.
        for (int cell = 1; cell < cellColumns; ++cell) {
            const int edge = cell * cellSide;
            rowFlags[static_cast<std::size_t>(cell)] |= cellFlagsOf(line[(edge - 1) * 4 + 3]);
            rowFlags[static_cast<std::size_t>(cell) - 1] |= cellFlagsOf(line[edge * 4 + 3]);
        }
        auto addTo = [&](int cellRow) {
            Uint8* cellLine = cells.data() + static_cast<std::ptrdiff_t>(cellRow) * cellColumns;
            for (int cell = 0; cell < cellColumns; ++cell)
                cellLine[cell] |= rowFlags[static_cast<std::size_t>(cell)];
        };
        const int cellRow = row >> cellShift;
        addTo(cellRow);
        if (row % cellSide == 0 && cellRow > 0)
            addTo(cellRow - 1);
        if ((row + 1) % cellSide == 0 && row + 1 < surface.h)
            addTo(cellRow + 1);
    }
    parts = partsOf(cells, cellColumns, cellRows, surface.w, surface.h);
    // What lower pictures may show through: the boxes of the cells that are not opaque, each cut
    // to the box around every pixel less than opaque.
    const SDL_Rect translucent = seeThrough.grown(surface.w, surface.h);
    seeThroughParts.clear();
    if (translucent.w == 0)
        return;
    for (Uint8& flags : cells) flags = (flags & showsAny) != 0 && (flags & seeThroughAny) == 0 ? 0 : showsAny;
    for (const PicturePart& part : partsOf(cells, cellColumns, cellRows, surface.w, surface.h)) {
        SDL_Rect inside;
        if (SDL_IntersectRect(&part.box, &translucent, &inside) == SDL_TRUE)
            seeThroughParts.push_back(inside);
    }
}

// The software rasteriser compiles a way of drawing for each kind of texture it samples, and a
// side that is a power of two is a kind of its own: such a side is given one texel more, a copy of
// the last, so that every picture and text is sampled alike and drawn as before.
int textureSide(int side) {
    while (side > 0 && (side & (side - 1)) == 0) ++side;
    return side;
}

// Copies a picture's pixels into the top-left of a texture's, and fills the texels beyond its
// columns and rows with copies of its last column and row.
void copyWidened(const Uint8* from, int fromPitch, int columns, int rows, Uint8* to, int toPitch, int width,
                 int height) {
    if (columns <= 0 || rows <= 0)
        return;
    for (int row = 0; row < height; ++row) {
        const auto* source = from + static_cast<std::ptrdiff_t>(std::min(row, rows - 1)) * fromPitch;
        auto* line = reinterpret_cast<Uint32*>(to + static_cast<std::ptrdiff_t>(row) * toPitch);
        std::memcpy(line, source, static_cast<std::size_t>(columns) * 4);
        std::fill(line + columns, line + width, line[columns - 1]);
    }
}

// A small texture of one colour (texels as the bytes red, green, blue, alpha read in memory), to
// draw shapes and single texels through; three texels a side, no power of two, as every texture
// (see `textureSide`).
SDL_Texture* solidTexture(SDL_Renderer* renderer, Uint32 texel, SDL_BlendMode blending) {
    constexpr int side = 3;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, side, side);
    if (texture == nullptr)
        return nullptr;
    const std::vector<Uint32> texels(static_cast<std::size_t>(side) * side, texel);
    SDL_UpdateTexture(texture, nullptr, texels.data(), side * 4);
    SDL_SetTextureBlendMode(texture, blending);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

}  // namespace

// A picture file decoded into the layout textures are made from, so that making the texture is a
// plain copy; no surface if it cannot be read. Every picture has the one layout, bytes red, green,
// blue, alpha, the order OpenGL keeps textures in: any other order is rearranged pixel by pixel on
// the game's thread as the texture is made, which costs several times the copy. A picture whose
// pixels are all opaque (a room's photograph, whatever its file's layout) is marked so, to be drawn
// without blending; any other is premultiplied, to be blended as texts and shapes are. Its surface
// is a texel wider or taller where a side is a power of two (see `textureSide`).
SdlRenderer::Decoded SdlRenderer::decode(const std::filesystem::path& file) {
    SDL_Surface* decoded = IMG_Load(file.c_str());
    if (decoded == nullptr)
        return {};
    const bool opaqueByLayout = isOpaqueSurface(*decoded);
    if (decoded->format->format != SDL_PIXELFORMAT_ABGR8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(decoded);
        decoded = converted;
    }
    if (decoded == nullptr)
        return {};
    Decoded result{.columns = decoded->w, .rows = decoded->h};
    result.parts = {{{0, 0, result.columns, result.rows}, true}};
    result.opaque = opaqueByLayout;
    if (!opaqueByLayout) {
        premultiply(*decoded, result.parts, result.seeThrough);
        result.opaque = result.seeThrough.empty();
    }
    if (textureSide(result.columns) != result.columns || textureSide(result.rows) != result.rows) {
        SDL_Surface* widened = SDL_CreateRGBSurfaceWithFormat(
            0, textureSide(result.columns), textureSide(result.rows), 32, SDL_PIXELFORMAT_ABGR8888);
        if (widened != nullptr)
            copyWidened(static_cast<const Uint8*>(decoded->pixels), decoded->pitch, result.columns,
                        result.rows, static_cast<Uint8*>(widened->pixels), widened->pitch, widened->w,
                        widened->h);
        SDL_FreeSurface(decoded);
        if (widened == nullptr)
            return {};
        decoded = widened;
    }
    result.surface = decoded;
    return result;
}

// Workers that decode the pictures just off the screen while the game goes on; the textures are
// made on the game's thread, which owns the renderer.
struct SdlRenderer::Ahead {
    std::mutex mutex;
    std::condition_variable work;
    std::deque<std::pair<std::string, std::filesystem::path>> queue;
    std::vector<std::pair<std::string, Decoded>> done;
    bool stopping = false;
    std::vector<SDL_Thread*> threads;

    void run() {
        for (;;) {
            std::pair<std::string, std::filesystem::path> job;
            {
                std::unique_lock lock(mutex);
                work.wait(lock, [&] { return stopping || !queue.empty(); });
                if (stopping)
                    return;
                job = std::move(queue.front());
                queue.pop_front();
            }
            const Decoded decoded = decode(job.second);
            const std::scoped_lock lock(mutex);
            done.emplace_back(std::move(job.first), decoded);
        }
    }
};

namespace {

// Pictures decoded ahead at once, each as much memory again as its texture: two of the map's
// pieces are 30 MB.
constexpr std::size_t aheadAtOnce = 2;
// A turn makes one texture ahead, and more while it has taken less than this.
constexpr Uint64 aheadMilliseconds = 4;
// Decoding ahead starts this long after a new screen comes in.
constexpr Uint64 aheadSettle = 500;

// Blending onto the capture's transparent ground leaves every colour multiplied by its coverage;
// a PNG wants the colour itself.
void unpremultiply(SDL_Surface& surface) {
    for (int row = 0; row < surface.h; ++row) {
        auto* pixel = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) +
                                                static_cast<std::ptrdiff_t>(row) * surface.pitch);
        for (int column = 0; column < surface.w; ++column, ++pixel) {
            const Uint32 alpha = *pixel >> 24;
            if (alpha == 0 || alpha == 255)
                continue;
            auto channel = [&](int shift) {
                const Uint32 value = ((*pixel >> shift) & 0xFF) * 255 / alpha;
                return (value > 255 ? 255U : value) << shift;
            };
            *pixel = (alpha << 24) | channel(16) | channel(8) | channel(0);
        }
    }
}

std::size_t bytesOf(SDL_Texture* texture) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    return static_cast<std::size_t>(width) * height * 4;
}

Uint8 toByte(double value) {
    return static_cast<Uint8>(std::clamp(std::lround(value * 255.0), 0L, 255L));
}

std::string textKey(const engine::Text& text, double scale) {
    const engine::TextStyle& style = text.style();
    std::ostringstream key;
    auto color = [&](const engine::Color& c) {
        key << c.red << ',' << c.green << ',' << c.blue << ',' << c.alpha << ';';
    };
    key << style.font << '|' << style.fontSize << '|' << style.width << '|' << static_cast<int>(style.align)
        << '|' << scale << '|' << style.fill.isGradient << static_cast<int>(style.fill.direction);
    color(style.fill.from);
    color(style.fill.to);
    if (style.emboss) {
        color(style.emboss->highlight);
        color(style.emboss->shadow);
    }
    key << '|' << text.text();
    return key.str();
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const FolderAssets& assets, const DesktopFiles& files,
                         const PangoText& text, std::size_t pictureBudget)
    : renderer_(renderer), assets_(assets), files_(files), text_(text), pictureBudget_(pictureBudget) {
    premultiplied_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SdlRenderer::~SdlRenderer() {
    if (ahead_) {
        {
            const std::scoped_lock lock(ahead_->mutex);
            ahead_->stopping = true;
        }
        ahead_->work.notify_all();
        for (SDL_Thread* thread : ahead_->threads) SDL_WaitThread(thread, nullptr);
        for (auto& [path, decoded] : ahead_->done) SDL_FreeSurface(decoded.surface);
    }
    for (auto& [path, decoded] : aheadDecoded_) SDL_FreeSurface(decoded.surface);
    for (SDL_Texture* spare : spares_) SDL_DestroyTexture(spare);
    for (auto& [path, picture] : pictures_)
        if (picture.texture != nullptr)
            SDL_DestroyTexture(picture.texture);
    for (auto& [key, cached] : texts_) SDL_DestroyTexture(cached.texture);
    if (white_ != nullptr)
        SDL_DestroyTexture(white_);
}

void SdlRenderer::beginFrame() {
    ++frame_;
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::endFrame() {
    evictBeyondBudget(pictureBudget_);
    // Texts unused for a few seconds give their textures back.
    for (auto entry = texts_.begin(); entry != texts_.end();) {
        if (frame_ - entry->second.lastFrame > 300) {
            SDL_DestroyTexture(entry->second.texture);
            entry = texts_.erase(entry);
        } else {
            ++entry;
        }
    }
}

namespace {

std::size_t indexIn(const std::vector<std::string>& paths, const std::string& path) {
    return static_cast<std::size_t>(std::find(paths.begin(), paths.end(), path) - paths.begin());
}

}  // namespace

std::map<std::string, SdlRenderer::Picture>::iterator SdlRenderer::firstToGo(std::size_t nearer) {
    auto first = pictures_.end();
    std::size_t firstIndex = 0;
    for (auto entry = pictures_.begin(); entry != pictures_.end(); ++entry) {
        if (entry->second.texture == nullptr || entry->second.lastFrame >= frame_)
            continue;
        const std::size_t index = indexIn(expected_, entry->first);
        const bool isExpected = index < expected_.size();
        if (isExpected && index < nearer)
            continue;
        if (first == pictures_.end())
            first = entry, firstIndex = index;
        else if (const bool firstExpected = firstIndex < expected_.size(); isExpected != firstExpected) {
            if (!isExpected)
                first = entry, firstIndex = index;
        } else if (isExpected ? index > firstIndex : entry->second.lastFrame < first->second.lastFrame) {
            first = entry, firstIndex = index;
        }
    }
    return first;
}

void SdlRenderer::evictBeyondBudget(std::size_t budget) {
    while (pictureBytes_ > budget) {
        auto first = firstToGo(0);
        if (first == pictures_.end())
            break;  // everything is on screen now
        pictureBytes_ -= static_cast<std::size_t>(first->second.width) * first->second.height * 4;
        spares_.push_back(first->second.texture);
        spareBytes_ += bytesOf(first->second.texture);
        pictures_.erase(first);
    }
    trimSpares(pictureBudget_);
}

std::size_t SdlRenderer::freeableFor(std::size_t index) const {
    std::size_t freeable = 0;
    for (const auto& [path, picture] : pictures_)
        if (picture.texture != nullptr && picture.lastFrame < frame_ && indexIn(expected_, path) > index)
            freeable += static_cast<std::size_t>(picture.width) * picture.height * 4;
    return freeable;
}

bool SdlRenderer::makeRoom(std::size_t bytes, std::size_t index) {
    if (pictureBytes_ + bytes > pictureBudget_ + freeableFor(index))
        return false;
    while (pictureBytes_ + bytes > pictureBudget_) {
        auto first = firstToGo(index + 1);
        pictureBytes_ -= static_cast<std::size_t>(first->second.width) * first->second.height * 4;
        spares_.push_back(first->second.texture);
        spareBytes_ += bytesOf(first->second.texture);
        pictures_.erase(first);
    }
    return true;
}

SDL_FPoint SdlRenderer::toPixels(engine::Point point) const {
    engine::Point pixel = viewport_.toPixels(point);
    return {static_cast<float>(pixel.x), static_cast<float>(pixel.y)};
}

void SdlRenderer::triangles(std::span<const engine::Vertex> vertices) {
    // Shapes take the colour of their vertices from a white texture, premultiplied, drawn as a
    // blended picture is: a way of drawing of their own would be one more to compile.
    if (white_ == nullptr) {
        white_ = solidTexture(renderer_, 0xFFFFFFFF, premultiplied_);
        if (white_ == nullptr)
            return;
    }
    std::vector<SDL_Vertex> converted;
    converted.reserve(vertices.size());
    for (const engine::Vertex& vertex : vertices) {
        const double alpha = std::clamp(static_cast<double>(vertex.color.alpha), 0.0, 1.0);
        converted.push_back({toPixels(vertex.position),
                             {toByte(vertex.color.red * alpha), toByte(vertex.color.green * alpha),
                              toByte(vertex.color.blue * alpha), toByte(alpha)},
                             {0.5F, 0.5F}});  // the middle texel, wholly white
    }
    SDL_RenderGeometry(renderer_, white_, converted.data(), static_cast<int>(converted.size()), nullptr, 0);
}

std::optional<std::filesystem::path> SdlRenderer::fileOf(const std::string& path) const {
    if (auto saved = engine::savedPictureOf(path))
        return files_.pathOf(saved->first, saved->second);
    return assets_.locate(path);
}

SDL_Texture* SdlRenderer::textureOf(SDL_Surface& surface) {
    for (auto spare = spares_.begin(); spare != spares_.end(); ++spare) {
        Uint32 layout = 0;
        int width = 0;
        int height = 0;
        SDL_QueryTexture(*spare, &layout, nullptr, &width, &height);
        if (layout != surface.format->format || width != surface.w || height != surface.h)
            continue;
        SDL_Texture* texture = *spare;
        spares_.erase(spare);
        spareBytes_ -= bytesOf(texture);
        if (SDL_UpdateTexture(texture, nullptr, surface.pixels, surface.pitch) == 0)
            return texture;
        SDL_DestroyTexture(texture);
        break;
    }
    return SDL_CreateTextureFromSurface(renderer_, &surface);
}

void SdlRenderer::trimSpares(std::size_t budget) {
    // A quarter of the budget keeps a new screen's largest pictures (a room and an overlay) in
    // spares, and no more memory than that is held beyond what the pictures need.
    while (!spares_.empty() && (pictureBytes_ + spareBytes_ > budget || spareBytes_ > budget / 4)) {
        spareBytes_ -= bytesOf(spares_.front());
        SDL_DestroyTexture(spares_.front());
        spares_.erase(spares_.begin());
    }
}

SdlRenderer::Picture& SdlRenderer::store(const std::string& path, Decoded decoded) {
    Picture picture;
    if (decoded.surface != nullptr) {
        picture.opaque = decoded.opaque;
        picture.columns = decoded.columns;
        picture.rows = decoded.rows;
        picture.parts = std::move(decoded.parts);
        picture.seeThrough = std::move(decoded.seeThrough);
        picture.texture = textureOf(*decoded.surface);
        SDL_FreeSurface(decoded.surface);
    }
    if (picture.texture != nullptr) {
        SDL_QueryTexture(picture.texture, nullptr, nullptr, &picture.width, &picture.height);
        pictureBytes_ += static_cast<std::size_t>(picture.width) * picture.height * 4;
        trimSpares(pictureBudget_);
        SDL_SetTextureBlendMode(picture.texture, premultiplied_);
        SDL_SetTextureScaleMode(picture.texture, SDL_ScaleModeLinear);
    } else {
        std::cerr << "velmoria2: cannot read picture " << path << ": " << IMG_GetError() << '\n';
    }
    picture.lastFrame = frame_;
    return pictures_[path] = picture;
}

const SdlRenderer::Picture* SdlRenderer::loadPicture(const std::string& path) {
    auto found = pictures_.find(path);
    if (found != pictures_.end()) {
        found->second.lastFrame = frame_;
        return found->second.texture != nullptr ? &found->second : nullptr;
    }
    const std::optional<std::filesystem::path> file = fileOf(path);
    const Picture& stored = store(path, file ? decode(*file) : Decoded{});
    return stored.texture != nullptr ? &stored : nullptr;
}

void SdlRenderer::prepare(std::span<const std::string* const> paths) {
    std::vector<std::pair<const std::string*, std::filesystem::path>> lacking;
    for (const std::string* path : paths) {
        if (auto found = pictures_.find(*path); found != pictures_.end()) {
            found->second.lastFrame = frame_;  // in this frame: kept while the new ones come in
            continue;
        }
        if (std::any_of(lacking.begin(), lacking.end(),
                        [path](const auto& entry) { return *entry.first == *path; }))
            continue;
        if (auto file = fileOf(*path))
            lacking.emplace_back(path, std::move(*file));
    }
    if (lacking.size() < 2)
        return;  // one picture is read where it is drawn
    // A new screen: what the last one expected is not wanted now, and its memory is.
    newScreen_ = true;
    aheadFrom_ = SDL_GetTicks64() + aheadSettle;
    if (ahead_) {
        const std::scoped_lock lock(ahead_->mutex);
        for (const auto& [path, file] : ahead_->queue) aheadPending_.erase(path);
        ahead_->queue.clear();
        for (auto& [path, decoded] : ahead_->done) {
            aheadPending_.erase(path);
            SDL_FreeSurface(decoded.surface);
        }
        ahead_->done.clear();
    }
    for (auto& [path, decoded] : aheadDecoded_) SDL_FreeSurface(decoded.surface);
    aheadDecoded_.clear();
    // Many new pictures are a new screen: half the budget is cleared for it first, of pictures it
    // does not show, so that the last screen's and this one's are never all held at once; their
    // textures stay as spares, within the budget, for new pictures of their size.
    evictBeyondBudget(pictureBudget_ / 2);
    // Decoding is most of the cost of a new picture and needs nothing of the renderer's, so
    // workers take the pictures in turn, and this thread, which owns the renderer, makes each
    // texture as soon as its picture is ready, while the others are still being decoded.
    const std::size_t workers = std::min<std::size_t>(
        lacking.size(), std::max(1U, std::min(4U, std::thread::hardware_concurrency())));
    std::vector<Decoded> surfaces(lacking.size());
    std::vector<std::size_t> ready;
    std::size_t next = 0;
    std::mutex mutex;
    std::condition_variable decoded;
    // SDL's own threads, since SDL keeps per-thread state (its error text) that only they free.
    // A worker starts no new picture while a decoded one still waits for its texture: the texture
    // is made faster than a picture is decoded, and every decoded picture held is a screen's worth
    // of memory held twice over, as picture and as texture.
    std::condition_variable taken;
    bool threaded = true;
    auto decodeInTurn = [&] {
        for (;;) {
            std::size_t mine = 0;
            {
                std::unique_lock lock(mutex);
                taken.wait(lock, [&] { return !threaded || ready.empty(); });
                if (next == lacking.size())
                    return;
                mine = next++;
            }
            Decoded surface = decode(lacking[mine].second);
            const std::scoped_lock lock(mutex);
            surfaces[mine] = surface;
            ready.push_back(mine);
            decoded.notify_one();
        }
    };
    using Work = decltype(decodeInTurn);
    std::vector<SDL_Thread*> threads;
    for (std::size_t worker = 0; worker < workers; ++worker)
        threads.push_back(SDL_CreateThread([](void* work) { return (*static_cast<Work*>(work))(), 0; },
                                           "decoder", &decodeInTurn));
    if (std::none_of(threads.begin(), threads.end(), [](SDL_Thread* thread) { return thread != nullptr; })) {
        threaded = false;
        decodeInTurn();  // no thread to be had: decode them here
    }
    for (std::size_t stored = 0; stored < lacking.size(); ++stored) {
        std::size_t index = 0;
        {
            std::unique_lock lock(mutex);
            decoded.wait(lock, [&] { return !ready.empty(); });
            index = ready.back();
            ready.pop_back();
        }
        taken.notify_all();  // every worker waiting may go on, or find nothing left and end
        store(*lacking[index].first, surfaces[index]);
        evictBeyondBudget(pictureBudget_);  // the last screen's pictures make way as these arrive
    }
    for (SDL_Thread* thread : threads) SDL_WaitThread(thread, nullptr);
}

void SdlRenderer::expect(std::span<const std::string* const> paths) {
    expected_.clear();
    for (const std::string* path : paths)
        if (std::find(expected_.begin(), expected_.end(), *path) == expected_.end())
            expected_.push_back(*path);
}

// The first opaque picture drawn costs the software rasteriser the compiling of its way of drawing,
// a few tens of milliseconds. A first screen that shows nothing opaque (the splash) would leave
// that to the first frame of the screen after it: instead, once two frames have been shown and
// none drew an opaque picture, a black texel is drawn without blending into the frame to come,
// whose clearing overwrites it. Never after the first frame, which is to come as soon as it can.
void SdlRenderer::warmOpaqueDrawing() {
    if (drewOpaque_ || frame_ < 2)
        return;
    drewOpaque_ = true;
    SDL_Texture* black = solidTexture(renderer_, 0xFF000000, SDL_BLENDMODE_NONE);
    if (black == nullptr)
        return;
    const SDL_Color opaque{255, 255, 255, 255};
    const SDL_Vertex texel[3] = {
        {{0, 0}, opaque, {0.5F, 0.5F}}, {{2, 0}, opaque, {0.5F, 0.5F}}, {{0, 2}, opaque, {0.5F, 0.5F}}};
    SDL_RenderGeometry(renderer_, black, texel, 3, nullptr, 0);
    SDL_RenderFlush(renderer_);
    SDL_DestroyTexture(black);
}

bool SdlRenderer::workAhead() {
    warmOpaqueDrawing();
    if (ahead_) {
        std::vector<std::pair<std::string, Decoded>> done;
        {
            const std::scoped_lock lock(ahead_->mutex);
            done.swap(ahead_->done);
        }
        for (auto& entry : done) {
            aheadPending_.erase(entry.first);
            aheadDecoded_.push_back(std::move(entry));
        }
    }
    // The turn that loaded a new screen has spent its time already.
    const bool mayMake = !newScreen_;
    newScreen_ = false;
    const Uint64 begun = SDL_GetTicks64();
    bool madeOne = false;
    while (mayMake && !aheadDecoded_.empty() && (!madeOne || SDL_GetTicks64() - begun < aheadMilliseconds)) {
        auto [path, decoded] = aheadDecoded_.front();
        aheadDecoded_.erase(aheadDecoded_.begin());
        const std::size_t index = indexIn(expected_, path);
        std::size_t bytes = 0;
        if (decoded.surface != nullptr)
            bytes = knownBytes_[path] = static_cast<std::size_t>(decoded.surface->w) * decoded.surface->h * 4;
        // One the screen no longer expects, or has loaded itself, or that has no room, goes unused.
        if (index == expected_.size() || pictures_.contains(path) || !makeRoom(bytes, index)) {
            SDL_FreeSurface(decoded.surface);
            continue;
        }
        store(path, decoded);
        madeOne = true;
    }
    // A new screen settles first: a scene left at once (passed through, or its own first frames
    // still coming) would only have its next one's decoding slowed by these.
    if (SDL_GetTicks64() < aheadFrom_)
        return !expected_.empty();
    std::size_t underWay = aheadPending_.size() + aheadDecoded_.size();
    for (std::size_t index = 0; index < expected_.size() && underWay < aheadAtOnce; ++index) {
        const std::string& path = expected_[index];
        if (pictures_.contains(path) || aheadPending_.contains(path) ||
            std::any_of(aheadDecoded_.begin(), aheadDecoded_.end(),
                        [&](const auto& entry) { return entry.first == path; }))
            continue;
        // One known to be too large for the room there is is not decoded again while that lasts.
        if (auto known = knownBytes_.find(path);
            known != knownBytes_.end() && pictureBytes_ + known->second > pictureBudget_ + freeableFor(index))
            continue;
        std::optional<std::filesystem::path> file = fileOf(path);
        if (!file)
            continue;
        if (!ahead_) {
            ahead_ = std::make_unique<Ahead>();
            for (std::size_t worker = 0; worker < aheadAtOnce; ++worker)
                if (SDL_Thread* thread =
                        SDL_CreateThread([](void* ahead) { return static_cast<Ahead*>(ahead)->run(), 0; },
                                         "ahead", ahead_.get()))
                    ahead_->threads.push_back(thread);
        }
        if (ahead_->threads.empty())
            break;  // no thread to be had: pictures are loaded as they come into view
        {
            const std::scoped_lock lock(ahead_->mutex);
            ahead_->queue.emplace_back(path, std::move(*file));
        }
        ahead_->work.notify_one();
        aheadPending_.insert(path);
        ++underWay;
    }
    return underWay > 0;
}

bool SdlRenderer::holds(const std::string& path) const {
    auto found = pictures_.find(path);
    return found != pictures_.end() && found->second.texture != nullptr;
}

bool SdlRenderer::isOpaque(const std::string& path) const {
    auto found = pictures_.find(path);
    return found != pictures_.end() && found->second.texture != nullptr && found->second.opaque;
}

std::optional<std::vector<engine::Box>> SdlRenderer::seeThroughParts(const std::string& path) const {
    auto found = pictures_.find(path);
    if (found == pictures_.end() || found->second.texture == nullptr)
        return std::nullopt;
    const Picture& picture = found->second;
    std::vector<engine::Box> parts;
    for (const SDL_Rect& part : picture.seeThrough)
        parts.push_back(
            {static_cast<double>(part.x) / picture.columns, static_cast<double>(part.y) / picture.rows,
             static_cast<double>(part.w) / picture.columns, static_cast<double>(part.h) / picture.rows});
    return parts;
}

void SdlRenderer::picture(const std::string& path, engine::Box source,
                          const std::array<engine::Point, 4>& corners, float alpha) {
    pictureWithin(path, source, corners, alpha, {});
}

void SdlRenderer::pictureWithin(const std::string& path, engine::Box source,
                                const std::array<engine::Point, 4>& corners, float alpha,
                                std::span<const engine::Box> within) {
    const Picture* loaded = loadPicture(path);
    if (loaded == nullptr)
        return;
    if (source.width < 0)
        source = {0, 0, static_cast<double>(loaded->columns), static_cast<double>(loaded->rows)};
    // The picture is drawn as its parts that fall in the source: what is clear would blend nothing
    // yet cost as much as any pixel, and what is opaque needs no blending, which is most of a
    // software renderer's cost of a pixel. The corners move with each part, turned or not.
    auto at = [&](double x, double y) {
        const double across = (x - source.x) / source.width;
        const double down = (y - source.y) / source.height;
        const engine::Point point{
            corners[0].x + (corners[1].x - corners[0].x) * across + (corners[3].x - corners[0].x) * down,
            corners[0].y + (corners[1].y - corners[0].y) * across + (corners[3].y - corners[0].y) * down};
        return toPixels(point);
    };
    auto u = [&](double x) { return static_cast<float>(x / loaded->width); };
    auto v = [&](double y) { return static_cast<float>(y / loaded->height); };
    // Premultiplied pixels fade by scaling every channel alike; a faded picture blends throughout.
    const Uint8 fade = toByte(alpha);
    const SDL_Color color{fade, fade, fade, fade};
    struct Batch {
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    // Drawn within boxes, an upright picture is drawn as its parts cut to each box, in the
    // picture's pixels. A box's sides are first put on the nearest edge between the screen's
    // pixels, which leaves every pixel it holds in it, and boxes that meet share their edge: no
    // pixel is drawn twice nor left out between them. A turned one is drawn once each box, clipped.
    std::vector<engine::Box> boxes{source};
    const bool upright = corners[0].y == corners[1].y && corners[0].x == corners[3].x;
    if (!within.empty() && !upright) {
        for (const engine::Box& box : within) {
            const SDL_Rect clip = snapped(box);
            SDL_Rect inside = clip;
            if (!clips_.empty() && SDL_IntersectRect(&clip, &clips_.back(), &inside) == SDL_FALSE)
                continue;
            SDL_RenderSetClipRect(renderer_, &inside);
            pictureWithin(path, source, corners, alpha, {});
        }
        applyClip();
        return;
    }
    if (!within.empty()) {
        const SDL_FPoint origin = toPixels(corners[0]);
        const SDL_FPoint across = toPixels(corners[1]);
        const SDL_FPoint down = toPixels(corners[3]);
        auto sourceX = [&](double pixel) {
            return source.x + (pixel - origin.x) / (across.x - origin.x) * source.width;
        };
        auto sourceY = [&](double pixel) {
            return source.y + (pixel - origin.y) / (down.y - origin.y) * source.height;
        };
        boxes.clear();
        for (const engine::Box& box : within) {
            const SDL_Rect pixels = snapped(box);
            const double x0 = sourceX(pixels.x);
            const double x1 = sourceX(pixels.x + pixels.w);
            const double y0 = sourceY(pixels.y);
            const double y1 = sourceY(pixels.y + pixels.h);
            boxes.push_back({std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)});
        }
    }
    Batch opaque;
    Batch blended;
    for (const PicturePart& part : loaded->parts)
        for (const engine::Box& box : boxes) {
            const double left = std::max({source.x, box.x, static_cast<double>(part.box.x)});
            const double top = std::max({source.y, box.y, static_cast<double>(part.box.y)});
            const double right = std::min(
                {source.x + source.width, box.x + box.width, static_cast<double>(part.box.x + part.box.w)});
            const double bottom = std::min(
                {source.y + source.height, box.y + box.height, static_cast<double>(part.box.y + part.box.h)});
            if (right <= left || bottom <= top)
                continue;
            Batch& batch = part.opaque && fade == 255 ? opaque : blended;
            const int first = static_cast<int>(batch.vertices.size());
            batch.vertices.push_back({at(left, top), color, {u(left), v(top)}});
            batch.vertices.push_back({at(right, top), color, {u(right), v(top)}});
            batch.vertices.push_back({at(right, bottom), color, {u(right), v(bottom)}});
            batch.vertices.push_back({at(left, bottom), color, {u(left), v(bottom)}});
            for (const int corner : {0, 1, 2, 0, 2, 3}) batch.indices.push_back(first + corner);
        }
    auto draw = [&](const Batch& batch, SDL_BlendMode blending) {
        if (batch.vertices.empty())
            return;
        SDL_SetTextureBlendMode(loaded->texture, blending);
        SDL_RenderGeometry(renderer_, loaded->texture, batch.vertices.data(),
                           static_cast<int>(batch.vertices.size()), batch.indices.data(),
                           static_cast<int>(batch.indices.size()));
    };
    drewOpaque_ = drewOpaque_ || !opaque.vertices.empty();
    draw(opaque, SDL_BLENDMODE_NONE);
    draw(blended, premultiplied_);
}

void SdlRenderer::text(const engine::Text& text, const engine::Transform& toContent, float alpha) {
    if (text.text().empty())
        return;
    // Rendered at the window's own pixel density, so text stays sharp at any window size.
    double scale = std::max(0.25, viewport_.scale * std::sqrt(std::abs(toContent.determinant())));
    scale = std::round(scale * 8) / 8;
    std::string key = textKey(text, scale);
    auto found = texts_.find(key);
    if (found == texts_.end()) {
        TextPixels pixels = text_.render(text.text(), text.style(), scale);
        const int width = textureSide(pixels.width);
        const int height = textureSide(pixels.height);
        SDL_Texture* texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
        if (texture == nullptr)
            return;
        if (width == pixels.width && height == pixels.height) {
            SDL_UpdateTexture(texture, nullptr, pixels.pixels.data(), pixels.stride);
        } else {
            std::vector<Uint8> widened(static_cast<std::size_t>(width) * height * 4);
            copyWidened(pixels.pixels.data(), pixels.stride, pixels.width, pixels.height, widened.data(),
                        width * 4, width, height);
            SDL_UpdateTexture(texture, nullptr, widened.data(), width * 4);
        }
        SDL_SetTextureBlendMode(texture, premultiplied_);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        const CachedText made{.texture = texture,
                              .width = pixels.width,
                              .height = pixels.height,
                              .right = static_cast<float>(pixels.width) / static_cast<float>(width),
                              .bottom = static_cast<float>(pixels.height) / static_cast<float>(height),
                              .margin = pixels.margin,
                              .lastFrame = frame_};
        found = texts_.emplace(key, made).first;
    }
    CachedText& cached = found->second;
    cached.lastFrame = frame_;
    engine::Box box = text.localBox();
    double margin = cached.margin;
    double width = cached.width / scale;
    double height = cached.height / scale;
    double left = box.x - margin;
    double top = box.y - margin;
    // Premultiplied pixels fade by scaling every channel alike.
    Uint8 fade = toByte(alpha);
    SDL_Color color{fade, fade, fade, fade};
    SDL_Vertex vertices[4] = {
        {toPixels(toContent.apply({left, top})), color, {0, 0}},
        {toPixels(toContent.apply({left + width, top})), color, {cached.right, 0}},
        {toPixels(toContent.apply({left + width, top + height})), color, {cached.right, cached.bottom}},
        {toPixels(toContent.apply({left, top + height})), color, {0, cached.bottom}},
    };
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, cached.texture, vertices, 4, indices, 6);
}

void SdlRenderer::applyClip() {
    if (clips_.empty())
        SDL_RenderSetClipRect(renderer_, nullptr);
    else
        SDL_RenderSetClipRect(renderer_, &clips_.back());
}

SDL_Rect SdlRenderer::snapped(engine::Box box) const {
    const SDL_FPoint topLeft = toPixels({box.x, box.y});
    const SDL_FPoint bottomRight = toPixels({box.x + box.width, box.y + box.height});
    const int left = static_cast<int>(std::lround(topLeft.x));
    const int top = static_cast<int>(std::lround(topLeft.y));
    return {left, top, static_cast<int>(std::lround(bottomRight.x)) - left,
            static_cast<int>(std::lround(bottomRight.y)) - top};
}

void SdlRenderer::pushClip(engine::Box box) {
    SDL_FPoint topLeft = toPixels({box.x, box.y});
    SDL_FPoint bottomRight = toPixels({box.x + box.width, box.y + box.height});
    // Every pixel the box touches, so that a picture clipped to what a cover leaves meets the
    // cover with no row between them.
    const int left = static_cast<int>(std::floor(topLeft.x));
    const int top = static_cast<int>(std::floor(topLeft.y));
    SDL_Rect rectangle{left, top, static_cast<int>(std::ceil(bottomRight.x)) - left,
                       static_cast<int>(std::ceil(bottomRight.y)) - top};
    if (!clips_.empty()) {
        SDL_Rect both;
        if (SDL_IntersectRect(&rectangle, &clips_.back(), &both) == SDL_FALSE)
            both = {0, 0, 0, 0};
        rectangle = both;
    }
    clips_.push_back(rectangle);
    applyClip();
}

void SdlRenderer::popClip() {
    if (!clips_.empty())
        clips_.pop_back();
    applyClip();
}

bool SdlRenderer::savePng(const engine::DisplayObject& object, const std::string& path) {
    std::optional<engine::Box> bounds = engine::contentBounds(object);
    if (!bounds || bounds->width < 1 || bounds->height < 1)
        return false;
    // At the screen's own density, so that a capture on a sharp screen is as sharp as the screen.
    const double scale = viewport_.scale > 0 ? viewport_.scale : 1;
    int width = static_cast<int>(std::ceil(bounds->width * scale));
    int height = static_cast<int>(std::ceil(bounds->height * scale));
    SDL_Texture* target =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (target == nullptr)
        return false;
    SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer_);
    engine::Viewport previousViewport = viewport_;
    auto previousClips = clips_;
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    viewport_ = engine::Viewport{};
    viewport_.scale = scale;
    viewport_.visible = *bounds;
    clips_.clear();
    applyClip();
    engine::Transform parent =
        object.parent() != nullptr ? object.parent()->contentTransform() : engine::Transform{};
    engine::drawObject(*this, object, parent, 1);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    bool saved = surface != nullptr && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                                            surface->pixels, surface->pitch) == 0;
    if (saved) {
        unpremultiply(*surface);
        saved = IMG_SavePNG(surface, path.c_str()) == 0;
    }
    if (surface != nullptr)
        SDL_FreeSurface(surface);
    SDL_SetRenderTarget(renderer_, previousTarget);
    SDL_DestroyTexture(target);
    viewport_ = previousViewport;
    clips_ = previousClips;
    applyClip();
    return saved;
}

}  // namespace velmoria::platform
