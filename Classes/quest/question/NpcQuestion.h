#pragma once

// An NPC's questions on one topic, one at a time, with the answers as rows. An answer leads to the next
// question, or sends itself to the server, whose reply closes the whole NPC menu. The panel is a child of
// the NPC menu, which hides its own list meanwhile.

#include "Classes/app/CloseChild.h"
#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/Replies.h"
#include "Classes/app/screen/RowList.h"
#include "Classes/quest/question/AllQuestions.h"
#include "Classes/unit/UnitId.h"
#include "engine/base/WeakRef.h"
#include "quivanelab/uiedit/widget/Action.h"
#include "quivanelab/uiedit/widget/UIContainer.h"

#include <memory>

namespace quivane {

class Npc;
class NpcMenu;

class NpcQuestion : public ui::UIContainer, public ui::ActionListener, public CloseChildListner {
public:
    /// The tags of the answer rows start here.
    static constexpr int kFirstRowTag = 10;

    /// Autoreleased; null without its layout.
    static NpcQuestion* getNpcQuestionUI(NpcMenu* menu, Npc* npc, std::unique_ptr<AllQuestions> questions);

    bool init(NpcMenu* menu, Npc* npc, std::unique_ptr<AllQuestions> questions);
    void closed(void* data) override;
    /// "closeNQ" goes back to the list; "question" answers with the option of the shown question that is
    /// the action's data.
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;

    /// The first question of the set to show, or null for an empty set.
    const Question* getFirst() const;
    /// The question that follows the answer, or null.
    const Question* getNext(const AnswerOption& option) const { return getQuestionById(option.next); }
    const Question* getQuestionById(uint32_t id) const;

    /// The question on screen, or null.
    const Question* shown() const { return shown_; }
    size_t shownOptions() const { return rows_.size(); }

private:
    void createQuestion(const Question* question);
    void answer(size_t index);
    void goBack();
    void onSubmitted(NetPackage& package);

    Layout layout_;
    Replies replies_;
    RowList rows_;
    engine::WeakRef<NpcMenu> menu_; ///< The parent, which may go first.
    UnitId npcId_;
    std::unique_ptr<AllQuestions> questions_;
    const Question* shown_ = nullptr;
};

} // namespace quivane
