/*
 * Checks the XML tree and the cache that hands out parsed files. Parsing keeps elements,
 * attributes and the text ahead of the first child, and still returns a tree when the text breaks
 * off after the root's name. Attributes stay sorted by name, and reading an absent one adds it
 * with an empty value, so reads can change what toString writes. The cache parses a path once and
 * keeps that tree until it is removed.
 */
#include "quivanelab/core/XMLNode.h"
#include "quivanelab/core/XmlNodeManage.h"
#include "tests/support/FrameworkTest.h"

namespace qv {
namespace {

TEST(XMLNode, KeepsElementsAttributesAndLeadingText) {
    // The declaration, the comment and both pieces marked "lost" are dropped, the blanks within
    // the text shrink to one, and x moves ahead of y.
    const auto root = XMLNode::parseFromText(
        "<?xml version='1.0'?><a y='2' x='&lt;'> two \n words <b><!-- c -->lost<c/></b>lost<b/></a>");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->toString(),
              "<a x=\"<\" y=\"2\">\n\ttwo words\n\t<b>\n\t\t<c>\n\t\t</c>\n\t</b>\n\t<b>\n\t</b>\n</a>\n");
    EXPECT_EQ(root->findChild("b"), root->children().front().get());
    EXPECT_EQ(root->findChild("b")->getParent(), root.get());
    // The search covers direct children, and c sits one level deeper.
    EXPECT_EQ(root->findChild("c"), nullptr);
}

TEST(XMLNode, TypedGettersHaveDefaults) {
    const auto node = XMLNode::parseFromBuffer("<a bad='12x' on='True' off='1'>4294967296</a>");
    EXPECT_EQ(node->getAttributeAsInt("bad"), -1);
    EXPECT_TRUE(node->getAttributeAsBool("on"));
    EXPECT_FALSE(node->getAttributeAsBool("off"));
    EXPECT_EQ(node->getValueAsU64(), 4294967296u);
    EXPECT_FALSE(node->isAttribute("absent"));
    // This read adds the attribute, so the same isAttribute call answers differently before and
    // after it. Its empty value reads as 0, unlike "12x" above, which is no number and gives -1.
    EXPECT_EQ(node->getAttributeAsInt("absent"), 0);
    EXPECT_TRUE(node->isAttribute("absent"));
}

TEST(XMLNode, AnAttributeReadWhileAbsentJoinsTheOthersInOrder) {
    const auto node = XMLNode::parseFromText("<a m='mid' b='first'/>");
    const std::string& held = node->getAttribute("m");
    // Unlike getAttribute, this look-up adds nothing, so "z" is still absent when the loop reads
    // it.
    EXPECT_EQ(node->findAttribute("z"), nullptr);
    for (const char* absent : {"a", "c", "z"})
        EXPECT_EQ(node->getAttribute(absent), "");
    // What a caller holds is not moved by the names that the reads added.
    EXPECT_EQ(held, "mid");
    EXPECT_EQ(node->toString(), "<a a=\"\" b=\"first\" c=\"\" m=\"mid\" z=\"\">\n</a>\n");
    node->setAttribute("c", "set");
    node->setAttribute("b", "again");
    EXPECT_EQ(node->attributes(),
              (XMLNode::Attributes{{"a", ""}, {"b", "again"}, {"c", "set"}, {"m", "mid"}, {"z", ""}}));
}

TEST(XMLNode, ATextCutAnywhereGivesWhatWasRead) {
    const std::string text = "\xEF\xBB\xBF<?xml version='1.0'?><a n='中'><b>文 &amp;</b><![CDATA[x]]></a>";
    for (size_t length = 0; length < text.size(); ++length) {
        const auto root = XMLNode::parseFromText(text.substr(0, length));
        // A root is sure once a character follows "<a", since that ends the name. With one or two
        // characters of "<a" the outcome is left open.
        if (length > text.find("<a") + 2) {
            EXPECT_TRUE(root && root->getName() == "a") << length;
        } else if (length <= text.find("<a")) {
            EXPECT_FALSE(root) << length;
        }
    }
}

using XmlCache = test::FrameworkFileTest;

TEST_F(XmlCache, ParsesOnceAndDoesNotRememberFailures) {
    XmlNodeManage cache;
    EXPECT_EQ(cache.addXmlNode("res://a.xml"), nullptr);
    host.writeAsset("a.xml", "<first/>");
    const XMLNode* first = cache.addXmlNode("res://a.xml");
    ASSERT_TRUE(first);

    host.writeAsset("a.xml", "<second/>");
    // Same name but another object: removal goes by address, so the cached tree stays and the
    // changed file is not read yet.
    const XMLNode stranger("first");
    cache.removeXmlNode(&stranger);
    EXPECT_EQ(cache.addXmlNode("res://a.xml")->getName(), "first");
    cache.removeXmlNode(first);
    EXPECT_EQ(cache.addXmlNode("res://a.xml")->getName(), "second");
    cache.removeXmlNodeForKey("res://a.xml");
    // This look-up does not parse, so it finds nothing although the file is still there.
    EXPECT_EQ(cache.XmlNodeForKey("res://a.xml"), nullptr);
}

} // namespace
} // namespace qv
