#include "quivanelab/ui/text/TextLayer.h"

#include "engine/base/Utf8.h"
#include "engine/text/TextImage.h"
#include "quivanelab/g2d/Graphics2D.h"
#include "quivanelab/tex/QVTexture2DManager.h"
#include "quivanelab/ui/text/GlyphCluster.h"
#include "quivanelab/ui/text/TextLayerLine.h"

#include <algorithm>
#include <iterator>

namespace qv {
namespace {

// A word of up to this many characters moves to the next line whole.
constexpr size_t kWordLookAhead = 11;

bool isLatinLetter(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

// The characters that the line breaking keeps with a word.
bool continuesWord(char32_t c) {
    return isLatinLetter(c) || c == U',' || c == U'.' || c == U'-';
}

// What the glyph image at `index` shows: the cluster that starts there, or the character alone. A mark in a
// letter's cluster is thus rendered once more by itself; the renderer gives a mark with no letter no room.
std::string clusterAt(std::u32string_view text, size_t index) {
    std::string cluster;
    if (!ws_to_utf8_image(text, index, cluster))
        engine::utf8::append(cluster, text[index]);
    return cluster;
}

} // namespace

TextLayer::TextLayer(float width, TextAnchor anchor) : width_(width), anchor_(anchor) {}

TextLayer::~TextLayer() = default;

const TextLayerLine* TextLayer::getLine(uint16_t index) const {
    return index < lines_.size() ? lines_[index].get() : nullptr;
}

template <typename T> void TextLayer::change(T& setting, const T& value) {
    if (setting == value)
        return;
    setting = value;
    resetLines();
}

void TextLayer::setWidth(float width) {
    change(width_, width);
}

void TextLayer::setAnchor(TextAnchor anchor) {
    change(anchor_, anchor);
}

void TextLayer::setEnableMultiline(bool multiline) {
    change(multiline_, multiline);
}

void TextLayer::setAntialias(bool antialias) {
    change(antialias_, antialias);
}

void TextLayer::setLineSpace(uint16_t space) {
    lineSpace_ = space;
    resetLines();
}

void TextLayer::setBorder(int width, const Color& color) {
    if (width == borderWidth_ && color == borderColor_)
        return;
    borderWidth_ = width;
    borderColor_ = color;
    resetLines();
}

void TextLayer::setString(AttributedString text) {
    text_ = std::move(text);
    glyphs_.clear();
    resetChars(0, text_.length());
}

void TextLayer::append(const AttributedString& text) {
    if (text.empty())
        return;
    const size_t firstNew = glyphs_.size();
    text_.append(text);
    renderNewCharacters(firstNew);
}

void TextLayer::append(std::u32string_view text) {
    if (text.empty())
        return;
    const size_t firstNew = glyphs_.size();
    text_.append(text);
    renderNewCharacters(firstNew);
}

void TextLayer::append(char32_t character) {
    append(std::u32string_view(&character, 1));
}

void TextLayer::appendEndLine() {
    append(U'\n');
}

void TextLayer::deleteString(int start, int count) {
    if (start < 0 || start >= getTextLength() || count <= 0)
        return;
    count = std::min(count, getTextLength() - start);
    const auto cut = size_t(start);
    const std::u32string& characters = text_.toWString();

    // A cut inside a cluster changes what is left of it, on either side; so does one that joins two.
    size_t first = clusterStart(characters, cut);
    size_t end = cut + size_t(count);
    while (end < characters.size() && clusterStart(characters, end) != end)
        ++end;
    end -= size_t(count);

    text_.deleteString(cut, size_t(count));
    glyphs_.erase(glyphs_.begin() + start, glyphs_.begin() + start + count);
    first = std::min(first, clusterStart(characters, cut));
    while (end < characters.size() && clusterStart(characters, end) != end)
        ++end;
    glyphs_.erase(glyphs_.begin() + ptrdiff_t(first), glyphs_.begin() + ptrdiff_t(end));
    resetChars(first, int(end - first));
}

void TextLayer::clearString() {
    deleteString(0, getTextLength());
}

void TextLayer::removeLine(uint16_t index) {
    if (const TextLayerLine* line = getLine(index))
        deleteString(line->getFirst(), line->getLast() - line->getFirst() + 1);
}

// A mark typed after its letter belongs in the letter's cluster image, and a mark drawn alone takes no room:
// rendering only the new characters would leave it unseen. The cluster it joins is rendered again.
void TextLayer::renderNewCharacters(size_t firstNew) {
    const size_t first = clusterStart(text_.toWString(), firstNew);
    glyphs_.erase(glyphs_.begin() + ptrdiff_t(first), glyphs_.end());
    resetChars(first, int(text_.length() - first));
}

void TextLayer::resetChars(size_t start, int count) {
    if (count < 0) {
        const auto first = glyphs_.begin() + ptrdiff_t(start);
        glyphs_.erase(first, first - count);
        resetLines();
        return;
    }
    std::vector<GlyphImage> rendered;
    const std::u32string& characters = text_.toWString();
    for (size_t i = start; i < start + size_t(count); ++i)
        rendered.push_back(createCharImage(characters, i, text_.attributeAt(i)));
    glyphs_.insert(glyphs_.begin() + ptrdiff_t(start), std::make_move_iterator(rendered.begin()),
                   std::make_move_iterator(rendered.end()));
    resetLines();
}

TextLayer::GlyphImage TextLayer::createCharImage(const std::u32string& text, size_t index,
                                                 const TextAttribute& attribute) const {
    if (!attribute.img.empty())
        return QVTexture2DManager::createEngineImage(attribute.img);
    if (text[index] == U'\n')
        return nullptr;
    return std::make_unique<engine::Image>(engine::renderText({
        .text = clusterAt(text, index),
        .face = attribute.face,
        .size = int(attribute.size),
        .outlineWidth = borderWidth_,
        .color = attribute.color.toARGB(),
        .outlineColor = borderColor_.toARGB(),
    }));
}

float TextLayer::advanceOf(size_t index) const {
    return glyphs_[index] ? float(glyphs_[index]->getWidth()) : 0;
}

void TextLayer::resetLines() {
    lines_.clear();
    contentSize_ = {};
    float y = 0;
    size_t next = 0;
    while (auto line = testLineBreak(next, width_)) {
        line->setY(y);
        contentSize_ = {std::max(contentSize_.width, line->getW()), y + line->getH()};
        y += line->getH() + float(lineSpace_);
        next = size_t(line->getLast()) + 1;
        lines_.push_back(std::move(line));
    }
    restUnderline();
}

std::unique_ptr<TextLayerLine> TextLayer::testLineBreak(size_t start, float maxWidth) const {
    const std::u32string& characters = text_.toWString();
    float w = 0;
    float h = 0;
    for (size_t i = start; i < characters.size(); ++i) {
        w += advanceOf(i);
        h = std::max(h, glyphs_[i] ? float(glyphs_[i]->getHeight()) : text_.attributeAt(i).size);
        const auto line = [&](size_t last) {
            return std::make_unique<TextLayerLine>(int(start), int(last), w, h, *this);
        };
        if (i + 1 == characters.size())
            return line(i);
        if (!multiline_)
            continue;
        if (characters[i] == U'\n')
            return line(i);
        if (maxWidth <= 0)
            continue;
        // The look-ahead keeps every later character within the width, so only a first character can be
        // wider: it has the line to itself, and what follows it, a newline too, starts the next.
        if (w > maxWidth)
            return line(i > start ? i - 1 : start);
        if (nextWordOverflows(i, w, maxWidth))
            return line(i);
    }
    return nullptr;
}

// The character after `last` always counts, whatever it is, and then as much of a Latin word as follows it.
bool TextLayer::nextWordOverflows(size_t last, float lineWidth, float maxWidth) const {
    const std::u32string& characters = text_.toWString();
    const size_t end = std::min(characters.size(), last + 1 + kWordLookAhead);
    for (size_t i = last + 1; i < end; ++i) {
        lineWidth += advanceOf(i);
        if (lineWidth > maxWidth)
            return true;
        if (i + 1 >= characters.size() || !continuesWord(characters[i + 1]))
            return false;
    }
    return false;
}

void TextLayer::restUnderline() {
    underlines_.clear();
    for (size_t i = 0; i < glyphs_.size(); ++i) {
        const TextAttribute& attribute = text_.attributeAt(i);
        if (attribute.underline)
            underlines_.push_back({getCharRect(int(i)), attribute.color});
    }
}

/// Where a line starts, by the anchor: at the left, or with all or half of what the line leaves of the width
/// before it. A line that wraps at a space begins with it, and the space is counted as any other character.
float TextLayer::leftOf(const TextLayerLine& line) const {
    const float spare = width_ - line.getW();
    switch (anchor_) {
    case TextAnchor::Center:
        return line.getX() + spare / 2;
    case TextAnchor::Right:
        return line.getX() + spare;
    default:
        return line.getX();
    }
}

void TextLayer::render(Graphics2D* g, float x, float y) {
    render(g, x, y, contentSize_.width, contentSize_.height, 0, 0);
}

void TextLayer::render(Graphics2D* g, float x, float y, float visibleWidth, float visibleHeight,
                       float visibleX, float visibleY) {
    g->pushTransform();
    g->translate(x, y);

    // The lines hold the renderer's premultiplied pixels. Below full opacity the image colour carries the
    // opacity in every channel.
    const Color tint = g->getRenderColor4F();
    g->setBlend(tint.a == 1 ? BLEND_ALPHA : BLEND_PREMULTIPLIED);
    g->setRenderColor4F(tint.a, tint.a, tint.a, tint.a);
    const engine::Rect visible(visibleX, visibleY, visibleWidth, visibleHeight);
    for (const auto& line : lines_) {
        if (line->getW() > 0 && visible.intersects({line->getX(), line->getY(), line->getW(), line->getH()}))
            g->drawImage(line->texture(), leftOf(*line), line->getY());
    }
    g->beginImage(nullptr);
    g->setRenderColor4F(tint.r, tint.g, tint.b, tint.a);
    renderUnderline(g);
    g->popTransform();
}

void TextLayer::renderUnderline(Graphics2D* g) const {
    // The renderer applies its global alpha to the colour.
    for (const auto& [rect, color] : underlines_) {
        const float bottom = rect.y + rect.height;
        g->setColor(color.r, color.g, color.b, 1);
        g->drawLine(rect.x, bottom, rect.x + rect.width, bottom);
    }
}

Rectangle2D TextLayer::getCharRect(int index) const {
    const auto found =
        std::ranges::lower_bound(lines_, index, {}, [](auto& line) { return line->getLast(); });
    if (index < 0 || found == lines_.end())
        return {0, 0, 0, 0};
    const TextLayerLine& line = **found;
    if (!glyphs_[size_t(index)]) {
        if (text_.toWString()[size_t(index)] == U'\n')
            return {0, line.getY() + line.getH(), 1, line.getH()};
        return {0, 0, 0, 0};
    }
    float x = leftOf(line);
    for (int i = line.getFirst(); i < index; ++i)
        x += advanceOf(size_t(i));
    return {x, line.getY(), advanceOf(size_t(index)), line.getH()};
}

bool TextLayer::click(float x, float y, TextLayerClickInfo& info) const {
    for (const auto& line : lines_) {
        float left = leftOf(*line);
        if (!engine::Rect(left, line->getY(), line->getW(), line->getH()).contains({x, y}))
            continue;
        const float bottom = line->getY() + line->getH();
        for (auto i = size_t(line->getFirst()); i <= size_t(line->getLast()); ++i) {
            if (!glyphs_[i])
                continue;
            const Size2D size(float(glyphs_[i]->getWidth()), float(glyphs_[i]->getHeight()));
            if (engine::Rect(left, bottom - size.height, size.width, size.height).contains({x, y})) {
                info = {int(i), text_.toWString()[i], size, text_.attributeAt(i)};
                return true;
            }
            left += size.width;
        }
    }
    return false;
}

} // namespace qv
