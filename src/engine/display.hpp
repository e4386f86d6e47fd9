// The display list: groups of pictures, shapes, texts and animated frame sheets, placed by nested
// transforms, drawn bottom to top and touched top to bottom.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/geometry.hpp"
#include "engine/time.hpp"

namespace velmoria::engine {

class Group;
class DisplayObject;
class TextShaper;

using TouchId = std::int64_t;
enum class TouchPhase { began, moved, ended, cancelled };

struct TouchEvent {
    TouchId id = 0;
    TouchPhase phase = TouchPhase::began;
    Point point;                      // where the touch is now, in content units
    Point start;                      // where it began, in content units
    DisplayObject* target = nullptr;  // the object whose listener is called
    bool isFocused = false;           // delivered through touch focus rather than by hit-testing
};

struct TapEvent {
    Point point;
    DisplayObject* target = nullptr;
};

// A listener returns true when it consumes the touch; otherwise the touch falls through to
// whatever lies below.
using TouchHandler = std::function<bool(const TouchEvent&)>;
using TapHandler = std::function<bool(const TapEvent&)>;
using ListenerId = std::uint64_t;

enum class Kind { group, picture, rectangle, roundedRectangle, circle, polygon, text, sprite };

// What every object on screen shares: its place, scale, turn, transparency, anchor and touch listeners.
// Objects are owned by their group; a removed object is destroyed at once, and whatever waits on it
// (tweens, touch focus, scene-owned listeners) lets it go without calling back.
class DisplayObject {
public:
    explicit DisplayObject(Kind kind);
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    double x = 0;
    double y = 0;
    double xScale = 1;
    double yScale = 1;
    double rotation = 0;  // degrees, clockwise
    double alpha = 1;
    // Which point of the object's box sits at (x, y): 0 left/top, 1 right/bottom; values outside
    // 0..1 place the point outside the box. Groups have no box and ignore their anchor.
    double anchorX = 0.5;
    double anchorY = 0.5;
    bool isVisible = true;
    // Takes touches even while invisible or at alpha 0 (touch areas).
    bool isHitTestable = false;
    std::string name;  // for finding objects in tests and reports

    Kind kind() const { return kind_; }
    Group* parent() const { return parent_; }

    // The object's own size before scaling.
    virtual Size size() const { return {}; }
    double width() const { return size().width; }
    double height() const { return size().height; }
    // The object's box in its own coordinates, placed by its anchor.
    Box localBox() const;

    // To the parent's coordinates, and to content coordinates through every ancestor.
    Transform transform() const;
    Transform contentTransform() const;
    Point toContent(Point local) const { return contentTransform().apply(local); }
    Point toLocal(Point content) const { return contentTransform().inverse().apply(content); }

    // True when the point (in the object's own coordinates) lies on its shape.
    virtual bool containsLocal(Point local) const;
    // True when the object and every ancestor is visible and not fully transparent.
    bool isShown() const;

    // Destroys the object: the reference must not be used afterwards.
    void removeSelf();
    void toFront();
    void toBack();

    ListenerId addTouchListener(TouchHandler handler);
    ListenerId addTapListener(TapHandler handler);
    void removeListener(ListenerId id);
    bool hasListeners() const { return !touchListeners_.empty() || !tapListeners_.empty(); }

    // Expires when the object is destroyed; what waits on an object holds this to know.
    std::weak_ptr<const void> lifetime() const { return lifetime_; }

