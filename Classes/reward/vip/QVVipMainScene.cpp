/*
 * Runs the VIP screen: it asks for the player's level figures, draws them and lets the arrows leaf
 * through the other levels. `onLevel` stores the reply in `levelReply_` and the standing in
 * `VipState`, then `drawAfterReceived` redraws the page from both. `m_bVipIndex` picks the browsed
 * level in the reply's lists and counts from 0, so index 3 is VIP 4; the arrows move it and redraw
 * the second group of slots and the browsed texts. The gift-bag panel reports a claim by
 * `setIndex` followed by `modifyItem`. The privilege and month card panels are added as children
 * while the level page is hidden.
 */
#include "Classes/reward/vip/QVVipMainScene.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/RewardSlot.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/NetPackage.h"
#include "Classes/pay/recharge/CardRecharge.h"
#include "Classes/reward/monthcard/QVVipMonth.h"
#include "Classes/reward/vip/QVVipGiftBag.h"
#include "Classes/reward/vip/QVVipPrivilege.h"
#include "Classes/reward/vip/VipPanes.h"
#include "engine/base/Create.h"
#include "engine/text/LabelAtlas.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

namespace quivane {
namespace {

constexpr char kLayout[] = "vip/ui_vip1.gui.xml";
constexpr int kBackType = 9;
/// The action of a box's button that closes the screen; "ok" does nothing here.
constexpr char kCancelAction[] = "cancel";

constexpr char kLevelHolder[] = "dqdj1";
constexpr char kHint[] = "cztx";
constexpr char kBar[] = "vipexp1";
constexpr char kBarFigures[] = "vipexp2";
constexpr char kOwnPrivilegesTitle[] = "btqtitle";
constexpr char kOwnGiftsTitle[] = "lbtitle1";
constexpr char kOwnPrivileges[] = "nr1";
constexpr char kBrowsedPrivilegesTitle[] = "atqtitle";
constexpr char kBrowsedGiftsTitle[] = "lbtitle2";
constexpr char kBrowsedPrivileges[] = "nr2";
constexpr char kBrowsedGiftsMark[] = "lq2";
constexpr char kGiftBags[] = "lq";
constexpr char kLeft[] = "left";
constexpr char kRight[] = "right";
/// Slots 1 to 4 hold the current level's gifts, 5 to 8 the browsed level's.
constexpr char kGiftSlot[] = "lvnr";
constexpr size_t kFirstBrowsedSlot = 5;
constexpr size_t kLastSlot = 8;

constexpr char kLevelDigits[] = "fonts/lvnum.png";
constexpr int kLevelDigitWidth = 16;
constexpr int kLevelDigitHeight = 22;

constexpr int kGiftBagsBadgeTag = 10000;
constexpr int kLevelBadgeTag = 10001;
constexpr int kMonthCardBadgeTag = 10002;
constexpr int kVipBadge = 6;
constexpr int kMonthCardBadge = 7;
constexpr float kGiftBagsBadgeShift = 30;

constexpr TextId kDiamondsMissing{TextFile::Vip, 2};
constexpr TextId kForLevel{TextFile::Vip, 3};
constexpr TextId kVipWord{TextFile::Vip, 4};
constexpr TextId kPrivilegesWord{TextFile::Vip, 5};
constexpr TextId kNextPrivilegesWord{TextFile::Vip, 6};
constexpr TextId kGiftsWord{TextFile::Vip, 7};
constexpr TextId kBrowsedGiftsWord{TextFile::Vip, 18};
constexpr TextId kNoGiftsYet{TextFile::Vip, 19};
constexpr TextId kNoPrivilegesTitle{TextFile::Vip, 20};
constexpr TextId kNoPrivilegesYet{TextFile::Vip, 21};
constexpr TextId kHighestReached{TextFile::Vip, 22};

enum Direction { kLeftward = 0, kRightward = 1, kAfterReply = 2 };

std::string titled(TextId before, int level, TextId after) {
    return text(before) + std::to_string(level) + text(after);
}

std::string privilegeLine(const std::string& markup, bool improved) {
    if (improved)
        return qv::stringFormat("<a><f>{0%s}</f><p/><h img=\"txtimg/up.png\">.</h><p/><br/></a>", markup);
    return qv::stringFormat("<a><f>{0%s}</f><p/><br/></a>", markup);
}

} // namespace

QVVipMainScene* QVVipMainScene::getInstance(bool create) {
    if (!openInstance() && create)
        engine::create<QVVipMainScene>();
    return openInstance();
}

QVVipMainScene::QVVipMainScene() {
    setBackUIType(kBackType);
}

bool QVVipMainScene::init() {
    requestVIPLevelContent();
    if (!openLayout(kLayout, Presentation::FullScreen))
        return false;
    // The tab panels and `showLevelPage` find the page by this tag to hide and show it.
    getSurface()->setTag(kLevelPageTag);
    layout_.hide(kGiftBags);

    // Two of the three badges are of the same kind, so the tag is what tells them apart.
    const auto badge = [this](const char* tab, int kind, int tag, float shift) {
        if (engine::Node* hung = hangVipTabBadge(layout_, tab, kind, 1, shift))
            hung->setTag(tag);
    };
    badge(kGiftBags, kVipBadge, kGiftBagsBadgeTag, kGiftBagsBadgeShift);
    badge("vip", kVipBadge, kLevelBadgeTag, 0);
    badge("yueka", kMonthCardBadge, kMonthCardBadgeTag, 0);
    layout_.setChecked("vip", true);
    layout_.setChecked("tq", false);
    for (const char* tab : {"vip", "tq"}) {
        if (auto* toggle = layout_.find<ui::UEPToggleButton>(tab))
            toggle->setSelectedTouchInvalid(true);
    }
    for (size_t slot = 1; slot <= kLastSlot; ++slot)
        layout_.hide(numbered(kGiftSlot, int(slot)));

    layout_.onTap("close", {this, &QVVipMainScene::closeAll});
    layout_.onTap("cz", {this, &QVVipMainScene::openRecharge});
    layout_.onTap("tq", {this, &QVVipMainScene::openPrivileges});
    layout_.onTap("yueka", {this, &QVVipMainScene::openMonthCards});
    layout_.onTap(kGiftBags, {this, &QVVipMainScene::openGiftBags});
    layout_.onTap(kLeft, [this] { showNextVipInfo(kLeftward); });
    layout_.onTap(kRight, [this] { showNextVipInfo(kRightward); });
    // The callback counts from 0 and the slots from 1: the fifth slot arrives as 4 and is passed
    // on as 5.
    layout_.onTapOneOf(numbered(kGiftSlot, 1, int(kLastSlot)),
                       [this](int index) { showGiftDetail(index + 1); });
    // The screen shows no wait for its figures, and leaves alone one that another screen shows.
    replies_.on(msg::VipLevelReply, {this, &QVVipMainScene::onLevel});
    replies_.on(msg::VipGiftBagsReply, {this, &QVVipMainScene::onGiftBags});

    // Attached before the first `showProcessSchedule`, which sizes the bar from the figures
    // `VipState` already holds, ahead of any reply.
    bar_.attach(layout_, {kBar});
    showProcessSchedule();
    scheduleUpdate();
    return true;
}

void QVVipMainScene::update(float) {}

void QVVipMainScene::setClosedEvent() {
    setClosed();
}

void QVVipMainScene::closeAll() {
    isMainSceneClose = 1;
    setClosedEvent();
}

void QVVipMainScene::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    if (event && event->name() == kCancelAction)
        setClosedEvent();
}

