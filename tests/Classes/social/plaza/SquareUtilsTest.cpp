// The plaza's configuration as bytes, which is cached whole, and the helpers that turn records into words and
// markup.

#include "Classes/social/plaza/SquareUtils.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/net/NetPackage.h"
#include "Classes/social/plaza/SquareCacheData.h"
#include "engine/base/Ref.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "tests/support/Hex.h"
#include "tests/support/game/GameTest.h"

namespace quivane {
namespace {

// Checks how plaza records behave when copied, how the configuration enters its cache, and how the
// helpers produce durations, markup and coloured message runs. The configuration is read into the
// one SquareCacheData instance, and the index lookups in SquareUtils then answer from that
// instance. In that test three bodies are read in turn, and each expectation depends on what the
// body before it left behind. The message helpers build on each other: the name's link comes from
// createMessageInfo, and createMessageNode adds the colours and the other runs.
std::unique_ptr<NetPackage> body(const std::string& hex) {
    return NetPackage::packWithBody(0, test::hex(hex));
}

class SquareUtilities : public test::OnBareStage {
protected:
    void SetUp() override {
        OnBareStage::SetUp();
        PublicConst::getInstance()->init();
    }
};

// The card, the message and the cache are engine objects; the album photo is a plain record.
static_assert(std::is_base_of_v<engine::Object, SquareCardData>);
static_assert(std::is_base_of_v<engine::Object, SquareChatData>);
static_assert(std::is_base_of_v<engine::Object, SquareCacheData>);
static_assert(!std::is_base_of_v<engine::Object, SquarePhotoData>);

// The reference count belongs to the object and not to its value. A copy begins with a count of 1
// of its own, whatever the source's count is.
TEST_F(SquareUtilities, ARecordHeldByReferenceCopiesItsFieldsButNotItsReferences) {
    auto card = engine::Ref<SquarePlayerInfo>::adopt(new SquarePlayerInfo);
    card->setName("Mira");
    card->setConcern(true);
    card->msg.emplace_back();
    card->msg.back().setContent("Hello");
    // Both references point at the same object, one of them through its base type, hence the count
    // of 2: one adopted at creation and one added here.
    const engine::Ref<SquareCardData> held = card;
    EXPECT_EQ(card->retainCount(), 2u);

    SquarePlayerInfo copy = *card;
    EXPECT_EQ(copy.retainCount(), 1u);
    EXPECT_EQ(copy.getName(), "Mira");
    EXPECT_TRUE(copy.getConcern());
    ASSERT_EQ(copy.getMsg().size(), 1u);
    EXPECT_EQ(copy.getMsg()[0].getContent(), "Hello");
    EXPECT_EQ(copy.getMsg()[0].retainCount(), 1u);

    *card = SquarePlayerInfo{};
    // Assignment replaces the fields but must leave the count at 2, because card and held still
    // point here. Taking the temporary's count of 1 would destroy the object while one of them
    // still used it.
    EXPECT_EQ(card->getName(), "");
    EXPECT_EQ(card->retainCount(), 2u);
}

TEST_F(SquareUtilities, TheConfigurationIsTakenWholeAndIsCachedOnlyWithAllThreeLists) {
    // A reference to the single instance, so each later check sees what the reads below have
    // changed. The first checks are the values before any configuration has come.
    SquareCacheData& cache = *SquareCacheData::getInstance();
    EXPECT_EQ(cache.nameLenMin, 2);
    EXPECT_EQ(cache.nameLenMax, 10);
    EXPECT_EQ(cache.photo, 1);
    EXPECT_FALSE(cache.isRegistered());
    EXPECT_FALSE(cache.dataCached());

    // Two lists filled and the third empty: not cached.
    auto two = body("00000000 03 08  02 0100 2d 45 0100 4d 45  01 0100 2d 45  00");
    // The body holds id 0, name lengths 3 to 8, then lists of two, one and no entries. Reading
    // succeeds and the values are taken, yet dataCached stays false because of the empty third
    // list.
    ASSERT_TRUE(cache.readConfiguration(*two));
    EXPECT_FALSE(cache.dataCached());
    EXPECT_EQ(cache.nameLenMin, 3);

    // The third list announces two entries and holds one, so the read fails.
    auto cut = body("2a000000 02 0a  01 0100 2d 45  01 0100 2d 45  02 0100 2d 45");
    EXPECT_FALSE(cache.readConfiguration(*cut));
    EXPECT_EQ(cache.id, 0u);
    // The cut body carried id 42 and a minimum of 2. Finding 0 and 3 shows that a failed read
    // leaves the earlier values alone, so nothing may be stored until the whole body has been
    // read.
    EXPECT_EQ(cache.nameLenMin, 3);

    auto whole = body("2a000000 02 0a  01 0100 2d 45  01 0100 2d 45  02 0100 2d 45 0500 4e6f727468 45");
    ASSERT_TRUE(cache.readConfiguration(*whole));
    EXPECT_TRUE(cache.dataCached());
    EXPECT_TRUE(cache.isRegistered());
    EXPECT_EQ(userData().getSquareCacheFlag(), 1);
    EXPECT_EQ(SquareUtils::getCacheRegionFromIndex(1), "North");
    // The first two lists have one entry each, so index 1 lies past their end. "North" would
    // appear here if the lookups shared a list.
    EXPECT_EQ(SquareUtils::getCacheSexFromIndex(1), "") << "each attribute reads its own list";
    EXPECT_EQ(SquareUtils::getCacheAgeFromIndex(1), "");
    // Index 0 gives an empty string although the list has "-" there, 2 is the first index past the
    // end, and 255 is the largest the type holds.
    for (const uint8_t index : {0, 2, 255})
        EXPECT_EQ(SquareUtils::getCacheRegionFromIndex(index), "") << int(index);
}

TEST_F(SquareUtilities, ADurationShowsItsTwoLargestUnitsToTheNearestSecond) {
    const struct {
        float seconds;
        const char* words;
    } cases[] = {{59.6f, "1min "}, {3599, "59min 59s"}, {3600, "1h "}, {3661, "1h 1min "},
                 {0.4f, ""},       {45, "45s"},         {-3, ""}};
    for (const auto& [seconds, words] : cases)
        EXPECT_EQ(SquareUtils::formatTimeWithSecconsInChinese(seconds), words) << seconds;
}

TEST_F(SquareUtilities, ExpressionsBecomePicturesAndPlainRunsAreEscaped) {
    // The picture's number is the two-digit code plus 210, so "/01" gives 211 and "/19" gives 229.
    const auto picture = [](int number) {
        return R"(<h img="face/mu)" + std::to_string(number) + R"(.png" color="ffffffff">d</h>)";
    };
    // Text without a slash is only escaped, while text with one has each plain run wrapped in an
    // <a> element. A slash needs two digits that name a picture: "/50" and the single digit of
    // "/0" stay as text. Escaping applies within a run, so a typed "</a>" can't end the element
    // around it.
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

    // The colour's top byte is replaced by FF, so a colour given without alpha is opaque. The text
    // goes in as it is, since it is already markup; plain text has to be escaped beforehand.
    EXPECT_EQ(SquareUtils::formatToXml("<a>x</a>", 0x0012ab34, 20),
              R"(<font color="FF12AB34" size="20"><a>x</a></font>)");
    SquareChatData message;
    message.tag = 4;
    message.id = 9;
    message.name = "Ann";
    EXPECT_EQ(SquareUtils::createMessageInfo(message, 18).link, "tag=4|id=9|name=Ann|");
    // Tag and id are still set here, but without a name there is no link at all.
    message.name.clear();
    EXPECT_EQ(SquareUtils::createMessageInfo(message, 18).link, "");
}

TEST_F(SquareUtilities, AMessageIsItsGreyTimeItsNameLinkedInItsSexsColourAndItsWhiteContent) {
    SquareChatData message;
    message.tag = 4;
    message.id = 9;
    message.name = "Ann";
    message.time = "12:30";
    message.content = "hi";
    const struct {
        // The flag drops the colon and the space after it together, which makes "Annhi" in the
        // second case.
        uint8_t sex;
        bool noColon;
        const char* words;
        uint32_t nameColour;
    } cases[] = {{1, false, "12:30 Ann: hi", 0xff0590bb}, {2, true, "12:30 Annhi", 0xffe776d2}};
    for (const auto& [sex, noColon, words, nameColour] : cases) {
        SCOPED_TRACE(words);
        message.sex = sex;
        const engine::Ref<TextShow> view{TextShow::node(400)};
        SquareUtils::createMessageNode(message, view.get(), 20, noColon);
        EXPECT_EQ(view->displayedText(), words);
        const qv::AttributedString runs = view->getLayer()->getText();
        // The words are plain ASCII, so bytes and characters agree in number. The assertion also
        // guards the fixed positions read below.
        ASSERT_EQ(runs.length(), std::string(words).size());

        const qv::TextAttribute& time = runs.attributeAt(0);
        EXPECT_EQ(time.color, qv::Color::fromARGB(0xff999999));
        EXPECT_EQ(time.size, view->getFontSize()) << "the view's own size";
        EXPECT_EQ(time.link, "");
        // "12:30 " takes six characters, so the name's run begins at position 6.
        const qv::TextAttribute& name = runs.attributeAt(6);
        EXPECT_EQ(name.color, qv::Color::fromARGB(nameColour));
        EXPECT_EQ(name.size, 20);
        EXPECT_EQ(name.link, "tag=4|id=9|name=Ann|");
        const qv::TextAttribute& content = runs.attributeAt(runs.length() - 1);
        EXPECT_EQ(content.color, qv::Color::fromARGB(0xffffffff));
        EXPECT_EQ(content.size, 20);
        EXPECT_EQ(content.link, "");
    }

    // The name's attribute has no colour of its own, only the size and the link.
    const qv::TextAttribute info = SquareUtils::createMessageInfo(message, 20);
    // An alpha of 0 stands for no colour. The colour chosen by sex, seen in the cases above, is
    // added by createMessageNode.
    EXPECT_EQ(info.color.a, 0);
    EXPECT_EQ(info.size, 20);

    // Without a time or a name, the content alone.
    message.time.clear();
    message.name.clear();
    const engine::Ref<TextShow> bare{TextShow::node(400)};
    SquareUtils::createMessageNode(message, bare.get(), 20, false);
    EXPECT_EQ(bare->displayedText(), "hi");
}

} // namespace
} // namespace quivane
