#pragma once

// The emblems of a skill: up to five skill tabs, the shown skill's header and its emblems in three rows, with
// learn, level up, use and cancel use for the chosen row, and the waiting time with a button that ends it.
// The character's screen and the transformation's are one screen; an edition holds what tells them apart.

#include "Classes/app/screen/Screen.h"
#include "Classes/net/NetPackage.h"
#include "engine/base/WeakRef.h"
#include "quivanelab/uiedit/screen/UECompTouchListener.h"

#include <string>
#include <vector>

namespace quivane {

/// One skill tab.
struct SkillLargeHeraldryList {
    int32_t skillId = 0;
    uint16_t iconId = 0;
};

/// One emblem of the shown skill.
struct SkillSmallHeraldryList {
    enum State : uint8_t { kLocked = 0, kIdle = 1, kInUse = 2 };

    int32_t heraldryId = 0;
    std::string name;
    int32_t iconId = 0;
    uint8_t state = kLocked;
    int32_t requirement = 0;
    std::string description;
    uint8_t level = 0;
    uint8_t maxLevel = 0;
    int32_t amount = 0;
    int32_t seconds = 0;

    void read(NetPackage& package);
};

/// An emblem page as the server sends it.
struct SkillHeraldryPage {
    static constexpr size_t kTabs = 5;
    static constexpr size_t kRows = 3;

    std::vector<SkillLargeHeraldryList> skillTabs;
    int32_t skillId = 0;
    std::string skillName;
    uint16_t skillIcon = 0;
    std::string caption;
    uint16_t captionValue = 0;
    std::string skillDescription;
    int32_t remainSeconds = 0;
    std::vector<SkillSmallHeraldryList> heraldries;

    /// False when the body is cut short.
    bool read(NetPackage& package);
};

struct SkillHeraldryEdition {
    MessageType detailsReply;
    MessageType useReply;
    MessageType cancelUseReply;
    MessageType learnReply;
    MessageType finishWaitReply;
    void (*requestPage)(int32_t skillId);
    void (*requestDetails)(int32_t skillId);
    void (*use)(int32_t skillId, int32_t heraldryId);
    void (*cancelUse)(int32_t skillId, int32_t heraldryId);
    void (*learnOrRaise)(int32_t skillId, int32_t heraldryId);
    void (*finishWait)();
    /// On "close": when the skill's detail pop-up is open, it asks for the skill shown here.
    void (*refreshSkillDetail)(int32_t skillId);
    /// The transformation's learn result ends with the cost and the time of the next level.
    bool learnCarriesNextLevel;
    /// The transformation's screen draws the rows of a page without tabs.
    bool rowsWithoutTabs;
    /// The transformation's screen hides use and cancel use with no row chosen, even with no emblem.
    bool hidesUseWithoutEmblems;
};

class HeraldryScreen : public Screen {
public:
    static constexpr const char* kLayout = "jineng/ui_wenzhang.gui.xml";
    static constexpr int kSkillDescriptionTag = 11102;
    static constexpr int kEmblemDescriptionTag = 11101;

    ~HeraldryScreen() override;

    /// Reads an emblem page and draws it. A page cut short changes nothing.
    void addInfo(NetPackage& package);

    int32_t shownSkill() const { return page_.skillId; }
    const std::vector<SkillSmallHeraldryList>& heraldries() const { return page_.heraldries; }
    /// The emblem of the chosen row, or 0 while no row is chosen.
    int32_t selectedId() const { return selectedId_; }
    float remainTime() const { return remainTime_; }

    /// "" below one second, else hours, minutes and seconds as 01:02:03; it shows or hides the finish button.
    std::string secondToMinute(int seconds);

protected:
    HeraldryScreen(const SkillHeraldryEdition& edition, engine::WeakRef<HeraldryScreen>& instance);
    bool init(NetPackage& package);

private:
    void show(SkillHeraldryPage page);
    void showButtonContext(int skillId, int tabCount);
    void drawTab(const std::string& name, const SkillLargeHeraldryList& tab, int shownSkill);
    void drawItem();
    void chooseItem(int row);
    void remainTimeUpdate(float elapsed);
    void showTime(int seconds);
    void startCountdown();
    void stopCountdown();
    void showSkillDescription();
    void showCaption();

    void onTab(int tab);
    void onRow(int row);
    void request(void (*send)(int32_t, int32_t));
    void onClose();

    void onDetails(NetPackage& package);
    void onUse(NetPackage& package);
    void onCancelUse(NetPackage& package);
    void onLearn(NetPackage& package);
    void onFinishWait(NetPackage& package);
    /// The row, from 1, of that emblem; 0 when it is not on the page.
    size_t rowOf(int32_t heraldryId) const;

    const SkillHeraldryEdition& edition_;
    engine::WeakRef<HeraldryScreen>& instance_; ///< The global of its edition.
    SkillHeraldryPage page_;
    // The countdown's components are found by name as they are needed, never held: its text "cd1"
    // (`countdownLabel`), the button "but3" that ends the wait (`finishButton`), its frame "cdkuang"
    // (`countdownFrame`) and "ksj" (`readyLabel`), which shows while nothing is counted.
    float remainTime_ = 0;
    int32_t selectedId_ = 0;
    /// The most rows that a page has drawn.
    size_t drawnRows_ = 0;
    /// The rows, from bit 0, that a later page of fewer emblems has hidden.
    uint8_t hiddenRows_ = 0;
};

/// The character's emblems. While it is open, the world's confirmation box reports its touches here, and its
/// check box decides whether the next requests are confirmed without asking.
class SkillHeraldry final : public HeraldryScreen, public ui::UECompTouchListener {
public:
    static SkillHeraldry* node(NetPackage& package);
    static SkillHeraldry* getInstance();
    SkillHeraldry();
    using HeraldryScreen::init;
    void setClosedEvent() override { setClosed(); }

    void onTouchFromUEComp(const std::string& name, qv::UICompoment* component) override;
    using ui::UECompTouchListener::onTouchFromUEComp;
};

/// The transformation's emblems.
class AvatarSkillHeraldry final : public HeraldryScreen {
public:
    static AvatarSkillHeraldry* create(NetPackage& package);
    static AvatarSkillHeraldry* getInstance();
    AvatarSkillHeraldry();
    using HeraldryScreen::init;
};

/// The emblem details of a skill: its icon, a title, a number and a description. It sends nothing.
class SkillHeraldryInfo final : public Screen {
public:
    static constexpr const char* kLayout = "jineng/ui_xiangqingwz.gui.xml";

    static SkillHeraldryInfo* node(int value, int iconId, const std::string& title, const std::string& text);
    bool init(int value, int iconId, const std::string& title, const std::string& text);
    void setClosedEvent() override { setClosed(); }
};

} // namespace quivane
