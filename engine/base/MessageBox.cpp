/*
 * Writes the text to the log before looking for a host, so it is recorded even without one.
 */
#include "engine/base/MessageBox.h"

#include "engine/base/Log.h"
#include "engine/platform/Host.h"

namespace engine {

void showMessageBox(const std::string& text, const std::string& title) {
    log("%s: %s", title.c_str(), text.c_str());
    if (Host* host = Host::find())
        host->showMessageBox(text, title);
}

} // namespace engine
