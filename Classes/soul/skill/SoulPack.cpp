/*
 * Shows the soul skill slots and the current soul skill from server replies. load() registers the
 * reply handlers and init() then requests the slots; initUI() turns the accepted reply, kept in
 * reply_, into an item for each usable slot of the layout. A tap is judged against the counts in
 * reply_: it opens a skill's detail, does nothing on an open empty slot, or starts the unlocking
 * by price, confirmation and answer. The mark and the panel follow the player's shortcut, which is
 * read afresh whenever it is needed, while current_ holds the detail last received for it.
 */
#include "Classes/soul/skill/SoulPack.h"

#include "Classes/app/MenuManage.h"
#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/battle/Fast.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/skill.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/skill/detail/SkillDetail.h"
#include "Classes/soul/SoulMenu.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "engine/text/LabelAtlas.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPFileNode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace quivane {
namespace {

constexpr char kLayout[] = "hunji/ui_huiji.gui.xml";
constexpr char kSlotPrefix[] = "xz";
// A rebuild finds the previous item of a cell by this tag and removes it.
constexpr int kItemTag = 1;
constexpr char kSelected[] = "x1";
constexpr char kIconHolder[] = "x2";
constexpr int kIconTag = 1;
constexpr char kLock[] = "x3";
constexpr char kSlotLevel[] = "dengji";

constexpr char kDescription[] = "gk";
constexpr char kCurrentIcon[] = "skill21";
constexpr char kCurrentName[] = "mingzi";
// The same name as kSlotLevel, but looked up in the page's own layout and not in a slot's nested
// one.
constexpr char kCurrentLevel[] = "dengji";

constexpr char kDigits[] = "fonts/zi/number/num.png";
constexpr int kDigitWidth = 16;
constexpr int kDigitHeight = 23;
constexpr char kLevelMark[] = "fonts/zi/number/lv.png";

constexpr TextId kNoSoulSkill{TextFile::Warning, 69};

/// The local player's soul shortcut, or null.
const Fast* soulShortcut() {
    // No local player, no shortcut and a shortcut of another kind all give null, so callers need
    // only the one test.
    const User* player = GameWorld::localUser();
    const Fast* soul = player ? player->getFast(UserData::kSoulSkillSlot) : nullptr;
    return soul && soul->isSoulFast() ? soul : nullptr;
}

/// "Lv" and the level's digits either side of a point a little right of the middle of `holder`, which the
/// slot and the panel each give.
void addLevel(engine::Node& holder, int level, engine::Point digitsAt, engine::Point markAt) {
    // The digits are anchored at their left edge and the mark at its right, so a longer number
    // grows to the right and leaves the mark where it is. In a slot label 60 wide the digits start
    // at x 37 and the mark ends at x 45.
    if (auto* digits =
            engine::LabelAtlas::create(std::to_string(level), kDigits, kDigitWidth, kDigitHeight, '0')) {
        digits->setAnchorPoint({0, 0.5f});
        digits->setPosition(digitsAt);
        holder.addChild(upright(digits));
    }
    if (engine::Sprite* mark = uprightSprite(kLevelMark)) {
        mark->setAnchorPoint({1, 0.5f});
        mark->setPosition(markAt);
        holder.addChild(mark);
    }
}

} // namespace

// A slot

SoulSkillItem* SoulSkillItem::node(const SoulSkillData* data, ui::UEPFileNode* fileNode) {
    if (!fileNode)
        return nullptr;
    // The local reference goes at the return; the retain paired with autorelease keeps the item
    // alive until the caller adds it to a parent.
    engine::Ref item = engine::makeRef<SoulSkillItem>();
    item->setContentSize(fileNode->getContentSize());
    // Must be set before init(), which refuses an item without its nested layout.
    item->fileNode_ = fileNode;
    if (!item->init())
        return nullptr;
    item->setItem(data);
    item->retain();
    item->autorelease();
    return item;
}

bool SoulSkillItem::init() {
    if (!fileNode_)
        return false;
    LayoutView(fileNode_).hide(kSelected, kLock);
    return true;
}

// Clears the old icon, level and lock first, so an item can be filled again without stacking
// pictures. The record is copied, as the reply it comes from is replaced by the next one.
void SoulSkillItem::setItem(const SoulSkillData* data) {
    setItemEmpty();
    data_ = data ? std::optional(*data) : std::nullopt;
    if (!data_)
        return;
    const LayoutView parts(fileNode_);
    engine::Sprite* icon = uprightSprite(qv::stringFormat("skillicon/{0%d}.png", int(data_->iconId)));
    // A picture that the content lacks leaves the holder empty.
    if (icon)
        icon->setTag(kIconTag);
    parts.fillCentered(kIconHolder, icon);
    if (engine::Node* label = parts.get(kSlotLevel)) {
        const engine::Size size = label->getContentSize();
        addLevel(*label, data_->level, {size.width / 2 + 7, size.height / 2 + 4},
                 {size.width / 2 + 15, size.height / 2 + 3});
    }
}

