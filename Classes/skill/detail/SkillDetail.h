#pragma once

// The pop-up that shows one skill: its icon, name and level, times and ranges, requirements, what it does and
// its emblem, and the buttons to learn, raise or lower it, to put it on the pad and to open its emblems. The
// character's pop-up also shows soul skills, in a soul slot, on the soul tree or for information. The
// transformation's pop-up is the same over its own skills; an edition holds what tells the two apart.

#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/net/NetListeners.h"
#include "Classes/skill/SkillInfoReponse.h"

#include <functional>
#include <memory>
#include <optional>

namespace qv {
class UIScrollView;
}

namespace quivane {

class NetPackage;
struct SkillDetailEdition;

class SkillDetailPopUp : public Screen, public WaitingListener {
public:
    static constexpr const char* kLayout = "jineng/ui_jinengxiangqing.gui.xml";
    /// Of the first menu button on "wk"; the next is one more.
    static constexpr int kFirstMenuTag = 1000;

    enum class Mode : uint8_t { Skill = 0, SoulSlot = 1, SoulTree = 2, SoulSkillView = 3 };

    /// What a menu button does; its number is its user tag.
    enum MenuType : int {
        kRaise = 0,
        kLower = 1,
        kLearn = 2,
        kShortcut = 3, ///< The layout's own "but2".
        kSetSoulShortcut = 4,
        kRemoveSoulShortcut = 5,
        kLearnSoulNode = 6,
        kRaiseSoulNode = 7,
    };

    ~SkillDetailPopUp() override;
    /// The wait for the skill's details ran out: the pop-up has nothing to show.
    void overTimeResult() override { setClosedEvent(); }
    /// Modal and hidden until it has its skill to show.
    bool init() override;

    /// The n-th menu button that the last layout made, counted from 0 in type order; null for none.
    engine::Node* getMenuButton(int n) const;
    int menuButtonCount() const { return menuButtonCount_; }
    /// Puts the skill on the pad slot that the player picked, counted from 0: the skill for which the picker
    /// opened, or else the one shown.
    void doSetFast(uint8_t slot);
    /// The skill shown; null until the first reply.
    const SkillInfoReponse* getReply() const { return reply_; }
    int32_t getDetailId() const { return detailId_; }
    Mode getMode() const { return mode_; }
    bool isBusy() const { return busy_; }

    /// Asks for a skill's details, which the reply then shows: the emblem screen, as it closes, asks for the
    /// skill that it shows, so that the pop-up shows the emblem just changed.
    void refresh(int32_t skillId);

    // The content, which the soul menu's slot page uses too.

    /// The skill's icon, at the canvas's centre.
    static void createIcon(engine::Node& canvas, const SkillInfoReponse& reply);
    /// The name, with the level of a skill that can be learnt.
    static void createName(engine::Node& canvas, const SkillInfoReponse& reply);
    /// The requirements not met, the description, kind and effects, from `top` down. Gives the y below the
    /// last.
    static float createContent(qv::UIScrollView& view, const SkillInfoReponse& reply, int top,
                               bool withSummary);
    /// The caption's tile in "dongtai" of a menu type.
    static int getMenuNamePic(int type);

protected:
    explicit SkillDetailPopUp(const SkillDetailEdition& edition);

    void setDetail(int32_t id, Mode mode);
    /// Shows a reply that the caller keeps, or asks for the skill when there is none.
    void start(SkillInfoReponse* handedIn);
    /// Asks with the net wait up, and closes when no answer comes.
    void askFirst(MessageType reply, const std::function<void()>& request);
    /// The next layout counts its menu buttons afresh.
    void forgetMenuButtons() { menuButtonCount_ = 0; }

private:
    bool checkMenu(int type) const;
    void show();
    void createMenu(engine::Node& canvas);
    void showUpContent(const SkillInfoReponse& reply);
    void showEmblem();
    bool soulExpBehind(uint32_t needed);

    void onMenuButton(Layout::Component& button);
    void lowerConfirmed(int32_t skillId);
    void removeSoulShortcutConfirmed(int32_t skillId);
    void openEmblems();

    void onInfo(NetPackage& package);
    void onLearnt(NetPackage& package);
    void onRaisedOrLowered(NetPackage& package);
    void onShortcutSet(NetPackage& package);
    void onPadUpdated(NetPackage& package);
    void onSoulShortcutSet(NetPackage& package);
    void onSoulShortcutRemoved(NetPackage& package);
    void requestRefresh();

    const SkillDetailEdition& edition_;
    int32_t detailId_ = 0;
    Mode mode_ = Mode::Skill;
    /// What `reply_` points to when the pop-up owns it (`ownsReply`); empty for a reply that the caller
    /// handed in and keeps.
    std::unique_ptr<SkillInfoReponse> ownedReply_;
    SkillInfoReponse* reply_ = nullptr;
    int menuButtonCount_ = 0;
    bool busy_ = false;
    /// The skill shown when the shortcut picker opened, which its slot is for.
    std::optional<int32_t> pickedFor_;
};

/// The character's pop-up.
class SkillDetail final : public SkillDetailPopUp, public OpenInstance<SkillDetail> {
public:
    /// From the skill tree with mode 0 and no reply; from the soul menu's slot page with mode 1 and its reply
    /// of the skill in the soul shortcut, or none. A reply handed in stays the caller's. Autoreleased.
    static SkillDetail* skillNode(int32_t id, uint8_t mode, SkillInfoReponse* reply);
    /// A soul skill shown for information, with the two numbers of its entry.
    static SkillDetail* soulSkillNode(int32_t id, int32_t value);
    /// A node of the soul tree.
    static SkillDetail* nodeBySoulTree(int32_t id);
    /// The latest pop-up, while it lives.
    static SkillDetail* getInstance() { return openInstance(); }

    SkillDetail();

    /// Asks again for the soul tree node; nothing in the other modes.
    void updateDetail();
    bool isSoulTreeUI() const { return getMode() == Mode::SoulTree; }
    void setClosedEvent() override { setClosed(); }
    /// True for the open soul menu, in soul tree mode.
    bool checkController(MenuController* controller) override;
};

/// The transformation's pop-up.
class AvatarSkillDetail final : public SkillDetailPopUp, public OpenInstance<AvatarSkillDetail> {
public:
    /// As `SkillDetail::skillNode` with mode 0.
    static AvatarSkillDetail* AvatarskillNode(int32_t id, AvatarSkillInfoReponse* reply);
    static AvatarSkillDetail* getInstance() { return openInstance(); }

    AvatarSkillDetail();
};

} // namespace quivane
