/*
 * Collects a menu's entries, builds the list from them, places it and decides who handles a touch.
 * The order of calls matters: the same-server flag filters addMenu, createMenu draws what has been
 * added by then, and placing needs the layout that createMenu opens. A touched row leads by its
 * index back to items_, and from there either to the opener's listener or to doFunction. The menus
 * alive are kept in one shared list, so that a listener about to go can be taken out of all of
 * them.
 */
#include "Classes/hud/FunctionMenu.h"

#include "Classes/app/MenuManage.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/legion/LegionManager.h"
#include "Classes/net/messages/community.h"
#include "Classes/net/messages/dungeon.h"
#include "Classes/net/messages/guild.h"
#include "Classes/net/messages/marriage.h"
#include "engine/base/Create.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quivane {
namespace {

constexpr char kLayout[] = "liaotian/ui_liaotian_tanchu.gui.xml";
constexpr char kOutside[] = "totalcontainers";
constexpr char kFrame[] = "kuang";
constexpr char kPane[] = "gun";
constexpr char kTemplate[] = "kuang1";
constexpr char kEntryButton[] = "pindao";
constexpr char kSeparator[] = "xian";
constexpr char kPictures[] = "dongtai";

/// The frame is this much taller than its entries, half of it above them.
constexpr float kFrameMargin = 10;
constexpr int kDefaultBackFlag = 1;
constexpr uint32_t kEntryTextColor = 0xFFFFFF;

/// The picture of each entry, by its id.
constexpr std::array<int, 37> kPictureOf{13,  63,  12,  9,   10,  14,  11,  64,  65,  66,  67, 68, 69,
                                         70,  15,  36,  37,  38,  34,  39,  68,  69,  4,   27, 97, 108,
                                         112, 119, 125, 123, 121, 122, 120, 124, 128, 129, 176};

/// Of another server, the menu offers only these.
constexpr std::array kOtherServerEntries{FunctionMenu::kViewPlayer, FunctionMenu::kExpelFromDungeonTeam,
                                         FunctionMenu::kViewPet};
constexpr uint8_t kOtherServer = 1;

// Holds plain pointers and owns nothing: the constructor adds a menu and the destructor must take
// it out again, or forgetListener would touch a dead one.
std::vector<FunctionMenu*>& openMenus() {
    static std::vector<FunctionMenu*> menus;
    return menus;
}

} // namespace

FunctionMenu* FunctionMenu::node() {
    return engine::create<FunctionMenu>();
}

FunctionMenu::FunctionMenu() {
    openMenus().push_back(this);
    // These answers are heard from construction on. Those for leaving a dungeon are added by
    // createMenu, for a kDungeon menu alone.
    replies_.onAnswer(msg::CallUCFriendReply, {this, &FunctionMenu::onCalledIntoDungeon});
    replies_.onAnswer(msg::ReqRunBusinessPlayerInviteReply, {this, &FunctionMenu::onCaravanInvitation});
    replies_.onAnswer(msg::ReqFriend2HallReply, {this, &FunctionMenu::onHallInvitation});
}

FunctionMenu::~FunctionMenu() {
    std::erase(openMenus(), this);
    // Boxes that others opened with this as their listener; the holder may have gone before this.
    if (PopUpNode* holder = PopUpNode::getInstance())
        holder->closeByActionListener(this);
}

void FunctionMenu::setMenuManage(MenuManage* stack) {
    menuManage_ = watchChain(stack);
}

void FunctionMenu::forgetListener(const ui::ActionListener* listener) {
    for (FunctionMenu* menu : openMenus()) {
        if (menu->listener_.is(listener))
            menu->listener_.reset();
    }
}

// Entries

void FunctionMenu::addMenu(int32_t id, const std::string& command, int32_t value) {
    // The right is tested when the entry is added; a right gained later does not bring the entry
    // back.
    if (id == kInviteToGuild && !LegionManager::Intance()->LM_IsCanInvite())
        return;
    // With the flag at 1, kViewPlayer stays and kDuel is dropped without notice. getOptionCount
    // tells the opener whether anything is left to show.
    if (sameServer_ == kOtherServer &&
        std::ranges::find(kOtherServerEntries, id) == kOtherServerEntries.end())
        return;
    items_.push_back({.id = id, .command = command, .text = {}, .value = value});
}

