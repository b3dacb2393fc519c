/*
 * Looks up a layout's components in one map from name to node and casts each hit to the kind that
 * the caller wants. The `find` methods return the cast as it is, while the `get` methods go
 * through `getUE`, which runs the same search and logs a failure. The typed methods are defined
 * here because the casts need the complete control classes, which the header only declares. A
 * caller of a typed method therefore needs no control headers to compile.
 */
#include "quivanelab/uiedit/screen/NamedComponents.h"

#include "engine/base/Missing.h"
#include "quivanelab/uiedit/controls/Controls.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

namespace ui {

// The one lookup beneath all the typed methods. Its null for an unknown name passes through
// `dynamic_cast` unchanged, so an absent name and a wrong kind look the same to the caller.
engine::Node* NamedComponents::nodeNamed(std::string_view name) const {
    return UEEditDecode::findNodeByName(&nodes_, name);
}

void NamedComponents::logMissingComponent(std::string_view name) const {
    // Searches again without a cast to tell the two failures apart: a label asked for as a button
    // is found here and gets the remark, while a misspelt name does not.
    const char* remark = nodeNamed(name) ? " (it is of another kind)" : "";
    engine::logMissing("component", '"' + std::string(name) + "\" in " + layoutName_ + remark);
}

// Asks for the common component class, so that a node of any class derived from it passes the
// cast.
qv_uiedit::UEComponent* NamedComponents::getUENode(std::string_view name) const {
    return getUE<qv_uiedit::UEComponent>(name);
}

UEPRoot* NamedComponents::getUERoot(std::string_view name) const {
    return getUE<UEPRoot>(name);
}

UEPButton* NamedComponents::getUEButton(std::string_view name) const {
    return getUE<UEPButton>(name);
}

UEPToggleButton* NamedComponents::getUEToggleButton(std::string_view name) const {
    return getUE<UEPToggleButton>(name);
}

UEPCheckBox* NamedComponents::getUECheckBox(std::string_view name) const {
    return getUE<UEPCheckBox>(name);
}

UEPCanvas* NamedComponents::getUECanvas(std::string_view name) const {
    return getUE<UEPCanvas>(name);
}

UEPLabel* NamedComponents::getUELabel(std::string_view name) const {
    return getUE<UEPLabel>(name);
}

UEPImageBox* NamedComponents::getUEImageBox(std::string_view name) const {
    return getUE<UEPImageBox>(name);
}

UEPTextBox* NamedComponents::getUETextBox(std::string_view name) const {
    return getUE<UEPTextBox>(name);
}

UEPTextInput* NamedComponents::getUETextInput(std::string_view name) const {
    return getUE<UEPTextInput>(name);
}

UEPGauge* NamedComponents::getUEGauge(std::string_view name) const {
    return getUE<UEPGauge>(name);
}

UEPScrollPan* NamedComponents::getUEScrollPan(std::string_view name) const {
    return getUE<UEPScrollPan>(name);
}

UEPFileNode* NamedComponents::getUEFileNode(std::string_view name) const {
    return getUE<UEPFileNode>(name);
}

// From here on a null result is silent, so the caller has to test for it.
qv_uiedit::UEComponent* NamedComponents::findUENode(std::string_view name) const {
    return findUE<qv_uiedit::UEComponent>(name);
}

UEPRoot* NamedComponents::findUERoot(std::string_view name) const {
    return findUE<UEPRoot>(name);
}

UEPButton* NamedComponents::findUEButton(std::string_view name) const {
    return findUE<UEPButton>(name);
}

UEPToggleButton* NamedComponents::findUEToggleButton(std::string_view name) const {
    return findUE<UEPToggleButton>(name);
}

UEPCheckBox* NamedComponents::findUECheckBox(std::string_view name) const {
    return findUE<UEPCheckBox>(name);
}

UEPCanvas* NamedComponents::findUECanvas(std::string_view name) const {
    return findUE<UEPCanvas>(name);
}

UEPLabel* NamedComponents::findUELabel(std::string_view name) const {
    return findUE<UEPLabel>(name);
}

UEPImageBox* NamedComponents::findUEImageBox(std::string_view name) const {
    return findUE<UEPImageBox>(name);
}

UEPTextBox* NamedComponents::findUETextBox(std::string_view name) const {
    return findUE<UEPTextBox>(name);
}

UEPTextInput* NamedComponents::findUETextInput(std::string_view name) const {
    return findUE<UEPTextInput>(name);
}

UEPGauge* NamedComponents::findUEGauge(std::string_view name) const {
    return findUE<UEPGauge>(name);
}

UEPScrollPan* NamedComponents::findUEScrollPan(std::string_view name) const {
    return findUE<UEPScrollPan>(name);
}

UEPFileNode* NamedComponents::findUEFileNode(std::string_view name) const {
    return findUE<UEPFileNode>(name);
}

} // namespace ui