// Touches what is shown and the lock flag, not data_; setItem() sets that itself. unlockPack()
// uses this to turn a locked slot into an open one.
void SoulSkillItem::setItemEmpty() {
    locked_ = false;
    const LayoutView parts(fileNode_);
    parts.hide(kLock);
    if (engine::Node* holder = parts.get(kIconHolder))
        holder->removeChildByTag(kIconTag, true);
    if (engine::Node* label = parts.get(kSlotLevel))
        label->removeAllChildren();
}

// Has to come after setItem(), which clears the lock again.
void SoulSkillItem::setLock() {
    locked_ = true;
    LayoutView(fileNode_).show(kLock);
}

void SoulSkillItem::updateSelectEffect(bool selected) {
    LayoutView(fileNode_).setVisible(kSelected, selected);
}

// The visibility of the mark is the only record of the selection; there is no field beside it. The
// page reads it to tell whether the current skill is already marked.
bool SoulSkillItem::isSelect() const {
    return fileNode_ && LayoutView(fileNode_).isVisible(kSelected);
}

// The page

SoulPack* SoulPack::node() {
    auto page = engine::makeRef<SoulPack>();
    if (!page->load())
        return nullptr;
    page->retain();
    page->autorelease();
    return page;
}

// Runs once, before init() sends anything, so that the handlers are in place when replies come.
// onSlots() and onOpened() test the result themselves, while onPrice() is registered for success
// only and does not.
bool SoulPack::load() {
    if (!layout_.open(*this, kLayout))
        return false;
    layout_.letTouchesThrough();
    layout_.setEnabled("totalcontainers", false);
    layout_.onOtherTap({this, &SoulPack::onSlotTapped});
    replies_.onAnswer(msg::GetSoulPackReply, {this, &SoulPack::onSlots});
    replies_.onSuccess(msg::UnlockSoulPackFeeReply, {this, &SoulPack::onPrice});
    replies_.onAnswer(msg::AddSoulPackReply, {this, &SoulPack::onOpened});
    return true;
}

bool SoulPack::init() {
    SendHandler::getSoulPack();
    showNetWait();
    return true;
}

// Pop-ups that close with another type or flag leave the shortcut as it was, so nothing is marked
// or requested again.
void SoulPack::goBack(int uiType, int flag) {
    if (uiType == kSoulSkillSetType && flag == kSoulSkillSetFlag)
        updateSelectEffect();
}

void SoulPack::onSlots(NetPackage& package) {
    // A refused reply keeps the slots that are shown.
    if (!package.succeeded())
        return showRefusal(package);
    // Read into a fresh object, so that a reply cut short leaves the slots shown and their counts
    // untouched.
    auto fresh = std::make_unique<SoulSkillListResponse>();
    fresh->read(package);
    if (package.truncated())
        return;
    reply_ = std::move(fresh);
    UserData& data = userData();
    // The stored total is only ever raised here; a smaller count from the server leaves it.
    if (reply_->openSlots > int32_t(data.getSoulTotolSize()))
        data.setSoulTotolSize(uint16_t(reply_->openSlots));
    initUI();
}

