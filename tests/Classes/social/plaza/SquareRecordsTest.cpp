// The plaza's records and configuration as bytes, and the helpers that turn them into words and markup.

#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/net/NetPackage.h"
#include "Classes/social/plaza/SquareCacheData.h"
#include "Classes/social/plaza/SquareUtils.h"
#include "tests/support/Hex.h"
#include "tests/support/game/GameTest.h"

namespace quivane {
namespace {

using testing::HasSubstr;

std::unique_ptr<NetPackage> body(const std::string& hex) {
    return NetPackage::packWithBody(0, test::hex(hex));
}

class SquareRecords : public test::OnBareStage {
protected:
    void SetUp() override {
        OnBareStage::SetUp();
        PublicConst::getInstance()->init();
    }
};

// Card 7 "Ann", a woman of age 2 in region 3, photo "p/a.jpg", 12 flowers, signed "Hi".
constexpr std::string_view kAnn =
    "07000000 0300 416e6e 45 02 02 03 0700 702f612e6a7067 45 0c000000 0200 4869 45";

TEST_F(SquareRecords, ACardWindowMarksItsCardsFollowedOnlyForTheFollowedList) {
    for (const uint8_t kind : {1, 2, 3}) {
        auto package = body("0" + std::to_string(kind) + " 05 02 02" + std::string(kAnn) + std::string(kAnn));
        const SquareCardWindow window = SquareCardWindow::read(*package);
        ASSERT_FALSE(package->truncated());
        EXPECT_EQ(package->remaining(), 0u);
        EXPECT_EQ(window.pageTotal, 5);
        EXPECT_EQ(window.startPage, 2);
        ASSERT_EQ(window.cards.size(), 2u);
        const SquareCardData& card = window.cards[1];
        EXPECT_EQ(card.id, 7u);
        EXPECT_EQ(card.name, "Ann");
        EXPECT_FALSE(card.isMan());
        EXPECT_EQ(card.age, 2);
        EXPECT_EQ(card.region, 3);
        EXPECT_EQ(card.photo, "p/a.jpg");
        EXPECT_EQ(card.flowers, 12u);
        EXPECT_EQ(card.signature, "Hi");
        EXPECT_EQ(card.concern, kind == 2) << int(kind);
    }
    auto cut = body("02 01 00 02" + std::string(kAnn));
    EXPECT_TRUE(SquareCardWindow::read(*cut).cards.empty());
    EXPECT_TRUE(cut->truncated());
}

TEST_F(SquareRecords, AProfileHoldsItsPhotosAndUntaggedMessages) {
    auto package = body("0300 426f62 45 01 01 02 09000000 01 0200 596f 45"
                        "02 0500 612e6a7067 45 02  0500 622e6a7067 45 00"
                        "01 00 0300 416e6e 45 0200 2f30 45 0500 31323a3030 45");
    const SquarePlayerInfo info = SquarePlayerInfo::read(*package);
    ASSERT_FALSE(package->truncated());
    EXPECT_EQ(package->remaining(), 0u);
    EXPECT_EQ(info.name, "Bob");
    EXPECT_TRUE(info.isMan());
    EXPECT_EQ(info.flowers, 9u);
    EXPECT_TRUE(info.concern);
    EXPECT_EQ(info.signature, "Yo");
    ASSERT_EQ(info.photos.size(), 2u);
    EXPECT_EQ(info.photos[0].filePath, "a.jpg");
    EXPECT_EQ(info.photos[0].imgStatus, 2);
    ASSERT_EQ(info.msg.size(), 1u);
    EXPECT_EQ(info.msg[0].tag, 0u);
    EXPECT_EQ(info.msg[0].name, "Ann");
    EXPECT_EQ(info.msg[0].content, "/0");
    EXPECT_EQ(info.msg[0].time, "12:00");

    auto board = body("01 05000000 07000000 01 0300 426f62 45 0200 6869 45 0000 45");
    const auto messages = readSquareMessages(*board);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].tag, 5u);
    EXPECT_EQ(messages[0].id, 7u);
    EXPECT_TRUE(messages[0].isMan());
    EXPECT_EQ(messages[0].content, "hi");
}

