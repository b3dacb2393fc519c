#pragma once

// The teleport dialog of a teleporter NPC: the NPC's name and figure, and its destinations with the level
// that each needs and what it costs. The server decides on the journey; the dialog only shows a refusal. It
// is a child of the NPC menu, which hides its own list meanwhile.

#include "Classes/app/CloseChild.h"
#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/Replies.h"
#include "Classes/app/screen/RowList.h"
#include "Classes/quest/npc/NpcTransferMessages.h"
#include "engine/base/WeakRef.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

namespace qv {
class UICompoment;
}

namespace quivane {

class Npc;
class NpcMenu;

class NpcTransfer : public ui::UIComponent, public CloseChildListner {
public:
    /// Autoreleased, and asking for the destinations; null without a layout.
    static NpcTransfer* node(NpcMenu* menu, Npc* npc);

    /// Builds the dialog of that teleporter and asks for its destinations.
    bool init(Npc* npc);
    /// The picture of the cost.
    static qv::UICompoment* GetIcon();

    const std::vector<TransferItem>& destinations() const { return destinations_; }

private:
    void GetMenu(Npc* npc);
    void HandleGetMenu(NetPackage& package);
    void CreateDlg(const std::vector<TransferItem>& destinations);
    static void layOutRow(Layout::Component* row, const std::string& name, Rgb colour, uint32_t cost);
    void chooseRow(size_t index);
    void TransferTo(const UnitId& npcId, const TransferItem& destination);
    void HandleTransferTo(NetPackage& package);
    void goBack();

    Layout layout_;
    Replies replies_;
    RowList rows_;
    engine::WeakRef<NpcMenu> menu_; ///< The parent, which may go first.
    UnitId npcId_;
    std::vector<TransferItem> destinations_;
};

} // namespace quivane
