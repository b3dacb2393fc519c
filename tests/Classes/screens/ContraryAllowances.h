#pragma once

// What a screen leaves to its layout, and so may differ over the contrary layouts from what it is over the
// sample's: by layout, the kind of difference and the components, by name. Each entry says why its screen
// leaves it so. A component without a name is always allowed: no step of a screen's code can name it.
// Further, the rows whose road passes a component whose touch its screen leaves to the layout, which over
// the contrary build takes the tap that the road makes: each says which and why.

#include "tests/Classes/screens/LeftToTheLayouts.h"
#include "tests/support/game/InterfaceLook.h"

#include <algorithm>
#include <ranges>
#include <span>
#include <string_view>

namespace test {

struct ContraryAllowance {
    std::string_view layout;
    LookDifference::Kind kind;
    std::span<const std::string_view> components;
};

namespace allowed {

using enum LookKind;

inline constexpr std::string_view kMoneyList[] = {"money1"};
inline constexpr std::string_view kQuizParts[] = {
    "jdt1", "xjjdk",     "e",         "f",         "g",         "h",        "jdbt",
    "t2",   "zhengque0", "zhengque1", "zhengque2", "zhengque3", "dabiaoti1"};
inline constexpr std::string_view kDropRightHalf[] = {"3", "k2", "4"};
inline constexpr std::string_view kDropRightCells[] = {"3", "k2"};
inline constexpr std::string_view kStarBlock[] = {"tztg", "tz1", "tz2", "tz3"};
inline constexpr std::string_view kDungeonList[] = {"taskbar1a"};
inline constexpr std::string_view kGiftSlots[] = {"1", "2", "3"};
inline constexpr std::string_view kGiftSlotsBeyond[] = {"2", "3"};
inline constexpr std::string_view kPlazaPages[] = {"77"};
inline constexpr std::string_view kPlazaFirstPage[] = {"78"};
inline constexpr std::string_view kFlowerOffers[] = {"xhgdk"};
inline constexpr std::string_view kProfilePanes[] = {"78", "95"};
inline constexpr std::string_view kPhoto[] = {"photo"};
inline constexpr std::string_view kAlbumSlots[] = {"gdk"};
inline constexpr std::string_view kModelCanvas[] = {"roleshow"};
inline constexpr std::string_view kSoulDescription[] = {"gk"};
inline constexpr std::string_view kSoulTree[] = {"nk"};
inline constexpr std::string_view kSoulNodeTemplate[] = {"1", "root", "x1", "x2", "dengji"};
inline constexpr std::string_view kSoulIconHolder[] = {"x2"};
inline constexpr std::string_view kHallRows[] = {"neirong"};
inline constexpr std::string_view kRaceSteps[] = {"step1", "step2", "step3", "step4", "step5"};
inline constexpr std::string_view kSnowRewards[] = {"11", "12", "13", "21", "22", "23"};
inline constexpr std::string_view kBadgeHolders[] = {"zpjb", "zyjb", "yldjb", "myztjb", "dtjb"};
inline constexpr std::string_view kWeddingStrip[] = {"gdk1"};
inline constexpr std::string_view kPanelCover[] = {"panel2"};
inline constexpr std::string_view kEmblemPictures[] = {"12", "22", "32", "but2"};
inline constexpr std::string_view kLevelUp[] = {"but2"};
inline constexpr std::string_view kMissionCanvases[] = {"amounts", "miaoshu1", "neikuang"};
inline constexpr std::string_view kMissionPanes[] = {"libiao", "liebiao1"};
inline constexpr std::string_view kDeclarationInput[] = {"srwz"};
inline constexpr std::string_view kMenuPanels[] = {"nk1", "nk2"};
inline constexpr std::string_view kPetRows[] = {"hd"};
inline constexpr std::string_view kPetCell[] = {"1"};
inline constexpr std::string_view kEntryFrame[] = {"kuang"};
inline constexpr std::string_view kEntryList[] = {"gun"};
inline constexpr std::string_view kRecordingLook[] = {"2", "yysr"};
inline constexpr std::string_view kDayTitles[] = {"l1", "l2", "l3", "l4", "l5", "l6", "l7"};
inline constexpr std::string_view kActivityRows[] = {"wk1"};
inline constexpr std::string_view kRewardCanvases[] = {"jingyan", "nk22", "txt1"};
inline constexpr std::string_view kRewardLists[] = {"kuang", "kuang2"};
inline constexpr std::string_view kGemBagPages[] = {"wk"};
inline constexpr std::string_view kMailEnvelope[] = {"youjian"};
inline constexpr std::string_view kNextFashionItems[] = {"ewhdgdk"};
inline constexpr std::string_view kMaterialRows[] = {"hd"};
inline constexpr std::string_view kGemBagCanvas[] = {"uilistbaseitem0"};

inline constexpr std::string_view kNrk[] = {"nrk"};
inline constexpr std::string_view kMessages[] = {"lk1"};
inline constexpr std::string_view kRewards[] = {"kgd"};
inline constexpr std::string_view kDayMarks[] = {
    "bs11", "bs12", "bs13", "bs14", "bs15", "bs16", "bs17", "bs21", "bs22", "bs23", "bs24",
    "bs25", "bs26", "bs27", "bs31", "bs32", "bs33", "bs34", "bs35", "bs36", "bs37", "bs41",
    "bs42", "bs43", "bs44", "bs45", "bs46", "bs47", "bs51", "bs52", "bs53", "bs54", "bs55",
    "bs56", "bs57", "bs61", "bs62", "bs63", "bs64", "bs65", "bs66", "bs67"};
inline constexpr std::string_view kNpcRows[] = {"gongneng"};
inline constexpr std::string_view kRowPicture[] = {"0"};
inline constexpr std::string_view kHallLists[] = {"huadong", "icons"};
inline constexpr std::string_view kLimitedRewards[] = {"11", "reward1", "reward2"};
inline constexpr std::string_view kGuarderHint[] = {"ts2"};
inline constexpr std::string_view kMenuTemplates[] = {"but0", "but1"};
inline constexpr std::string_view kSkillMarks[] = {"zd11", "zd12", "zd13", "zd14", "zd15", "zd16", "zd21",
                                                   "zd22", "zd23", "zd24", "zd25", "zd26", "zd27", "zd31",
                                                   "zd32", "zd33", "zd34", "zd35", "zd36"};
inline constexpr std::string_view kShopCurrencies[] = {"zckuang", "2", "4",     "zcjf",       "jjckuang",
                                                       "6",       "8", "jjcjf", "huoquliquan"};
inline constexpr std::string_view kWorkRowCanvases[] = {"1", "2"};
inline constexpr std::string_view kOfferCells[] = {"1", "2", "3"};
inline constexpr std::string_view kNpcHidden[] = {"xianhua", "x2", "x4", "pvpneirong", "p1", "p2",
                                                  "p3",      "p4", "p5", "p6",         "p7"};
inline constexpr std::string_view kBagPages[] = {"wk"};
inline constexpr std::string_view kBagCanvases[] = {"roleshow", "uilistbaseitem0"};
inline constexpr std::string_view kDepotCanvases[] = {"bg1", "uilistbaseitem0"};
inline constexpr std::string_view kMailRowMark[] = {"3"};
inline constexpr std::string_view kDivinationCanvases[] = {
    "nj", "itemshow7", "itemshow8", "itemshow9", "itemshow10", "itemshow11", "itemshow12"};

inline constexpr std::string_view kWorldMapList[] = {"kuang1"};
inline constexpr std::string_view kTowerLocks[] = {"sd3", "sd4"};
inline constexpr std::string_view kRecruitStrip[] = {"nk1"};
inline constexpr std::string_view kAwardList[] = {"gdk1"};
inline constexpr std::string_view kSupplyCell[] = {"d1"};
inline constexpr std::string_view kMarketHidden[] = {"b1", "ssbq1", "ssbq2", "ssbq3", "ssbq4"};
inline constexpr std::string_view kCaravanCarts[] = {"123", "root", "p", "mss1", "nk1"};
inline constexpr std::string_view kCaravanNews[] = {"xx"};
inline constexpr std::string_view kCaravanCards[] = {"nk"};
inline constexpr std::string_view kWakePanes[] = {"nk42", "nk52"};
inline constexpr std::string_view kWakeMarks[] = {"nk211", "nk221", "nk231", "nk241"};
inline constexpr std::string_view kTaskPanes[] = {"libiao", "liebiao1"};
inline constexpr std::string_view kTaskDetail[] = {"amounts", "miaoshu1", "neikuang"};
inline constexpr std::string_view kMallRowParts[] = {"5", "8", "goodsicon1"};
inline constexpr std::string_view kTurnArrows[] = {"turnleft", "turnright"};
inline constexpr std::string_view kGoodsPage[] = {"wk"};
inline constexpr std::string_view kGoodsCell[] = {"uilistbaseitem0"};
inline constexpr std::string_view kSignList[] = {"zuogd"};
inline constexpr std::string_view kTitleFrame[] = {"kuang"};
inline constexpr std::string_view kChangeVariant[] = {"hsbt", "hszyxz", "hsqd", "hsgdk", "zy99"};
inline constexpr std::string_view kChangeOffers[] = {"hsgdk"};
inline constexpr std::string_view kVipLines[] = {"nr1", "nr2"};
inline constexpr std::string_view kPrivilegeList[] = {"gngd"};
inline constexpr std::string_view kPrivilegeIcon[] = {"icon"};
inline constexpr std::string_view kGiftRow[] = {"lbsm1", "lbwk1"};
inline constexpr std::string_view kMonthLines[] = {"huadong1", "huadong2"};
inline constexpr std::string_view kComposeStrip[] = {"xia"};
inline constexpr std::string_view kCardBuy[] = {"but3"};
inline constexpr std::string_view kSoulShopSlots[] = {
    "buy2",       "buy3",       "buy4",       "buy5",       "buy6",       "goldimage2", "goldimage3",
    "goldimage4", "goldimage5", "goldimage6", "hunimage2",  "hunimage3",  "hunimage4",  "hunimage5",
    "hunimage6",  "mingcheng1", "mingcheng2", "mingcheng3", "mingcheng4", "mingcheng5", "mingcheng6"};
inline constexpr std::string_view kSnowOtherForm[] = {"2", "text01", "text11", "text21"};
inline constexpr std::string_view kPetDetailParts[] = {"but7", "jineng", "tx5", "window"};
inline constexpr std::string_view kPetSkills[] = {"nk1"};
inline constexpr std::string_view kPetLists[] = {"huad", "hd"};
inline constexpr std::string_view kUpgradeSums[] = {"hdjy", "mjjy", "xhjb"};
inline constexpr std::string_view kWellPrizes[] = {"c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "window"};
inline constexpr std::string_view kManorLists[] = {"hygd"};
inline constexpr std::string_view kPickerStrip[] = {"zz"};
inline constexpr std::string_view kMountRows[] = {"k2"};
inline constexpr std::string_view kMountArrows[] = {"jia0",   "jia1",   "jia2",   "jia3",
                                                    "jiang0", "jiang1", "jiang2", "jiang3"};

inline constexpr std::string_view kMainRoot[] = {"(main root)"};

} // namespace allowed

inline constexpr ContraryAllowance kContraryAllowances[] = {
    // These pages switch off the component named "root" and "totalcontainers"; the main root, whatever it is
    // called, keeps the layout's touch.
    {"paihangbang/ui_paihangbang.gui.xml", allowed::Touch, allowed::kMainRoot},
    {"paihangbang/ui_paihangbang1.gui.xml", allowed::Touch, allowed::kMainRoot},
    {"paihangbang/ui_paihangbang2.gui.xml", allowed::Touch, allowed::kMainRoot},
    {"paihangbang/ui_paihangbang4.gui.xml", allowed::Touch, allowed::kMainRoot},
    {"paihangbang/ui_paihangbang5.gui.xml", allowed::Touch, allowed::kMainRoot},
    {"paihangbang/ui_phb_juntuanzudui.gui.xml", allowed::Touch, allowed::kMainRoot},
    {"paihangbang/ui_paihangbang_chengjiu.gui.xml", allowed::Touch, allowed::kMainRoot},
    {"guangchang/ui_gc_quanbuwanjia.gui.xml", allowed::Touch, allowed::kMainRoot},
    // The recharge screens show and hide the denomination list and keep its pane as it is.
    {"chongzhi/ui_chongzhi2.gui.xml", allowed::Scrolls, allowed::kMoneyList},
    {"chongzhi/ui_chongzhi2_baidu.gui.xml", allowed::Scrolls, allowed::kMoneyList},
    // The quiz hides an option's marks when it shows a question, not while it counts down to the first;
    // the progress strip and the titles keep the layout's look.
    {"dati/ui_dati.gui.xml", allowed::Shown, allowed::kQuizParts},
    // The dungeon drops show a row's right half only for a second item; a row without one keeps the
    // template's look, and the list's pane stays as it is.
    {"fuben/ui_dllb.gui.xml", allowed::Shown, allowed::kDropRightHalf},
    {"fuben/ui_dllb.gui.xml", allowed::Touch, allowed::kDropRightCells},
    {"fuben/ui_dllb.gui.xml", allowed::Scrolls, allowed::kNrk},
    // The star screen flies a copy of the star block and hides the copy's stars; the block it copies
    // keeps the layout's look.
    {"fuben/ui_fb_jieshuxingxing.gui.xml", allowed::Shown, allowed::kStarBlock},
    {"fuben/ui_fb_kuang.gui.xml", allowed::Scrolls, allowed::kDungeonList},
    // The shared gifts show a row's slot for each reward it has and fill it; the slots are not switched
    // off.
    {"fuben/ui_fenxiang.gui.xml", allowed::Shown, allowed::kGiftSlotsBeyond},
    {"fuben/ui_fenxiang.gui.xml", allowed::Touch, allowed::kGiftSlots},
    // The plaza's lists, profiles, flowers and album keep their panes as they are, and the first page of
    // cards is the layout's canvas, filled, not switched off.
    {"guangchang/ui_gc_liuyanban.gui.xml", allowed::Scrolls, allowed::kMessages},
    {"guangchang/ui_gc_quanbuwanjia.gui.xml", allowed::Scrolls, allowed::kPlazaPages},
    {"guangchang/ui_gc_quanbuwanjia.gui.xml", allowed::Touch, allowed::kPlazaFirstPage},
    {"guangchang/ui_gc_songxianhua.gui.xml", allowed::Scrolls, allowed::kFlowerOffers},
    {"guangchang/ui_gc_wanjiaziliao.gui.xml", allowed::Scrolls, allowed::kProfilePanes},
    {"guangchang/ui_gc_zijiziliao.gui.xml", allowed::Scrolls, allowed::kProfilePanes},
    {"guangchang/ui_xcgl.gui.xml", allowed::Scrolls, allowed::kAlbumSlots},
    // The photo view closes on a touch anywhere, on its picture too, whose own touch is the layout's.
    {"guangchang/ui_gc_zhaopianchakan.gui.xml", allowed::Touch, allowed::kPhoto},
    // The transformation's sheet fills the model's canvas, as the bag does.
    {"huashen/ui_hs_shuxing.gui.xml", allowed::Touch, allowed::kModelCanvas},
    // The soul skills keep their panes as they are; the tree shows its copies of the node template and
    // switches on their touch areas, and the template and the icon holders keep the layout's look.
    {"hunji/ui_huiji.gui.xml", allowed::Scrolls, allowed::kSoulDescription},
    {"hunji/ui_huiji_zhuhun.gui.xml", allowed::Scrolls, allowed::kSoulTree},
    {"hunji/ui_huiji_zhuhun.gui.xml", allowed::Shown, allowed::kSoulNodeTemplate},
    {"hunji/ui_huiji_zhuhun.gui.xml", allowed::Touch, allowed::kSoulIconHolder},
    {"huodong/ui_huodong_new.gui.xml", allowed::Scrolls, allowed::kHallRows},
    // The race to first fills its steps' canvases with figures and leaves their touch to the layout.
    {"huodong/ui_lizheng.gui.xml", allowed::Touch, allowed::kRaceSteps},
    // The snow battle's result shows the reward places of its reward count only.
    {"huodong/ui_xueqiu2.gui.xml", allowed::Shown, allowed::kSnowRewards},
    // The homeland hub puts its badges into their holders, which keep the layout's touch.
    {"jiayuan/ui_jiayuan.gui.xml", allowed::Touch, allowed::kBadgeHolders},
    {"jiehun/ui_jiehun2.gui.xml", allowed::Scrolls, allowed::kWeddingStrip},
    // The skill tree covers its locked panels and leaves the covers' touch to the layout.
    {"jineng/ui_jineng.gui.xml", allowed::Touch, allowed::kPanelCover},
    // The emblems fill their rows' pictures, and show or hide the level-up button when a row is chosen
    // only.
    {"jineng/ui_wenzhang.gui.xml", allowed::Touch, allowed::kEmblemPictures},
    {"jineng/ui_wenzhang.gui.xml", allowed::Shown, allowed::kLevelUp},
    // The guild missions place and fill the detail's canvases and keep the panes as they are.
    {"juntuan/ui_juntuan14.gui.xml", allowed::Touch, allowed::kMissionCanvases},
    {"juntuan/ui_juntuan14.gui.xml", allowed::Scrolls, allowed::kMissionPanes},
    // The declaration switches off its unused input and leaves its look to the layout.
    {"juntuan/ui_juntuan5.gui.xml", allowed::Shown, allowed::kDeclarationInput},
    // The new-mail envelope bobs up and down: where it takes touches at one moment is its bobbing's.
    {"kuang/ui_zhujiemian_naijiu.gui.xml", allowed::Touch, allowed::kMailEnvelope},
    // The function menu slides its two panels in; they keep the layout's touch.
    {"kuang/ui_zhucaidan.gui.xml", allowed::Touch, allowed::kMenuPanels},
    // The pet pick-list's row canvases answer touches, and its pane stays as it is.
    {"liaotian/ui_huanshou_cha.gui.xml", allowed::Touch, allowed::kPetCell},
    {"liaotian/ui_huanshou_cha.gui.xml", allowed::Scrolls, allowed::kPetRows},
    // The interaction menu places and sizes its frame and lets touches outside it close the menu.
    {"liaotian/ui_liaotian_tanchu.gui.xml", allowed::Touch, allowed::kEntryFrame},
    {"liaotian/ui_liaotian_tanchu.gui.xml", allowed::Scrolls, allowed::kEntryList},
    // The recording overlay takes no touches of its own and leaves its canvases' to the layout.
    {"liaotian/ui_liaotian_yysr.gui.xml", allowed::Touch, allowed::kRecordingLook},
    // A login reward row shows its own day's title and leaves the others as the layout has them.
    {"lingjiang/ui_denglujiangli.gui.xml", allowed::Shown, allowed::kDayTitles},
    {"lingjiang/ui_huoyuedu.gui.xml", allowed::Scrolls, allowed::kActivityRows},
    // The reward claim screen keeps its lists' panes as they are and fills its canvases.
    {"lingjiang/ui_jiangli.gui.xml", allowed::Scrolls, allowed::kRewardLists},
    {"lingjiang/ui_jiangli.gui.xml", allowed::Touch, allowed::kRewardCanvases},
    // The fashion compose and its material list keep their panes as they are.
    {"shizhuanghecheng/ui_shizhuanghecheng.gui.xml", allowed::Scrolls, allowed::kNextFashionItems},
    {"shizhuanghecheng/ui_shizhuanghecheng1.gui.xml", allowed::Scrolls, allowed::kMaterialRows},
    // The gem setting's bag of gems is the bag's grid, paged and filled as the bag's is.
    {"qianghua/ui_xiangqian1.gui.xml", allowed::Scrolls, allowed::kGemBagPages},
    {"qianghua/ui_xiangqian1.gui.xml", allowed::Touch, allowed::kGemBagCanvas},
    // The friend and enemy lists keep the list's pane as it is and page it with their buttons.
    {"shejiao/ui_haoyou.gui.xml", allowed::Scrolls, allowed::kNrk},
    {"shejiao/ui_chouren.gui.xml", allowed::Scrolls, allowed::kNrk},
    // The team list, the mail list, the chat's messages and the sign-in rewards keep their panes as they are.
    {"shejiao/ui_zudui.gui.xml", allowed::Scrolls, allowed::kNrk},
    {"shejiao/ui_youjian_shou.gui.xml", allowed::Scrolls, allowed::kNrk},
    {"liaotian/ui_liaotian_zhan.gui.xml", allowed::Scrolls, allowed::kMessages},
    {"lingjiang/ui_qiandao.gui.xml", allowed::Scrolls, allowed::kRewards},
    {"shejiao/ui_fujinwanjia.gui.xml", allowed::Scrolls, allowed::kNrk},
    {"huodong/ui_xianshi1.gui.xml", allowed::Scrolls, allowed::kNrk},
    // The activity hall keeps its list's pane, and the icons' canvas over its toggles, as the layout has
    // them.
    {"huodong/ui_huodong_new.gui.xml", allowed::Scrolls, allowed::kHallLists},
    {"huodong/ui_huodong_new.gui.xml", allowed::Touch, allowed::kHallLists},
    // The limited-time page answers taps on its reward canvases, which take touches as the layout gives.
    {"huodong/ui_xianshi1.gui.xml", allowed::Touch, allowed::kLimitedRewards},
    // The rows' item pictures of the trial shop and the transformation's sync are filled, not switched off.
    {"shilian/ui_shilian1.gui.xml", allowed::Touch, allowed::kRowPicture},
    {"huashen/ui_hs_tongbu.gui.xml", allowed::Touch, allowed::kRowPicture},
    // The trial shop shows one tab's hint for its tab; the other keeps the layout's look.
    {"shilian/ui_shilian1.gui.xml", allowed::Shown, allowed::kGuarderHint},
    // The guild's works fill their rows' icon and text canvases and leave their touch to the layout.
    {"juntuan/ui_juntuan12.gui.xml", allowed::Touch, allowed::kWorkRowCanvases},
    // The coin exchange keeps only its rows' touch area's own children from touches; these cells lie beside
    // it in this layout.
    {"paimai/jinbi1.gui.xml", allowed::Touch, allowed::kOfferCells},
    // The item detail copies its menu's button templates; what they show of themselves is the layout's.
    {"wupin/ui_wupin.gui.xml", allowed::Shown, allowed::kMenuTemplates},
    // The skill tree shows a skill's mark when it has one and never hides one; a mark that shows covers the
    // skill's icon as the layout places it.
    {"jineng/ui_jineng.gui.xml", allowed::Shown, allowed::kSkillMarks},
    {"jineng/ui_jineng.gui.xml", allowed::Touch, allowed::kSkillMarks},
    // The NPC shop shows the honour and arena rows in their shops only, and the coupon button in the coupon
    // shop; in the others they keep the layout's look.
    {"shangdian/ui_shangdian.gui.xml", allowed::Shown, allowed::kShopCurrencies},
    {"shangdian/ui_shangdian.gui.xml", allowed::Touch, allowed::kShopCurrencies},
    // A mail row's canvas is filled, not switched off: over a layout whose canvas takes touches, it does.
    {"shejiao/ui_youjian_shou.gui.xml", allowed::Touch, allowed::kMailRowMark},
    // The calendar shows the marks of the days signed in; the other days keep the layout's look.
    {"lingjiang/ui_qiandao.gui.xml", allowed::Shown, allowed::kDayMarks},
    // The NPC menu keeps its rows' pane, and shows the statue's flowers only for a statue: for an ordinary
    // NPC they, and the battle panel's parts, which another screen shows on this layout, keep its look.
    {"shangdian/ui_npc.gui.xml", allowed::Scrolls, allowed::kNpcRows},
    {"shangdian/ui_npc.gui.xml", allowed::Shown, allowed::kNpcHidden},
    // The bag grid turns its pages by the pane's paging, leaving its directions, and the model's and the
    // pages' canvases are filled, not switched off.
    {"beibao/ui_beiba.gui.xml", allowed::Scrolls, allowed::kBagPages},
    {"beibao/ui_beiba.gui.xml", allowed::Touch, allowed::kBagCanvases},
    {"cangku/ui_cangku.gui.xml", allowed::Touch, allowed::kDepotCanvases},
    // The divination switches off its root and card container only; the canvas that the experience floats
    // over and the equipped cards' places keep the layout's touch.
    {"xuehun/ui_xuehun.gui.xml", allowed::Touch, allowed::kDivinationCanvases},
    // The world map's list, the recruit strip, the ranking's awards and the star signs keep their panes as
    // they
    // are.
    {"map/ui_ditu2.gui.xml", allowed::Scrolls, allowed::kWorldMapList},
    {"mjm/ui_mjm.gui.xml", allowed::Scrolls, allowed::kRecruitStrip},
    {"paihangbang/ui_jianglixize.gui.xml", allowed::Scrolls, allowed::kAwardList},
    {"shierxingzuo/ui_12xingzuo.gui.xml", allowed::Scrolls, allowed::kSignList},
    // The tower shows the lock of each floor that its page holds; the places of floors that a page lacks keep
    // the layout's look.
    {"mingyunzhita/ui_mtzt.gui.xml", allowed::Shown, allowed::kTowerLocks},
    // The order board and the market switch off their frames and take their panes' side bar and elastic edges
    // only; the item cell of a row, the market's search tags and its badge keep the layout's.
    {"paimai/gongying1.gui.xml", allowed::Scrolls, allowed::kNrk},
    {"paimai/gongying1.gui.xml", allowed::Touch, allowed::kSupplyCell},
    {"paimai/paimai1.gui.xml", allowed::Scrolls, allowed::kNrk},
    {"paimai/paimai1.gui.xml", allowed::Shown, allowed::kMarketHidden},
    // The caravans' carts move along their road, so where each stands differs from one look to the next; the
    // news pane and the cards' strip keep their panes as they are.
    {"paoshang/paoshang.gui.xml", allowed::Shown, allowed::kCaravanCarts},
    {"paoshang/paoshang.gui.xml", allowed::Touch, allowed::kCaravanCarts},
    {"paoshang/paoshang.gui.xml", allowed::Scrolls, allowed::kCaravanNews},
    {"paoshang/paoshang2.gui.xml", allowed::Scrolls, allowed::kCaravanCards},
    // The awakening's panes are emptied and filled, not turned, and it shows a direction's mark only once
    // the awakening is at its last step.
    {"qianghua/ui_juexing.gui.xml", allowed::Scrolls, allowed::kWakePanes},
    {"qianghua/ui_juexing.gui.xml", allowed::Shown, allowed::kWakeMarks},
    // The task list switches off its root and container only; the detail's canvases keep the layout's touch,
    // and both panes their directions.
    {"renwu/ui_renwu.gui.xml", allowed::Scrolls, allowed::kTaskPanes},
    {"renwu/ui_renwu.gui.xml", allowed::Touch, allowed::kTaskDetail},
    // The mall switches off the hot goods' item canvases only; the grid rows' canvases keep the layout's
    // touch. Its page arrows, and the mounts', bob, so where they stand differs from one look to the next.
    {"shangcheng/ui_shangcheng.gui.xml", allowed::Touch, allowed::kMallRowParts},
    {"shangcheng/ui_shangcheng.gui.xml", allowed::Shown, allowed::kTurnArrows},
    {"zuoqi_ui/ui_zuoqi1.gui.xml", allowed::Shown, allowed::kTurnArrows},
    {"zuoqi_ui/ui_zuoqi1.gui.xml", allowed::Touch, allowed::kTurnArrows},
    // The NPC shop's goods grid and the mail's attachment grid turn their pages by the pane's paging, and
    // their cells' canvases are filled, not switched off.
    {"shangdian/ui_shangdian.gui.xml", allowed::Scrolls, allowed::kGoodsPage},
    {"shangdian/ui_shangdian.gui.xml", allowed::Touch, allowed::kGoodsCell},
    {"shejiao/ui_youjianfa.gui.xml", allowed::Scrolls, allowed::kGoodsPage},
    {"shejiao/ui_youjianfa.gui.xml", allowed::Touch, allowed::kGoodsCell},
    // The role sheet switches its page's touch on and off with the title list and leaves the touch of the
    // title list's frame to the layout.
    {"shuxing/ui_shuxing.gui.xml", allowed::Touch, allowed::kTitleFrame},
    // The profession change shows the transformation's variant only when it changes the transformation; the
    // toggle template and the offers' pane keep the layout's look and directions.
    {"shuxing/ui_zhuanzhi.gui.xml", allowed::Shown, allowed::kChangeVariant},
    {"shuxing/ui_zhuanzhi.gui.xml", allowed::Touch, allowed::kChangeVariant},
    {"shuxing/ui_zhuanzhi.gui.xml", allowed::Scrolls, allowed::kChangeOffers},
    // The VIP pages and the month card write their lines into their panes and switch only the privileges'
    // vertical scrolling on; the privileges' icons and the gift rows keep the layout's touch.
    {"vip/ui_vip1.gui.xml", allowed::Scrolls, allowed::kVipLines},
    {"vip/ui_vip2.gui.xml", allowed::Scrolls, allowed::kPrivilegeList},
    {"vip/ui_vip2.gui.xml", allowed::Touch, allowed::kPrivilegeIcon},
    {"vip/ui_vip3.gui.xml", allowed::Touch, allowed::kGiftRow},
    {"vip/ui_yueka.gui.xml", allowed::Scrolls, allowed::kMonthLines},
    // The item detail never shows its button templates, and leaves their touch to the layout as their look.
    {"wupin/ui_wupin.gui.xml", allowed::Touch, allowed::kMenuTemplates},
    // The compose's and the pickers' strips and the manor's lists keep their panes as they are.
    {"wupin/ui_wupin_tan.gui.xml", allowed::Scrolls, allowed::kComposeStrip},
    {"zhuanyuan/ui_zhuangyuan1.gui.xml", allowed::Scrolls, allowed::kManorLists},
    {"zhuanyuan/ui_zhuangyuan2.gui.xml", allowed::Scrolls, allowed::kPickerStrip},
    // A card's box shows its buy button in the shop; elsewhere the button keeps the layout's look.
    {"xuehun/ui_xuehun1.gui.xml", allowed::Shown, allowed::kCardBuy},
    {"xuehun/ui_xuehun1.gui.xml", allowed::Touch, allowed::kCardBuy},
    // The soul shop shows the prices and buy button of the slots it fills; an empty slot keeps the layout's
    // look, and the names' canvases their touch.
    {"xuehun/ui_xuehun_shangdian.gui.xml", allowed::Shown, allowed::kSoulShopSlots},
    {"xuehun/ui_xuehun_shangdian.gui.xml", allowed::Touch, allowed::kSoulShopSlots},
    // The snow battle's panel uses the labels of one form and leaves the other form's canvas to the layout.
    {"zhanchang/ui_zhanchang_xinxi.gui.xml", allowed::Shown, allowed::kSnowOtherForm},
    // A card's detail leaves the look of "but7" to the layout in its own mode, and its canvases' touch and
    // the skills' pane to the layout.
    {"zhaohuan/ui_zhaohuan1.gui.xml", allowed::Shown, allowed::kPetDetailParts},
    {"zhaohuan/ui_zhaohuan1.gui.xml", allowed::Touch, allowed::kPetDetailParts},
    {"zhaohuan/ui_zhaohuan1.gui.xml", allowed::Scrolls, allowed::kPetSkills},
    // The card lists scroll back to their start and keep their panes' directions.
    {"zhaohuan/ui_zhaohuan12.gui.xml", allowed::Scrolls, allowed::kPetLists},
    {"zhaohuan/ui_zhaohuan3.gui.xml", allowed::Scrolls, allowed::kPetLists},
    {"zhaohuan/ui_zhaohuan_kuang.gui.xml", allowed::Scrolls, allowed::kPetLists},
    // The upgrade shows its sums once feed cards are chosen and hides them after an upgrade; before, they
    // keep the layout's look.
    {"zhaohuan/ui_zhaohuan6.gui.xml", allowed::Shown, allowed::kUpgradeSums},
    // The well's prizes bob, so where each stands differs from one look to the next.
    {"zhuanpan/ui_xuyuanchi.gui.xml", allowed::Shown, allowed::kWellPrizes},
    {"zhuanpan/ui_xuyuanchi.gui.xml", allowed::Touch, allowed::kWellPrizes},
    // The mounts' lists keep their panes' directions, and the foster shows an attribute's arrow when it rises
    // or falls; the others keep the layout's look.
    {"zuoqi_ui/ui_zuoqi1.gui.xml", allowed::Scrolls, allowed::kMountRows},
    {"zuoqi_ui/ui_zuoqi_chuancheng.gui.xml", allowed::Scrolls, allowed::kMountRows},
    {"zuoqi_ui/ui_zuoqi2.gui.xml", allowed::Shown, allowed::kMountArrows},
};

/// A row that the contrary build may stop on its road, and where.
struct ContraryBlockedRoad {
    enum class At {
        Opening, ///< A tap on the way to the screen.
        Walk,    ///< The tap on a tile of the walk after the way out.
    };

