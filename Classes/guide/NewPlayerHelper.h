#pragma once

// The new-player guide: an interpreter of guide scripts that runs over the game, one guide at a time.
//
// A guide script is an ini file of numbered steps. Section "Condition" holds the restart steps and "no_jump",
// section "Alias" names texts that action parameters quote between two "@", and each step is a section named
// by its number, with up to six action lists: "InitAction", "NormalAction", "TouchAction", "EndedAction",
// "FailAction" and "ForkAction". A list key may go on in keys with 1, 2, ... appended, read until the first
// one that is missing. A list is a run of actions separated by single blanks; an action is a keyword,
// optionally followed by ":" and its parameters separated by ",".
//
// The guide object is at the same time the full-screen node that darkens the game, points at the targets
// and holds the touches. Everything here runs on the GL thread.

#include "Classes/net/NetListeners.h"
#include "Classes/world/AutoRunListener.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/WeakRef.h"
#include "engine/texture/Image.h"
#include "quivanelab/file/IniSimpleTool.h"
#include "quivanelab/tex/QVTexture2D.h"
#include "quivanelab/ui/UICompoment.h"
#include "quivanelab/uiedit/screen/UECompTouchListener.h"
#include "quivanelab/uiedit/screen/UEDecodeListener.h"
#include "quivanelab/uiedit/widget/Action.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ui {
class ImageButton;
class UIComponent;
class UESurfaceNode;
} // namespace ui

