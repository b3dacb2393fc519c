#pragma once

// The messages of the magic array: its state, the assist cards placed into it and taken out, and its magic
// skills.

#include "Classes/pet/PetCardMessages.h"

namespace quivane {

using PetMagicArrayInfoRequest = PetCardEmptyRequest<msg::PetMagicArrayInfo>;
using PetMagicSkillInfoRequest = PetCardIdRequest<msg::PetMagicSkills>;
using PetMagicSkillDetailRequest = PetCardSkillIdRequest<msg::PetMagicSkillDetail>;
using PetMagicAddAssitResponse = PetCardEmptyResponse<msg::PetMagicAddAssistReply>;
using PetMagicRemoveAssitResponse = PetCardEmptyResponse<msg::PetMagicRemoveAssistReply>;

class PetMagicArrayInfoResponse : public Response {
public:
    PetMagicArrayInfoResponse() : Response(msg::PetMagicArrayInfoReply) {}
    /// A short body leaves the array empty.
    void read(NetPackage& package) override;

    uint8_t hasMain = 0; ///< 1: `mainCard` stands at the centre.
    PetCardInfo mainCard;
    std::vector<PetCardInfo> assistCards; ///< Each with its `arraySlot`.
    std::vector<PetMagicSkillInfo> skills;
    std::vector<std::string> lines;
};

class PetMagicSkillInfoResponse : public Response {
public:
    PetMagicSkillInfoResponse() : Response(msg::PetMagicSkillsReply) {}
    void read(NetPackage& package) override;

    std::vector<PetMagicSkillInfo> skills;
    std::vector<std::string> texts; ///< One a skill.
};

class PetMagicSkillDetailResponse : public Response {
public:
    PetMagicSkillDetailResponse() : Response(msg::PetMagicSkillDetailReply) {}
    void read(NetPackage& package) override;

    std::string name;
    uint8_t state = 0;
    uint16_t iconId = 0;
    uint16_t number = 0;
    uint16_t thirdNumber = 0;
    std::string description;
    std::string secondText;
};

/// Places a card into the magic array.
class PetMagicAddAssitRequest : public Request {
public:
    PetMagicAddAssitRequest(int32_t place = 0, uint64_t cardId = 0)
        : Request(msg::PetMagicAddAssist), place(place), cardId(cardId) {}
    void write(NetPackage& package) const override;

    int32_t place; ///< 0 the centre, 1 to 4 the assist places.
    uint64_t cardId;
};

/// Takes the card out of an assist place.
class PetMagicRemoveAssitRequest : public Request {
public:
    explicit PetMagicRemoveAssitRequest(int32_t place = 0)
        : Request(msg::PetMagicRemoveAssist), place(place) {}
    void write(NetPackage& package) const override { package.pushDataToBody(place); }

    int32_t place;
};

} // namespace quivane
