#pragma once

// One page of the activity rankings as the server sends it: the player's own rank and the ranked rows.

#include "Classes/net/AbstractMessage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quivane {

struct ActiveRankItem {
    /// u32 rank, name, u32 value, u32 country, text.
    static ActiveRankItem read(NetPackage& package);

    uint32_t rank = 0;
    std::string name;
    uint32_t value = 0;
    /// Its low byte is the nation.
    uint32_t country = 0;
    std::string text;
};

class ActiveRankInfoResponse : public Response {
public:
    ActiveRankInfoResponse();
    /// u32 own rank, u16 count and the rows.
    void read(NetPackage& package) override;

    /// 0 while the player is not on the list.
    uint32_t ownRank = 0;
    std::vector<ActiveRankItem> rows;
};

} // namespace quivane
