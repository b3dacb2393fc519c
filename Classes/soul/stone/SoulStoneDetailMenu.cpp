/*
 * Shows one soul stone and turns taps into server requests whose replies redraw it. initWithPack
 * opens the layout, registers the reply handlers and asks for the detail; onDetail keeps the
 * record in detail_ and redraws the materials, lines, refreshed values and lock toggles from it.
 * Openings, locks and refreshes are noted in turn when sent and taken off when answered, so that a
 * refusal finds its own request. A refresh or a save fetches the detail again, whereas an opening
 * or a lock changes the screen in place.
 */
#include "Classes/soul/stone/SoulStoneDetailMenu.h"

#include "Classes/app/GameSetData.h"
#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/soulstone.h"
#include "Classes/soul/stone/MaterialItemShow.h"
#include "Classes/soul/stone/SoulStoneEnhanceUI.h"
#include "Classes/soul/stone/SoulStoneLines.h"
#include "Classes/soul/stone/SoulStoneMenu.h"
#include "Classes/soul/stone/SoulStoneRecords.h"
#include "Classes/soul/stone/SoulStoneSaveMenu.h"
#include "engine/action/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Tintable.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

namespace quivane {
namespace {

constexpr TextId kLoseRefreshed{TextFile::Menu, 999};
constexpr TextId kLockedNowNeeds{TextFile::Warning, 509};

constexpr uint8_t kOpenForDiamonds = 13;
constexpr uint8_t kRefreshForDiamonds = 11;
constexpr uint16_t kLockedLine = 2;
constexpr uint16_t kUnlockedLine = 1;

constexpr char kRefreshOn[] = "big_picture/a60.png";
constexpr char kRefreshOff[] = "big_picture/a19.png";
constexpr uint16_t kButtonBorder = 8;

constexpr char kFlashFile[] = "uieffect/fenghun/output/flash1.xml";
constexpr char kFlashSprite[] = "gif";
constexpr float kFlashWidth = 205;
constexpr float kFlashHeight = 215;
constexpr char kNewValuesFrame[] = "nk2";
constexpr float kNewValuesFrameShare = 0.7f;
constexpr float kFadeIn = 1.0f;

constexpr char kMaterialShow[] = "materialShow";

constexpr Rgb kEnough = 0x00FF00;
constexpr Rgb kShort = 0xFF0000;

/// The toggle that locks a line: "checkbox0" for line 1.
std::string lockToggle(int line) {
    return numbered("checkbox", line - 1);
}

// Read afresh at every call, so requests and reply checks follow the list's current choice and not
// the id that was passed to create.
uint16_t currentStone() {
    return SoulStoneMenu::getCurSelectIndex();
}

} // namespace

SoulStoneDetailMenu* SoulStoneDetailMenu::create(unsigned short stoneId) {
    auto* screen = engine::create<SoulStoneDetailMenu>();
    return screen && screen->initWithPack(stoneId) ? screen : nullptr;
}

SoulStoneDetailMenu::SoulStoneDetailMenu() {
    layout_.onTap("close", {this, &SoulStoneDetailMenu::close});
    layout_.onTap("jf", [this] { openLine(2); });
    layout_.onTap("jf1", [this] { openLine(3); });
    layout_.onTap("sx", {this, &SoulStoneDetailMenu::refresh});
    layout_.onTap("hc", {this, &SoulStoneDetailMenu::openSave});
    layout_.onTap("qianghua", {this, &SoulStoneDetailMenu::openEnhancement});
    for (int line = 1; line <= SoulStoneAttr::kLines; ++line)
        layout_.onToggle(lockToggle(line), [this, line](bool checked) { toggleLock(line, checked); });
    layout_.onToggle("button1", {this, &SoulStoneDetailMenu::toggleRefreshType});
}

SoulStoneDetailMenu::~SoulStoneDetailMenu() = default;

bool SoulStoneDetailMenu::initWithPack(unsigned short stoneId) {
    // Modal: the soul menu's tabs beneath would otherwise take the touches beside the detail, and a tab would
    // close the stone list whose choice names the stone of every request here.
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    for (const char* button : {"jf", "jf1", "sx", "hc", "hc1"})
        if (!layout_.get(button))
            return false;
    setBtnStatus(kSaveButton, false);
    // The canvases come in two sets: with three lines, "sxszk1" to "sxszk3" hold the current
    // values and "sxszk4" to "sxszk6" the refreshed ones. They start hidden because
    // updateLockBtnStatus takes a visible canvas of the first set as an open line.
    for (int canvas = 1; canvas <= 2 * SoulStoneAttr::kLines; ++canvas)
        layout_.hide(numbered("sxszk", canvas));
    for (int line = 1; line <= SoulStoneAttr::kLines; ++line) {
        layout_.hide(lockToggle(line));
        layout_.setChecked(lockToggle(line), false);
    }
    const Handler refused = &SoulStoneDetailMenu::onRefused;
    answer(msg::ReqSoulStoneDetailReply, &SoulStoneDetailMenu::onDetail, refused);
    answer(msg::ReqDeblockOneAttrReply, &SoulStoneDetailMenu::onLineOpened,
           &SoulStoneDetailMenu::onOpeningRefused);
    answer(msg::ReqResfreshAttrReply, &SoulStoneDetailMenu::onRefreshed,
           &SoulStoneDetailMenu::onRefreshRefused);
    answer(msg::ReqConfirmAttrReply, &SoulStoneDetailMenu::onSaved, refused);
    answer(msg::ReqLockAttrReply, &SoulStoneDetailMenu::onLockChanged, &SoulStoneDetailMenu::onLockRefused);
    answer(msg::ReqCloseDetailMenuReply, &SoulStoneDetailMenu::onClosed, refused);
    replies_.onlyWhileInScene(*this);
    // Sent last, once the handlers for its reply are registered.
    requestDetail(stoneId);
    return true;
}

// Both outcomes pass through answerIfInFront, so a handler registered here can assume that no
// other detail screen lies over this one.
void SoulStoneDetailMenu::answer(MessageType type, Handler handler, Handler refused) {
    replies_.onSuccess(
        type, [this, handler](NetPackage& package) { answerIfInFront(handler, package); },
        [this, refused](NetPackage& package) { answerIfInFront(refused, package); });
}

void SoulStoneDetailMenu::answerIfInFront(Handler handler, NetPackage& package) {
    // The enhancement screen's "b1" opens a second detail of the stone over this one. Both hear every reply,
    // but only the one in front can have asked, so only it answers.
    for (const MenuController* above = getChildController(); above; above = above->getChildController())
        if (dynamic_cast<const SoulStoneDetailMenu*>(above))
            return;
    (this->*handler)(package);
}

void SoulStoneDetailMenu::onEnter() {
    Screen::onEnter();
    scheduleUpdate();
}

void SoulStoneDetailMenu::onExit() {
    unscheduleUpdate();
    Screen::onExit();
}

void SoulStoneDetailMenu::setClosedEvent() {
    engine::NotificationCenter::instance().post(kClosedNotice);
    setClosed();
}

void SoulStoneDetailMenu::update(float seconds) {
    // A negative timer means that no pause is running, which is also what refreshEnabled tests.
    // After a pause of 1 second, frames of 0.4 seconds leave 0.6, 0.2 and then -0.2, at which
    // point the timer is set to -1 and the button comes back. The reset also covers a timer that
    // lands on exactly 0, which would otherwise still count as a pause.
    if (refreshLockTimer_ >= 0) {
        refreshLockTimer_ -= seconds;
        if (refreshLockTimer_ <= 0) {
            refreshLockTimer_ = -1;
            setBtnStatus(kRefreshButton, true);
        }
    }
    const int diamonds = userData().getDiamond();
    if (diamonds != shownDiamonds_) {
        shownDiamonds_ = diamonds;
        layout_.setText("diamondshowed", qv::stringFormat("{0%d}", diamonds));
    }
}

void SoulStoneDetailMenu::requestDetail(uint16_t stoneId) {
    showNetWait();
    SendHandler::reqSoulStoneDetail(stoneId);
}

// Replies.

void SoulStoneDetailMenu::onDetail(NetPackage& package) {
    // The reply is read into a fresh record, so a truncated one leaves the detail on screen and
    // its record untouched.
    auto reply = std::make_unique<SoulStoneDetailResponse>();
    reply->read(package);
    if (package.truncated())
        return;
    detail_ = std::move(reply);
    // This comes straight after the swap because the old material cells were given pointers into
    // the record that has just been freed. The lock toggles come last, since they are worked out
    // from the canvases and ticks that updateOneAttr sets.
    updateRefreshMaterials();
    for (const SoulStoneAttr& attr : detail_->detail.attrs)
        updateOneAttr(attr, kCurrent, false);
    updateUnsaveAttrs();
    updateLockBtnStatus();
}

void SoulStoneDetailMenu::onRefused(NetPackage& package) {
    showRefusal(package);
}

void SoulStoneDetailMenu::onClosed(NetPackage&) {
    setClosedEvent();
}

void SoulStoneDetailMenu::onLineOpened(NetPackage& package) {
    // One for another stone was asked by a detail that has gone; one for this stone answers its oldest
    // opening.
    if (package.popU16() != currentStone())
        return;
    // Taken off before the early returns below; an answered opening left waiting would be matched
    // with the refusal of a later one.
    openingsAsked_.answered();
    if (!detail_)
        return;
    const SoulStoneAttr opened = SoulStoneAttr::read(package);
    if (package.truncated() || !opened.hasLine())
        return;
    updateOneAttr(opened, kCurrent, true);
    updateRefreshMaterials();
    updateLockBtnStatus();
}

void SoulStoneDetailMenu::onOpeningRefused(NetPackage& package) {
    // The offer is for the line of the opening that it answers, not one asked since.
    if (const std::optional<uint16_t> line = openingsAsked_.answered())
        pendingOpenLine_ = *line;
    std::string why = package.popString();
    // This result turns the refusal into an offer to pay with diamonds, with the server's text as
    // the question. With other results the same text is shown as an error. If no opening was
    // waiting, pendingOpenLine_ still holds the line of the last tap.
    if (package.getResult() == kOpenForDiamonds)
        return popupForUsingDiamonds(std::move(why), true, pendingOpenLine_);
    showError(why);
}

void SoulStoneDetailMenu::onRefreshed(NetPackage&) {
    refreshesAsked_.answered();
    if (!detail_)
        return;
    // The reply's own content is not read: the new values arrive with the detail asked for here.
    // The unsaved flag is set without waiting for it, so closing in between already asks the
    // player first.
    requestDetail(detail_->detail.stoneId);
    hasUnsaved_ = true;
    setBtnStatus(kSaveButton, true);
    disableResfreshBtnForWhile(kRefreshPause);
}

void SoulStoneDetailMenu::onRefreshRefused(NetPackage& package) {
    // The offer is for the type of the refresh that it answers, not the one that "button1" shows since.
    const std::optional<uint16_t> type = refreshesAsked_.answered();
    std::string why = package.popString();
    // The type falls back to the present state of "button1" only when no refresh was waiting for
    // an answer.
    if (package.getResult() == kRefreshForDiamonds)
        return popupForUsingDiamonds(std::move(why), false, type.value_or(chosenRefreshType()));
    showError(why);
}

void SoulStoneDetailMenu::onSaved(NetPackage&) {
    if (!detail_)
        return;
    requestDetail(detail_->detail.stoneId);
    hasUnsaved_ = false;
    setBtnStatus(kSaveButton, false);
    // Empties the labels of the refreshed set at once, "tx4" to "sz6" with three lines, without
    // waiting for the new detail to hide their canvases.
    for (int canvas = SoulStoneAttr::kLines + 1; canvas <= 2 * SoulStoneAttr::kLines; ++canvas)
        for (const char* label : {"tx", "jh", "sz"})
            layout_.empty(numbered(label, canvas));
}

void SoulStoneDetailMenu::onLockChanged(NetPackage& package) {
    // A lock of another stone was asked by a detail that has gone, and answered late: it would lock a line
    // of this one, as an opening for another stone would open one.
    const uint16_t stone = package.popU16();
    if (stone == currentStone())
        locksAsked_.answered();
    const uint16_t line = package.popU16();
    const uint16_t state = package.popU16();
    const uint32_t lockCost = package.popU32();
    // The line comes from the wire and names a toggle, so it is checked before use. The lock was
    // already taken off the waiting ones above, so a reply that is dropped here does not shift the
    // later answers.
    if (package.truncated() || stone != currentStone() || line < 1 || line > SoulStoneAttr::kLines)
        return;
    // The new cost must be stored before neededMaterials is called for the notice and before the
    // count is redrawn, as both add it to the sum.
    if (detail_)
        detail_->detail.lockCost = lockCost;
    layout_.setChecked(lockToggle(line), state == kLockedLine);
    // The box only tells the new cost, and stays when the screen closes beneath it.
    if (state == kLockedLine)
        showNoticeBox(text(kLockedNowNeeds, neededMaterials()));
    updateLockBtnStatus();
    refreshCurMaterialCount();
}

void SoulStoneDetailMenu::onLockRefused(NetPackage& package) {
    // The toggle of the lock that was refused goes back, not that of one touched since.
    if (const std::optional<AskedLock> asked = locksAsked_.answered()) {
        pendingLockLine_ = asked->line;
        pendingLockRestore_ = asked->restore;
    }
    showRefusal(package);
    if (pendingLockLine_ >= 1 && pendingLockLine_ <= SoulStoneAttr::kLines)
        layout_.setChecked(lockToggle(pendingLockLine_), pendingLockRestore_);
    updateLockBtnStatus();
}

// Drawing.

void SoulStoneDetailMenu::updateOneAttr(const SoulStoneAttr& attr, Mode mode, bool animate) {
    if (!attr.hasLine())
        return;
    const int line = attr.slot;
    if (mode == kCurrent) {
        layout_.setChecked(lockToggle(line), attr.lockState == SoulStoneAttr::kLocked);
        if (line > 1)
            layout_.setVisible(line == 2 ? "jf" : "jf1", attr.lockState == SoulStoneAttr::kClosed);
    }
    // Slot 2 is drawn on canvas 2 as a current value and on canvas 5 as a refreshed one, with
    // three lines to a set.
    const int number = mode == kCurrent ? line : line + SoulStoneAttr::kLines;
    if (mode == kRefreshed)
        platEffect(kNewValuesFrame);
    const auto nodes = drawSoulStoneLine(
        layout_, attr,
        {numbered("sxszk", number), numbered("tx", number), numbered("jh", number), numbered("sz", number)});
    if (!animate)
        return;
    // The nodes may include nulls: dynamic_cast gives null for a null node, and the action is
    // guarded separately. Opacity drops to 0 first so that the fade starts from nothing.
    for (engine::Node* node : nodes) {
        if (auto* faded = dynamic_cast<engine::Tintable*>(node))
            faded->setOpacity(0);
        if (node)
            node->runAction(engine::act::fadeIn(kFadeIn));
    }
    platEffect(numbered("sxszk", number));
}

void SoulStoneDetailMenu::updateUnsaveAttrs() {
    // The refreshed set is hidden before anything is drawn, so rows of an earlier detail do not
    // linger when the new one has fewer. An empty list does not reset hasUnsaved_; that is left to
    // onSaved.
    for (int line = 1; line <= SoulStoneAttr::kLines; ++line)
        layout_.hide(numbered("sxszk", line + SoulStoneAttr::kLines));
    if (detail_->detail.unsavedAttrs.empty())
        return;
    hasUnsaved_ = true;
    setBtnStatus(kSaveButton, true);
    for (const SoulStoneAttr& attr : detail_->detail.unsavedAttrs)
        updateOneAttr(attr, kRefreshed, false);
}

void SoulStoneDetailMenu::updateLockBtnStatus() {
    // Open lines are read from the screen and not from detail_, so callers must draw the lines and
    // set the ticks before calling updateLockBtnStatus.
    auto open = [this](int line) { return layout_.isVisible(numbered("sxszk", line)); };
    auto checked = [this](int line) { return layout_.isChecked(lockToggle(line)); };
    auto showToggles = [this](bool first, bool second, bool third) {
        layout_.setVisible(lockToggle(1), first);
        layout_.setVisible(lockToggle(2), second);
        layout_.setVisible(lockToggle(3), third);
    };
    const int openLines = int(open(1)) + int(open(2)) + int(open(3));
    // One line at least stays free to be refreshed.
    switch (openLines) {
    case 1:
        return showToggles(false, false, false);
    case 2: {
        const int other = open(2) ? 2 : 3;
        const bool otherShown = !checked(1);
        const bool firstShown = checked(1) || !checked(other);
        layout_.setVisible(lockToggle(1), firstShown);
        layout_.setVisible(lockToggle(other), otherShown);
        return;
    }
    case 3:
        if (checked(1) && checked(2))
            return showToggles(true, true, false);
        if (checked(1) && checked(3))
            return showToggles(true, false, true);
        if (checked(2) && checked(3))
            return showToggles(false, true, true);
        return showToggles(true, true, true);
    default:
        return;
    }
}

void SoulStoneDetailMenu::updateRefreshMaterials() {
    materialNeedSum_ = 0;
    int number = 1;
    for (const SoulStoneMaterial& material : detail_->detail.materials) {
        const std::string canvas = numbered("itemshow", number++);
        // The need is added and the canvas number moves on even for a material that gets no cell,
        // so the total stays whole and later materials keep their places.
        materialNeedSum_ += material.need;
        if (!material.item || !layout_.has(canvas))
            continue;
        auto* cell = MaterialItemShow::create(ItemShow::kInLayout, material.need, true, {}, true);
        // The need of 0 replaces the one given to create, so changeNum leaves the count out of the
        // cell; refreshCurMaterialCount writes it to "itemnum" instead.
        cell->updateItem(int16_t(material.item->iconId), int16_t(material.have),
                         int8_t(material.item->quality), 0, 0);
        // The template id travels as the event's data and comes back in itemAction, which opens
        // the material's detail with it.
        cell->setItemAction(intptr_t(material.item->templateId), this, kMaterialShow);
        cell->setUnitId(&material.item->unitId);
        layout_.empty(canvas);
        layout_.fill(canvas, cell);
        layout_.setText("itemname", material.item->name);
    }
    // Cells beyond the new list would point into the records just replaced.
    for (; layout_.has(numbered("itemshow", number)); ++number)
        layout_.clear(numbered("itemshow", number));
    refreshCurMaterialCount();
}

int SoulStoneDetailMenu::neededMaterials() const {
    if (!detail_)
        return materialNeedSum_;
    const SoulStoneDetail& detail = detail_->detail;
    // A base need of 10 with a lock cost of 5 makes 15, and an extra cost of 3 makes it 18 while
    // "button1" is ticked. Before the first detail the costs are unknown and only the base sum is
    // returned.
    return materialNeedSum_ + int(detail.lockCost) +
           (layout_.isChecked("button1") ? int(detail.extraCost) : 0);
}

void SoulStoneDetailMenu::refreshCurMaterialCount() {
    if (!detail_ || detail_->detail.materials.empty())
        return;
    // Holding 12 when 18 are needed writes "12/18" in red; holding exactly 18 already counts as
    // enough and is green.
    const int have = detail_->detail.materials.front().have;
    const int needed = neededMaterials();
    layout_.setText("itemnum", qv::stringFormat("{0%d}/{1%d}", have, needed),
                    have >= needed ? kEnough : kShort);
}

void SoulStoneDetailMenu::setBtnStatus(Button button, bool on) {
    if (button == kSaveButton) {
        layout_.setVisible("hc", on);
        layout_.setVisible("hc1", !on);
        return;
    }
    if (Layout::Component* refresh = layout_.get("sx"))
        refresh->setLayerRect(ui::UEEditDecode::getInstance()->createUILayoutRectFormImage(
            on ? kRefreshOn : kRefreshOff, qv::UILayerStyle::Back4Center, kButtonBorder));
    layout_.setEnabled("sx", on);
}

void SoulStoneDetailMenu::disableResfreshBtnForWhile(float seconds) {
    // Overwrites what is left of an earlier pause, so the wait starts again from the full time.
    // update ends it, which needs the screen to be scheduled by onEnter.
    refreshLockTimer_ = seconds;
    setBtnStatus(kRefreshButton, false);
}

void SoulStoneDetailMenu::platEffect(const std::string& component) {
    Layout::Component* node = layout_.find(component);
    if (!node)
        return;
    ui::SimpleAnimat* flash = oneShotAnimation(kFlashFile, kFlashSprite);
    if (!flash)
        return;
    // The flash is centred on the component and stretched over it: a width of 410 gives a
    // horizontal scale of 2. For the new values frame only 0.7 of the height counts, so 300
    // becomes 210 and the flash sits at 105. The vertical scale multiplies the one that the
    // animation already has, while the horizontal one replaces it.
    const float width = node->getContentSize().width;
    const float height =
        node->getContentSize().height * (component == kNewValuesFrame ? kNewValuesFrameShare : 1.0f);
    flash->setPosition(width / 2, height / 2);
    flash->setScaleX(width / kFlashWidth);
    flash->setScaleY(flash->getScaleY() * height / kFlashHeight);
    node->addChild(flash);
}

// Touches.

void SoulStoneDetailMenu::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    if (event && event->name() == kMaterialShow)
        openOnSoulScreenStack(ItemDetail::soulStoneMaterialNode(uint32_t(event->data())));
}

