/*
 * Drives a dungeon list screen: it asks the server for a list, shows the reply as rows beside a
 * details panel, and sends the player's requests to start, wait for a team, clear fast, buy power
 * or see drops. A tab tap goes through sendList; the reply reaches onList, which stores it in
 * list_ and has initUndercityUI rebuild the rows. Later replies change list_ in place and refresh
 * only the views they touch, so the handlers test list_ or rows_ first. A new reply replaces list_
 * while boxes or settings are open, so those carry a dungeon's id and look it up again. update
 * runs the power recovery and team wait countdowns.
 */
#include "Classes/instance/dungeon/UndercityUI.h"

#include "Classes/app/UserData.h"
#include "Classes/app/screen/Markup.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/instance/dungeon/UndercityGSUI.h"
#include "Classes/instance/dungeon/UndercityQueryUI.h"
#include "Classes/instance/dungeon/gift/ShareRewardofUI.h"
#include "Classes/instance/dungeon/setting/UnderCitySetting.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/community.h"
#include "Classes/net/messages/dungeon.h"
#include "Classes/net/messages/guild.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/social/friend/UCInviteMainUI.h"
#include "Classes/social/team/Team.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"
#include "quivanelab/uiedit/widget/UIBaseList.h"

#include <algorithm>
#include <cmath>

