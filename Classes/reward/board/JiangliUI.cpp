/*
 * Runs the reward page: a list of categories, the reward entries of the chosen one, and a bar of
 * achievement points. Opening it asks for the categories and the points; choosing a category asks
 * for its entries, and a successful claim asks for the claimed category's entries again, which
 * brings its counts up to date and may take the ring off the main reward button. Answers can
 * arrive after another category was chosen, so entriesAsked_ and claimsAsked_ keep what was asked,
 * and each handler takes its record off before it looks at the result.
 */
#include "Classes/reward/board/JiangliUI.h"

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/hud/MainUI.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/RewardSlot.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/character.h"
#include "Classes/reward/board/AchievementRank.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/widget/UIContainer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quivane {
namespace {

constexpr char kLayoutFile[] = "lingjiang/ui_jiangli.gui.xml";
constexpr char kCategories[] = "kuang";
constexpr char kCategoryTemplate[] = "nk1";
constexpr char kEntries[] = "kuang2";
constexpr char kEntryTemplate[] = "1";
constexpr char kCategoryButton[] = "bt1";
constexpr char kPointsBar[] = "jingyan1";
/// Entry row i, and every component in it, carries this tag plus i; category row i carries i.
constexpr int kFirstEntryTag = 100;
constexpr char kCategoryPicture[] = "ui_edit/res/big_picture/lingjiang/lingjiang{0%d}.png";

constexpr TextId kClaimed{TextFile::UtilExt, 217};

constexpr Rgb kDescriptionColor = 0x00FFFF;
constexpr engine::Point kPictureAnchor{0.65f, 0.5f};
constexpr int kPictureZOrder = 2;

// Gives text such as "3/10" for 3 of 10.
std::string share(uint32_t part, uint32_t whole) {
    return qv::stringFormat("{0%d}/{1%d}", int(part), int(whole));
}

/// The width of a bar `full` wide that shows `now` of `goal`, in 16 bits as the bar's size takes it: none
/// for a goal of 0.
uint16_t filledWidth(uint16_t full, uint32_t now, uint32_t goal) {
    if (goal == 0)
        return 0;
    // The product is taken in doubles, so it cannot overflow 32 bits, and the fraction is cut off:
    // a bar 200 wide at 30 of 40 gives 150, and at 1 of 3 gives 66.
    return uint16_t(uint64_t(double(full) * double(now) / double(goal)));
}

/// Where a template stands, in whole points: its rows go down from there.
engine::Point placeOf(const Layout& layout, const char* rowTemplate) {
    // A layout without the template gives the origin. The cut goes toward zero: 12.7 becomes 12,
    // and -3.5 becomes -3.
    const Layout::Component* row = layout.get(rowTemplate);
    return row ? engine::Point{std::trunc(row->getPositionX()), std::trunc(row->getPositionY())}
               : engine::Point{};
}

// A count of 0 is not written as a number: the count and the component beside it are hidden
// instead.
void showCount(LayoutView row, uint8_t canAward) {
    if (canAward != 0)
        return row.setNumber("sz1", canAward);
    row.hide("cj", "sz1");
}

} // namespace

JiangliUI* JiangliUI::node(int32_t preselectedRow, int32_t second) {
    return engine::create<JiangliUI>(preselectedRow, second);
}

JiangliUI::JiangliUI(int32_t preselectedRow, int32_t second)
    : preselectedRow_(preselectedRow), second_(second) {}

