// The regional editions' payments: store receipts, South-East Asia's orders and Google Play checks, and the
// PayPal and text-message orders of the Windows store editions. Each accepted receipt counts once.

#include "sample/server/Realm.h"
#include "sample/server/modules/FirstRecharge.h"
#include "sample/server/modules/RoleChanges.h"

#include <set>

namespace sample {
namespace {

// Answers the payment requests of several stores. A receipt is the one kind that changes the purse
// here: it is checked, remembered, answered and then credited. The MOL, PayPal and text-message
// requests get an order number, and a Google Play purchase gets a confirmation or a refusal.
// Receipts and orders share `EditionPayments`, whose one counter numbers them all.
constexpr uint16_t kReceipt = 0x4C1D;
constexpr uint16_t kReceiptChecked = 0x4C1E;
constexpr uint16_t kMolOrder = 0x4C80;
constexpr uint16_t kMolOrderMade = 0x4C81;
constexpr uint16_t kGooglePlayPurchase = 0x4C82;
constexpr uint16_t kGooglePlayChecked = 0x4C83;
constexpr uint16_t kPayPalOrder = 0x4C84;
constexpr uint16_t kPayPalOrderMade = 0x4C85;
constexpr uint16_t kSmsOrder = 0x4C86;
constexpr uint16_t kSmsOrderMade = 0x4C87;

/// A receipt that starts so is one that the store did not sign.
constexpr std::string_view kForgedReceipt = "forged";

struct EditionPayments {
    std::set<std::string> receipts;
    int orders = 0;

    // The counter goes up before it is used, so numbers start at 1, and it is shared by all
    // prefixes: after "txn-1" a PayPal order is "PP-2".
    std::string nextOrder(std::string_view prefix) { return std::string(prefix) + std::to_string(++orders); }
};

/// A refusal names the transaction as well, so that the store can let it go.
void checkReceipt(Realm& realm, Request& request) {
    const uint32_t amount = request.u32();
    request.u16();
    const std::string receipt = request.string();
    EditionPayments& payments = realm.state<EditionPayments>();
    // Taken before the checks because refusals carry it too, so a refused receipt also uses up a
    // number.
    const std::string transaction = payments.nextOrder("txn-");
    const auto refuse = [&](std::string_view why) {
        realm.send(Packet(kReceiptChecked, 1).string(why).string(transaction));
    };
    // Comes before the insert below, so that a receipt refused here is never remembered as
    // counted.
    if (receipt.empty() || receipt.starts_with(kForgedReceipt))
        return refuse("The store could not confirm this purchase.");
    // Looks up and records in one step: `second` is false when the receipt is already in the set,
    // so a repeat is refused whatever amount it names.
    if (!payments.receipts.insert(receipt).second)
        return refuse("This purchase has already been counted.");
    realm.send(Packet(kReceiptChecked)
                   .string(std::to_string(amount) + " diamonds have been added.")
                   .string(transaction));
    changePurse(realm, kDiamondPurse, amount);
    rechargeMade(realm);
}

void makeMolOrder(Realm& realm, Request& request) {
    const uint32_t amount = request.u32();
    // Refused before `nextOrder` is called, so a zero amount uses up no order number.
    if (amount == 0)
        return realm.send(Packet::refusal(kMolOrderMade, "Choose an amount to pay."));
    realm.send(Packet(kMolOrderMade).string(realm.state<EditionPayments>().nextOrder("MOL-")));
}

void checkGooglePlay(Realm& realm, Request& request) {
    request.u16();
    const std::string purchase = request.string();
    const std::string signature = request.string();
    if (signature.empty())
        return realm.send(Packet::refusal(kGooglePlayChecked, "Google Play did not sign this purchase."));
    realm.send(Packet(kGooglePlayChecked).string("The purchase is confirmed."));
}

void makeOrder(Realm& realm, uint16_t reply, std::string_view prefix, std::string_view note) {
    realm.send(Packet(reply).string(realm.state<EditionPayments>().nextOrder(prefix)).string(note));
}

const Module kEditionRecharge([](Routes& routes) {
    routes.on(kReceipt, checkReceipt);
    routes.on(kMolOrder, makeMolOrder);
    routes.on(kGooglePlayPurchase, checkGooglePlay);
    routes.on(kPayPalOrder, [](Realm& realm, Request& request) {
        if (request.string().empty())
            return realm.send(Packet::refusal(kPayPalOrderMade, "Choose a pack to buy."));
        makeOrder(realm, kPayPalOrderMade, "PP-", "Finish the payment on PayPal.");
    });
    // Nothing is read from the request, so there is no refusal: each one gets a new order number.
    routes.on(kSmsOrder, [](Realm& realm, Request&) {
        makeOrder(realm, kSmsOrderMade, "SMS-", "Send the text message to finish.");
    });
});

} // namespace
} // namespace sample
