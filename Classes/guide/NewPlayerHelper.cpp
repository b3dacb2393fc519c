/*
 * Runs a guide written as an ini script, in which a section such as "{7}" is one step with six
 * lists of actions. Each frame, stepFrame starts a freshly parsed step and then works on the list
 * of the current wait state, going init, normal, touch, ended, with fail and pending as side
 * branches and the Fork list tried beside them. Events of the game do not run the lists: the
 * translateWait methods change the type of a waiting action, and a later pass completes it. Since
 * an action can replace the lists it came from, code that runs one compares `listGeneration_`
 * before and after. A step moves on once its targets in `curStepNodes_` are gone.
 */
#include "Classes/guide/NewPlayerHelper.h"

#include "Classes/app/CloseChild.h"
#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/avatar/mount/CMountsUI.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/TouchTaskTeam.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/item/Pack.h"
#include "Classes/item/PropItemDetailInfoReponse.h"
#include "Classes/item/PropItemDisplay.h"
#include "Classes/item/bag/Packsack.h"
#include "Classes/item/bag/RoleBag.h"
#include "Classes/manor/ManorUI.h"
#include "Classes/manor/game/ManorGame.h"
#include "Classes/net/NetPackage.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/quest/TaskListNotifify.h"
#include "Classes/quest/TaskListNotifyMission.h"
#include "Classes/quest/daily/DailyTaskUI.h"
#include "Classes/quest/detail/MissionDetailPop.h"
#include "Classes/reward/vip/VipState.h"
#include "Classes/shop/caravan/RunBusiness.h"
#include "Classes/social/mail/MailListUI.h"
#include "Classes/social/mail/MailMenuUI.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/scene/Director.h"
#include "quivanelab/core/Strings.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quivane {

namespace {

constexpr std::string_view kMissionPopUpLayout = "renwu/ui_renwu_tanchu.gui.xml";
// Stands in a layout wait for the names already seen, so that the rewritten parameter keeps its
// "a|b" form. releaseHead drops it before it asks whether names are left.
constexpr std::string_view kNoLayout = "null";
constexpr std::string_view kAliasSection = "Alias";
constexpr char kAliasMark = '@';

struct Keyword {
    std::string_view name;
    NewPlayerHelper::tStepActionType type;
};

using H = NewPlayerHelper;
// A script has to use these exact spellings, since the match is by whole word and case. The types
// kActionReleased and kActionDataFailed have no keyword: the code sets them on a wait when its
// event arrives or fails.
constexpr std::array kKeywords{
    Keyword{"destroy", H::kActionDestroy},
    Keyword{"force", H::kActionForce},
    Keyword{"unforce", H::kActionUnforce},
    Keyword{"create", H::kActionCreate},
    Keyword{"cleanEffect", H::kActionCleanEffect},
    Keyword{"destroyWithoutEffect", H::kActionDestroyWithoutEffect},
    Keyword{"darken", H::kActionDarken},
    Keyword{"undarken", H::kActionUndarken},
    Keyword{"unvisibleTasklist", H::kActionUnvisibleTasklist},
    Keyword{"visibleTasklist", H::kActionVisibleTasklist},
    Keyword{"autorun", H::kActionAutorun},
    Keyword{"waitfind", H::kActionWaitFind},
    Keyword{"waitMissionChange", H::kActionWaitMissionChange},
    Keyword{"waitSoulSkillIn", H::kActionWaitSoulSkillIn},
    Keyword{"waitCloseGui", H::kActionWaitCloseGui},
    Keyword{"waitCreateGui", H::kActionWaitCreateGui},
    Keyword{"waitProgamNext", H::kActionWaitProgamNext},
    Keyword{"waitDataSuccess", H::kActionWaitDataSuccess},
    Keyword{"waitfinish", H::kActionWaitFinish},
    Keyword{"waitAllChecked", H::kActionWaitAllChecked},
    Keyword{"waitMissionAccept", H::kActionWaitMissionAccept},
    Keyword{"autoCamera", H::kActionAutoCamera},
    Keyword{"sleep", H::kActionSleep},
    Keyword{"improvePriority", H::kActionImprovePriority},
    Keyword{"staticCamera", H::kActionStaticCamera},
    Keyword{"selectMail", H::kActionSelectMail},
    Keyword{"goto", H::kActionGoto},
    Keyword{"if", H::kActionIf},
    Keyword{"nif", H::kActionNif},
    Keyword{"exit", H::kActionExit},
    Keyword{"enable", H::kActionEnable},
    Keyword{"disable", H::kActionDisable},
    Keyword{"cleanArrowAndTextBox", H::kActionCleanArrowAndTextBox},
    Keyword{"return", H::kActionReturn},
    Keyword{"setViewPort", H::kActionSetViewPort},
    Keyword{"exitTime", H::kActionExitTime},
};

// The keys of a step's lists, in the order of `NewPlayerHelper::StepList`.
constexpr std::array<const char*, NewPlayerHelper::kStepListCount> kListKeys{
    "InitAction", "NormalAction", "TouchAction", "EndedAction", "FailAction", "ForkAction"};

} // namespace

// Static, as is the flag below, so the value belongs to no single guide object.
int16_t NewPlayerHelper::exitTime_ = 300;
bool NewPlayerHelper::taskListHidden_ = false;

NewPlayerHelper::NewPlayerHelper()
    : qv::UICompoment(static_cast<uint16_t>(kDefaultViewWidth), static_cast<uint16_t>(kDefaultViewHeight)) {}

NewPlayerHelper::~NewPlayerHelper() {
    onGuideDestroyed();
}

std::string NewPlayerHelper::scriptFolder() {
    return ThirdSdkMgr::isAppStoreVersion() ? "new_player_app/" : "new_player/";
}

bool NewPlayerHelper::loadScript(std::string_view fileName) {
    // The file is read into a local first, so a failed load leaves the script in use untouched.
    qv::IniSimpleToolA script;
    if (script.LoadFile(scriptFolder() + std::string(fileName)) != qv::IniDocument::kOk) {
        return false;
    }
    takeScript(std::move(script));
    return true;
}

void NewPlayerHelper::takeScript(qv::IniSimpleToolA script) {
    script_ = std::move(script);
}

NewPlayerHelper::tStepActionType NewPlayerHelper::actionTypeOfKeyword(std::string_view keyword) {
    for (const Keyword& entry : kKeywords) {
        if (entry.name == keyword) {
            return entry.type;
        }
    }
    // An unknown word is no error: tryDoAction completes this type at once and the list goes on
    // behind it.
    return kActionNone;
}

