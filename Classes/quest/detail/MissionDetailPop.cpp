#include "Classes/quest/detail/MissionDetailPop.h"

#include "Classes/app/CloseChild.h"
#include "Classes/app/GameScene.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/battle/autofight/OnHookAI.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/guild.h"
#include "Classes/net/messages/quest.h"
#include "Classes/net/messages/shortcut.h"
#include "Classes/quest/MissionMessages.h"
#include "Classes/quest/TaskListNotifify.h"
#include "Classes/quest/list/TaskListLayer.h"
#include "engine/base/Create.h"
#include "engine/scene/Director.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

namespace quivane {
namespace {

constexpr char kLayout[] = "renwu/ui_renwu_tanchu.gui.xml";
constexpr char kDailyLayout[] = "renwu/ui_renwu_tanchu1.gui.xml";
constexpr char kFrame[] = "kuangmove";
constexpr char kText[] = "miaoshu1";
constexpr char kActionButton[] = "js";
constexpr int kSurfaceTag = 16;
/// In the scene's common layer, over the game menu.
constexpr int kWaitingZ = 2;

constexpr MissionDetailWidgets kWidgets{.nameLabel = "renwumingcheng",
                                        .conditionLabel = "miaoshu",
                                        .rewardSlot1 = "jl1",
                                        .rewardSlot2 = "jl2",
                                        .amount2Icon = "jl3",
                                        .amount2Label = "jl5",
                                        .amount1Icon = "jl4",
                                        .amount1Label = "jl6",
                                        .textCanvas = kText,
                                        .amount4Icon = "jl7",
                                        .amount4Label = "jl8"};

bool notPoppingUp = false;
/// The windows that are open, shown or waiting: auto-fight moves again only once the last has gone, and a
/// window that takes another's place goes after its successor held the hero.
int openWindows = 0;

bool isDetail(MessageType type) {
    return type == msg::MissionDetailReply || type == msg::OfferedMissionDetailReply;
}

} // namespace

MissionDetailPop* MissionDetailPop::createAndAdd(TaskListNotifyMission* mission) {
    if (!mission || TaskListLayer::getInstance())
        return nullptr;
    if (const NewPlayerHelper* guide = NewPlayerHelper::getInstance();
        guide && guide->checkIsNoMissionPro(mission->missionId))
        return nullptr;
    GameMenu* menu = GameMenu::current();
    GameScene* scene = GameScene::getInstance();
    if (!menu || !scene || !scene->getCommonLayer())
        return nullptr;
    auto* popUp = engine::create<MissionDetailPop>(mission);
    if (!popUp)
        return nullptr;
    if (const MenuManage* stack = mainScreenStack(); !stack || stack->menuEmpty()) {
        replaceOld(*menu, mission->missionId);
        // The game menu stands its children on their heads already.
        popUp->setScaleY(1);
        popUp->setPosition(0, 0);
        menu->addChild(popUp, 0, kTag);
    } else {
        // It waits beneath the open screen; the game menu shows it when the next layout goes.
        engine::Layer& common = *scene->getCommonLayer();
        replaceOld(common, mission->missionId);
        popUp->setVisible(false);
        common.addChild(popUp, kWaitingZ, kTag);
    }
    return popUp;
}

void MissionDetailPop::replaceOld(engine::Node& parent, uint32_t missionId) {
    for (engine::Node* child : parent.getChildren()) {
        auto* old = dynamic_cast<MissionDetailPop*>(child);
        if (old && old->getTag() == kTag && !old->closed_ && old->mission_->missionId == missionId)
            old->close();
    }
}

void MissionDetailPop::setMissionDetailNotPopUp(bool flag) {
    notPoppingUp = flag;
}

bool MissionDetailPop::init(TaskListNotifyMission* mission) {
    if (!engine::Layer::init())
        return false;
    // A layer turns about the middle of the window: upside down in place, as the game menu turns what it
    // holds.
    setScaleY(-1);
    const bool daily = mission->missionType == MissionType::Daily;
    if (!layout_.open(*this, daily ? kDailyLayout : kLayout, Presentation::Modal))
        return false;
    layout_.surface()->setTag(kSurfaceTag);
    if (!daily)
        frameY_ = layout_.get(kFrame) ? layout_.get(kFrame)->getPositionY() : 0;
    mission_ = mission;
    layout_.onTap("close", {this, &MissionDetailPop::close});
    layout_.onTap(kActionButton, {this, &MissionDetailPop::act});
    if (userData().isOnHook() && userData().getOnHookAI())
        userData().getOnHookAI()->setCanMove(false);
    holdsTheHero_ = true;
    ++openWindows;
    detail_ = std::make_unique<MissionDetail>(*this, *this);
    detail_->newRequest(layout_.get(kActionButton), mission, true);
    return true;
}

MissionDetailPop::~MissionDetailPop() {
    if (holdsTheHero_)
        --openWindows;
    if (openWindows == 0 && userData().isOnHook() && userData().getOnHookAI())
        userData().getOnHookAI()->setCanMove(true);
}

void MissionDetailPop::act() {
    const Layout::Component* button = layout_.get(kActionButton);
    if (!button || closed_)
        return;
    // The next list or change then opens the next mission's window.
    userData().getTaskList(true)->popUpPending = true;
    const int action = button->getTag();
    if (action != MissionDetail::kGo)
        action_.start(0, {this, &MissionDetailPop::forgetNextWindow});
    detail_->sendRequstMsg(action);
}

/// An action that got no answer changed no list: the next change of it must not open a window unasked.
void MissionDetailPop::forgetNextWindow() {
    userData().getTaskList(true)->popUpPending = false;
}

void MissionDetailPop::close() {
    if (closed_)
        return;
    closed_ = true;
    layout_.close();
    CloseChild::closeChild(this, nullptr, nullptr, true);
}

void MissionDetailPop::onRecivedDetailData(MessageType type, uint16_t result, const Response* response) {
    if (closed_ || type == msg::TaskListReply || type == msg::MissionsChanged || type == msg::GuideTag)
        return;
    if (!isDetail(type))
        action_.forget();
    // A refused accept, abandon, hand-in or publication changes no list, and so leads to no next window.
    if (result != 0 && (type == msg::AcceptMissionReply || type == msg::AbandonMissionReply ||
                        type == msg::FinishMissionReply || type == msg::PublishMissionReply))
        userData().getTaskList(true)->popUpPending = false;
    const MissionDetailCom* detail = missionDetailOf(response);
    if (!isDetail(type) || result != 0 || !detail)
        return close();
    showDetail(*detail);
    layout_.setEnabled(kActionButton, true);
}

void MissionDetailPop::showDetail(const MissionDetailCom& detail) {
    if (mission_->missionType == MissionType::Daily)
        return MissionDetail::initDailyTaskDetail(detail, layout_);
    Layout::Component* frame = layout_.get(kFrame);
    const Layout::Component* text = layout_.get(kText);
    if (frame)
        frame->setPositionY(detail.rewards.empty() ? frameY_ - kNoRewardsRise : frameY_);
    const float textHeight = text ? text->getHeigh() : 0;
    detail_->fillDataToDetail(detail, layout_, kWidgets);
    if (frame && text) {
        const float grown = text->getHeigh() - textHeight;
        frame->setSize(frame->getWidth(), uint16_t(std::max(0.0f, frame->getHeigh() + grown)));
    }
    if (qv::UIScrollView* view = layout_.scrollView("liebiao1"))
        view->resetBounds();
}

} // namespace quivane
