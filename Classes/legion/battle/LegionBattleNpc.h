#pragma once

// What the guild-battle NPC shows: its name and figure, and three choices: the state of the battle (whose
// reply opens the battle panel), the rankings, and a word on how the battle goes. It hides the NPC menu's
// list while it is open.

#include "Classes/app/screen/RowList.h"
#include "Classes/app/screen/Screen.h"
#include "engine/base/Ref.h"
#include "quivanelab/uiedit/widget/Action.h"

#include <vector>

namespace quivane {

class Npc;

class LegionBattleNpc : public Screen, public ui::ActionListener {
public:
    static constexpr const char* kLayout = "shangdian/ui_npc.gui.xml";

    enum Choice : int { kBattleInfo = 10, kRankings = 11, kAbout = 12 };

    /// Autoreleased; null without the layout.
    static LegionBattleNpc* create(Npc* npc);

    bool init(Npc* npc);
    /// Closes the dialog and shows the NPC menu's list again, when it is still there.
    void setClosedEvent() override;
    /// The word on the battle asks nothing: its box's OK changes nothing.
    void itemAction(ui::UIComponent*, ui::ActionEvent*) override {}

    /// The choices listed, from the top.
    const std::vector<Choice>& choices() const { return choices_; }
    /// Lays out the words and one row for each choice that has a caption.
    void createDialog();

private:
    void onChoice(size_t row);

    /// Held, for the NPC may leave the map while the dialog is open.
    engine::Ref<Npc> npc_;
    RowList rows_;
    std::vector<Choice> choices_;
};

} // namespace quivane
