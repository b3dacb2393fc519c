/*
 * Checks saveLogin and loadSavedLogin as a round trip and against the raw bytes of the 184-byte
 * record on disk. The tests share one layout: account at 0, password at 64, zone name at 94,
 * numbers from 156 and the entered-game byte at 180.
 */
#include "Classes/login/SavedLogin.h"

#include "Classes/login/LoginData.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/Hex.h"

namespace quivane {
namespace {

class SavedLoginTest : public test::FrameworkFileTest {
protected:
    // The text must not be longer than width, because the unsigned difference would wrap.
    static std::string padded(std::string text, size_t width) {
        return text.append(width - text.size(), '\0');
    }
    static std::string path() { return qv::FileControl::fullWritePathFromRelative("userLogin.dat"); }

    LoginData login;
};

TEST_F(SavedLoginTest, WritesTheRecordWithoutItsPasswordAndReadsBothBack) {
    EXPECT_FALSE(loadSavedLogin(login));
    EXPECT_EQ(login.lastPicId, LoginData::kNoPicture);

    const LoginData saved{.password = "a password longer than the old field",
                          .areaId = 4,
                          .zoneId = 1,
                          .serverId = -2,
                          .zoneName = "East",
                          .picId = 7,
                          .roleId = 0x8000'0003,
                          .roleIndex = 5,
                          .enteredGame = true};
    ASSERT_TRUE(saveLogin(saved, std::string(70, 'a')));
    // Zone, server, role, area, role index and picture id, lowest byte first, so -2 reads
    // feffffff. The 70-letter account is cut to 63, which leaves a zero byte at the end of its
    // 64-byte field.
    const auto numbers = test::hex("01000000 feffffff 03000080 04000000 05000000 07000000 01 01 0000");
    EXPECT_EQ(test::readFile(path()), padded(std::string(63, 'a'), 94) + padded("East", 62) +
                                          std::string(numbers.begin(), numbers.end()));

    ASSERT_TRUE(loadSavedLogin(login));
    EXPECT_EQ(std::tie(login.password, login.zoneName, login.zoneId, login.serverId, login.roleId,
                       login.areaId, login.roleIndex, login.lastPicId, login.enteredGame),
              std::tie(saved.password, saved.zoneName, saved.zoneId, saved.serverId, saved.roleId,
                       saved.areaId, saved.roleIndex, saved.picId, saved.enteredGame));
    EXPECT_EQ(login.picId, 0);

    // An empty password must replace the long one saved before.
    ASSERT_TRUE(saveLogin({}, "guest"));
    ASSERT_TRUE(loadSavedLogin(login));
    EXPECT_EQ(login.password, "");
}

TEST_F(SavedLoginTest, TakesAPlainPasswordFromAShortOldFileAndProtectsItAtTheNextSave) {
    // The account fills its 64 bytes with no terminator, so reading must stop at the field's end.
    // The file ends at byte 70, and fields beyond it load as zero: zoneId goes from 9 to 0.
    test::writeFile(path(), std::string(64, 'a') + "secret");
    login.zoneId = 9;
    ASSERT_TRUE(loadSavedLogin(login));
    EXPECT_EQ(login.account, std::string(64, 'a'));
    EXPECT_EQ(login.password, "secret");
    EXPECT_EQ(login.zoneId, 0);

    ASSERT_TRUE(saveLogin(login, login.account));
    EXPECT_EQ(test::readFile(path()).find("secret"), std::string::npos);
    LoginData again;
    ASSERT_TRUE(loadSavedLogin(again));
    EXPECT_EQ(again.password, "secret");
}

TEST_F(SavedLoginTest, KeepsTheEnteredGameByteAsItStands) {
    // The value 2 tells a kept byte from one narrowed to a bool, which would be saved as 1.
    std::string record = padded("wanderer", 180) + '\x02';
    test::writeFile(path(), padded(record, 184));
    ASSERT_TRUE(loadSavedLogin(login));
    EXPECT_EQ(login.enteredGame, 2);
    ASSERT_TRUE(saveLogin(login, login.account));
    EXPECT_EQ(test::readFile(path())[180], '\x02');
}

} // namespace
} // namespace quivane
