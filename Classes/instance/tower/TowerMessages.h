#pragma once

// The messages of the tower of fate: its groups of floors and the day's free entries, a floor's detail and
// the entry into it, the extra reward's texts, and the record of a finished floor.

#include "Classes/net/AbstractMessage.h"
#include "Classes/net/messages/dungeon.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quivane {

/// The state of a floor, as the tower screens treat it.
enum class FloorState : uint8_t {
    Locked = 0,
    Open = 1,
    /// Open too; its note stands out.
    Passed = 2,
};

class TOFRequestToGlobalInfo : public Request {
public:
    TOFRequestToGlobalInfo() : Request(msg::TOFGlobalInfo) {}
};

/// Read only when the packet's result is 0.
class TOFResponseToGlobalInfo : public Response {
public:
    struct UnitFB {
        uint32_t id = 0;
        std::string name;
        std::string note;
        uint32_t picture = 0;
        uint8_t state = 0;

        /// Wire order: id, name, picture, state, note.
        static UnitFB read(NetPackage& package);
    };
    struct FBGroup {
        uint8_t number = 0;
        std::string name;
        std::vector<UnitFB> floors;

        static FBGroup read(NetPackage& package);
    };

    TOFResponseToGlobalInfo() : Response(msg::TOFGlobalInfoReply) {}
    void read(NetPackage& package) override;

    uint16_t freeEntriesLeft = 0;
    uint16_t freeEntriesTotal = 0;
    /// True only for the byte 1.
    bool otherRewardTaken = false;
    std::vector<FBGroup> groups;
};

class TOFRequestToUnitFBDetail : public Request {
public:
    explicit TOFRequestToUnitFBDetail(uint32_t floor = 0) : Request(msg::TOFUnitFBDetail), floorId(floor) {}
    void write(NetPackage& package) const override;

    uint32_t floorId;
};

/// Read only when the packet's result is 0.
class TOFResponseToUnitFBDetail : public Response {
public:
    struct PropDrapOut {
        /// What the item detail asks the server for.
        uint32_t itemKey = 0;
        std::string text;
        uint8_t flag = 0;
        uint32_t number = 0;

        static PropDrapOut read(NetPackage& package);
    };

    TOFResponseToUnitFBDetail() : Response(msg::TOFUnitFBDetailReply) {}
    void read(NetPackage& package) override;

    uint32_t floorId = 0;
    std::string name;
    uint16_t firstNumber = 0;
    int32_t secondNumber = 0;
    std::string firstText;
    std::string secondText;
    /// Of an entry beyond the day's free ones.
    uint32_t price = 0;
    std::vector<PropDrapOut> drops;
};

class TOFRequstToEnterFB : public Request {
public:
    explicit TOFRequstToEnterFB(uint32_t floor = 0) : Request(msg::TOFEnterFB), floorId(floor) {}
    void write(NetPackage& package) const override;

    uint32_t floorId;
};

/// The three lines of the extra reward's notice.
class TOFResponseToOtherReward : public Response {
public:
    TOFResponseToOtherReward() : Response(msg::TOFOtherRewardReply) {}
    void read(NetPackage& package) override;

    std::string text1;
    std::string text2;
    std::string text3;
};

/// The figures of a finished floor. The server has no message that carries it yet, so it keeps no type.
class TOFNotifyToFBComplete : public Response {
public:
    static constexpr size_t kFigures = 12;

    TOFNotifyToFBComplete() : Response(0) {}
    void read(NetPackage& package) override;

    std::vector<uint32_t> figures;
};

} // namespace quivane
