#include "Classes/pet/PetCardMessages.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/petcard.h"

namespace quivane {
namespace {

/// The smallest card block: the fixed fields and three empty strings.
constexpr uint32_t kLeastCardBlock = 50 + 3 * 3;

} // namespace

PetCardListRequest::PetCardListRequest() : Request(msg::PetCardList) {}

PetCardListResponse::PetCardListResponse() : Response(msg::PetCardListReply) {}

void PetCardListResponse::read(NetPackage& package) {
    cards.clear();
    cardMax = package.popU16();
    const uint32_t count = package.popCount<uint16_t>(kLeastCardBlock + 2);
    std::vector<std::unique_ptr<PetCardInfo>> read;
    for (uint32_t left = count; left > 0 && !package.truncated(); --left) {
        auto card = std::make_unique<PetCardInfo>();
        card->read(package);
        card->readListMarks(package);
        read.push_back(std::move(card));
    }
    if (!package.truncated())
        cards = std::move(read);
}

PetCardDetailRequest::PetCardDetailRequest(uint64_t cardId, uint8_t mode)
    : Request(msg::PetCardDetail), cardId(cardId), mode(mode) {}

void PetCardDetailRequest::write(NetPackage& package) const {
    package.pushDataToBody(cardId);
    package.pushDataToBody(mode);
}

PetCardDetailResponse::PetCardDetailResponse() : PetCardDetailResponse(msg::PetCardDetailReply) {}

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
    for (auto& skill : skills)
        skill->read(package);
    bonusPercent = package.popU16();
    note = package.popString();
}

} // namespace quivane
