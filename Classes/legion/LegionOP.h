#pragma once

// The guild operations that start outside the guild's own screens: the player's own record, the guild's
// information, founding, the declaration, leaving and disbanding at the NPC, and the invitations that the
// server passes on, which it asks about one at a time. It also turns the guild's pushes into events.

#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/app/screen/PendingRequest.h"
#include "Classes/app/screen/Replies.h"
#include "Classes/hud/message/PopUpTimeOverListener.h"
#include "Classes/legion/LegionRecords.h"
#include "Classes/net/NetListeners.h"
#include "Classes/unit/UnitId.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

#include <deque>
#include <optional>

namespace quivane {

class LegionNotifyCenter;
class LegionNpcMenu;
class Npc;
class NpcMenu;

class LegionOP : public ui::UIComponent, public NetPackageListener, public PopUpTimeOverListener {
public:
    /// The rights that `GetRight` knows.
    enum Right : int { kInvite = 0 };

    static constexpr float kTickSeconds = 0.5f;

    static LegionOP* create(LegionNotifyCenter* centre);
    explicit LegionOP(LegionNotifyCenter* centre);
    ~LegionOP() override;

    void GetUserInfo();
    void GetInfo();
    void Table(const UnitId* npc);
    void PreCreate(const UnitId* npc);
    void Declaration(const UnitId* npc);
    void Disband(const UnitId* npc);
    void Quit(const UnitId* npc);
    LegionNpcMenu* CreateMenu(NpcMenu* menu, Npc* npc);
    bool GetRight(int right) const;

    void onReceived(NetPackage& package) override;
    /// The invitation's box ran out: the invitation lapses unanswered.
    void timeOver(PopUpEvent event) override;
    /// Forgets the NPC and ends the net wait.
    void ReSetData();

    /// Of the invitations, those that wait and the one asked about, first.
    const std::deque<_NotifyInviteStu>& invitations() const { return invitations_; }

private:
    void update(float seconds) override;

    void HandleGetUserInfo(NetPackage& package);
    void HandleDeclaration(NetPackage& package);
    void HandlePreCreate(NetPackage& package);
    void HandleDisband(NetPackage& package);
    void HandleQuit(NetPackage& package);
    void HandleNotifyInvite(NetPackage& package);
    void HandleCallBackNotifyInvite(NetPackage& package);
    void HandleUpdate(NetPackage& package);
    void HandleGetLegionUpdate(NetPackage& package);
    void HandleGetInfo(NetPackage& package);
    /// Opens the guild frame, or the list or a box for a player without guild, or shows the refusal.
    void showGuildInfo(NetPackage& package);

    void askAboutInvitation();
    /// Answers the invitation asked about.
    void answerShown(bool accept);
    void answerInvitation(const _NotifyInviteStu& invitation, bool accept);
    /// Forgets the invitation asked about.
    void ClearCurPop();
    void openGuildList();
    void remember(const UnitId* npc);

    LegionNotifyCenter* centre_;
    std::optional<UnitId> npc_;
    std::deque<_NotifyInviteStu> invitations_;
    bool showingInvitation_ = false;
    /// The guild information's reply, which is listened for only while asked: a reply after the wait ran out
    /// is some other screen's.
    Replies infoReply_;
    PendingRequest infoAsked_;
    ConfirmBoxes boxes_;
    ConfirmBoxes invitationBox_;
};

} // namespace quivane
