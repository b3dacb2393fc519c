/*
 * Pushes packets at the live chat store, or adds messages to it directly, and then checks what it
 * kept, whom it told and what the player saw or heard. A received line goes to the listeners first
 * and then into one list that all channels share, which is held to 50 entries. Markup, voice
 * markers and refusal texts are checked against exact strings, so a change to their format shows
 * up here. The store and the constants it reads are singletons, which is why several tests end by
 * putting back what they changed.
 */
#include "Classes/social/chat/ChatData.h"

#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/social/voice/VoiceCallBackManager.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/Received.h"

namespace test {
namespace {

using namespace quivane;

class ChatStore : public OnBareStage {
protected:
    void SetUp() override {
        OnBareStage::SetUp();
        // The call is made for its side effect: a packet that arrives while there is no store is
        // lost, so the store has to exist before a test pushes its first one.
        ChatData::getInstance();
    }

    /// Copies of the kept messages, oldest first.
    static std::vector<CHAT_MESSAGE> kept() {
        // Each call builds a new snapshot, so a reference taken from kept().back() is good only
        // within that one expression. Keep the vector itself to look at a message for longer.
        std::vector<CHAT_MESSAGE> copies;
        for (const CHAT_MESSAGE* message : ChatData::getInstance()->getMessage())
            copies.push_back(*message);
        return copies;
    }
    // Builds a chat line as another player's client would cause it to arrive. The last three bytes
    // come back as nation 2, server 1 and VIP level 5, which the voice test checks, so their order
    // matters.
    static Packet said(uint32_t channel, uint32_t roleId, std::string_view words = "Hi") {
        return Packet(0x8004).u32(channel).u32(roleId).u8(0).string("Mira").string(words).u8(2).u8(1).u8(5);
    }
};

TEST_F(ChatStore, FacesAndLinksBecomeMarkup) {
    // A face's picture number is 210 plus the index of its code: "01" at index 1 gives mu211 and
    // "19" at index 19 gives mu229. The two link entries hold codes as well, but typing "/it" or
    // "/pt" must not produce a picture.
    auto& codes = PublicConst::getInstance()->faceCodes;
    codes = {"00", "01"};
    codes[19] = "19";
    codes[PublicConst::kItemLinkFace] = "it";
    codes[PublicConst::kPetLinkFace] = "pt";
    const std::string face = R"(<h img="face/mu211.png" color="ffffffff">d</h>)";
    // The colour gains a full alpha byte in front, so 0x00FF0A is written FF00FF0A. The id 1 << 40
    // is 1099511627776, which would be lost if it passed through 32 bits anywhere.
    const std::string item = ChatMarkup::formatItemLink(0x00FF0A, 1ull << 40, "Axe");
    const std::string pet = ChatMarkup::formatPetLink(0, 2, "Cat");
    ASSERT_EQ(item, R"(<l color="FF00FF0A" link="ird=1099511627776|">[Axe<f>]</f></l>)");

    // Text with neither face nor link comes back untouched, while text around them is wrapped in a
    // tag that depends on where it stands: c without links, e before an item link, d between the
    // two links, b for the rest. In the case with two item links the second falls into that rest.
    // In the last case the link that opens with "<l" runs to the first "</l>" and swallows the
    // "<pet" inside it.
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "plain"},
        {"a/01b", "<c>a</c>" + face + "<c>b</c>"},
        {"/01/01", face + face},
        {"/19", R"(<h img="face/mu229.png" color="ffffffff">d</h>)"},
        {"/it, /pt or /0", "<c>/it, /pt or /0</c>"},
        {"a" + item + "b", "<e>a</e>" + item + "<b>b</b>"},
        {pet + "," + item + item, pet + "<d>,</d>" + item + "<b>" + item + "</b>"},
        {"</l> <l", "<c></l> <l</c>"},
        {"<l<pet</l></pet>", "<l<pet</l><b></pet></b>"},
    };
    for (const auto& [sent, shown] : cases)
        EXPECT_EQ(ChatMarkup::parseContent(sent), shown);
    // A lone ">" is text and stays, while the link's tags go and leave its visible name.
    EXPECT_EQ(ChatMarkup::removeTextFlag("2 > 1, " + item), "2 > 1, [Axe]");
}

