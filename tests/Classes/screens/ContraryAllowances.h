#pragma once

// What a screen leaves to its layout, and so may differ over the contrary layouts from what it is over the
// sample's: by layout, the kind of difference and the components, by name. Each entry says why its screen
// leaves it so. A component without a name is always allowed: no step of a screen's code can name it.

#include "tests/support/game/InterfaceLook.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace test {

struct ContraryAllowance {
    std::string_view layout;
    LookDifference::Kind kind;
    std::span<const std::string_view> components;
};

namespace allowed {

using enum LookDifference::Kind;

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

} // namespace allowed

inline constexpr ContraryAllowance kContraryAllowances[] = {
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
};

inline bool isAllowed(const LookDifference& difference) {
    if (difference.component.empty())
        return true;
    return std::ranges::any_of(kContraryAllowances, [&](const ContraryAllowance& allowance) {
        return allowance.layout == difference.layout && allowance.kind == difference.kind &&
               std::ranges::find(allowance.components, difference.component) != allowance.components.end();
    });
}

} // namespace test
