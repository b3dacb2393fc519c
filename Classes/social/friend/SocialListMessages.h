#pragma once

// The player's social lists as the server sends them: the friend list and the blacklist in one reply, the
// enemy list in another. Both carry one `ROLE_INFO` row per player.

#include "Classes/net/AbstractMessage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quivane {

/// One player of a social list. A reply fills only the fields it carries; the rest stay 0 or empty.
struct ROLE_INFO {
    uint32_t roleId = 0;
    uint8_t nation = 0;
    std::string name;
    uint8_t online = 0; ///< Non-zero while the player is online.
    uint8_t profession = 0;
    uint16_t level = 0;       ///< Shown as a signed number.
    std::string reservedText; ///< Carried by the friend list and blacklist; nothing shows it.
    uint8_t reservedByte = 0;
    std::string infoText;   ///< The row's fourth column.
    int32_t foeSeconds = 0; ///< Enemy list only; negative when there is no time to show.
    uint32_t offlineHours = 0;
    uint16_t intimacyShown = 0; ///< Friend list only: 1 when the row shows the intimacy bar.
    uint32_t intimacyLevel = 0;
    uint32_t intimacy = 0;
    uint32_t intimacyNext = 0; ///< The points that fill the bar.
    int16_t hallFlag = 0;      ///< Friend list only: 1 when the row's menu invites to the wedding hall.
    uint32_t vipLevel = 0;

    bool isOnline() const { return online != 0; }
};

/// The friend list (`listKind` 0) or the blacklist (1). The screen that shows it moves `records` out.
class PlayerListResponse : public Response {
public:
    static constexpr uint8_t kFriends = 0;
    static constexpr uint8_t kBlacklist = 1;

    PlayerListResponse();
    /// A body too short for its rows leaves `records` empty; ask the package whether it was `truncated()`.
    void read(NetPackage& package) override;

    uint8_t listKind = 0;
    int16_t count = 0;
    std::vector<ROLE_INFO> records;
};

/// The enemy list. Its rows carry no offline hours, intimacy or VIP level.
class FoeListResponse : public Response {
public:
    FoeListResponse();
    /// A body too short for its rows leaves `records` empty; ask the package whether it was `truncated()`.
    void read(NetPackage& package) override;

    std::vector<ROLE_INFO> records;
};

} // namespace quivane
