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

} // namespace
} // namespace quivane
