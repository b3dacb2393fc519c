#pragma once

// The record of one login session: who logged in, on which server, with which role, and what the account
// service answered. The screens of the login road read and write its fields directly.

#include <cstdint>
#include <string>

namespace quivane {

struct LoginData {
    /// `lastPicId` while there is no saved login.
    static constexpr int32_t kNoPicture = -1;

    std::string account;
    std::string password; ///< Empty for the channel logins that carry none.
    std::string userName; ///< What the traditional-Chinese editions send in place of `account`.

    std::string sdkUid;       ///< The channel SDK's user id.
    std::string token;        ///< The channel SDK's token, until a login reply brings another.
    std::string sdkExtension; ///< The channel SDK's extension or version text.

    // The chosen server.
    int32_t areaId = 0;
    int32_t zoneId = 0; ///< Also the hello value of a line switch.
    int32_t serverId = 0;
    std::string zoneName; ///< The name of the server's group.
    int32_t picId = 0;    ///< The number of the server's name picture.
    std::string serverIp;
    int32_t serverPort = 0;  ///< Used as 16 bits.
    std::string validateKey; ///< Received with a line switch, and shown to the new line.

    // The chosen role.
    uint32_t roleId = 0;   ///< Goes into the header of every packet sent.
    uint8_t roleIndex = 0; ///< The role card chosen last.

    // The saved login.
    int32_t lastPicId = kNoPicture;
    uint8_t lastServerOpen = 1; ///< The work state of its server in the last list; 0 is maintenance.
    uint8_t enteredGame = 0;    ///< 1: the saved account has entered the game on its saved server.
    bool fastEnter = false;     ///< Pass through the server and role lists without showing them.

    // From the account service's login reply.
    std::string sign;
    uint64_t signTime = 0;
    int32_t positionFirst = 0;
    int32_t positionSecond = 0; ///< The area at which the zoned server list opens.
    std::string recomList;      ///< The recommended servers, as text.
};

} // namespace quivane
