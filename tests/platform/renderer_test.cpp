// The real drawing path, without a screen: SDL's offscreen video driver and software renderer draw
// a turned picture and a shape, captured to a PNG and read back pixel by pixel.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/renderer.hpp"
#include "support/engine_harness.hpp"

namespace velmoria::platform {
namespace {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
// A drawn card as saved and read back, in one pixel layout: empty if either failed.
using Capture = std::unique_ptr<SDL_Surface, FreeSurface>;

struct Offscreen : ::testing::Test {
    testing::HeadlessEngine headless;
    std::filesystem::path assetsRoot = headless.filesRoot() / "assets";
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;

    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        // The graphics driver keeps allocations for the whole process, behind frames the leak
        // checker cannot name; what this test itself allocates is freed by its destructors.
        __lsan_disable();
#endif
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            GTEST_SKIP() << "no offscreen video: " << SDL_GetError();
        window = SDL_CreateWindow("test", 0, 0, 64, 64, SDL_WINDOW_OPENGL);
        sdl = window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE) : nullptr;
        if (sdl == nullptr)
            GTEST_SKIP() << "no software renderer: " << SDL_GetError();
        // A 40 by 20 picture, red on its left half and blue on its right.
        std::filesystem::create_directories(assetsRoot / "images");
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Rect left{0, 0, 20, 20};
        SDL_Rect right{20, 0, 20, 20};
        SDL_FillRect(surface, &left, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
        SDL_FillRect(surface, &right, SDL_MapRGBA(surface->format, 0, 0, 255, 255));
        IMG_SavePNG(surface, (assetsRoot / "images/halves.png").c_str());
        SDL_FreeSurface(surface);
    }
    Capture capture(SdlRenderer& renderer, const engine::Group& card, const std::string& name) {
        const std::string path = (headless.filesRoot() / name).string();
        if (!renderer.savePng(card, path))
            return nullptr;
        Capture loaded(IMG_Load(path.c_str()));
        if (!loaded)
            return nullptr;
        return Capture(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    void TearDown() override {
        if (sdl != nullptr)
            SDL_DestroyRenderer(sdl);
        if (window != nullptr)
            SDL_DestroyWindow(window);
            // SDL stays up: quitting would unload the graphics driver under the leak checker's feet.
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
    }
};

SDL_Color pixelAt(const Capture& surface, int x, int y) {
    SDL_Color color{};
    Uint32 value = 0;
    std::memcpy(&value, static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4, 4);
    SDL_GetRGBA(value, surface->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

TEST_F(Offscreen, ATurnedPictureAndAShapeAreCapturedAsDrawn) {
    FolderAssets assets(assetsRoot);
    PangoText text;
    SdlRenderer renderer(sdl, assets, headless.files(), text);
    engine::Group card;
    auto& picture = card.add<engine::Picture>("images/halves.png", engine::Size{40, 20});
    picture.x = 100;
    picture.y = 100;
    picture.rotation = 90;  // clockwise: the red left half goes to the top
    auto& dot = card.add<engine::Circle>(4);
    dot.x = 100;
    dot.y = 100;
    dot.fill = engine::Color{0, 1, 0, 1};
    const Capture read = capture(renderer, card, "card.png");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->w, 20);
    EXPECT_EQ(read->h, 40);
    SDL_Color top = pixelAt(read, 10, 5);
    SDL_Color bottom = pixelAt(read, 10, 34);
    SDL_Color centre = pixelAt(read, 10, 20);
    EXPECT_GT(top.r, 200);
    EXPECT_LT(top.b, 50);
    EXPECT_GT(bottom.b, 200);
    EXPECT_LT(bottom.r, 50);
    EXPECT_GT(centre.g, 200) << "the circle is drawn over the picture";
}

TEST_F(Offscreen, PicturesDecodedTogetherBeforeAFrameDrawAsTheyWouldAlone) {
    // A JPEG decodes to three bytes a pixel, unlike the PNG: both must arrive as their colours.
    SDL_Surface* green = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(green, nullptr, SDL_MapRGB(green->format, 0, 200, 0));
    IMG_SaveJPG(green, (assetsRoot / "images/green.jpg").c_str(), 95);
    SDL_FreeSurface(green);
    FolderAssets assets(assetsRoot);
    PangoText text;
    SdlRenderer renderer(sdl, assets, headless.files(), text);
    const std::string paths[] = {"images/halves.png", "images/green.jpg", "images/missing.png",
                                 "images/halves.png"};
    const std::string* asked[] = {&paths[0], &paths[1], &paths[2], &paths[3]};
    renderer.prepare(asked);

    engine::Group card;
    auto& halves = card.add<engine::Picture>("images/halves.png", engine::Size{40, 20});
    halves.x = 20;
    halves.y = 10;
    auto& patch = card.add<engine::Picture>("images/green.jpg", engine::Size{16, 16});
    patch.x = 48;
    patch.y = 10;
    const Capture read = capture(renderer, card, "prepared.png");
    ASSERT_TRUE(read);
    const SDL_Color red = pixelAt(read, 5, 10);
    const SDL_Color blue = pixelAt(read, 35, 10);
    const SDL_Color jpeg = pixelAt(read, 48, 10);
    EXPECT_GT(red.r, 200);
    EXPECT_LT(red.b, 50);
    EXPECT_GT(blue.b, 200);
    EXPECT_GT(jpeg.g, 150);
    EXPECT_LT(jpeg.r, 50);
    EXPECT_LT(jpeg.b, 50);
}

// More pictures than there are decoders, so that decoders wait for each other and must all be let
// go at the end; and a photograph, drawn without blending when whole, still blends when faded.
TEST_F(Offscreen, ManyPicturesDecodedTogetherAllArriveAndAFadedPhotographStillBlends) {
    std::vector<std::string> paths;
    for (int index = 0; index < 24; ++index) {
        SDL_Surface* patch = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 24, SDL_PIXELFORMAT_RGB24);
        SDL_FillRect(patch, nullptr, SDL_MapRGB(patch->format, 0, 0, 220));
        paths.push_back("images/patch" + std::to_string(index) + ".jpg");
        IMG_SaveJPG(patch, (assetsRoot / paths.back()).c_str(), 95);
        SDL_FreeSurface(patch);
    }
    FolderAssets assets(assetsRoot);
    PangoText text;
    SdlRenderer renderer(sdl, assets, headless.files(), text);
    std::vector<const std::string*> asked;
    for (const auto& path : paths) asked.push_back(&path);
    renderer.prepare(asked);

    engine::Group card;
    auto& ground = card.add<engine::Rectangle>(40, 20);
    ground.x = 20;
    ground.y = 10;
    ground.fill = engine::Color{1, 0, 0, 1};
    auto& whole = card.add<engine::Picture>(paths.front(), engine::Size{16, 16});
    whole.x = 10;
    whole.y = 10;
    auto& faded = card.add<engine::Picture>(paths.back(), engine::Size{16, 16});
    faded.x = 30;
    faded.y = 10;
    faded.alpha = 0.5;
    const Capture read = capture(renderer, card, "photographs.png");
    ASSERT_TRUE(read);
    const SDL_Color covered = pixelAt(read, 10, 10);
    const SDL_Color mixed = pixelAt(read, 30, 10);
    EXPECT_LT(covered.r, 30);
    EXPECT_GT(covered.b, 190);
    EXPECT_EQ(covered.a, 255);
    EXPECT_GT(mixed.r, 90) << "the red ground shows through the faded photograph";
    EXPECT_GT(mixed.b, 90);
}

// Pictures just off a 64 by 64 screen, as a map's pieces lie beyond its edges: the first frame
// waits for none of them, and between the frames after it they are loaded ahead, the nearest
// first, while they fit in the budget beside what the screen shows.
struct AheadCase {
    const char* what;
    std::size_t budget;
    bool nearHeld;
    bool farHeld;
};

void PrintTo(const AheadCase& aheadCase, std::ostream* out) {
    *out << aheadCase.what;
}

struct LoadedAhead : Offscreen, ::testing::WithParamInterface<AheadCase> {};

constexpr std::size_t shownBytes = 40 * 20 * 4;
constexpr std::size_t sideBytes = 100 * 100 * 4;

TEST_P(LoadedAhead, AfterTheFirstFrame) {
    const AheadCase& aheadCase = GetParam();
    for (const char* name : {"near", "far"}) {
        SDL_Surface* side = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 24, SDL_PIXELFORMAT_RGB24);
        SDL_FillRect(side, nullptr, SDL_MapRGB(side->format, 0, 200, 0));
        IMG_SavePNG(side, (assetsRoot / ("images/" + std::string(name) + ".png")).c_str());
        SDL_FreeSurface(side);
    }
    std::ofstream(assetsRoot / "images/broken.png") << "not a picture";
    FolderAssets assets(assetsRoot);
    PangoText text;
    SdlRenderer renderer(sdl, assets, headless.files(), text, aheadCase.budget);
    engine::Viewport viewport;
    viewport.visible = {0, 0, 64, 64};
    renderer.setViewport(viewport);

    engine::Group screen;
    auto place = [&](const std::string& path, double x, engine::Size size = {100, 100}) -> engine::Picture& {
        auto& picture = screen.add<engine::Picture>(path, size);
        picture.x = x;
        picture.y = 32;
        return picture;
    };
    place("images/far.png", 64 + 400);
    place("images/broken.png", -100);
    place("images/missing.png", -200);
    place("images/near.png", 64 + 60);
    place("images/halves.png", 32, {40, 20});
    const engine::DisplayObject* roots[] = {&screen};
    auto frame = [&] {
        renderer.beginFrame();
        engine::drawScreen(renderer, roots, viewport.visible);
        renderer.endFrame();
    };
    frame();
    EXPECT_TRUE(renderer.holds("images/halves.png"));
    EXPECT_FALSE(renderer.holds("images/near.png")) << "the first frame loads only what it shows";
    EXPECT_FALSE(renderer.holds("images/far.png"));

    // Frames as a still screen has them, until nothing more is on its way.
    const Uint64 deadline = SDL_GetTicks64() + 5000;
    while (renderer.workAhead() && SDL_GetTicks64() < deadline) {
        SDL_Delay(1);
        frame();
    }
    ASSERT_LT(SDL_GetTicks64(), deadline) << "loading ahead comes to an end";
    EXPECT_TRUE(renderer.holds("images/halves.png")) << "what shows is never let go for what may";
    EXPECT_EQ(renderer.holds("images/near.png"), aheadCase.nearHeld);
    EXPECT_EQ(renderer.holds("images/far.png"), aheadCase.farHeld);

    if (!aheadCase.nearHeld)
        return;
    // What was loaded ahead is the picture itself, as it will draw when it slides into view.
    engine::Group card;
    card.add<engine::Picture>("images/near.png", engine::Size{100, 100});
    const Capture read = capture(renderer, card, "slid.png");
    ASSERT_TRUE(read);
    EXPECT_GT(pixelAt(read, 50, 50).g, 150);
}

INSTANTIATE_TEST_SUITE_P(Offscreen, LoadedAhead,
                         ::testing::Values(AheadCase{"room for all", SdlRenderer::defaultPictureBudget, true,
                                                     true},
                                           AheadCase{"room for the nearer alone",
                                                     shownBytes + sideBytes + sideBytes / 2, true, false},
                                           AheadCase{"room for none beside what shows",
                                                     shownBytes + sideBytes / 2, false, false}));

TEST_F(Offscreen, ACaptureIsAtTheScreensDensity) {
    FolderAssets assets(assetsRoot);
    PangoText text;
    SdlRenderer renderer(sdl, assets, headless.files(), text);
    engine::Viewport sharp;
    sharp.scale = 2;
    renderer.setViewport(sharp);
    engine::Group card;
    card.add<engine::Picture>("images/halves.png", engine::Size{40, 20});
    const Capture read = capture(renderer, card, "sharp.png");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->w, 80);
    EXPECT_EQ(read->h, 40);
    EXPECT_GT(pixelAt(read, 30, 20).r, 200) << "the whole picture, drawn twice as large";
    EXPECT_GT(pixelAt(read, 50, 20).b, 200);
}

TEST_F(Offscreen, AHalfTransparentShapeKeepsItsColourInTheCapture) {
    FolderAssets assets(assetsRoot);
    PangoText text;
    SdlRenderer renderer(sdl, assets, headless.files(), text);
    engine::Group card;
    auto& glass = card.add<engine::Rectangle>(10, 10);
    glass.fill = engine::Color{1, 0.5F, 0, 0.5F};
    const Capture read = capture(renderer, card, "glass.png");
    ASSERT_TRUE(read);
    SDL_Color middle = pixelAt(read, 5, 5);
    EXPECT_NEAR(middle.a, 128, 2);
    EXPECT_NEAR(middle.r, 255, 3) << "not darkened by the transparent background";
    EXPECT_NEAR(middle.g, 128, 3);
}

TEST_F(Offscreen, AHalfTransparentShapeDimsWhatLiesBeneath) {
    // Fades, fog tiles and an alert's veil are plain shapes over pictures: they must blend.
    FolderAssets assets(assetsRoot);
    PangoText text;
    SdlRenderer renderer(sdl, assets, headless.files(), text);
    engine::Group card;
    card.add<engine::Picture>("images/halves.png", engine::Size{40, 20});
    auto& veil = card.add<engine::Rectangle>(40, 20);
    veil.fill = engine::Color{0, 0, 0, 0.5F};
    const Capture read = capture(renderer, card, "veiled.png");
    ASSERT_TRUE(read);
    SDL_Color left = pixelAt(read, 5, 10);
    EXPECT_NEAR(left.r, 128, 4) << "the red half shows through the veil, dimmed";
    EXPECT_NEAR(left.a, 255, 2);
}

// A picture the budget had to let go leaves its texture to the next of its size: that one must show
// its own pixels and its own transparency, and the picture let go comes back as it was.
TEST_F(Offscreen, ATextureLetGoForANewScreenShowsOnlyTheNewPicture) {
    auto save = [&](const std::string& name, SDL_Color left, SDL_Color right) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Rect leftHalf{0, 0, 20, 20};
        SDL_Rect rightHalf{20, 0, 20, 20};
        SDL_FillRect(surface, &leftHalf, SDL_MapRGBA(surface->format, left.r, left.g, left.b, left.a));
        SDL_FillRect(surface, &rightHalf, SDL_MapRGBA(surface->format, right.r, right.g, right.b, right.a));
        if (name.ends_with(".jpg")) {
            SDL_Surface* opaque = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0);
            IMG_SaveJPG(opaque, (assetsRoot / name).c_str(), 95);
            SDL_FreeSurface(opaque);
        } else {
            IMG_SavePNG(surface, (assetsRoot / name).c_str());
        }
        SDL_FreeSurface(surface);
    };
    const SDL_Color red{220, 0, 0, 255};
    const SDL_Color blue{0, 0, 220, 255};
    const SDL_Color clear{0, 0, 0, 0};
    const std::vector<std::string> oldScreen = {"images/old_photo.jpg", "images/old_other.jpg",
                                                "images/old_third.jpg", "images/old_fourth.jpg"};
    for (const std::string& name : oldScreen) save(name, red, red);
    save("images/new_cutout.png", blue, clear);
    save("images/new_photo.jpg", blue, blue);
    FolderAssets assets(assetsRoot);
    PangoText text;
    // Room for four of these pictures, a spare among them: the second screen lets the first
    // screen's go.
    SdlRenderer renderer(sdl, assets, headless.files(), text, 4 * 40 * 20 * 4);
    const std::vector<std::string> newScreen = {"images/new_cutout.png", "images/new_photo.jpg"};
    for (const auto* screen : {&oldScreen, &newScreen}) {
        renderer.beginFrame();
        std::vector<const std::string*> asked;
        for (const std::string& name : *screen) asked.push_back(&name);
        renderer.prepare(asked);
        renderer.endFrame();
    }

    engine::Group card;
    auto& ground = card.add<engine::Rectangle>(120, 20);
    ground.x = 60;
    ground.y = 10;
    ground.fill = engine::Color{0, 1, 0, 1};
    const std::string shown[] = {"images/new_cutout.png", "images/new_photo.jpg", "images/old_photo.jpg"};
    for (int index = 0; index < 3; ++index) {
        auto& picture = card.add<engine::Picture>(shown[index], engine::Size{40, 20});
        picture.x = 20 + 40 * index;
        picture.y = 10;
    }
    const Capture read = capture(renderer, card, "spares.png");
    ASSERT_TRUE(read);
    const SDL_Color cutout = pixelAt(read, 10, 10);
    const SDL_Color throughCutout = pixelAt(read, 30, 10);
    const SDL_Color photo = pixelAt(read, 60, 10);
    const SDL_Color comeBack = pixelAt(read, 100, 10);
    EXPECT_GT(cutout.b, 190);
    EXPECT_LT(cutout.r, 40);
    EXPECT_GT(throughCutout.g, 200) << "the ground shows where the new picture is clear";
    EXPECT_LT(throughCutout.r, 40);
    EXPECT_GT(photo.b, 190);
    EXPECT_LT(photo.r, 40);
    EXPECT_GT(comeBack.r, 190) << "a picture let go is read again when shown";
    EXPECT_LT(comeBack.b, 40);
}

