#include "Classes/guide/NewPlayerHelper.h"

#include "Classes/reward/vip/VipState.h"

#include "engine/base/Create.h"
#include "engine/scene/Director.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"
#include "tests/quivanelab/uiedit/ScreenFixture.h"
#include "tests/support/FrameworkTest.h"

#include <gmock/gmock.h>

namespace quivane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using H = NewPlayerHelper;

void loadScript(H& guide, std::string_view text) {
    qv::IniSimpleToolA script;
    ASSERT_EQ(script.LoadData(text), qv::IniDocument::kOk);
    guide.takeScript(std::move(script));
}

/// The types of one list of the current step.
std::vector<int> typesOf(const H& guide, H::StepList list) {
    std::vector<int> result;
    for (const H::StepAction& action : guide.getStepActions(list)) {
        result.push_back(action.type);
    }
    return result;
}

class NewPlayerHelperScript : public test::FrameworkFileTest {
protected:
    void load(std::string_view text) { loadScript(*guide, text); }
    std::vector<int> types(H::StepList list) const { return typesOf(*guide, list); }

    engine::Ref<H> guide = engine::makeRef<H>();
};

TEST_F(NewPlayerHelperScript, ReadsTheListsOfAStepWithTheirContinuations) {
    H::setTaskListHidden(false);
    load("[2]\n"
         "InitAction=unvisibleTasklist force  darken\n"
         "InitAction_1=sleep:30\n"
         "InitAction_2=waitDataSuccess:0x2703\n"
         "InitAction_4=exit\n"
         "normalaction=Force destroy:x waitCreateGui:a.gui.xml|b.gui.xml\n"
         "TouchAction_1=exit\n"
         "ForkAction=create:tasklist,,text=go,\n");
    guide->setCurStep(2);
    guide->explainWithStep();

    EXPECT_TRUE(guide->isStepParsed());
    EXPECT_EQ(guide->getSectionName(), "2");
    // The double blank gives an action that does nothing; the continuations stop at the first gap.
    EXPECT_THAT(types(H::StepList::init), ElementsAre(10, 2, 0, 8, 24, 19));
    // Keywords match case; key names do not.
    EXPECT_THAT(types(H::StepList::normal), ElementsAre(0, 1, 17));
    // A continuation without its base key is never read.
    EXPECT_THAT(types(H::StepList::touch), IsEmpty());
    EXPECT_THAT(types(H::StepList::ended), IsEmpty());
    EXPECT_TRUE(H::isTaskListHidden());

    const auto& init = guide->getStepActions(H::StepList::init);
    EXPECT_THAT(init[4].params, ElementsAre("30"));
    EXPECT_EQ(init[4].step, 2);
    // An action without ":" has its whole text as its parameter.
    EXPECT_THAT(init[1].params, ElementsAre("force"));
    // Empty fields between commas are kept.
    EXPECT_THAT(guide->getStepActions(H::StepList::fork)[0].params, ElementsAre("tasklist", "", "text=go"));
    EXPECT_THAT(H::getParamContent(guide->getStepActions(H::StepList::normal)[2].params[0]),
                ElementsAre("a.gui.xml", "b.gui.xml"));
}

// The keywords of the script format and the action types that they stand for.
TEST_F(NewPlayerHelperScript, EveryKeywordHasItsActionType) {
    const std::pair<std::string_view, int> keywords[] = {
        {"destroy", 1},
        {"force", 2},
        {"unforce", 3},
        {"create", 4},
        {"cleanEffect", 6},
        {"destroyWithoutEffect", 7},
        {"darken", 8},
        {"undarken", 9},
        {"unvisibleTasklist", 10},
        {"visibleTasklist", 11},
        {"autorun", 12},
        {"waitfind", 13},
        {"waitMissionChange", 14},
        {"waitSoulSkillIn", 15},
        {"waitCloseGui", 16},
        {"waitCreateGui", 17},
        {"waitProgamNext", 18},
        {"waitDataSuccess", 19},
        {"waitfinish", 20},
        {"waitAllChecked", 21},
        {"waitMissionAccept", 22},
        {"autoCamera", 23},
        {"sleep", 24},
        {"improvePriority", 25},
        {"staticCamera", 26},
        {"selectMail", 27},
        {"goto", 28},
        {"if", 29},
        {"nif", 30},
        {"exit", 31},
        {"enable", 35},
        {"disable", 36},
        {"cleanArrowAndTextBox", 37},
        {"return", 38},
        {"setViewPort", 39},
        {"exitTime", 40},
        // Keywords match case; the released and failed waits have none.
        {"waitFind", 0},
        {"Sleep", 0},
        {"33", 0},
        {"", 0},
    };
    for (const auto& [keyword, type] : keywords) {
        EXPECT_EQ(H::actionTypeOfKeyword(keyword), type) << keyword;
    }
}

TEST_F(NewPlayerHelperScript, ANewParseReplacesTheListsAndAMissingStepLeavesThem) {
    load("[1]\nInitAction=force darken\nFailAction=exit\n[3]\nInitAction=undarken\n");
    guide->setCurStep(1);
    guide->explainWithStep();
    guide->setCurStep(3);
    guide->explainWithStep();
    EXPECT_THAT(types(H::StepList::init), ElementsAre(9));
    EXPECT_THAT(types(H::StepList::fail), IsEmpty());

    auto fresh = engine::makeRef<H>();
    qv::IniSimpleToolA script;
    script.LoadData("[1]\nInitAction=force\n");
    fresh->takeScript(std::move(script));
    fresh->setCurStep(2);
    fresh->explainWithStep();
    EXPECT_FALSE(fresh->isStepParsed());
    // A script that cannot be read leaves the loaded one in place.
    EXPECT_FALSE(fresh->loadScript("90001.ini"));
    EXPECT_TRUE(fresh->getScript().hasSection("1"));
    EXPECT_THAT(fresh->getStepActions(H::StepList::init), IsEmpty());
}

TEST_F(NewPlayerHelperScript, SubstitutesAliasesInEveryParameter) {
    load("[Alias]\n"
         "hello=Hello there\n"
         "outer=<@inner@>\n"
         "inner=deep\n"
         "loop=@loop@x\n"
         "[1]\n"
         "InitAction=create:tasklist,@HELLO@,text=@hello@|@nobody@\n");
    struct Case {
        std::string_view text;
        std::string expected;
    };
    const Case cases[] = {
        {"text=@hello@!", "text=Hello there!"},
        {"@missing@", "missing"},
        {"a@outer@b", "a<deep>b"},
        {"@hello@ and @inner@", "Hello there and deep"},
        {"tail @inner", "tail deep"},
        {"no marks", "no marks"},
        // A value that leads back to itself stops after a bounded number of rounds.
        {"@loop@", "@loop@" + std::string(H::kMaxAliasRounds, 'x')},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(guide->substituteAliases(c.text), c.expected) << c.text;
    }

    guide->setCurStep(1);
    guide->explainWithStep();
    EXPECT_THAT(guide->getStepActions(H::StepList::init)[0].params,
                ElementsAre("tasklist", "Hello there", "text=Hello there|nobody"));
}