// Reads the section of `curStep_` into the six lists, so step 7 comes from "{7}". A number without
// a section closes the guide, which is also how a script ends after its last step.
void NewPlayerHelper::explainWithStep() {
    sectionName_ = qv::stringFormat("{%0d}", curStep_);
    if (!script_.hasSection(sectionName_)) {
        setClose(true);
        return;
    }
    // Marks the step as read but not started. The next beginStepFrame sees the flag and calls
    // newStepInit, and until then the old wait state stands.
    stepParsed_ = true;
    ++listGeneration_;
    for (size_t i = 0; i < kListKeys.size(); ++i) {
        const std::string key = kListKeys[i];
        // A long list may go on under numbered keys: "InitAction", then "InitAction_1",
        // "InitAction_2" and so on, all appended to one list. The first missing number ends it,
        // and without the plain key the numbered ones are not read.
        if (explainActions(key, lists_[i], true)) {
            for (int n = 1; explainActions(key + "_" + std::to_string(n), lists_[i], false); ++n) {
            }
        }
    }
    // The flag is raised while the step is read, before the action itself has its turn in the
    // list.
    for (const StepAction& action : stepList(StepList::init)) {
        if (action.type == kActionUnvisibleTasklist) {
            taskListHidden_ = true;
        }
    }
    resetDrawPixel();
}

bool NewPlayerHelper::explainActions(const std::string& key, std::vector<StepAction>& list, bool clearFirst) {
    if (clearFirst) {
        // Cleared before the key is looked up, so a list that this step does not have ends up
        // empty instead of keeping the actions of the step before.
        list.clear();
    }
    const char* value = script_.GetValue(sectionName_, key);
    if (!value) {
        return false;
    }
    // Spaces separate the actions, so the text of one action cannot contain any.
    for (const std::string& text : qv::stringSplit(value, " ")) {
        StepAction action;
        explainAction(text, action);
        list.push_back(std::move(action));
    }
    return true;
}

// Splits at the first colon only, so parameters can hold colons of their own.
// "if:preStep{3},goto:5" becomes an "if" with the parameters "preStep{3}" and "goto:5", and
// actionWithIfDo later parses the second one here as an action.
bool NewPlayerHelper::explainAction(std::string_view text, StepAction& action) const {
    // Whether the action was put back or counts as done is its holder's business, not the text's.
    action.type = kActionNone;
    action.params.clear();
    const size_t colon = text.find(':');
    action.type = actionTypeOfKeyword(text.substr(0, colon));
    if (action.type != kActionNone) {
        // Without a colon the keyword serves as its own first parameter: "exit" gets the list
        // {"exit"}. A bare keyword therefore does not show as an empty parameter list.
        const std::string_view paramText = colon == std::string_view::npos ? text : text.substr(colon + 1);
        for (const std::string& param : qv::stringSplit(paramText, ",")) {
            // Aliases are replaced after the split at commas, so commas inside an alias value do
            // not make further parameters. That lets an "if" carry an action such as
            // "autorun:1,2,3" through an alias, while written out it would be cut after
            // "autorun:1".
            action.params.push_back(substituteAliases(param));
        }
    }
    action.boxErased = false;
    action.step = curStep_;
    return true;
}

std::vector<std::string> NewPlayerHelper::getParamContent(std::string_view text) {
    return qv::stringSplit(text, "|");
}

std::string NewPlayerHelper::substituteAliases(std::string_view text) const {
    std::string result(text);
    // Each round replaces the marked names of the whole text once. If a stands for "x@b@", then
    // "@a@" becomes "x@b@" in the first round and b is looked up in the second. The limit on
    // rounds ends the loop for an alias that leads back to itself.
    for (int round = 0; round < kMaxAliasRounds && result.find(kAliasMark) != std::string::npos; ++round) {
        std::string next;
        size_t from = 0;
        for (size_t open = result.find(kAliasMark); open != std::string::npos;
             open = result.find(kAliasMark, from)) {
            next.append(result, from, open - from);
            const size_t close = result.find(kAliasMark, open + 1);
            // An opening mark without a partner takes the rest of the text as the name.
            const size_t end = close == std::string::npos ? result.size() : close;
            const std::string name = result.substr(open + 1, end - open - 1);
            const char* value = script_.GetValue(std::string(kAliasSection), name);
            // An unknown name stays in the text without its marks, so "@abc@" becomes "abc".
            next += value ? value : name;
            from = close == std::string::npos ? result.size() : close + 1;
        }
        next.append(result, from);
        result = std::move(next);
    }
    return result;
}

// Clears what belongs to one step. It runs once for each parsed step, at the start of a pass, and
// not at the moment when the previous step is torn down.
void NewPlayerHelper::newStepInit() {
    forgetTargetSprite();
    stepEnded_ = false;
    stepParsed_ = false;
    targetLost_ = false;
    touchSeen_ = false;
    touched_ = false;
    // The previous wait state stays as it was.
    waitState_ = init;
    curTagString_.clear();
    waitDataTypes_.clear();
    // `keepLastCreate_` saves the remembered create over one change of step. It is reset below, so
    // the change after that forgets the create unless the flag is set again.
    if (!keepLastCreate_) {
        lastCreateAction_.type = kActionNone;
    }
    keepLastCreate_ = false;
    // A layout wait whose layouts all opened while the guide was between the steps.
    translateWaitToActionType(nullptr, kActionWaitCreateGui, kActionReleased);
}

// Refuses to move on while the step still has targets, which is why actionWithDestroy empties
// `curStepNodes_` first. `preStep_` is what the condition "preStep{n}" compares with, and
// `keepPrevious` leaves it as it was.
void NewPlayerHelper::tryToNextSetp(bool keepPrevious) {
    if (!curStepNodes_.empty()) {
        return;
    }
    if (!keepPrevious) {
        preStep_ = curStep_;
    }
    ++curStep_;
    explainWithStep();
}

// Tears the current step down and, with `advance`, reads the next one. The init, touch and fail
// lists are emptied, but normal, ended and fork stay, and the retry after a failed step relies on
// that. Callers that pass false for `advance` must choose the next list or step themselves.
void NewPlayerHelper::actionWithDestroy(bool clean, bool advance) {
    // Idle marks the gap between two steps. Layouts that open in it are struck from the new step's
    // wait by releaseHead, and newStepInit makes use of that when the step starts.
    setWaitState(idle);
    stepEnded_ = true;
    surfaceKind_ = 0;
    // Raised even when no new step is read, because the lists emptied below may include the one
    // that is being run.
    ++listGeneration_;
    stepList(StepList::init).clear();
    stepList(StepList::touch).clear();
    stepList(StepList::fail).clear();
    removeChildByTag(kNoteMaskChildTag, true);
    if (clean) {
        cleanEffect();
    }
    cleanArrowAndTextBox();
    // The step nodes lose their priority touch; their holes stay open until the mask is reset.
    engine::Director& director = engine::Director::instance();
    for (const engine::Ref<engine::Node>& node : curStepNodes_) {
        director.removePriorityTouchNode(node.get());
    }
    curStepNodes_.clear();
    guideBind_.clear();
    if (advance) {
        resetDrawPixel();
        if (dark_) {
            rebuildDarkTexture();
        }
        tryToNextSetp(false);
    }
}

