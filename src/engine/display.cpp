// The display list's own rules: placement by anchor and transform, shapes, listeners and ownership.
#include "engine/display.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "engine/services.hpp"

namespace velmoria::engine {

namespace {
// Places objects through nested transforms, tests points against their shapes, hands events to
// listeners and steps frame animations. A group owns its children, while a child keeps a plain
// pointer back that insertAt and release change in step with the list; contentTransform and
// isShown climb those pointers to the root. Sprites depend on advance being given the engine's
// time, because nextChange reckons from the time advance last saw. Touch and tap listeners draw
// their ids from one shared counter, so removeListener can search both lists without hitting the
// wrong one.
ListenerId nextListenerId = 1;

// Even-odd rule: concave outlines are judged as they are drawn.
bool insidePolygon(const std::vector<Point>& outline, Point point) {
    bool inside = false;
    // j trails i by one corner and begins at the last, so the closing edge is tested too. For an
    // empty outline the subtraction wraps round, but the body never runs.
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Point& a = outline[i];
        const Point& b = outline[j];
        // Takes only edges whose ends lie on different sides of the point's height. That also
        // leaves out horizontal edges, so the division by b.y - a.y is never by zero.
        if ((a.y > point.y) != (b.y > point.y)) {
            double crossX = a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (point.x < crossX)
                inside = !inside;
        }
    }
    return inside;
}

// Returns steps + 1 points, both ends included. As y grows downwards, angles run clockwise from
// the right: -90 is the top and 90 the bottom.
std::vector<Point> arc(Point centre, double radius, double fromDegrees, double toDegrees, int steps) {
    std::vector<Point> points;
    for (int i = 0; i <= steps; ++i) {
        double degrees = fromDegrees + (toDegrees - fromDegrees) * i / steps;
        double radians = degrees * std::numbers::pi / 180;
        points.push_back({centre.x + radius * std::cos(radians), centre.y + radius * std::sin(radians)});
    }
    return points;
}
}  // namespace

DisplayObject::DisplayObject(Kind kind) : kind_(kind), lifetime_(std::make_shared<char>()) {}

DisplayObject::~DisplayObject() = default;

Box DisplayObject::localBox() const {
    Size own = size();
    // A 100 by 40 object with both anchors at 0.5 gets a box starting at (-50, -20), so the anchor
    // point is always local (0, 0).
    return {-anchorX * own.width, -anchorY * own.height, own.width, own.height};
}

Transform DisplayObject::transform() const {
    // The rightmost factor applies first: a point is scaled and turned about the anchor, then
    // moved, so x and y are untouched by the object's own scale and rotation.
    return Transform::translation(x, y) * Transform::rotation(rotation) * Transform::scaling(xScale, yScale);
}

Transform DisplayObject::contentTransform() const {
    Transform result = transform();
    for (const Group* ancestor = parent_; ancestor != nullptr; ancestor = ancestor->parent_)
        result = ancestor->transform() * result;
    return result;
}

bool DisplayObject::containsLocal(Point local) const {
    return localBox().contains(local);
}

bool DisplayObject::isShown() const {
    for (const DisplayObject* object = this; object != nullptr; object = object->parent_)
        if (!object->isVisible || object->alpha <= 0)
            return false;
    return true;
}

void DisplayObject::removeSelf() {
    if (parent_ != nullptr)
        parent_->remove(*this);
}

void DisplayObject::toFront() {
    if (parent_ == nullptr)
        return;
    auto& siblings = parent_->children_;
    auto found =
        std::find_if(siblings.begin(), siblings.end(), [this](auto& child) { return child.get() == this; });
    // Moves this child to the end and keeps the order of the others: B in [A, B, C, D] gives [A,
    // C, D, B].
    std::rotate(found, found + 1, siblings.end());
}

void DisplayObject::toBack() {
    if (parent_ == nullptr)
        return;
    auto& siblings = parent_->children_;
    auto found =
        std::find_if(siblings.begin(), siblings.end(), [this](auto& child) { return child.get() == this; });
    std::rotate(siblings.begin(), found, found + 1);
}

