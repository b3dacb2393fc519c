#pragma once

// Hands the update of the application itself to the shell, which answers with `UpdateScene::updateFinish`.

#include <string>

namespace quivane {

enum class UpdateKind { Forced = 0, Optional = 1 };

class UpdateController {
public:
    UpdateController() = delete;

    /// The kind of update that this platform makes of the service's wish.
    static UpdateKind checkWithPlatform(bool forced) {
        return forced ? UpdateKind::Forced : UpdateKind::Optional;
    }
    /// Has the APK at that address fetched and installed.
    static void doUpdate(const std::string& address);
};

} // namespace quivane
