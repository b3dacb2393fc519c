/*
 * Gives the social lists their page buttons and a closing line, working on rows that the caller
 * has already built.
 */
#include "Classes/social/friend/SocialRows.h"

#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPImageBox.h"

namespace quivane {

void turnPagesWith(Layout& layout, const RowList& rows) {
    // The handlers hold the rows by reference, so these must outlive them; the view is looked up
    // at each tap.
    layout.onTap("bt1", [&rows] {
        if (qv::UIScrollView* view = rows.scrollView())
            view->setPrePage(qv::ScrollAxis::Vertical, true);
    });
    layout.onTap("bt2", [&rows] {
        if (qv::UIScrollView* view = rows.scrollView())
            view->setNextPage(qv::ScrollAxis::Vertical, true);
    });
}

void closeWithLine(const RowList& rows) {
    if (rows.size() == 0)
        return;
    const LayoutView last = rows.row(rows.size() - 1);
    auto* line = last.find<ui::UEPImageBox>("xian1");
    if (!line)
        return;
    auto closing = engine::makeRef<ui::UEPImageBox>();
    line->copyTo(closing.get());
    // A row 40 high gets its copy at y 40, its lower edge.
    closing->setPosition({line->getPositionX(), last.root()->getContentSize().height});
    last.root()->addChild(closing.get());
}

} // namespace quivane