TEST_F(NewPlayerHelperScript, AnActionOfUnknownKeywordHasNoParameters) {
    H::StepAction action;
    action.type = H::kActionSleep;
    action.done = true;
    action.restored = true;
    action.boxErased = true;
    action.step = 9;
    action.params = {"old"};
    guide->setCurStep(4);
    EXPECT_TRUE(guide->explainAction("teleport:1,2", action));
    EXPECT_EQ(action.type, H::kActionNone);
    EXPECT_THAT(action.params, IsEmpty());
    EXPECT_FALSE(action.boxErased);
    EXPECT_EQ(action.step, 4);
    // The text does not say whether the action was put back or already counts as done.
    EXPECT_TRUE(action.done);
    EXPECT_TRUE(action.restored);

    EXPECT_TRUE(guide->explainAction("exitTime:", action));
    EXPECT_EQ(action.type, H::kActionExitTime);
    EXPECT_THAT(action.params, IsEmpty());
    EXPECT_TRUE(guide->explainAction("goto:7:8", action));
    EXPECT_EQ(action.type, H::kActionGoto);
    EXPECT_THAT(action.params, ElementsAre("7:8"));
}

TEST_F(NewPlayerHelperScript, ReleasesTheWaitAtTheHeadOfTheRunningListOrOfTheForkList) {
    load("[1]\n"
         "InitAction=waitCreateGui:a.gui.xml|b.gui.xml\n"
         "NormalAction=waitCloseGui\n"
         "ForkAction=waitMissionChange\n"
         "[2]\n"
         "InitAction=waitCreateGui:a.gui.xml|b.gui.xml\n"
         "[3]\n"
         "InitAction=waitDataSuccess:0x2703\n");
    const std::string a = "a.gui.xml";
    const std::string b = "b.gui.xml";
    const auto head = [&](H::StepList list) { return guide->getStepActions(list).front(); };
    guide->setMissionId(7);

    // Both layouts open between the steps: the step's start releases the wait.
    guide->setCurStep(1);
    guide->explainWithStep();
    EXPECT_FALSE(guide->translateWaitToActionType(&a, H::kActionWaitCreateGui, H::kActionReleased));
    EXPECT_THAT(head(H::StepList::init).params, ElementsAre("null|b.gui.xml"));
    EXPECT_FALSE(guide->translateWaitToActionType(&b, H::kActionWaitCreateGui, H::kActionReleased));
    EXPECT_TRUE(guide->translateWaitToActionType(nullptr, H::kActionWaitCreateGui, H::kActionReleased));
    EXPECT_EQ(head(H::StepList::init).type, H::kActionReleased);

    // An event of another mission is ignored; the guide's own reaches the Fork list.
    guide->setWaitState(H::init);
    guide->translateWaitAction(nullptr, H::kActionWaitMissionChange, 8);
    EXPECT_EQ(head(H::StepList::fork).type, H::kActionWaitMissionChange);
    guide->translateWaitAction(nullptr, H::kActionWaitMissionChange, 7);
    EXPECT_EQ(head(H::StepList::fork).type, H::kActionReleased);

    // A layout wait without layouts is never released.
    guide->setWaitState(H::normal);
    EXPECT_FALSE(guide->translateWaitToActionType(&a, H::kActionWaitCloseGui, H::kActionReleased));
    EXPECT_FALSE(guide->translateWaitToActionType(nullptr, H::kActionWaitCloseGui, H::kActionReleased));

    // Only one layout opened between the steps: no later layout event releases the wait.
    guide->setCurStep(2);
    guide->explainWithStep();
    guide->setWaitState(H::idle);
    guide->translateWaitToActionType(&a, H::kActionWaitCreateGui, H::kActionReleased);
    guide->setWaitState(H::init);
    EXPECT_FALSE(guide->translateWaitToActionType(nullptr, H::kActionWaitCreateGui, H::kActionReleased));
    EXPECT_FALSE(guide->translateWaitToActionType(&b, H::kActionWaitCreateGui, H::kActionReleased));
    EXPECT_FALSE(guide->translateWaitToActionType(&a, H::kActionWaitCreateGui, H::kActionReleased));
    EXPECT_EQ(head(H::StepList::init).type, H::kActionWaitCreateGui);

    // A data wait that never got its reply fails; other waits do not fail.
    guide->setCurStep(3);
    guide->explainWithStep();
    guide->translateWaitToFail(nullptr, H::kActionWaitFind, 0);
    EXPECT_EQ(head(H::StepList::init).type, H::kActionWaitDataSuccess);
    guide->translateWaitToFail(nullptr, H::kActionWaitDataSuccess, 8);
    EXPECT_EQ(head(H::StepList::init).type, H::kActionWaitDataSuccess);
    guide->translateWaitToFail(nullptr, H::kActionWaitDataSuccess, 0);
    EXPECT_EQ(head(H::StepList::init).type, H::kActionDataFailed);
}

TEST_F(NewPlayerHelperScript, AdvancesOnlyWithoutStepNodesAndStartsTheParsedStep) {
    load("[1]\nInitAction=force\n"
         "[2]\nInitAction=waitCreateGui:a.gui.xml undarken\n");
    guide->setCurStep(1);
    guide->explainWithStep();
    guide->newStepInit();
    guide->setCurTagString("a.gui.xml");
    EXPECT_FALSE(guide->isStepParsed());
    EXPECT_EQ(guide->getWaitState(), H::init);

    auto node = engine::makeRef<engine::Node>();
    guide->addCurStepNode(node.get(), true);
    guide->tryToNextSetp(false);
    EXPECT_EQ(guide->getCurStep(), 1);
    ASSERT_TRUE(guide->removeCurStepNode(node.get()));

    guide->setWaitState(H::idle);
    guide->tryToNextSetp(false);
    EXPECT_EQ(guide->getCurStep(), 2);
    EXPECT_EQ(guide->getPreStep(), 1);
    EXPECT_TRUE(guide->isStepParsed());
    // Its layout opened between the steps: the start releases the wait.
    const std::string layout = "a.gui.xml";
    guide->translateWaitToActionType(&layout, H::kActionWaitCreateGui, H::kActionReleased);
    guide->newStepInit();
    EXPECT_THAT(types(H::StepList::init), ElementsAre(H::kActionReleased, H::kActionUndarken));
    EXPECT_EQ(guide->getCurTagString(), "");

    guide->tryToNextSetp(true);
    EXPECT_EQ(guide->getCurStep(), 3);
    EXPECT_EQ(guide->getPreStep(), 1);
}

