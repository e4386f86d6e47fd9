// Walking the display list for drawing: shapes become triangles with their fills and outlines.
#include <algorithm>
#include <cmath>

#include "engine/render.hpp"

namespace velmoria::engine {

namespace {

double cross(Point origin, Point a, Point b) {
    return (a.x - origin.x) * (b.y - origin.y) - (a.y - origin.y) * (b.x - origin.x);
}

bool insideTriangle(Point p, Point a, Point b, Point c) {
    double d1 = cross(a, b, p);
    double d2 = cross(b, c, p);
    double d3 = cross(c, a, p);
    bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

Color withAlpha(Color color, double alpha) {
    color.alpha = static_cast<float>(color.alpha * alpha);
    return color;
}

void fillShape(Renderer& renderer, const Shape& shape, const Transform& toContent, double alpha) {
    std::vector<Point> outline = shape.outline();
    Box box = shape.localBox();
    std::vector<Vertex> vertices;
    auto vertex = [&](Point local, const Paint& paint) {
        double across = box.width > 0 ? (local.x - box.x) / box.width : 0;
        double down = box.height > 0 ? (local.y - box.y) / box.height : 0;
        return Vertex{toContent.apply(local), withAlpha(paint.at(across, down), alpha)};
    };
    if (shape.fill.from.alpha > 0 || shape.fill.to.alpha > 0)
        for (const auto& triangle : triangulate(outline))
            for (const Point& corner : triangle) vertices.push_back(vertex(corner, shape.fill));
    if (shape.strokeWidth > 0 && shape.strokeColor.alpha > 0) {
        // Each edge is a band centred on the outline, lengthened by half the width so corners close.
        double half = shape.strokeWidth / 2;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            Point a = outline[i];
            Point b = outline[(i + 1) % outline.size()];
            double length = std::hypot(b.x - a.x, b.y - a.y);
            if (length == 0)
                continue;
            double ux = (b.x - a.x) / length * half;
            double uy = (b.y - a.y) / length * half;
            Point a0{a.x - ux - uy, a.y - uy + ux};
            Point a1{a.x - ux + uy, a.y - uy - ux};
            Point b0{b.x + ux - uy, b.y + uy + ux};
            Point b1{b.x + ux + uy, b.y + uy - ux};
            for (Point corner : {a0, a1, b1, a0, b1, b0})
                vertices.push_back(vertex(corner, Paint(shape.strokeColor)));
        }
    }
    if (!vertices.empty())
        renderer.triangles(vertices);
}

Box boundsInContent(const Box& box, const Transform& toContent) {
    Point corners[] = {toContent.apply({box.x, box.y}), toContent.apply({box.x + box.width, box.y}),
                       toContent.apply({box.x + box.width, box.y + box.height}),
                       toContent.apply({box.x, box.y + box.height})};
    double left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
    for (const Point& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    return {left, top, right - left, bottom - top};
}

}  // namespace

std::vector<std::array<Point, 3>> triangulate(const std::vector<Point>& outline) {
    std::vector<std::array<Point, 3>> triangles;
    if (outline.size() < 3)
        return triangles;
    double area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point& a = outline[i];
        const Point& b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    std::vector<std::size_t> remaining(outline.size());
    for (std::size_t i = 0; i < remaining.size(); ++i) remaining[i] = i;
    if (area < 0)
        std::reverse(remaining.begin(), remaining.end());
    std::size_t guard = remaining.size() * remaining.size();
    while (remaining.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (std::size_t i = 0; i < remaining.size(); ++i) {
            std::size_t previous = remaining[(i + remaining.size() - 1) % remaining.size()];
            std::size_t current = remaining[i];
            std::size_t next = remaining[(i + 1) % remaining.size()];
            const Point& a = outline[previous];
            const Point& b = outline[current];
            const Point& c = outline[next];
            if (cross(a, b, c) <= 0)
                continue;  // a reflex corner is no ear
            bool empty = true;
            for (std::size_t other : remaining) {
                if (other == previous || other == current || other == next)
                    continue;
                if (insideTriangle(outline[other], a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty)
                continue;
            triangles.push_back({a, b, c});
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped)
            break;  // a self-crossing outline: draw what was found
    }
    if (remaining.size() == 3)
        triangles.push_back({outline[remaining[0]], outline[remaining[1]], outline[remaining[2]]});
    return triangles;
}

namespace {

// One object's part of drawing: a leaf as placed and faded, or the start or end of a group's clip.
struct Step {
    enum class Action { draw, pushClip, popClip };
    Action action = Action::draw;
    const DisplayObject* object = nullptr;
    Transform toContent;
    double alpha = 1;
    // A clip's box; for a picture or sprite, the part of the screen it may show on (content units).
    Box box;
    bool culled = false;
    // Of the box, the parts that nothing opaque above covers, apart from one another; none when all
    // of it shows.
    std::vector<Box> uncovered;
    // For a picture or sprite off the screen, how far it lies from the part it may show on.
    double away = 0;
};

bool isPictureLike(const DisplayObject& object) {
    return object.kind() == Kind::picture || object.kind() == Kind::sprite;
}

// Whether all the object draws lies in its box, so that it may be left out or clipped by what
// covers the box: pictures, sprites and shapes without an outline (whose stroke reaches beyond).
bool isBoxed(const DisplayObject& object) {
    if (isPictureLike(object))
        return true;
    if (object.kind() == Kind::text || object.kind() == Kind::group)
        return false;
    const auto& shape = static_cast<const Shape&>(object);
    return shape.strokeWidth <= 0 || shape.strokeColor.alpha <= 0;
}

// A rectangle filled wholly opaque covers what lies below it as an opaque picture does.
bool isOpaqueRectangle(const DisplayObject& object) {
    if (object.kind() != Kind::rectangle)
        return false;
    const Paint& fill = static_cast<const Shape&>(object).fill;
    return fill.from.alpha >= 1 && (!fill.isGradient || fill.to.alpha >= 1);
}

// Draws a leaf; a picture or sprite only `within` those boxes, when there are any.
void drawLeaf(Renderer& renderer, const DisplayObject& object, const Transform& toContent, double alpha,
              std::span<const Box> within = {}) {
    switch (object.kind()) {
        case Kind::picture:
        case Kind::sprite: {
            Box box = object.localBox();
            std::array<Point, 4> corners{toContent.apply({box.x, box.y}),
                                         toContent.apply({box.x + box.width, box.y}),
                                         toContent.apply({box.x + box.width, box.y + box.height}),
                                         toContent.apply({box.x, box.y + box.height})};
            const bool isPicture = object.kind() == Kind::picture;
            const std::string& path = isPicture ? static_cast<const Picture&>(object).path()
                                                : static_cast<const Sprite&>(object).sheet().path;
            const Box source = isPicture ? Box{0, 0, -1, -1} : static_cast<const Sprite&>(object).frameBox();
            if (within.empty())
                renderer.picture(path, source, corners, static_cast<float>(alpha));
            else
                renderer.pictureWithin(path, source, corners, static_cast<float>(alpha), within);
            break;
        }
        case Kind::text:
            renderer.text(static_cast<const Text&>(object), toContent, static_cast<float>(alpha));
            break;
        case Kind::rectangle:
        case Kind::roundedRectangle:
        case Kind::circle:
        case Kind::polygon:
            fillShape(renderer, static_cast<const Shape&>(object), toContent, alpha);
            break;
        case Kind::group:
            break;
    }
}

std::optional<Box> intersected(const Box& one, const Box& other) {
    double left = std::max(one.x, other.x);
    double top = std::max(one.y, other.y);
    double right = std::min(one.x + one.width, other.x + other.width);
    double bottom = std::min(one.y + one.height, other.y + other.height);
    if (right <= left || bottom <= top)
        return std::nullopt;
    return Box{left, top, right - left, bottom - top};
}

// The gap between two boxes: nought when they touch or overlap.
double distance(const Box& one, const Box& other) {
    const double across = std::max({0.0, one.x - (other.x + other.width), other.x - (one.x + one.width)});
    const double down = std::max({0.0, one.y - (other.y + other.height), other.y - (one.y + one.height)});
    return std::hypot(across, down);
}

const std::string& pathOf(const DisplayObject& object) {
    if (object.kind() == Kind::picture)
        return static_cast<const Picture&>(object).path();
    return static_cast<const Sprite&>(object).sheet().path;
}

// The display list in drawing order, each picture and sprite with the part of the screen it may
// show on: its box within the screen and its groups' clips; none at all marks it culled.
void plan(const DisplayObject& object, const Transform& parentToContent, double parentAlpha,
          std::vector<std::optional<Box>>& clips, std::vector<Step>& steps) {
    if (!object.isVisible || object.alpha <= 0)
        return;
    const double alpha = parentAlpha * std::min(1.0, object.alpha);
    const Transform toContent = parentToContent * object.transform();
    if (object.kind() != Kind::group) {
        Step step{.object = &object, .toContent = toContent, .alpha = alpha};
        if (isBoxed(object)) {
            std::optional<Box> shown;
            const Box bounds = boundsInContent(object.localBox(), toContent);
            if (clips.back())
                shown = intersected(bounds, *clips.back());
            step.culled = !shown;
            step.box = shown.value_or(Box{});
            if (step.culled && isPictureLike(object))
                step.away = distance(bounds, clips.back().value_or(*clips.front()));
        }
        steps.push_back(step);
        return;
    }
    const auto& group = static_cast<const Group&>(object);
    if (group.clip) {
        const Box clip = boundsInContent(*group.clip, toContent);
        steps.push_back({.action = Step::Action::pushClip, .box = clip});
        clips.push_back(clips.back() ? intersected(*clips.back(), clip) : std::nullopt);
    }
    for (std::size_t i = 0; i < group.count(); ++i) plan(group.at(i), toContent, alpha, clips, steps);
    if (group.clip) {
        clips.pop_back();
        steps.push_back({.action = Step::Action::popClip});
    }
}

// Takes from `shown` what the cover hides of it, where what is left is still a box: all of it, or
// a band along one side that the cover spans. False when nothing is left.
bool uncovered(Box& shown, const Box& cover) {
    const double left = shown.x;
    const double top = shown.y;
    const double right = shown.x + shown.width;
    const double bottom = shown.y + shown.height;
    const double coverRight = cover.x + cover.width;
    const double coverBottom = cover.y + cover.height;
    const bool spansAcross = cover.x <= left && coverRight >= right;
    const bool spansDown = cover.y <= top && coverBottom >= bottom;
    if (spansAcross && spansDown)
        return false;
    if (spansAcross && cover.y <= top && coverBottom > top)
        shown = {left, coverBottom, right - left, bottom - coverBottom};
    else if (spansAcross && coverBottom >= bottom && cover.y < bottom)
        shown = {left, top, right - left, cover.y - top};
    else if (spansDown && cover.x <= left && coverRight > left)
        shown = {coverRight, top, right - coverRight, bottom - top};
    else if (spansDown && coverRight >= right && cover.x < right)
        shown = {left, top, cover.x - left, bottom - top};
    return shown.width > 0 && shown.height > 0;
}

bool isUpright(const Transform& transform) {
    return transform.b == 0 && transform.c == 0 && transform.a != 0 && transform.d != 0;
}

// An opaque picture above others, in content units: all of it, or all but the parts that see
// through, apart from one another, each within it.
struct Cover {
    Box whole;
    std::vector<Box> seeThrough;
};

// Adds to `pieces` the parts of `shown` that lie outside `whole`, apart from one another: the
// bands above and below it across all of `shown`, and those either side of it between them.
void addOutside(const Box& shown, const Box& whole, std::vector<Box>& pieces) {
    const std::optional<Box> inside = intersected(shown, whole);
    if (!inside) {
        pieces.push_back(shown);
        return;
    }
    const double right = shown.x + shown.width;
    const double bottom = shown.y + shown.height;
    const double insideRight = inside->x + inside->width;
    const double insideBottom = inside->y + inside->height;
    if (inside->y > shown.y)
        pieces.push_back({shown.x, shown.y, shown.width, inside->y - shown.y});
    if (insideBottom < bottom)
        pieces.push_back({shown.x, insideBottom, shown.width, bottom - insideBottom});
    if (inside->x > shown.x)
        pieces.push_back({shown.x, inside->y, inside->x - shown.x, inside->height});
    if (insideRight < right)
        pieces.push_back({insideRight, inside->y, right - insideRight, inside->height});
}

// Adds to `pieces` what the cover leaves of `shown`: under an opaque whole, all of it or a band
// along one side that the cover spans; under a cover that sees through in parts, what shows
// through them and what lies beyond the cover.
void addUncovered(const Box& shown, const Cover& cover, std::vector<Box>& pieces) {
    if (cover.seeThrough.empty()) {
        Box left = shown;
        if (uncovered(left, cover.whole))
            pieces.push_back(left);
        return;
    }
    for (const Box& part : cover.seeThrough)
        if (const std::optional<Box> through = intersected(shown, part))
            pieces.push_back(*through);
    addOutside(shown, cover.whole, pieces);
}

// Past this many parts a picture is drawn once in the box around them: each part costs a draw.
constexpr std::size_t mostUncoveredParts = 24;

Box boxAround(std::span<const Box> boxes) {
    double left = boxes.front().x;
    double top = boxes.front().y;
    double right = left;
    double bottom = top;
    for (const Box& box : boxes) {
        left = std::min(left, box.x);
        top = std::min(top, box.y);
        right = std::max(right, box.x + box.width);
        bottom = std::max(bottom, box.y + box.height);
    }
    return {left, top, right - left, bottom - top};
}

// From the top down, each picture, sprite and shape loses what the opaque pictures and rectangles
// above it cover.
void hideCovered(Renderer& renderer, std::vector<Step>& steps) {
    std::vector<Cover> covers;
    for (std::size_t index = steps.size(); index-- > 0;) {
        Step& step = steps[index];
        if (step.action != Step::Action::draw || step.culled || !isBoxed(*step.object))
            continue;
        const Box whole = step.box;
        // One cover may span what another has left, so the covers are taken again while any takes.
        std::vector<Box> pieces{whole};
        for (int round = 0; round < 8 && !pieces.empty(); ++round) {
            const std::vector<Box> before = pieces;
            for (const Cover& cover : covers) {
                std::vector<Box> left;
                for (const Box& piece : pieces) addUncovered(piece, cover, left);
                pieces = std::move(left);
                if (pieces.size() > mostUncoveredParts)
                    pieces = {boxAround(pieces)};
            }
            if (pieces == before)
                break;
        }
        if (pieces.empty()) {
            step.culled = true;
            continue;
        }
        // A turned picture would be drawn once for each part: it is drawn once, around them all.
        if (pieces.size() > 1 && !isUpright(step.toContent))
            pieces = {boxAround(pieces)};
        if (pieces.size() > 1 || pieces.front() != whole)
            step.uncovered = std::move(pieces);
        if (step.alpha < 1 || !isUpright(step.toContent))
            continue;
        if (isOpaqueRectangle(*step.object)) {
            covers.push_back({whole, {}});
            continue;
        }
        if (step.object->kind() != Kind::picture)
            continue;
        const std::string& path = static_cast<const Picture&>(*step.object).path();
        if (renderer.isOpaque(path)) {
            covers.push_back({whole, {}});
        } else if (const std::optional<std::vector<Box>> parts = renderer.seeThroughParts(path)) {
            // The parts, from fractions of the picture to content units; those on screen.
            const Box local = step.object->localBox();
            Cover cover{whole, {}};
            for (const Box& part : *parts) {
                const Box placed =
                    boundsInContent({local.x + part.x * local.width, local.y + part.y * local.height,
                                     part.width * local.width, part.height * local.height},
                                    step.toContent);
                if (const std::optional<Box> shown = intersected(placed, whole))
                    cover.seeThrough.push_back(*shown);
            }
            // A cover whose see-through parts all lie off the screen covers as an opaque one.
            covers.push_back(std::move(cover));
        }
    }
}

}  // namespace

void drawScreen(Renderer& renderer, std::span<const DisplayObject* const> roots, Box visible) {
    std::vector<Step> steps;
    std::vector<std::optional<Box>> clips{visible};
    for (const DisplayObject* root : roots) plan(*root, Transform{}, 1, clips, steps);
    std::vector<const std::string*> pictures;
    std::vector<const Step*> offScreen;
    for (const Step& step : steps) {
        if (step.action != Step::Action::draw || !isPictureLike(*step.object))
            continue;
        if (step.culled)
            offScreen.push_back(&step);
        else
            pictures.push_back(&pathOf(*step.object));
    }
    renderer.prepare(pictures);
    hideCovered(renderer, steps);
    for (const Step& step : steps) {
        switch (step.action) {
            case Step::Action::pushClip:
                renderer.pushClip(step.box);
                break;
            case Step::Action::popClip:
                renderer.popClip();
                break;
            case Step::Action::draw:
                if (step.culled)
                    break;
                if (step.uncovered.empty() || isPictureLike(*step.object)) {
                    drawLeaf(renderer, *step.object, step.toContent, step.alpha, step.uncovered);
                    break;
                }
                // A shape costs little: it is drawn once, in the box around what shows of it.
                renderer.pushClip(boxAround(step.uncovered));
                drawLeaf(renderer, *step.object, step.toContent, step.alpha);
                renderer.popClip();
                break;
        }
    }
    std::stable_sort(offScreen.begin(), offScreen.end(),
                     [](const Step* one, const Step* other) { return one->away < other->away; });
    std::vector<const std::string*> expected;
    for (const Step* step : offScreen) expected.push_back(&pathOf(*step->object));
    renderer.expect(expected);
}

void Renderer::pictureWithin(const std::string& path, Box source, const std::array<Point, 4>& corners,
                             float alpha, std::span<const Box> within) {
    if (within.empty())
        return picture(path, source, corners, alpha);
    pushClip(boxAround(within));
    picture(path, source, corners, alpha);
    popClip();
}

void drawObject(Renderer& renderer, const DisplayObject& object, const Transform& parentToContent,
                double parentAlpha) {
    if (!object.isVisible || object.alpha <= 0)
        return;
    double alpha = parentAlpha * std::min(1.0, object.alpha);
    Transform toContent = parentToContent * object.transform();
    if (object.kind() != Kind::group)
        return drawLeaf(renderer, object, toContent, alpha);
    const auto& group = static_cast<const Group&>(object);
    if (group.clip)
        renderer.pushClip(boundsInContent(*group.clip, toContent));
    for (std::size_t i = 0; i < group.count(); ++i) drawObject(renderer, group.at(i), toContent, alpha);
    if (group.clip)
        renderer.popClip();
}

}  // namespace velmoria::engine

namespace velmoria::engine {

namespace {
std::optional<Box> united(const std::optional<Box>& one, const Box& other) {
    if (!one)
        return other;
    double left = std::min(one->x, other.x);
    double top = std::min(one->y, other.y);
    double right = std::max(one->x + one->width, other.x + other.width);
    double bottom = std::max(one->y + one->height, other.y + other.height);
    return Box{left, top, right - left, bottom - top};
}

// What a group clips away is not drawn, so it is no part of the bounds either: a room wider than
// the screen, clipped to it, captures no margins.
void growBounds(const DisplayObject& object, const Transform& parentToContent, std::optional<Box>& bounds) {
    if (!object.isVisible || object.alpha <= 0)
        return;
    Transform toContent = parentToContent * object.transform();
    if (object.kind() != Kind::group) {
        bounds = united(bounds, boundsInContent(object.localBox(), toContent));
        return;
    }
    const auto& group = static_cast<const Group&>(object);
    std::optional<Box> inside;
    for (std::size_t i = 0; i < group.count(); ++i) growBounds(group.at(i), toContent, inside);
    if (inside && group.clip)
        inside = intersected(*inside, boundsInContent(*group.clip, toContent));
    if (inside)
        bounds = united(bounds, *inside);
}
}  // namespace

std::optional<Box> contentBounds(const DisplayObject& object) {
    std::optional<Box> bounds;
    Transform parent = object.parent() != nullptr ? object.parent()->contentTransform() : Transform{};
    growBounds(object, parent, bounds);
    return bounds;
}

Box boxInContent(const DisplayObject& object) {
    if (object.kind() == Kind::group)
        return contentBounds(object).value_or(Box{});
    const Box local = object.localBox();
    const Transform toContent = object.contentTransform();
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (Point corner :
         {Point{local.x, local.y}, Point{local.x + local.width, local.y},
          Point{local.x, local.y + local.height}, Point{local.x + local.width, local.y + local.height}}) {
        const Point at = toContent.apply(corner);
        left = std::min(left, at.x);
        top = std::min(top, at.y);
        right = std::max(right, at.x);
        bottom = std::max(bottom, at.y);
    }
    return {left, top, right - left, bottom - top};
}

namespace {
void collectTouchTargets(const DisplayObject& object, std::vector<Box>& boxes) {
    if (object.kind() == Kind::group) {
        if (!object.isVisible || object.alpha <= 0)
            return;
        const auto& group = static_cast<const Group&>(object);
        if (group.hasListeners())
            boxes.push_back(boxInContent(group));
        for (std::size_t index = 0; index < group.count(); ++index)
            collectTouchTargets(group.at(index), boxes);
        return;
    }
    const bool takesTouches = (object.isVisible && object.alpha > 0) || object.isHitTestable;
    if (takesTouches && object.hasListeners())
        boxes.push_back(boxInContent(object));
}
}  // namespace

std::vector<Box> touchTargets(const DisplayObject& root) {
    std::vector<Box> boxes;
    collectTouchTargets(root, boxes);
    return boxes;
}

}  // namespace velmoria::engine
