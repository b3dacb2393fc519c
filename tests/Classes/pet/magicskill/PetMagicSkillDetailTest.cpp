// One magic skill's detail: what each reply shows, a refusal or a cut-short reply that shows nothing, and the
// magic array's skills that open it.

#include "Classes/pet/magicskill/PetMagicSkillDetail.h"

#include "Classes/app/widget/TextShow.h"
#include "Classes/pet/PetMagicMessages.h"
#include "Classes/pet/collection/PetCardUI.h"
#include "Classes/pet/magic/PetMagicArrayUI.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/game/InGame.h"

#include <string>
#include <vector>

namespace test {
namespace {

using namespace quivane;

constexpr uint64_t kEmberFox = 9001;

// Fixture for the detail pop-up. The pop-up asks with 0x663C as it opens and fills itself from
// each 0x663D that arrives, so a test can push further replies to the same open screen.
class MagicSkillDetails : public InGame {
protected:
    // The request is the card's id in 64 bits and then the skill's in 32. Only the bodies are
    // compared, so the packet number 0 means nothing. The wait is checked before the replies are
    // let in, because the reply ends it.
    PetMagicSkillDetail& openSkill(uint32_t skillId) {
        openScreen(PetMagicSkillDetail::create(kEmberFox, skillId));
        EXPECT_EQ(server.next(0x663C).body, Packet(0).u64(kEmberFox).u32(skillId).body);
        EXPECT_TRUE(netWaitShown());
        waitForReplies();
        return *findNode<PetMagicSkillDetail>();
    }
    /// What each text view in `name` shows, without its closing line breaks.
    std::vector<std::string> textViews(PetMagicSkillDetail& detail, const char* name) {
        // A view with an empty text adds an empty string, so the size of the result is the number
        // of views.
        std::vector<std::string> texts;
        for (engine::Node* child : LayoutView(detail.getSurface()).get(name)->getChildren()) {
            if (auto* view = dynamic_cast<TextShow*>(child)) {
                std::string text = view->displayedText();
                // The check for an empty text has to come first, since back() may not be called on
                // an empty string.
                while (!text.empty() && text.back() == '\n')
                    text.pop_back();
                texts.push_back(text);
            }
        }
        return texts;
    }
};

TEST_F(MagicSkillDetails, EachReplyFillsThePopUp) {
    PetMagicSkillDetail& detail = openSkill(700);
    EXPECT_FALSE(netWaitShown());
    EXPECT_FALSE(LayoutView(detail.getSurface()).get("nk3")->isVisible()) << "no learning cost here";
    EXPECT_EQ(textOf("tx1"), "Pack Instinct");
    // The skill's level, which is 4 as all four assist places are filled.
    EXPECT_EQ(textOf("tx4"), "4");
    saveScreenshot("magic_skill_detail");
    // State 0 reads as passive, and both other states tried, 1 and 7, read as active. The empty
    // texts check that a view is made even with nothing to say.
    const struct {
        uint8_t state;
        uint16_t number;
        const char *description, *second, *kind;
    } cases[] = {{0, 0, "Bites.", "Asleep.", "<Passive>"},
                 {1, 3, "", "", "<Active>"},
                 {7, 12, "Roars.", "", "<Active>"}};
    for (const auto& row : cases) {
        Packet reply(0x663D);
        // The numbers 4 and 5 around the row's own never equal it, so "tx4" cannot pass by showing
        // a neighbouring field.
        reply.string("Old Roar").u8(row.state).u16(4).u16(row.number).u16(5);
        push(reply.string(row.description).string(row.second));
        runFrames(2);
        EXPECT_EQ(textOf("tx2"), row.kind) << int(row.state);
        EXPECT_EQ(textOf("tx4"), std::to_string(row.number));
        // One view each, the earlier reply's gone: an empty text still has its own.
        EXPECT_EQ(textViews(detail, "ms1"), std::vector<std::string>{row.description});
        EXPECT_EQ(textViews(detail, "nk4"), std::vector<std::string>{row.second});
        ASSERT_NE(detail.detail(), nullptr);
        EXPECT_EQ(detail.detail()->secondText, row.second);
    }
    // Four replies have been drawn by now, so a single child shows that each replaced the icon
    // before it.
    EXPECT_EQ(LayoutView(detail.getSurface()).get("jineng")->getChildrenCount(), 1) << "one icon";

    // The packet ends after the state, so the name it carries must not reach the screen either.
    push(Packet(0x663D).string("Cut Short").u8(0));
    runFrames(2);
    EXPECT_EQ(textOf("tx1"), "Old Roar") << "a reply cut short keeps the last detail";
    EXPECT_EQ(detail.detail()->name, "Old Roar");

    push(Packet::refusal(0x663D, "Gone."));
    runFrames(2);
    EXPECT_EQ(warningLine(), "") << "a refusal shows nothing";
    EXPECT_EQ(textOf("tx1"), "Old Roar");
    EXPECT_FALSE(netWaitShown());
}

TEST_F(MagicSkillDetails, ARefusedDetailLeavesTheLayoutAsItIs) {
    // Set before the pop-up opens, because opening it sends the request.
    server.replyTo(0x663C, Packet::refusal(0x663D, "That card has no such magic skill."));
    openSkill(799);
    EXPECT_FALSE(netWaitShown());
    EXPECT_EQ(warningLine(), "");
    EXPECT_EQ(textOf("tx1"), "");
    // The refusal did not close the pop-up; the player does.
    tap("close");
    runFrames(2);
    EXPECT_EQ(findNode<PetMagicSkillDetail>(), nullptr);
}

TEST_F(MagicSkillDetails, TheMagicArraysSkillsOpenIt) {
    openScreen(PetCardUI::getInstance(false));
    waitForReplies();
    openScreen(PetMagicArrayUI::create());
    // The skills' canvases get their ids only from the array's reply, so the touch has to come
    // after it.
    waitForReplies();
    ASSERT_NE(PetMagicArrayUI::getInstance(), nullptr);
    // The second canvas carries skill 701, and the request names the leading card along with it.
    tap("j2");
    EXPECT_EQ(server.next(0x663C).body, Packet(0).u64(kEmberFox).u32(701).body);
    waitForReplies();
    EXPECT_NE(findNode<PetMagicSkillDetail>(), nullptr);
    EXPECT_EQ(textOf("tx1"), "Warding Circle");
}

} // namespace
} // namespace test
