/*
 * Takes one mission from request to follow-up. A new request copies the mission, lets its state
 * choose the button's action and the kind of detail to ask for, and sends once the guide agrees.
 * Replies arrive at the handlers registered here: an action's reply counts only while this object
 * waits for it, and a detail that came only if its mission id matches. Telling the owner is each
 * handler's last step, because the owner may destroy the object in that call. The fill methods
 * then write a detail into named widgets, relying on the accepted flag that was set together with
 * the button.
 */
#include "Classes/quest/detail/MissionDetail.h"

#include "Classes/app/MenuManage.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/app/widget/TextShowParse.h"
#include "Classes/battle/EffectCartoon.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/legion/mission/LegionMission.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/guild.h"
#include "Classes/net/messages/quest.h"
#include "Classes/net/messages/shortcut.h"
#include "Classes/quest/TaskListDispatcher.h"
#include "Classes/quest/TaskListNotifify.h"
#include "Classes/quest/daily/DailyTaskUI.h"
#include "Classes/quest/list/TaskListLayer.h"
#include "engine/base/Create.h"
#include "quivanelab/uiedit/controls/UEPButton.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

#include <algorithm>

namespace quivane {
namespace {

// The captions of the action button, tiles of this set of the game's atlas.
constexpr char kCaptionAtlas[] = "atlas_game/output/game1.xml";
constexpr char kCaptions[] = "dongtai";
constexpr int kAcceptCaption = 30;
constexpr int kGoCaption = 31;
constexpr int kHandInCaption = 33;
constexpr int kPublishCaption = 101;
constexpr char kActionButton[] = "js";

constexpr char kRewardActionName[] = "TagAction";
constexpr float kRewardCellSize = 56;
constexpr int kTextTag = 15;

// This and the next two are bases, not finished messages: the result code of the refused reply is
// added to choose the text.
constexpr TextId kAcceptRefused{TextFile::TaskList, 31};
constexpr TextId kAbandonRefused{TextFile::TaskList, 38};
constexpr TextId kHandInRefused{TextFile::TaskList, 41};

// The guide's view of a mission: as its state, but 2 for one that can be handed in.
constexpr uint8_t kGuideCanHandIn = 2;
constexpr uint8_t kGuideAccepted = 1;

/// A mission that has gone ends its guide.
void closeGuideOf(uint32_t missionId) {
    if (NewPlayerHelper* guide = NewPlayerHelper::getInstance())
        guide->wouldBeClose(missionId);
}

/// The action button of the layout that was read last, or null.
ui::UEPButton* currentActionButton() {
    ui::UEEditDecode* decode = ui::UEEditDecode::getInstance();
    return decode ? LayoutView(decode->getCurSurface()).find<ui::UEPButton>(kActionButton) : nullptr;
}

// Call it only with a button from currentActionButton: a button found there proves that the
// decoder exists, which is not checked again here. Both the pressed and the released picture get
// the same tile.
void setCaption(ui::UEPButton& button, int tile) {
    ui::UEEditDecode* decode = ui::UEEditDecode::getInstance();
    button.setImgTextDown(decode->createUILayerImageFromAtlas(kCaptionAtlas, kCaptions, tile));
    button.setImgTextUp(decode->createUILayerImageFromAtlas(kCaptionAtlas, kCaptions, tile));
}

// Amounts are numbered from 1 as in the widget names, so number 1 reads amounts[0] and number 4
// reads amounts[3]. Zero is not a valid number.
uint32_t amount(const MissionDetailCom& detail, size_t number) {
    return detail.amounts[number - 1];
}

} // namespace

MissionDetail::MissionDetail(MissionDetailDataLisener& owner, engine::Node& parentNode)
    : owner_(owner), parentNode_(parentNode) {
    // Several details can exist at once and listen for the same types, so being called does not
    // yet mean that the reply belongs to this one; the action handlers ask `expected` first.
    replies_.on(msg::AcceptMissionReply, {this, &MissionDetail::onAccepted});
    replies_.on(msg::AbandonMissionReply, {this, &MissionDetail::onAbandoned});
    replies_.on(msg::FinishMissionReply, {this, &MissionDetail::onHandedIn});
    replies_.on(msg::MissionDetailReply, {this, &MissionDetail::onDetail});
    replies_.on(msg::OfferedMissionDetailReply, {this, &MissionDetail::onDetail});
    replies_.on(msg::PublishMissionReply, {this, &MissionDetail::onPublished});
    replies_.on(msg::TaskListReply, {this, &MissionDetail::onListChanged});
    replies_.on(msg::MissionsChanged, {this, &MissionDetail::onListChanged});
}

MissionDetail::~MissionDetail() = default;

MissionDetail* MissionDetail::getActiveMissionDetail() {
    return openInstance();
}

// Showing a mission

void MissionDetail::newRequest(Layout::Component* button, const TaskListNotifyMission* mission, bool) {
    // Without a mission nothing changes: the one shown before stays, along with its button and any
    // reply still awaited.
    if (!mission)
        return;
    // Registered again for each mission, because onDetail stops listening to both types once it
    // has its answer.
    replies_.on(msg::MissionDetailReply, {this, &MissionDetail::onDetail});
    replies_.on(msg::OfferedMissionDetailReply, {this, &MissionDetail::onDetail});
    // Listened for only from the first request on, so onGuideTag can count on mission_ being set.
    replies_.on(msg::GuideTag, {this, &MissionDetail::onGuideTag});
    mission_ = engine::makeRef<TaskListNotifyMission>();
    mission_->copy(*mission);
    // `copy` leaves the finish mode out, but the copy is what "go" walks to: without it, arriving at the
    // target NPC of a mission that must not open its dialogue would open it all the same.
    mission_->finishMode = mission->finishMode;
    // Each mission shown asks for its own detail: were the flag kept from the last one, a request that the
    // guide holds back would never be sent, and the detail would never come.
    requestSent_ = false;
    detailAwaited_ = true;
    // Must come before the guide is asked and before anything is sent: it sets detailType_ and
    // accepted_, which guideLetsDetailGo and sendNetMessage read.
    setButton(button);
    showNetWait();
    if (guideLetsDetailGo())
        sendNetMessage();
}

// Derives three things from the mission's state: the kind of detail to request, whether the
// mission counts as accepted, and the button's action. For an accepted mission, `unfinished` 0
// gives hand in and 1 with a target gives go; 2, or 1 without a target, leaves the tag at 0 and
// hides the button.
void MissionDetail::setButton(Layout::Component* button) {
    actionButton_ = button;
    int tag = 0;
    int caption = 0;
    switch (mission_->state) {
    case MissionState::CanAccept:
        detailType_ = msg::OfferedMissionDetail;
        accepted_ = false;
        tag = kAccept;
        caption = kAcceptCaption;
        break;
    case MissionState::CanPublish:
        detailType_ = msg::OfferedMissionDetail;
        accepted_ = false;
        tag = kPublish;
        caption = kPublishCaption;
        break;
    default:
        detailType_ = msg::MissionDetail;
        accepted_ = true;
        if (mission_->unfinished == 0) {
            tag = kHandIn;
            caption = kHandInCaption;
        } else if (mission_->unfinished == 1 && mission_->target.hasTarget) {
            tag = kGo;
            caption = kGoCaption;
        }
        break;
    }
    // Checked only here, so that an owner without a button still gets the right detail type and
    // accepted flag for its request.
    if (!button)
        return;
    button->setEnable(false);
    // Shown for every action, not only for an offer: a detail that shows one mission after another would
    // otherwise keep the button hidden once a mission without an action had hidden it.
    button->setVisible(tag != 0);
    if (tag == 0)
        return;
    // The pictures are replaced only when there are none yet or the action differs from the one on
    // the button.
    if (ui::UEPButton* shown = currentActionButton();
        shown && (!shown->getImgTextDown() || shown->getTag() != tag))
        setCaption(*shown, caption);
    // Set after the caption: the test above compares with the old tag, and had the new one been
    // stored first, a changed action would keep its old caption.
    button->setTag(tag);
}

bool MissionDetail::guideLetsDetailGo() const {
    // Accepted as the button reads it: any state but those on offer and to be published.
    const bool canHandIn = accepted_ && mission_->unfinished == 0;
    // An accepted mission with nothing unfinished is reported as 2, whatever its own state says;
    // otherwise the state's number goes through unchanged. An offer with `unfinished` 0 is
    // therefore not taken for one that can be handed in.
    const int32_t state = canHandIn ? kGuideCanHandIn : static_cast<int32_t>(mission_->state);
    return NewPlayerHelper::checkAfterMissionStateChange(mission_->missionId, state, detailType_);
}

void MissionDetail::sendNetMessage() {
    // The type is 0 until setButton has run for a first mission, so a call before that sends
    // nothing.
    if (detailType_ == 0 || !mission_)
        return;
    SendHandler::sendMessage(TakeMissionRequestTemplate(detailType_, mission_->missionId));
    showNetWait();
    // Keeps onGuideTag from sending the same request a second time.
    requestSent_ = true;
}

// Actions

void MissionDetail::awaitAction(MessageType reply) {
    // Waits are kept by reply type, one for each; the entry is made on first use and started again
    // by later actions of that kind.
    awaited_[reply].start();
    showNetWait();
}

void MissionDetail::sendRequstMsg(int kind) {
    // Going to the target sends no action and awaits no reply. The quest panel gets the copied
    // mission, as if it had been clicked there.
    if (kind == kGo) {
        TaskListDispatcher* panel = TaskListDispatcher::getInstance();
        if (mission_ && panel)
            panel->clickEvent(mission_.get());
        // Runs even when there was no mission or no panel to walk with: choosing "go" closes the
        // menu either way.
        if (MenuManage* stack = mainScreenStack())
            stack->closeMenuNextUpdate();
        return;
    }
    if (!mission_)
        return;
    const uint32_t id = mission_->missionId;
    switch (kind) {
    case kAccept:
        SendHandler::sendMessage(TakeMissionRequestTemplate(msg::AcceptMission, id));
        return awaitAction(msg::AcceptMissionReply);
    case kAbandon:
        return abandon(id);
    case kHandIn:
        SendHandler::sendMessage(MissionFinishRequest(id));
        return awaitAction(msg::FinishMissionReply);
    case kPublish:
        // onPublished stops listening after its reply, so each publish has to register again.
        replies_.on(msg::PublishMissionReply, {this, &MissionDetail::onPublished});
        awaitAction(msg::PublishMissionReply);
        return SendHandler::sendMessage(LPublishMissionRequest(id));
    // Also reached by tag 0, which stands for a mission without an action.
    default:
        return;
    }
}

void MissionDetail::abandon(uint32_t missionId) {
    SendHandler::sendMessage(TakeMissionRequestTemplate(msg::AbandonMission, missionId));
    // Kept apart from mission_, because the abandoned mission may be another one and the handler
    // reads no id from the reply. Only the latest id is held.
    abandonedId_ = missionId;
    awaitAction(msg::AbandonMissionReply);
}

// Replies

bool MissionDetail::expected(const NetPackage& package) {
    // An action that got no answer before its wait ran out takes no later reply of its type as its own.
    const auto found = awaited_.find(package.getType());
    return found != awaited_.end() && found->second.take();
}

void MissionDetail::tellOwner(const NetPackage& package, const Response* response) {
    // Type and result are passed on for refusals too, so the owner can tell them apart although
    // `response` is null in both cases.
    owner_.onRecivedDetailData(package.getType(), package.getResult(), response);
    // The owner may have closed itself, and this detail with it: nothing of the detail is read after it.
    closeNetWait();
}

void MissionDetail::onAccepted(NetPackage& package) {
    if (!expected(package))
        return;
    // mission_ cannot be null here: an accept is awaited only after sendRequstMsg has found a
    // mission, and none of these methods clears it.
    const uint32_t id = mission_->missionId;
    if (!package.succeeded()) {
        showError(kAcceptRefused + package.getResult());
        if (NewPlayerHelper* guide = NewPlayerHelper::getInstance())
            guide->failToAcceptMission(id);
        return tellOwner(package, nullptr);
    }
    // The copy keeps the state that it had before: only an accepted one runs to its target from here.
    TaskListDispatcher* panel = TaskListDispatcher::getInstance();
    if (mission_->target.hasTarget && panel)
        panel->clickEvent(mission_.get());
    if (EffectCartoon* effects = EffectCartoon::current())
        effects->addEffect(EffectCartoon::kTaskAccepted);
    // The guide is given the accepted number directly, since the copy's own state is still that of
    // the offer. Its answer is not needed, as no request hangs on it.
    NewPlayerHelper::checkAfterMissionStateChange(id, kGuideAccepted, msg::AcceptMissionReply);
    tellOwner(package, nullptr);
}

void MissionDetail::onAbandoned(NetPackage& package) {
    if (!expected(package))
        return;
    if (!package.succeeded())
        showError(kAbandonRefused + package.getResult());
    else
        closeGuideOf(abandonedId_);
    tellOwner(package, nullptr);
}

void MissionDetail::onHandedIn(NetPackage& package) {
    if (!expected(package))
        return;
    if (!package.succeeded()) {
        showError(kHandInRefused + package.getResult());
        return tellOwner(package, nullptr);
    }
    // The id may be used only after the truncation check below. A reply cut short still reaches
    // the owner, which ends the wait, but starts no effect, guide step or pop-up.
    const uint32_t next = package.popU32();
    if (package.truncated())
        return tellOwner(package, nullptr);
    // With both panels open, the id of the next mission is dropped and the task list keeps the
    // pop-up id that it had.
    const bool bothListsOpen = TaskListLayer::getInstance() && LegionMission::getInstance();
    if (!bothListsOpen)
        userData().getTaskList(true)->popUpMissionId = next;
    if (EffectCartoon* effects = EffectCartoon::current())
        effects->addEffect(EffectCartoon::kTaskFinished);
    const uint32_t id = mission_->missionId;
    closeGuideOf(id);
    NewPlayerHelper::checkAfterMissionStateChange(id, kGuideCanHandIn, msg::FinishMissionReply);
    // A daily mission leads back to the board, which is created if none is open. This has to
    // precede tellOwner, after which mission_ may be gone.
    if (mission_->missionType == MissionType::Daily)
        openScreen(DailyTaskUI::getInstance(true));
    tellOwner(package, nullptr);
}

void MissionDetail::onDetail(NetPackage& package) {
    // Replies of both detail types come here; once one has been taken or refused, later ones are
    // ignored until the next newRequest.
    if (!detailAwaited_)
        return;
    if (!package.succeeded()) {
        detailAwaited_ = false;
        replies_.stop(msg::MissionDetailReply);
        replies_.stop(msg::OfferedMissionDetailReply);
        becomeOpen();
        showRefusal(package);
        return tellOwner(package, nullptr);
    }
    TaskListMissionDetailResponse accepted;
    TaskListMissionCanGetDetailResponse offered;
    // Only the object that matches the reply's type is read. Both live until the function ends,
    // which is why the pointer given to the owner is good only during that call.
    Response& reply =
        package.getType() == msg::MissionDetailReply ? static_cast<Response&>(accepted) : offered;
    reply.read(package);
    const MissionDetailCom& detail =
        package.getType() == msg::MissionDetailReply ? accepted.detail : offered.detail;
    // Another panel's detail is not this one's; this one's cut short shows nothing, but ends the wait.
    if (detail.missionId != mission_->missionId)
        return;
    // The awaited flag and both registrations stay as they are, so a complete reply that follows
    // is still accepted.
    if (package.truncated())
        return closeNetWait();
    detailAwaited_ = false;
    replies_.stop(msg::MissionDetailReply);
    replies_.stop(msg::OfferedMissionDetailReply);
    // Done before the owner is told, so that code run from its callback already finds this detail
    // through getActiveMissionDetail.
    becomeOpen();
    tellOwner(package, &reply);
}

// If newRequest was held back, requestSent_ is still false and the guide is asked again at each
// tag until it agrees. After sending, the guide is not asked any more.
void MissionDetail::onGuideTag(NetPackage& package) {
    // Held back, the request goes once the guide lets it, even where another's request brought the detail.
    if (!requestSent_ && guideLetsDetailGo())
        sendNetMessage();
    tellOwner(package, nullptr);
}

void MissionDetail::onPublished(NetPackage& package) {
    if (!expected(package))
        return;
    closeNetWait();
    replies_.stop(msg::PublishMissionReply);
    if (!package.succeeded()) {
        showRefusal(package);
        return tellOwner(package, nullptr);
    }
    // How many guild missions can still be published. It goes to the user data and, if open, to
    // the guild panel; when the reply is cut short both keep their old number.
    const uint8_t left = package.popU8();
    if (!package.truncated()) {
        userData().setlegionRewardCanPublishCount(left);
        if (LegionMission* missions = LegionMission::getInstance())
            missions->setLegionRewardCanPublishCount(left);
    }
    tellOwner(package, nullptr);
}

// List changes can come without a request from this detail, so nothing is checked and the owner
// decides what to refresh.
void MissionDetail::onListChanged(NetPackage& package) {
    tellOwner(package, nullptr);
}

// Filling the widgets

void MissionDetail::fillCommon(const MissionDetailCom& detail, LayoutView view,
                               const MissionDetailWidgets& widgets) {
    if (!widgets.nameLabel.empty())
        view.setText(widgets.nameLabel, detail.name);
    // Only the first condition is shown; without any, the label is emptied so that the previous
    // mission's text does not stay.
    view.setText(widgets.conditionLabel,
                 detail.conditions.empty() ? std::string() : detail.conditions.front().text);

    // Copied because itemAction needs the rewards later, when the reply that brought them is gone.
    rewards_ = detail.rewards;
    const std::string_view slots[] = {widgets.rewardSlot1, widgets.rewardSlot2};
    for (size_t index = 0; index < std::size(slots); ++index) {
        // The slots are reused from mission to mission, so an unneeded one must be cleared and
        // hidden. With one reward the first slot is filled and the second hidden; a third reward
        // would have no slot.
        if (index >= rewards_.size()) {
            view.clear(slots[index]);
            view.hide(slots[index]);
            continue;
        }
        const MissionRewardProp& reward = rewards_[index];
        ItemShow* cell = ItemShow::node(ItemShow::kInLayout, true, {kRewardCellSize, kRewardCellSize}, true);
        cell->updateItem(int16_t(reward.icon), int16_t(reward.count), int8_t(reward.quality),
                         int16_t(reward.refineLevel));
        // Ties the cell to its entry in rewards_; itemAction reads this index back when the cell
        // is tapped.
        cell->setUserValue(intptr_t(index));
        cell->setItemAction(kRewardAction, this, kRewardActionName);
        view.fillCentered(slots[index], cell);
        view.show(slots[index]);
    }

    if (widgets.textCanvas.empty())
        return;
    view.empty(widgets.textCanvas);
    Layout::Component* canvas = view.get(widgets.textCanvas);
    if (!canvas)
        return;
    // The server writes these texts with the game's inline codes, not as markup.
    TextShowParse* text = TextShowParse::node(int(canvas->getWidth()));
    // The choice follows accepted_, set by setButton for the current mission, and not anything in
    // the detail itself.
    text->parseTxt(accepted_ ? detail.targetText : detail.description, int(rgb::kWhite));
    text->setTag(kTextTag);
    view.fill(widgets.textCanvas, text);
    // Comes last because the canvas first lends its width to the text and then takes the size that
    // the parsed text turned out to have, with fractions dropped.
    canvas->setSize(uint16_t(text->getContentSize().width), uint16_t(text->getContentSize().height));
}

// Hides icon and label together when the value is 0, and does nothing if either name is empty. The
// signed conversion lets a loss arrive in an unsigned field: 4294967246 is written as -50.
void MissionDetail::showAmount(LayoutView view, std::string_view icon, std::string_view label,
                               uint32_t value) const {
    if (icon.empty() || label.empty())
        return;
    view.setVisible(icon, value != 0);
    view.setVisible(label, value != 0);
    // The amounts are written as signed numbers.
    if (value != 0)
        view.setNumber(label, static_cast<int32_t>(value));
}

void MissionDetail::fillDataToDetail(const MissionDetailCom& detail, LayoutView view,
                                     const MissionDetailWidgets& widgets) {
    fillCommon(detail, view, widgets);
    const uint32_t first = amount(detail, 1);
    const uint32_t second = amount(detail, 2);
    showAmount(view, widgets.amount2Icon, widgets.amount2Label, second);
    showAmount(view, widgets.amount1Icon, widgets.amount1Label, first);
    Layout::Component* secondIcon = view.get(widgets.amount2Icon);
    Layout::Component* secondLabel = view.get(widgets.amount2Label);
    Layout::Component* firstIcon = view.get(widgets.amount1Icon);
    Layout::Component* firstLabel = view.get(widgets.amount1Label);
    // Rows are moved only when all four widgets exist; a layout lacking one keeps its places.
    if (secondIcon && secondLabel && firstIcon && firstLabel) {
        // The layout's places, for a detail that moved them before.
        if (!hasLayoutPlaces_) {
            // Taken once, before the first move, in the order in which they are unpacked below.
            // They belong to the first layout filled, so one detail should keep to one layout.
            layoutPlaces_ = {secondIcon->getPositionY(), secondLabel->getPositionY(),
                             firstIcon->getPositionY(), firstLabel->getPositionY()};
            hasLayoutPlaces_ = true;
        }
        const auto [secondIconY, secondLabelY, firstIconY, firstLabelY] = layoutPlaces_;
        // Put back on every fill, since an earlier mission with a single amount may have moved
        // them. When both amounts are shown, or neither, these places stand.
        secondIcon->setPositionY(secondIconY);
        secondLabel->setPositionY(secondLabelY);
        firstIcon->setPositionY(firstIconY);
        firstLabel->setPositionY(firstLabelY);
        if (second != 0 && first == 0) {
            secondIcon->setPositionY(secondIconY + kAmountShift);
            secondLabel->setPositionY(secondIcon->getPositionY() + kAmountShift);
        }
        // A lone first amount takes over the second's row: if the second icon's place is 100, both
        // the first icon and its label go to 100.
        if (first != 0 && second == 0) {
            firstIcon->setPositionY(secondIconY);
            firstLabel->setPositionY(secondIconY);
        }
    }
    showAmount(view, widgets.amount4Icon, widgets.amount4Label, amount(detail, 4));
}

// Unlike fillDataToDetail it moves nothing, so a hidden amount leaves its place empty.
void MissionDetail::fillLegionDataToDetail(const MissionDetailCom& detail, LayoutView view,
                                           const MissionDetailWidgets& widgets) {
    fillCommon(detail, view, widgets);
    showAmount(view, widgets.amount1Icon, widgets.amount1Label, amount(detail, 1));
    showAmount(view, widgets.amount4Icon, widgets.amount4Label, amount(detail, 4));
}

// Writes to the view alone and needs no MissionDetail object; the rewards and the accepted flag of
// an existing one stay untouched.
void MissionDetail::initDailyTaskDetail(const MissionDetailCom& detail, LayoutView view) {
    view.setText("renwumingcheng", detail.name);
    view.setText("miaoshu", detail.conditions.empty() ? std::string() : detail.conditions.front().text);
}

void MissionDetail::itemAction(ui::UIComponent* source, ui::ActionEvent* event) {
    if (!source || !event || event->data() != kRewardAction || !mission_)
        return;
    // A negative value turns into a huge index here, so the one comparison below rejects both it
    // and an index beyond the current rewards.
    const auto index = size_t(source->getUserValue());
    if (index >= rewards_.size())
        return;
    if (ItemDetail* popUp = ItemDetail::missionRewardNode(mission_->missionId, rewards_[index], nullptr,
                                                          ItemContext::ViewOnly))
        parentNode_.addChild(popUp);
}

} // namespace quivane
