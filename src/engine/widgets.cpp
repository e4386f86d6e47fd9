// The button and scroll view: both take the touch's focus so a drag off them is still theirs.
#include "engine/widgets.hpp"

#include <algorithm>

#include "engine/engine.hpp"

namespace velmoria::engine {

// Builds the two controls out of child display objects and drives each from one touch listener. A
// press takes the engine's focus for its touch, and later phases act only on a focused touch,
// apart from a cancel, which also resets the button's look. The button turns the phases into a
// pressed look and one action on release, while the scroll view turns the distance from the
// touch's start into a clamped offset of its content group.
Button::Button(Engine& engine, ButtonOptions options) : engine_(engine), options_(std::move(options)) {
    if (!options_.normalPicture.empty()) {
        normal_ = &engine_.newPicture(*this, options_.normalPicture);
        if (!options_.pressedPicture.empty()) {
            pressed_ = &engine_.newPicture(*this, options_.pressedPicture);
            pressed_->isVisible = false;
        }
    } else {
        auto& shape = add<RoundedRectangle>(options_.size.width, options_.size.height, options_.cornerRadius);
        shape.fill = options_.fill;
        shape.strokeColor = options_.strokeColor;
        shape.strokeWidth = options_.strokeWidth;
        normal_ = &shape;
    }
    if (!options_.label.empty())
        label_ = &engine_.newText(*this, options_.label, options_.labelStyle);
    addTouchListener([this](const TouchEvent& event) { return touch(event); });
}

// A button built without a label has no text object, so the first call creates one in the style
// given at construction.
void Button::setLabel(std::string label) {
    if (label_ == nullptr)
        label_ = &engine_.newText(*this, "", options_.labelStyle);
    label_->setText(std::move(label));
}

void Button::showPressed(bool pressed) {
    // With a normal picture but no pressed one, neither branch below applies and only this flag
    // changes.
    isPressed_ = pressed;
    if (pressed_ != nullptr) {
        pressed_->isVisible = pressed;
        normal_->isVisible = !pressed;
    } else if (normal_ != nullptr && normal_->kind() == Kind::roundedRectangle) {
        // The kind check above is what makes this cast valid, since normal_ may also point to a
        // picture.
        static_cast<Shape*>(normal_)->fill = pressed ? options_.pressedFill : options_.fill;
    }
}

bool Button::touch(const TouchEvent& event) {
    bool inside = false;
    // The touch area is the union of the children, so a label wider than its shape widens it.
    for (std::size_t i = 0; i < count(); ++i) {
        const DisplayObject& part = at(i);
        if (part.containsLocal(part.toLocal(event.point)))
            inside = true;
    }
    switch (event.phase) {
        case TouchPhase::began:
            engine_.setFocus(engine_.gameScope().id(), *this, event.id);
            showPressed(true);
            return true;
        case TouchPhase::moved:
            // Sliding off shows the normal look and sliding back the pressed one, as the focus
            // stays here throughout.
            if (event.isFocused)
                showPressed(inside);
            return event.isFocused;
        case TouchPhase::ended:
            if (!event.isFocused)
                return false;
            showPressed(false);
            if (inside && options_.onRelease) {
                // The action runs from a copy because it may call setOnRelease, which would
                // otherwise replace the function while it is running.
                auto action = options_.onRelease;
                action();
            }
            return true;
        case TouchPhase::cancelled:
            showPressed(false);
            return event.isFocused;
    }
    return false;
}

ScrollView::ScrollView(Engine& engine, Size size) : engine_(engine), size_(size) {
    clip = Box{0, 0, size.width, size.height};
    // The backdrop catches drags on the gaps between rows.
    backdrop_ = &add<Rectangle>(size.width, size.height);
    backdrop_->anchorX = 0;
    backdrop_->anchorY = 0;
    // Undrawn but still marked as hit-testable, so it takes touches without showing.
    backdrop_->isVisible = false;
    backdrop_->isHitTestable = true;
    content_ = &add<Group>();
    addTouchListener([this](const TouchEvent& event) { return touch(event); });
}

void ScrollView::setContentOffset(double offset) {
    // A 400-high view with a scrollHeight of 1000 can go down to -600. Content shorter than the
    // view gives 0, which pins it to the top and keeps the clamp's bounds in order.
    double lowest = std::min(0.0, size_.height - scrollHeight);
    content_->y = std::clamp(offset, lowest, 0.0);
    engine_.requestDraw();
}

bool ScrollView::touch(const TouchEvent& event) {
    switch (event.phase) {
        case TouchPhase::began:
            dragStartOffset_ = contentOffset();
            engine_.setFocus(engine_.gameScope().id(), *this, event.id);
            return false;  // the rows below still see the press
        case TouchPhase::moved:
            if (!event.isFocused)
                return false;
            // Measured from the drag's start, so steps don't add up rounding. The division turns
            // the distance into local units: 50 at a scale of 0.5 moves the content by 100. The
            // tiny minimum prevents a division by zero.
            setContentOffset(dragStartOffset_ +
                             (event.point.y - event.start.y) / std::max(1e-9, contentTransform().d));
            return true;
        case TouchPhase::ended:
        case TouchPhase::cancelled:
            return event.isFocused;
    }
    return false;
}

}  // namespace velmoria::engine
