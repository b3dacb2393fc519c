/*
 * Lets the player choose a race and a name for a new role, with a recruit code in some editions,
 * and sends them to the server. init() prepares the fields and then asks for a recommended race,
 * whose reply goes through the same chooseRace() as a tap. A typed name is checked by the server
 * when its field is left, whereas a random one arrives from the server and is marked as good at
 * once; isRandomName_ keeps the difference and is sent along. When the role has been created, its
 * id is stored in the user data and the game is entered with it.
 */
#include "Classes/login/role/CreateRolesScene.h"

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/login/CheckMark.h"
#include "Classes/login/LoginData.h"
#include "Classes/login/LoginScene.h"
#include "Classes/login/role/RoleNames.h"
#include "Classes/login/role/RoleSelectScene.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/community.h"
#include "Classes/net/messages/role.h"
#include "Classes/pay/ChannelAdapters.h"
#include "Classes/unit/player/Player.h"
#include "engine/action/Actions.h"
#include "quivanelab/ui/text/SimpleTextInput.h"
#include "quivanelab/uiedit/kinds/UETextInput.h"

namespace quivane {
namespace {

namespace act = engine::act;

constexpr TextId kIncomplete{TextFile::Warning, 136};

constexpr char kName[] = "kuang";
constexpr char kNameMark[] = "canvas1";
constexpr char kNameMessage[] = "text1";
constexpr char kRecruitCode[] = "nkk1";
constexpr char kRecruitHint[] = "mmhhgg1";
constexpr char kRecruitCaption[] = "mjjjh";

// Passes through roleNameLimit() before the field takes it, whereas the recruit code's limit is
// used as it is.
constexpr uint16_t kMaxName = 6;
constexpr uint16_t kMaxRecruitCode = 9;
constexpr float kFontSize = 18;
// Used for the fade out and again for the fade in, so one full blink lasts 3 seconds.
constexpr float kHighlightFadeSeconds = 1.5f;

// Decides only whether the field is prepared; initRecruit() has a separate list for hiding it.
bool editionTakesRecruitCode() {
    return ThirdSdkMgr::isTCVersion() || ThirdSdkMgr::isOfficialVersion() || ThirdSdkMgr::isAppStoreVersion();
}

/// The name's mark and message stand alone: whatever the component held goes, its own drawing too.
void emptyWholly(const LayoutView& layout, std::string_view name) {
    if (auto* component = layout.get(name))
        component->removeAllChildren();
}

} // namespace

CreateRolesScene* CreateRolesScene::create() {
    return engine::create<CreateRolesScene>();
}

CreateRolesScene::CreateRolesScene() {
    replies_.onSuccess(msg::InitNationReply, {this, &CreateRolesScene::onRecommendedRace});
    replies_.onSuccess(msg::RandomRoleNameReply, {this, &CreateRolesScene::onRandomName});
    // The name check and the creation are also delivered when refused, so their handlers test
    // succeeded() themselves.
    replies_.on(msg::CheckRoleNameReply, {this, &CreateRolesScene::showInfo});
    replies_.onAnswer(msg::CreateRoleReply, {this, &CreateRolesScene::onCreated});
}

CreateRolesScene::~CreateRolesScene() {
    // prepareField() gave each field this scene as a listener, and a field may be kept alive by
    // other references, so the listener has to be withdrawn here. The recruit field is null where
    // it was not prepared.
    for (qv::SimpleTextInput* field : {nameField_.get(), recruitField_.get()}) {
        if (field)
            field->removeIMEListener(this);
    }
}

bool CreateRolesScene::init() {
    if (!Layer::init())
        return false;
    (void)layout_.open(*this, "denglu_ui/ui_juesechuangjian.gui.xml");
    layout_.blackenBack();
    setScaleY(-1);
    layout_.hide("nicheng2");
    prepareStage();
    prepareNameField();
    initRecruit();

    layout_.onTap("button1", [this] { ThirdSdkMgr::isTCVersion() ? CreateRole_tw() : CreateRole(); });
    layout_.onTap("close", {this, &CreateRolesScene::onClose});
    // The index follows the order of the names, 0 for "renzu" and 1 for "mozu"; swapping them
    // would swap the races.
    layout_.onTapOneOf({"renzu", "mozu"}, [this](int index) {
        releaseIdleResources();
        chooseRace(index == 0 ? kHuman : kDemon);
    });
    layout_.onTap("suiji", [] {
        showNetWait();
        SendHandler::randomRoleName();
    });

    resumeScheduler();
    // Asked last, since the handler of the reply works on the layout prepared above.
    inintRnd();
    return true;
}

engine::Ref<qv::SimpleTextInput> CreateRolesScene::prepareField(std::string_view name,
                                                                uint16_t maxCharacters) {
    // Gives null when the layout has no such text input, so whoever uses the stored field must
    // allow for that.
    const auto* input = layout_.get<qv_uiedit::UETextInput>(name);
    if (!input)
        return nullptr;
    qv::SimpleTextInput* field = input->getTextField();
    field->setMaxCharCount(maxCharacters);
    field->getTextField()->setFontSize(kFontSize);
    field->addIMEListener(this);
    return field;
}

void CreateRolesScene::prepareNameField() {
    nameField_ = prepareField(kName, roleNameLimit(kMaxName));
    nameHighlight_ = uprightSprite("ui_edit/res/big_picture/a69.png");
    place(layout_.find(kName), nameHighlight_);
    // The name starts out empty, so the highlight blinks until a field is touched or a random name
    // arrives.
    showNameHighlight(true);
}

void CreateRolesScene::initRecruit() {
    if (editionTakesRecruitCode() && layout_.has(kRecruitCode))
        recruitField_ = prepareField(kRecruitCode, kMaxRecruitCode);
    if (ThirdSdkMgr::isWp8StoreVersion()) {
        for (const char* name : {kRecruitCode, kRecruitCaption}) {
            if (layout_.has(name))
                layout_.hide(name);
        }
    }

    // Here the three components are hidden together and only if the layout has them all, while the
    // block above hides each one that it finds.
    const bool hidden = ThirdSdkMgr::isAppStoreVersion() || ThirdSdkMgr::isInternation() ||
                        ThirdSdkMgr::isTCVersion() || ThirdSdkMgr::isDovevivCocode();
    if (hidden && layout_.has(kRecruitCode) && layout_.has(kRecruitHint) && layout_.has(kRecruitCaption))
        layout_.hide(kRecruitCode, kRecruitHint, kRecruitCaption);
}

void CreateRolesScene::onClose() {
    // Goes back to the role list only if it has a role to show, beginning with the first; with an
    // empty list the server is left instead.
    auto* list = LoginScene::screen<RoleSelectScene>(LoginScene::kRoleList);
    if (list && list->getSize() > 0) {
        list->showRoleAt(0);
        list->setVisible(true);
    } else {
        RoleSelectScene::leaveServer();
    }
    setVisible(false);
    stopPreview();
}

// The race

void CreateRolesScene::inintRnd() {
    showNetWait();
    SendHandler::initNation();
}

void CreateRolesScene::InitNation() {
    inintRnd();
}

void CreateRolesScene::onRecommendedRace(NetPackage& package) {
    // The read comes before the test, because a package that is too short shows only when
    // something is read from it.
    const auto nation = uint8_t(package.popU32());
    if (package.truncated())
        return;
    // Both run before chooseRace(), which ends by showing the preview.
    InitPro();
    InitGender();
    chooseRace(nation);
}

void CreateRolesScene::chooseRace(uint8_t nation) {
    // For the human race "renzu" is unchecked, and so bright, and "mozu" is checked. Any other
    // value gives the reverse, but showBG() changes the background only for the two known races.
    nation_ = nation;
    // The checked look is the dim one.
    layout_.setChecked("renzu", nation != kHuman);
    layout_.setChecked("mozu", nation == kHuman);
    showBG();
    showPreview();
}

void CreateRolesScene::showBG() {
    if (nation_ != kHuman && nation_ != kDemon)
        return;
    layout_.setVisible("beijing1", nation_ == kHuman);
    layout_.setVisible("beijing2", nation_ == kDemon);
}

// The name

void CreateRolesScene::showNameHighlight(bool visible) {
    if (!nameHighlight_)
        return;
    // Ends the fade already running, so that showing the highlight twice does not leave two of
    // them at work on one sprite.
    nameHighlight_->stopAllActions();
    nameHighlight_->setVisible(visible);
    if (visible) {
        nameHighlight_->runAction(act::repeatForever(
            act::sequence(act::fadeOut(kHighlightFadeSeconds), act::fadeIn(kHighlightFadeSeconds))));
    }
}

bool CreateRolesScene::attachWithIME(qv::UICompoment* component) {
    // Only the fields of the layout count.
    if (!component || !dynamic_cast<qv_uiedit::UETextInput*>(component->getParent()))
        return true;
    if (component == recruitField_.get() && layout_.has(kRecruitHint))
        layout_.hide(kRecruitHint);
    showNameHighlight(false);
    // Touching a field is enough: from then on the name is sent as the player's own, even if its
    // text is left unchanged.
    isRandomName_ = false;
    return true;
}

// Called when either field is left, as both have this scene as listener; what is checked is the
// name in both cases. showInfo() receives the verdict, and an empty name is not sent but gets its
// highlight back.
bool CreateRolesScene::detachWithIME(qv::UICompoment*) {
    if (const std::string name = layout_.textOf(kName); !name.empty()) {
        SendHandler::checkRoleName(name);
    } else {
        showNameHighlight(true);
        clearNameCheck();
    }
    return true;
}

void CreateRolesScene::clearNameCheck() {
    for (const char* name : {kNameMark, kNameMessage}) {
        if (auto* component = layout_.get(name))
            component->safeRemoveAllChildren(true);
    }
}

void CreateRolesScene::onRandomName(NetPackage& package) {
    const std::string name = package.popString();
    if (package.truncated())
        return;
    showNameHighlight(false);
    layout_.setText(kName, name);
    isRandomName_ = true;
    // The server proposed this name itself, so it gets its tick without a call to checkRoleName().
    showRandomInfo();
}

void CreateRolesScene::showRandomInfo() {
    emptyWholly(layout_, kNameMark);
    showCheckMark(layout_, kNameMark, true);
    emptyWholly(layout_, kNameMessage);
}

void CreateRolesScene::showInfo(NetPackage& package) {
    // Clears the previous verdict first, or marks and messages would pile up with each check.
    emptyWholly(layout_, kNameMark);
    showCheckMark(layout_, kNameMark, package.succeeded());
    emptyWholly(layout_, kNameMessage);
    auto* box = layout_.get(kNameMessage);
    // Lets a message that is wider than its box be seen in full.
    if (box)
        box->setClipBounds(false);
    if (!package.succeeded())
        place(box, outlinedLabel(package.popString(), kFontSize, rgb::kRed, "song"));
}

// Creating

void CreateRolesScene::CreateRole() {
    sendCreate(MainController::loginData->account, recruitCode());
}

// Differs from CreateRole() in the identity sent, which is the user name instead of the account;
// inGameMode_tw() enters the game with the same one.
void CreateRolesScene::CreateRole_tw() {
    const bool takesCode = ThirdSdkMgr::isTCVersion() || ThirdSdkMgr::isOfficialVersion() ||
                           ThirdSdkMgr::isAppStoreVersion() || ThirdSdkMgr::isDovevivCocode();
    sendCreate(MainController::loginData->userName, takesCode ? recruitCode() : std::string());
}

void CreateRolesScene::sendCreate(const std::string& account, const std::string& code) {
    const std::string name = layout_.textOf(kName);
    const int32_t serverId = MainController::loginData->serverId;
    // Zero stands for a value not yet known, so creation is refused until the server, the race and
    // the profession are all set. The test comes before the wait is shown, so a refusal leaves
    // nothing covering the screen.
    if (serverId == 0 || name.empty() || nation_ == 0 || pro_ == 0)
        return showError(kIncomplete);
    showNetWait();
    SendHandler::CreateRole(uint32_t(serverId), account, name, nation_, pro_, gender_, manu_, model_,
                            resType_, roadId_, isRandomName_, code);
}

// A layout without the field gives an empty code, which is sent like any other.
std::string CreateRolesScene::recruitCode() const {
    return layout_.has(kRecruitCode) ? layout_.textOf(kRecruitCode) : std::string();
}

void CreateRolesScene::onCreated(NetPackage& package) {
    // The login scene reports a refusal.
    const uint32_t roleId = package.popU32();
    if (!package.succeeded() || package.truncated())
        return;
    // Has to come first, as both ways into the game read the id back from the user data.
    MainController::userData->setLoginDataRoleId(roleId);
    if (ThirdSdkMgr::isTCVersion())
        inGameMode_tw();
    else
        inGameMode();
    if (ThirdSdkMgr::isPPSCocode())
        Sdk_pps::createRole(numbered("ppsmobile_s", MainController::loginData->zoneId));
}

void CreateRolesScene::inGameMode() {
    LoginData& login = *MainController::loginData;
    // Copied into the login data before the game is entered, so that both places hold the new
    // role's id.
    login.roleId = MainController::userData->getLoginDataRoleId();
    LoginScene::enterGame(login.account);
}

void CreateRolesScene::inGameMode_tw() {
    LoginData& login = *MainController::loginData;
    login.roleId = MainController::userData->getLoginDataRoleId();
    LoginScene::enterGame(login.userName);
}

} // namespace quivane
