/*
 * Feeds hand-written bytes to the readers of skill and damage records and compares the fields they
 * fill. Numbers longer than a byte come low byte first, so 1900 is 25 and 28000000 is 40.
 */
#include "Classes/unit/CombatRecords.h"

#include "Classes/net/NetPackage.h"
#include "tests/support/Hex.h"

#include <gtest/gtest.h>

namespace quivane {
namespace {

// The caller owns the package. Where it is used as a temporary, it lives only until the statement
// with the reading call ends.
std::unique_ptr<NetPackage> received(const std::string& body) {
    return NetPackage::packWithBody(0, test::hex(body));
}

TEST(CombatRecords, TheTwoFormsOfASkillDisplay) {
    SkillDisplay shortcut;
    shortcut.readSkillDisplay(*received("0100 0200 0300 1900 0500 0600 5f00 2900 0900 0a00"));
    // The seventh and eighth numbers, 0x5f and 0x29, are 95 and 41 and arrive as cooldowns of 9
    // and 4, divided by ten and rounded down. The channel time of 25 is kept as it is in this
    // form.
    EXPECT_EQ(shortcut, (SkillDisplay{.chargeTime = 1,
                                      .castSound = 2,
                                      .castEffect = 3,
                                      .channelTime = 25,
                                      .castSoundAlt = 5,
                                      .castEffectAlt = 6,
                                      .cooldownTotal = 9,
                                      .cooldownLeft = 4,
                                      .fireSound = 9,
                                      .fireEffect = 10}));

    SkillDisplay effect;
    effect.readSkillEffect(
        *received("1100 1200 1300 1900 1500 1600 07 0800 0900 0a00 0b00 0c 0d 0e 0f00 1000"));
    shortcut.copySkillEffect(effect);
    // The copy keeps both cooldowns, which the second form does not carry, and replaces the other
    // fields set before. Here the same 25 gives a channel time of 2, as this form divides it by
    // ten.
    EXPECT_EQ(shortcut, (SkillDisplay{.chargeTime = 17,
                                      .castSound = 18,
                                      .castEffect = 19,
                                      .channelTime = 2,
                                      .castSoundAlt = 21,
                                      .castEffectAlt = 22,
                                      .cooldownTotal = 9,
                                      .cooldownLeft = 4,
                                      .targetMode = 7,
                                      .fireSound = 8,
                                      .fireEffect = 9,
                                      .flySound = 10,
                                      .flyEffect = 11,
                                      .fireMode = 12,
                                      .extraA = 15,
                                      .extraB = 16,
                                      .attackParam = 13,
                                      .attackSound = 14}));
}

TEST(CombatRecords, TheLengthOfADamageRecordFollowsItsKind) {
    struct Case {
        const char* kind;
        uint32_t value, extra, unread;
    };
    for (const Case& expected : {Case{"00", 0, 0, 8},
                                 {"01", 40, 1, 0},
                                 {"02", 40, 0, 4},
                                 {"03", 40, 1, 0},
                                 {"04", 40, 0, 4},
                                 {"05", 40, 0, 4},
                                 {"07", 0, 0, 8}}) {
        SCOPED_TRACE(expected.kind);
        // The same eight bytes follow every kind, so what remains shows how much the reader took:
        // nothing for 00 and 07, the value for 02, 04 and 05, both numbers for 01 and 03. A wrong
        // length would shift whatever is read next from the package.
        const auto package = received(std::string("0900000000000001") + expected.kind + "28000000 01000000");
        DamagedData damage;
        damage.readDamage(*package);
        EXPECT_EQ(damage.target.getType(), UnitId::kMonster);
        EXPECT_EQ(damage.value, expected.value);
        EXPECT_EQ(damage.extra, expected.extra);
        EXPECT_EQ(package->remaining(), expected.unread);
    }
}

} // namespace
} // namespace quivane
