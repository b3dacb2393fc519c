#include "Classes/avatar/transform/sync/AvatarSync.h"

#include "Classes/app/Text.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Rgb.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/avatar/transform/AvatarMessages.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/avatar.h"
#include "engine/base/Create.h"
#include "engine/scene/Director.h"
#include "quivanelab/core/Strings.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/widget/UIContainer.h"

#include "quivanelab/ui/UIScrollView.h"
#include <cstdio>

namespace quivane {
namespace {

constexpr char kNoRaise[] = "disUpdate";
constexpr char kNoStudy[] = "disStudy";
/// The item's picture lies over what its canvas holds.
constexpr int kPictureOrder = 2;
/// The level-up effect plays over the page, 30 points off the middle of the screen.
constexpr int kLevelUpOrder = 1;
constexpr float kLevelUpBelowMiddle = 30;

} // namespace

AvatarSync* AvatarSync::create() {
    return engine::create<AvatarSync>();
}

AvatarSync::AvatarSync() = default;

AvatarSync::~AvatarSync() = default;

bool AvatarSync::init() {
    if (!openLayout(kLayout))
        return false;
    // Touches beside the rows go on to the frame's tabs and close, whatever the layout gives.
    layout_.letTouchesThrough();
    layout_.setEnabled("totalcontainers", false);
    layout_.hide("1");
    rows_.attach(layout_, "nrk", "1");
    // The template is the first item, and the copies carry their numbers from the second on.
    rows_.firstRowIsTemplate();
    rows_.tagFrom(kFirstRowTag);
    const LayoutView item(layout_.find("1"));
    if (const auto* cost = item.find<qv_uiedit::UELabel>("9"))
        moneyCostColor_ = cost->getTextColor();
    if (const auto* cost = item.find<qv_uiedit::UELabel>("10"))
        expCostColor_ = cost->getTextColor();
    rows_.rename("7", kRaise);
    rows_.rename("8", kNoRaise);
    rows_.rename("11", kStudy);
    rows_.rename("12", kNoStudy);
    rows_.onTap(kRaise, {this, &AvatarSync::update});
    rows_.onTap(kStudy, {this, &AvatarSync::update});
    // The page goes with its frame: a "close" of its own layout leaves it in place.
    layout_.onTap("close", [] {});
    // The list moves up and down only, whatever the layout gives its pane.
    if (qv::UIScrollView* view = rows_.scrollView())
        view->setEnableScrollX(false);
    moneyLabel_ = layout_.find<qv_uiedit::UELabel>("3");
    expLabel_ = layout_.find<qv_uiedit::UELabel>("4");
    replies_.onAnswer(msg::AvatarSyncReply, {this, &AvatarSync::onList});
    replies_.on(msg::AvatarSyncUpdateReply, {this, &AvatarSync::onUpdated});
    reqAvatarSyncList();
    return true;
}

void AvatarSync::reqAvatarSyncList() {
    showNetWait();
    SendHandler::sendMessage(AvatarSyncRequest());
}

void AvatarSync::reqUpdateItem(int id) {
    showNetWait();
    AvatarSyncUpdateRequest request;
    request.setId(id);
    SendHandler::sendMessage(request);
}

// A refused list leaves the one shown before, without a word.
void AvatarSync::onList(NetPackage& package) {
    if (package.getResult() != 0)
        return;
    auto reply = std::make_unique<AvatarSyncResponse>();
    reply->read(package);
    if (package.truncated())
        return;
    syncReply_ = std::move(reply);
    showSyncList();
}

// A refused study or raise leaves the wait to run out.
void AvatarSync::onUpdated(NetPackage& package) {
    if (package.getResult() != 0)
        return;
    if (ui::SimpleAnimat* effect = oneShotAnimation(kLevelUpEffect, kLevelUpSprite)) {
        effect->setFrameInterval(kLevelUpFrameSeconds);
        // The page takes no size of its own in the frame, so the middle of the screen is the window's,
        // taken into the page's space.
        const engine::Size window = engine::Director::instance().getWinSize();
        const engine::Point middle = convertToNodeSpace({window.width * 0.5f, window.height * 0.5f});
        effect->setPosition(middle.x, middle.y - kLevelUpBelowMiddle);
        addChild(effect, kLevelUpOrder);
    }
    reqAvatarSyncList();
}

void AvatarSync::showSyncList() {
    const bool first = rows_.size() == 0;
    // The rows stand one under the other from the top, at the template's own distance from the left.
    const Layout::Component* model = layout_.find("1");
    rows_.setSpacing({model ? model->getPositionX() : 0.0f, 0.0f});
    rows_.clear();
    int number = kFirstRowTag;
    for (const auto& [key, item] : syncReply_->syncItems)
        if (engine::Node* row = createSyncItem(number++, &item))
            rows_.add(row);
    rows_.finish();
    if (first)
        rows_.scrollToTop();
    if (moneyLabel_)
        moneyLabel_->setText(qv::intToString(syncReply_->getMoney()));
    if (expLabel_)
        expLabel_->setText(qv::intToString(syncReply_->getExp()));
}

engine::Node* AvatarSync::createSyncItem(int number, const _SyncItem* entry) {
    Layout::Component* node = rows_.copyNext(number);
    if (!node)
        return nullptr;
    // The first item is the template, which the page hid: it is shown. The copies are as the file has it.
    if (rows_.size() == 0)
        node->setVisible(true);
    LayoutView row(node);
    const _SyncItem& item = *entry;
    char picture[96];
    std::snprintf(picture, sizeof picture, kPicture, item.pictureId);
    // The template serves every list: the picture of its last item goes, or the pictures would pile up.
    row.clear("0");
    engine::Node* canvas = row.get("0");
    if (ui::UIContainer* shown = canvas ? upright(ui::UIContainer::containerWithImage(picture)) : nullptr) {
        const engine::Size size = canvas->getContentSize();
        shown->setAnchorPoint(align::kCenter);
        shown->setPosition(float(int(size.width / 2)), float(int(size.height / 2)));
        canvas->addChild(shown, kPictureOrder);
    }
    row.setText("3", item.itemName);
    row.hide(kRaise, kNoRaise, kStudy, kNoStudy, "manji");
    switch (item.itemState) {
    case _SyncItem::kStudied:
        row.setText("4", "Lv" + std::to_string(item.itemLevel));
        row.show(kRaise);
        break;
    case _SyncItem::kAtMaximum:
        row.setText("4", "Lv" + std::to_string(item.itemLevel) + "(MAX)");
        row.show("manji");
        break;
    case _SyncItem::kNotStudied:
        row.setText("4", kNotStudied);
        row.show(kStudy);
        break;
    default:
        row.setText("4", "");
    }
    row.setText("5", item.itemDescription);
    const auto money = static_cast<uint32_t>(syncReply_->getMoney());
    const auto exp = static_cast<uint32_t>(syncReply_->getExp());
    const auto moneyCost = static_cast<uint32_t>(item.moneyCost);
    const auto expCost = static_cast<uint32_t>(item.expCost);
    // The costs show signed, as they are sent, and are weighed against the purse unsigned.
    const auto showCost = [&row](const char* name, auto shown, uint32_t cost, uint32_t purse,
                                 const qv::Color& color) {
        row.setNumber(name, shown);
        if (auto* label = row.find<qv_uiedit::UELabel>(name))
            label->setTextColor(cost > purse ? UtilExt::getColor(rgb::kRed) : color);
    };
    showCost("9", item.moneyCost, moneyCost, money, moneyCostColor_);
    showCost("10", item.expCost, expCost, exp, expCostColor_);
    return node;
}

void AvatarSync::update(size_t row) {
    if (!syncReply_ || row >= syncReply_->syncItems.size())
        return;
    reqUpdateItem(std::next(syncReply_->syncItems.begin(), static_cast<std::ptrdiff_t>(row))->second.itemId);
}

} // namespace quivane
