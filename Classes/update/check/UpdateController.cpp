#include "Classes/update/check/UpdateController.h"

#include "engine/platform/JavaBridge.h"
#include "engine/platform/ShellClasses.h"

namespace quivane {

// The bridge logs a missing or throwing method itself, as "error to get methodInfo : QVUpdate.updateApk()"
// for a missing one; a line of our own would say it twice.
void UpdateController::doUpdate(const std::string& address) {
    engine::callJava({engine::shell::kQVUpdate, "updateApk"}, address);
}

} // namespace quivane
