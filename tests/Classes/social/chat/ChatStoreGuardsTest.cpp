/*
 * Pushes chat packets at the store as the server would send them and checks two things: the text
 * it keeps for showing, and the automatic answers it sends while an automatic fight runs. Incoming
 * words pass through push() into ChatData, and latest() reads the newest message back. Answers are
 * read on the server side as 0x8000 requests. The fight, the answer switch and the answer text
 * live in shared user data, so the steps of the second test build on one another.
 */
#include "Classes/social/chat/ChatData.h"

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Markup.h"
#include "Classes/battle/autofight/ProtectionAI.h"
#include "tests/support/game/GameTest.h"

namespace test {
namespace {

using namespace quivane;

class ChatStoreGuards : public OnBareStage {
protected:
    void SetUp() override {
        OnBareStage::SetUp();
        ChatData::getInstance();
    }
    // Reads the back of the store without a check for an empty one, so a message must have been
    // pushed first.
    static const CHAT_MESSAGE& latest() { return *ChatData::getInstance()->getMessage().back(); }
    static Packet said(uint32_t channel, uint32_t roleId, std::string_view words) {
        return Packet(0x8004).u32(channel).u32(roleId).u8(0).string("Mira").string(words).u8(2).u8(1).u8(0);
    }
    /// The automatic answers that reached the server.
    int answers() {
        // Counting uses the requests up: next() takes each one off the server, so a second call
        // counts only what came since.
        int count = 0;
        while (server.received(0x8000)) {
            server.next(0x8000);
            ++count;
        }
        return count;
    }
};

TEST_F(ChatStoreGuards, WhatPlayersWriteIsShownAsWrittenAndOnlyTheirLinksStayMarkup) {
    const std::string item = ChatMarkup::formatItemLink(0x00FF0A, 7, "Axe");
    const std::string pet = ChatMarkup::formatPetLink(0xFF0000, 8, "Cat");
    const std::string notice = R"(<f color="ffff0000">Siege</f> at </b>dusk)";
    struct Case {
        uint32_t channel;
        std::string written;
        std::string shown;
    };
    const Case cases[] = {
        {CHAT_CHANNEL_NATION, "1 < 2 & <b>", "1 &lt; 2 &amp; &lt;b&gt;"},
        {CHAT_CHANNEL_TEAM, "x</f><f a=\"1\">y", "<c>x&lt;/f&gt;&lt;f a=&quot;1&quot;&gt;y</c>"},
        // A second item link is text like any other.
        {CHAT_CHANNEL_GUILD, "<i>" + item + pet + item,
         "<e>&lt;i&gt;</e>" + item + pet + "<b>" + escapeMarkup(item) + "</b>"},
        {CHAT_CHANNEL_PRIVATE, "a" + pet, "<e>a</e>" + pet},
        {CHAT_CHANNEL_BIT30, "<p/>", "<c>&lt;p/&gt;</c>"},
        {CHAT_CHANNEL_BIT31, "\"&\"", "&quot;&amp;&quot;"},
        {CHAT_CHANNEL_SYSTEM, notice, "<c>" + notice + "</c>"},
        {0, notice, "<c>" + notice + "</c>"},
    };
    // In the guild case the first item link and the pet link stay markup, while the repeated item
    // link comes out escaped. The notices of the system channel and of channel 0 keep even their
    // unmatched closing tag.
    for (const Case& c : cases) {
        push(said(c.channel, 5, c.written));
        EXPECT_EQ(latest().content, c.shown) << c.written;
    }
    push(said(CHAT_CHANNEL_TEAM, 5, ChatMarkup::formatVoiceContent("clip<1>", "4")));
    // The file name stays raw, since it names the clip; only the copy inside the shown content is
    // escaped.
    EXPECT_EQ(latest().voiceFileName, "clip<1>");
    EXPECT_EQ(latest().content, "<c>" + ChatMarkup::formatVoiceContent("clip&lt;1&gt;", "4") + "</c>");
    // What stands around the marker is what the player wrote.
    push(said(CHAT_CHANNEL_GUILD, 5, "<i>" + ChatMarkup::formatVoiceContent("clip", "4") + " ok"));
    EXPECT_EQ(latest().voiceFileName, "clip");
    EXPECT_EQ(latest().content, "<c>&lt;i&gt;" + ChatMarkup::formatVoiceContent("clip", "4") + "&#32;ok</c>");
}

TEST_F(ChatStoreGuards, WhileFightingAutomaticallyEachPartnerIsAnsweredOnceARun) {
    UserData& user = *MainController::userData;
    user.getProtectionAI()->setChatFunction(true);
    user.getProtectionAI()->setChatInfo("Away, back soon");
    push(said(CHAT_CHANNEL_PRIVATE, 11, "hi"));
    waitForReplies();
    EXPECT_EQ(answers(), 0) << "not fighting";

    user.onHookActionStart(false);
    push(Packet(0x8001).u32(13).u8(1).string("Bram").string("brb").u8(0));
    user.getProtectionAI()->setChatInfo("");
    push(said(CHAT_CHANNEL_PRIVATE, 14, "hello?"));
    waitForReplies();
    EXPECT_EQ(answers(), 0) << "the player's own echo, and no answer text";

    user.getProtectionAI()->setChatInfo("Away, back soon");
    // Five messages from two partners make two answers. Partner 11 also wrote before the run,
    // which must not count as answered.
    for (const uint32_t partner : {11u, 11u, 12u, 11u, 12u})
        push(said(CHAT_CHANNEL_PRIVATE, partner, "are you there?"));
    waitForReplies();
    const auto first = server.next(0x8000);
    EXPECT_EQ(first.body, Packet(0).u32(11).string("Mira").string("Away, back soon").u8(0).u8(0).body);
    // The first answer was already taken by next() above, so one is left for partner 12.
    EXPECT_EQ(answers(), 1) << "one for each partner";

    user.onHookActionStop(false);
    user.onHookActionStart(false);
    push(said(CHAT_CHANNEL_PRIVATE, 11, "still?"));
    waitForReplies();
    EXPECT_EQ(answers(), 1) << "a new run answers again";
    user.onHookActionStop(false);
}

} // namespace
} // namespace test
