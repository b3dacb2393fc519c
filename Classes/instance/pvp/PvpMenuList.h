#pragma once

// The arena menu: what the arena master says, the queues the player may join, the help, the quit item while
// the player waits in a queue, and, opened from the activity hall, the arena shop and ranking and three
// figures of the player's arena standing.

#include "Classes/app/screen/RowList.h"
#include "Classes/app/screen/Screen.h"
#include "engine/base/Ref.h"

#include <memory>
#include <vector>

namespace quivane {

class Npc;
class PvpResponseToMenuInfo;

class PvpMenuList : public Screen {
public:
    static constexpr const char* kLayout = "shangdian/ui_npc.gui.xml";
    static constexpr const char* kTexts = "txt/pvp_arena.txt";
    static constexpr const char* kTextSection = "text";

    /// What the rows do, besides queueing for the entry of their number.
    enum Tag : int { kShop = 1, kRanking = 2, kQuit = 50, kHelp = 51 };

    /// Autoreleased, and owning the reply; null without a reply, the arena's texts or the layout. `npc` is
    /// null when the menu is opened from the activity hall.
    static PvpMenuList* create(Npc* npc, std::unique_ptr<PvpResponseToMenuInfo> reply);

    PvpMenuList();
    ~PvpMenuList() override;

    bool init(Npc* npc, std::unique_ptr<PvpResponseToMenuInfo>& reply);
    /// Closes the menu, and shows the NPC menu's list again when it was opened from there.
    void setClosedEvent() override;

    /// The rows' tags, from the top: each row and its button "b1" carry what the row does.
    std::vector<int> tags() const;
    uint8_t lastKind() const { return lastKind_; }

    /// Adds an item of the template at (0, y) of `list`.
    void copyListItem(qv::UIScrollView* list, int y, int tag, const std::string& caption, uint8_t iconId);
    /// The queue-join notice; a join closes the menu.
    void showQueueUpResult(NetPackage& package);

private:
    /// The master's words, in the talk colour, clipped to their canvas.
    void showTalk(const std::string& talk);
    void onRow(size_t row);
    void openArenaRanking();
    void queueUp(size_t entry);

    void onShop(NetPackage& package);
    void onHelp(NetPackage& package);
    void onQuit(NetPackage& package);

    /// Held, for the NPC may leave the map while the menu is open.
    engine::Ref<Npc> npc_;
    uint8_t lastKind_ = 0;
    std::unique_ptr<PvpResponseToMenuInfo> menuInfo_;
    std::string exitQueueText_;
    RowList rows_;
};

} // namespace quivane