// The target number is set before the teardown, which runs without advancing, so the usual step up
// by one is not added: "goto:12" reads "{12}". An empty parameter list gives -1.
void NewPlayerHelper::actionWithGoto(const StepAction& action) {
    preStep_ = curStep_;
    curStep_ = static_cast<int16_t>(action.params.empty() ? -1 : qv::stringToInt(action.params[0]));
    actionWithDestroy(false, false);
    if (dark_) {
        rebuildDarkTexture();
    }
    explainWithStep();
}

// One pass of the guide. A step that is replaced inside visitActions gets its start in the next
// pass, at the head of beginStepFrame.
void NewPlayerHelper::stepFrame() {
    beginStepFrame();
    visitActions();
}

void NewPlayerHelper::beginStepFrame() {
    if (stepParsed_) {
        newStepInit();
    }
    // Checked after newStepInit, which clears the flag, so a target lost in the old step does not
    // fail the new one.
    if (targetLost_) {
        targetLost_ = false;
        setWaitState(fail);
    }
}

// Works on the list of the current state and leaves the state once that list is empty. The switch
// is passed once per call, so an empty list still costs a pass of its own. The Fork list is tried
// afterwards, whatever the state.
void NewPlayerHelper::visitActions() {
    switch (waitState_) {
    case idle:
        break;
    case init:
        if (tryDoActions(stepList(StepList::init), false)) {
            setWaitState(normal);
        }
        break;
    case normal:
        if (tryDoActions(stepList(StepList::normal), false)) {
            setWaitState(touch);
        }
        break;
    case touch:
        visitTouchActions();
        break;
    case fail:
        if (tryDoActions(stepList(StepList::fail), false)) {
            // With "holdCreate" on, a failed step is tried again instead of skipped. The teardown
            // has just emptied the init list, so the remembered create becomes its first action.
            if (holdCreate_) {
                // The step points at its target again.
                actionWithDestroy(false, false);
                stepList(StepList::init).insert(stepList(StepList::init).begin(), lastCreateAction_);
                setWaitState(init);
            } else {
                actionWithDestroy(false, true);
            }
        }
        break;
    case ended:
        if (tryDoActions(stepList(StepList::ended), false)) {
            actionWithDestroy(true, true);
        }
        break;
    case pending: {
        curTryAction_ = pendingAction_;
        // Such a create waits for onCreateSurface, which runs it from `curTryAction_`, set just
        // above.
        if (createMustNewSurface_ && pendingAction_.type == kActionCreate) {
            break;
        }
        // The action runs on a copy: an "if" among it may put another action in its place.
        const uint32_t generation = listGeneration_;
        const uint32_t pendingGeneration = pendingGeneration_;
        bool keepOut = false;
        StepAction action = pendingAction_;
        const bool completed = tryDoAction(action, false, keepOut);
        // The guide goes back to its list only if the action finished and nothing took its place
        // meanwhile. For "if:inFB,sleep:3" in the init list, the "if" is removed, the sleep is
        // tried in three pending passes, and the third returns the state to init.
        if (completed && generation == listGeneration_ && pendingGeneration == pendingGeneration_ &&
            waitState_ == pending) {
            setWaitState(preWaitState_);
        }
        break;
    }
    }

    // Both flags together mean that a new step was read in this pass and has not started yet.
    if (stepEnded_ && stepParsed_) {
        // The step was replaced during this pass: the new one's Fork list waits for its start.
        enteredFromFork_ = false;
        return;
    }
    // A Fork action that replaces the step is what makes the condition "startWithFork" true in the
    // step that follows.
    tryDoActions(stepList(StepList::fork), true);
    if (stepEnded_ && stepParsed_) {
        enteredFromFork_ = true;
    }
}

void NewPlayerHelper::visitTouchActions() {
    engine::Director& director = engine::Director::instance();
    // A first release that misses the targets only sets `touchSeen_`. On a later one, targets that
    // have left the scene are dropped first, and if none remains the step goes to its fail list in
    // the next pass. A hit clears `touchSeen_` again in removeCurStepNode.
    if (!touched_ && director.isCurTouchUp() && (!touchSeen_ || !curStepNodes_.empty())) {
        if (touchSeen_ && !curStepNodes_.empty()) {
            dropStepNodesOutOfScene();
            if (curStepNodes_.empty()) {
                targetLost_ = true;
                return;
            }
        }
        if (touchUpCheck_) {
            touchSeen_ = true;
            if (removeCurStepNode(director.getLatestTouchUpNode())) {
                touched_ = true;
            }
        }
    }
    const uint32_t generation = listGeneration_;
    // `touched_` stays set until the step ends, so a Touch list held up by a wait is tried again
    // in the following passes.
    if (touched_) {
        tryDoActions(stepList(StepList::touch), false);
        if (generation != listGeneration_) {
            return;
        }
    }
    // Both must be empty: a step can still have targets to hit, or Touch actions to finish. A step
    // that has neither goes straight on to its Ended list.
    if (curStepNodes_.empty() && stepList(StepList::touch).empty()) {
        touched_ = false;
        setWaitState(ended);
    }
}

void NewPlayerHelper::dropStepNodesOutOfScene() {
    // The nodes are collected first because removeCurStepNode erases from `curStepNodes_`, which
    // would upset the loop over it. The references held there keep the collected pointers valid
    // until each is removed.
    std::vector<engine::Node*> gone;
    for (const engine::Ref<engine::Node>& node : curStepNodes_) {
        if (!node->isRunning()) {
            gone.push_back(node.get());
        }
    }
    for (engine::Node* node : gone) {
        removeCurStepNode(node);
    }
}

