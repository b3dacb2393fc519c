// A chat message drawn as rich text: what its runs link to.

#include "Classes/app/Text.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/social/chat/ChatMessage.h"
#include "Classes/social/chat/ChatRoomUI.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "tests/support/game/GameTest.h"

namespace quivane {
namespace {

// Keeps the links that tapped text reports, oldest first, so back() belongs to the latest tap.
struct Links : TextLinkListener {
    void textLink(const std::string& link, engine::Point) override { heard.push_back(link); }
    std::vector<std::string> heard;
};

using ChatMessageNode = test::OnBareStage;

TEST_F(ChatMessageNode, TheSenderLinkReplacesThatOfTheHeadAndFollowsThatOfTheContent) {
    CHAT_MESSAGE message;
    message.channel = CHAT_CHANNEL_GUILD;
    message.roleId = 77;
    message.nation = 0;
    message.serverId = 3;
    message.sendName = "Bo";
    // The content brings a link of its own, which lets the test tell a link that is replaced from
    // one that is extended.
    message.content = R"(<l link="ird=5|">[Axe]</l>)";
    Links links;
    // With or without the channel, the line starts with its head, so a tap near the left edge hits
    // the head and reports the sender alone.
    const struct {
        bool hideChannel;
        std::string text;
        std::string link;
    } cases[] = {{false, "<Guild>Bo:[Axe]", "name=Bo|r=77|f=0|server=3|"},
                 {true, "Bo:[Axe]", "name=Bo|r=77|f=0|server=3|"}};
    for (const auto& [hideChannel, text, link] : cases) {
        TextShow* view = show(TextShow::node(400));
        view->setTouch(&links);
        view->setPosition(10, 10);
        ChatRoomUI::createMessageNode(message, *view, hideChannel, 14);
        EXPECT_EQ(view->displayedText(), text + "\n");
        runFrames(1);
        tap(engine::Point{14, 18});
        ASSERT_FALSE(links.heard.empty());
        EXPECT_EQ(links.heard.back(), link);
        // The next view takes the same spot, so this one has to go or it could catch the tap.
        view->removeFromParent();
    }

    // Without the name the content comes first and the same tap hits the item. Its link is the
    // content's ird=5| with the sender's parts added behind it.
    message.showName = false;
    TextShow* content = show(TextShow::node(400));
    content->setTouch(&links);
    content->setPosition(10, 10);
    ChatRoomUI::createMessageNode(message, *content, true, 14);
    runFrames(1);
    tap(engine::Point{14, 18});
    EXPECT_EQ(links.heard.back(), "ird=5|name=Bo|r=77|f=0|server=3|");
}

TEST_F(ChatMessageNode, ABadgedLineStartsItsTextPastTheChannelLabelByTheBadgesShift) {
    CHAT_MESSAGE message;
    message.channel = CHAT_CHANNEL_TEAM;
    message.sendName = "Bo";
    message.content = "hi";
    // Levels 1 and 7 move the text by 16 and levels 8 and 10 by 22, while 0 and 11, just outside
    // that range, show no badge and move nothing.
    const std::pair<int32_t, float> cases[] = {{0, 0}, {11, 0}, {1, 16}, {7, 16}, {8, 22}, {10, 22}};
    for (const auto& [vipLevel, shift] : cases) {
        message.vipLevel = vipLevel;
        TextShow* view = TextShow::node(400);
        float labelWidth = 0;
        // The width of the channel label comes back through the last argument, and the line itself
        // is held here because it is not put on the stage.
        engine::Ref<engine::Node> line{ChatRoomUI::createVipMessageNode(message, *view, 0, 20, labelWidth)};
        EXPECT_GT(labelWidth, 0);
        const engine::LabelTTF* label = nullptr;
        for (engine::Node* child : line->getChildren())
            label = label ? label : dynamic_cast<const engine::LabelTTF*>(child);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->getString(), "<" + text(TextId{TextFile::Menu, 37}) + ">");
        EXPECT_EQ(label->getFontName(), "song");
        EXPECT_EQ(label->getFontSize(), 20);
        EXPECT_EQ(label->getColor(), engine::Color3::fromRgb(0x00CCFF));
        EXPECT_EQ(label->getAnchorPoint(), (engine::Point{0, 1}));
        EXPECT_EQ(label->getPosition(), (engine::Point{0, 2}));
        EXPECT_FLOAT_EQ(labelWidth, label->getContentSize().width);
        // The text starts two points past label and shift: a label 50 wide at level 8 gives 50 +
        // 22 + 2 = 74.
        EXPECT_FLOAT_EQ(view->getPosition().x, labelWidth + shift + 2) << vipLevel;
        EXPECT_EQ(line->getContentSize().width, view->getContentSize().width) << vipLevel;

        // The badge plays in a loop just past the channel label.
        std::vector<const ui::SimpleAnimat*> badges;
        for (const engine::Node* child : line->getChildren())
            if (const auto* badge = dynamic_cast<const ui::SimpleAnimat*>(child))
                badges.push_back(badge);
        ASSERT_EQ(badges.size(), shift > 0 ? 1u : 0u) << vipLevel;
        if (badges.empty())
            continue;
        // The badge stands 22 past the label for both shifts, so the wider shift moves the text
        // and not the badge.
        EXPECT_EQ(badges[0]->getPosition(), (engine::Point{labelWidth + 22, 12.5f})) << vipLevel;
        EXPECT_TRUE(badges[0]->getEnableCyc()) << vipLevel;
    }
}

} // namespace
} // namespace quivane