TEST_F(NewPlayerHelperScript, ClearingAStepKeepsItsNormalEndedAndForkListsUntilTheNextParse) {
    load("[1]\nInitAction=force\nNormalAction=darken\nTouchAction=exit\nEndedAction=undarken\n"
         "FailAction=exit\nForkAction=goto:5\n"
         "[2]\nInitAction=undarken\n"
         "[5]\nInitAction=darken\n");
    guide->setCurStep(1);
    guide->explainWithStep();
    guide->newStepInit();
    auto node = engine::makeRef<engine::Node>();
    guide->addCurStepNode(node.get(), true);

    guide->actionWithDestroy(true, false);
    EXPECT_EQ(guide->getWaitState(), H::idle);
    EXPECT_EQ(guide->getPreWaitState(), H::init);
    EXPECT_TRUE(guide->isStepEnded());
    EXPECT_THAT(guide->getCurStepNodes(), IsEmpty());
    for (H::StepList list : {H::StepList::init, H::StepList::touch, H::StepList::fail}) {
        EXPECT_THAT(types(list), IsEmpty());
    }
    for (H::StepList list : {H::StepList::normal, H::StepList::ended, H::StepList::fork}) {
        EXPECT_EQ(types(list).size(), 1u);
    }

    guide->actionWithGoto(guide->getStepActions(H::StepList::fork).front());
    EXPECT_EQ(guide->getCurStep(), 5);
    EXPECT_EQ(guide->getPreStep(), 1);
    EXPECT_THAT(types(H::StepList::init), ElementsAre(H::kActionDarken));
    EXPECT_THAT(types(H::StepList::fork), IsEmpty());

    guide->setCurStep(1);
    guide->actionWithDestroy(false, true);
    EXPECT_EQ(guide->getCurStep(), 2);
    EXPECT_THAT(types(H::StepList::init), ElementsAre(H::kActionUndarken));
}

TEST_F(NewPlayerHelperScript, SleepsOnTheGuidesOneCounter) {
    H::StepAction ten;
    H::StepAction thirty;
    guide->explainAction("sleep:10", ten);
    guide->explainAction("sleep:30", thirty);
    const auto passes = [&](const H::StepAction& sleep) {
        int count = 1;
        while (!guide->actionWithSleep(sleep)) {
            ++count;
        }
        return count;
    };
    EXPECT_EQ(passes(ten), 10);
    EXPECT_EQ(passes(thirty), 30);
    // Ten passes of a sleep that a step change cut short count toward the next one.
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(guide->actionWithSleep(thirty));
    }
    EXPECT_EQ(passes(thirty), 20);
}

TEST_F(NewPlayerHelperScript, SetsTheViewPortAndTheWatchdogOnlyFromNumbers) {
    struct Case {
        std::string_view action;
        float width;
        float height;
    };
    const Case cases[] = {
        {"setViewPort:1024,768", 1024, 768},
        {"setViewPort:640", 1024, 768},
        {"setViewPort:640,x", 1024, 768},
        {"setViewPort:640,360", 640, 360},
    };
    H::StepAction action;
    for (const Case& c : cases) {
        guide->explainAction(c.action, action);
        guide->actionWithSetViewPort(action);
        EXPECT_EQ(guide->getViewWidth(), c.width) << c.action;
        EXPECT_EQ(guide->getViewHeight(), c.height) << c.action;
    }

    const int16_t before = H::getExitTime();
    guide->explainAction("exitTime:0", action);
    H::actionWithExitTime(action);
    EXPECT_EQ(H::getExitTime(), before);
    guide->explainAction("exitTime:450", action);
    H::actionWithExitTime(action);
    EXPECT_EQ(H::getExitTime(), 450);
    // A count beyond the limit's 16 bits keeps the longest limit, not a wrapped one that ends at once.
    guide->explainAction("exitTime:40000", action);
    H::actionWithExitTime(action);
    EXPECT_EQ(H::getExitTime(), INT16_MAX);
    guide->explainAction("exitTime:" + std::to_string(before), action);
    H::actionWithExitTime(action);
}

TEST_F(NewPlayerHelperScript, HoldsItsStepNodesAndChecksTheirToggleButtons) {
    EXPECT_TRUE(guide->isAllToggleBtnChecked());
    engine::Ref<ui::UEPToggleButton> first = engine::create<ui::UEPToggleButton>();
    engine::Ref<ui::UEPToggleButton> second = engine::create<ui::UEPToggleButton>();
    auto plain = engine::makeRef<engine::Node>();
    guide->addCurStepNode(first.get(), true);
    guide->addCurStepNode(second.get(), true);
    guide->addCurStepNode(plain.get(), true);

    // The script asks the same with "allChecked".
    const auto allChecked = [&] {
        H::StepAction condition;
        guide->explainAction("if:allChecked,exit", condition);
        bool decided = false;
        return guide->actionWithIfDo(condition, decided);
    };
    first->setChecked(true);
    EXPECT_FALSE(guide->isAllToggleBtnChecked());
    EXPECT_FALSE(allChecked());
    second->setChecked(true);
    EXPECT_TRUE(guide->isAllToggleBtnChecked());
    EXPECT_TRUE(allChecked());

    // A step node outlives the screen that let it go.
    engine::Node* kept = plain.get();
    plain = nullptr;
    EXPECT_EQ(guide->getCurStepNodes().back().get(), kept);

    EXPECT_TRUE(guide->removeCurStepNode(first.get()));
    EXPECT_FALSE(guide->removeCurStepNode(first.get()));
    EXPECT_FALSE(guide->removeCurStepNode(nullptr));
    EXPECT_EQ(guide->getCurStepNodes().size(), 2u);
}

TEST_F(NewPlayerHelperScript, EnableAndDisableSetTheStateOptions) {
    EXPECT_FALSE(guide->isCreateMustNewSurface());
    EXPECT_TRUE(guide->isHoldCreate());
    EXPECT_TRUE(guide->isAutoParent());
    EXPECT_TRUE(guide->isAutoCloseMenu());

    const auto apply = [&](std::string_view text) {
        H::StepAction action;
        guide->explainAction(text, action);
        guide->actionWithStateChange(action);
    };
    const auto options = [&] {
        return std::vector<bool>{guide->isCreateMustNewSurface(), guide->isHoldCreate(),
                                 guide->isAutoParent(),           guide->isAutoCloseMenu(),
                                 guide->isNotPopupTaskDetail(),   guide->isNotPopupTaskDetailAll()};
    };
    struct Case {
        std::string_view action;
        std::vector<bool> options;
    };
    const Case cases[] = {
        {"enable:createMustNewSurface", {true, true, true, true, false, false}},
        {"disable:holdCreate", {true, false, true, true, false, false}},
        {"disable:autoParent", {true, false, false, true, false, false}},
        {"disable:autoCloseMenu", {true, false, false, false, false, false}},
        {"enable:notPopupTaskDetail,all", {true, false, false, false, true, true}},
        {"disable:notPopupTaskDetail", {true, false, false, false, false, true}},
        {"disable:notPopupTaskDetail,all", {true, false, false, false, false, false}},
        {"enable:notPopupTaskDetail", {true, false, false, false, true, false}},
        {"enable:holdCreate", {true, true, false, false, true, false}},
        {"enable:noSuchOption", {true, true, false, false, true, false}},
        {"enable", {true, true, false, false, true, false}},
    };
    for (const Case& c : cases) {
        apply(c.action);
        EXPECT_EQ(options(), c.options) << c.action;
    }
}

