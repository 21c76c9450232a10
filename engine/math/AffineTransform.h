/*
 * 2D affine maps held as six floats, which carry points, vectors and rectangles from one
 * coordinate space to another. Chains are built with after() and undone with inverted(). The
 * default value is the identity, so an unset transform changes nothing.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace engine {

// x' = a x + c y + tx, y' = b x + d y + ty.
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }
    static constexpr AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static constexpr AffineTransform scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }

    constexpr Vec2 apply(const Vec2& p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    // Leaves out tx and ty, because an offset between two points does not change when both are
    // moved.
    constexpr Vec2 applyToVector(const Vec2& v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

    // this applied after `first`: result(p) = this(first(p)).
    constexpr AffineTransform after(const AffineTransform& first) const {
        // Order matters: translation(10, 0).after(scaling(2, 2)) sends x = 3 to 16, while the
        // reverse order gives 26.
        return {a * first.a + c * first.b,
                b * first.a + d * first.b,
                a * first.c + c * first.d,
                b * first.c + d * first.d,
                a * first.tx + c * first.ty + tx,
                b * first.tx + d * first.ty + ty};
    }

    constexpr float determinant() const { return a * d - b * c; }
    constexpr bool isInvertible() const { return determinant() != 0.0f; }

    // A singular transform is returned unchanged (the engine's rule for scale-0 ancestors).
    AffineTransform inverted() const {
        float det = determinant();
        if (det == 0.0f) {
            return *this;
        }
        float inv = 1.0f / det;
        // The offset is inverted too: a = 2, d = 4, tx = 6, ty = 8 with b = c = 0 gives tx = -3,
        // ty = -2.
        return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }

    Rect applyToRect(const Rect& r) const {
        // All four corners are needed, as rotation can make any of them an extreme: a
        // counter-clockwise quarter turn of {0, 0, 4, 2} gives {-2, 0, 2, 4}.
        Vec2 p[4] = {apply({r.getMinX(), r.getMinY()}), apply({r.getMaxX(), r.getMinY()}),
                     apply({r.getMinX(), r.getMaxY()}), apply({r.getMaxX(), r.getMaxY()})};
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (const Vec2& q : p) {
            x0 = std::min(x0, q.x);
            x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y);
            y1 = std::max(y1, q.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

}  // namespace engine
