/*
 * Keeps confirm boxes as children of one holder node and lets the player see one of them at a
 * time. A new box passes the rules of its event, is added hidden, and `showUI` then decides which
 * box is visible. Closing a box only marks it; the next `update` takes it out, closes its
 * relatives where the rule says so, and shows another box or releases the holder. The visibility
 * and ordering switches are kept outside the holder, so they also hold for the next one.
 */
#include "Classes/hud/message/PopUpNode.h"

#include "Classes/hud/message/PopUpUI.h"
#include "engine/base/WeakRef.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/widget/UIContainer.h"

#include <algorithm>
#include <ranges>

namespace quivane {
namespace {

constexpr int kBlackScreenTag = 78;
constexpr int kBlackScreenZ = -1;
// Replaces the caller's priority for a box made while the newest box is the one shown. If that
// mode is turned off with several such boxes waiting, they tie and the oldest is shown.
constexpr uint8_t kPriorityByCreation = 2;

// `RefusedForSameData` compares data A with that of the oldest open box of the event; `Refused`
// does not look at the data.
enum class Duplicates { Accepted, Refused, RefusedForSameData };

struct EventRule {
    PopUpEvent event;
    Duplicates duplicates;
    bool closeTogether;
};

// An event that is missing here, such as `KickedOut`, accepts duplicates and closes alone.
constexpr EventRule kEventRules[] = {
    {PopUpEvent::TeamInvitation, Duplicates::RefusedForSameData, true},
    {PopUpEvent::FriendRequest, Duplicates::RefusedForSameData, false},
    {PopUpEvent::FriendCall, Duplicates::RefusedForSameData, false},
    {PopUpEvent::DungeonStart, Duplicates::Accepted, true},
    {PopUpEvent::SpareGroup, Duplicates::Accepted, true},
    {PopUpEvent::JoinInvitation, Duplicates::Accepted, true},
    {PopUpEvent::PvpCheck, Duplicates::Refused, false},
    {PopUpEvent::OneAtATime, Duplicates::Refused, false},
    {PopUpEvent::SpareOneAtATime, Duplicates::Refused, false},
    {PopUpEvent::ArenaAgain, Duplicates::Accepted, true},
    {PopUpEvent::PvpMatch, Duplicates::Accepted, true},
    {PopUpEvent::Proposal, Duplicates::RefusedForSameData, true},
    {PopUpEvent::NpcQuestion, Duplicates::RefusedForSameData, true},
    {PopUpEvent::Divorce, Duplicates::RefusedForSameData, true},
    {PopUpEvent::SecondNpcQuestion, Duplicates::RefusedForSameData, true},
    {PopUpEvent::FriendList, Duplicates::RefusedForSameData, true},
    {PopUpEvent::PlayerMenu, Duplicates::RefusedForSameData, true},
};

EventRule ruleOf(PopUpEvent event) {
    const auto* rule = std::ranges::find(kEventRules, event, &EventRule::event);
    return rule != std::end(kEventRules) ? *rule : EventRule{event, Duplicates::Accepted, false};
}

template <typename Predicate>
PopUpUI* firstOf(const std::vector<engine::Ref<PopUpUI>>& boxes, Predicate matches) {
    const auto found = std::ranges::find_if(boxes, matches);
    return found != boxes.end() ? found->get() : nullptr;
}

// Never destroyed: a host may outlive the other statics.
std::vector<PopUpHost*>& hosts() {
    static auto* all = new std::vector<PopUpHost*>;
    return *all;
}

/// Empties as the holder goes, whatever road removes it.
engine::WeakRef<PopUpNode> instance;
bool enterVisible = true;
bool orderByCreation = false;

} // namespace

PopUpHost::PopUpHost() {
    hosts().push_back(this);
}

// Hosts may go in any order. With A, B and C alive, losing B leaves C current, and losing C after
// that makes A current.
PopUpHost::~PopUpHost() {
    std::erase(hosts(), this);
}

PopUpHost* PopUpHost::current() {
    return hosts().empty() ? nullptr : hosts().back();
}

PopUpNode* PopUpNode::getInstance() {
    return instance.get();
}

// The weak reference does not keep the new holder alive, so the caller has to add it to a parent.
// Updates are scheduled here once, since a later call returns the same holder.
PopUpNode* PopUpNode::initPopUpNode() {
    if (!instance) {
        PopUpNode* made = engine::create<PopUpNode>();
        made->scheduleUpdate();
        instance = made;
    }
    return instance.get();
}

void PopUpNode::release() {
    PopUpNode* holder = instance.get();
    // Cleared before the node leaves its parent, so code that runs during the removal already
    // finds no holder and may make a new one.
    instance.reset();
    if (!holder)
        return;
    holder->unscheduleUpdate();
    holder->safeRemoveFromParent(true);
}

void PopUpNode::setCreateFutureVisiable(bool visible) {
    enterVisible = visible;
    if (instance)
        instance->setVisible(visible);
}

void PopUpNode::setOrderByCreateTime(bool on) {
    orderByCreation = on;
}

// Applies the remembered switch, which may have been set before this holder existed.
void PopUpNode::onEnter() {
    UIComponent::onEnter();
    setVisible(enterVisible);
}

void PopUpNode::update(float seconds) {
    // The copied references keep each box alive while its listener runs and after `removeChild`,
    // and the loop does not depend on the child list, which changes under it.
    const auto waiting = boxes();
    bool removedOne = false;
    // Goes from newest to oldest. With boxes 1, 2 and 3 of an event that closes together, closing
    // 2 marks 1 and 3: box 1 is still ahead in the loop and leaves in this pass, while 3 has been
    // passed and leaves at the next update.
    for (PopUpUI* box : waiting | std::views::reverse) {
        box->update(seconds);
        if (box->getIsClosed()) {
            checkClose(*box);
            removeChild(box);
            removedOne = true;
        }
    }
    // A listener may have released this holder and made another.
    if (!removedOne || !instance.is(this))
        return;
    if (boxes().empty())
        release();
    else
        showUI();
}

PopUpUI* PopUpNode::createPopUpUI(const std::string& okCommand, const std::string& cancelCommand,
                                  const std::string& text, ui::ActionListener* listener, uint8_t priority,
                                  PopUpEvent event, intptr_t dataA, intptr_t dataB, bool blackScreen,
                                  Rgb textColor, bool withCheckBox) {
    if (text.empty() || !checkUI(event, dataA))
        return nullptr;
    PopUpUI* box = PopUpUI::createPopUpUI(okCommand, cancelCommand, text, listener, textColor, withCheckBox);
    if (!box)
        return nullptr;
    // Event, priority and black screen have to be set before `showUI`, which reads the last two to
    // choose and dress the visible box. The box starts hidden so that `showUI` takes it for a
    // newly shown one and grows it from nothing.
    box->setUIEvent(event);
    box->setUIPriority(orderByCreation ? kPriorityByCreation : priority);
    box->setActionDataA(dataA);
    box->setActionDataB(dataB);
    box->setBlackScreen(blackScreen);
    box->setVisible(false);
    addChild(box);
    showUI();
    return box;
}

PopUpUI* PopUpNode::getPopUIByEvent(PopUpEvent event) const {
    // Callers name an event by its low byte, so a box of a wider id, such as the pick-up settings' -256,
    // is never found this way.
    return firstOpen(PopUpEvent(uint8_t(int32_t(event))));
}

PopUpUI* PopUpNode::firstOpen(PopUpEvent event) const {
    // A closed box is gone for the player though it waits for the next update to leave: it neither blocks a
    // question that follows it in the same frame, nor is it closed again in place of an open one.
    return firstOf(boxes(),
                   [event](const PopUpUI* box) { return box->getUIEvent() == event && !box->getIsClosed(); });
}

PopUpUI* PopUpNode::getShownPopUp() const {
    return firstOf(boxes(), [](const PopUpUI* box) { return box->isVisible() && !box->getIsClosed(); });
}

// Goes by age and not by visibility, so the box closed may be one that is still waiting behind
// another.
void PopUpNode::closePriority(uint8_t priority) {
    const auto open = [=](const PopUpUI* each) {
        return each->getUIPriority() == priority && !each->getIsClosed();
    };
    if (auto* box = firstOf(boxes(), open))
        box->setIsClosed(true);
}

void PopUpNode::closeEvent(PopUpEvent event) {
    if (PopUpUI* box = getPopUIByEvent(event))
        box->setIsClosed(true);
}

// Passing null closes each box that has no listener, whether it never had one or has lost it.
void PopUpNode::closeByActionListener(const ui::ActionListener* listener) {
    for (PopUpUI* box : boxes()) {
        // A listener that asks this as it goes reads as gone already: its boxes close all the same.
        if (box->getActionListener() == listener || box->listenerGone())
            box->setIsClosed(true);
    }
}

// A null tag matches the boxes that were never given one.
void PopUpNode::closePListener(const void* tag) {
    for (PopUpUI* box : boxes()) {
        if (box->getPListener() == tag)
            box->setIsClosed(true);
    }
}

std::vector<engine::Ref<PopUpUI>> PopUpNode::boxes() const {
    std::vector<engine::Ref<PopUpUI>> found;
    for (Node* child : getChildren()) {
        // The black screen is a child too and is left out here, so it does not keep an otherwise
        // empty holder alive.
        if (auto* box = dynamic_cast<PopUpUI*>(child))
            found.emplace_back(box);
    }
    return found;
}

// Looks the event up by its whole id. Suppose the open `TeamInvitation` box has data A 7: another
// with 7 is refused and one with 8 is accepted. A second `PvpCheck` is refused whatever its data,
// until the first is closed.
bool PopUpNode::checkUI(PopUpEvent event, intptr_t dataA) const {
    const PopUpUI* oldest = firstOpen(event);
    const Duplicates duplicates = ruleOf(event).duplicates;
    if (!oldest || duplicates == Duplicates::Accepted)
        return true;
    return duplicates == Duplicates::RefusedForSameData && oldest->getActionDataA() != dataA;
}

// Only marks the related boxes; `update` removes them. They close without an answer, because
// `setIsClosed` does not call the listener.
void PopUpNode::checkClose(const PopUpUI& closed) {
    if (!ruleOf(closed.getUIEvent()).closeTogether)
        return;
    for (PopUpUI* box : boxes()) {
        if (box->getUIEvent() == closed.getUIEvent())
            box->setIsClosed(true);
    }
}

// Needs at least one box, since it takes the last or the greatest of the list; both callers make
// sure of that. Priorities 1, 3, 3 show the second box, and the third waits until that one has
// gone.
void PopUpNode::showUI() {
    const auto waiting = boxes();
    // Of equal priorities this is the first.
    PopUpUI* chosen =
        orderByCreation ? waiting.back() : *std::ranges::max_element(waiting, {}, &PopUpUI::getUIPriority);
    // A box that is already visible keeps its scale, so one that joins the queue behind it does
    // not make it shrink and grow again. A box that was pushed aside grows anew when its turn
    // returns.
    if (!chosen->isVisible())
        chosen->restartScaling();
    for (PopUpUI* box : waiting)
        box->setVisible(box == chosen);
    // Follows the visible box alone: a waiting box that wants the black screen gets it only when
    // it is shown.
    createBlackScreen(chosen->wantsBlackScreen());
}

// Keeps at most one black screen, found by its tag, so it can be called at each change of the
// visible box.
void PopUpNode::createBlackScreen(bool on) {
    if (!on)
        return removeChildByTag(kBlackScreenTag);
    if (getChildByTag(kBlackScreenTag))
        return;
    const engine::Size screen = ui::UEEditDecode::getRealUsedScreenSize();
    auto* black = ui::UIContainer::containerWithSize(screen.width, screen.height);
    black->setPosition(ui::UEEditDecode::getRealZeroPositon());
    black->setColor(engine::Color3::fromRgb(rgb::kBlack));
    addChild(black, kBlackScreenZ, kBlackScreenTag);
}

} // namespace quivane