TEST_F(NewPlayerHelperScript, KeepsMissionPopUpsShutWhileAForceIsAhead) {
    load("[1]\n"
         "InitAction=waitfind force\n"
         "NormalAction=waitCloseGui:a.gui.xml force\n"
         "EndedAction=undarken force\n");
    guide->setMissionId(7);
    guide->setCurStep(1);
    guide->explainWithStep();
    H::StepAction enable;
    guide->explainAction("enable:notPopupTaskDetail", enable);

    struct Case {
        H::tStepWatiState state;
        uint32_t missionId;
        bool all;
        bool shut;
    };
    const Case cases[] = {
        // Another mission's "waitfind" stops the look ahead before the "force".
        {H::init, 8, false, false},
        // The guide's own "waitfind" is passed over, but its own pop-up may open without the "all" form.
        {H::init, 7, false, false},
        {H::init, 7, true, true},
        {H::normal, 8, false, false},
        {H::ended, 8, false, true},
        {H::touch, 8, true, false},
        // Between two steps nothing is ahead: the next step's "force" closes what opened meanwhile.
        {H::idle, 8, false, false},
        {H::idle, 7, true, false},
    };
    EXPECT_FALSE(guide->checkIsNoMissionPro(8));
    for (const Case& c : cases) {
        guide->explainAction(c.all ? "enable:notPopupTaskDetail,all" : "disable:notPopupTaskDetail,all",
                             enable);
        guide->actionWithStateChange(enable);
        guide->explainAction("enable:notPopupTaskDetail", enable);
        guide->actionWithStateChange(enable);
        guide->setWaitState(c.state);
        EXPECT_EQ(guide->checkIsNoMissionPro(c.missionId), c.shut) << c.state << " " << c.missionId;
    }

    // While an action is pending, it is ahead, and then the list of the state that it returns to, if that is
    // a list of the step.
    guide->explainAction("disable:notPopupTaskDetail,all", enable);
    guide->actionWithStateChange(enable);
    guide->explainAction("enable:notPopupTaskDetail", enable);
    guide->actionWithStateChange(enable);
    const struct {
        H::tStepWatiState before;
        const char* pending;
        bool shut;
    } pendingCases[] = {
        {H::ended, "if:allChecked,sleep:1", true},
        {H::init, "if:allChecked,sleep:1", false},
        {H::touch, "if:allChecked,sleep:1", false},
        {H::touch, "if:allChecked,force", true},
    };
    for (const auto& c : pendingCases) {
        guide->setWaitState(c.before);
        H::StepAction branch;
        guide->explainAction(c.pending, branch);
        bool decided = false;
        ASSERT_TRUE(guide->actionWithIfDo(branch, decided)) << c.pending;
        ASSERT_EQ(guide->getWaitState(), H::pending);
        EXPECT_EQ(guide->checkIsNoMissionPro(8), c.shut) << c.before << " " << c.pending;
    }
    guide->explainAction("disable:notPopupTaskDetail", enable);
    guide->actionWithStateChange(enable);
    EXPECT_FALSE(guide->checkIsNoMissionPro(8));
}

TEST_F(NewPlayerHelperScript, RunsAListUntilAnActionWaits) {
    load("[1]\n"
         "NormalAction=force  sleep:2 improvePriority exitTime:0 setViewPort:640,360 disable:autoParent "
         "return enable:autoParent\n");
    guide->setCurStep(1);
    guide->explainWithStep();
    std::vector<H::StepAction> list = guide->getStepActions(H::StepList::normal);

    // The sleep waits; everything before it completed and left the list.
    EXPECT_FALSE(guide->tryDoActions(list, false));
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.front().type, H::kActionSleep);
    EXPECT_EQ(guide->getCurTryAction().type, H::kActionSleep);
    EXPECT_FALSE(guide->getCurTryAction().done);

    // "return" holds the list for good: what follows it never runs.
    for (int pass = 0; pass < 3; ++pass) {
        EXPECT_FALSE(guide->tryDoActions(list, false));
    }
    EXPECT_THAT(list.size(), 2u);
    EXPECT_EQ(list.front().type, H::kActionReturn);
    EXPECT_FALSE(guide->isAutoParent());
    EXPECT_EQ(guide->getViewWidth(), 640);
    EXPECT_EQ(guide->getViewHeight(), 360);

    // An action already done completes without being run, also from the Fork list.
    list.front().done = true;
    EXPECT_TRUE(guide->tryDoActions(list, true));
    EXPECT_TRUE(guide->isAutoParent());
}

TEST_F(NewPlayerHelperScript, AnActionThatReplacesTheListsLeavesTheRunningListAsItWas) {
    load("[1]\nInitAction=disable:holdCreate goto:3 exit\n"
         "[3]\nInitAction=sleep:5\n");
    guide->setCurStep(1);
    guide->explainWithStep();
    std::vector<H::StepAction> list = guide->getStepActions(H::StepList::init);

    EXPECT_FALSE(guide->tryDoActions(list, false));
    EXPECT_FALSE(guide->isHoldCreate());
    EXPECT_EQ(guide->getCurStep(), 3);
    EXPECT_EQ(guide->getPreStep(), 1);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.front().type, H::kActionGoto);
    EXPECT_THAT(types(H::StepList::init), ElementsAre(H::kActionSleep));
}

TEST_F(NewPlayerHelperScript, ADataWaitRecordsItsTypeAndFailsAfterNinetyTries) {
    struct Case {
        const char* action;
        bool completes;
        std::vector<uint32_t> awaited;
    };
    const Case cases[] = {
        {"waitDataSuccess", true, {}},
        {"waitDataSuccess:0", true, {}},
        {"waitDataSuccess:-5", true, {}},
        {"waitDataSuccess:abc", true, {}},
        {"waitDataSuccess:+12", true, {}},
        {"waitDataSuccess:0x", true, {}},
        {"waitDataSuccess:0xFFFFFFFF", true, {}},
        {"waitDataSuccess:0x2703", false, {0x2703}},
        {"waitDataSuccess:0X1a", false, {0x1a}},
        {"waitDataSuccess:10019", false, {10019}},
    };
    for (const Case& c : cases) {
        guide = engine::makeRef<H>();
        load(std::string("[1]\nInitAction=") + c.action + "\n");
        guide->setCurStep(1);
        guide->explainWithStep();
        guide->newStepInit();
        std::vector<H::StepAction> list = guide->getStepActions(H::StepList::init);
        EXPECT_EQ(guide->tryDoActions(list, false), c.completes) << c.action;
        EXPECT_EQ(guide->getWaitDataTypes(), c.awaited) << c.action;
    }

    // The last case waits: ninety more passes keep waiting, the next one fails the wait of the guide's step
    // and ends the guide.
    for (int tries = 0; tries < H::kMaxDataWaitTries; ++tries) {
        guide->stepFrame();
    }
    EXPECT_THAT(guide->getWaitDataTypes(), ElementsAre(10019u));
    EXPECT_FALSE(guide->isClosing());
    guide->stepFrame();
    EXPECT_THAT(guide->getWaitDataTypes(), IsEmpty());
    EXPECT_THAT(types(H::StepList::init), ElementsAre(H::kActionDataFailed));
    EXPECT_TRUE(guide->isClosing());

    // The failed wait never completes.
    std::vector<H::StepAction> list = guide->getStepActions(H::StepList::init);
    EXPECT_FALSE(guide->tryDoActions(list, false));
}

