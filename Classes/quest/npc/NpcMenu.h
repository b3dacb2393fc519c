#pragma once

// What an NPC offers: its words, the missions it gives or takes, the topics it asks about, and its functions
// (trade, warehouse, repair, teleport, arenas, guild, marriage and more). It gathers what it needs from the
// server, then shows one list; a touch opens another feature's screen, sends a request or asks first. The
// screens that it opens on its own stack are its children and go with it.

#include "Classes/app/CloseChild.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/quest/MissionMessages.h"
#include "Classes/quest/npc/NpcMenuEntries.h"
#include "Classes/quest/npc/NpcMenuUI.h"
#include "Classes/unit/UnitId.h"

#include <memory>
#include <optional>

namespace quivane {

class MenuManage;
class Npc;
class NpcPackResponse;

class NpcMenu : public Screen, public CloseChildListner {
public:
    /// Autoreleased, and the open NPC menu from now on.
    static NpcMenu* node(Npc* npc);
    /// Null while none is open.
    static NpcMenu* getNpcMenu();
    /// Repairs a menu whose list was left hidden by a screen that has gone.
    static void checkAndRepairNpcMenu();
    /// The kind of mission list that an NPC of that use word keeps, from its top four bits; 0 for none.
    static int isTaskMenu(uint32_t use);

    NpcMenu();
    ~NpcMenu() override;

    bool init(Npc* npc);
    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;
    /// The menu holds the whole screen once its list is built, but only while something of it shows: with its
    /// list hidden and no dialog of it in sight (a guild dialog waiting for an answer that was refused), an
    /// invisible layer would keep every touch from the world.
    bool testCacheTouch(const qv::TouchEvent& event) override;

    /// Mode 1 closes the menu; any other closes `child` at the next frame and shows the list again.
    void goBack(int mode, engine::Node* child);
    void closed(void* data) override;

    Npc* getNpc() const { return npc_; }
    const UnitId& getNpcId() const { return npcId_; }
    /// The list panel, once it is built.
    NpcMenuUI* getMenuList() const { return menuList_; }
    /// For the guide: a row's touched component, by the row's name.
    Layout::Component* getNpcMenuItem(const std::string& name) const;
    MenuManage* getInnerStack() const { return innerStack_.get(); }

    /// Every tap on the list panel, by the tapped component's name.
    void onTouchFromUEComp(Layout::Component& component);

private:
    void resetMenu();
    /// The function entries of a value of `NpcMenuUse::valueOf`.
    void createMenu(uint32_t value);
    void buildListWhenReady();
    void showMenuList(bool visible);

    // Touches.
    void onTopic(size_t index);
    /// A mission of the NPC's that the task list holds opens its window in place of the menu.
    void openMission(size_t index);
    void onFunction(int text);
    void askForGoods(UnitIdRef seller);
    void openWarehouse();
    void leaveModeMap();
    void showLeaderBoards(int page);
    void showStatueBoards();
    void openTeleport();
    void openGuild();

    // Replies.
    void onGoods(NetPackage& package);
    void onMissions(NetPackage& package);
    /// The set of questions on that topic.
    void onQuestions(NetPackage& package, uint32_t topic);
    void onTopics(NetPackage& package);
    void onDialog(NetPackage& package);
    void onBattlefields(NetPackage& package);
    void onArenaMenu(NetPackage& package);
    void onWorship(NetPackage& package);
    void onStatueRecord(NetPackage& package);
    void onAgreedDivorce(NetPackage& package);
    void onForcedDivorce(NetPackage& package);

    engine::Ref<Npc> npc_;
    UnitId npcId_;
    NpcMenuUI* menuList_ = nullptr; ///< A child.
    bool specialInfoReady_ = true;
    WorShipInfo statue_;
    uint32_t currentTopic_ = 0;
    bool dialogReceived_ = false;
    bool topicsReady_ = false;
    std::optional<std::vector<QuestionTopic>> questionTopics_; ///< Empty until a list came, if one of none.
    engine::Ref<NpcPackResponse> packReply_;
    engine::Ref<NpcMissionList> missionList_; ///< Null while it is awaited.
    bool created_ = false;
    /// The function entries: the number of each one's text, and its icon code.
    std::vector<NpcMenuEntry> entries_;
    std::string dialogText_;
    std::unique_ptr<MenuManage> innerStack_;
};

} // namespace quivane
