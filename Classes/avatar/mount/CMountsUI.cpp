/*
 * Runs the mount screen: it asks the server for the list, builds itself when the list arrives, and
 * then turns taps into requests and hands replies to the part that draws them. mounts_ is the
 * shared state, and its order is the order of the rows, so one index serves for both. list_ knows
 * the chosen and the ridden row, panel_ draws the chosen mount, and the foster and evolve screens
 * open above this one. Requests about one mount carry its id along to their reply handler, because
 * the chosen row may have changed by then.
 */
#include "Classes/avatar/mount/CMountsUI.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"

#include "Classes/app/MenuManage.h"
#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/avatar/mount/CMountsEvolveUI.h"
#include "Classes/avatar/mount/CMountsMore.h"
#include "Classes/avatar/mount/MountsInherit.h"
#include "Classes/battle/EffectCartoon.h"
#include "Classes/hud/menu/MainMenuUI.h"
#include "Classes/hud/message/TopMessage.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/mount.h"
#include "Classes/net/messages/vip.h"
#include "Classes/pay/recharge/CardRecharge.h"
#include "Classes/pet/collection/PetCardUI.h"
#include "Classes/reward/hub/GetRewardMainUI.h"
#include "Classes/unit/player/User.h"
#include "engine/base/Create.h"
#include "engine/scene/Director.h"
#include "quivanelab/uiedit/controls/UEPCanvas.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

#include <algorithm>