// Runs the actions from the front until one does not complete, and returns true when the list is
// empty. An action that waits keeps its place at the front and is tried again in the next pass.
bool NewPlayerHelper::tryDoActions(std::vector<StepAction>& list, bool fromFork) {
    while (!list.empty()) {
        bool keepOut = false;
        // `curTryAction_` follows the main lists. Fork actions run beside them and must not
        // replace the record of what the step itself is waiting for.
        if (!fromFork) {
            curTryAction_ = list.front();
        }
        if (createMustNewSurface_ && list.front().type == kActionCreate) {
            // While the option is on, a create runs only when a layout opens.
            return false;
        }
        // The action may replace the lists, this one included: it runs on a copy, and the list is left alone
        // when it is no longer the one the action came from. A wait released or failed meanwhile stays so.
        const uint32_t generation = listGeneration_;
        StepAction action = list.front();
        const bool completed = tryDoAction(action, fromFork, keepOut);
        if (generation != listGeneration_) {
            return false;
        }
        // `keepOut` removes an "if" whose action has become the pending one. The list still stops
        // here, so that this action runs before the ones behind it.
        if (completed || keepOut) {
            list.erase(list.begin());
        }
        if (!completed) {
            return false;
        }
    }
    return true;
}

// True means that the action is finished and may leave its list; false stops the list. Actions
// that tear down the step or close the guide return false, as there is nothing left for the caller
// to remove.
bool NewPlayerHelper::tryDoAction(StepAction& action, [[maybe_unused]] bool fromFork, bool& keepOut) {
    if (action.done) {
        return true;
    }
    bool completed = true;
    switch (action.type) {
    case kActionDestroy:
        actionWithDestroy(true, true);
        return false;
    case kActionDestroyWithoutEffect:
        keepLastCreate_ = true;
        actionWithDestroy(false, true);
        eraseLastCreateActionArrowTextBox();
        return false;
    case kActionGoto:
        actionWithGoto(action);
        return false;
    case kActionExit:
    case kActionDataFailed:
        setClose(true);
        return false;
    // Does not complete and keeps its place, so the actions behind it are not reached.
    case kActionReturn:
        return false;
    case kActionForce:
        actionWithForce(true);
        break;
    case kActionUnforce:
        actionWithForce(false);
        break;
    case kActionDarken:
        actionWithDark(true);
        break;
    case kActionUndarken:
        actionWithDark(false);
        break;
    case kActionCleanEffect:
        cleanEffect();
        break;
    case kActionCleanArrowAndTextBox:
        cleanArrowAndTextBox();
        break;
    case kActionCreate:
        // Until its target is there, the create keeps its list waiting.
        completed = actionWithCreate(action);
        break;
    case kActionUnvisibleTasklist:
        actionWithTaskList(false);
        break;
    case kActionVisibleTasklist:
        actionWithTaskList(true);
        break;
    case kActionAutorun:
        actionWithAutoRun(action);
        break;
    case kActionAutoCamera:
    case kActionStaticCamera:
        if (GameWorld* world = GameWorld::current()) {
            const bool follow = action.type == kActionAutoCamera;
            world->setAutoCamera(follow);
            // Remembers the world whose automatic camera was switched off, and is null again once
            // it is switched on.
            stillCamera_ = follow ? nullptr : world;
        }
        break;
    case kActionWaitFind:
    case kActionWaitMissionChange:
    case kActionWaitSoulSkillIn:
    case kActionWaitCloseGui:
    case kActionWaitCreateGui:
    case kActionWaitProgamNext:
    case kActionWaitFinish:
    case kActionWaitMissionAccept:
        // Released by the events of the game, which turn the action into a released one.
        completed = false;
        break;
    case kActionWaitDataSuccess:
        completed = actionWithWaitData(action);
        break;
    // No event releases this wait: the toggles are looked at anew in each pass.
    case kActionWaitAllChecked:
        completed = isAllToggleBtnChecked();
        break;
    case kActionSleep:
        completed = actionWithSleep(action);
        break;
    case kActionSelectMail:
        completed = actionWithSelectMail(action);
        break;
    case kActionIf:
    // An undecided condition keeps the "if" in place to be asked again. One that holds hands its
    // action over as pending, and one that does not hold counts as completed, so the list simply
    // goes on.
    case kActionNif: {
        bool decided = true;
        const bool holds = actionWithIfDo(action, decided);
        if (!decided) {
            completed = false;
        } else if (holds) {
            keepOut = true;
            completed = false;
        }
        break;
    }
    case kActionEnable:
    case kActionDisable:
        actionWithStateChange(action);
        break;
    case kActionSetViewPort:
        actionWithSetViewPort(action);
        break;
    case kActionExitTime:
        actionWithExitTime(action);
        break;
    // These complete at once. A wait turned into kActionReleased ends here, and so does a word
    // that the script parser did not know.
    case kActionNone:
    case kActionImprovePriority:
    case kActionReleased:
        break;
    }
    // Also an action of the Fork list, which is not the current try action, marks it.
    if (completed) {
        curTryAction_.done = true;
    }
    return completed;
}

// The first call notes the message type and returns false; later calls only count passes until the
// message comes. The type may be decimal or hexadecimal, so "0x10A" and "266" name the same
// message.
bool NewPlayerHelper::actionWithWaitData(const StepAction& action) {
    if (!waitDataTypes_.empty()) {
        // After kMaxDataWaitTries further passes without an answer, the next one fails the wait,
        // and that closes the guide.
        if (++waitDataCounter_ > kMaxDataWaitTries) {
            translateWaitToFail(nullptr, kActionWaitDataSuccess, 0);
        }
        return false;
    }
    int32_t type = -1;
    if (!action.params.empty()) {
        const std::string_view text = action.params[0];
        const bool hex = text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
        type = hex ? static_cast<int32_t>(qv::stringHexToU32(text.substr(2))) : qv::stringToInt(text);
    }
    // Without a usable type there is nothing to wait for, and the list goes on.
    if (type <= 0) {
        return true;
    }
    waitDataTypes_.push_back(static_cast<uint32_t>(type));
    waitDataCounter_ = 0;
    return false;
}

bool NewPlayerHelper::actionWithSelectMail(const StepAction& action) {
    MailMenuUI* window = MailMenuUI::getInstance();
    MailListUI* list = window ? window->getMailListUI() : nullptr;
    // A missing mail window or a wrong number of parameters skips the action instead of blocking
    // the guide.
    if (!list || action.params.size() != 2) {
        return true;
    }
    const int32_t sendType = qv::stringToInt(action.params[0]);
    if (sendType < 1) {
        return true;
    }
    const int selected = list->setSelectBySendTypeAndTitle(static_cast<uint8_t>(sendType), action.params[1]);
    // A negative answer closes the guide, while 0 keeps the action in its list for another try.
    if (selected < 0) {
        setClose(true);
    }
    // 0: the list has not arrived yet.
    return selected > 0;
}

