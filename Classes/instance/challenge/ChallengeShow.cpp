/*
 * Lists the challenge missions as tappable rows, each with a title and a description. listUpdate
 * makes the rows from the user data, and they share one picture that gives their size and pressed
 * look. A row follows its own touch, and a release inside it goes to clickEvent, which opens the
 * goals screen; itemAction leads to the same place for components that send the mission action.
 */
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
#include "engine/text/LabelTTF.h"
#include "engine/texture/Texture2D.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

namespace quivane {
namespace {

constexpr TextId kDone{TextFile::TaskList, 57};
constexpr char kRowPicture[] = "ui_edit/res/big_picture/a54.png";
// Only a starting size for the base class; the row's constructor replaces it at once.
constexpr uint16_t kNewRowSide = 10;
constexpr auto kHighlightStyle = qv::UILayerStyle::Back4Center;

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
constexpr int kRowTouchPriority = -128;

/// Smooth sampling, so that the texts stay soft where the interface is scaled.
void smoothen(engine::LabelTTF& label) {
    if (engine::Texture2D* texture = label.getTexture())
        texture->setAntiAliasTexParameters();
}

} // namespace

ChallengeShow* ChallengeShow::create() {
    return engine::create<ChallengeShow>();
}

ChallengeShow* ChallengeShow::getInstance() {
    return openInstance();
}

bool ChallengeShow::init() {
    // Loaded once and lent to every row. If it is missing, rows take the bare size and show no
    // highlight.
    picture_ = qv::IImage::createFromFile(kRowPicture);
    rows_.addTo(*this);
    const engine::Point origin = ui::UEEditDecode::getRealZeroPositon();
    const engine::Size used = ui::UEEditDecode::getRealUsedScreenSize();
    clip_ = {origin.x, origin.y, used.width, used.height};
    rows_.list->setEnable(false, kListTouchPriority, true);
    // The list is still empty, so there is nothing to remove.
    listUpdate(false);
    return true;
}

void ChallengeShow::listUpdate(bool rebuild) {
    // Without a rebuild the rows already there stay, and the new ones are laid out from the top
    // again, so a filled list needs true.
    if (rebuild)
        rows_.list->removeAllComponent();
    float y = 0;
    size_t rows = 0;
    for (const _ChallengeMission& mission : userData().challengeMissions) {
        // The row keeps the address of the element in the user data, not a copy. Once that list
        // has changed, the rows must be made again before their missions are read.
        const auto row = engine::makeRef<ChallengeMissionNode>(picture_.get(), &mission, kListedKind);
        row->setPosition(0, y);
        row->setTag(mission.index);
        // Each row starts where the one before ends: rows 50 high sit at 0, 50 and 100.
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

void ChallengeShow::itemAction(ui::UIComponent* source, ui::ActionEvent*) {
    if (source && source->getEventActionTag() == kMissionAction)
        clickEvent(source->getUserData<_ChallengeMission>());
}

void ChallengeShow::setTaskInLookAt(engine::Node* row) {
    if (row)
        rows_.list->lookAt(row, qv::ScrollAxis::Vertical);
}

// A row

ChallengeMissionNode::ChallengeMissionNode(qv::IImage* picture, const _ChallengeMission* mission, int kind)
    : qv::UICompoment(kNewRowSide, kNewRowSide), mission_(mission), kind_(kind) {
    // The size must be set before fillData, which lays the description out in a box of the row's
    // own size.
    setContentSize(picture ? engine::Size(float(picture->getWidth()), float(picture->getHeight()))
                           : SidePanelList::kBareRowSize);
    setEnable(true, kRowTouchPriority, true);
    if (picture)
        highlight_ = qv::UILayerRect::createWithImage(qv::borrowImage(picture), kHighlightStyle, 0);
    setClipBounds(true);
    fillData(mission);
}

void ChallengeMissionNode::fillData(const _ChallengeMission* mission) {
    mission_ = mission;
    // The row can be filled again: the old labels go first, and a null mission leaves it empty.
    removeAllChildren();
    if (!mission)
        return;
    const bool done = mission->state == 1;
    const std::string title = done ? mission->name + text(kDone) : mission->name;
    engine::LabelTTF* name = uprightLabel(title, kTextSize, done ? kNameDone : kName, kFont);
    smoothen(*name);
    place(this, name, align::kTopLeft, kNamePlace);
    // The box is as large as the whole row but starts 28 down, so in a row 60 high its lower 28
    // lie past the edge.
    auto* words =
        engine::LabelTTF::create(mission->description, getContentSize(), engine::TextAlignment::Left,
                                 engine::VerticalAlignment::Top, kFont, kTextSize);
    words->setColor(engine::Color3::fromRgb(kText));
    smoothen(*words);
    place(this, upright(words), align::kTopLeft, kTextPlace);
}

void ChallengeMissionNode::render(qv::Graphics2D* g) {
    qv::UICompoment::render(g);
    // Drawn after the base class, and only while pressed; a row made without a picture has no
    // highlight to draw.
    if (pressed_ && highlight_)
        highlight_->render(g, 0, 0, getContentSize().width, getContentSize().height);
}

bool ChallengeMissionNode::contains(const qv::TouchEvent& event) const {
    const engine::Size size = getContentSize();
    const qv::Point2D point = event.localPoint;
    // The edges count as inside: in a row 200 wide, x = 200 is a hit and x = 200.5 is not.
    return point.x >= 0 && point.y >= 0 && point.x <= size.width && point.y <= size.height;
}

void ChallengeMissionNode::onTouchBegan(const qv::TouchEvent*) {
    pressed_ = true;
}

void ChallengeMissionNode::onTouchMoved(const qv::TouchEvent* event) {
    // Leaving the row drops the highlight, and coming back does not restore it, since only a new
    // touch sets pressed_. The release is judged by its own point, so ending inside still counts
    // as a tap.
    if (!contains(*event))
        pressed_ = false;
}

void ChallengeMissionNode::onNodeTouchForceCancel() {
    pressed_ = false;
}

void ChallengeMissionNode::onTouchEnded(const qv::TouchEvent* event) {
    // Cleared before the early returns below, so that no way out leaves the row highlighted.
    pressed_ = false;
    const TouchTaskTeam* side = TouchTaskTeam::getInstance();
    // A release while the side panel is sliding does not count as a tap.
    if (side && side->getCurState() == TouchTaskTeam::kSliding)
        return;
    if (!contains(*event))
        return engine::Director::instance().cleanLatestTouchUpNode();
    if (ChallengeShow* display = ChallengeShow::getInstance())
        display->clickEvent(mission_);
}

} // namespace quivane
