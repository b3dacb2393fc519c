#include "Classes/login/account/AccountAgreement.h"

#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/login/LoginMenu.h"
#include "Classes/login/LoginScene.h"
#include "engine/base/WeakRef.h"

#include <algorithm>

namespace quivane {
namespace {

constexpr int16_t kChannelWithOwnText = 1290;
constexpr char kOwnTextLayout[] = "denglu_ui/ui_yonghuxieyi1.gui.xml";

constexpr char kFirstBox[] = "checkbox0";
constexpr char kSecondBox[] = "checkbox1";
constexpr char kAccept[] = "button";
/// Stands in for `kAccept` until both boxes are ticked.
constexpr char kCannotAccept[] = "button1";
constexpr char kClose[] = "close";
constexpr std::array kAcceptanceControls{kFirstBox, kSecondBox, kAccept, kCannotAccept, "1", "2"};

/// Empties as the agreement goes, whatever road removes it.
engine::WeakRef<AccountAgreement> latest;

} // namespace

AccountAgreement* AccountAgreement::node() {
    AccountAgreement* made = engine::create<AccountAgreement>();
    latest = made;
    return made;
}

AccountAgreement* AccountAgreement::getIntance() {
    return latest.get();
}

bool AccountAgreement::init() {
    const char* file =
        PublicConst::getInstance()->getCocode() == kChannelWithOwnText ? kOwnTextLayout : kLayout;
    if (openLayout(file, Presentation::Modal))
        layout_.show(kClose);
    layout_.onTap(kFirstBox, {this, &AccountAgreement::onTick});
    layout_.onTap(kSecondBox, {this, &AccountAgreement::onTick});
    layout_.onTap(kAccept, {this, &AccountAgreement::setClosedEvent});
    layout_.onTap(kClose, {this, &AccountAgreement::onClose});
    return true;
}

void AccountAgreement::setButtonVisible(bool visible) {
    readOnly_ = true;
    const auto has = [this](const char* name) { return layout_.has(name); };
    if (!std::ranges::all_of(kAcceptanceControls, has) || !has(kClose))
        return;
    for (const char* name : kAcceptanceControls)
        layout_.setVisible(name, visible);
    layout_.setVisible(kClose, !visible);
}

void AccountAgreement::setClosedEvent() {
    if (LoginScene::screen<LoginMenuLayer>(LoginScene::kLoginMenu))
        setVisible(false);
}

void AccountAgreement::onTick() {
    if (!layout_.has(kFirstBox) || !layout_.has(kSecondBox))
        return;
    const bool agreed = layout_.isChecked(kFirstBox) && layout_.isChecked(kSecondBox);
    layout_.setVisible(kAccept, agreed);
    layout_.setVisible(kCannotAccept, !agreed);
}

void AccountAgreement::onClose() {
    if (readOnly_)
        setVisible(false);
    else
        MainController::getInstance()->exitGame();
}

} // namespace quivane
