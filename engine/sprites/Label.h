#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Size.h"
#include "engine/render/Image.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Node.h"

namespace engine {

class Font;

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

struct TTFConfig {
    std::string fontFilePath;
    float fontSize = 12.0f;
};

// Text drawn with a TrueType font, one texel per point. A system-font label uses the default
// font (DejaVu Sans) whatever name it is given; so does a TrueType label whose file is missing,
// with one log line each time such a font is set.
// The content size is the box (dimensions) when one is set, else the text's extent; the text is
// laid out again whenever a property that shapes it changes, and drawn from that picture.
class Label : public Node {
public:
    // With a box, NONE and CLAMP both cut the text at the box; SHRINK lowers the font size
    // until the text fits it.
    enum class Overflow { NONE, CLAMP, SHRINK };

    static Label* create();
    static Label* createWithTTF(const std::string& text, const std::string& fontFile,
                                float fontSize, const Size& dimensions = Size::ZERO,
                                TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithTTF(const TTFConfig& config, const std::string& text,
                                TextHAlignment hAlignment = TextHAlignment::LEFT);
    static Label* createWithSystemFont(const std::string& text, const std::string& font,
                                       float fontSize, const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);

    bool init() override;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }

    // A TrueType font by file name (through the search paths).
    void setTTFConfig(const TTFConfig& config);
    // The TrueType file and size; an empty path for a system-font label.
    TTFConfig getTTFConfig() const;
    // Turns the label into a system-font label of that size.
    void setSystemFontSize(float size);
    float getSystemFontSize() const { return fontSize_; }
    void setSystemFontName(const std::string& name);
    const std::string& getSystemFontName() const { return systemFontName_; }
    bool isSystemFont() const { return ttfFile_.empty(); }
    // The size the text is drawn at (below the asked size when shrunk to fit).
    float getRenderedFontSize() const { return renderedFontSize_; }

    void setTextColor(const Color4B& color) { textColor_ = color; }
    const Color4B& getTextColor() const { return textColor_; }

    // A zero side means no box in that direction.
    void setDimensions(float width, float height);
    Size getDimensions() const { return dimensions_; }
    void setAlignment(TextHAlignment hAlignment);
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment hAlignment);
    void setVerticalAlignment(TextVAlignment vAlignment);
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    TextVAlignment getVerticalAlignment() const { return vAlignment_; }
    void setOverflow(Overflow overflow);
    Overflow getOverflow() const { return overflow_; }

    void draw(Renderer& renderer, const AffineTransform& transform) override;

private:
    Label() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

    // Lays the text out again and takes the new content size.
    void relayout();

    std::string text_;
    std::string ttfFile_;
    std::string systemFontName_;
    float fontSize_ = 12.0f;
    float renderedFontSize_ = 12.0f;
    std::shared_ptr<const Font> font_;
    Size dimensions_;
    TextHAlignment hAlignment_ = TextHAlignment::LEFT;
    TextVAlignment vAlignment_ = TextVAlignment::TOP;
    Overflow overflow_ = Overflow::NONE;
    Color4B textColor_ = Color4B::WHITE;
    Image picture_;
};

}  // namespace engine