TEST_F(NewPlayerHelperScript, EventWaitsHoldTheirListUntilReleased) {
    load("[1]\nInitAction=waitfind waitAllChecked waitMissionAccept\n");
    guide->setCurStep(1);
    guide->explainWithStep();
    guide->newStepInit();
    std::vector<H::StepAction> list = guide->getStepActions(H::StepList::init);
    EXPECT_FALSE(guide->tryDoActions(list, false));
    EXPECT_EQ(list.size(), 3u);

    // The auto-run's arrival releases the "waitfind" of the running list; no toggle button is unchecked.
    EXPECT_TRUE(guide->autoRunFinishCallback(0));
    list = guide->getStepActions(H::StepList::init);
    EXPECT_FALSE(guide->tryDoActions(list, false));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front().type, H::kActionWaitMissionAccept);
}

TEST_F(NewPlayerHelperScript, AStepWithoutActionsPassesInFourFrames) {
    load("[1]\nNote=nothing to do\n[2]\nInitAction=return\n");
    guide->setCurStep(1);
    guide->explainWithStep();

    const H::tStepWatiState states[] = {H::normal, H::touch, H::ended};
    for (const H::tStepWatiState state : states) {
        guide->stepFrame();
        EXPECT_EQ(guide->getWaitState(), state);
        EXPECT_EQ(guide->getCurStep(), 1);
    }
    guide->stepFrame();
    EXPECT_EQ(guide->getWaitState(), H::idle);
    EXPECT_EQ(guide->getCurStep(), 2);
    EXPECT_TRUE(guide->isStepParsed());

    // The next step starts on the next frame and holds at its "return".
    for (int frame = 0; frame < 3; ++frame) {
        guide->stepFrame();
        EXPECT_EQ(guide->getWaitState(), H::init);
    }
    EXPECT_FALSE(guide->isStepParsed());
    EXPECT_FALSE(guide->isStartWithFork());
}

TEST_F(NewPlayerHelperScript, TheForkListRunsInEveryWaitStateAndMayReplaceTheStep) {
    load("[1]\nNormalAction=return\nForkAction=sleep:3 goto:2\n"
         "[2]\nInitAction=sleep:2 goto:3\n"
         "[3]\nInitAction=return\n");
    guide->setCurStep(1);
    guide->explainWithStep();

    guide->stepFrame();
    guide->stepFrame();
    EXPECT_EQ(guide->getWaitState(), H::normal);
    EXPECT_EQ(guide->getCurStep(), 1);
    // The Fork's "goto" replaces the step while the Normal list waits at its "return".
    guide->stepFrame();
    EXPECT_EQ(guide->getCurStep(), 2);
    EXPECT_EQ(guide->getPreStep(), 1);
    EXPECT_TRUE(guide->isStartWithFork());
    // The script asks with "startWithFork"; the "nif" leaves the step alone while it does not hold.
    H::StepAction fromFork;
    guide->explainAction("nif:startWithFork,exit", fromFork);
    bool decided = false;
    EXPECT_FALSE(guide->actionWithIfDo(fromFork, decided));

    guide->stepFrame();
    EXPECT_EQ(guide->getWaitState(), H::init);
    EXPECT_TRUE(guide->isStartWithFork());
    EXPECT_THAT(types(H::StepList::init), ElementsAre(H::kActionSleep, H::kActionGoto));

    // A step that the Init list's own "goto" enters was not entered from the Fork list.
    guide->stepFrame();
    EXPECT_EQ(guide->getCurStep(), 3);
    EXPECT_FALSE(guide->isStartWithFork());
    EXPECT_TRUE(guide->actionWithIfDo(fromFork, decided));
}

TEST_F(NewPlayerHelperScript, TheForkListDecidesItsIfWhileAPendingActionRuns) {
    load("[1]\nInitAction=if:allChecked,sleep:5 return\nForkAction=if:allChecked,goto:2\n"
         "[2]\nInitAction=return\n");
    guide->setCurStep(1);
    guide->explainWithStep();

    // The Init list's "if" sets up its sleep; the Fork's "if" holds in the same pass and its "goto" takes
    // the pending place, without losing the list to return to.
    guide->stepFrame();
    EXPECT_EQ(guide->getWaitState(), H::pending);
    EXPECT_EQ(guide->getPreWaitState(), H::init);
    EXPECT_EQ(guide->getPendingAction().type, H::kActionGoto);
    guide->stepFrame();
    EXPECT_EQ(guide->getCurStep(), 2);
}

TEST_F(NewPlayerHelperScript, AForkActionThatCompletesMarksTheCurrentTryActionDone) {
    load("[1]\nInitAction=waitfind\nForkAction=disable:autoParent waitfinish\n");
    guide->setCurStep(1);
    guide->explainWithStep();
    guide->stepFrame();
    EXPECT_FALSE(guide->isAutoParent());
    // The Fork list's actions never become the current try action, but one that completes marks it.
    EXPECT_EQ(guide->getCurTryAction().type, H::kActionWaitFind);
    EXPECT_TRUE(guide->getCurTryAction().done);
    // A pass in which the Fork list only waits leaves the copy of the waiting action as it is.
    guide->stepFrame();
    EXPECT_FALSE(guide->getCurTryAction().done);
}

TEST_F(NewPlayerHelperScript, AnIfThatHoldsWhileAPendingActionRunsTakesItsPlaceAndTheListGoesOnAfterIt) {
    struct Case {
        const char* script;
        const char* what;
    };
    const Case cases[] = {
        {"[1]\nInitAction=if:allChecked,sleep:3 disable:autoParent\nForkAction=if:allChecked,force\n",
         "an if of the Fork list"},
        {"[Alias]\ninner=if:allChecked,force\n[1]\nInitAction=if:allChecked,@inner@ disable:autoParent\n",
         "an if as the pending action"},
    };
    for (const Case& c : cases) {
        guide = engine::makeRef<H>();
        load(c.script);
        guide->setCurStep(1);
        guide->explainWithStep();
        for (int frame = 0; frame < 4; ++frame) {
            guide->stepFrame();
        }
        // The inner action ran, and the Init list went on with what followed its "if".
        EXPECT_TRUE(guide->isForced()) << c.what;
        EXPECT_FALSE(guide->isAutoParent()) << c.what;
        EXPECT_THAT(types(H::StepList::init), IsEmpty()) << c.what;
        EXPECT_NE(guide->getWaitState(), H::pending) << c.what;
        guide->actionWithForce(false);
    }
}

