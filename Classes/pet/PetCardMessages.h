#pragma once

// The messages of the pet card collection: the list, a card's detail and what the player does with one card
// (call, dismiss, lock, discard), summoning, and the detail and learning of one of a card's skills. The
// requests whose body is empty or one card id are a template each, under the names the screens use.

#include "Classes/net/AbstractMessage.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/petcard.h"
#include "Classes/pet/PetCardInfo.h"

#include <array>
#include <memory>
#include <vector>

namespace quivane {

/// Reads a 16-bit count, checked against `leastSize` bytes a record, then that many records, each made empty
/// and filled by `read(record, package)`. A short body gives none.
template <typename Record, typename Read>
std::vector<std::unique_ptr<Record>> readPetCardRecords(NetPackage& package, uint32_t leastSize, Read read) {
    std::vector<std::unique_ptr<Record>> records;
    for (uint32_t left = package.popCount<uint16_t>(leastSize); left > 0 && !package.truncated(); --left) {
        auto record = std::make_unique<Record>();
        read(*record, package);
        records.push_back(std::move(record));
    }
    if (package.truncated())
        records.clear();
    return records;
}

/// The most records of `leastSize` bytes that one body can carry after `before` bytes and their count.
constexpr size_t mostPetCardRecords(uint32_t leastSize, uint32_t before = 0) {
    return (NetPackage::kMaxLength - NetPackage::kRecvHeadLength - before - sizeof(uint16_t)) / leastSize;
}

/// A request with no body.
template <MessageType Type> class PetCardEmptyRequest : public Request {
public:
    PetCardEmptyRequest() : Request(Type) {}
};

/// A request whose body is one card id.
class PetCardIdRequestBody : public Request {
public:
    PetCardIdRequestBody(MessageType type, uint64_t cardId) : Request(type), cardId(cardId) {}
    void write(NetPackage& package) const override { package.pushDataToBody(cardId); }

    uint64_t cardId;
};

template <MessageType Type> class PetCardIdRequest : public PetCardIdRequestBody {
public:
    explicit PetCardIdRequest(uint64_t cardId = 0) : PetCardIdRequestBody(Type, cardId) {}
};

/// A request about one skill of one card.
class PetCardSkillIdRequestBody : public Request {
public:
    PetCardSkillIdRequestBody(MessageType type, uint64_t cardId, uint32_t skillId)
        : Request(type), cardId(cardId), skillId(skillId) {}
    void write(NetPackage& package) const override;

    uint64_t cardId;
    uint32_t skillId;
};

template <MessageType Type> class PetCardSkillIdRequest : public PetCardSkillIdRequestBody {
public:
    PetCardSkillIdRequest(uint64_t cardId = 0, uint32_t skillId = 0)
        : PetCardSkillIdRequestBody(Type, cardId, skillId) {}
};

/// A reply judged by its result byte alone.
template <MessageType Type> class PetCardEmptyResponse : public Response {
public:
    PetCardEmptyResponse() : Response(Type) {}
};

/// A reply whose body is one card record.
class PetCardRecordResponse : public Response {
public:
    explicit PetCardRecordResponse(MessageType type)
        : Response(type), card(std::make_unique<PetCardInfo>()) {}
    void read(NetPackage& package) override { card->read(package); }

    std::unique_ptr<PetCardInfo> card;
};

using PetCardListRequest = PetCardEmptyRequest<msg::PetCardList>;
using PetCardDiscardRequest = PetCardIdRequest<msg::PetCardDiscard>;
using PetCardObtainInfoRequest = PetCardEmptyRequest<msg::PetCardObtainInfo>;
using PetCardCleanNew = PetCardEmptyRequest<msg::PetCardCleanNew>;
using PetCardSkillDetailRequest = PetCardSkillIdRequest<msg::PetCardSkillDetail>;
using PetCardSkillLearnRequest = PetCardSkillIdRequest<msg::PetCardSkillLearn>;

class PetCardListResponse : public Response {
public:
    PetCardListResponse();
    /// The most cards that one list can carry: what the largest body holds after the capacity and the count.
    static constexpr size_t kMostCards = mostPetCardRecords(kLeastPetCardBlock + 2, sizeof(uint16_t));

    /// A short body leaves no cards. Ask the package afterwards whether it was `truncated()`.
    void read(NetPackage& package) override;

    uint16_t cardMax = 0; ///< How many cards the player may hold.
    std::vector<std::unique_ptr<PetCardInfo>> cards;
};

class PetCardDetailRequest : public Request {
public:
    /// `mode` says where the detail is asked from; the server hands it back first in the reply.
    PetCardDetailRequest(uint64_t cardId, uint8_t mode);
    void write(NetPackage& package) const override;

