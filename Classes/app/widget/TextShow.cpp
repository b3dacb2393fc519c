/*
 * Collects styled text in a text layer and draws it inside the view. Plain text, markup and XML
 * nodes are all turned into attributed runs and meet in addAttributedString, which aligns and
 * appends them and, if the view follows its text, resizes it. The view must be initialised before
 * text is added, since init makes the layer. A touch is remembered when it comes down and checked
 * against the links when it is released.
 */
#include "Classes/app/widget/TextShow.h"

#include "Classes/app/widget/GameFont.h"
#include "Classes/app/widget/UtilExt.h"
#include "quivanelab/core/StringConvert.h"
#include "quivanelab/core/XMLNode.h"
#include "quivanelab/g2d/Graphics2D.h"
#include "quivanelab/ui/text/Markup.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/ui/text/TextLayerLine.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

namespace quivane {
namespace {

/// How far, along each axis, the finger may have moved for its release to be a tap.
constexpr float kTapSlack = 10;
/// Links are tapped before what lies under the view, which gets none of the view's touches.
constexpr int kLinkTouchPriority = -128;

} // namespace

TextShow* TextShow::node(int width, int borderWidth, const qv::Color& borderColor) {
    return node(engine::Size(width, 0), borderWidth, borderColor);
}

TextShow* TextShow::node(engine::Size size, int borderWidth, const qv::Color& borderColor) {
    return engine::create<TextShow>(size, borderWidth, borderColor);
}

TextShow::TextShow() : fontFace_(kGameFont), fontSize_(kGameFontSize) {}

// Defined here because the header only declares TextLayer, and destroying the unique_ptr needs the
// complete type.
TextShow::~TextShow() = default;

bool TextShow::init(engine::Size size, int borderWidth, const qv::Color& borderColor) {
    borderWidth_ = borderWidth;
    borderColor_ = borderColor;
    // Decided from the height as passed, before any text: 0 lets additions set the size, any other
    // height stays fixed.
    followsText_ = size.height == 0;
    float width = std::trunc(size.width);
    // Tested after the fraction is cut off, so a width of 0.5 also becomes the screen's.
    if (width == 0)
        width = std::trunc(ui::UEEditDecode::getRealUsedScreenSize().width);
    makeLayer(width);
    // A view of a fixed size keeps its height: with none, it would have no room to draw or tap its text in.
    setContentSize({width, size.height});
    return true;
}

// Any earlier layer is destroyed with its text, so a pointer from getLayer must not be kept across
// this call. The border comes from the values given to init.
void TextShow::makeLayer(float width) {
    layer_ = std::make_unique<qv::TextLayer>(width, qv::TextAnchor::Left);
    if (borderWidth_ != 0)
        layer_->setBorder(borderWidth_, borderColor_);
}

void TextShow::setText(const std::string& text, uint32_t color, qv::TextAnchor anchor,
                       const qv::TextAttribute* attribute) {
    addText(checkEnd(text), color, anchor, attribute);
}

void TextShow::addText(const std::string& text, uint32_t color, qv::TextAnchor anchor,
                       const qv::TextAttribute* attribute) {
    addText(getAttributedString(text, color, fontSize_, fontFace_), anchor, attribute, true);
}

void TextShow::addText(qv::AttributedString run, qv::TextAnchor anchor, const qv::TextAttribute* attribute,
                       bool replaceLink) {
    if (attribute)
        run.addAttribute(*attribute, replaceLink);
    addAttributedString(run, anchor);
}

void TextShow::addText(const std::string& markup, qv::TextAnchor anchor) {
    // A failed parse returns before the anchor is touched, so the lines already there keep their
    // alignment too.
    if (const auto run = qv::parseMarkup(markup))
        addAttributedString(*run, anchor);
}

void TextShow::addXMLNode(const qv::XMLNode* root, qv::TextAnchor anchor) {
    if (!root)
        return;
    qv::AttributedString run;
    qv::internalBuildXML(run, *root, qv::markupDefaultAttribute());
    addAttributedString(run, anchor);
}

void TextShow::addAttributedString(const qv::AttributedString& run, qv::TextAnchor anchor) {
    layer_->setAnchor(anchor);
    layer_->append(run);
    resetLayer();
}

void TextShow::resetLayer() {
    // Both width and height are taken over. Switching the flag on does not resize by itself; the
    // next addition does.
    if (followsText_)
        setContentSize({layer_->getWidth(), layer_->getHeight()});
}

void TextShow::clearText() {
    // The new layer takes the view's present width, which setLineContent or a resize to the text
    // may have changed since init.
    makeLayer(getContentSize().width);
}

std::string TextShow::checkEnd(const std::string& text) {
    // "a" becomes "a\n" and "a\n" stays as it is, while an empty text becomes a single line break.
    return text.size() > 1 && text.ends_with('\n') ? text : text + '\n';
}

// The run starts with the plain-text style, and what the view sets is laid over it: a size of 0 or an empty
// face leaves that style's own.
qv::AttributedString TextShow::getAttributedString(const std::string& utf8, uint32_t color, float size,
                                                   const std::string& face) {
    qv::AttributedString run(qv::StringConvert::utf8ToWS(utf8));
    run.addAttribute({UtilExt::getColor(color), size, face}, true);
    return run;
}

std::optional<qv::AttributedString> TextShow::xmlToAtext(const std::string& markup) {
    return qv::parseMarkup(markup);
}

void TextShow::setFont(int size, const std::string& face) {
    fontSize_ = float(size);
    fontFace_ = face;
}

void TextShow::setBorder(int width, const qv::Color& color) {
    layer_->setBorder(width, color);
}

void TextShow::setLineContent() {
    setContentSize({getLineWidth(), getContentSize().height});
}

int TextShow::getLineWidth() const {
    // The layer may have no line yet, which gives 0. A fraction is dropped: 57.8 becomes 57.
    const qv::TextLayerLine* line = layer_->getLine(0);
    return line ? int(line->getW()) : 0;
}

std::string TextShow::displayedText() const {
    return layer_->getText().toString();
}

void TextShow::draw() {
    if (layer_->getHeight() < 0)
        return;
    const auto [origin, size] = drawRect();
    qv::Graphics2D g;
    g.setBlend(qv::BLEND_PREMULTIPLIED);
    // The background is filled before the text is rendered, or it would cover it; the underline
    // comes last.
    if (backgroundColor_) {
        g.setColor(*backgroundColor_);
        g.fillRect(origin.x, origin.y, size.width, size.height);
    }
    layer_->render(&g, origin.x, origin.y, size.width, size.height, 0, 0);
    if (underlineColor_) {
        g.setColor(*underlineColor_);
        g.drawLine(0, origin.y, float(getLineWidth()), origin.y);
    }
}

void TextShow::setTouch(TextLinkListener* listener) {
    // The listener is held weakly: once it is gone, onTouchEnded returns before it looks for a
    // link.
    linkListener_ = listener;
    setEnable(true, kLinkTouchPriority, true);
}

bool TextShow::testCacheTouch(const qv::TouchEvent& event) {
    if (!UIComponent::testCacheTouch(event))
        return false;
    // Stored for onTouchEnded, which measures the finger's movement from here. With a draw
    // position of (10, 20) and a size of 200 by 50, a touch at (5, 30) is then refused because it
    // lies left of the text's rectangle.
    touchDownPoint_ = {event.localPoint.x, event.localPoint.y};
    return drawRect().contains(touchDownPoint_);
}

void TextShow::onTouchEnded(const qv::TouchEvent* event) {
    const engine::Point upPoint{event->localPoint.x, event->localPoint.y};
    const engine::Point moved = upPoint - touchDownPoint_;
    // Each axis is tested alone and the limit itself still passes: from (50, 50) to (60, 40) is a
    // tap, to (61, 50) is not.
    if (!linkListener_ || std::abs(moved.x) > kTapSlack || std::abs(moved.y) > kTapSlack)
        return;
    // The layer counts from its own origin, so the draw position is taken off. The link is looked
    // up where the finger was lifted, though the listener is told where it came down.
    const engine::Point inText = upPoint - drawPosition_;
    qv::TextLayerClickInfo hit;
    if (layer_->click(inText.x, inText.y, hit) && !hit.attribute.link.empty())
        linkListener_->textLink(hit.attribute.link, convertToWorldSpace(touchDownPoint_));
}

} // namespace quivane
