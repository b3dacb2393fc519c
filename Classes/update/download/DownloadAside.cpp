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
constexpr float kPassSeconds = 27;

} // namespace

DownloadAside* DownloadAside::daWithWidthHeight(const std::vector<std::string>& tips, float width,
                                                float height) {
    auto* strip = engine::create<DownloadAside>(tips, engine::Size{width, height});
    strip->setContentSize({width, height});
    return strip;
}

DownloadAside::DownloadAside(const std::vector<std::string>& tips, engine::Size size)
    : column_(engine::Node::create()) {
    column_->setContentSize(size);
    column_->setScaleY(-1);
    addChild(column_);
    for (const std::string& tip : tips) {
        auto* label = LabelTTFPacked::labelTTFPackedWithStr(tip, kTipColor, kTipFont, kTipFontSize);
        label->setAnchorPoint({0.5f, 0});
        label->setPosition(size.width / 2, columnHeight_);
        column_->addChild(label);
        columnHeight_ += label->getContentSize().height + kTipGap;
    }
}

engine::Action DownloadAside::getMoveSeq() const {
    namespace act = engine::act;
    const float distance = columnHeight_ + getContentSize().height;
    return act::sequence(act::place({0, distance}), act::moveBy(kPassSeconds, {0, -distance}));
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
