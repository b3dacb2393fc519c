#pragma once

// The content of a scroll view, which moves it to scroll. It measures the scroll range, and draws only the
// children that meet the view port.

#include "engine/base/WeakRef.h"
#include "quivanelab/ui/UICompoment.h"

namespace qv {

class UIScrollView;

class PanelContainer : public UICompoment {
public:
    PanelContainer();

    /// Null once the view has gone, as when another holds the content still.
    UIScrollView* getOwner() const { return owner_.get(); }

    /// The scroll range: the box around the origin and the children, and never smaller than the view.
    const Rectangle2D& getLocalBounds() const { return localBounds_; }
    /// The same box, however small.
    const Rectangle2D& getUsedLocalBounds() const { return usedBounds_; }

    /// Measures again. A child counts from its position, whatever its anchor point.
    virtual void resetBounds();
    /// A width or height above 1 replaces the measured one.
    virtual void setMaxBounds(const Rectangle2D& bounds);

    /// Asked for each child that meets the view port. A subclass that draws the child itself answers false.
    virtual bool willVisitVisiableNode(engine::Node*) { return true; }

    void visit() override;
    /// The container is never scaled or turned.
    void pushAndTransform() override;
    void popTransform() override;

protected:
    /// The visit that leaves out what lies beyond the view port.
    virtual void _visit();

    Rectangle2D localBounds_;
    Rectangle2D usedBounds_;

private:
    friend class UIScrollView;

    uint32_t visitShownChildren();

    engine::WeakRef<UIScrollView> owner_;
    Rectangle2D maxBounds_;
};

} // namespace qv
