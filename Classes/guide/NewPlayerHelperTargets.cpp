// The guide's targets: how a "create" finds the widget that a step points at, among the open layouts and the
// game's own widgets, what it waits for while the widget is not there yet, and when it gives up.

#include "Classes/guide/NewPlayerHelper.h"

#include "Classes/app/GameScene.h"
#include "Classes/app/MainController.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/UserData.h"
#include "Classes/avatar/fashion/FashionCompSelect.h"
#include "Classes/avatar/look/EquipShow.h"
#include "Classes/battle/Fast.h"
#include "Classes/battle/stage/SingleController.h"
#include "Classes/battle/stage/SingleData.h"
#include "Classes/battle/stage/SingleMonster.h"
#include "Classes/card/CSwallowUI.h"
#include "Classes/card/divine/CDivine.h"
#include "Classes/card/pack/CCardpack.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/TouchTaskTeam.h"
#include "Classes/hud/TouchWheel.h"
#include "Classes/hud/menu/HomeLand.h"
#include "Classes/hud/menu/MainMenuUI.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/hud/pad/RightPad.h"
#include "Classes/hud/pad/SkillButton.h"
#include "Classes/hud/pad/SoulButton.h"
#include "Classes/instance/hero/PKRobotChallenge.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/Pack.h"
#include "Classes/item/PropItemDetailInfoReponse.h"
#include "Classes/item/bag/Packsack.h"
#include "Classes/item/bag/RoleBag.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/manor/ManorSeedSelect.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/equipment.h"
#include "Classes/pet/collection/PetCardUI.h"
#include "Classes/pet/select/PetCardSelect.h"
#include "Classes/quest/TaskListDispatcher.h"
#include "Classes/quest/TaskListNotifyMission.h"
#include "Classes/quest/detail/MissionDetail.h"
#include "Classes/quest/detail/MissionDetailPop.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "Classes/shop/npc/NpcTradeUI.h"
#include "Classes/skill/detail/SkillDetail.h"
#include "Classes/soul/SoulMenu.h"
#include "Classes/soul/skill/SoulSkill.h"
#include "Classes/soul/stone/SoulStoneMenu.h"
#include "Classes/unit/player/MapTouchUnit.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/map/TouchSmallMap.h"
#include "Classes/world/worldmap/WorldMap.h"
#include "Classes/world/worldmap/WorldMapManager.h"
#include "engine/scene/Director.h"
#include "quivanelab/core/Strings.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPButton.h"
#include "quivanelab/uiedit/controls/UEPCanvas.h"
#include "quivanelab/uiedit/controls/UEPFileNode.h"
#include "quivanelab/uiedit/controls/UEPScrollPan.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>