void SoulStoneDetailMenu::close() {
    // Without unsaved values the screen closes at once and no request is sent. Otherwise it stays
    // until the server answers the close request, and onClosed then takes it down.
    if (!hasUnsaved_)
        return setClosedEvent();
    if (GameSetData::getInstance()->getSealSoul())
        return SendHandler::reqCloseDetailMenu(currentStone());
    boxes_.open({.text = text(kLoseRefreshed),
                 .onOk =
                     [] {
                         // Confirming sends the same request as the silent path and then stores
                         // the box's tick, which getSealSoul reports at the next close. Cancelling
                         // clears the tick and leaves the screen open.
                         SendHandler::reqCloseDetailMenu(currentStone());
                         GameSetData::getInstance()->setSealSoul(GameSetData::getInstance()->getCheck(),
                                                                 true);
                     },
                 .onCancel = [] { GameSetData::getInstance()->setCheck(false); },
                 .okCommand = "closeConfirm",
                 .withCheckBox = true});
}

void SoulStoneDetailMenu::openLine(uint16_t line) {
    showNetWait();
    SendHandler::reqDeblockOneAttr(currentStone(), line);
    pendingOpenLine_ = line;
    openingsAsked_.asked(line);
}

uint16_t SoulStoneDetailMenu::chosenRefreshType() const {
    return layout_.isChecked("button1") ? 1 : 0;
}

