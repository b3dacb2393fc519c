/*
 * Checks the shared constants object: its localized tables, its memory budget and its choice of a
 * store page. The object is a singleton that outlives each test, so tests that alter it put it
 * back, by `init` for the tables and by the setters for the edition. Expected texts are looked up
 * by file and id, which keeps the checks independent of the language. Budgets are computed from a
 * device size and a configuration file that the tests set.
 */
#include "Classes/app/PublicConst.h"

#include "Classes/app/Text.h"
#include "tests/support/game/GameTest.h"

namespace quivane {
namespace {

using Constants = test::OnBareStage;

TEST_F(Constants, TheLocalizedTablesAnswerByNumber) {
    PublicConst& constants = *PublicConst::getInstance();
    constants.init();
    // The tens digit picks the row of `professionNames` and the units digit, less one, the column:
    // 13 is row 1, column 2, text 38, and 31 is row 3, column 0, text 29. A units digit of 0 or 6,
    // or a tens digit of 4, falls outside the table and gives an empty name.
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
    // Typed bytes are signed and the code's are not: a code that begins above 0x7F is never found, and a code
    // is found by its first two bytes alone, the lower index first.
    constants.faceCodes[5] = "\xE2\x98\xBA";
    // As a signed byte 0xE2 is -30, while the code's byte reads 226, so the two never compare
    // equal.
    EXPECT_EQ(constants.getFaceIndex(int8_t(0xE2), int8_t(0x98)), -1);
    constants.faceCodes[7] = "a\xE2";
    // The second byte is compared the same way, so a plain first letter does not help.
    EXPECT_EQ(constants.getFaceIndex('a', int8_t(0xE2)), -1);
    constants.faceCodes[9] = second.substr(0, 2) + "x";
    // Entries 1 and 9 now share their first two bytes, and the search stops at 1.
    EXPECT_EQ(constants.getFaceIndex(int8_t(second[0]), int8_t(second[1])), 1);
    // `second` refers to this entry and changes with it, which is why the next lookup takes the
    // pair from entry 9.
    constants.faceCodes[1] = "zz";
    EXPECT_EQ(constants.getFaceIndex(int8_t(constants.faceCodes[9][0]), int8_t(constants.faceCodes[9][1])),
              9);
    // Undoes the edits above for whoever uses the singleton next.
    constants.init();
}

// Each table holds the texts of its ids in order, and a second `init` assigns every entry anew.
TEST_F(Constants, InitFillsEachTableFromItsTexts) {
    PublicConst& constants = *PublicConst::getInstance();
    constants.init();
    const auto expectTexts = [](const auto& table, TextFile file, const std::vector<int>& ids) {
        // Ends the lambda on a size mismatch, before the loop could read past the shorter side.
        ASSERT_EQ(table.size(), ids.size());
        for (size_t i = 0; i < ids.size(); ++i)
            EXPECT_EQ(table[i], text({file, ids[i]})) << int(file) << " " << ids[i];
    };
    // One list for each row, in column order: row 2, column 3 is text 117.
    const std::vector<int> professionIds[4] = {
        {26, 33, 34, 35, 36}, {27, 37, 38, 39, 40}, {28, 115, 116, 117, 118}, {29, 119, 120, 121, 122}};
    for (size_t row = 0; row < 4; ++row)
        expectTexts(constants.professionNames[row], TextFile::UtilExt, professionIds[row]);
    // The place in the list counts, not the id: slots 0 to 11 run from 123 to 134, then slot 12
    // takes 191 and slot 14 takes 6.
    expectTexts(
        constants.equipSlotNames, TextFile::UtilExt,
        {123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 191, 150, 6, 151, 152, 7, 79, 248, 252});
    expectTexts(
        constants.equipPartNames, TextFile::UtilExt,
        {123, 137, 138, 139, 140, 141, 142, 143, 144, 145, 146, 147, 148, 10, 11, 12, 13, 8, 134, 135, 136});
    // The ids skip 196, so channel 5 is text 197.
    expectTexts(constants.chatChannelNames, TextFile::Menu, {191, 192, 193, 194, 195, 197});
    expectTexts(constants.faceCodes, TextFile::Face,
                {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22});

    // One entry in each table is emptied, so an `init` that left filled tables alone would be
    // caught.
    constants.professionNames[3][4] = "";
    constants.equipSlotNames[20] = "";
    constants.equipPartNames[0] = "";
    constants.chatChannelNames[5] = "";
    constants.faceCodes[21] = "";
    constants.init();
    EXPECT_EQ(constants.professionNames[3][4], text({TextFile::UtilExt, 122}));
    EXPECT_EQ(constants.equipSlotNames[20], text({TextFile::UtilExt, 252}));
    EXPECT_EQ(constants.equipPartNames[0], text({TextFile::UtilExt, 123}));
    EXPECT_EQ(constants.chatChannelNames[5], text({TextFile::Menu, 197}));
    EXPECT_EQ(constants.faceCodes[21], text({TextFile::Face, 22}));
}

TEST_F(Constants, TheLargeBudgetNeedsTheMemoryThatTheConfigurationAsks) {
    constexpr int64_t kMiB = int64_t{1} << 20;
    PublicConst& constants = *PublicConst::getInstance();
    // The budget is worked out only on `caculateTotalMemory`, so the device size must be set
    // before it. `readRange` tells whether the configuration file has a say.
    const auto budgetWith = [&](int64_t deviceMiB, bool readRange) {
        host.setDeviceMemory(deviceMiB * kMiB);
        constants.caculateTotalMemory(readRange);
        return constants.getTotalMemory();
    };
    EXPECT_EQ(budgetWith(1023, false), PublicConst::kSmallBudget);
    // The minimum itself is enough: 1024 already gets the large budget.
    EXPECT_EQ(budgetWith(1024, false), PublicConst::kLargeBudget);
    changeFile("config.ini", [](std::string) { return std::string("[MEM]\nmin=2048\n"); });
    EXPECT_EQ(budgetWith(1536, true), PublicConst::kSmallBudget);
    EXPECT_EQ(budgetWith(2048, true), PublicConst::kLargeBudget);
    // The file still asks for 2048, but it is not read here, so the default of 1024 decides and
    // 1536 suffices.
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
    // The process's own use cancels out in the difference, and the tolerance of 1 absorbs a small
    // shift between the two measurements.
    EXPECT_NEAR(freeWith(1024) - smallFree, PublicConst::kLargeBudget - PublicConst::kSmallBudget, 1);
    EXPECT_LT(smallFree, PublicConst::kSmallBudget);
}

TEST_F(Constants, OnlyTheKoreanAndJapaneseEditionsHaveAStorePageToRateTheGame) {
    PublicConst& constants = *PublicConst::getInstance();
    // Code and label decide together: 1170 has a page with "1170_1" but not with "1170_4", while
    // 1180 has one with that same label. Code 0 has none even with a label that suits 1170.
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
    // Both values live in the singleton and would otherwise carry over into later tests.
    constants.setCocode(PublicConst::kDefaultCocode);
    constants.setRechargeFun("");
}

} // namespace
} // namespace quivane
