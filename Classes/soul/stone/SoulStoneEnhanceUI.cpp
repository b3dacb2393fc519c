/*
 * Asks for a stone's enhancement detail, keeps it in a model and draws the attribute rows from it.
 * The request goes out from init, and onDetail hands the reply to the model before refreshContent
 * reads it. The pop-up shares that model, so its results land in the same object. When a notice
 * says that a pop-up has closed, the last gains are dropped and the detail is requested again.
 */
#include "Classes/soul/stone/SoulStoneEnhanceUI.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/item/QualityColors.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/soulstone.h"
#include "Classes/soul/stone/SoulStoneDetailMenu.h"
#include "Classes/soul/stone/SoulStoneEnhanceAttrUI.h"
#include "Classes/soul/stone/SoulStoneEnhanceData.h"
#include "Classes/soul/stone/SoulStoneLines.h"
#include "engine/base/Create.h"

namespace quivane {
namespace {

constexpr int kRows = 3;
constexpr int kTextOutline = 8;

// The grade is compared while still unsigned, so a huge value can't turn negative in the cast.
// Grade 0 takes quality colour 1, grade 1 takes 2; a grade outside the table is white.
Rgb enhancedValueColor(uint32_t grade) {
    return grade < qualityColorTable.size() ? qualityColor(int(grade) + 1) : rgb::kWhite;
}
constexpr Rgb kPlusColor = 0x00FF00;

} // namespace

SoulStoneEnhanceUI* SoulStoneEnhanceUI::create(uint16_t stoneId) {
    return engine::create<SoulStoneEnhanceUI>(stoneId);
}

SoulStoneEnhanceUI::SoulStoneEnhanceUI() {
    layout_.onTap("b1", {this, &SoulStoneEnhanceUI::openDetail});
    layout_.onTap("b2", {this, &SoulStoneEnhanceUI::openEnhancement});
}

SoulStoneEnhanceUI::~SoulStoneEnhanceUI() = default;

bool SoulStoneEnhanceUI::init(uint16_t stoneId) {
    // Modal: the stone's detail that opened it lies beneath, and would otherwise take the touches beside it.
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    stoneId_ = stoneId;
    model_ = std::make_shared<SoulStoneEnhanceDataWrap>(stoneId);
    // Taken while the bar still has its layout width, since drawing a row resizes it.
    barWidth_ = layout_.sizeOf("huang1").width;
    // The frames stay hidden until a detail arrives and refreshContent shows as many as there are
    // attributes.
    layout_.hide("fudukuang1", "fudukuang2", "fudukuang3");
    replies_.on(msg::ReqSoulStoneEnhanceDetailReply, {this, &SoulStoneEnhanceUI::onDetail});
    replies_.onlyWhileInScene(*this);
    // Comes last, when the model and the reply handler that the answer needs are in place.
    reqDetail();
    return true;
}

void SoulStoneEnhanceUI::onEnter() {
    Screen::onEnter();
    // Held only between onEnter and onExit, because the callback uses this screen.
    closedPopUp_ = engine::NotificationCenter::instance().observe(SoulStoneDetailMenu::kClosedNotice,
                                                                  [this] { onNotificated(); });
}

void SoulStoneEnhanceUI::onExit() {
    closedPopUp_ = {};
    Screen::onExit();
}

void SoulStoneEnhanceUI::reqDetail() {
    showNetWait();
    SendHandler::reqSoulStoneEnhanceDetail(stoneId_);
}

void SoulStoneEnhanceUI::onDetail(NetPackage& package) {
    model_->onReceived(package);
    closeNetWait();
    if (package.getResult() != 0)
        return showRefusal(package);
    refreshContent();
}

// Frames are shown by the number of attributes, but filled by slot. A slot outside 1 to 3 has no
// row and is skipped.
void SoulStoneEnhanceUI::refreshContent() {
    const auto& attrs = model_->getAttrs();
    for (int row = 1; row <= kRows; ++row) {
        layout_.setVisible(numbered("sxszk", row), int(attrs.size()) >= row);
        layout_.setVisible(numbered("fudukuang", row), int(attrs.size()) >= row);
    }
    for (const SSoulStoneEnhanceAttr& attr : attrs) {
        if (attr.slot < 1 || attr.slot > kRows)
            continue;
        const int row = attr.slot;
        showAttrName(layout_, numbered("tx", row), attr.name, attr.nameColor);
        layout_.setText(numbered("jh", row), "+ ", kPlusColor);
        layout_.setText(numbered("sz", row), attr.valueText, enhancedValueColor(attr.valueQuality));
        showEnhanceBar(layout_, numbered("bili", row), numbered("huang", row), attr.ratioText, attr.progress,
                       barWidth_, kTextOutline);
    }
}

void SoulStoneEnhanceUI::openDetail() {
    openOnSoulScreenStack(SoulStoneDetailMenu::create(stoneId_));
}

// The flag and the reason both come from the last detail, so no request is needed to turn the
// player away.
void SoulStoneEnhanceUI::openEnhancement() {
    if (!model_->getCanEnhance())
        return showError(model_->getCannotEnhanceMsg());
    openOnSoulScreenStack(SoulStoneEnhanceAttrUI::create(model_));
}

void SoulStoneEnhanceUI::onNotificated() {
    // Otherwise the next pop-up, which draws the model's results as it opens, would show the gains
    // of the previous one.
    model_->clearEnhanceResult();
    reqDetail();
}

} // namespace quivane
