/*
 * Runs the board of daily cards, from asking for the list to redrawing single cards as replies
 * arrive. Nothing is drawn until the list comes: onList stores it, finds the taken card, opens the
 * layout once and fills the slots. A tap opens a detail pop-up, sends the card's place to the
 * server or shows a notice. Reply handlers that change a card update list_ first, because the
 * drawing code reads its state from there. They share current_, the place of the taken card, or -1
 * when none is taken.
 */
#include "Classes/quest/daily/DailyTaskUI.h"

#include "Classes/app/MenuManage.h"
#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/battle/EffectCartoon.h"
#include "Classes/hud/menu/MainMenuUI.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/quest.h"
#include "Classes/quest/daily/DailyTaskDetail.h"
#include "Classes/reward/hub/GetRewardMainUI.h"
#include "engine/action/Actions.h"
#include "engine/base/Create.h"
#include "quivanelab/g2d/IImage.h"
#include "quivanelab/ui/UICompoment.h"
#include "quivanelab/ui/UILayerRect.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"

#include <utility>

namespace quivane {
namespace {

namespace act = engine::act;

constexpr char kLayout[] = "richangrenwu/ui_richang_kuang.gui.xml";
constexpr char kOpenCard[] = "ui_edit/res/big_picture/a66.png";
constexpr char kFaceUpCard[] = "ui_edit/res/big_picture/a67.png";
constexpr char kAcceptedCard[] = "ui_edit/res/big_picture/a68.png";
constexpr char kMatchMark[] = "ui_edit/res/big_picture/rc6.png";
constexpr char kMatchEffect[] = "uieffect/richang/yuan.xml";
constexpr char kMatchSprite[] = "gif";

constexpr char kGameIcons[] = "game_1";
constexpr char kDailyIcons[] = "richang";
constexpr int kGoldIcon = 46;
constexpr int kDiamondIcon = 9;
constexpr float kIconSize = 50;
/// The corner size of the icons' layers.
constexpr uint16_t kIconClip = 8;
constexpr float kCardTextWidth = 0.7f;
constexpr float kCardTextSize = 18;
constexpr char kCardFont[] = "song";
constexpr float kTurnSeconds = 1;
constexpr size_t kMatchCount = 3;

// The values that AwardInfo::kind takes for getIcon. They arrive as a byte from the server, so the
// numbers are part of the protocol and must not be reordered.
enum IconKind : uint8_t { kGold = 0, kDiamonds = 1, kItem = 2, kTaskIcon = 3, kFinishIcon = 4 };
/// The icon of a card finished for diamonds.
constexpr int32_t kQuickFinishIcon = 1;

constexpr TextId kOfferedGoal{TextFile::Menu, 176};
constexpr TextId kOneAtATime{TextFile::Menu, 177};
constexpr TextId kAllDone{TextFile::Menu, 204};
constexpr TextId kFaceDownFirst{TextFile::Warning, 209};
constexpr TextId kFaceDownSecond{TextFile::Warning, 210};

// The value of a refusal's last byte that asks for a box instead of a passing error line.
constexpr uint8_t kNoticeInBox = 1;

std::string slotName(size_t index) {
    return numbered("bt", int(index));
}

// The vertical scales of a label: a canvas of the layout stands on its head, a card's picture is a sprite
// turned upright already, whose children stand as they are.
constexpr float kOnCanvas = -1;
constexpr float kOnPicture = 1;

/// A label across the middle of `node`, as wide as `width`.
void setTaskAwardStr(engine::Node& node, float width, const std::string& words, Rgb color, float scaleY) {
    // Adds a label without removing an earlier one, so a canvas that is refilled must be cleared
    // first. The height is the node's own while the width is the caller's: a card's picture gives
    // 0.7 of its width, a layout canvas all of it. The scale is set after the label is made, so
    // that it has the last word. The tag lets doCartoon find the words and hide them.
    const engine::Size size = node.getContentSize();
    engine::LabelTTF* label = uprightLabel(words, kCardTextSize, color, kCardFont);
    label->setScaleY(scaleY);
    label->setDimensions({width, size.height});
    label->setHorizontalAlignment(engine::TextAlignment::Center);
    label->setVerticalAlignment(engine::VerticalAlignment::Center);
    place(&node, label);
    label->setTag(DailyTaskUI::kTextTag);
}

engine::Sprite* cardPicture(const char* path) {
    return uprightSprite(path);
}

// Turned over by a negative scale. getIcon applies it to the frames of the daily set but not to
// those of the game set.
qv::UICompoment* flipped(qv::UICompoment* icon) {
    icon->setScaleY(-1);
    return icon;
}

/// An icon in the middle of a card's picture, as `getIcon` made it.
void putCentred(engine::Node* parent, engine::Node* child) {
    // Either may be null: getIcon gives null for a kind it does not know, and the picture is
    // tested for null by the other users too.
    if (!parent || !child)
        return;
    place(parent, child);
}

} // namespace

DailyTaskUI* DailyTaskUI::getInstance(bool create) {
    // The result of node is dropped and openInstance is asked again, so the caller gets what
    // counts as open after the attempt.
    if (create && !openInstance())
        node(mainScreenStack());
    return openInstance();
}

DailyTaskUI* DailyTaskUI::node(MenuManage* stack) {
    return engine::create<DailyTaskUI>(stack);
}

DailyTaskUI::DailyTaskUI(MenuManage* stack) : stack_(watchChain(stack)) {
    // Without a stack from outside the board makes its own, so that its pop-ups have somewhere to
    // open. stack_ is a weak handle in both cases, and whoever uses it must be ready for null.
    if (!stack) {
        ownStack_ = std::make_unique<MenuManage>(this);
        stack_ = ownStack_->watch();
    }
    // The list has its own refusal handler because a refused board must also close. The detail
    // reply is taken whether it succeeded or not, so onDetail tests that itself. A refused stage
    // message is swallowed by the empty handler.
    replies_.onSuccess(msg::GetDailyTaskListReply, {this, &DailyTaskUI::onList},
                       {this, &DailyTaskUI::onListRefused});
    replies_.onAnswer(msg::DailyTaskDetailReply, {this, &DailyTaskUI::onDetail});
    replies_.onSuccess(msg::DailyTaskAcceptReply, {this, &DailyTaskUI::onAccepted});
    replies_.onSuccess(msg::DailyTaskAbandonReply, {this, &DailyTaskUI::onAbandoned});
    replies_.onSuccess(msg::DailyTaskQuickFinishReply, {this, &DailyTaskUI::onQuickFinished});
    replies_.onSuccess(msg::DailyTaskStage, {this, &DailyTaskUI::onStage}, [](NetPackage&) {});
    replies_.onSuccess(msg::DailyTaskSetCartoonStateReply, {this, &DailyTaskUI::onRevealed});
}

DailyTaskUI::~DailyTaskUI() {
    GetRewardMainUI::closeIfOpen();
}

bool DailyTaskUI::init() {
    // Only the board's own stack is driven from update; one that came from outside gets no frames
    // here.
    if (ownStack_)
        scheduleUpdate();
    // No layout is opened yet. Until the list arrives getSurface is null, which is how
    // initDailyTaskUI and onList tell a first list from a later one.
    SendHandler::getDailyTaskList();
    showNetWait();
    return true;
}

void DailyTaskUI::update(float seconds) {
    if (ownStack_)
        ownStack_->update(seconds);
}

// Gives -1 while there is no list, 1 for an open card when none is taken, and 0 otherwise. With
// current_ at 2, an open card in slot 4 gives 0; once current_ is back at -1 it gives 1.
int16_t DailyTaskUI::checkIsCanAccept(const std::string& name) const {
    if (list_.tasks.empty())
        return -1;
    const Layout::Component* component = layout_.find(name);
    if (!component || component->getEditUserTag() < 0)
        return 0;
    // Negative tags are turned away above, since the cast would make them huge indexes.
    const auto index = size_t(component->getEditUserTag());
    return current_ == -1 && validCard(index) && list_.tasks[index].state == DailyTaskInfo::kOpen ? 1 : 0;
}

// The board

bool DailyTaskUI::initDailyTaskUI() {
    // A later list reuses the open layout and its tap handlers, and only the contents of the slots
    // are renewed.
    if (!getSurface()) {
        if (!openLayout(kLayout, Presentation::FullScreen))
            return false;
        for (const std::string& slot : numbered("bt", 0, int(kCards) - 1))
            layout_.onTap(slot, {this, &DailyTaskUI::onCardTapped});
    }
    // Slots beyond the end of the list are cleared too, or a shorter list would leave cards of the
    // old one standing.
    for (size_t index = 0; index < kCards; ++index) {
        if (validCard(index))
            createNode(index);
        else
            layout_.clear(slotName(index));
    }
    // Matching looks across all the slots, so it waits until the last of them is rebuilt.
    checkSameIcon();
    showChests();
    return true;
}

void DailyTaskUI::showChests() {
    // The first chest's components have no number: index 0 uses "baoxiangtu" and index 1
    // "baoxiangtu1". A chest for which the layout has no picture slot is passed over.
    for (size_t index = 0; index < list_.chests.size(); ++index) {
        const std::string icon = index == 0 ? "baoxiangtu" : numbered("baoxiangtu", int(index));
        const std::string name = index == 0 ? "baoxiangzi" : numbered("baoxiangzi", int(index));
        if (!layout_.has(icon))
            continue;
        const DailyTaskAll& chest = list_.chests[index];
        layout_.fillCentered(icon, getIcon(chest.kind, chest.value));
        layout_.clear(name);
        // Fetched after the clearing, so that the new label does not land on top of the previous
        // one.
        if (Layout::Component* canvas = layout_.get(name))
            setTaskAwardStr(*canvas, canvas->getWidth(), chest.name, rgb::kWhite, kOnCanvas);
    }
    const char* lines[] = {"neirong", "neirong1"};
    // Stops at the shorter of the two, so a third text is ignored, and a line without a text keeps
    // what it showed.
    for (size_t index = 0; index < std::size(lines) && index < list_.rewardTexts.size(); ++index) {
        layout_.clear(lines[index]);
        if (Layout::Component* canvas = layout_.get(lines[index]))
            setTaskAwardStr(*canvas, canvas->getWidth(), list_.rewardTexts[index].name, rgb::kWhite,
                            kOnCanvas);
    }
}

void DailyTaskUI::resetAward(uint8_t finishFlag, uint8_t stage) {
    // This mark follows the flag alone and is set even when the stage is 0.
    layout_.setVisible("finish0", finishFlag == 1);
    // Stage 0 leaves the three numbered marks as they are.
    if (stage < 1)
        return;
    // At most one is shown: stage 2 shows "finish2" and hides the other two, and a stage above 3
    // hides all three.
    for (int number = 1; number <= 3; ++number)
        layout_.setVisible(numbered("finish", number), number == stage);
}

// Makes a new icon on each call, or returns null for an unknown kind, so callers must allow for
// null. The value matters for items and the daily icons; gold and diamonds have fixed frames.
qv::UICompoment* DailyTaskUI::getIcon(uint8_t kind, int32_t value) {
    const auto fromAtlas = [](const char* set, int tile) {
        auto* icon = engine::create<qv::UICompoment>(uint16_t(kIconSize), uint16_t(kIconSize));
        icon->setLayerRect(UtilExt::getAtlasPicture(set, tile));
        return icon;
    };
    switch (kind) {
    case kGold:
        return fromAtlas(kGameIcons, kGoldIcon);
    case kDiamonds:
        return fromAtlas(kGameIcons, kDiamondIcon);
    case kItem: {
        // The item's own picture, drawn at its size in the middle of the icon as the atlas frames are.
        auto* icon = engine::create<qv::UICompoment>(uint16_t(kIconSize), uint16_t(kIconSize));
        // If the picture cannot be loaded the icon is returned empty, not null.
        if (auto picture = qv::IImage::createFromFile(qv::stringFormat("item/{0%d}.png", value)))
            icon->setLayerRect(qv::UILayerRect::createWithImage(std::move(picture),
                                                                qv::UILayerStyle::Back4Center, kIconClip));
        return icon;
    }
    case kTaskIcon:
        // Task icons start two tiles into the set, so value 3 draws tile 5. Finish icons use their
        // value as the tile directly, so value 1 draws tile 1, which no task icon with a value
        // from 0 up can reach.
        return flipped(fromAtlas(kDailyIcons, value + 2));
    case kFinishIcon:
        return flipped(fromAtlas(kDailyIcons, value));
    default:
        return nullptr;
    }
}

// Rebuilds one slot from list_. The index must already be a valid one, as the callers check. The
// slot is emptied before anything else, so a state that is not handled leaves it blank.
void DailyTaskUI::createNode(size_t index) {
    const std::string slot = slotName(index);
    layout_.empty(slot);
    Layout::Component* canvas = layout_.get(slot);
    if (!canvas)
        return;
    const DailyTaskInfo& task = list_.tasks[index];
    engine::Sprite* picture = nullptr;
    switch (task.state) {
    case DailyTaskInfo::kOpen:
    case DailyTaskInfo::kAccepted:
        picture = cardPicture(task.state == DailyTaskInfo::kOpen ? kOpenCard : kAcceptedCard);
        if (picture)
            setTaskAwardStr(*picture, picture->getContentSize().width * kCardTextWidth, task.award.name,
                            rgb::kWhite, kOnPicture);
        break;
    case DailyTaskInfo::kRevealed:
    case DailyTaskInfo::kQuickFinished:
        picture = cardPicture(kFaceUpCard);
        // A revealed card shows its own award. One finished for diamonds shows the same fixed icon
        // whatever award it holds.
        if (task.state == DailyTaskInfo::kRevealed)
            putCentred(picture, getIcon(task.award.kind, task.award.value));
        else
            putCentred(picture, getIcon(kFinishIcon, kQuickFinishIcon));
        break;
    case DailyTaskInfo::kFaceDown: {
        // A finished card that is not turned yet gets two pictures: the visible one with its
        // words, and the reward, hidden. Each has its own tag, so doCartoon can fade one into the
        // other without building anything.
        picture = cardPicture(kOpenCard);
        if (picture)
            setTaskAwardStr(*picture, picture->getContentSize().width * kCardTextWidth,
                            text(kFaceDownFirst) + '\n' + text(kFaceDownSecond), rgb::kGreen, kOnPicture);
        // Upright as the face-up card that it becomes once turned: as made, a picture stands on its head.
        engine::Sprite* reward = cardPicture(kFaceUpCard);
        if (reward) {
            putCentred(reward, getIcon(task.award.kind, task.award.value));
            // Stays hidden until the server confirms the turn and doCartoon shows it.
            reward->setVisible(false);
            place(canvas, reward);
            reward->setTag(kHiddenRewardTag);
        }
        break;
    }
    default:
        return;
    }
    if (!picture)
        return;
    place(canvas, picture);
    picture->setTag(kPictureTag);
}

// Turns a face-down card over by fading between the two pictures that createNode placed. It needs
// the slot as built for the face-down state; a part that is not there is skipped.
void DailyTaskUI::doCartoon(size_t index) {
    Layout::Component* canvas = layout_.get(slotName(index));
    if (!canvas)
        return;
    if (engine::Node* faceDown = canvas->getChildByTag(kPictureTag)) {
        // The words are hidden at once, so only the picture itself takes part in the fade.
        if (engine::Node* words = faceDown->getChildByTag(kTextTag))
            words->setVisible(false);
        faceDown->runAction(act::sequence(act::fadeOut(kTurnSeconds), act::hide()));
    }
    if (engine::Node* reward = canvas->getChildByTag(kHiddenRewardTag)) {
        reward->setVisible(true);
        // The slot's number replaces the tag by which this method looks for a reward still to be
        // turned.
        reward->setTag(int(index));
        // The match is checked once the reward has faded in, after one second, so that the effect
        // does not run over a half-turned card. The state must be kRevealed by then for the card
        // to count, and onRevealed sets it beforehand.
        reward->runAction(act::sequence(act::fadeIn(kTurnSeconds),
                                        act::call([this, index] { checkSameIconByIndex(index); })));
    }
}

void DailyTaskUI::checkSameIcon() {
    // Going through every card is harmless for a group found early: its cards carry the mark by
    // the time the others are checked, and are not gathered again.
    for (size_t index = 0; index < kCards && validCard(index); ++index)
        checkSameIconByIndex(index);
}

// Marks the revealed cards that share this card's award value, once there are at least three
// without a mark. With value 7 revealed in slots 0, 2 and 5, the call for slot 0 marks all three,
// and the call for slot 2 then finds none left. With only slots 0 and 2 revealed nothing happens,
// and the check runs again when the next card is turned.
void DailyTaskUI::checkSameIconByIndex(size_t index) {
    if (!validCard(index))
        return;
    const int32_t value = list_.tasks[index].award.value;
    std::vector<Layout::Component*> alike;
    for (size_t other = 0; other < kCards && validCard(other); ++other) {
        const DailyTaskInfo& task = list_.tasks[other];
        Layout::Component* canvas = layout_.get(slotName(other));
        if (canvas && task.state == DailyTaskInfo::kRevealed && task.award.value == value &&
            !canvas->getChildByTag(kMatchTag))
            alike.push_back(canvas);
    }
    if (alike.size() < kMatchCount)
        return;
    for (Layout::Component* canvas : alike) {
        place(canvas, oneShotAnimation(kMatchEffect, kMatchSprite));
        if (engine::Sprite* mark = uprightSprite(kMatchMark)) {
            place(canvas, mark);
            // This tag keeps the card out of later searches, so the effect is not played for it
            // again.
            mark->setTag(kMatchTag);
        }
    }
}

// Touches

void DailyTaskUI::onCardTapped(Layout::Component& card) {
    // The card is the one of the slot's tag, and only its own slot answers for it.
    const int tag = card.getEditUserTag();
    if (tag >= 0 && card.getName() == slotName(size_t(tag)))
        onTap(size_t(tag));
}

void DailyTaskUI::onTap(size_t index) {
    if (!validCard(index))
        return;
    const DailyTaskInfo& task = list_.tasks[index];
    // While one card is taken, other open cards are refused, but the remaining states still
    // respond. With current_ at 2, tapping an open card 4 shows the message, and tapping a
    // face-down card 4 goes on to turn it.
    if (current_ != -1 && size_t(current_) != index && task.state == DailyTaskInfo::kOpen)
        return showError(kOneAtATime);
    MenuManage* stack = stack_.lock().get();
    switch (task.state) {
    case DailyTaskInfo::kOpen:
        if (!stack)
            return;
        // Everything an offered card shows is already in the list, so no request is needed. The
        // price is 0 because the quick finish button is hidden in this mode.
        return stack->setMenuController(
            DailyTaskDetail::node(DailyTaskDetail::kOnOffer, uint8_t(index), text(kOfferedGoal),
                                  getIcon(task.award.kind, task.award.value), task.award.name, 0, stack));
    case DailyTaskInfo::kAccepted:
        // The goal and the price of a taken card are not in the list; the pop-up opens in onDetail
        // when they arrive.
        SendHandler::dailyTaskDetail(uint8_t(index));
        return showNetWait();
    case DailyTaskInfo::kFaceDown:
        // The card is not turned here but in onRevealed, once the server has answered.
        SendHandler::dailyTaskSetCartoonState(uint8_t(index));
        return showNetWait();
    case DailyTaskInfo::kRevealed:
    case DailyTaskInfo::kQuickFinished:
        // A tap on a face-up card does nothing until the whole list is face up.
        if (std::ranges::all_of(list_.tasks, &DailyTaskInfo::isFaceUp))
            showNoticeBox(text(kAllDone));
        return;
    default:
        return;
    }
}

// Replies

void DailyTaskUI::onList(NetPackage& package) {
    DailyTaskList list;
    if (!list.read(package)) {
        // A board that has shown nothing yet goes, so that the next tap asks for the list again; a board that
        // shows its cards keeps them.
        if (!getSurface())
            setClosedEvent();
        return;
    }
    // The menu underneath is hidden only once there is a list to show. A null father fails the
    // cast and is left alone.
    if (dynamic_cast<MainMenuUI*>(getFather()))
        getFather()->setVisible(false);
    list_ = std::move(list);
    // Worked out afresh from the new list, so a place left over from the old one cannot block the
    // open cards.
    current_ = -1;
    for (size_t index = 0; index < list_.tasks.size(); ++index) {
        if (list_.tasks[index].state == DailyTaskInfo::kAccepted)
            current_ = int8_t(index);
    }
    // A board that cannot show its cards would stand empty with nothing to close it.
    if (!initDailyTaskUI())
        return setClosedEvent();
    // Comes after the layout is open, since the finish marks are part of it.
    resetAward(list_.finishFlag, list_.stage);
}

void DailyTaskUI::onListRefused(NetPackage& package) {
    // The reason comes before the byte that chooses how to show it. Both must be read before
    // closing, and the board closes either way.
    const std::string why = package.popString();
    const uint8_t inBox = package.popU8();
    if (inBox == kNoticeInBox)
        showNoticeBox(why, "daily_ok");
    else
        showError(why);
    setClosedEvent();
}

void DailyTaskUI::onDetail(NetPackage& package) {
    // This handler gets refusals as well, and their body must not be read as a place, goal and
    // price.
    if (!package.succeeded())
        return showRefusal(package);
    const uint8_t index = package.popU8();
    std::string goal = package.popString();
    const int32_t price = package.popI32();
    // The place comes from the server and is used as an index below, so it is checked against the
    // current list first.
    if (package.truncated() || !validCard(index))
        return;
    MenuManage* stack = stack_.lock().get();
    if (!stack)
        return;
    // The reply brings only the goal and the price; icon and description are taken from the card
    // in the list.
    const AwardInfo& award = list_.tasks[index].award;
    stack->setMenuController(DailyTaskDetail::node(DailyTaskDetail::kAccepted, index, std::move(goal),
                                                   getIcon(award.kind, award.value), award.name, price,
                                                   stack));
}

void DailyTaskUI::onAccepted(NetPackage& package) {
    const uint8_t index = package.popU8();
    const uint8_t state = package.popU8();
    if (package.truncated() || !validCard(index))
        return;
    if (EffectCartoon* effects = EffectCartoon::current())
        effects->addEffect(EffectCartoon::kTaskAccepted);
    // The state is the one the server sent, not assumed to be kAccepted. It is stored before
    // createNode, which draws from the list.
    list_.tasks[index].state = state;
    createNode(index);
    current_ = int8_t(index);
    // The board closes after an acceptance, and the next one opened asks for the list anew in
    // init.
    setClosedEvent();
}

void DailyTaskUI::onAbandoned(NetPackage& package) {
    const uint8_t index = package.popU8();
    const uint8_t state = package.popU8();
    if (package.truncated() || !validCard(index))
        return;
    list_.tasks[index].state = state;
    createNode(index);
    // Frees the board, so that onTap offers the other open cards again.
    current_ = -1;
}

void DailyTaskUI::onQuickFinished(NetPackage& package) {
    const uint8_t index = package.popU8();
    const uint8_t state = package.popU8();
    const auto value = int32_t(package.popU32());
    if (package.truncated() || !validCard(index))
        return;
    DailyTaskInfo& task = list_.tasks[index];
    task.state = state;
    task.award.value = value;
    // Together with the new value this makes the award a task icon. In the state kQuickFinished
    // createNode draws its fixed icon instead, so the pair shows only if the server sent a state
    // that displays the award.
    task.award.kind = kTaskIcon;
    createNode(index);
    current_ = -1;
}

void DailyTaskUI::onStage(NetPackage& package) {
    const uint8_t finishFlag = package.popU8();
    const uint8_t stage = package.popU8();
    // Only the marks change; list_ keeps the flag and stage that came with the list.
    if (!package.truncated())
        resetAward(finishFlag, stage);
}

void DailyTaskUI::onRevealed(NetPackage& package) {
    const uint8_t index = package.popU8();
    const uint8_t state = package.popU8();
    package.popU32();
    // The last four bytes are popped without being used, yet a body that lacks them is still
    // dropped. A repeated reply finds the card no longer face down and is ignored, so a card is
    // not turned twice.
    if (package.truncated() || !validCard(index) || list_.tasks[index].state != DailyTaskInfo::kFaceDown)
        return;
    list_.tasks[index].state = state;
    // Used in place of createNode, which would empty the slot and with it the two pictures that
    // the fade needs.
    doCartoon(index);
}

} // namespace quivane
