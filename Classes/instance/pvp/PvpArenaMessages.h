#pragma once

// The arena's messages: the help text, joining and leaving a queue, the state of a fight on the arena map,
// its result, and leaving the map.

#include "Classes/net/AbstractMessage.h"
#include "Classes/unit/UnitId.h"

#include <cstdint>
#include <string>

namespace quivane {

class PVPRequestToHelpString : public Request {
public:
    explicit PVPRequestToHelpString(uint8_t kind);
    void write(NetPackage& package) const override;

    uint8_t queueKind = 0;
};

/// Joins a queue at an NPC; away from one the NPC's id is all zeros.
class PVPRequestToQueueUp : public Request {
public:
    PVPRequestToQueueUp(const UnitId& npc, uint8_t kind);
    void write(NetPackage& package) const override;

    UnitId npcId;
    uint8_t queueKind = 0;
};

class PVPRequestToQuitQueueUp : public Request {
public:
    explicit PVPRequestToQuitQueueUp(uint8_t kind);
    void write(NetPackage& package) const override;

    uint8_t queueKind = 0;
};

/// How long the player is likely to wait in the queue just joined. Read from a reply with result 0.
class PVPResponseToQueueUp : public Response {
public:
    PVPResponseToQueueUp();
    void read(NetPackage& package) override;

    uint32_t waitSeconds = 0;
};

/// The state of the fight on the arena map.
class PVPNotifyToFightState : public Response {
public:
    enum State : uint8_t { kCountdown = 1, kFighting = 2 };

    PVPNotifyToFightState();
    void read(NetPackage& package) override;

    uint8_t state = 0;
    /// Counting down: the countdown's start, from when the map began to load. Fighting: the time left.
    uint32_t seconds = 0;
};

/// The figures of an arena fight's end: its outcome, and a row for each side, A the player's own.
struct PvpFightFigures {
    uint8_t outcome = 0; ///< 1, 2 or 3.
    std::string nameA;
    uint32_t professionA = 0; ///< The low byte is the profession code.
    uint32_t numberA2 = 0;
    uint32_t numberA3 = 0;
    uint32_t numberA4 = 0;
    uint32_t numberA5 = 0;
    uint32_t numberA6 = 0;
    int32_t changeA = 0;
    std::string nameB;
    uint32_t professionB = 0;
    uint32_t numberB2 = 0;
    uint32_t numberB3 = 0;
    uint32_t numberB4 = 0;
    uint32_t numberB5 = 0;
    uint32_t numberB6 = 0;
    int32_t changeB = 0;
    uint32_t fightSeconds = 0;
};

class PVPNotifyToFightResult : public Response, public PvpFightFigures {
public:
    PVPNotifyToFightResult();
    /// A short body leaves the record as it was.
    void read(NetPackage& package) override;
};

/// Leaves the arena or duel map.
class PVPRequestToExitScene : public Request {
public:
    PVPRequestToExitScene();
};

} // namespace quivane
