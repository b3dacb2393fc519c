#include "Classes/app/widget/LabelDynamic.h"

#include "Classes/app/widget/LabelTTFPacked.h"
#include "quivanelab/core/StringConvert.h"

#include <numbers>

namespace quivane {
namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;

} // namespace

LabelDynamic* LabelDynamic::labelWithStr(const std::string& text, float spacing, const std::string& fontName,
                                         float fontSize, bool packed) {
    auto* label = engine::create<LabelDynamic>();
    return label->initWitStr(text, spacing, fontName, fontSize, packed) ? label : nullptr;
}

LabelDynamic::LabelDynamic() = default;

LabelDynamic::~LabelDynamic() = default;

bool LabelDynamic::initWitStr(const std::string& text, float spacing, const std::string& fontName,
                              float fontSize, bool packed) {
    text_ = text;
    spacing_ = spacing;
    for (const char32_t codePoint : qv::StringConvert::utf8ToWS(text)) {
        const std::string character = qv::StringConvert::wsToUTF8({&codePoint, 1});
        engine::LabelTTF* label =
            packed ? LabelTTFPacked::labelTTFPackedWithStr(character, engine::Color3(), fontName, fontSize)
                   : engine::LabelTTF::create(character, fontName, fontSize);
        labels_.emplace_back(label);
        addChild(label);
    }
    arrangeChildrenPosition();
    return true;
}

void LabelDynamic::startAction() {
    scheduleUpdate();
    started_ = true;
}

void LabelDynamic::finishAction() {
    unscheduleUpdate();
    started_ = false;
}

void LabelDynamic::setColor(uint32_t textColor, uint32_t outlineColor) {
    for (engine::LabelTTF* label : labels_) {
        if (auto* packed = dynamic_cast<LabelTTFPacked*>(label))
            packed->setColor(textColor, outlineColor);
        else
            label->setColor(engine::Color3::fromRgb(textColor));
    }
}

void LabelDynamic::arrangeChildrenPosition() {
    float x = 0;
    for (Node* child : getChildren()) {
        child->setAnchorPoint({0, 0});
        child->setIgnoreAnchorForPosition(true);
        child->setPosition(x, 0);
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
    const double step = count > 1 ? kFullTurn / (count - 1) : 0;
    double angle = std::fmod(getSystemTimeInSeconds() * speed_, kFullTurn);
    for (Node* character : getChildren()) {
        character->setPositionY(float(std::sin(angle)) * amplitude_);
        angle += step;
    }
}

} // namespace quivane
