#pragma once

// The dialog that dissolves every pack card of the chosen colours at once. Its four boxes start from the
// colours the server keeps for the player; the divination screen closes it when the result comes.

#include "Classes/app/CloseChild.h"
#include "Classes/app/screen/Screen.h"

#include <cstdint>

namespace qv {
class UICompoment;
}

namespace quivane {

class PopUpSoulConsume final : public Screen, public CloseChildListner {
public:
    static constexpr char kLayout[] = "xuehun/ui_xuehun_queren.gui.xml";

    /// Null when its layout is missing.
    static PopUpSoulConsume* create(unsigned char bits);

    bool init(unsigned char bits);
    void setClosedEvent() override;

    /// Applies the change of `toggle`, the box whose user tag is `tag`, 1 to 4; any other changes nothing.
    void setOptions(int tag, qv::UICompoment* toggle);
    /// Shows `filterBits` on the four boxes.
    void setButtonState();
    uint8_t getFilterBits() const { return filterBits_; }

private:
    void consume();

    uint8_t filterBits_ = 0;
};

} // namespace quivane
