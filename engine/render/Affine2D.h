#pragma once

#include <optional>

#include "engine/math/Vec2.h"

namespace engine {

// The drawing layer's own 2-D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine2D translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static constexpr Affine2D scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }

    constexpr Vec2 apply(const Vec2& p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }

    // this applied after `first`: result(p) = this(first(p)).
    constexpr Affine2D after(const Affine2D& first) const {
        return {a * first.a + c * first.b,        b * first.a + d * first.b,
                a * first.c + c * first.d,        b * first.c + d * first.d,
                a * first.tx + c * first.ty + tx, b * first.tx + d * first.ty + ty};
    }

    constexpr float determinant() const { return a * d - b * c; }

    // Empty for a singular map (a zero scale anywhere in the chain).
    constexpr std::optional<Affine2D> invert() const {
        float det = determinant();
        if (det == 0.0f) {
            return std::nullopt;
        }
        float inv = 1.0f / det;
        return Affine2D{
            d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }
};

}  // namespace engine
