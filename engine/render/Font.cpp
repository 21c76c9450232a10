/*
 * Wraps stb_truetype around font bytes that the object itself owns. A loader passes the bytes to
 * the constructor, which parses them once, and hands the font out only if that succeeded, so the
 * queries use the parsed info without checking it again. Callers turn a code point into a glyph
 * index first, then ask for metrics in font units or a coverage bitmap at a pixel scale.
 */
#include "engine/render/Font.h"

#include <stb/stb_truetype.h>

#include <string>

#include "engine/platform/FileUtils.h"

namespace engine {

struct Font::Impl {
    std::vector<uint8_t> data;  // stb keeps pointers into it, so it never moves after init
    stbtt_fontinfo info{};
    bool valid = false;
};

Font::Font(Key, std::vector<uint8_t> data) : impl_(std::make_unique<Impl>()) {
    impl_->data = std::move(data);
    // stb takes no length, so empty data must stop here; valid stays false.
    if (impl_->data.empty()) {
        return;
    }
    // Index 0 is the first font of a collection, or the font itself at offset 0; unrecognised
    // bytes give -1, which must not reach stbtt_InitFont.
    const int offset = stbtt_GetFontOffsetForIndex(impl_->data.data(), 0);
    impl_->valid = offset >= 0 && stbtt_InitFont(&impl_->info, impl_->data.data(), offset) != 0;
}

// Defined here because unique_ptr needs the complete Impl to delete it.
Font::~Font() = default;

bool Font::valid() const {
    return impl_->valid;
}

std::shared_ptr<const Font> Font::loadFromData(std::vector<uint8_t> data) {
    auto font = std::make_shared<Font>(Key{}, std::move(data));
    if (!font->valid()) {
        return nullptr;
    }
    return font;
}

std::shared_ptr<const Font> Font::loadFromFile(const std::string& path) {
    std::string bytes;
    if (!FileUtils::getInstance()->readFile(path, bytes)) {
        return nullptr;
    }
    return loadFromData(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

std::shared_ptr<const Font> Font::defaultFont() {
    // A null result is kept too, so a failed load is not tried again.
    static const std::shared_ptr<const Font> font = loadFromFile(kDefaultFontPath);
    return font;
}

float Font::scaleForSize(float sizePx) const {
    return stbtt_ScaleForMappingEmToPixels(&impl_->info, sizePx);
}

Font::VerticalMetrics Font::verticalMetrics() const {
    VerticalMetrics m;
    stbtt_GetFontVMetrics(&impl_->info, &m.ascent, &m.descent, &m.lineGap);
    return m;
}

int Font::glyphIndex(char32_t codepoint) const {
    return stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(codepoint));
}

int Font::advance(int glyph) const {
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&impl_->info, glyph, &advance, &bearing);
    return advance;
}

int Font::kerning(int left, int right) const {
    return stbtt_GetGlyphKernAdvance(&impl_->info, left, right);
}

Font::GlyphBitmap Font::renderGlyph(int glyph, float scale, float shiftX) const {
    GlyphBitmap bitmap;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The box and the rasterising below must get the same scale and shift, or the glyph would not
    // fit its bitmap. With y0 = -12 and y1 = 3, top is -12 and height is 15.
    stbtt_GetGlyphBitmapBoxSubpixel(&impl_->info, glyph, scale, scale, shiftX, 0, &x0, &y0, &x1,
                                    &y1);
    // A glyph without an outline, such as a space, ends here with zero size and no coverage.
    if (x1 <= x0 || y1 <= y0) {
        return bitmap;
    }
    bitmap.left = x0;
    bitmap.top = y0;
    bitmap.width = x1 - x0;
    bitmap.height = y1 - y0;
    bitmap.coverage.assign(static_cast<size_t>(bitmap.width) * bitmap.height, 0);
    stbtt_MakeGlyphBitmapSubpixel(&impl_->info, bitmap.coverage.data(), bitmap.width, bitmap.height,
                                  bitmap.width, scale, scale, shiftX, 0, glyph);
    return bitmap;
}

}  // namespace engine
