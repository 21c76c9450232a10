/*
 * Decodes UTF-8 into glyphs, breaks them into lines and paints their coverage into an image.
 * Shaping happens once, in font units, so trying a smaller size repeats only the line breaking and
 * measuring. Lines point into the shaped paragraphs, which must outlive them and stay unchanged.
 * Measuring takes the same path with no width limit, so only explicit newlines break its lines.
 */
#include "engine/render/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Malformed sequences become U+FFFD, one per offending byte.
std::vector<char32_t> decodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<uint8_t>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1, cp = lead & 0x1F, minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, cp = lead & 0x0F, minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, cp = lead & 0x07, minimum = 0x10000;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // A sequence cut short by the end of the text is refused before its missing bytes are
        // read.
        bool ok = i + extra < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto next = static_cast<uint8_t>(text[i + k]);
            ok = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        // The minimum refuses overlong forms, and surrogates and values past 0x10FFFF are refused
        // too. Only the lead byte is skipped, so decoding resumes at the very next byte: C0 80
        // decodes to 0, below 0x80, and ends up as two replacements, the second for the stray 80.
        if (!ok || cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

struct Glyph {
    char32_t codepoint;
    int index;
    int advance;
    int kernBefore;  // kerning against the previous glyph of the paragraph
};

bool isSpace(const Glyph& g) {
    return g.codepoint == U' ' || g.codepoint == U'\t';
}

struct Line {
    size_t begin = 0, end = 0;  // glyph range within its paragraph
    const std::vector<Glyph>* paragraph = nullptr;
    float width = 0;  // font units, trailing spaces left out
};

// Everything size-independent: glyphs per paragraph, in font units.
struct ShapedText {
    std::vector<std::vector<Glyph>> paragraphs;
    Font::VerticalMetrics metrics;
};

ShapedText shape(const Font& font, std::string_view utf8) {
    ShapedText shaped;
    shaped.metrics = font.verticalMetrics();
    // There is a paragraph from the start, so empty text still yields one line and has that line's
    // height.
    shaped.paragraphs.emplace_back();
    for (char32_t cp : decodeUtf8(utf8)) {
        if (cp == U'\n') {
            shaped.paragraphs.emplace_back();
            continue;
        }
        // Dropped, so that "\r\n" breaks the line once and leaves no glyph behind.
        if (cp == U'\r') {
            continue;
        }
        auto& para = shaped.paragraphs.back();
        const int index = font.glyphIndex(cp);
        const int kern = para.empty() ? 0 : font.kerning(para.back().index, index);
        para.push_back({cp, index, font.advance(index), kern});
    }
    return shaped;
}

float lineWidth(const std::vector<Glyph>& para, size_t begin, size_t end) {
    while (end > begin && isSpace(para[end - 1])) {
        --end;
    }
    float w = 0;
    for (size_t i = begin; i < end; ++i) {
        // The first glyph's kerning is left out, as it refers to a glyph on the line before;
        // breakLines and drawLines do the same.
        w += para[i].advance + (i > begin ? para[i].kernBefore : 0);
    }
    return w;
}

// Greedy breaking: spaces may hang past the edge, a word that fits on no line is split.
std::vector<Line> breakLines(const ShapedText& shaped, float maxWidth) {
    std::vector<Line> lines;
    for (const auto& para : shaped.paragraphs) {
        const size_t n = para.size();
        size_t start = 0;
        // Runs at least once, so an empty paragraph keeps its blank line.
        do {
            size_t i = start;
            size_t lastBreak = start;
            float w = 0;
            for (; i < n; ++i) {
                const float add = para[i].advance + (i > start ? para[i].kernBefore : 0);
                // The i > start test puts at least one glyph on each line, without which a box
                // narrower than a glyph would loop forever. A maxWidth of 0 turns wrapping off.
                if (maxWidth > 0 && i > start && !isSpace(para[i]) && w + add > maxWidth) {
                    break;
                }
                w += add;
                if (isSpace(para[i])) {
                    lastBreak = i + 1;
                }
            }
            // Goes back to just after the last space, or splits the word when the line has none.
            // With advances of 10, no kerning and a maxWidth of 45, "ab cde" overflows at 'd' and
            // is cut after the space, while "abcdef" is cut into "abcd" and "ef".
            const size_t end = (i == n || lastBreak == start) ? i : lastBreak;
            lines.push_back({start, end, &para, lineWidth(para, start, end)});
            start = end;
            while (start < n && isSpace(para[start])) {
                ++start;
            }
        } while (start < n);
    }
    return lines;
}

Size extent(const std::vector<Line>& lines, const Font::VerticalMetrics& m, float scale) {
    float w = 0;
    for (const Line& line : lines) {
        w = std::max(w, line.width);
    }
    return {w * scale, static_cast<float>(lines.size()) * m.lineHeight() * scale};
}

int pictureSide(float box, float text) {
    // Rounded up so that a fractional extent keeps its last partial pixel: 20.3 gives 21.
    return static_cast<int>(std::ceil(box > 0 ? box : text));
}

// Coverage of all lines, composited with max so touching glyphs do not darken their overlap.
void drawLines(const Font& font, const std::vector<Line>& lines, const ShapedText& shaped,
               float scale, const TextLayout& layout, const Size& text, Image& image) {
    const int w = image.width();
    const int h = image.height();
    const float lineHeight = shaped.metrics.lineHeight() * scale;
    float top = 0;
    if (layout.vAlign == VAlign::CENTER) {
        // Negative when the text is taller than the image; the clipping below then cuts it at both
        // ends.
        top = (h - text.height) / 2;
    } else if (layout.vAlign == VAlign::BOTTOM) {
        top = h - text.height;
    }
    std::vector<uint8_t>& px = image.pixels();
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        const float width = line.width * scale;
        float penX = 0;
        if (layout.hAlign == HAlign::CENTER) {
            penX = (w - width) / 2;
        } else if (layout.hAlign == HAlign::RIGHT) {
            penX = w - width;
        }
        // Each baseline is rounded from its exact position, so rounding errors do not add up down
        // the page: with the first at 15 and a line height of 18.4, the next two land on 33 and
        // 52.
        const int baseline =
            static_cast<int>(std::lround(top + li * lineHeight + shaped.metrics.ascent * scale));
        const auto& para = *line.paragraph;
        for (size_t i = line.begin; i < line.end; ++i) {
            if (i > line.begin) {
                penX += para[i].kernBefore * scale;
            }
            // The pen splits into a whole pixel for placing the bitmap and a fraction for
            // rendering it. Floor keeps the fraction in [0, 1) left of the edge too: -0.25 becomes
            // -1 and 0.75.
            const float originX = std::floor(penX);
            if (!isSpace(para[i])) {
                const Font::GlyphBitmap g = font.renderGlyph(para[i].index, scale, penX - originX);
                const int gx = static_cast<int>(originX) + g.left;
                const int gy = baseline + g.top;
                // Both loops start at the first row or column inside the image: a glyph at gx = -3
                // is read from its column 3.
                for (int y = std::max(0, -gy); y < g.height && gy + y < h; ++y) {
                    for (int x = std::max(0, -gx); x < g.width && gx + x < w; ++x) {
                        const uint8_t c = g.coverage[static_cast<size_t>(y) * g.width + x];
                        uint8_t* p = &px[(static_cast<size_t>(gy + y) * w + gx + x) * 4];
                        if (c > p[3]) {
                            p[0] = p[1] = p[2] = p[3] = c;
                        }
                    }
                }
            }
            penX += para[i].advance * scale;
        }
    }
}

}  // namespace