void QVVipMainScene::goBack(int, int) {
    // Nothing is redrawn here; the answer does it through `onLevel`.
    requestVIPLevelContent();
}

void QVVipMainScene::setButtonState() {
    layout_.setChecked("vip", true);
    layout_.setChecked("tq", false);
    layout_.setChecked("yueka", false);
}

void QVVipMainScene::showLevelPage() {
    if (engine::Node* page = getChildByTag(kLevelPageTag))
        page->setVisible(true);
    setButtonState();
}

// Tabs and buttons

void QVVipMainScene::openPrivileges() {
    // A panel that already has a parent is on show and is not added twice. The page is hidden only
    // after the panel exists, so a failed creation leaves the level page visible.
    QVVipPrivilege* panel = QVVipPrivilege::getInstance(true);
    if (!panel || panel->getParent())
        return;
    if (engine::Node* page = getChildByTag(kLevelPageTag))
        page->setVisible(false);
    addChild(panel);
}

void QVVipMainScene::openMonthCards() {
    QVVipMonth* panel = QVVipMonth::getInstance(true);
    if (!panel || panel->getParent())
        return;
    if (engine::Node* page = getChildByTag(kLevelPageTag))
        page->setVisible(false);
    addChild(panel);
}

// Unlike the tab panels, the bags lie over the level page, so it stays visible. The tab's checked
// state is then written again from `hasClaimableBag_`, whatever the tap did to it.
void QVVipMainScene::openGiftBags() {
    if (QVVipGiftBag* panel = QVVipGiftBag::getInstance(true); panel && !panel->getParent())
        addChild(panel);
    layout_.setChecked(kGiftBags, !hasClaimableBag_);
    layout_.setVisible(kGiftBags, getCurVIPLevel() != 0);
}