// A clip between pixels takes in every pixel it touches: what a cover leaves of a picture below
// is drawn to the cover's edge, with no row of the ground showing between them.
TEST_F(Offscreen, AClipBetweenPixelsTakesInEveryPixelItTouches) {
    FolderAssets assets(assetsRoot);
    PangoText text;
    SdlRenderer renderer(sdl, assets, headless.files(), text);
    renderer.beginFrame();
    renderer.pushClip({0.95, 0.95, 1.65, 1.65});  // up to 2.6: the pixel from 2 to 3 is touched
    const engine::Color white{1, 1, 1, 1};
    const engine::Vertex square[] = {{{0, 0}, white}, {{64, 0}, white},  {{64, 64}, white},
                                     {{0, 0}, white}, {{64, 64}, white}, {{0, 64}, white}};
    renderer.triangles(square);
    renderer.popClip();
    auto lit = [&](int x, int y) {
        Uint32 pixel = 0;
        const SDL_Rect one{x, y, 1, 1};
        SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        return (pixel & 0xFFFFFF) == 0xFFFFFF;
    };
    EXPECT_TRUE(lit(0, 0));
    EXPECT_TRUE(lit(2, 2)) << "the last pixel the clip reaches into";
    EXPECT_FALSE(lit(3, 3));
    EXPECT_FALSE(lit(2, 3));
}

