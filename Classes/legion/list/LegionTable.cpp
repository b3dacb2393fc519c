/*
 * Pages through the guild list: it requests a page, caches the records of the reply by page number
 * and builds the rows from that cache. The pager holds the page in sight, and a row's tag leads
 * back to its page and its record, so building and touching rows both depend on the same
 * numbering. A touch opens either the player's own guild frame or the join dialog, as a child of
 * the list. The dialog reports a successful join through `changeStatus`, which marks the row as
 * applied for or closes the screens.
 */
#include "Classes/legion/list/LegionTable.h"

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/legion/LegionHelp.h"
#include "Classes/legion/LegionManager.h"
#include "Classes/legion/LegionMessages.h"
#include "Classes/legion/LegionNotifyCenter.h"
#include "Classes/legion/frame/LegionGetInfo.h"
#include "Classes/legion/list/LegionJoin.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/reward/hub/GetRewardMainUI.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/uiedit/controls/UEPCanvas.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/widget/UIScrollViewExt.h"

namespace quivane {
namespace {

constexpr char kPane[] = "nrk";
constexpr char kTemplate[] = "li";
constexpr TextId kJoinsAtOnceText{TextFile::UtilExt, 245};
constexpr TextId kByApplicationText{TextFile::UtilExt, 244};
constexpr TextId kAppliedText{TextFile::UtilExt, 246};
constexpr TextId kJoinedBroadcast{TextFile::Warning, 522};
/// Guild text.
constexpr int kApplicationSentText = 110;
constexpr int kPageCanvasTag = 100;

// These colour the member count and the two joining requirements, so a full guild shows its count
// in the unmet colour.
constexpr Rgb kMet = rgb::kGreen;
constexpr Rgb kUnmet = rgb::kRed;
constexpr Rgb kByApplicationColour = 0x00CCCC;

/// A row's label in its colour, drawn with a black edge whatever edge its layout gives it.
void paint(LayoutView row, std::string_view name, const std::string& words, Rgb colour) {
    row.setText(name, words, colour);
    auto* label = row.find<qv_uiedit::UELabel>(name);
    if (engine::LabelTTF* text = label ? label->getLabel() : nullptr)
        text->setColorCBG(colour, rgb::kBlack);
}

/// The records of a page that stands on a canvas of its own, kept on that canvas.
struct PageRecords : engine::Node {
    std::vector<TE> records;
};

struct JoinStateLook {
    TextId text;
    Rgb colour;
};

/// How a row shows a guild's join state; a state past the table shows nothing.
constexpr JoinStateLook kJoinStates[] = {
    {kJoinsAtOnceText, rgb::kGreen},
    {kByApplicationText, kByApplicationColour},
    {kAppliedText, rgb::kYellow},
};

} // namespace

LegionTable* LegionTable::node(const UnitId* npc, LegionNotifyCenter* centre) {
    LegionTable* list = engine::create<LegionTable>(npc, centre);
    if (!list)
        return nullptr;
    // The destructor takes the list out again, so a centre that is given must outlive the list.
    if (centre)
        centre->LNCaddListener(list);
    openScreen(list);
    // Asked once the list is open, since `init` has by then registered the handler of the reply.
    list->TablePage(1);
    return list;
}

LegionTable::LegionTable(const UnitId* npc, LegionNotifyCenter* centre) : centre_(centre) {
    if (npc)
        npc_ = *npc;
}

LegionTable::~LegionTable() {
    // The reward hub, where there is one, gets its closing event whenever the list goes, however
    // it was closed.
    if (GetRewardMainUI* hub = GetRewardMainUI::getInstance())
        hub->setClosedEvent();
    pages_.clear();
    if (centre_)
        centre_->LNCremoveListener(this);
}

bool LegionTable::init() {
    if (!openLayout(kLayout, Presentation::FullScreen))
        return false;
    // The page is read when a callback runs, not when it is attached, so each call starts from the
    // page then in sight.
    pager_.attach(
        layout_, kPane, kTemplate, [this] { TablePage(currentPage() - 1); },
        [this] { TablePage(currentPage() + 1); });
    layout_.onTap("but1", [this] { scrollPage(false); });
    layout_.onTap("but2", [this] { scrollPage(true); });
    layout_.onTap(LegionPager::kRowToggle, {this, &LegionTable::onRowTouched});
    replies_.on(msg::LTableReply, {this, &LegionTable::HandleTablePage});
    return true;
}

// One kind of news closes the list, whatever its value; the rest is ignored.
void LegionTable::onUIHandler(_LegionUIType type, int) {
    if (type == LUT_MEMBERSHIP_3)
        setClosedEvent();
}

// Pages.

void LegionTable::TablePage(int page) {
    // The wait stays up until HandleTablePage takes it down.
    showNetWait();
    LTableRequest request(uint16_t(page), uint8_t(LegionPager::kPageSize));
    request.npcId = npc_.value_or(UnitId());
    SendHandler::sendMessage(request);
}

void LegionTable::HandleTablePage(NetPackage& package) {
    // Comes before the checks, so that a refused or truncated reply also ends the wait.
    closeNetWait();
    LTableResponse reply(package.getResult() == 0);
    reply.read(package);
    // Nothing is stored before this point, so a bad reply leaves the cache, the totals and the
    // rows as they were.
    if (package.truncated() || !reply.isSuccess())
        return;
    totalPages_ = reply.pageCount;
    ownValue_ = int32_t(reply.ownValue);
    // An empty page updates the page count and the player's own value above, but keeps the rows
    // already shown and is not cached.
    if (reply.legions.empty())
        return;
    // A page has room for fifty rows; what a reply carries past them is not shown.
    if (reply.legions.size() > LegionPager::kPageSize)
        reply.legions.resize(LegionPager::kPageSize);
    // Rows point at these records. A map leaves its other entries in place when one is added, so a
    // new page does not move the records of the pages cached before it.
    pages_[reply.pageNumber] = std::move(reply.legions);
    ShowPageEx(reply.pageNumber);
}

const std::vector<TE>* LegionTable::cachedPage(int page) const {
    const auto found = pages_.find(page);
    return found != pages_.end() ? &found->second : nullptr;
}

void LegionTable::ShowPageEx(int page) {
    const std::vector<TE>* records = cachedPage(page);
    if (!records)
        return;
    const engine::Size size = layout_.sizeOf(kTemplate);
    // The pager picks each row's tag and height on the pane; the tag alone gives the index of the
    // record, so records must stay in the order of the reply.
    pager_.build(page, totalPages_, records->size(), [&](int tag, float y) {
        return CreateLegionItem(tag, size, y, &(*records)[LegionPager::indexOfTag(tag)]);
    });
}

Layout::Component* LegionTable::CreateLegionItem(int tag, engine::Size, float y, const TE* record) {
    Layout::Component* row = record ? layout_.copy(kTemplate, tag) : nullptr;
    if (!row)
        return nullptr;
    row->setTag(tag);
    row->setPosition(0, y);
    // The toggle carries a pointer and not a copy, so the record must live as long as the row: in
    // `pages_` for the pager's rows, in PageRecords for those of a separate canvas.
    if (Layout::Component* toggle = LegionPager::armToggle(row, tag))
        toggle->setUserData(record);
    fillRow(row, *record);
    return row;
}

void LegionTable::fillRow(LayoutView row, const TE& record) const {
    paint(row, "1", record.name, rgb::kWhite);
    paint(row, "2", record.secondName, rgb::kWhite);
    paint(row, "3", std::to_string(record.level), rgb::kWhite);
    // The last free place still counts as met: 49/50 is shown in green and 50/50 in red.
    paint(row, "4", qv::stringFormat("{0%d}/{1%d}", record.memberCount, record.memberLimit),
          record.memberCount < record.memberLimit ? kMet : kUnmet);
    // A player exactly at the required level meets it, and the same holds for the second
    // requirement below.
    paint(row, "7", std::to_string(record.requiredLevel),
          playerLevel() < record.requiredLevel ? kUnmet : kMet);
    paint(row, "8", std::to_string(record.secondRequirement),
          ownValue_ < record.secondRequirement ? kUnmet : kMet);
    // The state comes from the server and serves as an index, so it is checked first: 1 gives the
    // by-application look, while 3 is past the table and leaves the label blank.
    if (record.joinState < std::size(kJoinStates)) {
        const JoinStateLook& look = kJoinStates[record.joinState];
        paint(row, "9", text(look.text), look.colour);
    } else {
        row.setText("9", "");
    }
    LegionPager::smoothLabels(row);
}

// Moves the view within the rows already built and sends no request, unlike TablePage, which
// fetches another page.
void LegionTable::scrollPage(bool forward) {
    if (ui::UIScrollViewExt* view = pager_.view()) {
        if (forward)
            view->setNextPage(qv::ScrollAxis::Vertical, true);
        else
            view->setPrePage(qv::ScrollAxis::Vertical, true);
    }
}

void LegionTable::ViewPageComCallBack(engine::Node*) {
    ui::UIScrollViewExt* view = pager_.view();
    if (!view)
        return;
    const int index = view->getPageIndex(qv::ScrollAxis::Vertical);
    ShowPageEx(index + 2);
    if (pageLabel_)
        LayoutView(pageLabel_->getParent()).setText(pageLabel_->getName(), std::to_string(index + 1));
}

engine::Node* LegionTable::GetPageNode(int page, std::vector<TE> records) {
    layout_.hide(kTemplate);
    const engine::Size pane = layout_.sizeOf(kPane);
    const float rowWidth = pane.width - 60;
    // Five rows fill the height of the pane.
    const float rowHeight = pane.height / 5;
    auto* canvas = engine::create<ui::UEPCanvas>();
    auto* kept = engine::create<PageRecords>();
    if (!canvas || !kept)
        return nullptr;
    // The rows' toggles carry their records, which live as long as the canvas does.
    kept->records = std::move(records);
    canvas->addChild(kept);
    canvas->setTag(kPageCanvasTag);
    // Canvases stack downwards by one pane height each: with a pane 480 high, page 1 lies at 0 and
    // page 2 at 480.
    canvas->setPosition(0, pane.height * float(page - 1));
    canvas->setContentSize(
        {float(uint16_t(rowWidth)), float(uint16_t(rowHeight * float(kept->records.size())))});
    float y = 0;
    for (size_t index = 0; index < kept->records.size(); ++index) {
        Layout::Component* row = CreateLegionItem(LegionPager::rowTag(page, index), {rowWidth, rowHeight}, y,
                                                  &kept->records[index]);
        if (!row)
            break;
        canvas->addChild(row);
        // Rounded down so that each row starts on a whole unit. With a pane 482 high a row takes
        // 96.4, and the rows start at 0, 96, 192 and 288.
        y = std::floor(y + rowHeight);
    }
    return canvas;
}

void LegionTable::LookInfo() {
    LLookRequest request;
    SendHandler::sendMessage(request);
}

// Rows.

void LegionTable::onRowTouched(Layout::Component& toggle) {
    const int tag = toggle.getTag();
    const std::vector<TE>* records = cachedPage(LegionPager::pageOfTag(tag));
    const size_t index = LegionPager::indexOfTag(tag);
    // The tag may name a page that is not cached or a row beyond its records; such a touch does
    // nothing.
    if (!records || index >= records->size())
        return;
    pager_.select(toggle);
    const TE record = (*records)[index];
    const UserData* user = MainController::userData.get();
    // With no user data, or for a player without a guild, each row leads to the join dialog.
    if (user && user->legionId && user->legionId->equalsId(&record.guildId)) {
        if (LegionGetInfo* frame = LegionGetInfo::node(GIT_LIST, centre_))
            addChild(frame);
        return;
    }
    if (LegionJoin* dialog = LegionJoin::node(npc_ ? &*npc_ : nullptr, record.guildId)) {
        addChild(dialog);
        dialog->setChangStateListener(this);
    }
}

void LegionTable::changeStatus(const UnitId& guild) {
    const TE* joined = nullptr;
    // Searches each cached page and not just the one in sight, as the player may have turned the
    // page before the answer came.
    for (const auto& [page, records] : pages_) {
        const auto found = std::ranges::find(records, guild, &TE::guildId);
        if (found != records.end()) {
            joined = &*found;
            break;
        }
    }
    if (!joined)
        return;
    const TE& record = *joined;
    // Here success means only that the application was sent, so the list stays open and tells the
    // player so.
    if (record.joinState == kJoinsByApplication) {
        showError(LegionHelp::LHGetText(kApplicationSentText));
        // The label changes only if the guild is on the page in sight. The position of the record
        // in that page is also the position of its row.
        if (const auto shown = pages_.find(pager_.page()); shown != pages_.end()) {
            const auto row = std::ranges::find(shown->second, guild, &TE::guildId);
            if (row != shown->second.end())
                paint(pager_.row(size_t(row - shown->second.begin())), "9", text(kAppliedText), rgb::kYellow);
        }
        return;
    }
    // Copied before the screens close: `record` refers into `pages_`, which goes when the list is
    // destroyed, and from here on no member of the list is used.
    const std::string name = record.name;
    closeScreens();
    const std::string broadcast = text(kJoinedBroadcast, name);
    if (!broadcast.empty()) {
        if (GameMenu* menu = GameMenu::current())
            menu->postMessage(broadcast);
    }
    LegionManager::Intance()->LM_LegionInfo();
}

} // namespace quivane