    uint64_t cardId;
    uint8_t mode;
};

/// Where a card's detail was asked from, as the server hands it back.
enum PetCardDetailMode : uint8_t {
    kDetailOfCollection = 0,
    kDetailOfCardScreen = 1,
    kDetailOfEvolved = 2,
    kDetailOfMagicArray = 3,
    /// The pickers ask with their own mode plus this.
    kDetailOfPicker = 10,
    kDetailOfUpgradePicker = 10,
    kDetailOfSkillPicker = 12,
    kDetailOfEvolutionPicker = 14,
};

class PetCardDetailResponse : public Response {
public:
    PetCardDetailResponse();
    /// Ask the package afterwards whether it was `truncated()`.
    void read(NetPackage& package) override;

    uint8_t mode = 0;
    std::unique_ptr<PetCardInfo> card;
    /// The evolve state: 1 the detail offers the evolution; 2, with a note, it shows the mark of a card that
    /// cannot evolve.
    uint8_t extraAction1 = 0;
    uint8_t extraAction2 = 0; ///< The upgrade state: 1 the detail offers the upgrade.
    std::array<std::unique_ptr<PetCardSkillDesc>, 4> skills;
    uint16_t bonusPercent = 0;
    std::string note; ///< The detail text, in markup.

protected:
    explicit PetCardDetailResponse(MessageType type);
};

/// Calls a card out (action 1) or sends it back (action 0).
template <uint8_t Action> class PetCardCallingRequest : public Request {
public:
    explicit PetCardCallingRequest(uint64_t cardId = 0) : Request(msg::PetCardCall), cardId(cardId) {}
    void write(NetPackage& package) const override {
        package.pushDataToBody(cardId);
        package.pushDataToBody(Action);
    }

    uint64_t cardId;
};

using PetCardCallRequest = PetCardCallingRequest<1>;
using PetCardDismissRequest = PetCardCallingRequest<0>;

class PetCardLockRequest : public Request {
public:
    /// `state` is the card's lock before the change: 0 locks it, 1 unlocks it.
    PetCardLockRequest(uint64_t cardId, uint8_t state);
    void write(NetPackage& package) const override;

    uint64_t cardId;
    uint8_t state;
};

class PetCardObtainInfoResponse : public Response {
public:
    PetCardObtainInfoResponse();
    /// Also takes the player's money and diamonds as they are now.
    void read(NetPackage& package) override;

    uint32_t xsValue = 0;
    uint16_t drawsLeft = 0; ///< Summons left; ten at once need ten.
    uint32_t xs1Value = 0;  ///< Diamonds of one summon under the month card.
    int32_t money = 0;
    int32_t diamonds = 0;
    uint32_t slValue = 0;
    uint32_t exp = 0; ///< The summoning experience now.
    uint32_t expMax = 0;
};

/// Summons one card, paid as `payKind` says.
template <MessageType Type> class PetCardPayRequest : public Request {
public:
    explicit PetCardPayRequest(uint8_t payKind = 0) : Request(Type), payKind(payKind) {}
    void write(NetPackage& package) const override { package.pushDataToBody(payKind); }

    uint8_t payKind;
};

using PetCardObtainOneRequest = PetCardPayRequest<msg::PetCardObtainOne>;
using PetCardObtainTenRequest = PetCardPayRequest<msg::PetCardObtainTen>;

/// The card just summoned, as a detail.
class PetCardObtainOneResponse : public PetCardDetailResponse {
public:
    PetCardObtainOneResponse() : PetCardDetailResponse(msg::PetCardObtainOneReply) {}
};

/// The evolved card, as a detail.
class PetCardEvoConfirmResponse : public PetCardDetailResponse {
public:
    PetCardEvoConfirmResponse() : PetCardDetailResponse(msg::PetCardEvoConfirmReply) {}
};

class PetCardObtainTenResponse : public Response {
public:
    PetCardObtainTenResponse();
    /// A short body leaves no cards.
    void read(NetPackage& package) override;

    std::vector<std::unique_ptr<PetCardSimpleInfo>> cards; ///< In the order summoned.
};

class PetCardSkillDetailResponse : public Response {
public:
    /// What `learnState` says of the skill.
    enum LearnState : uint8_t { kLearnable = 1, kNotLearnable = 2 };
    /// What learning costs.
    enum CostKind : uint8_t { kGold = 1, kDiamonds = 2 };

    PetCardSkillDetailResponse();
    void read(NetPackage& package) override;

    std::string skillName;
    std::string skillKind;
    std::string skillDesc; ///< Plain text.
    uint16_t skillIcon = 0;
    uint16_t skillLevel = 0;
    uint8_t learnState = 0;
    uint8_t costKind = 0;
    uint32_t cost = 0;
    std::string noteText; ///< Markup, shown when the skill cannot be learned.
};

/// The card after one of its skills changed.
class PetCardSkillCLearnResponse : public PetCardRecordResponse {
public:
    explicit PetCardSkillCLearnResponse(MessageType type = msg::PetCardSkillCLearnReply)
        : PetCardRecordResponse(type) {}
};

} // namespace quivane