// A picture of the given size filled by `paint(column, row)`, saved as a PNG with an alpha channel.
void savePainted(const std::filesystem::path& file, int width, int height,
                 const std::function<SDL_Color(int, int)>& paint) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            const SDL_Color colour = paint(column, row);
            const Uint32 pixel = SDL_MapRGBA(surface->format, colour.r, colour.g, colour.b, colour.a);
            std::memcpy(static_cast<Uint8*>(surface->pixels) + row * surface->pitch + column * 4, &pixel, 4);
        }
    IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
}

// Clear pixels lend nothing to their neighbours: a clear pixel keeps whatever colour its file
// gives it, and a picture blended as it stands would smear that colour into the edge it filters.
// Both sides of this one are powers of two, which its texture is not.
TEST_F(Offscreen, AClearPixelLendsNoColourToTheEdgeBesideIt) {
    savePainted(assetsRoot / "images/edge.png", 2, 1, [](int column, int) {
        return column == 0 ? SDL_Color{255, 0, 0, 255} : SDL_Color{0, 255, 0, 0};
    });
    FolderAssets assets(assetsRoot);
    PangoText text;
    SdlRenderer renderer(sdl, assets, headless.files(), text);
    engine::Group card;
    card.add<engine::Picture>("images/edge.png", engine::Size{20, 10});
    const Capture read = capture(renderer, card, "edge.png");
    ASSERT_TRUE(read);
    EXPECT_GT(pixelAt(read, 2, 5).r, 200);
    EXPECT_EQ(pixelAt(read, 18, 5).a, 0);
    for (int x = 2; x < 18; ++x) EXPECT_LT(pixelAt(read, x, 5).g, 8) << "at " << x;
}

