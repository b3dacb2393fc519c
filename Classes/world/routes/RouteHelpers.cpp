/*
 * Gives route handlers their shared steps: reading a line from the package and showing it, asking
 * a question with a countdown, and adding a gain's card to the game menu. A reader pops its fields
 * first and tests for truncation afterwards, so a body cut short shows nothing. Where the HUD, the
 * menu or the holder of boxes is absent, the call quietly does nothing.
 */
#include "Classes/world/routes/RouteHelpers.h"

#include "Classes/app/UserData.h"
#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/app/screen/Markup.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/ShowItemLayer.h"
#include "Classes/hud/TouchChat.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/item/notice/ItemObtain.h"
#include "Classes/net/NetPackage.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/world/GameWorld.h"
#include "quivanelab/core/StringFormat.h"

namespace quivane::route {

namespace {

constexpr std::string_view kBreak = "<br/>";

} // namespace

bool showIfRefused(NetPackage& package) {
    // A reply that succeeded is left unread here, so the caller can go on popping its body from
    // the same position.
    if (package.succeeded())
        return false;
    showRefusal(package);
    return true;
}

void showNotice(NetPackage& package) {
    const std::string line = package.popString();
    if (!package.truncated())
        showWarning(line, rgb::kYellow);
}

void onRefusal(GameWorld&, NetPackage& package) {
    showIfRefused(package);
}

void onBodyText(GameWorld&, NetPackage& package) {
    showRefusal(package);
}

PopUpUI* ask(GameWorld& world, const Question& question, const std::string& markup) {
    PopUpNode* holder = popUpHolder();
    if (!holder)
        return nullptr;
    return holder->createPopUpUI(question.ok, question.cancel, markup, &world, question.priority,
                                 question.event, question.dataA, question.dataB);
}

// Takes null, so the result of ask can be passed in directly even when no box was made.
void countDown(PopUpUI* box, float seconds, PopUpTimeOverListener* listener, bool closeWhenOver) {
    if (!box)
        return;
    box->setTime(seconds, listener, closeWhenOver);
    box->setTouchUnable();
}

void chatLine(const std::string& markup) {
    MainUI* hud = MainUI::getInstance();
    if (hud && hud->getTouchChat())
        hud->getTouchChat()->addMessage(markup, rgb::kWhite);
}

std::string colorAttribute(uint32_t rgb) {
    return "color=\"" + markupColor(rgb) + "\"";
}

bool putsNumberFirst() {
    return ThirdSdkMgr::isKoreaVersion() || ThirdSdkMgr::isJapanVersion();
}

bool obtainedNoticesMayShow() {
    return ItemObtain::canShow();
}

void showObtained(ItemObtain* notice, intptr_t source) {
    GameMenu* menu = GameMenu::current();
    if (!notice || !menu || !menu->getShowItemLayer())
        return;
    // The source is set on the notice before the layer receives it, so the layer never gets a
    // notice without it.
    notice->setUserValue(source);
    menu->getShowItemLayer()->addShow(notice, true);
}

void showTitleObtained(GameWorld& world, NetPackage& package) {
    package.skip(sizeof(uint32_t));
    const std::string title = package.popString();
    if (!package.truncated())
        showObtained(ItemObtain::itemObtainWith("", 1, ItemObtain::kTitleGain, title, 0,
                                                {&world, &GameWorld::touchGetTitle}),
                     GainNotice::kOther);
}

// Only the first tag cuts; a later one stays in the second part. With the tag at index 3, the
// first part is characters 0 to 2 and the second starts at 3 + 5 = 8.
std::pair<std::string, std::string> splitAtBreak(const std::string& text) {
    const size_t at = text.find(kBreak);
    if (at == std::string::npos)
        return {text, {}};
    return {text.substr(0, at), text.substr(at + kBreak.size())};
}

} // namespace quivane::route
