// The own fields as bytes, which hold the crops, and the rules that the fields, crops and views apply.

#include "Classes/manor/ManorReplies.h"
#include "Classes/manor/ManorSeed.h"
#include "Classes/manor/ManorUI.h"
#include "Classes/manor/view/Manor.h"
#include "Classes/net/NetPackage.h"
#include "tests/support/game/GameTest.h"

namespace quivane {
namespace {

std::unique_ptr<NetPackage> body(std::string_view hex) {
    return NetPackage::packWithBody(0, test::fromHex(hex));
}

// None of these cases opens the manor. They build fields and seeds by hand or call static helpers,
// so a failure points at the rule itself.
class ManorRules : public test::OnBareStage {};

TEST_F(ManorRules, AnOwnFieldIsPlantedOnlyWithFlagOneAndLockedOnlyWithACondition) {
    // The record's field id is 5 and the crop's own is 3. They differ so that mixing up the two
    // bytes shows. The seed id 0x7B65 is 31589.
    auto planted = body("05 01  03 657b0000 0400 526f7365 00 2c010000 17000000 18000000 03 100e0000");
    const OwnFieldRecord crop = OwnFieldRecord::read(*planted);
    ASSERT_FALSE(planted->truncated());
    ASSERT_NE(crop.seed, nullptr);
    EXPECT_EQ(crop.fieldId, 5);
    EXPECT_EQ(crop.seed->getFieldId(), 3);
    EXPECT_EQ(crop.seed->getSeedId(), 31589u);
    EXPECT_EQ(crop.seed->getSeedName(), "Rose");
    EXPECT_EQ(crop.seed->getLeavGrownTime(), 300.0f);
    EXPECT_EQ(crop.seed->getPictureId(), 23u);
    EXPECT_EQ(crop.seed->getAnimeId(), 24u);
    EXPECT_EQ(crop.seed->getQuality(), 3);
    EXPECT_EQ(crop.seed->getGrownTime(), 3600u);
    EXPECT_EQ(planted->remaining(), 0u);

    const struct {
        const char* hex;
        // An empty condition stands for an open field, which is what isOpened is compared with
        // below. Flag 2 in the last row is neither a crop nor a lock.
        const char* condition;
    } unplanted[] = {{"04 00 0000 00", ""}, {"06 00 0400 4c762e34 00", "Lv.4"}, {"07 02 0000 00", ""}};
    for (const auto& [hex, condition] : unplanted) {
        auto package = body(hex);
        engine::Ref<ManorFieldSelf> field(ManorFieldSelf::create());
        // The first argument is null, so the answers below can come from the record alone.
        field->initDate(nullptr, *package);
        EXPECT_FALSE(field->hasCroped()) << hex;
        EXPECT_EQ(field->openCondition(), condition) << hex;
        EXPECT_EQ(field->isOpened(), *condition == 0) << hex;
        EXPECT_EQ(package->remaining(), 0u) << hex;
    }
}

TEST_F(ManorRules, AFriendsFieldWantsWaterOnlyWithFlagOneAndAShortRecordChangesNothing) {
    const struct {
        const char* hex;
        uint8_t id;
        bool needHelp;
    } records[] = {{"02 02 17000000 01", 2, true},
                   {"03 02 17000000 02", 3, false},
                   {"04 01 00000000 00", 4, false},
                   {"05 02 1700", 0, false}};
    // The last record breaks off inside its four-byte animation id. Its field id 5 did arrive, but
    // the field keeps id 0, so nothing is taken over before the whole record has been read.
    for (const auto& [hex, id, needHelp] : records) {
        auto package = body(hex);
        engine::Ref<ManorFieldFriend> field(ManorFieldFriend::create(2001));
        field->initDate(nullptr, *package);
        EXPECT_EQ(field->getFieldId(), id) << hex;
        EXPECT_EQ(field->needHelp(), needHelp) << hex;
    }
}

TEST_F(ManorRules, ACropIsHalfGrownWhenLessThanHalfItsTimeIsLeft) {
    const struct {
        uint32_t total;
        float left;
        bool whole;
        bool half;
    } cases[] = {
        {100, 0, true, false}, {100, 50, false, false}, {100, 49.5f, false, true}, {0, 10, false, false}};
    // Exactly half the time left, 50 of 100, is not yet half grown, while 49.5 is. A ripe crop is
    // no longer half grown, and a total of 0 with 10 left is neither.
    for (const auto& [total, left, whole, half] : cases) {
        engine::Ref<ManorSeed> seed(ManorSeed::node());
        seed->setGrownTime(total);
        seed->setLeavGrownTime(left);
        EXPECT_EQ(seed->isWholeGrown(), whole) << total << " " << left;
        EXPECT_EQ(seed->isHalfGrown(), half) << total << " " << left;
    }
}

TEST_F(ManorRules, TimesAreWrittenInFiguresAndInWords) {
    // Seconds are rounded to the nearest whole before they are split, and figures are not padded:
    // 3725 is 1 hour, 2 minutes and 5 seconds, and 59.6 becomes 60, which carries into the minute.
    EXPECT_EQ(ManorUI::formatTimeWithSeccons(3725.2f), "1:2:5");
    EXPECT_EQ(ManorUI::formatTimeWithSeccons(59.6f), "0:1:0");
    // Parts that are zero are left out, but the blank after the hours stays. Zero seconds
    // therefore give no text at all.
    EXPECT_EQ(ManorUI::formatTimeWithSecconsInChinese(3600), "1h ");
    EXPECT_EQ(ManorUI::formatTimeWithSecconsInChinese(3661), "1h 1min 1s");
    EXPECT_EQ(ManorUI::formatTimeWithSecconsInChinese(0), "");
}

TEST_F(ManorRules, TheExpBarIsTheShareOfTheLevelsExp) {
    const struct {
        uint32_t exp;
        uint32_t forUpgrade;
        uint16_t width;
    } cases[] = {{120, 600, 28},  {0, 600, 0},        {600, 600, 140},
                 {900, 600, 210}, {282000, 600, 264}, {10, 0, 0}};
    // 140 * 120 / 600 is 28. A share above one is not held to the full width, so 900 of 600 gives
    // 210. The result has 16 bits: 282000 of 600 would be 65800, which comes out as 264. With no
    // exp needed the width is 0.
    for (const auto& [exp, forUpgrade, width] : cases)
        EXPECT_EQ(Manor::expBarWidth(140, exp, forUpgrade), width) << exp << "/" << forUpgrade;
}

TEST_F(ManorRules, SeedNamesTakeTheColourOfTheirQuality) {
    EXPECT_EQ(seedQualityColour(0), 0xffffffu);
    EXPECT_EQ(seedQualityColour(2), 0x3d84dcu);
    EXPECT_EQ(seedQualityColour(5), 0xeb6100u);
    // Qualities past the known ones fall back to the white of quality 0, up to the largest byte.
    EXPECT_EQ(seedQualityColour(6), 0xffffffu);
    EXPECT_EQ(seedQualityColour(255), 0xffffffu);
}

} // namespace
} // namespace quivane