ListenerId DisplayObject::addTouchListener(TouchHandler handler) {
    ListenerId id = nextListenerId++;
    touchListeners_.push_back({id, std::move(handler)});
    return id;
}

ListenerId DisplayObject::addTapListener(TapHandler handler) {
    ListenerId id = nextListenerId++;
    tapListeners_.push_back({id, std::move(handler)});
    return id;
}

void DisplayObject::removeListener(ListenerId id) {
    std::erase_if(touchListeners_, [id](const auto& listener) { return listener.id == id; });
    std::erase_if(tapListeners_, [id](const auto& listener) { return listener.id == id; });
}

namespace {
// Calls listeners newest first. A listener may remove listeners or destroy the object, so the
// list is copied and the object's lifetime watched.
template <class Listeners, class Event>
bool deliverTo(const DisplayObject& object, const Listeners& listeners, const Event& event) {
    auto alive = object.lifetime();
    std::vector<ListenerId> ids;
    ids.reserve(listeners.size());
    // Only ids are copied; each handler is looked up again when its turn comes. A listener removed
    // by an earlier one is therefore skipped, and one added during delivery does not get this
    // event.
    for (const auto& listener : listeners) ids.push_back(listener.id);
    for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
        // Must come before the search, since listeners refers to a member of the object that a
        // handler may have destroyed.
        if (alive.expired())
            return false;  // the object is gone: its other listeners are skipped
        auto found =
            std::find_if(listeners.begin(), listeners.end(), [&](const auto& l) { return l.id == *id; });
        if (found == listeners.end())
            continue;
        auto handler = found->handler;  // the listener may remove itself while it runs
        if (handler(event))
            return true;
    }
    return false;
}
}  // namespace

bool DisplayObject::deliver(const TouchEvent& event) {
    return deliverTo(*this, touchListeners_, event);
}

bool DisplayObject::deliver(const TapEvent& event) {
    return deliverTo(*this, tapListeners_, event);
}

Group::~Group() {
    // Children go top first, so nothing below outlives what covers it.
    while (!children_.empty()) children_.pop_back();
}

DisplayObject& Group::insert(std::unique_ptr<DisplayObject> object) {
    return insertAt(children_.size(), std::move(object));
}

DisplayObject& Group::insertAt(std::size_t index, std::unique_ptr<DisplayObject> object) {
    assert(object && object->parent_ == nullptr);
    // Set while object still points to the child; the move into the list leaves it null.
    object->parent_ = this;
    // An index past the end appends.
    index = std::min(index, children_.size());
    auto inserted =
        children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(object));
    return **inserted;
}

DisplayObject& Group::adopt(DisplayObject& object) {
    // If the object contained this group, the move would make it own itself and cut both off from
    // the rest of the tree.
    for (const DisplayObject* ancestor = this; ancestor != nullptr; ancestor = ancestor->parent_)
        assert(ancestor != &object && "a group cannot be moved into itself");
    if (object.parent_ == this) {
        object.toFront();
        return object;
    }
    assert(object.parent_ != nullptr);
    // release clears parent_, which insertAt requires, and the pointer it returns keeps the object
    // alive between the two groups, so handles and listeners survive the move.
    return insert(object.parent_->release(object));
}

std::unique_ptr<DisplayObject> Group::release(DisplayObject& object) {
    auto found =
        std::find_if(children_.begin(), children_.end(), [&](auto& child) { return child.get() == &object; });
    if (found == children_.end())
        return nullptr;
    std::unique_ptr<DisplayObject> released = std::move(*found);
    children_.erase(found);
    released->parent_ = nullptr;
    return released;
}

// The child has left the list and lost its parent before its destructor runs. For an object that
// is not a direct child, release gives null and nothing is destroyed.
void Group::remove(DisplayObject& object) {
    auto released = release(object);
    released.reset();
}

void Group::clear() {
    while (!children_.empty()) remove(*children_.back());
}

std::optional<std::size_t> Group::indexOf(const DisplayObject& object) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == &object)
            return i;
    return std::nullopt;
}

