#include "Classes/app/screen/RowList.h"

#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/kinds/UEScrollPan.h"

#include <algorithm>

namespace quivane {

void RowList::attach(Layout& layout, const std::string& pane, const std::string& templateName) {
    clear();
    layout_ = &layout;
    pane_ = layout.get(pane);
    templateName_ = templateName;
    copyName_ = templateName;
    if (!templateName.empty())
        layout.hide(templateName);
}

void RowList::setSpacing(engine::Point origin, engine::Size gap) {
    origin_ = origin;
    gap_ = gap;
}

void RowList::onTap(const std::string& name, Callback<size_t> handler) {
    layout_->onTap(name, [this, handler = std::move(handler)](Layout::Component& component) {
        if (const auto index = size_t(component.getTag()); index < size())
            handler(index);
    });
}

void RowList::clear() {
    for (engine::Node* row : std::exchange(rows_, {}))
        pane_->removeComponent(row);
    next_ = {};
    lineHeight_ = 0;
}

LayoutView RowList::add() {
    engine::Node* row = pane_ ? layout_->copy(copyName_, int(size())) : nullptr;
    add(row);
    return row;
}

void RowList::add(engine::Node* row) {
    if (!pane_ || !row)
        return;
    const engine::Size extent = row->getContentSize();
    row->setPosition(origin_ + next_);
    pane_->addComponent(row);
    rows_.emplace_back(row);

    next_.x += extent.width + gap_.width;
    lineHeight_ = std::max(lineHeight_, extent.height);
    if (columns_ <= 1 || size() % columns_ == 0)
        next_ = {0, next_.y + std::exchange(lineHeight_, 0.0f) + gap_.height};
}

void RowList::finish() {
    qv::UIScrollView* view = scrollView();
    if (!view)
        return;
    view->resetBounds();
    // A list that has shrunk must not leave the view past its end.
    const qv::Rectangle2D content = view->getLocalBounds();
    const qv::Rectangle2D port = view->getViewPortRect();
    const float lastX = std::max(content.x + content.width - port.width, 0.0f);
    const float lastY = std::max(content.y + content.height - port.height, 0.0f);
    if (port.x > lastX || port.y > lastY)
        view->lookAt(std::min(port.x, lastX), std::min(port.y, lastY));
}

LayoutView RowList::row(size_t index) const {
    return index < size() ? LayoutView(rows_[index]) : LayoutView();
}

void RowList::checkOnly(size_t index, const std::string& toggle) const {
    for (size_t each = 0; each < size(); ++each)
        row(each).setChecked(toggle, each == index);
}

qv::UIScrollView* RowList::scrollView() const {
    const auto* pane = dynamic_cast<qv_uiedit::UEScrollPan*>(pane_.get());
    return pane ? pane->getUIScrollView() : nullptr;
}

void RowList::scrollToTop() const {
    if (qv::UIScrollView* view = scrollView())
        view->lookAt(0, 0);
}

} // namespace quivane