// Two editions show a face with a placeholder text of their own.
TEST_F(ChatStore, AFaceCarriesTheTextOfItsEdition) {
    PublicConst& constants = *PublicConst::getInstance();
    // The edition code is shared state, so it is remembered here and restored after the loop. The
    // loop uses EXPECT and not ASSERT, so a failing case can't leave the test before that happens.
    const int16_t before = constants.getCocode();
    constants.faceCodes[0] = "00";
    // Default, both Thai, both South-East Asian, and the Vietnamese editions.
    const std::pair<int16_t, std::string> cases[] = {
        {before, "d"}, {1286, "WW"}, {1665, "WW"}, {1394, "WW"}, {1443, "WW"}, {1288, "d"},
    };
    for (const auto& [code, placeholder] : cases) {
        constants.setCocode(code);
        EXPECT_EQ(ChatData::parseContent("/00"),
                  R"(<h img="face/mu210.png" color="ffffffff">)" + placeholder + "</h>")
            << code;
    }
    constants.setCocode(before);
}

TEST_F(ChatStore, OnlyACompleteMarkerMakesAVoiceMessage) {
    // The name stands between "*_v" and the next "*", the seconds between "*_1" and the next "*".
    // So "*_17*" means 7 seconds, not 17.
    const std::string marker = ChatMarkup::formatVoiceContent("clip", "7");
    ASSERT_EQ(marker, "<voice FileName=*_vclip* TimeSeconds=*_17*/>");
    push(said(CHAT_CHANNEL_TEAM, 1, marker));
    EXPECT_EQ(kept().back().sendName, "Mira");
    EXPECT_EQ(kept().back().roleId, 1u);
    EXPECT_EQ(kept().back().nation, 2);
    EXPECT_EQ(kept().back().serverId, 1);
    EXPECT_EQ(kept().back().vipLevel, 5);
    EXPECT_EQ(kept().back().showName, 1);
    EXPECT_EQ(kept().back().voiceFileName, "clip");
    EXPECT_EQ(kept().back().voiceSeconds, "7");

    ChatData& store = *ChatData::getInstance();
    // The marker is found inside other text too; it need not open the message.
    EXPECT_TRUE(store.parseVoiceChatContent("said: " + marker));
    // Each after a whole marker, whose parts it must not leave behind.
    for (const std::string& broken :
         {ChatMarkup::formatVoiceContent("", "7"), ChatMarkup::formatVoiceContent("clip", ""),
          marker.substr(0, marker.size() - 1), std::string("<voice FileName=*_vclip*TimeSeconds=*_17*/>"),
          std::string()}) {
        push(said(CHAT_CHANNEL_TEAM, 1, marker));
        push(said(CHAT_CHANNEL_TEAM, 1, broken));
        EXPECT_EQ(kept().back().voiceFileName, "") << broken;
        EXPECT_EQ(kept().back().voiceSeconds, "") << broken;
        EXPECT_FALSE(store.parseVoiceChatContent(broken)) << broken;
    }
}

// Limits bite only once the store is full. One guild, ten nation and a hundred system messages
// leave 1 + 10 + 39 = 50, so the system channel has paid for its own flood and nation still starts
// at "0". An eleventh nation message then costs nation its oldest, and the team message leaves the
// lone guild one in place although it is the oldest of all.
TEST_F(ChatStore, AFullStoreTrimsTheChannelThatIsOverItsLimit) {
    const auto add = [](uint32_t channel, int count) {
        for (int index = 0; index < count; ++index)
            ChatData::getInstance()->addMessage(channel, 0, "", std::to_string(index));
    };
    add(CHAT_CHANNEL_GUILD, 1);
    add(CHAT_CHANNEL_NATION, 10);
    add(CHAT_CHANNEL_SYSTEM, 100);
    EXPECT_EQ(kept().back().showName, 0);
    EXPECT_EQ(kept().at(1).content, "0");
    add(CHAT_CHANNEL_NATION, 1);
    EXPECT_EQ(kept().at(1).content, "1");
    add(CHAT_CHANNEL_TEAM, 1);
    EXPECT_EQ(kept().size(), 50u);
    EXPECT_EQ(kept().front().channel, CHAT_CHANNEL_GUILD);
}

// With no channel over its limit the oldest message goes; with several over theirs, the first in channel
// order loses its oldest, however old the others' are.
TEST_F(ChatStore, AFullStoreWithNoChannelOverItsLimitLetsTheOldestGo) {
    const auto add = [](uint32_t channel, int count, const std::string& name) {
        for (int index = 0; index < count; ++index)
            ChatData::getInstance()->addMessage(channel, 0, "", name + std::to_string(index));
    };
    // Five channels with ten messages each fill the store exactly, and none is over its limit. The
    // system message is the 51st, so "0-0" goes and "0-1" becomes the oldest.
    for (const uint32_t channel :
         {uint32_t(0), CHAT_CHANNEL_NATION, CHAT_CHANNEL_GUILD, CHAT_CHANNEL_TEAM, CHAT_CHANNEL_PRIVATE})
        add(channel, 10, std::to_string(channel) + "-");
    add(CHAT_CHANNEL_SYSTEM, 1, "system-");
    ASSERT_EQ(kept().size(), 50u);
    EXPECT_EQ(kept().front().content, "0-1");
    EXPECT_EQ(kept().back().content, "system-0");
}