void FunctionMenu::addMenuCustom(int32_t id, const std::string& text, const std::string& command,
                                 uint16_t value) {
    // The value is an unsigned 16-bit number, so it can never be the -1 that makes handToOpener
    // send the id instead.
    items_.push_back({.id = id, .command = command, .text = text, .value = value});
}

// The list

bool FunctionMenu::createMenu(uint8_t kind, ui::ActionListener* listener) {
    kind_ = kind;
    listener_ = listener;
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    layout_.onTap(kOutside, {this, &FunctionMenu::setClosedEvent});
    const LayoutView::Component* entry = layout_.get(kTemplate);
    if (!entry || !layout_.has(kFrame) || !layout_.has(kPane))
        return false;
    // Rows are bound before they are shown: the template, the tags and the touch handler have to
    // be known when show makes the rows from items_.
    rows_.attach(layout_, kPane, kTemplate);
    // The first entry is the template itself; each entry's button is tagged with its place.
    rows_.firstRowIsTemplate();
    rows_.tagComponent(kEntryButton, 0);
    // The template's own offset in its pane serves as the spacing, cut to whole numbers, so 3.7
    // becomes 3.
    rows_.setSpacing({std::trunc(entry->getPositionX()), std::trunc(entry->getPositionY())});
    rows_.onTap(kEntryButton, {this, &FunctionMenu::onEntry});
    // Counts along with the rows, so that drawEntry can recognise the last one. It is captured by
    // reference and lives only as long as this call.
    size_t index = 0;
    rows_.show(items_, [this, &index](LayoutView row, const FunctionMenuItem& item) {
        drawEntry(row, item, index++);
    });
    // Comes after the rows, and must come before the list is placed: setXY uses the frame's final
    // size.
    fitFrame();
    if (kind == kDungeon) {
        replies_.onAnswer(msg::LeaveUnderCityReply, {this, &FunctionMenu::onDungeonLeft});
        replies_.onAnswer(msg::ReqExitLegionUnderCityReply, {this, &FunctionMenu::onDungeonLeft});
    }
    return true;
}

void FunctionMenu::drawEntry(LayoutView entry, const FunctionMenuItem& item, size_t index) const {
    // A separator stands between two entries, so the last entry, or a single one, has none.
    if (index + 1 == items_.size())
        entry.hide(kSeparator);
    const engine::Size size = layout_.sizeOf(kTemplate);
    auto* holder = engine::create<qv::UICompoment>(uint16_t(size.width), uint16_t(size.height));
    if (!item.text.empty()) {
        TextShow* words = TextShow::node(int(size.width));
        words->setText(item.text, kEntryTextColor, qv::TextAnchor::Center);
        // Centres the words: a height of 20 in a row of 40 starts at 10. Words taller than the row
        // start at its top edge, not above it.
        words->setPositionY(std::max(0.0f, (size.height - words->getContentSize().height) / 2));
        holder->addChild(words);
    } else if (item.id >= 0 && size_t(item.id) < kPictureOf.size()) {
        // The id is the index into the table: kAddFriend, 3, takes picture 9. An id outside it,
        // such as kCustom with -100, shows nothing when it has no text.
        holder->setLayerRect(UtilExt::getAtlasPicture(kPictures, kPictureOf[size_t(item.id)]));
    }
    // Beneath the entry's button, which takes the touches and shows the press.
    entry.root()->addChild(holder, -1);
}

void FunctionMenu::fitFrame() {
    auto* frame = layout_.get(kFrame);
    auto* pane = layout_.get(kPane);
    const float entries = std::trunc(float(items_.size()) * layout_.sizeOf(kTemplate).height);
    // Three entries of 40 need 120: a frame of 300 shrinks to 130, and the pane to 120. Ten
    // entries need 400, so the frame keeps its 300 and the pane gets 290, less than the rows take
    // up.
    if (frame->getHeigh() >= entries) {
        frame->setClipBounds(true);
        frame->setSize(frame->getWidth(), uint16_t(entries + kFrameMargin));
    }
    pane->setClipBounds(true);
    // Measured after the frame has its new height. The lower bound of 0 matters because a negative
    // number does not fit the unsigned size.
    pane->setSize(frame->getWidth(), uint16_t(std::max(0.0f, frame->getHeigh() - kFrameMargin)));
    pane->setPosition(0, kFrameMargin / 2);
    rows_.finish();
}