TEST_F(NewPlayerHelperScript, AStepWaitsForItsNodesBeforeItsEndedList) {
    load("[1]\nEndedAction=sleep:2\n[2]\nInitAction=return\n");
    guide->setCurStep(1);
    guide->explainWithStep();
    const auto target = engine::makeRef<engine::Node>();
    guide->addCurStepNode(target.get(), true);

    for (int frame = 0; frame < 5; ++frame) {
        guide->stepFrame();
    }
    EXPECT_EQ(guide->getWaitState(), H::touch);

    // What a touch on the target does; the step ends on the next frame and runs its Ended list.
    EXPECT_TRUE(guide->removeCurStepNode(target.get()));
    guide->stepFrame();
    EXPECT_EQ(guide->getWaitState(), H::ended);
    guide->stepFrame();
    EXPECT_EQ(guide->getCurStep(), 1);
    guide->stepFrame();
    EXPECT_EQ(guide->getCurStep(), 2);
}

TEST_F(NewPlayerHelperScript, AnIfOnThePreviousStepRunsItsActionOnlyAfterThatStep) {
    const std::string script = "[3]\nInitAction=goto:5\n"
                               "[4]\nNote=nothing to do\n"
                               "[5]\nInitAction=if:preStep{3},goto:7 disable:autoParent return\n"
                               "[7]\nInitAction=return\n";
    // Entered by the "goto" from step 3: the "if" leaves its list, and its pending "goto" jumps on.
    load(script);
    guide->setCurStep(3);
    guide->explainWithStep();
    guide->stepFrame();
    guide->stepFrame();
    EXPECT_EQ(guide->getWaitState(), H::pending);
    EXPECT_EQ(guide->getPendingAction().type, H::kActionGoto);
    EXPECT_THAT(types(H::StepList::init), ElementsAre(H::kActionDisable, H::kActionReturn));
    guide->stepFrame();
    guide->stepFrame();
    EXPECT_EQ(guide->getCurStep(), 7);
    EXPECT_TRUE(guide->isAutoParent());

    // Reached by the advance from step 4: the "if" completes and the list goes on.
    guide = engine::makeRef<H>();
    load(script);
    guide->setCurStep(4);
    guide->explainWithStep();
    for (int frame = 0; frame < 6; ++frame) {
        guide->stepFrame();
    }
    EXPECT_EQ(guide->getCurStep(), 5);
    EXPECT_EQ(guide->getWaitState(), H::init);
    EXPECT_FALSE(guide->isAutoParent());
}

TEST_F(NewPlayerHelperScript, DecidesTheConditionsOfIfAndNif) {
    VipState::setCurVIPLevel(3);
    struct Case {
        const char* action;
        bool holds;
        bool decided;
    };
    const Case cases[] = {
        {"if:vip|>|2,exit", true, true},
        {"if:vip|<|3,exit", false, true},
        {"if:vip|=|3,exit", true, true},
        {"if:vip|>|3,exit", false, true},
        {"if:vip|=,exit", false, true},
        {"if:vip|=|x,exit", false, true},
        {"if:allChecked,exit", true, true},
        {"if:startWithFork,exit", false, true},
        {"if:preStep{0},exit", true, true},
        {"if:unknown,exit", false, true},
        {"nif:unknown,exit", true, true},
        // Screens that are not open.
        {"if:hasCrop{t2},exit", false, true},
        {"if:shoppingCD,exit", false, true},
        {"nif:mountsNum{2},exit", true, false},
        {"if:noCanAccept{daily},exit", false, true},
    };
    for (const Case& c : cases) {
        guide = engine::makeRef<H>();
        H::StepAction action;
        guide->explainAction(c.action, action);
        bool decided = true;
        EXPECT_EQ(guide->actionWithIfDo(action, decided), c.holds) << c.action;
        EXPECT_EQ(decided, c.decided) << c.action;
        const bool pends = c.holds && c.decided;
        EXPECT_EQ(guide->getWaitState(), pends ? H::pending : H::idle) << c.action;
        EXPECT_EQ(guide->getPendingAction().type, pends ? H::kActionExit : H::kActionNone) << c.action;
    }
    VipState::setCurVIPLevel(0);
}

// A tablet's window is the design area of 1024 x 768, whatever the pixels of the display that shows it.
TEST_F(NewPlayerHelperScript, IsPadTellsTheTabletByItsWindow) {
    engine::Director& director = engine::Director::instance();
    for (const auto& [window, pad] :
         {std::pair{engine::Size{1024, 768}, true}, {engine::Size{800, 480}, false}}) {
        director.setDesignSize(window);
        guide = engine::makeRef<H>();
        H::StepAction action;
        guide->explainAction("if:isPad,exit", action);
        bool decided = false;
        EXPECT_EQ(guide->actionWithIfDo(action, decided), pad) << window.width;
        EXPECT_TRUE(decided);
    }
    director.reset();
}

TEST_F(NewPlayerHelperScript, AnUndecidedIfHoldsItsListAndOneWithoutActionPendsNothing) {
    load("[1]\nInitAction=nif:mountsNum{2},exit disable:autoParent\n"
         "NormalAction=if:allChecked disable:holdCreate\n"
         "FailAction=nif:allChecked disable:holdCreate\n");
    guide->setCurStep(1);
    guide->explainWithStep();
    guide->newStepInit();
    std::vector<H::StepAction> init = guide->getStepActions(H::StepList::init);
    for (int pass = 0; pass < 3; ++pass) {
        EXPECT_FALSE(guide->tryDoActions(init, false));
    }
    EXPECT_EQ(init.size(), 2u);
    EXPECT_TRUE(guide->isAutoParent());

    // Without an action text a true condition holds the list for a pending action that does nothing.
    std::vector<H::StepAction> normal = guide->getStepActions(H::StepList::normal);
    EXPECT_FALSE(guide->tryDoActions(normal, false));
    ASSERT_EQ(normal.size(), 1u);
    EXPECT_TRUE(guide->isHoldCreate());
    EXPECT_EQ(guide->getWaitState(), H::pending);
    EXPECT_EQ(guide->getPreWaitState(), H::init);
    EXPECT_EQ(guide->getPendingAction().type, H::kActionNone);
    // A false one completes the "if", and the list goes on.
    std::vector<H::StepAction> fail = guide->getStepActions(H::StepList::fail);
    EXPECT_TRUE(guide->tryDoActions(fail, false));
    EXPECT_FALSE(guide->isHoldCreate());
}

