// The sample's guide scripts, read by the guide itself: every step parses into actions that the interpreter
// knows, and every screen, component, mission, NPC and item that they point at is one the sample has.

#include "Classes/guide/NewPlayerHelper.h"

#include "Classes/app/GameScene.h"
#include "Classes/app/input/NumInput.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/TouchTaskTeam.h"
#include "Classes/hud/menu/MainMenuUI.h"
#include "Classes/item/Pack.h"
#include "Classes/item/PropItemDisplay.h"
#include "Classes/item/bag/Packsack.h"
#include "Classes/quest/TaskListDispatcher.h"
#include "Classes/quest/TaskListNotifyMission.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"

#include "engine/base/Create.h"
#include "quivanelab/core/Strings.h"
#include "quivanelab/file/LoadData.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/ui/text/TextLayerLine.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/controls/UEPFileNode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/Containers.h"
#include "sample/server/modules/EntryMission.h"
#include "sample/server/modules/Quests.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/World.h"
#include "tests/quivanelab/uiedit/ScreenFixture.h"
#include "tests/support/SampleContent.h"
#include "tests/support/game/InGame.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace test {
namespace {

using quivane::NewPlayerHelper;
using testing::IsEmpty;
using H = NewPlayerHelper;

constexpr char kSettings[] = "new_player.ini";
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 480;
/// The item on the bag's second page that the entry mission's guide points at.
constexpr uint32_t kReturnScroll = 1701;

const std::set<std::string, std::less<>> kListKeys{"InitAction",  "NormalAction", "TouchAction",
                                                   "EndedAction", "FailAction",   "ForkAction"};
const std::set<std::string, std::less<>> kRestartKeys{"RestartAccess", "RestartAccept", "RestartFinish"};
const std::set<std::string, std::less<>> kTargets{"tasklist",       "upmenu",
                                                  "rightpad",       "touchwheel",
                                                  "smallmap",       "soulskill",
                                                  "equip",          "npcmenu",
                                                  "npcshop",        "new_blood_soul",
                                                  "yld_pk",         "pet_select",
                                                  "petcard_select", "blood_soul_swallow",
                                                  "worldmap_npc",   "fashion_select"};
const std::set<std::string, std::less<>> kExactConditions{"targetFinish", "findPathOk",     "submit",
                                                          "notInFB",      "inFB",           "onHook",
                                                          "rideMount",    "curEqipHasHole", "isPad"};
const std::vector<std::string_view> kPrefixConditions{
    "preStep{",      "packsack{",  "hasCrop{", "noCanAccept{", "startWithFork", "mountsNum{",
    "isRunBusiness", "allChecked", "vip|",     "shoppingCD",   "hasXuehun",     "hasPet"};
const std::set<std::string, std::less<>> kOptions{
    "createMustNewSurface", "autoParent",     "notPopupTaskDetail",      "autoCloseMenu",
    "holdCreate",           "visiableMsgBox", "msgBoxOrderByCreateTime", "manorGamePause"};
/// Layouts whose target handler reads the argument as numbers rather than as component names.
const std::vector<std::string_view> kNumberedHandlers{
    "ui_wupin.gui.xml",        "ui_jinengxiangqing.gui.xml", "ui_zhuangyuan2.gui.xml",
    "ui_huiji_zhuhun.gui.xml", "ui_shenshenglindi.gui.xml",  "ui_zhiyepingyuan.gui.xml"};

bool isNumber(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// The text between the first "(" and the first ")", split at "%" after a leading one is dropped.
std::vector<std::string> listOf(std::string_view subKey) {
    const size_t open = subKey.find('(');
    const size_t close = subKey.find(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
        return {};
    std::string_view inside = subKey.substr(open + 1, close - open - 1);
    if (inside.starts_with('%'))
        inside.remove_prefix(1);
    return qv::stringSplit(std::string(inside), "%");
}

class SampleScripts : public ScreenFixture {
protected:
    SampleScripts() : ScreenFixture({kScreenWidth, kScreenHeight}, sampleContent() / "assets") {}

    void SetUp() override {
        ScreenFixture::SetUp();
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(sampleContent() / "installed")) {
            if (entry.path().extension() == ".mpq") {
                ASSERT_TRUE(qv::getFileSystem()->load(entry.path().string()));
            }
        }
        ASSERT_EQ(settings.LoadFile(H::scriptFolder() + kSettings), qv::IniDocument::kOk);
        for (const auto& [id, region] : world.regions) {
            for (const sample::Npc& npc : region.npcs)
                npcs.insert(npc.templateId);
        }
    }

    /// The scripts that the settings name, with those that the game starts by name or by kind.
    std::vector<std::string> scriptNames() const {
        std::set<std::string> names{"single.ini"};
        for (const char* key : {"missions_check", "mission_check_get"}) {
            for (const std::string& id :
                 qv::stringSplit(settings.GetValue("NewPlayerGlobal", key, ""), ",")) {
                names.insert(id + ".ini");
            }
        }
        for (const std::string& level : settings.GetAllKeys("lvup"))
            names.insert(settings.GetValue("lvup", level, ""));
        for (const uint32_t kind : secondKinds())
            names.insert("second_" + std::to_string(kind) + ".ini");
        return {names.begin(), names.end()};
    }

    /// The kinds of second guide that the sample has scripts for, and that "Cover" pairs up.
    std::set<uint32_t> secondKinds() const {
        std::set<uint32_t> kinds;
        for (const uint32_t kind : {2u, 3u, 4u, 5u, 6u, 7u, 8u, 11u, 12u})
            kinds.insert(kind);
        return kinds;
    }

    /// Whether the component path of a generic lookup leads to a component: the first name in the
    /// surface, each further one in the nested layout before it.
    bool reaches(ui::UESurfaceNode& surface, const std::string& path) {
        const std::vector<std::string> names = H::getParamContent(path);
        if (names.empty() || names[0] == "null")
            return true;
        qv_uiedit::UEComponent* component = surface.getUENode(names[0]);
        for (size_t index = 1; component && index < names.size(); ++index) {
            auto* nested = dynamic_cast<ui::UEPFileNode*>(component);
            component = nested ? nested->getUENode(names[index]) : nullptr;
        }
        return component != nullptr;
    }

    void checkLayout(const std::string& where, const std::string& layout, const std::string* argument) {
        ui::UESurfaceNode* surface = decoder().createFromFile(layout);
        ASSERT_NE(surface, nullptr) << where << ": no layout " << layout;
        holder->addChild(surface);
        const bool numbered = std::ranges::any_of(
            kNumberedHandlers, [&](std::string_view ending) { return layout.ends_with(ending); });
        if (argument && !numbered) {
            EXPECT_TRUE(reaches(*surface, *argument)) << where << ": " << layout << " has no " << *argument;
        }
        decoder().closeSurface(surface);
    }

    void checkPointer(const std::string& where, const std::string& pointer) {
        for (const std::string& subKey : H::getParamContent(pointer)) {
            if (subKey.starts_with("text")) {
                EXPECT_EQ(qv::stringSplit(subKey, "=").size(), 2u) << where << ": a bubble needs one \"=\"";
            } else if (subKey.starts_with("note")) {
                const std::vector<std::string> values = listOf(subKey);
                ASSERT_GE(values.size(), 5u) << where << ": " << subKey;
                EXPECT_FALSE(values[0].empty()) << where;
                const int left = qv::stringToInt(values[1]);
                const int top = qv::stringToInt(values[2]);
                EXPECT_TRUE(left >= 0 && left + qv::stringToInt(values[3]) <= kScreenWidth && top >= 0 &&
                            top + qv::stringToInt(values[4]) <= kScreenHeight)
                    << where << ": the note box leaves the screen";
                for (size_t index = 5; index < values.size(); ++index)
                    EXPECT_TRUE(values[index] == "arrow" || values[index] == "touch") << where;
            } else if (subKey.starts_with("offet")) {
                EXPECT_FALSE(listOf(subKey).empty()) << where;
            } else {
                EXPECT_TRUE(subKey == "arrow" || subKey == "flip" || subKey == "null" || subKey == "noTouch")
                    << where << ": pointer " << subKey;
            }
        }
    }

    void checkTarget(const std::string& where, const std::string& target, const std::string& argument) {
        const std::vector<std::string> values = H::getParamContent(argument);
        if (target == "tasklist") {
            EXPECT_TRUE(argument == "take" || argument == "find" || argument == "finish") << where;
            EXPECT_NE(missionId, 0u) << where << ": the task list points at the guide's own mission";
        } else if (target.starts_with("packsack")) {
            const auto& bag = containers.at(sample::Place::Bag).items;
            const bool held = std::ranges::any_of(
                bag, [&](const auto& slot) { return std::to_string(slot.second.templateId) == argument; });
            EXPECT_TRUE(argument == "auto" || argument == "null" || held)
                << where << ": no item " << argument;
        } else if (target == "upmenu") {
            EXPECT_TRUE(isNumber(argument) && qv::stringToInt(argument) <= 4) << where;
        } else if (target == "rightpad") {
            EXPECT_TRUE(argument == "ok" || isNumber(argument)) << where;
        } else if (target == "npcmenu") {
            std::vector<std::string> lines;
            qv::loadAllTextLine("txt/npcmenu.txt", &lines);
            EXPECT_TRUE(std::ranges::any_of(
                lines, [&](const std::string& line) { return line.ends_with("=" + argument); }))
                << where << ": no menu row " << argument;
        } else if (target.starts_with("sprite")) {
            EXPECT_TRUE(argument == "lock" || argument.starts_with("singleMonster") ||
                        npcs.contains(qv::stringToInt(argument)))
                << where << ": no unit " << argument;
        } else if (target == "worldmap_npc") {
            EXPECT_TRUE(npcs.contains(qv::stringToInt(argument))) << where << ": no NPC " << argument;
        } else if (target == "fashion_select") {
            const auto& fashion = containers.at(sample::Place::FashionBag).items;
            EXPECT_TRUE(std::ranges::any_of(fashion, [&](const auto& slot) {
                return std::to_string(slot.second.templateId) == argument;
            })) << where;
        } else if (target == "yld_pk" || target == "pet_select" || target == "petcard_select") {
            EXPECT_TRUE(std::ranges::all_of(values, isNumber) && !values.empty()) << where;
        }
    }

    void checkAction(const std::string& where, const std::string& text, const std::set<int>& steps) {
        H::StepAction action;
        guide->explainAction(text, action);
        ASSERT_NE(action.type, H::kActionNone) << where << ": unknown keyword in " << text;
        const std::vector<std::string>& params = action.params;
        for (const std::string& param : params) {
            EXPECT_EQ(param.find('@'), std::string::npos) << where << ": alias missing in " << text;
        }
        switch (action.type) {
        case H::kActionCreate: {
            ASSERT_TRUE(params.size() == 3 || params.size() == 4) << where << ": " << text;
            if (params[0].ends_with("xml")) {
                checkLayout(where, params[0], &params[1]);
            } else {
                EXPECT_TRUE(kTargets.contains(params[0]) || params[0].starts_with("packsack") ||
                            params[0].starts_with("sprite"))
                    << where << ": target " << params[0];
                checkTarget(where, params[0], params[1]);
            }
            checkPointer(where, params[2]);
            if (params.size() == 4) {
                const std::vector<std::string> trail = H::getParamContent(params[3]);
                EXPECT_TRUE(trail[0].starts_with("uieffect") && qv::existData(trail[0])) << where;
                EXPECT_TRUE(trail.size() == 1 || (trail.size() == 3 && qv::stringToInt(trail[1]) > 0 &&
                                                  qv::stringToInt(trail[2]) > 0))
                    << where;
            }
            break;
        }
        case H::kActionWaitCreateGui:
        case H::kActionWaitCloseGui:
            ASSERT_EQ(params.size(), 1u) << where << ": a layout wait without layouts never ends";
            for (const std::string& layout : H::getParamContent(params[0]))
                checkLayout(where, layout, nullptr);
            break;
        case H::kActionGoto:
            EXPECT_TRUE(steps.contains(qv::stringToInt(params.at(0)))) << where << ": " << text;
            break;
        case H::kActionIf:
        case H::kActionNif: {
            ASSERT_EQ(params.size(), 2u) << where << ": " << text;
            const std::string& condition = params[0];
            EXPECT_TRUE(
                kExactConditions.contains(condition) ||
                std::ranges::any_of(kPrefixConditions,
                                    [&](std::string_view prefix) { return condition.starts_with(prefix); }))
                << where << ": condition " << condition;
            if (condition.starts_with("vip|")) {
                EXPECT_EQ(H::getParamContent(condition).size(), 3u) << where;
            }
            checkAction(where + " (its action)", params[1], steps);
            break;
        }
        case H::kActionEnable:
        case H::kActionDisable:
            EXPECT_TRUE(!params.empty() && kOptions.contains(params[0])) << where << ": " << text;
            break;
        case H::kActionSelectMail:
            EXPECT_TRUE(params.size() == 2 && qv::stringToInt(params[0]) >= 1) << where;
            break;
        case H::kActionWaitDataSuccess: {
            // A message type, decimal or after "0x"; one that is not above 0 waits for nothing.
            const std::string& type = params.at(0);
            const bool hex = type.starts_with("0x") || type.starts_with("0X");
            EXPECT_GT(hex ? int64_t(qv::stringHexToU32(type.substr(2))) : qv::stringToInt(type), 0) << where;
            break;
        }
        case H::kActionSleep:
        case H::kActionExitTime:
            EXPECT_GT(qv::stringToInt(params.at(0)), 0) << where;
            break;
        default:
            break;
        }
    }

    /// Loads a script into the guide and checks each of its steps.
    void checkScript(const std::string& name) {
        ASSERT_TRUE(guide->loadScript(name)) << name;
        const qv::IniSimpleToolA& script = guide->getScript();
        std::set<int> steps;
        for (const std::string& section : script.GetAllSections()) {
            if (section != "Alias" && section != "Condition") {
                ASSERT_TRUE(isNumber(section)) << name << ": section " << section;
                steps.insert(qv::stringToInt(section));
            }
        }
        ASSERT_TRUE(steps.contains(1)) << name;
        for (const std::string& key : script.GetAllKeys("Condition")) {
            if (kRestartKeys.contains(key)) {
                EXPECT_TRUE(steps.contains(script.GetLongValue("Condition", key)))
                    << name << ": " << key << " starts at no step";
            } else {
                EXPECT_EQ(key, "no_jump") << name;
            }
        }
        for (const int number : steps) {
            const std::string where = name + " [" + std::to_string(number) + "]";
            const std::string section = std::to_string(number);
            for (const std::string& key : script.GetAllKeys(section)) {
                const size_t cut = key.find('_');
                const std::string list = key.substr(0, cut);
                ASSERT_TRUE(kListKeys.contains(list)) << where << ": key " << key;
                // A continuation is read only while the keys before it are there.
                if (cut != std::string::npos) {
                    const int count = qv::stringToInt(key.substr(cut + 1));
                    const std::string before = count == 1 ? list : list + "_" + std::to_string(count - 1);
                    EXPECT_NE(script.GetValue(section, before), nullptr)
                        << where << ": " << key << " is never read";
                }
                for (const std::string& text : qv::stringSplit(script.GetValue(section, key), " ")) {
                    ASSERT_FALSE(text.empty()) << where << ": two blanks in " << key;
                    checkAction(where, text, steps);
                }
            }
            guide->setCurStep(int16_t(number));
            guide->explainWithStep();
            EXPECT_TRUE(guide->isStepParsed()) << where;
        }
    }

    qv::IniSimpleToolA settings;
    sample::Containers containers;
    const sample::World world;
    std::set<int> npcs;
    uint32_t missionId = 0;
    engine::Ref<H> guide = engine::makeRef<H>();
};

TEST_F(SampleScripts, EveryScriptParsesAndPointsAtWhatTheSampleHas) {
    const std::vector<std::string> names = scriptNames();
    ASSERT_GE(names.size(), 15u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::string stem = name.substr(0, name.find('.'));
        missionId = isNumber(stem) ? uint32_t(qv::stringToInt(stem)) : 0;
        guide = engine::makeRef<H>();
        guide->setMissionId(missionId);
        checkScript(name);
    }
    EXPECT_THAT(missing, IsEmpty());
}

TEST_F(SampleScripts, TheSettingsNameMissionsLevelsAndKindsThatExist) {
    sample::Quests quests;
    sample::Quests forNewRole;
    forNewRole.missions.insert(forNewRole.missions.begin(), sample::entryMission());
    const auto findIn = [](sample::Quests& list, uint32_t id) {
        if (sample::QuestMission* mission = list.find(id))
            return mission;
        const auto later = std::ranges::find(list.later, id, &sample::QuestMission::id);
        return later != list.later.end() ? &*later : nullptr;
    };
    const auto ids = [&](const char* key) {
        std::set<uint32_t> result;
        for (const std::string& id : qv::stringSplit(settings.GetValue("NewPlayerGlobal", key, ""), ","))
            result.insert(uint32_t(qv::stringToInt(id)));
        return result;
    };
    const std::set<uint32_t> entry = ids("missions_check");
    const std::set<uint32_t> acceptable = ids("mission_check_get");
    EXPECT_TRUE(std::ranges::includes(entry, acceptable));
    for (const uint32_t id : entry) {
        EXPECT_TRUE(findIn(quests, id) || id == sample::kEntryMission) << id;
        // The demo role enters with no mission whose guide would start: none acceptable on offer, none
        // accepted.
        const sample::QuestMission* held = quests.find(id);
        EXPECT_FALSE(held && (held->state == sample::QuestMission::kAccepted ||
                              (held->state == sample::QuestMission::kOffered && acceptable.contains(id))))
            << id;
    }
    // A new role holds its entry mission on offer, and its guide starts.
    const sample::QuestMission* first = forNewRole.find(sample::kEntryMission);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->state, sample::QuestMission::kOffered);
    EXPECT_TRUE(acceptable.contains(sample::kEntryMission));
    EXPECT_TRUE(npcs.contains(int(first->target->unit)));

    for (const std::string& level : settings.GetAllKeys("lvup")) {
        EXPECT_GE(qv::stringToInt(level), 11) << "below level 11 no level guide starts";
        EXPECT_TRUE(qv::existData(H::scriptFolder() + settings.GetValue("lvup", level, ""))) << level;
    }
    for (const std::string& pair : qv::stringSplit(settings.GetValue("Second", "Cover", ""), " ")) {
        const std::vector<std::string> kinds = qv::stringSplit(pair, ",");
        ASSERT_EQ(kinds.size(), 2u) << pair;
        for (const std::string& kind : kinds)
            EXPECT_TRUE(secondKinds().contains(uint32_t(qv::stringToInt(kind)))) << pair;
    }
    for (const char* key : {"step_over", "touch_to_next", "touch_to_end"}) {
        EXPECT_NE(settings.GetValue("Text", key), nullptr) << key;
    }

    qv::IniSimpleToolA system;
    ASSERT_EQ(system.LoadFile("res://system.ini"), qv::IniDocument::kOk);
    EXPECT_TRUE(system.GetBoolValue("Switch", "NewPlayerHelper"));
}

/// A new role in the town: the stand-in gives it its entry mission, and the game starts its guide.
class EntryMissionGuide : public InGame {
protected:
    void prepare(sample::Realm& realm) override { realm.state<sample::Role>().level = 1; }