// Order matters here: the rows and the bar are set up and the reply handlers registered before the
// two requests at the end go out, since those replies draw into them.
bool JiangliUI::init() {
    if (!openLayout(kLayoutFile))
        return false;
    layout_.letTouchesThrough();
    layout_.setEnabled("totalcontainers", false);
    layout_.hide(kCategoryTemplate, kEntryTemplate);
    categoryRows_.attach(layout_, kCategories, kCategoryTemplate);
    categoryRows_.onTap(kCategoryButton, {this, &JiangliUI::choose});
    entryRows_.attach(layout_, kEntries, kEntryTemplate);
    entryRows_.tagFrom(kFirstEntryTag);
    entryRows_.onTap("lq", {this, &JiangliUI::claim});
    entryRows_.onTap("lq2", {this, &JiangliUI::askForPackage});
    entryRows_.onTap("3", {this, &JiangliUI::openDetail});
    if (auto* bar = layout_.get(kPointsBar)) {
        bar->setClipBounds(true);
        // The full width is kept from the layout before anything is drawn. ShowAchievent later
        // overwrites the bar's size, so reading the width from the bar then would shrink it
        // further with each update.
        barWidth_ = bar->getWidth();
        barHeight_ = bar->getHeigh();
    }
    layout_.onTap("22", {this, &JiangliUI::openRanking});

    replies_.on(msg::PKRewardReply, {this, &JiangliUI::HandlePKReward});
    replies_.on(msg::SUBRewardReply, {this, &JiangliUI::HandleSubReward});
    replies_.on(msg::GetRewardReply, {this, &JiangliUI::HandleGetReward});
    replies_.on(msg::UpdateResResponse, {this, &JiangliUI::HandleUpdateRes});
    replies_.onSuccess(msg::AchieventPointReply, {this, &JiangliUI::onPoints});
    // The server's own change of the points leaves any wait alone.
    replies_.on(msg::AchievementPointsChanged, [this](NetPackage& package) {
        if (package.getResult() != 0)
            return showRefusal(package);
        onPoints(package);
    });
    replies_.on(msg::AchieventRankReply, {this, &JiangliUI::onRanking});

    reqPKReward();
    SendHandler::achieventPoint();
    return true;
}

void JiangliUI::reqPKReward() {
    showNetWait();
    SendHandler::sendMessage(PKRewardRequest());
}

void JiangliUI::reqSubReward(uint32_t pkTypeId) {
    showNetWait();
    SUBRewardRequest request;
    request.setTypeId(pkTypeId);
    SendHandler::sendMessage(request);
}

void JiangliUI::reqGetReward(uint32_t pkTypeId, uint32_t subTypeId) {
    showNetWait();
    GetRewardRequset request;
    request.setPkTypeId(pkTypeId);
    request.setSubTypeId(subTypeId);
    SendHandler::sendMessage(request);
}

void JiangliUI::reqUpdateRes(uint32_t pkTypeId, uint32_t subTypeId) {
    showNetWait();
    UpdateResRequset request;
    request.setPkTypeId(pkTypeId);
    request.setSubTypeId(subTypeId);
    SendHandler::sendMessage(request);
}

// Gives 0 while no category is chosen, or when the chosen index lies beyond the list.
uint32_t JiangliUI::selectedTypeId() const {
    return selected_ && *selected_ < categories_.size() ? categories_[*selected_].pkTypeId : 0;
}

// Records the category and whether a claim caused the request before sending it. Calling
// reqSubReward directly would send a request without a record, and HandleSubReward would then pair
// answers with the wrong categories.
void JiangliUI::askEntries(uint32_t pkTypeId, bool afterClaim) {
    entriesAsked_.asked({pkTypeId, afterClaim});
    reqSubReward(pkTypeId);
}

// Finds the row of a category by its type id. The chosen row wins if it has that type; otherwise
// the first match counts, and a type that the list lacks gives nothing.
std::optional<size_t> JiangliUI::rowOfType(uint32_t pkTypeId) const {
    if (selected_ && selectedTypeId() == pkTypeId)
        return selected_;
    const auto found = std::ranges::find(categories_, pkTypeId, &_PKReward::pkTypeId);
    return found == categories_.end() ? std::nullopt : std::optional(size_t(found - categories_.begin()));
}

// Serves both the answer to the page's own request and the server's notice of a change. The value
// goes through a local, so a short body leaves the points shown before untouched.
void JiangliUI::onPoints(NetPackage& package) {
    const uint32_t points = package.popU32();
    if (package.truncated())
        return;
    points_ = points;
    pointsCame_ = true;
    ShowAchievent();
}

