#pragma once

#include <ostream>

#include "engine/math/Color.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"

namespace engine {

inline void PrintTo(const Color4B& c, std::ostream* os) {
    *os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

}  // namespace engine

namespace render_test {

inline engine::Image solidImage(int w, int h, engine::Color4B c) {
    engine::Image image(w, h);
    image.fill(c);
    return image;
}

// Canvas pixels that differ from `background`.
inline int changedPixels(const engine::Canvas& canvas, engine::Color4B background) {
    int n = 0;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            n += canvas.pixel(x, y) == background ? 0 : 1;
        }
    }
    return n;
}

}  // namespace render_test