    quivane::ShowMissionNode* missionRow() const {
        auto* panel = quivane::TaskListDispatcher::getInstance();
        return panel ? panel->getMissionDisplay(int(sample::kEntryMission)) : nullptr;
    }
    const quivane::TaskListNotifyMission* mission() const {
        const quivane::ShowMissionNode* row = missionRow();
        return row ? row->getNotifyMission() : nullptr;
    }

    static quivane::TouchTaskTeam* sidePanel() {
        quivane::MainUI* hud = quivane::MainUI::getInstance();
        return hud ? hud->getChildByTag<quivane::TouchTaskTeam>(quivane::MainUI::kSidePanelTag) : nullptr;
    }

    /// Frames with a pass of the guide's steps in each.
    void runGuide(H& guide, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            runFrames(1);
            guide.stepFrame();
        }
    }
};

TEST_F(EntryMissionGuide, StartsOnEntryAndPointsAtTheMissionOnOffer) {
    // The mission's row is in the task panel, on offer, so that the first step's "take" fits it.
    ASSERT_TRUE(runUntil([&] { return mission() != nullptr; }));
    EXPECT_FALSE(mission()->isAccepted());
    H* guide = H::getInstance();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->getMissionId(), sample::kEntryMission);
    EXPECT_EQ(guide->getCurStep(), 1) << "where a guide of a mission on offer starts";

    // The first pass has slid the task panel in and points at the row.
    ASSERT_NE(sidePanel(), nullptr);
    EXPECT_NE(sidePanel()->getCurState(), quivane::TouchTaskTeam::kFolded);
    const H::StepAction& pointing = guide->getCurTryAction();
    EXPECT_EQ(pointing.type, H::kActionCreate);
    EXPECT_THAT(pointing.params, testing::ElementsAre("tasklist", "take", testing::_, testing::_));
    EXPECT_EQ(guide->getCurStep(), 1);
}

