#pragma once

// Every screen of the game, with the road by which a player reaches it and the layout that it opens. The
// roads follow the sample content and the stand-in servers; the NPCs are those of the town.

#include "sample/server/modules/ActivityShop.h"
#include "sample/server/modules/Battlefields.h"
#include "sample/server/modules/Containers.h"
#include "sample/server/modules/DivineCards.h"
#include "sample/server/modules/EventHours.h"
#include "sample/server/modules/FashionCompose.h"
#include "sample/server/modules/Guilds.h"
#include "sample/server/modules/Manor.h"
#include "sample/server/modules/PetCards.h"
#include "sample/server/modules/Plaza.h"
#include "sample/server/modules/Quests.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/SoulStones.h"
#include "sample/server/modules/Statues.h"
#include "sample/server/modules/Tower.h"
#include "sample/server/modules/Transformation.h"
#include "tests/support/driver/Roads.h"

#include <algorithm>
#include <cstdlib>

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
inline constexpr uint32_t kGuildTreasurer = 111;
inline constexpr uint32_t kBattleHerald = 112;
/// The Statue of Valour, whom the town's champion stands for.
inline constexpr uint32_t kStatue = 121;
inline constexpr uint32_t kWayfarer = 104;

/// Old enough for every road of the homeland and the main menu.
inline void asVeteran(sample::Realm& realm) {
    constexpr uint8_t kVeteranLevel = 45;
    realm.state<sample::Role>().level = kVeteranLevel;
}

/// The role has made its second form, a resting berserker, as the form's screens expect.
inline void withAForm(sample::Realm& realm) {
    constexpr uint8_t kBerserker = 3;
    sample::createForm(realm, kBerserker);
}

/// Old enough for the heroic dungeons.
inline void asHero(sample::Realm& realm) {
    constexpr uint8_t kHeroLevel = 70;
    realm.state<sample::Role>().level = kHeroLevel;
}

/// The first card of the divination's pack is half-way through an automatic upgrade.
inline void asUpgradingItsFirstCard(sample::Realm& realm) {
    constexpr uint8_t kUpgrading = 2;
    constexpr double kSecondsLeft = 540;
    constexpr uint32_t kExperience = 240;
    constexpr uint32_t kPrice = 5000;
    sample::DivineCardStore& store = sample::divineCards(realm);
    sample::BloodCard& card = store.pack.front();
    card.lockState = kUpgrading;
    store.autoUpgrade = sample::AutoUpgrade{
        .cardId = card.id, .endsAt = realm.now() + kSecondsLeft, .exp = kExperience, .amount = kPrice};
}

/// The role wears the first fashion of its fashion bag, the rose coat.
inline void wearsTheRoseCoat(sample::Realm& realm) {
    auto& containers = realm.state<sample::Containers>();
    auto& fashions = containers.at(sample::Place::FashionBag).items;
    containers.at(sample::Place::Equipment).items[sample::worn_slot::kFashionBody] = fashions.at(0);
    fashions.erase(0);
}

/// The role wears the rose coat one step from its finest, which any material reaches.
inline void wearsTheRoseCoatNearItsFinest(sample::Realm& realm) {
    constexpr int16_t kLastStep = 4;
    constexpr int32_t kAlmostThere = 280;
    wearsTheRoseCoat(realm);
    const auto& worn = realm.state<sample::Containers>().at(sample::Place::Equipment).items;
    sample::setFashionGrade(realm, worn.at(sample::worn_slot::kFashionBody).id, kLastStep, kAlmostThere);
}

/// The leader of the first guild on the list, which counts the stand-in's roster and the role among its
/// members, as a guild that the role founds does.
inline void asGuildLeader(sample::Realm& realm) {
    auto& guilds = realm.state<sample::Guilds>();
    auto& role = realm.state<sample::Role>();
    guilds.listed[0].level = 2;
    guilds.listed[0].limit = 80;
    role.guildId = guilds.listed[0].id;
    role.guildName = guilds.listed[0].name;
    role.guildPosition = sample::Guilds::kLeader;
    role.guildRights = sample::rightsOf(sample::Guilds::kLeader);
}

/// Old enough for the magic array, with its first assist place empty.
inline void withAnOpenAssistPlace(sample::Realm& realm) {
    asVeteran(realm);
    if (sample::PetCard* first = sample::petCards(realm).inSlot(1))
        first->assistSlot = 0;
}

/// Free summons enough for every ten that a road asks for.
inline void withSummonsToSpare(sample::Realm& realm) {
    constexpr uint16_t kPlenty = 100;
    sample::summons(realm).left = kPlenty;
}

/// With the ogre chief's mission under way, one that may be abandoned and stands last of the quest list.
inline void withTheOgreChiefUnderWay(sample::Realm& realm) {
    constexpr uint32_t kTheOgreChief = 1050;
    auto& quests = realm.state<sample::Quests>();
    const auto ogre = std::ranges::find(quests.locked, kTheOgreChief, &sample::QuestMission::id);
    if (ogre == quests.locked.end())
        return;
    ogre->state = sample::QuestMission::kAccepted;
    quests.missions.push_back(*ogre);
    quests.locked.erase(ogre);
}

/// Told as it enters that the activity shop is open.
inline void withTheActivityShopOpen(sample::Realm& realm) {
    realm.state<sample::ActivityShopNotice>().announced = true;
}

/// The manor as it was when the role first came, as the insect hunt takes a bottle and growth off the fields,
/// and the game's draws from the start of the generator, so that each hunt puts its insects where the last
/// did.
inline void freshManor(sample::Realm& realm) {
    constexpr unsigned kDraws = 1;
    std::srand(kDraws);
    sample::Manor fresh;
    for (sample::ManorField& field : fresh.fields) {
        if (field.crop)
            field.crop->plantedAt += realm.now();
    }
    fresh.nextBottleAt += realm.now();
    realm.state<sample::Manor>() = std::move(fresh);
}

