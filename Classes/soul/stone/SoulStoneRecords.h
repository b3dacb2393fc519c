#pragma once

// What the soul stone screens read from the server: the ten stones of the list, and one stone's detail with
// its attribute lines, the refreshed values that wait to be saved, and the materials a refresh takes.

#include "Classes/app/screen/Rgb.h"
#include "Classes/item/PropItemDisplay.h"
#include "Classes/net/AbstractMessage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quivane {

/// One place of the stone list.
struct SoulStoneShow {
    /// A stone that the player may open; any other state is locked.
    static constexpr uint16_t kOpenable = 1;

    static SoulStoneShow read(NetPackage& package);

    uint16_t id = 0; ///< 1 to 10.
    uint16_t icon = 0;
    uint16_t state = 0;
    std::string hint; ///< Why a locked stone is locked.
};

/// The body of the list reply.
class SoulStoneListResponse : public Response {
public:
    SoulStoneListResponse() : Response(0) {}
    void read(NetPackage& package) override;

    std::string unsafeAreaNotice;      ///< Shown in a box when not empty.
    std::vector<SoulStoneShow> stones; ///< By id: position n - 1 holds stone n.
};

/// One attribute line of a stone. Read alone it is also the body of a line's opening.
struct SoulStoneAttr {
    enum LockState : uint16_t {
        kClosed = 0, ///< Not opened yet: hidden, and its open button shows.
        kOpen = 1,
        kLocked = 2, ///< Open, and kept as it is by the next refresh.
    };
    static constexpr uint16_t kLines = 3;

    static SoulStoneAttr read(NetPackage& package);

    /// A line outside 1 to 3 names no row and is not drawn.
    bool hasLine() const { return slot >= 1 && slot <= kLines; }
    /// The value's colour by its grade; white for a grade the table lacks.
    Rgb valueColor() const;

    uint16_t slot = 0; ///< The line, 1 to 3.
    std::string name;
    uint32_t nameColor = 0; ///< 0xRRGGBB.
    std::string valueText;
    uint16_t lockState = kClosed;
    uint16_t valueQuality = 0; ///< 0 to 4.
};

/// One material of a refresh.
struct SoulStoneMaterial {
    static SoulStoneMaterial read(NetPackage& package);

    uint16_t need = 0; ///< For one refresh.
    uint16_t have = 0;
    engine::Ref<PropItemDisplay> item;
};

struct SoulStoneDetail {
    void read(NetPackage& package);

    uint16_t stoneId = 0;
    uint32_t lockCost = 0;  ///< Materials that each refresh takes beside `need`, for the locked lines.
    std::string extraHint;  ///< Shown as refresh type 1 is chosen.
    uint32_t extraCost = 0; ///< Materials that refresh type 1 takes beside.
    std::vector<SoulStoneAttr> attrs;        ///< Saved.
    std::vector<SoulStoneAttr> unsavedAttrs; ///< Refreshed, waiting for save or discard.
    std::vector<SoulStoneMaterial> materials;
};

/// The body of the detail reply.
class SoulStoneDetailResponse : public Response {
public:
    SoulStoneDetailResponse() : Response(0) {}
    void read(NetPackage& package) override { detail.read(package); }

    SoulStoneDetail detail;
};

} // namespace quivane
