#include "Classes/update/download/DownloadAside.h"

#include "Classes/app/widget/LabelTTFPacked.h"
#include "engine/action/Actions.h"
#include "quivanelab/ui/ScissorScope.h"

#include <algorithm>
#include <cmath>

namespace quivane {
namespace {

constexpr engine::Color3 kTipColor{255, 255, 0};
constexpr char kTipFont[] = "song";
constexpr float kTipFontSize = 22;
constexpr float kTipGap = 2;
constexpr float kTipSecondSize = 1;
constexpr int kTipFlags = 8;
constexpr float kPassSeconds = 27;

} // namespace

DownloadAside* DownloadAside::daWithWidthHeight(const std::vector<std::string>& tips, float width,
                                                float height) {
    auto strip = engine::makeRef<DownloadAside>();
    if (!strip->initWithWidthHeight(tips, width, height))
        return nullptr;
    strip->retain();
    strip->autorelease();
    return strip;
}

bool DownloadAside::initWithWidthHeight(const std::vector<std::string>& tips, float width, float height) {
    if (!Layer::init())
        return false;
    const engine::Size size{width, height};
    setContentSize(size);
    column_ = engine::Node::create();
    column_->setContentSize(size);
    column_->setScaleY(-1);
    addChild(column_);
    float columnHeight = 0;
    for (const std::string& tip : tips) {
        auto* label = LabelTTFPacked::labelTTFPackedWithStr(tip, kTipColor, kTipFont, kTipFontSize,
                                                            kTipSecondSize, kTipFlags);
        label->setAnchorPoint({0.5f, 0});
        label->setPosition(width / 2, columnHeight);
        column_->addChild(label);
        columnHeight += label->getContentSize().height + kTipGap;
    }
    namespace act = engine::act;
    const float distance = columnHeight + height;
    setMoveSeq(act::sequence(act::place({0, distance}), act::moveBy(kPassSeconds, {0, -distance})));
    column_->runAction(getMoveSeq());
    return true;
}

void DownloadAside::restartPlay() {
    column_->stopAllActions();
    column_->runAction(getMoveSeq());
}

void DownloadAside::visit() {
    const engine::Point first = convertToWorldSpace({0, 0});
    const engine::Point second = convertToWorldSpace({getContentSize().width, getContentSize().height});
    const qv::ScissorScope clip;
    engine::gl::setScissor({std::min(first.x, second.x), std::min(first.y, second.y),
                            std::abs(second.x - first.x), std::abs(second.y - first.y)});
    Layer::visit();
}

} // namespace quivane
