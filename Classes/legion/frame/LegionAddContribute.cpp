/*
 * Collects three amounts and sends them in one request. `init` asks the server for the limits;
 * `pick` opens the keypad for one amount, and `getInputNum` bounds and shows what was entered.
 * `keypadMode_` links those two, telling which amount the number belongs to. Confirming passes
 * through `askToContribute`, and a successful reply reloads the guild frame and closes the panel.
 */
#include "Classes/legion/frame/LegionAddContribute.h"

#include "Classes/app/CloseChild.h"
#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/legion/LegionAffairsMessages.h"
#include "Classes/legion/LegionHelp.h"
#include "Classes/legion/frame/LegionGetInfo.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "engine/base/Create.h"

#include <algorithm>

namespace quivane {
namespace {

constexpr TextId kNoFirstKind{TextFile::Warning, 244};
constexpr TextId kNoSecondKind{TextFile::Warning, 245};
constexpr TextId kNoMoney{TextFile::Warning, 246};
constexpr TextId kReallyGiveMoney{TextFile::UtilExt, 208};
/// Guild text.
constexpr int kThanks = 209;

// Indexed by `KeypadMode`, so the empty first entry only fills the place of `kNoKeypad`; `kMoney`,
// which is 3, finds "sr2".
constexpr const char* kAmountLabels[] = {"", "sr", "sr1", "sr2"};

// Without user data the player counts as having no money, which makes `pick` refuse the money
// keypad.
int32_t playerMoney() {
    const UserData* user = MainController::userData.get();
    return user ? user->getMoney() : 0;
}

} // namespace

LegionAddContribute::LegionAddContribute(LegionGetInfo* frame) : frame_(frame) {}

LegionAddContribute* LegionAddContribute::node(LegionGetInfo* frame) {
    return engine::create<LegionAddContribute>(frame);
}

bool LegionAddContribute::init() {
    // Modal: the panel lies over the guild frame, whose tabs and buttons a tap beside it would press.
    if (!ui::UIComponent::init() || !layout_.open(*this, kLayout, Presentation::Modal))
        return false;
    layout_.onTap("gx", [this] { pick(kFirstKind); });
    layout_.onTap("gx1", [this] { pick(kSecondKind); });
    layout_.onTap("gx2", [this] { pick(kMoney); });
    layout_.onTap("qd", {this, &LegionAddContribute::askToContribute});
    layout_.onTap("close", {this, &LegionAddContribute::close});
    // Both handlers are in place before `PreAddContribute` sends its request further down.
    replies_.on(msg::LPreAddContributeReply, {this, &LegionAddContribute::HandlePreAddContribute});
    replies_.on(msg::LAddContributeReply, {this, &LegionAddContribute::HandleAddContribute});
    keypadMode_ = kNoKeypad;
    // Until this is answered the limits stay 0, so picking either of the first two kinds shows its
    // refusal instead of a keypad.
    PreAddContribute();
    firstAmount_ = 0;
    secondAmount_ = 0;
    moneyAmount_ = 0;
    for (const char* label : {"sr", "sr1", "sr2"})
        layout_.setText(label, "0");
    return true;
}

int32_t LegionAddContribute::amount(KeypadMode mode) const {
    switch (mode) {
    case kFirstKind:
        return firstAmount_;
    case kSecondKind:
        return secondAmount_;
    case kMoney:
        return moneyAmount_;
    case kNoKeypad:
        break;
    }
    return 0;
}

void LegionAddContribute::PreAddContribute() {
    SendHandler::sendMessage(LPreAddContributeRequest());
}

// A failed or cut-short reply leaves the limits as they were.
void LegionAddContribute::HandlePreAddContribute(NetPackage& package) {
    LPreAddContributeResponse reply(package.getResult() == 0);
    reply.read(package);
    if (package.truncated())
        return;
    if (!reply.isSuccess())
        return showError(reply.GetErrorMsg());
    firstLimit_ = int32_t(reply.firstLimit);
    secondLimit_ = int32_t(reply.secondLimit);
    moneyLimit_ = int32_t(reply.moneyLimit);
}

void LegionAddContribute::pick(KeypadMode mode) {
    // What a keypad needs for one amount: its maximum, the number it starts with, and the warning
    // shown when the maximum is 0 or less. The two kinds start at their full limit, money at 1.
    struct Choice {
        int32_t maximum;
        uint32_t start;
        TextId refusal;
    };
    const int32_t money = playerMoney();
    const Choice choice = mode == kFirstKind    ? Choice{firstLimit_, uint32_t(firstLimit_), kNoFirstKind}
                          : mode == kSecondKind ? Choice{secondLimit_, uint32_t(secondLimit_), kNoSecondKind}
                                                : Choice{money, 1, kNoMoney};
    if (choice.maximum <= 0)
        return showError(choice.refusal);
    NumInput* keypad = NumInput::node(this, 0, choice.maximum, NumInput::CloseMode::MarkClosed);
    if (!keypad)
        return;
    keypad->initNum(choice.start);
    openScreen(keypad);
    // Set only once a keypad is really open; a refusal or a failed keypad leaves the mode
    // untouched.
    keypadMode_ = mode;
}

void LegionAddContribute::getInputNum(int32_t number, uint8_t) {
    // Taking the mode and clearing it in one step makes each opened keypad count once: a number
    // that arrives with no pick behind it is dropped.
    const KeypadMode mode = std::exchange(keypadMode_, kNoKeypad);
    if (mode == kNoKeypad)
        return;
    int32_t* amount = mode == kFirstKind    ? &firstAmount_
                      : mode == kSecondKind ? &secondAmount_
                                            : &moneyAmount_;
    // For money this is a second bound, since the keypad's maximum was the player's own money.
    // With 5000 in hand and a limit of 1000, an entry of 3000 is kept and shown as 1000.
    const int32_t limit = mode == kFirstKind ? firstLimit_ : mode == kSecondKind ? secondLimit_ : moneyLimit_;
    *amount = std::min(number, limit);
    layout_.setNumber(kAmountLabels[mode], *amount);
}

void LegionAddContribute::askToContribute() {
    // Without money there is nothing to confirm, and the amounts go straight to the server.
    if (moneyAmount_ <= 0)
        return AddContribute();
    boxes_.open({.text = text(kReallyGiveMoney, moneyAmount_),
                 .onOk =
                     [this] {
                         setVisible(false);
                         AddContribute();
                     },
                 .cancelCommand = "calcel",
                 .event = PopUpEvent::OneAtATime});
}

void LegionAddContribute::AddContribute() {
    SendHandler::sendMessage(
        LAddContributeRequest(uint32_t(firstAmount_), uint32_t(secondAmount_), uint32_t(moneyAmount_)));
}

void LegionAddContribute::HandleAddContribute(NetPackage& package) {
    LAddContributeResponse reply(package.getResult() == 0);
    reply.read(package);
    if (package.truncated())
        return;
    if (!reply.isSuccess())
        return showError(reply.GetErrorMsg());
    for (const char* label : {"sr", "sr1", "sr2"})
        layout_.setText(label, "");
    // Guild texts can fail to load, and the marker for that is not shown to the player as thanks.
    const std::string thanks = LegionHelp::LHGetText(kThanks);
    if (thanks != LegionHelp::kUnreadable)
        showError(thanks);
    // The frame is held weakly, so it is checked here: it may have gone while the reply was on its
    // way.
    if (frame_)
        frame_->ReloadInfo();
    close();
}

// The panel is a child of the guild frame and not a screen on a stack, so it leaves through
// `CloseChild`.
void LegionAddContribute::close() {
    CloseChild::closeChild(this, nullptr, nullptr, true);
}

} // namespace quivane
