// Text laid out with Pango and drawn with Cairo: shaping, right-to-left paragraphs, CJK line breaks
// and font fallback through fontconfig. The game's two font names stand for an installed serif family.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/display.hpp"
#include "engine/services.hpp"

namespace velmoria::platform {

// A laid-out text as premultiplied BGRA pixels (Cairo's ARGB32 on a little-endian machine).
struct TextPixels {
    int width = 0;
    int height = 0;
    int stride = 0;
    std::vector<std::uint8_t> pixels;
    // How far the pixels reach beyond the text's measured box on each side, in content units
    // (room for the emboss).
    double margin = 0;
};

class PangoText final : public engine::TextShaper {
public:
    PangoText();
    ~PangoText() override;
    PangoText(const PangoText&) = delete;
    PangoText& operator=(const PangoText&) = delete;

    engine::Size measure(std::string_view text, const engine::TextStyle& style) const override;
    // How many characters of the text no installed font can draw (they would show as boxes).
    int unknownGlyphs(std::string_view text, const engine::TextStyle& style) const;
    // Renders at `scale` pixels per content unit.
    TextPixels render(std::string_view text, const engine::TextStyle& style, double scale) const;
    // Writes the pixels as a PNG, for looking at text without a window.
    static bool savePng(const TextPixels& pixels, const std::string& path);

    // The installed family behind a font file name of the game's.
    static std::string familyFor(std::string_view font);
    static bool isBold(std::string_view font);

private:
    struct Context;
    Context* context_;
};

}  // namespace velmoria::platform
