#pragma once

#include <string_view>

#include "engine/math/Size.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"

namespace engine {

enum class HAlign { LEFT, CENTER, RIGHT };
enum class VAlign { TOP, CENTER, BOTTOM };

struct TextLayout {
    // 0 means no box in that direction: the picture is as wide (or high) as the text.
    float boxWidth = 0;
    float boxHeight = 0;
    HAlign hAlign = HAlign::LEFT;
    VAlign vAlign = VAlign::TOP;
    // Break lines at spaces (or inside a word too long for a line) to fit the box width.
    bool wrap = true;
    // Lower the size one pixel at a time until the text fits the box.
    bool shrinkToFit = false;
};

struct RenderedText {
    // White glyphs, coverage as premultiplied alpha, so a label's colour tints it.
    Image image;
    float fontSize = 0;  // the size used, after any shrinking
    Size contentSize;    // the picture's size: the box where there is one, else the text's
    Size textSize;       // the laid-out text itself
};

// UTF-8 text laid out in lines ('\n' starts a new one). Line height is the font's ascent minus
// descent plus line gap; a line's width is the sum of its advances and kerning.
class TextRenderer {
public:
    static Size measure(const Font& font, std::string_view utf8, float sizePx);
    static RenderedText render(const Font& font, std::string_view utf8, float sizePx,
                               const TextLayout& layout);
};

}  // namespace engine
