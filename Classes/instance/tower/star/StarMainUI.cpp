/*
 * Runs the constellation page from its replies. init() asks for the count and a sign; onInfo()
 * stores the sign's reply, and createUI() then refreshes the buttons, bonus lines and panel. A tap
 * on a sign only sends a request, and the page changes when the answer comes. The panel holds a
 * plain pointer into info_, so it must be closed before info_ is replaced or destroyed.
 */
#include "Classes/instance/tower/star/StarMainUI.h"

#include "Classes/app/MenuManage.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/instance/tower/MarkupLines.h"
#include "Classes/instance/tower/TowerRefusal.h"
#include "Classes/instance/tower/star/StarDescInfo.h"
#include "Classes/instance/tower/star/StarMessages.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "engine/base/Create.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"

namespace quivane {
namespace {

constexpr char kCount[] = "myzsnum";
constexpr char kBonusLines[] = "xzsxjc";
constexpr char kSignPane[] = "zuogd";
constexpr int kConstellationGuide = 11;
constexpr char kRefusalOk[] = "star_ok";

std::string signButton(int sign) {
    return numbered("i", sign);
}

} // namespace

StarMainUI* StarMainUI::node() {
    return engine::create<StarMainUI>();
}

StarMainUI::StarMainUI() : panels_(std::make_unique<MenuManage>(this)) {
    // A closed page lives on until its release: it hears replies only while it shows.
    replies_.onlyWhileInScene(*this);
    replies_.onSuccess(msg::StarMYZSNumReply, {this, &StarMainUI::onCount});
    replies_.onSuccess(msg::StarMYZSNumChanged, {this, &StarMainUI::onCountChanged});
    replies_.onSuccess(msg::StarMainInfoReply, {this, &StarMainUI::onInfo},
                       {this, &StarMainUI::onInfoRefused});
    layout_.onOtherTap({this, &StarMainUI::pickSign});
}

StarMainUI::~StarMainUI() {
    // Drops the panel stack while info_, which the panel points to, still exists.
    panels_.reset();
}

bool StarMainUI::init() {
    showNetWait();
    SendHandler::starMYZSNum();
    showNetWait();
    // Zero is no constellation, as those run from 1 to 12; the reply's own sign number decides
    // which one is shown.
    SendHandler::starMainInfo(0);
    // Has the engine call update() each frame, which passes the time on to the page's own panel
    // stack.
    scheduleUpdate();
    return true;
}

void StarMainUI::update(float seconds) {
    panels_->update(seconds);
}

MenuController* StarMainUI::descScreen() const {
    return panels_->getController();
}

// Stores the count without drawing it; createUI() writes the stored value into the layout. A
// cut-off packet leaves the old count.
void StarMainUI::onCount(NetPackage& package) {
    const uint32_t count = package.popU32();
    if (!package.truncated())
        myzs_ = count;
}

// Draws at once if the layout is open; before that the stored value waits for createUI(). The
// packet is tested again because onCount() does not report whether it took the value.
void StarMainUI::onCountChanged(NetPackage& package) {
    onCount(package);
    if (!package.truncated() && layout_.surface())
        layout_.setNumber(kCount, int32_t(myzs_));
}

void StarMainUI::onInfo(NetPackage& package) {
    auto info = std::make_unique<StarInfoResponse>();
    info->read(package);
    // Leaves before anything is touched, so a cut-off reply keeps the current panel together with
    // the reply it draws from.
    if (package.truncated())
        return;
    // The panel borrows the reply: it goes before the reply does.
    panels_->closeMenu();
    info_ = std::move(info);
    createUI();
    if (!NewPlayerHelper::getInstance())
        NewPlayerHelper::checkSecondGuide(kConstellationGuide);
}

// A refusal closes the whole page, whichever sign was asked for, and its text is shown afterwards.
void StarMainUI::onInfoRefused(NetPackage& package) {
    setClosedEvent();
    showTowerRefusal(package, kRefusalOk);
}

// The layout is opened and prepared once; every later reply only refreshes the contents.
void StarMainUI::createUI() {
    if (!layout_.surface()) {
        if (!openLayout(kLayout))
            return;
        if (ui::UEPRoot* root = layout_.mainRoot())
            root->setEnable(false);
        layout_.setEnabled("totalcontainers", false);
        // The replies alone choose the sign that is down.
        for (int sign = 1; sign <= kSigns; ++sign) {
            if (auto* button = layout_.get<ui::UEPToggleButton>(signButton(sign)))
                button->setSelectedTouchInvalid(true);
        }
        firstBuild_ = true;
    }
    layout_.setNumber(kCount, int32_t(myzs_));
    // The reply has the last word on the sign: if the request for 0 is answered with 5, button 5
    // goes down and panel 5 opens.
    sign_ = int(info_->sign);
    checkButtonState();
    updateContent();
    // Scrolls to the sign's button only after the first build, so later replies leave the list
    // where the player moved it. The range test keeps a sign without a button from being looked
    // up.
    if (firstBuild_) {
        qv::UIScrollView* pane = layout_.scrollView(kSignPane);
        if (pane && sign_ >= 1 && sign_ <= kSigns)
            pane->lookAt(layout_.get(signButton(sign_)), qv::ScrollAxis::Vertical);
        firstBuild_ = false;
    }
}

// Sets all twelve buttons, so the former sign's button comes up as the new one goes down. A sign
// outside 1 to 12 leaves none down.
void StarMainUI::checkButtonState() {
    for (int sign = 1; sign <= kSigns; ++sign)
        layout_.setChecked(signButton(sign), sign == sign_);
}

void StarMainUI::updateContent() {
    if (info_->state == 0 && !info_->notice.empty())
        showError(info_->notice);
    panels_->closeMenu();
    panels_->setMenuController(StarDescInfo::node(sign_, info_.get()), false);
    MarkupLines lines(layout_.get(kBonusLines), MarkupLines::Offset::Whole);
    for (const std::string& line : info_->bonusLines)
        lines.add(line);
}

// This handler is not tied to one button name, so the name is compared with the twelve sign
// buttons before the tag is trusted as a sign number.
void StarMainUI::pickSign(Layout::Component& button) {
    bool signButtonTouched = false;
    for (int sign = 1; sign <= kSigns; ++sign)
        signButtonTouched = signButtonTouched || button.getName() == signButton(sign);
    if (!signButtonTouched)
        return;
    const int sign = button.getEditUserTag();
    if (sign < 1)
        return;
    // currentSign() gives the tapped sign from here on, while the buttons and the panel wait for
    // the reply.
    sign_ = sign;
    showNetWait();
    SendHandler::starMainInfo(uint32_t(sign));
}

} // namespace quivane
