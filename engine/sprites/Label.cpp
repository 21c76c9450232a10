/*
 * Keeps a rendered picture of a text in step with its settings. The setters store their value and
 * call relayout, which renders the text with the current font into picture_ and sets the content
 * size. draw only places that finished picture, tinted by the node and text colours, so colours
 * play no part in the layout. Fonts come from a cache shared by the labels or from the default
 * font.
 */
#include "engine/sprites/Label.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Canvas.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Fonts stay loaded for the run, by full path: a game has a handful and reopens them often.
// A font that cannot be found is looked for again next time, and logged each time.
std::shared_ptr<const Font> fontForFile(const std::string& file) {
    static std::map<std::string, std::shared_ptr<const Font>> loaded;
    const std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    // An empty path means the file was not found. Keying by full path lets different names that
    // resolve to the same file share one font.
    if (auto it = loaded.find(path); !path.empty() && it != loaded.end()) {
        return it->second;
    }
    std::shared_ptr<const Font> font = path.empty() ? nullptr : Font::loadFromFile(path);
    if (!font) {
        log("font not found, using the default font: %s", file.c_str());
        return Font::defaultFont();
    }
    // Reached only after a successful load, so the default font is never stored under another
    // font's path.
    loaded.emplace(path, font);
    return font;
}

HAlign toLayout(TextHAlignment a) {
    switch (a) {
        case TextHAlignment::CENTER:
            return HAlign::CENTER;
        case TextHAlignment::RIGHT:
            return HAlign::RIGHT;
        case TextHAlignment::LEFT:
            // LEFT leaves the switch for the final return, which also covers a value outside the
            // enum.
            break;
    }
    return HAlign::LEFT;
}

VAlign toLayout(TextVAlignment a) {
    switch (a) {
        case TextVAlignment::CENTER:
            return VAlign::CENTER;
        case TextVAlignment::BOTTOM:
            return VAlign::BOTTOM;
        case TextVAlignment::TOP:
            break;
    }
    return VAlign::TOP;
}

}  // namespace

Label* Label::create() {
    return createAutoreleased<Label>();
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment,
                            TextVAlignment vAlignment) {
    Label* label = create();
    label->setTTFConfig({fontFile, fontSize});
    label->setDimensions(dimensions.width, dimensions.height);
    label->setAlignment(hAlignment, vAlignment);
    // The text goes in last, so the layouts triggered by the setters above run without it and the
    // real text is rendered once.
    label->setString(text);
    return label;
}

Label* Label::createWithTTF(const TTFConfig& config, const std::string& text,
                            TextHAlignment hAlignment) {
    return createWithTTF(text, config.fontFilePath, config.fontSize, Size::ZERO, hAlignment);
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment,
                                   TextVAlignment vAlignment) {
    Label* label = create();
    label->setSystemFontName(font);
    label->setSystemFontSize(fontSize);
    label->setDimensions(dimensions.width, dimensions.height);
    label->setAlignment(hAlignment, vAlignment);
    label->setString(text);
    return label;
}

bool Label::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    font_ = Font::defaultFont();
    // Needed even before there is a text: setters given an unchanged value return early, so a new
    // label might otherwise never get a content size. The font must be set first, or relayout
    // takes its no-font branch.
    relayout();
    return true;
}

void Label::setString(const std::string& text) {
    // Setting the same text again, for example every frame, costs only a comparison and no
    // rendering.
    if (text != text_) {
        text_ = text;
        relayout();
    }
}

// Looks the font up and renders again on each call, even when the config is unchanged. An empty
// path selects the default font.
void Label::setTTFConfig(const TTFConfig& config) {
    ttfFile_ = config.fontFilePath;
    fontSize_ = config.fontSize;
    font_ = ttfFile_.empty() ? Font::defaultFont() : fontForFile(ttfFile_);
    relayout();
}

TTFConfig Label::getTTFConfig() const {
    return {ttfFile_, fontSize_};
}

// Also drops the font file, so calling this on a TTF label switches it to the default font. To
// resize a TTF label and keep its font, use setTTFConfig.
void Label::setSystemFontSize(float size) {
    ttfFile_.clear();
    fontSize_ = size;
    font_ = Font::defaultFont();
    relayout();
}

// The name is only stored; the glyphs come from the default font whatever it says. A new layout is
// therefore needed only when the label is leaving a font file.
void Label::setSystemFontName(const std::string& name) {
    systemFontName_ = name;
    if (!isSystemFont()) {
        ttfFile_.clear();
        font_ = Font::defaultFont();
        relayout();
    }
}

void Label::setDimensions(float width, float height) {
    if (width != dimensions_.width || height != dimensions_.height) {
        dimensions_ = Size(width, height);
        relayout();
    }
}

void Label::setAlignment(TextHAlignment hAlignment) {
    setHorizontalAlignment(hAlignment);
}

// The other alignment setters end here, so the change test and the relayout stay in one place, and
// changing both axes renders once.
void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    if (hAlignment != hAlignment_ || vAlignment != vAlignment_) {
        hAlignment_ = hAlignment;
        vAlignment_ = vAlignment;
        relayout();
    }
}

void Label::setHorizontalAlignment(TextHAlignment hAlignment) {
    setAlignment(hAlignment, vAlignment_);
}

void Label::setVerticalAlignment(TextVAlignment vAlignment) {
    setAlignment(hAlignment_, vAlignment);
}

void Label::setOverflow(Overflow overflow) {
    if (overflow != overflow_) {
        overflow_ = overflow;
        relayout();
    }
}

// Must run after any change to the font, text, size, box, alignment or overflow, since draw uses
// the stored picture as it is. Without a font the label draws nothing but still takes up its set
// dimensions.
void Label::relayout() {
    if (!font_) {
        picture_ = Image();
        setContentSize(dimensions_);
        return;
    }
    TextLayout layout;
    layout.boxWidth = dimensions_.width;
    layout.boxHeight = dimensions_.height;
    layout.hAlign = toLayout(hAlignment_);
    layout.vAlign = toLayout(vAlignment_);
    layout.shrinkToFit = overflow_ == Overflow::SHRINK;
    RenderedText rendered = TextRenderer::render(*font_, text_, fontSize_, layout);
    // Kept apart from fontSize_, which stays at the requested size, so a later layout in a larger
    // box starts from the request and not from a shrunken size.
    renderedFontSize_ = rendered.fontSize;
    picture_ = std::move(rendered.image);
    setContentSize(rendered.contentSize);
}

void Label::draw(Renderer& renderer, const AffineTransform& transform) {
    Canvas* target = renderer.currentTarget();
    if (!target || picture_.empty()) {
        return;
    }
    // Each product of two 0..255 channels is divided by 255 twice to land in 0..1: 255 and 128
    // give about 0.5.
    const Color4F modulate(displayedColor_.r * textColor_.r / (255.0f * 255.0f),
                           displayedColor_.g * textColor_.g / (255.0f * 255.0f),
                           displayedColor_.b * textColor_.b / (255.0f * 255.0f),
                           displayedOpacity_ * textColor_.a / (255.0f * 255.0f));
    // The quad covers the content size, not the picture's pixel size, so the picture is scaled if
    // the two differ.
    target->drawTexturedQuad(picture_, TexRect::whole(picture_), toAffine2D(transform),
                             contentSize_.width, contentSize_.height, modulate,
                             BlendFunc::ALPHA_PREMULTIPLIED, renderer.getColorMask(),
                             Sampling::Linear);
}

}  // namespace engine