void QVVipMainScene::openRecharge() {
    quivane::openRecharge(mainScreenStack());
}

void QVVipMainScene::showGiftDetail(int slot) {
    if (!levelReply_ || slot < 1 || size_t(slot) > kLastSlot)
        return;
    // With `m_bVipIndex` at 3, slot 6 gives index 1 of `levelGifts[3]`, the second gift of VIP 4.
    // A slot without a gift has an index past the list and opens nothing.
    const auto gifts = size_t(slot) < kFirstBrowsedSlot ? levelReply_->gifts : getVipItem(m_bVipIndex);
    const size_t index =
        size_t(slot) < kFirstBrowsedSlot ? size_t(slot) - 1 : size_t(slot) - kFirstBrowsedSlot;
    if (index < gifts.size())
        openScreen(ItemDetail::vipNode(gifts[index].goodsId));
}

// Replies

void QVVipMainScene::onLevel(NetPackage& package) {
    if (!package.succeeded())
        return showRefusal(package);
    auto reply = std::make_unique<QVVIPLevelResponse>();
    reply->read(package);
    if (package.truncated())
        return;
    levelReply_ = std::move(reply);
    // `drawAfterReceived` takes the level and the bar's figures from `VipState`, not from the
    // reply, so the standing is stored before the drawing.
    setCurVIPLevel(levelReply_->vipLevel);
    setMaxVIPLevel(levelReply_->vipMaxLevel);
    setCurVIPDiamonds(levelReply_->vipDiamonds);
    setNextVIPDiamods(levelReply_->vipNextDiamonds);
    // The world has just set the browsed index to the level; at the highest, that level's lists are shown.
    if (getCurVIPLevel() == getMaxVIPLevel())
        --m_bVipIndex;
    drawAfterReceived();
    showProcessSchedule();
}

void QVVipMainScene::onGiftBags(NetPackage& package) {
    if (!package.succeeded())
        return;
    QVVIPGiftBagResponse bags;
    bags.read(package);
    if (package.truncated())
        return;
    hasClaimableBag_ = std::ranges::any_of(bags.bags, &QVVIPGiftBagResponse::GiftBagDetaild::claimable);
    layout_.setChecked(kGiftBags, !hasClaimableBag_);
    layout_.setEnabled(kGiftBags, hasClaimableBag_);
    if (hasClaimableBag_)
        modifyItem();
    layout_.setVisible(kGiftBags, getCurVIPLevel() != 0);
}

// Drawing

void QVVipMainScene::updateVipState() {
    drawAfterReceived();
    showProcessSchedule();
    // Has to come last: `drawAfterReceived` has just written the hint from the last reply's
    // diamonds, and this replaces it with the current ones.
    writeHint(getCurVIPDiamonds(), getNextVIPDiamods());
}

void QVVipMainScene::showProcessSchedule() {
    const uint32_t current = getCurVIPDiamonds();
    const uint32_t next = getNextVIPDiamods();
    // A next goal of 0 must not be divided by: the bar is then full with any diamonds and empty
    // without. Otherwise 300 of 1200 gives 0.25, and 1500 of 1200 gives 1.25, which is cut to 1.
    const float ratio = next == 0 ? (current > 0 ? 1.0f : 0.0f) : float(double(current) / double(next));
    bar_.setShowBarSize(kBar, std::min(ratio, 1.0f));
}

void QVVipMainScene::writeHint(uint32_t diamonds, uint32_t nextDiamonds) {
    // By the level now, not the one of the last reply: after a recharge pushed the player to the highest
    // level, the hint would ask for diamonds towards a level beyond it. And never fewer than none missing.
    if (getCurVIPLevel() >= getMaxVIPLevel())
        return layout_.setText(kHint, text(kHighestReached));
    // The figures are unsigned: 1300 of 1200 subtracted directly would wrap to over four billion.
    // 300 of 1200 leaves 900.
    const uint32_t missing = nextDiamonds > diamonds ? nextDiamonds - diamonds : 0;
    layout_.setText(kHint, text(kDiamondsMissing) + std::to_string(missing) + text(kForLevel) +
                               std::to_string(getCurVIPLevel() + 1));
}