void FunctionMenu::setLayerCenter(engine::Point point) {
    placeFrame(point, {0.5f, 0});
}

void FunctionMenu::setLayerLeft(engine::Point point) {
    placeFrame(point, {0, 0});
}

void FunctionMenu::setXY(engine::Point worldPoint) {
    LayoutView::Component* frame = layout_.get(kFrame);
    if (!frame || !frame->getParent())
        return;
    const engine::Size screen = ui::UEEditDecode::getRealUsedScreenSize();
    // The frame's parent lies in the layout's space, whose y already grows downward: the conversion gives the
    // distance from the top that a flip of the height would otherwise have to give.
    const engine::Point local = frame->getParent()->convertToNodeSpace(worldPoint);
    const engine::Size size = frame->getContentSize();
    // On a screen 960 wide, a frame of 200 asked for at 900 is put at 760, so that its right edge
    // just touches the border. The same is done for the bottom edge.
    frame->setPosition(std::min(local.x, screen.width - size.width),
                       std::min(local.y, screen.height - size.height));
}

// As y grows downward in the layout, an anchor with y 0 means the top edge. Before the layout is
// open there is no frame and nothing happens.
void FunctionMenu::placeFrame(engine::Point point, engine::Point anchor) {
    if (LayoutView::Component* frame = layout_.get(kFrame)) {
        frame->setAnchorPoint(anchor);
        frame->setPosition(point);
    }
}

// Touches

void FunctionMenu::onEntry(size_t index) {
    // A copy, because the opener's listener runs while the item is still needed and may change the
    // list.
    const FunctionMenuItem item = items_[index];
    // A command alone is not enough: when the opener has gone or gave no listener, the menu runs
    // the entry by its id.
    if (!listener_ || item.command.empty())
        return doFunction(item.id);
    handToOpener(item);
}

void FunctionMenu::handToOpener(const FunctionMenuItem& item) {
    // The opener may close the menu from within its listener. This reference keeps the object
    // alive for the lines after the call.
    const engine::Ref alive(this);
    // A value of -1 sends the id, so an entry added with kKickFromTeam and no value hands over 7.
    tellOpener(item.command, item.value == -1 ? item.id : item.value);
    if (isDoneByOpener(item.id) || item.id == kSquareDeleteOwn || item.id == kSquareDeleteOther) {
        // What the opener has opened above the menu for the entry outlives it.
        setClosedOnly(true);
        setClosed();
    }
}

void FunctionMenu::tellOpener(const std::string& command, intptr_t data) {
    const auto action = engine::makeRef<ui::Action>(command);
    action->setActionData(data);
    // The event lives on the stack and the action is released on return, so a listener must take
    // what it needs during the call.
    ui::ActionEvent event(nullptr, action.get());
    if (ui::ActionListener* opener = listener_.get())
        opener->itemAction(nullptr, &event);
}

// Takes a wide integer because passOn tests the data of an action with it, whereas handToOpener
// tests the entry's id.
bool FunctionMenu::isDoneByOpener(intptr_t id) {
    switch (id) {
    case kRemoveFriend:
    case kKickFromTeam:
    case kHandOverTeam:
    case kRemoveFromBlacklist:
    case kCustom:
        return true;
    default:
        return false;
    }
}

// Sets the flag before closing, for the screen below to be told. A plain setClosed leaves the flag
// as it was.
void FunctionMenu::setClosedEvent() {
    setBackFlag(kDefaultBackFlag);
    setClosed();
}

void FunctionMenu::defer(int32_t id) {
    // The id travels as the value of the pointer, which is never followed or freed; closed turns
    // it back into a number.
    CloseChild::closeChild(this, reinterpret_cast<void*>(intptr_t(id)), this, false);
}

} // namespace quivane