void NewPlayerHelper::actionWithTaskList(bool visible) {
    MainUI* hud = MainUI::getInstance();
    auto* panel = hud ? hud->getChildByTag<TouchTaskTeam>(MainUI::kSidePanelTag) : nullptr;
    if (!panel) {
        return;
    }
    if (!visible) {
        panel->Fold(true);
        return;
    }
    // A panel that stands on its team tab is turned to the tasks before it is shown.
    if (MainController::taskTemState == TouchTaskTeam::kTeamTab) {
        panel->changeLableTask();
    }
    panel->showNormal();
}

void NewPlayerHelper::actionWithAutoRun(const StepAction& action) {
    GameWorld* world = GameWorld::current();
    // Needs three numbers; with fewer, or without a world, no walk starts and the action still
    // counts as done. It does not wait for the arrival either: a "waitfind" behind it does that.
    if (!world || action.params.size() < 3) {
        return;
    }
    const auto coordinate = [&](size_t i) {
        return static_cast<uint16_t>(qv::stringToInt(action.params[i]));
    };
    world->setAutoRunLiser(this);
    world->setAutoRun(coordinate(0), coordinate(1), coordinate(2));
}

bool NewPlayerHelper::autoRunFinishCallback(intptr_t) {
    if (GameWorld* world = GameWorld::current()) {
        world->setAutoRunLiser(nullptr);
    }
    // Mission 0 passes the mission check, so the arrival of the guide's own walk releases the wait
    // whatever mission the guide belongs to.
    translateWaitAction(static_cast<ui::UESurfaceNode*>(nullptr), kActionWaitFind, 0);
    return true;
}

void NewPlayerHelper::onCreateSurface(ui::UESurfaceNode* surface) {
    // With "createMustNewSurface" on, the pass has only copied the create to `curTryAction_` and
    // left it unrun. It is carried out here, when a layout opens.
    if (createMustNewSurface_ && curTryAction_.type == kActionCreate && !curTryAction_.done) {
        if (actionWithCreate(curTryAction_)) {
            curTryAction_.done = true;
        }
    }
    translateWaitAction(surface, kActionWaitCreateGui, missionId_);
}

void NewPlayerHelper::onDestorySurface(ui::UESurfaceNode* surface) {
    translateWaitAction(surface, kActionWaitCloseGui, missionId_);
}

void NewPlayerHelper::onTouchFromUEDecode(ui::UESurfaceNode* surface, qv_uiedit::UEComponent* component) {
    // Touches in a layout other than the step's current one are ignored.
    if (!surface || surface->getConfigXmlName() != curTagString_) {
        return;
    }
    touchSeen_ = true;
    if (!removeCurStepNode(component)) {
        // While the guide holds the touches, a miss is taken back, so it does not count towards
        // the check for lost targets in visitTouchActions.
        if (forced_) {
            touchSeen_ = false;
        }
        return;
    }
    touched_ = true;
    const uint32_t generation = listGeneration_;
    // The Touch list runs right away instead of in the next pass. Its actions may replace the
    // step, hence the generation check before the state is changed below.
    tryDoActions(stepList(StepList::touch), false);
    if (generation != listGeneration_) {
        return;
    }
    targetLost_ = false;
    dropStepNodesOutOfScene();
    if (curStepNodes_.empty() && stepList(StepList::touch).empty()) {
        touched_ = false;
        setWaitState(ended);
    }
}

// Returns false without side effects when `node` is not a target of the step. Otherwise the Touch
// list is run, and the latest release is then cleared so that visitTouchActions does not match the
// same touch again.
bool NewPlayerHelper::touchingOk(engine::Node* node, engine::Node* touchNode) {
    if (!removeCurStepNode(node)) {
        return false;
    }
    engine::Director& director = engine::Director::instance();
    if (touchNode) {
        director.removePriorityTouchNode(touchNode);
    }
    tryDoActions(stepList(StepList::touch), false);
    director.cleanLatestTouchUpNode();
    return true;
}

void NewPlayerHelper::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    const intptr_t tag = event ? event->data() : 0;
    if (tag == kSkipButtonTag) {
        onSkip();
    } else if (tag == kNoteMaskTag) {
        // A tap on the note mask counts as the step's touch, although no target was hit.
        touched_ = true;
    }
}

void NewPlayerHelper::failToAcceptMission(uint32_t missionId) {
    // Applies only while the Ended list stands at its "waitMissionAccept" for this guide's own
    // mission. The step then starts over from init with its last create restored.
    if (missionId != missionId_ || waitState_ != ended || curTryAction_.type != kActionWaitMissionAccept) {
        return;
    }
    setWaitState(init);
    curTryAction_.type = kActionReleased;
    restoreLastCreateAction();
}

// Counts passes, not seconds: "sleep:3" returns false twice and completes on the third call. A
// count of 1 or less completes on the first.
bool NewPlayerHelper::actionWithSleep(const StepAction& action) {
    const int32_t count = action.params.empty() ? -1 : qv::stringToInt(action.params[0]);
    if (++sleepCounter_ < count) {
        return false;
    }
    sleepCounter_ = 0;
    return true;
}

void NewPlayerHelper::actionWithSetViewPort(const StepAction& action) {
    int32_t width = 0;
    int32_t height = 0;
    // Both numbers must parse, or the view keeps both of its former dimensions.
    if (action.params.size() >= 2 && qv::stringToInt(action.params[0], &width) &&
        qv::stringToInt(action.params[1], &height)) {
        viewWidth_ = static_cast<float>(width);
        viewHeight_ = static_cast<float>(height);
    }
}

// Zero and negative counts leave the limit as it is. A count of 40000 would become -25536 when cut
// to 16 bits; here it gives 32767.
void NewPlayerHelper::actionWithExitTime(const StepAction& action) {
    const int32_t frames = action.params.empty() ? 0 : qv::stringToInt(action.params[0]);
    if (frames > 0) {
        // The limit has 16 bits: a longer count, cut to them, could wrap to a limit that ends the guide at
        // once, so it keeps the longest limit instead.
        exitTime_ = static_cast<int16_t>(std::min<int32_t>(frames, INT16_MAX));
    }
}

// Remembers a single former state, which is where a pending action returns to. Entering pending
// twice in a row would lose it.
void NewPlayerHelper::setWaitState(tStepWatiState state) {
    preWaitState_ = waitState_;
    waitState_ = state;
}