/// With a card of its own in the plaza.
inline void withAPlazaCard(sample::Realm& realm) {
    sample::makeOwnPlazaCard(realm, realm.state<sample::Role>().name);
}

/// With a card of its own in the plaza, which shows the first photo of its album.
inline void withAPlazaCardAndAPhoto(sample::Realm& realm) {
    sample::makeOwnPlazaCardWithPhoto(realm, realm.state<sample::Role>().name);
}

// Editions by the channel and application number of their build.
/// An SDK that takes the amount typed on the game's keypad.
inline constexpr Edition kAmountFirstSdk{801};
inline constexpr Edition kInternational{1614};
/// Recharge cards of a single channel.
inline constexpr Edition kCardChannel{9999};
/// An app store's own payment.
inline constexpr Edition kStoreChannel{1246};
inline constexpr Edition kSouthEastAsia{1358};
inline constexpr Edition kJapan{1180, 29};
/// An SDK with a user centre of its own.
inline constexpr Edition kUserCentreSdk{882};
/// The app store's own edition, whose community has a page of its own.
inline constexpr Edition kAppStore{819, 18};

inline constexpr Road kVipRecharge = fromScreen("QVVipMainScene", "cz");

inline constexpr ScreenRow kScreenTable[] = {
    // The HUD and the main menu.
    {"MainMenuUI", hudIcon("nk2"), "kuang/ui_zhucaidan.gui.xml"},
    {"ChildMenuUI", menu("1"), "kuang/ui_waikuang.gui.xml"},
    {"RoleBag", menu("1"), "beibao/ui_beiba.gui.xml"},
    {"RoleAttribute", menu("1", "rolebutton"), "shuxing/ui_shuxing.gui.xml"},
    {"SkillMenu", menu("1", "skillbutton"), "jineng/ui_jineng.gui.xml"},
    {"TaskListLayer", menu("1", "taskbutton"), "renwu/ui_renwu.gui.xml", withTheOgreChiefUnderWay},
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
    // The soul frame opens on its slots.
    {"SoulPack", menu("2"), "hunji/ui_huiji.gui.xml", asVeteran},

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
    // The hall's list of activities and the chosen one's description, which it draws on the hall's layout.
    {"CHuoDongLIST", hudIcon("activities"), "huodong/ui_huodong_new.gui.xml"},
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
    // Once a day: each walk forgets the last.
    {.screen = "SpecilaTip",
     .road = npcRow(kStatue, "Worship(once a day)"),
     .layout = "jingjichang/ui_mobai.gui.xml",
     .renew = sample::forgetTodaysWorship},

    // Dialogs over the mounts and the dungeons.
    {"CMountsEvolveUI", fromScreen("CMountsUI", "b8"), "zuoqi_ui/ui_zuoqi_jinsheng.gui.xml"},
    {"ShareRewardofUI", fromScreen("UndercityUI", "yfb libaodonghua"), "fuben/ui_fenxiang.gui.xml", asHero},
    {"UnderCitySetting", fromScreen("UndercityUI", "yfb button2"), "fuben/ui_fubensheding.gui.xml", asHero},
    {"UndercityGSUI", fromScreen("UndercityUI", "[Frost Keep] button2 (yes)"), "fuben/ui_shilibuzu.gui.xml"},

    // The guild's dungeons, as the guild's leader reaches them.
    {"LegionUndercityRankUI", fromScreen("UndercityUI", "jtfb yaoqinganiua"),
     "paihangbang/ui_phb_juntuanzudui.gui.xml", asGuildLeader},
    {"LegionUndercitySet", fromScreen("UndercityUI", "jtfb shezhibut"),
     "fuben/ui_juntuanfubensheding.gui.xml", asGuildLeader},

    // The divination's swallow panel, which the server opens over the first card's box with the four cards
    // that the card may swallow, and the speed-up of a card's automatic upgrade, which a tap on it opens.
    {"CSwallowUI",
     pushedOver("CCardMegBox", 0x610D,
                "01 51 00 00 00 00 00 00  04 00  02 51 00 00 00 00 00 00  04 51 00 00 00 00 00 00 "
                "05 51 00 00 00 00 00 00  06 51 00 00 00 00 00 00  01"),
     "xuehun/ui_xuehun_tunshi.gui.xml"},
    {"CQuickenUpgradeUI", fromScreen("CDivine", "1"), "xuehun/ui_xuehun_tanchu.gui.xml",
     asUpgradingItsFirstCard},

    // The guild's affairs and its battle, at the town's NPCs, and the members' page.
    {"LegionCreate", npcRow(kGuildTreasurer, "Guild affairs", "[Found a guild]"),
     "juntuan/ui_juntuan4.gui.xml"},
    {"LegionDeclaration", npcRow(kGuildTreasurer, "Guild affairs", "[Guild declaration]"),
     "juntuan/ui_juntuan5.gui.xml", asGuildLeader},
    {"LegionBattleLBContainer", npcRow(kBattleHerald, "Guild battle", "[Battle rankings]"),
     "juntuan/ui_juntuanpaihangbang_kuang.gui.xml"},
    {"LegionBattleInfo", npcRow(kBattleHerald, "Guild battle", "[How goes the battle?]"),
     "juntuan/ui_juntuanzhan.gui.xml", asGuildLeader},
    {"LegionCheck", fromScreen("LegionMembers", "sh"), "juntuan/ui_juntuan7.gui.xml", asGuildLeader},
    {"LCheckSetting", fromScreen("LegionMembers", "sh sqsz"), "juntuan/ui_juntuan_she.gui.xml",
     asGuildLeader},
    {"LegionAddMember", fromScreen("LegionMembers", "tjcy"), "juntuan/ui_juntuan10.gui.xml", asGuildLeader},
    {"LegionAuthority", fromScreen("LegionMembers", "cygl"), "juntuan/ui_juntuan9.gui.xml", asGuildLeader},
    // The menu of a member who is away offers its leader, below the rest, the entry that sets a position.
    {"LegionAuth", fromScreen("LegionMembers", "[Cora] [Set position]"), "juntuan/ui_guanzhi.gui.xml",
     asGuildLeader},

    // The activity hall's timed events, and the screens inside them.
    {"TreviFountain", fromScreen("CHuoDong", "shiduan [Wishing well] but1"), "zhuanpan/ui_xuyuanchi.gui.xml"},
    {"BattlefieldList", fromScreen("CHuoDong", "shiduan huadong^ huadong^ [Battlefields] but1"),
     "shangdian/ui_npc.gui.xml"},
    // By the free way in, which a road may take as often as it is walked; the paid one takes stones.
    {"EndlessTrialShop", fromScreen("EndLessJoin", "b1 (map) slsd"), "shilian/ui_shiliankuang.gui.xml"},
    // A run in which nothing is fought ends when its time is up, some sixty-five seconds in.
    {"EndlessTrialResult", fromScreen("EndLessJoin", "b1 (map) (68s)"), "shilian/ui_shilian2.gui.xml"},
    {"WishTen", fromScreen("TreviFountain", "b2"), "zhaohuan/ui_zhaohuan4.gui.xml"},

    // The panels over the events' own maps, each joined from the activity hall. A panel stays while the role
    // is on its map, and goes with the way off it: a run or a match that is left to its time ends with its
    // result, whose button leaves, and the den's warden and the vale's herald show the way out.
    {.screen = "EndlessTrialInfoUI",
     .road = fromScreen("CHuoDong", "shiduan huadong^ [Endless trial] but1 b1 (map)"),
     .layout = "shilian/ui_shilian3.gui.xml",
     .leftBy = "(68s) b1 (map)"},
    // The choice of skills, ten seconds into the battle, runs out, and the word of the skill taken up
    // scrolls by.
    {.screen = "SnowBattleInfoUI",
     .road = fromScreen("CHuoDong", "shiduan huadong^ [Snow battle] but1 (yes) (map) (30s)"),
     .layout = "zhanchang/ui_zhanchang_xinxi.gui.xml",
     .renew = sample::skipToTheSnowBattle,
     .leftBy = "(40s) b4 (map)"},
    // The queue's word is taken in, the list put away, and the call to the field answered. Each walk fights
    // one of the day's battles, which are given back before it.
    {.screen = "BattlefieldInfoUI",
     .road = fromScreen(
         "CHuoDong", "shiduan huadong^ huadong^ [Battlefields] but1 [Banner Vale] (yes) close (yes) (map)"),
     .layout = "zhanchang/ui_zhanchang_xinxi.gui.xml",
     .renew = sample::freshBattleDay,
     .leftBy = "(30s) b4 (map)"},
    {.screen = "WorldBossInfoUI",
     .road = fromScreen("CHuoDong", "shiduan huadong^ [World boss] but1 (map)"),
     .layout = "fengyinzhijian/ui_sjbossi.gui.xml",
     .renew = sample::skipToTheWorldBoss,
     .leftBy = "@141 [Leave this place] (yes) (map)"},
    {.screen = "SealBattleInfoUI",
     .road = fromScreen("CHuoDong", "shiduan [Seal battle] but1 (map)"),
     .layout = "fengyinzhijian/ui_fengyin_xinxi.gui.xml",
     .renew = sample::skipToTheSealBattle,
     .leftBy = "@142 [Leave this place] (map)"},
    // With nothing fought the Dusk reaches the target some thirty seconds in, and the match is over.
    {"BattlefieldResult", fromScreen("BattlefieldInfoUI", "(30s)"), "zhanchang/ui_zhanchang_jieshu.gui.xml"},
    // The crier's word is followed by the invitation; the start's box goes by itself.
    {.screen = "AnswerUI",
     .road = fromScreen("CHuoDong", "shiduan huadong^ huadong^ [Meadow quiz] but1 (yes) (map) (3s)"),
     .layout = "dati/ui_datihuodong.gui.xml",
     .leftBy = "(25s) hc (map)"},
    // The first of the three questions of the guild dungeon's altar, which follow a sacrifice there.
    {"UnderCitySacrificeUI",
     pushed(0x790C,
            "b6 03 00 00 00 00 00 00  00 00 00 00  03 00 00 00  14 00 00 00  84 03 00 00 00 00 00 00 "
            "01 00 00 00  23 00 57 68 6f 20 66 6f 75 6e 64 65 64 20 74 68 65 20 67 75 69 6c 64 27 73 "
            "20 66 69 72 73 74 20 68 61 6c 6c 3f 45  0e 00 54 68 65 20 73 6d 69 74 68 20 4f 72 6c 61 "
            "45  10 00 41 20 77 61 6e 64 65 72 69 6e 67 20 6d 6f 6e 6b 45  0e 00 54 68 65 20 72 69 76 "
            "65 72 20 6b 69 6e 67 45  06 00 4e 6f 62 6f 64 79 45"),
     "dati/ui_dati.gui.xml"},

    // The news of a climb of the tower of fate waits for the role's return to the world. The tower tells a
    // piece of news once until it changes, so each walk finds it untold.
    {.screen = "TOFContentTip",
     .road = fromScreen("TOFFBDetail", "lq (yes) (map) dungeons pindao#1 (yes) (map)"),
     .layout = "mingyunzhita/ui_tiaozhuan.gui.xml",
     .renew = sample::forgetTowerNews},

    // Leader boards, the manor and the items.
    {"AwardsArticlesUI", fromScreen("LBPvpMatch", "b1"), "paihangbang/ui_jianglixize.gui.xml"},
    {"ManorSeedSelect", fromScreen("ManorUI", "t4"), "zhuanyuan/ui_zhuangyuan2.gui.xml"},
    // The forge of the worn weapon, from its detail.
    {"ItemMenuUI", fromScreen("RoleBag", "itemshow6 {Forge}"), "qianghua/ui_qianghuawaikuang.gui.xml"},
    // The forge's pages and the worn weapon's engraving; the awakening is that of the bag's Storm Staff, at
    // its highest state with its present direction closed.
    {"ItemRefining", fromScreen("RoleBag", "itemshow6 {Forge}"), "qianghua/ui_qianghua.gui.xml"},
    {"ItemPunched", fromScreen("ItemMenuUI", "punchedbutton"), "qianghua/ui_dakong1.gui.xml"},
    {"ItemSet", fromScreen("ItemMenuUI", "setbutton"), "qianghua/ui_xiangqian1.gui.xml"},
    {"ItemWake", fromScreen("RoleBag", "5 {Forge} enchantbutton"), "qianghua/ui_juexing.gui.xml"},
    {"ItemLettering", fromScreen("RoleBag", "itemshow6 {Engrave}"), "wupin/ui_zhuangbeikezi.gui.xml"},
    // The bag's Sunforged Blade, twice awakened, shows the set that it holds.
    {"ItemWakeDetail", fromScreen("RoleBag", "6 {Forge} enchantbutton nk43"), "wupin/ui_wupin1.gui.xml"},
    // The bag's rubies, in the three gem works, and the gems to turn them into or to take for them.
    {"ItemComp", fromScreen("RoleBag", "17 {Compose}"), "hecheng/ui_hecheng.gui.xml"},
    {"ItemChange", fromScreen("RoleBag", "17 {TransformGem}"), "hecheng/ui_bianhuan.gui.xml"},
    {"ItemExchange", fromScreen("RoleBag", "17 {Exchange}"), "hecheng/ui_duihuan.gui.xml"},
    {"ItemGemSelect", fromScreen("ItemChange", "baoshi3"), "zhuanyuan/ui_zhuangyuan2.gui.xml"},
    {"ItemExchangeGemSelect", fromScreen("ItemExchange", "baoshi2"), "zhuanyuan/ui_zhuangyuan2.gui.xml"},
    // The bag's second page: the smith's recipe, which two of the bag's swords could go into, and the
    // friendship charm.
    {"ComposeEquip", fromScreen("RoleBag", "but#2 2 {ComposeEquipment}"), "wupin/ui_wupin_tan.gui.xml"},
    // The name scroll, on the same page, asks for the role's new name.
    {"ModifyName", fromScreen("RoleBag", "but#2 5 {Use}"), "cdkey/ui_cdkey1.gui.xml"},
    {"IntimacyToolsUsed", fromScreen("RoleBag", "but#2 6 {Intimacy}"), "wupin/ui_qinmidu.gui.xml"},
    // The red potions' detail puts them on a shortcut slot, over the pad's own places.
    {.screen = "FastShow",
     .road = fromScreen("RoleBag", "14 {QuickSlot}"),
     .layout = "kuang/ui_kuaijieshezhi.gui.xml",
     .layoutHeldBy = "the skill pad"},
    // The worn rose coat's compose, from its detail on the fashion tab.
    {"FashionComp", fromScreen("RoleBag", "uitabview1 itemshow3 {ComposeFashion}"),
     "shizhuanghecheng/ui_shizhuanghecheng.gui.xml", wearsTheRoseCoat},
    {"FashionCompSelect", fromScreen("FashionComp", "dkuang"),
     "shizhuanghecheng/ui_shizhuanghecheng1.gui.xml", wearsTheRoseCoat},
    // The first material ticked takes the coat to its finest, and the tip shows what it has become. Each walk
    // finds the coat as it was.
    {.screen = "FashionTip",
     .road = fromScreen("FashionCompSelect", "an#1 b1 jl"),
     .layout = "shizhuanghecheng/ui_shizhuanghecheng2.gui.xml",
     .role = wearsTheRoseCoatNearItsFinest,
     .renew = sample::undoComposes},

    // What the server offers unasked, and what a tap on it opens.
    {"ChangeProMenu", pushed(0x2730, "02 00 02 03"), "shuxing/ui_zhuanzhi.gui.xml"},
    // The title "Pathfinder" is won.
    {"ItemObtain", pushed(0x6404, "00 00 00 00 0a 00 50 61 74 68 66 69 6e 64 65 72 45"),
     "wupin/ui_wupinhuode.gui.xml"},
    // A ruby among goods gained in bulk shows beneath the role, and drifts down as it fades.
    {.screen = "PropObtain",
     .road = pushed(0x2517, "00 00 00 00  00 00 45  00 00  19 00  03"),
     .layout = "wupin/ui_wupinhuode2.gui.xml",
     .fleeting = true},
    // The Sunforged Blade and the Gilded Mail would serve the role better; the HUD's mark shows them.
    {"EquipChangeUi",
     pushed(0x2815,
            "02 00 00 00 6a 00 00 00 02 00 0f 00 53 75 6e 66 6f 72 67 65 64 20 42 6c 61 64 65 45 05 "
            "70 00 00 00 08 00 0b 00 47 69 6c 64 65 64 20 4d 61 69 6c 45 03",
            "zbtx"),
     "paimai/paimai_yindao.gui.xml"},
    // The challenge "Swift blade" comes onto the side panel, whose tab shows it; a tap on it shows its goals.
    {"ChallengeGoalofUI",
     pushed(
         0x4377,
         "01 0b 00 53 77 69 66 74 20 62 6c 61 64 65 45 27 00 43 6c 65 61 72 20 74 68 65 20 63 72 79 70 74 20 "
         "69 6e 20 75 6e 64 65 72 20 74 68 72 65 65 20 6d 69 6e 75 74 65 73 2e 45 00 28 00 00 00 00 00 00 00 "
         "b4 00 00 00 0c 00 00 00 01 c9 00 00 00 03 00 00 00 01 14 00 00 0f 00 48 65 61 6c 69 6e 67 20 44 72 "
         "61 75 67 68 74 45",
         "tiaozhan2 (1s) [Swift blade]"),
     "fuben/ui_tiaozhan.gui.xml"},

    // The guild's welcome comes onto the HUD's ticker as the player opens the dungeons.
    {"UndercityUI",
     hudIcon(
         "dungeons", 0x8004,
         "00 00 00 01  00 00 00 00  00  00 00 45  20 00 59 6f 75 20 68 61 76 65 20 6a 6f 69 6e 65 64 20 4f "
         "61 6b 6d 65 6e 2e 20 57 65 6c 63 6f 6d 65 21 45  00 00 00"),
     "fuben/ui_fb_kuang.gui.xml"},

    // Screens that the server opens unasked.
    {"UnderCityStarUI", pushed(0x4379, "03"), "fuben/ui_fb_jieshuxingxing.gui.xml"},
    {"DailyNotic", pushed(0x3C11, "03 00 00 00"), "huodong/ui_gonggao.gui.xml"},
    {"EndLessJoin", pushed(0x6C60, "01 00 00 00  02 00 00 00  03 00 00 00"), "shilian/ui_shilian4.gui.xml"},
    {"AvatarMenuUI", pushed(0x7305, "01"), "huashen/ui_hs_kuang.gui.xml", withAForm},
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

    // The snow field calls, and the role answers: the skills to choose from come ten seconds into the battle,
    // and, with nothing fought, its result when its minute is up.
    {"SBSKillsChangUI", pushed(0x7002, "14 00 00 00", "(yes) (map) (10s)"), "huodong/ui_xueqiu1.gui.xml"},
    {"SnowBattleResultUI", pushed(0x7002, "14 00 00 00", "(yes) (map) (72s)"), "huodong/ui_xueqiu2.gui.xml"},

    // The arena master's menu, on the layout of the NPC menu beneath it.
    {.screen = "PvpMenuList",
     .road = npcRow(kArenaMaster, "Arena"),
     .layout = "shangdian/ui_npc.gui.xml",
     .layoutHeldBy = "the NPC menu"},
    // The arena's fight, which its master's queue offers: the wait is told, the rival's offer taken, and the
    // fight's time runs out on the panel, which then shows the result.
    {"PvpArenaStateFollow",
     npcRow(kArenaMaster, "Arena", "(1s) [Fight one against one] (yes) (yes) (map) (105s)"),
     "zhanchang/ui_jingjichang_jieshu.gui.xml"},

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
    // The second entry of the menu of the first friend, who is on line, shows what the friend wears.
    {"OtherPlayerInfo", fromScreen("FriendListUI", "xuanzhong#1 pindao#2"), "beibao/ui_chakan.gui.xml"},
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
    // Reading the notice marks it read for the day: each walk finds it unread.
    {.screen = "TOFCountReward",
     .road = fromScreen("TOFMenuUI", "b1"),
     .layout = "mingyunzhita/ui_zhaohuijiangli.gui.xml",
     .renew = sample::forgetTheExtraNotice},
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
    {"ItemDetail", fromScreen("NpcTrade", "1"), "wupin/ui_wupin.gui.xml"},
    {"NumInput", fromScreen("CoinExchange", "txin"), "shangdian/ui_shuzishuru.gui.xml"},
    {"AvatarBag", fromScreen("AvatarMenuUI", "num1"), "huashen/ui_hs_shuxing.gui.xml", withAForm},
    {"AvatarSkill", fromScreen("AvatarMenuUI", "num2"), "jineng/ui_jineng.gui.xml", withAForm},
    {"AvatarSync", fromScreen("AvatarMenuUI", "num3"), "huashen/ui_hs_tongbu.gui.xml", withAForm},
    {"AvatarChange", fromScreen("AvatarMenuUI", "num4"), "huashen/ui_hs_huanzhiye.gui.xml", withAForm},
    {"CMountsMore", fromScreen("CMountsUI", "b3"), "zuoqi_ui/ui_zuoqi2.gui.xml"},
    {"MountsInherit", fromScreen("CMountsUI", "b5"), "zuoqi_ui/ui_zuoqi_chuancheng.gui.xml"},
    // The screen opens on the way of paying last taken, which may have been one without cards.
    {"RechargeInput", fromScreen("CardRecharge", "b1 listBt0"), "chongzhi/ui_chongzhi3.gui.xml"},
    {"DailyTaskDetail", fromScreen("DailyTaskUI", "bt0"), "richangrenwu/ui_richang_tanchu.gui.xml"},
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
    {"FirstRank", fromScreen("LeaderBoardContainer", "lizheng"), "huodong/ui_lizheng.gui.xml"},
    {"FirstRankAward", fromScreen("FirstRank", "reward1"), "huodong/ui_reward_tanchu.gui.xml"},
    {"TOFFBDetail", fromScreen("TOFMainGui", "kuang"), "mingyunzhita/ui_mtzt1.gui.xml"},
    {"SkillDetail", fromScreen("SkillMenu", "panel2"), "jineng/ui_jinengxiangqing.gui.xml"},
    {"SkillHeraldryInfo", fromScreen("SkillHeraldry", "z1"), "jineng/ui_xiangqingwz.gui.xml"},
    {"LegionJoin", fromScreen("LegionTable", "1"), "juntuan/ui_juntuan3.gui.xml"},
    {"SquarePlayerList", menu("11"), "guangchang/ui_gc_quanbuwanjia.gui.xml"},
    {"NpcTradeUI", fromScreen("RoleBag", "shangdianniu"), "shangdian/ui_shangdian.gui.xml"},
    {"CCardMegBox", fromScreen("CDivine", "1"), "xuehun/ui_xuehun1.gui.xml"},
    {"SoulSkill", fromScreen("SoulMenu", "num2"), "hunji/ui_huiji_zhuhun.gui.xml", asVeteran},
    {"RankMainUI", fromScreen("CHuoDong", "[Activity ranking] but1"), "huodong/ui_hdph_kuang.gui.xml"},

    // Pet screens a further tap away.
    {"PetMagicArrayUI", fromScreen("PetCardUI", "b0"), "zhaohuan/ui_zhaohuan10.gui.xml", asVeteran},
    {"PetAssistSelect", fromScreen("PetMagicArrayUI", "d1"), "zhaohuan/ui_zhaohuan12.gui.xml",
     withAnOpenAssistPlace},
    {"PetMagicSkillDetail", fromScreen("PetMagicSkill", "c1"), "zhaohuan/ui_zhaohuan2.gui.xml"},
    {"PetCardSkillDetail", fromScreen("PetCardSkill", "skillicon1"), "zhaohuan/ui_zhaohuan2.gui.xml"},
    // Each ten summoned adds to the collection and to the bar, which the next walk would show.
    {.screen = "PetCardObtatinTen",
     .road = fromScreen("PetCardObtain", "b2"),
     .layout = "zhaohuan/ui_zhaohuan9.gui.xml",
     .role = withSummonsToSpare,
     .renew = sample::undoSummons},

    // The soul stones of the tower, one page after another.
    {"SoulStoneDetailMenu", fromScreen("SoulStoneMenu", "hj1"), "hunji/ui_fenghun1.gui.xml"},
    {"SoulStoneSaveMenu", fromScreen("SoulStoneDetailMenu", "sx hc"), "hunji/ui_shuaxinqueren.gui.xml"},
    {"SoulStoneEnhanceUI", fromScreen("SoulStoneDetailMenu", "qianghua"), "hunji/ui_fenghun3.gui.xml"},
    // The stone's lines are enhanced only while no refreshed values wait to be saved or discarded, as the
    // refresh's road leaves them.
    {.screen = "SoulStoneEnhanceAttrUI",
     .road = fromScreen("SoulStoneEnhanceUI", "b2"),
     .layout = "hunji/ui_fenghun4.gui.xml",
     .renew = sample::discardRefreshedValues},

    // Players seen in other screens.
    {"RunBusinessInfo", fromScreen("RunBusiness", "mss1"), "paoshang/paoshang1.gui.xml", asVeteran},
    {"FoeListUI", fromScreen("FriendListUI", "blackbutton button2"), "shejiao/ui_chouren.gui.xml"},
    {"FoeNameInput", fromScreen("FoeListUI", "button1"), "cdkey/ui_cdkey1.gui.xml"},

    // The chat window and what opens above it.
    {"ChatRoomUI", hudIcon("chat"), "liaotian/ui_liaotian_zhan.gui.xml"},
    {"SelectChannel", fromScreen("ChatRoomUI", "channel1"), "liaotian/ui_liaotian_pindao.gui.xml"},
    {"EnterName", fromScreen("SelectChannel", "pindao2"), "liaotian/ui_liaotian_tanchu1.gui.xml"},
    {"ChannelSetting", fromScreen("ChatRoomUI", "setup"), "liaotian/ui_liaotian_she.gui.xml"},
    {"VoiceSetting", fromScreen("ChatRoomUI", "setup2"), "liaotian/ui_liaotian_she2.gui.xml"},
    {"SelectItem", fromScreen("ChatRoomUI", "insert"), "liaotian/ui_shangkuang.gui.xml"},
    {"ChatSelectPetUI", fromScreen("SelectItem", "huanshoubutton"), "liaotian/ui_huanshou_cha.gui.xml"},
    // The voice's button shows on the guild's channel, and the recording while a finger holds it down.
    {"ChatRecordingUI", fromScreen("ChatRoomUI", "channel* pindao3 anzhusongkai..."),
     "liaotian/ui_liaotian_yysr.gui.xml", asGuildLeader},
    // The faces are the second row of the little menu beside the input.
    {"SelectFace", fromScreen("ChatRoomUI", "expression pindao"), "liaotian/ui_charubiaoqing.gui.xml"},

    // The plaza, before the role has a card there and after.
    {"SquareInfoModify", fromScreen("SquareMainUI", "num4 (yes)"), "guangchang/ui_gc_xiugaiziliao.gui.xml"},
    {"SquareUserDetail", menu("11"), "guangchang/ui_gc_zijiziliao.gui.xml", withAPlazaCard},
    {"SquarePlayerDetail", fromScreen("SquareMainUI", "num2 [Mira]"), "guangchang/ui_gc_wanjiaziliao.gui.xml",
     withAPlazaCard},
    {"SquareFlowers", fromScreen("SquarePlayerDetail", "b1"), "guangchang/ui_gc_songxianhua.gui.xml",
     withAPlazaCard},
    {"SquareMessageBoardPlayer", fromScreen("SquarePlayerDetail", "13"), "guangchang/ui_gc_liuyanban.gui.xml",
     withAPlazaCard},
    {"SquareChatExpression", fromScreen("SquareMessageBoardPlayer", "expression"),
     "liaotian/ui_charubiaoqing.gui.xml", withAPlazaCard},
    {"SquareMessageBoardUser", fromScreen("SquareUserDetail", "13"), "guangchang/ui_gc_liuyanban.gui.xml",
     withAPlazaCard},
    // The photo view draws itself.
    {"PhotoShow", fromScreen("SquarePlayerDetail", "11"), "", withAPlazaCard},
    {"AlbumManager", fromScreen("SquareUserDetail", "b1"), "guangchang/ui_xcgl.gui.xml", withAPlazaCard},
    // The album's last place is empty.
    {"PhotoSelect", fromScreen("AlbumManager", "11"), "guangchang/ui_gc_zhaopianlaiyuan.gui.xml",
     withAPlazaCard},
    // The album's first place holds the photo on the card.
    {"PhotoDetail", fromScreen("AlbumManager", "11#1"), "guangchang/ui_gc_zhaopiancaozuo1.gui.xml",
     withAPlazaCardAndAPhoto},

    // The rewards and offers beside the HUD's mail, each shown once the server offers it: the first recharge
    // for three days, the login reward, the on-line gift that is ready, the reward for the whole download,
    // and
    // the activity shop, which the role hears of as it enters.
    {"FirstRecharge", hudIcon("scrk", 0x7601, "80 f4 03 00 00 00 00 00"), "chongzhi/ui_shouchong.gui.xml"},
    {"LoginRewardUI", hudIcon("dl", 0x531E), "lingjiang/ui_denglujiangli.gui.xml"},
    {"OnLineBigReward", hudIcon("lb2", 0x5309, "01 00 00 00 00 00 00 00 00"),
     "beibao/ui_zaixianlibao.gui.xml"},
    {"SlicedDownReward", hudIcon("gxyl", 0x5317), "kuang/ui_gengxinyouli.gui.xml"},
    {"ActivityShop", hudIcon("hdsd"), "shangdian/ui_huodongshangdian.gui.xml", withTheActivityShopOpen},
    // The activity hall, opened by the server on its limited-time activities.
    {"LimitAchieveUI", pushed(0x3C05, "01 00"), "huodong/ui_xianshi1.gui.xml"},

    // The grocer's own menu, the world map from the small one, a card's upgrade, and the transformation's
    // skills.
    {"NpcMenu", npcRow(kGrocer, ""), "shangdian/ui_npc.gui.xml"},
    {"WorldMapManager", hudIcon("minimap"), "map/ui_ditu2.gui.xml"},
    {"PetCardUpgrade", fromScreen("PetCardUI", "[Moss Turtle] but4"), "zhaohuan/ui_zhaohuan6.gui.xml"},
    {"AvatarSkillDetail", fromScreen("AvatarSkill", "panel2"), "jineng/ui_jinengxiangqing.gui.xml"},
    {"AvatarSkillHeraldry", fromScreen("AvatarSkill", "wenzhang"), "jineng/ui_wenzhang.gui.xml"},

    {"SendInput", fromScreen("Shopping", "[Healing draught] but1"), "shangcheng/ui_zengsong.gui.xml"},

    // The screens of other editions: their recharge, from the VIP screen's button as the sample's own, and
    // the SDK's centre and the app store's community page in the settings.
    {"SdkRecharge", kVipRecharge, "shangdian/ui_shuzishuru.gui.xml", nullptr, kAmountFirstSdk},
    {"APPRecharge", kVipRecharge, "chongzhi/ui_chongzhi.gui.xml", nullptr, kInternational},
    {"RechargeBDDK", kVipRecharge, "chongzhi/ui_chongzhi2_baidu.gui.xml", nullptr, kCardChannel},
    {"RechargeCustom", kVipRecharge, "chongzhi/ui_sdk_chongzhi.gui.xml", nullptr, kStoreChannel},
    {"RechargeSingapore", kVipRecharge, "chongzhi/ui_sdk_chongzhi.gui.xml", nullptr, kSouthEastAsia},
    {"RechargeTaiWan", kVipRecharge, "chongzhi/ui_chongzhi_android.gui.xml", nullptr, kJapan},
    {"SdkCenterMenu", fromScreen("CSystem", "sq"), "xitongshezhi/ui_shequ.gui.xml", nullptr, kUserCentreSdk},
    {"AppExtendUI", fromScreen("CSystem", "sq"), "ui_app/ui_app_gonglueluntan.gui.xml", nullptr, kAppStore},

    // Panels that a screen above makes for itself, each as the player first finds it: the battle herald's
    // menu on the layout of the NPC menu beneath it, the mounts' list drawn on the mount screen's own
    // layout, and the activity ranking's first page.
    {.screen = "LegionBattleNpc",
     .road = npcRow(kBattleHerald, "Guild battle"),
     .layout = "shangdian/ui_npc.gui.xml",
     .layoutHeldBy = "the NPC menu"},
    {"MountsList", fromScreen("PetCardUI", "button1"), ""},
    {"RankDescInfo", fromScreen("CHuoDong", "[Activity ranking] but1"), "huodong/ui_hdph1.gui.xml"},
    // The device's album hands back a picture for the album's last place, which is empty.
    {"PhotoUpload", fromScreen("AlbumManager", "11 b2 (picture)"), "guangchang/ui_gc_zhaopiancaozuo2.gui.xml",
     withAPlazaCard},
    // The wayfarer's destinations, and the scout's questions in the fields that he sends the role to, each
    // drawn on the layout of the NPC menu beneath it.
    {.screen = "NpcTransfer",
     .road = npcRow(kWayfarer, "Teleport"),
     .layout = "shangdian/ui_npc.gui.xml",
     .layoutHeldBy = "the NPC menu"},
    {.screen = "NpcQuestion",
     .road = fromScreen("NpcTransfer", "[Windmere Lv.5] (map) @106 [The ways of the fields]"),
     .layout = "shangdian/ui_npc.gui.xml",
     .layoutHeldBy = "the NPC menu"},
    // The elder's call on the HUD's side panel, whose detail opens over the world.
    {.screen = "MissionDetailPop",
     .road = {.kind = RoadKind::HudIcon, .from = "renwu", .then = "[The elder's call]"},
     .layout = "renwu/ui_renwu_tanchu.gui.xml"},
    // The coupon shop of the homeland and its reminder of where coupons are won.
    {"CouponWarning", fromScreen("HomeLand", "lqsd huoquliquan"), "jiayuan/liquantixing.gui.xml"},
    // The manor's insect hunt, past its question and its rules, which draws on the manor's own layout.
    {.screen = "ManorGame", .road = fromScreen("ManorUI", "zcz (yes) (yes)"), .renew = freshManor},
    // The plaza's lists of the role's friends and of those it follows, on their tabs: their layout is the
    // one that the list of all players, the plaza's first page, has read before.
    {.screen = "SquarePlayerListFriend",
     .road = fromScreen("SquareMainUI", "num2"),
     .layout = "guangchang/ui_gc_quanbuwanjia.gui.xml",
     .layoutHeldBy = "the plaza's first page"},
    {.screen = "SquarePlayerListConcern",
     .road = fromScreen("SquareMainUI", "num3"),
     .layout = "guangchang/ui_gc_quanbuwanjia.gui.xml",
     .layoutHeldBy = "the plaza's first page"},
};