TEST_F(NewPlayerHelperScript, ATouchOnAStepNodeRunsTheTouchListAndEndsTheStep) {
    load("[1]\nTouchAction=disable:autoParent\nEndedAction=return\n");
    guide->setCurStep(1);
    guide->explainWithStep();
    const auto target = engine::makeRef<engine::Node>();
    const auto other = engine::makeRef<engine::Node>();
    guide->addCurStepNode(target.get(), true);
    for (int frame = 0; frame < 3; ++frame) {
        guide->stepFrame();
    }
    ASSERT_EQ(guide->getWaitState(), H::touch);

    EXPECT_FALSE(guide->touchingOk(other.get(), nullptr));
    EXPECT_TRUE(guide->isAutoParent());
    EXPECT_TRUE(guide->touchingOk(target.get(), nullptr));
    EXPECT_FALSE(guide->isAutoParent());
    EXPECT_THAT(guide->getCurStepNodes(), IsEmpty());
    guide->stepFrame();
    EXPECT_EQ(guide->getWaitState(), H::ended);
}

TEST_F(NewPlayerHelperScript, TheNoteMaskTouchRunsTheTouchList) {
    load("[1]\nTouchAction=disable:autoParent\n");
    guide->setCurStep(1);
    guide->explainWithStep();
    for (int frame = 0; frame < 3; ++frame) {
        guide->stepFrame();
    }
    // Without a touch the Touch list waits.
    EXPECT_EQ(guide->getWaitState(), H::touch);
    EXPECT_TRUE(guide->isAutoParent());

    auto other = engine::makeRef<ui::Action>("other");
    other->setActionData(16);
    ui::ActionEvent ignored(nullptr, other.get());
    guide->itemAction(nullptr, &ignored);
    guide->stepFrame();
    EXPECT_TRUE(guide->isAutoParent());

    auto mask = engine::makeRef<ui::Action>("mask");
    mask->setActionData(H::kNoteMaskTag);
    ui::ActionEvent touch(nullptr, mask.get());
    guide->itemAction(nullptr, &touch);
    guide->stepFrame();
    EXPECT_FALSE(guide->isAutoParent());
    EXPECT_EQ(guide->getWaitState(), H::ended);
}

TEST_F(NewPlayerHelperScript, AFailedAcceptOfTheGuidesMissionReturnsToTheInitList) {
    load("[1]\nEndedAction=waitMissionAccept\n");
    guide->setMissionId(7);
    guide->setCurStep(1);
    guide->explainWithStep();
    for (int frame = 0; frame < 5; ++frame) {
        guide->stepFrame();
    }
    ASSERT_EQ(guide->getWaitState(), H::ended);
    ASSERT_EQ(guide->getCurTryAction().type, H::kActionWaitMissionAccept);

    guide->failToAcceptMission(8);
    EXPECT_EQ(guide->getWaitState(), H::ended);
    guide->failToAcceptMission(7);
    EXPECT_EQ(guide->getWaitState(), H::init);
    EXPECT_EQ(guide->getCurTryAction().type, H::kActionReleased);
}

/// A guide over layouts that the test writes, hearing them as the running guide does.
class GuideOnLayouts : public test::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        pack("a.gui.xml", root(component("Button", "ok") + component("Button", "other", 100)));
    }

    void TearDown() override {
        guide = nullptr;
        ScreenFixture::TearDown();
    }

    void start(std::string_view script) {
        guide = engine::makeRef<H>();
        loadScript(*guide, script);
        decoder().addGlobalListener(guide.get());
        guide->setCurStep(1);
        guide->explainWithStep();
    }

    std::vector<int> types(H::StepList list) const { return typesOf(*guide, list); }
    engine::Node* stepNode() const {
        return guide->getCurStepNodes().size() == 1 ? guide->getCurStepNodes()[0].get() : nullptr;
    }

    engine::Ref<H> guide;
};

TEST_F(GuideOnLayouts,
       WhileCreatesWaitForANewLayoutEachNewSurfaceRunsTheCreateAndATouchOnItsTargetEndsTheStep) {
    start("[1]\nInitAction=enable:createMustNewSurface create:a.gui.xml,ok,null\n"
          "ForkAction=disable:autoParent\n"
          "[2]\nInitAction=return\n");
    guide->stepFrame();
    // No pass runs the create: the Init list holds at it.
    EXPECT_THAT(types(H::StepList::init), ElementsAre(H::kActionCreate));
    EXPECT_EQ(guide->getWaitState(), H::init);

    // The Fork list's action that completed in that pass marked the create done: a layout that opens now
    // does not run it.
    openFile("a.gui.xml");
    EXPECT_THAT(guide->getCurStepNodes(), IsEmpty());

    // The next pass takes the create afresh, and the next layout runs it on the newest surface.
    guide->stepFrame();
    ui::UESurfaceNode* second = openFile("a.gui.xml");
    ASSERT_TRUE(stepNode());
    EXPECT_EQ(stepNode(), second->findUENode("ok"));
    guide->stepFrame();
    EXPECT_THAT(types(H::StepList::init), ElementsAre(H::kActionCreate));
    EXPECT_EQ(guide->getWaitState(), H::init);

    // A touch on the target ends the step all the same.
    press(second->findUENode("ok"));
    EXPECT_EQ(guide->getWaitState(), H::ended);
    guide->stepFrame();
    EXPECT_EQ(guide->getCurStep(), 2);
}

TEST_F(GuideOnLayouts, AStepCutShortLeavesTheNextStepNoneOfItsTouchItsDataWaitOrItsPointer) {
    openFile("a.gui.xml");
    start("[1]\nInitAction=create:a.gui.xml,ok,null waitDataSuccess:0x2703\nForkAction=sleep:3 goto:2\n"
          "[2]\nInitAction=waitDataSuccess:0x2704\nForkAction=sleep:3 goto:3\n"
          "[3]\nTouchAction=disable:autoParent\n");
    guide->stepFrame();
    ASSERT_EQ(guide->getLastCreateAction().type, H::kActionCreate);
    ASSERT_THAT(guide->getWaitDataTypes(), ElementsAre(0x2703u));
    // A touch on the note's mask while the step still waits in its Init list.
    auto mask = engine::makeRef<ui::Action>("mask");
    mask->setActionData(H::kNoteMaskTag);
    ui::ActionEvent touch(nullptr, mask.get());
    guide->itemAction(nullptr, &touch);

    // The Fork's "goto" cuts the step short: the next one awaits its own message and points at nothing yet.
    guide->stepFrame();
    guide->stepFrame();
    ASSERT_EQ(guide->getCurStep(), 2);
    guide->stepFrame();
    EXPECT_THAT(guide->getWaitDataTypes(), ElementsAre(0x2704u));
    EXPECT_EQ(guide->getLastCreateAction().type, H::kActionNone);

    // Nor is the touch of the first step that of a later one.
    guide->stepFrame();
    guide->stepFrame();
    ASSERT_EQ(guide->getCurStep(), 3);
    for (int frame = 0; frame < 4; ++frame) {
        guide->stepFrame();
    }
    EXPECT_EQ(guide->getWaitState(), H::touch);
    EXPECT_TRUE(guide->isAutoParent());
}

