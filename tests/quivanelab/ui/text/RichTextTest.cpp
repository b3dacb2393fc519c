#include "quivanelab/core/StringConvert.h"
#include "quivanelab/ui/text/GlyphCluster.h"
#include "quivanelab/ui/text/Markup.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace qv {
namespace {

std::string repeated(const std::string& text, int times) {
    std::string result;
    while (times-- > 0)
        result += text;
    return result;
}

TEST(Markup, KeepsLeadingTextSpacesAndLineBreaks) {
    const std::pair<const char*, const char*> cases[] = {
        {"<r><f>x</f><p/><f>y</f></r>", "x y"},
        {"<r>x<br/>y</r>", "x\n"},
        {"<r>a   b <f>x</f></r>", "a bx"},
        {"<p/>", " "},
        {"<br>z</br>", "z\n"},
        {"<f>x</f><p/><f color='ffff0000'>y</f>", "x y"},
        {"<f>x</f> between <f>y<br/></f>", "xy\n"},
    };
    for (const auto& [markup, text] : cases)
        EXPECT_EQ(parseMarkup(markup).value().toString(), text) << markup;
    EXPECT_FALSE(parseMarkup("no element"));
    EXPECT_FALSE(parseMarkup("leading text <f>x</f>"));
    // Elements side by side each start from the default, not from the one before them.
    const auto sideBySide = parseMarkup("<f color='ffff0000' size='20'>a</f><f>b</f>");
    ASSERT_EQ(sideBySide->length(), 2u);
    EXPECT_EQ(sideBySide->attributeAt(1).color.toARGB(), 0xFFFFFFFF);
    EXPECT_EQ(sideBySide->attributeAt(1).size, 16);
}

TEST(Markup, ChildrenInheritWhatTheyDoNotSet) {
    const auto text =
        parseMarkup(R"(<r>a<f color="ffff0000" size="20" link="outer">b)"
                    R"(<f color="00ff00" size="0">c</f><f link="inner" size="big">d</f></f></r>)");
    const auto summary = [&](size_t index) {
        const TextAttribute& attribute = text->attributeAt(index);
        return std::tuple(attribute.color.toARGB(), attribute.size, attribute.face, attribute.link);
    };
    EXPECT_EQ(summary(0), std::tuple(0xFFFFFFFF, 16, "song", ""));
    EXPECT_EQ(summary(1), std::tuple(0xFFFF0000, 20, "song", "outer"));
    EXPECT_EQ(summary(2), std::tuple(0xFFFF0000, 20, "song", "outer"));
    EXPECT_EQ(summary(3), std::tuple(0xFFFF0000, -1, "song", "inner"));
}

TEST(Markup, PicturesAndFacesStayInsideTheContent) {
    const std::pair<std::string, bool> cases[] = {
        {"txtimg/a.png", true},      {"res://face/1.png", true}, {"mpq://a.png", true},
        {"save://photo.jpg", false}, {"res://../a.png", false},  {"res:///etc/a.png", false},
        {"res://gs.xml", false},     {"/etc/a.png", false},      {"a/../../b.png", false},
    };
    for (const auto& [path, allowed] : cases)
        EXPECT_EQ(parseMarkup("<f img='" + path + "'>.</f>")->attributeAt(0).img, allowed ? path : "");
    // A face may name a font file.
    const std::pair<std::string, std::string> faces[] = {{"kai", "kai"},
                                                         {"fonts/123.ttf", "fonts/123.ttf"},
                                                         {"../../etc/x.ttf", "song"},
                                                         {"save://a.ttf", "song"}};
    for (const auto& [face, kept] : faces)
        EXPECT_EQ(parseMarkup("<f face='" + face + "'>.</f>")->attributeAt(0).face, kept) << face;
}

TEST(Markup, SizesAreReadAsTheyStandNestingIsBoundedAndTheTextFillsTheString) {
    const std::string link(5000, 'l');
    const auto huge =
        parseMarkup("<f size='99999' link='" + link + "'>" + std::string(70000, 'x') + "<br/></f>");
    EXPECT_EQ(huge->length(), AttributedString::kMaxLength);
    EXPECT_EQ(huge->attributeAt(0).size, 99999);
    EXPECT_EQ(parseMarkup("<f size='-5'>x</f>")->attributeAt(0).size, -5);
    EXPECT_EQ(huge->attributeAt(0).link, link);
    // Read without a bound, this nesting runs out of stack.
    EXPECT_EQ(parseMarkup(repeated("<f>x", 5000) + repeated("</f>", 5000))->length(), kMaxMarkupDepth);
}

static_assert(std::is_polymorphic_v<AttributedString> && !std::has_virtual_destructor_v<AttributedString>);

TEST(AttributedString, EditsKeepAStyleForEveryCharacter) {
    AttributedString text(U"a");
    text.append(U"b", TextAttribute(COLOR_RED, 20, "", "", "", "x")).append(U'c');
    EXPECT_EQ(text.attributeAt(0).size, 12);
    EXPECT_EQ(text.attributeAt(0).color, COLOR_WHITE) << "plain text starts white and opaque";
    EXPECT_EQ(text.attributeAt(2).color, COLOR_RED);

    TextAttribute link;
    link.link = "y";
    text.addAttribute(link, 0, 2, false).append(text).deleteString(2, 1);
    std::string links;
    for (size_t i = 0; i < text.length(); ++i)
        links += text.attributeAt(i).link + ",";
    EXPECT_EQ(text.toString(), "ababc");
    EXPECT_EQ(links, "y,xy,y,xy,x,");

    EXPECT_FALSE(text.setAttribute(4, 2, link));
    EXPECT_FALSE(text.getAttribute(5, link));
    char32_t last = 0;
    EXPECT_TRUE(text.getTChar(4, last));
    EXPECT_EQ(last, U'c');
    EXPECT_FALSE(text.getTChar(5, last));
    EXPECT_EQ(text.append(std::u32string(70000, U'x')).length(), AttributedString::kMaxLength);
}

TEST(GlyphCluster, MarksJoinTheLetterBeforeThem) {
    struct Case {
        std::u32string text;
        size_t index;
        std::u32string cluster;
        size_t start;
    };
    const Case cases[] = {
        {U"\u0E01\u0E34\u0E48\u0E01", 0, U"\u0E01\u0E34\u0E48", 0},
        {U"\u0E01\u0E34\u0E48", 2, U"", 0},
        {U"\u0E32\u0E48", 0, U"\u0E32\u0E48", 0},
        {U"\u0E40\u0E48", 0, U"\u0E40", 0},
        {U"\u0E40\u0E48", 1, U"", 1},
        {U"\u0E48", 0, U"", 0},
        {U"a\u0301", 0, U"a\u0301", 0},
        {U"a\u0301", 1, U"", 0},
        {U"a\u0302", 0, U"", 0},
        {U"\u0E48\u0301", 0, U"\u0E48\u0301", 0},
        {U"\u0E48\u0301", 1, U"", 0},
        {U"\u0E01\u0E48\u0301", 2, U"", 2},
    };
    for (const auto& [text, index, cluster, start] : cases) {
        SCOPED_TRACE(StringConvert::wsToUTF8(text) + " at " + std::to_string(index));
        std::string out;
        EXPECT_EQ(ws_to_utf8_image(text, index, out), !cluster.empty());
        EXPECT_EQ(out, StringConvert::wsToUTF8(cluster));
        EXPECT_EQ(clusterStart(text, index), start);
    }
}

} // namespace
} // namespace qv
