#pragma once

// The messages about VIP levels, their gift bags and their privileges.

#include "Classes/net/AbstractMessage.h"
#include "Classes/net/messages/item.h"
#include "Classes/net/messages/vip.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quivane {

class QVVIPLevelRequest : public Request {
public:
    QVVIPLevelRequest() : Request(msg::VipLevel) {}
};

class QVVIPGiftBagRequest : public Request {
public:
    QVVIPGiftBagRequest() : Request(msg::VipGiftBags) {}
};

class QVVIPPrivilegeRequest : public Request {
public:
    QVVIPPrivilegeRequest() : Request(msg::VipPrivileges) {}
};

/// Claims a gift bag.
class QVVIPGetGiftRequest : public Request {
public:
    explicit QVVIPGetGiftRequest(uint32_t goods = 0) : Request(msg::VipClaimGift), goodsId(goods) {}
    void write(NetPackage& package) const override;

    uint32_t goodsId;
};

class QVVIPGoodsDetailRequest : public Request {
public:
    explicit QVVIPGoodsDetailRequest(uint32_t goods = 0) : Request(msg::VipGoodsDetail), goodsId(goods) {}
    void write(NetPackage& package) const override;

    uint32_t goodsId;
};

// Each list comes after a one-byte count of its records, which the message keeps beside it. A level's place
// in `levelPrivileges` and `levelGifts` is its key, from 0 for level 1.
class QVVIPLevelResponse : public Response {
public:
    struct NextPrivilegeDetailed {
        /// The `kind` of a line that is shown with an arrow.
        static constexpr uint8_t kImproved = 2;

        /// Pops the fields in their wire order.
        void read(NetPackage& package);

        std::string text; ///< Markup.
        uint8_t kind = 0;
    };

    struct VipGiftBagDetailed {
        /// Pops the fields in their wire order.
        void read(NetPackage& package);

        uint16_t iconId = 0;
        uint8_t count = 0;
        uint32_t goodsId = 0;
        uint8_t quality = 0;
        uint8_t mark = 0; ///< 1: the level page marks the level's gifts.
    };

    QVVIPLevelResponse() : Response(msg::VipLevelReply) {}
    void read(NetPackage& package) override;

    uint8_t vipMaxLevel = 0;
    uint8_t vipLevel = 0;
    uint32_t vipDiamonds = 0;
    uint32_t vipNextDiamonds = 0;

    // Of the player's level.
    uint8_t privilegeCount = 0;
    std::vector<std::string> privileges;
    uint8_t giftCount = 0;
    std::vector<VipGiftBagDetailed> gifts;

    // Of every level, from level 1.
    uint8_t levelCount = 0;
    std::vector<std::vector<NextPrivilegeDetailed>> levelPrivileges;
    uint8_t giftLevelCount = 0;
    std::vector<std::vector<VipGiftBagDetailed>> levelGifts;

    /// The count and the records of the level's list read last.
    uint8_t readCount = 0;
    std::vector<NextPrivilegeDetailed> readPrivileges;
    std::vector<VipGiftBagDetailed> readGifts;
};

class QVVIPGiftBagResponse : public Response {
public:
    struct GiftBagDetaild {
        virtual ~GiftBagDetaild() = default;
        /// Pops the fields in their wire order.
        virtual void read(NetPackage& package);

        uint16_t iconId = 0;
        uint8_t claimable = 0; ///< Not 0 while it can be claimed.
        uint32_t goodsId = 0;
        std::string name;
    };

    QVVIPGiftBagResponse() : Response(msg::VipGiftBagsReply) {}
    void read(NetPackage& package) override;

    uint8_t bagCount = 0;
    std::vector<GiftBagDetaild> bags;
};

class QVVIPPrivilegeResponse : public Response {
public:
    struct PrivilegeFunctionDetaild {
        virtual ~PrivilegeFunctionDetaild() = default;
        /// Pops the fields in their wire order.
        virtual void read(NetPackage& package);

        uint16_t functionType = 0; ///< What it opens, and its icon.
        uint16_t pictureId = 0;
        uint8_t open = 0; ///< Not 0 where the player's level allows it.
        uint16_t needLevel = 0;
    };

    QVVIPPrivilegeResponse() : Response(msg::VipPrivilegesReply) {}
    void read(NetPackage& package) override;

    uint8_t functionCount = 0;
    std::vector<PrivilegeFunctionDetaild> functions;
};

} // namespace quivane
