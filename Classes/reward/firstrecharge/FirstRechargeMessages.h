#pragma once

// The messages of the first-recharge offer: the rewards that it promises.

#include "Classes/net/AbstractMessage.h"
#include "Classes/net/messages/recharge.h"

#include <vector>

namespace quivane {

class FirstRechargeInfoRequest : public Request {
public:
    FirstRechargeInfoRequest() : Request(msg::FirstRechargeInfo) {}
};

class FirstRechargeInfoRespone : public Response {
public:
    struct FirstRechargeRewardItem {
        static FirstRechargeRewardItem read(NetPackage& package);

        // The client keeps these, and shows nothing of them.
        uint16_t firstValue = 0;
        uint16_t secondValue = 0;
        uint32_t rewardId = 0; ///< What the reward's detail is asked for with.
        uint8_t lastValue = 0;
    };

    FirstRechargeInfoRespone() : Response(msg::FirstRechargeInfoReply) {}
    void read(NetPackage& package) override;

    uint8_t firstCount = 0;
    uint8_t secondCount = 0;
    /// Its first item is the main reward, whose detail the screen offers.
    std::vector<FirstRechargeRewardItem> secondRewards;
    std::vector<FirstRechargeRewardItem> firstRewards;
};

} // namespace quivane