// Searches depth first in drawing order: a child's own name is tested before its contents, and its
// contents before the next sibling. The name of the group being searched is not tested.
DisplayObject* Group::find(std::string_view objectName) const {
    for (const auto& child : children_) {
        if (child->name == objectName)
            return child.get();
        if (child->kind() == Kind::group)
            if (auto* found = static_cast<const Group&>(*child).find(objectName))
                return found;
    }
    return nullptr;
}

std::vector<Point> Rectangle::outline() const {
    Box box = localBox();
    return {{box.x, box.y},
            {box.x + box.width, box.y},
            {box.x + box.width, box.y + box.height},
            {box.x, box.y + box.height}};
}

std::vector<Point> RoundedRectangle::outline() const {
    Box box = localBox();
    // Half the shorter side is the most a corner can take: a 100 by 20 box cuts a radius of 50
    // down to 10, so the arcs never overlap.
    double radius = std::clamp(cornerRadius_, 0.0, std::min(box.width, box.height) / 2);
    if (radius <= 0)
        return {{box.x, box.y},
                {box.x + box.width, box.y},
                {box.x + box.width, box.y + box.height},
                {box.x, box.y + box.height}};
    int steps = std::clamp(static_cast<int>(radius / 2), 3, 16);
    std::vector<Point> points;
    auto corner = [&](Point centre, double from) {
        auto part = arc(centre, radius, from, from + 90, steps);
        points.insert(points.end(), part.begin(), part.end());
    };
    // The corners go clockwise from the top right. Each arc begins level with the end of the one
    // before, so the straight sides come from joining consecutive points.
    corner({box.x + box.width - radius, box.y + radius}, -90);
    corner({box.x + box.width - radius, box.y + box.height - radius}, 0);
    corner({box.x + radius, box.y + box.height - radius}, 90);
    corner({box.x + radius, box.y + radius}, 180);
    return points;
}

bool RoundedRectangle::containsLocal(Point local) const {
    Box box = localBox();
    if (!box.contains(local))
        return false;
    double radius = std::clamp(cornerRadius_, 0.0, std::min(box.width, box.height) / 2);
    // Takes the nearest point of an inner box inset by the radius; only points beyond a corner's
    // arc are further from it than the radius. With a radius of 10, a point 1 unit in from both
    // sides of a corner is about 12.7 away and misses.
    double nearestX = std::clamp(local.x, box.x + radius, box.x + box.width - radius);
    double nearestY = std::clamp(local.y, box.y + radius, box.y + box.height - radius);
    return std::hypot(local.x - nearestX, local.y - nearestY) <= radius;
}

std::vector<Point> Circle::outline() const {
    Box box = localBox();
    int steps = std::clamp(static_cast<int>(radius_), 16, 96);
    auto points = arc({box.x + radius_, box.y + radius_}, radius_, 0, 360, steps);
    // The point at 360 degrees repeats the one at 0, and the path is closed anyway.
    points.pop_back();
    return points;
}

bool Circle::containsLocal(Point local) const {
    Box box = localBox();
    return std::hypot(local.x - (box.x + radius_), local.y - (box.y + radius_)) <= radius_;
}

