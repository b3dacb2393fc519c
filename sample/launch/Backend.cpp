#include "sample/launch/Backend.h"

#include <fstream>
#include <regex>

namespace sample {

namespace {

/// Whether the build's constants have its accounts log in over the game socket.
bool logsInOverSocket(const std::filesystem::path& assets) {
    std::ifstream file(assets / "gs.xml");
    const std::string constants{std::istreambuf_iterator<char>(file), {}};
    static const std::regex kSocketLogin(R"(<logintype>\s*1\s*</logintype>)");
    return std::regex_search(constants, kSocketLogin);
}

} // namespace

Backend::Backend(const Options& options) : assets_(options.assets) {
    if (!options.standInServers)
        return;
    servers_ = std::make_unique<Servers>(test::sampleContent());
    std::filesystem::copy(options.assets, copy_.path(), std::filesystem::copy_options::recursive);
    assets_ = copy_.path();
    // Of two values for one key, the later holds.
    std::ofstream(assets_ / "system.ini", std::ios::app)
        << "\n"
        << servers_->clientSettings(logsInOverSocket(assets_));
}

} // namespace sample