uint16_t SoulStoneDetailMenu::getRefreshType() const {
    showNetWait();
    return chosenRefreshType();
}

void SoulStoneDetailMenu::refresh() {
    const uint16_t type = getRefreshType();
    // Noted with the type as sent, so a refusal offers diamonds for that type even if "button1"
    // has been switched in the meantime.
    refreshesAsked_.asked(type);
    SendHandler::reqResfreshAttr(currentStone(), type);
}

void SoulStoneDetailMenu::toggleLock(int line, bool checked) {
    pendingLockLine_ = uint16_t(line);
    pendingLockRestore_ = !checked;
    locksAsked_.asked({pendingLockLine_, pendingLockRestore_});
    showNetWait();
    SendHandler::reqLockAttr(currentStone(), uint16_t(line), checked ? kLockedLine : kUnlockedLine);
}

void SoulStoneDetailMenu::toggleRefreshType(bool checked) {
    if (checked && detail_)
        boxes_.tell(detail_->detail.extraHint);
    // Needed for ticking and unticking alike, because the extra cost enters or leaves the needed
    // total.
    refreshCurMaterialCount();
}

void SoulStoneDetailMenu::openSave() {
    // The save screen is handed a plain pointer, and detail_ remains the owner of the record.
    // Before the first detail there is nothing to save and the tap does nothing.
    if (detail_)
        openScreen(SoulStoneSaveMenu::node(detail_.get()));
}

