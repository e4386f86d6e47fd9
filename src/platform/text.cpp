// Pango layouts for measuring and drawing. Measuring and drawing use one layout recipe, with
// hinting of metrics off, so a text drawn at any scale fills the box it was measured to.
#include "platform/text.hpp"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace velmoria::platform {

// Measures text and turns it into pixels through Pango and Cairo. Each layout comes from
// makeLayout and is filled by configure, so measuring, counting unknown glyphs and rendering share
// the same settings. Rendering first measures at scale 1 to size its surface, then lays the text
// out again at the wanted scale. The one-pixel surface held here gives the measuring calls a Cairo
// context to make layouts from; it lives as long as its PangoText, while layouts are released
// before the call that made them returns.
struct PangoText::Context {
    cairo_surface_t* surface = nullptr;
    cairo_t* cairo = nullptr;
};

namespace {

// Room around the text for the emboss's one-unit offsets and for glyphs that overhang their box.
constexpr double marginUnits = 2;

void configure(PangoLayout* layout, std::string_view text, const engine::TextStyle& style, double scale) {
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, PangoText::familyFor(style.font).c_str());
    pango_font_description_set_weight(
        description, PangoText::isBold(style.font) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // An absolute size is in pixels times PANGO_SCALE (1024), not points, so the screen's
    // resolution plays no part: size 20 at scale 2 is passed as 40960.
    pango_font_description_set_absolute_size(description, style.fontSize * scale * PANGO_SCALE);
    pango_layout_set_font_description(layout, description);
    // The layout keeps its own copy of the description, so this one can go at once.
    pango_font_description_free(description);
    // The length is given because a string_view need not end in a zero byte.
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    if (style.width > 0) {
        // The wrap width grows with the font, so lines break at the same places at each scale.
        // Breaks fall between words where possible, and inside a word only when it does not fit on
        // a line. Without a width, only the text's own line breaks count.
        pango_layout_set_width(layout, static_cast<int>(style.width * scale * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    // Pango mirrors left and right for a right-to-left paragraph; the game means them as seen.
    PangoLayoutLine* first = pango_layout_get_line_readonly(layout, 0);
    // The direction comes from the text itself, so this must follow pango_layout_set_text. The
    // first line decides for the whole layout.
    bool rightToLeft = first != nullptr && first->resolved_dir == PANGO_DIRECTION_RTL;
    // In a right-to-left text, asking for right leaves PANGO_ALIGN_LEFT, which Pango shows on the
    // right; asking for left picks PANGO_ALIGN_RIGHT, shown on the left.
    PangoAlignment alignment = PANGO_ALIGN_LEFT;
    if (style.align == engine::TextAlign::center)
        alignment = PANGO_ALIGN_CENTER;
    else if ((style.align == engine::TextAlign::right) != rightToLeft)
        alignment = PANGO_ALIGN_RIGHT;
    pango_layout_set_alignment(layout, alignment);
}

void setUnhintedMetrics(PangoContext* context) {
    cairo_font_options_t* options = cairo_font_options_create();
    // Hinted metrics round each advance to whole pixels, so the width at scale 2 would not be
    // twice that at scale 1, and a line that just fitted when measured could wrap when drawn.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
}

PangoLayout* makeLayout(cairo_t* cairo) {
    PangoLayout* layout = pango_cairo_create_layout(cairo);
    setUnhintedMetrics(pango_layout_get_context(layout));
    // The layout was created before the font options changed, and has to be told to drop what it
    // worked out from its context.
    pango_layout_context_changed(layout);
    return layout;
}

engine::Size layoutSize(PangoLayout* layout, const engine::TextStyle& style, double scale) {
    PangoRectangle logical;
    // The logical box is used, not the ink: its height follows the font's line height, so "a" and
    // "g" measure equally tall in the same face.
    pango_layout_get_extents(layout, nullptr, &logical);
    double width = static_cast<double>(logical.width) / PANGO_SCALE / scale;
    double height = static_cast<double>(logical.height) / PANGO_SCALE / scale;
    // A wrapped text is as wide as its box, so alignment inside the box holds on screen.
    if (style.width > 0)
        width = style.width;
    // Rounding up comes after the scale is divided out, so it is in content units: 40.2 by 17.5
    // becomes 41 by 18.
    return {std::ceil(width), std::ceil(height)};
}

void setSource(cairo_t* cairo, const engine::Paint& paint, double width, double height) {
    if (!paint.isGradient) {
        cairo_set_source_rgba(cairo, paint.from.red, paint.from.green, paint.from.blue, paint.from.alpha);
        return;
    }
    // The gradient runs along one axis from (x0, y0) to (x1, y1). For up with a height of 36 it
    // starts at y 36 and ends at 0, so the from colour lies at the bottom.
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    switch (paint.direction) {
        case engine::GradientDirection::down:
            y1 = height;
            break;
        case engine::GradientDirection::up:
            y0 = height;
            break;
        case engine::GradientDirection::right:
            x1 = width;
            break;
        case engine::GradientDirection::left:
            x0 = width;
            break;
    }
    cairo_pattern_t* pattern = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgba(pattern, 0, paint.from.red, paint.from.green, paint.from.blue,
                                      paint.from.alpha);
    cairo_pattern_add_color_stop_rgba(pattern, 1, paint.to.red, paint.to.green, paint.to.blue,
                                      paint.to.alpha);
    cairo_set_source(cairo, pattern);
    // The Cairo context holds its own reference to the pattern, so only this function's is given
    // up.
    cairo_pattern_destroy(pattern);
}

}  // namespace

PangoText::PangoText() : context_(new Context) {
    context_->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    context_->cairo = cairo_create(context_->surface);
}

PangoText::~PangoText() {
    cairo_destroy(context_->cairo);
    cairo_surface_destroy(context_->surface);
    delete context_;
}

std::string PangoText::familyFor(std::string_view font) {
    // Both of the game's faces are one serif family; fontconfig supplies the Noto faces of other scripts.
    (void)font;
    return "Noto Serif";
}

bool PangoText::isBold(std::string_view font) {
    // A match anywhere in the name counts, so a "SemiBold" face is drawn bold too, while "BOLD" in
    // capitals is not matched.
    return font.find("Bold") != std::string_view::npos || font.find("bold") != std::string_view::npos;
}

engine::Size PangoText::measure(std::string_view text, const engine::TextStyle& style) const {
    PangoLayout* layout = makeLayout(context_->cairo);
    configure(layout, text, style, 1);
    engine::Size size = layoutSize(layout, style, 1);
    g_object_unref(layout);
    return size;
}

int PangoText::unknownGlyphs(std::string_view text, const engine::TextStyle& style) const {
    PangoLayout* layout = makeLayout(context_->cairo);
    configure(layout, text, style, 1);
    const int unknown = pango_layout_get_unknown_glyphs_count(layout);
    g_object_unref(layout);
    return unknown;
}

TextPixels PangoText::render(std::string_view text, const engine::TextStyle& style, double scale) const {
    TextPixels result;
    engine::Size size = measure(text, style);
    result.margin = marginUnits;
    // The margin is added on both sides before scaling: a width of 41 at scale 1.5 gives 45 * 1.5
    // = 67.5, rounded up to 68 pixels. The minimum of 1 keeps the surface from having no pixels.
    result.width = std::max(1, static_cast<int>(std::ceil((size.width + 2 * marginUnits) * scale)));
    result.height = std::max(1, static_cast<int>(std::ceil((size.height + 2 * marginUnits) * scale)));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, result.width, result.height);
    cairo_t* cairo = cairo_create(surface);
    PangoLayout* layout = makeLayout(cairo);
    configure(layout, text, style, scale);
    double origin = marginUnits * scale;
    double textWidth = size.width * scale;
    double textHeight = size.height * scale;
    if (style.emboss) {
        // Light below and right, dark above and left: the letters look pressed into the surface.
        const engine::Emboss& emboss = *style.emboss;
        // An offset of scale pixels is one content unit, which stays within the margin. The fill
        // is painted last, over both copies.
        cairo_move_to(cairo, origin + scale, origin + scale);
        cairo_set_source_rgba(cairo, emboss.highlight.red, emboss.highlight.green, emboss.highlight.blue,
                              emboss.highlight.alpha);
        pango_cairo_show_layout(cairo, layout);
        cairo_move_to(cairo, origin - scale, origin - scale);
        cairo_set_source_rgba(cairo, emboss.shadow.red, emboss.shadow.green, emboss.shadow.blue,
                              emboss.shadow.alpha);
        pango_cairo_show_layout(cairo, layout);
    }
    // Cairo fixes a pattern's coordinates when it is set as the source, so the shift must come
    // before setSource; otherwise a gradient would start at the surface's corner instead of the
    // text's.
    cairo_translate(cairo, origin, origin);
    setSource(cairo, style.fill, textWidth, textHeight);
    cairo_move_to(cairo, 0, 0);
    pango_cairo_show_layout(cairo, layout);
    g_object_unref(layout);
    cairo_destroy(cairo);
    // Drawing may still be pending inside Cairo, so it must be flushed before the bytes are read
    // directly.
    cairo_surface_flush(surface);
    result.stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Rows are copied whole, at the stride Cairo chose, so readers must step by stride. The
    // surface owns these bytes, hence the copy before it is destroyed.
    result.pixels.assign(data, data + static_cast<std::ptrdiff_t>(result.stride) * result.height);
    cairo_surface_destroy(surface);
    return result;
}

bool PangoText::savePng(const TextPixels& pixels, const std::string& path) {
    // Cairo wants a writable buffer and uses it in place, so this copy must outlive the surface.
    std::vector<std::uint8_t> copy = pixels.pixels;
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        copy.data(), CAIRO_FORMAT_ARGB32, pixels.width, pixels.height, pixels.stride);
    bool saved = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return saved;
}

}  // namespace velmoria::platform
