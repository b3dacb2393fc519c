#pragma once

// Every screen of the game, with the road by which a player reaches it and the layout that it opens. The
// roads follow the sample content and the stand-in servers; the NPCs are those of the town.

#include "tests/support/game/ScreenRoads.h"

namespace test {

// The town's NPCs, by template number.
inline constexpr uint32_t kGrocer = 102;
inline constexpr uint32_t kGateGuard = 103;
inline constexpr uint32_t kSmith = 105;
inline constexpr uint32_t kMatchmaker = 106;
inline constexpr uint32_t kAuctioneer = 107;
inline constexpr uint32_t kArenaSteward = 110;
inline constexpr uint32_t kChronicler = 131;
inline constexpr uint32_t kArenaMaster = 113;

inline constexpr ScreenRow kScreenTable[] = {
    // The HUD and the main menu.
    {"MainMenuUI", hudIcon("nk2"), "kuang/ui_zhucaidan.gui.xml"},
    {"ChildMenuUI", menu("1"), "kuang/ui_waikuang.gui.xml"},
    {"RoleBag", menu("1"), "beibao/ui_beiba.gui.xml"},
    {"RoleAttribute", menu("1", "rolebutton"), "shuxing/ui_shuxing.gui.xml"},
    {"SkillMenu", menu("1", "skillbutton"), "jineng/ui_jineng.gui.xml"},
    {"TaskListLayer", menu("1", "taskbutton"), "renwu/ui_renwu.gui.xml"},
    {"CDivine", menu("1", "xuehun"), "xuehun/ui_xuehun.gui.xml"},
    {"PetCardUI", menu("3"), "zhaohuan/ui_zhaohuan_kuang.gui.xml"},
    {"FriendListUI", menu("4"), "shejiao/ui_haoyou.gui.xml"},
    {"TeamListUI", menu("4", "teambutton"), "shejiao/ui_zudui.gui.xml"},
    {"CNEAR", menu("4", "nearbutton"), "shejiao/ui_fujinwanjia.gui.xml"},
    {"MailMenuUI", menu("4", "mailbutton"), "shejiao/ui_youjian_shou.gui.xml"},
    {"HomeLand", menu("5"), "jiayuan/ui_jiayuan.gui.xml"},
    {"TOFMenuUI", menu("6"), "mingyunzhita/ui_myzt_kuang.gui.xml"},
    {"TOFMainGui", menu("6"), "mingyunzhita/ui_mtzt.gui.xml"},
    {"Shopping", menu("7"), "shangcheng/ui_shangcheng.gui.xml"},
    {"QVVipMainScene", menu("8"), "vip/ui_vip1.gui.xml"},
    {"CSystem", menu("10"), "xitongshezhi/ui_xitongshezhi.gui.xml"},
    {"SquareMainUI", menu("11"), "guangchang/ui_gc_kuang1.gui.xml"},

    // The HUD's function buttons.
    {"GetRewardMainUI", hudIcon("rewards"), "lingjiang/ui_lingjiang_kuang.gui.xml"},
    {"JiangliUI", hudIcon("rewards"), "lingjiang/ui_jiangli.gui.xml"},
    {"CHuoDong", hudIcon("activities"), "huodong/ui_huodong_new.gui.xml"},
    {"UndercityUI", hudIcon("dungeons"), "fuben/ui_fb_kuang.gui.xml"},
    {"OnHookFightUI", hudIcon("auto-fight"), "guaji/ui_fuzhubaohu.gui.xml"},

    // The NPCs of the town.
    {"NpcTrade", npcRow(kGrocer, "Buy and sell"), "shangdian/ui_shangdian.gui.xml"},
    {"NpcDepot", npcRow(kGateGuard, "Warehouse"), "cangku/ui_cangku.gui.xml"},
    {"MarryHallUI", npcRow(kMatchmaker, "Wedding hall"), "jiehun/ui_jiehun2.gui.xml"},
    {"CoinExchange", npcRow(kAuctioneer, "Coin exchange"), "paimai/paimai_wk.gui.xml"},
    {"LeaderBoardContainer", npcRow(kChronicler, "Leader boards"),
     "paihangbang/ui_paihangbang_kuang.gui.xml"},
};

} // namespace test