// Changes the type of a waiting action once its condition is met. For a wait on "a|b" between two
// steps, the opening of a rewrites it to "null|b" and that of b to "null|null". The call without a
// layout name in newStepInit then drops the placeholders, finds no name left and releases the
// wait.
bool NewPlayerHelper::releaseHead(StepAction& action, const std::string* layoutName, bool betweenSteps,
                                  tStepActionType fromType, tStepActionType toType) {
    if (action.type != fromType) {
        return false;
    }
    if (fromType == kActionWaitCloseGui || fromType == kActionWaitCreateGui) {
        if (action.params.empty()) {
            return false;
        }
        std::vector<std::string> names = getParamContent(action.params[0]);
        if (layoutName) {
            const auto found = std::find(names.begin(), names.end(), *layoutName);
            if (found == names.end()) {
                return false;
            }
            names.erase(found);
            if (betweenSteps) {
                // Remembered for the step's start, which releases the wait when every layout is there.
                std::string rewritten(kNoLayout);
                for (const std::string& name : names) {
                    rewritten += "|" + name;
                }
                action.params[0] = std::move(rewritten);
                return false;
            }
        } else {
            std::erase(names, std::string(kNoLayout));
        }
        if (!names.empty()) {
            return false;
        }
    }
    action.type = toType;
    return true;
}

bool NewPlayerHelper::translateWaitToActionType(ui::UESurfaceNode* surface, tStepActionType fromType,
                                                tStepActionType toType) {
    return translateWaitToActionType(surface ? &surface->getConfigXmlName() : nullptr, fromType, toType);
}

// An event can release only the action at the front of the current state's list, or else the one
// at the front of the Fork list, and not both. While an action is pending, it takes the place of
// the current list and is matched by its type alone. Idle falls back to the init list, since a new
// step may have been read but not started.
bool NewPlayerHelper::translateWaitToActionType(const std::string* layoutName, tStepActionType fromType,
                                                tStepActionType toType) {
    bool released = false;
    if (waitState_ == pending) {
        if (pendingAction_.type == fromType) {
            pendingAction_.type = toType;
            released = true;
        }
    } else {
        StepList running = StepList::init;
        switch (waitState_) {
        case normal:
            running = StepList::normal;
            break;
        case touch:
            running = StepList::touch;
            break;
        case fail:
            running = StepList::fail;
            break;
        case ended:
            running = StepList::ended;
            break;
        default:
            break;
        }
        std::vector<StepAction>& list = stepList(running);
        released =
            !list.empty() && releaseHead(list.front(), layoutName, waitState_ == idle, fromType, toType);
    }
    std::vector<StepAction>& fork = stepList(StepList::fork);
    if (!released && !fork.empty()) {
        released = releaseHead(fork.front(), layoutName, waitState_ == idle, fromType, toType);
    }
    return released;
}

void NewPlayerHelper::translateWaitAction(ui::UESurfaceNode* surface, int type, uint32_t missionId) {
    // Another mission's event is not the guide's, as the arrival of a walk that the player started from that
    // mission's row: a "waitfind" goes on waiting until the player walks to the guide's own mission.
    if (missionId_ != 0 && missionId != 0 && missionId != missionId_) {
        return;
    }
    // A message wait needs its message.
    if (type != kActionWaitDataSuccess) {
        translateWaitToActionType(surface, static_cast<tStepActionType>(type), kActionReleased);
    }
}

// Handles the message wait itself and passes other types on to the overload without a message. A
// mission number of 0 on either side matches any mission.
void NewPlayerHelper::translateWaitAction(const NetPackage& message, int type, uint32_t missionId) {
    if (type != kActionWaitDataSuccess) {
        return translateWaitAction(static_cast<ui::UESurfaceNode*>(nullptr), type, missionId);
    }
    if (missionId_ != 0 && missionId != 0 && missionId != missionId_) {
        return;
    }
    const auto awaited = std::find(waitDataTypes_.begin(), waitDataTypes_.end(), message.getType());
    if (awaited == waitDataTypes_.end()) {
        return;
    }
    // The type is struck off only when a wait was really released. A message that finds no wait at
    // the front of a list leaves its type awaited.
    if (translateWaitToActionType(nullptr, kActionWaitDataSuccess, kActionReleased)) {
        waitDataTypes_.erase(awaited);
    }
}

// Without a message this is the timeout of actionWithWaitData, and all awaited types are dropped.
// With one, its type must be among those awaited, and just that type is removed. Mission 0 stands
// for the guide's own. When a wait was found, the guide closes.
void NewPlayerHelper::translateWaitToFail(const NetPackage* message, int type, uint32_t missionId) {
    const uint32_t mission = missionId != 0 ? missionId : missionId_;
    if (missionId_ != 0 && mission != missionId_) {
        return;
    }
    if (type != kActionWaitDataSuccess) {
        return;
    }
    const auto awaited = message ? std::find(waitDataTypes_.begin(), waitDataTypes_.end(), message->getType())
                                 : waitDataTypes_.end();
    if (message && awaited == waitDataTypes_.end()) {
        return;
    }
    if (!translateWaitToActionType(nullptr, kActionWaitDataSuccess, kActionDataFailed)) {
        return;
    }
    if (message) {
        waitDataTypes_.erase(awaited);
    } else {
        waitDataTypes_.clear();
    }
    setClose(true);
}

// Makes `node` a target of the step and holds a reference to it. `noHole` leaves out the opening
// in the mask, and the node gets priority for touches only if the guide is holding them at this
// moment.
void NewPlayerHelper::addCurStepNode(engine::Node* node, bool noHole) {
    if (!node) {
        return;
    }
    if (!noHole) {
        setGuideNodeDrawPixel(node, true);
    }
    if (forced_) {
        engine::Director::instance().addPriorityTouchNode(node);
    }
    curStepNodes_.emplace_back(node);
}

// Takes a node off the targets and undoes its pointer, its touch priority and its hole. The result
// tells callers whether a touch hit a target; null or a foreign node gives false and changes
// nothing.
bool NewPlayerHelper::removeCurStepNode(engine::Node* node) {
    const auto found =
        std::find_if(curStepNodes_.begin(), curStepNodes_.end(),
                     [node](const engine::Ref<engine::Node>& held) { return held.get() == node; });
    if (!node || found == curStepNodes_.end()) {
        return false;
    }
    // A hit wipes out earlier misses, so the check for lost targets begins anew.
    touchSeen_ = false;
    // Held until its pointer and hole are gone.
    const engine::Ref<engine::Node> held = *found;
    curStepNodes_.erase(found);
    breakGuideBind(node, true);
    engine::Director::instance().removePriorityTouchNode(node);
    setGuideNodeDrawPixel(node, false);
    return true;
}

