/*
 * Shows another player's plaza profile on top of the shared profile screen. The card passed in is
 * copied into info_ and drawn at once, then the base class replaces it when the full profile is
 * answered. Follow requests go out through follow() and come back in onConcern(), which changes
 * info_ and redraws the card. Flowers, following and the message board first need a registered
 * user, while stopping to follow does not.
 */
#include "Classes/social/plaza/profile/SquarePlayerDetail.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/plaza.h"
#include "Classes/social/plaza/SquareCacheData.h"
#include "Classes/social/plaza/SquareFlowers.h"
#include "Classes/social/plaza/board/SquareMessageBoard.h"

namespace quivane {
namespace {

constexpr char kLayout[] = "guangchang/ui_gc_wanjiaziliao.gui.xml";
constexpr char kSignature[] = "15";
constexpr int kSignatureTag = 255;
constexpr uint32_t kSignatureColor = 0xffffff;

bool registered() {
    return SquareCacheData::getInstance()->isRegistered();
}

} // namespace

SquarePlayerDetail* SquarePlayerDetail::create(const SquareCardData& card) {
    return engine::create<SquarePlayerDetail>(card);
}

bool SquarePlayerDetail::init(const SquareCardData& card) {
    if (!openProfile(kLayout, Presentation::Modal))
        return false;
    // Assigns only the card part of info_, so the album and messages wait for the profile. The id
    // must be set here, because later answers are matched against it.
    static_cast<SquareCardData&>(info_) = card;
    layout_.onTap("b1", [this] {
        if (!registered())
            return askToRegister();
        openScreen(SquareFlowers::create(info_.id));
    });
    layout_.onTap("b2", [this] { registered() ? follow(true) : askToRegister(); });
    layout_.onTap("b3", [this] { follow(false); });
    layout_.onTap("13", [this] {
        if (!registered())
            return askToRegister();
        openScreen(SquareMessageBoardPlayer::create(info_.id));
    });
    replies_.onSuccess(msg::SquareConcernRqReply, {this, &SquarePlayerDetail::onConcern});
    updateBaseInfo();
    updatePhoto();
    updateMessage();
    askForProfile(card.id);
    return true;
}

void SquarePlayerDetail::updateBaseInfo() {
    SquareRoleDetail::updateBaseInfo();
    // The text view is made once and found again by its tag, so that later redraws refill it
    // instead of stacking a second one.
    if (auto* holder = layout_.get(kSignature)) {
        auto* view = dynamic_cast<TextShow*>(holder->getChildByTag(kSignatureTag));
        if (!view) {
            view = TextShow::node(int(holder->getContentSize().width));
            holder->addChild(view, 0, kSignatureTag);
        }
        view->clearText();
        view->setText(info_.signature, kSignatureColor);
    }
    layout_.setVisible("18", info_.concern);
    layout_.setVisible("b3", info_.concern);
    layout_.setVisible("b2", !info_.concern);
}

void SquarePlayerDetail::follow(bool start) {
    SendHandler::squareConcernRq(info_.id, start ? 1 : 0);
    showNetWait();
}

void SquarePlayerDetail::onConcern(NetPackage& package) {
    const uint32_t id = package.popU32();
    const uint8_t state = package.popU8();
    // An answer that is cut short or concerns another player leaves the card as it is.
    if (package.truncated() || id != info_.id)
        return;
    // Just state 1 counts as followed; with it, b2 gives way to b3 and the mark 18.
    info_.concern = state == 1;
    updateBaseInfo();
}

} // namespace quivane