Polygon::Polygon(std::vector<Point> corners) : Shape(Kind::polygon) {
    // Guarantees that corners[0] exists; an empty list becomes a single point of zero size.
    if (corners.empty())
        corners.push_back({0, 0});
    double left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
    for (const Point& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    // Shifts the bounding box to start at (0, 0): corners (10, 5), (30, 5), (20, 25) become (0,
    // 0), (20, 0), (10, 20), with a size of 20 by 20.
    for (Point& corner : corners) corner = {corner.x - left, corner.y - top};
    corners_ = std::move(corners);
    size_ = {right - left, bottom - top};
}

std::vector<Point> Polygon::outline() const {
    Box box = localBox();
    std::vector<Point> points;
    for (const Point& corner : corners_) points.push_back({box.x + corner.x, box.y + corner.y});
    return points;
}

bool Polygon::containsLocal(Point local) const {
    return insidePolygon(outline(), local);
}

Sprite::Sprite(FrameSheet sheet, FrameSequence sequence)
    : DisplayObject(Kind::sprite), sheet_(std::move(sheet)), sequence_(sequence), frame_(sequence.start) {}

Box Sprite::frameBox() const {
    int index = frame_ - 1;
    // The minimum of 1 prevents a division by zero. With 4 columns, frame 6 has index 5, which is
    // column 1 of row 1, both counted from zero.
    int columns = std::max(1, sheet_.columns);
    int row = index / columns;  // whole rows above the frame
    return {(index % columns) * sheet_.frameSize.width, row * sheet_.frameSize.height, sheet_.frameSize.width,
            sheet_.frameSize.height};
}

void Sprite::setSequence(FrameSequence sequence) {
    sequence_ = sequence;
    frame_ = sequence.start;
    startOffset_ = 0;
    // Leaves isPlaying_ alone: a playing sprite carries on, and the next advance starts the new
    // sequence's clock.
    startedAt_.reset();
}

void Sprite::setFrame(int frameInSequence) {
    // Counts from 1 within the sequence: frame 3 of a sequence starting at 5 gives offset 2 and
    // sheet frame 7.
    startOffset_ = std::clamp(frameInSequence, 1, std::max(1, sequence_.count)) - 1;
    frame_ = sequence_.start + startOffset_;
    startedAt_.reset();
}

// The clock restarts at the next advance, from startOffset_. Calling this on a sprite already
// playing therefore returns it to that offset, not to the shown frame.
void Sprite::play() {
    isPlaying_ = true;
    startedAt_.reset();
}

void Sprite::pause() {
    isPlaying_ = false;
    // Lets play go on from the shown frame; the time already spent on that frame and any completed
    // runs are forgotten.
    startOffset_ = frame_ - sequence_.start;
}

bool Sprite::advance(Milliseconds now) {
    lastNow_ = now;
    if (!isPlaying_)
        return false;
    if (!startedAt_)
        startedAt_ = now;
    int count = std::max(1, sequence_.count);
    // Whole milliseconds, at least 1 so the division below is valid: 1000 ms over 3 frames gives
    // 333 each.
    auto perFrame = std::max<std::int64_t>(1, sequence_.time.count() / count);
    std::int64_t step = (now - *startedAt_).count() / perFrame + startOffset_;
    // step counts on across runs and includes the starting offset. With 4 frames and 2 loops, step
    // 8 ends the animation, which then rests on the last frame.
    if (sequence_.loopCount > 0 && step >= static_cast<std::int64_t>(count) * sequence_.loopCount) {
        step = count - 1;
        isPlaying_ = false;
    }
    int next = sequence_.start + static_cast<int>(step % count);
    bool changed = next != frame_;
    frame_ = next;
    return changed;
}

std::optional<Milliseconds> Sprite::nextChange() const {
    if (!isPlaying_)
        return std::nullopt;
    // Not yet started, so an advance is due at once to set the clock.
    if (!startedAt_)
        return lastNow_;
    int count = std::max(1, sequence_.count);
    auto perFrame = std::max<std::int64_t>(1, sequence_.time.count() / count);
    std::int64_t elapsed = (lastNow_ - *startedAt_).count();
    // The next frame boundary after the last advance: at 100 ms per frame and 250 ms elapsed, it
    // is 300 ms after the start.
    return *startedAt_ + Milliseconds((elapsed / perFrame + 1) * perFrame);
}

Text::Text(const TextShaper& shaper, std::string text, TextStyle style)
    : DisplayObject(Kind::text), shaper_(&shaper), text_(std::move(text)), style_(std::move(style)) {
    // size() returns this stored measurement, so a change to the text or style has to measure
    // again. The shaper is kept by pointer and must outlive the text.
    size_ = shaper_->measure(text_, style_);
}

void Text::setText(std::string text) {
    text_ = std::move(text);
    size_ = shaper_->measure(text_, style_);
}

void Text::setStyle(TextStyle style) {
    style_ = std::move(style);
    size_ = shaper_->measure(text_, style_);
}

}  // namespace velmoria::engine
