/*
 * Fills the manor tab from two exchanges with the server. init wires the layout and both reply
 * handlers and sends the first list request; HandleLookManors keeps the figures and buildings, and
 * ShowPage lays them out. A tap on a row's button sends an upgrade request, and its success sends
 * the list request again, so the page shows what the server holds and changes nothing by itself.
 * Both requests open the net wait through ask, and both handlers close it at their end, after a
 * refusal too.
 */
#include "Classes/legion/manor/LegionManor.h"

#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/legion/frame/LegionGetInfo.h"
#include "Classes/legion/mission/LegionMission.h"
#include "Classes/legion/skill/LegionWorkRow.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "engine/base/Create.h"

#include "quivanelab/ui/UIScrollView.h"
#include <cmath>

namespace quivane {
namespace {

// Paired by position with figures_: the first figure goes to "mc1", the third to "jf1". ShowPage
// runs over this list, so it must not grow longer than the three figures kept.
constexpr const char* kFigureLabels[] = {"mc1", "my1", "jf1"};
constexpr char kTemplate[] = "1";

void ask(const Request& request) {
    showNetWait();
    SendHandler::sendMessage(request);
}

} // namespace

LegionManor* LegionManor::node(LegionGetInfo* frame, LegionNotifyCenter*) {
    return engine::create<LegionManor>(frame);
}

LegionManor::LegionManor(LegionGetInfo* frame) : frame_(frame) {}

bool LegionManor::init() {
    if (!ui::UIComponent::init() || !layout_.open(*this, kLayout))
        return false;
    layout_.hideWorld();
    layout_.letTouchesThrough();
    layout_.setEnabled("totalcontainers", false);
    // The manor has no fourth figure.
    layout_.hide("grgx", "grgx1");
    layout_.onTap("close", [this] {
        if (frame_)
            frame_->QuitInfo();
    });
    layout_.hide(kTemplate);
    rows_.attach(layout_, "nrk", kTemplate);
    // The list scrolls up and down only, as the guild's skills do, whatever the layout gives its pane.
    if (qv::UIScrollView* view = rows_.scrollView())
        view->setEnableScrollX(false);
    rows_.onTap(LegionWorkRow::kBuilding.touchName, {this, &LegionManor::onUpgradeTap});
    // Both handlers stand before the first request goes out, so its reply finds one however soon
    // it comes.
    replies_.on(msg::LLookDemesneReply, {this, &LegionManor::HandleLookManors});
    replies_.on(msg::LUpdateDemesneReply, {this, &LegionManor::HandlerUpdateManor});
    LookManors();
    return true;
}

void LegionManor::LookManors() {
    ask(LLookDemesneRequest());
}

void LegionManor::UpdateManor(int id) {
    ask(LUpdateDemesneRequest(id));
}

// A row without the button, or a button without a record, sends nothing.
void LegionManor::onUpgradeTap(size_t row) {
    // The button carries its building's record, which lives as long as its row.
    const Layout::Component* button = rows_.row(row).get(LegionWorkRow::kBuilding.touchName);
    if (const auto* building = button ? static_cast<const _ResSkillInfo*>(button->getUserData()) : nullptr)
        UpdateManor(building->id);
}

// A refused or truncated reply leaves the figures and rows as they were; a refusal also shows the
// server's words.
void LegionManor::HandleLookManors(NetPackage& package) {
    LLookDemesneResponse reply(package.getResult() == 0);
    reply.read(package);
    if (!reply.isSuccess()) {
        showError(reply.GetErrorMsg());
    } else if (!package.truncated()) {
        figures_ = reply.figures;
        buildings_ = std::move(reply.buildings);
        ShowPage();
    }
    closeNetWait();
}

void LegionManor::ShowPage() {
    for (size_t figure = 0; figure < std::size(kFigureLabels); ++figure)
        layout_.setNumber(kFigureLabels[figure], figures_[figure]);
    rows_.clear();
    rows_.scrollToTop();
    // The rows lie on whole points: the offset drops its fraction after each template height.
    const engine::Size templateSize = layout_.sizeOf(kTemplate);
    float offset = 0;
    int tag = LegionWorkRow::kFirstRowTag;
    for (const auto& building : buildings_) {
        CreateLegionItem(tag++, templateSize, offset, building);
        // With a template 62.5 high the rows lie at 0, 62 and 124: the half point is dropped at
        // each step and does not add up.
        offset = std::trunc(offset + templateSize.height);
    }
    rows_.finish();
}

// The template's size is not used here, since the caller has already worked out the offset. The
// copy is filled before it joins the list, and a row is placed only if the list returned one.
LayoutView LegionManor::CreateLegionItem(int tag, engine::Size, float offset,
                                         const _DemesneInfoStu& building) {
    Layout::Component* copy = rows_.copyNext(tag);
    if (copy)
        LegionWorkRow::kBuilding.fill(copy, building);
    LayoutView row = rows_.add(copy);
    if (row)
        row.root()->setPosition(0, offset);
    return row;
}

// The new count goes to the player's record whether or not the missions page exists; the page is
// told only if it does.
void LegionManor::HandlerUpdateManor(NetPackage& package) {
    LUpdateDemesneResponse reply(package.getResult() == 0);
    reply.read(package);
    if (!reply.isSuccess()) {
        showError(reply.GetErrorMsg());
    } else if (!package.truncated()) {
        userData().setlegionRewardCanPublishCount(reply.rewardPublishCount);
        if (LegionMission* missions = LegionMission::getInstance())
            missions->setLegionRewardCanPublishCount(reply.rewardPublishCount);
        LookManors();
    }
    // Also ends the wait of the request just sent: the list comes without it.
    closeNetWait();
}

} // namespace quivane
