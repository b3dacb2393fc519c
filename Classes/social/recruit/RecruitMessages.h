#pragma once

// The recruit rewards' messages: the player's recruit code and count with the rewards, and claiming one.

#include "Classes/net/AbstractMessage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quivane {

/// One reward, unlocked at a number of recruits.
struct _RecruitReward {
    enum State : uint8_t { kNotEarned = 0, kClaimable = 1, kClaimed = 2 };

    uint16_t neededNum = 0; ///< Also what a claim sends back.
    uint16_t iconId = 0;
    uint8_t quality = 0;
    uint32_t templateId = 0;
    std::string itemName;
    uint16_t itemCount = 0;
    uint8_t state = kNotEarned;
};

class RecruitRequest : public Request {
public:
    RecruitRequest();
};

class RecruitResponse : public RefusableResponse {
public:
    explicit RecruitResponse(bool success);
    /// Ask the package afterwards whether it was `truncated()`.
    void read(NetPackage& package) override;

    virtual const std::string& getOwnCode() const { return ownCode_; }
    virtual void setOwnCode(std::string code) { ownCode_ = std::move(code); }
    virtual uint16_t getSuccLevel() const { return succLevel_; }
    virtual void setSuccLevel(uint16_t level) { succLevel_ = level; }
    virtual uint16_t getCurrRecruitNum() const { return currRecruitNum_; }
    virtual void setCurrRecruitNum(uint16_t count) { currRecruitNum_ = count; }
    /// How many rewards the state gave.
    virtual uint16_t getItemNums() const { return itemNums_; }
    virtual void setItemNums(uint16_t count) { itemNums_ = count; }

    const std::vector<_RecruitReward>& rewards() const { return rewards_; }

private:
    std::string ownCode_;
    uint16_t succLevel_ = 0; ///< The level at which a recruit counts.
    uint16_t currRecruitNum_ = 0;
    uint16_t itemNums_ = 0;
    std::vector<_RecruitReward> rewards_;
};

class GetRecruitRewardRequset : public Request {
public:
    GetRecruitRewardRequset();
    void write(NetPackage& package) const override;

    virtual int32_t getNeedNum() const { return needNum_; }
    virtual void setNeedNum(int32_t needed) { needNum_ = needed; }

private:
    int32_t needNum_ = 0;
};

class GetRecruitRewardResponse : public RefusableResponse {
public:
    explicit GetRecruitRewardResponse(bool success);
    void read(NetPackage& package) override { readRefusal(package); }
};

} // namespace quivane