using DemoRole = InGame;

// The guides that open a screen through the main function menu: the portrait opens the menu, and the
// menu stays open under the touch lock of the step that points into it.
TEST_F(DemoRole, ThePortraitOpensTheMainMenuThatTheNextStepPointsInto) {
    waitForReplies();
    H* guide = H::initInstance(4);
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(runUntil([&] { return !guide->getCurStepNodes().empty(); }));
    ASSERT_TRUE(tap("nk2"));
    ASSERT_TRUE(runUntil([&] { return guide->getCurStep() == 2 && !guide->getCurStepNodes().empty(); }));
    runFor(1);
    EXPECT_NE(quivane::MainMenuUI::getInstance(), nullptr);
    EXPECT_EQ(H::getInstance(), guide);
}

TEST_F(DemoRole, EntersWithoutAGuide) {
    waitForReplies();
    ASSERT_TRUE(userData().getTaskList(false));
    EXPECT_EQ(H::getInstance(), nullptr);
}

// The way that the script leads, played without it: each of its targets is there when its step comes.
TEST_F(EntryMissionGuide, TheMissionLeadsToTheGrocersMenuAndTheScrollOnTheBagsSecondPage) {
    ASSERT_TRUE(runUntil([&] { return missionRow() != nullptr && H::getInstance() != nullptr; }));
    H::getInstance()->setClose(false);
    runFor(0.5);
    ASSERT_TRUE(tap("renwu"));
    runFor(1.5);
    tap(*missionRow());
    waitForReplies();
    runFor(1);
    ASSERT_TRUE(tap("js"));
    EXPECT_EQ(server.next(0x2702).u32(), sample::kEntryMission);
    ASSERT_TRUE(runUntil([&] { return mission() && mission()->isAccepted(); }));
    EXPECT_EQ(mission()->unfinished, 1);
    EXPECT_TRUE(mission()->target.hasTarget);

    // No other offer follows the accept: the newcomer can take none yet.
    runFor(1);
    EXPECT_FALSE(isShown("js"));
    tap(*missionRow());
    ASSERT_TRUE(runUntil([] { return quivane::NpcMenu::getNpcMenu() != nullptr; }, 30));
    EXPECT_EQ(server.next(0x3606).id(), sample::makeId(sample::kNpcUnit, sample::kEntryMissionNpc));
    ASSERT_TRUE(
        runUntil([] { return quivane::NpcMenu::getNpcMenu()->getNpcMenuItem("Buy and sell") != nullptr; }));
    // Her menu opening is what the mission asks.
    ASSERT_TRUE(runUntil([&] { return mission() && mission()->unfinished == 0; }));

    tapText("Buy and sell");
    waitForReplies();
    quivane::Packsack* bag = nullptr;
    ASSERT_TRUE(runUntil([&] { return (bag = quivane::Packsack::getInstance()) != nullptr; }));
    EXPECT_EQ(bag->getCurPageIndex(), 0);
    runFor(1);
    saveScreenshot("entry-mission-shop");
    const quivane::PropItemDisplay* scroll = userData().getPacksack()->getItemByTempId(kReturnScroll);
    ASSERT_NE(scroll, nullptr);
    EXPECT_GE(scroll->slot, 20) << "the scroll lies on the bag's second page";
}

