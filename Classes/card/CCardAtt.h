#pragma once

// One blood-soul card, as every card panel passes it around by value: the fields of the card lists, and the
// detail part that only the detail reply fills. Also the two listeners through which the info box and the
// soul shop tell the divination screen what they changed.

#include <cstdint>
#include <string>
#include <vector>

namespace quivane {

class NetPackage;

/// The detail part of a card.
class CCardInfo {
public:
    uint64_t id = 0;
    uint32_t levelUpCost = 0; ///< Soul points the next level costs.
    std::vector<std::string> attrNames;
    std::vector<uint32_t> attrValues;
    std::vector<uint32_t> nextValues; ///< 0: there is no next level, and `note` shows instead.
    std::string note;                 ///< When not empty the info box hides the level-up cost.
    uint32_t figure = 0;
    bool hasAttributes = false; ///< It may be dragged to be equipped or taken off.
    uint32_t fragments = 0;
};

/// One card.
class CCardAtt {
public:
    /// What `lockState` holds.
    enum LockState : uint8_t { Free = 0, Locked = 1, Upgrading = 2 };

    uint64_t id = 0;
    int16_t slot = 0; ///< 0-based, in the pack or on the equipped panel; -1 in none.
    uint32_t nameId = 0;
    std::string label;
    uint8_t colour = 0; ///< Quality colour index.
    uint32_t carriedValue = 0;
    uint32_t animId = 0; ///< Icon animation inside the effect scene of its colour.
    uint8_t level = 0;
    uint32_t progress = 0; ///< Toward the next level, out of `detail.levelUpCost`.
    uint8_t lockState = Free;
    bool equipped = false; ///< Not on the wire: where the reader found it.
    CCardInfo detail;
};

/// Least bytes of one card record and of one attribute of a detail, for checking counts.
inline constexpr uint32_t kCardRecordLeastSize = 32;
inline constexpr uint32_t kCardAttributeLeastSize = 11;

/// Reads one card record of a card list:
///
///     u64 id, u16 slot, u32 name id, string label, u8 colour, u32 carried value, u32 animation id, u8 level,
///     u32 progress, u8 lock state
///
/// The detail stays empty, except that a listed card may be dragged: the server judges the drop.
CCardAtt readCardRecord(NetPackage& package, bool equipped);

/// Reads a card detail into `detail`, which loses any attributes it held:
///
///     u64 id, u32 figure, u32 fragments, u32 level-up cost, u8 n, n x (string name, u32 value, u32 next),
///     string note, u8 has attributes (1)
///
/// A short body leaves `detail` as it was and marks the package.
void readCardDetail(NetPackage& package, CCardInfo& detail);

/// Told by the info box after each level-up: the new strength and the soul points the level cost.
class CUpLevelListener {
public:
    virtual void updateUpLevelItem(unsigned int strength, unsigned int soulSpent) = 0;

protected:
    ~CUpLevelListener() = default;
};

/// Told by the soul shop after each purchase: the bought card and the fragments left.
class CSoulShopListener {
public:
    virtual void updateSoulItem(CCardAtt card, unsigned int fragments) = 0;

protected:
    ~CSoulShopListener() = default;
};

} // namespace quivane
