#pragma once

// The gift of a mall goods to another player: the goods, a quantity from the keypad, the receiver typed or
// picked from the friend list, and the total price. The mall's item detail opens it.

#include "Classes/app/input/NumInput.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/social/friend/FriendNameCallBack.h"
#include "engine/text/LabelTTF.h"

namespace quivane {

class PropItemDetailInfoReponse;

class SendInput : public Screen, public UINumInputListener, public FriendNameCallBack {
public:
    static constexpr int kMostAtOnce = 999;

    /// The detail is read only here.
    static SendInput* node(PropItemDetailInfoReponse* detail, uint16_t goodsId, uint16_t unitPrice);

    SendInput(uint16_t goodsId, uint16_t unitPrice) : goodsId_(goodsId), unitPrice_(unitPrice) {}

    bool init(PropItemDetailInfoReponse* detail);
    void setFriendName(std::string name) override;
    void getInputNum(int32_t number, uint8_t kind) override;
    /// The friend list above has closed, with or without a choice.
    void setFocus(int backFlag) override;

    int quantity() const { return quantity_; }

private:
    void askQuantity();
    void pickFriend();
    void send();
    void onSent(NetPackage& package);

    uint16_t goodsId_;
    /// The low 16 bits of the goods' price, as the mall keeps it; the total is only shown.
    uint16_t unitPrice_;
    int quantity_ = 1;
    /// Shows the quantity in its button.
    engine::Ref<engine::LabelTTF> quantityLabel_;
    bool picking_ = false;
};

} // namespace quivane
