// Replies whose lists keep what a body cut short held: the elements read stay, the one cut keeps zeros and
// empty texts for what it lacked, the fields after the list stay at their first values, and nothing is made
// past the end of the body.

#include "Classes/avatar/transform/AvatarMessages.h"
#include "Classes/avatar/transform/AvatarProfMessages.h"
#include "Classes/skill/SkillInfoReponse.h"
#include "Classes/skill/SkillListReponse.h"
#include "tests/support/game/Received.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace test {
namespace {

using namespace quivane;
using sample::Packet;

// Brackets keep an empty text visible, so a list of "One" and a cut text gives "[One][]", while an
// empty list gives nothing at all.
std::string join(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts)
        joined += "[" + text + "]";
    return joined;
}

/// A skill list with two branches announced: the first whole with one skill, the second cut in its second
/// skill right after the skill's id.
Packet cutSkillList(uint16_t type) {
    Packet list(type);
    // Three free points, then the count of branches. The fields that follow the branches in a
    // whole list, the two panel requirements, are never sent.
    list.u16(3).u8(2);
    list.u8(1).string("Blade").u16(40).u8(0).u8(0).u8(1);
    list.u8(0).u8(1).u32(11).string("Strike").u16(7).u8(2).u8(5).u8(1).u8(1).u32(0).u8(1);
    // The closing 3 announces three skills, but the body ends inside the second, so the third must
    // not appear in the result.
    list.u8(2).string("Flame").u16(12).u8(0).u8(0).u8(3);
    list.u8(1).u8(2).u32(21).string("Spark").u16(8).u8(1).u8(4).u8(1).u8(0).u32(11).u8(1);
    // The name announces six bytes and only two follow. The reader is expected to give an empty
    // name, not "Bl", and zeros for the icon, level and previous skill.
    return list.u8(2).u8(3).u32(22).u16(6).bytes(std::vector<uint8_t>{'B', 'l'});
}

std::string describe(const SkillListReponse& list) {
    std::string text = "points " + std::to_string(list.freePoints);
    for (const SkillListBranch& branch : list.branches) {
        text += " | " + branch.branchName + " " + std::to_string(branch.branchValue) + ":";
        for (const SkillListEntry& entry : branch.entries)
            text += " " + std::to_string(entry.skillId) + "@" + std::to_string(entry.line) +
                    std::to_string(entry.slot) + "[" + entry.name + "]i" + std::to_string(entry.iconId) +
                    "l" + std::to_string(entry.level) + "p" + std::to_string(entry.preSkillId);
    }
    return text + " | panels " + std::to_string(list.panel2Requirement) + " " +
           std::to_string(list.panel3Requirement);
}

// The reply is made inside the call, so each package is read into a fresh one and zeros in the
// text are its own first values, not leftovers. Both list types go through the same `describe`,
// which lets them share one expected text.
template <typename Reply> std::function<std::string(NetPackage&)> skillList() {
    return [](NetPackage& package) {
        Reply list;
        list.read(package);
        return describe(list);
    };
}

std::string describe(const SkillInfoData& skill) {
    return skill.name + " " + join(skill.detailLines) + join(skill.summaryLines) + " level " +
           std::to_string(skill.level) + " id " + std::to_string(skill.skillId);
}

// `info` is dereferenced without a check, so `read` has to fill it even from a body cut short.
template <typename Reply> std::function<std::string(NetPackage&)> skillInfo() {
    return [](NetPackage& package) {
        Reply reply;
        reply.read(package);
        return describe(*reply.info);
    };
}

// The cast prints bytes, flags and enum values as numbers. Each number is followed by a blank, the
// last one too, and the expected texts count on it: 4 and 9 give "4 9 ", then "of 5".
std::string numbers(const auto& values) {
    std::string text;
    for (const auto value : values)
        text += std::to_string(int(value)) + " ";
    return text;
}

struct CutReply {
    const char* name;
    Packet packet;
    // Reads the package into a reply of its own type and puts what it kept into words, so that
    // replies with nothing in common fit one table.
    std::function<std::string(NetPackage&)> read;
    std::string kept;
};

TEST(CutListReplies, KeepWhatTheBodyHeldAndLeaveTheRestAtFirstValues) {
    // Shared by the ordinary and the transformation list, whose bodies differ only in the message
    // type.
    const std::string skillListKept =
        "points 3 | Blade 40: 11@01[Strike]i7l2p0 | Flame 12: 21@12[Spark]i8l1p11 22@23[]i0l0p0 | panels 0 0";
    const CutReply replies[] = {
        {"skill list", cutSkillList(0x3301), skillList<SkillListReponse>(), skillListKept},
        {"transformation skill list", cutSkillList(0x7401), skillList<AvatarSkillListReponse>(),
         skillListKept},
        // Three detail lines announced and two sent, the second cut in its text.
        {"skill info",
         Packet(0x3311)
             .string("Strike")
             .string("Hits.")
             .string("")
             .u8(0)
             .u8(0)
             .string("")
             .u8(0)
             .u8(0)
             .bytes(std::vector<uint8_t>(11, 0))
             .u16(3)
             .string("One")
             .u16(5)
             .bytes(std::vector<uint8_t>{'T', 'w'}),
         skillInfo<SkillInfoReponse>(), "Strike [One][] level 0 id 0"},
        {"profession list", Packet(0x7303).u32(5).u32(4).u32(9),
         [](NetPackage& package) {
             AvatarProfResponse reply;
             reply.read(package);
             // The size stays the announced 5 although only two professions were read, so it must
             // not be used as the length of the list.
             return numbers(reply.getProfs()) + "of " + std::to_string(reply.getSize());
         },
         "4 9 of 5"},
        // The price comes where a second profession was due, and its mark is missing.
        {"profession change list", Packet(0x730F).u32(1000).u32(4).u8(1).u32(300),
         [](NetPackage& package) {
             AvatarProfChangeResponse reply;
             reply.read(package);
             // The 300 meant as the price is read as the second profession. Its missing mark
             // becomes 0, and the price, with no bytes left, stays 0.
             return numbers(reply.getProfs()) + "/ " + numbers(reply.getSelcteType()) + "price " +
                    std::to_string(reply.getNeedDia());
         },
         "4 300 / 1 0 price 0"},
        {"sync list",
         Packet(0x730D)
             .u32(2)
             .u32(3)
             .u32(3)
             .string("Ember")
             .u32(1)
             .u32(2)
             .u32(0)
             .string("Ember bond")
             .u32(0)
             .u32(100)
             .u32(50)
             .u8(1)
             .u32(1)
             .u32(1)
             .u16(5)
             .bytes(std::vector<uint8_t>{'F', 'r'}),
         [](NetPackage& package) {
             AvatarSyncResponse reply;
             reply.read(package);
             std::string text;
             // The items come out by key, not in the order sent: 3 was sent first, yet 1 is listed
             // first. Item 1 lost its name and level to the cut and still has its entry.
             for (const auto& [key, item] : reply.syncItems)
                 text +=
                     std::to_string(key) + ":" + item.itemName + "/" + std::to_string(item.itemLevel) + " ";
             return text + "money " + std::to_string(reply.getMoney());
         },
         "1:/0 3:Ember/2 money 0"},
    };
    for (const CutReply& reply : replies) {
        SCOPED_TRACE(reply.name);
        const auto package = received(reply.packet);
        EXPECT_EQ(reply.read(*package), reply.kept);
        // Asked only after the read, since it is the reading past the end that this is to confirm:
        // a body that happened to suffice would prove nothing about cut lists.
        EXPECT_TRUE(package->truncated());
    }
}

} // namespace
} // namespace test
