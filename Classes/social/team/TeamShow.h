#pragma once

// The team block of the HUD's side panel: up to three slots, each showing another member of the party or a
// bot companion with portrait, level, name, life bar, an offline shade and a leader mark. The rosters tell
// it of every change; a touch on a member's slot targets the member and offers the team commands.

#include "Classes/app/screen/LayoutView.h"
#include "Classes/app/screen/OpenInstance.h"
#include "engine/base/Ref.h"
#include "quivanelab/uiedit/widget/Action.h"

#include <memory>

#include <array>

namespace quivane {

class BotTeamMate;
class TeamMate;

class TeamShowItem {
public:
    TeamShowItem(uint8_t index, LayoutView::Component* canvas) : index_(index), canvas_(canvas) {}
    virtual ~TeamShowItem() = default;

    bool isEmpty() const { return !teamMate_ && !botTeamMate_; }
    void setEmpty();
    bool isTeamMateMe(const TeamMate* mate) const;
    bool isBotTeamMateMe(const BotTeamMate* mate) const;
    /// A slot is free while its canvas is hidden.
    bool isVisible() const;
    TeamMate* getTeamMate() const { return teamMate_.get(); }
    BotTeamMate* getBotTeamMate() const { return botTeamMate_.get(); }
    void setTeamMate(TeamMate* mate);
    void setBotTeamMate(BotTeamMate* mate);
    uint8_t getIndex() const { return index_; }

private:
    uint8_t index_;
    LayoutView::Component* canvas_; ///< Of the side panel's layout, which outlives the slot.
    engine::Ref<TeamMate> teamMate_;
    engine::Ref<BotTeamMate> botTeamMate_;
};

class TeamShow : public ui::ActionListener, public OpenInstance<TeamShow> {
public:
    static constexpr int kSlots = 3;
    static constexpr float kFullBar = 96;
    static constexpr int kOfflineShadeTag = 100;

    /// The side panel's; `surface` is the side panel's layout, which outlives this.
    static std::unique_ptr<TeamShow> createTeamShow(LayoutView surface);
    /// Null while there is none.
    static TeamShow* getInstance();

    explicit TeamShow(LayoutView surface);
    ~TeamShow();
    TeamShow(const TeamShow&) = delete;
    TeamShow& operator=(const TeamShow&) = delete;

    void setTeamVisible(bool visible);
    /// Shows the party but the local player, then the companions, in order.
    void createTeamShowUI();

    // From the rosters.
    void addMate(TeamMate* mate);
    void updateMate(TeamMate* mate) { redraw(mate); }
    void setHp(TeamMate* mate) { redraw(mate); }
    void setMp(TeamMate* mate) { redraw(mate); }
    void setLv(TeamMate* mate) { redraw(mate); }
    void setPro(TeamMate* mate) { redraw(mate); }
    void setLeader(TeamMate* mate) { redraw(mate); }
    void setOnline(TeamMate* mate) { redraw(mate); }
    void removeMate() { createTeamShowUI(); }
    void removeAllMate();
    void setBotMateShow(BotTeamMate* mate, bool add);
    void setBotHp(BotTeamMate* mate) { setBotMateShow(mate, false); }

    void setMateShow(TeamMate* mate, bool add);
    /// The slot's number from 1, or 0 for none; `add` takes the first free one.
    int getMateShowIndex(TeamMate* mate, BotTeamMate* bot, bool add);
    const TeamShowItem& slot(int number) const { return *slots_[size_t(number - 1)]; }

    /// `slot` from 0.
    void doTouchMate(int slot);
    /// The team commands of the interaction menu.
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;

private:
    void redraw(TeamMate* mate) { setMateShow(mate, false); }
    void drawSlot(int number, uint8_t profession, int level, const std::string& name, float share);
    void createMenuTop(int32_t roleId, const std::string& name, bool online, uint8_t sameServer);
    engine::Point menuCorner() const;

    LayoutView surface_;
    int32_t touchedRoleId_ = 0;
    std::array<std::unique_ptr<TeamShowItem>, kSlots> slots_;
};

} // namespace quivane
