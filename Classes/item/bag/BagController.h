#pragma once

// A container laid out on a screen's layout as pages of item slots, twenty a page: the bag's grid and the
// warehouse's. Slots past the open size show a lock. It follows its container's changes by itself.
//
// The layout has a canvas named like the grid (its drop area) and a page node for each page, each with the
// slot canvases "1" to "20". Slot s lies on page s / 20, in the canvas numbered s % 20 + 1.

#include "Classes/item/Pack.h"
#include "Classes/item/PackMessages.h"

#include <memory>
#include <string>

namespace engine {
class Node;
}

namespace ui {
class ActionListener;
class UESurfaceNode;
} // namespace ui

namespace quivane {

class ItemShow;

class BagController : public PackListener {
public:
    static constexpr int kSlotsPerPage = 20;
    /// A slot is dragged only after a long tap, so that a swipe turns the page. On the pages of a scroll
    /// pane the pane times the hold instead, with its own long tap.
    static constexpr float kLongTapSeconds = 0.7f;
    static constexpr char kBagGrid[] = "packsack";
    static constexpr char kDepotGrid[] = "shopshow";

    // The drag tags of the slots, which each grid's drop area tells apart.
    static constexpr int kEquipmentDragTag = 1;
    static constexpr int kBagDragTag = 2;
    static constexpr int kDepotDragTag = 4;

    // The actions of the slots; their data is the slot.
    static constexpr char kItemAction[] = "bagcontroller";
    static constexpr char kUnlockAction[] = "unlock";

    enum class Mask : uint8_t {
        None = 0,
        AllButGems = 1,
        AllButAuctionable = 2,
    };

    /// Draws nothing until `setPack` and `updateController`. `listener` hears the slots' actions.
    /// `ownsReply` says that the grid is the one that keeps the replies it is given: it holds each by
    /// reference while it shows it, so an owned reply goes with the grid or its successor, and one that
    /// another keeps stays with that one.
    static std::unique_ptr<BagController> node(ui::UESurfaceNode* surface, int perPage,
                                               ui::ActionListener* listener, bool ownsReply, bool dragDrop,
                                               std::string name);

    BagController(ui::UESurfaceNode* surface, int perPage, ui::ActionListener* listener, bool dragDrop,
                  std::string name);

    /// With `listen`, the grid follows the container's changes by itself.
    void setPack(PacksackResponse* reply, bool listen);
    PacksackResponse* getResponse() const { return reply_; }
    /// Null before a reply, or when no slot is open.
    Pack* getPack() const { return pack_; }
    int getPageMaxNum() const { return perPage_; }
    int getPageCount() const { return pages_; }
    PropItemDisplay* getItemDisplay(int slot) const;
    ItemShow* getItemShow(int slot) const;

    /// Makes the slots of the first reply shown; later calls only redraw them. The page count stays that
    /// reply's.
    void updateController();
    /// Draws every slot anew from the reply shown now.
    void updateAllItem();
    /// Opens more slots.
    void expandSize(int added);

    virtual Mask getIsItemSet() const { return mask_; }
    virtual void setIsItemSet(Mask mask) { mask_ = mask; }

    void updateItem(Pack::Change change, PropItemDisplay* item, Pack::Kind kind) override;
    void packReplaced(Pack& replacement) override;

private:
    engine::Node* pageNode(int page) const;
    engine::Node* slotCanvas(int slot) const;
    /// The slots that have a widget: those below the capacity of the first reply.
    template <typename Visit> void forEachSlot(Visit visit) const;
    void makeSlot(int slot, engine::Node& canvas);
    void showItem(ItemShow& widget, const PropItemDisplay* item);
    int openSize() const { return pack_ ? pack_->getPackSize() : 0; }
    void openSlot(ItemShow& widget, int slot);
    void lockSlot(ItemShow& widget, int slot);
    bool isMasked(const PropItemDisplay& item) const;

    ui::UESurfaceNode* surface_;
    ui::ActionListener* listener_;
    engine::Ref<PacksackResponse> reply_;
    engine::Ref<Pack> pack_; ///< The reply's, or the one that the server has sent in its place.
    std::string name_;
    int perPage_;
    int pages_ = 0;
    int capacity_ = 0;
    bool dragDrop_;
    Mask mask_ = Mask::None;
};

} // namespace quivane
