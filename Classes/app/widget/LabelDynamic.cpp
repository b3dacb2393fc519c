/*
 * Splits a text into code points and gives each one a label of its own, laid out from left to
 * right. initWitStr builds the labels as children and arranges them; startAction then has update
 * called each frame. The base leaves the characters where they are, while the sine variant sets
 * their heights from the clock.
 */
#include "Classes/app/widget/LabelDynamic.h"

#include "Classes/app/widget/LabelTTFPacked.h"
#include "quivanelab/core/StringConvert.h"

#include <cmath>
#include <cstdint>

namespace quivane {
namespace {

// The wave's own constants, a little short of the exact ones.
constexpr double kTurn = 6.2831852;
constexpr double kHalfTurn = 3.1415926;

} // namespace

LabelDynamic* LabelDynamic::labelWithStr(const std::string& text, float spacing, const std::string& fontName,
                                         float fontSize, bool packed) {
    auto* label = engine::create<LabelDynamic>();
    return label->initWitStr(text, spacing, fontName, fontSize, packed) ? label : nullptr;
}

LabelDynamic::LabelDynamic() = default;

LabelDynamic::~LabelDynamic() {
    // In a destructor a virtual call stays in this class, so an override of setLabels in a derived
    // class does not run here.
    finishAction();
    setLabels({});
}

bool LabelDynamic::initWitStr(const std::string& text, float spacing, const std::string& fontName,
                              float fontSize, bool packed) {
    // The node should have no children yet: only the list is emptied, and the row is laid out from
    // the children.
    labels_.clear();
    startTime_ = 0;
    text_ = text;
    spacing_ = spacing;
    fontName_ = fontName;
    fontSize_ = fontSize;
    packed_ = packed;
    textWS_ = qv::StringConvert::utf8ToWS(text);
    // Each character keeps its whole code point: cut to 16 bits, one beyond that range would show as
    // another character.
    for (const char32_t codePoint : textWS_) {
        const std::string character = qv::StringConvert::wsToUTF8({&codePoint, 1});
        engine::LabelTTF* label =
            packed ? LabelTTFPacked::labelTTFPackedWithStr(character, engine::Color3{255, 255, 255}, fontName,
                                                           fontSize, 1, 8)
                   : engine::LabelTTF::create(character, fontName, fontSize);
        labels_.emplace_back(label);
        addChild(label);
    }
    arrangeChildrenPosition();
    return true;
}

void LabelDynamic::startAction() {
    scheduleUpdate();
    // The wave does not read this time; it serves isStarted as the mark of a running label.
    startTime_ = getSystemTimeInSeconds();
}

void LabelDynamic::finishAction() {
    unscheduleUpdate();
    startTime_ = 0;
}

void LabelDynamic::setColor(uint32_t textColor, uint32_t outlineColor) {
    if (!packed_)
        return NodeRGB::setColor(engine::Color3::fromRgb(textColor));
    // Packed labels ignore the one-colour setColor, so tinting through NodeRGB would not reach
    // them. They are recoloured here one by one with both colours.
    for (engine::LabelTTF* label : labels_) {
        if (auto* character = dynamic_cast<LabelTTFPacked*>(label))
            character->setColor(textColor, outlineColor);
    }
}

void LabelDynamic::arrangeChildrenPosition() {
    float x = 0;
    for (Node* child : getChildren()) {
        child->setAnchorPoint({0, 0});
        child->setIgnoreAnchorForPosition(true);
        child->setPosition(x, 0);
        // With widths of 10 and 12 and a spacing of 2, the characters stand at 0 and 12.
        x += child->getContentSize().width + spacing_;
    }
    setContentSize(contentSizeOfChildren());
    arrangeChildrenPositionAccordingToSelfOrigin();
}

LabelDynamicSin* LabelDynamicSin::labelWithStr(const std::string& text, float spacing, float amplitude,
                                               float speed, const std::string& fontName, float fontSize,
                                               bool packed) {
    auto* label = engine::create<LabelDynamicSin>();
    return label->initWitStr(text, spacing, amplitude, speed, fontName, fontSize, packed) ? label : nullptr;
}

bool LabelDynamicSin::initWitStr(const std::string& text, float spacing, float amplitude, float speed,
                                 const std::string& fontName, float fontSize, bool packed) {
    amplitude_ = amplitude;
    speed_ = speed;
    return LabelDynamic::initWitStr(text, spacing, fontName, fontSize, packed);
}

void LabelDynamicSin::update(float) {
    const int count = getChildrenCount();
    if (count == 0)
        return;
    const double t = getSystemTimeInSeconds() * speed_;
    // Whole turns are taken off while the value is still a double, since a float would lose the
    // fraction of a large clock value. For t = 20 there are 3 turns, and the phase is about 20 -
    // 18.85 = 1.15.
    const auto turns = int64_t(t / kTurn);
    const auto phase = float(t - 2 * double(turns) * kHalfTurn);
    // The first and last characters are one full turn apart and so move level: five characters
    // give steps of a quarter turn. A single character gets 0, which avoids dividing by zero.
    const float step = count > 1 ? float(kTurn / (count - 1)) : 0;
    int index = 0;
    for (Node* character : getChildren())
        character->setPositionY(std::sin(float(index++) * step + phase) * amplitude_);
}

} // namespace quivane
