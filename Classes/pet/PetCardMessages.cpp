/*
 * Turns the collection's requests into bytes and its replies into fields. The order of the pushes
 * and pops is the wire layout, so moving one shifts every field after it. Card lists go through
 * readPetCardRecords, which empties the result when the body runs short. The other replies store
 * each field as it is popped, so the package has to be asked about truncation before they are
 * used.
 */
#include "Classes/pet/PetCardMessages.h"

#include "Classes/app/UserData.h"

namespace quivane {

void PetCardSkillIdRequestBody::write(NetPackage& package) const {
    package.pushDataToBody(cardId);
    package.pushDataToBody(skillId);
}

PetCardListResponse::PetCardListResponse() : Response(msg::PetCardListReply) {}

void PetCardListResponse::read(NetPackage& package) {
    // Frees the old cards before the new ones are built, so the two sets are never held together.
    cards.clear();
    cardMax = package.popU16();
    // The least record is 59 bytes of block plus the two marks, 61 in all.
    cards = readPetCardRecords<PetCardInfo>(package, kLeastPetCardBlock + 2,
                                            [](PetCardInfo& card, NetPackage& in) {
                                                card.read(in);
                                                // The marks must be taken even if unused, or the
                                                // next card would start on them.
                                                card.readListMarks(in);
                                            });
}

PetCardDetailRequest::PetCardDetailRequest(uint64_t cardId, uint8_t mode)
    : Request(msg::PetCardDetail), cardId(cardId), mode(mode) {}

void PetCardDetailRequest::write(NetPackage& package) const {
    package.pushDataToBody(cardId);
    package.pushDataToBody(mode);
}

PetCardDetailResponse::PetCardDetailResponse() : PetCardDetailResponse(msg::PetCardDetailReply) {}

// Replies with the same layout under another message type delegate here. The card and skills are
// made now because read() fills them through the pointers.
PetCardDetailResponse::PetCardDetailResponse(MessageType type)
    : Response(type), card(std::make_unique<PetCardInfo>()) {
    for (auto& skill : skills)
        skill = std::make_unique<PetCardSkillDesc>();
}

void PetCardDetailResponse::read(NetPackage& package) {
    mode = package.popU8();
    card->read(package);
    extraAction1 = package.popU8();
    extraAction2 = package.popU8();
    // No count precedes the skills: exactly four records are read.
    for (auto& skill : skills)
        skill->read(package);
    bonusPercent = package.popU16();
    note = package.popString();
}

PetCardLockRequest::PetCardLockRequest(uint64_t cardId, uint8_t state)
    : Request(msg::PetCardLock), cardId(cardId), state(state) {}

void PetCardLockRequest::write(NetPackage& package) const {
    package.pushDataToBody(cardId);
    package.pushDataToBody(state);
}

PetCardObtainInfoResponse::PetCardObtainInfoResponse() : Response(msg::PetCardObtainInfoReply) {}

void PetCardObtainInfoResponse::read(NetPackage& package) {
    xsValue = package.popU32();
    drawsLeft = package.popU16();
    xs1Value = package.popU32();
    // The balances are not in the body; they are copied from the user data now, and later changes
    // do not reach this reply.
    money = userData().getMoney();
    diamonds = userData().getDiamond();
    slValue = package.popU32();
    exp = package.popU32();
    expMax = package.popU32();
}

PetCardObtainTenResponse::PetCardObtainTenResponse() : Response(msg::PetCardObtainTenReply) {}

void PetCardObtainTenResponse::read(NetPackage& package) {
    // The count comes from the body; nothing here assumes ten cards.
    cards = readPetCardRecords<PetCardSimpleInfo>(
        package, kLeastPetCardSimpleInfo, [](PetCardSimpleInfo& card, NetPackage& in) { card.read(in); });
}

PetCardSkillDetailResponse::PetCardSkillDetailResponse() : Response(msg::PetCardSkillDetailReply) {}

void PetCardSkillDetailResponse::read(NetPackage& package) {
    skillName = package.popString();
    skillKind = package.popString();
    skillDesc = package.popString();
    skillIcon = package.popU16();
    skillLevel = package.popU16();
    // Kept as the raw byte, so a value outside LearnState passes through unchanged.
    learnState = package.popU8();
    costKind = package.popU8();
    cost = package.popU32();
    noteText = package.popString();
}

} // namespace quivane