// No other screen leads to a stone's enhancement: the detail's "qianghua" button is its way in.
void SoulStoneDetailMenu::openEnhancement() {
    openOnSoulScreenStack(SoulStoneEnhanceUI::create(currentStone()));
}

void SoulStoneDetailMenu::popupForUsingDiamonds(std::string offer, bool forOpening, uint16_t asked) {
    // Its cancel is the close box's: it also leaves "do not ask again" unticked. The answers to the diamond
    // requests are an opening's and a refresh's, as those of the requests made without diamonds.
    boxes_.open({.text = std::move(offer),
                 .onOk =
                     [this, forOpening, asked] {
                         showNetWait();
                         if (forOpening) {
                             // Noted again, since the refusal that led to the offer took the first
                             // request off. The captured value is used and not pendingOpenLine_,
                             // which another tap may have changed while the box was open.
                             openingsAsked_.asked(asked);
                             SendHandler::reqUseDiamondsForSoulStoneDeblock(currentStone(), asked);
                         } else {
                             refreshesAsked_.asked(asked);
                             SendHandler::reqUseDiamondsForSoulStoneRefresh(currentStone(), asked);
                         }
                     },
                 .onCancel = [] { GameSetData::getInstance()->setCheck(false); },
                 .okCommand = forOpening ? "useDiamondForDeblock" : "useDiamondForRefresh"});
}

} // namespace quivane
