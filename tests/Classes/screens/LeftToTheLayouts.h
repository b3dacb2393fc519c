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
    std::string_view layout;
    LookKind kind;
    /// Names, a comma and a space between two.
    std::string_view components;
    std::string_view reason;
    /// The row whose road shows the difference, where it is not the screen's own: what a screen beneath shows
    /// once the screen above has acted, or a panel that has no row.
    std::string_view shownBy = {};
};

inline constexpr LeftToTheLayout kLeftToTheLayouts[] = {
    {"APPRecharge", "chongzhi/ui_chongzhi.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"APPRecharge", "chongzhi/ui_chongzhi.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"AchievementRank", "paihangbang/ui_paihangbang_chengjiu.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"AchievementRank", "paihangbang/ui_paihangbang_chengjiu.gui.xml", LookKind::Touch, "(main root)",
     "These pages switch off the component named \"root\" and \"totalcontainers\"; the main root, whatever "
     "it is called, keeps the layout's touch."},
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
     "The screen takes the pane's view and sets its paging, not its directions."},
    {"ActivityShop", "shangdian/ui_huodongshangdian.gui.xml", LookKind::Touch,
     "daojishi, diamondshowed, goldshowed, kuang1, kuang2, kuang3, kuang4, kuang5, kuang6, nk1, window",
     "No step of the screen's code names these."},
    {"AlbumManager", "guangchang/ui_xcgl.gui.xml", LookKind::Scrolls, "gdk",
     "The plaza's lists, profiles, flowers and album keep their panes as they are, and the first page of "
     "cards is the layout's canvas, filled, not switched off."},
    {"AlbumManager", "guangchang/ui_xcgl.gui.xml", LookKind::Touch, "2, window",
     "No step of the screen's code names these."},
    {"AlbumManager", "guangchang/ui_xcgl.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"AlbumManager", "guangchang/ui_xcgl.gui.xml", LookKind::Touch, "11",
     "The screen sets the touch of what lies inside it, not its own."},
    {"AnswerResult", "dati/ui_datijieguo.gui.xml", LookKind::Touch, "window",
     "The quiz map's result fills its figures and answers its leave button; the window around them is none "
     "of its steps."},
    {"AnswerResult", "dati/ui_datijieguo.gui.xml", LookKind::Touch, "(main root)",
     "The quiz map's result sets no touch on the top node of its layout; as a page of its own it takes the "
     "touches beside its figures."},
    {"AppExtendUI", "ui_app/ui_app_gonglueluntan.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"AppExtendUI", "ui_app/ui_app_gonglueluntan.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"AvatarBag", "huashen/ui_hs_shuxing.gui.xml", LookKind::Touch,
     "equipshow, hpshow, itemshow1, itemshow10, itemshow11, itemshow12, itemshow2, itemshow3, itemshow4, "
     "itemshow5, itemshow6, itemshow7, itemshow8, itemshow9, spshow, zymz",
     "No step of the screen's code names these."},
    {"AvatarBag", "huashen/ui_hs_shuxing.gui.xml", LookKind::Touch, "roleshow",
     "The transformation's sheet fills the model's canvas, as the bag does."},
    {"AvatarChange", "shuxing/ui_zhuanzhi.gui.xml", LookKind::Scrolls, "hsgdk",
     "The profession change shows the transformation's variant only when it changes the transformation; the "
     "toggle template and the offers' pane keep the layout's look and directions."},
    {"AvatarChange", "shuxing/ui_zhuanzhi.gui.xml", LookKind::Touch, "window, zhiye, zyms, zyxz",
     "No step of the screen's code names these."},
    {"AvatarChange", "shuxing/ui_zhuanzhi.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"AvatarChange", "shuxing/ui_zhuanzhi.gui.xml", LookKind::Touch, "hszyxz",
     "The profession change shows the transformation's variant only when it changes the transformation; the "
     "toggle template and the offers' pane keep the layout's look and directions."},
    {"AvatarMenuUI", "huashen/ui_hs_kuang.gui.xml", LookKind::Touch, "uimenulist, window",
     "No step of the screen's code names these."},
    {"AvatarMenuUI", "huashen/ui_hs_kuang.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"AvatarMenuUI", "huashen/ui_hs_kuang.gui.xml", LookKind::Touch, "close, num2, num3, num4",
     "No step of the screen's code names these.", "AvatarSkillHeraldry"},
    {"AvatarMenuUI", "huashen/ui_hs_kuang.gui.xml", LookKind::Touch, "num1",
     "The screen answers taps on these or fills them, and leaves their touch to the layout.",
     "AvatarSkillHeraldry"},
    {"AvatarSkill", "jineng/ui_jineng.gui.xml", LookKind::Shown,
     "zd12, zd13, zd14, zd15, zd16, zd21, zd22, zd23, zd24, zd25, zd26, zd27, zd32, zd33, zd34, zd35, zd36",
     "The skill tree shows a skill's mark when it has one and never hides one; a mark that shows covers the "
     "skill's icon as the layout places it."},
    {"AvatarSkill", "jineng/ui_jineng.gui.xml", LookKind::Touch,
     "background, lock27, ms, ms1, panel3, skillicon11, skillicon12, skillicon13, skillicon14, skillicon15, "
     "skillicon16, skillicon21, skillicon22, skillicon23, skillicon24, skillicon25, skillicon26, "
     "skillicon27, skillicon31, skillicon32, skillicon33, skillicon34, skillicon35, skillicon36",
     "No step of the screen's code names these."},
    {"AvatarSkill", "jineng/ui_jineng.gui.xml", LookKind::Touch, "panel2",
     "The skill tree covers its locked panels and leaves the covers' touch to the layout."},
    {"AvatarSkill", "jineng/ui_jineng.gui.xml", LookKind::Touch,
     "zd11, zd12, zd13, zd14, zd15, zd16, zd21, zd22, zd23, zd24, zd25, zd26, zd27, zd31, zd32, zd33, zd34, "
     "zd35, zd36",
     "The skill tree shows a skill's mark when it has one and never hides one; a mark that shows covers the "
     "skill's icon as the layout places it."},
    {"AvatarSkill", "jineng/ui_jineng.gui.xml", LookKind::Touch, "resetbutton, wenzhang",
     "The screen answers taps on these or fills them, and leaves their touch to the layout.",
     "AvatarSkillHeraldry"},
    {"AvatarSkillHeraldry", "jineng/ui_wenzhang.gui.xml", LookKind::Shown, "but2",
     "The emblems fill their rows' pictures, and show or hide the level-up button when a row is chosen "
     "only."},
    {"AvatarSkillHeraldry", "jineng/ui_wenzhang.gui.xml", LookKind::Touch,
     "(main root), cdkuang, window, x11, x21, x31, z1",
     "The screen answers taps on these slots and leaves their touch to the layout."},
    {"AvatarSkillHeraldry", "jineng/ui_wenzhang.gui.xml", LookKind::Touch, "12, 22, 32, but2",
     "The emblems fill their rows' pictures, and show or hide the level-up button when a row is chosen "
     "only."},
    {"AvatarSync", "huashen/ui_hs_tongbu.gui.xml", LookKind::Scrolls, "nrk",
     "The screen takes the pane's view and sets its paging, not its directions."},
    {"AvatarSync", "huashen/ui_hs_tongbu.gui.xml", LookKind::Touch, "0",
     "The rows' item pictures of the trial shop and the transformation's sync are filled, not switched off."},
    {"AwardsArticlesUI", "paihangbang/ui_jianglixize.gui.xml", LookKind::Scrolls, "gdk1",
     "The world map's list, the recruit strip, the ranking's awards and the star signs keep their panes as "
     "they are."},
    {"AwardsArticlesUI", "paihangbang/ui_jianglixize.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"AwardsArticlesUI", "paihangbang/ui_jianglixize.gui.xml", LookKind::Touch, "itemshow1, itemshow2",
     "The screen answers taps on these or fills them, and leaves their touch to the layout."},
    {"AwardsArticlesUI", "paihangbang/ui_jianglixize.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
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
     "A login reward row shows its own day's title and leaves the others as the layout has them."},
    {"CActiveUI", "lingjiang/ui_huoyuedu.gui.xml", LookKind::Shown, "f",
     "The row template's parts keep the layout's state; the rows copied from it are filled."},
    {"CActiveUI", "lingjiang/ui_huoyuedu.gui.xml", LookKind::Touch, "3, lw1, lw2, lw3, lw4",
     "No step of the screen's code names these."},
    {"CCardMegBox", "xuehun/ui_xuehun1.gui.xml", LookKind::Shown, "but3",
     "A card's box shows its buy button in the shop; elsewhere the button keeps the layout's look."},
    {"CCardMegBox", "xuehun/ui_xuehun1.gui.xml", LookKind::Touch,
     "(main root), skill21, window, xianshi1, xianshi2, xianshi3, xianshi4, xianshi5, xianshi6",
     "The screen fills or places these and leaves their touch to the layout."},
    {"CCardMegBox", "xuehun/ui_xuehun1.gui.xml", LookKind::Touch, "but3",
     "A card's box shows its buy button in the shop; elsewhere the button keeps the layout's look."},
    {"CContact", "xitongshezhi/ui_lianxifangshi.gui.xml", LookKind::Touch, "dianhua, root, texts, window",
     "No step of the screen's code names these."},
    {"CContact", "xitongshezhi/ui_lianxifangshi.gui.xml", LookKind::Touch, "sdk",
     "The screen fills or places these and leaves their touch to the layout."},
    {"CContact", "xitongshezhi/ui_lianxifangshi.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"CDivine", "xuehun/ui_xuehun.gui.xml", LookKind::Placed, "(surface)",
     "The divination puts its pack and its licence panel on the screen's surface at its corner, not on the "
     "main root."},
    {"CDivine", "xuehun/ui_xuehun.gui.xml", LookKind::Touch,
     "1, 10, 11, 12, 13, 14, 15, 2, 3, 4, 5, 6, 7, 8, 9, diamondshowed, diamondshowed2, goldshowed, "
     "goldshowed2, hunshowed2, itemshow1, itemshow2, itemshow3, itemshow4, itemshow5, itemshow6, kuang2, "
     "window",
     "No step of the screen's code names these."},
    {"CDivine", "xuehun/ui_xuehun.gui.xml", LookKind::Touch, "uiitemshow, uilistbaseitem",
     "The screen lets these accept drops and leaves their touch to the layout."},
    {"CDivine", "xuehun/ui_xuehun.gui.xml", LookKind::Touch,
     "nj, itemshow7, itemshow8, itemshow9, itemshow10, itemshow11, itemshow12",
     "The divination switches off its root and card container only; the canvas that the experience floats "
     "over and the equipped cards' places keep the layout's touch."},
    {"CHuoDong", "huodong/ui_huodong_new.gui.xml", LookKind::Scrolls, "neirong",
     "The activity hall fills its list's rows and never sets the list pane's directions."},
    {"CHuoDong", "huodong/ui_huodong_new.gui.xml", LookKind::Scrolls, "huadong",
     "The activity hall keeps its list's pane, and the icons' canvas over its toggles, as the layout has "
     "them."},
    {"CHuoDong", "huodong/ui_huodong_new.gui.xml", LookKind::Shown,
     "reward1, reward2, reward3, reward4, reward5", "No step of the screen's code names these.",
     "LimitAchieveUI"},
    {"CHuoDong", "huodong/ui_huodong_new.gui.xml", LookKind::Shown, "but1, but2",
     "The hall shows one of its two join buttons once an activity is chosen; until then they keep the "
     "layout's look.",
     "LimitAchieveUI"},
    {"CHuoDong", "huodong/ui_huodong_new.gui.xml", LookKind::Touch,
     "left, reward1, reward2, reward3, reward4, reward5, right, waikuang, window",
     "No step of the screen's code names these."},
    {"CHuoDong", "huodong/ui_huodong_new.gui.xml", LookKind::Touch, "mingcheng",
     "The row template's parts keep the layout's state; the rows copied from it are filled."},
    {"CHuoDong", "huodong/ui_huodong_new.gui.xml", LookKind::Touch, "(main root)",
     "The activity hall is modal over the whole window by its own interception; no step of its building "
     "touches the layout's main root."},
    {"CHuoDong", "huodong/ui_huodong_new.gui.xml", LookKind::Touch, "icons",
     "The activity hall keeps its list's pane, and the icons' canvas over its toggles, as the layout has "
     "them."},
    {"CMountsEvolveUI", "zuoqi_ui/ui_zuoqi_jinsheng.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"CMountsEvolveUI", "zuoqi_ui/ui_zuoqi_jinsheng.gui.xml", LookKind::Touch, "1, 2",
     "The screen answers taps on these or fills them, and leaves their touch to the layout."},
    {"CMountsEvolveUI", "zuoqi_ui/ui_zuoqi_jinsheng.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"CMountsMore", "zuoqi_ui/ui_zuoqi2.gui.xml", LookKind::Shown,
     "jia0, jia1, jia2, jia3, jiang0, jiang1, jiang2, jiang3",
     "The mounts' lists keep their panes' directions, and the foster shows an attribute's arrow when it "
     "rises or falls; the others keep the layout's look."},
    {"CMountsMore", "zuoqi_ui/ui_zuoqi2.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"CMountsMore", "zuoqi_ui/ui_zuoqi2.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"CMountsUI", "zuoqi_ui/ui_zuoqi1.gui.xml", LookKind::Scrolls, "k2",
     "The mounts' lists keep their panes' directions, and the foster shows an attribute's arrow when it "
     "rises or falls; the others keep the layout's look."},
    {"CMountsUI", "zuoqi_ui/ui_zuoqi1.gui.xml", LookKind::Shown, "xin, xuanzhong",
     "The row template's parts keep the layout's state; the rows copied from it are filled."},
    {"CMountsUI", "zuoqi_ui/ui_zuoqi1.gui.xml", LookKind::Shown, "turnleft, turnright",
     "The mall switches off the hot goods' item canvases only; the grid rows' canvases keep the layout's "
     "touch. Its page arrows, and the mounts', bob, so where they stand differs from one look to the next."},
    {"CMountsUI", "zuoqi_ui/ui_zuoqi1.gui.xml", LookKind::Touch,
     "expimage, level, shengji, window, zuoqikuang", "No step of the screen's code names these."},
    {"CMountsUI", "zuoqi_ui/ui_zuoqi1.gui.xml", LookKind::Touch, "wk2",
     "The screen answers taps on these or fills them, and leaves their touch to the layout."},
    {"CMountsUI", "zuoqi_ui/ui_zuoqi1.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"CMountsUI", "zuoqi_ui/ui_zuoqi1.gui.xml", LookKind::Touch, "turnleft, turnright",
     "The mall switches off the hot goods' item canvases only; the grid rows' canvases keep the layout's "
     "touch. Its page arrows, and the mounts', bob, so where they stand differs from one look to the next."},
    {"CNEAR", "shejiao/ui_fujinwanjia.gui.xml", LookKind::Scrolls, "nrk",
     "The team list, the mail list, the chat's messages and the sign-in rewards keep their panes as they "
     "are."},
    {"CNEAR", "shejiao/ui_fujinwanjia.gui.xml", LookKind::Touch, "a",
     "No step of the screen's code names these."},
    {"CQuickenUpgradeUI", "xuehun/ui_xuehun_tanchu.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"CQuickenUpgradeUI", "xuehun/ui_xuehun_tanchu.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"CSwallowUI", "xuehun/ui_xuehun_tunshi.gui.xml", LookKind::Touch,
     "1, 10, 11, 12, 13, 14, 15, 2, 3, 4, 5, 6, 7, 8, 9, expimage, skill21, window",
     "No step of the screen's code names these."},
    {"CSwallowUI", "xuehun/ui_xuehun_tunshi.gui.xml", LookKind::Touch, "jingyan",
     "The screen answers taps on these or fills them, and leaves their touch to the layout."},
    {"CSwallowUI", "xuehun/ui_xuehun_tunshi.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"CSystem", "ui_app/ui_app_xitongshezhi.gui.xml", LookKind::Touch, "quality, switches, window",
     "No step of the screen's code names these.", "AppExtendUI"},
    {"CSystem", "ui_app/ui_app_xitongshezhi.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through.",
     "AppExtendUI"},
    {"CSystem", "xitongshezhi/ui_xitongshezhi.gui.xml", LookKind::Touch,
     "(main root), quality, root, switches, window",
     "Where the page or frame above takes no touches, as its layout may have it, what lies beneath takes "
     "them."},
    {"CSystem", "xitongshezhi/ui_xitongshezhi.gui.xml", LookKind::Touch,
     "checkbox0, checkbox1, checkbox2, checkbox3, checkbox4, checkbox5, checkbox6, checkbox7, lx, qh, tc, "
     "tssz",
     "Where the page or frame above takes no touches, as its layout may have it, what lies beneath takes "
     "them.",
     "CContact"},
    {"CSystem", "xitongshezhi/ui_xitongshezhi.gui.xml", LookKind::Touch, "close, sq",
     "Where the page or frame above takes no touches, as its layout may have it, what lies beneath takes "
     "them.",
     "SdkCenterMenu"},
    {"CardRecharge", "chongzhi/ui_chongzhi2.gui.xml", LookKind::Scrolls, "money1",
     "The recharge screens show and hide the denomination list and keep its pane as it is."},
    {"CardRecharge", "chongzhi/ui_chongzhi2.gui.xml", LookKind::Touch,
     "c1, exp, lv, money, money0, qian1, window", "No step of the screen's code names these."},
    {"CardRecharge", "chongzhi/ui_chongzhi2.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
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
     "The profession change shows the transformation's variant only when it changes the transformation; the "
     "toggle template and the offers' pane keep the layout's look and directions."},
    {"ChangeProMenu", "shuxing/ui_zhuanzhi.gui.xml", LookKind::Shown, "hsbt, hszyxz, hsqd, hsgdk, zy99",
     "The profession change shows the transformation's variant only when it changes the transformation; the "
     "toggle template and the offers' pane keep the layout's look and directions."},
    {"ChangeProMenu", "shuxing/ui_zhuanzhi.gui.xml", LookKind::Touch, "window, zhiye, zyms, zyxz",
     "No step of the screen's code names these."},
    {"ChangeProMenu", "shuxing/ui_zhuanzhi.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"ChangeProMenu", "shuxing/ui_zhuanzhi.gui.xml", LookKind::Touch, "hszyxz, hsqd, zy99",
     "The profession change shows the transformation's variant only when it changes the transformation; the "
     "toggle template and the offers' pane keep the layout's look and directions."},
    {"ChannelSetting", "liaotian/ui_liaotian_she.gui.xml", LookKind::Touch, "framebody, window",
     "No step of the screen's code names these."},
    {"ChannelSetting", "liaotian/ui_liaotian_she.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"ChatRecordingUI", "liaotian/ui_liaotian_yysr.gui.xml", LookKind::Touch, "11",
     "No step of the screen's code names these."},
    {"ChatRecordingUI", "liaotian/ui_liaotian_yysr.gui.xml", LookKind::Touch, "2, yysr",
     "The recording overlay takes no touches of its own and leaves its canvases' to the layout."},
    {"ChatRoomUI", "liaotian/ui_liaotian_zhan.gui.xml", LookKind::Scrolls, "lk1",
     "The team list, the mail list, the chat's messages and the sign-in rewards keep their panes as they "
     "are."},
    {"ChatRoomUI", "liaotian/ui_liaotian_zhan.gui.xml", LookKind::Touch, "window, yyan",
     "No step of the screen's code names these."},
    {"ChatRoomUI", "liaotian/ui_liaotian_zhan.gui.xml", LookKind::Touch, "chatbox",
     "The chat input's box holds the field, which takes its own touches; the box's touch is the layout's."},
    {"ChatRoomUI", "liaotian/ui_liaotian_zhan.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"ChatRoomUI", "liaotian/ui_liaotian_zhan.gui.xml", LookKind::Touch, "uimenulist",
     "The tabs' canvas: the screen keeps a chosen tab chosen and leaves the canvas's touch to the layout."},
    {"ChatSelectPetUI", "liaotian/ui_huanshou_cha.gui.xml", LookKind::Scrolls, "hd",
     "The pet pick-list's row canvases answer touches, and its pane stays as it is."},
    {"ChatSelectPetUI", "liaotian/ui_huanshou_cha.gui.xml", LookKind::Touch, "nk, nk1, nk2, wpp",
     "The screen fills or places these and leaves their touch to the layout."},
    {"ChatSelectPetUI", "liaotian/ui_huanshou_cha.gui.xml", LookKind::Touch, "1",
     "The pet pick-list's row canvases answer touches, and its pane stays as it is."},
    {"ChildMenuUI", "kuang/ui_waikuang.gui.xml", LookKind::Touch, "root, window",
     "No step of the screen's code names these."},
    {"ChildMenuUI", "kuang/ui_waikuang.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"ChildMenuUI", "kuang/ui_waikuang.gui.xml", LookKind::Touch, "uimenulist",
     "The tabs' canvas: the screen keeps a chosen tab chosen and leaves the canvas's touch to the layout."},
    {"ChildMenuUI", "kuang/ui_waikuang.gui.xml", LookKind::Touch, "bagbutton, rolebutton, taskbutton",
     "No step of the screen's code names these.", "SkillHeraldry"},
    {"ChildMenuUI", "kuang/ui_waikuang.gui.xml", LookKind::Touch, "skillbutton, xuehun",
     "The screen answers taps on these or fills them, and leaves their touch to the layout.",
     "SkillHeraldry"},
    {"ChildMenuUI", "kuang/ui_waikuang.gui.xml", LookKind::Touch, "close",
     "Where the page or frame above takes no touches, as its layout may have it, what lies beneath takes "
     "them.",
     "SkillHeraldry"},
    {"ChildMenuUI", "shejiao/ui_shejiao_kuang.gui.xml", LookKind::Touch, "root, window",
     "No step of the screen's code names these.", "CNEAR"},
    {"ChildMenuUI", "shejiao/ui_shejiao_kuang.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through.",
     "CNEAR"},
    {"ChildMenuUI", "shejiao/ui_shejiao_kuang.gui.xml", LookKind::Touch, "uimenulist",
     "The tabs' canvas: the screen keeps a chosen tab chosen and leaves the canvas's touch to the layout.",
     "CNEAR"},
    {"CoinExchange", "paimai/jinbi1.gui.xml", LookKind::Scrolls, "nrk",
     "The screen takes the pane's view and sets its paging, not its directions."},
    {"CoinExchange", "paimai/jinbi1.gui.xml", LookKind::Touch, "line",
     "No step of the screen's code names these."},
    {"CoinExchange", "paimai/jinbi1.gui.xml", LookKind::Touch, "wpwk",
     "The row template's parts keep the layout's state; the rows copied from it are filled."},
    {"CoinExchange", "paimai/jinbi1.gui.xml", LookKind::Touch, "1, 2, 3",
     "The coin exchange keeps only its rows' touch area's own children from touches; these cells lie beside "
     "it in this layout."},
    {"CoinExchange", "paimai/jinbi2.gui.xml", LookKind::Scrolls, "nrk",
     "The screen takes the pane's view and sets its paging, not its directions."},
    {"CoinExchange", "paimai/jinbi2.gui.xml", LookKind::Touch, "line",
     "No step of the screen's code names these."},
    {"CoinExchange", "paimai/jinbi2.gui.xml", LookKind::Touch, "wpwk",
     "The row template's parts keep the layout's state; the rows copied from it are filled."},
    {"CoinExchange", "paimai/jinbi4.gui.xml", LookKind::Touch, "djjs, tanchu",
     "No step of the screen's code names these."},
    {"ComposeEquip", "wupin/ui_wupin_tan.gui.xml", LookKind::Scrolls, "xia",
     "The compose's and the pickers' strips and the manor's lists keep their panes as they are."},
    {"DailyNotic", "huodong/ui_gonggao.gui.xml", LookKind::Scrolls, "gundong",
     "The screen fills these panes and leaves their directions to the layout."},
    {"DailyNotic", "huodong/ui_gonggao.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"DailyNotic", "huodong/ui_gonggao.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"DailyTaskDetail", "richangrenwu/ui_richang_tanchu.gui.xml", LookKind::Touch, "task3, task6, window",
     "No step of the screen's code names these."},
    {"DailyTaskUI", "richangrenwu/ui_richang_kuang.gui.xml", LookKind::Touch,
     "baoxiangtu, baoxiangtu1, baoxiangtu2, baoxiangzi, baoxiangzi1, baoxiangzi2, bt0, bt1, bt2, bt3, bt4, "
     "bt5, bt6, bt7, bt8, neirong, neirong1, window",
     "No step of the screen's code names these."},
    {"DailyTaskUI", "richangrenwu/ui_richang_kuang.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"ETDrug", "shilian/ui_shilian1.gui.xml", LookKind::Scrolls, "nrk",
     "A tab of the trial shop switches the sideways scrolling of \"nrk\" off and leaves up and down to the "
     "layout.",
     "EndlessTrialShop"},
    {"ETDrug", "shilian/ui_shilian1.gui.xml", LookKind::Shown, "ts2",
     "The trial shop shows one tab's hint for its tab; the other keeps the layout's look.",
     "EndlessTrialShop"},
    {"ETDrug", "shilian/ui_shilian1.gui.xml", LookKind::Touch, "0",
     "The rows' item pictures of the trial shop and the transformation's sync are filled, not switched off.",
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
     "A tap on the picker's cover closes it where the layout gives the cover touches; the screen does not "
     "switch it on."},
    {"EnterName", "liaotian/ui_liaotian_tanchu1.gui.xml", LookKind::Touch, "mingzikuang",
     "No step of the screen's code names these."},
    {"EnterName", "liaotian/ui_liaotian_tanchu1.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"EquipChangeUi", "paimai/paimai_yindao.gui.xml", LookKind::Touch, "1, 2, 3, 5, window",
     "No step of the screen's code names these."},
    {"EquipChangeUi", "paimai/paimai_yindao.gui.xml", LookKind::Touch, "4",
     "The screen answers taps on these or fills them, and leaves their touch to the layout."},
    {"EquipChangeUi", "paimai/paimai_yindao.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"FashionComp", "shizhuanghecheng/ui_shizhuanghecheng.gui.xml", LookKind::Scrolls, "knewhdgdt",
     "The compose empties and fills its items' panes and leaves their directions to the layout."},
    {"FashionComp", "shizhuanghecheng/ui_shizhuanghecheng.gui.xml", LookKind::Scrolls, "ewhdgdk",
     "The fashion compose and its material list keep their panes as they are."},
    {"FashionComp", "shizhuanghecheng/ui_shizhuanghecheng.gui.xml", LookKind::Touch,
     "(main root), 1, 10, 11, 12, 2, 3, 4, 5, 6, 7, 8, 9, dkuang, jingyan, nk3, window, xnk, xnk1, zb, zb1, "
     "zb5, zb6",
     "The screen answers taps on these canvases and leaves their touch to the layout."},
    {"FashionCompSelect", "shizhuanghecheng/ui_shizhuanghecheng1.gui.xml", LookKind::Scrolls, "hd",
     "The fashion compose and its material list keep their panes as they are."},
    {"FashionCompSelect", "shizhuanghecheng/ui_shizhuanghecheng1.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"FashionTip", "shizhuanghecheng/ui_shizhuanghecheng2.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these.", "FashionTip"},
    {"FirstRank", "huodong/ui_lizheng.gui.xml", LookKind::Scrolls, "right",
     "The screen fills these panes and leaves their directions to the layout."},
    {"FirstRank", "huodong/ui_lizheng.gui.xml", LookKind::Touch, "nk1, window",
     "No step of the screen's code names these."},
    {"FirstRank", "huodong/ui_lizheng.gui.xml", LookKind::Touch, "step1, step2, step3, step4, step5",
     "The race to first fills its steps' canvases with figures and leaves their touch to the layout."},
    {"FirstRankAward", "huodong/ui_reward_tanchu.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"FirstRankAward", "huodong/ui_reward_tanchu.gui.xml", LookKind::Touch, "reward1, reward2, reward3",
     "The screen answers taps on these or fills them, and leaves their touch to the layout."},
    {"FirstRecharge", "chongzhi/ui_shouchong.gui.xml", LookKind::Touch, "1, totalcontainers, window",
     "The first-recharge screen's pictures and texts are fixed in its layout; it adds effects and the "
     "offer's time and sets no touch on the canvases \"1\", \"totalcontainers\" or the window."},
    {"FirstRecharge", "chongzhi/ui_shouchong.gui.xml", LookKind::Touch, "(main root)",
     "The first-recharge screen is modal by its own interception of the window's touches and adds its layout "
     "at z-order 0 with no touch step on the main root."},
    {"FoeListUI", "shejiao/ui_chouren.gui.xml", LookKind::Scrolls, "nrk",
     "The friend and enemy lists keep the list's pane as it is and page it with their buttons."},
    {"FoeNameInput", "cdkey/ui_cdkey1.gui.xml", LookKind::Touch, "totalcontainers",
     "A tap on the picker's cover closes it where the layout gives the cover touches; the screen does not "
     "switch it on."},
    {"FoeNameInput", "cdkey/ui_cdkey1.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"FoeNameInput", "cdkey/ui_cdkey1.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"FriendListUI", "shejiao/ui_haoyou.gui.xml", LookKind::Scrolls, "nrk",
     "The friend and enemy lists keep the list's pane as it is and page it with their buttons."},
    {"FriendListUI", "shejiao/ui_haoyou.gui.xml", LookKind::Touch, "13, 9, expimage, jingyan",
     "A friend row's parts are filled; the row's button takes its touch, and theirs is the layout's."},
    {"FriendNameInput", "cdkey/ui_cdkey1.gui.xml", LookKind::Touch, "totalcontainers",
     "A tap on the picker's cover closes it where the layout gives the cover touches; the screen does not "
     "switch it on."},
    {"FriendNameInput", "cdkey/ui_cdkey1.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"FriendNameInput", "cdkey/ui_cdkey1.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"FullMap", "map/ui_ditu1.gui.xml", LookKind::Touch, "map, vale_marker, window",
     "No step of the screen's code names these.", "WorldMapManager"},
    {"FullMap", "map/ui_ditu1.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through.",
     "WorldMapManager"},
    {"FunctionMenu", "liaotian/ui_liaotian_tanchu.gui.xml", LookKind::Scrolls, "gun",
     "The interaction menu places and sizes its frame and lets touches outside it close the menu."},
    {"FunctionMenu", "liaotian/ui_liaotian_tanchu.gui.xml", LookKind::Touch, "totalcontainers",
     "A tap on the picker's cover closes it where the layout gives the cover touches; the screen does not "
     "switch it on."},
    {"FunctionMenu", "liaotian/ui_liaotian_tanchu.gui.xml", LookKind::Touch, "xian",
     "No step of the screen's code names these."},
    {"FunctionMenu", "liaotian/ui_liaotian_tanchu.gui.xml", LookKind::Touch, "kuang1",
     "The screen answers taps on these or fills them, and leaves their touch to the layout."},
    {"FunctionMenu", "liaotian/ui_liaotian_tanchu.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"FunctionMenu", "liaotian/ui_liaotian_tanchu.gui.xml", LookKind::Touch, "kuang",
     "The interaction menu places and sizes its frame and lets touches outside it close the menu."},
    {"GetRewardMainUI", "lingjiang/ui_lingjiang_kuang.gui.xml", LookKind::Touch, "uimenulist, window",
     "No step of the screen's code names these."},
    {"GetRewardMainUI", "lingjiang/ui_lingjiang_kuang.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"HomeLand", "jiayuan/ui_jiayuan.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"HomeLand", "jiayuan/ui_jiayuan.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"HomeLand", "jiayuan/ui_jiayuan.gui.xml", LookKind::Touch, "zpjb, zyjb, yldjb, myztjb, dtjb",
     "The homeland hub puts its badges into their holders, which keep the layout's touch."},
    {"Intimacy", "shejiao/ui_qinmidushuoming.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"Intimacy", "shejiao/ui_qinmidushuoming.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"IntimacyToolsUsed", "wupin/ui_qinmidu.gui.xml", LookKind::Touch, "d1, window",
     "No step of the screen's code names these."},
    {"ItemChange", "hecheng/ui_bianhuan.gui.xml", LookKind::Touch, "baoshi1, baoshi2, baoshi3, baoshi4",
     "The screen answers taps on these slots and leaves their touch to the layout."},
    {"ItemComp", "hecheng/ui_hecheng.gui.xml", LookKind::Touch,
     "(main root), baoshi1, baoshi2, baoshi3, window",
     "The screen answers taps on these slots and leaves their touch to the layout."},
    {"ItemDetail", "wupin/ui_wupin.gui.xml", LookKind::Scrolls, "hd1",
     "The suit's pager is paged by the detail, which leaves its directions to the layout."},
    {"ItemDetail", "wupin/ui_wupin.gui.xml", LookKind::Shown, "but0, but1",
     "The item detail copies its menu's button templates; what they show of themselves is the layout's."},
    {"ItemDetail", "wupin/ui_wupin.gui.xml", LookKind::Touch,
     "(main root), totalcontainers, tz, tz1, tz11, tz22",
     "The detail's description and suit panels answer taps where the layout gives them touches."},
    {"ItemDetail", "wupin/ui_wupin.gui.xml", LookKind::Touch, "but1",
     "The item detail never shows its button templates, and leaves their touch to the layout as their look."},
    {"ItemExchange", "hecheng/ui_duihuan.gui.xml", LookKind::Touch, "baoshi1, baoshi2",
     "The screen answers taps on these slots and leaves their touch to the layout."},
    {"ItemExchangeGemSelect", "zhuanyuan/ui_zhuangyuan2.gui.xml", LookKind::Scrolls, "zz",
     "The compose's and the pickers' strips and the manor's lists keep their panes as they are."},
    {"ItemExchangeGemSelect", "zhuanyuan/ui_zhuangyuan2.gui.xml", LookKind::Touch, "fw",
     "No step of the screen's code names these."},
    {"ItemGemSelect", "zhuanyuan/ui_zhuangyuan2.gui.xml", LookKind::Scrolls, "zz",
     "The compose's and the pickers' strips and the manor's lists keep their panes as they are."},
    {"ItemGemSelect", "zhuanyuan/ui_zhuangyuan2.gui.xml", LookKind::Touch, "fw",
     "No step of the screen's code names these."},
    {"ItemLettering", "wupin/ui_zhuangbeikezi.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"ItemLettering", "wupin/ui_zhuangbeikezi.gui.xml", LookKind::Touch, "equipname",
     "The screen answers taps on these or fills them, and leaves their touch to the layout."},
    {"ItemLettering", "wupin/ui_zhuangbeikezi.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"ItemListUI", "beibao/ui_libaotanchu.gui.xml", LookKind::Touch, "1, 2, 3, 4, 5, 6, 7, 8, window",
     "The gift-pack pop-up puts an item slot into each numbered canvas and answers taps on the slots, which "
     "are its action listener's; the canvases' and the window's own touch it leaves as loaded."},
    {"ItemListUI", "beibao/ui_libaotanchu.gui.xml", LookKind::Touch, "(main root)",
     "The gift-pack pop-up opens over the game menu's screens and only loads its layout; no step of it sets "
     "the main root's touch."},
    {"ItemMenuUI", "qianghua/ui_qianghuawaikuang.gui.xml", LookKind::Touch, "uimenulist, window",
     "No step of the screen's code names these."},
    {"ItemMenuUI", "qianghua/ui_qianghuawaikuang.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"ItemPunched", "qianghua/ui_dakong1.gui.xml", LookKind::Touch, "eq1, eq2, eq3, eq4, materialposition ",
     "No step of the screen's code names these."},
    {"ItemPunched", "qianghua/ui_dakong1.gui.xml", LookKind::Touch, "dj, equipname",
     "The screen answers taps on these or fills them, and leaves their touch to the layout."},
    {"ItemRefining", "qianghua/ui_qianghua.gui.xml", LookKind::Touch,
     "dj0, dj1, dj2, expimage, jingyan, xys, zb",
     "The screen answers taps on these canvases and leaves their touch to the layout."},
    {"ItemSet", "qianghua/ui_xiangqian1.gui.xml", LookKind::Scrolls, "wk",
     "The gem setting's bag of gems is the bag's grid, paged and filled as the bag's is."},
    {"ItemSet", "qianghua/ui_xiangqian1.gui.xml", LookKind::Touch,
     "1, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 2, 20, 3, 4, 5, 6, 7, 8, 9, dakuang, eq1, eq2, eq3, eq4, "
     "eq5, eq6, eq7, eq8, equipmentposition, equipname, nk1, packsack, uilistbaseitem1, uilistbaseitem2, "
     "uilistbaseitem3",
     "The gem setting switches its frame's touch on and its cells' are the layout's, as the drop place's "
     "is."},
    {"ItemSet", "qianghua/ui_xiangqian1.gui.xml", LookKind::Touch, "uilistbaseitem0",
     "The gem setting's bag of gems is the bag's grid, paged and filled as the bag's is."},
    {"ItemWake", "qianghua/ui_juexing.gui.xml", LookKind::Scrolls, "nk42, nk52",
     "The awakening's panes are emptied and filled, not turned, and it shows a direction's mark only once "
     "the awakening is at its last step."},
    {"ItemWake", "qianghua/ui_juexing.gui.xml", LookKind::Shown, "nk211, nk221, nk231, nk241",
     "The awakening's panes are emptied and filled, not turned, and it shows a direction's mark only once "
     "the awakening is at its last step."},
    {"ItemWake", "qianghua/ui_juexing.gui.xml", LookKind::Touch, "nk2",
     "No step of the screen's code names these."},
    {"ItemWake", "qianghua/ui_juexing.gui.xml", LookKind::Touch, "dj0, zb",
     "The screen answers taps on these or fills them, and leaves their touch to the layout."},
    {"ItemWake", "qianghua/ui_juexing.gui.xml", LookKind::Touch, "dj1",
     "The screen answers taps on these slots and leaves their touch to the layout."},
    {"ItemWakeDetail", "wupin/ui_wupin1.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"ItemWakeDetail", "wupin/ui_wupin1.gui.xml", LookKind::Touch, "tz",
     "The screen fills or places these and leaves their touch to the layout."},
    {"ItemWakeDetail", "wupin/ui_wupin1.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"JiangliUI", "lingjiang/ui_jiangli.gui.xml", LookKind::Scrolls, "kuang, kuang2",
     "The reward claim screen keeps its lists' panes as they are and fills its canvases."},
    {"JiangliUI", "lingjiang/ui_jiangli.gui.xml", LookKind::Touch, "3, nk1",
     "No step of the screen's code names these."},
    {"JiangliUI", "lingjiang/ui_jiangli.gui.xml", LookKind::Touch, "jingyan, nk22, txt1",
     "The reward claim screen keeps its lists' panes as they are and fills its canvases."},
    {"KillPopup", "fuben/ui_fuhuo.gui.xml", LookKind::Touch, "biankuang, shade, window",
     "The revive pop-up's border, shade and window are the layout's look: it fills its labels and buttons "
     "only."},
    {"KillPopup", "fuben/ui_fuhuo.gui.xml", LookKind::Touch, "(main root)",
     "The revive pop-up is modal of itself; its building shows the countdown, the price and the diamonds and "
     "gives the layout's main root no touch step."},
    {"LBBattle", "paihangbang/ui_paihangbang4.gui.xml", LookKind::Scrolls, "nrk, nrk1",
     "The screen switches the pane's horizontal scrolling off and leaves the vertical to the layout."},
    {"LBCapable", "paihangbang/ui_paihangbang.gui.xml", LookKind::Scrolls, "nrk",
     "The screen switches the pane's horizontal scrolling off and leaves the vertical to the layout."},
    {"LBLegion", "paihangbang/ui_paihangbang1.gui.xml", LookKind::Scrolls, "nrk",
     "The screen switches the pane's horizontal scrolling off and leaves the vertical to the layout."},
    {"LBPvpMatch", "paihangbang/ui_paihangbang4.gui.xml", LookKind::Scrolls, "nrk1",
     "The screen switches the pane's horizontal scrolling off and leaves the vertical to the layout."},
    {"LBRiding", "paihangbang/ui_paihangbang2.gui.xml", LookKind::Scrolls, "nrk",
     "The screen switches the pane's horizontal scrolling off and leaves the vertical to the layout."},
    {"LCheckSetting", "juntuan/ui_juntuan_she.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"LCheckSetting", "juntuan/ui_juntuan_she.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"LeaderBoardContainer", "paihangbang/ui_paihangbang_kuang.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"LeaderBoardContainer", "paihangbang/ui_paihangbang_kuang.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"LegionAddContribute", "juntuan/ui_juntuan13.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"LegionAddContribute", "juntuan/ui_juntuan13.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"LegionAuth", "juntuan/ui_guanzhi.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"LegionAuth", "juntuan/ui_guanzhi.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"LegionBattleInfo", "juntuan/ui_juntuanzhan.gui.xml", LookKind::Scrolls, "xnk",
     "The screen fills these panes and leaves their directions to the layout."},
    {"LegionBattleInfo", "juntuan/ui_juntuanzhan.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"LegionBattleInfo", "juntuan/ui_juntuanzhan.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"LegionBattleLBContainer", "juntuan/ui_juntuanpaihangbang_kuang.gui.xml", LookKind::Touch, "(main root)",
     "The guild battle's rankings window sets no touch flag of its own when it opens: only its pages switch "
     "their main root off."},
    {"LegionBattleLBContainer", "juntuan/ui_juntuanpaihangbang_kuang.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"LegionBattleLeaderBoard", "juntuan/ui_juntuanpaihangbang1.gui.xml", LookKind::Scrolls, "nrk",
     "The screen switches the pane's horizontal scrolling off and leaves the vertical to the layout.",
     "LegionBattleLBContainer"},
    {"LegionBattleNpc", "shangdian/ui_npc.gui.xml", LookKind::Scrolls, "gongneng",
     "The NPC menu keeps its rows' pane, and shows the statue's flowers only for a statue: for an ordinary "
     "NPC they, and the battle panel's parts, which another screen shows on this layout, keep its look.",
     "LegionBattleInfo"},
    {"LegionBattleNpc", "shangdian/ui_npc.gui.xml", LookKind::Shown,
     "xianhua, x2, x4, pvpneirong, p1, p2, p4, p6, p7",
     "The NPC menu keeps its rows' pane, and shows the statue's flowers only for a statue: for an ordinary "
     "NPC they, and the battle panel's parts, which another screen shows on this layout, keep its look.",
     "LegionBattleInfo"},
    {"LegionBattleNpc", "shangdian/ui_npc.gui.xml", LookKind::Touch, "b2",
     "A question row's picture canvas is filled and placed; its touch is the layout's.", "LegionBattleInfo"},
    {"LegionBattleNpc", "shangdian/ui_npc.gui.xml", LookKind::Touch, "neirong, pvpneirong, window, xianhua",
     "No step of the screen's code names these.", "LegionBattleInfo"},
    {"LegionBattleNpc", "shangdian/ui_npc.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through.",
     "LegionBattleInfo"},
    {"LegionBattleResult", "juntuan/ui_juntuanzhan_js.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"LegionBattleResult", "juntuan/ui_juntuanzhan_js.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"LegionCheck", "juntuan/ui_juntuan7.gui.xml", LookKind::Scrolls, "nrk",
     "The screen fills these panes and leaves their directions to the layout.", "LCheckSetting"},
    {"LegionCheck", "juntuan/ui_juntuan7.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these.", "LCheckSetting"},
    {"LegionCheck", "juntuan/ui_juntuan7.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through.",
     "LCheckSetting"},
    {"LegionCreate", "juntuan/ui_juntuan4.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"LegionCreate", "juntuan/ui_juntuan4.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"LegionDeclaration", "juntuan/ui_juntuan5.gui.xml", LookKind::Shown, "srwz",
     "The declaration switches off its unused input and leaves its look to the layout."},
    {"LegionDeclaration", "juntuan/ui_juntuan5.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"LegionDeclaration", "juntuan/ui_juntuan5.gui.xml", LookKind::Touch, "nrk",
     "The canvas holds the text area, which takes its own touches; the canvas's touch is the layout's."},
    {"LegionDeclaration", "juntuan/ui_juntuan5.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"LegionDiy", "juntuan/ui_guanzhi_diy.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"LegionDiy", "juntuan/ui_guanzhi_diy.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"LegionGetInfo", "juntuan/ui_juntuan6.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"LegionGetInfo", "juntuan/ui_juntuan6.gui.xml", LookKind::Touch, "nk, nrk",
     "The record's panels are shown and hidden with the tabs; their touch is the layout's."},
    {"LegionGetInfo", "juntuan/ui_juntuan6.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"LegionGetInfo", "juntuan/ui_juntuan6.gui.xml", LookKind::Touch,
     "chenghao, close, jn, ld, qq, rw, rz, sl, zjgx", "No step of the screen's code names these.",
     "LegionLog"},
    {"LegionGetInfo", "juntuan/ui_juntuan6.gui.xml", LookKind::Touch, "cy, xggg, xx",
     "Where the page or frame above takes no touches, as its layout may have it, what lies beneath takes "
     "them.",
     "LegionLog"},
    {"LegionGetInfo", "juntuan/ui_juntuan6.gui.xml", LookKind::Touch, "jtsdan",
     "No step of the screen's code names these.", "LegionTaxSetting"},
    {"LegionJoin", "juntuan/ui_juntuan3.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"LegionJoin", "juntuan/ui_juntuan3.gui.xml", LookKind::Touch, "nrk",
     "The canvas holds the text area, which takes its own touches; the canvas's touch is the layout's."},
    {"LegionJoin", "juntuan/ui_juntuan3.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"LegionLog", "juntuan/ui_rizhi.gui.xml", LookKind::Scrolls, "nrk",
     "The screen switches the pane's horizontal scrolling off and leaves the vertical to the layout."},
    {"LegionLog", "juntuan/ui_rizhi.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"LegionLog", "juntuan/ui_rizhi.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"LegionManor", "juntuan/ui_juntuan12.gui.xml", LookKind::Scrolls, "nrk",
     "The screen switches the pane's horizontal scrolling off and leaves the vertical to the layout."},
    {"LegionManor", "juntuan/ui_juntuan12.gui.xml", LookKind::Touch, "1, 2",
     "The guild's works fill their rows' icon and text canvases and leave their touch to the layout."},
    {"LegionMembers", "juntuan/ui_juntuan2.gui.xml", LookKind::Scrolls, "nrk",
     "The screen switches the pane's horizontal scrolling off and leaves the vertical to the layout."},
    {"LegionMembers", "juntuan/ui_juntuan2.gui.xml", LookKind::Touch, "biaoti, biaoti1, biaoti2",
     "No step of the screen's code names these."},
    {"LegionMission", "juntuan/ui_juntuan14.gui.xml", LookKind::Scrolls, "libiao, liebiao1",
     "The guild missions place and fill the detail's canvases and keep the panes as they are."},
    {"LegionMission", "juntuan/ui_juntuan14.gui.xml", LookKind::Touch, "jl1, jl2",
     "The screen fills or places these and leaves their touch to the layout."},
    {"LegionMission", "juntuan/ui_juntuan14.gui.xml", LookKind::Touch, "amounts, miaoshu1, neikuang",
     "The guild missions place and fill the detail's canvases and keep the panes as they are."},
    {"LegionNpcMenu", "shangdian/ui_npc.gui.xml", LookKind::Scrolls, "gongneng",
     "The NPC menu keeps its rows' pane, and shows the statue's flowers only for a statue: for an ordinary "
     "NPC they, and the battle panel's parts, which another screen shows on this layout, keep its look.",
     "LegionCreate"},
    {"LegionNpcMenu", "shangdian/ui_npc.gui.xml", LookKind::Shown, "xianhua, pvpneirong, p7",
     "The NPC menu keeps its rows' pane, and shows the statue's flowers only for a statue: for an ordinary "
     "NPC they, and the battle panel's parts, which another screen shows on this layout, keep its look.",
     "LegionCreate"},
    {"LegionNpcMenu", "shangdian/ui_npc.gui.xml", LookKind::Touch, "b2",
     "A question row's picture canvas is filled and placed; its touch is the layout's.", "LegionCreate"},
    {"LegionNpcMenu", "shangdian/ui_npc.gui.xml", LookKind::Touch, "neirong, pvpneirong, window, xianhua",
     "No step of the screen's code names these.", "LegionCreate"},
    {"LegionNpcMenu", "shangdian/ui_npc.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through.",
     "LegionCreate"},
    {"LegionPower", "juntuan/ui_jquanxian.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"LegionPower", "juntuan/ui_jquanxian.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"LegionQQSetting", "cdkey/ui_cdkey1.gui.xml", LookKind::Touch, "totalcontainers",
     "A tap on the picker's cover closes it where the layout gives the cover touches; the screen does not "
     "switch it on."},
    {"LegionQQSetting", "cdkey/ui_cdkey1.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"LegionQQSetting", "cdkey/ui_cdkey1.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"LegionSkills", "juntuan/ui_juntuan12.gui.xml", LookKind::Scrolls, "nrk",
     "The screen switches the pane's horizontal scrolling off and leaves the vertical to the layout."},
    {"LegionSkills", "juntuan/ui_juntuan12.gui.xml", LookKind::Touch, "1, 2",
     "The guild's works fill their rows' icon and text canvases and leave their touch to the layout."},
    {"LegionTable", "juntuan/ui_juntuan1.gui.xml", LookKind::Scrolls, "nrk",
     "The screen takes the pane's view and sets its paging, not its directions."},
    {"LegionTable", "juntuan/ui_juntuan1.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"LegionTable", "juntuan/ui_juntuan1.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"LegionTaxSetting", "juntuan/ui_shuilv.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"LegionTaxSetting", "juntuan/ui_shuilv.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"LegionUndercityRankUI", "paihangbang/ui_phb_juntuanzudui.gui.xml", LookKind::Scrolls, "nrk",
     "The guild dungeon ranking fills the pane with its rows and looks at their top; it gives the pane no "
     "direction of its own."},
    {"LegionUndercityRankUI", "paihangbang/ui_phb_juntuanzudui.gui.xml", LookKind::Touch, "window",
     "The guild dungeon ranking names its heading, rows and own-rank line, never the window that frames "
     "them."},
    {"LegionUndercityRankUI", "paihangbang/ui_phb_juntuanzudui.gui.xml", LookKind::Touch, "(main root)",
     "The guild dungeon ranking names its component \"root\" by that name and switches it off with "
     "\"totalcontainers\"; the layout's top node above them is none of its steps."},
    {"LegionUndercitySet", "fuben/ui_juntuanfubensheding.gui.xml", LookKind::Touch, "c1, c2, c3, window",
     "The guild dungeon settings show a choice's place only when the reply has that choice, and set the "
     "touch of none of them, nor of the window."},
    {"LegionUndercitySet", "fuben/ui_juntuanfubensheding.gui.xml", LookKind::Touch, "(main root)",
     "The guild dungeon settings set no touch on the top node of their layout: a touch beside the choices "
     "and the time goes where the layout lets it."},
    {"LimitAchieveUI", "huodong/ui_xianshi1.gui.xml", LookKind::Scrolls, "nrk",
     "The team list, the mail list, the chat's messages and the sign-in rewards keep their panes as they "
     "are."},
    {"LimitAchieveUI", "huodong/ui_xianshi1.gui.xml", LookKind::Touch, "11, reward1, reward2",
     "The limited-time page answers taps on its reward canvases, which take touches as the layout gives."},
    {"LoginRewardUI", "lingjiang/ui_denglujiangli.gui.xml", LookKind::Scrolls, "k2",
     "The screen takes the pane's view and sets its paging, not its directions."},
    {"LoginRewardUI", "lingjiang/ui_denglujiangli.gui.xml", LookKind::Shown, "l1, l2, l3, l4, l5, l6, l7",
     "A login reward row shows its own day's title and leaves the others as the layout has them."},
    {"LoginRewardUI", "lingjiang/ui_denglujiangli.gui.xml", LookKind::Touch, "b1, b2, b3, b4, window",
     "No step of the screen's code names these."},
    {"LoginRewardUI", "lingjiang/ui_denglujiangli.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"MailInputUI", "shejiao/ui_youjianfa.gui.xml", LookKind::Scrolls, "wk",
     "The NPC shop's goods grid and the mail's attachment grid turn their pages by the pane's paging, and "
     "their cells' canvases are filled, not switched off."},
    {"MailInputUI", "shejiao/ui_youjianfa.gui.xml", LookKind::Touch,
     "1, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 2, 20, 3, 4, 5, 6, 7, 8, 9, nk1, packsack, uilistbaseitem1, "
     "uilistbaseitem2, uilistbaseitem3, wup1, wup2",
     "No step of the screen's code names these."},
    {"MailInputUI", "shejiao/ui_youjianfa.gui.xml", LookKind::Touch, "annex",
     "The letter's body field, put into \"annex\", takes its own touches; the canvas's touch is the "
     "layout's."},
    {"MailInputUI", "shejiao/ui_youjianfa.gui.xml", LookKind::Touch, "innerframe1",
     "The screen lets these accept drops and leaves their touch to the layout."},
    {"MailInputUI", "shejiao/ui_youjianfa.gui.xml", LookKind::Touch, "uilistbaseitem0",
     "The NPC shop's goods grid and the mail's attachment grid turn their pages by the pane's paging, and "
     "their cells' canvases are filled, not switched off."},
    {"MailListUI", "shejiao/ui_youjian_shou.gui.xml", LookKind::Scrolls, "nrk",
     "The team list, the mail list, the chat's messages and the sign-in rewards keep their panes as they "
     "are.",
     "MailInputUI"},
    {"MailListUI", "shejiao/ui_youjian_shou.gui.xml", LookKind::Touch, "fj1, fj2, innerframe2, xinjian0",
     "No step of the screen's code names these.", "MailInputUI"},
    {"MailListUI", "shejiao/ui_youjian_shou.gui.xml", LookKind::Touch, "nk2",
     "The mail list hides \"nk2\" and leaves its touch to the layout.", "MailInputUI"},
    {"MailListUI", "shejiao/ui_youjian_shou.gui.xml", LookKind::Touch, "3",
     "A mail row's canvas is filled, not switched off: over a layout whose canvas takes touches, it does.",
     "MailInputUI"},
    {"MailRepair", "kuang/ui_zhujiemian_naijiu.gui.xml", LookKind::Touch, "youjian",
     "The new-mail envelope bobs up and down: where it takes touches at one moment is its bobbing's.",
     "CContact"},
    {"MailRepair", "kuang/ui_zhujiemian_naijiu.gui.xml", LookKind::Touch, "hs",
     "No step of the screen's code names these.", "UnderCityResult"},
    {"MainMenuUI", "kuang/ui_zhucaidan.gui.xml", LookKind::Touch, "nk1, nk2",
     "The function menu slides its two panels in; they keep the layout's touch."},
    {"MainMenuUI", "ui_app/ui_zhucaidan.gui.xml", LookKind::Touch, "nk1, nk2",
     "No step of the screen's code names these.", "AppExtendUI"},
    {"ManorSeedSelect", "zhuanyuan/ui_zhuangyuan2.gui.xml", LookKind::Scrolls, "zz",
     "The compose's and the pickers' strips and the manor's lists keep their panes as they are."},
    {"ManorSeedSelect", "zhuanyuan/ui_zhuangyuan2.gui.xml", LookKind::Touch, "fw",
     "No step of the screen's code names these."},
    {"ManorSeedSelect", "zhuanyuan/ui_zhuangyuan2.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"ManorUI", "zhuanyuan/ui_zhuangyuan1.gui.xml", LookKind::Scrolls, "hygd",
     "The compose's and the pickers' strips and the manor's lists keep their panes as they are."},
    {"ManorUI", "zhuanyuan/ui_zhuangyuan1.gui.xml", LookKind::Touch,
     "1, 10, 2, 3, 4, 5, 6, 7, 8, 9, board, dh11, f1, gzztsk, hyhcsm, hykb, tutiao, zckb",
     "No step of the screen's code names these."},
    {"ManorUI", "zhuanyuan/ui_zhuangyuan1.gui.xml", LookKind::Touch, "zhuangyuan ",
     "The screen fills or places these and leaves their touch to the layout."},
    {"ManorUI", "zhuanyuan/ui_zhuangyuan1.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"MarryAppUI", "jiehun/ui_jiehun1.gui.xml", LookKind::Scrolls, "gun11",
     "The screen takes the pane's view and sets its paging, not its directions."},
    {"MarryAppUI", "jiehun/ui_jiehun1.gui.xml", LookKind::Touch, "1, kuang11, window, wp1",
     "No step of the screen's code names these."},
    {"MarryAppUI", "jiehun/ui_jiehun1.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"MarryHallUI", "jiehun/ui_jiehun2.gui.xml", LookKind::Scrolls, "gdk1",
     "The homeland hub puts its badges into their holders, which keep the layout's touch."},
    {"MarryHallUI", "jiehun/ui_jiehun2.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"MarryHallUI", "jiehun/ui_jiehun2.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"MarryMessageUI", "jiehun/ui_jiehunshuoming.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"MarryMessageUI", "jiehun/ui_jiehunshuoming.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"MountsInherit", "zuoqi_ui/ui_zuoqi_chuancheng.gui.xml", LookKind::Scrolls, "k2",
     "The mounts' lists keep their panes' directions, and the foster shows an attribute's arrow when it "
     "rises or falls; the others keep the layout's look."},
    {"MountsInherit", "zuoqi_ui/ui_zuoqi_chuancheng.gui.xml", LookKind::Shown, "xin, xuanzhong",
     "No step of the screen's code names these."},
    {"MountsInherit", "zuoqi_ui/ui_zuoqi_chuancheng.gui.xml", LookKind::Touch,
     "level, level1, s5, s6, s7, s8, window, wk2",
     "The screen fills or places these and leaves their touch to the layout."},
    {"MysteryShop", "shangdian/ui_shenmishangdian.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"MysteryShop", "shangdian/ui_shenmishangdian.gui.xml", LookKind::Touch, "2",
     "The screen answers taps on these or fills them, and leaves their touch to the layout."},
    {"MysteryShop", "shangdian/ui_shenmishangdian.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"NpcDepot", "cangku/ui_cangku.gui.xml", LookKind::Scrolls, "nk8, wk",
     "The screen switches the pane's vertical scrolling off and leaves the horizontal to the layout."},
    {"NpcDepot", "cangku/ui_cangku.gui.xml", LookKind::Touch,
     "1, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 2, 20, 3, 4, 5, 6, 7, 8, 9, bg2, bg3, bg4, bg5, nk1, nk9, "
     "packsack, shopshow, uilistbaseitem1, uilistbaseitem2, uilistbaseitem3, window",
     "No step of the screen's code names these."},
    {"NpcDepot", "cangku/ui_cangku.gui.xml", LookKind::Touch, "(main root)",
     "The warehouse is modal by intercepting every touch of the window itself; its opening loads the layout "
     "and gives the main root no touch step."},
    {"NpcDepot", "cangku/ui_cangku.gui.xml", LookKind::Touch, "bg1, uilistbaseitem0",
     "The bag grid turns its pages by the pane's paging, leaving its directions, and the model's and the "
     "pages' canvases are filled, not switched off."},
    {"NpcMarket", "paimai/paimai1.gui.xml", LookKind::Scrolls, "nrk",
     "The order board and the market switch off their frames and take their panes' side bar and elastic "
     "edges only; the item cell of a row, the market's search tags and its badge keep the layout's."},
    {"NpcMarket", "paimai/paimai1.gui.xml", LookKind::Shown, "b1, ssbq1, ssbq2, ssbq3, ssbq4",
     "The order board and the market switch off their frames and take their panes' side bar and elastic "
     "edges only; the item cell of a row, the market's search tags and its badge keep the layout's."},
    {"NpcMarket", "paimai/paimai1.gui.xml", LookKind::Touch, "d1, e1, i1",
     "No step of the screen's code names these."},
    {"NpcMarket", "paimai/paimai1.gui.xml", LookKind::Touch, "li",
     "The market hides its row template and leaves the template's touch to the layout."},
    {"NpcMarket", "paimai/paimai2.gui.xml", LookKind::Scrolls, "nrk",
     "The market takes its lists' side bar and elastic edges away, not their directions."},
    {"NpcMarket", "paimai/paimai2.gui.xml", LookKind::Shown, "b1",
     "No step of the screen's code names these."},
    {"NpcMarket", "paimai/paimai2.gui.xml", LookKind::Touch, "d1, e1, i1",
     "No step of the screen's code names these."},
    {"NpcMarket", "paimai/paimai2.gui.xml", LookKind::Touch, "li",
     "The market hides its row template and leaves the template's touch to the layout."},
    {"NpcMarket", "paimai/paimai3.gui.xml", LookKind::Scrolls, "wk",
     "The bag's grid turns its pages by the pane's paging and leaves its directions to the layout."},
    {"NpcMarket", "paimai/paimai3.gui.xml", LookKind::Touch,
     "1, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 2, 20, 3, 4, 5, 6, 7, 8, 9, nk1, packsack, shoumai, "
     "uilistbaseitem0, uilistbaseitem1, uilistbaseitem2, uilistbaseitem3",
     "No step of the screen's code names these."},
    {"NpcMarket", "paimai/paimai4.gui.xml", LookKind::Touch, "d1, sale",
     "No step of the screen's code names these."},
    {"NpcMarket", "paimai/paimai4.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"NpcMenuUI", "shangdian/ui_npc.gui.xml", LookKind::Scrolls, "gongneng",
     "The NPC menu keeps its rows' pane, and shows the statue's flowers only for a statue: for an ordinary "
     "NPC they, and the battle panel's parts, which another screen shows on this layout, keep its look.",
     "AwardsArticlesUI"},
    {"NpcMenuUI", "shangdian/ui_npc.gui.xml", LookKind::Shown,
     "xianhua, x2, x4, pvpneirong, p1, p2, p4, p6, p7",
     "The NPC menu keeps its rows' pane, and shows the statue's flowers only for a statue: for an ordinary "
     "NPC they, and the battle panel's parts, which another screen shows on this layout, keep its look.",
     "AwardsArticlesUI"},
    {"NpcMenuUI", "shangdian/ui_npc.gui.xml", LookKind::Touch, "b2",
     "A question row's picture canvas is filled and placed; its touch is the layout's.", "AwardsArticlesUI"},
    {"NpcMenuUI", "shangdian/ui_npc.gui.xml", LookKind::Touch, "neirong, pvpneirong, window, xianhua",
     "No step of the screen's code names these.", "AwardsArticlesUI"},
    {"NpcMenuUI", "shangdian/ui_npc.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through.",
     "AwardsArticlesUI"},
    {"NpcSupply", "paimai/gongying1.gui.xml", LookKind::Scrolls, "nrk",
     "The order board and the market switch off their frames and take their panes' side bar and elastic "
     "edges only; the item cell of a row, the market's search tags and its badge keep the layout's."},
    {"NpcSupply", "paimai/gongying1.gui.xml", LookKind::Touch, "line",
     "No step of the screen's code names these."},
    {"NpcSupply", "paimai/gongying1.gui.xml", LookKind::Touch, "wpwk",
     "The row template's parts keep the layout's state; the rows copied from it are filled."},
    {"NpcSupply", "paimai/gongying1.gui.xml", LookKind::Touch, "d1",
     "The order board and the market switch off their frames and take their panes' side bar and elastic "
     "edges only; the item cell of a row, the market's search tags and its badge keep the layout's."},
    {"NpcSupply", "paimai/gongying2.gui.xml", LookKind::Scrolls, "nrk",
     "The order board takes its lists' side bar and elastic edges away, not their directions."},
    {"NpcSupply", "paimai/gongying2.gui.xml", LookKind::Touch, "d1, line",
     "No step of the screen's code names these."},
    {"NpcSupply", "paimai/gongying2.gui.xml", LookKind::Touch, "wpwk",
     "The row template's parts keep the layout's state; the rows copied from it are filled."},
    {"NpcSupply", "paimai/gongying4.gui.xml", LookKind::Touch, "d1, dakuang, icon, total",
     "The order form's canvases keep the layout's touch: the board's opening switches off those of its own "
     "pages only."},
    {"NpcSupply", "paimai/paimai3.gui.xml", LookKind::Scrolls, "wk",
     "The bag's grid turns its pages by the pane's paging and leaves its directions to the layout."},
    {"NpcSupply", "paimai/paimai3.gui.xml", LookKind::Touch,
     "1, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 2, 20, 3, 4, 5, 6, 7, 8, 9, nk1, packsack, shoumai, "
     "uilistbaseitem0, uilistbaseitem1, uilistbaseitem2, uilistbaseitem3",
     "No step of the screen's code names these."},
    {"NpcTradeUI", "shangdian/ui_shangdian.gui.xml", LookKind::Scrolls, "wk",
     "The NPC shop's goods grid and the mail's attachment grid turn their pages by the pane's paging, and "
     "their cells' canvases are filled, not switched off."},
    {"NpcTradeUI", "shangdian/ui_shangdian.gui.xml", LookKind::Shown,
     "zckuang, 2, 4, zcjf, jjckuang, 6, 8, jjcjf, huoquliquan",
     "The NPC shop shows the honour and arena rows in their shops only, and the coupon button in the coupon "
     "shop; in the others they keep the layout's look."},
    {"NpcTradeUI", "shangdian/ui_shangdian.gui.xml", LookKind::Touch,
     "1, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 3, 5, 7, 9, nk1, packsack, sd1, shopshow, "
     "uilistbaseitem, uilistbaseitem1, uilistbaseitem2, uilistbaseitem3, uilistbaseitem4, uimenulist, window",
     "No step of the screen's code names these."},
    {"NpcTradeUI", "shangdian/ui_shangdian.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"NpcTradeUI", "shangdian/ui_shangdian.gui.xml", LookKind::Touch,
     "zckuang, 2, 4, jjckuang, 6, 8, huoquliquan",
     "The NPC shop shows the honour and arena rows in their shops only, and the coupon button in the coupon "
     "shop; in the others they keep the layout's look."},
    {"NpcTradeUI", "shangdian/ui_shangdian.gui.xml", LookKind::Touch, "uilistbaseitem0",
     "The NPC shop's goods grid and the mail's attachment grid turn their pages by the pane's paging, and "
     "their cells' canvases are filled, not switched off."},
    {"NumInput", "shangdian/ui_shuzishuru.gui.xml", LookKind::Touch, "framebody",
     "The keypad answers its keys by name; the frame's body around them gets no step of its own."},
    {"NumInput", "shangdian/ui_shuzishuru.gui.xml", LookKind::Touch, "(main root)",
     "The keypad is modal by intercepting every touch of the window; it adds the layout's root as a child "
     "and sets no touch on it."},
    {"OnHookFightUI", "guaji/ui_fuzhubaohu.gui.xml", LookKind::Scrolls, "xia",
     "The screen takes the pane's view and sets its paging, not its directions."},
    {"OnHookFightUI", "guaji/ui_fuzhubaohu.gui.xml", LookKind::Touch, "kw1",
     "A tap on the picker's cover closes it where the layout gives the cover touches; the screen does not "
     "switch it on."},
    {"OnHookFightUI", "guaji/ui_fuzhubaohu.gui.xml", LookKind::Touch, "window, xia1",
     "No step of the screen's code names these."},
    {"OnHookFightUI", "guaji/ui_fuzhubaohu.gui.xml", LookKind::Touch, "xiala1, xiala2",
     "The screen answers taps on these or fills them, and leaves their touch to the layout."},
    {"OnHookFightUI", "guaji/ui_fuzhubaohu.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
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
     "jingyan, wj, wj1, wj2, wj3, wj4", "No step of the screen's code names these.", "PKRobotInfoUI"},
    {"PKRobotInfoUI", "yinlingdian/ui_yinglingdian4.gui.xml", LookKind::Touch, "tx1, tx3, window, zy, zy1",
     "No step of the screen's code names these."},
    {"PKRobotInfoUI", "yinlingdian/ui_yinglingdian4.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"PKRobotManage", "yinlingdian/ui_yinglingdian_kuang.gui.xml", LookKind::Touch, "uimenulist, window",
     "No step of the screen's code names these."},
    {"PKRobotManage", "yinlingdian/ui_yinglingdian_kuang.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"PKRobotResult", "yinlingdian/ui_yilingdian_jiesuan.gui.xml", LookKind::Touch, "junxian001, window",
     "No step of the screen's code names these."},
    {"PKRobotResult", "yinlingdian/ui_yilingdian_jiesuan.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"PersonalAttribute", "shuxing/ui_shuxing.gui.xml", LookKind::Touch,
     "expshow, hpshow, job, rolelevel, roleshow, spshow", "No step of the screen's code names these.",
     "RoleAttribute"},
    {"PersonalAttribute", "shuxing/ui_shuxing.gui.xml", LookKind::Touch, "kuang",
     "The role sheet switches its page's touch on and off with the title list and leaves the touch of the "
     "title list's frame to the layout.",
     "RoleAttribute"},
    {"PetAssistSelect", "zhaohuan/ui_zhaohuan12.gui.xml", LookKind::Scrolls, "huad",
     "The card lists scroll back to their start and keep their panes' directions."},
    {"PetAssistSelect", "zhaohuan/ui_zhaohuan12.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"PetCardDetail", "zhaohuan/ui_zhaohuan1.gui.xml", LookKind::Scrolls, "nk1",
     "A card's detail leaves the look of \"but7\" to the layout in its own mode, and its canvases' touch and "
     "the skills' pane to the layout."},
    {"PetCardDetail", "zhaohuan/ui_zhaohuan1.gui.xml", LookKind::Shown, "but7",
     "A card's detail leaves the look of \"but7\" to the layout in its own mode, and its canvases' touch and "
     "the skills' pane to the layout."},
    {"PetCardDetail", "zhaohuan/ui_zhaohuan1.gui.xml", LookKind::Touch, "but7, jineng, tx5, window",
     "A card's detail leaves the look of \"but7\" to the layout in its own mode, and its canvases' touch and "
     "the skills' pane to the layout."},
    {"PetCardEvolution", "zhaohuan/ui_zhaohuan5.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"PetCardObtain", "zhaohuan/ui_zhaohuan8.gui.xml", LookKind::Touch,
     "jingyan, totalcontainers, window, wk", "No step of the screen's code names these."},
    {"PetCardObtain", "zhaohuan/ui_zhaohuan8.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"PetCardObtatinTen", "zhaohuan/ui_zhaohuan9.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these.", "PetCardObtatinTen"},
    {"PetCardObtatinTen", "zhaohuan/ui_zhaohuan9.gui.xml", LookKind::Touch, "1",
     "The screen answers taps on these or fills them, and leaves their touch to the layout.",
     "PetCardObtatinTen"},
    {"PetCardObtatinTen", "zhaohuan/ui_zhaohuan9.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through.",
     "PetCardObtatinTen"},
    {"PetCardSelect", "zhaohuan/ui_zhaohuan3.gui.xml", LookKind::Scrolls, "hd",
     "The card lists scroll back to their start and keep their panes' directions."},
    {"PetCardSelect", "zhaohuan/ui_zhaohuan3.gui.xml", LookKind::Shown, "dqzh",
     "The row template's parts keep the layout's state; the rows copied from it are filled."},
    {"PetCardSelect", "zhaohuan/ui_zhaohuan3.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"PetCardSelect", "zhaohuan/ui_zhaohuan3.gui.xml", LookKind::Touch, "1, an, cswz, jhwz, sjwz",
     "The screen answers taps on these or fills them, and leaves their touch to the layout."},
    {"PetCardSelect", "zhaohuan/ui_zhaohuan3.gui.xml", LookKind::Touch, "nk",
     "The screen answers taps on these slots and leaves their touch to the layout."},
    {"PetCardSelect", "zhaohuan/ui_zhaohuan3.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"PetCardSkill", "zhaohuan/ui_zhaohuan7.gui.xml", LookKind::Touch, "11, txszb1, window",
     "No step of the screen's code names these."},
    {"PetCardSkillDetail", "zhaohuan/ui_zhaohuan2.gui.xml", LookKind::Touch, "jineng, ms1, window",
     "No step of the screen's code names these."},
    {"PetCardSkillDetail", "zhaohuan/ui_zhaohuan2.gui.xml", LookKind::Touch, "nk3",
     "The skill detail hides \"nk3\" and leaves its touch to the layout."},
    {"PetCardUI", "zhaohuan/ui_zhaohuan_kuang.gui.xml", LookKind::Scrolls, "hd",
     "The card lists scroll back to their start and keep their panes' directions."},
    {"PetCardUI", "zhaohuan/ui_zhaohuan_kuang.gui.xml", LookKind::Touch, "nk1, nk2, nokasm, window",
     "No step of the screen's code names these."},
    {"PetCardUI", "zhaohuan/ui_zhaohuan_kuang.gui.xml", LookKind::Touch, "nk, wpp",
     "The screen answers taps on these or fills them, and leaves their touch to the layout."},
    {"PetCardUI", "zhaohuan/ui_zhaohuan_kuang.gui.xml", LookKind::Touch, "1",
     "The screen fills or places these and leaves their touch to the layout."},
    {"PetCardUI", "zhaohuan/ui_zhaohuan_kuang.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"PetCardUpgrade", "zhaohuan/ui_zhaohuan6.gui.xml", LookKind::Shown, "hdjy, mjjy, xhjb",
     "The upgrade shows its sums once feed cards are chosen and hides them after an upgrade; before, they "
     "keep the layout's look."},
    {"PetCardUpgrade", "zhaohuan/ui_zhaohuan6.gui.xml", LookKind::Touch, "11, window",
     "No step of the screen's code names these."},
    {"PetMagicArrayUI", "zhaohuan/ui_zhaohuan10.gui.xml", LookKind::Touch,
     "(main root), d1, d2, d3, d4, d5, hzjc, j1, j2, j3, j4, k5, window",
     "The screen answers taps on these slots and leaves their touch to the layout."},
    {"PetMagicSkill", "zhaohuan/ui_zhaohuan11.gui.xml", LookKind::Touch, "k1, k2, k3, k4, window",
     "No step of the screen's code names these."},
    {"PetMagicSkillDetail", "zhaohuan/ui_zhaohuan2.gui.xml", LookKind::Touch, "jineng, ms1, window",
     "No step of the screen's code names these."},
    {"PetMagicSkillDetail", "zhaohuan/ui_zhaohuan2.gui.xml", LookKind::Touch, "nk3",
     "The skill detail hides \"nk3\" and leaves its touch to the layout."},
    {"PhotoDetail", "guangchang/ui_gc_zhaopiancaozuo1.gui.xml", LookKind::Touch, "1, window",
     "No step of the screen's code names these."},
    {"PhotoSelect", "guangchang/ui_gc_zhaopianlaiyuan.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"PhotoShow", "guangchang/ui_gc_zhaopianchakan.gui.xml", LookKind::Touch, "photo",
     "The photo view closes on a touch anywhere, on its picture too, whose own touch is the layout's."},
    {"PickupUI", "guaji/ui_fuzhubaohu_xuan.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"PickupUI", "guaji/ui_fuzhubaohu_xuan.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"PopUpOptions", "xitongshezhi/ui_tishishezhi.gui.xml", LookKind::Touch, "root, switches, window",
     "No step of the screen's code names these."},
    {"PopUpOptions", "xitongshezhi/ui_tishishezhi.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"PopUpSoulConsume", "xuehun/ui_xuehun_queren.gui.xml", LookKind::Shown,
     "check1, check2, check3, check4, close, window", "No step of the screen's code names these."},
    {"PopUpSoulConsume", "xuehun/ui_xuehun_queren.gui.xml", LookKind::Shown, "button5",
     "The consume box answers its button and leaves its visibility to the layout."},
    {"PopUpSoulConsume", "xuehun/ui_xuehun_queren.gui.xml", LookKind::Touch,
     "button5, check1, check2, check3, check4, close, outerroot, window",
     "No step of the screen's code names these."},
    {"PopUpSoulConsume", "xuehun/ui_xuehun_queren.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"PvpLearnResult", "jingjichang/ui_qiecuo1.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"PvpLearnResult", "jingjichang/ui_qiecuo1.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"QVVipGiftBag", "vip/ui_vip3.gui.xml", LookKind::Scrolls, "lbdwk",
     "The screen takes the pane's view and sets its paging, not its directions."},
    {"QVVipGiftBag", "vip/ui_vip3.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"QVVipGiftBag", "vip/ui_vip3.gui.xml", LookKind::Touch, "lbicon0",
     "The screen answers taps on these or fills them, and leaves their touch to the layout."},
    {"QVVipGiftBag", "vip/ui_vip3.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"QVVipGiftBag", "vip/ui_vip3.gui.xml", LookKind::Touch, "lbsm1, lbwk1",
     "The VIP pages and the month card write their lines into their panes and switch only the privileges' "
     "vertical scrolling on; the privileges' icons and the gift rows keep the layout's touch."},
    {"QVVipMainScene", "vip/ui_vip1.gui.xml", LookKind::Scrolls, "nr1, nr2",
     "The VIP pages and the month card write their lines into their panes and switch only the privileges' "
     "vertical scrolling on; the privileges' icons and the gift rows keep the layout's touch."},
    {"QVVipMainScene", "vip/ui_vip1.gui.xml", LookKind::Touch,
     "dangqian, dqdj1, lvnr1, lvnr2, lvnr3, lvnr4, lvnr5, lvnr6, lvnr7, lvnr8, window, xiayiji",
     "No step of the screen's code names these."},
    {"QVVipMainScene", "vip/ui_vip1.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"QVVipMonth", "vip/ui_yueka.gui.xml", LookKind::Scrolls, "huadong1, huadong2",
     "The VIP pages and the month card write their lines into their panes and switch only the privileges' "
     "vertical scrolling on; the privileges' icons and the gift rows keep the layout's touch."},
    {"QVVipMonth", "vip/ui_yueka.gui.xml", LookKind::Touch, "card1, card2, itemimage1, itemimage2, window",
     "No step of the screen's code names these."},
    {"QVVipMonth", "vip/ui_yueka.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"QVVipMonth", "vip/ui_yueka.gui.xml", LookKind::Touch, "yuekakuang",
     "The screen sets the touch of what lies inside it, not its own."},
    {"QVVipPrivilege", "vip/ui_vip2.gui.xml", LookKind::Scrolls, "gngd",
     "The VIP pages and the month card write their lines into their panes and switch only the privileges' "
     "vertical scrolling on; the privileges' icons and the gift rows keep the layout's touch."},
    {"QVVipPrivilege", "vip/ui_vip2.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"QVVipPrivilege", "vip/ui_vip2.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"QVVipPrivilege", "vip/ui_vip2.gui.xml", LookKind::Touch, "icon",
     "The VIP pages and the month card write their lines into their panes and switch only the privileges' "
     "vertical scrolling on; the privileges' icons and the gift rows keep the layout's touch."},
    {"RankMainUI", "huodong/ui_hdph_kuang.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"RankMainUI", "huodong/ui_hdph_kuang.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"RechargeBDDK", "chongzhi/ui_chongzhi2_baidu.gui.xml", LookKind::Scrolls, "money1",
     "The recharge screens show and hide the denomination list and keep its pane as it is."},
    {"RechargeBDDK", "chongzhi/ui_chongzhi2_baidu.gui.xml", LookKind::Touch,
     "c1, exp, lv, money, qian1, window", "No step of the screen's code names these."},
    {"RechargeBDDK", "chongzhi/ui_chongzhi2_baidu.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"RechargeCustom", "chongzhi/ui_sdk_chongzhi.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"RechargeCustom", "chongzhi/ui_sdk_chongzhi.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"RechargeInput", "chongzhi/ui_chongzhi3.gui.xml", LookKind::Touch, "window",
     "The card number input's window is its layout's frame: the input gives touch steps to its two fields "
     "and buttons only."},
    {"RechargeInput", "chongzhi/ui_chongzhi3.gui.xml", LookKind::Touch, "(main root)",
     "The card number input is modal over the window size by its own interception and writes its title into "
     "\"ts1\"; its main root has no touch step."},
    {"RechargeSingapore", "chongzhi/ui_sdk_chongzhi.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"RechargeSingapore", "chongzhi/ui_sdk_chongzhi.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"RechargeTaiWan", "chongzhi/ui_chongzhi_android.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"RechargeTaiWan", "chongzhi/ui_chongzhi_android.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"RecruitUI", "mjm/ui_mjm.gui.xml", LookKind::Scrolls, "nk1",
     "The world map's list, the recruit strip, the ranking's awards and the star signs keep their panes as "
     "they are."},
    {"RecruitUI", "mjm/ui_mjm.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"RecruitUI", "mjm/ui_mjm.gui.xml", LookKind::Touch, "1",
     "The row template's parts keep the layout's state; the rows copied from it are filled."},
    {"RecruitUI", "mjm/ui_mjm.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"RoleBag", "beibao/ui_beiba.gui.xml", LookKind::Scrolls, "wk",
     "The bag grid turns its pages by the pane's paging, leaving its directions, and the model's and the "
     "pages' canvases are filled, not switched off."},
    {"RoleBag", "beibao/ui_beiba.gui.xml", LookKind::Touch,
     "1, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 2, 20, 3, 4, 5, 6, 7, 8, 9, equipshow, itemshow1, "
     "itemshow10, itemshow11, itemshow12, itemshow2, itemshow3, itemshow4, itemshow5, itemshow6, itemshow7, "
     "itemshow8, itemshow9, nk1, packsack, uilistbaseitem1, uilistbaseitem2, uilistbaseitem3, "
     "uilistbaseitem4",
     "No step of the screen's code names these."},
    {"RoleBag", "beibao/ui_beiba.gui.xml", LookKind::Touch, "roleshow, uilistbaseitem0",
     "The bag grid turns its pages by the pane's paging, leaving its directions, and the model's and the "
     "pages' canvases are filled, not switched off."},
    {"RouletteUI", "zhuanpan/ui_zhuanpan.gui.xml", LookKind::Touch,
     "10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 2, 3, 4, 5, 6, 7, 8, 9, a10, a2, a3, a4, a5, a6, a7, a8, a9, "
     "nk1, window",
     "No step of the screen's code names these."},
    {"RouletteUI", "zhuanpan/ui_zhuanpan.gui.xml", LookKind::Touch, "1, 20, a1",
     "The screen answers taps on these or fills them, and leaves their touch to the layout."},
    {"RouletteUI", "zhuanpan/ui_zhuanpan.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"RunBusiness", "paoshang/paoshang.gui.xml", LookKind::Order, "123",
     "The carts are stacked by where they stand on their road, which moves between two looks."},
    {"RunBusiness", "paoshang/paoshang.gui.xml", LookKind::Scrolls, "xx",
     "The caravans' carts move along their road, so where each stands differs from one look to the next; the "
     "news pane and the cards' strip keep their panes as they are."},
    {"RunBusiness", "paoshang/paoshang.gui.xml", LookKind::Shown, "123, root, p, mss1",
     "The caravans' carts move along their road, so where each stands differs from one look to the next; the "
     "news pane and the cards' strip keep their panes as they are."},
    {"RunBusiness", "paoshang/paoshang.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"RunBusiness", "paoshang/paoshang.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"RunBusiness", "paoshang/paoshang.gui.xml", LookKind::Touch, "p, mss1, nk1",
     "The caravans' carts move along their road, so where each stands differs from one look to the next; the "
     "news pane and the cards' strip keep their panes as they are."},
    {"RunBusinessInfo", "paoshang/paoshang1.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"RunBusinessInfo", "paoshang/paoshang1.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"RunBusinessResult", "paoshang/ui_ps_jiesuan.gui.xml", LookKind::Touch, "jss, window",
     "No step of the screen's code names these."},
    {"RunBusinessResult", "paoshang/ui_ps_jiesuan.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"RunBusinessUI", "paoshang/paoshang2.gui.xml", LookKind::Scrolls, "nk",
     "The caravans' carts move along their road, so where each stands differs from one look to the next; the "
     "news pane and the cards' strip keep their panes as they are."},
    {"RunBusinessUI", "paoshang/paoshang2.gui.xml", LookKind::Touch, "window, zqyx",
     "No step of the screen's code names these."},
    {"RunBusinessUI", "paoshang/paoshang2.gui.xml", LookKind::Touch, "xk",
     "The screen answers taps on these or fills them, and leaves their touch to the layout."},
    {"RunBusinessUI", "paoshang/paoshang2.gui.xml", LookKind::Touch, "1",
     "The screen answers taps on these slots and leaves their touch to the layout."},
    {"RunBusinessUI", "paoshang/paoshang2.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"SBSKillsChangUI", "huodong/ui_xueqiu1.gui.xml", LookKind::Touch, "djs, window",
     "The snow battle's skill choice lays its countdown in \"djs\" and sets the touch of neither that canvas "
     "nor the window."},
    {"SBSKillsChangUI", "huodong/ui_xueqiu1.gui.xml", LookKind::Touch, "(main root)",
     "The snow battle's skill choice sets no touch on the top node of its layout; as a page of its own it "
     "takes the touches beside its three skills."},
    {"SdkCenterMenu", "xitongshezhi/ui_shequ.gui.xml", LookKind::Touch, "root, window",
     "No step of the screen's code names these."},
    {"SdkCenterMenu", "xitongshezhi/ui_shequ.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"SelectChannel", "liaotian/ui_liaotian_pindao.gui.xml", LookKind::Touch, "totalcontainers",
     "A tap on the picker's cover closes it where the layout gives the cover touches; the screen does not "
     "switch it on."},
    {"SelectChannel", "liaotian/ui_liaotian_pindao.gui.xml", LookKind::Touch, "pindaolist",
     "No step of the screen's code names these."},
    {"SelectChannel", "liaotian/ui_liaotian_pindao.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"SelectFace", "liaotian/ui_charubiaoqing.gui.xml", LookKind::Touch, "biaoqing",
     "No step of the screen's code names these."},
    {"SelectItem", "liaotian/ui_shangkuang.gui.xml", LookKind::Touch, "uimenulist, window",
     "No step of the screen's code names these."},
    {"SelectItem", "liaotian/ui_shangkuang.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"SendInput", "shangcheng/ui_zengsong.gui.xml", LookKind::Touch, "d1, window",
     "No step of the screen's code names these."},
    {"SendInput", "shangcheng/ui_zengsong.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"ShareRewardofUI", "fuben/ui_fenxiang.gui.xml", LookKind::Shown, "1",
     "The row template's parts keep the layout's state; the rows copied from it are filled."},
    {"ShareRewardofUI", "fuben/ui_fenxiang.gui.xml", LookKind::Shown, "2, 3",
     "The shared gifts show a row's slot for each reward it has and fill it; the slots are not switched "
     "off."},
    {"ShareRewardofUI", "fuben/ui_fenxiang.gui.xml", LookKind::Touch, "window",
     "The shared gifts fill their rows and answer the share button; the window around them is none of their "
     "steps."},
    {"ShareRewardofUI", "fuben/ui_fenxiang.gui.xml", LookKind::Touch, "1, 2, 3",
     "The shared gifts show a row's slot for each reward it has and fill it; the slots are not switched "
     "off."},
    {"Shopping", "shangcheng/ui_shangcheng.gui.xml", LookKind::Scrolls, "goodsshowarea1",
     "The screen takes the pane's view and sets its paging, not its directions."},
    {"Shopping", "shangcheng/ui_shangcheng.gui.xml", LookKind::Shown, "turnleft, turnright",
     "The mall switches off the hot goods' item canvases only; the grid rows' canvases keep the layout's "
     "touch. Its page arrows, and the mounts', bob, so where they stand differs from one look to the next.",
     "SendInput"},
    {"Shopping", "shangcheng/ui_shangcheng.gui.xml", LookKind::Touch,
     "(main root), roleshow, roleshowsarea, showsui, szwk, uititle, window",
     "The screen sets the touch of what lies inside it, not its own."},
    {"Shopping", "shangcheng/ui_shangcheng.gui.xml", LookKind::Touch, "5, 8, goodsicon1",
     "The mall switches off the hot goods' item canvases only; the grid rows' canvases keep the layout's "
     "touch. Its page arrows, and the mounts', bob, so where they stand differs from one look to the next."},
    {"SignIn", "lingjiang/ui_qiandao.gui.xml", LookKind::Scrolls, "kgd",
     "The team list, the mail list, the chat's messages and the sign-in rewards keep their panes as they "
     "are."},
    {"SignIn", "lingjiang/ui_qiandao.gui.xml", LookKind::Shown,
     "bs11, bs12, bs13, bs14, bs15, bs17, bs21, bs22, bs23, bs24, bs25, bs26, bs27, bs31, bs32, bs33, bs34, "
     "bs35, bs36, bs37, bs41, bs42, bs43, bs44, bs45, bs46, bs47, bs51, bs52, bs53, bs54, bs55, bs56, bs57, "
     "bs61, bs62, bs63, bs64, bs65, bs66, bs67",
     "The calendar shows the marks of the days signed in; the other days keep the layout's look."},
    {"SignIn", "lingjiang/ui_qiandao.gui.xml", LookKind::Touch, "k",
     "No step of the screen's code names these."},
    {"SkillHeraldry", "jineng/ui_wenzhang.gui.xml", LookKind::Shown, "but2",
     "The emblems fill their rows' pictures, and show or hide the level-up button when a row is chosen "
     "only."},
    {"SkillHeraldry", "jineng/ui_wenzhang.gui.xml", LookKind::Touch,
     "(main root), cdkuang, root, window, x11, x21, x31, z1",
     "The screen answers taps on these slots and leaves their touch to the layout."},
    {"SkillHeraldry", "jineng/ui_wenzhang.gui.xml", LookKind::Touch, "12, 22, 32, but2",
     "The emblems fill their rows' pictures, and show or hide the level-up button when a row is chosen "
     "only."},
    {"SkillHeraldryInfo", "jineng/ui_xiangqingwz.gui.xml", LookKind::Touch, "1, window",
     "No step of the screen's code names these."},
    {"SkillMenu", "jineng/ui_jineng.gui.xml", LookKind::Shown,
     "zd12, zd13, zd14, zd15, zd16, zd21, zd22, zd23, zd24, zd25, zd26, zd27, zd32, zd33, zd34, zd35, zd36",
     "The skill tree shows a skill's mark when it has one and never hides one; a mark that shows covers the "
     "skill's icon as the layout places it."},
    {"SkillMenu", "jineng/ui_jineng.gui.xml", LookKind::Touch,
     "background, lock27, ms, ms1, panel3, skillicon11, skillicon12, skillicon13, skillicon14, skillicon15, "
     "skillicon16, skillicon21, skillicon22, skillicon23, skillicon24, skillicon25, skillicon26, "
     "skillicon27, skillicon31, skillicon32, skillicon33, skillicon34, skillicon35, skillicon36",
     "No step of the screen's code names these."},
    {"SkillMenu", "jineng/ui_jineng.gui.xml", LookKind::Touch, "panel2",
     "The skill tree covers its locked panels and leaves the covers' touch to the layout."},
    {"SkillMenu", "jineng/ui_jineng.gui.xml", LookKind::Touch,
     "zd11, zd12, zd13, zd14, zd15, zd16, zd21, zd22, zd23, zd24, zd25, zd26, zd27, zd31, zd32, zd33, zd34, "
     "zd35, zd36",
     "The skill tree shows a skill's mark when it has one and never hides one; a mark that shows covers the "
     "skill's icon as the layout places it."},
    {"SkillMenu", "jineng/ui_jineng.gui.xml", LookKind::Touch, "resetbutton, wenzhang",
     "The screen answers taps on these or fills them, and leaves their touch to the layout.",
     "SkillHeraldry"},
    {"SlicedDownReward", "kuang/ui_gengxinyouli.gui.xml", LookKind::Touch,
     "12, 22, 32, 42, 52, 62, well, window",
     "The download reward empties each item holder and adds a cell to it, which takes the reward's taps, but "
     "gives the holders, their panel \"well\" and the window no touch of their own."},
    {"SlicedDownReward", "kuang/ui_gengxinyouli.gui.xml", LookKind::Touch, "(main root)",
     "The download reward adds its layout and finds its two buttons and the item holders by name; nothing "
     "of its opening sets its main root's touch, and the window itself holds the taps beside the buttons."},
    {"SnowBattleInfoUI", "zhanchang/ui_zhanchang_xinxi.gui.xml", LookKind::Shown, "2, text01, text11, text21",
     "The snow battle's panel uses the labels of one form and leaves the other form's canvas to the layout.",
     "SnowBattleResultUI"},
    {"SnowBattleInfoUI", "zhanchang/ui_zhanchang_xinxi.gui.xml", LookKind::Touch,
     "(main root), 1, 2, daojishi",
     "The snow battle's panel switches off its main root and \"totalcontainers\" only; the battlefield's "
     "panel also these two canvases.",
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
     "No step of the screen's code names these."},
    {"SoulMenu", "hunji/ui_huiji_kuang.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"SoulPack", "hunji/ui_huiji.gui.xml", LookKind::Scrolls, "gk",
     "The soul skills keep their panes as they are; the tree shows its copies of the node template and "
     "switches on their touch areas, and the template and the icon holders keep the layout's look.",
     "SoulMenu"},
    {"SoulPack", "hunji/ui_huiji.gui.xml", LookKind::Touch, "skill21, x2",
     "No step of the screen's code names these.", "SoulMenu"},
    {"SoulShop", "xuehun/ui_xuehun_shangdian.gui.xml", LookKind::Scrolls, "nk",
     "The screen fills these panes and leaves their directions to the layout."},
    {"SoulShop", "xuehun/ui_xuehun_shangdian.gui.xml", LookKind::Shown,
     "buy2, buy3, buy4, buy5, buy6, goldimage2, goldimage3, goldimage4, goldimage5, goldimage6, hunimage2, "
     "hunimage3, hunimage4, hunimage5, hunimage6",
     "The soul shop shows the prices and buy button of the slots it fills; an empty slot keeps the layout's "
     "look, and the names' canvases their touch."},
    {"SoulShop", "xuehun/ui_xuehun_shangdian.gui.xml", LookKind::Touch,
     "dic, goldshowed, hunshowed, kuang1, kuang2, kuang3, kuang4, kuang5, kuang6, nk1",
     "No step of the screen's code names these."},
    {"SoulShop", "xuehun/ui_xuehun_shangdian.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"SoulShop", "xuehun/ui_xuehun_shangdian.gui.xml", LookKind::Touch,
     "mingcheng1, mingcheng2, mingcheng3, mingcheng4, mingcheng5, mingcheng6",
     "The soul shop shows the prices and buy button of the slots it fills; an empty slot keeps the layout's "
     "look, and the names' canvases their touch."},
    {"SoulSkill", "hunji/ui_huiji_zhuhun.gui.xml", LookKind::Scrolls, "nk",
     "The soul skills keep their panes as they are; the tree shows its copies of the node template and "
     "switches on their touch areas, and the template and the icon holders keep the layout's look."},
    {"SoulSkill", "hunji/ui_huiji_zhuhun.gui.xml", LookKind::Shown, "1, root, x1, x2, dengji",
     "The soul skills keep their panes as they are; the tree shows its copies of the node template and "
     "switches on their touch areas, and the template and the icon holders keep the layout's look."},
    {"SoulSkill", "hunji/ui_huiji_zhuhun.gui.xml", LookKind::Touch, "x2",
     "The soul skills keep their panes as they are; the tree shows its copies of the node template and "
     "switches on their touch areas, and the template and the icon holders keep the layout's look."},
    {"SoulStoneDetailMenu", "hunji/ui_fenghun1.gui.xml", LookKind::Touch,
     "itemshow1, nk2, sxszk1, sxszk2, sxszk3, sxszk4, sxszk5, sxszk6, window",
     "No step of the screen's code names these."},
    {"SoulStoneDetailMenu", "hunji/ui_fenghun1.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"SoulStoneEffectMenu", "hunji/ui_fenghun.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"SoulStoneEffectMenu", "hunji/ui_fenghun.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"SoulStoneEnhanceAttrUI", "hunji/ui_fenghun4.gui.xml", LookKind::Shown, "button3",
     "The enhancement reads whether its third box shows and leaves that to the layout.",
     "SoulStoneEnhanceAttrUI"},
    {"SoulStoneEnhanceAttrUI", "hunji/ui_fenghun4.gui.xml", LookKind::Touch,
     "bqldk, huang1, huang2, huang3, sxkuang1, sxkuang2, sxkuang3, window",
     "No step of the screen's code names these.", "SoulStoneEnhanceAttrUI"},
    {"SoulStoneEnhanceAttrUI", "hunji/ui_fenghun4.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through.",
     "SoulStoneEnhanceAttrUI"},
    {"SoulStoneEnhanceUI", "hunji/ui_fenghun3.gui.xml", LookKind::Touch,
     "fudukuang1, fudukuang2, fudukuang3, huang1, huang2, huang3, sxszk1, sxszk2, sxszk3, window",
     "No step of the screen's code names these."},
    {"SoulStoneEnhanceUI", "hunji/ui_fenghun3.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"SoulStoneMenu", "hunji/ui_fenghun2.gui.xml", LookKind::Touch,
     "hj1, hj10, hj2, hj3, hj4, hj5, hj6, hj7, hj8, hj9", "No step of the screen's code names these."},
    {"SoulStoneSaveMenu", "hunji/ui_shuaxinqueren.gui.xml", LookKind::Touch,
     "sxszk11, sxszk12, sxszk21, sxszk22, sxszk31, sxszk32, window",
     "No step of the screen's code names these."},
    {"SoulStoneSaveMenu", "hunji/ui_shuaxinqueren.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"SquareFlowers", "guangchang/ui_gc_songxianhua.gui.xml", LookKind::Scrolls, "xhgdk",
     "The plaza's lists, profiles, flowers and album keep their panes as they are, and the first page of "
     "cards is the layout's canvas, filled, not switched off."},
    {"SquareFlowers", "guangchang/ui_gc_songxianhua.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"SquareInfoModify", "guangchang/ui_gc_xiugaiziliao.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"SquareInfoModify", "guangchang/ui_gc_xiugaiziliao.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"SquareMainUI", "guangchang/ui_gc_kuang1.gui.xml", LookKind::Touch,
     "totalcontainers, totalcontainers1, totalcontainers2, window",
     "No step of the screen's code names these."},
    {"SquareMainUI", "guangchang/ui_gc_kuang1.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"SquareMessageBoardPlayer", "guangchang/ui_gc_liuyanban.gui.xml", LookKind::Scrolls, "lk1",
     "The plaza's lists, profiles, flowers and album keep their panes as they are, and the first page of "
     "cards is the layout's canvas, filled, not switched off."},
    {"SquareMessageBoardPlayer", "guangchang/ui_gc_liuyanban.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"SquareMessageBoardPlayer", "guangchang/ui_gc_liuyanban.gui.xml", LookKind::Touch, "dk3",
     "The board shows \"dk3\" on another player's board and leaves its touch to the layout."},
    {"SquareMessageBoardPlayer", "guangchang/ui_gc_liuyanban.gui.xml", LookKind::Touch, "chatbox",
     "The board's input box holds the field, which takes its own touches; the box's touch is the layout's."},
    {"SquareMessageBoardPlayer", "guangchang/ui_gc_liuyanban.gui.xml", LookKind::Touch, "uimenulist",
     "The screen answers taps on these or fills them, and leaves their touch to the layout."},
    {"SquareMessageBoardUser", "guangchang/ui_gc_liuyanban.gui.xml", LookKind::Scrolls, "lk1",
     "The plaza's lists, profiles, flowers and album keep their panes as they are, and the first page of "
     "cards is the layout's canvas, filled, not switched off."},
    {"SquareMessageBoardUser", "guangchang/ui_gc_liuyanban.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"SquareMessageBoardUser", "guangchang/ui_gc_liuyanban.gui.xml", LookKind::Touch, "dk3",
     "The board shows \"dk3\" on another player's board and leaves its touch to the layout."},
    {"SquareMessageBoardUser", "guangchang/ui_gc_liuyanban.gui.xml", LookKind::Touch, "chatbox",
     "The board's input box holds the field, which takes its own touches; the box's touch is the layout's."},
    {"SquareMessageBoardUser", "guangchang/ui_gc_liuyanban.gui.xml", LookKind::Touch, "uimenulist",
     "The screen answers taps on these or fills them, and leaves their touch to the layout."},
    {"SquareMessageBoardUser", "guangchang/ui_gc_liuyanban.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"SquarePlayerDetail", "guangchang/ui_gc_wanjiaziliao.gui.xml", LookKind::Scrolls, "78, 95",
     "The plaza's lists, profiles, flowers and album keep their panes as they are, and the first page of "
     "cards is the layout's canvas, filled, not switched off."},
    {"SquarePlayerDetail", "guangchang/ui_gc_wanjiaziliao.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"SquarePlayerList", "guangchang/ui_gc_quanbuwanjia.gui.xml", LookKind::Scrolls, "77",
     "The plaza's lists, profiles, flowers and album keep their panes as they are, and the first page of "
     "cards is the layout's canvas, filled, not switched off."},
    {"SquarePlayerList", "guangchang/ui_gc_quanbuwanjia.gui.xml", LookKind::Touch, "0",
     "The screen answers taps on these or fills them, and leaves their touch to the layout."},
    {"SquarePlayerList", "guangchang/ui_gc_quanbuwanjia.gui.xml", LookKind::Touch, "78",
     "The plaza's lists, profiles, flowers and album keep their panes as they are, and the first page of "
     "cards is the layout's canvas, filled, not switched off."},
    {"SquarePlayerListFriend", "guangchang/ui_gc_quanbuwanjia.gui.xml", LookKind::Scrolls, "77",
     "The plaza's lists, profiles, flowers and album keep their panes as they are, and the first page of "
     "cards is the layout's canvas, filled, not switched off.",
     "PhotoShow"},
    {"SquarePlayerListFriend", "guangchang/ui_gc_quanbuwanjia.gui.xml", LookKind::Touch, "78",
     "The plaza's lists, profiles, flowers and album keep their panes as they are, and the first page of "
     "cards is the layout's canvas, filled, not switched off.",
     "PhotoShow"},
    {"SquarePlayerSearchExact", "cdkey/ui_cdkey1.gui.xml", LookKind::Touch, "totalcontainers",
     "A tap on the picker's cover closes it where the layout gives the cover touches; the screen does not "
     "switch it on."},
    {"SquarePlayerSearchExact", "cdkey/ui_cdkey1.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"SquarePlayerSearchExact", "cdkey/ui_cdkey1.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"SquarePlayerSearchFuzzy", "guangchang/ui_gc_sousuowanjia.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"SquarePlayerSearchFuzzy", "guangchang/ui_gc_sousuowanjia.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"SquareUserDetail", "guangchang/ui_gc_zijiziliao.gui.xml", LookKind::Scrolls, "78, 95",
     "The plaza's lists, profiles, flowers and album keep their panes as they are, and the first page of "
     "cards is the layout's canvas, filled, not switched off."},
    {"SquareUserDetail", "guangchang/ui_gc_zijiziliao.gui.xml", LookKind::Touch, "xk1",
     "The profile switches the photo marks off once photos show; without photos it hides them and leaves "
     "their touch."},
    {"SquareUserDetail", "guangchang/ui_gc_zijiziliao.gui.xml", LookKind::Touch, "11",
     "The screen answers taps on these or fills them, and leaves their touch to the layout."},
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
     "The task list switches off its root and container only; the detail's canvases keep the layout's touch, "
     "and both panes their directions."},
    {"TaskListLayer", "renwu/ui_renwu.gui.xml", LookKind::Touch, "jl1, jl2",
     "The screen fills or places these and leaves their touch to the layout."},
    {"TaskListLayer", "renwu/ui_renwu.gui.xml", LookKind::Touch, "amounts, miaoshu1, neikuang",
     "The task list switches off its root and container only; the detail's canvases keep the layout's touch, "
     "and both panes their directions."},
    {"TeamListUI", "shejiao/ui_zudui.gui.xml", LookKind::Scrolls, "nrk",
     "The team list, the mail list, the chat's messages and the sign-in rewards keep their panes as they "
     "are."},
    {"TeamListUI", "shejiao/ui_zudui.gui.xml", LookKind::Shown, "tb",
     "The row template's parts keep the layout's state; the rows copied from it are filled."},
    {"TouchHeroIcon", "kuang/ui_zhujiemian.gui.xml", LookKind::Touch, "nk2",
     "Where the page or frame above takes no touches, as its layout may have it, what lies beneath takes "
     "them.",
     "CContact"},
    {"TouchTaskTeam", "kuang/ui_zhujiemian_renwu.gui.xml", LookKind::Touch, "renwu",
     "No step of the screen's code names these.", "UnderCityResult"},
    {"TreviFountain", "zhuanpan/ui_xuyuanchi.gui.xml", LookKind::Shown, "c1, c2, c3, c4, c5, c6, c7, c8",
     "The well's prizes bob, so where each stands differs from one look to the next."},
    {"TreviFountain", "zhuanpan/ui_xuyuanchi.gui.xml", LookKind::Touch, "j1, j2, j3, j4",
     "No step of the screen's code names these."},
    {"TreviFountain", "zhuanpan/ui_xuyuanchi.gui.xml", LookKind::Touch, "kuang",
     "The screen answers taps on these or fills them, and leaves their touch to the layout."},
    {"TreviFountain", "zhuanpan/ui_xuyuanchi.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"TreviFountain", "zhuanpan/ui_xuyuanchi.gui.xml", LookKind::Touch,
     "c1, c2, c3, c4, c5, c6, c7, c8, window",
     "The well's prizes bob, so where each stands differs from one look to the next."},
    {"UCInviteMainUI", "fuben/ui_haoyouyaoqing_kuang.gui.xml", LookKind::Touch, "uimenulist, window",
     "The dungeon's friend invitation switches its pages by the tab list and sets the touch of neither the "
     "list nor the window."},
    {"UCInviteMainUI", "fuben/ui_haoyouyaoqing_kuang.gui.xml", LookKind::Touch, "(main root)",
     "The dungeon's friend invitation sets no touch on the top node of its layout; as a frame of its own it "
     "takes the touches beside its pages."},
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
    {"UndercityQueryUI", "fuben/ui_dllb.gui.xml", LookKind::Touch, "1, 11",
     "The dungeon drops lay an item's or a soul skill's icon in these canvases and answer the tap, but set "
     "no touch of their own there."},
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
     "place; the hidden row template keeps its waiting, highlight and mark boxes as the layout has them, "
     "since the screen sets them on each copy."},
    {"UndercityUI", "fuben/ui_fb_kuang.gui.xml", LookKind::Touch, "1",
     "Where \"taskbar1a\" cannot scroll to the selection, the dungeon rows' toggles stand lower and take "
     "the touches of other points; each answers its tap as the screen has it."},
    {"UndercityUI", "fuben/ui_fb_kuang.gui.xml", LookKind::Touch,
     "6, hfb1, hfb2, innerframe, innerframea, libaodonghua, map1, powerframe, pptsfb1, tztg, window, "
     "xingji",
     "The dungeon screen shows, hides or fills these canvases, and answers the share canvas's tap, but sets "
     "the touch of none of them."},
    {"UndercityUI", "fuben/ui_fb_kuang.gui.xml", LookKind::Touch, "(main root)",
     "The dungeon screen sets no touch on the top node of its layout; as a page of its own it takes the "
     "touches beside its parts."},
    {"VoiceSetting", "liaotian/ui_liaotian_she2.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"VoiceSetting", "liaotian/ui_liaotian_she2.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"WishTen", "zhaohuan/ui_zhaohuan4.gui.xml", LookKind::Shown, "10",
     "No step of the screen's code names these."},
    {"WishTen", "zhaohuan/ui_zhaohuan4.gui.xml", LookKind::Shown, "icon",
     "The wish's prize icons are filled as the prizes come; an empty place keeps the layout's look."},
    {"WishTen", "zhaohuan/ui_zhaohuan4.gui.xml", LookKind::Touch, "window",
     "No step of the screen's code names these."},
    {"WishTen", "zhaohuan/ui_zhaohuan4.gui.xml", LookKind::Touch, "icon",
     "The screen answers taps on these or fills them, and leaves their touch to the layout."},
    {"WishTen", "zhaohuan/ui_zhaohuan4.gui.xml", LookKind::Touch, "(main root)",
     "The screen neither switches its main root on nor off: its touch is the layout's, and where it is off "
     "the touches beside the components fall through."},
    {"WorldMap", "map/ui_ditu2.gui.xml", LookKind::Placed, "kuang2",
     "No step of the screen's code names these.", "WorldMapManager"},
    {"WorldMap", "map/ui_ditu2.gui.xml", LookKind::Scrolls, "kuang2",
     "The screen fills these panes and leaves their directions to the layout.", "WorldMapManager"},
    {"WorldMap", "map/ui_ditu2.gui.xml", LookKind::Scrolls, "kuang1",
     "The world map's list, the recruit strip, the ranking's awards and the star signs keep their panes as "
     "they are.",
     "WorldMapManager"},
    {"WorldMap", "map/ui_ditu2.gui.xml", LookKind::Touch, "window",
     "The world map's window is its layout's frame; the map places its tiles in \"kuang2\" and sets the "
     "touch of none of the frame.",
     "WorldMapManager"},
    {"WorldMap", "map/ui_ditu2.gui.xml", LookKind::Touch, "(main root)",
     "The world map intercepts the touches of the whole window itself and is modal so; its layout's main "
     "root is given no touch step.",
     "WorldMapManager"},
};

} // namespace test
