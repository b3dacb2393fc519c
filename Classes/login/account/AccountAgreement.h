#pragma once

// The user agreement of the Korea edition. At the first start the player ticks both boxes and accepts, or
// leaves the game; later it can be opened for reading. It is added to a layer, not to a screen stack, and
// takes every touch while it shows: nothing of the account entry beneath is in reach.

#include "Classes/app/screen/Screen.h"

namespace quivane {

class AccountAgreement : public Screen {
public:
    /// The text, which other screens also show by itself.
    static constexpr char kLayout[] = "denglu_ui/ui_yonghuxieyi.gui.xml";

    /// Without its layout, which the loader reports, the dialog stands with nothing to touch.
    static AccountAgreement* node();
    /// The one that was made last, while it lives.
    static AccountAgreement* getIntance();

    bool init() override;

    /// Makes the dialog one for reading. With false, only the text and the close button remain.
    void setButtonVisible(bool visible);
    /// Accepts the agreement.
    void setClosedEvent() override;

private:
    void onTick();
    void onClose();

    bool readOnly_ = false;
};

} // namespace quivane
