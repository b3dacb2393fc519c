#pragma once

// The shapes that the guild's messages share: requests with an empty body or one id, and replies whose body
// is read only on success, a refusal's being the server's text alone.

#include "Classes/net/AbstractMessage.h"
#include "Classes/unit/UnitId.h"

#include <string>

namespace quivane {

/// A guild reply. `success` is whether the packet's result was 0.
class LegionResponse : public Response {
public:
    LegionResponse(MessageType type, bool success) : Response(type), success_(success) {}

    void read(NetPackage& package) override;

    bool isSuccess() const { return success_; }
    /// The server's text of a refusal.
    const std::string& GetErrorMsg() const { return errorMsg_; }

protected:
    /// The body of a success. Most replies have none.
    virtual void readBody(NetPackage&) {}

    std::string errorMsg_;

private:
    bool success_;
};

/// A reply whose body is the server's text alone: nothing on success, why on a refusal.
template <MessageType Type> class LegionTextResponse : public LegionResponse {
public:
    explicit LegionTextResponse(bool success) : LegionResponse(Type, success) {}
};

/// A reply whose body is always one message for the player, on success as on a refusal.
class MessageTextResponse : public LegionResponse {
public:
    using LegionResponse::LegionResponse;

    void read(NetPackage& package) override;
    const std::string& GetMsg() const { return errorMsg_; }
};

template <MessageType Type> class LegionMessageResponse : public MessageTextResponse {
public:
    explicit LegionMessageResponse(bool success) : MessageTextResponse(Type, success) {}
};

template <MessageType Type> class LegionEmptyRequest : public Request {
public:
    LegionEmptyRequest() : Request(Type) {}
};

/// A request about one member or applicant.
class RoleIdRequest : public Request {
public:
    RoleIdRequest(MessageType type, int32_t role) : Request(type), roleId(role) {}
    void write(NetPackage& package) const override;

    int32_t roleId;
};

template <MessageType Type> class LegionRoleRequest : public RoleIdRequest {
public:
    explicit LegionRoleRequest(int32_t role = -1) : RoleIdRequest(Type, role) {}
};

/// A request that names the NPC the player talks to.
class NpcIdRequest : public Request {
public:
    NpcIdRequest(MessageType type, const UnitId& npc) : Request(type), npcId(npc) {}
    void write(NetPackage& package) const override;

    UnitId npcId;
};

template <MessageType Type> class LegionNpcRequest : public NpcIdRequest {
public:
    explicit LegionNpcRequest(const UnitId& npc = {}) : NpcIdRequest(Type, npc) {}
};

} // namespace quivane