void QVVipMainScene::drawAfterReceived() {
    // Used until the first reply comes, so that the page can be drawn from `VipState` without
    // testing for null at each list.
    static const QVVIPLevelResponse kNothingYet;
    const QVVIPLevelResponse& reply = levelReply_ ? *levelReply_ : kNothingYet;
    const int level = getCurVIPLevel();

    layout_.empty(kLevelHolder);
    if (auto* digits = engine::LabelAtlas::create(std::to_string(level), kLevelDigits, kLevelDigitWidth,
                                                  kLevelDigitHeight, '0')) {
        digits->setAnchorPoint(align::kCenter);
        place(layout_.get(kLevelHolder), upright(digits));
    }
    if (levelReply_)
        writeHint(reply.vipDiamonds, reply.vipNextDiamonds);
    layout_.setText(kBarFigures,
                    std::to_string(getCurVIPDiamonds()) + " / " + std::to_string(getNextVIPDiamods()));

    if (level > 0) {
        layout_.setText(kOwnPrivilegesTitle, titled(kVipWord, level, kPrivilegesWord));
        drawScrollPanText(kOwnPrivileges, reply.privileges, rgb::kWhite, false, {});
    } else {
        layout_.setText(kOwnPrivilegesTitle, kNoPrivilegesTitle);
        rewriteTextPane(layout_.scrollView(kOwnPrivileges),
                        {qv::stringFormat("<a><f>{0%s}</f></a>", text(kNoPrivilegesYet))});
    }
    // Below the highest level the second half looks ahead by one: at level 3 the title names VIP
    // 4, and index 3, set along with the level, picks VIP 4's lists.
    if (level < getMaxVIPLevel()) {
        layout_.setText(kBrowsedPrivilegesTitle, titled(kVipWord, level + 1, kNextPrivilegesWord));
        showAllVipInfo();
    } else {
        showMaximumInBrowsedPane(true);
    }
    if (level > 0) {
        layout_.setText(kOwnGiftsTitle, titled(kVipWord, level, kGiftsWord));
    } else {
        layout_.setText(kOwnGiftsTitle, kNoGiftsYet);
        layout_.setChecked(kGiftBags, true);
    }
    layout_.setVisible(kGiftBags, level != 0);
    drawGifts(1, reply.gifts);
    showAllVipItem();
    showLeftRightButton(kAfterReply);
}

void QVVipMainScene::drawScrollPanText(const char* pane, const std::vector<std::string>& lines, Rgb,
                                       bool withKinds,
                                       const std::vector<QVVIPLevelResponse::NextPrivilegeDetailed>& kinds) {
    std::vector<std::string> markups;
    for (size_t index = 0; index < lines.size(); ++index) {
        // `kinds` runs parallel to `lines`; a line past its end is drawn as not improved. The
        // current level's lines come without kinds.
        const bool improved = withKinds && index < kinds.size() &&
                              kinds[index].kind == QVVIPLevelResponse::NextPrivilegeDetailed::kImproved;
        markups.push_back(privilegeLine(lines[index], improved));
    }
    writeTextPane(layout_.scrollView(pane), markups);
}

void QVVipMainScene::showMaximumInBrowsedPane(bool orMake) {
    qv::UIScrollView* pane = layout_.scrollView(kBrowsedPrivileges);
    if (orMake || textBlockOf(pane))
        rewriteTextPane(pane, text(kHighestReached), rgb::kWhite, qv::TextAnchor::Center);
}

void QVVipMainScene::drawGifts(size_t firstSlot,
                               const std::vector<QVVIPLevelResponse::VipGiftBagDetailed>& gifts) {
    // Runs over the slots, not the gifts: two gifts from slot 5 fill 5 and 6 and hide 7 and 8, and
    // a fifth gift would not be shown.
    for (size_t index = 0; index < kGiftSlots; ++index) {
        const std::string slot = numbered(kGiftSlot, int(firstSlot + index));
        layout_.clear(slot);
        // A slot past the end of the list shows nothing of an earlier one.
        layout_.setVisible(slot, index < gifts.size());
        if (index >= gifts.size())
            continue;
        layout_.empty(slot);
        if (auto* holder = layout_.get(slot))
            holder->setEnableChildren(true);
        showRewardSlot(layout_, slot, gifts[index], SlotFit::Filling);
    }
}

void QVVipMainScene::showAllVipInfo() {
    const auto detailed = getVipDetailed(m_bVipIndex);
    // Past the last level's list the pane keeps its text; when an arrow led there, `modifyTitle`
    // decides afterwards whether the words for the highest level replace it.
    if (detailed.empty())
        return;
    std::vector<std::string> lines;
    for (const auto& line : detailed)
        lines.push_back(line.text);
    drawScrollPanText(kBrowsedPrivileges, lines, rgb::kWhite, true, detailed);
}

