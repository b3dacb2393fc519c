#include "Classes/update/check/UpdateController.h"

#include "engine/base/Log.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/ShellClasses.h"

namespace quivane {

void UpdateController::doUpdate(const std::string& address) {
    if (!engine::callJava({engine::shell::kQVUpdate, "updateApk"}, address))
        engine::log("error to get methodInfo : QVUpdate.updateApk()");
}

} // namespace quivane
