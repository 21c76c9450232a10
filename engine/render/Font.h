#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A TrueType font held in memory. Metrics are in font units; scaleForSize turns them into
// pixels, with the em square mapped to the size (the way point sizes work on the phone).
class Font {
    struct Key {};

public:
    static constexpr const char* kDefaultFontPath =
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // Null when the bytes are not a font we can read.
    static std::shared_ptr<const Font> loadFromData(std::vector<uint8_t> data);
    static std::shared_ptr<const Font> loadFromFile(const std::string& path);
    // Loaded once and shared; null only when the system font is not installed.
    static std::shared_ptr<const Font> defaultFont();

    Font(Key, std::vector<uint8_t> data);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    struct VerticalMetrics {
        int ascent = 0;   // above the baseline, positive
        int descent = 0;  // below the baseline, negative
        int lineGap = 0;
        int lineHeight() const { return ascent - descent + lineGap; }
    };

    struct GlyphBitmap {
        int left = 0;  // offset of the bitmap from the pen position, in pixels
        int top = 0;   // offset from the baseline, y down (negative is above it)
        int width = 0;
        int height = 0;
        std::vector<uint8_t> coverage;  // width x height, rows top to bottom
    };

    float scaleForSize(float sizePx) const;
    VerticalMetrics verticalMetrics() const;
    // 0 (the missing-glyph box) for a code point the font lacks.
    int glyphIndex(char32_t codepoint) const;
    int advance(int glyph) const;
    int kerning(int left, int right) const;
    // Rasterised at `scale`, with the pen shifted right by shiftX (0..1) pixels.
    GlyphBitmap renderGlyph(int glyph, float scale, float shiftX) const;

private:
    bool valid() const;

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
