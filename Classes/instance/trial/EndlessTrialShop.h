#pragma once

// The endless trial's shop: a frame of four tabs, of which one is shown at a time, and each tab a list of
// goods that the stones of the run upgrade one level at a time. The server sends every text, price and state
// of the goods; the shop sends only which one to upgrade.

#include "Classes/app/screen/RowList.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/instance/trial/ETDrugMessages.h"
#include "Classes/net/NetListeners.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

namespace quivane {

/// The number of a tab, as the list request sends it.
enum class ShopType : int32_t { Drug = 1, Reinforce = 2, Guarder = 3, Follower = 4 };

/// One tab of the shop: its goods, rebuilt from each list reply.
class ETDrug : public ui::UIComponent {
public:
    static constexpr const char* kLayout = "shilian/ui_shilian1.gui.xml";

    /// Autoreleased, its list asked for; null without its layout.
    static ETDrug* create(ShopType type);

    explicit ETDrug(ShopType type) : shopType(type) {}
    bool init() override;
    void reqDrugList(ShopType type);
    void reqUpdateItem(int32_t id);

    ShopType getShopType() const { return shopType; }
    const std::vector<_drugItem>& getItems() const { return items; }
    uint32_t getMaterial() const { return material; }

private:
    void onList(NetPackage& package);
    void onUpdated(NetPackage& package);
    void upgrade(size_t row);
    void showDrugList();
    /// A copy of the row template with that tag at (0, y), filled from the record; not yet in the list.
    Layout::Component* CreateDrugItem(int tag, engine::Size size, int y, const _drugItem& record);

    ShopType shopType = ShopType::Reinforce;
    uint32_t material = 0;
    std::vector<_drugItem> items;
    Layout layout_;
    Replies replies_;
    RowList list;
};

class EndlessTrialShop : public Screen, public NetPackageListener {
public:
    static constexpr const char* kLayout = "shilian/ui_shiliankuang.gui.xml";
    static constexpr int kTabTag = 100;
    static constexpr ShopType kFirstTab = ShopType::Reinforce;

    /// Autoreleased; null without its layout.
    static EndlessTrialShop* create();

    bool init() override;
    void setClosedEvent() override { setClosed(); }
    /// The frame listens for no type: its tab hears the shop's replies.
    void onReceived(NetPackage&) override {}

    /// Null when the tab could not be built.
    ETDrug* shownTab() const;

private:
    void showTab(size_t toggle);

    size_t currentTab = 0;
};

} // namespace quivane