// Only the part of a picture that shows is drawn, and it must land where the whole would have put
// it: here the right half of a turned picture, whose last column is white, with sides that are
// powers of two.
TEST_F(Offscreen, APictureWithClearMarginsDrawsItsVisiblePartWhereItBelongs) {
    savePainted(assetsRoot / "images/half.png", 32, 16, [](int column, int) {
        if (column < 16)
            return SDL_Color{0, 0, 0, 0};
        return column == 31 ? SDL_Color{255, 255, 255, 255} : SDL_Color{0, 0, 255, 255};
    });
    FolderAssets assets(assetsRoot);
    PangoText text;
    SdlRenderer renderer(sdl, assets, headless.files(), text);
    engine::Group card;
    auto& picture = card.add<engine::Picture>("images/half.png", engine::Size{32, 16});
    picture.rotation = 90;  // clockwise: the clear left half goes to the top, the white column to the bottom
    const Capture read = capture(renderer, card, "half.png");
    ASSERT_TRUE(read);
    ASSERT_EQ(read->w, 16);
    ASSERT_EQ(read->h, 32);
    EXPECT_EQ(pixelAt(read, 8, 4).a, 0);
    EXPECT_EQ(pixelAt(read, 8, 14).a, 0);
    EXPECT_GT(pixelAt(read, 8, 18).b, 200);
    EXPECT_LT(pixelAt(read, 8, 18).r, 40);
    const SDL_Color last = pixelAt(read, 8, 31);
    EXPECT_GT(last.r, 200) << "the picture's last column, drawn to its edge";
    EXPECT_GT(last.b, 200);
}

