#pragma once

// The warehouse: its contents as a paged grid beside the player's bag. Items move between the two by drag
// and drop or through their detail pop-ups, both are sorted together, and locked warehouse slots are bought.
// It is opened at an NPC, or from afar with the null id.

#include "Classes/app/screen/AskedInTurn.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/item/bag/BagController.h"
#include "Classes/item/bag/Packsack.h"
#include "quivanelab/uiedit/screen/UECompTouchListener.h"
#include "quivanelab/uiedit/widget/Action.h"

#include <memory>

namespace qv {
class UIScrollView;
}

namespace quivane {

class NpcDepot : public Screen, public ui::ActionListener, public ui::UECompTouchListener {
public:
    static constexpr int kDepotPages = 5;
    static constexpr int kBagPages = 4;

    static NpcDepot* node();

    NpcDepot();
    ~NpcDepot() override;

    using Screen::init;
    /// Opens the layout and asks for the contents. False without the layout.
    bool init(const UnitId* npcId, MenuManage* manage);

    /// The null id for the warehouse reached from afar. The detail pop-ups send their requests with it.
    const UnitId* getNPCId() const { return &npcId_; }
    BagController* getDepot() const { return depot_.get(); }
    Packsack* getPacksack() const { return bag_.get(); }

    void update(float seconds) override;
    void setClosedEvent() override;
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onTouchFromUEComp(const std::string& name, qv::UICompoment* component) override;
    void onStartDragDropFromUEComp(qv::UICompoment* dragged) override;
    void onStopDragDropFromUEComp(qv::UICompoment* target, qv::UICompoment* dragged) override;
    /// Lights the toggle of the depot's page once it has stopped.
    void DepotViewPageComCallBack(engine::Node* view);

private:
    void setUpPages();
    void showDepotPage(int page);
    void showBagPage(int page);
    void sortBoth();
    void openDetail(int slot);
    void askToUnlock(int slot);
    void withdrawDropped(int slot);

    void onContents(NetPackage& package);
    void onSorted(NetPackage& package);
    void onSlotsChanged(NetPackage& package);
    void offerExpansion(NetPackage& package);
    void onExpanded(NetPackage& package);

    qv::UIScrollView* depotView() const;
    qv::UIScrollView* bagView() const;

    UnitId npcId_;
    std::weak_ptr<MenuManage> manage_; ///< The chain that details open on; it may go first.
    std::unique_ptr<BagController> depot_;
    std::unique_ptr<Packsack> bag_;
    float sortCooldown_ = 0;
    int32_t expansion_ = -1; ///< The slots that the open question is about; -1 for none.
    /// The slot counts whose price was asked and waits: a price names no count, and one that comes once its
    /// wait has run out answers an older question than the last.
    AskedInTurn<int32_t> expansionsAsked_;
};

} // namespace quivane
