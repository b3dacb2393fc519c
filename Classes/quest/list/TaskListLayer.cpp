/*
 * Keeps three things in step: the player's task list, the rows drawn from it and the detail of the
 * selected row. refreshList filters the missions into rowMissions_ and corrects selected_, and
 * changeSelectFocus has MissionDetail request the detail of that row. The answer comes back
 * through onRecivedDetailData, which fills the detail or, on a change of the list, runs both steps
 * again. selected_ is an index into rowMissions_, not into the task list, so the two must change
 * together.
 */
#include "Classes/quest/list/TaskListLayer.h"

#include "Classes/app/UserData.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/quest.h"
#include "Classes/quest/MissionMessages.h"
#include "Classes/quest/TaskListNotifify.h"
#include "Classes/quest/list/MissionPage.h"
#include "engine/base/Create.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

#include <algorithm>

namespace quivane {
namespace {

using namespace mission_page;

constexpr char kLayout[] = "renwu/ui_renwu.gui.xml";

constexpr TextId kReadyToHandIn{TextFile::TaskList, 57};

bool listed(const TaskListNotifyMission& mission) {
    switch (mission.missionType) {
    case MissionType::Daily:
    case MissionType::Hidden:
    case MissionType::SecondHidden:
        return false;
    default:
        return true;
    }
}

std::string rowText(const TaskListNotifyMission& mission) {
    // A mission on offer says so whatever its unfinished count is; for the others a count of zero
    // means ready to hand in. With a bracketValue of 12 and the name Wolves the row reads
    // [12]Wolves, followed straight by the status text.
    const TextId status = mission.state == MissionState::CanAccept ? kOnOffer
                          : mission.unfinished != 0                ? kUnderWay
                                                                   : kReadyToHandIn;
    return qv::stringFormat("[{0%d}]{1%s}{2%s}", int(mission.bracketValue), mission.name, text(status));
}

} // namespace

TaskListLayer* TaskListLayer::node(int16_t) {
    return engine::create<TaskListLayer>();
}

TaskListLayer* TaskListLayer::getInstance() {
    return openInstance();
}

bool TaskListLayer::init() {
    if (!openLayout(kLayout))
        return false;
    layout_.letTouchesThrough();
    layout_.setEnabled("totalcontainers", false);
    // Taken once, before showDetail first moves the frame. Later moves start from this value, so
    // they do not add up.
    detailBaseY_ = layout_.get(kDetailFrame) ? layout_.get(kDetailFrame)->getPositionY() : 0;
    rows_.attach(layout_, "libiao", "1");
    // The layout's own row is the first, and a shorter list hides the rows that it leaves over.
    rows_.keepRows();
    rows_.onTap(kRowToggle, [this](size_t index) { changeSelectFocus(index); });
    wireDetailButtons(layout_, boxes_, detail_, [this](uint32_t id) {
        return std::ranges::any_of(rowMissions_,
                                   [id](const auto& mission) { return mission->missionId == id; });
    });
    // The detail hears the server's change notices, also for a list that opens without a mission.
    detail_ = std::make_unique<MissionDetail>(*this, *this);

    const TaskListNotifify* tasks = userData().getTaskList(false);
    // A page without missions still opens: a later change of the list runs refreshList, which then
    // selects the first row.
    if (!tasks || tasks->missionCount == 0 || tasks->missions.empty()) {
        hideDetail();
        return true;
    }
    refreshList();
    // The task list may hold nothing but daily and hidden missions, and then refreshList leaves no
    // selection.
    if (selected_)
        changeSelectFocus(selected_);
    else
        hideDetail();
    return true;
}

void TaskListLayer::hideDetail() {
    layout_.hide(kDetailArea, kActionButton, kAbandonButton);
}

void TaskListLayer::refreshList() {
    rowMissions_.clear();
    if (const TaskListNotifify* tasks = userData().getTaskList(false)) {
        for (const auto& mission : tasks->missions) {
            if (listed(*mission))
                rowMissions_.push_back(mission);
        }
    }
    rows_.show(rowMissions_, [this](LayoutView row, const engine::Ref<TaskListNotifyMission>& mission) {
        row.root()->setTag(int(rows_.size() - 1));
        row.setText(kRowLabel, rowText(*mission));
        if (auto* toggle = row.get<ui::UEPToggleButton>(kRowToggle)) {
            toggle->setSelectedTouchInvalid(true);
            // The toggle gets a bare pointer; the Ref in rowMissions_ holds the mission while the
            // row lists it.
            toggle->setUserData(mission.get());
        }
    });
    // The selection keeps its index, not its mission: with 3 rows left, index 4 becomes 2, while
    // index 1 stays 1 even if another mission stands there now.
    if (rowMissions_.empty())
        selected_.reset();
    else if (!selected_)
        selected_ = 0;
    else if (*selected_ >= rowMissions_.size())
        selected_ = rowMissions_.size() - 1;
    // SIZE_MAX stands for no selection, as no row has that index.
    rows_.checkOnly(selected_.value_or(SIZE_MAX), kRowToggle);
    if (rowMissions_.empty())
        hideDetail();
}

void TaskListLayer::changeSelectFocus(Row row) {
    ui::UEEditDecode::getInstance()->setCurSurface(layout_.surface());
    if (!detail_)
        detail_ = std::make_unique<MissionDetail>(*this, *this);
    // An index past the rows clears the selection just as an empty one does, so rowMissions_ is
    // indexed below with a checked value.
    selected_ = row && *row < rowMissions_.size() ? row : std::nullopt;
    rows_.checkOnly(selected_.value_or(SIZE_MAX), kRowToggle);
    if (!selected_)
        return;
    const TaskListNotifyMission* mission = rowMissions_[*selected_].get();
    const TaskListNotifify* tasks = userData().getTaskList(false);
    // The rows may be older than the task list, so a mission that has left it is not asked about.
    if (tasks && tasks->isMissionExist(mission))
        detail_->newRequest(layout_.get(kActionButton), mission, false);
}

void TaskListLayer::onRecivedDetailData(MessageType type, uint16_t result, const Response* response) {
    if (result != 0)
        return;
    // Hidden first, and shown again only by a detail that allows it, so the button does not carry
    // over from the mission shown before.
    layout_.hide(kAbandonButton);
    if (type == msg::TaskListReply || type == msg::MissionsChanged) {
        // The rows are rebuilt first, because changeSelectFocus checks the selection against them
        // before it asks for the detail anew.
        refreshList();
        return changeSelectFocus(selected_);
    }
    bool canAbandon = false;
    const MissionDetailCom* detail = missionDetailOf(response, &canAbandon);
    if (!detail)
        return;
    // A detail asked for before the list emptied belongs to no row: nothing offers to abandon it.
    layout_.setVisible(kAbandonButton, canAbandon && selected_.has_value());
    showDetail(*detail);
}

void TaskListLayer::showDetail(const MissionDetailCom& detail) {
    // A detail asked for before the list emptied belongs to no row: the description stays hidden.
    if (selected_)
        layout_.show(kDetailArea);
    // With a base of 300, a mission without rewards puts the frame at 189, and the next one with
    // rewards puts it back at 300.
    if (Layout::Component* frame = layout_.get(kDetailFrame))
        frame->setPositionY(detail.rewards.empty() ? detailBaseY_ - kNoRewardsRise : detailBaseY_);
    detail_->fillDataToDetail(detail, layout_, kWidgets);
    layout_.setEnabled(kActionButton, true);
    // Done last, once the frame has its place and the new text is filled in.
    if (qv::UIScrollView* view = layout_.scrollView(kDetailArea))
        view->resetBounds();
}
} // namespace quivane