// The same way, played as the player plays it under the guide: each touch on the pointed target moves the
// guide on to the next target.
TEST_F(EntryMissionGuide, EachTouchOnThePointedTargetLeadsOnToTheGrocersMenu) {
    ASSERT_TRUE(runUntil([&] { return missionRow() != nullptr && H::getInstance() != nullptr; }));
    H& guide = *H::getInstance();
    ASSERT_TRUE(runUntil([&] { return !guide.getCurStepNodes().empty(); }));
    // Each bubble stands beside the target that it points at, not over it.
    const auto bubbleCovers = [&](const engine::Node& target) {
        for (engine::Node* holder : guide.getPointerHolders())
            for (engine::Node* child : holder->getChildren())
                if (!dynamic_cast<ui::SimpleAnimat*>(child) && viewRect(*child).intersects(viewRect(target)))
                    return true;
        return false;
    };
    const auto bubbleCoversTheRow = [&] { return bubbleCovers(*missionRow()); };
    // The arrow stands inside the row that it points at, clear of the rows above and below.
    const auto arrowInTheRow = [&] {
        const engine::Rect row = viewRect(*missionRow());
        for (engine::Node* holder : guide.getPointerHolders())
            for (engine::Node* child : holder->getChildren())
                if (dynamic_cast<ui::SimpleAnimat*>(child)) {
                    const float y = viewRect(*child).centre().y;
                    return y > row.origin.y + row.size.height / 4 &&
                           y < row.origin.y + row.size.height * 3 / 4;
                }
        return false;
    };
    EXPECT_FALSE(bubbleCoversTheRow());
    EXPECT_TRUE(arrowInTheRow());
    tap(*missionRow());
    waitForReplies();
    ASSERT_TRUE(runUntil([&] { return guide.getCurStep() == 2 && !guide.getCurStepNodes().empty(); }));
    const std::optional<Widget> accept = find("js");
    ASSERT_TRUE(accept.has_value());
    EXPECT_FALSE(bubbleCovers(*accept->node));
    ASSERT_TRUE(tap("js"));
    waitForReplies();
    ASSERT_TRUE(runUntil([&] { return mission() && mission()->isAccepted(); }));
    ASSERT_TRUE(runUntil([&] { return guide.getCurStep() == 3 && !guide.getCurStepNodes().empty(); }));
    runFor(0.5);
    EXPECT_FALSE(bubbleCoversTheRow());
    EXPECT_TRUE(arrowInTheRow()) << "the accepted mission's row, which the accept has moved down the list";
    tap(*missionRow());
    ASSERT_TRUE(runUntil([] { return quivane::NpcMenu::getNpcMenu() != nullptr; }, 30));
    EXPECT_TRUE(runUntil([&] { return guide.getCurStep() == 4; }, 10))
        << "step " << guide.getCurStep() << ", wait state " << int(guide.getWaitState());

    // The step's touch lock leaves her menu open, and points at its row from below.
    ASSERT_TRUE(runUntil([&] { return !guide.getCurStepNodes().empty(); }, 5));
    ASSERT_NE(quivane::NpcMenu::getNpcMenu(), nullptr);
    const auto* trade = quivane::NpcMenu::getNpcMenu()->getNpcMenuItem("Buy and sell");
    ASSERT_NE(trade, nullptr);
    EXPECT_FALSE(bubbleCovers(*trade));

    // Her stall: the bag turns to the scroll, and its detail offers the sale.
    const auto stepTarget = [&](int step) -> engine::Node* {
        const bool pointing =
            runUntil([&] { return guide.getCurStep() == step && !guide.getCurStepNodes().empty(); }, 10);
        return pointing ? guide.getCurStepNodes().back().get() : nullptr;
    };
    tapText("Buy and sell");
    engine::Node* scroll = stepTarget(5);
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(bubbleCovers(*scroll));
    tap(*scroll);
    waitForReplies();
    engine::Node* sell = stepTarget(6);
    ASSERT_NE(sell, nullptr);
    EXPECT_FALSE(bubbleCovers(*sell));
    tap(*sell);

    // The last word, about the keypad that the sale opens, leaves every key of it in sight.
    engine::Node* note = nullptr;
    ASSERT_TRUE(runUntil([&] {
        const engine::Node* mask = guide.getChildByTag(H::kNoteMaskChildTag);
        note = mask && mask->getChildrenCount() ? mask->getChildren()[0] : nullptr;
        return guide.getCurStep() == 7 && note;
    }));
    runFrames(2);
    saveScreenshot("entry-mission-sale-note");
    const quivane::NumInput* keypad = findNode<quivane::NumInput>();
    ASSERT_NE(keypad, nullptr);
    const engine::Rect box = viewRect(*note);
    int keys = 0;
    for (const Widget& widget : widgets()) {
        bool onTheKeypad = false;
        for (const engine::Node* node = widget.node; node && !onTheKeypad; node = node->getParent())
            onTheKeypad = node == keypad;
        if (!onTheKeypad || widget.kind.find("Button") == std::string::npos)
            continue;
        ++keys;
        EXPECT_TRUE(box.intersection(widget.rect).empty()) << widget.name;
    }
    EXPECT_GE(keys, 10);
    // The line that says how to go on is written as the note is: its lines all stand at one height.
    const auto* words = dynamic_cast<const quivane::TextShow*>(note->getChildByTag(H::kPointerTextTag));
    ASSERT_NE(words, nullptr);
    const qv::TextLayer& lines = *words->getLayer();
    ASSERT_GE(lines.getLineCount(), 2);
    for (uint16_t line = 1; line < lines.getLineCount(); ++line)
        EXPECT_EQ(lines.getLine(line)->getH(), lines.getLine(0)->getH()) << "line " << line;

    // The sale is the player's; once her screens are closed, the guide shows how to hand the mission in.
    for (const char* key : {"del", "1", "enter"})
        ASSERT_TRUE(tap(key));
    waitForReplies();
    for (int screens = 0; screens < 2; ++screens) {
        ASSERT_TRUE(tap("close"));
        runFor(0.5);
    }
    ASSERT_TRUE(waitForText("The mission is done. Tap it to hand it in."));
    ASSERT_TRUE(runUntil([&] { return !guide.getCurStepNodes().empty(); }));
    runFor(0.5);
    EXPECT_TRUE(arrowInTheRow());
    saveScreenshot("entry-mission-hand-in-row");
    tap(*missionRow());
    waitForReplies();
    ASSERT_TRUE(waitForText("Hand the mission in for its reward."));
    runFor(1);
    ASSERT_TRUE(tap("js"));
    EXPECT_EQ(server.next(0x2706).u32(), sample::kEntryMission);
}

