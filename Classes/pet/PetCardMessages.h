#pragma once

// The pet card list and a card's detail, as the collection, the detail pop-up and the chat's pet picker ask
// for them.

#include "Classes/net/AbstractMessage.h"
#include "Classes/pet/PetCardInfo.h"

#include <array>
#include <memory>
#include <vector>

namespace quivane {

class PetCardListRequest : public Request {
public:
    PetCardListRequest();
};

class PetCardListResponse : public Response {
public:
    PetCardListResponse();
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

class PetCardDetailResponse : public Response {
public:
    PetCardDetailResponse();
    /// Ask the package afterwards whether it was `truncated()`.
    void read(NetPackage& package) override;

    uint8_t mode = 0;
    std::unique_ptr<PetCardInfo> card;
    uint8_t extraAction1 = 0; ///< 1: the first extra action; 2 with a note: a second mark.
    uint8_t extraAction2 = 0; ///< 1: the second extra action.
    std::array<std::unique_ptr<PetCardSkillDesc>, 4> skills;
    uint16_t bonusPercent = 0;
    std::string note; ///< Markup.

protected:
    explicit PetCardDetailResponse(MessageType type);
};

} // namespace quivane
