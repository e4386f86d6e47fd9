// Points, sizes, colours and the affine transforms that place every display object.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

namespace velmoria::engine {

struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    double width = 0;
    double height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// An axis-aligned box given by its top-left corner and its size.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool contains(Point point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    friend bool operator==(const Box&, const Box&) = default;
};

// Colour with straight (not premultiplied) alpha, each part 0 to 1.
struct Color {
    float red = 1;
    float green = 1;
    float blue = 1;
    float alpha = 1;
    static constexpr Color grey(float level, float alpha = 1) { return {level, level, level, alpha}; }
    static constexpr Color bytes(int red, int green, int blue, float alpha = 1) {
        return {static_cast<float>(red) / 255.0F, static_cast<float>(green) / 255.0F,
                static_cast<float>(blue) / 255.0F, alpha};
    }
    friend bool operator==(const Color&, const Color&) = default;
};

// Which way a gradient runs: its first colour is at the named side's opposite.
enum class GradientDirection { down, up, right, left };

// A solid colour or a two-colour linear gradient across the object's box.
struct Paint {
    Color from{};
    Color to{};
    bool isGradient = false;
    GradientDirection direction = GradientDirection::down;

    constexpr Paint() = default;
    constexpr Paint(Color color) : from(color), to(color) {}  // NOLINT(google-explicit-constructor)
    static constexpr Paint gradient(Color from, Color to,
                                    GradientDirection direction = GradientDirection::down) {
        Paint paint(from);
        paint.to = to;
        paint.isGradient = true;
        paint.direction = direction;
        return paint;
    }
    // The colour at a point whose place across the box is given as 0 to 1 on each axis.
    Color at(double across, double down) const;
};

// Maps local coordinates to the parent's: p' = (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Transform translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Transform scaling(double xScale, double yScale) { return {xScale, 0, 0, yScale, 0, 0}; }
    // Rotation in degrees, clockwise on screen (y grows downwards).
    static Transform rotation(double degrees);

    Point apply(Point point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }
    double determinant() const { return a * d - b * c; }
    Transform inverse() const;
    // This transform after the other one: (this * other)(p) = this(other(p)).
    Transform operator*(const Transform& other) const;
};

}  // namespace velmoria::engine
