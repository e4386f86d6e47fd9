// What drawing needs of the machine: triangles, pictures and texts in content units. The engine
// walks the display list and turns shapes into triangles; the platform maps content to pixels.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/display.hpp"
#include "engine/geometry.hpp"

namespace velmoria::engine {

struct Vertex {
    Point position;  // content units
    Color color;     // straight alpha, the object's alpha already applied
};

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void triangles(std::span<const Vertex> vertices) = 0;
    // Draws the source box (in the picture's pixels) onto the quad whose corners are given in
    // content units: top-left, top-right, bottom-right, bottom-left.
    virtual void picture(const std::string& path, Box source, const std::array<Point, 4>& corners,
                         float alpha) = 0;
    // Draws it only within the boxes (content units), which lie apart: the part of a picture that
    // nothing opaque above it covers. This one draws it once, clipped to the box around them all.
    virtual void pictureWithin(const std::string& path, Box source, const std::array<Point, 4>& corners,
                               float alpha, std::span<const Box> within);
    virtual void text(const Text& text, const Transform& toContent, float alpha) = 0;
    // Nested clips meet; the box is in content units.
    virtual void pushClip(Box box) = 0;
    virtual void popClip() = 0;
    // The pictures the frame about to be drawn shows, before it is drawn: a renderer may load the
    // ones it lacks all together (a map of large pieces, a new room's patches).
    virtual void prepare(std::span<const std::string* const> paths) { (void)paths; }
    // The pictures the screen holds just off it (beyond the screen's edge or a clip), nearest
    // first, after its frame is drawn: a renderer may load them ahead, before they slide into view.
    virtual void expect(std::span<const std::string* const> paths) { (void)paths; }
    // Whether every pixel of a prepared picture is opaque; a renderer that cannot tell says no.
    virtual bool isOpaque(const std::string& path) const {
        (void)path;
        return false;
    }
    // For a prepared picture, boxes in fractions of its width and height (0 to 1) that together
    // hold every pixel of it less than opaque: what lies below shows only through them. None for
    // an opaque picture; nothing at all when the renderer cannot tell.
    virtual std::optional<std::vector<Box>> seeThroughParts(const std::string& path) const {
        (void)path;
        return std::nullopt;
    }
};

// Draws an object and everything in it, as placed by `toContent` (its parent's transform to content).
void drawObject(Renderer& renderer, const DisplayObject& object, const Transform& parentToContent,
                double parentAlpha);

// Draws a screen: the roots one over the other, of which `visible` (content units) is on screen.
// Only what shows is drawn, and only its pictures are prepared: a picture or sprite wholly off
// the screen is left out, and one that an opaque picture above it covers is left out or drawn
// only where it is uncovered; under a picture opaque but for some parts, only what they show.
void drawScreen(Renderer& renderer, std::span<const DisplayObject* const> roots, Box visible);

// Triangles covering a closed outline, concave or not (ear clipping).
std::vector<std::array<Point, 3>> triangulate(const std::vector<Point>& outline);

}  // namespace velmoria::engine

namespace velmoria::engine {
// The box an object covers on screen, in content units; nothing for an object that shows nothing.
std::optional<Box> contentBounds(const DisplayObject& object);
// The box an object covers in content units, turned and scaled as drawn, shown or not; for a group,
// what it shows.
Box boxInContent(const DisplayObject& object);
// The boxes, in content units, of everything in `root` that would take a touch now: shown or made
// hit-testable, with a listener, in no hidden group.
std::vector<Box> touchTargets(const DisplayObject& root);
}  // namespace velmoria::engine
