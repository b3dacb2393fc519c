#pragma once

// The messages about the guild itself: the player's own guild, founding one, the list of guilds, looking at
// and joining one, its information, declaration and announcement, and leaving it.
//
// A request that names a guild of the list begins with eight zero bytes where an NPC's id once went; the
// class keeps the NPC's id, and sends the zeros.

#include "Classes/legion/LegionRecords.h"
#include "Classes/legion/LegionResponse.h"
#include "Classes/net/messages/guild.h"

#include <vector>

namespace quivane {

// The player's own guild

/// Read only when the packet's result is 0. A player in no guild gets an all-zero id and nothing after it.
class GetLegionsResponse : public Response {
public:
    GetLegionsResponse() : Response(msg::GetLegionsReply) {}
    /// A leader's reply also tells how many guild rewards may still be published, which goes to `UserData`.
    void read(NetPackage& package) override;

    UnitId guildId;
    std::string guildName;
    uint8_t position = 255;
    uint8_t rights = 255;
};

/// The server's news of a change to the player's guild. Read only when the packet's result is 0.
class LGetLegionUpdateResponse : public Response {
public:
    LGetLegionUpdateResponse() : Response(msg::LGetLegionUpdate) {}
    void read(NetPackage& package) override;

    UnitId guildId;
    std::string guildName;
    uint8_t position = 255;
    uint16_t rights = 0;
    uint8_t changeKind = 0;
    /// Told to a leader only.
    uint8_t rewardPublishCount = 0;
};

class LLegionUpdateResponse : public LegionResponse {
public:
    explicit LLegionUpdateResponse(bool success) : LegionResponse(msg::LLegionUpdate, success) {}

    int kind = 0;
    uint32_t value = 0;

private:
    void readBody(NetPackage& package) override;
};

// Founding

using LPreCreateRequest = LegionNpcRequest<msg::LPreCreate>;

class LPreCreateResponse : public LegionResponse {
public:
    explicit LPreCreateResponse(bool success) : LegionResponse(msg::LPreCreateReply, success) {}

    uint32_t cost = 0;

private:
    void readBody(NetPackage& package) override;
};

class LCreateRequest : public Request {
public:
    LCreateRequest(const UnitId& npc = {}, std::string name = {})
        : Request(msg::LCreate), npcId(npc), guildName(std::move(name)) {}
    void write(NetPackage& package) const override;

    UnitId npcId;
    std::string guildName;
};

/// The new guild. The reward count goes to `UserData` whatever the position.
class LCreateResponse : public LegionResponse {
public:
    explicit LCreateResponse(bool success) : LegionResponse(msg::LCreateReply, success) {}

    UnitId guildId;
    std::string guildName;
    uint8_t position = 0;
    int rights = 0;

private:
    void readBody(NetPackage& package) override;
};

// The list of guilds, a look at one, and joining

class LTableRequest : public Request {
public:
    static constexpr uint16_t kNoPage = 0xFFFF;

    LTableRequest(uint16_t page = kNoPage, uint8_t pageSize = 255)
        : Request(msg::LTable), page(page), pageSize(pageSize) {}
    void write(NetPackage& package) const override;

    UnitId npcId;
    /// From 1.
    uint16_t page;
    uint8_t pageSize;
};

class LTableResponse : public LegionResponse {
public:
    explicit LTableResponse(bool success) : LegionResponse(msg::LTableReply, success) {}

    /// The player's own value, which each guild's second requirement is compared with.
    uint32_t ownValue = 0;
    /// The number of the last page.
    uint16_t pageCount = 0;
    uint16_t pageNumber = 0;
    std::vector<TE> legions;

private:
    void readBody(NetPackage& package) override;
};

class LJoinRequest : public Request {
public:
    explicit LJoinRequest(const UnitId& guild = {}) : Request(msg::LJoin), guildId(guild) {}
    void write(NetPackage& package) const override;

    UnitId npcId;
    UnitId guildId;
};

using LJoinResponse = LegionTextResponse<msg::LJoinReply>;

class LLookRequest : public Request {
public:
    explicit LLookRequest(const UnitId& guild = {}) : Request(msg::LLook), guildId(guild) {}
    void write(NetPackage& package) const override;

    UnitId npcId;
    UnitId guildId;
};

/// Fills the name, second name, level, member count and limit, and the public text.
class LLookResponse : public LegionResponse {
public:
    explicit LLookResponse(bool success) : LegionResponse(msg::LLookReply, success) {}

    TE legion;

private:
    void readBody(NetPackage& package) override;
};

// The guild's information, declaration and announcement

using LGetInfoRequest = LegionEmptyRequest<msg::LGetInfo>;

/// Fills the id, name, level, position, member count and limit, announcement and the four figures.
class LGetInfoResponse : public LegionResponse {
public:
    /// The result of the one kind of refusal that has no flag after its text.
    static constexpr uint8_t kRefusalWithoutFlag = 255;

    /// `result` is the packet's.
    explicit LGetInfoResponse(uint8_t result)
        : LegionResponse(msg::LGetInfoReply, result == 0), result_(result) {}
    void read(NetPackage& package) override;

    TE legion;
    /// Whether the refusal is shown in a box rather than on the warning line.
    bool showInBox = false;

private:
    void readBody(NetPackage& package) override;

    uint8_t result_;
};

using LDeclarRequest = LegionNpcRequest<msg::LDeclar>;

/// Read only when the packet's result is 0.
class LDeclarResponse : public Response {
public:
    LDeclarResponse() : Response(msg::LDeclarReply) {}
    void read(NetPackage& package) override;

    std::string declaration;
    /// Whether the player may change it.
    bool editable = false;
};

class LModifyDeclarRequest : public Request {
public:
    LModifyDeclarRequest(const UnitId& npc = {}, std::string text = {})
        : Request(msg::LModifyDeclar), npcId(npc), declaration(std::move(text)) {}
    void write(NetPackage& package) const override;

    UnitId npcId;
    std::string declaration;
};

/// The body of the declaration's reply, whatever its result: the text as stored, or why not. The page that
/// sends the change reads that reply itself, so this class has no type.
class LModifyDeclarResponse : public Response {
public:
    LModifyDeclarResponse() : Response(0) {}
    void read(NetPackage& package) override;

    std::string text;
};

class LModifyAnnounRequest : public Request {
public:
    explicit LModifyAnnounRequest(std::string text = {})
        : Request(msg::LModifyAnnoun), announcement(std::move(text)) {}
    void write(NetPackage& package) const override;

    std::string announcement;
};

/// On success the announcement as stored; on a refusal why not.
class LModifyAnnounResponse : public LegionResponse {
public:
    explicit LModifyAnnounResponse(bool success) : LegionResponse(msg::LModifyAnnounReply, success) {}

    std::string announcement;

private:
    void readBody(NetPackage& package) override;
};

// Leaving

class LDisbandRequest : public Request {
public:
    LDisbandRequest(const UnitId& npc = {}, const UnitId& guild = {})
        : Request(msg::LDisband), npcId(npc), guildId(guild) {}
    void write(NetPackage& package) const override;

    UnitId npcId;
    UnitId guildId;
};

using LDisbandResponse = LegionTextResponse<msg::LDisbandReply>;
using LQuitRequest = LegionEmptyRequest<msg::LQuit>;
using LQuitResponse = LegionTextResponse<msg::LQuitReply>;

} // namespace quivane