namespace quivane {

namespace {

using H = NewPlayerHelper;

// Stands for a value left out in the script, and its effect depends on the reader. As the first
// component name it selects the whole surface, as a packsack selection it takes the bag's last
// item, and as the erased pointer parameter it overwrites entry 2 of the last create.
constexpr std::string_view kNull = "null";

/// The bag's cells of one page, and the bag panel's UI type that shows the gems.
constexpr int kBagPageCells = 20;
constexpr int kGemBagUIType = 20;
/// The task list scrolls to an entry below its third line.
constexpr size_t kVisibleTaskRows = 3;
/// The shortcut slots that a pad target may fall back on.
constexpr int kFallbackPadSlots = 5;

constexpr std::string_view kPetCardLayout = "zhaohuan/ui_zhaohuan_kuang.gui.xml";
constexpr std::string_view kPetCardPickerLayout = "zhaohuan/ui_zhaohuan3.gui.xml";
constexpr std::string_view kRobotChallengeLayout = "yinlingdian/ui_yinglingdian3.gui.xml";
constexpr std::string_view kFashionMaterialLayout = "shizhuanghecheng/ui_shizhuanghecheng1.gui.xml";

// Used where text that is no number must be told apart from the number 0. Empty text is refused
// before the conversion is tried.
bool parseInt(std::string_view text, int32_t& value) {
    return !text.empty() && qv::stringToInt(text, &value);
}

/// The values of a parameter split at "|"; an absent parameter has none.
std::vector<std::string> values(const H::StepAction& action, size_t entry) {
    // Callers test the size of the result, so a script with fewer parameters than a finder reads
    // needs no check of its own. Entry 0 can be split as well: "packsack|gem" gives "packsack" and
    // "gem".
    return entry < action.params.size() ? H::getParamContent(action.params[entry])
                                        : std::vector<std::string>{};
}

// Hands out a reference, either into the action or to one static empty string. It must not outlive
// the action that it was taken from.
const std::string& entry(const H::StepAction& action, size_t index) {
    static const std::string empty;
    return index < action.params.size() ? action.params[index] : empty;
}

/// The first registered surface of a layout, and its owner when that is a `Owner`.
template <typename Owner> Owner* ownerOf(std::string_view layout) {
    // Null covers three cases alike: no decoder, the layout not open, or an owner of another type.
    // The callers treat all three as a target that is not there yet.
    ui::UEEditDecode* decode = ui::UEEditDecode::getInstance();
    ui::UESurfaceNode* surface = decode ? decode->getSurfaceWithName(std::string(layout)) : nullptr;
    return surface ? dynamic_cast<Owner*>(surface->getParent()) : nullptr;
}

/// The numbers of entry 1; false unless there are at least `count` and each of them parses.
template <size_t count> bool numbers(const H::StepAction& action, std::array<int32_t, count>& out) {
    // Values beyond the wanted count are ignored, so "3|1|9" read for two numbers gives 3 and 1.
    // When a later value fails to parse, the earlier ones are already written, so the output may
    // be used only after a true result.
    const std::vector<std::string> parts = values(action, 1);
    if (parts.size() < count)
        return false;
    for (size_t i = 0; i < count; ++i) {
        if (!parseInt(parts[i], out[i]))
            return false;
    }
    return true;
}

// A surface that is itself the target gets an arrow and a text box, but no trail, and it is not
// added to the step's nodes.
bool isWholeSurface(const engine::Node* node) {
    return dynamic_cast<const ui::UESurfaceNode*>(node) != nullptr;
}

/// Whether a task list entry counts in the quest state that the script names; `checkFind` adds the test that
/// a "find" has somewhere to go.
bool inNamedState(const TaskListNotifyMission& mission, std::string_view named, bool checkFind) {
    // "take" is tested before the acceptance check because it asks for a mission that can still be
    // accepted. "find" and "finish" need an accepted one and differ in the unfinished value: 1 for
    // "find", 0 for "finish". A word other than these three matches no mission.
    if (named == "take")
        return mission.state == MissionState::CanAccept;
    if (!mission.isAccepted())
        return false;
    if (named == "find")
        return mission.unfinished == 1 && (!checkFind || mission.target.hasTarget || mission.openUiId != 0);
    return named == "finish" && mission.unfinished == 0;
}

} // namespace

// The create action.

bool NewPlayerHelper::actionWithCreate(const StepAction& action) {
    // Set before a finder runs, since finders may change it. createFromXmlSurface clears it for
    // layouts, and some of its layout handlers set it again for the widgets that they return.
    touchUpCheck_ = true;
    const std::string& keyword = entry(action, 0);
    MainUI* hud = MainUI::getInstance();
    bool trailOnParent = false;
    bool spriteMode = false;
    engine::Node* target = nullptr;

    using Finder = engine::Node* (NewPlayerHelper::*)(const StepAction&);
    // The keyword must equal a name here exactly. The declared size has to match the rows: a row
    // left unfilled would hold an empty name and a null method pointer, and an action without
    // parameters has an empty keyword that would match it.
    static constexpr std::array<std::pair<std::string_view, Finder>, 13> kExactFinders{{
        {"touchwheel", &NewPlayerHelper::createFromTouchWheel},
        {"smallmap", &NewPlayerHelper::createFromTouchSmallMap},
        {"soulskill", &NewPlayerHelper::createFromSourSoulskill},
        {"equip", &NewPlayerHelper::createFromEquipBag},
        {"npcmenu", &NewPlayerHelper::createFromNpcMenu},
        {"npcshop", &NewPlayerHelper::createFromNpcShop},
        {"new_blood_soul", &NewPlayerHelper::createBloodSoul},
        {"blood_soul_swallow", &NewPlayerHelper::createBloodSoulSwallow},
        {"worldmap_npc", &NewPlayerHelper::createFromWorldMap_NpcNode},
        {"yld_pk", &NewPlayerHelper::createPKRobotChallenge},
        {"pet_select", &NewPlayerHelper::createSelectPet},
        {"petcard_select", &NewPlayerHelper::createSelectPetCard},
        {"fashion_select", &NewPlayerHelper::createSelectFashion},
    }};

    // The keywords that need an open panel test for it here, and their finders may rely on that:
    // createFormPacksack and createFormUpMenu use the instance unchecked. When the panel is
    // missing, the keyword drops to the exact table, matches nothing there and leaves the target
    // null.
    if (qv::stringEndWith(keyword, "xml")) {
        target = createFromXmlSurface(action, trailOnParent);
    } else if (keyword == "tasklist" && hud && hud->getChildByTag(MainUI::kSidePanelTag)) {
        target = createFormTaskList(action);
    } else if (qv::stringStartWith(keyword, "packsack") && Packsack::getInstance()) {
        target = createFormPacksack(action);
    } else if (keyword == "upmenu" && hud) {
        target = createFormUpMenu(action);
    } else if (qv::stringStartWith(keyword, "sprite")) {
        spriteMode = true;
        target = createFormSprite(action);
    } else if (keyword == "rightpad" && hud) {
        target = createFormRightpad(action);
    } else {
        const auto found = std::find_if(kExactFinders.begin(), kExactFinders.end(),
                                        [&keyword](const auto& finder) { return finder.first == keyword; });
        if (found != kExactFinders.end())
            target = (this->*found->second)(action);
    }
    // Null means either that the widget is not there yet or that the finder has already asked for
    // the guide to close. In both cases the last create stays as it was and nothing is drawn.
    if (!target)
        return false;
    // After a change of map the step's Fail list and the rebuilt scene may both put the last create back:
    // the target is pointed at once, so that one touch on it still ends the step. The finder's offset for
    // the hole goes unspent.
    if (getBoundHolder(target) && lastCreateAction_.type == kActionCreate &&
        lastCreateAction_.params == action.params) {
        // This return comes before the last create is overwritten, so the stored action keeps its
        // own flags, and neither pointer nor trail is drawn a second time.
        resetHoleOffset();
        return true;
    }

    // The skill layout asks for the trail on the parent, because its handler returns the first
    // child of the named component. The trail then goes round the component rather than its
    // content. A target without a parent carries the trail itself.
    engine::Node* trailNode = trailOnParent && target->getParent() ? target->getParent() : target;
    // Kept as a copy because later calls work from it: restoreLastCreateAction queues it again,
    // changeLastCreateParents reads its pointer parameter and mayBeCreateEffect its trail.
    lastCreateAction_ = action;

    bool noTouch = false;
    // Entry 2 describes the arrow and the text box. The call may raise noTouch, which is why the
    // decision on the step node comes after it.
    const std::vector<std::string> pointer = values(action, 2);
    createArrowAndTextBox(target, pointer, noTouch);

    const bool wholeSurface = isWholeSurface(target);
    // The parameters are keyword, selection, pointer and trail, in that order. The trail is drawn
    // only when there are exactly four of them; three mean a step without a trail.
    if (action.params.size() == 4 && !wholeSurface) {
        const std::vector<std::string> trail = values(action, 3);
        createTramEffect(trailNode, spriteMode, trail);
    }
    curTagString_ = keyword;

    if (!noTouch && !wholeSurface) {
        // While a note's touch ends the step, the target takes no touch of its own.
        auto* mask = dynamic_cast<ui::UIComponent*>(getChildByTag(kNoteMaskChildTag));
        // Both the mask and its action tag are checked. A mask that is missing, or that carries
        // another tag, leaves the target to be added as the step's node.
        const bool noteHoldsTouches = mask && mask->getEventActionTag() == kNoteMaskTag;
        if (!noteHoldsTouches)
            addCurStepNode(target, false);
    }
    // The flag and its counter are set together, so that the count starts from zero for each newly
    // drawn pointer. The early return for a target already pointed at leaves both alone.
    justCreated_ = true;
    justCreatedCounter_ = 0;
    return true;
}

// Asks for the end of the guide when waiting would not help, for example when the bag does not
// hold the item. Control returns to the caller, which still has to return null itself.
void NewPlayerHelper::closeForMissingTarget() {
    setClose(true);
}

// The layouts.

engine::Node* NewPlayerHelper::lookUpComponents(ui::UESurfaceNode* surface,
                                                const std::vector<std::string>& names, bool& close) {
    // The names form a path. The first is looked up on the surface and each later one inside the
    // file node found before it, so "a|b|c" finds c in b in a. The close flag is reset first, so
    // it is valid on every return.
    close = false;
    if (names.empty())
        return nullptr;
    if (names.front() == kNull)
        return surface;
    // The first component may be invisible and still be returned when it is the only name.
    // Visibility is demanded only of the later names in the path.
    qv_uiedit::UEComponent* component = surface->findUENode(names.front());
    if (!component)
        return nullptr;
    // For this one component, being hidden is final: the caller closes the guide instead of trying
    // again. A component that is missing altogether only yields null.
    if (names.front() == "naijiu" && !component->isVisible()) {
        close = true;
        return nullptr;
    }
    // A step through a component that is not a file node ends the search with null, as does a name
    // that is not found or a part that is hidden. The result is never a half-walked path.
    for (size_t i = 1; i < names.size(); ++i) {
        auto* file = dynamic_cast<ui::UEPFileNode*>(component);
        component = file ? file->findUENode(names[i]) : nullptr;
        if (!component || !component->isVisible())
            return nullptr;
    }
    return component;
}

// Layout targets are sought in two stages. A handler for the layout may return the widget itself,
// ask to wait, or return null without waiting, and in the last case the plain lookup by component
// names follows.
engine::Node* NewPlayerHelper::createFromXmlSurface(const StepAction& action, bool& trailOnParent) {
    touchUpCheck_ = false;
    const std::string& layout = entry(action, 0);
    ui::UEEditDecode* decode = ui::UEEditDecode::getInstance();
    const std::vector<ui::UESurfaceNode*> surfaces =
        decode ? decode->getMultiSurfaceWithName(layout) : std::vector<ui::UESurfaceNode*>{};
    if (surfaces.empty())
        return nullptr;
    // The same layout can be open more than once. The last surface in the decoder's list is the
    // one searched.
    ui::UESurfaceNode* surface = surfaces.back();
    trailOnParent = false;
    bool wait = false;

    using Handler = engine::Node* (NewPlayerHelper::*)(ui::UESurfaceNode*, const StepAction&, bool&);
    struct LayoutHandler {
        std::string_view ending;
        Handler handler;
    };
    // Only the end of the layout's path is compared, so its folder does not matter. A null handler
    // still ends the search through the table. The homeland layout has one because the loop treats
    // it directly, using the first name only.
    static constexpr std::array<LayoutHandler, 14> kHandlers{{
        {"ui_wupin.gui.xml", &NewPlayerHelper::createFromXmlSurfaceWupin},
        {"ui_renwu_tanchu.gui.xml", &NewPlayerHelper::createFromXmlSurfaceRenWuTanChu},
        {"ui_zhucaidan.gui.xml", &NewPlayerHelper::createFromXmlSurfaceZhuCaidan},
        {"ui_jineng.gui.xml", &NewPlayerHelper::createFromXmlSurfaceJiNeng},
        {"ui_jinengxiangqing.gui.xml", &NewPlayerHelper::createFromXmlSurfaceJiNengXiangQing},
        {"ui_zhuangyuan2.gui.xml", &NewPlayerHelper::createFromXmlSurfaceZhuangYuan2},
        // The card swallow panel has no handler of its own.
        {"ui_xuehun_tunshi.gui.xml", nullptr},
        {"ui_xuehun.gui.xml", &NewPlayerHelper::createFromXmlSurfaceXunHun},
        {"ui_tanchu.gui.xml", &NewPlayerHelper::createFromXmlSurfaceTanchuPop},
        {"ui_huiji_zhuhun.gui.xml", &NewPlayerHelper::createFormXmlSurfaceZhuhun},
        {"ui_shenshenglindi.gui.xml", &NewPlayerHelper::createFormXmlSurfaceWorldMap},
        {"ui_zhiyepingyuan.gui.xml", &NewPlayerHelper::createFormXmlSurfaceWorldMap},
        {"ui_fenghun2.gui.xml", &NewPlayerHelper::createFormXmlSurfaceSoulStoneItem},
        {"ui_jiayuan.gui.xml", nullptr},
    }};

    engine::Node* target = nullptr;
    const bool mainMenuOpen = MainMenuUI::getInstance() != nullptr;
    for (const LayoutHandler& candidate : kHandlers) {
        if (!qv::stringEndWith(layout, candidate.ending))
            continue;
        // Without a main menu instance the handler would ask to wait on every try. Passing over
        // the row sends the layout to the plain lookup instead.
        if (candidate.ending == "ui_zhucaidan.gui.xml" && !mainMenuOpen)
            continue;
        if (candidate.ending == "ui_jineng.gui.xml")
            trailOnParent = true;
        if (candidate.ending == "ui_jiayuan.gui.xml") {
            // The homeland scrolls its pan to a component beyond its right edge.
            const std::vector<std::string> names = values(action, 1);
            auto* component = names.empty() ? nullptr : surface->findUENode(names.front());
            ui::UEPScrollPan* pan = surface->findUEScrollPan("unname1");
            // The component's right edge is compared with the pan's width: at x 500 and 120 wide
            // it ends at 620, which is beyond a pan 600 wide, so the pan scrolls. An edge that
            // exactly meets the width scrolls too. Without such a pan the component is still the
            // target.
            if (component && pan &&
                component->getPositionX() + component->getContentSize().width >=
                    pan->getContentSize().width) {
                pan->getUIScrollView()->lookAt(component, qv::ScrollAxis::Horizontal);
            }
            target = component;
        } else if (candidate.handler) {
            target = (this->*candidate.handler)(surface, action, wait);
        }
        break;
    }
    // This has to precede the plain lookup. That lookup could find a component by name while its
    // panel is still opening, or after a handler has asked for the guide to close, and the pointer
    // would then be drawn too early or for nothing.
    if (wait || isClosing())
        return nullptr;
    if (target)
        return target;

    // Reached by layouts without a handler and by handlers that returned null without asking to
    // wait. Such a handler acts as a gate or a first attempt, and the same entry 1 is now read as
    // a path of component names.
    bool close = false;
    target = lookUpComponents(surface, values(action, 1), close);
    if (close)
        closeForMissingTarget();
    return target;
}

// Entry 1 is a button number, optionally followed by "noId". "2" takes button 2 only if the detail
// shows the item whose template id an earlier packsack or shop create stored; "2|noId" takes it
// whatever item is shown.
engine::Node* NewPlayerHelper::createFromXmlSurfaceWupin(ui::UESurfaceNode* surface, const StepAction& action,
                                                         bool& wait) {
    const std::vector<std::string> parts = values(action, 1);
    int32_t button = 0;
    if (parts.empty() || !parseInt(parts.front(), button))
        return nullptr;
    auto* detail = dynamic_cast<ItemDetail*>(surface->getParent());
    const bool anyItem = parts.size() > 1 && parts[1] == "noId";
    if (detail && (anyItem || detail->getTempId() == selectedTempId_)) {
        touchUpCheck_ = true;
        return detail->getButtonWithIndex(button);
    }
    if (!detail)
        wait = true;
    return nullptr;
}

// Works only as a gate and returns null in every case. The plain lookup may go on once the active
// detail and the one in this pop-up both show the guide's mission; until then the create waits, so
// the arrow does not land on another mission's button.
engine::Node* NewPlayerHelper::createFromXmlSurfaceRenWuTanChu(ui::UESurfaceNode* surface, const StepAction&,
                                                               bool& wait) {
    const MissionDetail* active = MissionDetail::getActiveMissionDetail();
    const auto* popUp = dynamic_cast<MissionDetailPop*>(surface->getParent());
    const MissionDetail* shown = popUp ? popUp->getMissionDetail() : nullptr;
    const auto shows = [this](const MissionDetail* detail) {
        return detail && detail->getNotifiMission() && detail->getNotifiMission()->missionId == missionId_;
    };
    if (!shows(active) || !shows(shown))
        wait = true;
    return nullptr;
}

// A gate as well: the component is left to the plain lookup, which runs only when the menu is
// fully visible. The surface kind is set even while the create is still waiting.
engine::Node* NewPlayerHelper::createFromXmlSurfaceZhuCaidan(ui::UESurfaceNode*, const StepAction&,
                                                             bool& wait) {
    surfaceKind_ = 1;
    const MainMenuUI* menu = MainMenuUI::getInstance();
    if (!menu || !menu->isFullVisible())
        wait = true;
    return nullptr;
}

// Entry 1 is used whole as the name of one component. A tag of 0 on it lets the search go on to
// its content, while another tag ends the guide.
engine::Node* NewPlayerHelper::createFromXmlSurfaceJiNeng(ui::UESurfaceNode* surface,
                                                          const StepAction& action, bool& wait) {
    qv_uiedit::UEComponent* component = surface->findUENode(entry(action, 1));
    if (!component)
        return nullptr;
    touchUpCheck_ = true;
    if (component->getTag() != 0) {
        // The skill is not to be had here: the guide ends, and nothing more is looked up.
        closeForMissingTarget();
        wait = true;
        return nullptr;
    }
    // The content of the cell is the target, not the cell. For an empty cell null is returned
    // without a wait, so the plain lookup then finds the cell itself by the same name.
    const auto children = component->getChildren();
    return children.empty() ? nullptr : *children.begin();
}

// The button is chosen by number. A negative number or a closed detail gives null without a wait,
// and the plain lookup takes over.
engine::Node* NewPlayerHelper::createFromXmlSurfaceJiNengXiangQing(ui::UESurfaceNode*,
                                                                   const StepAction& action, bool&) {
    const int32_t button = qv::stringToInt(entry(action, 1));
    const SkillDetail* detail = SkillDetail::getInstance();
    return button >= 0 && detail ? detail->getMenuButton(button) : nullptr;
}

engine::Node* NewPlayerHelper::createFromXmlSurfaceZhuangYuan2(ui::UESurfaceNode*, const StepAction& action,
                                                               bool&) {
    touchUpCheck_ = true;
    const ManorSeedSelect* seeds = ManorSeedSelect::getInstance();
    return seeds ? seeds->getSeedByTag(qv::stringToInt(entry(action, 1))) : nullptr;
}

// Names that do not begin with "itemshow" are left to the plain lookup. For the others, only a
// visible item cell counts, and until there is one the create waits, because the component can
// exist before its content does.
engine::Node* NewPlayerHelper::createFromXmlSurfaceXunHun(ui::UESurfaceNode* surface,
                                                          const StepAction& action, bool& wait) {
    const std::string& name = entry(action, 1);
    if (!qv::stringStartWith(name, "itemshow"))
        return nullptr;
    // "itemshow" has eight characters, so index 8 is the first one after it: "itemshow3" has '3'
    // there and is looked up. A bare "itemshow" has no digit, finds no component and keeps
    // waiting.
    constexpr size_t kDigitAt = 8;
    const bool numbered = name.size() > kDigitAt && name[kDigitAt] >= '0' && name[kDigitAt] <= '9';
    qv_uiedit::UEComponent* component = numbered ? surface->findUENode(name) : nullptr;
    const auto children = component ? component->getChildren() : engine::ChildList{};
    auto* cell = children.empty() ? nullptr : dynamic_cast<ItemShow*>(*children.begin());
    if (cell && cell->isVisible()) {
        touchUpCheck_ = true;
        return cell;
    }
    wait = true;
    return nullptr;
}

engine::Node* NewPlayerHelper::createFromXmlSurfaceTanchuPop(ui::UESurfaceNode* surface,
                                                             const StepAction& action, bool& wait) {
    qv_uiedit::UEComponent* component = surface->findUENode(entry(action, 1));
    PopUpUI* popUp = nullptr;
    // The climb starts at the component itself and stops at the nearest pop-up above it. A
    // component that was not found skips the loop, so the one test below also covers that case.
    for (engine::Node* node = component; node && !popUp; node = node->getParent())
        popUp = dynamic_cast<PopUpUI*>(node);
    if (!popUp || popUp->getScaleX() < 1.0f) {
        // Still missing, or still growing in.
        wait = true;
        return nullptr;
    }
    return component;
}

// Entry 1 is a name beginning with "itemshow" and an item id, split at "|". The cell is found by
// the id in the soul skill panel, and the name only marks the form. The surface kind changes only
// when a cell was found.
engine::Node* NewPlayerHelper::createFormXmlSurfaceZhuhun(ui::UESurfaceNode*, const StepAction& action,
                                                          bool&) {
    const std::vector<std::string> parts = values(action, 1);
    int32_t item = 0;
    const SoulMenu* menu = SoulMenu::getInstance();
    if (parts.size() < 2 || !qv::stringStartWith(parts[0], "itemshow") || !parseInt(parts[1], item) ||
        !menu || !menu->getSoulSkill()) {
        return nullptr;
    }
    engine::Node* found = menu->getSoulSkill()->getTouchSoulItemById(item);
    if (found)
        surfaceKind_ = 2;
    return found;
}

// Both map layouts share this handler. Entry 1 is compared with the user tag of the buttons
// directly under the "map" canvas; deeper nodes are not searched. Text that is no number gives
// null, and the plain lookup then tries it as a component name.
engine::Node* NewPlayerHelper::createFormXmlSurfaceWorldMap(ui::UESurfaceNode* surface,
                                                            const StepAction& action, bool&) {
    int32_t wanted = 0;
    ui::UEPCanvas* map = parseInt(entry(action, 1), wanted) ? surface->findUECanvas("map") : nullptr;
    if (!map)
        return nullptr;
    for (engine::Node* child : map->getChildren()) {
        auto* button = dynamic_cast<ui::UEPButton*>(child);
        if (button && button->getEditUserTag() == wanted)
            return button;
    }
    return nullptr;
}

// The plain lookup never runs for this layout: either the button is returned or the create waits.
// The touch-up check is switched on as soon as the owner is the right menu, even if its button is
// still missing.
engine::Node* NewPlayerHelper::createFormXmlSurfaceSoulStoneItem(ui::UESurfaceNode* surface,
                                                                 const StepAction& action, bool& wait) {
    const auto* stones = dynamic_cast<SoulStoneMenu*>(surface->getParent());
    engine::Node* button = stones ? stones->getSoulStoneButton(entry(action, 1)) : nullptr;
    if (stones)
        touchUpCheck_ = true;
    if (!button)
        wait = true;
    return button;
}

// The HUD and the map.

engine::Node* NewPlayerHelper::createFormTaskList(const StepAction& action) {
    // The row is found over several tries. A folded panel is first opened, a sliding one is waited
    // for, and only a panel at rest is searched for the mission's row.
    MainUI* hud = MainUI::getInstance();
    auto* panel = hud ? hud->getChildByTag<TouchTaskTeam>(MainUI::kSidePanelTag) : nullptr;
    if (!panel)
        return nullptr;
    // Only a forced guide opens the panel by itself, switching it from the team tab to the tasks
    // first. Null is returned even then, as the row is looked up on a later try, once the panel is
    // no longer folded.
    if (panel->getCurState() == TouchTaskTeam::kFolded) {
        if (forced_) {
            if (MainController::taskTemState == TouchTaskTeam::kTeamTab)
                panel->changeLableTask();
            panel->showNormal();
        }
        return nullptr;
    }
    TaskListDispatcher* list = panel->getTaskList();
    if (panel->getCurState() == TouchTaskTeam::kSliding || !panel->isVisible() || !list)
        return nullptr;
    ShowMissionNode* row = list->getMissionDisplay(static_cast<int>(missionId_));
    const TaskListNotifyMission* mission = row ? row->getNotifyMission() : nullptr;
    // The row must also be in the state that entry 1 names. A mission that has been accepted in
    // the meantime, for example, no longer matches "take".
    if (!mission || !inNamedState(*mission, entry(action, 1), true))
        return nullptr;
    // The row index starts at 0, so rows 0 to 2 stay where they are and row 3, the fourth, is
    // scrolled into view. An unforced guide leaves the player's scroll position alone.
    if (forced_ && row->getIndex() >= kVisibleTaskRows)
        list->setTaskInLookAt(row);
    return row;
}

// Resolves entry 1 to a template id, finds that item in the bag on show and returns the cell at
// its slot. A missing panel state means another try, but a missing item ends the guide.
engine::Node* NewPlayerHelper::createFormPacksack(const StepAction& action) {
    Packsack* panel = Packsack::getInstance();
    const std::vector<std::string> kind = values(action, 0);
    if (kind.size() > 1 && kind[1] == "gem" && panel->getUIType() != kGemBagUIType)
        return nullptr;
    // The items of the container that the panel shows: the gem bag, for one, numbers its gems anew.
    const Pack* bag = panel->getBagController() ? panel->getBagController()->getPack() : nullptr;
    if (!bag)
        return nullptr;

    // Five forms are read: "auto" takes the saved template id, "null" the last item, one number is
    // a template id, two are a template id with a second key, and three or more are a table by
    // profession.
    const std::vector<std::string> selection = values(action, 1);
    uint32_t templateId = 0;
    int32_t secondKey = 0;
    if (selection.size() == 1 && selection[0] == "auto") {
        templateId = getSavedTmpId();
    } else if (selection.size() == 1 && selection[0] == kNull) {
        const PropItemDisplay* last = bag->getLastItem();
        if (!last) {
            closeForMissingTarget();
            return nullptr;
        }
        templateId = last->templateId;
    } else if (selection.size() == 1 || selection.size() == 2) {
        templateId = static_cast<uint32_t>(qv::stringToInt(selection[0]));
        if (selection.size() == 2)
            secondKey = qv::stringToInt(selection[1]);
    } else if (selection.size() > 2) {
        // n, then n professions, then the n template ids in the same order. A table that falls short of its
        // count finds nothing.
        const int32_t count = qv::stringToInt(selection[0]);
        const User* user = GameWorld::localUser();
        // The table "2|1|4|5001|5004" has count 2 and so needs at least 1 + 2 * 2 = 5 values.
        // Profession 4 matches at i = 1 and takes index 1 + 2 + 1 = 4, which is 5004. Without a
        // match the id stays 0 and the guide ends below.
        if (count > 0 && selection.size() >= 1 + 2 * size_t(count) && user) {
            for (size_t i = 0; i < size_t(count); ++i) {
                if (qv::stringToInt(selection[1 + i]) == int32_t(user->getPro())) {
                    templateId = static_cast<uint32_t>(qv::stringToInt(selection[1 + size_t(count) + i]));
                    break;
                }
            }
        }
    }

    const PropItemDisplay* item = nullptr;
    // An id of 0 means that no form yielded an item, so the bag is not asked at all. A second key
    // below 1 counts as absent and selects the lookup by template id alone.
    if (templateId != 0)
        item =
            secondKey >= 1 ? bag->getItemByTempId(templateId, secondKey) : bag->getItemByTempId(templateId);
    if (!item) {
        closeForMissingTarget();
        return nullptr;
    }
    // Stored before the page is turned, and read later by the item detail's handler, which points
    // at a button only when the detail shows this same item.
    selectedTempId_ = templateId;
    // With 20 cells to a page, slots 0 to 19 are on the first. For an item in slot 23 while page 0
    // is open, this try turns the page and returns null; a later try finds another page open and
    // returns the cell.
    if (item->slot >= kBagPageCells && panel->getCurPageIndex() == 0) {
        panel->setPageByPropItemDisplay(item);
        return nullptr;
    }
    return panel->getItemShow(item->slot);
}

engine::Node* NewPlayerHelper::createFormUpMenu(const StepAction& action) {
    const MainUI* hud = MainUI::getInstance();
    const int32_t button = qv::stringToInt(entry(action, 1));
    engine::Node* found = hud->getMenuButton(button);
    const bool onHook = MainController::userData && MainController::userData->isOnHook();
    // The substitution needs all of this at once: the script asks for the auto-fight button,
    // automatic fighting is on and that button is hidden. If there is no stop button either, the
    // hidden one is returned.
    if (button == MainUI::kAutoFightButton && onHook && found && !found->isVisible()) {
        // Automatic fighting shows the stop button in the same place.
        if (engine::Node* stop = hud->getMenuButton(MainUI::kStopFightButton))
            found = stop;
    }
    return found;
}

// Points at a unit in the world rather than at a widget. Besides returning the unit, it prepares
// the hole's offset and extra size and adds the map as a step node, since the touch arrives
// through the map.
engine::Node* NewPlayerHelper::createFormSprite(const StepAction& action) {
    GameWorld* world = GameWorld::current();
    User* user = GameWorld::localUser();
    if (!world || !user)
        return nullptr;
    const std::string& wanted = entry(action, 1);
    Unit* unit = nullptr;
    // The size that the script gives the hole, whatever size the unit had before it was pointed at.
    std::optional<engine::Size> holeSize;
    if (wanted == "lock") {
        unit = user->getAim();
    } else if (qv::stringStartWith(wanted, "singleMonster")) {
        GameScene* scene = GameScene::getInstance();
        SingleController* stage = scene ? scene->getSingleController() : nullptr;
        SingleMonster* monster = stage ? stage->getSingleData().getSingleMonster(1) : nullptr;
        if (!monster)
            return nullptr;
        const std::vector<std::string> parts = getParamContent(wanted);
        // The size is taken only from the full form with two numbers, such as
        // "singleMonster|120|160". In a shorter form the hole gets no extra size here.
        if (parts.size() == 3)
            holeSize = engine::Size(qv::stringToFloat(parts[1]), qv::stringToFloat(parts[2]));
        holeAtParentPosition_ = true;
        unit = monster;
    } else {
        unit = world->getSpFromTemId(static_cast<uint32_t>(qv::stringToInt(wanted)));
        if (unit) {
            // As a touch on the unit would.
            user->setAim(unit);
            user->aimChosen = true;
        }
    }
    if (!unit)
        return nullptr;
    // The rectangle is read once, before the content size is changed, and all values below come
    // from that copy. They therefore cannot shift if the new content size affects what the unit
    // reports.
    const engine::Rect rect = unit->getRect();
    unit->setContentSize(rect.size);
    // The script gives a total size, while the field holds only what must be added to the unit's
    // own: 120 by 160 asked for a unit of 80 by 100 gives 40 and 60. The values are negative when
    // the unit is larger.
    if (holeSize)
        holeExtraSize_ = {holeSize->width - rect.size.width, holeSize->height - rect.size.height};
    // The vertical part changes sign: a rectangle with its origin at (-40, -10) gives the offset
    // (-40, 10).
    holeOffset_ = {rect.origin.x, -rect.origin.y};
    curSprite_ = unit;
    // The map waits for one touch, however often the unit is pointed at within the step.
    MapTouchUnit* map = MapTouchUnit::getInstance();
    if (std::ranges::find(curStepNodes_, map, &engine::Ref<engine::Node>::get) == curStepNodes_.end())
        addCurStepNode(map, true);
    return unit;
}

// A skill number from the script may name a slot that the player has left empty, so another skill
// button can stand in for it. "ok" names the confirm button and has no such fallback.
engine::Node* NewPlayerHelper::createFormRightpad(const StepAction& action) {
    RightPad* pad = MainUI::getInstance() ? MainUI::getInstance()->getRightPad() : nullptr;
    if (!pad)
        return nullptr;
    engine::Node* found = nullptr;
    if (entry(action, 1) == "ok") {
        found = pad->getOkButton();
        holeAtParentPosition_ = true;
    } else {
        const auto holdsSkill = [](const SkillButton* button) {
            return button && button->isVisible() && button->getFast() && button->getFast()->isSkillFast();
        };
        SkillButton* button = pad->getSkillButton(qv::stringToInt(entry(action, 1)));
        // The requested slot is accepted when it is visible and holds something other than an
        // item. The fallback is stricter: the first visible button among slots 0 to 4 must
        // actually hold a skill. If none does, the result is null.
        const bool usable = button && button->isVisible() && button->getFast() &&
                            !button->getFast()->isNull() && !button->getFast()->isItemFast();
        if (!usable) {
            button = nullptr;
            for (int slot = 0; slot < kFallbackPadSlots && !button; ++slot) {
                if (SkillButton* candidate = pad->getSkillButton(slot); holdsSkill(candidate))
                    button = candidate;
            }
        }
        found = button;
    }
    // Done only once a button was found, so a search that fails closes no menu and cuts off no
    // touch. It is limited to forced guides that have automatic closing switched on.
    if (found && forced_ && autoCloseMenu_) {
        if (GameScene* scene = GameScene::getInstance(); scene && scene->getMenuManage())
            scene->getMenuManage()->closeMenuNextUpdate();
        engine::Director::instance().freeAllNodeTouches(true);
    }
    return found;
}

engine::Node* NewPlayerHelper::createFromTouchWheel(const StepAction&) {
    const MainUI* hud = MainUI::getInstance();
    const TouchWheel* wheel = hud ? hud->getTouchWheel() : nullptr;
    engine::Node* plate = wheel ? wheel->getTouchWheelBackNode() : nullptr;
    // The hole is moved by the full height of the plate. createFromSourSoulskill does the same
    // with its button, and actionWithCreate discards the offset when the target is already pointed
    // at.
    if (plate)
        holeOffset_ = {0.0f, plate->getContentSize().height};
    return plate;
}

engine::Node* NewPlayerHelper::createFromTouchSmallMap(const StepAction&) {
    return TouchSmallMap::SmallMap ? TouchSmallMap::SmallMap->getChildByTag(TouchSmallMap::kMapButtonTag)
                                   : nullptr;
}

engine::Node* NewPlayerHelper::createFromSourSoulskill(const StepAction&) {
    const MainUI* hud = MainUI::getInstance();
    SoulButton* button = hud ? hud->getSoulButton() : nullptr;
    if (button)
        holeOffset_ = {0.0f, button->getContentSize().height};
    return button;
}

// The equipment.

engine::Node* NewPlayerHelper::createFromEquipBag(const StepAction& action) {
    // The equipment list comes from the server, so this finder works over several tries. The flag
    // keeps later tries from asking again, and the listener is added before the request goes out,
    // so the reply cannot arrive unheard.
    if (!equipRequestSent_) {
        equipRequestSent_ = true;
        SendHandler::addPackageListener(msg::GuideEquipListReply, this);
        SendHandler::sendMessage(Request(msg::GuideEquipList));
    }
    if (!equipListArrived_)
        return nullptr;
    // The pick is made anew on each try, from the list that onReceived stored. The pointer leads
    // to a record that equipList_ owns, so the list must keep that record for as long as the pick
    // is used.
    chosenEquip_ = pickEquipment(entry(action, 1));
    if (!chosenEquip_) {
        closeForMissingTarget();
        return nullptr;
    }
    const RoleBag* bag = RoleBag::getInstance();
    EquipShow* worn = bag ? bag->getEquipShow() : nullptr;
    // The equip block can be read without a test, since pickEquipment passes over records that
    // have none. The cell worn at that part is the target, and it stays null while the bag is not
    // open.
    return worn ? worn->getEquipByPart(chosenEquip_->equip->part) : nullptr;
}

// Returns the first match, and as the list is sorted by part, that is the lowest part that fits. A
// mode other than the one known here gives null, which ends the guide.
PropItemDetailInfoReponse* NewPlayerHelper::pickEquipment(const std::string& mode) const {
    if (mode != "autoCheckPunchingAndInset")
        return nullptr;
    const bool punched = checkAndResetGuideTag(kTagPunched, false);
    for (const auto& record : equipList_) {
        if (!record->equip)
            continue;
        const EQUIP_DETAIL& equip = *record->equip;
        const bool allowsSockets = equip.holeByte != 0;
        // The equipment must allow sockets at all. Before the punched tag is set, a piece without
        // holes is wanted, so that one can be punched; afterwards a piece that has at least one
        // hole, so that something can be set into it.
        if (allowsSockets && (punched ? !equip.holes.empty() : equip.holes.empty()))
            return record.get();
    }
    return nullptr;
}

int NewPlayerHelper::curEquipSocketCount() const {
    return chosenEquip_ && chosenEquip_->equip ? static_cast<int>(chosenEquip_->equip->holes.size()) : 0;
}

void NewPlayerHelper::onReceived(NetPackage& package) {
    if (package.getType() != msg::GuideEquipListReply)
        return;
    // The listener goes before the result is examined, so the failure paths below leave none
    // behind.
    SendHandler::removePackageListener(msg::GuideEquipListReply, this);
    if (!package.succeeded()) {
        closeForMissingTarget();
        return;
    }
    // A list cut short is no list: nothing of it is kept, and the guide cannot go on without it.
    const int8_t count = package.popI8();
    // Records are gathered in a local list and moved to equipList_ only after the whole package
    // was read. A reply that breaks off in its third record therefore adds nothing, not even the
    // first two.
    std::vector<engine::Ref<PropItemDetailInfoReponse>> records;
    for (int8_t i = 0; i < count && !package.truncated(); ++i)
        records.push_back(PropItemDetailInfoReponse::readFrom(package));
    // The count is a signed byte, so it can be negative. That is treated like an empty list: there
    // is nothing to pick from and the guide closes.
    if (count <= 0 || package.truncated()) {
        closeForMissingTarget();
        return;
    }
    std::move(records.begin(), records.end(), std::back_inserter(equipList_));
    // Records without an equipment block are passed over by the pick; they go last.
    std::stable_sort(equipList_.begin(), equipList_.end(), [](const auto& a, const auto& b) {
        // Two records that both lack the block must compare as equal, which this gives: neither
        // goes before the other. The test also protects the comparison of parts below from a null
        // block.
        if (!a->equip || !b->equip)
            return a->equip && !b->equip;
        return a->equip->part < b->equip->part;
    });
    // Set last, when the list is complete and sorted, because createFromEquipBag picks from it as
    // soon as the flag is up.
    equipListArrived_ = true;
}

// The screens.

engine::Node* NewPlayerHelper::createFromNpcMenu(const StepAction& action) {
    const NpcMenu* menu = NpcMenu::getNpcMenu();
    return menu ? menu->getNpcMenuItem(entry(action, 1)) : nullptr;
}

engine::Node* NewPlayerHelper::createFromNpcShop(const StepAction& action) {
    NpcTradeUI* shop = NpcTradeUI::getInstance();
    if (!shop)
        return nullptr;
    const std::vector<std::string> parts = values(action, 1);
    if (parts.empty())
        return nullptr;
    // "2|3001" opens page 2 and then looks for item 3001, while "3001" alone searches without
    // changing the page. The page is changed first so that the lookup runs on the page asked for.
    // A page that does not parse leaves the shop as it is.
    int32_t page = 0;
    if (parts.size() >= 2 && parseInt(parts[0], page))
        shop->changePage(page, nullptr);
    PropItemDisplay* item = nullptr;
    engine::Node* cell = shop->getItemNode(parts.size() >= 2 ? parts[1] : parts[0], item);
    // Remembered as in the packsack, so that a following create on the item detail can tell
    // whether the detail belongs to this item.
    if (cell && item)
        selectedTempId_ = item->templateId;
    return cell;
}

engine::Node* NewPlayerHelper::createBloodSoul(const StepAction&) {
    const CDivine* divine = CDivine::getDivine();
    const CCardpack* pack = divine ? divine->getCardPack() : nullptr;
    if (!pack)
        return nullptr;
    // The flag separates two reasons for a missing cell. While the pack is still loading, null
    // means another try; once it is loaded without a fitting card, waiting would not help and the
    // guide closes.
    bool loaded = false;
    ItemShow* cell = pack->getFirstColorItem(loaded);
    if (!cell && loaded)
        closeForMissingTarget();
    return cell;
}

engine::Node* NewPlayerHelper::createBloodSoulSwallow(const StepAction&) {
    const CDivine* divine = CDivine::getDivine();
    const CSwallowUI* panel = divine ? divine->getSwllow() : nullptr;
    if (!panel)
        return nullptr;
    // There is no loading state to ask for here, so an open panel without a fitting card ends the
    // guide at once.
    ItemShow* cell = panel->getFirstColorItem();
    if (!cell)
        closeForMissingTarget();
    return cell;
}

engine::Node* NewPlayerHelper::createFromWorldMap_NpcNode(const StepAction& action) {
    const WorldMapManager* manager = WorldMapManager::getWorldMapManager();
    const WorldMap* map = manager ? manager->getWorldMap() : nullptr;
    return map ? map->GetNPCNodeByTempId(static_cast<uint32_t>(qv::stringToInt(entry(action, 1)))) : nullptr;
}

engine::Node* NewPlayerHelper::createPKRobotChallenge(const StepAction& action) {
    // Entry 1 must give two numbers, which are passed on in script order. They are read only when
    // the screen is open, and a missing number leaves the target null without closing the guide.
    std::array<int32_t, 2> at{};
    const PKRobotChallenge* challenge = ownerOf<PKRobotChallenge>(kRobotChallengeLayout);
    return challenge && numbers(action, at) ? challenge->getRobotWithIndex(at[0], at[1]) : nullptr;
}

engine::Node* NewPlayerHelper::createSelectPet(const StepAction& action) {
    std::array<int32_t, 1> index{};
    const PetCardUI* cards = ownerOf<PetCardUI>(kPetCardLayout);
    return cards && numbers(action, index) ? cards->getAPetWithIndex(index[0]) : nullptr;
}

engine::Node* NewPlayerHelper::createSelectPetCard(const StepAction& action) {
    std::array<int32_t, 1> index{};
    const PetCardSelect* picker = ownerOf<PetCardSelect>(kPetCardPickerLayout);
    return picker && numbers(action, index) ? picker->getPetCardWithIndex(index[0]) : nullptr;
}

// Unlike the two pet finders above it, this one takes the number as a template id and not as an
// index, so the order of the materials on screen does not matter.
engine::Node* NewPlayerHelper::createSelectFashion(const StepAction& action) {
    std::array<int32_t, 1> templateId{};
    const FashionCompSelect* materials = ownerOf<FashionCompSelect>(kFashionMaterialLayout);
    return materials && numbers(action, templateId) ? materials->getCheckNodeWithTempId(templateId[0])
                                                    : nullptr;
}

// The last create.

void NewPlayerHelper::forgetTargetSprite() {
    // These four belong together, as createFormSprite may set all of them for one unit. Clearing
    // only some would apply the old unit's offset or size to the hole of the next target.
    curSprite_ = nullptr;
    holeOffset_ = {};
    holeExtraSize_ = {};
    holeAtParentPosition_ = false;
}

// Queues the last create again for whichever list the guide is now working through. The queued
// copy is marked as restored and not done, while the stored action keeps its own flags.
void NewPlayerHelper::restoreLastCreateAction() {
    if (lastCreateAction_.type != kActionCreate)
        return;
    // A create from another step is put back only if its arrow and text box were erased; otherwise
    // it belongs to a step that has passed.
    if (!lastCreateAction_.boxErased && lastCreateAction_.step != curStep_)
        return;
    // While the guide tries one of the waiting actions nothing is restored. The test is a range,
    // so it depends on the order of the action constants: one inserted between these two would be
    // covered as well.
    if (curTryAction_.type >= kActionWaitFind && curTryAction_.type <= kActionWaitMissionAccept)
        return;
    StepAction again = lastCreateAction_;
    again.restored = true;
    again.done = false;
    const auto putFirst = [&again](std::vector<StepAction>& list) { list.insert(list.begin(), again); };
    switch (waitState_) {
    case init:
        putFirst(stepList(StepList::init));
        break;
    case normal:
        putFirst(stepList(StepList::normal));
        break;
    case fail:
        putFirst(stepList(StepList::fail));
        break;
    case ended:
        putFirst(stepList(StepList::ended));
        break;
    case touch:
        // A wait for a touch has no list of its own, so the guide goes back to the state before
        // it. The create is added only when that state's list is empty, so actions still queued
        // there are not disturbed. For other earlier states only the state changes.
        if (preWaitState_ == init || preWaitState_ == normal) {
            std::vector<StepAction>& list =
                stepList(preWaitState_ == init ? StepList::init : StepList::normal);
            if (list.empty())
                list.push_back(again);
        }
        waitState_ = preWaitState_;
        break;
    case pending:
        pendingAction_ = again;
        break;
    case idle:
        break;
    }
}

// Entry 2 is overwritten in the stored action, so a later restore queues the create without its
// arrow and text. The flag also lets restoreLastCreateAction accept it after the step has changed.
void NewPlayerHelper::eraseLastCreateActionArrowTextBox() {
    if (lastCreateAction_.params.size() > 2)
        lastCreateAction_.params[2] = kNull;
    lastCreateAction_.boxErased = true;
}

// Nodes that have left the scene are dropped first, because the pointer is drawn on the last one
// remaining. Without a step node or a pointer holder there is nothing to move and the call does
// nothing.
void NewPlayerHelper::changeLastCreateParents() {
    dropStepNodesOutOfScene();
    if (curStepNodes_.empty() || pointerHolders_.empty())
        return;
    // The newest pointer holder is emptied and dropped, then the pointer is drawn again on the newest step
    // node, so that it gets the host that suits the new forced state.
    engine::Node* newest = pointerHolders_.back();
    pointerHolders_.pop_back();
    breakGuideBind(newest, false);
    newest->setDestorySELHandle(nullptr);
    newest->removeAllChildren(true);
    const std::vector<std::string> pointer = values(lastCreateAction_, 2);
    // The result is not used: the step nodes stay as they are, and only the arrow and the text box
    // are made anew.
    bool noTouch = false;
    createArrowAndTextBox(curStepNodes_.back().get(), pointer, noTouch);
}

// Moves the current step to the given task list node when the last create points at the task list
// and the mission is the guide's own. The named state is checked without the test for a
// destination, so a "find" passes here on its unfinished value alone.
void NewPlayerHelper::mayBeCreateEffect(engine::Node* node, TaskListNotifyMission* mission) {
    if (!node || !mission || lastCreateAction_.type != kActionCreate ||
        entry(lastCreateAction_, 0) != "tasklist")
        return;
    if (mission->missionId != missionId_ || !inNamedState(*mission, entry(lastCreateAction_, 1), false))
        return;
    // The loop ends only because each call takes its node out of the list. The old nodes go before
    // the new one is added, so a touch on a former row no longer counts for the step.
    while (!curStepNodes_.empty())
        removeCurStepNode(curStepNodes_.back().get());
    cleanEffect();
    addCurStepNode(node, !forced_);
    cleanArrowAndTextBox();
    // The trail is read from the last create and drawn on the new node. The arrow and the text box
    // were just cleaned and are not drawn again here.
    const std::vector<std::string> trail = values(lastCreateAction_, 3);
    createTramEffect(node, false, trail);
}

} // namespace quivane
