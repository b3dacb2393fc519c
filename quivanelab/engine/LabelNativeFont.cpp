#include "quivanelab/engine/LabelNativeFont.h"

#include "engine/gl/Primitives.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture2D.h"
#include "quivanelab/core/StringConvert.h"
#include "quivanelab/engine/NativeFontCache.h"
#include "quivanelab/engine/NativeFontManager.h"

#include <algorithm>
#include <array>

namespace qv {
namespace {

using engine::Color3;
using engine::Point;
using engine::Sprite;
using engine::TextAlignment;

constexpr int kDefaultFontSize = 16;
constexpr int kFontSizeStep = 2;
constexpr engine::Size kFirstAtlasSize{128, 128};
constexpr intptr_t kOutlineMarker = 1;
constexpr std::array<Point, 4> kOutlineOffsets{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

bool isWhiteSpace(char32_t c) {
    constexpr std::u32string_view kOthers = U" \x85\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return (c >= 0x09 && c <= 0x0D) || (c >= 0x2000 && c <= 0x200A) || kOthers.find(c) != kOthers.npos;
}

void trimEnd(std::u32string& text) {
    while (!text.empty() && isWhiteSpace(text.back()))
        text.pop_back();
}

uint8_t scaled(uint8_t value, uint8_t factor) {
    return uint8_t(value * factor / 255);
}

std::u16string toUtf16(std::u32string_view codePoints) {
    std::u16string units;
    units.reserve(codePoints.size());
    for (const char32_t c : codePoints) {
        if (c > 0xFFFF) {
            units += char16_t(0xD800 + ((c - 0x10000) >> 10));
            units += char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            units += char16_t(c);
        }
    }
    return units;
}

/// One character for each unit.
std::u32string unitsOf(std::u16string_view text) {
    return {text.begin(), text.end()};
}

NativeFontCache* atlasForSize(int size) {
    const std::string key = "Default_" + std::to_string(size);
    NativeFontManager* manager = NativeFontManager::sharedNativeFontManager();
    if (!manager->getFontCacheForName(key))
        manager->setFontCacheForName(key, NativeFontCache::create(key, size, false, kFirstAtlasSize));
    return manager->getFontCacheForName(key);
}

} // namespace

LabelNativeFont* LabelNativeFont::create() {
    return engine::create<LabelNativeFont>();
}

LabelNativeFont* LabelNativeFont::create(const std::string& text, const std::string& fontName, float fontSize,
                                         float width, TextAlignment alignment, Point imageOffset) {
    auto label = engine::makeRef<LabelNativeFont>();
    if (!label->initWithString(text, fontName, fontSize, width, alignment, imageOffset))
        return nullptr;
    label->retain();
    label->autorelease();
    return label;
}

int LabelNativeFont::calSize(int value, int step) {
    return step * (value / step + (value % step > step / 2 ? 1 : 0));
}

bool LabelNativeFont::init() {
    return initWithString({}, {}, kDefaultFontSize, kNoWrapping, TextAlignment::Left, {});
}

bool LabelNativeFont::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                                     float width, TextAlignment alignment, Point imageOffset) {
    fontSize_ = fontSize;
    fontName_ = fontName;
    subscription_.unlinkAll();
    atlas_ = atlasForSize(calSize(int(fontSize), kFontSizeStep));
    if (!atlas_ || !initWithTexture(atlas_->getTexture()))
        return false;
    atlas_->rebuildEvent.add(subscription_, quivane::newDelegate(this, &LabelNativeFont::onFontCacheRebuild));

    width_ = width;
    alignment_ = alignment;
    imageOffset_ = imageOffset;
    color_ = displayedColor_ = {};
    opacity_ = displayedOpacity_ = UINT8_MAX;
    cascadeColor_ = cascadeOpacity_ = true;
    opacityModifiesRgb_ = getTexture()->hasPremultipliedAlpha();
    setContentSize({});
    SpriteBatch::setAnchorPoint({0.5f, 0.5f});
    setString(text);
    return true;
}

void LabelNativeFont::onFontCacheRebuild(NativeFontCache* atlas) {
    setTexture(atlas->getTexture());
    updateLabel();
}

void LabelNativeFont::setString(const std::string& text) {
    setString(text, true);
}

void LabelNativeFont::setString(const std::string& text, bool update) {
    if (update)
        text_ = text;
    setString(toUtf16(StringConvert::utf8ToWS(text)), update);
}

void LabelNativeFont::setString(std::u16string_view text, bool update) {
    if (update) {
        initial_ = text;
        updateLabel();
    } else {
        laidOut_ = createFontChars(unitsOf(text));
    }
}

int LabelNativeFont::kerningAmountForFirst(char32_t, char32_t) {
    return 0;
}

void LabelNativeFont::setAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    updateLabel();
}

