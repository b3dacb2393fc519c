#pragma once

// The messages of the reward board: its categories, the entries of one, a claim, and the question where an
// entry's missing package is to be had. Each reply is built with the header's verdict; a refused one holds
// only the server's text.

#include "Classes/net/AbstractMessage.h"
#include "Classes/net/messages/reward.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quivane {

/// One category of the board, 11 bytes on the wire.
struct _PKReward {
    static _PKReward read(NetPackage& package);

    uint32_t pkTypeId = 0;
    uint32_t pictureId = 0; ///< Of "ui_edit/res/big_picture/lingjiang/lingjiang%d.png".
    uint8_t canAwardNum = 0;
    uint8_t overNum = 0;
    uint8_t totalNum = 0;
};

/// One entry of a category.
struct _SUBReward {
    enum State : uint8_t { kInProgress = 0, kClaimable = 1, kClaimed = 2, kNeedsPackage = 3 };

    static _SUBReward read(NetPackage& package);

    uint32_t subTypeId = 0;
    uint32_t itemId = 0;
    uint32_t iconId = 0;
    uint8_t quality = 0;
    uint16_t count = 0;
    uint8_t itemKind = 0;
    std::string title;
    std::string description;
    uint32_t progressNow = 0;
    uint32_t progressGoal = 0;
    uint8_t state = kInProgress;
    uint32_t shownNumber = 0;
};

class PKRewardRequest : public Request {
public:
    PKRewardRequest() : Request(msg::PKReward) {}
};

class SUBRewardRequest : public Request {
public:
    SUBRewardRequest() : Request(msg::SUBReward) {}
    void write(NetPackage& package) const override;

    void setTypeId(uint32_t id) { typeId_ = id; }
    uint32_t getTypeId() const { return typeId_; }

private:
    uint32_t typeId_ = 0;
};

/// A claim, and with another type the question about a missing package: both name a category and an entry.
class EntryRequest : public Request {
public:
    using Request::Request;
    void write(NetPackage& package) const override;

    void setPkTypeId(uint32_t id) { pkTypeId_ = id; }
    void setSubTypeId(uint32_t id) { subTypeId_ = id; }

private:
    uint32_t pkTypeId_ = 0;
    uint32_t subTypeId_ = 0;
};

class GetRewardRequset : public EntryRequest {
public:
    GetRewardRequset() : EntryRequest(msg::GetReward) {}
};

class UpdateResRequset : public EntryRequest {
public:
    UpdateResRequset() : EntryRequest(msg::UpdateResRequset) {}
};

class PKRewardResponse : public RefusableResponse {
public:
    explicit PKRewardResponse(bool ok) : RefusableResponse(msg::PKRewardReply, ok) {}
    void read(NetPackage& package) override;

    uint32_t getTotalPoint() const { return totalPoint; }

    std::vector<_PKReward> categories;
    uint32_t totalPoint = 0;
};

class SUBRewardResponse : public RefusableResponse {
public:
    explicit SUBRewardResponse(bool ok) : RefusableResponse(msg::SUBRewardReply, ok) {}
    void read(NetPackage& package) override;

    uint8_t getPkCanAwardNum() const { return canAwardNum; }
    uint8_t getPkOverNum() const { return overNum; }
    uint8_t getPkTotalNum() const { return totalNum; }
    size_t getSize() const { return entries.size(); }

    uint8_t canAwardNum = 0;
    uint8_t overNum = 0;
    uint8_t totalNum = 0;
    std::vector<_SUBReward> entries;
};

class GetRewardResponse : public RefusableResponse {
public:
    explicit GetRewardResponse(bool ok) : RefusableResponse(msg::GetRewardReply, ok) {}
    void read(NetPackage& package) override { readRefusal(package); }
};

class UpdateResResponse : public RefusableResponse {
public:
    /// Of a reply that has not been read.
    static constexpr int32_t kNoLevel = -1;

    explicit UpdateResResponse(bool ok) : RefusableResponse(msg::UpdateResResponse, ok) {}
    void read(NetPackage& package) override;

    const std::string& getResTip() const { return resTip; }
    /// 0 asks for every package not yet fetched, a higher one for the package of that level.
    int32_t getResLv() const { return resLv; }

    std::string resTip;
    int32_t resLv = kNoLevel;
};

} // namespace quivane