namespace quivane {
namespace {

constexpr TextId kAtLeastTwoMounts{TextFile::Menu, 207};
constexpr TextId kRiding{TextFile::UtilExt, 172};
constexpr TextId kFosterSaved{TextFile::Warning, 172};
/// Of a failed list or evolution: a box, else a warning line.
constexpr uint8_t kFailureInBox = 1;
constexpr uint8_t kEvolveFailureInLine = 0;
/// A failed training that is no matter of diamonds.
constexpr uint8_t kTrainingRefused = 10;
/// A diamond foster refused at the cap, not for want of diamonds.
constexpr uint8_t kFosterAtCap = 13;
constexpr int kSavedLineAboveOrigin = 100;

} // namespace

// With `onlyExisting` true the result can be null. With false a missing screen is made, and its
// init sends for the list at once, so even a caller that only wants to look sets that off.
CMountsUI* CMountsUI::getInstance(bool onlyExisting) {
    if (!openInstance() && !onlyExisting)
        return node();
    return openInstance();
}

CMountsUI* CMountsUI::node() {
    return engine::create<CMountsUI>();
}

CMountsUI::~CMountsUI() {
    GetRewardMainUI::closeIfOpen();
    // The level-up effect plays where the next one to ask for it puts it.
    if (EffectCartoon* effects = EffectCartoon::current())
        effects->setCNode(nullptr);
}

// Only the wiring happens here: layout, list and panel do not exist until onList has received the
// list. The handlers are registered before the request goes out, so that its answer finds them.
bool CMountsUI::init() {
    setInterceptTouch(true, engine::Director::instance().getWinSize());
    // One handler serves both buttons, because a successful answer toggles the riding:
    // setButtonState shows b1 for a mount at rest and b4 for the ridden one.
    layout_.onTapOneOf({"b1", "b4"}, [this](int) { ride(); });
    layout_.onTap("b2", [this] { train(false); });
    layout_.onTap("b22", [this] { train(true); });
    layout_.onTap("b3", {this, &CMountsUI::askFoster});
    layout_.onTap("turnleft", [this] { panel_->changeRoleDirection(-1); });
    layout_.onTap("turnright", [this] { panel_->changeRoleDirection(1); });
    layout_.onTap("b5", {this, &CMountsUI::inherit});
    layout_.onTap("button2", {this, &CMountsUI::showPetCards});
    // The close button closes the pet cards' tab with this one; a list that is refused closes only this.
    layout_.onTap("close", [this] {
        if (PetCardUI* petCards = PetCardUI::getInstance(true))
            petCards->setClosedEvent();
        setClosedEvent();
    });
    layout_.onTap("b8", {this, &CMountsUI::askEvolve});

    replies_.on(msg::GetMountsInfoReply, {this, &CMountsUI::onList});
    replies_.on(msg::MountsChanged, {this, &CMountsUI::onChanged});
    replies_.onAnswer(msg::MountsFosterSendReply, {this, &CMountsUI::onFosterResult});
    replies_.on(msg::MountsFosterSaveReply, {this, &CMountsUI::onFosterSaved});
    replies_.on(msg::VipChanged, {this, &CMountsUI::onRecharged});
    replies_.onAnswer(msg::MountsEvolveReply, {this, &CMountsUI::onEvolveResult});
    SendHandler::getMountsInfo();
    return true;
}

MountsInfo CMountsUI::getChooseMounts() const {
    // Without a list the index is 0, and without mounts the bound below fails, so the result is an
    // empty record. Callers take its id of 0 to mean that no mount is chosen.
    const size_t index = list_ ? list_->GetClickMountsLabel() : 0;
    return index < mounts_.size() ? mounts_[index] : MountsInfo{};
}

MountsInfo CMountsUI::getUpMounts() {
    if (mounts_.empty())
        return {};
    // Asking for the ridden mount also makes its row the chosen one. If none is ridden, the first
    // mount is returned and the chosen row stays as it was.
    const auto ridden = std::ranges::find_if(mounts_, &MountsInfo::rides);
    if (ridden == mounts_.end())
        return mounts_.front();
    if (list_)
        list_->SetClickMountsLabel(static_cast<uint8_t>(ridden - mounts_.begin()));
    return *ridden;
}

CMountsMore* CMountsUI::fosterScreen() const {
    // foster_ can still hold a screen that has closed, so a reference alone does not count: the
    // screen must be unclosed and have a parent.
    return foster_ && !foster_->getClosed() && foster_->getParent() ? foster_.get() : nullptr;
}

CMountsEvolveUI* CMountsUI::evolveDialog() const {
    return evolve_ && !evolve_->getClosed() && evolve_->getParent() ? evolve_.get() : nullptr;
}

// Building.

void CMountsUI::onList(NetPackage& package) {
    if (layout_.surface())
        return; // The list comes once for each opening.
    if (package.getResult() != 0) {
        const std::string why = package.popString();
        const uint8_t kind = package.popU8();
        if (kind == kFailureInBox)
            showNoticeBox(why);
        else
            showError(why);
        return setClosedEvent();
    }
    const uint8_t inherit = package.popU8();
    // The whole package is read before anything is built, so a truncated one closes the screen
    // without leaving a half-made layout.
    auto mounts = readList<uint32_t>(package, MountsInfo::read);
    if (package.truncated())
        return setClosedEvent();
    inheritByte_ = inherit;
    if (!createMountsUI())
        return setClosedEvent();
    if (dynamic_cast<MainMenuUI*>(getFather()))
        getFather()->setVisible(false);
    mountCount_ = static_cast<int>(mounts.size());
    // Stored unsorted first, because setMountsSort does not write mounts_ for a single mount; with
    // more it replaces this with the sorted order.
    mounts_ = mounts;
    if (mounts_.empty()) {
        panel_->setEvolveButton(0, 0, 0, 1);
    } else {
        setMountsSort(mounts);
        // Has to follow the sorting, since the ridden mount's row is chosen by its place in
        // mounts_. setButtonState further down then reads that choice.
        panel_->RevampMountsInfo(true);
    }
    list_->createMountsList(mounts_, true);
    setButtonState();
    // Hidden, not closed: showPetCards makes the same screen visible again.
    if (PetCardUI* petCards = PetCardUI::getInstance(true))
        petCards->setVisible(false);
}

bool CMountsUI::createMountsUI() {
    if (!openLayout(kLayout, Presentation::FullScreen))
        return false;
    list_ = MountsList::node(layout_.surface());
    if (auto* root = layout_.mainRoot())
        root->addChild(list_.get());
    list_->attach(layout_, {this, &CMountsUI::chooseRow});
    // Comes after openLayout, because the panel takes its components from this screen's layout.
    panel_ = CMounts::node();
    addChild(panel_.get());
    schedule(&CMountsUI::update, kPulseSeconds);
    // button1 is the tab of this screen and button2 that of the pet cards: the current one is
    // checked and cannot be tapped.
    layout_.setChecked("button1", true);
    layout_.setEnabled("button1", false);
    layout_.setChecked("button2", false);
    layout_.hide("b5");
    return true;
}

void CMountsUI::setMountsSort(std::span<MountsInfo> mounts) {
    if (mounts.size() <= 1)
        return;
    // The ridden mount is swapped to the front and left out of the sort, whatever its grade. The
    // rest go by quality, then level, then experience, highest first: quality 5 at level 1 stands
    // before quality 3 at level 40, and experience decides only where both are equal.
    auto rest = mounts.begin();
    if (const auto ridden = std::ranges::find_if(mounts, &MountsInfo::rides); ridden != mounts.end()) {
        std::iter_swap(mounts.begin(), ridden);
        rest = std::next(mounts.begin());
    }
    std::stable_sort(rest, mounts.end(), [](const MountsInfo& left, const MountsInfo& right) {
        if (left.quality != right.quality)
            return left.quality > right.quality;
        if (left.level != right.level)
            return left.level > right.level;
        return left.exp > right.exp;
    });
    // Made whole before it replaces the list, which `mounts` may be.
    mounts_ = std::vector<MountsInfo>(mounts.begin(), mounts.end());
}

void CMountsUI::update(float) {
    if (!layout_.surface())
        return;
    // The flag flips with each call, and the two arrows move by opposite steps. The next call
    // takes the same step back, so the arrows swing about their places and do not drift.
    const float step = std::exchange(pulseOut_, !pulseOut_) ? kPulseStep : -kPulseStep;
    if (auto* left = layout_.find("turnleft"))
        left->setPositionX(left->getPositionX() + step);
    if (auto* right = layout_.find("turnright"))
        right->setPositionX(right->getPositionX() - step);
}

// The chosen mount.

void CMountsUI::chooseRow(size_t index, Layout::Component& row) {
    if (index > MountsList::kLastChoosableRow)
        return;
    // Set first, because the buttons and the panel below take the chosen mount from this row.
    list_->SetClickMountsLabel(static_cast<uint8_t>(index));
    setButtonState();
    // The template "leixing" answers as the first row, but holds no frame: it only takes the frame away.
    list_->setChooseBox(&row, int(index));
    panel_->RevampMountsInfo(false);
    if (const uint64_t id = chosenId()) {
        showNetWait();
        // The answer says nothing of the mount; it clears the mark of the one it was asked for.
        replies_.inTurn(msg::DeleteMountsNewIconReply,
                        [this, id](NetPackage& package) { onNewMarkCleared(package, id); });
        SendHandler::deleteMountsNewIcon(id);
    }
}

void CMountsUI::setButtonState() {
    // With no mount chosen both buttons stay as they are.
    const MountsInfo chosen = getChooseMounts();
    if (chosen.id == 0)
        return;
    layout_.setVisible("b1", !chosen.rides());
    layout_.setVisible("b4", chosen.rides());
}

void CMountsUI::ride() {
    if (const uint64_t id = chosenId()) {
        showNetWait();
        // The answer says nothing of the mount; the player may choose another row once the wait has run out.
        replies_.inTurn(msg::UpMountsReply, [this, id](NetPackage& package) { onRide(package, id); });
        SendHandler::UpMounts(id);
    }
}

void CMountsUI::onRide(NetPackage& package, uint64_t id) {
    closeNetWait();
    if (package.getResult() != 0)
        return showRefusal(package);
    const auto mount = std::ranges::find(mounts_, id, &MountsInfo::id);
    if (mount == mounts_.end())
        return;
    setMounstState(static_cast<int>(mount - mounts_.begin()));
    setButtonState();
}

void CMountsUI::setMounstState(int index) {
    if (index < 0 || size_t(index) >= mounts_.size() || !list_)
        return;
    MountsInfo& mount = mounts_[size_t(index)];
    // With row 0 ridden and an answer for row 2, mount 0 stops riding, mount 2 starts, the text
    // moves from row 0 to row 2, and 2 becomes the ride row. A second answer for row 2 finds it
    // riding and ends that; the ride row then stays 2 although no mount is ridden, which is why
    // rides() is checked as well as the index.
    const int rideIndex = list_->getRideMountsTag();
    if (rideIndex != index && rideIndex >= 0 && size_t(rideIndex) < mounts_.size() &&
        mounts_[size_t(rideIndex)].rides())
        mounts_[size_t(rideIndex)].riding = 0;
    // A toggle, so a successful answer must be applied exactly once: applying it twice would undo
    // it.
    mount.riding = mount.rides() ? 0 : 1;
    // The records above change even when the list has no ride row; only the drawing below is left
    // out then.
    ui::UEPCanvas* rideRow = list_->getRideMounts();
    if (!rideRow)
        return;
    // The row of that mount, which is the chosen row unless the player chose another while it was asked.
    ui::UEPCanvas* chosen = list_->rowCanvas(size_t(index));
    engine::Node* state = chosen ? chosen->getChildByTag(MountsList::kStateTag + index) : nullptr;
    engine::Node* mark = chosen ? chosen->getChildByTag(MountsList::kNewMarkTag + index) : nullptr;
    if (state) {
        if (auto* riding = dynamic_cast<TextShow*>(state->getChildByTag(MountsList::kStateTextTag + index))) {
            // The mark that riding writes stands at the left, unlike the one that the list starts with.
            if (mount.rides()) {
                riding->clearText();
                riding->setText(text(kRiding), rgb::kWhite, qv::TextAnchor::Left);
            }
            engine::Node* rideState = rideRow->getChildByTag(MountsList::kStateTag + rideIndex);
            auto* ridden =
                rideState
                    ? dynamic_cast<TextShow*>(rideState->getChildByTag(MountsList::kStateTextTag + rideIndex))
                    : nullptr;
            // The old text goes when riding ends or moves to another row. When the player mounts
            // again on the row last ridden, `ridden` and `riding` are the same text, written just
            // above, and clearing it would wipe the new mark.
            if (ridden && (!mount.rides() || rideIndex != index))
                ridden->clearText();
        }
        // The panel shows the chosen mount, which may be another by the time the answer comes.
        if (size_t(index) == list_->GetClickMountsLabel())
            panel_->setMountsChange(mount.horseId, mount.riderOffset, true);
    }
    if (mark)
        mark->setVisible(false);
    list_->setRideMounts(chosen);
    list_->setRideMountsTag(index);
}

void CMountsUI::onNewMarkCleared(NetPackage&, uint64_t id) {
    // The package itself is not read, so the mark goes whatever the result says.
    closeNetWait();
    const auto mount = std::ranges::find(mounts_, id, &MountsInfo::id);
    if (mount == mounts_.end())
        return;
    const size_t index = size_t(mount - mounts_.begin());
    if (list_)
        list_->setNewIcon(list_->rowCanvas(index), int(index), false);
}

void CMountsUI::onChanged(NetPackage& package) {
    // A change can arrive before the list does. There is no list_ or panel_ to draw on then, so it
    // is dropped.
    if (package.getResult() != 0 || !layout_.surface())
        return;
    const MountsInfo change = MountsInfo::readChange(package);
    if (!package.truncated())
        setMountsNewAtt(change);
}

void CMountsUI::setMountsNewAtt(const MountsInfo& change) {
    const auto mount = std::ranges::find(mounts_, change.id, &MountsInfo::id);
    if (mount == mounts_.end())
        return;
    // Compared before takeChange takes over the new values, as the old level is needed to notice a
    // rise.
    if (mount->level != change.level) {
        if (EffectCartoon* effects = EffectCartoon::current()) {
            // The effect now refers to a node of this layout, which is why the destructor sets it
            // back to null.
            effects->setCNode(layout_.find("shengji"));
            effects->addEffect(EffectCartoon::kMountLevelUp);
        }
    }
    mount->takeChange(change);
    list_->reorderLeveFont(mounts_, *mount);
    // Redraws the chosen mount, even when the change was for another one.
    panel_->RevampMountsInfo(false);
}

// Training.

void CMountsUI::train(bool super) {
    // Training takes two round trips: this one fetches a question, onTrainPrice puts it to the
    // player, and only the player's OK sends the request that trains. `super` selects the ordinary
    // or the super messages in both.
    const uint64_t id = chosenId();
    if (id == 0)
        return;
    // The question is of this mount, though the player may choose another before it comes.
    replies_.inTurn(super ? msg::MountsSuperTrainReply : msg::MountsTrainSendReply,
                    [this, id, super](NetPackage& package) { onTrainPrice(package, id, super); });
    if (super)
        SendHandler::MountsSuperTrain(id);
    else
        SendHandler::MountsTrainSend(id);
}

void CMountsUI::onTrainPrice(NetPackage& package, uint64_t id, bool super) {
    closeNetWait();
    // The question comes whatever the result.
    const std::string question = package.popString();
    // Without a question there is nothing to confirm, so no box opens and no training is sent.
    if (package.truncated() || question.empty())
        return;
    auto confirm = [this, id, super] {
        // The result says nothing of the mount either: its gain floats only over the mount that was trained.
        replies_.inTurn(super ? msg::MountsSuperTrainAffirmReply : msg::MountsTrainAffirmReply,
                        [this, id](NetPackage& result) { onTrainResult(result, id); });
        super ? SendHandler::MountsSuperTrainAffirm(id) : SendHandler::MountsTrainAffirm(id);
    };
    boxes_.open({.text = question,
                 .onOk = confirm,
                 .okCommand = super ? "sok" : "ok",
                 .event = PopUpEvent::OneAtATime});
}

void CMountsUI::onTrainResult(NetPackage& package, uint64_t id) {
    if (!layout_.surface())
        return;
    // There are three ways out: kTrainingRefused only goes to showRefusal, another failure opens a
    // box whose OK leads to the recharge, and 0 brings the gain.
    if (package.getResult() == kTrainingRefused)
        return showRefusal(package);
    if (package.getResult() != 0) {
        const std::string why = package.popString();
        boxes_.open({.text = why,
                     .onOk = {this, &CMountsUI::offerRecharge},
                     .okCommand = "chongzhi",
                     .event = PopUpEvent::OneAtATime});
        return;
    }
    // Only the gain is read here. The mount's record is not touched; its new values reach mounts_
    // through onChanged.
    const uint32_t gain = package.popU32();
    if (!package.truncated() && chosenId() == id)
        panel_->createExpAction(static_cast<int>(gain));
}

void CMountsUI::offerRecharge() {
    openRecharge(getControllerMenuManage());
}

// Fostering.

void CMountsUI::askFoster() {
    if (const uint64_t id = chosenId()) {
        showNetWait();
        replies_.inTurn(msg::GetMountsFosterReply,
                        [this, id](NetPackage& package) { onFosterInfo(package, id); });
        SendHandler::getMountsFoster(id);
    }
}

void CMountsUI::onFosterInfo(NetPackage& package, uint64_t id) {
    closeNetWait();
    // A repeated info would open a second screen over the first. The foster screen fosters the chosen mount,
    // so an info that comes once the player has chosen another opens nothing.
    if (package.getResult() != 0 || fosterScreen() || chosenId() != id)
        return;
    const CMountsFoster record = CMountsFoster::read(package);
    if (package.truncated())
        return;
    CMountsMore* screen = CMountsMore::node();
    if (!screen)
        return;
    foster_ = screen;
    openScreenAbove(*this, screen);
    // Must come before shwoInfo, which draws the values, prices and buttons from this record.
    screen->setMountsFoster(record);
    screen->shwoInfo();
}

void CMountsUI::onFosterResult(NetPackage& package) {
    // Null when the player has closed the foster screen while the request was under way; a refusal
    // is still reported then.
    CMountsMore* screen = fosterScreen();
    // Called before the result is looked at, so that a refusal also uses up its request in the
    // queue. Otherwise the next reply would be matched with the wrong mode. getfosterType below
    // gives the mode of this reply.
    if (screen)
        screen->answerFoster();
    if (package.getResult() != 0) {
        const std::string why = package.popString();
        // A refused money foster, or one whose screen has closed, gets a warning line. The other
        // modes get a box: at the cap its OK does nothing, and for other reasons it leads to the
        // recharge.
        if (!screen || screen->getfosterType() == CMountsMore::kMoney)
            return showError(why);
        const bool atCap = package.getResult() == kFosterAtCap;
        boxes_.open({.text = why,
                     .onOk = atCap ? Callback<>{} : Callback<>{this, &CMountsUI::offerRecharge},
                     .okCommand = atCap ? "max" : "no_vip",
                     .event = PopUpEvent::OneAtATime});
        return;
    }
    if (!screen)
        return; // Closed: there is nothing left to draw into.
    // The values that the bars show right now are passed in, so that bars still moving go on from
    // where they are.
    CMountsFosterUpdate update =
        CMountsFosterUpdate::read(package, screen->getMountsFosterUpdate().shownValues);
    const uint32_t moneyCost = package.popU32();
    const uint32_t superCost = package.popU32();
    if (package.truncated())
        return;
    // The reply brings new prices for p1 and p3 only; p2 keeps the price from the opening.
    screen->setFosterMoney("p1", static_cast<int>(moneyCost));
    screen->setFosterMoney("p3", static_cast<int>(superCost));
    // Stored first, since setMountsAtt and setAttOval both read the outcome from it.
    screen->setMountsFosterUpdate(update);
    screen->setMountsAtt();
    if (!screen->getSuperFo())
        screen->setSaveButtonVisible(true);
    screen->createFadeOutAction();
    // A super foster has already taken effect, so the bars start moving at once. The other modes
    // wait for the player to save, and onFosterSaved then makes the same calls.
    if (screen->getSuperFo()) {
        screen->setAttOval();
        screen->updateAllExpBar();
        showError(kFosterSaved);
    }
    // Only the balance that the mode draws on is written again: money for kMoney, diamonds for
    // kVip and kSuper.
    if (screen->getfosterType() == CMountsMore::kMoney)
        screen->setCurrMoney("shuliang", userData().getMoney(), CMountsMore::kMoneyTag);
    else if (screen->getfosterType() == CMountsMore::kVip || screen->getfosterType() == CMountsMore::kSuper)
        screen->setCurrMoney("shuangliang1", userData().getDiamond(), CMountsMore::kDiamondTag);
}

void CMountsUI::onFosterSaved(NetPackage& package) {
    CMountsMore* screen = fosterScreen();
    // A failed save changes nothing on the screen, so the save button stays and can be pressed
    // again.
    if (package.getResult() != 0 || !screen)
        return;
    screen->setAttOval();
    screen->updateAllExpBar();
    screen->setSaveState(false);
    // The height is half the y of the layout's zero point plus 100: a y of 60 gives 60 * 0.5 + 100
    // = 130.
    if (TopMessage* line = TopMessage::getInstance())
        line->setDrawWarningY(
            static_cast<int32_t>(ui::UEEditDecode::getRealZeroPositon().y * 0.5f + kSavedLineAboveOrigin));
    showError(kFosterSaved);
}

void CMountsUI::onRecharged(NetPackage&) {
    if (CMountsMore* screen = fosterScreen())
        screen->setVIPButton();
}

// Inheriting and evolving.

void CMountsUI::inherit() {
    if (mounts_.size() <= 1) {
        // It answers to nobody, and stays when the screen goes.
        showNoticeBox(text(kAtLeastTwoMounts), "mi_err1");
        return;
    }
    MountsInherit* screen = MountsInherit::node(getChooseMounts());
    if (!screen)
        return;
    // In the game menu's chain, whichever chain holds this screen.
    MenuManage* stack = mainScreenStack();
    if (!stack)
        return;
    stack->setCurrentUnvisible(false);
    stack->setMenuController(screen, false);
}

void CMountsUI::askEvolve() {
    if (const uint64_t id = chosenId()) {
        showNetWait();
        replies_.inTurn(msg::MountsEvolveInfoReply,
                        [this, id](NetPackage& package) { onEvolveInfo(package, id); });
        SendHandler::MountsEvolveInfo(id);
    }
}

void CMountsUI::onEvolveInfo(NetPackage& package, uint64_t id) {
    closeNetWait();
    if (package.getResult() != 0)
        return showRefusal(package);
    // A repeated info would open a second dialog over the first; the dialog evolves the chosen mount, so an
    // info that comes once the player has chosen another opens nothing.
    if (evolveDialog() || chosenId() != id)
        return;
    const _MOUNTS_EVOLVE record = _MOUNTS_EVOLVE::read(package);
    if (package.truncated())
        return;
    CMountsEvolveUI* dialog = CMountsEvolveUI::node();
    if (!dialog)
        return;
    // Kept so that onEvolveResult can close the dialog later. The record is set next, because
    // drawEvolveInfo reads it, and the dialog opens fully drawn.
    evolve_ = dialog;
    dialog->setMountsEvolve(record);
    dialog->drawEvolveInfo();
    openScreenAbove(*this, dialog);
}

void CMountsUI::onEvolveResult(NetPackage& package) {
    if (package.getResult() != 0) {
        const std::string why = package.popString();
        const uint8_t kind = package.popU8();
        // A kind of 1 opens a box without a cancel button whose OK leads to the recharge, 0 gives
        // a warning line, and other values show nothing. The dialog is left open after a failure,
        // so the player can try again.
        if (kind == kFailureInBox)
            boxes_.open(
                {.text = why, .onOk = [] { openRecharge(); }, .withCancel = false, .okCommand = "evolve_ok"});
        else if (kind == kEvolveFailureInLine)
            showError(why);
        return;
    }
    if (EffectCartoon* effects = EffectCartoon::current())
        effects->addEffect(EffectCartoon::kMountPromoted);
    // The player may have closed the dialog while the request was under way; then there is nothing
    // to close and just the reference is dropped.
    if (CMountsEvolveUI* dialog = evolveDialog())
        dialog->setClosedEvent();
    evolve_.reset();
}

void CMountsUI::showPetCards() {
    // The marks go back to this screen's own tab, because this screen can stay open beneath the
    // pet cards.
    layout_.setChecked("button1", true);
    layout_.setChecked("button2", false);
    // Pet cards that were only hidden still have their parent: they are shown again and this
    // screen closes. Otherwise the pet cards open above this screen, which stays.
    if (PetCardUI* petCards = PetCardUI::getInstance(true); petCards && petCards->getParent()) {
        petCards->setVisible(true);
        return setClosedEvent();
    }
    openScreenAbove(*this, PetCardUI::getInstance(false));
}

} // namespace quivane
