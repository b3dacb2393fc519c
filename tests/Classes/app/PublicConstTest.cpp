#include "Classes/app/PublicConst.h"

#include "Classes/app/Text.h"
#include "tests/support/game/GameTest.h"

namespace quivane {
namespace {

using Constants = test::OnBareStage;

TEST_F(Constants, TheLocalizedTablesAnswerByNumber) {
    PublicConst& constants = *PublicConst::getInstance();
    constants.init();
    const struct {
        uint8_t profession;
        std::string name;
    } professions[] = {
        {0, ""}, {13, text({TextFile::UtilExt, 38})}, {31, text({TextFile::UtilExt, 29})}, {16, ""}, {41, ""},
    };
    for (const auto& [profession, name] : professions)
        EXPECT_EQ(constants.getRecommendProfession(profession), name) << int(profession);
    EXPECT_EQ(constants.getCountry(3), text({TextFile::UtilExt, 175}));
    EXPECT_EQ(constants.getCountry(2), text({TextFile::UtilExt, 174}));

    const std::string& second = constants.faceCodes[1];
    EXPECT_EQ(constants.getFaceIndex(int8_t(second[0]), int8_t(second[1])), 1);
    EXPECT_EQ(constants.getFaceIndex('#', '#'), -1);
    // A code of bytes above 0x7F is found as well, as the typed text hands its bytes over.
    constants.faceCodes[5] = "\xE2\x98\xBA";
    EXPECT_EQ(constants.getFaceIndex(int8_t(0xE2), int8_t(0x98)), 5);
    constants.init();
}

TEST_F(Constants, TheLargeBudgetNeedsTheMemoryThatTheConfigurationAsks) {
    constexpr int64_t kMiB = int64_t{1} << 20;
    PublicConst& constants = *PublicConst::getInstance();
    const auto budgetWith = [&](int64_t deviceMiB, bool readRange) {
        host.setDeviceMemory(deviceMiB * kMiB);
        constants.caculateTotalMemory(readRange);
        return constants.getTotalMemory();
    };
    EXPECT_EQ(budgetWith(1023, false), PublicConst::kSmallBudget);
    EXPECT_EQ(budgetWith(1024, false), PublicConst::kLargeBudget);
    changeFile("config.ini", [](std::string) { return std::string("[MEM]\nmin=2048\n"); });
    EXPECT_EQ(budgetWith(1536, true), PublicConst::kSmallBudget);
    EXPECT_EQ(budgetWith(2048, true), PublicConst::kLargeBudget);
    EXPECT_EQ(budgetWith(1536, false), PublicConst::kLargeBudget);
    // Without the file the default minimum stands.
    loseFile("config.ini");
    EXPECT_EQ(budgetWith(1023, true), PublicConst::kSmallBudget);
    EXPECT_EQ(budgetWith(1024, true), PublicConst::kLargeBudget);

    // What is free is the budget less the process's own use, which the larger budget leaves as it is.
    const auto freeWith = [&](int64_t deviceMiB) {
        budgetWith(deviceMiB, false);
        constants.freshTotalMemory();
        return constants.getFreeMemory();
    };
    const int32_t smallFree = freeWith(1023);
    EXPECT_NEAR(freeWith(1024) - smallFree, PublicConst::kLargeBudget - PublicConst::kSmallBudget, 1);
    EXPECT_LT(smallFree, PublicConst::kSmallBudget);
}

TEST_F(Constants, OnlyTheKoreanAndJapaneseEditionsHaveAStorePageToRateTheGame) {
    PublicConst& constants = *PublicConst::getInstance();
    const struct {
        int16_t cocode;
        std::string label;
        bool hasPage;
    } editions[] = {
        {1170, "1170_1", true}, {1170, "1170_3", true}, {1170, "1170_4", false},
        {1170, "", false},      {1180, "1170_4", true}, {0, "1170_1", false},
    };
    for (const auto& [cocode, label, hasPage] : editions) {
        constants.setCocode(cocode);
        constants.setRechargeFun(label);
        EXPECT_EQ(!constants.getCommentURL().empty(), hasPage) << cocode << " " << label;
    }
    constants.setCocode(PublicConst::kDefaultCocode);
    constants.setRechargeFun("");
}

} // namespace
} // namespace quivane
