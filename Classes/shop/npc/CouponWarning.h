#pragma once

// The coupon reminder: where coupons are earned, with a jump to each place. Its shortage form follows a
// purchase that failed for want of coupons; the plain form is opened by the player. It lies over the panel
// that opened it until it is closed or the panel goes.

#include "Classes/app/Text.h"
#include "Classes/app/screen/Layout.h"
#include "quivanelab/ui/UICompoment.h"
#include "quivanelab/uiedit/screen/UECompTouchListener.h"

namespace quivane {

class CouponWarning : public qv::UICompoment, public ui::UECompTouchListener {
public:
    static constexpr char kLayout[] = "jiayuan/liquantixing.gui.xml";

    /// Null without the layout.
    static CouponWarning* create(bool shortage);

    CouponWarning() : qv::UICompoment(0, 0) {}
    bool init(bool shortage);

    void onTouchFromUEComp(ui::UESurfaceNode* surface, qv_uiedit::UEComponent* component) override;
    using UECompTouchListener::onTouchFromUEComp;

private:
    void openRewards();
    void openCaravan();
    void openActivityHall(TextId topic);

    Layout layout_;
};

} // namespace quivane
