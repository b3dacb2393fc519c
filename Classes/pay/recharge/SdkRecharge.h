#pragma once

// The recharge screen of a build that pays through its channel's SDK. It has no layout: by the channel it
// starts the SDK's payment at once, or takes an amount on the keypad, or first asks the game server for an
// order. It hands the order to the SDK and closes; the new balance comes from the game server later. Two
// channels report the finished payment back, which the screen confirms to the server.

#include "Classes/app/input/NumInput.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/pay/SdkBridges.h"

#include <array>

namespace quivane {

class SdkRecharge : public Screen, public UINumInputListener, public Sdk2GameBridge_Recharge {
public:
    static constexpr int32_t kMaxAmount = 1000;
    static constexpr int32_t kMaxAmountYDMM = 10;
    static constexpr int32_t kWaitSeconds = 30;

    /// Autoreleased.
    static SdkRecharge* node();
    SdkRecharge();
    ~SdkRecharge() override;

    bool init() override;
    void setClosedEvent() override { setClosed(); }
    void onEnter() override;

    void getInputNum(int32_t amount, uint8_t kind) override;
    void inputUIClosed() override;
    void rechargeFinishYDMMSdk(const std::string& order) override;
    void rechargeFinishMobageSdk(const std::string& result) override;

    /// The twelve values that the Doveviv SDK's parameter text gives, "userid[...]" and so on, in order.
    static std::array<std::string, 12> dovevivOrder(const std::string& parameters);

private:
    void askForOrder();
    void askForDovevivOrder();
    void orderAmount(int32_t amount);
    void awaitReply(int32_t replyType);
    void askInTurn(MessageType replyType);
    /// A reply of the order types that no open screen asked for is answered by its row all the same.
    void onUnaskedOrder(NetPackage& package);
    void onOrder(NetPackage& package);
    void overTimeResult();

    int32_t maxAmount_ = kMaxAmount;
    int32_t typedAmount_ = 0;
    NetWait wait_;
};

} // namespace quivane
