/*
 * Runs the settings screen: its switches change the game settings at once, and its buttons leave
 * the game world or open other screens. A switch tap is recognised by the name prefix but handled
 * by tag, so init has to number the switches before the first tap. The quality switches work as a
 * group, the others flip one by one. Closing through setClosedEvent is what saves the settings.
 */
#include "Classes/app/settings/CSystem.h"

#include "Classes/app/CloseChild.h"
#include "Classes/app/GameScene.h"
#include "Classes/app/GameSetData.h"
#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/settings/CContact.h"
#include "Classes/app/settings/PopUpOptions.h"
#include "Classes/hud/menu/AppExtendUI.h"
#include "Classes/net/SendHandler.h"
#include "Classes/pay/RegionalAdapters.h"
#include "Classes/pay/SdkCenterMenu.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/world/GameWorld.h"
#include "quivanelab/core/PlatformHelper.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"

namespace quivane {
namespace {

using Switch = CSystem::Switch;

constexpr TextId kReallyLeave{TextFile::Warning, 190};
constexpr TextId kToRoleSelection{TextFile::Warning, 201};
constexpr TextId kToLogin{TextFile::Warning, 202};
constexpr TextId kJapanCommunityAddress{TextFile::Contact, 30};
constexpr TextId kJapanContactAddress{TextFile::Contact, 32};

constexpr uint8_t kLeavePriority = 3;
constexpr char kToRolesCommand[] = "backrole";
constexpr char kToLoginCommand[] = "backlogin";
constexpr char kStayCommand[] = "back";
/// A button that has sent the player on his way takes no further touch, and lets none through.
constexpr int kSpentButtonPriority = -128;
constexpr int kQualityCount = 3;

/// A component whose name begins so is a switch, whatever follows; its tag says which.
constexpr std::string_view kSwitchPrefix = "checkbox";

std::string nameOf(Switch which) {
    // The number in the name is one less than the value: the switch with value 3 has number 2.
    // Renumbering the enum would therefore bind the switches to other components of the layout.
    return numbered(kSwitchPrefix, int(which) - 1);
}

GameWorld* shownWorld() {
    const GameScene* scene = GameScene::getInstance();
    return scene ? scene->getGameWorld() : nullptr;
}

bool inPrologue() {
    return MainController::userData->getIsSingleMode();
}

bool playersShown() {
    return MainController::userData->getIsShow() == 1;
}

void leaveToLogin() {
    if (ThirdSdkMgr::isVnVersion())
        Sdk_vn::showIcon(0);
    SendHandler::exitGame();
}

} // namespace

CSystem* CSystem::create() {
    return engine::create<CSystem>();
}

bool CSystem::init() {
    if (!openLayout(ThirdSdkMgr::isAppStoreVersion() ? "ui_app/ui_app_xitongshezhi.gui.xml"
                                                     : "xitongshezhi/ui_xitongshezhi.gui.xml",
                    Presentation::Modal))
        return false;
    layout_.onTap("qh", {this, &CSystem::onSwitchRole});
    layout_.onTap("tc", {this, &CSystem::onExitGame});
    layout_.onTap("sq", {this, &CSystem::onCommunity});
    layout_.onTap("lx", {this, &CSystem::onContact});
    layout_.onTap("tssz", [] { openScreen(PopUpOptions::create()); });
    // The switches have no handlers of their own and arrive here together; a component with
    // another name is ignored.
    layout_.onOtherTap([this](Layout::Component& tapped) {
        if (tapped.getName().starts_with(kSwitchPrefix))
            setSystemSet(tapped.getTag(), &tapped);
    });
    initButtonTag();
    initButtonState();
    fitButtonsToEdition();
    return true;
}

void CSystem::closed(void*) {
    // In the prologue the exit button leaves the world no other way than by closing the settings.
    setClosedEvent();
}

void CSystem::setClosedEvent() {
    // setSystemSet changes values without calling this, so one save covers any number of taps. A
    // path that calls setClosed directly would skip it.
    GameSetData::getInstance()->saveGameSetData();
    setClosed();
}

void CSystem::initButtonTag() {
    // Needs HidePlayerInfo to be the first value and PowerSaving the last, with no gaps between. A
    // switch that the layout lacks is passed over.
    for (int tag = int(Switch::HidePlayerInfo); tag <= int(Switch::PowerSaving); ++tag) {
        const std::string name = nameOf(Switch(tag));
        if (auto* button = layout_.find(name))
            button->setTag(tag);
    }
}

void CSystem::initButtonState() {
    showSwitches();
    // More than display: this also writes the quality back and, when there is a world, refreshes
    // its equipment, pets and counter each time the screen opens.
    setFrameButSate(GameSetData::getInstance()->getFrameQuality());
}

void CSystem::showSwitches() {
    const GameSetData& settings = *GameSetData::getInstance();
    // The switches that hide, refuse or mute are down when their setting is off, hence the
    // negations. setSystemSet has to keep the same sense, or a switch would show the opposite
    // after the screen is reopened.
    layout_.setChecked(nameOf(Switch::HidePlayerInfo), !settings.isPlayerInfo());
    layout_.setChecked(nameOf(Switch::ShowPlayers), playersShown());
    layout_.setChecked(nameOf(Switch::RefuseTeamInvites), !settings.isAbleTeamInvite());
    layout_.setChecked(nameOf(Switch::Mute), !settings.isEffectSound());
    layout_.setChecked(nameOf(Switch::Friends), settings.getFriend());
    if (layout_.has(nameOf(Switch::PowerSaving)))
        layout_.setChecked(nameOf(Switch::PowerSaving), settings.getEnergy());
}

void CSystem::fitButtonsToEdition() {
    const auto hideIfPresent = [this](const std::string& name) {
        if (layout_.has(name))
            layout_.hide(name);
    };
    const bool japan = ThirdSdkMgr::isJapanVersion();
    layout_.setVisible("sq", ThirdSdkMgr::isSdkUserCenter() || ThirdSdkMgr::isAppStoreVersion() || japan);
    // Japan is exempt from the second case only: an edition that counts as both TC and Japan keeps
    // the button, unless the player is in the prologue without single data.
    if ((inPrologue() && !MainController::userData->haveSingleData()) ||
        (ThirdSdkMgr::isTCVersion() && !japan))
        hideIfPresent("qh");
    // Power saving is not offered.
    hideIfPresent(nameOf(Switch::PowerSaving));
    hideIfPresent("t8");
}

// The switches

void CSystem::setSystemSet(int tag, qv::UICompoment* component) {
    // A component can carry the prefix without being a toggle, and is then left alone.
    auto* toggle = dynamic_cast<ui::UEPToggleButton*>(component);
    if (!toggle)
        return;
    GameSetData& settings = *GameSetData::getInstance();
    const auto which = Switch(tag);
    switch (which) {
    case Switch::HidePlayerInfo: {
        // The new state is worked out from the setting, not read from the button, and then put on
        // the button. If the info is shown now, shown becomes false, the switch goes down and
        // false is stored. The world is refreshed last, after the setting has its new value.
        const bool shown = !settings.isPlayerInfo();
        toggle->setChecked(!shown);
        settings.setPlayerInfo(shown);
        if (GameWorld* world = shownWorld())
            world->resetPlayerInfoShow();
        break;
    }
    case Switch::ShowPlayers: {
        const bool shown = !playersShown();
        toggle->setChecked(shown);
        ShowPlayer(shown);
        break;
    }
    case Switch::RefuseTeamInvites: {
        const bool accepted = !settings.isAbleTeamInvite();
        toggle->setChecked(!accepted);
        settings.setAbleTeamInvite(accepted);
        break;
    }
    case Switch::Mute: {
        // One switch governs effects and music, but only the effects decide its state. With
        // effects on and music off it is up, and a tap turns both off; the next tap turns both on.
        const bool sound = !settings.isEffectSound();
        toggle->setChecked(!sound);
        settings.setEffectSound(sound, false);
        settings.setBgSound(sound, false);
        break;
    }
    case Switch::HighQuality:
    case Switch::MiddleQuality:
    case Switch::LowQuality:
        // Turns the tag into an index from 0 for HighQuality, so the three quality values must
        // follow one another in the enum, as setFrameButSate also assumes when it counts up from
        // the first.
        setFrameButSate(int(which) - int(Switch::HighQuality));
        break;
    case Switch::Friends: {
        const bool friends = !settings.getFriend();
        toggle->setChecked(friends);
        settings.setFriend(friends);
        break;
    }
    case Switch::PowerSaving: {
        const bool saving = !settings.getEnergy();
        toggle->setChecked(saving);
        settings.setEnergy(saving);
        break;
    }
    }
}

void CSystem::setFrameButSate(int32_t quality) {
    // Exactly one of the three is down for a quality from 0 to 2. Any other value puts all of them
    // up, yet is still stored below.
    for (int each = 0; each < kQualityCount; ++each)
        layout_.setChecked(nameOf(Switch(int(Switch::HighQuality) + each)), each == quality);
    GameSetData::getInstance()->setFrameQuality(quality, false);
    if (GameWorld* world = shownWorld()) {
        world->resetPlayerEquipShow();
        world->resetPetShow();
        world->setNationCounterMax();
    }
}

void CSystem::ShowPlayer(bool show) {
    SendHandler::ShowPlayer(show);
    // The local copy changes without waiting for a reply, so playersShown gives the new state at
    // the next tap.
    MainController::userData->setIsShow(show);
}

// The buttons

void CSystem::onSwitchRole() {
    // When this is false the player is asked first, and quitToRole runs only if he agrees.
    // Otherwise it runs at once, so the button is disabled beforehand to keep a second tap from
    // sending the request again.
    if (!MainController::goToSelectRoleScreen())
        return askToLeave(kToRoleSelection, kToRolesCommand, &SendHandler::quitToRole);
    if (inPrologue())
        return;
    if (auto* button = layout_.get("qh"))
        button->setEnable(false, kSpentButtonPriority, true);
    SendHandler::quitToRole();
}

void CSystem::onExitGame() {
    // The prologue ends without a question; everywhere else the box comes first and leaveToLogin
    // runs on agreement.
    if (inPrologue())
        return CloseChild::closeChild(this, nullptr, this, false);
    askToLeave(kToLogin, kToLoginCommand, &leaveToLogin);
}

void CSystem::askToLeave(TextId destination, std::string okCommand, Callback<> leave) {
    // The destination's text is put into the question, so both ways of leaving share one wording.
    // Only agreeing has a handler; declining has just its command.
    boxes_.open({.text = text(kReallyLeave, text(destination)),
                 .onOk = std::move(leave),
                 .okCommand = std::move(okCommand),
                 .cancelCommand = kStayCommand,
                 .priority = kLeavePriority});
}

void CSystem::onCommunity() {
    // The order matters for an edition that fits several cases: the App Store one wins over Japan.
    // The last branch serves the SDK user centre, the remaining case in which fitButtonsToEdition
    // shows this button.
    if (ThirdSdkMgr::isAppStoreVersion())
        openScreen(AppExtendUI::create());
    else if (ThirdSdkMgr::isJapanVersion())
        Sdk_tw::openURL(text(kJapanCommunityAddress));
    else
        openScreen(SdkCenterMenu::create(false));
}

void CSystem::onContact() {
    if (ThirdSdkMgr::isJapanVersion())
        qv::PlatformHelper::openURL(text(kJapanContactAddress).c_str());
    else
        openScreenAbove(*this, CContact::node());
}

} // namespace quivane
