#pragma once

// What the VIP pages share: rich text written into a scroll pane, and the three page tabs with their badges.

#include "quivanelab/ui/text/TextAttribute.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace qv {
class UIScrollView;
}

namespace quivane {

class LayoutView;
class TextShow;

/// Takes everything out of the pane's view and writes the markup lines, one after the other, into one text
/// block as wide as the view. Gives the block, or null without a view.
TextShow* writeTextPane(qv::UIScrollView* pane, const std::vector<std::string>& markups,
                        qv::TextAnchor anchor = qv::TextAnchor::Left);
/// The same into the view's own text block, which it makes once; what else the view holds stays.
TextShow* rewriteTextPane(qv::UIScrollView* pane, const std::vector<std::string>& markups,
                          qv::TextAnchor anchor = qv::TextAnchor::Left);
/// The same with one plain run of `text` in `color`, in the block's own font, for a page's one-line notice.
TextShow* rewriteTextPane(qv::UIScrollView* pane, const std::string& text, uint32_t color,
                          qv::TextAnchor anchor);
/// The view's own text block, or null while it has none.
TextShow* textBlockOf(qv::UIScrollView* pane);

/// The VIP pages' tabs.
enum class VipPage { Level, Privileges, MonthCards };

/// Puts that page's tab down and the other two up; the tab that is down ignores touches.
void markVipTab(const LayoutView& layout, VipPage page);

/// Hangs a badge of that kind on the tab at `zOrder`, 5 above its top, its right edge on the tab's or `shift`
/// beyond it. Null without the tab.
engine::Node* hangVipTabBadge(const LayoutView& layout, const char* tab, int kind, int zOrder = 0,
                              float shift = 0);

} // namespace quivane
