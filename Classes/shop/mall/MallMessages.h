#pragma once

// The replies of the item mall: its areas, the goods of an area with what a goods holds and shows on the
// try-on model, and the options of the fashion filter.

#include "Classes/net/AbstractMessage.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quivane {

/// One area of the item mall, an entry of the area list.
class ShoppingResponse : public Response {
public:
    ShoppingResponse();
    void read(NetPackage& package) override;

    uint16_t getHotAreaId() const { return hotAreaId_; }

private:
    uint16_t hotAreaId_ = 0;
};

/// One item that a goods holds.
struct SHOPDETAIL_ITEM {
    static SHOPDETAIL_ITEM read(NetPackage& package);

    uint32_t itemId = 0; ///< Of the first content, the item whose detail is shown.
    std::string text;
    uint16_t value = 0;
};

/// A piece that a goods puts on the try-on model.
struct SHOPDETAIL_EQUIP {
    static SHOPDETAIL_EQUIP read(NetPackage& package);

    uint8_t slot = 0;  ///< A display slot of the model.
    uint16_t look = 0; ///< Of a mount goods, the mount.
    uint8_t shown = 0; ///< Of one piece, 1 when it can be tried on; in a suit, not 0 for the pieces shown.
};

/// One goods of an area.
struct SHOPDETAIL {
    enum TryOn : uint8_t { kNoTryOn = 0, kOnePiece = 1, kMount = 2, kSuit = 3 };

    static SHOPDETAIL read(NetPackage& package);
    bool isDiscounted() const { return price != fullPrice; }

    uint32_t goodsId = 0;
    std::string name;
    uint8_t quality = 0;
    std::string secondText;
    uint8_t firstByte = 0;
    uint16_t fullPrice = 0; ///< Before any reduction.
    uint16_t price = 0;
    uint8_t secondByte = 0;
    uint8_t mark = 0; ///< The number of the corner mark's picture.
    uint16_t icon = 0;
    bool flag = false;
    uint16_t value = 0;
    std::vector<SHOPDETAIL_ITEM> contents;
    uint8_t tryOn = kNoTryOn;
    std::vector<SHOPDETAIL_EQUIP> pieces;
    bool stackable = false; ///< A quantity may be chosen.
    uint32_t shownNumber = 0;
    uint16_t riderOffset = 0; ///< Of a mount goods; the mount takes it as a signed offset.
};

/// The goods of one area.
class ShoppingDetailResponse : public Response {
public:
    /// The area whose goods wear the fashion filter.
    static constexpr uint16_t kFashionArea = 14;

    ShoppingDetailResponse();
    void read(NetPackage& package) override;

    virtual uint16_t getAreaId() const { return areaId_; }
    virtual void setAreaId(uint16_t id) { areaId_ = id; }
    virtual const std::string& getAreaName() const { return areaName_; }
    virtual void setAreaName(const std::string& name) { areaName_ = name; }

    size_t getItemSize() const { return goods_.size(); }
    const SHOPDETAIL& goods(size_t index) const { return goods_[index]; }
    bool isFashion() const { return areaId_ == kFashionArea; }

private:
    uint16_t areaId_ = 0;
    std::string areaName_;
    std::vector<SHOPDETAIL> goods_;
};

/// The areas of the mall: those whose goods stand in the hot slots, and those of the tabs.
struct ShoppingAreas {
    /// A short body gives no areas.
    static ShoppingAreas read(NetPackage& package);

    std::vector<std::unique_ptr<ShoppingResponse>> hot;
    std::vector<std::unique_ptr<ShoppingResponse>> tabs;
};

/// A group of options of the fashion filter.
struct DressOptionGroup {
    struct Option {
        uint8_t id = 0;
        std::string name;
    };

    static DressOptionGroup read(NetPackage& package);
    /// The position of the option with the default id, if any.
    std::optional<size_t> defaultIndex() const;

    std::vector<Option> options;
    uint8_t defaultId = 0;
};

} // namespace quivane