void QVVipMainScene::showAllVipItem() {
    // Adding 1 on the left avoids subtracting from an unsigned maximum that may still be 0. With a
    // maximum of 10, index 8 still shows gifts and 9 does not.
    if (size_t(m_bVipIndex) + 1 >= size_t(getMaxVIPLevel())) {
        // Past the last level with gifts, no other level's gifts stay under this title.
        drawGifts(kFirstBrowsedSlot, {});
        layout_.hide(kBrowsedGiftsMark);
        return;
    }
    layout_.setText(kBrowsedGiftsTitle, titled(kVipWord, getCurVIPLevel() + 1, kBrowsedGiftsWord));
    const auto gifts = getVipItem(m_bVipIndex);
    drawGifts(kFirstBrowsedSlot, gifts);
    // The mark follows the last gift actually drawn: of six gifts that is `gifts[3]`. Testing
    // `drawn` first keeps an empty list from being indexed.
    const size_t drawn = std::min(gifts.size(), kGiftSlots);
    layout_.setVisible(kBrowsedGiftsMark, drawn > 0 && gifts[drawn - 1].mark == 1);
}

void QVVipMainScene::modifyTitle() {
    // At index 9 of a maximum of 10 the titles name VIP 10; at 10 there is no further level, so
    // they are cleared.
    if (m_bVipIndex < getMaxVIPLevel()) {
        layout_.setText(kBrowsedPrivilegesTitle, titled(kVipWord, m_bVipIndex + 1, kNextPrivilegesWord));
        layout_.setText(kBrowsedGiftsTitle, titled(kVipWord, m_bVipIndex + 1, kBrowsedGiftsWord));
        return;
    }
    layout_.setText(kBrowsedPrivilegesTitle, "");
    layout_.setText(kBrowsedGiftsTitle, "");
    showMaximumInBrowsedPane(false);
}

void QVVipMainScene::showNextVipInfo(int direction) {
    // The index runs from 0 up to `levelCount()`, one past the last list, where the getters return
    // nothing; without a reply the count is 0 and it never rises. An arrow at its limit still
    // redraws the same level.
    if (direction == kLeftward && m_bVipIndex > 0)
        --m_bVipIndex;
    else if (direction == kRightward && m_bVipIndex < levelCount())
        ++m_bVipIndex;
    showAllVipInfo();
    showAllVipItem();
    showLeftRightButton(direction);
    // After `showAllVipItem`, which titles the gifts by the current level plus one; this puts the
    // browsed level's number there.
    modifyTitle();
}

void QVVipMainScene::showLeftRightButton(int mode) {
    layout_.setEnabled(kLeft, true);
    layout_.setEnabled(kRight, true);
    if (mode == kAfterReply) {
        layout_.show(kLeft);
        // At the highest level `onLevel` has already moved the index to the last list, so there is
        // nothing further to the right.
        layout_.setVisible(kRight, getCurVIPLevel() != getMaxVIPLevel());
        return;
    }
    // Compared as int, so that a count of 0 gives -1 instead of wrapping. With ten levels the
    // right arrow goes at index 9, the left at 0.
    const auto index = int(m_bVipIndex);
    layout_.setVisible(kLeft, index != 0);
    layout_.setVisible(kRight, index == 0 || index != int(levelCount()) - 1);
}

// Needs `setIndex` before it; without a chosen bag or a list for it nothing happens. The marks are
// set in the stored reply, not just on screen, so they last while the player browses, until the
// next level reply replaces them.
void QVVipMainScene::modifyItem() {
    if (!levelReply_ || !chosenGift_ || *chosenGift_ < 0 ||
        size_t(*chosenGift_) >= levelReply_->levelGifts.size())
        return;
    for (auto& gift : levelReply_->levelGifts[size_t(*chosenGift_)])
        gift.mark = 1;
    showAllVipItem();
}

// An empty list stands for no reply or an index out of range, so callers may pass an index past
// the end. The result is a copy, independent of a later reply.
std::vector<QVVIPLevelResponse::NextPrivilegeDetailed> QVVipMainScene::getVipDetailed(size_t index) const {
    if (!levelReply_ || index >= levelReply_->levelPrivileges.size())
        return {};
    return levelReply_->levelPrivileges[index];
}

std::vector<QVVIPLevelResponse::VipGiftBagDetailed> QVVipMainScene::getVipItem(size_t index) const {
    if (!levelReply_ || index >= levelReply_->levelGifts.size())
        return {};
    return levelReply_->levelGifts[index];
}

size_t QVVipMainScene::levelCount() const {
    return levelReply_ ? levelReply_->levelPrivileges.size() : 0;
}

} // namespace quivane
