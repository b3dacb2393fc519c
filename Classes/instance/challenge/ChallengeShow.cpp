#include "Classes/instance/challenge/ChallengeShow.h"

#include "Classes/app/SoundController.h"
#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/hud/TouchTaskTeam.h"
#include "Classes/instance/challenge/ChallengeGoalofUI.h"
#include "engine/base/Create.h"
#include "engine/scene/Director.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

namespace quivane {
namespace {

constexpr TextId kDone{TextFile::TaskList, 57};

constexpr Rgb kName = 0x00FFFF;
constexpr Rgb kNameDone = 0x00FF00;
constexpr Rgb kText = 0xFFFFFF;
constexpr float kTextSize = 16;
constexpr char kFont[] = "song";
constexpr engine::Point kNamePlace{2, 4};
constexpr engine::Point kTextPlace{2, 28};
constexpr int kListedKind = 1;
/// The list is switched off as it is made; a scroll view switches itself on again as it enters the scene.
constexpr int kListTouchPriority = -128;

} // namespace

ChallengeShow* ChallengeShow::create() {
    return engine::create<ChallengeShow>();
}

ChallengeShow* ChallengeShow::getInstance() {
    return openInstance();
}

bool ChallengeShow::init() {
    rows_.addTo(*this);
    const engine::Point origin = ui::UEEditDecode::getRealZeroPositon();
    const engine::Size used = ui::UEEditDecode::getRealUsedScreenSize();
    clip_ = {origin.x, origin.y, used.width, used.height};
    rows_.list->setEnable(false, kListTouchPriority, true);
    listUpdate(false);
    return true;
}

void ChallengeShow::listUpdate(bool rebuild) {
    if (rebuild)
        rows_.list->removeAllComponent();
    float y = 0;
    size_t rows = 0;
    for (const _ChallengeMission& mission : userData().challengeMissions) {
        const auto row =
            engine::makeRef<ChallengeMissionNode>(rows_.picture.get(), rows_.rowSize, &mission, kListedKind);
        row->setPosition(0, y);
        row->setTag(mission.index);
        y += row->getContentSize().height;
        rows_.list->addComponent(row.get());
        ++rows;
    }
    rows_.settle(rows);
}

void ChallengeShow::clickEvent(const _ChallengeMission*) {
    SoundController::getInstance()->playOggEffectEffectByIndex(UiSound::Button);
    // The goals always open on the first mission, whichever was tapped.
    openScreen(ChallengeGoalofUI::create());
}

void ChallengeShow::itemAction(ui::UIComponent* source, ui::ActionEvent* event) {
    if (source && event && event->data() == kMissionAction)
        clickEvent(source->getUserData<_ChallengeMission>());
}

void ChallengeShow::setTaskInLookAt(engine::Node* row) {
    if (row)
        rows_.list->lookAt(row, qv::ScrollAxis::Vertical);
}

// A row

ChallengeMissionNode::ChallengeMissionNode(engine::Texture2D* picture, engine::Size size,
                                           const _ChallengeMission* mission, int kind)
    : qv::UICompoment(uint16_t(size.width), uint16_t(size.height)), mission_(mission), kind_(kind) {
    setEnable(true);
    setClipBounds(true);
    if (picture)
        highlight_ = upright(engine::Sprite::createWithTexture(picture));
    place(this, highlight_, align::kTopLeft);
    if (highlight_)
        highlight_->setVisible(false);
    fillData(mission);
}

void ChallengeMissionNode::fillData(const _ChallengeMission* mission) {
    mission_ = mission;
    for (engine::Node* child : engine::ChildList(getChildren())) {
        if (child != highlight_)
            child->removeFromParent();
    }
    if (!mission)
        return;
    const bool done = mission->state == 1;
    const std::string title = done ? mission->name + text(kDone) : mission->name;
    place(this, uprightLabel(title, kTextSize, done ? kNameDone : kName, kFont), align::kTopLeft, kNamePlace);
    auto* words =
        engine::LabelTTF::create(mission->description, getContentSize(), engine::TextAlignment::Left,
                                 engine::VerticalAlignment::Top, kFont, kTextSize);
    words->setColor(engine::Color3::fromRgb(kText));
    place(this, upright(words), align::kTopLeft, kTextPlace);
}

void ChallengeMissionNode::setPressed(bool pressed) {
    pressed_ = pressed;
    if (highlight_)
        highlight_->setVisible(pressed);
}

bool ChallengeMissionNode::contains(const qv::TouchEvent& event) const {
    const engine::Size size = getContentSize();
    const qv::Point2D point = event.localPoint;
    return point.x >= 0 && point.y >= 0 && point.x <= size.width && point.y <= size.height;
}

void ChallengeMissionNode::onTouchBegan(const qv::TouchEvent*) {
    setPressed(true);
}

void ChallengeMissionNode::onTouchMoved(const qv::TouchEvent* event) {
    if (!contains(*event))
        setPressed(false);
}

void ChallengeMissionNode::onNodeTouchForceCancel() {
    setPressed(false);
}

void ChallengeMissionNode::onNodeTouchForceCancel() {
    setPressed(false);
}

void ChallengeMissionNode::onTouchEnded(const qv::TouchEvent* event) {
    setPressed(false);
    const TouchTaskTeam* side = TouchTaskTeam::getInstance();
    if (side && side->getCurState() == TouchTaskTeam::kSliding)
        return;
    if (!contains(*event))
        return engine::Director::instance().cleanLatestTouchUpNode();
    if (ChallengeShow* display = ChallengeShow::getInstance())
        display->clickEvent(mission_);
}

} // namespace quivane
