/*
 * Starts the servers around one shared realm and writes the settings that point a client at them.
 * The game server and the account service work on that realm and are held and released together;
 * the package, voice and photo servers answer independently of frames.
 */
#include "sample/server/Servers.h"

#include <sstream>

namespace sample {

Servers::Servers(const std::filesystem::path& content)
    : packages(content / "packages"), game(realm_), accounts(realm_, content / "account-key.pem") {
    // The package server's port is known by now, so its address can be handed to the realm.
    game.with([this](Realm& realm) { realm.addresses.packageUrl = packages.url(); });
    photos.seedSamplePhotos(content);
}

std::string Servers::clientSettings(bool socketLogin) const {
    std::ostringstream ini;
    ini << "[IP]\n"
        << "address=127.0.0.1\n"
        << "port=" << (socketLogin ? game.port() : accounts.port()) << "\n"
        << "[RSA]\n"
        << "modulus=" << accounts.modulus() << "\n"
        << "[Http]\n"
        << "urlB=" << packages.url() << "\n"
        << "portB=" << packages.port() << "\n"
        << "[Voice]\n"
        << "url=" << voice.uploadUrl() << "\n"
        << "port=" << voice.port() << "\n"
        << "[Photo]\n"
        << "url=" << photos.url() << "\n"
        << "port=" << photos.port() << "\n";
    return ini.str();
}

void Servers::holdUntilFrameEnds(bool holding) {
    game.holdUntilFrameEnds(holding);
    accounts.holdUntilFrameEnds(holding);
}

bool Servers::endFrame() {
    // Called on its own line because || would skip the second server once the first had sent
    // something.
    const bool answered = accounts.endFrame();
    return game.endFrame() || answered;
}

} // namespace sample
