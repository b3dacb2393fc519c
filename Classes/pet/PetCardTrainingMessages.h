#pragma once

// The messages with which a card is trained and traded: the pickers' lists, the upgrade's preview and
// confirmation, the card skill page, the evolution's preview, materials and confirmation, and the sale.

#include "Classes/pet/PetCardMessages.h"

namespace quivane {

using PetCardUpMListRequest = PetCardEmptyRequest<msg::PetCardUpMList>;
using PetCardUpSListRequest = PetCardEmptyRequest<msg::PetCardUpSList>;
using PetCardSkillMListRequest = PetCardEmptyRequest<msg::PetCardSkillMList>;
using PetCardEvoMListRequest = PetCardEmptyRequest<msg::PetCardEvoMList>;
using PetCardSaleListRequest = PetCardEmptyRequest<msg::PetCardSaleList>;
using PetCardSkillRequest = PetCardIdRequest<msg::PetCardSkills>;
using PetCardSkillRPreviewRequest = PetCardIdRequest<msg::PetCardSkillRPreview>;
using PetCardSkillResetRequest = PetCardIdRequest<msg::PetCardSkillReset>;
using PetCardSkillCLearnRequest = PetCardIdRequest<msg::PetCardSkillCLearn>;
using PetCardEvoPreviewRequest = PetCardIdRequest<msg::PetCardEvoPreview>;
using PetCardEvoSListRequest = PetCardIdRequest<msg::PetCardEvoSList>;

/// The main cards of the upgrade (`msg::PetCardUpMListReply`), the skill page (`msg::PetCardSkillMListReply`)
/// or the evolution (`msg::PetCardEvoMListReply`): the package's type says which, and only the upgrade's
/// carry the bonus.
class PetCardUpMListResponse : public Response {
public:
    explicit PetCardUpMListResponse(MessageType type = msg::PetCardUpMListReply) : Response(type) {}
    /// A short body leaves no cards.
    void read(NetPackage& package) override;

    std::vector<std::unique_ptr<PetCardInfoBase>> cards;
};

/// The cards that may be fed to another.
class PetCardUpSListResponse : public Response {
public:
    PetCardUpSListResponse() : Response(msg::PetCardUpSListReply) {}
    void read(NetPackage& package) override;

    std::vector<std::unique_ptr<PetCardInfoUpgrade>> cards;
};

/// The cards that may be sold.
class PetCardSaleListResponse : public Response {
public:
    PetCardSaleListResponse() : Response(msg::PetCardSaleListReply) {}
    void read(NetPackage& package) override;

    std::vector<std::unique_ptr<PetCardInfoBase>> cards;
};

/// The cards that may go into an evolution, after a head that the picker does not use.
class PetCardEvoSListResponse : public Response {
public:
    PetCardEvoSListResponse() : Response(msg::PetCardEvoSListReply) {}
    void read(NetPackage& package) override;

    uint8_t headByte = 0;
    std::string headText;
    uint16_t headValue = 0;
    std::vector<std::unique_ptr<PetCardInfoBase>> cards;
};

/// What feeding cards of this much experience would do to the main card.
class PetCardUpPRequest : public Request {
public:
    PetCardUpPRequest(uint64_t cardId, uint32_t exp)
        : Request(msg::PetCardUpPreview), cardId(cardId), exp(exp) {}
    void write(NetPackage& package) const override;

    uint64_t cardId;
    uint32_t exp;
};

class PetCardUpPResponse : public Response {
public:
    PetCardUpPResponse() : Response(msg::PetCardUpPreviewReply) {}
    void read(NetPackage& package) override;

    uint64_t cardId = 0;
    uint8_t levelsGained = 0;
    uint32_t rangeLowGain = 0;
    uint32_t rangeHighGain = 0;
    uint32_t fourthFigure = 0;
};

/// A main card and the cards spent on it, in the player's order.
class PetCardSpendRequestBody : public Request {
public:
    PetCardSpendRequestBody(MessageType type, uint64_t cardId, std::vector<uint64_t> spent)
        : Request(type), cardId(cardId), spentIds(std::move(spent)) {}
    void write(NetPackage& package) const override;

    uint64_t cardId;
    std::vector<uint64_t> spentIds; ///< At most 65535 are sent.
};

template <MessageType Type> class PetCardSpendRequest : public PetCardSpendRequestBody {
public:
    PetCardSpendRequest(uint64_t cardId = 0, std::vector<uint64_t> spent = {})
        : PetCardSpendRequestBody(Type, cardId, std::move(spent)) {}
};

using PetCardUpCRequest = PetCardSpendRequest<msg::PetCardUpConfirm>;
using PetCardEvoConfirmRequest = PetCardSpendRequest<msg::PetCardEvoConfirm>;

/// The card after the upgrade.
class PetCardUpCResponse : public PetCardRecordResponse {
public:
    PetCardUpCResponse() : PetCardRecordResponse(msg::PetCardUpConfirmReply) {}
};

/// The skill page of a card: its five slots, the fifth the candidate.
class PetCardSkillResponse : public Response {
public:
    PetCardSkillResponse();
    void read(NetPackage& package) override;

    uint64_t cardId = 0;
    uint16_t level = 0;
    uint16_t maxLevel = 0;
    uint16_t iconId = 0;
    uint8_t quality = 0;
    std::string name;
    std::array<std::unique_ptr<PetCardSkillInfo>, 5> slots;
    uint32_t lastValue = 0;
};

/// The confirmation text of a refresh.
class PetCardSkillRPreviewResponse : public Response {
public:
    PetCardSkillRPreviewResponse() : Response(msg::PetCardSkillRPreviewReply) {}
    void read(NetPackage& package) override { text = package.popString(); }

    std::string text;
};

/// A new candidate skill.
class PetCardSkillResetResponse : public Response {
public:
    PetCardSkillResetResponse();
    void read(NetPackage& package) override;

    uint64_t cardId = 0;
    std::unique_ptr<PetCardSkillInfo> skill;
    uint32_t lastValue = 0;
};

class PetCardEvoPreviewResponse : public Response {
public:
    PetCardEvoPreviewResponse();
    void read(NetPackage& package) override;
    /// Of the material cards.
    uint8_t getQualityColor() const { return QualityToColor(materialQuality); }

    uint64_t cardId = 0;
    std::unique_ptr<PetEvolveInfo> before;
    std::unique_ptr<PetEvolveInfo> after;
    uint8_t materialQuality = 0;
    std::string materialName;
    uint16_t materialCount = 0;
    uint8_t previewFlag = 0;
};

/// Sells these cards.
class PetCardSaleConfirmRequest : public Request {
public:
    explicit PetCardSaleConfirmRequest(std::vector<uint64_t> ids);
    void write(NetPackage& package) const override;

    std::vector<uint64_t> cardIds;
    uint16_t count; ///< Of the ids, as sent.
};

class PetCardSaleConfirmResponse : public Response {
public:
    PetCardSaleConfirmResponse() : Response(msg::PetCardSaleConfirmReply) {}
    void read(NetPackage& package) override { text = package.popString(); }

    std::string text;
};

} // namespace quivane
