// Arithmetic of transforms and gradients.
#include "engine/geometry.hpp"

#include <numbers>

namespace velmoria::engine {

namespace {
// The amount is not clamped: beyond 0..1 the result runs past the two ends.
float mix(float from, float to, double amount) {
    return static_cast<float>(from + (to - from) * amount);
}
}  // namespace

Color Paint::at(double across, double down) const {
    if (!isGradient)
        return from;
    double amount = 0;
    // The amount runs from 0 at "from" to 1 at "to". For up, a point a quarter of the way down
    // gets 0.75.
    switch (direction) {
        case GradientDirection::down:
            amount = down;
            break;
        case GradientDirection::up:
            amount = 1 - down;
            break;
        case GradientDirection::right:
            amount = across;
            break;
        case GradientDirection::left:
            amount = 1 - across;
            break;
    }
    return {mix(from.red, to.red, amount), mix(from.green, to.green, amount), mix(from.blue, to.blue, amount),
            mix(from.alpha, to.alpha, amount)};
}

Transform Transform::rotation(double degrees) {
    // Whole quarter turns are exact, so a picture turned by 90 stays on whole units.
    double cosine = 0;
    double sine = 0;
    double turns = degrees / 90.0;
    if (turns == std::floor(turns)) {
        // The remainder keeps the sign in C++, so -90 degrees gives -1, lifted to 3: cosine 0,
        // sine -1. 450 degrees gives 5 % 4 = 1, the same as 90.
        long quarter = static_cast<long>(turns) % 4;
        if (quarter < 0)
            quarter += 4;
        constexpr std::array<double, 4> cosines{1, 0, -1, 0};
        constexpr std::array<double, 4> sines{0, 1, 0, -1};
        cosine = cosines[static_cast<std::size_t>(quarter)];
        sine = sines[static_cast<std::size_t>(quarter)];
    } else {
        double radians = degrees * std::numbers::pi / 180.0;
        cosine = std::cos(radians);
        sine = std::sin(radians);
    }
    return {cosine, sine, -sine, cosine, 0, 0};
}

Transform Transform::inverse() const {
    double det = determinant();
    // A transform that flattens everything has no inverse; the zeros send each point to the
    // origin, so callers that care check the determinant first.
    if (det == 0)
        return {0, 0, 0, 0, 0, 0};
    double ia = d / det;
    double ib = -b / det;
    double ic = -c / det;
    double id = a / det;
    // The offset is undone last, through the inverted matrix, hence the negated products.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

// The right-hand transform applies first, so a parent stands on the left of its child.
Transform Transform::operator*(const Transform& other) const {
    return {a * other.a + c * other.b, b * other.a + d * other.b,        a * other.c + c * other.d,
            b * other.c + d * other.d, a * other.tx + c * other.ty + tx, b * other.tx + d * other.ty + ty};
}

}  // namespace velmoria::engine