void JiangliUI::ShowAchievent() {
    layout_.setText("txt3", share(points_, totalPoints_));
    if (auto* bar = layout_.get(kPointsBar))
        bar->setSize(filledWidth(barWidth_, points_, totalPoints_), barHeight_);
}

void JiangliUI::HandlePKReward(NetPackage& package) {
    closeNetWait();
    PKRewardResponse reply(package.getResult() == 0);
    reply.read(package);
    if (!reply.success)
        return showError(reply.GetErrorMsg());
    if (package.truncated())
        return;
    // Reached only by a complete, accepted reply; a refused or short one leaves the earlier list
    // and total in place.
    categories_ = std::move(reply.categories);
    totalPoints_ = reply.getTotalPoint();
    ShowPKReward();
    // The points may have come before the total that they are shown against; before they come, there is
    // nothing to show.
    if (pointsCame_)
        ShowAchievent();
}

// Rebuilds the category rows from nothing. The choice is an index into the list, so it is dropped
// with the old list, and the number of claimable categories is counted anew.
void JiangliUI::ShowPKReward() {
    layout_.hide(kCategoryTemplate);
    claimableCategories_ = 0;
    selected_.reset();
    categoryRows_.clear();
    categoryRows_.setSpacing(placeOf(layout_, kCategoryTemplate));
    for (size_t index = 0; index < categories_.size(); ++index) {
        const _PKReward& category = categories_[index];
        const LayoutView row = categoryRows_.add();
        if (auto* button = row.get(kCategoryButton)) {
            const engine::Size size = button->getContentSize();
            auto* picture = upright(ui::UIContainer::containerWithImage(
                qv::stringFormat(kCategoryPicture, int(category.pictureId))));
            // The anchor puts the picture's 65% mark on the middle of the button: a picture 100
            // wide reaches 65 to the left of it and 35 to the right.
            picture->setAnchorPoint(kPictureAnchor);
            picture->setPosition({size.width / 2, size.height / 2});
            button->addChild(picture, kPictureZOrder);
        }
        // Counts categories, not rewards: one with five rewards to claim adds 1. HandleSubReward
        // counts down from here.
        if (category.canAwardNum != 0)
            ++claimableCategories_;
        showCount(row, category.canAwardNum);
        row.setText("sz2", share(category.overNum, category.totalNum));
    }
    categoryRows_.finish();
    // The preselected row counts from 1: 1 chooses index 0, while 0, a negative number or one
    // beyond the list chooses nothing. The test for 1 comes first, so a negative number never
    // reaches the unsigned comparison.
    if (preselectedRow_ >= 1 && size_t(preselectedRow_) <= categories_.size()) {
        selected_ = size_t(preselectedRow_ - 1);
        categoryRows_.checkOnly(*selected_, kCategoryButton);
        // A claim still pending from before the new list is dropped, so that it is not credited to
        // the entries asked for next.
        claimPending_.forget();
        askEntries(categories_[*selected_].pkTypeId);
    }
}

void JiangliUI::choose(size_t row) {
    if (row >= categories_.size())
        return;
    // The chosen row stays down, and is not asked for again.
    categoryRows_.checkOnly(row, kCategoryButton);
    if (selected_ == row)
        return;
    selected_ = row;
    // Used up by the next ShowSubReward, so a newly chosen category starts at the top.
    scrollToTop_ = true;
    askEntries(categories_[row].pkTypeId);
}