TEST_F(ChatStore, AFullStoreTrimsTheFirstChannelOverItsLimitInChannelOrder) {
    const auto add = [](uint32_t channel, int count, const std::string& name) {
        for (int index = 0; index < count; ++index)
            ChatData::getInstance()->addMessage(channel, 0, "", name + std::to_string(index));
    };
    // The counts add up to 11 + 11 + 10 + 10 + 9 = 51, so just one message is dropped, at the very
    // last add. Until then private and nation both stand at 11 unhindered.
    add(CHAT_CHANNEL_PRIVATE, 11, "private-");
    add(CHAT_CHANNEL_NATION, 11, "nation-");
    add(CHAT_CHANNEL_GUILD, 10, "guild-");
    add(CHAT_CHANNEL_TEAM, 10, "team-");
    add(0, 9, "other-");
    const auto count = [](const std::string& prefix) {
        return std::ranges::count_if(
            kept(), [&](const CHAT_MESSAGE& message) { return message.content.starts_with(prefix); });
    };
    EXPECT_EQ(count("nation-"), 10) << "nation comes before private";
    EXPECT_EQ(count("private-"), 11);
    EXPECT_EQ(kept().front().content, "private-0");
    EXPECT_EQ(kept().size(), 50u);
}

// The first line from 1 is silent. The player's own line to 2 then makes 2 the partner, so the
// answer from 2 is silent as well. The packet from 3 is cut short and must neither sound nor be
// kept, nor change the partner. Only the return to 1 sounds, and four messages remain.
TEST_F(ChatStore, APrivateMessageSoundsOnlyFromANewPartner) {
    const size_t before = host.audio().effects.size();
    push(said(CHAT_CHANNEL_PRIVATE, 1));
    push(Packet(0x8001).u32(2).u8(1).string("Bram").string("Hello").u8(0));
    EXPECT_EQ(kept().back().isSelf, 1);
    EXPECT_EQ(kept().back().roleId, 2u);
    EXPECT_EQ(kept().back().sendName, "Bram");
    EXPECT_EQ(kept().back().nation, 1);
    EXPECT_EQ(kept().back().content, "Hello");
    push(said(CHAT_CHANNEL_PRIVATE, 2));
    push(cutShort(said(CHAT_CHANNEL_PRIVATE, 3)));
    EXPECT_EQ(host.audio().effects.size(), before);
    push(said(CHAT_CHANNEL_PRIVATE, 1));
    EXPECT_EQ(host.audio().effects.size(), before + 1);
    EXPECT_EQ(kept().size(), 4u);
}

TEST_F(ChatStore, WithTheWindowClosedOnlyOthersClipsOfTheSwitchedOnChannelsPlayByThemselves) {
    auto& on = VoiceCallBackManager::m_AutoPlayState;
    on[VoiceCallBackManager::kPrivate] = on[VoiceCallBackManager::kTeam] = on[VoiceCallBackManager::kGuild] =
        true;
    // On the team and guild channels a clip counts as the player's own when its sender has this
    // name.
    MainController::userData->name = "Mira";
    const auto clip = [](uint32_t channel, std::string_view sender, std::string_view file) {
        return Packet(0x8004)
            .u32(channel)
            .u32(3)
            .u8(0)
            .string(sender)
            .string(ChatMarkup::formatVoiceContent(file, "2"))
            .u8(0)
            .u8(0)
            .u8(0);
    };
    push(clip(CHAT_CHANNEL_TEAM, "Mira", "own-team.spx"));
    push(clip(CHAT_CHANNEL_GUILD, "Mira", "own-guild.spx"));
    push(clip(CHAT_CHANNEL_NATION, "Oren", "nation.spx"));
    // This is the echo of a private clip the player sent, so it must not play although the private
    // channel is switched on.
    push(Packet(0x8001)
             .u32(3)
             .u8(0)
             .string("Oren")
             .string(ChatMarkup::formatVoiceContent("echo.spx", "2"))
             .u8(0));
    push(clip(CHAT_CHANNEL_TEAM, "Oren", "team.spx"));
    push(clip(CHAT_CHANNEL_GUILD, "Oren", "guild.spx"));
    // A private clip is told apart by whether the player sent it, not by its sender's name.
    push(clip(CHAT_CHANNEL_PRIVATE, "Mira", "private.spx"));
    EXPECT_THAT(VoiceCallBackManager::getInstance()->autoPlayFiles(),
                testing::ElementsAre("team.spx", "guild.spx", "private.spx"));
    // Playing and keeping are separate: all seven lines are stored, though only three clips are
    // queued.
    EXPECT_EQ(kept().size(), 7u);
    // The switches are static and would otherwise stay on for later tests.
    on = {};
}

