#include "quivanelab/uiedit/controls/UEPCanvas.h"

#include "engine/text/LabelTTF.h"
#include "engine/texture/Texture2D.h"
#include "quivanelab/uiedit/controls/traits/TouchReports.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

namespace ui {

namespace {

using engine::LabelTTF;

constexpr char kFace[] = "song";
constexpr int kDefaultFontSize = 16;
constexpr int kOutlineWidth = 8;
constexpr engine::Color3 kWhite{255, 255, 255};
// 0xAARRGGBB: an outlined box is made white on black, then takes its colour.
constexpr uint32_t kOutlinedText = 0xFFFFFFFF;
constexpr uint32_t kOutline = 0xFF000000;
constexpr float kTextBoxInset = 3;
constexpr int kTextBoxZOrder = 0;
constexpr int kLabelZOrder = 1;

void smooth(LabelTTF& label) {
    if (engine::Texture2D* texture = label.getTexture())
        texture->setAntiAliasTexParameters();
}

void styleUpright(LabelTTF& label, engine::Color3 color) {
    label.setScaleY(-1);
    label.setColor(color);
    smooth(label);
}

} // namespace

void UEPCanvas::setCanvasAsLabel(const std::string& text, bool outline) {
    setCanvasAsLabel(false, text, kWhite, outline, kDefaultFontSize);
}

void UEPCanvas::setCanvasAsLabel(bool rebuild, const std::string& text, engine::Color3 color,
                                 bool /*outline*/, int fontSize, const std::string& fontName) {
    if (reuseText(kLabelTag, rebuild, text))
        return;
    LabelTTF* label = LabelTTF::create(text, fontName, float(fontSize));
    styleUpright(*label, color);
    label->setPosition(float(getWidth() / 2), float(getHeigh() / 2));
    addChild(label, kLabelZOrder, kLabelTag);
}

void UEPCanvas::setCanvasAsTextBox(const std::string& text, bool outline) {
    setCanvasAsTextBox(false, text, kWhite, outline, engine::TextAlignment::Left, kDefaultFontSize);
}

void UEPCanvas::setCanvasAsTextBox(bool rebuild, const std::string& text, engine::Color3 color, bool outline,
                                   engine::TextAlignment alignment, int fontSize,
                                   const std::string& /*fontName*/) {
    if (reuseText(kTextBoxTag, rebuild, text))
        return;
    LabelTTF* box =
        outline ? LabelTTF::labelWithStringCBG(text, getContentSize(), alignment, kFace, float(fontSize),
                                               kOutlineWidth, kOutlinedText, kOutline)
                : LabelTTF::create(text, getContentSize(), alignment, kFace, float(fontSize));
    styleUpright(*box, color);
    box->setAnchorPoint({0, 0.5f});
    box->setPosition(kTextBoxInset, float(getHeigh() / 2));
    addChild(box, kTextBoxZOrder, kTextBoxTag);
}

bool UEPCanvas::reuseText(int tag, bool rebuild, const std::string& text) {
    for (Node* child : getChildren()) {
        auto* label = child->getTag() == tag ? dynamic_cast<LabelTTF*>(child) : nullptr;
        if (!label)
            continue;
        if (rebuild) {
            removeChild(label);
            return false;
        }
        label->setString(text);
        smooth(*label);
        return true;
    }
    return false;
}

void UEPCanvas::setMySurface(UESurfaceNode* surface, UEEditDecode* decoder) {
    if (!surface)
        return;
    setMyEdit(decoder ? decoder : UEEditDecode::getInstance());
    setId(surface->getId());
}

void UEPCanvas::onRead(qv_uiedit::UIEdit& reader, const qv::XMLNode& element) {
    UECanvas::onRead(reader, element);
}

void UEPCanvas::copyTo(engine::Node* node) {
    UECanvas::copyTo(node);
}

void UEPCanvas::onTouchMoved(const qv::TouchEvent* event) {
    giveUpTouchOutside(*event);
    reports::touchMoved(*this, event);
}

void UEPCanvas::onTouchEnded(const qv::TouchEvent* event) {
    if (reports::isBlocked(*this, true))
        return;
    UECanvas::onTouchEnded(event);
    reports::touchEnded(*this);
}

} // namespace ui