Size TextRenderer::measure(const Font& font, std::string_view utf8, float sizePx) {
    const ShapedText shaped = shape(font, utf8);
    return extent(breakLines(shaped, 0), shaped.metrics, font.scaleForSize(sizePx));
}

RenderedText TextRenderer::render(const Font& font, std::string_view utf8, float sizePx,
                                  const TextLayout& layout) {
    const ShapedText shaped = shape(font, utf8);
    const bool wraps = layout.wrap && layout.boxWidth > 0;
    float size = std::max(sizePx, 0.0f);
    std::vector<Line> lines;
    Size text;
    for (;;) {
        const float scale = font.scaleForSize(size);
        // The limit is turned into font units to match the advances: 100 pixels at a scale of 0.05
        // are 2000 units. It has to be redone for each size, since smaller text fits more on a
        // line.
        lines = breakLines(shaped, wraps && scale > 0 ? layout.boxWidth / scale : 0);
        text = extent(lines, shaped.metrics, scale);
        const bool fits = (layout.boxWidth <= 0 || text.width <= layout.boxWidth) &&
                          (layout.boxHeight <= 0 || text.height <= layout.boxHeight);
        // Size 1 ends the search even if the text is still too big, and what sticks out of the box
        // is clipped when drawn.
        if (fits || !layout.shrinkToFit || size <= 1) {
            break;
        }
        // Steps to the next whole size below, so 20.5 goes to 20 and then 19, but not under 1.
        size = std::max(1.0f, std::ceil(size) - 1);
    }
    RenderedText out;
    out.fontSize = size;
    out.textSize = text;
    out.image =
        Image(pictureSide(layout.boxWidth, text.width), pictureSide(layout.boxHeight, text.height));
    out.contentSize = {static_cast<float>(out.image.width()),
                       static_cast<float>(out.image.height())};
    if (!out.image.empty()) {
        // Uses the size the loop ended on, which is the one the lines were broken for.
        drawLines(font, lines, shaped, font.scaleForSize(size), layout, text, out.image);
    }
    return out;
}

}  // namespace engine
