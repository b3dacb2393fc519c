#pragma once

#include "sample/server/AccountService.h"
#include "sample/server/GameServer.h"
#include "sample/server/PackageServer.h"
#include "sample/server/PhotoServer.h"
#include "sample/server/VoiceServer.h"

namespace sample {

/// The stand-in servers, running on free loopback ports for as long as the object lives.
class Servers {
public:
    /// `content` is the folder that the sample content was built into.
    explicit Servers(const std::filesystem::path& content);

    /// The sections of "system.ini" that lead a client here. A client that logs in over the game socket
    /// finds the game server where the others find the account service.
    std::string clientSettings(bool socketLogin = false) const;

    /// While holding, the game server and the account service send nothing before `endFrame`: a client
    /// that runs frames then hears the answers to one frame before the next, the same in every run.
    void holdUntilFrameEnds(bool holding);
    /// Sends what is held; false when nothing was.
    bool endFrame();

private:
    Realm realm_;

public:
    PackageServer packages;
    GameServer game;
    AccountService accounts;
    VoiceServer voice;
    PhotoServer photos;
};

} // namespace sample
