#include "Classes/instance/hero/PKRobotTab.h"

#include "Classes/instance/hero/PKRobotManage.h"

namespace quivane {

bool PKRobotTab::embed(const char* path) {
    if (layout_.surface())
        return true;
    if (!layout_.open(*this, path))
        return false;
    // The frame beneath keeps its tabs and its close button.
    layout_.letTouchesThrough();
    layout_.setEnabled("totalcontainers", false);
    return true;
}

PKRobotManage* PKRobotTab::frame() const {
    return dynamic_cast<PKRobotManage*>(getParent());
}

} // namespace quivane