/// The demo role with the elder's call accepted, and the moonpetals too: the elder's guide starts on entry
/// and walks the hero across the town up to her.
class ElderGuide : public InGame {
protected:
    static constexpr uint32_t kElder = 1001;
    static constexpr uint32_t kMoonpetals = 1003;

    void prepare(sample::Realm& realm) override {
        auto& quests = realm.state<sample::Quests>();
        quests.find(kElder)->state = sample::QuestMission::kAccepted;
        const auto moonpetals = std::ranges::find(quests.later, kMoonpetals, &sample::QuestMission::id);
        ASSERT_NE(moonpetals, quests.later.end());
        quests.missions.push_back(*moonpetals);
        quests.missions.back().state = sample::QuestMission::kAccepted;
        // Far enough from the elder for a walk that a test can take over.
        realm.state<sample::Role>().tile = {48, 28};
    }

    /// The guide once it walks the hero to the elder.
    H* walkingGuide() {
        H* guide = nullptr;
        const bool walking = runUntil([&] {
            guide = H::getInstance();
            return guide && guide->getMissionId() == kElder && user().getAutoRunTargetLiser() == guide;
        });
        return walking ? guide : nullptr;
    }
    void tapRow(uint32_t missionId) {
        quivane::TaskListDispatcher* panel = quivane::TaskListDispatcher::getInstance();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(runUntil([&] { return panel->getMissionDisplay(int(missionId)) != nullptr; }));
        runFor(1);
        // The panel may have drawn its rows anew meanwhile: the row is looked up again.
        quivane::ShowMissionNode* row = panel->getMissionDisplay(int(missionId));
        ASSERT_NE(row, nullptr);
        tap(*row);
    }
};

