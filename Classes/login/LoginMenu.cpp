#include "Classes/login/LoginMenu.h"

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/login/LoginScene.h"
#include "Classes/login/LoginScenery.h"
#include "Classes/login/account/AccountAgreement.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

namespace quivane {

namespace {

constexpr TextId kAcceptTheAgreement{TextFile::Warning, 159};
constexpr char kAccepted[] = "checkbox";
/// Under the menu.
constexpr int kLogoZ = 0;

void playOffline() {
    MainController::userData->playedOffline = 1;
    MainController::userData->setSingleMode(true);
    MainController::getInstance()->changeScene(GAMESTATE::Loading);
}

} // namespace

LoginMenuLayer* LoginMenuLayer::create() {
    return engine::create<LoginMenuLayer>();
}

bool LoginMenuLayer::init() {
    if (!Layer::init())
        return false;
    setScaleY(-1);
    // The logo goes first, so that the layout is drawn over it.
    if (editionShowsLogo())
        CreateLogo();
    // Without its layout, which the loader reports, the menu stands with nothing to touch.
    if (menu_.open(*this, "denglu_ui/ui_denglu.gui.xml")) {
        if (menu_.has(kAccepted))
            menu_.setChecked(kAccepted, true);
        if (ThirdSdkMgr::is91Cocode())
            menu_.hide("kuang3", "kuang8", kAccepted);
    }

    menu_.onTap("button2", [this] {
        if (isAgreementAccepted() && !ThirdSdkMgr::sdkRegister())
            AccountRegistration(nullptr);
    });
    menu_.onTap("button3", [this] {
        if (isAgreementAccepted() && !ThirdSdkMgr::sdkLogin(true))
            loginInput(nullptr);
    });
    menu_.onTap("button4", playOffline);
    menu_.onTap("kuang8", {this, &LoginMenuLayer::showAgreement});
    agreement_.onTap("close", {this, &LoginMenuLayer::hideAgreement});
    return true;
}

void LoginMenuLayer::loginInput(engine::Object*) {
    LoginScene::hide(LoginScene::kLoginMenu);
    LoginScene::hide(LoginScene::kAccountSecurity);
    LoginScene::show(LoginScene::kAccountEntry);
}

void LoginMenuLayer::AccountRegistration(engine::Object*) {
    LoginScene::hide(LoginScene::kAccountSecurity);
    if (!LoginScene::screen(LoginScene::kRegistration))
        ThirdSdkMgr::isTCVersion() ? CreateAccountRegistration_tw() : CreateAccountRegistration();
    LoginScene::getInstance()->openRegistration(LoginScene::kLoginMenu);
}

void LoginMenuLayer::CreateAccountRegistration() {
    LoginScene::getInstance()->addRegistration(false);
}

void LoginMenuLayer::CreateAccountRegistration_tw() {
    LoginScene::getInstance()->addRegistration(true);
}

void LoginMenuLayer::CreateLogo() {
    logo_.build(*this, kLogoZ, *this);
}

void LoginMenuLayer::logoRandomStart(engine::Node*) {
    logo_.showFlourish(true);
}

void LoginMenuLayer::logoRandomEnd(engine::Node*) {
    logo_.showFlourish(false);
}

bool LoginMenuLayer::isAgreementAccepted() const {
    const bool accepted = !menu_.has(kAccepted) || menu_.isChecked(kAccepted);
    if (!accepted)
        showError(kAcceptTheAgreement);
    return accepted;
}

// Loaded on the first tap, and only shown again after that. It stands over the menu as a page of its own:
// while it is open, nothing of the menu can be touched, whatever the agreement's layout lets through.
void LoginMenuLayer::showAgreement() {
    if (ui::UESurfaceNode* agreement = agreementSurface())
        agreement->setVisible(true);
    else if (!agreement_.open(*this, AccountAgreement::kLayout))
        return;
    if (ui::UESurfaceNode* menu = menuSurface())
        menu->setforceDisableAllTouch(true);
}

void LoginMenuLayer::hideAgreement() {
    agreementSurface()->setVisible(false);
    if (ui::UESurfaceNode* menu = menuSurface())
        menu->setforceDisableAllTouch(false);
}

} // namespace quivane
