#pragma once

// The messages about a guild's members: the member list, the players who asked to join, invitations, and
// changes of position.

#include "Classes/legion/LegionRecords.h"
#include "Classes/legion/LegionResponse.h"
#include "Classes/net/messages/guild.h"

#include <vector>

namespace quivane {

// Members

class LMembersRequest : public Request {
public:
    LMembersRequest(uint16_t page = 1, uint8_t pageSize = 50)
        : Request(msg::LMembers), page(page), pageSize(pageSize) {}
    void write(NetPackage& package) const override;

    /// From 1.
    uint16_t page;
    uint8_t pageSize;
};

class LMembersResponse : public LegionResponse {
public:
    explicit LMembersResponse(bool success) : LegionResponse(msg::LMembersReply, success) {}

    /// The number of the last page.
    uint16_t pageCount = 0;
    uint16_t pageNumber = 0;
    /// Of the whole guild. With none, the member page shows nothing.
    uint16_t memberTotal = 0;
    uint16_t membersOnline = 0;
    std::vector<ME> members;

private:
    void readBody(NetPackage& package) override;
};

/// Neither is sent nor read: they have no type, and their bodies are empty.
class LGetMembersRequest : public Request {
public:
    LGetMembersRequest() : Request(0) {}
};

class LGetMembersResponse : public Response {
public:
    LGetMembersResponse() : Response(0) {}
};

// Applicants

using LCheckRequest = LegionEmptyRequest<msg::LCheck>;

/// Each applicant has the role id, name, profession, level and whether online.
class LCheckResponse : public LegionResponse {
public:
    explicit LCheckResponse(bool success) : LegionResponse(msg::LCheckReply, success) {}

    std::vector<ME> applicants;

private:
    void readBody(NetPackage& package) override;
};

using LJoinApproveRequest = LegionRoleRequest<msg::LJoinApprove>;
using LJoinApproveResponse = LegionMessageResponse<msg::LJoinApproveReply>;
using LJoinAllApproveRequest = LegionEmptyRequest<msg::LJoinAllApprove>;
using LJoinAllApproveResponse = LegionMessageResponse<msg::LJoinAllApproveReply>;
using LJoinAllRefuseRequest = LegionEmptyRequest<msg::LJoinAllRefuse>;
using LJoinAllRefuseResponse = LegionMessageResponse<msg::LJoinAllRefuseReply>;

// Invitations

class LInviteJoinRequest : public Request {
public:
    explicit LInviteJoinRequest(std::string name = {})
        : Request(msg::LInviteJoin), roleName(std::move(name)) {}
    void write(NetPackage& package) const override;

    std::string roleName;
};

/// The world shows its refusals by itself.
using LInviteJoinResponse = LegionTextResponse<msg::GuildRefusal>;

/// An invitation that the server passes on.
class LNotifyInviteResponse : public LegionResponse {
public:
    explicit LNotifyInviteResponse(bool success) : LegionResponse(msg::LNotifyInvite, success) {}

    _NotifyInviteStu invite;

private:
    void readBody(NetPackage& package) override;
};

/// The player's answer to an invitation.
class LInviteJoinCallBackRequest : public Request {
public:
    LInviteJoinCallBackRequest(const _NotifyInviteStu& invitation = {}, bool accept = false)
        : Request(msg::LInviteJoinCallBack), invite(invitation), accepted(accept) {}
    void write(NetPackage& package) const override;

    _NotifyInviteStu invite;
    bool accepted;
};

using LInviteJoinCallBackResponse = LegionTextResponse<msg::LInviteJoinCallBackReply>;

// Positions

using LPromotionRequest = LegionRoleRequest<msg::LPromotion>;
using LPromotionResponse = LegionTextResponse<msg::LPromotionReply>;
using LDemotionRequest = LegionRoleRequest<msg::LDemotion>;
using LDemotionResponse = LegionTextResponse<msg::LDemotionReply>;
/// Hands the leadership over.
using LTransferRequest = LegionRoleRequest<msg::LTransfer>;
using LTransferResponse = LegionTextResponse<msg::LTransferReply>;
using LKickOutRequest = LegionRoleRequest<msg::LKickOut>;
using LKickOutResponse = LegionTextResponse<msg::LKickOutReply>;
/// Gives up the player's own position.
using LResignRequest = LegionEmptyRequest<msg::LResign>;
using LResignResponse = LegionTextResponse<msg::LResignReply>;

} // namespace quivane
