#pragma once

// Every screen of the game, with the road by which a player reaches it and the layout that it opens. The
// roads follow the sample content and the stand-in servers; the NPCs are those of the town.

#include "sample/server/modules/Guilds.h"
#include "sample/server/modules/Role.h"
#include "tests/support/driver/Roads.h"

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

/// Old enough for every road of the homeland and the main menu.
inline void asVeteran(sample::Realm& realm) {
    constexpr uint8_t kVeteranLevel = 45;
    realm.state<sample::Role>().level = kVeteranLevel;
}

/// The leader of the first guild on the list.
inline void asGuildLeader(sample::Realm& realm) {
    auto& guilds = realm.state<sample::Guilds>();
    auto& role = realm.state<sample::Role>();
    role.guildId = guilds.listed[0].id;
    role.guildName = guilds.listed[0].name;
    role.guildPosition = sample::Guilds::kLeader;
    role.guildRights = sample::rightsOf(sample::Guilds::kLeader);
}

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
    {"LegionTable", menu("9", kConfirm), "juntuan/ui_juntuan1.gui.xml"},
    {"SoulMenu", menu("2"), "hunji/ui_huiji_kuang.gui.xml", asVeteran},

    // The guild, as its leader reaches it.
    {"LegionGetInfo", menu("9"), "juntuan/ui_juntuan6.gui.xml", asGuildLeader},
    {"LegionSkills", fromScreen("LegionGetInfo", "jn"), "juntuan/ui_juntuan12.gui.xml", asGuildLeader},
    {"LegionManor", fromScreen("LegionGetInfo", "ld"), "juntuan/ui_juntuan12.gui.xml", asGuildLeader},
    {"LegionMission", fromScreen("LegionGetInfo", "rw"), "juntuan/ui_juntuan14.gui.xml", asGuildLeader},
    {"LegionLog", fromScreen("LegionGetInfo", "rz"), "juntuan/ui_rizhi.gui.xml", asGuildLeader},
    {"LegionTaxSetting", fromScreen("LegionGetInfo", "sl"), "juntuan/ui_shuilv.gui.xml", asGuildLeader},
    {"LegionQQSetting", fromScreen("LegionGetInfo", "qq"), "cdkey/ui_cdkey1.gui.xml", asGuildLeader},
    {"LegionPower", fromScreen("LegionGetInfo", "chenghao"), "juntuan/ui_jquanxian.gui.xml", asGuildLeader},
    {"LegionDiy", fromScreen("LegionPower", "diy"), "juntuan/ui_guanzhi_diy.gui.xml", asGuildLeader},

    // The HUD's function buttons.
    {"GetRewardMainUI", hudIcon("rewards"), "lingjiang/ui_lingjiang_kuang.gui.xml"},
    {"JiangliUI", hudIcon("rewards"), "lingjiang/ui_jiangli.gui.xml"},
    {"CHuoDong", hudIcon("activities"), "huodong/ui_huodong_new.gui.xml"},
    {"UndercityUI", hudIcon("dungeons"), "fuben/ui_fb_kuang.gui.xml"},
    {"OnHookFightUI", hudIcon("auto-fight"), "guaji/ui_fuzhubaohu.gui.xml"},
    {"AvatarChange", hudIcon("hs"), "shuxing/ui_zhuanzhi.gui.xml"},

    // The NPCs of the town.
    {"NpcTrade", npcRow(kGrocer, "Buy and sell"), "shangdian/ui_shangdian.gui.xml"},
    {"NpcDepot", npcRow(kGateGuard, "Warehouse"), "cangku/ui_cangku.gui.xml"},
    {"MarryHallUI", npcRow(kMatchmaker, "Wedding hall"), "jiehun/ui_jiehun2.gui.xml"},
    {"CoinExchange", npcRow(kAuctioneer, "Coin exchange"), "paimai/paimai_wk.gui.xml"},
    {"LeaderBoardContainer", npcRow(kChronicler, "Leader boards"),
     "paihangbang/ui_paihangbang_kuang.gui.xml"},
    {"MarryMessageUI", npcRow(kMatchmaker, "Marriage notices"), "jiehun/ui_jiehunshuoming.gui.xml"},
    {"MarryAppUI", npcRow(kMatchmaker, "Apply to marry"), "jiehun/ui_jiehun1.gui.xml"},
    {"NpcMarket", npcRow(kAuctioneer, "Market"), "paimai/paimai_wk.gui.xml"},
    {"NpcSupply", npcRow(kAuctioneer, "Supplies"), "paimai/paimai_wk2.gui.xml"},

    // Screens that the server opens unasked.
    {"UnderCityStarUI", pushed(0x4379, "03"), "fuben/ui_fb_jieshuxingxing.gui.xml"},
    {"DailyNotic", pushed(0x3C11, "03 00 00 00"), "huodong/ui_gonggao.gui.xml"},
    {"EndLessJoin", pushed(0x6C60, "01 00 00 00  02 00 00 00  03 00 00 00"), "shilian/ui_shilian4.gui.xml"},
    {"AvatarMenuUI", pushed(0x7305, "01"), "huashen/ui_hs_kuang.gui.xml"},
    // The caravan is home with the words "Home with 800 gold.".
    {"RunBusinessResult",
     pushed(0x6A05, "00 13 00 48 6f 6d 65 20 77 69 74 68 20 38 30 30 20 67 6f 6c 64 2e 45"),
     "paoshang/ui_ps_jiesuan.gui.xml"},
    {"AnswerResult", pushed(0x6F0C, "01 05 03  2c 01 00 00  c8 00 00 00"), "dati/ui_datijieguo.gui.xml"},
    {"PvpLearnResult", pushed(0x5C34, "01"), "jingjichang/ui_qiecuo1.gui.xml"},
    // A helmet and a breastplate, come into the bag.
    {"ItemListUI",
     pushed(0x2512,
            "02 01 51 00 00 00 00 00 00 03 02 00 06 00 00 00 02 51 00 00 00 00 00 00 00 0a 00 07 00 01 00"),
     "beibao/ui_libaotanchu.gui.xml"},
    // A dungeon's score that reaches the role after it has left the dungeon.
    {"UnderCityResult",
     pushed(0x4317, "01 38 01 00 00 2a 00 00 00 05 00 00 00 04 00 00 00 0a 00 00 00 00 00 00 00 05 00 00 00 "
                    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 14 00 00 00 c0 12 00 00 dc 05 00 00"),
     "fuben/ui_fb_zhanji.gui.xml"},
    // Slain by "a grey wolf".
    {"KillPopup",
     pushed(0x3700,
            "0a 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 0b 00 61 20 67 72 65 79 20 77 6f 6c 66 45"),
     "fuben/ui_fuhuo.gui.xml"},
    {"UnderCityReward",
     pushed(0x430A, "0a 00 00 00 0a 00 00 00 1e 00 00 00 02 00 64 00 00 00 01 0a 00 00 00 03"),
     "fuben/ui_fb_fanpai.gui.xml"},
    // A won duel of heroes against Corwin's, with the words "You rose to 12th.".
    {"PKRobotResult",
     pushed(0x4348, "00 f0 05 00 00 19 00 00 00 06 00 43 6f 72 77 69 6e 45 d2 05 00 00 19 00 00 00 11 00 59 "
                    "6f 75 20 72 6f 73 65 20 74 6f 20 31 32 74 68 2e 45"),
     "yinlingdian/ui_yilingdian_jiesuan.gui.xml"},
    {"LegionBattleResult",
     pushed(0x6B02, "00 00 45  b0 04 00 00  c2 01 00 00  03 00 00 00  0c 00 00 00  05 00 00 00"),
     "juntuan/ui_juntuanzhan_js.gui.xml"},

    // Screens that others open.
    {"PickupUI", fromScreen("OnHookFightUI", "sqsz"), "guaji/ui_fuzhubaohu_xuan.gui.xml"},
    {"PeresonalDetail", fromScreen("RoleAttribute", "b1"), "shuxing/ui_shuxingxiangqing.gui.xml"},
    {"SkillHeraldry", fromScreen("SkillMenu", "wenzhang"), "jineng/ui_wenzhang.gui.xml"},
    {"SoulShop", fromScreen("CDivine", "but4"), "xuehun/ui_xuehun_shangdian.gui.xml"},
    {"PopUpSoulConsume", fromScreen("CDivine", "but5"), "xuehun/ui_xuehun_queren.gui.xml"},
    {"PetCardDetail", fromScreen("PetCardUI", "an"), "zhaohuan/ui_zhaohuan1.gui.xml"},
    {"PetCardObtain", fromScreen("PetCardUI", "b1"), "zhaohuan/ui_zhaohuan8.gui.xml"},
    {"PetCardSelect", fromScreen("PetCardUI", "b2"), "zhaohuan/ui_zhaohuan3.gui.xml"},
    {"CMountsUI", fromScreen("PetCardUI", "button1"), "zuoqi_ui/ui_zuoqi1.gui.xml"},
    {"FunctionMenu", fromScreen("FriendListUI", "xuanzhong"), "liaotian/ui_liaotian_tanchu.gui.xml"},
    {"FriendNameInput", fromScreen("FriendListUI", "button3"), "cdkey/ui_cdkey1.gui.xml"},
    {"RecruitUI", fromScreen("FriendListUI", "button4"), "mjm/ui_mjm.gui.xml"},
    {"Intimacy", fromScreen("FriendListUI", "button5"), "shejiao/ui_qinmidushuoming.gui.xml"},
    {"DailyTaskUI", fromScreen("HomeLand", "myzt"), "richangrenwu/ui_richang_kuang.gui.xml"},
    {"ManorUI", fromScreen("HomeLand", "zy"), "zhuanyuan/ui_zhuangyuan1.gui.xml"},
    {"ActivityAnswer", fromScreen("HomeLand", "dt (yes)"), "dati/ui_dati.gui.xml"},
    {"MysteryShop", fromScreen("HomeLand", "gc"), "shangdian/ui_shenmishangdian.gui.xml", asVeteran},
    {"RunBusiness", fromScreen("HomeLand", "ps"), "paoshang/paoshang.gui.xml", asVeteran},
    {"PKRobotManage", fromScreen("HomeLand", "yld"), "yinlingdian/ui_yinglingdian_kuang.gui.xml", asVeteran},
    {"RouletteUI", fromScreen("HomeLand", "zp"), "zhuanpan/ui_zhuanpan.gui.xml", asVeteran},
    {"PKRobotInfoUI", fromScreen("PKRobotManage", "10"), "yinlingdian/ui_yinglingdian4.gui.xml", asVeteran},
    {"RunBusinessUI", fromScreen("RunBusiness", "ksps"), "paoshang/paoshang2.gui.xml", asVeteran},
    {"StarMainUI", fromScreen("TOFMenuUI", "num3"), "shierxingzuo/ui_12xingzuo.gui.xml"},
    {"SoulStoneMenu", fromScreen("TOFMenuUI", "num2"), "hunji/ui_fenghun2.gui.xml"},
    {"TOFCountReward", fromScreen("TOFMenuUI", "b1"), "mingyunzhita/ui_zhaohuijiangli.gui.xml"},
    {"TOFReward", fromScreen("TOFMenuUI", "jdjlk"), "mingyunzhita/ui_jindujiangli.gui.xml"},
    {"CardRecharge", fromScreen("QVVipMainScene", "cz"), "chongzhi/ui_chongzhi2.gui.xml"},
    {"CContact", fromScreen("CSystem", "lx"), "xitongshezhi/ui_lianxifangshi.gui.xml"},
    {"PopUpOptions", fromScreen("CSystem", "tssz"), "xitongshezhi/ui_tishishezhi.gui.xml"},
    {"SquarePlayerSearchFuzzy", fromScreen("SquareMainUI", "b1"), "guangchang/ui_gc_sousuowanjia.gui.xml"},
    {"SquarePlayerSearchExact", fromScreen("SquareMainUI", "b2"), "cdkey/ui_cdkey1.gui.xml"},
    {"AchievementRank", fromScreen("GetRewardMainUI", "22"), "paihangbang/ui_paihangbang_chengjiu.gui.xml"},
    {"CDKeyExchange", fromScreen("GetRewardMainUI", "cdkey"), "cdkey/ui_cdkey.gui.xml"},
    {"CActiveUI", fromScreen("GetRewardMainUI", "hyd"), "lingjiang/ui_huoyuedu.gui.xml"},
    {"SignIn", fromScreen("GetRewardMainUI", "qiandao"), "lingjiang/ui_qiandao.gui.xml"},
    {"UndercityQueryUI", fromScreen("UndercityUI", "diaoluo"), "fuben/ui_dllb.gui.xml"},
    {"UCInviteMainUI", fromScreen("UndercityUI", "yaoqinganiu"), "fuben/ui_haoyouyaoqing_kuang.gui.xml"},
    {"ItemDetail", fromScreen("NpcTrade", "b1"), "wupin/ui_wupin.gui.xml"},
    {"NumInput", fromScreen("CoinExchange", "txin"), "shangdian/ui_shuzishuru.gui.xml"},
    {"FirstRank", fromScreen("LeaderBoardContainer", "diyi"), "huodong/ui_lizheng.gui.xml"},
    {"AvatarBag", fromScreen("AvatarMenuUI", "num1"), "huashen/ui_hs_shuxing.gui.xml"},
    {"AvatarSkill", fromScreen("AvatarMenuUI", "num2"), "jineng/ui_jineng.gui.xml"},
    {"AvatarSync", fromScreen("AvatarMenuUI", "num3"), "huashen/ui_hs_tongbu.gui.xml"},
    {"FirstRankAward", fromScreen("FirstRank", "reward1"), "huodong/ui_reward_tanchu.gui.xml"},
    {"CMountsMore", fromScreen("CMountsUI", "b3"), "zuoqi_ui/ui_zuoqi2.gui.xml"},
    {"MountsInherit", fromScreen("CMountsUI", "b5"), "zuoqi_ui/ui_zuoqi_chuancheng.gui.xml"},
    {"RechargeInput", fromScreen("CardRecharge", "bt4"), "chongzhi/ui_chongzhi3.gui.xml"},
    {"DailyTaskDetail", fromScreen("DailyTaskUI", "zy"), "richangrenwu/ui_richang_tanchu.gui.xml"},
    {"PetMagicSkill", fromScreen("PetCardDetail", "b0"), "zhaohuan/ui_zhaohuan11.gui.xml"},
    {"PetCardSkill", fromScreen("PetCardDetail", "but2"), "zhaohuan/ui_zhaohuan7.gui.xml"},
    {"PetCardEvolution", fromScreen("PetCardDetail", "but5"), "zhaohuan/ui_zhaohuan5.gui.xml"},
    {"SoulStoneEffectMenu", fromScreen("SoulStoneMenu", "b1"), "hunji/ui_fenghun.gui.xml"},
    {"StarDescInfo", fromScreen("TOFMenuUI", "num3"), "shierxingzuo/ui_12xingzuo1.gui.xml"},
    {"StarDetail", fromScreen("StarMainUI", "2"), "mingyunzhita/ui_shengjixingxing.gui.xml"},

    // Pages and panels inside the frames above.
    {"MailInputUI", fromScreen("MailMenuUI", "xiexin"), "shejiao/ui_youjianfa.gui.xml"},
    {"LegionMembers", fromScreen("LegionGetInfo", "cy"), "juntuan/ui_juntuan2.gui.xml", asGuildLeader},
    {"LegionAddContribute", fromScreen("LegionGetInfo", "zjgx"), "juntuan/ui_juntuan13.gui.xml",
     asGuildLeader},
    {"QVVipPrivilege", fromScreen("QVVipMainScene", "tq"), "vip/ui_vip2.gui.xml"},
    {"QVVipGiftBag", fromScreen("QVVipMainScene", "lq"), "vip/ui_vip3.gui.xml"},
    {"QVVipMonth", fromScreen("QVVipMainScene", "yueka"), "vip/ui_yueka.gui.xml"},
    {"LBCapable", npcRow(kChronicler, "Leader boards"), "paihangbang/ui_paihangbang.gui.xml"},
    {"LBLegion", fromScreen("LeaderBoardContainer", "juntuan"), "paihangbang/ui_paihangbang1.gui.xml"},
    {"LBRiding", fromScreen("LeaderBoardContainer", "zuoji"), "paihangbang/ui_paihangbang2.gui.xml"},
    {"LBPvpMatch", fromScreen("LeaderBoardContainer", "jingji"), "paihangbang/ui_paihangbang4.gui.xml"},
    {"LBBattle", fromScreen("LeaderBoardContainer", "zhanchang"), "paihangbang/ui_paihangbang4.gui.xml"},
    {"TOFFBDetail", fromScreen("TOFMainGui", "kuang"), "mingyunzhita/ui_mtzt1.gui.xml"},
    {"SkillDetail", fromScreen("SkillMenu", "panel2"), "jineng/ui_jinengxiangqing.gui.xml"},
    {"SkillHeraldryInfo", fromScreen("SkillHeraldry", "tx1"), "jineng/ui_xiangqingwz.gui.xml"},
    {"LegionJoin", fromScreen("LegionTable", "1"), "juntuan/ui_juntuan3.gui.xml"},
    {"SquarePlayerList", menu("11"), "guangchang/ui_gc_quanbuwanjia.gui.xml"},
    {"NpcTradeUI", fromScreen("RoleBag", "shangdianniu"), "shangdian/ui_shangdian.gui.xml"},
    {"CCardMegBox", fromScreen("CDivine", "1"), "xuehun/ui_xuehun1.gui.xml"},
    {"SoulSkill", fromScreen("SoulMenu", "num2"), "hunji/ui_huiji_zhuhun.gui.xml", asVeteran},
    {"RankMainUI", fromScreen("CHuoDong", "[Activity ranking] but1"), "huodong/ui_hdph_kuang.gui.xml"},
};

} // namespace test