namespace quivane {
namespace {

constexpr TextId kRangeSuffix{TextFile::Menu, 132};
constexpr TextId kEstimate{TextFile::Menu, 224};
constexpr TextId kTeamSoon{TextFile::Menu, 225};
constexpr TextId kUnlimited{TextFile::UtilExt, 153};
constexpr TextId kExtraCaption{TextFile::UtilExt, 198};
constexpr TextId kReallyStart{TextFile::Warning, 63};
constexpr TextId kNoFastWhileWaiting{TextFile::Warning, 70};
constexpr TextId kReallyClearFast{TextFile::Warning, 71};
constexpr TextId kTeamAsked{TextFile::Warning, 208};
constexpr TextId kThirdListLocked{TextFile::Warning, 225};
constexpr TextId kThirdListNote{TextFile::Warning, 256};
constexpr TextId kRecoveryIn{TextFile::Warning, 268};
constexpr TextId kPowerFull{TextFile::Warning, 269};
constexpr TextId kSecondListLocked{TextFile::Warning, 510};
constexpr TextId kNoMorePower{TextFile::Warning, 537};
// This text is parsed as a number by canOpenUI, so it has to begin with digits.
constexpr TextId kOpeningLevel{TextFile::Warning, 542};

// The tap handlers of "hfb" and "yfb" compare the player's level with these: at 47 the first still
// opens a notice, at 48 it asks for the list.
constexpr int kThirdListLevel = 48;
constexpr int kSecondListLevel = 65;

// A name's position is the mode that updateButton compares it with: mode 1 lights "yfb".
// Reordering the names would light the wrong tab.
const std::vector<std::string> kTabs{"fb", "yfb", "hfb", "hdfb", "jtfb"};
constexpr char kRowTemplate[] = "1";
constexpr char kListPane[] = "taskbar1a";
constexpr char kPicture[] = "map1";
// The tag by which showPicture finds the previous picture again and takes it off.
constexpr int kPictureTag = 99;
constexpr char kStars[] = "xingji";
constexpr char kPowerBar[] = "jindu";
constexpr char kRecoveryText[] = "hfts";
constexpr char kEstimateView[] = "pptsfb1";
constexpr int kEstimateTag = 1;
constexpr int kEstimateZ = 1;
/// How far up its label the estimate stands, of the label's height.
constexpr float kEstimateRaise = 0.2f;
constexpr char kShareButton[] = "libaodonghua";
constexpr char kShareEffect[] = "uieffect/fenxiangjiangli/ewaijiangli.xml";
constexpr char kShareSprite[] = "unamed_Sprite";

std::string pictureOf(uint32_t pictureId) {
    return qv::stringFormat("dungeon/{0%d}.png", pictureId);
}

// Bounds 3 and 5 give "3-5" followed directly by the suffix text.
std::string rangeText(uint32_t low, uint32_t high) {
    return qv::stringFormat("{0%d}-{1%d}{2%s}", low, high, text(kRangeSuffix));
}

/// The three global counts of list kind 1, or a dungeon's own.
std::string countText(uint32_t used, uint32_t allowed, uint32_t extra) {
    // The extra part appears only when there is one: 3 used of 5 reads "3/5", and with 2 extra
    // "3/5+2".
    return extra != 0 ? qv::stringFormat("{0%d}/{1%d}+{2%d}", used, allowed, extra)
                      : qv::stringFormat("{0%d}/{1%d}", used, allowed);
}

// Red marks a count that is exactly used up: with 5 allowed and 2 extra, 7 used is red and 6 is
// white. The sum is made in 64 bits so that it cannot wrap. An allowance of zero stays white,
// since showEntryCount shows it as unlimited.
Rgb countColor(uint32_t used, uint32_t allowed, uint32_t extra) {
    return allowed != 0 && uint64_t(used) == uint64_t(allowed) + extra ? rgb::kRed : rgb::kWhite;
}

} // namespace

// The mode picks the list asked for first; kLastList makes init take the one kept in the user
// data.
UndercityUI* UndercityUI::node(char mode) {
    return engine::create<UndercityUI>(mode);
}

// False while there is no local player. atoll gives 0 for text that does not begin with a number,
// which would set the threshold to 0.
bool UndercityUI::canOpenUI() {
    const User* user = GameWorld::localUser();
    return user && int64_t(user->getLevel()) >= std::atoll(text(kOpeningLevel).c_str());
}

// Reaches the button through the open instance, so callers need no pointer to the screen; they
// must expect null while none is open.
LayoutView::Component* UndercityUI::shareButton() {
    UndercityUI* open = openInstance();
    return open ? open->layout_.find(kShareButton) : nullptr;
}

void UndercityUI::hideShareButton() {
    if (LayoutView::Component* button = shareButton())
        button->setVisible(false);
}

// The cast makes the mode an unsigned byte whether or not char is signed: -1 becomes 255.
UndercityUI::UndercityUI(char mode) : openingMode_(uint8_t(mode)) {}

// The layout opens first because everything after it looks nodes up there, and the tap and reply
// handlers are registered before the first request, so that no reply arrives ahead of its handler.
bool UndercityUI::init() {
    // The item detail's jump belongs to this opening alone: a list that is refused, never comes or comes
    // without rows leaves nothing behind for the next one.
    UserData& user = userData();
    if (user.getIsGetEquip()) {
        jump_ = user.getUnderCityIndex();
        // Cleared before the layout opens, so an opening that fails there has used the jump up as
        // well.
        user.setIsGetEquip(false);
    }
    if (!openLayout(kLayout, Presentation::FullScreen))
        return false;
    // The bar keeps its full width in its tag; the power shown is a share of it.
    if (auto* bar = layout_.get(kPowerBar)) {
        // updatehHealth narrows the bar, and clipping cuts its content at the narrowed edge.
        bar->setClipBounds(true);
        // Must be read before any reply resizes the bar. Taken later it would already be a share:
        // a bar of 200 at half power is 100 wide, and half of that would then be drawn as 50.
        bar->setTag(int(bar->getWidth()));
    }
    layout_.setText(kRecoveryText, "");
    for (size_t tab = 0; tab < kTabs.size(); ++tab) {
        if (auto* toggle = layout_.find<ui::UEPToggleButton>(kTabs[tab]))
            toggle->setSelectedTouchInvalid(true);
    }
    updateButton(kFirstList);
    if (auto* label = layout_.get(kEstimateView)) {
        // A view already under the label is used again. A missing child, or one of another type,
        // gives null, and a new view is added under the same tag.
        estimateView_ = dynamic_cast<TextShow*>(label->getChildByTag(kEstimateTag));
        if (!estimateView_) {
            const engine::Size size = label->getContentSize();
            estimateView_ = TextShow::node(size, 0, qv::COLOR_BLACK);
            estimateView_->setPosition(0, kEstimateRaise * size.height);
            label->addChild(estimateView_, kEstimateZ, kEstimateTag);
        }
    }
    layout_.onTap("fb", [this] { sendList(kFirstList); });
    layout_.onTap("yfb", [this] {
        if (playerLevel() < kSecondListLevel) {
            // Nothing is sent for this tap, so the check goes back to the mode last asked for.
            updateButton(userData().undercityListMode);
            boxes_.open({.text = text(kSecondListLocked), .withCancel = false, .okCommand = "yingixo_ok"});
            return;
        }
        sendList(kSecondList);
    });
    layout_.onTap("hfb", [this] {
        if (playerLevel() < kThirdListLevel) {
            updateButton(kFirstList);
            boxes_.open({.text = text(kThirdListLocked), .withCancel = false, .okCommand = "yingixong_ok"});
            return;
        }
        sendList(kThirdList);
    });
    layout_.onTap("hdfb", {this, &UndercityUI::markCurrentTab});
    layout_.onTap("jtfb", {this, &UndercityUI::openGuildTab});

    // Both buttons share a handler: setTeamWaitButton shows one or the other, and waiting_ tells
    // the handler which meaning the tap has.
    layout_.onTap("button1", {this, &UndercityUI::teamWaitOrCancel});
    layout_.onTap("button3", {this, &UndercityUI::teamWaitOrCancel});
    layout_.onTap("button2", {this, &UndercityUI::start});
    layout_.onTap("button", {this, &UndercityUI::fastClear});
    layout_.onTap("increasea", {this, &UndercityUI::buyPower});
    layout_.onTap("diaoluo", {this, &UndercityUI::showDrops});
    layout_.onTap("yaoqinganiu", [this] { openScreenAbove(*this, UCInviteMainUI::create()); });
    layout_.onTap(kShareButton, [this] { openScreenAbove(*this, ShareRewardofUI::create()); });
    layout_.onTap("button1a", {this, &UndercityUI::showGuildHelp});
    layout_.onTap("button2a", {this, &UndercityUI::enterGuildDungeon});
    layout_.onTap("yaoqinganiua", {this, &UndercityUI::askGuildRanking});
    layout_.onTap("shezhibut", {this, &UndercityUI::askGuildSettings});

    replies_.onAnswer(msg::RequestUnderCityListReply, {this, &UndercityUI::onList});
    replies_.onAnswer(msg::UnderCityWaiting, {this, &UndercityUI::onWaiting});
    replies_.onAnswer(msg::CancelUnderCityReply, {this, &UndercityUI::onCancelled});
    replies_.onAnswer(msg::UcFastReply, {this, &UndercityUI::onFastCleared});
    replies_.onAnswer(msg::UcPowerUpReply, {this, &UndercityUI::onPowerBought});
    replies_.onAnswer(msg::UcPowerUpFeeReply, {this, &UndercityUI::onPowerFee});
    replies_.on(msg::GetRecoverpowerReply, {this, &UndercityUI::onRecovery});
    replies_.onAnswer(msg::ReqLegionUnderCityListReply, {this, &UndercityUI::onGuildList});
    replies_.onAnswer(msg::ReqEditLegionUnderCityInfoReply, {this, &UndercityUI::onGuildSettingsSaved});
    replies_.onAnswer(msg::ReqLegionUnderCityRankReply, {this, &UndercityUI::onGuildRanking});
    replies_.onAnswer(msg::ReqGetSetLegionUndercityInfoReply, {this, &UndercityUI::onGuildSettings});
    replies_.onAnswer(msg::GetUnderCityQueryListReply, {this, &UndercityUI::onDrops});

    // Starts hidden; initUndercityUI shows it when a list comes with its share flag set.
    layout_.hide(kShareButton);
    if (auto* effect = loopingAnimation(kShareEffect, kShareSprite))
        place(layout_.get(kShareButton), effect);

    // The guild's mode becomes the list mode only once its list has come.
    const int mode = openingMode_ == kLastList ? int(user.undercityListMode) : openingMode_;
    if (mode == kGuildList)
        getLegionUnderCityInfo();
    else
        sendList(mode);
    // Fills recovery_, which stays null until the reply; update skips the power countdown until
    // then.
    SendHandler::getRecoverpower();
    // Without this, update would not be called and neither countdown would move.
    scheduleUpdate();
    return true;
}

// Keeps the rest of the wait as an absolute time, so it goes on running while the screen is
// closed: at time 1000 with 12.3 seconds left it stores 1013. onList turns that back into seconds.
// With nothing left to count, the stored value is not touched.
void UndercityUI::setClosedEvent() {
    setClosed();
    if (estimate_ > 0)
        userData().teamWaitEndTime = int32_t(UserData::getCurrentTime() + int64_t(std::ceil(estimate_)));
}

// Closing from the net wait goes through setClosedEvent, so a running estimate is kept on this way
// out too.
void UndercityUI::waitClosingOnTimeOut() {
    netWait_.show([this] { setClosedEvent(); });
}

// The mode is kept twice: the member serves this screen, and the user data lets a later opening
// with kLastList return to it. The tab is lit at once, ahead of the reply.
void UndercityUI::sendList(int mode) {
    listMode_ = mode;
    userData().undercityListMode = uint8_t(mode);
    SendHandler::requestUnderCityList(mode);
    waitClosingOnTimeOut();
    updateButton(mode);
}

// Lights the tab whose position equals the mode and unlights the others; a mode outside 0 to 4
// leaves them all unlit. Names that the layout lacks are skipped.
void UndercityUI::updateButton(int mode) {
    for (size_t tab = 0; tab < kTabs.size(); ++tab) {
        if (layout_.has(kTabs[tab]))
            layout_.setChecked(kTabs[tab], int(tab) == mode);
    }
}

// A tap on this tab asks for no list, so only the check is put back on the current mode.
void UndercityUI::markCurrentTab() {
    updateButton(listMode_);
}

// The normal lists.

void UndercityUI::onList(NetPackage& package) {
    // A refusal leaves the previous list and its rows in use.
    if (!package.succeeded())
        return showRefusal(package);
    // Read into a new object and moved into list_ only when complete, so a truncated package
    // cannot leave a half-filled list behind.
    auto reply = std::make_unique<UnderCitiesResponse>();
    reply->read(package);
    if (package.truncated())
        return;
    list_ = std::move(reply);
    if (list_->list.isWaiting()) {
        // Only the end that a closing stored restarts the count: a list that comes while this screen counts
        // (another tab) leaves the count running, where a restart from no end would stop it for good.
        UserData& user = userData();
        // A stored end of 1013 gives 8 seconds at time 1005 and -7 at time 1020;
        // refreshEstimateTiming does nothing with a negative estimate.
        if (user.teamWaitEndTime != 0)
            estimate_ = float(int64_t(user.teamWaitEndTime) - UserData::getCurrentTime());
        user.teamWaitEndTime = 0;
        // Below what the view shows already.
        if (list_->list.listKind == 1 || list_->list.listKind == 2)
            addEstimate(text(kTeamSoon));
    }
    initUndercityUI();
}

// Needs list_ to be set. The old rows and the details panel are emptied before anything is added,
// so a reply without dungeons ends with no rows and a blank panel.
void UndercityUI::initUndercityUI() {
    showLegionUndercityUI(false);
    const UnderCitiesResponse::List& list = list_->list;
    updatehHealth(list.currPower, list.maxPower);
    removeList();
    updateInfo(nullptr, false);

    if (!list.cities.empty()) {
        ui::UIBaseList* rows = makeList();
        for (size_t i = 0; i < list.cities.size(); ++i) {
            const UnderCityInfo& city = list.cities[i];
            Layout::Component* copy = layout_.copy(kRowTemplate, int(i));
            if (copy)
                copy->setVisible(true);
            auto* row = UndercityItem::node(&city, copy, this, char(list.listKind));
            if (!row)
                continue;
            row->setTeamWait(city.id == list.waitingId);
            rows->addLineNode(row);
        }
        size_t selection = defaultSelection();
        // A pending jump overrides the default selection and falls back to the first row when its
        // dungeon is not in this list. It is dropped once used, so later lists select by the usual
        // rule; a list without dungeons does not get here and leaves it pending.
        if (jump_) {
            selection = 0;
            for (size_t i = 0; i < list.cities.size(); ++i) {
                if (int32_t(list.cities[i].id) == *jump_) {
                    selection = i;
                    break;
                }
            }
            jump_.reset();
        }
        // The scroll offset is the row's index times the template's height: row 3 with a height of
        // 80 is looked at from 240.
        showList(rows, selection, float(selection) * layout_.sizeOf(kRowTemplate).height);
    }

    layout_.setVisible("increasea", list.powerPurchase);
    layout_.setVisible("button", list.fastClear);
    layout_.setVisible("hfb1", list.listKind == 2);
    layout_.setVisible("hfb2", list.listKind == 1);
    if (list.share)
        layout_.show(kShareButton);
    // This kind counts entries over the whole list, so the per-dungeon view gives way to the
    // global one. It has to come after updateInfo above, which empties "tx3".
    if (list.listKind == 1) {
        layout_.hide("cishu");
        layout_.show("zongcishu");
        layout_.setText("tx3", countText(list.globalUsed, list.globalAllowed, list.globalExtra),
                        countColor(list.globalUsed, list.globalAllowed, list.globalExtra));
    }
}

size_t UndercityUI::defaultSelection() const {
    // This version starts on the first row, whatever the highlights and levels are.
    if (ThirdSdkMgr::isJapanVersion())
        return 0;
    // The first highlighted dungeon, else the last of the leading run that the player's level allows.
    size_t selection = 0;
    const auto& cities = list_->list.cities;
    for (size_t i = 0; i < cities.size(); ++i) {
        if (cities[i].highlighted)
            return i;
        // With required levels 10, 20, 30, 25 and a player of level 25, the run stops at 30 and
        // row 1 is chosen, although the last row is allowed too. A highlighted dungeon beyond the
        // stop is not reached. If the very first level is too high, the answer stays 0.
        if (cities[i].requiredLevel > playerLevel())
            break;
        selection = i;
    }
    return selection;
}

void UndercityUI::removeList() {
    if (!rows_)
        return;
    if (auto* view = layout_.scrollView(kListPane))
        view->removeComponent(rows_);
    // Cleared together with the removal, because the selection helpers take a set rows_ to mean
    // that a list is on show.
    rows_ = nullptr;
}

// Rows take the template's size, the same height that initUndercityUI multiplies to find the
// scroll offset.
ui::UIBaseList* UndercityUI::makeList() const {
    const engine::Size line = layout_.sizeOf(kRowTemplate);
    ui::UIBaseList* list = ui::UIBaseList::node();
    list->initList(int(line.width), int(line.height));
    return list;
}

void UndercityUI::showList(ui::UIBaseList* list, size_t index, float top) {
    qv::UIScrollView* view = layout_.scrollView(kListPane);
    if (!view)
        return;
    view->addComponent(list);
    // Set before the selection is made, so whatever runs on selecting a row can already find the
    // list through rows_.
    rows_ = list;
    rows_->setSelect(int(index), false);
    view->lookAt(0, top, false);
}

// Null without a list, when the selected item is of another row type, or when the item does not
// report itself selected. The type test lets normal and guild rows share rows_.
template <typename T> T* UndercityUI::selectedItem() const {
    auto* item = rows_ ? dynamic_cast<T*>(rows_->getSelectedItem()) : nullptr;
    return item && item->selected() ? item : nullptr;
}
// The template's body stands in this source file, so the guild row version is instantiated here
// for other source files to link to.
template LegionUndercityItem* UndercityUI::selectedItem<LegionUndercityItem>() const;

// Rows of another type fail the cast and are left out, so a list of guild rows gives an empty
// result, as does having no list.
std::vector<UndercityItem*> UndercityUI::normalRows() const {
    std::vector<UndercityItem*> rows;
    for (int i = 0; rows_ && i < rows_->getListLen(); ++i) {
        if (auto* row = dynamic_cast<UndercityItem*>(rows_->getListItem(i)))
            rows.push_back(row);
    }
    return rows;
}

// An empty optional keeps "nothing selected" apart from row 0.
std::optional<size_t> UndercityUI::selectedRow() const {
    if (!rows_ || !rows_->getSelectedItem() || !rows_->getSelectedItem()->selected())
        return std::nullopt;
    return size_t(rows_->getSelectedIndex());
}

// The result points into list_ and is good only until the next list reply, so look the id up again
// instead of keeping the pointer. While guildView_ is set the answer is null, even if list_ still
// holds a normal list.
const UnderCityInfo* UndercityUI::cityOf(uint16_t dungeon) const {
    if (guildView_ || !list_)
        return nullptr;
    const auto& cities = list_->list.cities;
    const auto city = std::ranges::find(cities, dungeon, &UnderCityInfo::id);
    return city != cities.end() ? &*city : nullptr;
}

const UnderCityInfo* UndercityUI::selectedCity() const {
    const UndercityItem* row = selectedItem<UndercityItem>();
    return row ? row->getInfo() : nullptr;
}

// A null record blanks the panel. Both paths end in setTeamWaitButton, so the buttons and the
// waiting texts follow each change of the panel.
void UndercityUI::updateInfo(const UnderCityInfo* record, bool wait) {
    auto* stars = layout_.get(kStars);
    const auto starViews = stars ? stars->getChildren() : engine::ChildList{};
    if (!record) {
        showPicture(std::nullopt);
        layout_.hide("ytg");
        for (const char* name : {"tx1", "tx2", "tx4", "tx6", "tx3", "tx5"})
            layout_.setText(name, "");
        for (engine::Node* star : starViews)
            star->setVisible(false);
        return setTeamWaitButton(false);
    }
    showPicture(record->pictureId);
    layout_.setText("tx1", qv::stringFormat("{0%d}", record->requiredGs));
    layout_.setText("tx2", qv::stringFormat("{0%d}:00-{1%d}:00", record->openHourStart, record->openHourEnd));
    const uint32_t gs = list_ ? list_->list.gs : 0;
    layout_.setText("tx4", qv::stringFormat("{0%d}", gs), gs < record->requiredGs ? rgb::kRed : rgb::kWhite);
    layout_.setText("tx6", qv::stringFormat("{0%d}", record->shownNumber));
    if (layout_.has("kfewjl"))
        layout_.setText("kfewjl", record->extraReward);
    // For kind 1 initUndercityUI has written the global count into "tx3", so the dungeon's own
    // count must not overwrite it.
    if (list_ && list_->list.listKind == 1)
        showMarks(*record);
    else
        showEntryCount(*record);
    layout_.setText("tx5", rangeText(record->rangeLow, record->rangeHigh));
    // A star value of s lights s - 1 stars.
    size_t k = 0;
    // With a value of 4, positions 1, 2 and 3 pass the test and three stars are lit; values 0 and
    // 1 light none. Each child of the node counts as a star.
    for (engine::Node* star : starViews)
        star->setVisible(k++ + 1 < record->stars);
    layout_.setVisible("ytg", record->cleared);
    setTeamWaitButton(wait);
}

void UndercityUI::showPicture(std::optional<uint32_t> pictureId) {
    engine::Node* canvas = layout_.get(kPicture);
    if (!canvas)
        return;
    // The old picture goes first, whatever follows; otherwise pictures would pile up on the
    // canvas. No id, or a sprite that cannot be made, leaves the canvas without one.
    canvas->removeChildByTag(kPictureTag);
    if (!pictureId)
        return;
    if (engine::Sprite* picture = uprightSprite(pictureOf(*pictureId), false)) {
        place(canvas, picture);
        picture->setTag(kPictureTag);
    }
}

void UndercityUI::showMarks(const UnderCityInfo& record) {
    layout_.setVisible("tztg", record.markPanel);
    if (!record.markPanel)
        return;
    const auto marks = numbered("tz", 1, UnderCityInfo::kMaxMarks);
    // Marks past the count are hidden explicitly, since the dungeon shown before may have had
    // more.
    for (size_t k = 0; k < marks.size(); ++k)
        layout_.setVisible(marks[k], k < record.markCount);
}

void UndercityUI::showEntryCount(const UnderCityInfo& record) {
    layout_.show("cishu");
    layout_.hide("zongcishu", "tztg");
    std::string count = text(kUnlimited);
    // An allowance of zero means no limit, and then the used count is not shown. Otherwise 3 used
    // of 5 reads "3/5", and 2 extra entries append the caption and the 2 in brackets.
    if (record.entriesAllowed != 0) {
        count = qv::stringFormat("{0%d}/{1%d}", record.entriesUsed, record.entriesAllowed);
        if (record.extraEntries != 0)
            count = qv::stringFormat("{0%s}({1%s}{2%d})", count, text(kExtraCaption), record.extraEntries);
    }
    layout_.setText("tx3", count, countColor(record.entriesUsed, record.entriesAllowed, record.extraEntries));
}

void UndercityUI::setTeamWaitButton(bool wait) {
    // The two buttons are touched only when the state changes, so waiting_ has to agree with what
    // they show. The waiting texts below are refreshed on every call, because the list may have
    // changed while the state did not.
    if (wait != waiting_) {
        waiting_ = wait;
        layout_.setVisible("button1", !wait);
        layout_.setVisible("button3", wait);
    }
    const bool optionalReward = layout_.has("kfewjl");
    if (!list_ || !list_->list.isWaiting()) {
        layout_.hide("ppts", "pptsfb", kEstimateView);
        if (optionalReward)
            layout_.show("kfewjl");
        return;
    }
    const UnderCitiesResponse::List& list = list_->list;
    layout_.setText("pptsfb", list.waitingName);
    // The dungeon waited for may belong to another list; the views then keep the visibility they
    // had.
    const bool listed = std::ranges::any_of(
        list.cities, [&](const UnderCityInfo& city) { return city.id == list.waitingId; });
    if (!listed)
        return;
    layout_.show("ppts", "pptsfb", kEstimateView);
    if (optionalReward)
        layout_.hide("kfewjl");
}

// Starting, waiting, clearing fast.

void UndercityUI::teamWaitOrCancel() {
    // waiting_ follows the dungeon on the panel, and the cancel request itself names no dungeon.
    if (waiting_) {
        SendHandler::cancelUnderCity();
        return showNetWait();
    }
    if (userData().undercityListMode == kSecondList)
        return openSetting(0);
    teamWaitFor(selectedCity(), 0);
}

void UndercityUI::start() {
    if (userData().undercityListMode == kSecondList)
        return openSetting(1);
    if (const UnderCityInfo* record = selectedCity())
        askToStart(*record, 0);
}

// The team wait button passes 0 and the start button 1. The answer comes back through doTeamWait
// or doQuickStart, which find the dungeon by the id remembered here.
void UndercityUI::openSetting(int fatherType) {
    const UnderCityInfo* record = selectedCity();
    if (!record)
        return;
    UnderCitySetting* setting = UnderCitySetting::create(record->id, uint8_t(fatherType));
    if (!setting)
        return;
    // Stored only once the setting exists, so a creation that fails leaves the remembered dungeon
    // unchanged.
    settingDungeon_ = record->id;
    setting->setUndercityUI(this);
    openScreenAbove(*this, setting);
}

// If a remembered dungeon is no longer in the list the result is null, not the selected row, so
// the answer then does nothing.
const UnderCityInfo* UndercityUI::settingCity() const {
    return settingDungeon_ ? cityOf(*settingDungeon_) : selectedCity();
}

void UndercityUI::doQuickStart(int id) {
    // The setting answers for the dungeon it was opened for: a list that came meanwhile selects its default
    // row.
    const UnderCityInfo* record = settingCity();
    // Reset only after the lookup, which reads it, and even when nothing was found, so that the
    // next call without a setting uses the selection.
    settingDungeon_.reset();
    if (record)
        askToStart(*record, id);
}

void UndercityUI::askToStart(const UnderCityInfo& record, int settingId) {
    // The dungeon's name is the server's own, and goes in as it is written.
    std::string question = text(kReallyStart, record.name);
    if (list_->list.listKind == 2)
        question += text(kThirdListNote);
    // The box starts the dungeon it names: a new list meanwhile selects its default row.
    if (settingId == 0) {
        // Only the id is captured, because record refers into list_, which a reply may replace
        // while the box is open. doStartOf looks the id up again and does nothing if it is gone.
        boxes_.open({.text = question,
                     .onOk = [this, dungeon = record.id] { doStartOf(dungeon, 0); },
                     .okCommand = "startok",
                     .cancelCommand = "back"});
        return;
    }
    PopUpUI* box =
        boxes_.open({.text = question,
                     .onOk = [this, dungeon = record.id, settingId] { doStartOf(dungeon, settingId); },
                     .okCommand = "challengetStart",
                     .cancelCommand = "back",
                     .event = PopUpEvent::DungeonStart,
                     .subject = settingId});
    // The setting travels with either answer.
    if (box)
        box->setActionDataB(settingId);
}

void UndercityUI::doStart(int id) {
    if (const UnderCityInfo* record = selectedCity())
        doStartOf(record->id, id);
}

void UndercityUI::doStartOf(uint16_t dungeon, int id) {
    const UnderCityInfo* record = cityOf(dungeon);
    // The conditions are weighed when the question is answered, against the list as it is by then.
    if (!record || !mayEnter(*record))
        return;
    // A positive id takes the place of the dungeon's own: for dungeon 12, an id of 0 sends 12 and
    // an id of 305 sends 305. The second argument is 0 to start and 1, in teamWaitFor, to wait.
    enter(id > 0 ? id : record->id, 0);
    const Team* team = userData().getTeam();
    const User* user = GameWorld::localUser();
    // Shown only to the leader of a team, after the request has gone out; it holds nothing up.
    if (team && user && uint32_t(team->getLeaderId()) == user->getRoleId())
        showError(kTeamAsked);
}

void UndercityUI::doTeamWait(int id) {
    const UnderCityInfo* record = settingCity();
    settingDungeon_.reset();
    teamWaitFor(record, id);
}

void UndercityUI::teamWaitFor(const UnderCityInfo* record, int id) {
    if (!record || !mayEnter(*record))
        return;
    enter(id > 0 ? id : record->id, 1);
}

// Needs list_ to be set, which holds for both callers since their records come from it. Meeting
// the requirement exactly is enough: 1500 against 1500 passes, while 1499 opens the notice and
// sends nothing.
bool UndercityUI::mayEnter(const UnderCityInfo& record) {
    // The level is the server's to weigh: it refuses a role below it with that level.
    const uint32_t gs = list_->list.gs;
    if (gs < record.requiredGs) {
        openScreenAbove(*this, UndercityGSUI::node(int32_t(record.requiredGs), int32_t(gs), record.name));
        return false;
    }
    return checkRes(int(record.packageId));
}

bool UndercityUI::checkRes(int packageId) {
    // The world offers to download a package that is missing.
    GameWorld* world = GameWorld::current();
    // The world answers whether a download is needed, hence the negation. Without a world the
    // package only has to be there.
    return world ? !world->isNeedDownloadRes(packageId, true) : UserData::isResourceExist(packageId);
}

void UndercityUI::enter(int id, int32_t wait) {
    SendHandler::enterUnderCity(id, wait, 0);
    showNetWait();
}

void UndercityUI::fastClear() {
    if (!rows_ || !list_)
        return;
    // Refused on the spot while a team wait is on, without asking the server.
    if (list_->list.isWaiting())
        return showError(kNoFastWhileWaiting);
    const UnderCityInfo* record = selectedCity();
    if (!record)
        return;
    boxes_.open({.text = text(kReallyClearFast, record->name),
                 .onOk =
                     [id = record->id] {
                         // The id was copied when the box opened, so the answer does not depend on
                         // the record still being in the list.
                         SendHandler::ucFast(id);
                         showNetWait();
                     },
                 .okCommand = "fastok",
                 .cancelCommand = "back"});
}

void UndercityUI::onFastCleared(NetPackage& package) {
    if (!package.succeeded())
        return showRefusal(package);
    // The reply's own content is not read; the power is asked for afresh, and onRecovery then
    // updates the list and the bar.
    SendHandler::getRecoverpower();
}

void UndercityUI::onWaiting(NetPackage& package) {
    // The three fields are taken in order before the result is looked at, so that the truncation
    // check covers them all.
    const uint32_t id = package.popU32();
    const std::string why = package.popString();
    const uint32_t seconds = package.popU32();
    if (package.truncated())
        return;
    // A refusal carries the server's estimate too.
    estimate_ = float(seconds);
    if (!package.succeeded())
        return showError(why);
    if (!list_)
        return;
    UnderCitiesResponse::List& list = list_->list;
    // The held list is changed in place, so the rows can show the wait without a new list being
    // requested.
    list.waitingId = id;
    for (UndercityItem* row : normalRows()) {
        const bool waited = row->getInfo()->id == id;
        row->setTeamWait(waited);
        if (!waited)
            continue;
        // The name is stored before the button changes, because setTeamWaitButton writes it into
        // the layout.
        list.waitingName = row->getInfo()->name;
        // The button belongs to the dungeon on the panel, so it turns to cancel only when the
        // waited row is the selected one.
        if (row->selected())
            setTeamWaitButton(true);
    }
}

void UndercityUI::onCancelled(NetPackage& package) {
    if (!package.succeeded() || !list_)
        return;
    // Must precede setTeamWaitButton, which asks the list whether it is waiting to decide if the
    // estimate is hidden.
    list_->list.waitingId = UnderCitiesResponse::kNotWaiting;
    if (!rows_)
        return;
    for (UndercityItem* row : normalRows())
        row->setTeamWait(false);
    setTeamWaitButton(false);
}

// A positive estimate is counted down and shown in whole seconds, 12.9 as 12. An estimate of
// exactly zero shows the "soon" text once and turns to -1, the idle state, so the text is not
// rebuilt on each update.
void UndercityUI::refreshEstimateTiming(float seconds) {
    if (estimate_ > 0) {
        estimate_ -= seconds;
        showEstimate(text(kEstimate, int(estimate_)));
    } else if (estimate_ == 0) {
        estimate_ = -1;
        showEstimate(text(kTeamSoon));
    }
}

void UndercityUI::showEstimate(const std::string& markup) {
    if (!estimateView_)
        return;
    estimateView_->clearText();
    addEstimate(markup);
}

void UndercityUI::addEstimate(const std::string& markup) {
    if (estimateView_)
        estimateView_->addText(colored(markup, rgb::kWhite), qv::TextAnchor::Left);
}

// Power.

void UndercityUI::update(float seconds) {
    if (recovery_ && recovery_->secondsToRecovery > 0) {
        recovery_->secondsToRecovery -= seconds;
        // The outer test needs a value above zero, so passing zero sends one request and the
        // countdown then rests until onRecovery brings new values.
        if (recovery_->secondsToRecovery <= 0) {
            SendHandler::getRecoverpower();
        } else {
            recoveryTextTimer_ -= seconds;
            if (recoveryTextTimer_ <= 0) {
                // Rewrites the text about once a second instead of on every update.
                recoveryTextTimer_ = 1;
                // The zeros rule out the "full" text, which needs a maximum above zero, so the
                // text comes from recovery_.
                updaterRecoverPowerTxt(0, 0);
            }
        }
    }
    refreshEstimateTiming(seconds);
}

void UndercityUI::updatehHealth(uint32_t current, uint32_t maximum) {
    if (auto* bar = layout_.get(kPowerBar)) {
        // A power above its maximum draws past the full width, as far as a width can reach.
        const double share = maximum == 0 ? 0 : double(current) / maximum;
        // A full width of 200 gives 100 at 50 of 100 and 300 at 150 of 100. The clamp comes before
        // the cast, since a larger value does not fit the 16-bit width. A maximum of zero draws
        // nothing.
        const double width = std::clamp(double(bar->getTag()) * share, 0.0, double(UINT16_MAX));
        bar->setSize(uint16_t(width), uint16_t(bar->getContentSize().height));
    }
    layout_.setText("shuliang", qv::stringFormat("{0%d}/{1%d}", current, maximum));
    updaterRecoverPowerTxt(current, maximum);
}

void UndercityUI::updaterRecoverPowerTxt(uint32_t current, uint32_t maximum) {
    if (maximum > 0 && current == maximum)
        return layout_.setText(kRecoveryText, text(kPowerFull));
    // Zero time together with zero amount means there is no recovery to announce, and the text is
    // emptied.
    if (recovery_ && (recovery_->secondsToRecovery != 0 || recovery_->recoveryAmount != 0)) {
        // One second is added before the fraction is cut, so 59 seconds left read as 60 and a wait
        // under way is never shown as 0.
        const int wait = int(recovery_->secondsToRecovery + 1);
        return layout_.setText(
            kRecoveryText,
            text(kRecoveryIn, UtilExt::secondToString(wait, TimeUnit::Seconds), recovery_->recoveryAmount));
    }
    layout_.setText(kRecoveryText, "");
}

void UndercityUI::buyPower() {
    // Power at or above the maximum is turned down here; without a list the question goes to the
    // server.
    if (list_ && list_->list.currPower >= list_->list.maxPower)
        return showError(kNoMorePower);
    // Only the price is asked for; the purchase is sent when the box that onPowerFee opens is
    // confirmed.
    SendHandler::ucPowerUpFee();
    showNetWait();
}

// The one string serves both outcomes: the offer to confirm, or the reason for a refusal.
void UndercityUI::onPowerFee(NetPackage& package) {
    const std::string offer = package.popString();
    if (package.truncated())
        return;
    if (!package.succeeded())
        return showError(offer);
    boxes_.open({.text = offer,
                 .onOk =
                     [] {
                         SendHandler::ucPowerUp();
                         showNetWait();
                     },
                 .okCommand = "pufee",
                 .cancelCommand = "back",
                 .priority = 1});
}

void UndercityUI::onPowerBought(NetPackage& package) {
    const uint32_t power = package.popU32();
    const std::string why = package.popString();
    if (package.truncated())
        return;
    engine::log("->%s", why.c_str());
    if (!package.succeeded())
        return showError(why);
    if (!list_)
        return;
    // The reply carries only the new power, so the maximum stays the one from the list.
    list_->list.currPower = power;
    updatehHealth(power, list_->list.maxPower);
}

// Read into a local first, so a truncated package leaves the running countdown as it was.
void UndercityUI::onRecovery(NetPackage& package) {
    UnderCitiesRecoverPowerResponse read;
    read.read(package);
    if (package.truncated())
        return;
    if (!recovery_)
        recovery_ = std::make_unique<UnderCitiesRecoverPowerResponse>();
    *recovery_ = read;
    // Makes the next update write the text at once if a countdown is running.
    recoveryTextTimer_ = 0;
    if (!list_)
        return updaterRecoverPowerTxt(0, 0);
    // Copied into the list because buyPower and onPowerBought take the power and its maximum from
    // there.
    list_->list.currPower = recovery_->currPower;
    list_->list.maxPower = recovery_->maxPower;
    updatehHealth(recovery_->currPower, recovery_->maxPower);
}

// Drops.

void UndercityUI::showDrops() {
    // Guild rows keep their dungeon's id in another record type, so the mode decides which
    // selection is read. With nothing selected, no request is sent.
    if (listMode_ == kGuildList) {
        if (const LegionUnderCityInfo* record = selectedGuildCity()) {
            SendHandler::getUnderCityQueryList(int32_t(record->undercityId));
            showNetWait();
        }
        return;
    }
    if (const UnderCityInfo* record = list_ ? selectedCity() : nullptr) {
        SendHandler::getUnderCityQueryList(record->id);
        showNetWait();
    }
}

void UndercityUI::onDrops(NetPackage& package) {
    if (!package.succeeded())
        return showRefusal(package);
    auto reply = std::make_unique<UnderCitiesQueryResponse>();
    reply->read(package);
    // The new screen takes over the reply, so nothing of it is kept here; a truncated one opens
    // nothing.
    if (!package.truncated())
        openScreenAbove(*this, UndercityQueryUI::node(std::move(reply)));
}

} // namespace quivane
