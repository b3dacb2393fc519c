#pragma once

// The amount that an automatic upgrade of the tapped card is to cost, typed on the numeric keypad. Confirming
// asks the server for the quote of that amount and leaves the amount with the divination screen, which sends
// it again once the player accepts the quote.

#include "Classes/app/input/NumInput.h"
#include "Classes/app/screen/Screen.h"

namespace quivane {

class CAutoSwallowUI final : public Screen, public UINumInputListener {
public:
    static constexpr char kLayout[] = "xuehun/ui_zidongtunshi.gui.xml";
    /// The keypad goes no higher, whatever the player holds.
    static constexpr int32_t kMostAmount = 3'000'000;
    /// The keypad starts at the player's money up to this, and at 10,000 above it.
    static constexpr int32_t kMostPreset = 9'999;
    static constexpr int32_t kLargePreset = 10'000;

    static CAutoSwallowUI* node();

    bool init() override;

    /// Not empty, and decimal digits only.
    static bool isNumber(const std::string& text);
    /// What the keypad starts at and goes up to for a player with that money; a maximum of 0 is no limit.
    static uint32_t keypadPreset(int32_t money);
    static int32_t keypadMaximum(int32_t money);

    void getInputNum(int32_t number, uint8_t kind) override;
    void inputUIClosed() override {}

    const Layout& layout() const { return layout_; }

private:
    void openKeypad();
    void confirm();
};

} // namespace quivane
