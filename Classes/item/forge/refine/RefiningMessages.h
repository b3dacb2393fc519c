#pragma once

// What the server says of one item's refining: the materials and money of the next step, the attributes now
// and after it, and the lucky value that lucky stones raise.

#include "Classes/net/AbstractMessage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quivane {

/// One material of a refining step.
struct RefiningMaterial {
    static RefiningMaterial read(NetPackage& package);

    uint32_t itemId = 0; ///< Its template.
    uint16_t icon = 0;
    uint8_t quality = 0;
    std::string name;
    uint32_t need = 0;
    uint32_t have = 0;
};

/// The materials block that opens the reply `msg::RefiningMaterialsReply`.
class RefiningMaterialsResponse : public Response {
public:
    RefiningMaterialsResponse();

    void read(NetPackage& package) override;

    uint8_t plusLevel = 0;
    uint8_t aux8 = 0;
    std::vector<RefiningMaterial> materials;
    uint32_t cost = 0;
};

/// One list of attributes: base values are whole numbers, rates hundredths of a percent.
class CRefining {
public:
    struct Entry {
        std::string name;
        int32_t value = 0;
    };

    /// A count byte, then for each a name, a dropped number and the value.
    void read(NetPackage& package);

    std::vector<Entry> entries;
};

/// The rest of `msg::RefiningMaterialsReply`, after the materials and the message text.
struct RefiningInfo {
    void read(NetPackage& package);

    CRefining currBase;
    CRefining currRate;
    CRefining nextBase;
    CRefining nextRate;
    uint32_t luckyValue = 0;
    uint32_t luckyMax = 0;
    uint32_t stoneItemId = 0;
    uint32_t stoneIcon = 0;
    uint8_t stoneQuality = 0;
    int16_t stoneCount = 0;
    uint32_t stoneMax = 0;
    bool monthCard = false;
    uint32_t times = 0;
};

/// The reply `msg::RefiningReply` to a refining step that the server carried out.
struct RefiningResult {
    /// What became of the item.
    enum Outcome : uint8_t { kSucceeded = 1, kFailed = 2, kFailedAgain = 3, kDamaged = 4 };

    void read(NetPackage& package);

    uint16_t icon = 0;
    uint8_t quality = 0;
    std::string name;
    uint32_t functionFlags = 0;
    uint8_t plusLevel = 0;
    uint8_t outcome = 0;
    uint32_t stoneMax = 0;
    bool monthCard = false;
    uint32_t times = 0;
};

/// The text of a refused refining step, among numbers that mean nothing to the client.
std::string readRefiningRefusal(NetPackage& package);

} // namespace quivane