std::vector<int> SoulPack::layoutSlots() const {
    std::vector<int> slots;
    const ui::UESurfaceNode* surface = layout_.surface();
    if (!surface)
        return slots;
    // Nine digits at most, so that the number fits; "xz01" is not the name of slot 1.
    constexpr size_t kMostDigits = 9;
    const std::string_view prefix = kSlotPrefix;
    for (const auto& [name, node] : surface->getNodeMap()) {
        // The start is capped at the name's length, since substr throws beyond it. A name of one
        // letter thus gives empty digits and is passed over.
        const std::string_view digits = std::string_view(name).substr(std::min(name.size(), prefix.size()));
        if (!name.starts_with(prefix) || digits.empty() || digits.size() > kMostDigits ||
            !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        const int slot = std::stoi(std::string(digits));
        if (numbered(prefix, slot) == name)
            slots.push_back(slot);
    }
    // The node map is walked in its own order, hence the sorting.
    std::ranges::sort(slots);
    return slots;
}

// Rebuilds the items from reply_, which must be set. Slots are numbered from 0: filled ones first,
// then open empty ones, then locked ones. With 3 filled, 2 free and 4 locked, slots 0 to 2 show
// skills, 3 and 4 are empty, 5 to 8 are locked, and a cell numbered 9 is disabled.
void SoulPack::initUI() {
    // The map holds plain pointers to children that are removed below, so it is emptied before
    // they go.
    items_.clear();
    const SoulSkillListResponse& slots = *reply_;
    // 64 bits, so that adding the server's 32-bit counts cannot overflow.
    const int64_t filled = slots.filledSlots;
    const int64_t open = filled + slots.freeSlots;
    const int64_t total = open + slots.lockedSlots;
    // The slots are walked by the numbers that the layout has, since the server's total may be in the
    // billions. Those beyond a total that has shrunk lose what they showed and take no touch.
    for (const int slot : layoutSlots()) {
        auto* cell = layout_.find<ui::UEPFileNode>(numbered(kSlotPrefix, slot));
        if (!cell)
            continue;
        cell->removeChildByTag(kItemTag, true);
        if (slot >= total) {
            cell->setEnable(false);
            continue;
        }
        cell->setEnable(true);
        cell->setEnableChildren(false);
        // Slots past the filled ones have no record in skills, so they get a null and are made
        // empty.
        SoulSkillItem* item =
            SoulSkillItem::node(slot < filled ? &slots.skills[size_t(slot)] : nullptr, cell);
        if (!item)
            continue;
        if (slot >= filled && slot >= open)
            item->setLock();
        cell->addChild(item, 0, kItemTag);
        items_[slot] = item;
    }
    // The new items start unmarked, so this marks the current skill again and asks for its detail
    // anew.
    updateSelectEffect();
}

SoulSkillItem* SoulPack::itemAt(int slot) const {
    const auto found = items_.find(slot);
    return found == items_.end() ? nullptr : found->second;
}

// Moves the mark to the slot that holds the shortcut's skill and clears it from the others. The
// detail is requested only when the mark is newly set. Until it arrives the panel keeps what it
// showed.
void SoulPack::updateSelectEffect() {
    const Fast* soul = soulShortcut();
    // Without a soul skill the panel is cleared at once, with no reply to wait for; the loops
    // below still take the old mark away.
    if (!soul) {
        current_.reset();
        updateCurrentSkill();
    }
    if (!reply_)
        return;
    const int32_t filled = reply_->filledSlots;
    for (int slot = 0; slot < filled; ++slot) {
        SoulSkillItem* item = itemAt(slot);
        if (!item)
            continue;
        const int32_t skillId = reply_->skills[size_t(slot)].skillId;
        if (!soul || int32_t(soul->getId()) != skillId) {
            item->updateSelectEffect(false);
            continue;
        }
        // Already marked, so its detail was asked for when the mark was set.
        if (item->isSelect())
            continue;
        item->updateSelectEffect(true);
        // Listened for anew before each request, because detail() stops the listening when it
        // opens a pop-up.
        replies_.on(msg::GetSkillInfoReply, {this, &SoulPack::onCurrentSkill});
        SendHandler::getSkillInfo(skillId);
    }
    // The count of open slots is the server's and may be in the billions: only the items that the layout
    // made among them are visited, and the end is reckoned without overflow.
    const int64_t open = int64_t(filled) + reply_->freeSlots;
    // Starts at the first item that is not filled; locked items, from open on, are not visited.
    for (auto item = items_.lower_bound(filled); item != items_.end() && item->first < open; ++item) {
        if (item->second)
            item->second->updateSelectEffect(false);
    }
}

void SoulPack::onCurrentSkill(NetPackage& package) {
    if (!package.succeeded())
        return;
    auto fresh = std::make_unique<SkillInfoReponse>();
    fresh->read(package);
    if (package.truncated())
        return;
    current_ = std::move(fresh);
    updateCurrentSkill();
}

// Picks between the two states of the panel: the skill in full, or a red notice in the place of
// its name.
void SoulPack::updateCurrentSkill() {
    if (soulShortcut())
        return showInfo();
    if (qv::UIScrollView* description = layout_.scrollView(kDescription))
        description->removeAllComponent(true);
    layout_.empty(kCurrentIcon);
    layout_.hide(kCurrentIcon);
    layout_.empty(kCurrentName);
    layout_.empty(kCurrentLevel);
    // The name box was emptied above, so repeated calls do not pile up notices.
    if (engine::Node* name = layout_.get(kCurrentName)) {
        const engine::Size size = name->getContentSize();
        auto* notice = TextShow::node(ThirdSdkMgr::isJapanVersion() ? int(size.width) : 0);
        notice->addText(text(kNoSoulSkill), rgb::kRed);
        notice->setAnchorPoint({0, 0.5f});
        notice->setPosition(0, size.height / 2);
        name->addChild(notice);
    }
}

// Clears the description and the name before the test of current_, so a missing detail leaves them
// blank and not those of an earlier skill.
void SoulPack::showInfo() {
    qv::UIScrollView* description = layout_.scrollView(kDescription);
    if (description)
        description->removeAllComponent(true);
    layout_.empty(kCurrentIcon);
    layout_.show(kCurrentIcon);
    layout_.empty(kCurrentName);
    if (!current_ || !current_->info)
        return;
    if (description)
        SkillDetail::createContent(*description, *current_, 1, false);
    if (engine::Node* icon = layout_.get(kCurrentIcon))
        SkillDetail::createIcon(*icon, *current_);
    if (engine::Node* name = layout_.get(kCurrentName))
        SkillDetail::createName(*name, *current_);
    showLevel(current_->info->level);
}

void SoulPack::showLevel(int level) {
    layout_.empty(kCurrentLevel);
    engine::Node* box = layout_.get(kCurrentLevel);
    if (!box)
        return;
    const engine::Size size = box->getContentSize();
    addLevel(*box, level, {size.width / 2 + 7, size.height / 2 + 9},
             {size.width / 2 + 15, size.height / 2 + 8});
}

// The slot number rides in the component's user tag, and the name must match it, so that a tap on
// some other tagged component is not taken for a slot. With 3 filled and 2 free, slot 1 opens its
// detail, 3 and 4 do nothing, and 5 asks for the price.
void SoulPack::onSlotTapped(Layout::Component& touched) {
    const int slot = touched.getEditUserTag();
    if (!reply_ || touched.getName() != numbered(kSlotPrefix, slot) || slot < 0)
        return;
    if (slot < reply_->filledSlots)
        return detail(reply_->skills[size_t(slot)].skillId);
    // Summed in 64 bits, as in initUI().
    if (int64_t(slot) >= int64_t(reply_->filledSlots) + reply_->freeSlots)
        unlock();
}

void SoulPack::detail(int32_t skillId) {
    SoulMenu* frame = SoulMenu::getInstance();
    MenuManage* stack = frame ? frame->getControllerMenuManage() : nullptr;
    if (!stack)
        return;
    const Fast* soul = soulShortcut();
    // Stays null unless the skill is the current one and its detail is at hand.
    SkillInfoReponse* handed = nullptr;
    // Just after the shortcut changed, the held detail is still the previous skill's until the new one comes:
    // handed to this skill's pop-up, it would show that skill and take it off the shortcut in this one's
    // stead.
    if (soul && int32_t(soul->getId()) == skillId && current_ && current_->info &&
        int32_t(current_->info->skillId) == skillId) {
        // The pop-up shows a reply that stays ours; this copy outlives the current one, which goes when the
        // shortcut changes while the pop-up is open.
        handed_ = std::make_unique<SkillInfoReponse>();
        handed_->info = current_->info;
        handed = handed_.get();
    }
    stack->setMenuController(SkillDetail::skillNode(skillId, 1, handed));
    // The pop-up's own request of the detail is not the current skill's.
    replies_.stop(msg::GetSkillInfoReply);
}

// First of three steps: the price comes to onPrice(), the player's consent runs addSlot(), and the
// server's answer reaches onOpened(). Nothing changes on the page before that last step.
void SoulPack::unlock() {
    SendHandler::unlockSoulPackFee();
    showNetWait();
}

void SoulPack::onPrice(NetPackage& package) {
    // The question is the server's own text; addSlot() runs only from the box's OK.
    boxes_.open({.text = package.popString(),
                 .onOk = {this, &SoulPack::addSlot},
                 .okCommand = "addok",
                 .cancelCommand = "back"});
}

void SoulPack::addSlot() {
    SendHandler::addSoulPack(1);
    showNetWait();
}

void SoulPack::onOpened(NetPackage& package) {
    // The text comes first in the package and is shown after success as well as after a refusal.
    const std::string words = package.popString();
    if (package.succeeded())
        unlockPack(1);
    showError(words);
}

// Adjusts the held counts along with the items, since onSlotTapped() goes by the counts: without
// that, a slot just opened would still ask for a price. With 3 filled, 2 free and 4 locked,
// opening one gives 3 free and 3 locked, and slot 5 loses its lock.
void SoulPack::unlockPack(int8_t count) {
    if (!reply_ || count <= 0)
        return;
    // Done before the loop, which uses count up.
    reply_->freeSlots += count;
    reply_->lockedSlots -= count;
    // The map is ordered by slot number, so the lowest locked slots open first.
    for (auto& [slot, item] : items_) {
        if (count == 0)
            break;
        if (!item->getIsLock())
            continue;
        item->setItemEmpty();
        --count;
    }
}

} // namespace quivane
