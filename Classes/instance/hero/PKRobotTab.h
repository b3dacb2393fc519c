#pragma once

// What the three tabs of the hall of heroes share: a node inside the frame that loads its layout when its
// first reply has come, lets the frame take the touches that miss its components, and opens screens on the
// frame's stack.

#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/Replies.h"
#include "quivanelab/g2d/QVNode.h"

namespace quivane {

class PKRobotManage;

class PKRobotTab : public qv::QVNode {
public:
    /// Shows the net wait and asks the server for the tab's list.
    virtual void initUI() = 0;
    /// The frame's frame tick; only the challenge tab counts down.
    virtual void update(float) override {}

    ui::UESurfaceNode* getSurface() const { return layout_.surface(); }
    const Layout& layout() const { return layout_; }

protected:
    /// Loads the layout the first time. False when it is missing.
    bool embed(const char* path);
    /// The frame that holds the tab, or null.
    PKRobotManage* frame() const;

    Layout layout_;
    Replies replies_;
    ConfirmBoxes boxes_;
};

} // namespace quivane
