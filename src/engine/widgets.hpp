// The few ready-made controls: a labelled button that acts on release, and a vertical scroll view.
#pragma once

#include <functional>
#include <string>

#include "engine/display.hpp"

namespace velmoria::engine {

class Engine;

struct ButtonOptions {
    // Pictures for the two states; when empty, a rounded rectangle of `size` is drawn instead.
    std::string normalPicture;
    std::string pressedPicture;
    Size size{200, 60};
    double cornerRadius = 3;
    Paint fill{Color::bytes(72, 155, 224, 0.8F)};
    Paint pressedFill{Color::bytes(72, 155, 224, 1)};
    Color strokeColor{1, 1, 1, 1};
    double strokeWidth = 2;
    std::string label;
    TextStyle labelStyle{.font = "Georgia.ttf", .fontSize = 24, .fill = Color{1, 1, 1, 1}};
    std::function<void()> onRelease;
};

// Shows its pressed look while a touch that began on it stays on it, and acts when that touch is
// released on it.
class Button : public Group {
public:
    Button(Engine& engine, ButtonOptions options);
    void setLabel(std::string label);
    bool isPressed() const { return isPressed_; }
    void setOnRelease(std::function<void()> onRelease) { options_.onRelease = std::move(onRelease); }

private:
    void showPressed(bool pressed);
    bool touch(const TouchEvent& event);
    Engine& engine_;
    ButtonOptions options_;
    DisplayObject* normal_ = nullptr;
    DisplayObject* pressed_ = nullptr;
    Text* label_ = nullptr;
    bool isPressed_ = false;
};

// A clipped window onto a taller content group, dragged up and down. Its box's top-left is at
// (x, y) whatever the anchor.
class ScrollView : public Group {
public:
    ScrollView(Engine& engine, Size size);
    Group& content() const { return *content_; }
    Size viewSize() const { return size_; }
    // How far the content reaches downwards; scrolling stops there.
    double scrollHeight = 0;
    // The content's vertical offset: 0 at the top, negative once scrolled down.
    double contentOffset() const { return content_->y; }
    void setContentOffset(double offset);
    void scrollBy(double amount) { setContentOffset(contentOffset() + amount); }

private:
    bool touch(const TouchEvent& event);
    Engine& engine_;
    Size size_;
    Group* content_;
    Rectangle* backdrop_;
    double dragStartOffset_ = 0;
};

}  // namespace velmoria::engine