TEST_F(SquareRecords, TheConfigurationIsTakenWholeAndIsCachedOnlyWithAllThreeLists) {
    SquareCacheData& cache = *SquareCacheData::getInstance();
    EXPECT_EQ(cache.nameLenMin, 2);
    EXPECT_EQ(cache.nameLenMax, 10);
    EXPECT_EQ(cache.photo, 1);
    EXPECT_FALSE(cache.isRegistered());
    EXPECT_FALSE(cache.dataCached());

    // Two lists filled and the third empty: not cached.
    auto two = body("00000000 03 08  02 0100 2d 45 0100 4d 45  01 0100 2d 45  00");
    ASSERT_TRUE(cache.readConfiguration(*two));
    EXPECT_FALSE(cache.dataCached());
    EXPECT_EQ(cache.nameLenMin, 3);

    auto cut = body("2a000000 02 0a  01 0100 2d 45  01 0100 2d 45  02 0100 2d 45");
    EXPECT_FALSE(cache.readConfiguration(*cut));
    EXPECT_EQ(cache.id, 0u);
    EXPECT_EQ(cache.nameLenMin, 3);

    auto whole = body("2a000000 02 0a  01 0100 2d 45  01 0100 2d 45  02 0100 2d 45 0500 4e6f727468 45");
    ASSERT_TRUE(cache.readConfiguration(*whole));
    EXPECT_TRUE(cache.dataCached());
    EXPECT_TRUE(cache.isRegistered());
    EXPECT_EQ(userData().getSquareCacheFlag(), 1);
    EXPECT_EQ(SquareUtils::getCacheRegionFromIndex(1), "North");
    for (const uint8_t index : {0, 2, 255})
        EXPECT_EQ(SquareUtils::getCacheRegionFromIndex(index), "") << int(index);
}

TEST_F(SquareRecords, ADurationShowsItsTwoLargestUnitsToTheNearestSecond) {
    const struct {
        float seconds;
        const char* words;
    } cases[] = {{59.6f, "1min "}, {3599, "59min 59s"}, {3600, "1h "}, {3661, "1h 1min "},
                 {0.4f, ""},       {45, "45s"},         {-3, ""}};
    for (const auto& [seconds, words] : cases)
        EXPECT_EQ(SquareUtils::formatTimeWithSecconsInChinese(seconds), words) << seconds;
}

TEST_F(SquareRecords, ExpressionsBecomePicturesAndPlainRunsAreEscaped) {
    const auto picture = [](int number) {
        return R"(<h img="face/mu)" + std::to_string(number) + R"(.png" color="ffffffff">d</h>)";
    };
    const struct {
        const char* text;
        std::string markup;
    } cases[] = {
        {"no slash <b>", "no slash &lt;b&gt;"},  {"a/01b", "<a>a</a>" + picture(211) + "<a>b</a>"},
        {"/19/00", picture(229) + picture(210)}, {"50/50 odds", "<a>50/50 odds</a>"},
        {"ends /0", "<a>ends /0</a>"},           {"x</a>/03", "<a>x&lt;/a&gt;</a>" + picture(213)},
    };
    for (const auto& [text, markup] : cases)
        EXPECT_EQ(SquareUtils::parseExpression(text), markup) << text;

    EXPECT_EQ(SquareUtils::formatToXml("<a>x</a>", 0x0012ab34, 20),
              R"(<font color="FF12AB34" size="20"><a>x</a></font>)");
    SquareChatData message;
    message.tag = 4;
    message.id = 9;
    message.name = "Ann";
    EXPECT_EQ(SquareUtils::createMessageInfo(message, 18).link, "tag=4|id=9|name=Ann|");
    message.name.clear();
    EXPECT_EQ(SquareUtils::createMessageInfo(message, 18).link, "");
}

} // namespace
} // namespace quivane
