#include "Classes/legion/mission/LegionMission.h"

#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/legion/LegionAffairsMessages.h"
#include "Classes/legion/frame/LegionGetInfo.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/quest.h"
#include "Classes/quest/MissionMessages.h"
#include "Classes/quest/TaskListNotifyMission.h"
#include "Classes/quest/list/MissionPage.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

#include <algorithm>

namespace quivane {
namespace {

constexpr char kRowTemplate[] = "1";

using namespace mission_page;

constexpr TextId kDone{TextFile::TaskList, 85};
constexpr TextId kLevelTooLow{TextFile::TaskList, 87};
constexpr TextId kGuildKind{TextFile::TaskList, 83};
constexpr TextId kRewardKind{TextFile::TaskList, 84};

/// What the detail fills. The guild's detail shows the fourth amount where the quest list shows the second,
/// and no second.
constexpr MissionDetailWidgets kGuildWidgets{.conditionLabel = "miaoshu",
                                             .rewardSlot1 = "jl1",
                                             .rewardSlot2 = "jl2",
                                             .amount1Icon = "jl4",
                                             .amount1Label = "jl6",
                                             .textCanvas = "miaoshu1",
                                             .amount4Icon = "jl3",
                                             .amount4Label = "jl5"};

/// The two kinds of guild mission.
constexpr auto kGuildMission = MissionType(4);
constexpr auto kRewardMission = MissionType(5);

std::string stateText(uint8_t state) {
    switch (state) {
    case 0:
        return text(kOnOffer);
    case 1:
        return text(kUnderWay);
    case 2:
        return text(kDone);
    default:
        return {};
    }
}

struct RowText {
    std::string text;
    Rgb color = rgb::kWhite;
};

RowText rowText(const TaskListNotifyMission& mission) {
    const auto state = uint8_t(mission.state);
    const int level = mission.bracketValue;
    if (mission.missionType == kGuildMission) {
        // Against the whole level: cut to a byte, a player past level 255 would be told that low missions
        // are above him.
        const bool tooHigh = state == 0 && level > playerLevel();
        return {qv::stringFormat("{0%s}[{1%d}]{2%s}{3%s}", text(kGuildKind), level, mission.name,
                                 tooHigh ? text(kLevelTooLow) : stateText(state)),
                tooHigh ? rgb::kRed : rgb::kWhite};
    }
    if (mission.missionType == kRewardMission)
        return {qv::stringFormat("{0%s}{1%s}{2%s}", text(kRewardKind), mission.name, stateText(state))};
    return {};
}

} // namespace

LegionMission* LegionMission::node(LegionGetInfo* frame, LegionNotifyCenter*) {
    return engine::create<LegionMission>(frame);
}

LegionMission* LegionMission::getInstance() {
    return openInstance();
}

LegionMission::LegionMission(LegionGetInfo* frame) : frame_(frame) {}

bool LegionMission::init() {
    if (!ui::UIComponent::init() || !layout_.open(*this, kLayout))
        return false;
    layout_.hideWorld();
    layout_.letTouchesThrough();
    layout_.setEnabled("totalcontainers", false);
    if (const Layout::Component* frame = layout_.get(kDetailFrame))
        detailX_ = frame->getPositionX();
    layout_.onTap("close", [this] {
        if (frame_)
            frame_->QuitInfo();
    });
    rows_.attach(layout_, "libiao", kRowTemplate);
    // The template is the first row; the copies follow it down at its x.
    rows_.firstRowIsTemplate();
    rows_.showEachRow();
    rows_.onTap(kRowToggle, [this](size_t index) {
        changeSelectFocus(rows_.row(index).get<ui::UEPToggleButton>(kRowToggle));
    });
    wireDetailButtons(layout_, boxes_, detail_, [this](uint32_t id) {
        return std::ranges::any_of(missions_, [id](const auto& mission) { return mission->missionId == id; });
    });
    replies_.on(msg::LMissionListReply, {this, &LegionMission::HandleMissionList});
    setLegionRewardCanPublishCount(userData().getlegionRewardCanPublishCount());
    reqMissList();
    return true;
}

void LegionMission::reqMissList() {
    showNetWait();
    SendHandler::sendMessage(LMissionListRequest());
}

void LegionMission::HandleMissionList(NetPackage& package) {
    LMissionListResponse reply(package.getResult() == 0);
    reply.read(package);
    if (!reply.isSuccess()) {
        listCame_ = true;
        missions_.clear();
        clearRender();
        showError(reply.GetErrorMsg());
    } else if (!package.truncated()) {
        listCame_ = true;
        missions_ = std::move(reply.missions);
        refreshList();
        changeSelectFocus(selectedToggle());
    }
    // Also ends the wait of the detail just asked for: the detail comes without it.
    closeNetWait();
}

void LegionMission::clearRender() {
    selected_.reset();
    // The template stays in the list: it carries no mission of a list gone.
    if (auto* toggle = layout_.inside(kRowTemplate).get<ui::UEPToggleButton>(kRowToggle))
        toggle->setUserData(nullptr);
    rows_.clear();
    rows_.finish();
    layout_.hide(kRowTemplate, kDetailArea, kActionButton, kAbandonButton);
}

void LegionMission::refreshList() {
    // Till the first list comes, the page stays as laid out.
    if (!listCame_)
        return;
    if (missions_.empty())
        return clearRender();
    makeLayoutCurrent();
    if (missions_.size() <= kRowsThatFit)
        rows_.scrollToTop();
    rows_.clear();
    // The template is the first row, shown again after an empty list hid it.
    layout_.show(kRowTemplate);
    // The first row stands in the template's place, and the others below it at the template's x, each a
    // row's height further down from the list's top.
    const Layout::Component* shape = layout_.get(kRowTemplate);
    const engine::Point place = shape ? shape->getPosition() : engine::Point{};
    rows_.setSpacing({place.x, 0});
    for (const auto& mission : missions_) {
        LayoutView row = rows_.add();
        if (!row)
            break;
        // Each row and its toggle take the row's place in the list as their tag, the template too.
        const int index = int(rows_.size() - 1);
        if (index == 0) {
            row.root()->setPosition(place);
            row.root()->setTag(0);
        }
        const RowText line = rowText(*mission);
        row.setText(kRowLabel, line.text, line.color);
        if (auto* toggle = row.get<ui::UEPToggleButton>(kRowToggle)) {
            toggle->setSelectedTouchInvalid(true);
            toggle->setTag(index);
            toggle->setUserData(mission.get());
        }
    }
    rows_.finish();
    // The selection keeps its place in the list, or falls to the last row when that place is gone.
    if (!selected_ || missions_.size() == 1)
        selected_ = 0;
    else if (*selected_ >= missions_.size())
        selected_ = missions_.size() - 1;
}

ui::UEPToggleButton* LegionMission::selectedToggle() const {
    return selected_ && *selected_ < rows_.size() ? rows_.row(*selected_).get<ui::UEPToggleButton>(kRowToggle)
                                                  : nullptr;
}

void LegionMission::makeLayoutCurrent() const {
    // The detail puts the caption of the action button on the layout that is current.
    if (auto* decode = ui::UEEditDecode::getInstance())
        decode->setCurSurface(layout_.surface());
}

void LegionMission::changeSelectFocus(ui::UEPToggleButton* toggle) {
    makeLayoutCurrent();
    if (!detail_)
        detail_ = std::make_unique<MissionDetail>(*this, *this);
    // A toggle's tag is its row's place in the list.
    const int index = toggle ? toggle->getTag() : -1;
    if (index < 0 || size_t(index) >= rows_.size())
        return clearRender();
    selected_ = size_t(index);
    rows_.checkOnly(*selected_, kRowToggle);
    const auto* mission = toggle->getUserData<const TaskListNotifyMission>();
    if (!mission)
        return;
    detail_->newRequest(layout_.get(kActionButton), mission, false);
}

void LegionMission::onRecivedDetailData(MessageType type, uint16_t result, const Response* response) {
    if (result != 0)
        return;
    layout_.hide(kAbandonButton);
    if (type == msg::TaskListReply || type == msg::MissionsChanged)
        return reqMissList();
    bool canAbandon = false;
    const MissionDetailCom* detail = missionDetailOf(response, &canAbandon);
    if (!detail)
        return;
    // A list that was empty hid the description and the abandon button; the detail of a row that came since
    // shows them again. One asked for before the list emptied belongs to no row: both stay hidden, so that
    // nothing offers to abandon a mission the list no longer holds.
    const bool ofARow = selected_.has_value();
    layout_.setVisible(kAbandonButton, canAbandon && ofARow);
    if (ofARow)
        layout_.show(kDetailArea);
    if (Layout::Component* frame = layout_.get(kDetailFrame))
        frame->setPositionX(detail->rewards.empty() ? detailX_ - kNoRewardsShift : detailX_);
    detail_->fillLegionDataToDetail(*detail, layout_, kGuildWidgets);
    layout_.setEnabled(kActionButton, true);
    if (qv::UIScrollView* view = layout_.scrollView(kDetailArea))
        view->resetBounds();
}

void LegionMission::clearDetail(qv_uiedit::UELabel* goal, Layout::Component* reward1,
                                Layout::Component* reward2, Layout::Component* amount1Icon,
                                qv_uiedit::UELabel* amount1, Layout::Component* amount4Icon,
                                qv_uiedit::UELabel* amount4, Layout::Component* story) {
    if (goal)
        goal->setText("");
    for (engine::Node* part :
         std::initializer_list<engine::Node*>{reward1, reward2, amount1Icon, amount1, amount4Icon, amount4}) {
        if (part)
            part->setVisible(false);
    }
    if (story)
        story->removeAllChildren(true);
}

} // namespace quivane
