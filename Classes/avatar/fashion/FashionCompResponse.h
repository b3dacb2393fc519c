#pragma once

// The compose state of one fashion: its level, experience and attributes, the fashion that composing leads
// to, the materials that the server offers and the level steps that their experience buys. The compose screen
// keeps one for each compose info; its selection and its tip read and tick the same record.

#include "Classes/battle/autofight/SimpleItem.h"
#include "Classes/net/AbstractMessage.h"
#include "Classes/unit/UnitId.h"

#include <optional>
#include <string>
#include <vector>

namespace quivane {

/// The fashion's place, sent with each of its requests.
enum FashionSource : uint8_t { kFashionWorn = 2, kFashionInBag = 3 };

/// What the player asks to see of a compose: the last byte of the compose-detail request.
enum FashionDetailKind : uint8_t {
    kDetailOfFashion = 1,
    kDetailOfMaterial = 2,
    kDetailOfNextFashion = 3,
    kDetailOfOtherItem = 4,
};

/// What the compose reply asks of the screen besides a fresh compose info.
enum FashionCompOutcome : uint8_t { kOutcomeTip = 1, kOutcomeEffect = 2 };

struct FASHION_ATTRIBUTE {
    std::string name;
    int32_t value = 0;
    /// The bonus of the saved selection's levels.
    int32_t addValue = 0;
};

/// A fashion that the server offers as a material.
struct FASHIONITEM {
    UnitId unitId;
    uint32_t iconId = 0;
    uint8_t quality = 0;
    std::string name;
    uint8_t level = 0;
    int32_t exp = 0;
    /// Ticked in the last saved selection.
    bool selected = false;
    /// Ticked in the open selection.
    bool preSelected = false;
    /// 1: composing with it asks first.
    uint8_t needConfirm = 0;
};

class FashionCompResponse {
public:
    virtual ~FashionCompResponse() = default;

    /// The compose info. False, changing nothing, when it is short.
    virtual bool readCompInfo(NetPackage& package);
    /// The level steps and the materials. False, changing nothing, when they are short.
    virtual bool readSelectList(NetPackage& package);

    /// The steps that `selectExp` covers wholly; -1 once it covers them all, or when there are none.
    int checkExpMax() const;
    /// `checkExpMax` with "all" counted as `levelCount`.
    int16_t coveredLevels() const;
    /// The experience still missing to the next step; 0 once all are covered.
    int32_t expToNextStep() const;

    bool atHighestLevel() const { return maxLevel == level; }

    UnitId unitId;
    uint16_t iconId = 0;
    uint8_t quality = 0;
    std::string name;
    int16_t level = 0;
    int16_t maxLevel = 0;
    int32_t exp = 0;
    int32_t needExp = 0;
    int16_t levelCount = 0;
    std::vector<int32_t> levelExp;
    std::vector<int16_t> levelBonus;
    // The working values of the selection.
    int16_t selectNum = 0;
    int32_t selectExp = 0;
    int16_t addLevel = 0;
    std::optional<SimpleItem> nextItem;
    std::vector<SimpleItem> otherItems;
    std::vector<FASHION_ATTRIBUTE> attributes;
    std::vector<FASHIONITEM> items;
    bool listLoaded = false;
};

class FashionCompRequest : public Request {
public:
    FashionCompRequest();
    void write(NetPackage& package) const override;

    UnitId fashionId;
    uint8_t from = kFashionWorn;
    std::vector<UnitId> itemIds;
};

// Markup of the compose screens. The names are item names from the server, written in as they stand.

/// The name in its quality's colour, after its compose level in green when it has one.
std::string fashionNameMarkup(const std::string& name, int level, int quality);
/// "level->level + added", and the added levels in green when there are any.
std::string levelPreviewMarkup(int level, int addLevel);

} // namespace quivane