void LabelNativeFont::setWidth(float width) {
    width_ = width;
    updateLabel();
}

void LabelNativeFont::setLineBreakWithoutSpace(bool anywhere) {
    breakAnywhere_ = anywhere;
    updateLabel();
}

void LabelNativeFont::setScale(float scale) {
    SpriteBatch::setScale(scale);
    updateLabel();
}

void LabelNativeFont::setScaleX(float scale) {
    SpriteBatch::setScaleX(scale);
    updateLabel();
}

void LabelNativeFont::setScaleY(float scale) {
    SpriteBatch::setScaleY(scale);
    updateLabel();
}

void LabelNativeFont::setAnchorPoint(Point anchor) {
    if (anchor == getAnchorPoint())
        return;
    SpriteBatch::setAnchorPoint(anchor);
    updateLabel();
}

void LabelNativeFont::updateLabel() {
    const std::u16string initial = initial_;
    setString(initial, false);
    if (!laidOut_)
        return;
    std::u32string text = unitsOf(initial);
    if (width_ > 0) {
        text = wrapped(text);
        setString(toUtf16(text), false);
        if (!laidOut_)
            return;
    }
    if (alignment_ != TextAlignment::Left)
        alignLines(text);
}

// False when there is nothing more to do: the text is empty, or the atlas filled up and its rebuild has laid
// the label out already.
bool LabelNativeFont::createFontChars(std::u32string_view text) {
    for (Node* child : getChildren())
        child->setVisible(false);
    if (text.empty() || !atlas_)
        return false;

    // The atlas's pixels are taken as points as they are: the engine has no content scale factor to divide
    // rectangles and positions by.
    const auto lineHeight = float(atlas_->getDefaultHeight());
    const float height = lineHeight * float(1 + std::count(text.begin(), text.end() - 1, U'\n'));
    Point pen(0, height); // At the top of the line.
    float longestLine = 0;
    float overhang = 0;
    char32_t previous = 0xFFFF;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'\n') {
            pen = {0, pen.y - lineHeight};
            continue;
        }
        const NativeFontCache::GlyphRecord* glyph = atlas_->getGlyph(text[i], false);
        if (!glyph)
            return false;
        const auto kerning = float(kerningAmountForFirst(previous, text[i]));
        const engine::Size size = glyph->rect.size;
        const Point centre(glyph->xOffset + size.width / 2 + kerning, -glyph->yOffset - size.height / 2);
        placeGlyph(i, {glyph->rect.origin + imageOffset_, size}, pen + centre);
        pen.x += glyph->xAdvance + kerning;
        previous = text[i];
        longestLine = std::max(longestLine, pen.x);
        overhang = std::max(0.0f, size.width - glyph->xAdvance);
    }
    setContentSize({longestLine + overhang, height});
    return true;
}

void LabelNativeFont::placeGlyph(size_t index, const engine::Rect& source, Point position) {
    int tag = int(index) * spritesPerCharacter();
    placeSprite(tag, false, source, position);
    if (!outlineColor_)
        return;
    for (const Point offset : kOutlineOffsets)
        placeSprite(++tag, true, source, position + offset);
}

void LabelNativeFont::placeSprite(int tag, bool isOutline, const engine::Rect& source, Point position) {
    const int z = isOutline ? -1 : 0;
    auto* sprite = getChildByTag<Sprite>(tag);
    if (!sprite) {
        sprite = Sprite::createWithTexture(getTexture(), source);
        sprite->setOpacityModifyRGB(opacityModifiesRgb_);
        addChild(sprite, z, tag);
    } else if (sprite->getZOrder() != z) {
        reorderChild(sprite, z);
    }
    sprite->setVisible(true);
    sprite->setTextureRect(source);
    sprite->setPosition(position);
    sprite->setUserValue(isOutline ? kOutlineMarker : 0);
    tint(*sprite);
}

// The text with the line breaks that the width asks for. Its sprites must be laid out unwrapped.
std::u32string LabelNativeFont::wrapped(std::u32string_view text) const {
    std::u32string lines;
    std::u32string word;
    float wordStart = 0;
    float lineStart = 0;
    const auto endWord = [&] { lines += std::exchange(word, {}); };
    const auto endLine = [&] {
        trimEnd(word);
        word += U'\n';
        endWord();
    };

    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'\n') {
            endLine();
            continue;
        }
        const Sprite& sprite = *spriteOf(i);
        const float left = getLetterPosXLeft(sprite);
        const bool startsLine = i == 0 || text[i - 1] == U'\n';
        if (word.empty())
            wordStart = left;
        if (startsLine)
            lineStart = left;

        const bool overflows = !isWhiteSpace(text[i]) && getLetterPosXRight(sprite) - lineStart > width_;
        // Breaking before an overflowing character and taking it again on the new line never ends for a
        // character wider than the width: such a character stays where its line starts and overflows, and a
        // line breaks at most once before each character. A word too long for its line stays whole on it;
        // the trim before it also takes the empty lines above it.
        if (overflows && breakAnywhere_ && !startsLine) {
            endLine();
            lineStart = wordStart = left;
        } else if (overflows && !breakAnywhere_) {
            trimEnd(lines);
            if (!lines.empty())
                lines += U'\n';
            lineStart = wordStart;
        }
        word += text[i];
        if (isWhiteSpace(text[i]))
            endWord();
    }
    return lines + word;
}