TEST_F(GuideOnLayouts, OnlyAStepEndedWithoutItsEffectsHandsItsPointerToTheNext) {
    struct Case {
        const char* end;
        H::tStepActionType kept;
        bool boxErased;
        const char* pointer;
    };
    // Kept, the create points again in the next step, but without its bubble.
    const Case cases[] = {
        {"destroyWithoutEffect", H::kActionCreate, true, "null"},
        {"destroy", H::kActionNone, false, "text=Tap"},
    };
    ui::UESurfaceNode* surface = openFile("a.gui.xml");
    for (const Case& c : cases) {
        start(std::string("[1]\nInitAction=create:a.gui.xml,ok,text=Tap ") + c.end +
              "\n[2]\nInitAction=return\n");
        // The create finds its target and the step ends in one pass; the next step starts on the next frame.
        guide->stepFrame();
        guide->stepFrame();
        ASSERT_EQ(guide->getCurStep(), 2) << c.end;
        const H::StepAction& last = guide->getLastCreateAction();
        EXPECT_EQ(last.type, c.kept) << c.end;
        EXPECT_EQ(last.boxErased, c.boxErased) << c.end;
        EXPECT_THAT(last.params, ElementsAre("a.gui.xml", "ok", c.pointer)) << c.end;
    }
    close(surface);
}

TEST_F(GuideOnLayouts, TargetsThatLeftTheSceneAfterATouchBesideThemTurnTheStepToItsFailList) {
    struct Case {
        const char* script;
        int16_t step;
        H::tStepWatiState state;
        std::vector<int> init;
    };
    const Case cases[] = {
        // The step points at its target again.
        {"[1]\nInitAction=create:a.gui.xml,ok,null\nFailAction=disable:autoParent\n",
         1,
         H::init,
         {H::kActionCreate}},
        {"[1]\nInitAction=disable:holdCreate create:a.gui.xml,ok,null\nFailAction=disable:autoParent\n"
         "[2]\nInitAction=return\n",
         2,
         H::idle,
         {H::kActionReturn}},
    };
    for (const Case& c : cases) {
        ui::UESurfaceNode* surface = openFile("a.gui.xml");
        start(c.script);
        guide->stepFrame();
        guide->stepFrame();
        ASSERT_EQ(guide->getWaitState(), H::touch) << c.script;
        ASSERT_EQ(stepNode(), surface->findUENode("ok")) << c.script;

        // A touch beside the target is seen while its screen stays.
        press(surface->findUENode("other"));
        guide->stepFrame();
        EXPECT_EQ(guide->getWaitState(), H::touch) << c.script;
        EXPECT_TRUE(stepNode()) << c.script;

        // The next touch-up finds that it left with its screen.
        close(surface);
        tap({400, 400});
        guide->stepFrame();
        EXPECT_THAT(guide->getCurStepNodes(), IsEmpty()) << c.script;
        EXPECT_EQ(guide->getWaitState(), H::touch) << c.script;
        guide->stepFrame();
        EXPECT_FALSE(guide->isAutoParent()) << c.script;
        EXPECT_EQ(guide->getCurStep(), c.step) << c.script;
        EXPECT_EQ(guide->getWaitState(), c.state) << c.script;
        EXPECT_EQ(types(H::StepList::init), c.init) << c.script;
        if (c.state == H::init) {
            // The create put back finds the target of the screen that opens again.
            ui::UESurfaceNode* again = openFile("a.gui.xml");
            guide->stepFrame();
            EXPECT_EQ(stepNode(), again->findUENode("ok"));
            close(again);
        }
    }
}

TEST_F(GuideOnLayouts, ATouchOnTheLastTargetOnTheScreenEndsTheStepWhoseOtherTargetLeft) {
    pack("b.gui.xml", root(component("Button", "elsewhere", 200)));
    ui::UESurfaceNode* other = openFile("b.gui.xml");
    ui::UESurfaceNode* surface = openFile("a.gui.xml");
    start("[1]\nInitAction=create:b.gui.xml,elsewhere,null create:a.gui.xml,ok,null\n"
          "[2]\nInitAction=return\n");
    guide->stepFrame();
    guide->stepFrame();
    ASSERT_EQ(guide->getWaitState(), H::touch);
    ASSERT_EQ(guide->getCurStepNodes().size(), 2u);

    close(other);
    press(surface->findUENode("ok"));
    EXPECT_THAT(guide->getCurStepNodes(), IsEmpty());
    EXPECT_EQ(guide->getWaitState(), H::ended);
    guide->stepFrame();
    EXPECT_EQ(guide->getCurStep(), 2);
    close(surface);
}

TEST_F(GuideOnLayouts, ATouchBesideTheTargetThatTheStepDoesNotWatchLeavesItWaiting) {
    pack("b.gui.xml", root(component("Button", "elsewhere", 200)));
    struct Case {
        const char* script;
        const char* touchedLayout;
        const char* touched;
    };
    // Forced, a touch beside the target is forgotten; a touch on another layout than the one pointed at is
    // never looked at.
    const Case cases[] = {
        {"[1]\nInitAction=force create:a.gui.xml,ok,null\nFailAction=disable:autoParent\n", "a.gui.xml",
         "other"},
        {"[1]\nInitAction=create:a.gui.xml,ok,null\nFailAction=disable:autoParent\n", "b.gui.xml",
         "elsewhere"},
    };
    for (const Case& c : cases) {
        ui::UESurfaceNode* surface = openFile("a.gui.xml");
        ui::UESurfaceNode* touchedSurface =
            std::string_view(c.touchedLayout) == "a.gui.xml" ? surface : openFile(c.touchedLayout);
        start(c.script);
        guide->stepFrame();
        guide->stepFrame();
        ASSERT_EQ(guide->getWaitState(), H::touch) << c.script;
        ASSERT_EQ(stepNode(), surface->findUENode("ok")) << c.script;

        // Not kept as seen, the touch does not make the touch-up after the target's screen closed turn the
        // step to its Fail list.
        press(touchedSurface->findUENode(c.touched));
        guide->stepFrame();
        close(surface);
        tap({400, 400});
        guide->stepFrame();
        guide->stepFrame();
        EXPECT_EQ(guide->getWaitState(), H::touch) << c.script;
        EXPECT_TRUE(guide->isAutoParent()) << c.script;
        guide->actionWithForce(false);
        if (touchedSurface != surface)
            close(touchedSurface);
    }
}

} // namespace
} // namespace quivane
