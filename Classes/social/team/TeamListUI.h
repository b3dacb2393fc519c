#pragma once

// The team page of the social frame: the party's members and then the bot companions, a row each with name,
// VIP badge, leader mark, profession, level and map. It sends team commands only; the rosters tell it when
// their rows change. The leader's commands for a member are in the interaction menu of the member's row.

#include "Classes/app/screen/RowList.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/social/team/BotTeam.h"
#include "Classes/social/team/Team.h"
#include "quivanelab/uiedit/widget/Action.h"

namespace quivane {

class TeamListUI : public Screen,
                   public ui::ActionListener,
                   public TeamUpdateListener,
                   public BotTeamUpdateListener {
public:
    /// The tab number is kept for the opener; nothing depends on it. Autoreleased.
    static TeamListUI* node(signed char tab);

    explicit TeamListUI(signed char tab = -1) : tab_(tab) {}

    bool init() override;
    /// The frame that holds the page closes it.
    void setClosedEvent() override {}

    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;
    void teamUpdate() override;
    void botTeamUpdate() override;

    /// With the selected row's member; nothing without a selection.
    void kickoutTeam();
    void transferLeader();
    /// At once, without a question.
    void quitTeam();

    signed char tab() const { return tab_; }
    /// The index in the party's records, -1 for none.
    int32_t selectedRow() const { return selected_; }

private:
    void initList();
    /// A row at the foot of the list, for a member or a companion.
    void copyListItemByTeam(const TeamMate& mate);
    /// `index` counts the companions from 0.
    void copyListItemByBotTeam(const BotTeamMate& bot, int index);
    void onRow(size_t index, engine::Point worldPoint);
    void createMenuTop(const TeamMate& mate, engine::Point worldPoint);
    /// The record of the selected row, or null.
    const TeamMate* selectedMate() const;

    RowList rows_;
    signed char tab_ = -1;
    int32_t selected_ = -1;
};

} // namespace quivane