// A picture is drawn as boxes: the opaque ones without blending, the rest blended, the clear ones
// not at all. Over green, every pixel must come out as the picture blended over it would: the
// opaque red, the half-clear blue, the clear third and a clear hole in the red, and the edges
// between them, where a filtered pixel drawn unblended would come out dark. The edges fall between
// pixels and on the lines a picture may be cut along (every multiple of a power of two); the
// picture is drawn smaller than it is, so that no edge falls on a whole pixel of the screen.
TEST_F(Offscreen, APictureDrawnInPartsBlendsOnlyWhereItIsLessThanOpaque) {
    savePainted(assetsRoot / "images/parts.png", 300, 150, [](int column, int row) {
        const bool hole = column >= 20 && column < 50 && row >= 64 && row < 128;
        if (column < 128 && !hole)
            return SDL_Color{255, 0, 0, 255};
        if (column >= 128 && column < 227)
            return SDL_Color{0, 0, 255, 128};
        return SDL_Color{0, 0, 0, 0};
    });
    FolderAssets assets(assetsRoot);
    PangoText text;
    SdlRenderer renderer(sdl, assets, headless.files(), text);
    engine::Group card;
    auto& ground = card.add<engine::Rectangle>(200, 100);
    ground.fill = engine::Color{0, 1, 0, 1};
    card.add<engine::Picture>("images/parts.png", engine::Size{200, 100});
    const Capture read = capture(renderer, card, "parts.png");
    ASSERT_TRUE(read);
    ASSERT_EQ(read->w, 200);
    ASSERT_EQ(read->h, 100);
    int wrong = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            const SDL_Color pixel = pixelAt(read, x, y);
            const bool right = std::abs(pixel.r + pixel.g + pixel.b - 255) <= 10 && pixel.a == 255;
            EXPECT_TRUE(right || ++wrong > 5) << "at " << x << ", " << y;
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(pixelAt(read, 40, 10).r, 245);
    EXPECT_GT(pixelAt(read, 23, 64).g, 245) << "the hole in the red";
    EXPECT_NEAR(pixelAt(read, 120, 10).g, 127, 4) << "the blue over the green";
    EXPECT_NEAR(pixelAt(read, 120, 10).b, 128, 4);
    EXPECT_GT(pixelAt(read, 180, 64).g, 245) << "the clear third";
}

