#pragma once

// One reusable cell of a `UEPTableControl`: a nested layout that shows whichever item it is bound to.

#include "engine/base/Ref.h"
#include "quivanelab/core/Delegate.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qv_uiedit {
class UEComponent;
}

namespace ui {

class UEPFileNode;
class UEPTableControl;

/// The table holds a cell while it is in view; a listener that wants to reuse it holds it in between.
class UEPTableCell : public engine::Object {
public:
    template <class... Args> using Event = quivane::delegates::CMultiDelegate<UEPTableCell*, Args...>;

    Event<> onInitialise;
    /// The cell has been given an index, and is about to be shown.
    Event<> onBind;
    Event<> onShow;
    Event<> onHide;
    Event<bool> onSelectedChanged;

    /// The cell joins a table only through `setTable`.
    explicit UEPTableCell(UEPFileNode* surfaceNode, UEPTableControl* table = nullptr);

    /// The first table gets the surface node as content; changing tables takes it out again.
    void setTable(UEPTableControl* table);
    /// Null once the table is gone.
    UEPTableControl* getTable() const { return table_.lock().get(); }

    UEPFileNode* getSurfaceNode() const { return surfaceNode_; }
    std::string getLayoutName() const;
    qv_uiedit::UEComponent* findComponent(const std::string& name) const;
    uint32_t getIndex() const { return index_; }

    /// Free text for the listeners.
    void setTagName(std::string name) { tagName_ = std::move(name); }
    const std::string& getTagName() const { return tagName_; }

    void initialise() { onInitialise(this); }
    void show();
    void hide();
    /// Fires `onHide` and lets go of the table and the surface node, which stays where it is.
    void destroy();

    /// Asks the table to select this cell's item, or to select nothing.
    void setStateSelected(bool selected);
    bool getStateSelected() const { return selected_; }

private:
    friend class UEPTableControl;

    void _setStateSelected(bool selected);

    std::weak_ptr<UEPTableControl> table_;
    engine::Ref<UEPFileNode> surfaceNode_;
    std::string tagName_;
    uint32_t index_ = 0;
    bool selected_ = false;
};

using UEPTableCellPtr = engine::Ref<UEPTableCell>;

} // namespace ui
