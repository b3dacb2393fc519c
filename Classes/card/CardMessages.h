#pragma once

// The replies of the divination screen and of the soul shop's card list, each read whole before anything is
// applied. A refused reply holds only the server's text.

#include "Classes/card/CCardAtt.h"
#include "Classes/net/AbstractMessage.h"
#include "Classes/net/messages/divination.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quivane {

/// Reads a count of type `Count`, then that many card records. A short body gives none.
template <typename Count> std::vector<CCardAtt> readCardRecords(NetPackage& package, bool equipped);

/// The cards of a draw and what the next draw costs.
class CardDrawResponse : public RefusableResponse {
public:
    explicit CardDrawResponse(bool success) : RefusableResponse(msg::GetCardInfoReply, success) {}
    /// u8 n, n cards, string message, u32 gold price, u32 diamond price; without a message also
    /// u8 month card, u32 discounted draws left.
    void read(NetPackage& package) override;

    std::vector<CCardAtt> cards;
    std::string message; ///< Not empty: the server refused to go on; the cards still count.
    uint32_t goldPrice = 0;
    uint32_t diamondPrice = 0;
    bool monthCard = false;
    uint32_t discountLeft = 0;
};

/// Everything the divination screen shows when it opens.
class CardStateResponse : public RefusableResponse {
public:
    explicit CardStateResponse(bool success) : RefusableResponse(msg::GetAllCardInfoReply, success) {}
    void read(NetPackage& package) override;

    uint32_t goldPrice = 0;
    std::vector<CCardAtt> equippedCards;
    uint16_t packCapacity = 0;
    std::vector<CCardAtt> packCards;
    uint32_t strength = 0;
    uint32_t diamondPrice = 0;
    uint32_t soulPoints = 0;
    uint32_t fragments = 0;
    uint8_t consumeFilter = 0;
    bool monthCard = false;
    uint32_t discountLeft = 0;
    uint32_t normalPrice = 0;
    uint8_t firstFree = 0;
    uint8_t firstFree2 = 0;
};

/// A card put on or taken off.
class CardEquipResponse : public RefusableResponse {
public:
    enum Kind : uint8_t { PutOn = 1, TakenOff = 2 };

    explicit CardEquipResponse(bool success) : RefusableResponse(msg::AdornEquReply, success) {}
    void read(NetPackage& package) override;

    uint8_t kind = 0;
    uint64_t cardId = 0;
    std::string text; ///< Floats over the screen.
    uint32_t strength = 0;
};

/// One card of the equipped panel (`msg::EquippedCardPush`) or of the pack (`msg::PackCardPush`), added or
/// changed.
class CardPushResponse : public RefusableResponse {
public:
    enum Kind : uint8_t { Added = 1, Changed = 3 };

    CardPushResponse(MessageType type, bool success) : RefusableResponse(type, success) {}
    void read(NetPackage& package) override;

    uint8_t kind = 0;
    CCardAtt card;
};

/// A card's detail.
class CardDetailResponse : public RefusableResponse {
public:
    explicit CardDetailResponse(bool success) : RefusableResponse(msg::GetMoreCardInfoReply, success) {}
    void read(NetPackage& package) override;

    CCardInfo detail;
};

/// The cards one card may swallow.
class SwallowListResponse : public RefusableResponse {
public:
    explicit SwallowListResponse(bool success)
        : RefusableResponse(msg::GetBloodsoulSwallowListReply, success) {}
    void read(NetPackage& package) override;

    uint64_t targetId = 0;
    std::vector<uint64_t> foodIds;
    bool flag = false;
};

/// The cards swallowed, and what each gave.
class SwallowResultResponse : public RefusableResponse {
public:
    struct Eaten {
        uint64_t cardId = 0;
        uint32_t soul = 0;
        uint32_t fragments = 0;
    };

    explicit SwallowResultResponse(bool success) : RefusableResponse(msg::BolldsoulSwalloObjReply, success) {}
    void read(NetPackage& package) override;

    std::vector<Eaten> eaten;
    uint8_t filterBits = 0;
    bool saveFilter = false; ///< The swallow went by colour, and `filterBits` are kept.
};

/// The whole pack.
class PackListResponse : public RefusableResponse {
public:
    explicit PackListResponse(bool success) : RefusableResponse(msg::GetPackUpdateReply, success) {}
    void read(NetPackage& package) override;

    std::vector<CCardAtt> cards;
};

/// A card locked or unlocked.
class CardLockResponse : public RefusableResponse {
public:
    explicit CardLockResponse(bool success) : RefusableResponse(msg::BolldsouLockReply, success) {}
    void read(NetPackage& package) override;

    uint64_t cardId = 0;
    uint8_t lockState = 0;
};

/// What an automatic upgrade would take.
class AutoSwallowQuoteResponse : public RefusableResponse {
public:
    explicit AutoSwallowQuoteResponse(bool success)
        : RefusableResponse(msg::GetAutoSwallowTimeReply, success) {}
    void read(NetPackage& package) override;

    uint64_t cardId = 0;
    uint32_t seconds = 0;
    uint32_t cost = 0;
};

/// Where a running automatic upgrade stands.
class AutoSwallowStatusResponse : public RefusableResponse {
public:
    explicit AutoSwallowStatusResponse(bool success)
        : RefusableResponse(msg::GetAutoSwallowExpReply, success) {}
    void read(NetPackage& package) override;

    uint32_t seconds = 0; ///< 0: it has finished.
    uint32_t exp = 0;
    uint32_t strength = 0;
    uint32_t coin = 0;
    uint8_t remain = 0;
    std::string text;
};

/// One card of the soul shop, known by its name id and colour.
struct SoulShopItem {
    uint32_t nameId = 0;
    uint8_t colour = 0;
    std::string name;
    uint32_t carriedValue = 0;
    uint32_t iconId = 0;
    uint32_t goldPrice = 0;
    uint32_t fragmentPrice = 0;
};

/// The soul shop's offer: u16 count, then per card u32 name id, u8 colour, string name, u32 carried value,
/// u32 icon id, u32 gold price, u32 fragment price.
class SoulShopResponse : public Response {
public:
    static constexpr uint32_t kItemLeastSize = 24;

    SoulShopResponse() : Response(msg::OpenSoulShopReply) {}
    void read(NetPackage& package) override;

    uint16_t count = 0;
    std::vector<std::unique_ptr<SoulShopItem>> items;
};

} // namespace quivane