void JiangliUI::HandleSubReward(NetPackage& package) {
    closeNetWait();
    // Taken off before the early returns below: a refused or short answer uses up its record too,
    // or later answers would be matched to the wrong category.
    const std::optional<EntriesAsked> asked = entriesAsked_.answered();
    SUBRewardResponse reply(package.getResult() == 0);
    reply.read(package);
    if (!reply.success)
        return showError(reply.GetErrorMsg());
    if (package.truncated())
        return;
    // An answer counts as a claim's if it was asked for after one, or if it is of the claimed
    // category while that claim is still pending. The type is compared before take(), so with a
    // claim pending in category 3, an answer for category 5 leaves it pending. Without a record,
    // the pending claim alone decides.
    const bool afterClaim =
        asked ? asked->afterClaim || (asked->pkTypeId == claimedType_ && claimPending_.take())
              : claimPending_.take();
    // Entries that come late are of the category that they were asked for: its row takes their counts, and
    // only the chosen category's entries are shown.
    const std::optional<size_t> answered = asked ? rowOfType(asked->pkTypeId) : selected_;
    bool emptied = afterClaim && reply.getPkCanAwardNum() == 0;
    if (answered) {
        // A category already emptied, by a claim whose refresh came first, is not counted off twice.
        uint8_t& canAward = categories_[*answered].canAwardNum;
        emptied = emptied && canAward != 0;
        // Overwritten only after the old count was tested above. With an old count of 1 and a new
        // one of 0 the category is counted off; a second refresh finds 0 already there and does
        // not count it again.
        canAward = reply.getPkCanAwardNum();
        const LayoutView row = categoryRows_.row(*answered);
        showCount(row, reply.getPkCanAwardNum());
        row.setText("sz2", share(reply.getPkOverNum(), reply.getPkTotalNum()));
    }
    // The count goes down only for a category just emptied. With two claimable categories, the
    // first to be emptied leaves 1 and the ring stays; the second leaves 0, which clears the
    // stored flag and removes the ring.
    if (emptied && --claimableCategories_ < 1) {
        userData().setJiangLiInfo(false);
        if (MainUI* hud = MainUI::getInstance())
            hud->removeQuanQuanByParentTag(MainUI::kRewardButton);
    }
    // The counts above are updated even for a row that is not chosen; its entries stop here, as do
    // those of a category that the list lacks while another is chosen.
    if (answered != selected_)
        return;
    entries_ = std::move(reply.entries);
    // Remembers whose entries are on show. The choice changes at the tap, but the old entries stay
    // until the answer comes, so claims and package requests use this type rather than the chosen
    // one.
    entriesType_ = asked ? asked->pkTypeId : selectedTypeId();
    ShowSubReward();
}

void JiangliUI::ShowSubReward() {
    layout_.hide(kEntryTemplate);
    entryRows_.clear();
    entryRows_.setSpacing(placeOf(layout_, kEntryTemplate));
    // Scrolls up once per choice; a refresh after a claim finds the flag cleared and leaves the
    // scroll position alone.
    if (scrollToTop_) {
        entryRows_.scrollToTop();
        scrollToTop_ = false;
    }
    for (const _SUBReward& entry : entries_) {
        const LayoutView row = entryRows_.add();
        if (row.has("3"))
            showRewardSlot(row, "3", entry);
        row.setText("txt", entry.title);
        if (const auto* holder = row.get("txt1")) {
            TextShow* description = TextShow::node(holder->getWidth(), 0, qv::COLOR_BLACK);
            description->setText(entry.description, kDescriptionColor, qv::TextAnchor::Left);
            row.fill("txt1", description);
        }
        // Every component that depends on the state is hidden first, and each case shows its own,
        // so a state without a case shows none of them.
        row.hide("lq", "lq1", "lq2", "bj", "nk22");
        switch (entry.state) {
        case _SUBReward::kInProgress: {
            row.show("nk22");
            row.setText("txt3", share(entry.progressNow, entry.progressGoal), rgb::kRed);
            if (auto* bar = row.inside("jingyan").get("jingyan1")) {
                bar->setClipBounds(true);
                // The new row's bar still has its laid-out width, which serves as the full one:
                // 120 wide at 5 of 20 becomes 30.
                bar->setSize(filledWidth(bar->getWidth(), entry.progressNow, entry.progressGoal),
                             bar->getHeigh());
            }
            break;
        }
        case _SUBReward::kClaimable:
            row.show("lq");
            row.setEnabled("lq", true);
            break;
        case _SUBReward::kClaimed:
            row.show("bj");
            break;
        case _SUBReward::kNeedsPackage:
            row.show("lq2");
            break;
        }
        row.setNumber("12", entry.shownNumber);
    }
    entryRows_.finish();
}