    // For the engine's dispatch: calls the listeners, newest first, until one consumes the event.
    bool deliver(const TouchEvent& event);
    bool deliver(const TapEvent& event);

private:
    friend class Group;
    template <class Handler>
    struct Listener {
        ListenerId id;
        Handler handler;
    };
    Kind kind_;
    Group* parent_ = nullptr;
    std::shared_ptr<const void> lifetime_;
    std::vector<Listener<TouchHandler>> touchListeners_;
    std::vector<Listener<TapHandler>> tapListeners_;
};

// A weak reference to a display object: empty once the object is destroyed.
template <class T = DisplayObject>
class Handle {
public:
    Handle() = default;
    Handle(T& object)
        : object_(&object), lifetime_(object.lifetime()) {}  // NOLINT(google-explicit-constructor)
    T* get() const { return lifetime_.expired() ? nullptr : object_; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> lifetime_;
};

// Holds other objects, drawn in order (the last on top) and placed by the group's own transform.
class Group : public DisplayObject {
public:
    Group() : DisplayObject(Kind::group) {}
    ~Group() override;

    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        return static_cast<T&>(insert(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }
    DisplayObject& insert(std::unique_ptr<DisplayObject> object);
    DisplayObject& insertAt(std::size_t index, std::unique_ptr<DisplayObject> object);
    // Moves an object from its present group into this one, on top, keeping its own x, y and scale.
    DisplayObject& adopt(DisplayObject& object);
    // Takes the object out of this group without destroying it.
    std::unique_ptr<DisplayObject> release(DisplayObject& object);
    void remove(DisplayObject& object);
    void clear();

    std::size_t count() const { return children_.size(); }
    DisplayObject& at(std::size_t index) const { return *children_.at(index); }
    std::optional<std::size_t> indexOf(const DisplayObject& object) const;
    // The first object of that name in this group or below it.
    DisplayObject* find(std::string_view objectName) const;

    // A clipping box in the group's own coordinates: nothing of the group is drawn or touched outside it.
    std::optional<Box> clip;

    bool containsLocal(Point) const override { return false; }

private:
    friend class DisplayObject;
    std::vector<std::unique_ptr<DisplayObject>> children_;
};

// A shape filled with a colour or gradient and optionally outlined.
class Shape : public DisplayObject {
public:
    using DisplayObject::DisplayObject;
    Paint fill{Color{1, 1, 1, 1}};
    Color strokeColor{1, 1, 1, 1};
    double strokeWidth = 0;
    // The outline of the shape in its own coordinates (anchor applied), as a closed path.
    virtual std::vector<Point> outline() const = 0;
};

class Rectangle : public Shape {
public:
    Rectangle(double width, double height) : Shape(Kind::rectangle), size_{width, height} {}
    Size size() const override { return size_; }
    void resize(Size size) { size_ = size; }
    std::vector<Point> outline() const override;

private:
    Size size_;
};

class RoundedRectangle : public Shape {
public:
    RoundedRectangle(double width, double height, double cornerRadius)
        : Shape(Kind::roundedRectangle), size_{width, height}, cornerRadius_(cornerRadius) {}
    Size size() const override { return size_; }
    double cornerRadius() const { return cornerRadius_; }
    std::vector<Point> outline() const override;
    bool containsLocal(Point local) const override;

private:
    Size size_;
    double cornerRadius_;
};

class Circle : public Shape {
public:
    explicit Circle(double radius) : Shape(Kind::circle), radius_(radius) {}
    Size size() const override { return {2 * radius_, 2 * radius_}; }
    double radius() const { return radius_; }
    std::vector<Point> outline() const override;
    bool containsLocal(Point local) const override;

private:
    double radius_;
};

// A polygon, convex or not, given by its corners; its box is centred on (x, y) by the anchor like
// any other object's.
class Polygon : public Shape {
public:
    explicit Polygon(std::vector<Point> corners);
    Size size() const override { return size_; }
    std::vector<Point> outline() const override;
    bool containsLocal(Point local) const override;

private:
    std::vector<Point> corners_;  // relative to the box's top-left corner
    Size size_;
};

// A picture file drawn at a given size (by default its own pixel size).
class Picture : public DisplayObject {
public:
    Picture(std::string path, Size size)
        : DisplayObject(Kind::picture), path_(std::move(path)), size_(size) {}
    const std::string& path() const { return path_; }
    Size size() const override { return size_; }
    void resize(Size size) { size_ = size; }

private:
    std::string path_;
    Size size_;
};

// A picture cut into equal frames, left to right and top to bottom, for frame animations.
struct FrameSheet {
    std::string path;
    Size frameSize;
    int frameCount = 1;
    int columns = 1;  // frames per row of the sheet
};

// A run of frames: the first frame (1-based), how many, the time for the whole run, and how many
// runs (0 runs for ever).
struct FrameSequence {
    int start = 1;
    int count = 1;
    Milliseconds time{1000};
    int loopCount = 0;
};

class Sprite : public DisplayObject {
public:
    Sprite(FrameSheet sheet, FrameSequence sequence);
    const FrameSheet& sheet() const { return sheet_; }
    Size size() const override { return sheet_.frameSize; }
    // The frame shown now, 1-based within the sheet.
    int frame() const { return frame_; }
    // The box of the shown frame in the sheet's pixels.
    Box frameBox() const;
    bool isPlaying() const { return isPlaying_; }
    void setSequence(FrameSequence sequence);
    void setFrame(int frameInSequence);
    void play();
    void pause();
    // Moves the animation to the given engine time; the engine calls it while the sprite plays.
    // True when the shown frame changed.
    bool advance(Milliseconds now);
    // When the frame will next change, if it plays.
    std::optional<Milliseconds> nextChange() const;

private:
    FrameSheet sheet_;
    FrameSequence sequence_;
    int frame_ = 1;
    bool isPlaying_ = false;
    std::optional<Milliseconds> startedAt_;
    int startOffset_ = 0;
    Milliseconds lastNow_{0};
};

enum class TextAlign { left, center, right };

struct Emboss {
    Color highlight{1, 1, 1, 1};
    Color shadow{0, 0, 0, 1};
};

struct TextStyle {
    std::string font = "Georgia.ttf";
    double fontSize = 20;
    Paint fill{Color{0, 0, 0, 1}};
    double width = 0;  // wrap width in content units; 0 keeps one line per paragraph
    TextAlign align = TextAlign::left;
    std::optional<Emboss> emboss;
};

// Text in a font, wrapped and aligned; its size is measured by the machine's text shaper.
class Text : public DisplayObject {
public:
    Text(const TextShaper& shaper, std::string text, TextStyle style);
    const std::string& text() const { return text_; }
    const TextStyle& style() const { return style_; }
    void setText(std::string text);
    void setStyle(TextStyle style);
    void setFill(Paint fill) { style_.fill = fill; }
    Size size() const override { return size_; }

private:
    const TextShaper* shaper_;
    std::string text_;
    TextStyle style_;
    Size size_;
};

}  // namespace velmoria::engine
