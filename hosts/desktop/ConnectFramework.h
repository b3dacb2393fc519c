#pragma once

// The calls that the shell makes into the framework. This is a header so that programs which use only the
// engine can have a desktop host without linking the framework.

#include <unistd.h>

#include "engine/platform/FileUtils.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/shell/DeviceServices.h"
#include "quivanelab/core/PlatformHelper.h"
#include "quivanelab/core/TaskManager.h"

namespace desktop {

/// Starts serving background tasks, and reports the home directory as the memory card.
inline void connectFramework(DesktopHost& host) {
    host.serveTasks(&qv::TaskManager::nativeRun);

    std::string card = engine::FileUtils::getWritablePath();
    card.pop_back();
    qv::PlatformHelper::nativeCheckSDCard(true, card, card, getpid(), freeKilobytes());
}

} // namespace desktop
