#pragma once

// The square slot in which every screen shows an item: its icon, count, quality frame and refine level, with
// marks on demand. It reports taps through its action, and can be dragged.

#include "Classes/app/screen/Rgb.h"
#include "quivanelab/uiedit/widget/UIContainer.h"

#include <optional>
#include <string>

namespace quivane {

class PropItemDisplay;
class UnitId;

struct ItemShowData {
    int16_t iconId = 0; ///< 0 shows no picture, and a negative one that of an unknown item.
    int16_t count = 0;
    int8_t quality = 0;
    int16_t refineLevel = 0;
};

class ItemShow : public ui::UIContainer {
public:
    /// The children's tags, which are also their z-orders.
    enum Child : int {
        kIcon = 2, ///< Or the lock in its place.
        kQualityFrame,
        kRepairMark,
        kCount,
        kRefineLevel,
        kUnusableMark,
        kCaption,
        kNewMark,
        kMask,
        kDiscountMark,
        kLeftBadge,
    };

    /// The `yScale` for a slot inside a layout, where y grows downward.
    static constexpr int kInLayout = -1;
    /// What a slot shows for an icon that no package has, and for a locked place.
    static constexpr char kUnknownIcon[] = "item/un.png";
    static constexpr char kLockPicture[] = "item/lock.png";

    /// Autoreleased and empty. A `framed` slot has a background, and that picture's size instead of `size`.
    /// Without `fromFile`, icons are frames of the loaded atlases.
    static ItemShow* node(int yScale, bool framed, engine::Size size, bool fromFile);
    /// The usual one, to cover a component of a layout.
    static ItemShow* node(engine::Size size) { return node(kInLayout, false, size, true); }
    /// Removes the slots that `holder` holds, and nothing else of it: a row copied from a layout gives all
    /// its components its own tag, so a tag may not tell a slot from a component of the row.
    static void removeFrom(engine::Node& holder);

    ItemShow(int yScale, bool framed, engine::Size size, bool fromFile);

    // The item. Only what has changed is drawn anew.

    /// Null empties the slot.
    void updateItem(const PropItemDisplay* item);
    void updateItem(int16_t iconId, int16_t count, int8_t quality, int16_t refineLevel);
    void updateItemNum(int16_t count);
    /// Leaves the discount, the badge and the mask, and the lock of a slot that showed no icon.
    void setEmpty();
    bool itemEmpty() const { return !data_; }
    /// Null for an empty slot.
    const ItemShowData* getData() const { return data_ ? &*data_ : nullptr; }
    void setRefineLv(int16_t level);
    virtual void changeNum();

    /// Where the icons drawn from now on come from.
    void setIconPath(std::string folder) { iconPath_ = std::move(folder); }
    /// From now on a count below 2 shows too.
    void setShowNumPic() { showNumPic_ = true; }

    // Marks. One that is shown already stays as it is.
    void setRepair(bool needsRepair);
    void setUse(bool usable);
    void setNewIcon(bool show);
    void setDiscount(int iconNumber, bool show);
    /// A number below 1 removes the badge.
    void setLeftBadgeIconWithId(int iconNumber);
    void setMaskLayer(bool show);
    /// The lock takes the place of the icon; the item, its other marks and the mask stay. Either way the icon
    /// goes, and an item shows it again only once its icon changes. The next icon drawn, or emptying a slot
    /// that showed one, takes the lock's place in turn, so an owner that locks a place which is to hold
    /// nothing empties it first.
    void setLock(bool lock, bool defaultPicture = true, const std::string& picture = {});
    bool getIsLock() const { return isLock_; }
    /// What the slot says while it is empty.
    void setText(std::string caption, Rgb color);
    void setTextShow(bool show);

    // Touches.

    /// Taps go to the listener as an action of that name, whose data is `tag`.
    void setItemAction(intptr_t tag, ui::ActionListener* listener, const std::string& name);
    /// A busy slot cannot be dragged.
    void setCurrState(bool busy) { currState_ = busy; }
    /// Lets even an empty slot be dragged, for an owner that puts a figure into it.
    void setTryDrag(bool always) { tryDrag_ = always; }
    bool tryStartDragDrop() override;
    void renderDragAndDrop(qv::Graphics2D* g) override;

    // Kept for the owner.
    UnitId* getUnitId() const { return unitId_; }
    void setUnitId(UnitId* id) { unitId_ = id; }
    virtual uint32_t getTempId() const { return tempId_; }
    virtual void setTempId(uint32_t id) { tempId_ = id; }
    virtual uint16_t getPos() const { return pos_; }
    virtual void setPos(uint16_t pos) { pos_ = pos; }

private:
    enum class Corner { Top, Bottom };

    void changeImage();
    void changeColor();
    void clearItem();
    engine::Node* loadIcon() const;
    /// Removes the child unless it is to be shown. True when it is to be shown and has yet to be made.
    bool needsChild(Child child, bool show);
    void removePart(Child child);
    void addCentered(Child child, engine::Node* node);
    void addCornerMark(Child child, int iconNumber);
    void addNumber(Child child, engine::Node* label, Corner corner);

    std::optional<ItemShowData> data_;
    int yScale_;
    bool framed_;
    bool fromFile_;
    std::string caption_;
    Rgb captionColor_ = rgb::kBlack;
    std::string iconPath_;
    bool currState_ = false;
    bool tryDrag_ = false;
    bool showNumPic_ = false;
    bool isLock_ = false;
    UnitId* unitId_ = nullptr;
    uint32_t tempId_ = 0;
    uint16_t pos_ = 0;
};

} // namespace quivane
