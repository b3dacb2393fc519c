#pragma once

// The guild frame's contribution panel: the player gives at once of two kinds whose limits the server tells,
// and money, each amount picked on the keypad. Money is given only after a confirmation.

#include "Classes/app/input/NumInput.h"
#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/Replies.h"
#include "engine/base/WeakRef.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

namespace quivane {

class LegionGetInfo;

class LegionAddContribute : public ui::UIComponent, public UINumInputListener {
public:
    static constexpr const char* kLayout = "juntuan/ui_juntuan13.gui.xml";

    /// Which amount the open keypad edits.
    enum KeypadMode : int { kNoKeypad = 0, kFirstKind = 1, kSecondKind = 2, kMoney = 3 };

    /// Null without the layout.
    static LegionAddContribute* node(LegionGetInfo* frame);

    explicit LegionAddContribute(LegionGetInfo* frame);

    bool init() override;
    void getInputNum(int32_t number, uint8_t kind) override;
    void inputUIClosed() override { keypadMode_ = kNoKeypad; }

    int32_t amount(KeypadMode mode) const;

private:
    void PreAddContribute();
    void HandlePreAddContribute(NetPackage& package);
    void pick(KeypadMode mode);
    void askToContribute();
    void AddContribute();
    void HandleAddContribute(NetPackage& package);
    void close();

    engine::WeakRef<LegionGetInfo> frame_; ///< The frame that holds this page; it may go first.
    Layout layout_;
    Replies replies_;
    ConfirmBoxes boxes_;
    KeypadMode keypadMode_ = kNoKeypad;
    int32_t firstLimit_ = 0;
    int32_t secondLimit_ = 0;
    int32_t moneyLimit_ = 0;
    /// Not chosen yet until `init`, which makes them 0.
    int32_t firstAmount_ = -1;
    int32_t secondAmount_ = -1;
    int32_t moneyAmount_ = -1;
};

} // namespace quivane
