/*
 * Turns taps on a mission page's two buttons into requests of the page's mission detail, with a
 * confirmation box between the tap and an abandon.
 */
#include "Classes/quest/list/MissionPage.h"

#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/app/screen/Layout.h"
#include "Classes/quest/TaskListNotifyMission.h"

namespace quivane::mission_page {

void wireDetailButtons(Layout& layout, ConfirmBoxes& boxes, const std::unique_ptr<MissionDetail>& detail,
                       Listed listed) {
    // The lambda refers to the page's own pointer and tests it at the tap, so a page may wire its
    // buttons before it creates the detail.
    layout.onTap(kActionButton, [&layout, &detail] {
        if (const Layout::Component* button = layout.get(kActionButton); button && detail)
            detail->sendRequstMsg(button->getTag());
    });
    layout.onTap(kAbandonButton, [&boxes, &detail, listed = std::move(listed)] {
        const TaskListNotifyMission* shown = detail ? detail->getNotifiMission() : nullptr;
        if (!shown)
            return;
        // The answer carries a copied id, not the mission's pointer, which the list may have let
        // go by then.
        boxes.open({.text = text(kReallyAbandon),
                    .onOk =
                        [&detail, listed, id = shown->missionId] {
                            if (detail && listed(id))
                                detail->abandon(id);
                        },
                    .okCaption = text(kAbandonCaption),
                    .cancelCaption = text(kKeepCaption)});
    });
}

} // namespace quivane::mission_page
