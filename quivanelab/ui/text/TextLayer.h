#pragma once

// Lays rich text out into lines and draws them, y downward. Each character is rendered once into a glyph
// image, and each line is composed of those into one texture. It is no node: its owner calls `render`.

#include "quivanelab/core/Vector2D.h"
#include "quivanelab/g2d/Shapes.h"
#include "quivanelab/ui/text/AttributedString.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
}

namespace qv {

class Graphics2D;
class TextLayerLine;

struct TextLayerClickInfo {
    int index = 0;
    char32_t character = 0;
    Size2D size; ///< Of the glyph image.
    TextAttribute attribute;
};

class TextLayer {
public:
    /// One underlined character: where its line is drawn, and in what colour.
    struct UnderlineInfo {
        Rectangle2D rect;
        Color color;
    };

    /// With a width of 0 or less, lines end at newlines only.
    TextLayer(float width, TextAnchor anchor);
    virtual ~TextLayer();
    TextLayer(const TextLayer&) = delete;
    TextLayer& operator=(const TextLayer&) = delete;

    /// Draws, with its origin at (x, y), the lines that meet the visible rectangle.
    virtual void render(Graphics2D* g, float x, float y, float visibleWidth, float visibleHeight,
                        float visibleX, float visibleY);
    virtual void render(Graphics2D* g, float x, float y);
    /// Finds the glyph under a point. On false `info` is unchanged.
    virtual bool click(float x, float y, TextLayerClickInfo& info) const;

    /// A copy: it stays as it is while the layer's own text changes.
    AttributedString getText() const { return text_; }
    int getTextLength() const { return text_.length(); }
    float getWidth() const { return width_; }
    float getHeight() const { return contentSize_.height; }
    /// The width of the widest line.
    float getContentWidth() const { return contentSize_.width; }
    float getContentHeight() const { return contentSize_.height; }
    TextAnchor getAnchor() const { return anchor_; }
    bool isMultiline() const { return multiline_; }
    int getLineCount() const { return int(lines_.size()); }
    /// Null past the last line. Every change of the text or a setting replaces the lines.
    const TextLayerLine* getLine(uint16_t index) const;

    void setWidth(float width);
    void setAnchor(TextAnchor anchor);
    void setEnableMultiline(bool multiline);
    void setAntialias(bool antialias);
    void setLineSpace(uint16_t space);
    uint16_t getLineSpace() const { return lineSpace_; }
    /// Outlines the characters that are added from now on.
    void setBorder(int width, const Color& color);
    int getBorderWidth() const { return borderWidth_; }
    const Color& getBorderColor() const { return borderColor_; }

    void setString(AttributedString text);
    void append(const AttributedString& text);
    void append(std::u32string_view text);
    void append(char32_t character);
    void appendEndLine();
    void deleteString(int start, int count);
    void clearString();
    void removeLine(uint16_t index);

    /// As high as its line; all 0 when there is no such character. A newline lies at the start of the next
    /// line, where a caret would follow it.
    Rectangle2D getCharRect(int index) const;

protected:
    /// Null for a newline and for a picture that is missing.
    using GlyphImage = std::unique_ptr<const engine::Image>;

    /// The line that starts at `start`, or none past the end of the text.
    virtual std::unique_ptr<TextLayerLine> testLineBreak(size_t start, float maxWidth) const;
    /// The picture of the character at `index`.
    virtual GlyphImage createCharImage(const std::u32string& text, size_t index,
                                       const TextAttribute& attribute) const;
    /// With a count of 0 or more, renders the glyphs of that many characters from `start` and inserts them
    /// there; with a negative one, removes the glyphs of -count characters from `start`. Then lays out.
    virtual void resetChars(size_t start, int count);
    virtual void resetLines();
    virtual void restUnderline();
    virtual void renderUnderline(Graphics2D* g) const;

private:
    friend class TextLayerLine;

    template <typename T> void change(T& setting, const T& value);
    void renderNewCharacters(size_t firstNew);
    bool nextWordOverflows(size_t last, float lineWidth, float maxWidth) const;
    float advanceOf(size_t index) const;
    float leftOf(const TextLayerLine& line) const;

    AttributedString text_;
    std::vector<GlyphImage> glyphs_; ///< One for each character.
    std::vector<std::unique_ptr<TextLayerLine>> lines_;
    std::vector<UnderlineInfo> underlines_;
    Size2D contentSize_;

    float width_;
    TextAnchor anchor_;
    int borderWidth_ = 0;
    Color borderColor_;
    uint16_t lineSpace_ = 0;
    bool multiline_ = true;
    bool antialias_ = true;
};

} // namespace qv
