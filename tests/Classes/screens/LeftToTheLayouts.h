/*
 * Holds a table of exceptions as plain data: every row says which components of one layout may
 * differ, in one respect, when one screen opens it, and gives a sentence saying why. Nothing here
 * does the matching; the header supplies only the row type and one constant array for test code to
 * walk. Rows are written positionally, so the order of the fields is part of the format, and a new
 * field belongs at the end with a default value, or the existing rows would shift or stop
 * compiling. All text is string literals behind string views, so the table owns no memory and
 * needs no set-up before use.
 */
#pragma once

// What the screens leave to their layouts, and so may differ over the contrary layouts from what it is over
// the sample's: by the screen or panel that opens the layout (its class), the layout, the kind of difference
// and the components, a comma between two, and what that screen's own steps do there instead. One layout
// serves several screens, and each has entries of its own. A component without a name is always allowed: no
// step of a screen's code can name it. An entry or a component of one that no difference of its screen's row
// uses is stale, and fails that row.

#include "tests/support/game/InterfaceLook.h"

#include <string_view>

namespace test {

/// The components of one layout, opened by one screen, whose state or effect of one kind the screen leaves to
/// the layout.
struct LeftToTheLayout {
    /// The class of the screen or panel that opens the layout.
    std::string_view screen;
    // The layout's folder and file name with the full ".gui.xml" ending, for example
    // "dati/ui_dati.gui.xml". It identifies a row only together with the screen, in both
    // directions. "shangdian/ui_npc.gui.xml" stands under NpcMenuUI, NpcQuestion, NpcTransfer and
    // others, each with its own reasons, while CoinExchange has rows for "paimai/jinbi1.gui.xml",
    // "paimai/jinbi2.gui.xml" and "paimai/jinbi4.gui.xml". The same component name can recur
    // across one screen's layouts, as "wpwk" does in the first two of those, so it is listed again
    // for each layout.
    std::string_view layout;
    // The one respect in which the components may differ; the table uses Touch, Shown, Scrolls,
    // Placed and Order from the included header. A component that differs in two respects needs a
    // row for each: UndercityUI lists "taskbar1a" once under Placed, because its rows stay where
    // they were laid over a pane that cannot scroll, and once under Scrolls, because the screen
    // sets no direction on it. Adding a name to a row of the wrong kind therefore does not state
    // the exception that was meant.
    LookKind kind;
    /// Names, a comma and a space between two.
    std::string_view components;
    // Prose for the reader who must judge whether the exception still holds, so it describes what
    // the screen's steps do to these components, not merely that they differ. Long texts are
    // adjacent literals that the compiler joins, so each piece needs its own trailing space. The
    // comma after the last piece matters too: the next field is also a string, and without that
    // comma a shownBy value such as "LimitAchieveUI" would be joined onto the reason, leaving
    // shownBy empty with no compile error.
    std::string_view reason;
    /// The row whose road shows the difference, where it is not the screen's own: what a screen beneath shows
    /// once the screen above has acted, or a panel that has no row.
    std::string_view shownBy = {};
    /// Which of the components differ depends on the day that the row runs on, as a calendar's do: any of
    /// them may go unused on a given day.
    bool byTheDate = false;
};

// Several rows may share screen, layout and kind, as ActivityAnswer's four Touch rows do, each
// with its own reason. Bracketed entries such as "(main root)" and "(surface)" stand for nodes,
// not component names. Spaces inside a literal count: "zhuangyuan " ends in one, and its reason
// quotes it so. A screen seen on two roads is listed for both: SquarePlayerListFriend has Touch
// "0, 78" for its own road, but only "78" where shownBy is "PhotoShow". SignIn's calendar row
// passes {} for shownBy merely to reach byTheDate. Being inline, the array is one object however
// many sources include it.
inline constexpr LeftToTheLayout kLeftToTheLayouts[] = {
    {"APPRecharge", "chongzhi/ui_chongzhi.gui.xml", LookKind::Touch, "(main root)",
     "The App Store recharge is modal over the window size by its own interception and disables its main "
     "root's children, not the main root, while a purchase is pending."},
    {"AchievementRank", "paihangbang/ui_paihangbang_chengjiu.gui.xml", LookKind::Touch, "window",
     "The achievement ranking fills its header, rows and figure line and answers \"close\" and its own-rank "
     "link; the window that frames them takes no touch step."},
    {"ActivityAnswer", "dati/ui_dati.gui.xml", LookKind::Shown,
     "jdt1, xjjdk, e, f, g, h, jdbt, t2, zhengque0, zhengque1, zhengque2, zhengque3, dabiaoti1",
     "The quiz hides an option's marks when it shows a question, not while it counts down to the first; the "
     "progress strip and the titles keep the layout's look."},
    {"ActivityAnswer", "dati/ui_dati.gui.xml", LookKind::Touch,
     "daojishi, jdt1, neirong0, neirong1, neirong2, neirong3, tihao, timu, tongji, window, xjjdk",
     "The activity quiz writes its question, options, number and seconds into these canvases and sets the "
     "touch of none of them, nor of the window."},
    {"ActivityAnswer", "dati/ui_dati.gui.xml", LookKind::Touch, "zhuangtai",
     "The activity quiz lays its countdown and each answer's effect in \"zhuangtai\" and gives the canvas no "
     "touch of its own."},
    {"ActivityAnswer", "dati/ui_dati.gui.xml", LookKind::Touch, "(main root)",
     "The activity quiz takes every touch of the window from its start instead, and sets nothing on the top "
     "node of its layout."},
    {"ActivityAnswer", "dati/ui_dati.gui.xml", LookKind::Touch, "dakuang",
     "The activity quiz switches the touch of what lies inside \"dakuang\" on and off, never that of the "
     "frame itself."},
    {"ActivityShop", "shangdian/ui_huodongshangdian.gui.xml", LookKind::Scrolls, "nk",
     "The activity shop aligns the pages of \"nk\", sets their start threshold, page turns and elasticity, "
     "and gives the pane no scroll direction."},
    {"ActivityShop", "shangdian/ui_huodongshangdian.gui.xml", LookKind::Shown,
     "buxiangou3, buxiangou4, buxiangou5, buxiangou6, buy3, buy4, buy5, buy6, diamondimage3, diamondimage4, "
     "diamondimage5, diamondimage6, goldimage3, goldimage4, goldimage5, goldimage6, meiri1, meiri2, meiri3, "
     "meiri4, meiri5, meiri6, quanfu3, quanfu4, quanfu5, quanfu6, shouwan3, shouwan4, shouwan5, shouwan6, "
     "xianzhinumber3, xianzhinumber4, xianzhinumber5, xianzhinumber6, yongjiu1, yongjiu2, yongjiu3, "
     "yongjiu4, "
     "yongjiu5, yongjiu6",
     "The activity shop draws the slots that its offers fill and leaves a slot past the last offer as the "
     "page's template shows it; of an offer's limit marks it hides the unlimited and server-wide ones first "
     "and shows the one of the offer's limit, so that the daily and lifetime marks otherwise keep the "
     "layout's look."},
    {"ActivityShop", "shangdian/ui_huodongshangdian.gui.xml", LookKind::Touch,
     "daojishi, diamondshowed, goldshowed, kuang1, kuang2, kuang3, kuang4, kuang5, kuang6, nk1, window",
     "The activity shop writes its purses and time left into their canvases, puts an item cell into each "
     "offer's canvas and lays out its page toggles in \"nk1\"; its touch step is its main root's, at -128 "
     "swallowing, and none of these canvases, nor its frame, gets one."},
    {"AlbumManager", "guangchang/ui_xcgl.gui.xml", LookKind::Scrolls, "gdk",
     "The album's row of slots scrolls as its pane is drawn: the album reads the pane's user tag for the "
     "number of slots and gives no direction."},
    {"AlbumManager", "guangchang/ui_xcgl.gui.xml", LookKind::Touch, "2, window",
     "The album switches each slot's children off as a whole; the picture canvas \"2\" and the window get "
     "no step of their own."},
    {"AlbumManager", "guangchang/ui_xcgl.gui.xml", LookKind::Touch, "(main root)",
     "The album only loads its layout and listens to it: no step of its opening sets its main root's "
     "touch, and it opens as a page of its own."},
    {"AlbumManager", "guangchang/ui_xcgl.gui.xml", LookKind::Touch, "11",
     "Each slot \"11\" answers its tap by its tag; the album switches off its children's touch, never the "
     "slot's own."},
    {"AnswerResult", "dati/ui_datijieguo.gui.xml", LookKind::Touch, "window",
     "The quiz map's result fills its figures and answers its leave button; the window around them is none "
     "of its steps."},
    {"AnswerResult", "dati/ui_datijieguo.gui.xml", LookKind::Touch, "(main root)",
     "The quiz map's result sets no touch on the top node of its layout; as a page of its own it takes the "
     "touches beside its figures."},
    {"AppExtendUI", "ui_app/ui_app_gonglueluntan.gui.xml", LookKind::Touch, "window",
     "The links screen answers \"close\", \"bt1\" and \"bt2\" only; its frame gets no touch step."},
    {"AppExtendUI", "ui_app/ui_app_gonglueluntan.gui.xml", LookKind::Touch, "(main root)",
     "The links screen over the settings takes the window's touches as a page of its own, and gives its "
     "main root no touch step."},
    {"AvatarBag", "huashen/ui_hs_shuxing.gui.xml", LookKind::Touch,
     "equipshow, hpshow, itemshow1, itemshow10, itemshow11, itemshow12, itemshow2, itemshow3, itemshow4, "
     "itemshow5, itemshow6, itemshow7, itemshow8, itemshow9, spshow, zymz",
     "The transformation's page gives its two bars clipping and a width and its profession canvas a picture, "
     "and its equipment view fills the slots; it gives none of them a touch step."},
    {"AvatarBag", "huashen/ui_hs_shuxing.gui.xml", LookKind::Touch, "roleshow",
     "The transformation's sheet fills the model's canvas, as the bag does."},
    {"AvatarChange", "shuxing/ui_zhuanzhi.gui.xml", LookKind::Scrolls, "hsgdk",
     "The form's first calling copies its offers into \"hsgdk\" and scrolls it to the top; it gives the "
     "pane no direction."},
    {"AvatarChange", "shuxing/ui_zhuanzhi.gui.xml", LookKind::Shown, "zy99",
     "The form's first calling shows each offer that it copies from \"zy99\" and leaves the template itself "
     "as laid out."},
    {"AvatarChange", "shuxing/ui_zhuanzhi.gui.xml", LookKind::Touch, "window, zhiye, zyms, zyxz",
     "The form's first calling hides \"zyxz\" and fills the model's and the description's canvases; it "
     "gives none of these a touch step."},
    {"AvatarChange", "shuxing/ui_zhuanzhi.gui.xml", LookKind::Touch, "(main root)",
     "The form's first calling opens over the full screen and gives the layout's top node no touch step of "
     "its own."},
    {"AvatarChange", "shuxing/ui_zhuanzhi.gui.xml", LookKind::Touch, "hszyxz",
     "The form's first calling only shows \"hszyxz\"; it gives it no touch step."},
    {"AvatarChange", "huashen/ui_hs_huanzhiye.gui.xml", LookKind::Scrolls, "hsgdk",
     "The form's change of calling copies its offers into \"hsgdk\" and scrolls it to the top; it gives the "
     "pane no direction."},
    {"AvatarChange", "huashen/ui_hs_huanzhiye.gui.xml", LookKind::Shown, "yy99, zy99",
     "The form's change of calling shows each offer that it copies from \"zy99\", and on each the owned "
     "mark that it copies from \"yy99\" where the form owns that calling; it leaves both templates as laid "
     "out."},
    {"AvatarChange", "huashen/ui_hs_huanzhiye.gui.xml", LookKind::Touch, "zhiye, zyms",
     "The form's change of calling fills the model's and the description's canvases; it gives neither a "
     "touch step."},
    {"AvatarMenuUI", "huashen/ui_hs_kuang.gui.xml", LookKind::Touch, "uimenulist, window",
     "The transformation menu marks its chosen tab as ignoring touches while chosen and puts two badges on "
     "\"num2\"; the tabs' canvas and the frame get no touch step."},
    {"AvatarMenuUI", "huashen/ui_hs_kuang.gui.xml", LookKind::Touch, "(main root)",
     "The transformation menu takes the window's touches as a page of its own over the world and hides the "
     "world; it gives its main root no touch step."},
    {"AvatarSkill", "jineng/ui_jineng.gui.xml", LookKind::Shown,
     "zd12, zd13, zd14, zd15, zd16, zd21, zd22, zd23, zd24, zd25, zd26, zd27, zd32, zd33, zd34, zd35, zd36",
     "The transformation's skill tree makes a skill's mark canvas visible when the skill has a mark and "
     "never hides one, so a mark the layout shows stays over the icon."},
    {"AvatarSkill", "jineng/ui_jineng.gui.xml", LookKind::Touch,
     "background, lock27, ms, ms1, panel3, skillicon11, skillicon12, skillicon13, skillicon14, skillicon15, "
     "skillicon16, skillicon21, skillicon22, skillicon23, skillicon24, skillicon25, skillicon26, "
     "skillicon27, skillicon31, skillicon32, skillicon33, skillicon34, skillicon35, skillicon36",
     "The transformation's skill tree switches off its surface, its main root and \"totalcontainers\" only; "
     "it shows, hides and fills the icon canvases, the connectors' canvas, the lock and the cover texts, "
     "and gives none of them a touch step."},
    {"AvatarSkill", "jineng/ui_jineng.gui.xml", LookKind::Touch, "panel2",
     "The transformation's skill tree lays its cover picture over \"panel2\" while that part is shut, and "
     "gives the panel no touch step."},
    {"AvatarSkill", "jineng/ui_jineng.gui.xml", LookKind::Touch,
     "zd11, zd12, zd13, zd14, zd15, zd16, zd21, zd22, zd23, zd24, zd25, zd26, zd27, zd31, zd32, zd33, zd34, "
     "zd35, zd36",
     "The transformation's skill tree only shows the mark canvases of the skills that have a mark; a mark "
     "canvas gets no touch step, and one that shows lies over its icon."},
    {"AvatarSkillHeraldry", "jineng/ui_wenzhang.gui.xml", LookKind::Shown, "but2",
     "The transformation's emblems show or hide the level-up button only when a row or a tab is chosen; "
     "opening, they hide the use buttons alone, and the level-up button keeps the layout's visibility."},
    {"AvatarSkillHeraldry", "jineng/ui_wenzhang.gui.xml", LookKind::Touch,
     "(main root), cdkuang, window, x11, x21, x31, z1",
     "The transformation's emblems take the window's touches as a page of their own over the menu and "
     "answer taps on the rows and the skill icon; none of these, nor the main root, gets a touch step."},
    {"AvatarSkillHeraldry", "jineng/ui_wenzhang.gui.xml", LookKind::Touch, "12, 22, 32, but2",
     "The transformation's emblems draw each row's emblem picture into its canvas and answer taps on the "
     "level-up button, but give them no touch step."},
    {"AvatarSync", "huashen/ui_hs_tongbu.gui.xml", LookKind::Scrolls, "nrk",
     "The sync list switches off only the sideways movement of its pane \"nrk\"; how the pane moves up and "
     "down is the layout's."},
    {"AvatarSync", "huashen/ui_hs_tongbu.gui.xml", LookKind::Touch, "0",
     "Each sync item's canvas \"0\" gets the item's picture at z-order 2; no step of the sync screen sets "
     "that canvas's touch."},
    {"AwardsArticlesUI", "paihangbang/ui_jianglixize.gui.xml", LookKind::Scrolls, "gdk1",
     "The reward rules add a row for each bracket to the view of \"gdk1\" and recompute its bounds; no "
     "step of theirs turns either of its directions on or off."},
    {"AwardsArticlesUI", "paihangbang/ui_jianglixize.gui.xml", LookKind::Touch, "window",
     "The reward rules write their two rule texts and their brackets into the window's components and "
     "give the window itself no touch step."},
    {"AwardsArticlesUI", "paihangbang/ui_jianglixize.gui.xml", LookKind::Touch, "itemshow1, itemshow2",
     "Each bracket's item cells take the entry's template id as their tag and an item slot, and a tap "
     "on one opens that item's detail; the reward rules set nothing on the cells' own touch."},
    {"AwardsArticlesUI", "paihangbang/ui_jianglixize.gui.xml", LookKind::Touch, "(main root)",
     "The reward rules open as a page of their own, holding every touch of the window beside their "
     "components; their building gives the top node of the layout no touch step."},
    {"BattlefieldList", "shangdian/ui_npc.gui.xml", LookKind::Scrolls, "gongneng",
     "The battlefield list lays its rows in \"gongneng\" and gives the pane no scroll direction of its own."},
    {"BattlefieldList", "shangdian/ui_npc.gui.xml", LookKind::Shown, "xianhua, x2, x4",
     "The battlefield list shares the NPC menu's layout and never shows the statue's flowers there; they "
     "keep the layout's look."},
    {"BattlefieldList", "shangdian/ui_npc.gui.xml", LookKind::Touch, "b2",
     "The battlefield list lays a row's icon in \"b2\" and shows or hides it, but sets no touch on it."},
    {"BattlefieldList", "shangdian/ui_npc.gui.xml", LookKind::Touch, "neirong, pvpneirong, window, xianhua",
     "The battlefield list shows the NPC's words or the battle figures in these canvases and sets the touch "
     "of none of them, nor of the window."},
    {"CActiveUI", "lingjiang/ui_huoyuedu.gui.xml", LookKind::Scrolls, "wk1",
     "The activity points page takes the list pane \"wk1\" for its rows and sets none of its scroll "
     "directions."},
    {"CActiveUI", "lingjiang/ui_huoyuedu.gui.xml", LookKind::Shown, "f1, f2, f3",
     "The activity points page sets the mark of a chest that is not locked, shown for a taken one (on the "
     "road only the first, \"f4\"), and takes back only the marks that it showed for an earlier list; the "
     "others keep the layout's look."},
    {"CActiveUI", "lingjiang/ui_huoyuedu.gui.xml", LookKind::Shown, "f",
     "The done mark \"f\" of the activity row template keeps the layout's look; the page shows or hides it "
     "only on the rows it copies."},
    {"CActiveUI", "lingjiang/ui_huoyuedu.gui.xml", LookKind::Touch, "3, lw1, lw2, lw3, lw4",
     "The activity points page opens the detail of a row's reward canvas \"3\" and of the chest rewards "
     "\"lw1\" to \"lw4\" when tapped, and sets the touch of none of them."},
    {"CCardMegBox", "xuehun/ui_xuehun1.gui.xml", LookKind::Touch,
     "(main root), skill21, window, xianshi1, xianshi2, xianshi3, xianshi4, xianshi5, xianshi6",
     "The card box is modal and catches the touches beside it; it puts the icon into \"skill21\" and a text "
     "into each figure frame and gives none of them, its window or its top node a touch of its own."},
    {"CContact", "xitongshezhi/ui_lianxifangshi.gui.xml", LookKind::Touch, "dianhua, texts, window",
     "The contact screen writes its telephone line into \"dianhua\" and answers \"close\" alone; these and "
     "its frame get no touch step."},
    {"CContact", "xitongshezhi/ui_lianxifangshi.gui.xml", LookKind::Touch, "sdk",
     "The contact screen adds its parsed service texts to \"sdk\" when the layout has it, and gives the "
     "canvas no touch step."},
    {"CContact", "xitongshezhi/ui_lianxifangshi.gui.xml", LookKind::Touch, "(main root)",
     "The contact screen takes the window's touches as a page of its own over the settings, and gives its "
     "main root no touch step."},
    {"CDivine", "xuehun/ui_xuehun.gui.xml", LookKind::Placed, "(surface)",
     "The divination puts its pack and its licence panel on the screen's surface at its corner, not on the "
     "main root."},
    {"CDivine", "xuehun/ui_xuehun.gui.xml", LookKind::Touch,
     "1, 10, 11, 12, 13, 14, 15, 2, 3, 4, 5, 6, 7, 8, 9, diamondshowed, diamondshowed2, goldshowed, "
     "goldshowed2, hunshowed2, itemshow1, itemshow2, itemshow3, itemshow4, itemshow5, itemshow6, kuang2, "
     "window",
     "The divination puts card cells into its pack and equip slots and number texts into its balance "
     "canvases, and reads \"kuang2\" for where flights begin and end; none of them, nor the window, is given "
     "a touch of its own."},
    {"CDivine", "xuehun/ui_xuehun.gui.xml", LookKind::Touch, "uiitemshow, uilistbaseitem",
     "The divination makes its equipped area and its pack area accept the drops of each other's cards; "
     "whether they take touches themselves is the layout's."},
    {"CDivine", "xuehun/ui_xuehun.gui.xml", LookKind::Touch,
     "nj, itemshow7, itemshow8, itemshow9, itemshow10, itemshow11, itemshow12",
     "The divination switches off its root and card container only; the canvas that the equip text floats "
     "over and the covers of the closed equip slots keep the layout's touch."},
    {"CHuoDong", "huodong/ui_huodong_new.gui.xml", LookKind::Scrolls, "neirong",
     "The hall's panel rebuilds the description in \"neirong\" and looks at its top; no step sets that "
     "pane's scroll directions."},
    {"CHuoDong", "huodong/ui_huodong_new.gui.xml", LookKind::Scrolls, "huadong",
     "The activity list \"huadong\" is looked at from its top and filled with rows; neither the hall nor its "
     "panel sets its scroll directions."},
    {"CHuoDong", "huodong/ui_huodong_new.gui.xml", LookKind::Shown,
     "reward1, reward2, reward3, reward4, reward5",
     "In the limited mode the hall describes no activity, so its panel's five reward slots keep the layout's "
     "look there.",
     "LimitAchieveUI"},
    {"CHuoDong", "huodong/ui_huodong_new.gui.xml", LookKind::Shown, "but1, but2",
     "In the limited mode no activity is described, so the hall's two join buttons keep the layout's look "
     "there; the panel shows one of them only for a described activity.",
     "LimitAchieveUI"},
    {"CHuoDong", "huodong/ui_huodong_new.gui.xml", LookKind::Touch,
     "left, reward1, reward2, reward3, reward4, reward5, right, waikuang, window",
     "The hall shows and hides the canvases \"left\" and \"right\", fills the reward slots and the panel's "
     "canvas \"waikuang\", and leaves the reward cells to answer their own taps; no step sets the touch of "
     "these canvases or of the window."},
    {"CHuoDong", "huodong/ui_huodong_new.gui.xml", LookKind::Touch, "mingcheng",
     "The hall and its panel copy the row template \"mingcheng\" and set the touch of the copies' toggles "
     "only; the template's own touch is the layout's."},
    {"CHuoDong", "huodong/ui_huodong_new.gui.xml", LookKind::Touch, "(main root)",
     "The activity hall is modal over the whole window by its own interception; no step of its building "
     "touches the layout's main root."},
    {"CHuoDong", "huodong/ui_huodong_new.gui.xml", LookKind::Touch, "icons",
     "A limited row's icon canvas \"icons\" takes the activity's picture at its centre; no step of the hall "
     "or its panel sets that canvas's touch."},
    {"CMountsEvolveUI", "zuoqi_ui/ui_zuoqi_jinsheng.gui.xml", LookKind::Touch, "window",
     "The mount evolution dialog answers \"close\", its buttons and its material canvases; its frame gets no "
     "touch step."},
    {"CMountsEvolveUI", "zuoqi_ui/ui_zuoqi_jinsheng.gui.xml", LookKind::Touch, "1, 2",
     "The mount evolution dialog puts a material's cell into \"1\" and \"2\", tags them with the item and "
     "opens its detail on a tap, but gives the canvases no touch step."},
    {"CMountsEvolveUI", "zuoqi_ui/ui_zuoqi_jinsheng.gui.xml", LookKind::Touch, "(main root)",
     "The mount evolution dialog takes the window's touches as a page of its own over the mounts, and gives "
     "its main root no touch step."},
    {"CMountsMore", "zuoqi_ui/ui_zuoqi2.gui.xml", LookKind::Shown,
     "jia0, jia1, jia2, jia3, jiang0, jiang1, jiang2, jiang3",
     "The mount foster shows or hides an attribute's rise and fall arrows only once a foster result or its "
     "save has come; opening, it hides \"b4\" alone, and the arrows keep the layout's visibility."},
    {"CMountsMore", "zuoqi_ui/ui_zuoqi2.gui.xml", LookKind::Touch, "window",
     "The mount foster answers its foster, save and close buttons; its frame gets no touch step."},
    {"CMountsMore", "zuoqi_ui/ui_zuoqi2.gui.xml", LookKind::Touch, "(main root)",
     "The mount foster takes the window's touches as a page of its own over the mounts, and gives its main "
     "root no touch step."},
    {"CMountsUI", "zuoqi_ui/ui_zuoqi1.gui.xml", LookKind::Scrolls, "k2",
     "The mount list only turns the bounce of \"k2\" off for five mounts or fewer and lifts the pane in its "
     "window; the pane's scroll directions are the layout's."},
    {"CMountsUI", "zuoqi_ui/ui_zuoqi1.gui.xml", LookKind::Shown, "xin, xuanzhong",
     "The mount list copies its rows' \"new\" marks and selection frames from these templates, which it "
     "expects hidden in the layout; it shows a row's mark for a mount not yet seen, the chosen row's frame, "
     "and hides the template mark itself only when there is no mount."},
    {"CMountsUI", "zuoqi_ui/ui_zuoqi1.gui.xml", LookKind::Shown, "turnleft, turnright",
     "The mount screen sways its two turning arrows sideways every 0.4 s, so where they stand differs from "
     "one look to the next."},
    {"CMountsUI", "zuoqi_ui/ui_zuoqi1.gui.xml", LookKind::Touch,
     "exp, expimage, level, name, s1, s2, s3, s4, shengji, window, zuoqikuang",
     "The mount panel writes the level, experience, name and attributes into their canvases, and the mount "
     "screen floats the experience gained and plays the level-up effect in theirs; none of these canvases, "
     "nor the frame, gets a touch step."},
    {"CMountsUI", "zuoqi_ui/ui_zuoqi1.gui.xml", LookKind::Touch, "leixing",
     "The mount list only tags its row template \"leixing\": each row lies over it on a canvas of its own, "
     "made in code, that takes the row's touches; the template gets no touch step."},
    {"CMountsUI", "zuoqi_ui/ui_zuoqi1.gui.xml", LookKind::Touch, "wk2",
     "The mount list puts its scroll pane and separator lines into \"wk2\", and gives the window no touch "
     "step."},
    {"CMountsUI", "zuoqi_ui/ui_zuoqi1.gui.xml", LookKind::Touch, "(main root)",
     "The mount screen is modal over the window size by its own interception and hides the world; it gives "
     "its main root no touch step."},
    {"CMountsUI", "zuoqi_ui/ui_zuoqi1.gui.xml", LookKind::Touch, "turnleft, turnright",
     "The mount screen's turning arrows sway while the screen is open, so which of them a touch at one "
     "place meets differs from one look to the next."},
    {"CNEAR", "shejiao/ui_fujinwanjia.gui.xml", LookKind::Scrolls, "nrk",
     "The nearby players run down the pane in the server's order, paged by \"bt1\" and \"bt2\"; the pane's "
     "scroll directions stay as laid out."},
    {"CNEAR", "shejiao/ui_fujinwanjia.gui.xml", LookKind::Touch, "a",
     "The nearby list draws each row's status icons into its canvas \"a\" and gives the canvas no touch "
     "step; the row's \"xuanzhong\" takes the tap."},
    {"CQuickenUpgradeUI", "xuehun/ui_xuehun_tanchu.gui.xml", LookKind::Touch, "window",
     "The speed-up dialog writes its time, price and count and swaps its captions and buttons; its window "
     "keeps the layout's touch."},
    {"CQuickenUpgradeUI", "xuehun/ui_xuehun_tanchu.gui.xml", LookKind::Touch, "(main root)",
     "The speed-up dialog is modal over the divination and catches the touches beside it; it gives the "
     "layout's top node no touch of its own."},
    {"CSwallowUI", "xuehun/ui_xuehun_tunshi.gui.xml", LookKind::Touch,
     "1, 10, 11, 12, 13, 14, 15, 2, 3, 4, 5, 6, 7, 8, 9, expimage, skill21, window",
     "The swallow panel puts a tappable card cell or a mask into each of its fifteen slots, the target's "
     "icon "
     "into \"skill21\" and the gained experience over \"expimage\"; the canvases and the window keep "
     "their touch."},
    {"CSwallowUI", "xuehun/ui_xuehun_tunshi.gui.xml", LookKind::Touch, "jingyan",
     "The swallow panel clips and sizes its experience bar \"jingyan\" by the target's progress and sets "
     "no touch on it."},
    {"CSwallowUI", "xuehun/ui_xuehun_tunshi.gui.xml", LookKind::Touch, "(main root)",
     "The swallow panel is modal over the divination and takes the touches beside it; it switches nothing "
     "on the layout's top node."},
    {"CSystem", "ui_app/ui_app_xitongshezhi.gui.xml", LookKind::Touch, "quality, switches, window",
     "The App Store settings answer the switches by their names inside these canvases and give the "
     "canvases and the frame no touch step.",
     "AppExtendUI"},
    {"CSystem", "ui_app/ui_app_xitongshezhi.gui.xml", LookKind::Touch, "(main root)",
     "The App Store settings take the window's touches as a page of their own over the world and give the "
     "main root no touch step.",
     "AppExtendUI"},
    {"CSystem", "xitongshezhi/ui_xitongshezhi.gui.xml", LookKind::Touch,
     "(main root), quality, switches, window",
     "The settings take the window's touches as a page of their own over the world and answer their "
     "switches by name; the main root, the switches' and quality's canvases and the frame get no touch "
     "step."},
    {"CSystem", "xitongshezhi/ui_xitongshezhi.gui.xml", LookKind::Touch,
     "checkbox0, checkbox1, checkbox2, checkbox3, checkbox4, checkbox5, checkbox6, checkbox7, close, lx, qh, "
     "sq, tc, tssz",
     "The community menu above the settings does not make itself modal: where its layout takes no touches, "
     "a tap reaches the settings' switches and buttons, which the settings answer by name and leave to the "
     "layout. The settings switch a button's touch off only for \"qh\", once it has sent the player from a "
     "low-synchronisation map to the role list, which this road never does.",
     "SdkCenterMenu"},
    {"CardRecharge", "chongzhi/ui_chongzhi2.gui.xml", LookKind::Scrolls, "money1",
     "The card recharge shows the pane \"money1\" and refills its scroll view for each card tab, and gives "
     "the pane no scroll direction."},
    {"CardRecharge", "chongzhi/ui_chongzhi2.gui.xml", LookKind::Touch,
     "c1, exp, lv, money, money0, qian1, window",
     "The card recharge draws its VIP level, figures, bar and hint into these and shows \"money\" or "
     "\"money0\" by the tab; it gates its own touches for the first frames, and gives none of these, nor "
     "its frame, a touch step."},
    {"CardRecharge", "chongzhi/ui_chongzhi2.gui.xml", LookKind::Touch, "(main root)",
     "The card recharge is modal over the window size by its own interception, switches its own touch "
     "handling off and on by frames, and gives its main root no touch step."},
    {"ChallengeGoalofUI", "fuben/ui_tiaozhan.gui.xml", LookKind::Scrolls, "libiao",
     "The challenge goals switch the sideways scrolling of \"libiao\" off, as they are to, and leave up and "
     "down to the layout."},
    {"ChallengeGoalofUI", "fuben/ui_tiaozhan.gui.xml", LookKind::Touch, "window",
     "The challenge goals fill their rows, figures and reward slots; the window around them is none of their "
     "steps."},
    {"ChallengeGoalofUI", "fuben/ui_tiaozhan.gui.xml", LookKind::Touch, "jl1, jl11, jl2, jl21",
     "The challenge goals lay each reward's slot in these canvases, and the slot answers the tap; the "
     "canvases' own touch is the layout's."},
    {"ChallengeGoalofUI", "fuben/ui_tiaozhan.gui.xml", LookKind::Touch, "(main root)",
     "The challenge goals set no touch on the top node of their layout; as a page of its own the screen "
     "takes the touches beside its rows."},
    {"ChangeProMenu", "shuxing/ui_zhuanzhi.gui.xml", LookKind::Scrolls, "hsgdk",
     "The advance from a base profession offers its codes on \"zy2\" and \"zy3\" alone and never names the "
     "transformation's pane."},
    {"ChangeProMenu", "shuxing/ui_zhuanzhi.gui.xml", LookKind::Shown, "hsbt, hszyxz, hsqd, hsgdk, zy99",
     "The advance from a base profession leaves the transformation's variant of the layout as it stands; "
     "only the form's first calling switches it."},
    {"ChangeProMenu", "shuxing/ui_zhuanzhi.gui.xml", LookKind::Touch, "window, zhiye, zyms, zyxz",
     "The advance from a base profession fills the model's and the description's canvases and gives none "
     "of these a touch step."},
    {"ChangeProMenu", "shuxing/ui_zhuanzhi.gui.xml", LookKind::Touch, "(main root)",
     "The advance from a base profession opens over the full screen, with a black backdrop where the view "
     "asks for one; its layout's top node gets no touch step."},
    {"ChangeProMenu", "shuxing/ui_zhuanzhi.gui.xml", LookKind::Touch, "hszyxz, hsqd, zy99",
     "The advance from a base profession never names the transformation's confirm, list or template, "
     "and so gives them no touch."},
    {"ChannelSetting", "liaotian/ui_liaotian_she.gui.xml", LookKind::Touch, "framebody, window",
     "The channel settings read and set the toggles inside \"framebody\" by their user tags; the canvas "
     "and the window get no touch step."},
    {"ChannelSetting", "liaotian/ui_liaotian_she.gui.xml", LookKind::Touch, "(main root)",
     "The channel settings load the layout and listen to it, and no step switches their main root; the "
     "settings open as a page of their own."},
    {"ChatRecordingUI", "liaotian/ui_liaotian_yysr.gui.xml", LookKind::Touch, "11",
     "The overlay shows the cancel hint \"11\" while the finger is slid up past the cancel distance and "
     "hides "
     "it otherwise; the hint's touch is no step of it."},
    {"ChatRecordingUI", "liaotian/ui_liaotian_yysr.gui.xml", LookKind::Touch, "2, yysr",
     "The overlay shows the recording look \"2\" while not cancelling; neither \"2\" nor the frame "
     "\"yysr\" gets a touch step."},
    {"ChatRecordingUI", "liaotian/ui_liaotian_yysr.gui.xml", LookKind::Touch, "(main root), outerroot",
     "The overlay only loads its layout; no step sets its main root's touch, which stays as its file has "
     "it, and over a root that takes touches the window beneath gets none while the recording runs."},
    {"ChatRoomUI", "liaotian/ui_liaotian_zhan.gui.xml", LookKind::Scrolls, "lk1",
     "The chat window fills its message list \"lk1\" from the bottom up and moves its view; it gives the "
     "pane no direction."},
    {"ChatRoomUI", "liaotian/ui_liaotian_zhan.gui.xml", LookKind::Touch, "window, yyan",
     "The chat window shows or hides the voice area \"yyan\" with the talk button and never sets its "
     "touch; the window gets no step."},
    {"ChatRoomUI", "liaotian/ui_liaotian_zhan.gui.xml", LookKind::Touch, "chatbox",
     "The chat input's box holds the field, which takes its own touches at -128; the box's touch is the "
     "layout's."},
    {"ChatRoomUI", "liaotian/ui_liaotian_zhan.gui.xml", LookKind::Touch, "(main root)",
     "The chat window opens as a page of its own over the world and sets no touch on its main root."},
    {"ChatRoomUI", "liaotian/ui_liaotian_zhan.gui.xml", LookKind::Touch, "uimenulist",
     "The chat tabs' canvas: the window keeps the chosen tab's toggle down and sets no touch on the "
     "canvas."},
    {"ChatSelectPetUI", "liaotian/ui_huanshou_cha.gui.xml", LookKind::Scrolls, "hd",
     "The pet pick-list adds its rows to the scroll view of \"hd\" and sets no direction on it."},
    {"ChatSelectPetUI", "liaotian/ui_huanshou_cha.gui.xml", LookKind::Touch, "nk, nk1, nk2, wpp",
     "The pet pick-list shows \"nk2\", hides \"nk1\" and answers taps on \"nk\" and \"wpp\"; it switches "
     "off only the surface, its main root, \"totalcontainers\" and \"wk\"."},
    {"ChatSelectPetUI", "liaotian/ui_huanshou_cha.gui.xml", LookKind::Touch, "1",
     "Each row canvas \"1\" of the pet pick-list opens its card's detail on a tap; the list switches off "
     "only the row's toggle \"an\"."},
    {"ChildMenuUI", "kuang/ui_waikuang.gui.xml", LookKind::Touch, "window",
     "The character frame loads its layout, listens to it and hangs its badges; its steps never name the "
     "component \"window\", and set no touch on it."},
    {"ChildMenuUI", "kuang/ui_waikuang.gui.xml", LookKind::Touch, "(main root)",
     "The character frame keeps the window's touches for itself and covers the world on a bare view, but "
     "gives the layout's top node no touch of its own: whether that node takes a tap beside the tabs is the "
     "layout's."},
    {"ChildMenuUI", "kuang/ui_waikuang.gui.xml", LookKind::Touch, "uimenulist",
     "The tabs' canvas: the screen keeps a chosen tab chosen and leaves the canvas's touch to the layout."},
    {"ChildMenuUI", "shejiao/ui_shejiao_kuang.gui.xml", LookKind::Touch, "window",
     "The social frame loads its layout and listens to it; no step of the social frame names \"window\", nor "
     "sets its touch.",
     "CNEAR"},
    {"ChildMenuUI", "shejiao/ui_shejiao_kuang.gui.xml", LookKind::Touch, "(main root)",
     "The social frame adds its layout as it stands and gives its top node no touch; where the layout has it "
     "off, a tap beside the social frame's tabs stays with the frame, which holds the whole window.",
     "CNEAR"},
    {"ChildMenuUI", "shejiao/ui_shejiao_kuang.gui.xml", LookKind::Touch, "uimenulist",
     "The social frame's tabs' canvas: the frame locks each tab's selection against touch and leaves the "
     "canvas's own touch to the layout.",
     "CNEAR"},
    {"CoinExchange", "paimai/jinbi1.gui.xml", LookKind::Scrolls, "nrk",
     "The coin market's list switches its sideways scrolling, side bar and elastic edges off; its up and "
     "down scrolling has no step and stays the layout's."},
    {"CoinExchange", "paimai/jinbi1.gui.xml", LookKind::Shown, "b1",
     "The coin market marks the row of the offer that the player chose, and hides the mark on the others; "
     "until one is chosen each row keeps the template's mark as laid out."},
    {"CoinExchange", "paimai/jinbi1.gui.xml", LookKind::Touch, "line",
     "The coin market's page switches off only \"root\", \"dakuang\" and \"total\" and makes \"nrk\" take "
     "touches; its divider \"line\" has no step."},
    {"CoinExchange", "paimai/jinbi1.gui.xml", LookKind::Touch, "wpwk",
     "Each coin offer copied from \"li\" keeps its \"wpwk\" touches to itself; the hidden template's own "
     "\"wpwk\" gets no step."},
    {"CoinExchange", "paimai/jinbi1.gui.xml", LookKind::Touch, "1, 2, 3",
     "The coin exchange keeps only its rows' touch area's own children from touches; these cells lie beside "
     "it in this layout."},
    {"CoinExchange", "paimai/jinbi2.gui.xml", LookKind::Scrolls, "nrk",
     "The coin exchange's own-offers list has its sideways scrolling, side bar and elastic edges switched "
     "off; nothing sets whether it scrolls up and down."},
    {"CoinExchange", "paimai/jinbi2.gui.xml", LookKind::Shown, "b1",
     "The own offers mark the row of the offer that the player chose to withdraw; until one is chosen each "
     "row keeps the template's mark as laid out."},
    {"CoinExchange", "paimai/jinbi2.gui.xml", LookKind::Touch, "line",
     "The own-offers page of the coin exchange switches off \"root\", \"dakuang\" and \"total\"; its "
     "\"line\" divider is named by none of its steps."},
    {"CoinExchange", "paimai/jinbi2.gui.xml", LookKind::Touch, "wpwk",
     "An own coin offer's row keeps its \"wpwk\" children from touches once copied; the template \"li\" it "
     "is copied from keeps its \"wpwk\" as laid out."},
    {"CoinExchange", "paimai/jinbi4.gui.xml", LookKind::Touch, "(main root)",
     "The coin exchange switches off the main roots of its market and own-offers pages only; the publishing "
     "pop-up over them is loaded, hidden and shown with its top node as its layout has it, so that layout "
     "decides whether taps beside the pop-up reach the page beneath."},
    {"CoinExchange", "paimai/jinbi4.gui.xml", LookKind::Touch, "djjs, tanchu",
     "The coin publishing pop-up refills \"djjs\" with the rate line and is shown and hidden whole; neither "
     "\"djjs\" nor the frame \"tanchu\" gets a touch step."},
    {"ComposeEquip", "wupin/ui_wupin_tan.gui.xml", LookKind::Touch, "kuang",
     "The compose material dialog answers a touch on a cell as \"xia1\" and gives the frame \"kuang\" that a "
     "cell holds no touch of its own: where the layout lets that frame take touches, it takes the cell's."},
    {"ComposeEquip", "wupin/ui_wupin_tan.gui.xml", LookKind::Scrolls, "xia",
     "The compose material dialog sets its candidate cells side by side in the view of \"xia\" and gives "
     "that pane no direction to scroll in."},
    {"CouponWarning", "jiayuan/liquantixing.gui.xml", LookKind::Touch, "window",
     "The coupon reminder answers its close and its five ways to coupons; its window has no touch step."},
    {"CouponWarning", "jiayuan/liquantixing.gui.xml", LookKind::Touch, "(main root)",
     "The coupon reminder, a component of the window's size, holds the touches beside it itself and sets "
     "nothing on its layout's top node."},
    {"DailyNotic", "huodong/ui_gonggao.gui.xml", LookKind::Touch, "window",
     "The notice board answers its \"close\" and puts the billboard into \"gundong\"; its frame \"window\" "
     "is given no touch by the board."},
    {"DailyNotic", "huodong/ui_gonggao.gui.xml", LookKind::Touch, "(main root)",
     "The notice board takes the window's touches itself as a page of its own and sets nothing on its "
     "layout's top node, whose touch is the layout's."},
    {"DailyNotic", "huodong/ui_gonggao.gui.xml", LookKind::Scrolls, "gundong",
     "The notice board turns sideways scrolling of \"gundong\" off; whether the pane scrolls up and down is "
     "its layout's."},
    {"DailyTaskDetail", "richangrenwu/ui_richang_tanchu.gui.xml", LookKind::Touch, "task3, task6, window",
     "The card's detail writes the goal on \"task3\" and centres the reward's icon on \"task6\"; it sets "
     "the touch of neither, nor of its window."},
    {"DailyTaskUI", "richangrenwu/ui_richang_kuang.gui.xml", LookKind::Touch,
     "baoxiangtu, baoxiangtu1, baoxiangtu2, baoxiangzi, baoxiangzi1, baoxiangzi2, bt0, bt1, bt2, bt3, bt4, "
     "bt5, bt6, bt7, bt8, neirong, neirong1, window",
     "The daily board tells the cards' buttons apart by their names and fills the chests and the card "
     "slots; it sets no touch on any of them, nor on its window."},
    {"DailyTaskUI", "richangrenwu/ui_richang_kuang.gui.xml", LookKind::Touch, "(main root)",
     "The daily board opens as a page of its own that takes the window's touches; it sets nothing on its "
     "layout's main root."},
    {"ETDrug", "shilian/ui_shilian1.gui.xml", LookKind::Shown, "ts2",
     "The trial shop shows one tab's hint for its tab; the other keeps the layout's look.",
     "EndlessTrialShop"},
    {"ETDrug", "shilian/ui_shilian1.gui.xml", LookKind::Scrolls, "nrk",
     "A trial shop tab switches off only the sideways movement of its pane \"nrk\"; how the pane moves up "
     "and down is the layout's.",
     "EndlessTrialShop"},
    {"ETDrug", "shilian/ui_shilian1.gui.xml", LookKind::Touch, "0",
     "A trial shop row's canvas \"0\" gets its item picture added at z-order 2 and no touch step; the tab "
     "switches off only its main root and \"totalcontainers\".",
     "EndlessTrialShop"},
    {"EndLessJoin", "shilian/ui_shilian4.gui.xml", LookKind::Touch, "window",
     "The endless trial's join dialog fills its two figures and answers its two ways in; the window around "
     "them is none of its steps."},
    {"EndLessJoin", "shilian/ui_shilian4.gui.xml", LookKind::Touch, "(main root)",
     "The endless trial's join dialog sets no touch on the top node of its layout; as a page of its own it "
     "takes the touches beside its buttons."},
    {"EndlessTrialResult", "shilian/ui_shilian2.gui.xml", LookKind::Touch, "window",
     "The endless trial's result fills its four figures and answers its leave button; the window around them "
     "is none of its steps."},
    {"EndlessTrialResult", "shilian/ui_shilian2.gui.xml", LookKind::Touch, "(main root)",
     "The endless trial's result sets no touch on the top node of its layout; as a page of its own it takes "
     "the touches beside its figures."},
    {"EndlessTrialShop", "shilian/ui_shiliankuang.gui.xml", LookKind::Touch, "window",
     "The trial shop's frame switches its tabs and sets no touch on the window that holds them."},
    {"EndlessTrialShop", "shilian/ui_shiliankuang.gui.xml", LookKind::Touch, "(main root)",
     "The trial shop's frame sets no touch on the top node of its layout; as a frame of its own it takes the "
     "touches beside its tabs."},
    {"EnterName", "liaotian/ui_liaotian_tanchu1.gui.xml", LookKind::Touch, "totalcontainers",
     "The private name entry closes on a tap of its cover where the layout lets the cover take it; its "
     "steps do not switch the cover on."},
    {"EnterName", "liaotian/ui_liaotian_tanchu1.gui.xml", LookKind::Touch, "mingzikuang",
     "The name entry fills its name box and answers \"queding\" and \"xuanze\"; the box's touch gets no "
     "step."},
    {"EnterName", "liaotian/ui_liaotian_tanchu1.gui.xml", LookKind::Touch, "(main root)",
     "The name entry loads its layout and listens to it; no step of it names its main root, and it opens "
     "as a page of its own."},
    {"EquipChangeUi", "paimai/paimai_yindao.gui.xml", LookKind::Touch, "1, 2, 3, 5, window",
     "The better-equipment notice adds an item slot to each of the canvases \"1\" to \"5\" that a record "
     "fills, and sets no touch on them nor on \"window\"."},
    {"EquipChangeUi", "paimai/paimai_yindao.gui.xml", LookKind::Touch, "4",
     "The better-equipment notice opens the fourth record's detail on a tap of \"4\" and gives that slot "
     "canvas no touch of its own."},
    {"EquipChangeUi", "paimai/paimai_yindao.gui.xml", LookKind::Touch, "(main root)",
     "The better-equipment notice adds its surface and listens to it; no step of its opening reaches the "
     "layout's top node, whose touch stays the layout's."},
    {"FashionComp", "shizhuanghecheng/ui_shizhuanghecheng.gui.xml", LookKind::Scrolls, "knewhdgdt",
     "The fashion compose empties \"knewhdgdt\" of its copied items and lays new ones along it; none of its "
     "steps sets the pane's directions."},
    {"FashionComp", "shizhuanghecheng/ui_shizhuanghecheng.gui.xml", LookKind::Scrolls, "ewhdgdk",
     "The fashion compose lays the next fashion's other items along \"ewhdgdk\" and clears them again, but "
     "gives that pane no scrolling direction."},
    {"FashionComp", "shizhuanghecheng/ui_shizhuanghecheng.gui.xml", LookKind::Touch,
     "(main root), 1, 10, 11, 12, 2, 3, 4, 5, 6, 7, 8, 9, dkuang, jingyan, nk3, window, xnk, xnk1, zb, zb1, "
     "zb5, zb6",
     "The fashion compose answers taps on its material slots, \"dkuang\" and \"zb\", clips \"jingyan\" and "
     "fills the rest; it sets the touch of none of them nor of its layout's top node, and takes the window's "
     "touches as a page of its own."},
    {"FashionCompSelect", "shizhuanghecheng/ui_shizhuanghecheng1.gui.xml", LookKind::Scrolls, "hd",
     "The fashion material choice adds its copied rows to the scroll view of \"hd\" and sets nothing on how "
     "that pane scrolls."},
    {"FashionCompSelect", "shizhuanghecheng/ui_shizhuanghecheng1.gui.xml", LookKind::Touch, "window",
     "The fashion material choice makes each row's \"button1\" untouchable and answers \"an\" and \"1\"; its "
     "\"window\" gets no touch step."},
    {"FashionTip", "shizhuanghecheng/ui_shizhuanghecheng2.gui.xml", LookKind::Touch, "window",
     "The fashion compose tip fills its icon canvas \"2\" and closes on \"b1\"; the tip's \"window\" is "
     "named by none of its steps.",
     "FashionTip"},
    {"FastShow", "kuang/ui_kuaijieshezhi.gui.xml", LookKind::Touch, "jinengkuaijie",
     "The shortcut setting screen switches off only the canvas \"bukechumo\" and makes its six slot buttons "
     "drop targets; it names no touch step for their canvas \"jinengkuaijie\"."},
    {"FastShow", "kuang/ui_kuaijieshezhi.gui.xml", LookKind::Touch, "(main root)",
     "The shortcut setting screen holds the window's touches itself and adds the pad's layout as it stands; "
     "none of its steps reaches that layout's top node."},
    {"FirstRank", "huodong/ui_lizheng.gui.xml", LookKind::Scrolls, "right",
     "The race turns \"right\" to a page sideways by its page buttons and sets its snapping, drag distance, "
     "page-turn options and elasticity, but gives the view no scroll direction."},
    {"FirstRank", "huodong/ui_lizheng.gui.xml", LookKind::Touch, "step1, step2, step3, step4, step5",
     "The race puts a figure into each step's canvas and gives the canvas no touch step."},
    {"FirstRank", "huodong/ui_lizheng.gui.xml", LookKind::Touch, "nk1, window",
     "The race checks the page's toggle inside \"nk1\" and switches off only its main root, \"total\" and "
     "\"waikuang\"; the marks' canvas and the window take no touch step."},
    {"FirstRankAward", "huodong/ui_reward_tanchu.gui.xml", LookKind::Touch,
     "reward1, reward2, reward3, window",
     "The rewards put an item into each reward canvas and open its detail when it is tapped, but give the "
     "canvases and the window no touch flag: only their main root is switched off."},
    {"FirstRecharge", "chongzhi/ui_shouchong.gui.xml", LookKind::Touch, "1, totalcontainers, window",
     "The first-recharge screen's pictures and texts are fixed in its layout; it adds effects and the "
     "offer's time and sets no touch on the canvases \"1\", \"totalcontainers\" or the window."},
    {"FirstRecharge", "chongzhi/ui_shouchong.gui.xml", LookKind::Touch, "(main root)",
     "The first-recharge screen is modal by its own interception of the window's touches and adds its layout "
     "at z-order 0 with no touch step on the main root."},
    {"FoeListUI", "shejiao/ui_chouren.gui.xml", LookKind::Scrolls, "nrk",
     "The enemy list, in the blacklist's place, runs its rows down its own pane and leaves that pane's "
     "scroll directions as laid out."},
    {"FoeNameInput", "cdkey/ui_cdkey1.gui.xml", LookKind::Touch, "totalcontainers",
     "A tap on the cover around the add-an-enemy box closes it; the cover's touch stays as the layout has "
     "it."},
    {"FoeNameInput", "cdkey/ui_cdkey1.gui.xml", LookKind::Touch, "window",
     "The add-an-enemy box takes taps on its confirm button, input and close only; its window gets no touch "
     "step."},
    {"FoeNameInput", "cdkey/ui_cdkey1.gui.xml", LookKind::Touch, "(main root)",
     "While the add-an-enemy box is open it holds the window's touches itself; its main root keeps the "
     "layout's touch."},
    {"FriendListUI", "shejiao/ui_haoyou.gui.xml", LookKind::Scrolls, "nrk",
     "The friend list or blacklist runs its rows down the pane in the reply's order and pages it with "
     "\"bt1\" and \"bt2\"; the pane's scroll directions stay as laid out."},
    {"FriendListUI", "shejiao/ui_haoyou.gui.xml", LookKind::Touch, "13, 9, expimage, jingyan",
     "A friend row's parts are filled; the row's button takes its touch, and theirs is the layout's."},
    {"FriendNameInput", "cdkey/ui_cdkey1.gui.xml", LookKind::Touch, "totalcontainers",
     "A tap on the cover around the add-a-friend box closes the box; the box leaves the cover's touch as "
     "laid out."},
    {"FriendNameInput", "cdkey/ui_cdkey1.gui.xml", LookKind::Touch, "window",
     "The add-a-friend box answers its confirm button, input and close, and gives the window behind them no "
     "touch step."},
    {"FriendNameInput", "cdkey/ui_cdkey1.gui.xml", LookKind::Touch, "(main root)",
     "The add-a-friend box holds the whole window's touches while it is open, so its main root keeps its "
     "laid-out touch."},
    {"FullMap", "map/ui_ditu1.gui.xml", LookKind::Touch, "map, vale_marker, window",
     "The world layout of the full map keeps \"map\" to hold the player's marker at z 10 and hides \"but\" "
     "and \"but1\"; it sets no touch on \"map\", on the region marker \"vale_marker\" or on \"window\".",
     "WorldMapManager"},
    {"FullMap", "map/ui_ditu1.gui.xml", LookKind::Touch, "(main root)",
     "The full map sizes itself to the window and adds the world layout as it stands; its steps never reach "
     "that layout's top node, so its touch is the layout's.",
     "WorldMapManager"},
    {"FunctionMenu", "liaotian/ui_liaotian_tanchu.gui.xml", LookKind::Scrolls, "gun",
     "The interaction menu clips \"gun\", sizes it to its frame and lays its entries down it, so that a long "
     "list scrolls; it sets neither of the pane's directions."},
    {"FunctionMenu", "liaotian/ui_liaotian_tanchu.gui.xml", LookKind::Touch, "totalcontainers",
     "The interaction menu closes on a tap of its full-screen container \"totalcontainers\", outside the "
     "list; whether that container takes touches at all is its layout's."},
    {"FunctionMenu", "liaotian/ui_liaotian_tanchu.gui.xml", LookKind::Touch, "xian",
     "The interaction menu hides the separator \"xian\" of its last entry and gives none of the separators a "
     "touch step."},
    {"FunctionMenu", "liaotian/ui_liaotian_tanchu.gui.xml", LookKind::Touch, "kuang1",
     "The interaction menu copies its entries from \"kuang1\" and tags each entry's \"pindao\"; the template "
     "canvas's own touch has no step."},
    {"FunctionMenu", "liaotian/ui_liaotian_tanchu.gui.xml", LookKind::Touch, "(main root)",
     "The interaction menu takes the window's touches as a pop-up of its own and anchors and places "
     "\"kuang\"; the layout's top node is none of its steps."},
    {"FunctionMenu", "liaotian/ui_liaotian_tanchu.gui.xml", LookKind::Touch, "kuang",
     "The interaction menu places and sizes its frame and lets touches outside it close the menu."},
    {"GetRewardMainUI", "lingjiang/ui_lingjiang_kuang.gui.xml", LookKind::Touch, "uimenulist, window",
     "The reward hub finds its four tab toggles and hangs the sign-in badge on one; the tab bar "
     "\"uimenulist\" that holds them and the window get no touch step."},
    {"GetRewardMainUI", "lingjiang/ui_lingjiang_kuang.gui.xml", LookKind::Touch, "(main root)",
     "The reward hub is modal over the whole window by its own interception, and its opening gives the "
     "layout's main root no touch step; the tab pages inside switch their own main roots off."},
    {"HomeLand", "jiayuan/ui_jiayuan.gui.xml", LookKind::Touch, "window",
     "The homeland hub answers its building canvases and \"close\" and hangs badges on the holders; its "
     "\"window\" is named by no step of the hub."},
    {"HomeLand", "jiayuan/ui_jiayuan.gui.xml", LookKind::Touch, "(main root)",
     "The homeland hub adds its layout, blackens its back on a bare view and hides the world, and gives the "
     "layout's top node no touch step."},
    {"HomeLand", "jiayuan/ui_jiayuan.gui.xml", LookKind::Touch, "zpjb, zyjb, yldjb, myztjb, dtjb",
     "The homeland hub puts its badges into their holders, which keep the layout's touch."},
    {"Intimacy", "shejiao/ui_qinmidushuoming.gui.xml", LookKind::Touch, "window",
     "The intimacy explanation is a text with a close button; its window keeps the touch it is laid out "
     "with."},
    {"Intimacy", "shejiao/ui_qinmidushuoming.gui.xml", LookKind::Touch, "(main root)",
     "The intimacy explanation opens over the friend list as a page of its own that holds the window's "
     "touches, so its main root keeps its laid-out touch."},
    {"IntimacyToolsUsed", "wupin/ui_qinmidu.gui.xml", LookKind::Touch, "d1, window",
     "The intimacy window puts the item's cell into \"d1\" and takes its taps on the count, friend, use and "
     "close buttons; the cell's place and the window keep their laid-out touch."},
    {"ItemChange", "hecheng/ui_bianhuan.gui.xml", LookKind::Touch, "baoshi1, baoshi2, baoshi3, baoshi4",
     "The transformation opens the picker or a gem's detail from taps on its four gem slots; it switches off "
     "only the main root and \"totalcontainers\", never these slots."},
    {"ItemComp", "hecheng/ui_hecheng.gui.xml", LookKind::Touch,
     "(main root), baoshi1, baoshi2, baoshi3, window",
     "The gem compose takes every touch of the window itself and opens the product's, the gem's or the "
     "second "
     "material's detail from its three slots; it switches the touch of none of them, nor of its frame or its "
     "main root."},
    {"ItemComp", "hecheng/ui_hecheng.gui.xml", LookKind::Shown, "none",
     "The gem compose shows \"none\" for a compose that needs no second material; for one that needs one, "
     "it leaves the picture as the layout has it."},
    {"ItemDetail", "wupin/ui_wupin.gui.xml", LookKind::Scrolls, "hd1",
     "The detail turns the suit pager's sideways scrolling on or off for an item of a suit only; for any "
     "other item, as the road's, it leaves the pager's directions to the layout."},
    {"ItemDetail", "wupin/ui_wupin.gui.xml", LookKind::Shown, "tz, hd1, tz11, tz22, but111, but222",
     "The detail shows its suit panel, with its pager and page buttons, beside an item of a suit; for any "
     "other item, as the road's, it leaves the panel as the layout has it."},
    {"ItemDetail", "wupin/ui_wupin.gui.xml", LookKind::Touch, "but111, but222",
     "Beside an item that is of no suit, as the road's, the detail leaves the suit panel's page buttons, and "
     "what they take of the taps, as the layout has them."},
    {"ItemDetail", "wupin/ui_wupin.gui.xml", LookKind::Touch,
     "(main root), totalcontainers, tz, tz1, tz11, tz22",
     "The detail's description and suit panels answer taps where the layout gives them touches."},
    {"ItemExchange", "hecheng/ui_duihuan.gui.xml", LookKind::Touch, "baoshi1, baoshi2",
     "The exchange opens the source gem's detail and the target picker from taps on its two slots; it "
     "switches off only the main root and \"totalcontainers\", never these slots."},
    {"ItemExchangeGemSelect", "zhuanyuan/ui_zhuangyuan2.gui.xml", LookKind::Scrolls, "zz",
     "The target picker lets the cells of \"zz\" take touches and lays them left to right; the pane's "
     "direction is not set."},
    {"ItemExchangeGemSelect", "zhuanyuan/ui_zhuangyuan2.gui.xml", LookKind::Touch, "fw",
     "The target picker only moves the frame \"fw\" right and to half the window's height; its touch "
     "is not set."},
    {"ItemGemSelect", "zhuanyuan/ui_zhuangyuan2.gui.xml", LookKind::Scrolls, "zz",
     "The option picker fills \"zz\" with one cell per option, whose children take touches; the "
     "strip's scroll direction is never named."},
    {"ItemGemSelect", "zhuanyuan/ui_zhuangyuan2.gui.xml", LookKind::Touch, "fw",
     "The option picker shifts \"fw\" 100 to the right and centres it in height, and gives it no "
     "touch of its own."},
    {"ItemLettering", "wupin/ui_zhuangbeikezi.gui.xml", LookKind::Touch, "window",
     "The engraving names its piece's slot and name, the input, its hint and two buttons, never the frame "
     "\"window\" around them."},
    {"ItemLettering", "wupin/ui_zhuangbeikezi.gui.xml", LookKind::Touch, "equipname",
     "The engraving fills the piece's slot \"equipname\" and opens the piece's detail from it, and sets "
     "nothing of its touch."},
    {"ItemLettering", "wupin/ui_zhuangbeikezi.gui.xml", LookKind::Touch, "(main root)",
     "The engraving adds its layout's main root as it comes and sets nothing of its touch; the screen stands "
     "modal and takes the touches beside its components."},
    {"ItemListUI", "beibao/ui_libaotanchu.gui.xml", LookKind::Touch, "1, 2, 3, 4, 5, 6, 7, 8, window",
     "The gift-pack pop-up puts an item slot into each numbered canvas and answers taps on the slots, which "
     "are its action listener's; the canvases' and the window's own touch it leaves as loaded."},
    {"ItemListUI", "beibao/ui_libaotanchu.gui.xml", LookKind::Touch, "(main root)",
     "The gift-pack pop-up opens over the game menu's screens and only loads its layout; no step of it sets "
     "the main root's touch."},
    {"ItemMenuUI", "qianghua/ui_qianghuawaikuang.gui.xml", LookKind::Touch, "uimenulist, window",
     "The forge frame answers only its four tab buttons and \"close\"; the list and window that hold them "
     "are drawn as loaded."},
    {"ItemMenuUI", "qianghua/ui_qianghuawaikuang.gui.xml", LookKind::Touch, "(main root)",
     "The forge frame adds its layout under itself and listens to the tabs; it sets no touch on the "
     "layout's top node, which the tab page's layout lies over."},
    {"ItemPunched", "qianghua/ui_dakong1.gui.xml", LookKind::Touch, "eq1, eq2, eq3, eq4, materialposition ",
     "The socket tab tags the four sockets and hangs their locks and gems in them, and shows or hides the "
     "material's frame; it sets the touch of none of them."},
    {"ItemPunched", "qianghua/ui_dakong1.gui.xml", LookKind::Shown, "mkts",
     "The socket tab shows \"mkts\" in place of the material's frame once all four sockets are punched; "
     "before that it leaves it as the layout has it."},
    {"ItemPunched", "qianghua/ui_dakong1.gui.xml", LookKind::Touch, "dj, equipname",
     "The socket tab opens the material's or the item's detail from a tap on these slots, which keep the "
     "touch they load with."},
    {"ItemRefining", "qianghua/ui_qianghua.gui.xml", LookKind::Touch,
     "dj0, dj1, dj2, expimage, jingyan, xys, zb",
     "The refining tab switches off only its top node and \"totalcontainers\"; it opens details from taps "
     "on the item, material and stone slots and hangs the lucky bar in \"expimage\", setting none of "
     "these canvases' touch."},
    {"ItemSet", "qianghua/ui_xiangqian1.gui.xml", LookKind::Scrolls, "wk",
     "The gem setting's bag of gems is the bag panel's grid, whose pane \"wk\" the panel gives its page "
     "alignment, move threshold and page turns; which ways it scrolls is the layout's."},
    {"ItemSet", "qianghua/ui_xiangqian1.gui.xml", LookKind::Touch,
     "1, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 2, 20, 3, 4, 5, 6, 7, 8, 9, eq1, eq2, eq3, eq4, "
     "eq5, eq6, eq7, eq8, equipmentposition, equipname, nk1, packsack, uilistbaseitem1, uilistbaseitem2, "
     "uilistbaseitem3",
     "The gem setting switches on only \"dakuang\" and lets \"equipmentposition\" take drops without "
     "touching its flag; the sockets, the item's slot and the bag panel's numbered cells and lists it fills "
     "and answers as loaded."},
    {"ItemSet", "qianghua/ui_xiangqian1.gui.xml", LookKind::Touch, "dakuang",
     "The gem setting switches on \"dakuang\", which lies under the sockets, the item's slot and the drop "
     "area: where the layout gives those no touch of their own, a tap on them reaches \"dakuang\" instead."},
    {"ItemSet", "qianghua/ui_xiangqian1.gui.xml", LookKind::Touch, "uilistbaseitem0",
     "The gem setting's bag panel fills its first page \"uilistbaseitem0\" with the gem cells; neither the "
     "tab nor the panel sets that page's touch."},
    {"ItemWake", "qianghua/ui_juexing.gui.xml", LookKind::Scrolls, "nk42, nk52",
     "The awakening empties its two content panels, scrolls them back to their top and fills them, and "
     "gives no direction they scroll in."},
    {"ItemWake", "qianghua/ui_juexing.gui.xml", LookKind::Shown, "nk211, nk221, nk231, nk241",
     "The awakening shows the present direction's marker and hides the others only at the highest state; "
     "the blade beneath the set pop-up is below it, and there the markers stand as the layout has them.",
     "ItemWakeDetail"},
    {"ItemWake", "qianghua/ui_juexing.gui.xml", LookKind::Touch, "nk2",
     "The awakening makes the toggles inside \"nk2\" one group, and sets no touch on the canvas that holds "
     "them."},
    {"ItemWake", "qianghua/ui_juexing.gui.xml", LookKind::Touch, "dj0, zb",
     "The awakening opens the item's detail from \"zb\" and the first material's from \"dj0\", and switches "
     "the touch of neither canvas."},
    {"ItemWake", "qianghua/ui_juexing.gui.xml", LookKind::Touch, "dj1",
     "The awakening opens the second material's detail from \"dj1\" while the picked direction has one, and "
     "leaves that slot's touch as the layout gives it."},
    {"ItemWakeDetail", "wupin/ui_wupin1.gui.xml", LookKind::Touch, "window",
     "The awakening set pop-up names only its panel \"tz\" and its button \"close\"; the frame \"window\" "
     "keeps the touch of its layout."},
    {"ItemWakeDetail", "wupin/ui_wupin1.gui.xml", LookKind::Touch, "tz",
     "The awakening set pop-up sizes \"tz\", centres it on the screen's height and puts its list inside, "
     "and never sets the panel's own touch."},
    {"ItemWakeDetail", "wupin/ui_wupin1.gui.xml", LookKind::Touch, "(main root)",
     "The awakening set pop-up adds its layout's main root as it comes and sets nothing of its touch; the "
     "pop-up stands modal over the forge and takes the touches beside its panel."},
    {"JiangliUI", "lingjiang/ui_jiangli.gui.xml", LookKind::Scrolls, "kuang, kuang2",
     "The reward board takes the category list \"kuang\" and the entry list \"kuang2\" for its rows and "
     "scrolls the entries back to their top; no step sets either pane's directions."},
    {"JiangliUI", "lingjiang/ui_jiangli.gui.xml", LookKind::Touch, "3, nk1",
     "The reward board opens the detail of an entry's reward canvas \"3\" when tapped and copies the "
     "category template \"nk1\"; it sets the touch of neither, only that of the claim button."},
    {"JiangliUI", "lingjiang/ui_jiangli.gui.xml", LookKind::Touch, "jingyan, nk22, txt1",
     "The reward board shows the progress frame \"nk22\", sizes the bar inside \"jingyan\" and puts the "
     "description into \"txt1\"; none of them gets a touch step."},
    {"KillPopup", "fuben/ui_fuhuo.gui.xml", LookKind::Touch, "biankuang, shade, window",
     "The revive pop-up's border, shade and window are the layout's look: it fills its labels and buttons "
     "only."},
    {"KillPopup", "fuben/ui_fuhuo.gui.xml", LookKind::Touch, "(main root)",
     "The revive pop-up is modal of itself; its building shows the countdown, the price and the diamonds and "
     "gives the layout's main root no touch step."},
    {"LBBattle", "paihangbang/ui_paihangbang4.gui.xml", LookKind::Scrolls, "nrk, nrk1",
     "The battle-score page switches off the horizontal scrolling of both its boards and, unlike the "
     "arena page, leaves their vertical scrolling as the layout sets it."},
    {"LBCapable", "paihangbang/ui_paihangbang.gui.xml", LookKind::Scrolls, "nrk",
     "The power page switches off the horizontal scrolling of \"nrk\" so that its rows scroll only up "
     "and down; its vertical scrolling is the layout's."},
    {"LBLegion", "paihangbang/ui_paihangbang1.gui.xml", LookKind::Scrolls, "nrk",
     "The guild page turns the sideways scrolling of its list of guilds off and gives the up-and-down "
     "scrolling no step of its own."},
    {"LBPvpMatch", "paihangbang/ui_paihangbang4.gui.xml", LookKind::Scrolls, "nrk1",
     "The arena page switches off the second board's horizontal scrolling at once and sets its "
     "vertical scrolling only when that board's own reply comes, which this road never asks for; until "
     "then \"nrk1\" scrolls up and down as the layout has it."},
    {"LBRiding", "paihangbang/ui_paihangbang2.gui.xml", LookKind::Scrolls, "nrk",
     "The mount page switches off only the horizontal scrolling of its list of mounts in \"nrk\"; up "
     "and down it scrolls as the layout has it."},
    {"LCheckSetting", "juntuan/ui_juntuan_she.gui.xml", LookKind::Touch, "window",
     "The application settings set their three switches and make their two value labels touchable; they "
     "give the window no step."},
    {"LCheckSetting", "juntuan/ui_juntuan_she.gui.xml", LookKind::Touch, "(main root)",
     "The application settings hold the touches beside them and leave their main root's touch as the layout "
     "has it."},
    {"LeaderBoardContainer", "paihangbang/ui_paihangbang_kuang.gui.xml", LookKind::Touch, "window",
     "The leader boards frame lays its pages over the window and checks its tabs; it gives the window "
     "itself no touch step."},
    {"LeaderBoardContainer", "paihangbang/ui_paihangbang_kuang.gui.xml", LookKind::Touch, "(main root)",
     "The leader boards are made modal over the whole window by the frame itself, which so catches the "
     "touches beside its tabs; its building sets nothing on the top node of its layout."},
    {"LegionAddContribute", "juntuan/ui_juntuan13.gui.xml", LookKind::Touch, "window",
     "The contribution panel acts on its three pick buttons and its contribute button, never on the window."},
    {"LegionAddContribute", "juntuan/ui_juntuan13.gui.xml", LookKind::Touch, "(main root)",
     "The contribution panel over the frame holds the touches beside it and never switches its main root."},
    {"LegionAddMember", "juntuan/ui_juntuan10.gui.xml", LookKind::Touch, "window",
     "The invitation page puts its name field into \"nrk\" and acts on \"yq\" and its close; the window "
     "takes "
     "no step."},
    {"LegionAddMember", "juntuan/ui_juntuan10.gui.xml", LookKind::Touch, "(main root)",
     "The invitation page over the member list holds the window's touches by its owner and sets no touch on "
     "its main root."},
    {"LegionAuth", "juntuan/ui_guanzhi.gui.xml", LookKind::Touch, "window",
     "The position dialog fills its four rows and acts on their picks; the window takes no step."},
    {"LegionAuth", "juntuan/ui_guanzhi.gui.xml", LookKind::Touch, "(main root)",
     "The position dialog holds the touches beside it; its main root keeps the touch that its layout gives."},
    {"LegionAuthority", "juntuan/ui_juntuan9.gui.xml", LookKind::Scrolls, "nrk",
     "The rights page switches its pane's horizontal scrolling off and gives its vertical scrolling no "
     "step."},
    {"LegionAuthority", "juntuan/ui_juntuan9.gui.xml", LookKind::Touch, "window",
     "The rights page fills its pane with the three groups of rights and acts on its close alone; the window "
     "takes no step."},
    {"LegionAuthority", "juntuan/ui_juntuan9.gui.xml", LookKind::Touch, "(main root)",
     "The rights page over the member list holds the window's touches by its owner and leaves its main "
     "root's touch to the layout."},
    {"LegionBattleInfo", "juntuan/ui_juntuanzhan.gui.xml", LookKind::Touch, "window",
     "The battle panel fills its figures and results and acts on its buttons, not on the window."},
    {"LegionBattleInfo", "juntuan/ui_juntuanzhan.gui.xml", LookKind::Touch, "(main root)",
     "The battle panel gives the world its backdrop and holds the touches, and sets nothing on its main "
     "root."},
    {"LegionBattleLBContainer", "juntuan/ui_juntuanpaihangbang_kuang.gui.xml", LookKind::Touch, "(main root)",
     "The guild battle's rankings window sets no touch flag of its own when it opens: only its pages switch "
     "their main root off."},
    {"LegionBattleLBContainer", "juntuan/ui_juntuanpaihangbang_kuang.gui.xml", LookKind::Touch, "window",
     "The battle rankings' window acts on its two tabs and its close button; the window component has no "
     "step."},
    {"LegionBattleLeaderBoard", "juntuan/ui_juntuanpaihangbang1.gui.xml", LookKind::Scrolls, "nrk",
     "A battle ranking page switches the horizontal scrolling of its rows' pane off and gives the vertical "
     "no step.",
     "LegionBattleLBContainer"},
    {"LegionBattleNpc", "shangdian/ui_npc.gui.xml", LookKind::Scrolls, "gongneng",
     "The battle NPC's dialog fills its three choices' pane and leaves its directions, the statue's flowers "
     "and the PvP parts as the layout has them.",
     "LegionBattleInfo"},
    {"LegionBattleNpc", "shangdian/ui_npc.gui.xml", LookKind::Shown,
     "xianhua, x2, x4, pvpneirong, p1, p2, p4, p6, p7",
     "The battle NPC's dialog shows its name, figure and three choices; the statue's flowers and the PvP "
     "parts keep the layout's visibility.",
     "LegionBattleInfo"},
    {"LegionBattleNpc", "shangdian/ui_npc.gui.xml", LookKind::Touch, "b2",
     "The battle NPC's dialog puts each choice row's marker picture, flipped upright, into its canvas \"b2\" "
     "and sets no touch on it; the row and its \"question\" button take the touches.",
     "LegionBattleInfo"},
    {"LegionBattleNpc", "shangdian/ui_npc.gui.xml", LookKind::Touch, "neirong, pvpneirong, window, xianhua",
     "The battle NPC's dialog acts on its choice rows only; the text, flower and PvP canvases and the window "
     "have no step.",
     "LegionBattleInfo"},
    {"LegionBattleNpc", "shangdian/ui_npc.gui.xml", LookKind::Touch, "(main root)",
     "The battle NPC's dialog holds the touches beside it over the world and sets no touch on its main root.",
     "LegionBattleInfo"},
    {"LegionBattleResult", "juntuan/ui_juntuanzhan_js.gui.xml", LookKind::Touch, "window",
     "The battle result shows its five values and acts on its leave button; the window takes no step."},
    {"LegionBattleResult", "juntuan/ui_juntuanzhan_js.gui.xml", LookKind::Touch, "(main root)",
     "The battle result holds the touches over the battle's field and never touches its main root's flag."},
    {"LegionCheck", "juntuan/ui_juntuan7.gui.xml", LookKind::Scrolls, "nrk",
     "The applications switch their pane's horizontal scrolling off and give its vertical scrolling no step.",
     "LCheckSetting"},
    {"LegionCheck", "juntuan/ui_juntuan7.gui.xml", LookKind::Touch, "window",
     "The applications act on each row's approve button, on approving or refusing them all and on their "
     "settings, not on the window.",
     "LCheckSetting"},
    {"LegionCheck", "juntuan/ui_juntuan7.gui.xml", LookKind::Touch, "(main root)",
     "The applications over the member list hold the touches beside them; their main root keeps its layout's "
     "touch.",
     "LCheckSetting"},
    {"LegionCreate", "juntuan/ui_juntuan4.gui.xml", LookKind::Touch, "window",
     "The founding page takes the name in its input and acts on its found button; the window takes no step."},
    {"LegionCreate", "juntuan/ui_juntuan4.gui.xml", LookKind::Touch, "(main root)",
     "The founding page intercepts the whole window and sets no touch on its main root."},
    {"LegionDeclaration", "juntuan/ui_juntuan5.gui.xml", LookKind::Shown, "srwz",
     "The declaration switches off its unused input and leaves its look to the layout."},
    {"LegionDeclaration", "juntuan/ui_juntuan5.gui.xml", LookKind::Touch, "window",
     "The declaration acts on its save and close buttons; the window has no step of its own."},
    {"LegionDeclaration", "juntuan/ui_juntuan5.gui.xml", LookKind::Touch, "srwz",
     "The declaration switches off the field of its unused input; the input's own touch it leaves to the "
     "layout."},
    {"LegionDeclaration", "juntuan/ui_juntuan5.gui.xml", LookKind::Touch, "nrk",
     "The declaration's text area and counter are added to this canvas, whose own touch it never sets."},
    {"LegionDeclaration", "juntuan/ui_juntuan5.gui.xml", LookKind::Touch, "(main root)",
     "The declaration intercepts the whole window and leaves its main root's touch to the layout."},
    {"LegionDiy", "juntuan/ui_guanzhi_diy.gui.xml", LookKind::Touch, "window",
     "The title editor takes the five titles in its inputs and acts on its save button; the window takes no "
     "step."},
    {"LegionDiy", "juntuan/ui_guanzhi_diy.gui.xml", LookKind::Touch, "(main root)",
     "The title editor over the rights page holds the touches beside it and gives its main root no touch "
     "step."},
    {"LegionGetInfo", "juntuan/ui_juntuan6.gui.xml", LookKind::Touch, "window",
     "The guild frame acts on its tabs, its save, shop, contribute and close buttons; the window has no "
     "step."},
    {"LegionGetInfo", "juntuan/ui_juntuan6.gui.xml", LookKind::Touch, "nk, nrk",
     "The record's panels are shown and hidden with the tabs; their touch is the layout's."},
    {"LegionGetInfo", "juntuan/ui_juntuan6.gui.xml", LookKind::Touch, "(main root)",
     "The guild frame covers the world and holds the touches, and switches its main root neither on nor "
     "off."},
    {"LegionJoin", "juntuan/ui_juntuan3.gui.xml", LookKind::Touch, "window",
     "The guild's details act on their join and close buttons; the window takes no step."},
    {"LegionJoin", "juntuan/ui_juntuan3.gui.xml", LookKind::Touch, "nrk",
     "The guild's declaration is shown in a text area added to this canvas, whose touch the details never "
     "set."},
    {"LegionJoin", "juntuan/ui_juntuan3.gui.xml", LookKind::Touch, "(main root)",
     "The guild's details over the list hold the touches beside them and leave their main root's touch to "
     "the layout."},
    {"LegionLog", "juntuan/ui_rizhi.gui.xml", LookKind::Scrolls, "nrk",
     "The guild log switches its pane's horizontal scrolling off and gives the vertical no step."},
    {"LegionLog", "juntuan/ui_rizhi.gui.xml", LookKind::Touch, "window",
     "The guild log acts on its close button only; the window takes no step."},
    {"LegionLog", "juntuan/ui_rizhi.gui.xml", LookKind::Touch, "(main root)",
     "The guild log over the frame holds the touches beside it and sets no touch on its main root."},
    {"LegionManor", "juntuan/ui_juntuan12.gui.xml", LookKind::Scrolls, "nrk",
     "The manor switches its buildings pane's horizontal scrolling off; the vertical is the layout's."},
    {"LegionManor", "juntuan/ui_juntuan12.gui.xml", LookKind::Touch, "1, 2",
     "A building row's picture and texts are added to these canvases, whose touch the manor never sets."},
    {"LegionMembers", "juntuan/ui_juntuan2.gui.xml", LookKind::Scrolls, "nrk",
     "The member list switches its pane's horizontal scrolling off and its vertical is the layout's."},
    {"LegionMembers", "juntuan/ui_juntuan2.gui.xml", LookKind::Touch, "biaoti, biaoti1, biaoti2",
     "The member list shows one of its three column headers at a time and sets their touch nowhere."},
    {"LegionMission", "juntuan/ui_juntuan14.gui.xml", LookKind::Scrolls, "libiao, liebiao1",
     "The guild missions place and fill the detail's canvases and keep the panes as they are."},
    {"LegionMission", "juntuan/ui_juntuan14.gui.xml", LookKind::Touch, "jl1, jl2",
     "The mission detail fills its reward canvases through the quest detail and never sets their touch."},
    {"LegionMission", "juntuan/ui_juntuan14.gui.xml", LookKind::Touch, "amounts, miaoshu1, neikuang",
     "The guild missions place and fill the detail's canvases and keep the panes as they are."},
    {"LegionNpcMenu", "shangdian/ui_npc.gui.xml", LookKind::Scrolls, "gongneng",
     "The guild NPC's menu fills its rows' pane and leaves its directions, the statue's flowers and the PvP "
     "parts as the layout has them.",
     "LegionCreate"},
    {"LegionNpcMenu", "shangdian/ui_npc.gui.xml", LookKind::Shown, "xianhua, pvpneirong, p7",
     "The guild NPC's menu shows its name, figure and rows; the statue's flowers and the PvP parts keep the "
     "layout's visibility.",
     "LegionCreate"},
    {"LegionNpcMenu", "shangdian/ui_npc.gui.xml", LookKind::Touch, "b2",
     "The guild NPC's dialog puts each entry's marker picture into its canvas \"b2\" and sets no touch on "
     "it; "
     "the entry and its button take the touches.",
     "LegionCreate"},
    {"LegionNpcMenu", "shangdian/ui_npc.gui.xml", LookKind::Touch, "neirong, pvpneirong, window, xianhua",
     "The guild NPC's menu acts on its rows only; the text, flower and PvP canvases and the window have no "
     "step.",
     "LegionCreate"},
    {"LegionNpcMenu", "shangdian/ui_npc.gui.xml", LookKind::Touch, "(main root)",
     "The guild NPC's menu holds the touches beside it over the world and sets no touch on its main root.",
     "LegionCreate"},
    {"LegionPower", "juntuan/ui_jquanxian.gui.xml", LookKind::Touch, "window",
     "The rights page shows the position titles and acts on its edit and close buttons; the window takes no "
     "step."},
    {"LegionPower", "juntuan/ui_jquanxian.gui.xml", LookKind::Touch, "(main root)",
     "The rights page over the frame holds the touches beside it; its main root keeps the layout's touch."},
    {"LegionQQSetting", "cdkey/ui_cdkey1.gui.xml", LookKind::Touch, "totalcontainers",
     "The chat-group setting takes its number in its input and sets no touch on this canvas, which the "
     "layout gives or not."},
    {"LegionQQSetting", "cdkey/ui_cdkey1.gui.xml", LookKind::Touch, "window",
     "The chat-group setting acts on its send and close buttons; the window takes no step."},
    {"LegionQQSetting", "cdkey/ui_cdkey1.gui.xml", LookKind::Touch, "(main root)",
     "The chat-group setting intercepts the whole window and leaves its main root's touch as the layout has "
     "it."},
    {"LegionSkills", "juntuan/ui_juntuan12.gui.xml", LookKind::Scrolls, "nrk",
     "The skills page switches its list's horizontal scrolling off; its vertical scrolling is the layout's."},
    {"LegionSkills", "juntuan/ui_juntuan12.gui.xml", LookKind::Touch, "1, 2",
     "A skill row's icon and texts are added to these canvases at z-order 2; the skills page never sets "
     "their touch."},
    {"LegionTable", "juntuan/ui_juntuan1.gui.xml", LookKind::Scrolls, "nrk",
     "The guild list switches its pane's horizontal scrolling off and pages its rows; the vertical is the "
     "layout's."},
    {"LegionTable", "juntuan/ui_juntuan1.gui.xml", LookKind::Touch, "window",
     "The guild list acts on its rows, its page entries, its two scroll buttons and its close button; the "
     "window takes no step."},
    {"LegionTable", "juntuan/ui_juntuan1.gui.xml", LookKind::Touch, "(main root)",
     "The guild list intercepts the whole window and gives its main root no touch step."},
    {"LegionTaxSetting", "juntuan/ui_shuilv.gui.xml", LookKind::Touch, "window",
     "The tax setting acts on its four level toggles and its send button; the window takes no step."},
    {"LegionTaxSetting", "juntuan/ui_shuilv.gui.xml", LookKind::Touch, "(main root)",
     "The tax setting intercepts the whole window and leaves its main root's touch to the layout."},
    {"LegionUndercityRankUI", "paihangbang/ui_phb_juntuanzudui.gui.xml", LookKind::Scrolls, "nrk",
     "The guild dungeon ranking fills the pane with its rows and looks at their top; it gives the pane no "
     "direction of its own."},
    {"LegionUndercityRankUI", "paihangbang/ui_phb_juntuanzudui.gui.xml", LookKind::Touch, "window",
     "The guild dungeon ranking names its heading, rows and own-rank line, never the window that frames "
     "them."},
    {"LegionUndercitySet", "fuben/ui_juntuanfubensheding.gui.xml", LookKind::Touch, "c1, c2, c3, window",
     "The guild dungeon settings show a choice's place only when the reply has that choice, and set the "
     "touch of none of them, nor of the window."},
    {"LegionUndercitySet", "fuben/ui_juntuanfubensheding.gui.xml", LookKind::Touch, "(main root)",
     "The guild dungeon settings set no touch on the top node of their layout: a touch beside the choices "
     "and the time goes where the layout lets it."},
    {"LimitAchieveUI", "huodong/ui_xianshi1.gui.xml", LookKind::Scrolls, "nrk",
     "The limited-time page lays its achievement rows into \"nrk\" from the template's place and gives the "
     "pane no scroll direction."},
    {"LimitAchieveUI", "huodong/ui_xianshi1.gui.xml", LookKind::Touch, "reward1, reward2",
     "The limited-time page opens the detail of a row's reward canvases \"reward1\" and \"reward2\" when "
     "tapped; it gives them no touch step."},
    {"LoginRewardUI", "lingjiang/ui_denglujiangli.gui.xml", LookKind::Scrolls, "k2",
     "The login reward turns the day list's horizontal scrolling off, as its opening gives, and leaves the "
     "vertical to the layout."},
    {"LoginRewardUI", "lingjiang/ui_denglujiangli.gui.xml", LookKind::Shown, "b2, b3, b4",
     "A copied login reward row shows a reward canvas for each of its day's items; the canvases beyond them "
     "keep the visibility that the row's layout gives."},
    {"LoginRewardUI", "lingjiang/ui_denglujiangli.gui.xml", LookKind::Shown,
     "13, 23, 32, 42, 43, 52, 53, 62, 63, 72, 73",
     "The login reward's strip shows the marks of the days reached and of today (on the road, \"12\", \"22\" "
     "and \"33\"), and takes back only those that it showed for an earlier list; the others keep the "
     "visibility that the layout gives."},
    {"LoginRewardUI", "lingjiang/ui_denglujiangli.gui.xml", LookKind::Shown, "l1, l2, l3, l4, l5, l6, l7",
     "A login reward row shows its own day's title and leaves the others as the layout has them."},
    {"LoginRewardUI", "lingjiang/ui_denglujiangli.gui.xml", LookKind::Touch, "b1, b2, b3, b4, window",
     "The login reward puts item cells into a row's reward canvases \"b1\" to \"b4\", whose taps are the "
     "cells' own; neither those canvases nor the window get a touch step."},
    {"LoginRewardUI", "lingjiang/ui_denglujiangli.gui.xml", LookKind::Touch, "(main root)",
     "The login reward takes the window's touches of itself and stays hidden until its list comes; no step "
     "of its opening sets the main root's touch."},
    {"MailInputUI", "shejiao/ui_youjianfa.gui.xml", LookKind::Scrolls, "wk",
     "The compose page's bag panel turns its grid's pages by the pane's paging and leaves the pane's scroll "
     "directions as laid out."},
    {"MailInputUI", "shejiao/ui_youjianfa.gui.xml", LookKind::Touch,
     "1, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 2, 20, 3, 4, 5, 6, 7, 8, 9, nk1, packsack, uilistbaseitem1, "
     "uilistbaseitem2, uilistbaseitem3, wup1, wup2",
     "The compose page's bag panel fills its cells and strip, and the two attachment places hold the cells "
     "the page puts there; the page gives none of them a touch step."},
    {"MailInputUI", "shejiao/ui_youjianfa.gui.xml", LookKind::Touch, "annex",
     "The letter's body field, put into \"annex\", takes its own touches; the canvas's touch is the "
     "layout's."},
    {"MailInputUI", "shejiao/ui_youjianfa.gui.xml", LookKind::Touch, "innerframe1",
     "The compose page lets its mail area accept the drops of attachment cells and leaves its touch as laid "
     "out."},
    {"MailInputUI", "shejiao/ui_youjianfa.gui.xml", LookKind::Touch, "uilistbaseitem0",
     "The first cell of the compose page's bag grid is filled by the bag panel, which leaves its canvas's "
     "touch as laid out."},
    {"MailListUI", "shejiao/ui_youjian_shou.gui.xml", LookKind::Scrolls, "nrk",
     "The inbox pages its mail through the list control on the pane and leaves the pane's scroll directions "
     "as laid out.",
     "MailInputUI"},
    {"MailListUI", "shejiao/ui_youjian_shou.gui.xml", LookKind::Touch, "fj1, fj2, innerframe2, xinjian0",
     "The inbox fills its attachment cells and body and gives them no touch step, so their taps reach it as "
     "laid out; it switches off the touch of each copy that it makes of its row template \"xinjian0\", so "
     "that the row takes the tap, and leaves the template itself as laid out.",
     "MailInputUI"},
    {"MailListUI", "shejiao/ui_youjian_shou.gui.xml", LookKind::Shown, "xinjian0",
     "The inbox shows each copy of its row template \"xinjian0\" and leaves the template itself as laid out.",
     "MailInputUI"},
    {"MailListUI", "shejiao/ui_youjian_shou.gui.xml", LookKind::Shown, "1, 3, 4",
     "The parts of the row template \"xinjian0\" show with the template, which the inbox leaves as laid "
     "out."},
    {"MailListUI", "shejiao/ui_youjian_shou.gui.xml", LookKind::Touch, "1",
     "Where the layout shows the row template \"xinjian0\" over the list, its toggle takes what the row "
     "beneath it would; the inbox gives the template no step."},
    {"MailListUI", "shejiao/ui_youjian_shou.gui.xml", LookKind::Touch, "nk2",
     "The mail list hides \"nk2\" and leaves its touch to the layout.", "MailInputUI"},
    {"MailListUI", "shejiao/ui_youjian_shou.gui.xml", LookKind::Touch, "3",
     "A mail row's canvas is filled, not switched off: over a layout whose canvas takes touches, it does.",
     "MailInputUI"},
    {"MailRepair", "kuang/ui_zhujiemian_naijiu.gui.xml", LookKind::Touch, "youjian",
     "The new-mail envelope bobs up and down: where it takes touches at one moment is its bobbing's.",
     "MainMenuUI"},
    {"MainMenuUI", "kuang/ui_zhucaidan.gui.xml", LookKind::Touch, "nk1, nk2",
     "The main function menu slides \"nk1\" down and \"nk2\" in from the left and switches off only its main "
     "root and \"totalcontainers\"; the two panels keep the layout's touch."},
    {"MainMenuUI", "ui_app/ui_zhucaidan.gui.xml", LookKind::Touch, "nk1, nk2",
     "The app-store edition's function menu moves its panels \"nk1\" and \"nk2\" in and out and gives "
     "neither a touch step.",
     "AppExtendUI"},
    {"ManorSeedSelect", "zhuanyuan/ui_zhuangyuan2.gui.xml", LookKind::Scrolls, "zz",
     "The seed selection lays its seeds side by side in \"zz\" and lets the pane's children take touches; it "
     "sets neither of the strip's scrolling directions."},
    {"ManorSeedSelect", "zhuanyuan/ui_zhuangyuan2.gui.xml", LookKind::Touch, "fw",
     "The seed selection answers only \"total\" and its seed slots; the frame \"fw\" is named by none of its "
     "steps."},
    {"ManorSeedSelect", "zhuanyuan/ui_zhuangyuan2.gui.xml", LookKind::Touch, "(main root)",
     "The seed selection intercepts the whole window's touches itself and leaves the touch of its layout's "
     "top node as the layout has it."},
    {"ManorUI", "zhuanyuan/ui_zhuangyuan1.gui.xml", LookKind::Shown, "f11",
     "The manor's friend rows show their help mark \"f11\" exactly when the friend's fields want water; the "
     "two page-turn rows, copies of the same row, leave theirs as the row has it."},
    {"ManorUI", "zhuanyuan/ui_zhuangyuan1.gui.xml", LookKind::Scrolls, "hygd",
     "The manor's friend list stops \"hygd\" moving on a page without friends and lets it move again on the "
     "next page with some; the pane's sideways direction has no step."},
    {"ManorUI", "zhuanyuan/ui_zhuangyuan1.gui.xml", LookKind::Touch,
     "1, 10, 2, 3, 4, 5, 6, 7, 8, 9, board, dh11, f1, gzztsk, hyhcsm, hykb, tutiao, zckb",
     "The manor screen clips \"tutiao\", hides \"f1\", shows its hint in \"hyhcsm\" and puts the finger hint "
     "on \"1\"; it sets the touch of none of these canvases."},
    {"ManorUI", "zhuanyuan/ui_zhuangyuan1.gui.xml", LookKind::Touch, "zhuangyuan ",
     "The manor screen puts its field widgets into the canvas \"zhuangyuan \" by tag and answers their \"t\" "
     "buttons; the canvas's own touch stays as laid out."},
    {"ManorUI", "zhuanyuan/ui_zhuangyuan1.gui.xml", LookKind::Touch, "(main root)",
     "The manor screen intercepts the window's touches itself and hides the world on a bare view; the top "
     "node of its layout gets no touch step."},
    {"MarryAppUI", "jiehun/ui_jiehun1.gui.xml", LookKind::Scrolls, "gun11",
     "The wedding packages' drop-down shows and hides its pane by the head's tag and leaves the pane's "
     "scroll directions as laid out."},
    {"MarryAppUI", "jiehun/ui_jiehun1.gui.xml", LookKind::Shown, "gun11, kuang11, pindao, wp1",
     "The application shows and hides the drop-down \"gun11\" only as its head is tapped, shows each copy of "
     "\"kuang11\" and \"wp1\", and leaves the pane and both templates as laid out until then."},
    {"MarryAppUI", "jiehun/ui_jiehun1.gui.xml", LookKind::Touch, "pindao",
     "Where the layout shows the drop-down \"gun11\" from the start, its rows take the touches of what lies "
     "beneath them; a tap on one chooses its package, as it does once the head has opened the list."},
    {"MarryAppUI", "jiehun/ui_jiehun1.gui.xml", LookKind::Touch, "1, kuang11, window, wp1",
     "The application answers the head, the package rows' buttons, the gift cells' copies and its propose "
     "and close buttons; the gift strip, the row and cell templates and the window keep their touch as laid "
     "out."},
    {"MarryAppUI", "jiehun/ui_jiehun1.gui.xml", LookKind::Touch, "(main root)",
     "The wedding application opens as a page of its own that holds the window's touches once its packages "
     "are shown; its main root keeps its laid-out touch."},
    {"MarryHallUI", "jiehun/ui_jiehun2.gui.xml", LookKind::Scrolls, "gdk1",
     "The wedding halls run their cards side by side in the strip, whose scroll directions the hall list "
     "leaves as laid out."},
    {"MarryHallUI", "jiehun/ui_jiehun2.gui.xml", LookKind::Shown, "1, 1111, 2, 3, b1, root",
     "The hall list shows each card that it copies from \"1111\" and leaves the template itself, and so "
     "these parts of it, as laid out."},
    {"MarryHallUI", "jiehun/ui_jiehun2.gui.xml", LookKind::Touch, "window",
     "The hall list answers its cards' buttons and close and gives its window no touch step."},
    {"MarryHallUI", "jiehun/ui_jiehun2.gui.xml", LookKind::Touch, "(main root)",
     "The hall list opens as a page of its own that holds the window's touches once its halls are shown; its "
     "main root keeps its laid-out touch."},
    {"MarryMessageUI", "jiehun/ui_jiehunshuoming.gui.xml", LookKind::Touch, "window",
     "The marriage explanation is fixed content with a close button; its window keeps the touch it is laid "
     "out with."},
    {"MarryMessageUI", "jiehun/ui_jiehunshuoming.gui.xml", LookKind::Touch, "(main root)",
     "The marriage explanation opens as a page of its own over the NPC menu, holding the window's touches, "
     "so its main root keeps its laid-out touch."},
    {"MissionDetailPop", "renwu/ui_renwu_tanchu.gui.xml", LookKind::Scrolls, "liebiao1",
     "The mission window resets the bounds of its scroll view \"liebiao1\" to what the detail fills and "
     "gives it no direction."},
    {"MissionDetailPop", "renwu/ui_renwu_tanchu.gui.xml", LookKind::Touch,
     "amounts, jl1, jl2, kuangmove, miaoshu1, window",
     "The mission window fills its detail's canvases and reward slots through the quest detail and moves and "
     "sizes \"kuangmove\"; it enables only its action button, and sets the touch of none of these."},
    {"MountsInherit", "zuoqi_ui/ui_zuoqi_chuancheng.gui.xml", LookKind::Placed, "(surface)",
     "The mount inheritance adds its target list to the layout's node (tag 65280) at its corner, not to the "
     "main root."},
    {"MountsInherit", "zuoqi_ui/ui_zuoqi_chuancheng.gui.xml", LookKind::Scrolls, "k2",
     "The inheritance's target list puts \"k2\" at z-order 4 in \"wk2\" and takes its elastic bounce away "
     "for five mounts or fewer; its scrolling directions have no step."},
    {"MountsInherit", "zuoqi_ui/ui_zuoqi_chuancheng.gui.xml", LookKind::Shown, "xin, xuanzhong",
     "The inheritance's target list takes the templates \"xin\" and \"xuanzhong\" as its layout holds them, "
     "hidden there, and shows or hides only the rows' own new mark and frame."},
    {"MountsInherit", "zuoqi_ui/ui_zuoqi_chuancheng.gui.xml", LookKind::Touch, "leixing",
     "The inheritance's target list only tags its row template \"leixing\"; the rows' own canvases, made in "
     "code over it, take the touches, and the template has no touch step."},
    {"MountsInherit", "zuoqi_ui/ui_zuoqi_chuancheng.gui.xml", LookKind::Touch,
     "level, level1, s5, s6, s7, s8, window, wk2",
     "The mount inheritance writes digits into \"level\" and \"level1\", rich texts into \"s5\" to \"s8\" "
     "and lines into \"wk2\", and switches off only the surface, its main root and \"totalcontainers\"; "
     "these keep their touch as laid out."},
    {"MysteryShop", "shangdian/ui_shenmishangdian.gui.xml", LookKind::Touch, "window",
     "The mystery shop fills its goods nodes and the status line \"l1\" and answers \"b1\", \"b2\" and "
     "\"close\"; its \"window\" has no step of the shop."},
    {"MysteryShop", "shangdian/ui_shenmishangdian.gui.xml", LookKind::Touch, "2",
     "A mystery shop goods node's canvas \"2\" is emptied, tagged with the item's id and given a centred "
     "item slot, and opens the detail on a tap; its touch is the layout's."},
    {"MysteryShop", "shangdian/ui_shenmishangdian.gui.xml", LookKind::Touch, "(main root)",
     "The mystery shop loads its layout and keeps its surface; the shop's steps name no touch for the "
     "layout's top node."},
    {"NpcDepot", "cangku/ui_cangku.gui.xml", LookKind::Scrolls, "nk8, wk",
     "The warehouse switches the up and down scrolling of its depot pane \"nk8\" and its bag pane \"wk\" off "
     "and aligns both to pages; their sideways scrolling is given no step."},
    {"NpcDepot", "cangku/ui_cangku.gui.xml", LookKind::Touch,
     "1, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 2, 20, 3, 4, 5, 6, 7, 8, 9, bg2, bg3, bg4, bg5, nk1, nk9, "
     "packsack, shopshow, uilistbaseitem1, uilistbaseitem2, uilistbaseitem3, window",
     "The warehouse hands its slots and the bag's pages to the depot grid and the bag panel and selects its "
     "page toggles inside \"nk9\"; none of its steps sets the touch of these slot canvases, pages and "
     "frames."},
    {"NpcDepot", "cangku/ui_cangku.gui.xml", LookKind::Touch, "(main root)",
     "The warehouse is modal by intercepting every touch of the window itself; its opening loads the layout "
     "and gives the main root no touch step."},
    {"NpcDepot", "cangku/ui_cangku.gui.xml", LookKind::Touch, "bg1, uilistbaseitem0",
     "The warehouse's bag panel fills its first page \"uilistbaseitem0\" and the model canvas \"bg1\" and "
     "turns the pages by paging; it gives neither a touch step."},
    {"NpcMarket", "paimai/paimai1.gui.xml", LookKind::Scrolls, "nrk",
     "The auction's search list loses its side bar and elastic edges and its pane takes touches; in which "
     "directions the search list scrolls is left unset."},
    {"NpcMarket", "paimai/paimai1.gui.xml", LookKind::Shown, "b1, ssbq1, ssbq2, ssbq3, ssbq4",
     "The auction's search page shows a result row's mark \"b1\" only once the row is touched, and hides the "
     "sort arrows \"ssbq1\" to \"ssbq4\" only when a column is sorted; until then they look as laid out."},
    {"NpcMarket", "paimai/paimai1.gui.xml", LookKind::Touch, "d1, e1, i1",
     "A search result row of the auction fills \"d1\" with the item cell and \"e1\" with the name, and a "
     "page row hides \"d1\" and \"i1\"; none of them gets a touch step."},
    {"NpcMarket", "paimai/paimai1.gui.xml", LookKind::Touch, "li",
     "The auction's search page hides its row template \"li\" and copies its rows from it; the template's "
     "touch has no step."},
    {"NpcMarket", "paimai/paimai2.gui.xml", LookKind::Scrolls, "nrk",
     "The auction's own listings take their side bar and elastic edges away and scroll back to the top on "
     "each page, with no step for their directions."},
    {"NpcMarket", "paimai/paimai2.gui.xml", LookKind::Shown, "b1",
     "An own listing of the auction shows its mark \"b1\" only once touched; before that the mark looks as "
     "the listings page lays it out."},
    {"NpcMarket", "paimai/paimai2.gui.xml", LookKind::Touch, "d1, e1, i1",
     "An own listing's row of the auction gets its item cell in \"d1\" and its name in \"e1\", and a page "
     "row loses \"d1\" and \"i1\"; their touch is not among the listings' steps."},
    {"NpcMarket", "paimai/paimai2.gui.xml", LookKind::Touch, "li",
     "The auction's listings page hides its template \"li\" and never sets the template's touch."},
    {"NpcMarket", "paimai/paimai3.gui.xml", LookKind::Scrolls, "wk",
     "The auction's bag page is the bag panel's, which turns its pages by the pane's paging; no step of the "
     "auction or the panel sets the directions of \"wk\"."},
    {"NpcMarket", "paimai/paimai3.gui.xml", LookKind::Touch,
     "1, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 2, 20, 3, 4, 5, 6, 7, 8, 9, nk1, packsack, "
     "uilistbaseitem0, uilistbaseitem1, uilistbaseitem2, uilistbaseitem3",
     "The auction hands the bag page to the bag panel in sale mode, which fills these slots and pages and "
     "sets none of their touch."},
    {"NpcMarket", "paimai/paimai3.gui.xml", LookKind::Touch, "(main root)",
     "The auction's bag page is loaded, handed to the bag panel and hidden; no step sets its main root's "
     "touch, which stays as its file has it."},
    {"NpcMarket", "paimai/paimai4.gui.xml", LookKind::Touch, "d1, sale",
     "The auction's sale form puts the item cell into \"d1\" and is shown and hidden whole; neither \"d1\" "
     "nor \"sale\" has a touch step."},
    {"NpcMarket", "paimai/paimai4.gui.xml", LookKind::Touch, "(main root)",
     "The auction's sale form is only loaded and hidden, and shown when an item is chosen; the form's top "
     "node gets no touch from the auction."},
    {"NpcMenuUI", "shangdian/ui_npc.gui.xml", LookKind::Scrolls, "gongneng",
     "The NPC's list lays its rows into its pane and leaves the pane's directions as the layout has "
     "them.",
     "AwardsArticlesUI"},
    {"NpcMenuUI", "shangdian/ui_npc.gui.xml", LookKind::Shown,
     "xianhua, x2, x4, pvpneirong, p1, p2, p4, p6, p7",
     "The NPC's list shows the flowers and the statue's two numbers only for a statue NPC, and never the "
     "battle panel's parts, which other screens show on this layout.",
     "AwardsArticlesUI"},
    {"NpcMenuUI", "shangdian/ui_npc.gui.xml", LookKind::Touch, "b2",
     "Each row of the NPC's list shows its topic's picture, the teleport sign or the function's icon on "
     "\"b2\", and sets no touch there.",
     "AwardsArticlesUI"},
    {"NpcMenuUI", "shangdian/ui_npc.gui.xml", LookKind::Touch, "neirong, pvpneirong, window, xianhua",
     "The NPC's list puts the dialogue into \"neirong\" and, for a statue, shows \"xianhua\"; it "
     "switches the touch of none of these, nor of its window.",
     "AwardsArticlesUI"},
    {"NpcMenuUI", "shangdian/ui_npc.gui.xml", LookKind::Touch, "(main root)",
     "The NPC menu itself takes the whole window's touches once its list is built; the list panel leaves "
     "its layout's main root as it is.",
     "AwardsArticlesUI"},
    {"NpcQuestion", "shangdian/ui_npc.gui.xml", LookKind::Scrolls, "gongneng",
     "The question panel turns the clipping of the answers' pane on and empties and fills its rows; the "
     "pane's directions have no step. The question scrolls up and down in a view of the panel's own."},
    {"NpcQuestion", "shangdian/ui_npc.gui.xml", LookKind::Shown,
     "xianhua, x2, x4, pvpneirong, p1, p2, p4, p6, p7",
     "The question panel shows the NPC's name, figure, question and answers; the statue's flowers and the "
     "PvP parts keep the layout's visibility."},
    {"NpcQuestion", "shangdian/ui_npc.gui.xml", LookKind::Touch, "b2",
     "The question panel puts the flipped marker picture into each answer's canvas \"b2\" and moves it to "
     "half the row; the row and its \"question\" button take the touches, and \"b2\" has no touch step."},
    {"NpcQuestion", "shangdian/ui_npc.gui.xml", LookKind::Touch, "neirong, pvpneirong, window, xianhua",
     "The question panel puts the question's scroll view into \"neirong\" and clips it, and sets the touch "
     "of none of these canvases, nor of the window."},
    {"NpcQuestion", "shangdian/ui_npc.gui.xml", LookKind::Touch, "(main root)",
     "The question panel is a container of the window's size inside the NPC menu, which holds the touches; "
     "it sets no touch on its layout's top node."},
    {"NpcSupply", "paimai/gongying1.gui.xml", LookKind::Scrolls, "nrk",
     "The purchase-order board switches off its list's side bar and elasticity and lets the list take "
     "touches; the directions of \"nrk\" have no step."},
    {"NpcSupply", "paimai/gongying1.gui.xml", LookKind::Shown, "b1",
     "An order board row shows its mark \"b1\" only once the row is touched; before that the mark looks as "
     "the board's row template lays it out."},
    {"NpcSupply", "paimai/gongying1.gui.xml", LookKind::Touch, "line",
     "The order board's page switches off its \"root\", \"dakuang\" and \"total\" only; the divider \"line\" "
     "is named by none of the board's steps."},
    {"NpcSupply", "paimai/gongying1.gui.xml", LookKind::Touch, "wpwk",
     "An order board row is answered on its \"wpwk\", which the board copies with the row from \"li\" and "
     "never gives a touch step, in the rows or in the template."},
    {"NpcSupply", "paimai/gongying1.gui.xml", LookKind::Touch, "d1",
     "The order board fills each row's \"d1\" with an item cell and hides it in the page rows, and sets no "
     "touch on it."},
    {"NpcSupply", "paimai/gongying2.gui.xml", LookKind::Scrolls, "nrk",
     "The own purchase orders' list is prepared as the board's, without side bar and elastic edges; the page "
     "sets nothing on its scrolling directions."},
    {"NpcSupply", "paimai/gongying2.gui.xml", LookKind::Shown, "b1",
     "An own order's row shows its mark \"b1\" only once the row is touched; before that the mark looks as "
     "the own orders' row template lays it out."},
    {"NpcSupply", "paimai/gongying2.gui.xml", LookKind::Touch, "d1, line",
     "The own purchase orders put an item cell into each row's \"d1\" and leave the divider \"line\" alone; "
     "neither gets a touch step."},
    {"NpcSupply", "paimai/gongying2.gui.xml", LookKind::Touch, "wpwk",
     "An own purchase order opens its detail on a tap of its row's \"wpwk\"; the own-orders page gives that "
     "canvas no touch of its own."},
    {"NpcSupply", "paimai/gongying4.gui.xml", LookKind::Touch, "d1, dakuang, icon, total",
     "The purchase order form refills \"d1\" and \"icon\" with item cells and is shown and hidden whole; the "
     "board's opening switches off the canvases of its own pages only, not these."},
    {"NpcSupply", "paimai/gongying4.gui.xml", LookKind::Touch, "(main root)",
     "The purchase order form is loaded and hidden; no step of the board's opening sets its main root's "
     "touch, "
     "which stays as its file has it."},
    {"NpcSupply", "paimai/paimai3.gui.xml", LookKind::Touch, "(main root)",
     "The purchase-order board's goods grid page is loaded and hidden; no step of the board's opening sets "
     "its "
     "main root's touch, which stays as its file has it."},
    {"NpcSupply", "paimai/paimai3.gui.xml", LookKind::Scrolls, "wk",
     "The purchase-order board's goods grid page is hidden at first and paged by the bag panel; the "
     "directions of its pane \"wk\" have no step."},
    {"NpcSupply", "paimai/paimai3.gui.xml", LookKind::Touch,
     "1, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 2, 20, 3, 4, 5, 6, 7, 8, 9, nk1, packsack, shoumai, "
     "uilistbaseitem0, uilistbaseitem1, uilistbaseitem2, uilistbaseitem3",
     "The purchase-order board's goods grid answers a tap on a goods cell with its detail and fills the "
     "cells and pages; the board sets the touch of none of them."},
    {"NpcTransfer", "shangdian/ui_npc.gui.xml", LookKind::Scrolls, "gongneng",
     "The teleport dialog adds its destinations' rows to the pane's scroll view and gives the pane no "
     "scroll direction."},
    {"NpcTransfer", "shangdian/ui_npc.gui.xml", LookKind::Shown,
     "xianhua, x2, x4, pvpneirong, p1, p2, p4, p6, p7",
     "The teleport dialog shows the NPC's name, figure and destinations; the statue's flowers and the PvP "
     "parts keep the layout's visibility."},
    {"NpcTransfer", "shangdian/ui_npc.gui.xml", LookKind::Touch, "b2",
     "The teleport dialog puts a destination's name where its row's canvas \"b2\" stands and sets no touch "
     "on it; the row and its \"question\" button take the touches."},
    {"NpcTransfer", "shangdian/ui_npc.gui.xml", LookKind::Touch, "neirong, pvpneirong, window, xianhua",
     "The teleport dialog puts its dotted line into \"neirong\" and clips it, and sets the touch of none of "
     "these canvases, nor of the window."},
    {"NpcTransfer", "shangdian/ui_npc.gui.xml", LookKind::Touch, "(main root)",
     "The teleport dialog is a container of the window's size inside the NPC menu, which holds the touches; "
     "it sets no touch on its layout's top node."},
    {"NpcTradeUI", "shangdian/ui_shangdian.gui.xml", LookKind::Scrolls, "wk",
     "The NPC shop leaves the bag pane \"wk\" beside its goods to the bag panel in its shop mode, which "
     "pages it and sets none of its directions."},
    {"NpcTradeUI", "shangdian/ui_shangdian.gui.xml", LookKind::Shown,
     "zckuang, 2, 4, zcjf, jjckuang, 6, 8, jjcjf, huoquliquan",
     "The NPC shop shows the honour and arena rows in their shops only, and the coupon button in the coupon "
     "shop; in the others they keep the layout's look."},
    {"NpcTradeUI", "shangdian/ui_shangdian.gui.xml", LookKind::Touch,
     "1, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 3, 5, 7, 9, nk1, packsack, sd1, shopshow, "
     "uilistbaseitem, uilistbaseitem1, uilistbaseitem2, uilistbaseitem3, uilistbaseitem4, uimenulist, window",
     "The NPC shop puts item cells into its goods canvases at z-order 10, copies \"sd1\" into \"shopshow\", "
     "makes \"uilistbaseitem\" take drops and counts the tabs of \"uimenulist\"; it gives none of these a "
     "touch step."},
    {"NpcTradeUI", "shangdian/ui_shangdian.gui.xml", LookKind::Touch, "(main root)",
     "The NPC shop is a panel inside its trade screen and adds its layout with the top node as the layout "
     "has it; none of the panel's steps reaches that node's touch."},
    {"NpcTradeUI", "shangdian/ui_shangdian.gui.xml", LookKind::Touch,
     "zckuang, 2, 4, jjckuang, 6, 8, huoquliquan",
     "The NPC shop shows the honour and arena rows in their shops only, and the coupon button in the coupon "
     "shop; in the others they keep the layout's look."},
    {"NpcTradeUI", "shangdian/ui_shangdian.gui.xml", LookKind::Touch, "uilistbaseitem0",
     "The NPC shop's bag panel fills the bag page \"uilistbaseitem0\" with its cells and turns the pages by "
     "paging; the shop never sets that canvas's touch."},
    {"NumInput", "shangdian/ui_shuzishuru.gui.xml", LookKind::Touch, "framebody",
     "The keypad answers its keys by name; the frame's body around them gets no step of its own."},
    {"NumInput", "shangdian/ui_shuzishuru.gui.xml", LookKind::Touch, "(main root)",
     "The keypad is modal by intercepting every touch of the window; it adds the layout's root as a child "
     "and sets no touch on it."},
    {"OnHookFightUI", "guaji/ui_fuzhubaohu.gui.xml", LookKind::Scrolls, "xia",
     "The auto-fight settings lay the potions of the selection panel side by side in \"xia\" and set nothing "
     "on the pane's scrolling."},
    {"OnHookFightUI", "guaji/ui_fuzhubaohu.gui.xml", LookKind::Touch, "kw1",
     "The auto-fight settings hide the selection panel \"kw1\" until a list comes and close it on its tap; "
     "whether the panel takes touches is the layout's."},
    {"OnHookFightUI", "guaji/ui_fuzhubaohu.gui.xml", LookKind::Touch, "window, xia1",
     "The auto-fight settings tag the potion cells copied from \"xia1\" and open a potion's details on their "
     "tap, and never name \"window\"; neither gets a touch step."},
    {"OnHookFightUI", "guaji/ui_fuzhubaohu.gui.xml", LookKind::Touch, "xiala1, xiala2",
     "The auto-fight settings keep the chosen potions' cells in \"xiala1\" and \"xiala2\" and open their "
     "details on a tap, without a touch step of their own; only the threshold labels are made to take "
     "touches."},
    {"OnHookFightUI", "guaji/ui_fuzhubaohu.gui.xml", LookKind::Touch, "(main root)",
     "The auto-fight settings take the window's touches as a page of their own and leave the top node of "
     "their layout as it is laid out."},
    {"OnLineBigReward", "beibao/ui_zaixianlibao.gui.xml", LookKind::Touch, "2, 3, 4, window",
     "The on-line gift answers taps on the numbered step canvases by name, opening the reward's detail, and "
     "sets the touch of none of them, nor of the window."},
    {"OnLineBigReward", "beibao/ui_zaixianlibao.gui.xml", LookKind::Touch, "1",
     "The on-line gift fills the step slots' canvases \"1\", which answer taps as the steps' own do, and "
     "leaves their touch as loaded."},
    {"OnLineBigReward", "beibao/ui_zaixianlibao.gui.xml", LookKind::Touch, "(main root)",
     "The on-line gift loads its layout, sends its request and waits; no step of it sets the main root's "
     "touch."},
    {"OtherPlayerInfo", "beibao/ui_chakan.gui.xml", LookKind::Touch,
     "equipshow, itemshow1, itemshow10, itemshow11, itemshow12, itemshow2, itemshow3, itemshow4, itemshow5, "
     "itemshow6, itemshow7, itemshow8, itemshow9, roleshow, window",
     "The view fills the twelve item canvases and opens an item's detail on a tap on one, reads the slot "
     "panel's right edge and puts the model in \"roleshow\"; it gives none of them, nor the window, a touch "
     "step."},
    {"OtherPlayerInfo", "beibao/ui_chakan.gui.xml", LookKind::Touch, "(main root)",
     "Another player's view is modal by intercepting every touch of the window itself; its building gives "
     "the layout's main root no touch step, so beside its components the view holds the touch either way."},
    {"PKRobotChallenge", "yinlingdian/ui_yinglingdian3.gui.xml", LookKind::Touch,
     "jingyan, wj, wj1, wj2, wj3, wj4",
     "The challenge tab only shows or hides the title bar and the robot slots; their touch is the layout's.",
     "PKRobotInfoUI"},
    {"PKRobotInfoUI", "yinlingdian/ui_yinglingdian4.gui.xml", LookKind::Touch, "tx1, tx3, window, zy, zy1",
     "The opponent info adds a rich text of level and profession to \"tx1\" and \"tx3\" and a "
     "profession picture to \"zy\" and \"zy1\"; it switches the touch of none of them, nor of its "
     "window."},
    {"PKRobotInfoUI", "yinlingdian/ui_yinglingdian4.gui.xml", LookKind::Touch, "(main root)",
     "The opponent info stands as a page of its own over the hall, holding the touches beside its two "
     "buttons; its building gives its layout's top node no touch step."},
    {"PKRobotManage", "yinlingdian/ui_yinglingdian_kuang.gui.xml", LookKind::Touch, "uimenulist, window",
     "The hall of heroes frame marks its three tab toggles so that a touch does not put them down, and "
     "lays each tab over the window; \"uimenulist\", which holds the toggles, and the window get no "
     "touch step."},
    {"PKRobotManage", "yinlingdian/ui_yinglingdian_kuang.gui.xml", LookKind::Touch, "(main root)",
     "The hall of heroes frame hides the world and holds the touches beside its toggles as a "
     "full-screen page; its building sets no touch on the top node of its layout."},
    {"PKRobotResult", "yinlingdian/ui_yilingdian_jiesuan.gui.xml", LookKind::Touch, "junxian001, window",
     "The duel result adds the server's ranking message to \"junxian001\" as a centred rich text and "
     "gives neither that canvas nor its window a touch step."},
    {"PKRobotResult", "yinlingdian/ui_yilingdian_jiesuan.gui.xml", LookKind::Touch, "(main root)",
     "The hall's duel result is a page of its own over the duel map and takes the touches beside its "
     "buttons; its filling sets nothing on its layout's top node."},
    {"PersonalAttribute", "shuxing/ui_shuxing.gui.xml", LookKind::Touch,
     "expshow, hpshow, job, rolelevel, roleshow, spshow",
     "The sheet gives its three bars clipping and a width and its level, portrait and profession canvases "
     "the pictures it adds to them; none of them gets a touch step.",
     "RoleAttribute"},
    {"PersonalAttribute", "shuxing/ui_shuxing.gui.xml", LookKind::Touch, "kuang",
     "The role sheet switches its page's touch on and off with the title list and leaves the touch of the "
     "title list's frame to the layout.",
     "RoleAttribute"},
    {"PetAssistSelect", "zhaohuan/ui_zhaohuan12.gui.xml", LookKind::Scrolls, "huad",
     "The assist picker only looks at the origin of \"huad\" as it lists the cards; the pane's directions "
     "are the layout's."},
    {"PetAssistSelect", "zhaohuan/ui_zhaohuan12.gui.xml", LookKind::Touch, "window",
     "The assist picker answers its entries and \"close\" alone; its frame \"window\" has no step of "
     "its own."},
    {"PetCardDetail", "zhaohuan/ui_zhaohuan1.gui.xml", LookKind::Scrolls, "nk1",
     "The card's detail writes the four skills into the pane \"nk1\" below \"ms1\"; how that pane scrolls "
     "is the layout's."},
    {"PetCardDetail", "zhaohuan/ui_zhaohuan1.gui.xml", LookKind::Shown, "but7",
     "Opened on the player's own card, the detail neither shows nor hides the chat link \"but7\": only the "
     "chat's pick list shows it."},
    {"PetCardDetail", "zhaohuan/ui_zhaohuan1.gui.xml", LookKind::Touch, "but7, jineng, tx5, window",
     "The detail fills the cell \"jineng\" and the note \"tx5\" and answers \"but7\" from the chat "
     "alone; it switches the touch of none of them, nor of its frame."},
    {"PetCardEvolution", "zhaohuan/ui_zhaohuan5.gui.xml", LookKind::Touch, "window",
     "The evolution answers its two sides, its five material slots and its buttons; the frame \"window\" "
     "round them it never names."},
    {"PetCardObtain", "zhaohuan/ui_zhaohuan8.gui.xml", LookKind::Touch,
     "jingyan, totalcontainers, window, wk",
     "The summoning sizes its bar \"jingyan\", turns the card on \"totalcontainers\" and floats the gain "
     "on \"wk\"; it switches the touch of none of them, nor of its frame."},
    {"PetCardObtain", "zhaohuan/ui_zhaohuan8.gui.xml", LookKind::Touch, "(main root)",
     "The summoning switches off every touch of its surface as it closes, and no other; its main root takes "
     "touches as the layout has it."},
    {"PetCardObtatinTen", "zhaohuan/ui_zhaohuan9.gui.xml", LookKind::Touch, "window",
     "The ten cards' screen deals onto its table and answers its buttons; its frame \"window\" it never "
     "names.",
     "PetCardObtatinTen"},
    {"PetCardObtatinTen", "zhaohuan/ui_zhaohuan9.gui.xml", LookKind::Touch, "1",
     "The ten cards' screen deals the cards onto the table \"1\" and gives each card its own touch; the "
     "table's touch stays the layout's.",
     "PetCardObtatinTen"},
    {"PetCardObtatinTen", "zhaohuan/ui_zhaohuan9.gui.xml", LookKind::Touch, "(main root)",
     "The ten cards' screen only switches off its surface's touches as it closes; its main root keeps the "
     "layout's touch.",
     "PetCardObtatinTen"},
    {"PetCardSelect", "zhaohuan/ui_zhaohuan3.gui.xml", LookKind::Scrolls, "hd",
     "The picker brings its card list \"hd\" back to the origin each time it fills it; which ways it "
     "scrolls is the layout's."},
    {"PetCardSelect", "zhaohuan/ui_zhaohuan3.gui.xml", LookKind::Shown, "dqzh",
     "The picker shows the called-out mark \"dqzh\" in each copied row by its card; the row template's own "
     "mark is never filled and keeps the layout's state."},
    {"PetCardSelect", "zhaohuan/ui_zhaohuan3.gui.xml", LookKind::Touch, "window",
     "The picker's frame \"window\" is only where its list and buttons stand: nothing of the picker names "
     "it."},
    {"PetCardSelect", "zhaohuan/ui_zhaohuan3.gui.xml", LookKind::Touch, "1, an, cswz, jhwz, sjwz",
     "The picker answers a row's icon \"1\" and toggle \"an\", and shows the totals \"sjwz\", \"jhwz\" "
     "or \"cswz\" of its mode; their touch stays the layout's."},
    {"PetCardSelect", "zhaohuan/ui_zhaohuan3.gui.xml", LookKind::Touch, "nk",
     "A tap on a row's \"nk\" that reaches the picker says why no more cards can be picked; whether the "
     "row's canvas takes it is the layout's."},
    {"PetCardSelect", "zhaohuan/ui_zhaohuan3.gui.xml", LookKind::Touch, "(main root)",
     "The picker switches on the touches of the surface it adopts, and off on \"close\"; the main root "
     "beneath keeps the layout's touch."},
    {"PetCardSkill", "zhaohuan/ui_zhaohuan7.gui.xml", LookKind::Touch, "11, txszb1, window",
     "The skill page puts the card's icon cell into \"11\" and shows \"txszb1\" by the redraw's price; "
     "neither, nor the frame \"window\", has a touch of the page's setting."},
    {"PetCardSkillDetail", "zhaohuan/ui_zhaohuan2.gui.xml", LookKind::Touch, "jineng, ms1, window",
     "A card skill's detail draws the icon into \"jineng\" and the description into \"ms1\" and names its "
     "frame nowhere; none of them has a touch of its setting."},
    {"PetCardSkillDetail", "zhaohuan/ui_zhaohuan2.gui.xml", LookKind::Touch, "nk3",
     "A card skill's detail shows its cost panel \"nk3\" only while the skill can be learned, and never "
     "sets the panel's touch."},
    {"PetCardUI", "zhaohuan/ui_zhaohuan_kuang.gui.xml", LookKind::Scrolls, "hd",
     "The collection moves the view of \"hd\" back to its first card and stops its bounce for a short list; "
     "the ways its entries scroll are the layout's."},
    {"PetCardUI", "zhaohuan/ui_zhaohuan_kuang.gui.xml", LookKind::Touch, "nk1, nk2, nokasm, window",
     "The collection shows the called card's panel \"nk1\", its empty panel \"nk2\" or the no-card note "
     "\"nokasm\", and names its frame nowhere; the touch of each is the layout's."},
    {"PetCardUI", "zhaohuan/ui_zhaohuan_kuang.gui.xml", LookKind::Touch, "nk, wpp",
     "A touch on an entry's area \"nk\" or the panel's slot \"wpp\" asks for that card's detail; the "
     "collection leaves whether they take it to the layout."},
    {"PetCardUI", "zhaohuan/ui_zhaohuan_kuang.gui.xml", LookKind::Touch, "1",
     "The collection puts each card's cell into its entry's slot \"1\" and hides the template \"1\"; it "
     "switches the touch of neither."},
    {"PetCardUI", "zhaohuan/ui_zhaohuan_kuang.gui.xml", LookKind::Touch, "(main root)",
     "The collection disables only its own tab \"button2\" and each entry's toggle \"an\"; its main root "
     "takes touches as the layout says."},
    {"PetCardUpgrade", "zhaohuan/ui_zhaohuan6.gui.xml", LookKind::Shown, "hdjy, mjjy, xhjb",
     "The upgrade shows its sums once feed cards are chosen and hides them after an upgrade; before, they "
     "keep the layout's look."},
    {"PetCardUpgrade", "zhaohuan/ui_zhaohuan6.gui.xml", LookKind::Touch, "11, window",
     "The upgrade page only puts the main card's cell into \"11\" and never names its frame \"window\"; "
     "it takes the card's taps on \"cw\", \"cwno\" and \"1\"."},
    {"PetMagicArrayUI", "zhaohuan/ui_zhaohuan10.gui.xml", LookKind::Touch,
     "(main root), d1, d2, d3, d4, d5, hzjc, j1, j2, j3, j4, k5, window",
     "The magic array answers taps on its places \"d1\" to \"d5\", its centre \"k5\" and its skills "
     "\"j1\" to \"j4\", and writes its lines into \"hzjc\"; it switches the touch of none of them, nor "
     "of its frame or main root."},
    {"PetMagicSkill", "zhaohuan/ui_zhaohuan11.gui.xml", LookKind::Touch, "k1, k2, k3, k4, window",
     "The magic skills show or hide the rows \"k1\" to \"k4\" by the list and answer the icons within "
     "them; the rows' and the frame's touch is the layout's."},
    {"PetMagicSkillDetail", "zhaohuan/ui_zhaohuan2.gui.xml", LookKind::Touch, "jineng, ms1, window",
     "A magic skill's detail puts the coloured icon into \"jineng\" and the description into \"ms1\"; it "
     "sets the touch of neither, nor of the frame."},
    {"PetMagicSkillDetail", "zhaohuan/ui_zhaohuan2.gui.xml", LookKind::Touch, "nk3",
     "A magic skill has no cost to show: its detail hides \"nk3\" as it opens and never sets the panel's "
     "touch."},
    {"PhotoDetail", "guangchang/ui_gc_zhaopiancaozuo1.gui.xml", LookKind::Touch, "1, window",
     "A photo's pop-up puts the photo on its canvas \"1\" and answers \"b1\" to \"b3\"; it gives the canvas "
     "and "
     "the window no touch step."},
    {"PhotoSelect", "guangchang/ui_gc_zhaopianlaiyuan.gui.xml", LookKind::Touch, "window",
     "The photo source pop-up answers its camera and device album buttons and closes; its window gets no "
     "touch step."},
    {"PhotoUpload", "guangchang/ui_gc_zhaopiancaozuo2.gui.xml", LookKind::Touch, "1, window",
     "The upload screen puts the picture on its canvas \"1\" and answers \"b2\" to \"b4\"; it gives the "
     "canvas and the window no touch step."},
    {"PhotoUpload", "guangchang/ui_gc_zhaopiancaozuo2.gui.xml", LookKind::Touch, "(main root)",
     "The upload screen only loads its layout and listens to it: no step of its opening sets its main "
     "root's touch."},
    {"PickupUI", "guaji/ui_fuzhubaohu_xuan.gui.xml", LookKind::Touch, "window",
     "The pick-up settings fill their four toggles and VIP hints and answer \"close\"; the pick-up layout's "
     "\"window\" has no step."},
    {"PickupUI", "guaji/ui_fuzhubaohu_xuan.gui.xml", LookKind::Touch, "(main root)",
     "The pick-up settings open above the auto-fight settings and set nothing on the top node of their "
     "layout, whose touch is the layout's."},
    {"PopUpOptions", "xitongshezhi/ui_tishishezhi.gui.xml", LookKind::Touch, "switches, window",
     "The prompt options read and set their eight \"checkbox\" switches by user tag and answer \"close\"; no "
     "step of the prompt options names the switches' holder \"switches\" or \"window\"."},
    {"PopUpOptions", "xitongshezhi/ui_tishishezhi.gui.xml", LookKind::Touch, "(main root)",
     "The prompt options open above the system settings and add their layout without a touch step for its "
     "top node."},
    {"PopUpSoulConsume", "xuehun/ui_xuehun_queren.gui.xml", LookKind::Shown,
     "check1, check2, check3, check4, close, window",
     "The consume dialog ticks its four colour boxes by the saved bits and never shows or hides them, its "
     "close or its window."},
    {"PopUpSoulConsume", "xuehun/ui_xuehun_queren.gui.xml", LookKind::Shown, "button5",
     "The consume dialog sends the chosen colours from \"button5\" and leaves whether the button shows to "
     "the layout."},
    {"PopUpSoulConsume", "xuehun/ui_xuehun_queren.gui.xml", LookKind::Touch,
     "button5, check1, check2, check3, check4, close, outerroot, window",
     "The consume dialog answers taps on its boxes, its button and its close as the layout lets them come, "
     "and switches the touch of none of its components."},
    {"PopUpSoulConsume", "xuehun/ui_xuehun_queren.gui.xml", LookKind::Touch, "(main root)",
     "The consume dialog is modal over the divination and catches the touches beside it; its top node keeps "
     "the layout's touch."},
    {"PvpMenuList", "shangdian/ui_npc.gui.xml", LookKind::Scrolls, "gongneng",
     "The arena menu lays its rows into \"gongneng\" and gives the pane no scroll direction of its own."},
    {"PvpMenuList", "shangdian/ui_npc.gui.xml", LookKind::Shown,
     "xianhua, x2, x4, pvpneirong, p1, p2, p4, p6, p7",
     "Opened at the arena master, the menu shows his name, figure and words; the statue's flowers and the "
     "arena's figures, which it shows only when opened from the activity hall, keep the layout's look."},
    {"PvpMenuList", "shangdian/ui_npc.gui.xml", LookKind::Touch, "b2",
     "The arena menu puts an entry's icon into \"b2\" and shows or hides it, but sets no touch on it."},
    {"PvpMenuList", "shangdian/ui_npc.gui.xml", LookKind::Touch, "neirong, pvpneirong, window, xianhua",
     "The arena menu shows the master's words or the arena's figures in these canvases and sets the touch of "
     "none of them, nor of the window."},
    {"PvpMenuList", "shangdian/ui_npc.gui.xml", LookKind::Touch, "(main root)",
     "The arena menu is modal as a screen and gives its layout's top node no touch step."},
    {"PvpLearnResult", "jingjichang/ui_qiecuo1.gui.xml", LookKind::Shown, "zhankuang, zhankuang2",
     "The duel's result shows the picture of its outcome and leaves the other two as the layout has them."},
    {"PvpLearnResult", "jingjichang/ui_qiecuo1.gui.xml", LookKind::Touch, "window",
     "The duel's outcome only shows one of its three pictures and answers \"b1\"; its window gets no "
     "step."},
    {"PvpLearnResult", "jingjichang/ui_qiecuo1.gui.xml", LookKind::Touch, "(main root)",
     "The result of a duel between two players holds the touches beside its button as a page of its "
     "own; its building gives the layout's top node no touch step."},
    {"QVVipGiftBag", "vip/ui_vip3.gui.xml", LookKind::Scrolls, "lbdwk",
     "The gift bags keep their list \"lbdwk\" within its sides and add rows to it; no step sets its scroll "
     "directions."},
    {"QVVipGiftBag", "vip/ui_vip3.gui.xml", LookKind::Touch, "window",
     "The gift bags' window is the layout's: the panel answers taps on its bag icons and claim buttons and "
     "sets no touch of the window."},
    {"QVVipGiftBag", "vip/ui_vip3.gui.xml", LookKind::Touch, "lbicon0",
     "The gift bags open the detail of a row's icon canvas \"lbicon0\", tagged with its bag, and leave its "
     "touch as loaded."},
    {"QVVipGiftBag", "vip/ui_vip3.gui.xml", LookKind::Touch, "(main root)",
     "The gift bags take the whole window's touches as a component of that size; no step of their opening "
     "sets the main root's touch."},
    {"QVVipGiftBag", "vip/ui_vip3.gui.xml", LookKind::Touch, "lbsm1, lbwk1",
     "A bag row \"lbwk1\" and its name canvas \"lbsm1\" are copied and filled; the gift bags give neither a "
     "touch step."},
    {"QVVipMainScene", "vip/ui_vip1.gui.xml", LookKind::Scrolls, "nr1, nr2",
     "The level page writes the privileges of the current and the browsed level into \"nr1\" and \"nr2\", "
     "kept within their sides; it gives them no scroll direction."},
    {"QVVipMainScene", "vip/ui_vip1.gui.xml", LookKind::Touch,
     "dangqian, dqdj1, lvnr1, lvnr2, lvnr3, lvnr4, lvnr5, lvnr6, lvnr7, lvnr8, window, xiayiji",
     "The level page fills the level holder \"dqdj1\" and the gift slots \"lvnr1\" to \"lvnr8\", whose taps "
     "it answers, and lets only the slots' items take touches; the titles' canvases \"dangqian\" and "
     "\"xiayiji\", the slots themselves and the window get no touch step."},
    {"QVVipMainScene", "vip/ui_vip1.gui.xml", LookKind::Touch, "(main root)",
     "The VIP screen takes the whole window's touches of itself and is black-backed where its page spans the "
     "display; no step sets its main root's touch."},
    {"QVVipMonth", "vip/ui_yueka.gui.xml", LookKind::Scrolls, "huadong1, huadong2",
     "The monthly cards write each card's description into \"huadong1\" and \"huadong2\" with their "
     "elasticity off; no step sets their directions."},
    {"QVVipMonth", "vip/ui_yueka.gui.xml", LookKind::Touch, "card1, card2, itemimage1, itemimage2, window",
     "The monthly cards fill the item canvases \"itemimage1\" and \"itemimage2\" with draggable cells; the "
     "cards' canvases, the item canvases and the window keep their loaded touch."},
    {"QVVipMonth", "vip/ui_yueka.gui.xml", LookKind::Touch, "(main root)",
     "The monthly card panel covers the window as a component of its size; its opening gives the main root "
     "no touch step."},
    {"QVVipMonth", "vip/ui_yueka.gui.xml", LookKind::Touch, "yuekakuang",
     "The monthly card panel lets the children of \"yuekakuang\" take touches, as its opening gives, and "
     "leaves that canvas's own touch as loaded."},
    {"QVVipPrivilege", "vip/ui_vip2.gui.xml", LookKind::Scrolls, "gngd",
     "The privilege panel switches the entries' pane \"gngd\" to scroll vertically once a list comes and "
     "leaves its horizontal scrolling to the layout."},
    {"QVVipPrivilege", "vip/ui_vip2.gui.xml", LookKind::Touch, "window",
     "The privilege panel answers its entries' buttons \"kuang0\" and gives its window no touch step."},
    {"QVVipPrivilege", "vip/ui_vip2.gui.xml", LookKind::Touch, "(main root)",
     "The privilege panel covers the window as a component of its size; no step of its opening sets the main "
     "root's touch."},
    {"QVVipPrivilege", "vip/ui_vip2.gui.xml", LookKind::Touch, "icon",
     "A privilege entry's icon holder \"icon\" takes an item cell; the panel switches only \"vip1\", "
     "\"vip2\" and \"kuang0\" of an entry, not \"icon\"."},
    {"RankMainUI", "huodong/ui_hdph_kuang.gui.xml", LookKind::Touch, "window",
     "The ranking frame switches its main root and \"totalcontainers\" off and makes its page tabs ignore "
     "touches while chosen; its window gets no touch step."},
    {"RechargeBDDK", "chongzhi/ui_chongzhi2_baidu.gui.xml", LookKind::Scrolls, "money1",
     "The channel 9999 screen shows the pane of \"money1\" and shows its card entries on the three card tabs "
     "only; it gives the pane no scroll direction."},
    {"RechargeBDDK", "chongzhi/ui_chongzhi2_baidu.gui.xml", LookKind::Touch,
     "c1, exp, lv, money, qian1, window",
     "The channel 9999 screen draws its VIP standing into these and shows \"money\" on the Alipay tab, but "
     "gives none of them, nor its frame, a touch step."},
    {"RechargeBDDK", "chongzhi/ui_chongzhi2_baidu.gui.xml", LookKind::Touch, "(main root)",
     "The channel 9999 screen takes the window's touches by its own interception, and its touches act from "
     "the first frame; it gives its main root no touch step."},
    {"RechargeCustom", "chongzhi/ui_sdk_chongzhi.gui.xml", LookKind::Touch, "window",
     "The store product list answers \"close\" and the buttons named for products; its frame gets no touch "
     "step."},
    {"RechargeCustom", "chongzhi/ui_sdk_chongzhi.gui.xml", LookKind::Touch, "(main root)",
     "The store product list is modal over the window size by its own interception and dims the world "
     "behind it; its main root keeps the layout's touch."},
    {"RechargeInput", "chongzhi/ui_chongzhi3.gui.xml", LookKind::Touch, "window",
     "The card number input's window is its layout's frame: the input gives touch steps to its two fields "
     "and buttons only."},
    {"RechargeInput", "chongzhi/ui_chongzhi3.gui.xml", LookKind::Touch, "(main root)",
     "The card number input is modal over the window size by its own interception and writes its title into "
     "\"ts1\"; its main root has no touch step."},
    {"RechargeSingapore", "chongzhi/ui_sdk_chongzhi.gui.xml", LookKind::Touch, "window",
     "The South-East Asia recharge answers \"close\", \"ios\" and its MOL and Google Play buttons by "
     "name; its frame gets no touch step."},
    {"RechargeSingapore", "chongzhi/ui_sdk_chongzhi.gui.xml", LookKind::Touch, "(main root)",
     "The South-East Asia recharge is modal over the window size by its own interception and dims the "
     "world behind it; it gives its main root no touch step."},
    {"RechargeTaiWan", "chongzhi/ui_chongzhi_android.gui.xml", LookKind::Touch, "window",
     "The Taiwan recharge answers \"close\" and the buttons whose names begin with a product prefix; its "
     "frame gets no touch step."},
    {"RechargeTaiWan", "chongzhi/ui_chongzhi_android.gui.xml", LookKind::Touch, "(main root)",
     "The Taiwan recharge is modal over the window size by its own interception and dims the world "
     "behind it when the view asks for it; it gives its main root no touch step."},
    {"RecruitUI", "mjm/ui_mjm.gui.xml", LookKind::Scrolls, "nk1",
     "The recruit strip lays its rewards side by side in the pane and leaves the pane's scroll directions as "
     "laid out."},
    {"RecruitUI", "mjm/ui_mjm.gui.xml", LookKind::Touch, "window",
     "The recruit screen answers its claim buttons, icons and close, and gives the window behind them no "
     "touch step."},
    {"RecruitUI", "mjm/ui_mjm.gui.xml", LookKind::Touch, "1",
     "The first reward of the recruit strip is the row template itself, shown and filled; its touch stays as "
     "laid out."},
    {"RecruitUI", "mjm/ui_mjm.gui.xml", LookKind::Touch, "(main root)",
     "The recruit screen opens as a page of its own that holds the window's touches itself, so its main root "
     "keeps the touch it is laid out with."},
    {"RoleBag", "beibao/ui_beiba.gui.xml", LookKind::Scrolls, "wk",
     "The role bag's grid pane \"wk\" is given its page alignment, move threshold and page turns, and a "
     "horizontal paging axis that is only kept; which ways it scrolls is the layout's."},
    {"RoleBag", "beibao/ui_beiba.gui.xml", LookKind::Touch,
     "1, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 2, 20, 3, 4, 5, 6, 7, 8, 9, equipshow, itemshow1, "
     "itemshow10, itemshow11, itemshow12, itemshow2, itemshow3, itemshow4, itemshow5, itemshow6, itemshow7, "
     "itemshow8, itemshow9, nk1, packsack, roleshow, uilistbaseitem0, uilistbaseitem1, uilistbaseitem2, "
     "uilistbaseitem3, uilistbaseitem4",
     "The role bag switches off its surface, its main root and \"totalcontainers\" only; the bag's pages and "
     "slot canvases, the page indicator, the model and the equipment slots hold the item cells and toggles "
     "that take the taps, and keep the layout's touch."},
    {"RouletteUI", "zhuanpan/ui_zhuanpan.gui.xml", LookKind::Touch,
     "10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 2, 3, 4, 5, 6, 7, 8, 9, a10, a2, a3, a4, a5, a6, a7, a8, a9, "
     "nk1, window",
     "The wheel puts a reward cell into each of its places \"2\" to \"19\" and obtained places \"a2\" to "
     "\"a10\", and its marker into \"nk1\"; it answers taps on them but sets the touch of none of them, nor "
     "of the window."},
    {"RouletteUI", "zhuanpan/ui_zhuanpan.gui.xml", LookKind::Touch, "1, 20, a1",
     "The wheel's first and last places \"1\" and \"20\" and its first obtained place \"a1\" hold reward "
     "cells and answer taps, with the touch the layout gives them."},
    {"RouletteUI", "zhuanpan/ui_zhuanpan.gui.xml", LookKind::Touch, "(main root)",
     "The wheel takes the window's touches of itself and is black-backed where it spans the display; its "
     "building gives the main root no touch step."},
    {"RunBusiness", "paoshang/paoshang.gui.xml", LookKind::Order, "123",
     "Each cart copied from \"123\" stands at the z-order of its height on the track, its lane less a random "
     "rise, so the carts' order differs between two looks."},
    {"RunBusiness", "paoshang/paoshang.gui.xml", LookKind::Scrolls, "xx",
     "The run screen resets the news pane \"xx\" and adds one block of all the news lines to its view; it "
     "sets no direction on the pane."},
    {"RunBusiness", "paoshang/paoshang.gui.xml", LookKind::Shown, "123, root, p, mss1",
     "The carts copied from \"123\", with their root, wheels \"p\" and owner's name \"mss1\", roll towards "
     "the "
     "track's end while the looks are taken, so a cart seen at one place in one look stands further on in "
     "the next."},
    {"RunBusiness", "paoshang/paoshang.gui.xml", LookKind::Touch, "window",
     "The run screen never names the window of its layout; of all it shows it switches on the touch of the "
     "owners' names alone."},
    {"RunBusiness", "paoshang/paoshang.gui.xml", LookKind::Touch, "(main root)",
     "The caravan track opens over the whole window and takes its touches itself; it loads its layout and "
     "sets nothing on the layout's top node."},
    {"RunBusiness", "paoshang/paoshang.gui.xml", LookKind::Touch, "p, mss1, nk1",
     "The track \"nk1\" carries the carts, whose wheels \"p\" and owner's name \"mss1\" move along it "
     "between "
     "two looks, so what takes a touch at a point changes; the screen switches on each \"mss1\" and nothing "
     "else there."},
    {"RunBusinessInfo", "paoshang/paoshang1.gui.xml", LookKind::Touch, "window",
     "The robbery pop-up fills its portrait and labels and answers \"ksps\" and \"close\"; it sets no touch "
     "on "
     "its window."},
    {"RunBusinessInfo", "paoshang/paoshang1.gui.xml", LookKind::Touch, "(main root)",
     "The caravan's robbery pop-up opens as a page of its own, hidden until the caravan's details come, "
     "and sets no touch on the top node of its layout."},
    {"RunBusinessResult", "paoshang/ui_ps_jiesuan.gui.xml", LookKind::Touch, "jss, window",
     "The settlement pop-up writes the run's result into \"jss\" and shows one outcome picture; neither the "
     "text's canvas nor the window gets a touch step."},
    {"RunBusinessResult", "paoshang/ui_ps_jiesuan.gui.xml", LookKind::Touch, "(main root)",
     "The settlement pop-up opens over the map as a page of its own; its steps leave the top node of its "
     "layout as the file has it."},
    {"RunBusinessUI", "paoshang/paoshang2.gui.xml", LookKind::Scrolls, "nk",
     "The start screen lays its route cards side by side in \"nk\", 63 points apart, and gives the pane no "
     "direction."},
    {"RunBusinessUI", "paoshang/paoshang2.gui.xml", LookKind::Touch, "window, zqyx",
     "The start screen writes the chosen route's long text into \"zqyx\" and never names its window; neither "
     "gets a touch step."},
    {"RunBusinessUI", "paoshang/paoshang2.gui.xml", LookKind::Touch, "xk",
     "The start screen puts the invited escort's name into \"xk\" as a block of text and sets no touch on "
     "the canvas."},
    {"RunBusinessUI", "paoshang/paoshang2.gui.xml", LookKind::Touch, "1",
     "Each route card \"1\" answers its tap by its tag; the start screen shows the template and copies it, "
     "and leaves every card's touch to the layout."},
    {"RunBusinessUI", "paoshang/paoshang2.gui.xml", LookKind::Touch, "(main root)",
     "The route picker covers the map and takes the window's touches itself; its opening sets nothing on "
     "the top node of its layout."},
    {"SBSKillsChangUI", "huodong/ui_xueqiu1.gui.xml", LookKind::Touch, "djs, window",
     "The snow battle's skill choice lays its countdown in \"djs\" and sets the touch of neither that canvas "
     "nor the window."},
    {"SBSKillsChangUI", "huodong/ui_xueqiu1.gui.xml", LookKind::Touch, "(main root)",
     "The snow battle's skill choice sets no touch on the top node of its layout; as a page of its own it "
     "takes the touches beside its three skills."},
    {"SdkCenterMenu", "xitongshezhi/ui_shequ.gui.xml", LookKind::Touch, "window",
     "The community menu shows or hides its six links and sets their pictures; no step of it names its "
     "window."},
    {"SdkCenterMenu", "xitongshezhi/ui_shequ.gui.xml", LookKind::Touch, "(main root)",
     "The community menu does not make itself modal and sets nothing on its layout's top node: where "
     "that takes no touch, a touch beside the links reaches the settings or the role choice beneath."},
    {"SelectChannel", "liaotian/ui_liaotian_pindao.gui.xml", LookKind::Touch, "totalcontainers",
     "The channel list closes on a tap of its cover, where its layout gives the cover touches; it never "
     "switches the cover on itself."},
    {"SelectChannel", "liaotian/ui_liaotian_pindao.gui.xml", LookKind::Touch, "pindaolist",
     "The channel list answers the taps of its channel buttons \"pindao\" to \"pindao5\"; their canvas "
     "\"pindaolist\" gets no touch step."},
    {"SelectChannel", "liaotian/ui_liaotian_pindao.gui.xml", LookKind::Touch, "(main root)",
     "The channel list loads its layout over the chat window and sets no touch on its main root; it opens "
     "as a page of its own."},
    {"SelectFace", "liaotian/ui_charubiaoqing.gui.xml", LookKind::Touch, "biaoqing",
     "The face picker answers its face cells by their user tags and stays open; their canvas \"biaoqing\" "
     "gets no touch step."},
    {"SelectFace", "liaotian/ui_charubiaoqing.gui.xml", LookKind::Touch, "totalcontainers",
     "The face picker closes on a tap of its cover, where its layout gives the cover touches; it never "
     "switches the cover on itself."},
    {"SelectFace", "liaotian/ui_charubiaoqing.gui.xml", LookKind::Touch, "(main root)",
     "The face picker loads its layout over the chat window and sets no touch on its main root; it opens as "
     "a page of its own."},
    {"SelectItem", "liaotian/ui_shangkuang.gui.xml", LookKind::Touch, "uimenulist, window",
     "The item and pet picker switches its two pages by \"bagbutton\" and \"huanshoubutton\"; their canvas "
     "and the window get no touch step."},
    {"SelectItem", "liaotian/ui_shangkuang.gui.xml", LookKind::Touch, "(main root)",
     "The item and pet picker loads its layout and hands the bag's cells to the bag; no step sets its main "
     "root's touch, and it opens as a page of its own."},
    {"SendInput", "shangcheng/ui_zengsong.gui.xml", LookKind::Touch, "d1, window",
     "The gift pop-up empties \"d1\" and puts the item's cell in it; neither that box nor the window around "
     "the form is given a touch step."},
    {"SendInput", "shangcheng/ui_zengsong.gui.xml", LookKind::Touch, "(main root)",
     "The gift pop-up intercepts the touches of the whole window itself; the top node of its layout is given "
     "no touch step."},
    {"ShareRewardofUI", "fuben/ui_fenxiang.gui.xml", LookKind::Shown, "1",
     "The shared gifts hide the row template \"1\" whole; its own first reward canvas gets no step, and only "
     "a copied row's canvas is shown when a reward goes into it."},
    {"ShareRewardofUI", "fuben/ui_fenxiang.gui.xml", LookKind::Shown, "2, 3",
     "A gift row's reward canvas is made visible when a reward goes into it; the template's and those of a "
     "row with fewer rewards are never hidden, and keep the layout's look."},
    {"ShareRewardofUI", "fuben/ui_fenxiang.gui.xml", LookKind::Touch, "window",
     "The shared gifts fill their rows and answer the share button; the window around them is none of their "
     "steps."},
    {"ShareRewardofUI", "fuben/ui_fenxiang.gui.xml", LookKind::Touch, "1, 2, 3",
     "A gift row's reward canvases are emptied and given their reward slots, which answer the taps; the "
     "canvases themselves get no touch step."},
    {"Shopping", "shangcheng/ui_shangcheng.gui.xml", LookKind::Scrolls, "goodsshowarea1",
     "The mall sets the scroll directions of the goods grid that it shows; the fashion grid "
     "\"goodsshowarea1\" stays hidden outside the fashion area and keeps the layout's directions."},
    {"Shopping", "shangcheng/ui_shangcheng.gui.xml", LookKind::Shown, "turnleft, turnright",
     "The mall's turn arrows swing apart and back by 2 points every 0.4 s, so where each one shows differs "
     "from one look to the next.",
     "SendInput"},
    {"Shopping", "shangcheng/ui_shangcheng.gui.xml", LookKind::Touch,
     "(main root), roleshow, roleshowsarea, showsui, szwk, uititle, window",
     "The mall intercepts the window's touches itself and switches only the touch of the children of "
     "\"uititle\", \"showsui\" and \"roleshowsarea\", while its filter list is open; those canvases, the "
     "preview, the filter bar, the window and the top node keep the layout's touch."},
    {"Shopping", "shangcheng/ui_shangcheng.gui.xml", LookKind::Touch, "5, 8, goodsicon1",
     "The mall makes the hot goods' \"goodsicon1\" take no touches; a grid row's icon canvas and its price "
     "canvases \"5\" and \"8\" are emptied and filled with no touch step."},
    {"SignIn", "lingjiang/ui_qiandao.gui.xml", LookKind::Scrolls, "kgd",
     "The sign-in page lays its five reward rows into \"kgd\" and never sets that pane's scroll directions."},
    {"SignIn",
     "lingjiang/ui_qiandao.gui.xml",
     LookKind::Shown,
     "bs11, bs12, bs13, bs14, bs15, bs16, bs17, bs21, bs22, bs23, bs24, bs25, bs26, bs27, bs31, bs32, "
     "bs33, bs34, bs35, bs36, bs37, bs41, bs42, bs43, bs44, bs45, bs46, bs47, bs51, bs52, bs53, bs54, "
     "bs55, bs56, bs57, bs61, bs62, bs63, bs64, bs65, bs66, bs67",
     "The calendar shows the marks of the days signed in this month, in the cells of their weekdays; the "
     "other days keep the layout's look.",
     {},
     true},
    {"SignIn", "lingjiang/ui_qiandao.gui.xml", LookKind::Touch, "k",
     "A sign-in reward row's item canvas \"k\" opens the reward's detail when tapped; the page gives it no "
     "touch step of its own."},
    {"SkillHeraldry", "jineng/ui_wenzhang.gui.xml", LookKind::Shown, "but2",
     "The emblems show or hide the level-up button when a row is chosen or a tab is pressed; on the first "
     "page it keeps the layout's state."},
    {"SkillHeraldry", "jineng/ui_wenzhang.gui.xml", LookKind::Touch,
     "(main root), cdkuang, window, x11, x21, x31, z1",
     "The emblem screen answers taps on the rows \"x11\", \"x21\", \"x31\" and the skill icon \"z1\" and "
     "hides and shows the countdown frame; it switches no touch of these, nor of its layout's top node."},
    {"SkillHeraldry", "jineng/ui_wenzhang.gui.xml", LookKind::Touch, "12, 22, 32, but2",
     "The emblems fill their rows' pictures \"12\", \"22\", \"32\" and show or hide the level-up button; the "
     "touch of none of them is switched."},
    {"SkillHeraldryInfo", "jineng/ui_xiangqingwz.gui.xml", LookKind::Touch, "1, window",
     "The emblem details pop-up puts the skill's picture in canvas \"1\" and answers only \"close\"; the "
     "canvas and the window around it are given no touch step."},
    {"SkillMenu", "jineng/ui_jineng.gui.xml", LookKind::Shown,
     "zd12, zd13, zd14, zd15, zd16, zd21, zd22, zd23, zd24, zd25, zd26, zd27, zd32, zd33, zd34, zd35, zd36",
     "The character's skill tree makes a position's mark visible when its skill has one and never hides it "
     "again; a shown mark lies over the icon as the layout places it."},
    {"SkillMenu", "jineng/ui_jineng.gui.xml", LookKind::Touch,
     "background, lock27, ms, ms1, panel3, skillicon11, skillicon12, skillicon13, skillicon14, skillicon15, "
     "skillicon16, skillicon21, skillicon22, skillicon23, skillicon24, skillicon25, skillicon26, "
     "skillicon27, skillicon31, skillicon32, skillicon33, skillicon34, skillicon35, skillicon36",
     "The skill tree switches off its surface, its main root and \"totalcontainers\" only; the icon "
     "canvases, the connectors' \"background\", \"lock27\" and the cover texts are shown, hidden and "
     "filled, and keep the layout's touch."},
    {"SkillMenu", "jineng/ui_jineng.gui.xml", LookKind::Touch, "panel2",
     "The character's skill tree lays its cover over \"panel2\" while that part of the tree is closed; the "
     "panel and its cover keep the layout's touch."},
    {"SkillMenu", "jineng/ui_jineng.gui.xml", LookKind::Touch,
     "zd11, zd12, zd13, zd14, zd15, zd16, zd21, zd22, zd23, zd24, zd25, zd26, zd27, zd31, zd32, zd33, zd34, "
     "zd35, zd36",
     "The character's skill tree makes a position's mark visible when its skill has one and never hides it "
     "again; a shown mark lies over the icon as the layout places it."},
    {"SlicedDownReward", "kuang/ui_gengxinyouli.gui.xml", LookKind::Touch,
     "12, 22, 32, 42, 52, 62, well, window",
     "The download reward empties each item holder and adds a cell to it, which takes the reward's taps, but "
     "gives the holders, their panel \"well\" and the window no touch of their own."},
    {"SlicedDownReward", "kuang/ui_gengxinyouli.gui.xml", LookKind::Touch, "(main root)",
     "The download reward adds its layout and finds its two buttons and the item holders by name; nothing "
     "of its opening sets its main root's touch, and the window itself holds the taps beside the buttons."},
    {"SnowBattleInfoUI", "zhanchang/ui_zhanchang_xinxi.gui.xml", LookKind::Touch, "1, 2, daojishi",
     "The snow battle's panel switches off its main root and \"totalcontainers\" only; the battlefield's "
     "panel also the canvases \"1\" and \"2\", and the countdown's canvas gets no touch step of either.",
     "SnowBattleResultUI"},
    {"SnowBattleResultUI", "huodong/ui_xueqiu2.gui.xml", LookKind::Shown, "11, 12, 13, 21, 22, 23",
     "The snow battle's result shows the reward places of its reward count only."},
    {"SnowBattleResultUI", "huodong/ui_xueqiu2.gui.xml", LookKind::Touch, "11, 21, 31, window",
     "The snow battle's result shows the frame of each reward place that its count uses, and sets the touch "
     "of none of them, nor of the window."},
    {"SnowBattleResultUI", "huodong/ui_xueqiu2.gui.xml", LookKind::Touch, "12, 22, 32",
     "The snow battle's result answers a tap on a reward slot and fills it, but sets no touch of its own "
     "there."},
    {"SnowBattleResultUI", "huodong/ui_xueqiu2.gui.xml", LookKind::Touch, "(main root)",
     "The snow battle's result sets no touch on the top node of its layout; as a page of its own it takes "
     "the touches beside its scores."},
    {"SoulMenu", "hunji/ui_huiji_kuang.gui.xml", LookKind::Touch, "window",
     "The soul frame only marks its three tabs so that the chosen one takes no touch; its window keeps the "
     "layout's."},
    {"SoulMenu", "hunji/ui_huiji_kuang.gui.xml", LookKind::Touch, "(main root)",
     "The soul frame is modal and takes the touches beside its tabs and pages itself; the layout's top node "
     "is given no touch of its own."},
    {"SoulPack", "hunji/ui_huiji.gui.xml", LookKind::Scrolls, "gk",
     "The soul slots empty and fill the current skill's description in \"gk\" and leave the pane's "
     "directions as the layout has them.",
     "SoulMenu"},
    {"SoulPack", "hunji/ui_huiji.gui.xml", LookKind::Touch, "skill21, x2",
     "The soul slots keep touches from what lies inside each slot by the slot's own switch, and only show or "
     "hide the current skill's icon box; \"x2\" and \"skill21\" keep the layout's touch.",
     "SoulMenu"},
    {"SoulShop", "xuehun/ui_xuehun_shangdian.gui.xml", LookKind::Scrolls, "nk",
     "The soul shop switches the sideways scrolling of its card pages on and aligns them to pages; whether "
     "they also scroll up and down has no step and stays the layout's."},
    {"SoulShop", "xuehun/ui_xuehun_shangdian.gui.xml", LookKind::Shown,
     "buy2, buy3, buy4, buy5, buy6, goldimage2, goldimage3, goldimage4, goldimage5, goldimage6, hunimage2, "
     "hunimage3, hunimage4, hunimage5, hunimage6",
     "The soul shop shows the two price pictures and the buy button of each slot that a card fills; a slot "
     "past the last card is not named and keeps the layout's look."},
    {"SoulShop", "xuehun/ui_xuehun_shangdian.gui.xml", LookKind::Touch,
     "dic, goldshowed, hunshowed, kuang1, kuang2, kuang3, kuang4, kuang5, kuang6, nk1",
     "The soul shop fills the balances, floats the spent amounts over \"dic\" and puts a card cell into each "
     "\"kuang\" canvas, whose own children it switches off; the canvases and the button strip keep their "
     "touch."},
    {"SoulShop", "xuehun/ui_xuehun_shangdian.gui.xml", LookKind::Touch,
     "mingcheng1, mingcheng2, mingcheng3, mingcheng4, mingcheng5, mingcheng6",
     "The soul shop draws each card's name picture into its \"mingcheng\" label and leaves the label's "
     "touch as the layout has it."},
    {"SoulSkill", "hunji/ui_huiji_zhuhun.gui.xml", LookKind::Scrolls, "nk",
     "The soul tree only switches the sideways scrolling of \"nk\" off for a tree no wider than the view; "
     "for a wider tree, and up and down, the scrolling is the layout's."},
    {"SoulSkill", "hunji/ui_huiji_zhuhun.gui.xml", LookKind::Shown, "1, root, x1, x2, dengji",
     "The soul tree shows each copy of its node template \"1\"; the template itself, with its touch area, "
     "icon holder and level, and the component \"root\" keep the layout's visibility."},
    {"SoulSkill", "hunji/ui_huiji_zhuhun.gui.xml", LookKind::Touch, "x2",
     "The soul tree switches on the touch of each node copy's \"x1\" alone; the icon holder \"x2\" keeps "
     "the layout's."},
    {"SoulStoneDetailMenu", "hunji/ui_fenghun1.gui.xml", LookKind::Touch,
     "itemshow1, nk2, sxszk1, sxszk2, sxszk3, sxszk4, sxszk5, sxszk6, window",
     "A stone's detail only shows or hides its six line canvases, flashes over \"nk2\" and puts a tappable "
     "cell into each material holder; the holders, the canvases and the window keep their own touch."},
    {"SoulStoneDetailMenu", "hunji/ui_fenghun1.gui.xml", LookKind::Touch, "(main root)",
     "A stone's detail adds its whole layout and takes the touches beside it as a modal screen; it gives the "
     "layout's top node no touch of its own."},
    {"SoulStoneEffectMenu", "hunji/ui_fenghun.gui.xml", LookKind::Touch, "window",
     "The effect list only writes its entries into \"nr\" and answers its close; its window keeps the "
     "layout's touch."},
    {"SoulStoneEffectMenu", "hunji/ui_fenghun.gui.xml", LookKind::Touch, "(main root)",
     "The effect list is modal and catches what falls beside its entries itself; it sets no touch on the "
     "layout's top node."},
    {"SoulStoneEnhanceAttrUI", "hunji/ui_fenghun4.gui.xml", LookKind::Shown, "button3",
     "The enhancement pop-up shows or hides the check box of each attribute the stone has; a stone of fewer "
     "than three leaves the third box as the layout has it, and an absent attribute counts as unticked.",
     "SoulStoneEnhanceAttrUI"},
    {"SoulStoneEnhanceAttrUI", "hunji/ui_fenghun4.gui.xml", LookKind::Touch,
     "bqldk, huang1, huang2, huang3, sxkuang1, sxkuang2, sxkuang3, window",
     "The enhancement pop-up shows its frames by the attribute count, its cost strip by what can grow and "
     "sizes its bars by progress; their touch and the window's stay as the layout has them.",
     "SoulStoneEnhanceAttrUI"},
    {"SoulStoneEnhanceAttrUI", "hunji/ui_fenghun4.gui.xml", LookKind::Touch, "(main root)",
     "The enhancement pop-up is modal over the enhancement screen and catches the touches beside it; the "
     "layout's top node is given no touch of its own.",
     "SoulStoneEnhanceAttrUI"},
    {"SoulStoneEnhanceUI", "hunji/ui_fenghun3.gui.xml", LookKind::Touch,
     "fudukuang1, fudukuang2, fudukuang3, huang1, huang2, huang3, sxszk1, sxszk2, sxszk3, window",
     "The enhancement screen shows a row and its bar frame for each attribute and sizes the bars by "
     "progress; it leaves their touch and the window's to the layout."},
    {"SoulStoneEnhanceUI", "hunji/ui_fenghun3.gui.xml", LookKind::Touch, "(main root)",
     "The enhancement screen is modal over the stone's detail and takes what falls beside its rows itself; "
     "it sets nothing on the layout's top node."},
    {"SoulStoneMenu", "hunji/ui_fenghun2.gui.xml", LookKind::Touch,
     "hj1, hj10, hj2, hj3, hj4, hj5, hj6, hj7, hj8, hj9",
     "The stone list adds a stone button into each of its ten places and switches off only its root and "
     "\"totalcontainers\"; the places keep the layout's touch."},
    {"SoulStoneSaveMenu", "hunji/ui_shuaxinqueren.gui.xml", LookKind::Touch,
     "sxszk11, sxszk12, sxszk21, sxszk22, sxszk31, sxszk32, window",
     "The save question hides or shows each line's two canvases by whether the line is open; it sets no "
     "touch on them or on its window."},
    {"SoulStoneSaveMenu", "hunji/ui_shuaxinqueren.gui.xml", LookKind::Touch, "(main root)",
     "The save question is modal over the stone's detail and takes the touches beside it itself; the "
     "layout's top node keeps its own."},
    {"SpecilaTip", "jingjichang/ui_mobai.gui.xml", LookKind::Touch, "window",
     "The worship tip writes the honour it names into \"tx1\" and closes on its two buttons; its window gets "
     "no step."},
    {"SpecilaTip", "jingjichang/ui_mobai.gui.xml", LookKind::Touch, "(main root)",
     "The worship tip stands as a page of its own over the statue's fresh menu and holds the touches beside "
     "its buttons; it sets nothing on the top node of its layout."},
    {"SquareFlowers", "guangchang/ui_gc_songxianhua.gui.xml", LookKind::Scrolls, "xhgdk",
     "The flower pop-up takes the elastic edges and the scroll bar off \"xhgdk\" and gives it no "
     "direction."},
    {"SquareFlowers", "guangchang/ui_gc_songxianhua.gui.xml", LookKind::Touch, "window",
     "The flower pop-up answers its close and offer buttons; its window gets no touch step."},
    {"SquareInfoModify", "guangchang/ui_gc_xiugaiziliao.gui.xml", LookKind::Touch, "window",
     "The profile editor answers its option buttons and its text field; its window gets no touch step."},
    {"SquareInfoModify", "guangchang/ui_gc_xiugaiziliao.gui.xml", LookKind::Touch, "(main root)",
     "The profile editor loads its layout and listens to it, and no step of it switches its main root; it "
     "opens as a page of its own."},
    {"SquareMainUI", "guangchang/ui_gc_kuang1.gui.xml", LookKind::Touch,
     "totalcontainers, totalcontainers1, totalcontainers2, window",
     "The plaza panel shows \"totalcontainers1\" or \"totalcontainers2\" by its tab and makes the tabs "
     "under \"totalcontainers\" one toggle group; none of them, nor the window, gets a touch step."},
    {"SquareMainUI", "guangchang/ui_gc_kuang1.gui.xml", LookKind::Touch, "(main root)",
     "The plaza panel darkens what lies behind it and sets no touch on its main root; it opens as a page "
     "of its own."},
    {"SquareMessageBoardPlayer", "guangchang/ui_gc_liuyanban.gui.xml", LookKind::Scrolls, "lk1",
     "Another player's board clears and refills the scroll view of \"lk1\" for its tab and gives it no "
     "direction."},
    {"SquareMessageBoardPlayer", "guangchang/ui_gc_liuyanban.gui.xml", LookKind::Touch, "window",
     "Another player's board answers its tabs, its writing bar and the names in its messages; its window "
     "gets no touch step."},
    {"SquareMessageBoardPlayer", "guangchang/ui_gc_liuyanban.gui.xml", LookKind::Touch, "dk3",
     "Another player's board shows its writing bar \"dk3\" and sets no touch on it."},
    {"SquareMessageBoardPlayer", "guangchang/ui_gc_liuyanban.gui.xml", LookKind::Touch, "chatbox",
     "Another player's board puts its draft preview and its input in \"chatbox\"; the input takes its "
     "touches, the box's is the layout's."},
    {"SquareMessageBoardPlayer", "guangchang/ui_gc_liuyanban.gui.xml", LookKind::Touch, "uimenulist",
     "Another player's board makes the children of \"uimenulist\" one toggle group and sets no touch on "
     "the container."},
    {"SquareMessageBoardUser", "guangchang/ui_gc_liuyanban.gui.xml", LookKind::Scrolls, "lk1",
     "The own board redraws \"lk1\" with the messages of its tab and gives the pane no direction."},
    {"SquareMessageBoardUser", "guangchang/ui_gc_liuyanban.gui.xml", LookKind::Touch, "window",
     "The own board answers its tabs, its clear buttons and the names in its messages; its window gets no "
     "touch step."},
    {"SquareMessageBoardUser", "guangchang/ui_gc_liuyanban.gui.xml", LookKind::Touch, "dk3",
     "The own board hides the writing bar \"dk3\" and never sets its touch."},
    {"SquareMessageBoardUser", "guangchang/ui_gc_liuyanban.gui.xml", LookKind::Touch, "chatbox",
     "The own board builds no input: \"chatbox\" stays as the layout has it, inside the hidden writing "
     "bar."},
    {"SquareMessageBoardUser", "guangchang/ui_gc_liuyanban.gui.xml", LookKind::Touch, "uimenulist",
     "The own board groups the tab toggles of \"uimenulist\" and leaves the container's touch as it is."},
    {"SquareMessageBoardUser", "guangchang/ui_gc_liuyanban.gui.xml", LookKind::Touch, "(main root)",
     "The own board loads its layout and listens to it; no step of it switches its main root, and it opens "
     "as a page of its own."},
    {"SquarePlayerDetail", "guangchang/ui_gc_wanjiaziliao.gui.xml", LookKind::Scrolls, "78, 95",
     "Another player's profile fills its messages \"78\" and lays a page list over its photos \"95\"; "
     "neither gets a direction."},
    {"SquarePlayerDetail", "guangchang/ui_gc_wanjiaziliao.gui.xml", LookKind::Touch, "window",
     "Another player's profile answers its follow, flower, board and photo buttons; its window gets no "
     "touch step."},
    {"SquarePlayerList", "guangchang/ui_gc_quanbuwanjia.gui.xml", LookKind::Scrolls, "77",
     "The player list lays its page list over \"77\" and gives the pane no direction."},
    {"SquarePlayerList", "guangchang/ui_gc_quanbuwanjia.gui.xml", LookKind::Touch, "0",
     "Each card's frame \"0\" of the player list opens that card's profile by its tag; the list sets no "
     "touch on it."},
    {"SquarePlayerList", "guangchang/ui_gc_quanbuwanjia.gui.xml", LookKind::Touch, "78",
     "The player list uses \"78\" as page 0 and copies it for pages 1 and 2; it sets no touch on the page."},
    {"SquarePlayerListConcern", "guangchang/ui_gc_quanbuwanjia.gui.xml", LookKind::Scrolls, "77",
     "The list of those followed pages over \"77\" like the full list and sets no direction on it."},
    {"SquarePlayerListConcern", "guangchang/ui_gc_quanbuwanjia.gui.xml", LookKind::Touch, "0, 78",
     "The list of those followed fills its first page \"78\" with cards, each of whose frames \"0\" opens "
     "that card's profile by its tag; it sets no touch on either."},
    {"SquarePlayerListFriend", "guangchang/ui_gc_quanbuwanjia.gui.xml", LookKind::Scrolls, "77",
     "The friends list pages over \"77\" like the full list and sets no direction on it."},
    {"SquarePlayerListFriend", "guangchang/ui_gc_quanbuwanjia.gui.xml", LookKind::Touch, "0, 78",
     "The friends list fills its first page \"78\" with cards, each of whose frames \"0\" opens that "
     "card's profile by its tag; it sets no touch on either."},
    {"SquarePlayerListFriend", "guangchang/ui_gc_quanbuwanjia.gui.xml", LookKind::Scrolls, "77",
     "The friends list pages over \"77\" like the full list and sets no direction on it.", "PhotoShow"},
    {"SquarePlayerListFriend", "guangchang/ui_gc_quanbuwanjia.gui.xml", LookKind::Touch, "78",
     "The friends list fills its first page \"78\" with cards and sets no touch on it.", "PhotoShow"},
    {"SquarePlayerSearchExact", "cdkey/ui_cdkey1.gui.xml", LookKind::Touch, "totalcontainers",
     "The exact search closes on a tap of its cover only where its layout lets the cover take touches; it "
     "does not switch the cover on."},
    {"SquarePlayerSearchExact", "cdkey/ui_cdkey1.gui.xml", LookKind::Touch, "window",
     "The exact search answers its search button and its text field; its window gets no touch step."},
    {"SquarePlayerSearchExact", "cdkey/ui_cdkey1.gui.xml", LookKind::Touch, "(main root)",
     "The exact search loads the code-entry layout and listens to it; no step sets its main root's touch, "
     "and it opens as a page of its own."},
    {"SquarePlayerSearchFuzzy", "guangchang/ui_gc_sousuowanjia.gui.xml", LookKind::Touch, "window",
     "The fuzzy search answers its option menus, its field and its search button; its window gets no touch "
     "step."},
    {"SquarePlayerSearchFuzzy", "guangchang/ui_gc_sousuowanjia.gui.xml", LookKind::Touch, "(main root)",
     "The fuzzy search loads its layout and listens to it, and nothing of it switches its main root; it "
     "opens as a page of its own."},
    {"SquareUserDetail", "guangchang/ui_gc_zijiziliao.gui.xml", LookKind::Scrolls, "78, 95",
     "The own profile fills its messages \"78\" and pages its photos over \"95\"; it gives neither pane a "
     "direction."},
    {"SquareUserDetail", "guangchang/ui_gc_zijiziliao.gui.xml", LookKind::Touch, "xk1",
     "The own profile switches the photo marks \"xk1\" off once photos show; without photos it hides them "
     "and leaves their touch."},
    {"SquareUserDetail", "guangchang/ui_gc_zijiziliao.gui.xml", LookKind::Touch, "11",
     "The own profile copies its photo page \"11\" for each photo and sets no touch on the page."},
    {"StarDetail", "mingyunzhita/ui_shengjixingxing.gui.xml", LookKind::Touch, "window",
     "The star detail fills its labels and shows or hides its upgrade button; the window around them is "
     "none of its steps."},
    {"StarDetail", "mingyunzhita/ui_shengjixingxing.gui.xml", LookKind::Touch, "(main root)",
     "The star detail sets no touch on the top node of its layout: a touch beside its labels and buttons "
     "goes where the layout lets it."},
    {"StarMainUI", "shierxingzuo/ui_12xingzuo.gui.xml", LookKind::Scrolls, "zuogd",
     "The constellation page scrolls the pane of the twelve signs to the sign shown, once, and gives the "
     "pane no direction of its own."},
    {"TOFContentTip", "mingyunzhita/ui_tiaozhuan.gui.xml", LookKind::Touch, "window",
     "The tower's news tip writes its lines into label \"2\" and answers its jump and close buttons; the "
     "window that frames them is none of its steps."},
    {"TOFCountReward", "mingyunzhita/ui_zhaohuijiangli.gui.xml", LookKind::Touch, "window",
     "The tower's extra reward writes its three texts and sets the touch of none of its parts, nor of the "
     "window around them."},
    {"TOFCountReward", "mingyunzhita/ui_zhaohuijiangli.gui.xml", LookKind::Touch, "(main root)",
     "The tower's extra reward sets no touch on the top node of its layout; as a page of its own it takes "
     "the touches beside its texts."},
    {"TOFFBDetail", "mingyunzhita/ui_mtzt1.gui.xml", LookKind::Touch, "ew, jsts, kuang, window",
     "The floor detail writes its texts into \"ew\" and \"jsts\" and its picture into \"kuang\", and "
     "sets the touch of none of them, nor of the window."},
    {"TOFMainGui", "mingyunzhita/ui_mtzt.gui.xml", LookKind::Placed, "huad",
     "The tower puts its pager \"huad\" on the chosen page; over a pane that cannot scroll, the pages stay "
     "where the layout laid them."},
    {"TOFMainGui", "mingyunzhita/ui_mtzt.gui.xml", LookKind::Scrolls, "huad",
     "The tower's pager \"huad\" snaps to pages and turns them by drag, arrows and dots; the screen gives "
     "it no direction, so the ways it scrolls are the layout's."},
    {"TOFMainGui", "mingyunzhita/ui_mtzt.gui.xml", LookKind::Shown,
     "3, 4, kuang, kuang1, kuang2, kuang3, ms, ms1, ms2, ms3, name1, name2, name3, root, sd1, sd2, yemian",
     "Where the pager \"huad\" cannot turn to the chosen page, the tower's pages and their floors stand "
     "where the layout laid them, each in another place than over the sample."},
    {"TOFMainGui", "mingyunzhita/ui_mtzt.gui.xml", LookKind::Shown, "1, 2",
     "The tower fills its page layouts with their groups' floors and leaves which of them shows to the "
     "pager's offset."},
    {"TOFMainGui", "mingyunzhita/ui_mtzt.gui.xml", LookKind::Shown, "name",
     "The tower writes its group's name into the label and leaves the label's visibility to the layout."},
    {"TOFMainGui", "mingyunzhita/ui_mtzt.gui.xml", LookKind::Shown, "sd3, sd4",
     "The tower shows the lock of each floor that its page holds; the places of floors that a page lacks "
     "keep the layout's look."},
    {"TOFMainGui", "mingyunzhita/ui_mtzt.gui.xml", LookKind::Touch, "kuang3, n1, yemian",
     "The tower fills or marks a page's last floor canvas, its page dots and the page frame, and sets the "
     "touch of none of them."},
    {"TOFMainGui", "mingyunzhita/ui_mtzt.gui.xml", LookKind::Touch, "kuang, kuang1, kuang2",
     "The tower answers a tap on a floor's canvas and lays the floor's picture in it, but sets no touch of "
     "its own there."},
    {"TOFMenuUI", "mingyunzhita/ui_myzt_kuang.gui.xml", LookKind::Touch, "uimenulist, window",
     "The tower's menu box switches its pages by the tab list and sets the touch of neither the list nor "
     "the window."},
    {"TOFMenuUI", "mingyunzhita/ui_myzt_kuang.gui.xml", LookKind::Touch, "(main root)",
     "The tower's menu box sets no touch on the top node of its layout; as a frame of its own it takes the "
     "touches beside its pages."},
    {"TOFReward", "mingyunzhita/ui_jindujiangli.gui.xml", LookKind::Touch, "window",
     "The tower's progress reward fills its slots and claim button and sets no touch on the window around "
     "them."},
    {"TOFReward", "mingyunzhita/ui_jindujiangli.gui.xml", LookKind::Touch, "itemshow1",
     "The tower's progress reward answers a tap on its first slot and fills it, but sets no touch of its "
     "own there."},
    {"TOFReward", "mingyunzhita/ui_jindujiangli.gui.xml", LookKind::Touch, "(main root)",
     "The tower's progress reward sets no touch on the top node of its layout; as a page of its own it "
     "takes the touches beside its slots."},
    {"TaskListLayer", "renwu/ui_renwu.gui.xml", LookKind::Scrolls, "libiao, liebiao1",
     "The quest list lays its rows into the one pane and resets the detail pane's bounds after each detail; "
     "it sets neither pane's directions."},
    {"TaskListLayer", "renwu/ui_renwu.gui.xml", LookKind::Touch, "jl1, jl2",
     "The quest list fills its two reward slots from the mission's detail and gives them no touch of their "
     "own."},
    {"TaskListLayer", "renwu/ui_renwu.gui.xml", LookKind::Touch, "amounts, miaoshu1, neikuang",
     "The quest list lowers the detail frame for a mission without rewards and fills its lines; of the touch "
     "it switches off only the main root and \"totalcontainers\"."},
    {"TeamListUI", "shejiao/ui_zudui.gui.xml", LookKind::Scrolls, "nrk",
     "The party's rows run down the pane in roster order, companions below; the team list leaves the pane's "
     "scroll directions as laid out."},
    {"TeamListUI", "shejiao/ui_zudui.gui.xml", LookKind::Shown, "1, 2, 3, 4, root, xian1, xuanzhong",
     "Without a party or companions the team list builds no list, and its row template \"1\" stays as laid "
     "out; the list hides it when it is built."},
    {"TeamListUI", "shejiao/ui_zudui.gui.xml", LookKind::Touch, "xuanzhong",
     "The select button of a row template left showing takes its touch as laid out; without a party its tap "
     "opens nothing."},
    {"TeamListUI", "shejiao/ui_zudui.gui.xml", LookKind::Shown, "tb",
     "The team list shows the leader mark on each copied row by who leads; the hidden row template keeps its "
     "mark as laid out."},
    {"TreviFountain", "zhuanpan/ui_xuyuanchi.gui.xml", LookKind::Shown, "c1, c2, c3, c4, c5, c6, c7, c8",
     "The well's prizes bob, so where each stands differs from one look to the next."},
    {"TreviFountain", "zhuanpan/ui_xuyuanchi.gui.xml", LookKind::Touch, "j1, j2, j3, j4",
     "The well tags its tier canvases for the detail pop-up and puts a reward cell into each; their touch "
     "is the layout's."},
    {"TreviFountain", "zhuanpan/ui_xuyuanchi.gui.xml", LookKind::Touch, "kuang",
     "The well plays its light and shows the single wish's card on \"kuang\" and sets no touch on that "
     "stage."},
    {"TreviFountain", "zhuanpan/ui_xuyuanchi.gui.xml", LookKind::Touch, "(main root)",
     "The well is modal over the world and takes the touches beside its prizes and buttons; the layout's "
     "top node is given no touch of its own."},
    {"TreviFountain", "zhuanpan/ui_xuyuanchi.gui.xml", LookKind::Touch,
     "c1, c2, c3, c4, c5, c6, c7, c8, window",
     "The well's prizes bob, so where each stands differs from one look to the next."},
    {"UCInviteMainUI", "fuben/ui_haoyouyaoqing_kuang.gui.xml", LookKind::Touch, "uimenulist, window",
     "The invite frame answers its two tabs and close; the tab pages' place and the window keep their "
     "laid-out touch."},
    {"UCInviteMainUI", "fuben/ui_haoyouyaoqing_kuang.gui.xml", LookKind::Touch, "(main root)",
     "The invite frame opens over the dungeon screen as a page of its own that holds the window's touches, "
     "so its main root keeps its laid-out touch."},
    {"UnderCityResult", "fuben/ui_fb_zhanji.gui.xml", LookKind::Touch, "jb, jb1, window",
     "The dungeon's score lays its two grade pictures in \"jb\" and \"jb1\" and sets the touch of neither, "
     "nor of the window."},
    {"UnderCityResult", "fuben/ui_fb_zhanji.gui.xml", LookKind::Touch, "(main root)",
     "The dungeon's score answers no touch and sets nothing on the top node of its layout."},
    {"UnderCityReward", "fuben/ui_fb_fanpai.gui.xml", LookKind::Touch, "daojishi, fanpaikuang, window",
     "The card flip lays its countdown and its twelve cards in these canvases, and the cards answer the "
     "taps; the canvases' touch and the window's are the layout's."},
    {"UnderCityReward", "fuben/ui_fb_fanpai.gui.xml", LookKind::Touch, "(main root)",
     "The card flip sets no touch on the top node of its layout; as a page of its own it takes the touches "
     "beside its cards."},
    {"UnderCitySacrificeUI", "dati/ui_dati.gui.xml", LookKind::Touch,
     "daojishi, jdt1, neirong0, neirong1, neirong2, neirong3, tihao, timu, tongji, window, xjjdk",
     "The sacrifice quiz writes its question, answers, seconds and progress cells into these and sets the "
     "touch of none of them, nor of the window."},
    {"UnderCitySacrificeUI", "dati/ui_dati.gui.xml", LookKind::Touch, "zhuangtai",
     "The sacrifice quiz plays each judgement's effect in \"zhuangtai\" and gives the canvas no touch of its "
     "own."},
    {"UnderCitySacrificeUI", "dati/ui_dati.gui.xml", LookKind::Touch, "(main root)",
     "The sacrifice quiz sets no touch on the top node of its layout: a touch beside its answers goes where "
     "the layout lets it."},
    {"UnderCitySacrificeUI", "dati/ui_dati.gui.xml", LookKind::Touch, "dakuang",
     "The sacrifice quiz switches the touch of the answers inside \"dakuang\" on and off, never that of the "
     "frame itself."},
    {"UnderCitySetting", "fuben/ui_fubensheding.gui.xml", LookKind::Touch,
     "ewjlwp, itemshow1, itemshow11, itemshow2, itemshow21, itemshow22, itemshow23, scjlwp, tgjlwp, window",
     "The dungeon settings show these decorations by pattern and lay the reward slots in these canvases, and "
     "set the touch of none of them, nor of the window."},
    {"UnderCitySetting", "fuben/ui_fubensheding.gui.xml", LookKind::Touch, "(main root)",
     "The dungeon settings set no touch on the top node of their layout; as a page of its own the screen "
     "takes the touches beside its patterns."},
    {"UnderCityStarUI", "fuben/ui_fb_jieshuxingxing.gui.xml", LookKind::Shown, "tztg, tz1, tz2, tz3",
     "The star screen flies a copy of the star block and hides the copy's stars; the block it copies keeps "
     "the layout's look."},
    {"UnderCityStarUI", "fuben/ui_fb_jieshuxingxing.gui.xml", LookKind::Touch, "tztg",
     "The star block is copied and flown; the template and its copy keep the layout's touch."},
    {"UndercityGSUI", "fuben/ui_shilibuzu.gui.xml", LookKind::Touch, "window",
     "The strength notice fills the player's strength and its notice line; the window around them is none of "
     "its steps."},
    {"UndercityGSUI", "fuben/ui_shilibuzu.gui.xml", LookKind::Touch, "(main root)",
     "The strength notice sets no touch on the top node of its layout; as a page of its own it takes the "
     "touches beside its two buttons."},
    {"UndercityQueryUI", "fuben/ui_dllb.gui.xml", LookKind::Scrolls, "nrk",
     "The dungeon drops fill the pane \"nrk\" with one tab's rows and give it no scroll direction of their "
     "own."},
    {"UndercityQueryUI", "fuben/ui_dllb.gui.xml", LookKind::Shown, "3, k2, 4",
     "The dungeon drops show a row's right half only when it has a second item; a row without one keeps the "
     "template's look there."},
    {"UndercityQueryUI", "fuben/ui_dllb.gui.xml", LookKind::Touch, "window",
     "The dungeon drops fill their two tabs' rows; the window around them is none of their steps."},
    {"UndercityQueryUI", "fuben/ui_dllb.gui.xml", LookKind::Touch, "1",
     "The dungeon drops lay an item's icon in this canvas and answer the tap, but set no touch of their own "
     "there."},
    {"UndercityQueryUI", "fuben/ui_dllb.gui.xml", LookKind::Touch, "(main root)",
     "The dungeon drops set no touch on the top node of their layout; as a page of its own the screen takes "
     "the touches beside its rows."},
    {"UndercityQueryUI", "fuben/ui_dllb.gui.xml", LookKind::Touch, "3, k2",
     "The right half of a row of dungeon drops holds a second item's icon only when there is one, and its "
     "touch is never set."},
    {"UndercityUI", "fuben/ui_fb_kuang.gui.xml", LookKind::Placed, "taskbar1a",
     "The dungeon list looks at the selected row inside \"taskbar1a\"; over a pane that cannot scroll the "
     "rows stay where they were laid, a little lower."},
    {"UndercityUI", "fuben/ui_fb_kuang.gui.xml", LookKind::Scrolls, "taskbar1a",
     "The dungeon screen fills \"taskbar1a\" with its rows and gives it no scroll direction: up and down "
     "is the layout's."},
    {"UndercityUI", "fuben/ui_fb_kuang.gui.xml", LookKind::Shown, "1, 21, 3, 4, 5, 6, root",
     "Where \"taskbar1a\" cannot scroll to the selection the dungeon rows stand lower, each in another "
     "place; the hidden row template keeps its waiting, highlight and mark boxes as the layout has them. A "
     "copy's waiting mark changes only when its wait does, its marks show only in the second list, and the "
     "guild rows set none of the three: until then each is as the layout has it."},
    {"UndercityUI", "fuben/ui_fb_kuang.gui.xml", LookKind::Shown, "61, 62, 63, button3",
     "The dungeon screen shows a row's marks only in the second list, and leaves them, with the canvas that "
     "holds them, as the layout has them in the others; the cancel button changes only when the player "
     "starts "
     "or stops waiting, and shows before that as the layout has it."},
    {"UndercityUI", "fuben/ui_fb_kuang.gui.xml", LookKind::Touch, "button3",
     "Where the layout shows the cancel button before any wait, it lies over the wait button and takes its "
     "touches; the screen answers both with the same step, which cancels only while the player waits."},
    {"UndercityUI", "fuben/ui_fb_kuang.gui.xml", LookKind::Touch,
     "6, hfb1, hfb2, innerframe, innerframea, libaodonghua, map1, powerframe, pptsfb1, tztg, window, "
     "xingji",
     "The dungeon screen shows, hides or fills these canvases, and answers the share canvas's tap, but sets "
     "the touch of none of them."},
    {"UndercityUI", "fuben/ui_fb_kuang.gui.xml", LookKind::Touch, "(main root)",
     "The dungeon screen sets no touch on the top node of its layout; as a page of its own it takes the "
     "touches beside its parts."},
    {"VoiceSetting", "liaotian/ui_liaotian_she2.gui.xml", LookKind::Touch, "window",
     "The voice settings answer their four toggles and the close button; their window gets no touch step."},
    {"VoiceSetting", "liaotian/ui_liaotian_she2.gui.xml", LookKind::Touch, "(main root)",
     "The voice settings load their layout over the chat window and set no touch on its main root; they "
     "open as a page of their own."},
    {"WishTen", "zhaohuan/ui_zhaohuan4.gui.xml", LookKind::Shown, "10",
     "The ten wishes fill one canvas per prize; a canvas beyond the prizes that came is not named and keeps "
     "the layout's visibility."},
    {"WishTen", "zhaohuan/ui_zhaohuan4.gui.xml", LookKind::Shown, "icon",
     "The wish's prize icons are filled as the prizes come; an empty place keeps the layout's look."},
    {"WishTen", "zhaohuan/ui_zhaohuan4.gui.xml", LookKind::Touch, "window",
     "The ten wishes hide \"bt\", show \"btxy\" and fill their prize canvases; the window keeps the "
     "layout's touch."},
    {"WishTen", "zhaohuan/ui_zhaohuan4.gui.xml", LookKind::Touch, "icon",
     "The ten wishes rename and tag each filled prize canvas \"icon\" for its detail, and answer its taps "
     "as the layout lets them come."},
    {"WishTen", "zhaohuan/ui_zhaohuan4.gui.xml", LookKind::Touch, "(main root)",
     "The ten wishes are modal over the well and catch the touches beside the prizes; their top node keeps "
     "the layout's touch."},
    {"WorldMap", "map/ui_ditu2.gui.xml", LookKind::Placed, "kuang2",
     "The world map turns its map view \"kuang2\" to the player's marker; where the layout lets that pane "
     "scroll nowhere, the picture stays at its origin.",
     "WorldMapManager"},
    {"WorldMap", "map/ui_ditu2.gui.xml", LookKind::Scrolls, "kuang2",
     "The world map takes the map view's elastic edges, inertia and acceleration away and raises its drag "
     "threshold; which ways it scrolls is the layout's.",
     "WorldMapManager"},
    {"WorldMap", "map/ui_ditu2.gui.xml", LookKind::Scrolls, "kuang1",
     "The world map's list \"kuang1\" loses its elastic edges and gets its entries; which ways it scrolls is "
     "the layout's.",
     "WorldMapManager"},
    {"WorldMap", "map/ui_ditu2.gui.xml", LookKind::Touch, "window",
     "The detailed map view puts its map picture and marks into \"kuang2\" and its list into \"kuang1\", "
     "and names the window around them in no step: the frame's touch is the layout's.",
     "WorldMapManager"},
    {"WorldMap", "map/ui_ditu2.gui.xml", LookKind::Touch, "(main root)",
     "The detailed map view only listens to its layout's taps and gives the layout's top node no touch; the "
     "world map screen that holds the view takes every touch of the window by its own interception.",
     "WorldMapManager"},

};

} // namespace test
