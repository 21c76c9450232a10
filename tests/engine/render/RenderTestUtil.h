#pragma once

#include <ostream>

#include "engine/math/Color.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/VectorSpans.h"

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

// The span loop at one level while it lives, the processor's best again after. At
// VectorLevel::None draws take the per-pixel loop, whose loads are the ones the address
// sanitizer watches (the vector loops' gathers and masked loads are not), so a picture read
// after it is gone shows there.
class AtVectorLevel {
public:
    explicit AtVectorLevel(engine::pixel::VectorLevel level) {
        engine::pixel::setVectorLevel(level);
    }
    ~AtVectorLevel() { engine::pixel::setVectorLevel(engine::pixel::bestVectorLevel()); }
    AtVectorLevel(const AtVectorLevel&) = delete;
    AtVectorLevel& operator=(const AtVectorLevel&) = delete;
};

}  // namespace render_test
