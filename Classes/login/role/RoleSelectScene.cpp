/*
 * Shows the account's roles one card at a time and lets the player enter with one, delete one or
 * go on to create another. init() takes the list, and current_ then picks the role that the card,
 * the entry and the deletion work on. Arrows and swipes change it through showRoleAt(), which
 * redraws the card with showRoleBG(). Entry stores the role's id in the user data, copies it to
 * the login record and hands over to LoginScene. Creation either reopens an existing screen or
 * builds one, behind a brief wait if there are roles on show.
 */
#include "Classes/login/role/RoleSelectScene.h"

#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/login/LoginData.h"
#include "Classes/login/LoginScene.h"
#include "Classes/login/role/CreateRolesScene.h"
#include "Classes/login/role/RoleDeleteConfirm.h"
#include "Classes/login/role/SwipeArea.h"
#include "Classes/pay/SdkCenterMenu.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "quivanelab/ui/UILayerRect.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/widget/UIContainer.h"

namespace quivane {
namespace {

namespace act = engine::act;

constexpr TextId kLevel{TextFile::Warning, 90};
constexpr TextId kNothingToDelete{TextFile::Warning, 137};
constexpr TextId kNoRoleToPlay{TextFile::Warning, 197};

constexpr char kPrevious[] = "button";
constexpr char kNext[] = "button2";
constexpr char kSwipeArea[] = "kuang";

constexpr int kWaitTag = 10;
constexpr int kDeleteConfirmTag = 20;

/// The first of the four cards of each class: humans before demons, and in each race gender 0 first.
constexpr std::array kFirstCardOfClass{1, 5, 13, 9};
constexpr engine::Point kCardPosition{-50, -10};

constexpr int kHumanEmblem = 35;
constexpr int kDemonEmblem = 36;
constexpr uint16_t kEmblemSize = 104;

constexpr float kWaitSeconds = 0.12f;
constexpr float kWaitTurn = -30;

} // namespace

RoleSelectScene* RoleSelectScene::node(std::vector<RoleProperty> roles) {
    return engine::create<RoleSelectScene>(std::move(roles));
}

bool RoleSelectScene::init(std::vector<RoleProperty> roles) {
    // The children and the per-role state are cleared first, so nothing of an earlier list remains
    // if this runs again.
    removeAllChildren();
    roles_ = std::move(roles);
    current_ = 0;
    roleIds_.fill(0);
    if (!Layer::init())
        return false;
    // The screen is mirrored top to bottom, which is why pictures added to it go through upright()
    // or uprightSprite().
    setScaleY(-1);
    (void)layout_.open(*this, "denglu_ui/ui_juesexuanze.gui.xml");
    // The id table has a fixed size, so roles beyond kRoleIdEntries are left out of it;
    // currentRoleId() covers those.
    for (size_t index = 0; index < roles_.size() && index < kRoleIdEntries; ++index)
        roleIds_[index] = roles_[index].roleId;
    showServerName();
    prepareSwipeArea();
    layout_.setVisible("sdk", ThirdSdkMgr::isSdkUserCenter());
    if (auto* channelButton = layout_.find("jjh"))
        channelButton->setVisible(ThirdSdkMgr::is91Cocode());

    layout_.onTap("jinruyouxi", {this, &RoleSelectScene::selectRoleEnterGame});
    layout_.onTap("shanchujiaose", {this, &RoleSelectScene::askToDelete});
    layout_.onTap(kPrevious, [this] { showRoleAt(current_ - 1); });
    layout_.onTap(kNext, [this] { showRoleAt(current_ + 1); });
    layout_.onTap("sdk", [this] {
        if (auto* menu = SdkCenterMenu::create(true))
            addChild(menu);
    });
    layout_.onTap("close", [] {
        // With any other login type the close button does nothing.
        const int32_t type = PublicConst::getInstance()->getLoginType();
        if (type == PublicConst::kLoginOverHttp || type == PublicConst::kLoginOverSocket)
            leaveServer();
    });

    const LoginData& login = *MainController::loginData;
    // The remembered place counts only for the same server, and only while the list is long
    // enough, as it may have shrunk after a deletion. It has to be settled before the first
    // showRoleBG().
    if (login.serverId == LoginScene::serverId && login.roleIndex < getSize())
        current_ = login.roleIndex;
    showRoleBG();
    return true;
}

void RoleSelectScene::showServerName() {
    const LoginData& login = *MainController::loginData;
    const std::string path =
        numbered("ui_edit/res/small_picture/area_", login.areaId) + numbered("/ss", login.picId) + ".png";
    engine::Node* canvas = layout_.get("text");
    if (!canvas)
        return;
    ui::UIContainer* picture = upright(ui::UIContainer::containerWithImage(path));
    // Flipped, it hangs down from its position.
    picture->setPosition(0, picture->getContentSize().height);
    canvas->addChild(picture);
}

void RoleSelectScene::prepareSwipeArea() {
    auto* pane = layout_.get<ui::UEPScrollPan>(kSwipeArea);
    if (!pane)
        return;
    pane->setIsShowSideBar(false);
    pane->enableElasticity(false);
    // With one role or none there is nowhere to swipe to, so scrolling is turned off and the pane
    // hidden.
    if (getSize() > 1) {
        listenForSwipes(pane, *this);
    } else {
        pane->getUIScrollViewExt()->setEnableScrollX(false);
        pane->getUIScrollViewExt()->setEnableScrollY(false);
    }
    pane->setVisible(getSize() > 1);
}

void RoleSelectScene::leaveServer() {
    // With the account service the server list can be shown at once; otherwise a new login is
    // sent, and the wait goes up before it.
    if (LoginScene::logsInAtAccountService()) {
        LoginScene::getInstance()->changeToServerList();
        return;
    }
    showNetWait();
    LoginScene::loginServer(LoginScene::kTypeFromAccount);
}

// The card

const RoleProperty* RoleSelectScene::currentRole() const {
    // Null for an empty list, where current_ stays 0; callers test for it before using the role.
    return current_ < getSize() ? &roles_[current_] : nullptr;
}

void RoleSelectScene::showRoleAt(int index) {
    // Callers pass current_ - 1 or current_ + 1 unchecked and rely on this. The list does not wrap
    // round: a step past either end leaves the card as it is.
    if (index < 0 || index >= getSize())
        return;
    current_ = index;
    showRoleBG();
}

void RoleSelectScene::scrollViewOnTouchEnded(ui::UIScrollViewExt*, engine::Point offset) {
    // A swipe to the left brings the next role. It is judged when the touch ends, so one touch
    // moves one card at most, however far it goes.
    if (offset.x < -kSwipeDistance)
        showRoleAt(current_ + 1);
    else if (offset.x > kSwipeDistance)
        showRoleAt(current_ - 1);
}

std::string RoleSelectScene::getPicName(const RoleProperty& role, bool) {
    const size_t kind = role.profession / 10;
    int number = kFirstCardOfClass.front();
    // Profession 21 gives kind 2 and first card 13; a demon adds 2 and a gender other than 0 adds
    // 1, so that role gets card 16. Professions from 40 up keep card 1.
    if (kind < kFirstCardOfClass.size())
        number = kFirstCardOfClass[kind] + (role.race == RoleProperty::kHuman ? 0 : 2) + (role.gender != 0);
    return numbered("ui_edit/res/big_picture/card/card", number) + "a.png";
}

void RoleSelectScene::showRoleBG() {
    // The arrows are set before the role is looked up, so they are updated even when there is no
    // card to draw.
    layout_.setVisible(kPrevious, current_ > 0);
    layout_.setVisible(kNext, current_ < getSize() - 1);
    const RoleProperty* role = currentRole();
    if (!role)
        return;

    // Any race other than human gets the demon background and emblem.
    const bool human = role->race == RoleProperty::kHuman;
    layout_.setVisible("beijing1", human);
    layout_.setVisible("beijing2", !human);
    layout_.setText("text1", role->name + "   " + role->nameSuffix);
    layout_.setText("text2", text(kLevel, role->level));
    layout_.setText("text4", TextId{TextFile::Attribute, role->profession});
    if (role->pvpFlag == 1)
        layout_.setText("text5", role->statusText + "(pvp)", rgb::kRed);
    else
        layout_.setText("text5", role->statusText, rgb::kGreen);

    // The old card is taken out first, or the new one would be added on top of it at each step.
    layout_.empty("jiaose");
    place(layout_.find("jiaose"), uprightSprite(getPicName(*role, false)), align::kTopLeft, kCardPosition);
    layout_.empty("text3");
    layout_.setPicture("text3", numbered("ui_edit/res/big_picture/bui/pro/", role->profession) + ".png");
    showEmblem(human);
}

void RoleSelectScene::showEmblem(bool human) {
    auto* emblem = engine::create<qv::UICompoment>(kEmblemSize, kEmblemSize);
    emblem->setLayerRect(ui::UEEditDecode::getInstance()->createUILayoutRectFromAtlas(
        "atlas_login/output/denglu_ui.xml", "denglu_ui", human ? kHumanEmblem : kDemonEmblem,
        qv::UILayerStyle::Back4Center, 0));
    layout_.empty("zhenying");
    layout_.fill("zhenying", emblem);
}

// Entering, deleting and creating

void RoleSelectScene::selectRoleEnterGame() {
    if (!currentRole())
        return showError(kNoRoleToPlay);
    // The two paths differ only in the name used to enter: `userName` here, `account` in the
    // others.
    if (ThirdSdkMgr::isTCVersion())
        return enterGame_tw();
    enterGame();
}

uint32_t RoleSelectScene::currentRoleId() const {
    if (size_t(current_) < kRoleIdEntries)
        return roleIds_[size_t(current_)];
    // A role past the table enters under its own id.
    const RoleProperty* role = currentRole();
    return role ? role->roleId : 0;
}

void RoleSelectScene::enterGame() {
    // This has to precede inGameMode(), because takeCurrentRole() reads the id back from the user
    // data.
    MainController::userData->setLoginDataRoleId(currentRoleId());
    inGameMode();
}

void RoleSelectScene::enterGame_tw() {
    MainController::userData->setLoginDataRoleId(currentRoleId());
    inGameMode_tw();
}

void RoleSelectScene::takeCurrentRole() {
    LoginData& login = *MainController::loginData;
    if (currentRole())
        login.roleId = MainController::userData->getLoginDataRoleId();
    // Remembered so that init() can open on the same role next time.
    login.roleIndex = uint8_t(current_);
}

void RoleSelectScene::inGameMode() {
    takeCurrentRole();
    showNetWait();
    LoginScene::enterGame(MainController::loginData->account);
}

void RoleSelectScene::inGameMode_tw() {
    takeCurrentRole();
    showNetWait();
    LoginScene::enterGame(MainController::loginData->userName);
}

void RoleSelectScene::askToDelete() {
    const RoleProperty* role = currentRole();
    if (!role)
        return showError(kNothingToDelete);
    // The pop-up is made at the first request and found by its tag afterwards, so the name and id
    // have to be set anew each time, and both before it is shown.
    auto* confirm = getChildByTag<RoleDeleteConfirm>(kDeleteConfirmTag);
    if (!confirm) {
        confirm = RoleDeleteConfirm::node();
        if (!confirm)
            return;
        addChild(confirm, kDeleteConfirmTag, kDeleteConfirmTag);
    }
    confirm->setDelName(role->name);
    confirm->setDelRoleId(role->roleId);
    confirm->initDescription();
    confirm->setVisible(true);
}

void RoleSelectScene::createRole() {
    auto* creation = LoginScene::screen<CreateRolesScene>(LoginScene::kRoleCreation);
    // Without a screen to reopen, an empty list has no card worth covering and the screen is built
    // at once; otherwise the wait is put up first and the building follows it.
    if (!creation)
        return roles_.empty() ? finishWait(nullptr) : showWait();
    creation->setVisible(true);
    creation->resumeScheduler();
    creation->inintRnd();
    setVisible(false);
}

void RoleSelectScene::showWait() {
    const engine::Size window = engine::Director::instance().getWinSize();
    auto* cover = engine::create<qv::UICompoment>(uint16_t(window.width), uint16_t(window.height));
    cover->setLayerRect(nullptr);
    cover->setAnchorPoint({0, 0});
    cover->setEnable(true);
    // Tagged so that finishWait() can take out the cover together with the spinner on it.
    addChild(cover, 0, kWaitTag);

    engine::Sprite* spinner = uprightSprite("load.png");
    // Without the picture there is no action to end the wait, so it is finished directly.
    if (!spinner)
        return finishWait(nullptr);
    place(cover, spinner);
    // The spinner jumps by -30 degrees, rests 0.12 seconds and jumps again. That delay lets the
    // cover be drawn before finishWait() builds the creation screen.
    spinner->runAction(act::sequence(act::rotateBy(0, kWaitTurn), act::delay(kWaitSeconds),
                                     act::rotateBy(0, kWaitTurn),
                                     act::call([this] { finishWait(nullptr); })));
}

// Reached from the spinner's action, or directly when no wait was needed; the node passed in is
// not used.
void RoleSelectScene::finishWait(engine::Node*) {
    LoginScene::getInstance()->setScreen(LoginScene::kRoleCreation, CreateRolesScene::create());
    removeChildByTag(kWaitTag);
    setVisible(false);
}

} // namespace quivane
