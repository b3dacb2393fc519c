/*
 * Decodes one page of exchange offers from a package: two page figures, a one-byte count, then 21
 * bytes for each offer.
 */
#include "Classes/shop/auction/ExchangeRecords.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/market.h"

namespace quivane {

namespace {

/// An id, three numbers and the mark.
constexpr uint32_t kOfferSize = 8 + 3 * 4 + 1;

} // namespace

ExchangeListResponse::ExchangeListResponse() : Response(msg::ExchangeListReply) {}

void ExchangeListResponse::read(NetPackage& package) {
    totalPages = package.popU32();
    page = package.popU32();
    // Resizing may keep old elements, but the loop overwrites every field, so nothing remains from
    // an earlier read.
    offers.resize(package.popCount<uint8_t>(kOfferSize));
    for (Offer& offer : offers) {
        offer.id = package.popUnitId();
        offer.gold = package.popU32();
        offer.diamonds = package.popU32();
        offer.seconds = package.popU32();
        offer.mark = package.popU8();
    }
}

} // namespace quivane
