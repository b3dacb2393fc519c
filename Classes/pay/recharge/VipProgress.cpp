#include "Classes/pay/recharge/VipProgress.h"

#include "Classes/app/screen/LayoutView.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/reward/vip/QVVipMainScene.h"
#include "Classes/reward/vip/VipState.h"
#include "engine/text/LabelAtlas.h"
#include "quivanelab/core/StringFormat.h"

namespace quivane {
namespace {

constexpr TextId kRechargeMore{TextFile::Vip, 2};
constexpr TextId kForLevel{TextFile::Vip, 3};
constexpr TextId kHighestLevel{TextFile::Vip, 22};

constexpr char kLevel[] = "lv";
constexpr char kDiamonds[] = "exp";
constexpr char kBar[] = "qian1";
constexpr char kHint[] = "c1";

constexpr char kLevelDigits[] = "fonts/lvnum.png";
constexpr int kLevelDigitWidth = 16;
constexpr int kLevelDigitHeight = 22;
/// The level's digits among what "lv" holds.
constexpr int kLevelDigitsTag = 0;

} // namespace

void VipProgress::attach(const LayoutView& view) {
    view_ = &view;
}

void VipProgress::draw() {
    if (!view_)
        return;
    const LayoutView& view = *view_;
    const int level = VipState::getCurVIPLevel();
    view.clear(kLevel);
    if (auto* digits = engine::LabelAtlas::create(qv::stringFormat("{0%d}", level), kLevelDigits,
                                                  kLevelDigitWidth, kLevelDigitHeight, '0')) {
        digits->setAnchorPoint(align::kCenter);
        digits->setTag(kLevelDigitsTag);
        place(view.get(kLevel), upright(digits));
    }
    const uint32_t current = VipState::getCurVIPDiamonds();
    const uint32_t next = VipState::getNextVIPDiamods();
    view.setMarkup(kDiamonds, qv::stringFormat("{0%d}/{1%d}", current, next), rgb::kWhite,
                   qv::TextAnchor::Center);
    // Without a next level no hint applies, and one from before would still call for diamonds: it goes.
    view.clear(kHint);
    if (next == 0)
        return;
    view.setMarkup(kHint, updateVipExpBar(current, next, level), rgb::kYellow, qv::TextAnchor::Center);
}

void VipProgress::redraw() {
    draw();
    // The VIP screen is made for it when none is open; one that nothing opens is gone once the frame is over.
    if (QVVipMainScene* screen = QVVipMainScene::getInstance(true))
        screen->updateVipState();
}

std::string VipProgress::updateVipExpBar(uint32_t current, uint32_t next, int level) {
    auto* bar = view_ ? view_->get(kBar) : nullptr;
    if (!bar)
        return {};
    // The bar's whole is its width when it is first sized, before any sizing has shortened it.
    if (fullWidth_ == 0)
        fullWidth_ = uint16_t(bar->getWidth());
    bar->setClipBounds(true);
    const auto height = uint16_t(bar->getContentSize().height);
    if (current >= next) {
        bar->setSize(fullWidth_, height);
        return text(kHighestLevel);
    }
    bar->setSize(uint16_t(uint64_t(current) * fullWidth_ / next), height);
    return qv::stringFormat("{0%s}{1%d}{2%s}{3%d}", text(kRechargeMore), next - current, text(kForLevel),
                            level + 1);
}

} // namespace quivane
