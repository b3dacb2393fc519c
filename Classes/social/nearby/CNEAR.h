#pragma once

// The players near the local player, as the server reports them when the page opens: status icons, the name
// with its VIP badge, profession, level and nation, in red for the other nation. A tap on a row opens the
// player menu with what the nation and the server of that player allow.

#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/RowList.h"
#include "Classes/app/screen/Screen.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quivane {

/// One nearby player of reply `msg::GetNearInfoReply`.
struct NearInfo {
    uint64_t unitKey = 0;
    uint32_t roleId = 0;
    uint8_t reservedByte = 0;
    uint8_t profession = 0;
    uint8_t nation = 0;
    uint16_t level = 0;
    std::string name;
    uint16_t iconFlags = 0; ///< Bits 0 to 3 pick the status icons.
    uint8_t sameServer = 0; ///< 1 for a player of another server.
    uint32_t vipLevel = 0;  ///< One byte on the wire.

    static NearInfo read(NetPackage& package);
};

class CNEAR : public Screen, public OpenInstance<CNEAR, Opens::OnCall> {
public:
    static constexpr int kIcons = 4;

    /// Autoreleased; null without its layout.
    static CNEAR* node();
    /// The open nearby page, or null.
    static CNEAR* c_near();

    bool init() override;
    /// The social frame closes it.
    void setClosedEvent() override {}

    const std::vector<NearInfo>& players() const { return players_; }

private:
    void onNear(NetPackage& package);
    void fillRow(LayoutView row, const NearInfo& player) const;
    /// A tap on a row, let go at `touched`.
    void select(size_t index, engine::Point touched);
    void createMenuTop(const NearInfo& player, engine::Point point);

    std::vector<NearInfo> players_;
    RowList rows_;
    int32_t ownNation_ = 0; ///< The local player's, when the page opened.
};

} // namespace quivane
