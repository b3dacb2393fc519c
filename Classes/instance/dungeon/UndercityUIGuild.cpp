// The guild dungeon mode of the dungeon screen.

#include "Classes/app/UserData.h"
#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/instance/dungeon/UndercityUI.h"
#include "Classes/instance/dungeon/guild/LegionUndercityRankUI.h"
#include "Classes/instance/dungeon/guild/LegionUndercitySet.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/uiedit/controls/UEPFileNode.h"
#include "quivanelab/uiedit/controls/UEPImageBox.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "quivanelab/uiedit/widget/UIBaseList.h"

namespace quivane {
namespace {

// Follows the upper end of a dungeon's range in "tx5a".
constexpr TextId kRangeSuffix{TextFile::Menu, 132};
constexpr TextId kSettingsSaved{TextFile::Menu, 236};
constexpr TextId kNoGuild{TextFile::Menu, 237};

// Component that buildGuildList copies once for each guild dungeon.
constexpr char kRowTemplate[] = "1";

/// The guild view's own components; the normal view's are hidden while it shows.
constexpr const char* kGuildView[] = {"innerframea", "button1a", "button2a", "yaoqinganiua", "shezhibut"};
constexpr const char* kNormalView[] = {"innerframe", "button1", "button2"};
// Hidden each time the guild view is shown; showLegionUndercityUI(false) does not bring them back.
constexpr const char* kHiddenInGuildView[] = {"button3", "button"};

/// The first image box without a name, in the layout's order; the guild view hides it too.
engine::Node* firstUnnamedImageBox(const engine::Node& parent) {
    for (engine::Node* child : parent.getChildren()) {
        if (const auto* box = dynamic_cast<const ui::UEPImageBox*>(child); box && box->getName().empty())
            return child;
        // The search goes depth first: an unnamed box nested in an earlier child is found before
        // one that is a later child. A named box does not end it, since its own children are
        // searched too.
        if (engine::Node* found = firstUnnamedImageBox(*child))
            return found;
    }
    return nullptr;
}

} // namespace

// Without a guild nothing is requested, and listMode_ still names the list that was on show, so
// the tab marking is refreshed from there.
void UndercityUI::openGuildTab() {
    if (userData().legionName.empty()) {
        showError(kNoGuild);
        return markCurrentTab();
    }
    getLegionUnderCityInfo();
}

// Also called after a settings change. listMode_ stays as it is here and turns to kGuildList in
// onGuildList, once a good answer has come.
void UndercityUI::getLegionUnderCityInfo() {
    SendHandler::reqLegionUnderCityList();
    waitClosingOnTimeOut();
    updateButton(kGuildList);
}

// The reply is read into a local first, so a truncated or refused answer leaves guild_, listMode_
// and the rows shown as they were.
void UndercityUI::onGuildList(NetPackage& package) {
    auto reply = std::make_unique<LegionUnderCityResponse>(package.succeeded());
    reply->read(package);
    if (package.truncated())
        return;
    if (!reply->success)
        return showError(reply->GetErrorMsg());
    // This frees the previous reply, and the guild rows were built from pointers into its cities.
    // They have to be replaced before they are used again, which the call below does through
    // buildGuildList.
    guild_ = std::move(reply);
    listMode_ = kGuildList;
    showLegionUndercityUI(true);
}

// The layout may lack some of the named components, so each one is looked up before it is touched.
// Without a surface nothing changes, not even guildView_.
void UndercityUI::showLegionUndercityUI(bool show) {
    if (!layout_.surface())
        return;
    for (const char* name : kGuildView) {
        if (layout_.has(name))
            layout_.setVisible(name, show);
    }
    for (const char* name : kNormalView) {
        if (layout_.has(name))
            layout_.setVisible(name, !show);
    }
    if (show) {
        for (const char* name : kHiddenInGuildView) {
            if (layout_.has(name))
                layout_.hide(name);
        }
        if (engine::Node* unnamed = firstUnnamedImageBox(*layout_.surface()))
            unnamed->setVisible(false);
    }
    guildView_ = show;
    if (show)
        buildGuildList();
}

// The old list goes and the power is updated before the count is tested, so a guild without
// dungeons still shows its power, over an empty scroll pane.
void UndercityUI::buildGuildList() {
    if (!guild_)
        return;
    removeList();
    updatehHealth(guild_->getCurrPower(), guild_->getMaxPower());
    if (guild_->getCityCount() < 1)
        return;
    ui::UIBaseList* rows = makeList();
    for (size_t i = 0; i < guild_->cities.size(); ++i) {
        if (auto* copy = layout_.copy(kRowTemplate, int(i))) {
            copy->setVisible(true);
            // The row gets the address of the element inside guild_, so the cities vector must not
            // be resized while the rows exist.
            rows->addLineNode(LegionUndercityItem::node(&guild_->cities[i],
                                                        dynamic_cast<ui::UEPFileNode*>(copy), this, int(i)));
        }
    }
    // The selection outlives a rebuild, so a refresh returns to the same dungeon. If the list has
    // become shorter it falls back to the first: selection 3 with three dungeons left becomes 0.
    if (guildSelection_ >= guild_->cities.size())
        guildSelection_ = 0;
    showList(rows, guildSelection_, 0);
}

// Remembers the index for the next buildGuildList. A null record leaves the details of the earlier
// dungeon in place.
void UndercityUI::updateLegionUndercityInfo(const LegionUnderCityInfo* record, int index) {
    if (!layout_.surface() || !record)
        return;
    guildSelection_ = uint32_t(index);
    showPicture(record->pictureId);
    // showLegionUndercityUI has just shown this button with the rest of the guild view. Selecting
    // a row comes later and hides it again where canEdit is not set, so that order matters.
    layout_.setVisible("shezhibut", record->canEdit);
    const auto setOptional = [this](const char* name, const std::string& words) {
        if (layout_.has(name))
            layout_.setText(name, words);
    };
    // Both parts are padded to two digits: hour 9 and minute 5 give "09:05".
    setOptional("tx2a", qv::stringFormat("{0%02d}:{1%02d}", record->openHour, record->openMinute));
    const auto stars = numbered("", 1, int(LegionUnderCityInfo::kMaxStars));
    // With stars at 3, k runs over 0, 1 and 2 for "1a" to "3a", which are shown, and the higher
    // ones are hidden. The count is taken as signed, so a negative one hides them all.
    for (size_t k = 0; k < stars.size(); ++k) {
        const std::string name = stars[k] + "a";
        if (layout_.has(name))
            layout_.setVisible(name, int64_t(k) < int64_t(int32_t(record->stars)));
    }
    setOptional("tx3a", qv::stringFormat("{0%d}/{1%d}", record->done, record->total));
    setOptional("tx5a", qv::stringFormat("{0%d}-{1%d}{2%s}", record->rangeLow, record->rangeHigh,
                                         text(kRangeSuffix)));
    setOptional("tx6a", std::to_string(record->shownNumber));
}

// rows_ holds normal or guild rows, so the row's type is tested: null comes back when nothing is
// selected or the list shown is not the guild's.
const LegionUnderCityInfo* UndercityUI::selectedGuildCity() const {
    const LegionUndercityItem* row = selectedItem<LegionUndercityItem>();
    return row ? row->getLegionUndercityInfo() : nullptr;
}

void UndercityUI::showGuildHelp() {
    // The help is the server's own text, shown as it was sent.
    if (const LegionUnderCityInfo* record = selectedGuildCity())
        showNoticeBox(record->help, "bf_help");
}

// The id comes from the selected row, not from guildSelection_; with no guild row selected nothing
// is sent and no wait starts.
void UndercityUI::enterGuildDungeon() {
    if (const LegionUnderCityInfo* record = selectedGuildCity()) {
        SendHandler::reqEnterLegionUnderCity(int32_t(record->id));
        waitClosingOnTimeOut();
    }
}

void UndercityUI::askGuildRanking() {
    SendHandler::reqLegionUnderCityRank();
    waitClosingOnTimeOut();
}

void UndercityUI::askGuildSettings() {
    SendHandler::reqGetSetLegionUndercityInfo();
    waitClosingOnTimeOut();
}

// The reply is reference counted because the settings screen keeps it after this handler has
// returned.
void UndercityUI::onGuildSettings(NetPackage& package) {
    auto reply = engine::makeRef<LegionUndercitySetInfoRespose>(package.succeeded());
    reply->read(package);
    if (package.truncated())
        return;
    if (!reply->success)
        return showError(reply->GetErrorMsg());
    openScreenAbove(*this, LegionUndercitySet::node(reply, 0));
}

// The settings screen closes as soon as it has sent its request, so both a refusal and the success
// message appear here. The list is requested again because the details shown still come from the
// old reply.
void UndercityUI::onGuildSettingsSaved(NetPackage& package) {
    if (!package.succeeded())
        return showRefusal(package);
    getLegionUnderCityInfo();
    showError(kSettingsSaved);
}

// The ranking screen shares ownership of the reply, as the settings screen does with its own.
void UndercityUI::onGuildRanking(NetPackage& package) {
    auto reply = engine::makeRef<LegionUndercityRankResponse>(package.succeeded());
    reply->read(package);
    if (package.truncated())
        return;
    if (!reply->success)
        return showError(reply->GetErrorMsg());
    openScreenAbove(*this, LegionUndercityRankUI::node(reply));
}

} // namespace quivane
