#pragma once

// The pop-up of the character's detailed attribute values, opened by the attribute sheet with each detail
// reply. It shows that reply once and follows no later one.

#include "Classes/app/screen/Screen.h"

namespace quivane {

class PersonalDetailResponse;

class PeresonalDetail : public Screen {
public:
    static constexpr char kLayout[] = "shuxing/ui_shuxingxiangqing.gui.xml";

    /// Autoreleased; null without its layout. The reply is read only here.
    static PeresonalDetail* node(const PersonalDetailResponse* reply);

    bool init() override;
    void setClosedEvent() override { setClosed(); }
    /// Fills the labels from the lent reply; nothing without one.
    void showInfo();

private:
    /// The sheet's, lent for `showInfo` only.
    const PersonalDetailResponse* reply_ = nullptr;
};

} // namespace quivane