// A half-clear picture under a cover that sees through in parts meeting between pixels is drawn
// in each part once: the pixels where the parts meet are blended once, like those either side.
TEST_F(Offscreen, APictureShowingThroughPartsOfACoverBlendsOnceWhereThePartsMeet) {
    // Cells of 64 pixels, a cell beside a hole seeing through too: the parts are four columns of
    // cells down three rows, then two down one more, meeting at the 192nd row, 40.96 on the screen.
    savePainted(assetsRoot / "images/cover.png", 300, 300, [](int column, int row) {
        const bool hole = (row < 128 && column < 192) || (row < 250 && column < 64);
        return hole ? SDL_Color{0, 0, 0, 0} : SDL_Color{255, 0, 0, 255};
    });
    savePainted(assetsRoot / "images/veil.png", 64, 64, [](int, int) { return SDL_Color{0, 0, 255, 128}; });
    FolderAssets assets(assetsRoot);
    PangoText text;
    SdlRenderer renderer(sdl, assets, headless.files(), text);
    engine::Group screen;
    auto& ground = screen.add<engine::Rectangle>(64, 64);
    ground.x = ground.y = 32;
    ground.fill = engine::Color{0, 1, 0, 1};
    for (const char* path : {"images/veil.png", "images/cover.png"}) {
        auto& picture = screen.add<engine::Picture>(path, engine::Size{64, 64});
        picture.x = picture.y = 32;
    }
    const engine::DisplayObject* roots[] = {&screen};
    for (int frame = 0; frame < 2; ++frame) {  // the second knows the cover's parts
        renderer.beginFrame();
        engine::drawScreen(renderer, roots, {0, 0, 64, 64});
        renderer.endFrame();
    }
    ASSERT_EQ(renderer.seeThroughParts("images/cover.png")->size(), 2U);
    auto pixel = [&](int x, int y) {
        Uint32 value = 0;
        const SDL_Rect one{x, y, 1, 1};
        SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_ARGB8888, &value, 4);
        return SDL_Color{static_cast<Uint8>(value >> 16), static_cast<Uint8>(value >> 8),
                         static_cast<Uint8>(value), 255};
    };
    for (int row = 30; row < 50; ++row) {
        const SDL_Color shown = pixel(5, row);
        EXPECT_NEAR(shown.g, 127, 4) << "row " << row;
        EXPECT_NEAR(shown.b, 128, 4) << "row " << row;
    }
    EXPECT_GT(pixel(50, 50).r, 245) << "the cover";
}

