/*
 * Shows one star and upgrades it, with the server's reply as the only source of what is drawn.
 * init() asks for the detail, and createUI() runs when it arrives. A successful upgrade sets a
 * flag and asks for the detail again; closing with that flag set also requests the sign's
 * information.
 */
#include "Classes/instance/tower/star/StarDetail.h"

#include "Classes/app/Text.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/instance/tower/star/StarMessages.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"

namespace quivane {
namespace {

constexpr TextId kNoEffectYet{TextFile::UtilExt, 123};
constexpr TextId kAtMaximum{TextFile::Warning, 554};

} // namespace

StarDetail* StarDetail::node(int sign, int starId) {
    return engine::create<StarDetail>(sign, starId);
}

StarDetail::StarDetail(int sign, int starId) : sign_(sign), starId_(starId) {
    replies_.onSuccess(msg::StarOneDetailReply, {this, &StarDetail::onDetail},
                       {this, &StarDetail::onDetailRefused});
    replies_.onSuccess(msg::StarOneUpdateReply, {this, &StarDetail::onUpgraded});
    layout_.onTap("b1", {this, &StarDetail::upgrade});
}

StarDetail::~StarDetail() = default;

bool StarDetail::init() {
    showNetWait();
    SendHandler::starOneDetail(uint32_t(sign_), uint32_t(starId_));
    return true;
}

// Also the way out when the detail is refused or the layout does not open, so the refresh after an
// upgrade happens on those paths too.
void StarDetail::setClosedEvent() {
    // The constellation page draws itself anew from the answer.
    if (upgraded_) {
        showNetWait();
        SendHandler::starMainInfo(uint32_t(sign_));
    }
    setClosed();
}

void StarDetail::onDetail(NetPackage& package) {
    auto detail = std::make_unique<StarDetailResponse>();
    detail->read(package);
    // A cut-off reply is dropped before it replaces detail_, so the last complete detail stays in
    // place.
    if (package.truncated())
        return;
    detail_ = std::move(detail);
    createUI();
}

void StarDetail::onDetailRefused(NetPackage& package) {
    showRefusal(package);
    // Through the detail's own close: after an upgrade the page is asked again, else it would go on showing
    // the star's old level.
    setClosedEvent();
}

// Runs for each complete detail. The layout is opened the first time only; later runs overwrite
// its texts. detail_ must be set before the call, as onDetail() does.
void StarDetail::createUI() {
    // The screen waits for the reply before it shows anything: without its layout it leaves again.
    if (!layout_.surface() && !openLayout(kLayout, Presentation::Modal))
        return setClosedEvent();
    const StarDetailResponse& star = *detail_;
    layout_.setText("1", qv::stringFormat("{0%s}({1%d}/{2%d})", star.name, star.level, star.maxLevel));
    layout_.setText("3", star.currentText.empty() ? text(kNoEffectYet) : star.currentText);
    // At level 4 of 10 the button and the next level's values appear. At 10 of 10 the button is
    // hidden, so no further upgrade can be started from it, and the maximum text takes the place
    // of those values.
    if (star.level < star.maxLevel) {
        layout_.show("b1");
        layout_.setText("4", star.nextText);
        layout_.setNumber("5", int32_t(star.firstFigure));
        layout_.setNumber("6", int32_t(star.secondFigure));
    } else {
        layout_.hide("b1", "t1", "t2");
        layout_.setText("4", kAtMaximum);
        layout_.setText("5", kAtMaximum);
        layout_.setText("6", std::string());
    }
}

void StarDetail::upgrade() {
    showNetWait();
    SendHandler::starOneUpdate(uint32_t(sign_), uint32_t(starId_));
}

// Nothing is read from this reply; the new level comes with the detail requested here. The flag is
// set before that request, so a refusal of it still refreshes the page.
void StarDetail::onUpgraded(NetPackage&) {
    upgraded_ = true;
    showNetWait();
    SendHandler::starOneDetail(uint32_t(sign_), uint32_t(starId_));
}

} // namespace quivane
