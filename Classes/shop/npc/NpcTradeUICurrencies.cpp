// The shop's row of balances, which follows its currency, and the quick sale of the bag by grade.

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/character.h"
#include "Classes/net/messages/npctrade.h"
#include "Classes/shop/NpcTradeMessages.h"
#include "Classes/shop/npc/CouponWarning.h"
#include "Classes/shop/npc/NpcTradeUI.h"

#include <array>

namespace quivane {
namespace {

constexpr TextId kNothingToSell{TextFile::Warning, 127};

// This array and the next are used with the same index: 0 for ordinary and bag shops, 2 for
// contribution, 3 for the special currency and 4 for coupons. No shop type picks index 1 here, so
// `showCurrency` only ever hides that pair. Keep the two in step when one changes.
constexpr std::array<const char*, 5> kCurrencyImages{"diamondimage", "diamondimage1", "diamondimage2",
                                                     "diamondimage3", "diamondimage4"};
constexpr std::array<const char*, 5> kCurrencyAmounts{"diamondshowed", "diamondshowed1", "diamondshowed2",
                                                      "diamondshowed3", "diamondshowed4"};
constexpr char kCouponButton[] = "huoquliquan";
constexpr char kHonourRow[] = "zckuang";
constexpr char kArenaRow[] = "jjckuang";

constexpr NpcTradeUI::MedalRow kHonourLabels{kHonourRow, "2", "4", "zcjf"};
constexpr NpcTradeUI::MedalRow kArenaLabels{kArenaRow, "6", "8", "jjcjf"};

// The quick-sale dialog's toggles: "button1" also sells what is marked as rubbish, "button2" to "button4"
// sell the grades 1 to 3.
constexpr char kRubbishToggle[] = "button1";
constexpr int kFirstGradeToggle = 2;
constexpr int kLastGradeToggle = 4;
constexpr uint8_t kEquipmentKind = 1;

UserData* user() {
    return MainController::userData.get();
}

} // namespace

// Shows at most one picture and one amount and hides the rest of the five pairs. The comparison is
// of addresses, not of text, so callers must pass elements of the two arrays themselves; an equal
// string from elsewhere would match nothing. Null matches no element and so hides them all.
void NpcTradeUI::showCurrency(const char* image, const char* amount) {
    for (const char* each : kCurrencyImages) {
        // The layout need not hold all five pairs, so a name it lacks is passed over.
        if (layout_.has(each))
            layout_.setVisible(each, each == image);
    }
    for (const char* each : kCurrencyAmounts) {
        if (layout_.has(each))
            layout_.setVisible(each, each == amount);
    }
}

// Picks the widgets for the shop's type first and then asks the server for the balance where one
// is needed. The figures come later, through `onHonour`, `onContribution`, `onSpecialCurrency` or
// `onArena`; until then the labels keep what they held.
void NpcTradeUI::setUpCurrencyRow() {
    // The medal shops show their money inside their own canvas, so the five pairs and the plain
    // gold widgets give way to it.
    const auto showMedalRow = [this](const MedalRow& row) {
        showCurrency(nullptr, nullptr);
        layout_.hide("goldimage", "goldshowed");
        layout_.show(row.canvas);
    };
    switch (type_) {
    case eNpcTradeType::Honour:
        showMedalRow(kHonourLabels);
        return SendHandler::queryHonorMedal();
    case eNpcTradeType::Contribution:
        showCurrency(kCurrencyImages[2], kCurrencyAmounts[2]);
        return SendHandler::queryPersonalContribution();
    case eNpcTradeType::Special:
        showCurrency(kCurrencyImages[3], kCurrencyAmounts[3]);
        return SendHandler::sendMessage(Request(msg::QuerySpecialCurrency));
    case eNpcTradeType::Coupon:
        showCurrency(kCurrencyImages[4], kCurrencyAmounts[4]);
        // Coupons need no request, as the total is already in the user data. Without a user the
        // picture still shows and only the number is left alone.
        if (user())
            layout_.setNumber(kCurrencyAmounts[4], user()->getCoupon());
        if (layout_.has(kCouponButton))
            layout_.show(kCouponButton);
        return;
    case eNpcTradeType::Arena:
        showMedalRow(kArenaLabels);
        return SendHandler::queryPVPMedal();
    // These two send nothing and fall through to the first pair below the switch.
    case eNpcTradeType::Ordinary:
    case eNpcTradeType::FromBag:
        break;
    }
    showCurrency(kCurrencyImages[0], kCurrencyAmounts[0]);
}

// Reads the user without a check, so a caller must have made sure that there is one, as `onHonour`
// and `onArena` do.
void NpcTradeUI::showMedals(const MedalRow& row, uint32_t medals, uint32_t score) {
    // The labels' names are numbers, as are those of the item slots around them.
    LayoutView labels = layout_.inside(row.canvas);
    labels.setNumber(row.money, user()->getMoney());
    labels.setNumber(row.medals, medals);
    labels.setNumber(row.score, score);
}

// Both numbers are taken before the test, because only reading them shows whether the body was
// long enough. A refused or short reply then changes neither the stored score nor the labels.
void NpcTradeUI::onHonour(NetPackage& package) {
    const uint32_t medals = package.popU32();
    const uint32_t score = package.popU32();
    if (!package.succeeded() || package.truncated() || !user())
        return;
    user()->setBattleScore(static_cast<int32_t>(score));
    showMedals(kHonourLabels, medals, score);
}

void NpcTradeUI::onArena(NetPackage& package) {
    const uint32_t medals = package.popU32();
    const uint32_t score = package.popU32();
    if (!package.succeeded() || package.truncated() || !user())
        return;
    user()->setPvpScore(static_cast<int32_t>(score));
    showMedals(kArenaLabels, medals, score);
}

// Unlike the medal replies this one stores nothing: the amount goes straight to its label, if the
// layout has it, and no user is needed.
void NpcTradeUI::onContribution(NetPackage& package) {
    const uint32_t amount = package.popU32();
    if (package.succeeded() && !package.truncated() && layout_.has(kCurrencyAmounts[2]))
        layout_.setNumber(kCurrencyAmounts[2], amount);
}

void NpcTradeUI::onSpecialCurrency(NetPackage& package) {
    const uint32_t amount = package.popU32();
    if (package.succeeded() && !package.truncated() && layout_.has(kCurrencyAmounts[3]))
        layout_.setNumber(kCurrencyAmounts[3], amount);
}

// Only the kind is read from the package; the amounts shown come from the user data.
void NpcTradeUI::onValueChanged(NetPackage& package) {
    const uint8_t kind = package.popU8();
    if (package.truncated() || !user())
        return;
    // The world has stored the new total before the listeners hear of it.
    if (kind == msg::CouponsKind && layout_.has(kCurrencyAmounts[4]))
        layout_.setNumber(kCurrencyAmounts[4], user()->getCoupon());
    // Money is written again whatever the kind was, but only into a medal row that is on screen.
    // In the other shops both rows are passed over.
    for (const NpcTradeUI::MedalRow& row : {kHonourLabels, kArenaLabels}) {
        if (layout_.has(row.canvas) && layout_.isVisible(row.canvas))
            layout_.inside(row.canvas).setNumber(row.money, user()->getMoney());
    }
}

// Quick sale.

void NpcTradeUI::openQuickSale() {
    // Modal: the goods and the bag beneath would otherwise take the touches beside the dialog.
    if (!quickSale_.open(*this, kQuickSaleLayout, Presentation::Modal))
        return;
    quickSale_.onTap("close", [this] { quickSale_.close(); });
    quickSale_.onTap("button5", {this, &NpcTradeUI::sendQuickSale});
}

// Builds one request from the dialog's ticks. With "button2", "button4" and the rubbish toggle
// ticked it carries the grades 1 and 3, the equipment kind and the rubbish flag.
void NpcTradeUI::sendQuickSale() {
    NpcQuickSaleRequest request(npcId_);
    for (int toggle = kFirstGradeToggle; toggle <= kLastGradeToggle; ++toggle) {
        // Toggle numbers start at 2 and grades at 1, so "button3" gives 3 - 2 + 1 = 2.
        if (quickSale_.isChecked(numbered("button", toggle)))
            request.grades.push_back(static_cast<uint8_t>(toggle - kFirstGradeToggle + 1));
    }
    // The kind goes along only with a grade. Empty `kinds` therefore also means that no grade was
    // ticked, which the test below relies on.
    if (!request.grades.empty())
        request.kinds.push_back(kEquipmentKind);
    request.rubbish = quickSale_.isChecked(kRubbishToggle);
    // With nothing ticked no request leaves, and the dialog stays open for another choice.
    if (request.kinds.empty() && !request.rubbish)
        return showError(kNothingToSell);
    SendHandler::sendMessage(request);
    showNetWait();
}

void NpcTradeUI::openCouponReminder() {
    if (CouponWarning* reminder = CouponWarning::create(false))
        addChild(reminder);
}

} // namespace quivane
