#pragma once

// The components of one layout by name, for a screen and for a nested layout alike. Of several with one name,
// the first in the file has it. A component stays alive as long as its layout, even when it is taken out of
// the tree.

#include "engine/base/Ref.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {
class Node;
}

namespace qv_uiedit {
class UEComponent;
}

namespace ui {

class UEPButton;
class UEPCanvas;
class UEPCheckBox;
class UEPFileNode;
class UEPGauge;
class UEPImageBox;
class UEPLabel;
class UEPRoot;
class UEPScrollPan;
class UEPTextBox;
class UEPTextInput;
class UEPToggleButton;

using NodeMap = std::map<std::string, engine::Ref<engine::Node>, std::less<>>;

class NamedComponents {
public:
    // Null, and logged as missing, when the layout has no such name or it is of another kind. A toggle button
    // is not a button.
    qv_uiedit::UEComponent* getUENode(std::string_view name) const;
    UEPRoot* getUERoot(std::string_view name) const;
    UEPButton* getUEButton(std::string_view name) const;
    UEPToggleButton* getUEToggleButton(std::string_view name) const;
    UEPCheckBox* getUECheckBox(std::string_view name) const;
    UEPCanvas* getUECanvas(std::string_view name) const;
    UEPLabel* getUELabel(std::string_view name) const;
    UEPImageBox* getUEImageBox(std::string_view name) const;
    UEPTextBox* getUETextBox(std::string_view name) const;
    UEPTextInput* getUETextInput(std::string_view name) const;
    UEPGauge* getUEGauge(std::string_view name) const;
    UEPScrollPan* getUEScrollPan(std::string_view name) const;
    UEPFileNode* getUEFileNode(std::string_view name) const;
    template <typename Control> Control* getUE(std::string_view name) const {
        Control* control = findUE<Control>(name);
        if (!control)
            logMissingComponent(name);
        return control;
    }

    // The same without the log, for a component that a layout need not have.
    qv_uiedit::UEComponent* findUENode(std::string_view name) const;
    UEPRoot* findUERoot(std::string_view name) const;
    UEPButton* findUEButton(std::string_view name) const;
    UEPToggleButton* findUEToggleButton(std::string_view name) const;
    UEPCheckBox* findUECheckBox(std::string_view name) const;
    UEPCanvas* findUECanvas(std::string_view name) const;
    UEPLabel* findUELabel(std::string_view name) const;
    UEPImageBox* findUEImageBox(std::string_view name) const;
    UEPTextBox* findUETextBox(std::string_view name) const;
    UEPTextInput* findUETextInput(std::string_view name) const;
    UEPGauge* findUEGauge(std::string_view name) const;
    UEPScrollPan* findUEScrollPan(std::string_view name) const;
    UEPFileNode* findUEFileNode(std::string_view name) const;
    template <typename Control> Control* findUE(std::string_view name) const {
        return dynamic_cast<Control*>(nodeNamed(name));
    }

    NodeMap& getNodeMap() { return nodes_; }
    const NodeMap& getNodeMap() const { return nodes_; }

protected:
    ~NamedComponents() = default;

    void logMissingComponent(std::string_view name) const;

    /// As whoever loaded it wrote it.
    std::string layoutName_;

private:
    engine::Node* nodeNamed(std::string_view name) const;

    NodeMap nodes_;
};

} // namespace ui