// What a picture tells of its opacity once loaded: whether all of it is opaque, whatever its
// file's layout, and if not, the parts outside which it is (a pixel more each side, as filtered):
// holes far apart in a large picture are told apart, with what lies between them opaque.
TEST_F(Offscreen, APictureTellsWhichPartOfItIsLessThanOpaque) {
    savePainted(assetsRoot / "images/solid.png", 40, 20, [](int, int) { return SDL_Color{0, 90, 0, 255}; });
    savePainted(assetsRoot / "images/window.png", 40, 20, [](int column, int row) {
        const bool inWindow = column >= 20 && column < 30 && row >= 10 && row < 15;
        return inWindow ? SDL_Color{0, 0, 0, 0} : SDL_Color{90, 0, 0, 255};
    });
    savePainted(assetsRoot / "images/holes.png", 400, 200, [](int column, int row) {
        const bool inHole = (column >= 10 && column < 20 && row >= 10 && row < 20) ||
                            (column >= 350 && column < 360 && row >= 170 && row < 180);
        return inHole ? SDL_Color{0, 0, 0, 100} : SDL_Color{90, 0, 0, 255};
    });
    FolderAssets assets(assetsRoot);
    PangoText text;
    SdlRenderer renderer(sdl, assets, headless.files(), text);
    const std::string paths[] = {"images/solid.png", "images/window.png", "images/halves.png",
                                 "images/holes.png"};
    const std::string* asked[] = {&paths[0], &paths[1], &paths[2], &paths[3]};
    renderer.prepare(asked);

    EXPECT_TRUE(renderer.isOpaque("images/solid.png")) << "an alpha channel that is never used";
    EXPECT_TRUE(renderer.isOpaque("images/halves.png"));
    EXPECT_FALSE(renderer.isOpaque("images/window.png"));
    const std::optional<std::vector<engine::Box>> seeThrough = renderer.seeThroughParts("images/window.png");
    ASSERT_TRUE(seeThrough);
    ASSERT_EQ(seeThrough->size(), 1U);
    EXPECT_DOUBLE_EQ(seeThrough->front().x, 19.0 / 40);
    EXPECT_DOUBLE_EQ(seeThrough->front().y, 9.0 / 20);
    EXPECT_DOUBLE_EQ(seeThrough->front().width, 12.0 / 40);
    EXPECT_DOUBLE_EQ(seeThrough->front().height, 7.0 / 20);
    EXPECT_FALSE(renderer.seeThroughParts("images/missing.png"));
    EXPECT_TRUE(renderer.seeThroughParts("images/solid.png")->empty());

    const std::optional<std::vector<engine::Box>> holes = renderer.seeThroughParts("images/holes.png");
    ASSERT_TRUE(holes);
    auto inParts = [&](double column, double row) {
        return std::any_of(holes->begin(), holes->end(), [&](const engine::Box& part) {
            return part.contains({column / 400, row / 200});
        });
    };
    EXPECT_EQ(holes->size(), 2U);
    for (const auto& [column, row] : {std::pair{9.5, 9.5}, {19.5, 19.5}, {350.5, 170.5}, {359.5, 179.5}})
        EXPECT_TRUE(inParts(column, row)) << column << ", " << row;
    for (const auto& [column, row] : {std::pair{200.0, 100.0}, {355.0, 20.0}, {15.0, 175.0}})
        EXPECT_FALSE(inParts(column, row)) << column << ", " << row << " is opaque";
}

}  // namespace
}  // namespace velmoria::platform