TEST_F(ChatStore, ReleasingTheStoreLeavesAFreshOneForTheNextLogin) {
    struct Counter : ChatListener {
        void newMessage(const CHAT_MESSAGE*) override { ++heard; }
        int heard = 0;
    } listener;
    // The saved channel and name are set away from their defaults, so that the values read after
    // the release can only come from a new store.
    ChatData* store = ChatData::getInstance();
    store->setChatListener(&listener);
    store->setSaveChannel(4);
    store->setSavePrivateName("Wren");
    push(said(CHAT_CHANNEL_GUILD, 1));
    ASSERT_EQ(listener.heard, 1);
    ChatData::release();

    push(said(CHAT_CHANNEL_GUILD, 2));
    EXPECT_EQ(listener.heard, 1) << "the listener went with the old store";
    // The earlier pointer belongs to the released store and must not be used again, so it is
    // fetched anew.
    store = ChatData::getInstance();
    EXPECT_TRUE(kept().empty()) << "nothing listened while there was no store";
    EXPECT_EQ(store->getSaveChannel(), 1);
    EXPECT_EQ(store->getSavePrivateName(), "");
    push(said(CHAT_CHANNEL_GUILD, 3));
    ASSERT_EQ(kept().size(), 1u);
    EXPECT_EQ(kept().front().roleId, 3u);
}

// Each is told in the order it was added, once for each time, and before the store keeps the message.
TEST_F(ChatStore, ListenersAreToldInTurnBeforeTheMessageIsKept) {
    std::vector<std::string> heard;
    struct Ear : ChatListener {
        Ear(std::vector<std::string>& heard, char name) : heard(heard), name(name) {}
        void newMessage(const CHAT_MESSAGE*) override {
            // The size is read during the call, so "a0" means that ear a heard the message while
            // the store was still empty.
            heard.push_back(name + std::to_string(ChatData::getInstance()->getMessage().size()));
        }
        std::vector<std::string>& heard;
        char name;
    } a(heard, 'a'), b(heard, 'b');
    ChatData& store = *ChatData::getInstance();
    store.setChatListener(&a);
    store.setChatListener(&b);
    store.setChatListener(&a);
    push(said(CHAT_CHANNEL_GUILD, 1));
    EXPECT_THAT(heard, testing::ElementsAre("a0", "b0", "a0"));

    heard.clear();
    // The list a, b, a becomes b, a. Taking out the last entry instead would have given a1 before
    // b1.
    store.delChatListener(&a);
    push(said(CHAT_CHANNEL_GUILD, 1));
    EXPECT_THAT(heard, testing::ElementsAre("b1", "a1")) << "the first time it was added is taken out";

    heard.clear();
    store.delChatListener(&a);
    // Removing a listener that is no longer in the list has no effect, and b is still told.
    store.delChatListener(&a);
    push(said(CHAT_CHANNEL_GUILD, 1));
    EXPECT_THAT(heard, testing::ElementsAre("b2"));
    // The ears are locals, so none may stay registered once the test returns.
    store.delChatListener(&b);
}

// The second argument of Packet is the result that the reply's header carries. A known result gets
// a fixed sentence, 0x8007 brings its own text, and an unknown one such as 7 is shown by number.
// The refused 0x8001 must not be read as an echo, or the store would not be empty afterwards.
TEST_F(ChatStore, RefusalsAreExplainedByTheirResult) {
    const std::pair<Packet, std::string> cases[] = {
        {Packet(0x8003, 1), "You are not in a team."},
        {Packet(0x8007, 8).string("Quiet hour"), "Quiet hour"},
        // Its bytes would read as a whole echo of a private line.
        {Packet(0x8001, 2).u32(2).u8(1).string("Bram").string("Hello").u8(0), "That player is offline."},
        {Packet(0x8001, 7), "chat error code:7"},
    };
    for (const auto& [reply, shown] : cases) {
        push(reply);
        EXPECT_THAT(warningLine(), testing::HasSubstr(shown));
        runFor(4);
    }
    EXPECT_TRUE(kept().empty());
    // A chat line is kept whatever its header says.
    push(Packet(0x8004, 3).u32(CHAT_CHANNEL_TEAM).u32(1).u8(0).string("Mira").string("Hi").u8(0).u8(0).u8(0));
    EXPECT_EQ(kept().size(), 1u);
}

} // namespace
} // namespace test
