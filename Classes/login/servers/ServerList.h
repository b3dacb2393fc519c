#pragma once

// The game servers that a player may choose from, and the forms in which they arrive: the account service's
// text, whose records are separated by "||" and their fields by ",", and the socket login's reply.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quivane {

class NetPackage;

struct ServerListInfo {
    // Work states. Any above `kCrowded` is full.
    static constexpr uint8_t kMaintenance = 0;
    static constexpr uint8_t kSmooth = 1;
    static constexpr uint8_t kCrowded = 2;
    static constexpr uint8_t kFull = 3;
    // Show states.
    static constexpr uint8_t kNew = 1;
    static constexpr uint8_t kRecommended = 2;

    /// The account's last role on the server. Its level is 0 when there is none.
    struct LastRole {
        int32_t level = 0;
        uint8_t gender = 0;
        uint8_t profession = 0;
        uint8_t race = 0;
    };

    bool isOpen() const { return workState != kMaintenance; }
    void setRoleInfo(int32_t level, uint8_t gender, uint8_t profession, uint8_t race) {
        lastRole = {level, gender, profession, race};
    }

    uint8_t workState = kMaintenance;
    int32_t zoneId = 0;
    int32_t serverId = 0;
    std::string serverName{};
    uint8_t showState = 0;
    int32_t picId = 0; ///< The number of its name picture.
    std::string address{};
    int32_t port = 0;   ///< Used as 16 bits.
    int32_t number = 0; ///< Only stored, as is an area's `zoneNumber`.
    LastRole lastRole{};
};

/// One area of servers.
struct ServerListZoneInfo {
    int32_t id = 0;
    std::string name{};
    int32_t zoneNumber = 0;
    std::vector<ServerListInfo> servers{};
};

using ServerList = std::vector<ServerListZoneInfo>;

/// A server by itself.
struct ServerEntryInfo {
    /// The last role does not count.
    bool operator==(const ServerEntryInfo& other) const;

    int32_t areaId = 0;
    ServerListInfo server{};
    bool recommended = false;
};

/// Records that are too short are passed over.
ServerList parserServerList(std::string_view text);

enum class ListChange : uint8_t { None = 0, States = 1, UnknownServer = 2 };
/// Takes the work and show states from a newer text, up to the first server that `list` lacks.
ListChange refreshServerList(ServerList& list, std::string_view text);

/// One record of a recommendation text: the fields of the server list and two more, whether the service
/// recommends it and its name. Nothing when it lacks the first of these.
std::optional<ServerEntryInfo> parseUnitServer(std::string_view text);
/// The first two records of a recommendation text, the only ones shown.
std::vector<std::string_view> recommendationRecords(std::string_view text);
/// The first two records of a recommendation text, as far as they are whole.
std::vector<ServerEntryInfo> parseRecommendation(std::string_view text);

/// The socket form. It has no addresses, and an area's id is its servers' zone.
ServerList readServerList(NetPackage& package);

} // namespace quivane