/// What the answer to a box does when the list beneath it has come again while it was open.
enum class AfterTheList {
    /// The new list clears the choice that the answer acts on, and the answer sends nothing.
    SendsNothing,
    /// The answer acts on the record that the box named, and sends what it would have sent had the list
    /// not come.
    SendsTheSame,
};

/// A box, picker or keypad whose answer acts on a row, record or index of a list that its screen can hear
/// again.
struct BoxOverList {
    /// A screen of `kScreenTable`, whose road leads to it.
    std::string_view screen;
    /// The steps there that open the box, as `FromScreen` reads them.
    std::string_view opening;
    /// Words of the box's question, by which it is told from the others of the screen.
    std::string_view asks;
    /// The type of the list's reply, which comes again while the box is open.
    uint16_t list;
    /// The steps that answer the box.
    std::string_view answering;
    /// The request that the answer sends.
    uint16_t answer;
    AfterTheList after;
};

inline constexpr BoxOverList kBoxesOverLists[] = {
    {"FriendListUI", "xuanzhong#1 pindao#5", "Remove this friend", 0xD005, kConfirm, 0x2202,
     AfterTheList::SendsNothing},
    {"MysteryShop", "[Buy]", "Buy", 0x7B01, kConfirm, 0x7B02, AfterTheList::SendsTheSame},
    {"MailMenuUI", "delete", "Delete this mail", 0x4805, kConfirm, 0x480A, AfterTheList::SendsTheSame},
    {"CoinExchange", "wpwk", "diamonds for", 0xD045, kConfirm, 0x4037, AfterTheList::SendsTheSame},
    {"UndercityUI", "[Mossy Cellar] button", "fast?", 0x4301, kConfirm, 0x431F, AfterTheList::SendsTheSame},
    {"UndercityUI", "[Mossy Cellar] button2", "Enter Mossy Cellar", 0x4301, kConfirm, 0xD030,
     AfterTheList::SendsTheSame},
    // A keypad first, and then its question.
    {"ActivityShop", "buy1", "", 0x7D01, "enter (yes)", 0x7D02, AfterTheList::SendsTheSame},
    {"TaskListLayer", "[The ogre chief] fq", "Abandon this mission", 0x271B, kConfirm, 0x2704,
     AfterTheList::SendsTheSame},
    {"LegionMission", "[Gather Timber] fq", "Abandon this mission", 0x2734, kConfirm, 0x2704,
     AfterTheList::SendsTheSame},
    {"PetCardSkill", "b1", "candidate skill for", 0x661B, kConfirm, 0x6622, AfterTheList::SendsTheSame},
    {"PetCardSelect", "[Storm Hawk] b2", "Sell them all the same", 0x6631, kConfirm, 0x6632,
     AfterTheList::SendsNothing},
    // The join dialog of a guild over the list.
    {"LegionTable", "[Iron Wolves]", "", 0x3803, "sqjr", 0x3806, AfterTheList::SendsTheSame},
    {"ItemPunched", "jl", "Punch socket", 0x5801, kConfirm, 0x5802, AfterTheList::SendsTheSame},
    // At the highest state each answer of the awakening clears the pick; the box still awakens in the
    // direction that it asked about.
    {"ItemWake", "nk22 jxbut", "Flame", 0x7702, kConfirm, 0x7703, AfterTheList::SendsTheSame},
    // The offer's detail, its keypad and then its question.
    {"ActivityShop", "kuang1 but1", "", 0x7D01, "enter (yes)", 0x7D02, AfterTheList::SendsTheSame},
    // The goods' keypad buys the goods that the pop-up shows, though the shop's list has come again.
    {"NpcTrade", "1#2 {BuyFromNpc}", "", 0x2601, "enter", 0x2602, AfterTheList::SendsTheSame},
};

} // namespace test
