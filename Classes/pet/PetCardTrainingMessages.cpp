/*
 * Reads the pickers' lists and the training replies, and writes the requests that spend or sell
 * cards. The list replies differ in the bytes that follow each card block, so each passes its own
 * least record size along with its reader. Outgoing id lists carry a 16-bit count that is capped
 * before it is written. Fixed groups of records are allocated in the constructors and filled in
 * place by read().
 */
#include "Classes/pet/PetCardTrainingMessages.h"

#include <algorithm>
#include <limits>

namespace quivane {
namespace {

/// The upgrade's main cards carry two bytes of bonus more.
uint32_t leastListedCard(const NetPackage& package) {
    // One class reads three replies, so the size follows the package's type: 61 bytes for the
    // upgrade, 59 for the others. Using 61 throughout would overstate the smallest record of the
    // other two.
    return kLeastPetCardBlock + (package.getType() == msg::PetCardUpMListReply ? 2 : 0);
}

// The size is capped before the cast: 65,537 ids would otherwise wrap to a count of 1. Here the
// first 65,535 go out and the rest are left off.
void writeIds(NetPackage& package, const std::vector<uint64_t>& ids) {
    const auto count =
        static_cast<uint16_t>(std::min<size_t>(ids.size(), std::numeric_limits<uint16_t>::max()));
    package.pushDataToBody(count);
    for (size_t index = 0; index < count; ++index)
        package.pushDataToBody(ids[index]);
}

} // namespace

void PetCardUpMListResponse::read(NetPackage& package) {
    cards = readPetCardRecords<PetCardInfoBase>(
        package, leastListedCard(package),
        [](PetCardInfoBase& card, NetPackage& in) { card.read(in, true); });
}

void PetCardUpSListResponse::read(NetPackage& package) {
    // The experience and the cost add four bytes each, which makes 67.
    cards = readPetCardRecords<PetCardInfoUpgrade>(
        package, kLeastPetCardBlock + 8, [](PetCardInfoUpgrade& card, NetPackage& in) { card.read(in); });
}

void PetCardSaleListResponse::read(NetPackage& package) {
    cards = readPetCardRecords<PetCardInfoBase>(
        package, kLeastPetCardBlock, [](PetCardInfoBase& card, NetPackage& in) { card.read(in, true); });
}

void PetCardEvoSListResponse::read(NetPackage& package) {
    // The head has to be read although the picker ignores it, because the cards' count starts
    // right after it.
    headByte = package.popU8();
    headText = package.popString();
    headValue = package.popU16();
    // Passing false clears the called and locked states, unlike the upgrade and sale lists.
    cards = readPetCardRecords<PetCardInfoBase>(
        package, kLeastPetCardBlock, [](PetCardInfoBase& card, NetPackage& in) { card.read(in, false); });
}

void PetCardUpPRequest::write(NetPackage& package) const {
    package.pushDataToBody(cardId);
    package.pushDataToBody(exp);
}

void PetCardUpPResponse::read(NetPackage& package) {
    cardId = package.popU64();
    levelsGained = package.popU8();
    rangeLowGain = package.popU32();
    rangeHighGain = package.popU32();
    fourthFigure = package.popU32();
}

void PetCardSpendRequestBody::write(NetPackage& package) const {
    package.pushDataToBody(cardId);
    // The main card is not counted: feeding it three cards sends its id, then 3, then three ids.
    writeIds(package, spentIds);
}

PetCardSkillResponse::PetCardSkillResponse() : Response(msg::PetCardSkillsReply) {
    for (auto& slot : slots)
        slot = std::make_unique<PetCardSkillInfo>();
}

void PetCardSkillResponse::read(NetPackage& package) {
    cardId = package.popU64();
    level = package.popU16();
    maxLevel = package.popU16();
    iconId = package.popU16();
    quality = package.popU8();
    name = package.popString();
    // An empty slot still takes its full record, so all five are read without a count.
    for (auto& slot : slots)
        slot->read(package);
    lastValue = package.popU32();
}

PetCardSkillResetResponse::PetCardSkillResetResponse()
    : Response(msg::PetCardSkillResetReply), skill(std::make_unique<PetCardSkillInfo>()) {}

void PetCardSkillResetResponse::read(NetPackage& package) {
    cardId = package.popU64();
    skill->read(package);
    lastValue = package.popU32();
}

PetCardEvoPreviewResponse::PetCardEvoPreviewResponse()
    : Response(msg::PetCardEvoPreviewReply), before(std::make_unique<PetEvolveInfo>()),
      after(std::make_unique<PetEvolveInfo>()) {}

void PetCardEvoPreviewResponse::read(NetPackage& package) {
    cardId = package.popU64();
    // Both sides share one layout; only their order tells them apart.
    before->read(package);
    after->read(package);
    materialQuality = package.popU8();
    materialName = package.popString();
    materialCount = package.popU16();
    previewFlag = package.popU8();
}

// The count is taken from cardIds because ids has been moved from by then. This relies on cardIds
// being declared before count, and cardIds should stay unchanged until the request is written.
PetCardSaleConfirmRequest::PetCardSaleConfirmRequest(std::vector<uint64_t> ids)
    : Request(msg::PetCardSaleConfirm), cardIds(std::move(ids)),
      count(static_cast<uint16_t>(std::min<size_t>(cardIds.size(), std::numeric_limits<uint16_t>::max()))) {}

void PetCardSaleConfirmRequest::write(NetPackage& package) const {
    package.pushDataToBody(count);
    for (size_t index = 0; index < count && index < cardIds.size(); ++index)
        package.pushDataToBody(cardIds[index]);
}

} // namespace quivane
