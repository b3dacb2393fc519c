#include "Classes/shop/ShopPages.h"

namespace quivane {
namespace {

/// The pages turn once a finger has moved this far, and spring back over this time, in seconds.
constexpr float kPageDragThreshold = 50;
constexpr float kPageElasticity = 2.0f;

} // namespace

void turnByPages(qv::UIScrollView& pane, std::function<void(engine::Node* view)> onTurned) {
    pane.setViewPortAlignPage(true);
    pane.setDragThreshold(kPageDragThreshold);
    pane.setPageViewAttribute(true, true, 0);
    pane.setElasticityTime(kPageElasticity);
    pane.setMoveComplete(std::move(onTurned));
}

void addShelfPages(const Layout& layout, qv::UIScrollView& pane, Layout::Component& first,
                   const char* pageTemplate, size_t count, std::vector<engine::Ref<engine::Node>>& pages,
                   std::optional<int> lastTag) {
    if (count == 0)
        return;
    pages.emplace_back(&first);
    const float width = first.getContentSize().width;
    // The pages lie side by side from the pane's origin, whatever the file says of the template's place.
    first.setPosition(0, 0);
    first.setVisible(true);
    for (size_t page = 1; page < count; ++page) {
        const int tag = page + 1 == count && lastTag ? *lastTag : int(page);
        Layout::Component* copy = layout.copy(pageTemplate, tag);
        if (!copy)
            break;
        copy->setTag(tag);
        copy->setPosition(width * float(page), 0);
        copy->setVisible(true);
        pane.addComponent(copy);
        pages.emplace_back(copy);
    }
}

LayoutView shelfSlot(const std::vector<engine::Ref<engine::Node>>& pages, size_t index, size_t perPage,
                     std::string& number) {
    const size_t page = index / perPage;
    number = std::to_string(index % perPage + 1);
    return page < pages.size() ? LayoutView(pages[page].get()) : LayoutView();
}

void turnToPage(qv::UIScrollView* pane, int page, size_t pages) {
    if (pane && page >= 0 && size_t(page) < pages)
        pane->setPageIndex(qv::ScrollAxis::Horizontal, page, true);
}

} // namespace quivane
