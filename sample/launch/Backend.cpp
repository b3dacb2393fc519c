#include "sample/launch/Backend.h"

#include <fstream>

namespace sample {

Backend::Backend(const Options& options) : assets_(options.assets) {
    if (!options.standInServers)
        return;
    servers_ = std::make_unique<Servers>(test::sampleContent());
    std::filesystem::copy(options.assets, copy_.path(), std::filesystem::copy_options::recursive);
    assets_ = copy_.path();
    // Of two values for one key, the later holds.
    std::ofstream(assets_ / "system.ini", std::ios::app) << "\n" << servers_->clientSettings();
}

} // namespace sample
