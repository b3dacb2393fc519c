#include "quivanelab/uiedit/controls/UEPTableCell.h"

#include "quivanelab/uiedit/controls/UEPFileNode.h"
#include "quivanelab/uiedit/controls/UEPTableControl.h"

namespace ui {

UEPTableCell::UEPTableCell(UEPFileNode* surfaceNode, UEPTableControl* /*table*/)
    : surfaceNode_(surfaceNode) {}

void UEPTableCell::setTable(UEPTableControl* table) {
    UEPTableControl* previous = getTable();
    if (table == previous)
        return;
    if (surfaceNode_ && previous)
        previous->removeComponent(surfaceNode_);
    else if (surfaceNode_)
        table->addComponent(surfaceNode_);
    table_ = table ? table->self_ : nullptr;
}

std::string UEPTableCell::getLayoutName() const {
    return surfaceNode_ ? surfaceNode_->getName() : std::string();
}

qv_uiedit::UEComponent* UEPTableCell::findComponent(const std::string& name) const {
    return surfaceNode_ ? surfaceNode_->getUENode(name) : nullptr;
}

void UEPTableCell::show() {
    onShow(this);
    if (surfaceNode_)
        surfaceNode_->setVisible(true);
}

void UEPTableCell::hide() {
    onHide(this);
    if (surfaceNode_)
        surfaceNode_->setVisible(false);
}

void UEPTableCell::destroy() {
    onHide(this);
    table_.reset();
    surfaceNode_.reset();
}

void UEPTableCell::setStateSelected(bool selected) {
    if (UEPTableControl* table = getTable(); table && (selected || selected_))
        table->setSelectIndex(selected ? index_ : UEPTableControl::kInvalidIndex, true);
}

void UEPTableCell::_setStateSelected(bool selected) {
    selected_ = selected;
    onSelectedChanged(this, selected);
}

} // namespace ui