namespace quivane {

class NetPackage;
class PropItemDetailInfoReponse;
class TaskListNotifyMission;
class Unit;

class NewPlayerHelper : public qv::UICompoment,
                        public ui::UEDecodeListener,
                        public ui::ActionListener,
                        public AutoRunListener,
                        public NetPackageListener,
                        public qv::QVTexture2DListener,
                        public ui::UECompTouchListener {
public:
    /// What an action does. The values are those of the script format; 33 and 34 have no keyword.
    enum tStepActionType : int32_t {
        kActionNone = 0,
        kActionDestroy = 1,
        kActionForce = 2,
        kActionUnforce = 3,
        kActionCreate = 4,
        kActionCleanEffect = 6,
        kActionDestroyWithoutEffect = 7,
        kActionDarken = 8,
        kActionUndarken = 9,
        kActionUnvisibleTasklist = 10,
        kActionVisibleTasklist = 11,
        kActionAutorun = 12,
        kActionWaitFind = 13,
        kActionWaitMissionChange = 14,
        kActionWaitSoulSkillIn = 15,
        kActionWaitCloseGui = 16,
        kActionWaitCreateGui = 17,
        kActionWaitProgamNext = 18,
        kActionWaitDataSuccess = 19,
        kActionWaitFinish = 20,
        kActionWaitAllChecked = 21,
        kActionWaitMissionAccept = 22,
        kActionAutoCamera = 23,
        kActionSleep = 24,
        kActionImprovePriority = 25,
        kActionStaticCamera = 26,
        kActionSelectMail = 27,
        kActionGoto = 28,
        kActionIf = 29,
        kActionNif = 30,
        kActionExit = 31,
        /// A wait that was released: it completes at once.
        kActionReleased = 33,
        /// A data wait that failed: it ends the guide.
        kActionDataFailed = 34,
        kActionEnable = 35,
        kActionDisable = 36,
        kActionCleanArrowAndTextBox = 37,
        kActionReturn = 38,
        kActionSetViewPort = 39,
        kActionExitTime = 40,
    };

    /// Which list the step machine is running.
    enum tStepWatiState : int32_t {
        idle = 0,
        init = 1,
        normal = 2,
        touch = 3,
        fail = 4,
        ended = 5,
        /// The single action that an "if" or "nif" chose; then back to the previous state.
        pending = 6,
    };

    /// One parsed action. Copied by value into the lists.
    struct StepAction {
        tStepActionType type = kActionNone;
        /// The last create action was put back into a list.
        bool restored = false;
        /// Counts as completed without being run.
        bool done = false;
        /// The last create action's arrow and text box were dropped.
        bool boxErased = false;
        /// The step that was current when the action was parsed.
        int16_t step = 0;
        /// After alias substitution.
        std::vector<std::string> params;
    };

    /// A step's six action lists, in the order the step's section is read.
    enum class StepList { init, normal, touch, ended, fail, fork };
    static constexpr int kStepListCount = 6;

    /// The screen size of a guide when it starts.
    static constexpr float kDefaultViewWidth = 800;
    static constexpr float kDefaultViewHeight = 480;
    /// Alias substitution gives up after this many rounds and leaves the text as it then is.
    static constexpr int kMaxAliasRounds = 32;
    /// A data wait fails after this many tries without its reply.
    static constexpr int32_t kMaxDataWaitTries = 90;
    /// The action data of the guide's own widgets: the skip button, and the note mask that any touch ends.
    static constexpr intptr_t kSkipButtonTag = 15;
    static constexpr intptr_t kNoteMaskTag = 255;

    NewPlayerHelper();
    ~NewPlayerHelper() override;

    // The script.

    /// The folder of the guide scripts in the package file system.
    static std::string scriptFolder();
    /// Loads a script by file name from the scripts' folder; false when it is missing or empty.
    bool loadScript(std::string_view fileName);
    /// Takes a script that is already loaded.
    void takeScript(qv::IniSimpleToolA script);
    const qv::IniSimpleToolA& getScript() const { return script_; }

    /// The keyword's action type; 0 for a keyword that is not one.
    static tStepActionType actionTypeOfKeyword(std::string_view keyword);

    /// Parses the current step into the six lists. A step without its section ends the guide.
    void explainWithStep();
    /// Appends the actions of one key of the current step's section, emptying the list first when asked.
    /// False when the key is missing.
    bool explainActions(const std::string& key, std::vector<StepAction>& list, bool clearFirst);
    /// Parses one action text. Always true, also for a keyword that is not one.
    bool explainAction(std::string_view text, StepAction& action) const;
    /// Splits a parameter at "|", with no alias work.
    static std::vector<std::string> getParamContent(std::string_view text);
    /// Replaces every name between two "@" by its value in section "Alias", or by the bare name.
    std::string substituteAliases(std::string_view text) const;

    // The steps.

    int16_t getCurStep() const { return curStep_; }
    int16_t getPreStep() const { return preStep_; }
    /// The step that the next parse reads.
    void setCurStep(int16_t step) { curStep_ = step; }
    const std::string& getSectionName() const { return sectionName_; }
    const std::vector<StepAction>& getStepActions(StepList list) const { return lists_[index(list)]; }

    /// Starts a freshly parsed step: its flags clear, and its Init list runs from the next pass.
    void newStepInit();
    /// Goes on to the next step, unless step nodes remain; unless `keepPrevious`, the current step becomes
    /// the previous one.
    void tryToNextSetp(bool keepPrevious);

    /// Clears the step: wait state idle, its Init, Touch and Fail lists emptied, its note, pointers and step
    /// nodes gone, and with `clean` its trail effects too. The holes go with a reset of the mask, which
    /// `clean` and `advance` each do. With `advance` the next step is parsed.
    void actionWithDestroy(bool clean, bool advance);
    /// Jumps to the step that the first parameter names, taken as it stands.
    void actionWithGoto(const StepAction& action);

    // Running the actions.

    /// The frame's work: starts a freshly parsed step, turns a step whose targets vanished to its Fail list,
    /// then runs one pass of the step machine.
    void stepFrame();
    /// One pass of the step machine: the list of the wait state, then the Fork list.
    void visitActions();
    /// The current step was entered by an action of the Fork list.
    bool isStartWithFork() const { return enteredFromFork_; }

    /// Runs a list from its head until an action does not complete; true when the list is empty afterwards.
    /// Actions of the Fork list (`fromFork`) do not become the current try action.
    bool tryDoActions(std::vector<StepAction>& list, bool fromFork);
    /// Runs one action; true when it completed. `keepOut` is set when the action leaves its list without
    /// completing, as a decided "if" does.
    bool tryDoAction(StepAction& action, bool fromFork, bool& keepOut);
    /// The action of a main list that was tried last.
    const StepAction& getCurTryAction() const { return curTryAction_; }

    /// Starts the local player's auto-run to the map and place of the parameters and hears its arrival.
    void actionWithAutoRun(const StepAction& action);
    /// The auto-run of an "autorun" arrived: a "waitfind" is released.
    bool autoRunFinishCallback(intptr_t data) override;

    // Events of the game.

    /// A layout opened: a "create" that waits for a new layout runs again, then a "waitCreateGui" may be
    /// released.
    void onCreateSurface(ui::UESurfaceNode* surface) override;
    /// A layout closed: a "waitCloseGui" may be released.
    void onDestorySurface(ui::UESurfaceNode* surface) override;
    /// A component of a layout was touched: when it is a step node of the targeted layout, the step goes on.
    void onTouchFromUEDecode(ui::UESurfaceNode* surface, qv_uiedit::UEComponent* component) override;
    /// A widget that the game draws itself reports a touch on `node`; false when it is not a step node.
    /// `touchNode` loses its priority touch when given.
    bool touchingOk(engine::Node* node, engine::Node* touchNode);
    /// The guide's own widgets: the skip button and the note mask.
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;
    /// Accepting the guide's mission failed: the step points at the accept button again.
    void failToAcceptMission(uint32_t missionId);

    /// Counts one pass of a "sleep"; true once the guide's counter reaches the count, which restarts it.
    /// The counter is the guide's, so a sleep cut short by a step change shortens the next one.
    bool actionWithSleep(const StepAction& action);
    /// Sets the guide's screen size when both numbers parse.
    void actionWithSetViewPort(const StepAction& action);
    /// Sets the watchdog limit when the count is above 0.
    static void actionWithExitTime(const StepAction& action);

    tStepWatiState getWaitState() const { return waitState_; }
    tStepWatiState getPreWaitState() const { return preWaitState_; }
    /// Keeps the current state as the previous one.
    void setWaitState(tStepWatiState state);

    bool isStepParsed() const { return stepParsed_; }
    bool isStepEnded() const { return stepEnded_; }

    /// The layout that the last "create" targeted; emptied at each new step.
    const std::string& getCurTagString() const { return curTagString_; }
    void setCurTagString(std::string tag) { curTagString_ = std::move(tag); }
    /// The mission whose guide this is, 0 for the other guides.
    uint32_t getMissionId() const { return missionId_; }
    void setMissionId(uint32_t missionId) { missionId_ = missionId; }

    /// The guide's screen size, which the note mask covers.
    float getViewWidth() const { return viewWidth_; }
    float getViewHeight() const { return viewHeight_; }

    // Releasing waits. Events of another mission than the guide's are ignored.

    /// An awaited event happened: a layout opened (17) or closed (16) with its surface, or one of the waits
    /// without a subject.
    void translateWaitAction(ui::UESurfaceNode* surface, int type, uint32_t missionId);
    /// A received message, after its listeners: it releases a "waitDataSuccess" that awaits its type.
    void translateWaitAction(const NetPackage& message, int type, uint32_t missionId);
    /// An awaited message failed, or never came when `message` is null: the data wait fails and the guide
    /// ends.
    void translateWaitToFail(const NetPackage* message, int type, uint32_t missionId);
    /// Turns the waiting action of `fromType` into `toType`: the head of the running list, else of the Fork
    /// list. A layout wait is matched against the surface's layout. False when nothing was released.
    bool translateWaitToActionType(ui::UESurfaceNode* surface, tStepActionType fromType,
                                   tStepActionType toType);
    /// The same by layout name; null stands for no layout.
    bool translateWaitToActionType(const std::string* layoutName, tStepActionType fromType,
                                   tStepActionType toType);
    bool translateWaitToActionType(std::nullptr_t, tStepActionType fromType, tStepActionType toType) {
        return translateWaitToActionType(static_cast<const std::string*>(nullptr), fromType, toType);
    }
    const std::vector<uint32_t>& getWaitDataTypes() const { return waitDataTypes_; }

    // The step nodes: the targets that wait for a touch. The guide holds them, so that a screen that closes
    // meanwhile leaves no dangling node behind.

    /// Adds a found target; unless `noHole`, its hole is cut in the dark mask. A forced guide gives it the
    /// touches first.
    void addCurStepNode(engine::Node* node, bool noHole);
    /// Drops a step node with its pointer, priority touch and hole; false when it is not one.
    bool removeCurStepNode(engine::Node* node);
    /// Whether every step node that is a toggle button is checked; other nodes do not count.
    bool isAllToggleBtnChecked() const;
    const std::vector<engine::Ref<engine::Node>>& getCurStepNodes() const { return curStepNodes_; }

    // Conditions and state options.

    /// Whether the condition of an "if" holds, inverted for a "nif"; `decided` is false only while a screen
    /// that the condition needs is missing. A condition that holds sets up the action of the "if" as the
    /// pending action.
    bool actionWithIfDo(const StepAction& action, bool& decided);
    const StepAction& getPendingAction() const { return pendingAction_; }

    /// Applies an "enable" or "disable"; an option that is not one does nothing.
    void actionWithStateChange(const StepAction& action);
    /// Whether no mission pop-up for `missionId` may open now: the guide keeps them shut while it holds the
    /// touches, or is about to, unless the mission is its own.
    bool checkIsNoMissionPro(uint32_t missionId) const;

    bool isCreateMustNewSurface() const { return createMustNewSurface_; }
    bool isHoldCreate() const { return holdCreate_; }
    bool isAutoParent() const { return autoParent_; }
    bool isAutoCloseMenu() const { return autoCloseMenu_; }
    bool isNotPopupTaskDetail() const { return notPopupTaskDetail_; }
    bool isNotPopupTaskDetailAll() const { return notPopupTaskDetailAll_; }
    /// The touch lock is on.
    bool isForced() const { return forced_; }

    // The overlay: the dark mask with a hole over each target, the pointers and trails on the targets, the
    // touch lock, and the trail that other screens show outside any guide.

    /// What entry 2 of a "create" asks to draw, read from its sub-keys.
    struct PointerDescription {
        /// The bubble's text; empty for no bubble.
        std::string text;
        bool arrow = false;
        bool flip = false;
        bool note = false;
        std::string noteText;
        /// The note box shows its "next" animation.
        bool noteArrow = false;
        /// A touch anywhere on the note's mask completes the step.
        bool noteTouch = false;
        /// "null": nothing at all is drawn.
        bool none = false;
        bool noTouch = false;
        /// Pointer offset x and y, bubble offset x and y, note box left, top, width and height.
        std::array<float, 8> values{};
    };
    static PointerDescription parsePointerDescription(const std::vector<std::string>& subKeys);

    /// The child of the guide that holds the note box and, with "touch", turns any touch into the step's.
    static constexpr int kNoteMaskChildTag = 4095;
    /// The tag of a trail effect on its node.
    static constexpr int kTrailEffectTag = 8210;
    /// The label of a bubble and the text of a note box.
    static constexpr int kPointerTextTag = 15;
    /// The z order of a pointer holder on its host.
    static constexpr int kHolderZ = 100;
    /// The mask's darkness: the rest of the screen, and a hole closed again.
    static constexpr uint8_t kMaskAlpha = 150;
    static constexpr uint8_t kClosedHoleAlpha = 200;

    /// The watchdog, then the step machine, then the mask, pointers and note that the guide carries; a
    /// closing guide clears its step and leaves the scene.
    void visit() override;
    /// The dark mask under the guide's own children.
    void draw() override;
    /// A touch on the forced overlay: the note's mask fires its action.
    void onTouchEnded(const qv::TouchEvent* event) override;
    /// Fills the dark texture from the mask image, also after the GL context was lost.
    bool onContentReload(qv::QVTexture2D* texture) override;

    /// Darkens the screen, unless the frame quality is the lowest; false lifts it.
    void actionWithDark(bool on);
    /// Locks the touches to the step's targets and the guide's own buttons, or releases them.
    void actionWithForce(bool on);

    /// Draws the pointer of entry 2 on `target`; returns its holder, or null for "null". `noTouch` tells
    /// whether the target must not become a step node.
    engine::Node* createArrowAndTextBox(engine::Node* target, const std::vector<std::string>& subKeys,
                                        bool& noTouch);
    /// Puts the trail animation of entry 3 on `node`; in sprite mode `node` is a map unit.
    void createTramEffect(engine::Node* node, bool spriteMode, const std::vector<std::string>& values);
    /// Removes the trail effects and resets the mask.
    void cleanEffect();
    /// Removes every pointer.
    void cleanArrowAndTextBox();

    /// The whole mask at its darkness, made at the guide's size when it is missing or of another size.
    void resetDrawPixel();
    /// Cuts (`on`) or closes the hole of `node` in the mask.
    void setGuideNodeDrawPixel(engine::Node* node, bool on);
    /// Uploads the mask image as the dark texture.
    void rebuildDarkTexture();
    /// The dark texture over the holes, and the plain darkness around them.
    void drawDarkness(qv::Graphics2D& g);

    /// Forgets the pointer of a target (`byTarget`) or the entry of a holder.
    void breakGuideBind(engine::Node* node, bool byTarget);
    /// A pointer holder or trail effect is being destroyed.
    void onNodeDestory(engine::Node* node);
    /// Shows each pointer exactly while its target can be seen.
    void guideNodeVisiableWithAddedNode();

    /// Shows the trail on `target` for `owner`, closing the previous owner. The reference sizes scale the
    /// animation to the target when they are positive.
    static void createStaticTramEffect(engine::Node* owner, engine::Node* target, bool spriteMode,
                                       const std::string& effectPath, float refWidth, float refHeight);
    /// Closes the owner of the static trail.
    static void cleanStaticTramEffect();
    /// Forgets the static trail's owner when it is `node`, which is going away.
    static void clearStaticTramPoint(engine::Node* node);
    static engine::Node* getStaticTramOwner() { return staticTramOwner_.get(); }

    bool isDark() const { return dark_; }
    const engine::Image& getMaskImage() const { return maskImage_; }
    const qv::QVTexture2D* getDarkTexture() const { return darkTexture_.get(); }
    const std::vector<engine::Node*>& getPointerHolders() const { return pointerHolders_; }
    const std::vector<engine::Node*>& getTrailEffects() const { return trailEffects_; }
    /// The holder of the pointer on `target`, or null.
    engine::Node* getBoundHolder(engine::Node* target) const;
    uint32_t getWatchdogCounter() const { return watchdogCounter_; }

private:
    /// The host that carries a pointer on `target`, and the vertical scale from the host up to the root.
    engine::Node* pointerHost(engine::Node* target, float& scale);
    /// The note box and its mask.
    void createNote(const PointerDescription& pointer);
    /// Puts the skip button on a new pointer's bubble or note box of that size, unless a pointer still on
    /// the screen carries it.
    void carrySkipButton(engine::Node& host, engine::Size room);
    /// The value of `key` in the texts of the guide's folder; empty when it is missing.
    static std::string guideText(const std::string& key);
    /// Takes the pointers and trails off their hosts: the guide is going.
    void releaseOverlay();
    /// Hears the death of a pointer holder or trail effect for as long as the guide lives.
    std::function<void(engine::Node*)> destroyHandler();

    /// A target and the holder of its newest pointer. The target is held, so that a closed screen cannot
    /// free one that the guide still names.
    struct GuideBind {
        engine::Ref<engine::Node> target;
        engine::Node* holder = nullptr;
    };

    std::vector<engine::Node*> pointerHolders_;
    std::vector<GuideBind> guideBind_;
    std::vector<engine::Node*> trailEffects_;
    /// Pixels of the mask image, from its first row: left and first row included, right and end excluded.
    struct MaskArea {
        int left = 0;
        int row = 0;
        int right = 0;
        int end = 0;

        bool empty() const { return right <= left || end <= row; }
        /// The smallest area that holds both.
        MaskArea operator|(const MaskArea& other) const;
    };

    engine::Image maskImage_;
    std::unique_ptr<qv::QVTexture2D> darkTexture_;
    /// Where the mask image, and the texture as it was last uploaded, may differ from the plain darkness:
    /// outside it the screen is darkened with a plain colour, which costs the frame less than sampling the
    /// texture across the whole screen.
    MaskArea holeArea_;
    MaskArea uploadedHoleArea_;
    bool dark_ = false;
    uint32_t watchdogCounter_ = 0;

    /// Expires with the guide, so that a holder or trail that outlives it calls nobody.
    std::shared_ptr<NewPlayerHelper*> lifetime_ = std::make_shared<NewPlayerHelper*>(this);

    /// The screen that shows the trail, which may go by any road.
    static engine::WeakRef<engine::Node> staticTramOwner_;

public:
    // The targets of "create": where a step points, found among the screens, the HUD and the map.

    /// Runs one "create": true once its target was found and pointed at; false while it is not there yet.
    bool actionWithCreate(const StepAction& action);
    /// The target on the newest open surface of the layout that entry 0 names. `trailOnParent` is set for a
    /// target whose trail goes on its parent.
    engine::Node* createFromXmlSurface(const StepAction& action, bool& trailOnParent);

    engine::Node* createFormTaskList(const StepAction& action);
    engine::Node* createFormPacksack(const StepAction& action);
    engine::Node* createFormUpMenu(const StepAction& action);
    engine::Node* createFormSprite(const StepAction& action);
    engine::Node* createFormRightpad(const StepAction& action);
    engine::Node* createFromTouchWheel(const StepAction& action);
    engine::Node* createFromTouchSmallMap(const StepAction& action);
    engine::Node* createFromSourSoulskill(const StepAction& action);
    engine::Node* createFromEquipBag(const StepAction& action);
    engine::Node* createFromNpcMenu(const StepAction& action);
    engine::Node* createFromNpcShop(const StepAction& action);
    engine::Node* createBloodSoul(const StepAction& action);
    engine::Node* createBloodSoulSwallow(const StepAction& action);
    engine::Node* createFromWorldMap_NpcNode(const StepAction& action);
    engine::Node* createPKRobotChallenge(const StepAction& action);
    engine::Node* createSelectPet(const StepAction& action);
    engine::Node* createSelectPetCard(const StepAction& action);
    engine::Node* createSelectFashion(const StepAction& action);

    // The layout handlers: each sets `wait` while its screen is not ready, and returns null to leave the
    // target to the lookup by component names.
    engine::Node* createFromXmlSurfaceWupin(ui::UESurfaceNode* surface, const StepAction& action, bool& wait);
    engine::Node* createFromXmlSurfaceRenWuTanChu(ui::UESurfaceNode* surface, const StepAction& action,
                                                  bool& wait);
    engine::Node* createFromXmlSurfaceZhuCaidan(ui::UESurfaceNode* surface, const StepAction& action,
                                                bool& wait);
    engine::Node* createFromXmlSurfaceJiNeng(ui::UESurfaceNode* surface, const StepAction& action,
                                             bool& wait);
    engine::Node* createFromXmlSurfaceJiNengXiangQing(ui::UESurfaceNode* surface, const StepAction& action,
                                                      bool& wait);
    engine::Node* createFromXmlSurfaceZhuangYuan2(ui::UESurfaceNode* surface, const StepAction& action,
                                                  bool& wait);
    engine::Node* createFromXmlSurfaceXunHun(ui::UESurfaceNode* surface, const StepAction& action,
                                             bool& wait);
    engine::Node* createFromXmlSurfaceTanchuPop(ui::UESurfaceNode* surface, const StepAction& action,
                                                bool& wait);
    engine::Node* createFormXmlSurfaceZhuhun(ui::UESurfaceNode* surface, const StepAction& action,
                                             bool& wait);
    engine::Node* createFormXmlSurfaceWorldMap(ui::UESurfaceNode* surface, const StepAction& action,
                                               bool& wait);
    engine::Node* createFormXmlSurfaceSoulStoneItem(ui::UESurfaceNode* surface, const StepAction& action,
                                                    bool& wait);

    /// The map unit that the last "sprite" target chose; while forced, the only unit that a touch may pick.
    Unit* getCurSprite() const { return curSprite_.get(); }
    /// Forgets the chosen unit and the hole's offset, extra size and placement; each new step does.
    void forgetTargetSprite();
    /// Puts the last create back into the list of the wait state, to point again after the screens were
    /// rebuilt.
    void restoreLastCreateAction();
    /// The last create points again without its arrow and text box.
    void eraseLastCreateActionArrowTextBox();
    /// Drops the step nodes that left the scene and draws the pointer again on the newest one.
    void changeLastCreateParents();
    /// The task list built the row of a mission anew: when it is the row that the guide points at, the step
    /// points at the new row.
    void mayBeCreateEffect(engine::Node* node, TaskListNotifyMission* mission);
    const StepAction& getLastCreateAction() const { return lastCreateAction_; }

    /// The sockets of the equipment that the "equip" target picked; 0 when it picked none.
    int curEquipSocketCount() const;
    /// Takes the worn equipment that the "equip" target asked for; a refused, empty or short list ends the
    /// guide.
    void onReceived(NetPackage& package) override;
    /// The worn equipment, sorted by part.
    const std::vector<engine::Ref<PropItemDetailInfoReponse>>& getEquipList() const { return equipList_; }

    uint32_t getSelectedTempId() const { return selectedTempId_; }
    /// Added to the target's place when its hole is cut; the cut resets it.
    engine::Point getHoleOffset() const { return holeOffset_; }
    void resetHoleOffset() { holeOffset_ = {}; }
    engine::Size getHoleExtraSize() const { return holeExtraSize_; }
    /// The hole goes where the target is in its parent's space rather than at its own origin.
    bool isHoleAtParentPosition() const { return holeAtParentPosition_; }
    /// 1 after a target on the main menu, 2 after a soul skill item, 0 after a destroy.
    int getSurfaceKind() const { return surfaceKind_; }
    /// A create found its target in the last two frames.
    bool isJustCreated() const { return justCreated_; }
    int& justCreatedCounter() { return justCreatedCounter_; }
    void clearJustCreated() { justCreated_ = false; }
    /// Whether the step machine compares the latest touched node with the step nodes.
    bool isTouchUpCheck() const { return touchUpCheck_; }

    // Process-wide state, which no step change resets.

    /// The watchdog limit of a forced step, in frames.
    static int16_t getExitTime() { return exitTime_; }
    /// Whether a step asked to hide the task list; its reader clears it.
    static bool isTaskListHidden() { return taskListHidden_; }
    static void setTaskListHidden(bool hidden) { taskListHidden_ = hidden; }

private:
    /// Releases one head action; `betweenSteps` keeps a layout event for the step to come.
    static bool releaseHead(StepAction& action, const std::string* layoutName, bool betweenSteps,
                            tStepActionType fromType, tStepActionType toType);

    /// One try of a "waitDataSuccess": records its message type, or counts the tries after that.
    bool actionWithWaitData(const StepAction& action);
    /// Selects the mail of a "selectMail" in the open mail list.
    bool actionWithSelectMail(const StepAction& action);
    /// Slides the HUD's task panel out, or back in on its task page.
    static void actionWithTaskList(bool visible);

    /// Evaluates one condition of an "if".
    bool checkCondition(const std::string& condition, bool& decided) const;

    /// The start of a frame's step work: a freshly parsed step starts, and a step whose targets vanished
    /// turns to its Fail list.
    void beginStepFrame();
    /// The touch state's part of a pass.
    void visitTouchActions();
    /// Drops the step nodes that have left the running scene.
    void dropStepNodesOutOfScene();

    /// Closes the newest mission pop-up when it shows another mission, or any with the "all" form.
    void closeMissionPopUp() const;

    static constexpr size_t index(StepList list) { return static_cast<size_t>(list); }
    std::vector<StepAction>& stepList(StepList list) { return lists_[index(list)]; }

    // The script and the step being run.
    qv::IniSimpleToolA script_;
    int16_t curStep_ = 0;
    int16_t preStep_ = 0;
    std::string sectionName_;
    std::vector<StepAction> lists_[kStepListCount];
    /// Grows whenever the lists are parsed or cleared, so that a run notices an action that replaced them.
    uint32_t listGeneration_ = 0;

    // The step machine.
    tStepWatiState waitState_ = idle;
    tStepWatiState preWaitState_ = idle;
    StepAction pendingAction_;
    StepAction lastCreateAction_;
    StepAction curTryAction_;
    std::vector<engine::Ref<engine::Node>> curStepNodes_;
    std::vector<uint32_t> waitDataTypes_;
    int32_t waitDataCounter_ = 0;
    int32_t sleepCounter_ = 0;
    std::string curTagString_;
    uint32_t missionId_ = 0;
    bool forced_ = false;
    /// The world whose camera this guide holds still. A guide that ends before it lets the camera follow the
    /// hero again gives it back, or the camera would stay behind for the rest of the map.
    engine::WeakRef<GameWorld> stillCamera_;
    /// Grows whenever an "if" sets up a pending action, so that a run notices an action that replaced it.
    uint32_t pendingGeneration_ = 0;

    // The step's flags (stepParsed, stepEnded, enteredFromFork, keepLastCreate, targetLost, touchSeen,
    // touched, touchUpCheck), with the trailing mark that every member carries here.
    bool stepParsed_ = false;
    bool stepEnded_ = false;
    bool enteredFromFork_ = false;
    bool keepLastCreate_ = false;
    bool targetLost_ = false;
    bool touchSeen_ = false;
    bool touched_ = false;
    bool touchUpCheck_ = false;

    // The state options that "enable" and "disable" set.
    bool createMustNewSurface_ = false;
    bool holdCreate_ = true;
    bool autoParent_ = true;
    bool autoCloseMenu_ = true;
    bool notPopupTaskDetail_ = false;
    bool notPopupTaskDetailAll_ = false;

    float viewWidth_ = kDefaultViewWidth;
    float viewHeight_ = kDefaultViewHeight;

    // The targets' state.

    /// Ends the guide when a target cannot be had.
    void closeForMissingTarget();
    /// The component of a path of names on the surface: the first name on the surface, each further one
    /// inside the nested layout before it. `close` is set when the guide must end.
    static engine::Node* lookUpComponents(ui::UESurfaceNode* surface, const std::vector<std::string>& names,
                                          bool& close);
    /// The equipment that "autoCheckPunchingAndInset" asks for, from the sorted list.
    PropItemDetailInfoReponse* pickEquipment(const std::string& mode) const;

    uint32_t selectedTempId_ = 0;
    engine::Ref<Unit> curSprite_;
    engine::Point holeOffset_;
    engine::Size holeExtraSize_;
    bool holeAtParentPosition_ = false;
    int surfaceKind_ = 0;
    bool equipRequestSent_ = false;
    bool equipListArrived_ = false;
    std::vector<engine::Ref<PropItemDetailInfoReponse>> equipList_;
    engine::Ref<PropItemDetailInfoReponse> chosenEquip_;
    bool justCreated_ = false;
    int justCreatedCounter_ = 0;

    static int16_t exitTime_;
    static bool taskListHidden_;

    // The manager: which guide runs, when guides start, the guide to follow, the end of a guide, the skip
    // button and the progress tags that the server keeps.
public:
    /// The second-guide kinds that the triggers treat on their own.
    enum SecondKind : int32_t {
        kSecondLevel18A = 2,
        kSecondLevel18B = 3,
        kSecondFirstItem = 4,
        kSecondLevelUp = 7,
        kSecondStars = 11,
        kSecondOnce12 = 12,
    };
    /// The bits of the player's guide tag mask.
    static constexpr uint32_t kTagFirstItem = 0x1;
    static constexpr uint32_t kTagMissionHeld = 0x2;
    static constexpr uint32_t kTagPunched = 0x4;
    static constexpr uint32_t kTagStars = 0x10;
    static constexpr uint32_t kTagOnce12 = 0x20;
    /// Where the game scene holds the guide.
    static constexpr int kSceneZ = 10;
    /// Level-up guides start from this level.
    static constexpr int32_t kFirstGuidedLevel = 11;
    /// The guide's settings file in the scripts' folder.
    static constexpr std::string_view kGlobalScript = "new_player.ini";

    /// The running guide; null when none runs or it is closing.
    static NewPlayerHelper* getInstance();
    static bool isRunning() { return getInstance() != nullptr; }
    /// A guide runs and holds the game's touches.
    static bool isRunningAndEnabled();

    /// Starts a guide and adds it to the game scene; null when it did not start. The mission form does
    /// nothing while a guide runs; `mode` 0, 1 and 2 restart where the script says for a mission that can be
    /// accepted, that is accepted, and that can be handed in.
    static NewPlayerHelper* initInstance(const std::string& name, int32_t step);
    static NewPlayerHelper* initInstance(int32_t kind);
    static NewPlayerHelper* initInstance(uint32_t missionId, int mode, bool restart);
    /// The same without looking whether a guide runs.
    static NewPlayerHelper* create(const std::string& name, int32_t step);
    static NewPlayerHelper* create(int32_t kind);
    static NewPlayerHelper* create(uint32_t missionId, int mode, bool restart);

    // Triggers.

    /// After each task list: on the first call with the guide switched on, reads the settings and starts the
    /// guide of the first entry mission that starts. True when it ran that first start.
    static bool checkFirstEnter();
    /// Starts, queues or drops a second guide of that kind, after the rules of its kind.
    static void checkSecondGuide(int32_t kind);
    /// Starts or queues the level-up guide of the level.
    static void checkLvUp(int32_t level);
    /// Starts the guide of the first mission of the task list that can be accepted and has one.
    static void checkAccessMissionInList();
    /// Whether the guide of that acceptable mission may start now; queues it behind another mission's guide.
    static bool checkAccessMission(uint32_t missionId);
    /// Starts an entry mission's guide in the accept mode.
    static void checkAcceptedMission(uint32_t missionId);
    /// The mission screen's rules around a request or a reply; false while it must hold its request.
    static bool checkAfterMissionStateChange(uint32_t missionId, int32_t state, uint32_t messageType);
    /// True when the bit is stored; otherwise, with `send`, asks the server to store it.
    static bool checkAndResetGuideTag(uint32_t bit, bool send);
    /// Back to the login: the queue is emptied, the running guide closes, and the first entry is armed.
    static void reset();

    static bool isEnableSwitch() { return switchOn_; }
    static bool isfirstInit() { return firstEntry_; }
    static const std::vector<uint32_t>& getEntryMissions() { return entryMissions_; }
    static const std::vector<uint32_t>& getAcceptableMissions() { return acceptableMissions_; }
    /// The level-up script of the level; empty when it has none.
    static std::string levelScript(int32_t level);

    // The running guide's end and what follows it.

    /// Ends the guide from the next frame on; with `chain`, the queued guide starts after it.
    void setClose(bool chain);
    /// Ends the guide so that the second guide of that kind follows it.
    void setClose(int32_t kind);
    bool isClosing() const { return closing_; }
    /// Ends a guide of that mission.
    void wouldBeClose(uint32_t missionId);
    /// Queue a guide to follow; a second or named guide that does not hold the touches gives way at once.
    void setNextConfigIniName(std::string name, int32_t step);
    void setNextGuideType(int32_t kind);
    void setNextGuideMission(uint32_t missionId);
    const std::string& getNextConfigIniName() const { return nextIniName_; }
    int32_t getNextGuideType() const { return nextGuideType_; }
    uint32_t getNextGuideMission() const { return nextGuideMission_; }

    int32_t getSecondeType() const { return secondKind_; }
    const std::string& getIniName() const { return iniName_; }
    int32_t getCurTryActionType() const { return curTryAction_.type; }
    void cleanCheckNodes() { curStepNodes_.clear(); }
    void gotoNextStep(bool clean) { actionWithDestroy(clean, true); }

    /// The template id that the bag target looks for.
    uint32_t getSavedTmpId() const { return savedTmpId_; }
    void setSavedTmpId(uint32_t id) { savedTmpId_ = id; }
    /// Keeps a kill notice that arrived while the guide held the touches: the killer's icon, mount and ball
    /// levels, the two texts, the wait, the revive time, the kind of the enemy's message and that message.
    void saveDeadData(uint32_t icon, int32_t mountLevel, int32_t ballLevel, std::string content,
                      std::string text, int32_t waitTime, int32_t reviveTime, int32_t messageKind,
                      std::string message);
    /// Opens the kill pop-up with the kept notice when the local player is dead and none is open, so that a
    /// dead player always has the way to revive.
    void showDeadData();

    /// The skip button, hidden until a forced step shows it; null with "no_jump".
    ui::ImageButton* getSkipButton() const { return skipButton_; }
    /// A tap on the skip button: asks whether to end the guide.
    void onSkip();
    /// The confirmation is open.
    bool isSkipAsked() const { return !skipBox_.expired(); }
    /// The buttons of the skip confirmation: OK ends the guide, cancel goes on with it.
    using ui::UECompTouchListener::onTouchFromUEComp;
    void onTouchFromUEComp(ui::UESurfaceNode* surface, qv_uiedit::UEComponent* component) override;

private:
    // The three starts; the step state called init keeps these from that name.
    bool initGuide(uint32_t missionId, int mode, bool restart);
    bool initGuide(const std::string& name, int32_t step);
    bool initGuide(int32_t kind);
    /// Loads the script, unless the player stands on a map where no guide runs.
    bool startScript(const std::string& fileName);
    void initValue();
    void createSkipButton();
    /// Makes a guide of the window's size the running one and runs `init` on it; a guide that started is
    /// added to the game scene, one that did not is gone and leaves the guide that ran before running.
    static NewPlayerHelper* startGuide(const std::function<bool(NewPlayerHelper&)>& init);
    /// The end effects, when the object goes.
    void onGuideDestroyed();
    /// Starts the queued guide.
    void chainToNext() const;
    void answerSkip(bool ok);

    static void readGlobalSettings();
    static bool readSwitch();
    static bool isAcceptable(uint32_t missionId);

    int32_t secondKind_ = 0;
    std::string iniName_;
    std::string nextIniName_;
    int32_t nextStartStep_ = 0;
    int32_t nextGuideType_ = 0;
    uint32_t nextGuideMission_ = 0;
    uint32_t savedTmpId_ = 0;
    /// Zero until a notice is kept.
    GameWorld::KillNotice deadData_;
    bool chainOnClose_ = true;
    bool closing_ = false;
    /// The guide's reference to itself, from its start until it closes.
    bool holdsItself_ = false;
    engine::Ref<ui::ImageButton> skipButton_;
    std::string skipText_;
    std::weak_ptr<ui::UESurfaceNode> skipBox_;

    /// Empties as the guide goes, whatever road removes it.
    static engine::WeakRef<NewPlayerHelper> running_;
    static bool switchOn_;
    static bool firstEntry_;
    static std::vector<uint32_t> entryMissions_;
    static std::vector<uint32_t> acceptableMissions_;
    static std::map<int32_t, std::string> levelGuides_;
};

} // namespace quivane