// A tap on another mission's row sends the hero there instead. Its arrival is not the guide's, which waits
// without walking the hero away, while the panel keeps the mission it went to; the guide goes on once the
// hero walks to the elder from her row.
TEST_F(ElderGuide, AWalkThatAnotherMissionsRowTookOverLeavesTheGuideWaitingForItsOwn) {
    H* guide = walkingGuide();
    ASSERT_NE(guide, nullptr);
    tapRow(kMoonpetals);
    EXPECT_NE(user().getAutoRunTargetLiser(), guide) << "the row's walk is the task panel's";
    ASSERT_TRUE(runUntil([&] { return !user().getAutoRunTargetLiser(); }, 60)) << "the walk has arrived";
    runFor(2);
    EXPECT_EQ(guide->getCurStep(), 1);
    EXPECT_FALSE(user().getAutoRunTargetLiser()) << "nothing walks the hero on";
    const quivane::TaskListNotifyMission* kept =
        quivane::TaskListDispatcher::getInstance()->getAutoRunMission();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->missionId, kMoonpetals);
    EXPECT_FALSE(user().autoRunMission) << "the hero carries a walk's mission only until it arrives";

    tapRow(kElder);
    EXPECT_TRUE(runUntil([&] { return H::getInstance() == guide && guide->getCurStep() == 2; }, 60))
        << "step " << guide->getCurStep() << ", wait state " << int(guide->getWaitState());
}

