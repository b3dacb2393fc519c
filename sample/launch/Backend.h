#pragma once

#include "sample/launch/Options.h"
#include "sample/server/Servers.h"
#include "tests/support/TempFolder.h"

namespace sample {

/// What a client is started against: the stand-in servers, and a copy of the assets whose "system.ini" leads
/// to them. With `--no-server` it is just the assets as they are.
class Backend {
public:
    explicit Backend(const Options& options = {});

    /// Null with `--no-server`.
    Servers* servers() { return servers_.get(); }
    const std::filesystem::path& assets() const { return assets_; }

private:
    std::unique_ptr<Servers> servers_;
    test::TempFolder copy_;
    std::filesystem::path assets_;
};

} // namespace sample
