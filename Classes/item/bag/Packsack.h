#pragma once

// The bag panel: the player's bag and fashion bag, or another screen's container, laid out on its host's
// layout as a paged grid, with the page buttons and indicator, sorting and its cool-down, the unlocking of
// locked slots, the remote shop and the money labels. A touched item opens its detail in the host's context,
// and an item dropped on another area of the host runs the host's function on it.
//
// It is no screen: its host makes it after loading its layout, forwards its touches, drops and frames to it,
// and deletes it.

#include "Classes/app/UserData.h"
#include "Classes/app/screen/AskedInTurn.h"
#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Replies.h"
#include "Classes/item/bag/BagController.h"
#include "Classes/item/detail/ItemContext.h"
#include "Classes/item/detail/ItemDetailListeners.h"
#include "engine/base/WeakListener.h"
#include "quivanelab/uiedit/screen/UECompTouchListener.h"
#include "quivanelab/uiedit/widget/Action.h"

#include <memory>

namespace qv {
class UIScrollView;
}

namespace quivane {

class ItemDetail;
class MenuManage;
class PublishedOrderResponse;

class Packsack final : public ui::ActionListener,
                       public PackListener,
                       public ui::UECompTouchListener,
                       public UserUpdateListener,
                       public OpenInstance<Packsack> {
public:
    /// What the host is, which decides what a touch or a drop does.
    enum UIType : int {
        kRoleBag = 2,
        kMailCompose = 4,
        kNpcShop = 7,
        kChatPicker = 9,
        kAuctionSale = 12,
        kOrderList = 14,
        kWarehouse = 19,
        kGemInlay = 20,
    };

    enum PackType : uint8_t {
        kOtherPack = 0,
        kBag = 1,
        kFashionBag = 2,
    };

    /// The player's own containers, `packType` first.
    static std::unique_ptr<Packsack> nodeByMyPack(ui::UESurfaceNode* surface, int16_t axis, bool dragDrop,
                                                  uint8_t packType, bool remoteShop);
    /// Another screen's container.
    static std::unique_ptr<Packsack> nodeByOtherPack(ui::UESurfaceNode* surface, int16_t axis, bool dragDrop,
                                                     PacksackResponse* reply, bool remoteShop);
    /// The panel made last, while it exists.
    static Packsack* getInstance() { return openInstance(); }

    Packsack(ui::UESurfaceNode* surface, int16_t axis, PacksackResponse* otherReply, bool remoteShop);
    ~Packsack() override;
    Packsack(const Packsack&) = delete;
    Packsack& operator=(const Packsack&) = delete;

    void setUIType(int mode);
    int getUIType() const { return uiType_; }
    /// Between the bag and the fashion bag.
    void setPackType(uint8_t type);
    uint8_t getPackType() const { return shown_; }
    void setMenuMange(MenuManage* manage);
    /// Null once the chain has gone.
    MenuManage* getMenuMange() const { return menuManage_.lock().get(); }

    BagController* getBagController() const { return grid_.get(); }
    PacksackResponse* getPacksackResponse() const { return otherReply_; }
    bool getIsMyPack() const { return !otherReply_; }
    bool isInShoopingCD() const { return shopCooldown_ > 0; }
    ItemShow* getItemShow(int slot) const { return grid_->getItemShow(slot); }
    PropItemDisplay* getPropItemDisplay(int slot) const { return grid_->getItemDisplay(slot); }

    // Turning pages.
    void setPageByPropItemDisplay(const PropItemDisplay* item);
    void setPageByItemId(const UnitId* id);
    int getCurPageIndex() const;
    virtual void updatePage(engine::Node* view = nullptr);

    /// Refreshes the role bag's mark of that container's tab.
    static void updateItemNewIcon(uint8_t type);
    /// Takes the containers back after the remote shop has closed.
    void updatePack();
    void setClearMarksOnClose(bool clear) { clearMarksOnClose_ = clear; }

    // What the hosts hand on to the item's detail.
    virtual const UnitId* getUNITID() const { return unitId_; }
    virtual void setUNITID(const UnitId* id) { unitId_ = id; }
    virtual PropItemDisplay* getMydisplay() const { return myDisplay_; }
    virtual void setMydisplay(PropItemDisplay* item) { myDisplay_ = item; }
    virtual uint8_t getParaByte() const { return paraByte_; }
    virtual void setParaByte(uint8_t value) { paraByte_ = value; }
    virtual PublishedOrderResponse* getPublishedOrder() const { return publishedOrder_; }
    virtual void setPublishedOrder(PublishedOrderResponse* order) { publishedOrder_ = order; }
    virtual ItemMarketListener* getMarketListener() const { return marketListener_.get(); }
    virtual void setMarketListener(ItemMarketListener* listener) { marketListener_ = listener; }
    virtual const UnitId* getPUid() const { return pUid_; }
    virtual void setPUid(const UnitId* id) { pUid_ = id; }
    void setPackOrEqu(uint8_t place) { packOrEqu_ = place; }

    /// The host calls it every frame.
    virtual void update(float seconds);

    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;
    void updateItem(Pack::Change change, PropItemDisplay* item, Pack::Kind kind) override;
    void packReplaced(Pack& replacement) override;
    void onTouchFromUEComp(const std::string& name, qv::UICompoment* component) override;
    void onStopDragDropFromUEComp(qv::UICompoment* target, qv::UICompoment* dragged) override;
    void onStartDragDropFromUEComp(qv::UICompoment* dragged) override;
    void updateMoney(int32_t money) override;
    void updateDiamond(int32_t diamond) override;
    virtual void updateGiftNum(int32_t coupons);

    /// "mm:ss" of whole seconds; "00:00" for none.
    static std::string getTimeString(float seconds);

private:
    void init(bool dragDrop, uint8_t packType);
    void setUpScrollView();
    void listenToOwnPacks();
    void listenToStock();
    qv::UIScrollView* scrollView() const;
    LayoutView view() const;
    /// The host's layout may leave these out.
    void showOptional(const char* name, bool visible) const;
    void setOptionalText(const char* name, const std::string& words) const;
    PacksackResponse* replyOf(uint8_t type) const;
    float& sortCooldown() { return shown_ == kFashionBag ? fashionSortCooldown_ : bagSortCooldown_; }
    void turnTo(int page, bool animated);

    // Touches.
    void sort();
    void openShop();
    void openDetail(int slot);
    void askToUnlock(int slot);
    void dropOnHost(int slot);
    void runOnDropped(PropItemDisplay& item, ItemContext context, ItemFunction function);

    // Containers.
    /// The first detail pop-up from the top of the chain down, or null.
    ItemDetail* openDetailPopUp() const;
    /// Closes or refreshes that pop-up when it shows the removed or changed item.
    void followInDetail(Pack::Change change, PropItemDisplay& item, Pack::Kind kind);

    // Replies.
    void onBagSorted(NetPackage& package);
    void onFashionBagSorted(NetPackage& package);
    void onCooldowns(NetPackage& package);
    void onFashionCooldown(NetPackage& package);
    void onExpansionPrice(NetPackage& package);
    void onExpanded(NetPackage& package);
    void onShop(NetPackage& package);
    void onValueChanged(NetPackage& package);
    void onGemInlaid(NetPackage& package);

    // Labels.
    void updateReTrimTime();
    void updateShoppingTime();

    ui::UESurfaceNode* surface_;
    std::unique_ptr<BagController> grid_;
    engine::Ref<PacksackResponse> otherReply_;
    std::weak_ptr<MenuManage> menuManage_; ///< The chain that details open on; it may go first.
    int uiType_ = 0;
    int16_t axis_;
    uint8_t shown_ = kOtherPack;
    uint8_t bagPage_ = 0;
    uint8_t fashionPage_ = 0;

    float bagSortCooldown_ = 0;
    float fashionSortCooldown_ = 0;
    float shopCooldown_ = 0;
    float secondTick_ = 0;
    int32_t unlockCount_ = 0;
    /// The slot counts whose price was asked and waits: a price names no count, and one that comes once its
    /// wait has run out answers an older question than the last.
    AskedInTurn<int32_t> unlocksAsked_;
    bool remoteShop_;
    bool shopShown_ = false;
    bool clearMarksOnClose_ = false;

    const UnitId* unitId_ = nullptr;
    const UnitId* pUid_ = nullptr;
    PropItemDisplay* myDisplay_ = nullptr;
    PublishedOrderResponse* publishedOrder_ = nullptr;
    engine::WeakListener<ItemMarketListener> marketListener_; ///< The market screen, which may go first.
    uint8_t paraByte_ = 0;
    uint8_t packOrEqu_ = 0;

    Replies replies_;
    Replies stockReplies_; ///< Those that the remote shop's own panel takes over while it is open.
    ConfirmBoxes boxes_;
};

} // namespace quivane