// The guide's own mission's row leads to the same place, and its arrival moves the guide on.
TEST_F(ElderGuide, AWalkThatTheGuidesOwnRowTookOverMovesTheGuideOnWhenItArrives) {
    H* guide = walkingGuide();
    ASSERT_NE(guide, nullptr);
    tapRow(kElder);
    EXPECT_TRUE(runUntil([&] { return H::getInstance() == guide && guide->getCurStep() == 2; }, 60))
        << "step " << guide->getCurStep() << ", wait state " << int(guide->getWaitState());
}

// The task panel ends the guide's wait for the target on the third frame after its walk arrived.
TEST_F(ElderGuide, TheRowsArrivalEndsTheGuidesWaitOnTheThirdFrame) {
    H* guide = walkingGuide();
    ASSERT_NE(guide, nullptr);
    // The guide's own walk stops here, so that only the panel's arrival is left to end the wait.
    user().cancelAutoRun();
    quivane::TaskListDispatcher& panel = *quivane::TaskListDispatcher::getInstance();
    quivane::TaskListNotifyMission* elder = userData().getTaskList(false)->getMissionFromId(kElder);
    ASSERT_NE(elder, nullptr);
    panel.setAutoRunMission(elder);
    user().setPosition(float(elder->target.tileX * 32 + 16), float(elder->target.tileY * 32 + 16));
    ASSERT_TRUE(panel.autoRunFinishCallback(0));
    // The step waits in its first list until the wait ends, and then goes on to its next.
    for (int frame = 1; frame <= 2; ++frame) {
        runFrames(1);
        EXPECT_EQ(guide->getWaitState(), H::init) << "frame " << frame;
    }
    runFrames(1);
    EXPECT_NE(guide->getWaitState(), H::init);
    EXPECT_TRUE(runUntil([&] { return guide->getCurStep() == 2; }, 1));
}

