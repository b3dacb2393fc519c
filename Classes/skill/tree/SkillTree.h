#pragma once

// The skill tree: up to nineteen skills on three lines with their levels, marks and the connectors to their
// prerequisites, the unspent points, and covers over the panels that are not open yet. From it the player
// opens a skill's details, unlocks a locked skill, resets all skills and opens the emblems. The character's
// tree and the transformation's are one screen; an edition holds what tells them apart.

#include "Classes/app/screen/AskedInTurn.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/hud/notice/BackLog.h"
#include "Classes/net/NetListeners.h"
#include "Classes/skill/SkillListReponse.h"
#include "quivanelab/uiedit/screen/UECompTouchListener.h"
#include "quivanelab/uiedit/widget/Action.h"

#include <memory>

namespace quivane {

class PopUpUI;

struct SkillTreeEdition {
    MessageType listReply;
    MessageType unlockQuestionReply;
    MessageType unlockReply;
    MessageType resetReply;
    MessageType emblemListReply;
    void (*requestList)();
    void (*askUnlock)(uint32_t skillId);
    void (*confirmUnlock)(uint32_t skillId);
    void (*reset)();
    void (*requestEmblems)(int32_t skillId);
    std::unique_ptr<SkillListReponse> (*makeList)();
    void (*openDetail)(MenuController& tree, uint32_t skillId);
    /// Hands a successful emblem list to the open emblem screen, or opens one with it.
    void (*showEmblems)(NetPackage& package);
    tEBackLogType badge;
    bool listensBeforeAsking;
    bool plusHints;
    bool closesGuide;
    bool resetRefusedInQuiz; ///< It is refused in the snow battle in any case.
    /// The list and the reset close the net wait too.
    bool closesWaitOnListAndReset;
    /// The South-East Asian editions lower the second cover text further.
    bool regionalCoverOffsets;
};

class SkillTree : public Screen,
                  public NetPackageListener,
                  public ui::ActionListener,
                  public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "jineng/ui_jineng.gui.xml";
    static constexpr const char* kSkillSelected = "skillSelected";
    /// Of the plus hint on a raisable skill's icon canvas.
    static constexpr int kPlusHintTag = 10000;
    /// Of a panel's cover.
    static constexpr int kCoverTag = 100;

    /// The tree stays open until its frame changes the page.
    void setClosedEvent() override {}
    void onReceived(NetPackage& package) override;
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onTouchFromUEComp(const std::string& name, qv::UICompoment* component) override;
    using ui::UECompTouchListener::onTouchFromUEComp;

    /// The first skill of that id on the tree, or null.
    const SkillListEntry* getPreSkillTreeItem(int id) const;
    void showSkillDetail(int id);
    /// Draws the list that is held.
    void initResponse();
    /// Null until the first list.
    const SkillListReponse* list() const { return listReply_.get(); }

    /// Asks for the list. The layout opens when it comes.
    bool init();

protected:
    explicit SkillTree(const SkillTreeEdition& edition);

private:
    struct Drawn;

    bool loadLayout();
    void clearTree();
    /// Hides every position's icon canvas and level, and gives each canvas its hidden plus hint.
    void hidePositions();
    /// A guide that points at the tree ends once no point is left to spend.
    void closeGuideWhenSpent(uint16_t freePoints);
    void placeEntry(const SkillListEntry& entry, size_t indexInBranch, intptr_t flatIndex);
    void drawConnector(const SkillListEntry& from, const SkillListEntry& to);
    void showLevel(const SkillListEntry& entry, qv::UICompoment& canvas);
    void coverPanels(size_t lastBranchEntries);
    void cover(const std::string& panel);
    void fillCoverText(const std::string& name, uint16_t requirement, int secondOffset);

    void onList(NetPackage& package);
    void onUnlockQuestion(NetPackage& package);
    void onUnlockResult(NetPackage& package);
    void onResetResult(NetPackage& package);
    void onEmblemList(NetPackage& package);

    void selectSkill(intptr_t flatIndex);
    void askToReset();
    /// Marks one of its boxes as the tree's.
    void ownBox(PopUpUI* box);
    void confirmReset();
    void confirmUnlock(uint32_t skillId);
    void openEmblems();

    const SkillTreeEdition& edition_;
    std::unique_ptr<SkillListReponse> listReply_;
    /// The list that the tree was drawn from, while a later list without branches has left it drawn.
    std::unique_ptr<SkillListReponse> drawnFrom_;
    /// The entries drawn, in drawing order; an icon's action data is its index here.
    std::vector<const SkillListEntry*> entries_;
    std::unique_ptr<Drawn> drawn_;
    uint32_t pendingUnlockSkillId_ = 0;
    /// The skill of each unlock that waits for its question: a question names none, and one that comes once
    /// its wait has run out answers an older unlock than the last. Its box keeps that skill.
    AskedInTurn<uint32_t> unlocksAsked_;
};

/// The character's tree.
class SkillMenu final : public SkillTree {
public:
    static SkillMenu* node();
    SkillMenu();
};

/// The transformation's tree.
class AvatarSkill final : public SkillTree {
public:
    /// Null when it cannot be made.
    static AvatarSkill* create();
    AvatarSkill();
};

} // namespace quivane
