#include "Classes/quest/list/MissionPage.h"

#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/app/screen/Layout.h"

namespace quivane::mission_page {

void wireDetailButtons(Layout& layout, ConfirmBoxes& boxes, const std::unique_ptr<MissionDetail>& detail) {
    layout.onTap(kActionButton, [&layout, &detail] {
        if (const Layout::Component* button = layout.get(kActionButton); button && detail)
            detail->sendRequstMsg(button->getTag());
    });
    layout.onTap(kAbandonButton, [&boxes, &detail] {
        if (!detail)
            return;
        boxes.open({.text = text(kReallyAbandon),
                    .onOk = [&detail] { detail->sendRequstMsg(MissionDetail::kAbandon); },
                    .okCaption = text(kAbandonCaption),
                    .cancelCaption = text(kKeepCaption)});
    });
}

} // namespace quivane::mission_page