bool NewPlayerHelper::isAllToggleBtnChecked() const {
    return std::all_of(curStepNodes_.begin(), curStepNodes_.end(), [](const engine::Ref<engine::Node>& node) {
        const auto* toggle = dynamic_cast<const ui::UEPToggleButton*>(node.get());
        // A target that is not a toggle counts as checked, and with no targets at all the result
        // is true.
        return !toggle || toggle->getSelected();
    });
}

namespace {

/// The number between the first "{" and the first "}" after `from`; 0 without braces.
int32_t braced(std::string_view text, size_t from = 0) {
    const size_t open = text.find('{', from);
    // When "{" is missing, `close` takes over the not-found value, so one test below covers both
    // braces.
    const size_t close = open == std::string_view::npos ? open : text.find('}', open + 1);
    if (close == std::string_view::npos) {
        return 0;
    }
    // In "preStep{12}" the braces stand at 7 and 10, so the two characters from 8 on give 12.
    return qv::stringToInt(std::string(text.substr(open + 1, close - open - 1)));
}

/// The text between the first "{" and the first "}".
std::string bracedText(std::string_view text) {
    const size_t open = text.find('{');
    const size_t close = open == std::string_view::npos ? open : text.find('}', open + 1);
    return close == std::string_view::npos ? std::string()
                                           : std::string(text.substr(open + 1, close - open - 1));
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

} // namespace

bool NewPlayerHelper::actionWithIfDo(const StepAction& action, bool& decided) {
    decided = true;
    const std::string condition = action.params.empty() ? std::string() : action.params[0];
    bool holds = checkCondition(condition, decided);
    // The result is turned round even when it is undecided, so a "nif" can report true without an
    // answer. Callers have to look at `decided` first.
    if (action.type == kActionNif) {
        holds = !holds;
    }
    if (holds && decided) {
        // Without an action text the pending action is one that does nothing.
        explainAction(action.params.size() > 1 ? std::string_view(action.params[1]) : std::string_view(),
                      pendingAction_);
        // Tells visitActions that the pending action it was running has been replaced, so it does
        // not go back to the lists before the new one has run.
        ++pendingGeneration_;
        // An "if" that holds while a pending action runs (one of the Fork list, or the pending action itself)
        // puts its action in that one's place. The state to return to stays the list's: kept as pending, it
        // would bring the guide back to the pending action after each run, and never to its lists again.
        if (waitState_ != pending) {
            setWaitState(pending);
        }
    }
    return holds;
}

// Sets `decided` to false when the answer is not known yet, which makes the "if" ask again in the
// next pass. The conditions on crops, acceptable tasks, mounts and the caravan can do so; the
// others answer at once.
bool NewPlayerHelper::checkCondition(const std::string& condition, bool& decided) const {
    UserData* user = MainController::userData.get();
    const auto guideMission = [&]() -> const TaskListNotifyMission* {
        TaskListNotifify* tasks = user ? user->getTaskList(false) : nullptr;
        return tasks ? tasks->getMissionFromId(missionId_) : nullptr;
    };
    if (condition == "targetFinish") {
        const TaskListNotifyMission* mission = guideMission();
        // Looks at the first condition of the mission only.
        return mission && !mission->conditions.empty() && mission->conditions[0].done;
    }
    if (condition == "findPathOk") {
        const TaskListNotifyMission* mission = guideMission();
        return mission && (!mission->target.hasTarget || mission->canHandIn());
    }
    if (condition == "submit") {
        const TaskListNotifyMission* mission = guideMission();
        return mission && mission->canHandIn();
    }
    if (startsWith(condition, "preStep")) {
        // Without braces the number is 0.
        return preStep_ == braced(condition);
    }
    if (condition == "notInFB" || condition == "inFB") {
        // Without user data this counts as being outside a dungeon, so "notInFB" holds.
        const bool dungeon = user && user->mapKind == MapKind::Dungeon;
        return dungeon == (condition == "inFB");
    }
    if (startsWith(condition, "packsack")) {
        // "packsack{T}" or "packsack{T}{C}": T from the tenth character, C up to the last "}".
        const size_t firstClose = condition.find('}');
        if (condition.size() < 10 || firstClose == std::string::npos || firstClose < 9) {
            return false;
        }
        // In "packsack{205}{3}" the first "}" stands at 12, so the template is 205 and the count
        // 3. Without the second pair the count stays 0, which accepts any count.
        const int32_t templateId = qv::stringToInt(condition.substr(9, firstClose - 9));
        int32_t count = 0;
        const size_t open = condition.find('{', firstClose);
        const size_t lastClose = condition.rfind('}');
        if (open != std::string::npos && lastClose > open) {
            count = qv::stringToInt(condition.substr(open + 1, lastClose - open - 1));
        }
        const Pack* bag = user ? user->getPacksack() : nullptr;
        if (!bag || templateId <= 0) {
            return false;
        }
        // The count is that of the first stack of the template, not of any stack.
        const PropItemDisplay* item = bag->getItemByTempId(static_cast<uint32_t>(templateId));
        return item && (count == 0 || item->count == count);
    }
    if (condition == "onHook") {
        return user && user->isOnHook();
    }
    if (condition == "rideMount") {
        const User* player = GameWorld::localUser();
        return player && player->getHorse() != 0;
    }
    if (startsWith(condition, "hasCrop")) {
        const ManorUI* manor = ManorUI::getInstance();
        if (!manor) {
            return false;
        }
        const int16_t crop = manor->checkHasCrop(bracedText(condition));
        // The answer has three values: negative means not known yet, 1 that the crop is there, and
        // the rest that it is not.
        decided = crop >= 0;
        return crop == 1;
    }
    if (startsWith(condition, "noCanAccept")) {
        // Without the board's screen the condition is false; a board whose cards have not come is undecided.
        const DailyTaskUI* daily = DailyTaskUI::getInstance(false);
        if (!daily) {
            return false;
        }
        const int16_t canAccept = daily->checkIsCanAccept(bracedText(condition));
        decided = canAccept >= 0;
        return canAccept == 0;
    }
    if (startsWith(condition, "startWithFork")) {
        return enteredFromFork_;
    }
    if (condition == "curEqipHasHole") {
        return curEquipSocketCount() != 0;
    }
    if (startsWith(condition, "mountsNum")) {
        const int32_t wanted = braced(condition);
        const CMountsUI* mounts = CMountsUI::getInstance(true);
        // A missing mounts screen gives -1 and so keeps the "if" waiting, whereas a missing manor
        // above simply answers false.
        const int count = mounts ? mounts->getMountsNum() : -1;
        decided = count >= 0;
        return wanted > 0 && count == wanted;
    }
    if (startsWith(condition, "isRunBusiness")) {
        const RunBusiness* caravan = RunBusiness::getInstance();
        if (!caravan) {
            return false;
        }
        const int running = caravan->checkIsRunNow();
        decided = running >= 0;
        return running == 1;
    }
    if (startsWith(condition, "allChecked")) {
        return isAllToggleBtnChecked();
    }
    if (condition == "isPad") {
        // The window is the design area, which is the tablet's on a large display.
        const engine::Size window = engine::Director::instance().getWinSize();
        return window.width == 1024 && window.height == 768;
    }
    if (startsWith(condition, "vip")) {
        const std::vector<std::string> parts = getParamContent(condition);
        int32_t level = 0;
        // Needs exactly three parts, as in "vip|>|3", which holds from level 4 on.
        if (parts.size() != 3 || !qv::stringToInt(parts[2], &level)) {
            return false;
        }
        const int current = VipState::getCurVIPLevel();
        return (parts[1] == "=" && current == level) || (parts[1] == "<" && current < level) ||
               (parts[1] == ">" && current > level);
    }
    if (startsWith(condition, "shoppingCD")) {
        const RoleBag* bag = RoleBag::getInstance();
        const Packsack* packsack = bag ? bag->getPacksack() : nullptr;
        return packsack && packsack->isInShoopingCD();
    }
    if (startsWith(condition, "hasXuehun")) {
        return user && user->getHaveXuehun();
    }
    if (startsWith(condition, "hasPet")) {
        return user && user->getBackLogData().counterH > 0;
    }
    // An unknown condition is false but decided: an "if" on it is passed over, while a "nif" runs
    // its action.
    return false;
}

// Switches an option on for "enable" and off for "disable"; an unknown option changes nothing.
// newStepInit does not reset these switches, so an option can outlast the step that set it.
void NewPlayerHelper::actionWithStateChange(const StepAction& action) {
    if (action.params.empty()) {
        return;
    }
    const bool on = action.type == kActionEnable;
    const std::string& option = action.params[0];
    const bool all = action.params.size() > 1 && action.params[1] == "all";
    if (option == "createMustNewSurface") {
        createMustNewSurface_ = on;
    } else if (option == "autoParent") {
        autoParent_ = on;
    } else if (option == "autoCloseMenu") {
        autoCloseMenu_ = on;
    } else if (option == "holdCreate") {
        holdCreate_ = on;
    } else if (option == "notPopupTaskDetail") {
        notPopupTaskDetail_ = on;
        // The "all" in "enable:notPopupTaskDetail,all" widens the option from other missions to
        // the guide's own as well, as checkIsNoMissionPro shows. Switching off without "all"
        // leaves this second flag as it was.
        if (all) {
            notPopupTaskDetailAll_ = on;
        }
        // The option concerns pop-ups to come, so one that is already open is closed here.
        if (on && forced_) {
            closeMissionPopUp();
        }
    } else if (option == "visiableMsgBox") {
        // Hiding the boxes to come is for a guide that holds the touches, which it shows itself.
        if (on || forced_) {
            PopUpNode::setCreateFutureVisiable(on);
        }
    } else if (option == "msgBoxOrderByCreateTime") {
        // Switching off is allowed at any time, switching on only while the guide holds the
        // touches.
        if (!on || forced_) {
            PopUpNode::setOrderByCreateTime(on);
        }
    } else if (option == "manorGamePause") {
        ManorUI* manor = ManorUI::getInstance();
        if (auto* game = manor ? dynamic_cast<ManorGame*>(manor->getManor()) : nullptr) {
            // The sense is reversed: enabling the pause stops the ready animation from playing.
            game->setReadyAnimatPlay(!on);
        }
    }
}

void NewPlayerHelper::closeMissionPopUp() const {
    ui::UEEditDecode* decode = ui::UEEditDecode::getInstance();
    const auto surfaces = decode ? decode->getMultiSurfaceWithName(std::string(kMissionPopUpLayout))
                                 : std::vector<ui::UESurfaceNode*>();
    if (surfaces.empty()) {
        return;
    }
    auto* popUp = dynamic_cast<MissionDetailPop*>(surfaces.back()->getParent());
    if (!popUp) {
        return;
    }
    const TaskListNotifyMission* mission = popUp->getMission();
    // A pop-up of another mission stays open unless the option covers all; one that shows no
    // mission is closed.
    if (notPopupTaskDetailAll_ || !mission || mission->missionId != missionId_) {
        CloseChild::closeChild(popUp, nullptr, nullptr, true);
    }
}

// Tells whether the detail pop-up of `missionId` is to be held back. That needs the option and a
// guide that holds the touches now or is about to, which is read from the actions ahead without
// running them.
bool NewPlayerHelper::checkIsNoMissionPro(uint32_t missionId) const {
    bool forced = forced_;
    if (!forced) {
        // The actions ahead: a "force" among them before the next wait holds the touches soon.
        std::vector<const StepAction*> ahead;
        // Adds the list of a state in script order. The touch and fail states have no entry here,
        // so they add nothing to look ahead at.
        const auto addList = [&](tStepWatiState state) {
            const StepList lists[] = {StepList::init, StepList::normal, StepList::ended};
            const tStepWatiState states[] = {init, normal, ended};
            for (size_t i = 0; i < std::size(states); ++i) {
                if (states[i] == state) {
                    for (const StepAction& action : getStepActions(lists[i])) {
                        ahead.push_back(&action);
                    }
                }
            }
        };
        // The pending action runs first, and the list it returns to comes after it.
        if (waitState_ == pending) {
            ahead.push_back(&pendingAction_);
            addList(preWaitState_);
        } else {
            addList(waitState_);
        }
        for (const StepAction* action : ahead) {
            if (action->type == kActionForce) {
                forced = true;
                break;
            }
            // Relies on the wait types standing side by side in the enumeration, from
            // kActionWaitFind to kActionWaitMissionAccept. A wait added outside that range would
            // not stop the search.
            const bool isWait = action->type >= kActionWaitFind && action->type <= kActionWaitMissionAccept;
            // A "waitfind" does not end the search for the guide's own mission. With "waitfind"
            // and then "force" ahead, that mission finds the "force", while for another mission
            // the search stops at the wait.
            if (isWait && !(action->type == kActionWaitFind && missionId == missionId_)) {
                break;
            }
        }
    }
    // The guide's own mission is held back only when the option was set with "all".
    return notPopupTaskDetail_ && forced && (missionId != missionId_ || notPopupTaskDetailAll_);
}

} // namespace quivane
