#pragma once

// The Windows store edition's recharge screen: the two tabs of `RechargePayPal`, and the store's own.

#include "Classes/pay/editions/RechargePayPal.h"

namespace quivane {

enum class RechargeType { Sms = 0, PayPal = 1, WindowsStore = 2 };

class WP8SDKRecharge : public PayPalRechargeBase {
public:
    static WP8SDKRecharge* create();
    bool init() override;

    void chooseRechargeType(RechargeType type);
    RechargeType rechargeType() const { return type_; }

protected:
    void openFirstTab() override;

private:
    int16_t channelCode_ = 0;
    RechargeType type_ = RechargeType::Sms;
};

} // namespace quivane