    std::string_view screen;
    At at;
    std::string_view reason;
    /// Where only the build in which nothing but the controls takes touches stops the road.
    bool overTheOffBuildOnly = false;
};

inline constexpr ContraryBlockedRoad kContraryBlockedRoads[] = {
    {"ShareRewardofUI", ContraryBlockedRoad::At::Opening,
     "the road taps the dungeon screen's gift canvas \"libaodonghua\", which the screen answers and whose "
     "touch it leaves to the layout",
     true},
    {"TOFFBDetail", ContraryBlockedRoad::At::Opening,
     "the road taps the tower's floor canvas \"kuang\", which the screen answers and whose touch it leaves "
     "to the layout",
     true},
    {"TOFContentTip", ContraryBlockedRoad::At::Opening,
     "the road taps the tower's floor canvas \"kuang\", which the screen answers and whose touch it leaves "
     "to the layout",
     true},
    {"ItemGemSelect", ContraryBlockedRoad::At::Opening,
     "the road taps the gem change's option slot \"baoshi3\", which the screen answers and whose touch it "
     "leaves to the layout",
     true},
    {"ItemExchangeGemSelect", ContraryBlockedRoad::At::Opening,
     "the road taps the gem exchange's target slot \"baoshi2\", which the screen answers and whose touch it "
     "leaves to the layout",
     true},
    {"ComposeEquip", ContraryBlockedRoad::At::Opening,
     "the road taps a cell of the bag's grid, which the screen answers and whose touch it leaves to the "
     "layout",
     true},
    {"ModifyName", ContraryBlockedRoad::At::Opening,
     "the road taps a cell of the bag's grid, which the screen answers and whose touch it leaves to the "
     "layout",
     true},
    {"IntimacyToolsUsed", ContraryBlockedRoad::At::Opening,
     "the road taps a cell of the bag's grid, which the screen answers and whose touch it leaves to the "
     "layout",
     true},
    {"PetCardDetail", ContraryBlockedRoad::At::Opening,
     "the road taps a card's canvas in the collection, which the screen answers and whose touch it leaves to "
     "the layout",
     true},
    {"PetMagicSkill", ContraryBlockedRoad::At::Opening,
     "the road taps a card's canvas in the collection, which the screen answers and whose touch it leaves to "
     "the layout",
     true},
    {"PetCardSkill", ContraryBlockedRoad::At::Opening,
     "the road taps a card's canvas in the collection, which the screen answers and whose touch it leaves to "
     "the layout",
     true},
    {"PetCardEvolution", ContraryBlockedRoad::At::Opening,
     "the road taps a card's canvas in the collection, which the screen answers and whose touch it leaves to "
     "the layout",
     true},
    {"PetMagicSkillDetail", ContraryBlockedRoad::At::Opening,
     "the road taps a card's canvas in the collection, which the screen answers and whose touch it leaves to "
     "the layout",
     true},
    {"PetCardSkillDetail", ContraryBlockedRoad::At::Opening,
     "the road taps a card's canvas in the collection, which the screen answers and whose touch it leaves to "
     "the layout",
     true},
    {"PetCardUpgrade", ContraryBlockedRoad::At::Opening,
     "the road taps a card's canvas in the collection, which the screen answers and whose touch it leaves to "
     "the layout",
     true},
    {"PetAssistSelect", ContraryBlockedRoad::At::Opening,
     "the road taps the magic array's assist slot \"d1\", which the screen answers and whose touch it leaves "
     "to the layout",
     true},
    {"DailyTaskDetail", ContraryBlockedRoad::At::Opening,
     "the road taps the daily tasks' canvas \"zy\", which the screen answers and whose touch it leaves to "
     "the layout",
     true},
    {"SkillHeraldryInfo", ContraryBlockedRoad::At::Opening,
     "the road taps the emblems' row canvas \"tx1\", which the screen answers and whose touch it leaves to "
     "the layout",
     true},
    {"SquarePlayerDetail", ContraryBlockedRoad::At::Opening,
     "the road taps a player's row canvas in the plaza, which the screen answers and whose touch it leaves "
     "to the layout",
     true},
    {"SquareFlowers", ContraryBlockedRoad::At::Opening,
     "the road taps a player's row canvas in the plaza, which the screen answers and whose touch it leaves "
     "to the layout",
     true},
    {"SquareMessageBoardPlayer", ContraryBlockedRoad::At::Opening,
     "the road taps a player's row canvas in the plaza, which the screen answers and whose touch it leaves "
     "to the layout",
     true},
    {"SquareChatExpression", ContraryBlockedRoad::At::Opening,
     "the road taps a player's row canvas in the plaza, which the screen answers and whose touch it leaves "
     "to the layout",
     true},
    {"PhotoShow", ContraryBlockedRoad::At::Opening,
     "the road taps a player's row canvas in the plaza, which the screen answers and whose touch it leaves "
     "to the layout",
     true},
    {"PhotoSelect", ContraryBlockedRoad::At::Opening,
     "the road taps the album's photo slot \"11\", which the screen answers and whose touch it leaves to the "
     "layout",
     true},
    {"PhotoDetail", ContraryBlockedRoad::At::Opening,
     "the road taps the album's photo slot \"11\", which the screen answers and whose touch it leaves to the "
     "layout",
     true},
    {"BattlefieldList", ContraryBlockedRoad::At::Opening,
     "the road scrolls the activity hall's list, whose directions the screen leaves to the layout", true},
    {"FashionCompSelect", ContraryBlockedRoad::At::Opening,
     "the fashion compose answers a tap on its canvas \"dkuang\" and leaves the canvas's touch to its layout",
     true},
    {"FashionTip", ContraryBlockedRoad::At::Opening,
     "the fashion compose answers a tap on its canvas \"dkuang\" and leaves the canvas's touch to its layout",
     true},
    {"PeresonalDetail", ContraryBlockedRoad::At::Opening,
     "the role sheet switches off its page and its root, and leaves to its layout the touch of \"kuang\", "
     "the "
     "canvas over the whole sheet that holds the title list, which then takes the tap meant for \"b1\""},
    {"SnowBattleResultUI", ContraryBlockedRoad::At::Walk,
     "the HUD's task and team panel switches off its surface's touch and leaves its root's to its layout, so "
     "that a root that takes touches keeps the tap on the map beside the folded panel"},
    {"SkillDetail", ContraryBlockedRoad::At::Opening,
     "the skill tree switches off its page and its root, and leaves to its layout the touch of \"panel2\", "
     "the "
     "canvas that takes the cover over the second pair of slots, which then takes the tap meant for a skill"},
    {"AvatarSkillDetail", ContraryBlockedRoad::At::Opening,
     "the transformation's skills are the skill tree's page, whose \"panel2\" takes the tap meant for a "
     "skill "
     "where its layout gives it touches"},
};

/// Where the contrary build may stop the road to that screen, or null.
inline const ContraryBlockedRoad* blockedRoad(std::string_view screen) {
    const auto found = std::ranges::find(kContraryBlockedRoads, screen, &ContraryBlockedRoad::screen);
    return found == std::end(kContraryBlockedRoads) ? nullptr : &*found;
}

inline bool isAllowed(const LookDifference& difference) {
    if (difference.component.empty())
        return true;
    const auto covers = [&](const ContraryAllowance& allowance) {
        return allowance.layout == difference.layout && allowance.kind == difference.kind &&
               std::ranges::find(allowance.components, difference.component) != allowance.components.end();
    };
    const auto leaves = [&](const LeftToTheLayout& left) {
        if (left.layout != difference.layout || left.kind != difference.kind)
            return false;
        for (const auto name : std::views::split(left.components, std::string_view(", "))) {
            if (std::string_view(name.begin(), name.end()) == difference.component)
                return true;
        }
        return false;
    };
    return std::ranges::any_of(kContraryAllowances, covers) || std::ranges::any_of(kLeftToTheLayouts, leaves);
}

} // namespace test