/// The same, with the hero in the fields: the guide's walk to the elder crosses into the town.
class ElderGuideFromTheFields : public ElderGuide {
protected:
    void prepare(sample::Realm& realm) override {
        ElderGuide::prepare(realm);
        sample::placeRole(realm, sample::kField, {6, 22});
    }
};

TEST_F(ElderGuideFromTheFields, TheWalkCrossesIntoTheTownAndMovesTheGuideOnAtTheElder) {
    // The walk may cross before a frame finds it under way on the fields, where the world is gone a while.
    H* guide = nullptr;
    ASSERT_TRUE(runUntil([&] {
        guide = H::getInstance();
        return guide && guide->getMissionId() == kElder;
    }));
    ASSERT_TRUE(runUntil([&] { return roleMap() == sample::kTown; }, 30));
    ASSERT_TRUE(runUntil([&] { return quivane::GameWorld::current() && user().mapId == sample::kTown; }));
    EXPECT_EQ(user().getAutoRunTargetLiser(), guide) << "the walk's listener is the guide on this map too";
    EXPECT_TRUE(runUntil([&] { return H::getInstance() == guide && guide->getCurStep() == 2; }, 60))
        << "step " << guide->getCurStep() << ", wait state " << int(guide->getWaitState());
    EXPECT_FALSE(user().getAutoRunTargetLiser());
}

} // namespace
} // namespace test