void JiangliUI::claim(size_t row) {
    if (row >= entries_.size())
        return;
    // The claim is noted in two ways before it is sent: claimPending_ with claimedType_ covers
    // entries that arrive before the claim's answer, and claimsAsked_ tells that answer which
    // category it belongs to.
    claimPending_.start();
    claimedType_ = entriesType_;
    claimsAsked_.asked(entriesType_);
    scrollToTop_ = false;
    reqGetReward(entriesType_, entries_[row].subTypeId);
}

// Asks about the package that the entry needs. Nothing is claimed, so the claim records stay as
// they are.
void JiangliUI::askForPackage(size_t row) {
    if (row >= entries_.size())
        return;
    scrollToTop_ = false;
    reqUpdateRes(entriesType_, entries_[row].subTypeId);
}

void JiangliUI::openDetail(size_t row) {
    if (row < entries_.size())
        openScreen(ItemDetail::RewardItemInfoNode(entries_[row].itemId, entries_[row].itemKind));
}

void JiangliUI::HandleGetReward(NetPackage& package) {
    // Taken off whatever the result, so that a refused claim does not leave its record for the
    // next answer.
    const std::optional<uint32_t> claimed = claimsAsked_.answered();
    GetRewardResponse reply(package.getResult() == 0);
    reply.read(package);
    if (!reply.success) {
        closeNetWait();
        // Nothing was claimed: the next entries, of whichever category, must not count as a claim's and
        // take the ring off the reward button while rewards still wait.
        claimPending_.forget();
        return showError(reply.GetErrorMsg());
    }
    // The notice of success goes out through showError too.
    showError(kClaimed);
    // The wait goes on until the refreshed entries of the claimed category are in, whichever was chosen
    // since the claim; from now on only they count as the claim's.
    claimPending_.forget();
    // Marked as following a claim, so HandleSubReward may count the category off. If no record was
    // waiting, the category on show is refreshed.
    askEntries(claimed.value_or(entriesType_), true);
}

void JiangliUI::HandleUpdateRes(NetPackage& package) {
    closeNetWait();
    UpdateResResponse reply(package.getResult() == 0);
    reply.read(package);
    if (!reply.success)
        return showError(reply.GetErrorMsg());
    if (package.truncated())
        return;
    // Copied into the callback by value, because the reply is a local of this method and may be
    // gone when the callback runs.
    const int32_t level = reply.getResLv();
    boxes_.ask(reply.getResTip(), [this, level] { fetchPackage(level); });
}

// A level of 1 or more goes to the download scene if the current world reports that level as
// needed, and does nothing without a world. Level 0 goes there if the user data reports other
// resources still to download. A negative level does nothing.
void JiangliUI::fetchPackage(int32_t level) {
    if (level >= 1) {
        GameWorld* world = GameWorld::current();
        if (world && world->isNeedDownloadRes(level, false))
            MainController::getInstance()->changeToSlicedDownloadScene();
    } else if (level == 0) {
        if (userData().needToDownloadAllOthersRes() != 0)
            MainController::getInstance()->changeToSlicedDownloadScene();
    }
}

void JiangliUI::openRanking() {
    // A ranking that never came is asked for no more: the next board of that type is the pet cards'.
    rankingAsked_.start();
    showNetWait();
    SendHandler::achieventRank();
}

void JiangliUI::onRanking(NetPackage& package) {
    // Unasked for, it is the pet cards' leader board, and its wait is not this page's to close.
    if (!rankingAsked_.take())
        return;
    closeNetWait();
    if (!package.succeeded())
        return showRefusal(package);
    auto reply = std::make_unique<AchievementResponse>();
    // Read into a new object first, so a short body leaves the ranking kept from an earlier answer
    // in place.
    reply->read(package);
    if (package.truncated())
        return;
    // The ranking reads it while it builds itself; this page keeps it.
    ranking_ = std::move(reply);
    openScreen(AchievementRank::node(ranking_.get()));
}

} // namespace quivane