void LabelNativeFont::alignLines(std::u32string_view text) {
    const float share = alignment_ == TextAlignment::Center ? 0.5f : 1;
    for (size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        end = std::min(text.find(U'\n', start), text.size());
        if (end == start)
            continue;
        const Sprite& last = *spriteOf(end - 1);
        const float lineWidth = last.getPositionX() + last.getContentSize().width / 2;
        const float shift = (getContentSize().width - lineWidth) * share;
        for (int tag = int(start) * spritesPerCharacter(); tag < int(end) * spritesPerCharacter(); ++tag) {
            Node* sprite = getChildByTag(tag);
            sprite->setPositionX(sprite->getPositionX() + shift);
        }
    }
}

int LabelNativeFont::spritesPerCharacter() const {
    return outlineColor_ ? 1 + int(kOutlineOffsets.size()) : 1;
}

Sprite* LabelNativeFont::spriteOf(size_t index) const {
    return getChildByTag<Sprite>(int(index) * spritesPerCharacter());
}

float LabelNativeFont::getLetterPosXLeft(const Sprite& sprite) const {
    return (sprite.getPositionX() - sprite.getAnchorPointInPoints().x) * getScaleX();
}

float LabelNativeFont::getLetterPosXRight(const Sprite& sprite) const {
    return (sprite.getPositionX() + sprite.getAnchorPointInPoints().x) * getScaleX();
}

void LabelNativeFont::setColorCBG(uint32_t textColor, uint32_t outlineColor) {
    outlineColor_ = Color3::fromRgb(outlineColor);
    setColor(Color3::fromRgb(textColor));
}

/// What a parent that passes its colour on displays; white from any other parent.
Color3 LabelNativeFont::parentColor() const {
    const auto* parent = dynamic_cast<const engine::Tintable*>(getParent());
    return parent && parent->isCascadeColorEnabled() ? parent->getDisplayedColor() : Color3();
}

uint8_t LabelNativeFont::parentOpacity() const {
    const auto* parent = dynamic_cast<const engine::Tintable*>(getParent());
    return parent && parent->isCascadeOpacityEnabled() ? parent->getDisplayedOpacity() : UINT8_MAX;
}

// Without cascading the glyphs still take the new colour: left as they were, they would show the old one
// until the next layout, while the label reports the new one as displayed.
void LabelNativeFont::setColor(Color3 color) {
    color_ = displayedColor_ = color;
    if (cascadeColor_)
        updateDisplayedColor(parentColor());
    else
        tintAll();
}

void LabelNativeFont::updateDisplayedColor(Color3 parent) {
    displayedColor_ = {scaled(color_.r, parent.r), scaled(color_.g, parent.g), scaled(color_.b, parent.b)};
    tintAll();
}

void LabelNativeFont::setOpacity(uint8_t opacity) {
    opacity_ = displayedOpacity_ = opacity;
    if (cascadeOpacity_)
        updateDisplayedOpacity(parentOpacity());
    else
        tintAll();
}

void LabelNativeFont::updateDisplayedOpacity(uint8_t parent) {
    displayedOpacity_ = scaled(opacity_, parent);
    tintAll();
}

void LabelNativeFont::tint(Sprite& sprite) const {
    const bool isOutline = outlineColor_ && sprite.getUserValue() == kOutlineMarker;
    sprite.setColor(isOutline ? *outlineColor_ : displayedColor_);
    sprite.setOpacity(displayedOpacity_);
}

void LabelNativeFont::tintAll() {
    for (Node* child : getChildren()) {
        if (auto* sprite = dynamic_cast<Sprite*>(child))
            tint(*sprite);
    }
}

void LabelNativeFont::setOpacityModifyRGB(bool modify) {
    opacityModifiesRgb_ = modify;
    for (Node* child : getChildren()) {
        if (auto* tintable = dynamic_cast<engine::Tintable*>(child))
            tintable->setOpacityModifyRGB(modify);
    }
}

void LabelNativeFont::draw() {
    if (underlineColor_)
        engine::gl::drawLine({0, 0}, {getContentSize().width, 0}, engine::Color4::from(*underlineColor_));
}

} // namespace qv
