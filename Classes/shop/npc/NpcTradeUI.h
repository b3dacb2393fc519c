#pragma once

// The NPC shop: an NPC's goods as pages of item cells beside the player's bag. Goods are bought by dragging a
// cell out onto the bag or through the item's detail pop-up, and the last page holds what the player sold
// here, to be bought back. Items are sold from the bag beside it, one at a time or many at once by grade.
// The kind of shop decides which currency its row of balances shows.
//
// It is a panel, not a screen: the NPC trade screen holds it, and other screens that open a shop without an
// NPC on the map add it to themselves.

#include "Classes/app/input/NumInput.h"
#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Replies.h"
#include "Classes/net/NetListeners.h"
#include "Classes/shop/npc/NpcTradeType.h"
#include "Classes/unit/UnitId.h"
#include "engine/base/Ref.h"
#include "quivanelab/uiedit/screen/UECompTouchListener.h"
#include "quivanelab/uiedit/widget/Action.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

#include <memory>

namespace ui {
class UEPToggleButton;
}

namespace quivane {

class MenuManage;
class NpcPackResponse;
class Pack;
class Packsack;
class PropItemDisplay;

class NpcTradeUI : public ui::UIComponent,
                   public NetPackageListener,
                   public UINumInputListener,
                   public ui::UECompTouchListener,
                   public ui::ActionListener,
                   public OpenInstance<NpcTradeUI> {
public:
    static constexpr char kLayout[] = "shangdian/ui_shangdian.gui.xml";
    static constexpr char kQuickSaleLayout[] = "shangdian/ui_kuaisuchushou.gui.xml";
    /// Shop pages accept the goods cells back, and a drop there buys nothing.
    static constexpr int kShopDropTag = 4082;
    /// Of the item cell in its slot canvas.
    static constexpr int kCellTag = 15;
    static constexpr int kCellZ = 10;
    static constexpr char kCellAction[] = "TagAction";
    /// The most that one buy can ask for: the count is a u16 on the wire.
    static constexpr int32_t kMostPerBuy = 65535;

    /// The labels, named by numbers, of the honour or the arena row.
    struct MedalRow {
        const char* canvas;
        const char* money;
        const char* medals;
        const char* score;
    };

    /// With null `goods` the panel asks the server for them. Null without the layout.
    static NpcTradeUI* getNpcTradeUI(const UnitId* npc, NpcPackResponse* goods, MenuManage* chain,
                                     eNpcTradeType type);
    /// The open shop, or null.
    static NpcTradeUI* getInstance() { return openInstance(); }

    ~NpcTradeUI() override;

    bool init(const UnitId* npc, NpcPackResponse* goods, MenuManage* chain, eNpcTradeType type);

    /// Shows that page. Without `tab`, the page's own tab is selected.
    void changePage(int page, ui::UEPToggleButton* tab);
    /// The cell of the goods item of that name on the page shown, with the item; null when there is none.
    qv::UICompoment* getItemNode(const std::string& name, PropItemDisplay*& item);
    /// Closes the screen that holds the shop, or takes the panel out of the screen that it was added to.
    void setClose();

    eNpcTradeType getTradeType() const { return type_; }
    const UnitId& getNpcId() const { return npcId_; }
    NpcPackResponse* getGoods() const { return goods_.get(); }
    int getCurrentPage() const { return currentPage_; }
    int getCellsPerPage() const { return cellsPerPage_; }
    Packsack* getPacksack() const { return bag_.get(); }
    ui::UESurfaceNode* getSurface() const { return layout_.surface(); }
    ui::UESurfaceNode* getQuickSaleSurface() const { return quickSale_.surface(); }

    void update(float seconds) override;
    void onReceived(NetPackage& package) override;
    /// Asks for the count of the dragged goods item.
    virtual void doDrag(qv::UICompoment* dragged);
    void getInputNum(int32_t count, uint8_t tag) override;
    void onTouchFromUEComp(ui::UESurfaceNode* surface, qv_uiedit::UEComponent* component) override;
    using UECompTouchListener::onTouchFromUEComp;
    void onStopDragDropFromUEComp(qv::UICompoment* target, qv::UICompoment* dragged) override;
    void onStartDragDropFromUEComp(qv::UICompoment* dragged) override;
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;

private:
    enum BuyTag : uint8_t { kBuyGoods = 0, kBuyBack = 1 };

    // Goods pages.
    void fillNpcPack();
    void fillPage(int page, engine::Node& body);
    void updateLastPack();
    int pageCount() const;
    int pagesShown() const;
    Pack* page(int index) const;
    engine::Node* pageBody(int index) const;
    PropItemDisplay* itemOfCell(const qv::UICompoment& cell) const;
    void openDetail(int page, int slot);

    // Currencies and quick sale.
    void setUpCurrencyRow();
    void showCurrency(const char* image, const char* amount);
    void showMedals(const MedalRow& row, uint32_t medals, uint32_t score);
    void openQuickSale();
    void sendQuickSale();
    void openCouponReminder();

    /// Every reply of the shop first makes its layout the loader's current surface.
    Replies::Handler asTheShop(Replies::Handler handler);
    void onGoods(NetPackage& package);
    void onBuyBackPage(NetPackage& package);
    void onHonour(NetPackage& package);
    void onArena(NetPackage& package);
    void onContribution(NetPackage& package);
    void onSpecialCurrency(NetPackage& package);
    void onValueChanged(NetPackage& package);

    Layout layout_;
    Layout quickSale_;
    Replies replies_;
    eNpcTradeType type_ = eNpcTradeType::Ordinary;
    int cellsPerPage_ = 0;
    UnitId npcId_;
    engine::Ref<NpcPackResponse> goods_;
    engine::Ref<PropItemDisplay> picked_; ///< The goods item that waits for its count.
    /// Another screen's chain, which the details and the keypad open on; it may go first.
    std::weak_ptr<MenuManage> chain_;
    int16_t currentPage_ = 0;
    bool ownsGoods_ = false;
    std::unique_ptr<Packsack> bag_;
};

} // namespace quivane
