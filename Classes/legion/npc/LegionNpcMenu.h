#pragma once

// The guild NPC's dialog, a page of the NPC menu: the NPC's name and figure, and the guild entries that the
// player's position offers (the guild list, founding, the declaration, leaving). It rebuilds them as the
// player's guild changes.

#include "Classes/app/CloseChild.h"
#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/RowList.h"
#include "Classes/legion/ILegionUIHandler.h"
#include "Classes/net/NetListeners.h"
#include "Classes/unit/UnitId.h"
#include "engine/base/WeakRef.h"
#include "quivanelab/uiedit/widget/UIContainer.h"

#include <vector>

namespace quivane {

class LegionNotifyCenter;
class Npc;
class NpcMenu;

class LegionNpcMenu : public ui::UIContainer,
                      public NetPackageListener,
                      public CloseChildListner,
                      public ILegionUIHandler,
                      public OpenInstance<LegionNpcMenu, Opens::OnCall> {
public:
    static constexpr const char* kLayout = "shangdian/ui_npc.gui.xml";
    /// The one open dialog, or null.
    static LegionNpcMenu* instance() { return openInstance(); }

    /// Autoreleased and as large as the window; null without the layout or an NPC. The caller registers it
    /// with the centre.
    static LegionNpcMenu* getLegionNpcMenu(NpcMenu* menu, Npc* npc, LegionNotifyCenter* centre);

    bool init(NpcMenu* menu, Npc* npc, LegionNotifyCenter* centre);
    void onUIHandler(_LegionUIType type, int value) override;
    /// The dialog waits for no reply of its own, and no page closes over it.
    void onReceived(NetPackage&) override {}
    void closed(void*) override {}

    /// The entries on offer, by their numbers 0 to 3.
    const std::vector<int>& entries() const { return entries_; }

private:
    void createDialog();
    void onEntry(size_t row);
    void goBack();

    Layout layout_;
    RowList rows_;
    engine::WeakRef<NpcMenu> menu_; ///< The NPC's menu that opened this; it may go first.
    LegionNotifyCenter* centre_ = nullptr;
    std::vector<int> entries_;
};

} // namespace quivane
