#pragma once

// The recharge screen of the channel that pays by prepaid card or Alipay alone: the card lists and the card
// input of the default screen, and Alipay with fixed and typed amounts. Every card list that the server sends
// adds to the lists.

#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/pay/recharge/CardPane.h"
#include "Classes/pay/recharge/VipProgress.h"
#include "quivanelab/ui/text/IMEListener.h"

namespace qv {
class SimpleTextInput;
}

namespace quivane {

class RechargeBDDK : public Screen, private qv::IMEListener {
public:
    static constexpr uint8_t kAlipayTab = 4;

    /// Autoreleased; null without its layout. The card input opens in `manager`, or in a stack of its own.
    static RechargeBDDK* node(MenuManage* manager);
    explicit RechargeBDDK(MenuManage* manager);
    ~RechargeBDDK() override;

    bool init() override;
    void update(float seconds) override;

    /// Tabs 0 to 2 are the card types, 4 Alipay; 3 and 5 have no toggle and show the amounts.
    void setToggleButtonSelect(uint8_t tab);

private:
    void payTyped(const char* input);
    void pay(const std::string& amount);
    void openCardInput(size_t index);
    void onCardList(NetPackage& package);
    virtual void overTimeResult();
    bool attachWithIME(qv::UICompoment* field) override;
    bool detachWithIME(qv::UICompoment* field) override;

    std::unique_ptr<MenuManage> ownScreens_;
    /// Its own chain, or the one that it was given, which may go first.
    std::weak_ptr<MenuManage> subScreens_;
    uint8_t selectedTab_ = CardPane::kNone;
    CardPane cards_;
    VipProgress vip_;
    NetWait listWait_;
    engine::Ref<qv::SimpleTextInput> typed_;
};

} // namespace quivane
