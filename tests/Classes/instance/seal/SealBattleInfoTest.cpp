// The seal battle's panel on its map: the player's figures, which outlive the panel, and the titled notices.

#include "Classes/app/UserData.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/hud/message/GameMessCountdown.h"
#include "Classes/instance/seal/SealBattleInfoUI.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/event.h"
#include "Classes/unit/UnitId.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "sample/server/modules/EventHours.h"
#include "tests/support/game/InGame.h"

namespace quivane {
namespace {

using test::Packet;

class SealBattle : public test::InGame {
protected:
    void prepare(sample::Realm& realm) override { sample::skipToTheSealBattle(realm); }
    // The first built label of that name decides. The result is wider than a colour, so that -1
    // for a missing label cannot be mistaken for one, not even for black, which is 0.
    int64_t colourOf(const std::string& name) const {
        for (const auto* label : findAll<qv_uiedit::UELabel>()) {
            if (label->getName() == name && label->getLabel())
                return label->getLabel()->getColor().rgb();
        }
        return -1;
    }
    /// The lines of the newest notice, from the bottom up.
    std::vector<std::string> noticeLines() const {
        // Stays empty where no notice is open; children other than text labels are passed over.
        std::vector<std::string> lines;
        if (const auto* notice = findNode<GameMessCountdown>()) {
            for (const engine::Node* child : notice->getChildren()) {
                if (const auto* label = dynamic_cast<const engine::LabelTTF*>(child))
                    lines.push_back(label->getString());
            }
        }
        return lines;
    }
};

TEST_F(SealBattle, ItsMapShowsThePlayersFiguresAndTheyOutliveThePanel) {
    SendHandler::reqJoinSealBattle();
    waitForMap();
    EXPECT_EQ(userData().mapKind, MapKind::SealBattle);
    EXPECT_TRUE(userData().getSealBattleFlag());
    ASSERT_TRUE(runUntil([&] { return showsText("Your rank: 5"); }, 5));
    EXPECT_EQ(textOf("text1"), "0");
    EXPECT_EQ(colourOf("text1"), 0x00FFFF);
    EXPECT_EQ(colourOf("text2"), 0xFFFF00);
    EXPECT_EQ(textOf("text4"), "Your camp trails by 100");
    EXPECT_EQ(colourOf("text4"), 0xFF0000);
    EXPECT_TRUE(showsText("Seal of the North"));
    saveScreenshot("seal_battle_panel");

    // A score packet holds three numbers: the first goes to text1, and the third is the camps'
    // difference, whose sign picks both the wording and the colour of text4.
    push(Packet(msg::SealBattleScore).u32(300).u32(1).u32(0));
    EXPECT_EQ(textOf("text4"), "The camps are even");
    EXPECT_EQ(colourOf("text4"), 0xFFFFFF);
    push(Packet(msg::SealBattleScore).u32(310).u32(1).u32(7));
    EXPECT_EQ(textOf("text4"), "Your camp leads by 7");
    EXPECT_EQ(colourOf("text4"), 0x00FF00);
    // The difference travels as an unsigned word: -3 goes out as 0xFFFFFFFD and has to be read
    // back as signed to give "trails by 3".
    push(Packet(msg::SealBattleScore).u32(310).u32(1).u32(uint32_t(-3)));
    EXPECT_EQ(textOf("text4"), "Your camp trails by 3");
    EXPECT_EQ(colourOf("text4"), 0xFF0000);
    push(Packet(msg::SealBattleScore).u32(310).u32(1).u32(7));
    // This packet stops after two of its three numbers, so that none of it may be taken: text1
    // keeps 310 from the packet before instead of showing 999.
    push(Packet(msg::SealBattleScore).u32(999).u32(9));
    EXPECT_EQ(textOf("text1"), "310");

    // A panel made anew shows the last figures at once.
    SealBattleInfoUI::getInstance()->removeFromParent();
    // The emptiness checked below proves that the next getInstance has to supply another panel.
    runFrames(1);
    ASSERT_TRUE(findAll<SealBattleInfoUI>().empty());
    GameMenu::current()->addChild(SealBattleInfoUI::getInstance());
    runFrames(1);
    EXPECT_EQ(textOf("text1"), "310");
    EXPECT_EQ(textOf("text4"), "Your camp leads by 7");

    SendHandler::reqQuitSealBattle(UnitId(0u));
    waitForMap();
    EXPECT_FALSE(userData().getSealBattleFlag());
    EXPECT_TRUE(findAll<SealBattleInfoUI>().empty());
}

// A pattern without a place for the time shows as it stands, for as long as its time lasts.
TEST_F(SealBattle, ANoticeIsCutIntoItsPatternAndTitleAtTheFirstBreak) {
    GameMenu::current()->addChild(SealBattleInfoUI::getInstance());
    struct Case {
        uint16_t type;
        const char* notice;
        std::vector<std::string> lines; ///< The title, if any, below the pattern.
    };
    // In the first case the title keeps its own later break as plain characters; in the last one
    // nothing follows the break, so no title label is made.
    for (const Case& each :
         {Case{msg::SealBattleNotice, "Hold on<br/>The altar<br/>falls", {"The altar<br/>falls", "Hold on"}},
          Case{msg::SealBattleNoticeToo, "Hold on", {"Hold on"}},
          Case{msg::SealBattleNotice, "Hold on<br/>", {"Hold on"}}}) {
        push(Packet(each.type).u32(30).string(each.notice));
        EXPECT_EQ(noticeLines(), each.lines) << each.notice;
    }
}

// The server's messages to the panel end whatever wait the player is in.
TEST_F(SealBattle, EachOfItsMessagesClosesTheNetWait) {
    GameMenu::current()->addChild(SealBattleInfoUI::getInstance());
    for (const Packet& packet : {Packet(msg::SealBattleScore).u32(10).u32(2).u32(0),
                                 Packet(msg::SealBattleNotice).u32(30).string("Hold on"),
                                 Packet(msg::SealBattleNoticeToo).u32(30).string("Hold on")}) {
        // The wait is raised again for each packet, so that one message cannot pass on the
        // strength of another.
        showNetWait();
        ASSERT_TRUE(netWaitShown());
        push(packet);
        EXPECT_FALSE(netWaitShown()) << std::hex << packet.type;
    }
}

} // namespace
} // namespace quivane
