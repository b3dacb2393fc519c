// A pet card's magic skills: reached from the card's detail against the stand-in's cards, the rows as the
// list has them, the server's refusal, and the detail pop-up that hid for them.

#include "Classes/pet/magicskill/PetMagicSkill.h"

#include "Classes/app/widget/TextShow.h"
#include "Classes/net/SendHandler.h"
#include "Classes/pet/PetCardMessages.h"
#include "Classes/pet/PetMagicMessages.h"
#include "Classes/pet/collection/PetCardUI.h"
#include "Classes/pet/detail/PetCardDetail.h"
#include "Classes/pet/magicskill/PetMagicSkillDetail.h"
#include "engine/sprite/Sprite.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;

// Ember Fox leads the array, with four assists: its two magic skills stand at levels 4 and 3.
constexpr uint64_t kEmberFox = 9001;
// Storm Hawk stands nowhere: its three magic skills sleep.
constexpr uint64_t kStormHawk = 9003;

/// Whether the canvas shows that picture.
bool showsPicture(const engine::Node& holder, const std::string& path) {
    // Loads the picture through the same manager and compares textures by address. Only the first
    // sprite among the children is judged; without a sprite, or when the picture cannot be loaded,
    // the answer is false.
    const engine::Ref<engine::Sprite> expected(ui::UIResourcesManage::create(path, false));
    for (const engine::Node* child : holder.getChildren())
        if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child))
            return expected && sprite->getTexture() == expected->getTexture();
    return false;
}

// Fixture for the list of a card's magic skills. The usual path is the collection, the card's
// detail, the list, and from a row of it the skill's own detail. The list asks with 0x6636 and is
// filled by 0x6637.
class MagicSkills : public InGame {
protected:
    // Opens the collection first and then sends the detail request itself, without touching a
    // card; the reply brings the detail up.
    PetCardDetail& openCard(uint64_t id) {
        openScreen(PetCardUI::getInstance(false));
        waitForReplies();
        SendHandler::sendMessage(PetCardDetailRequest(id, 0));
        waitForReplies();
        EXPECT_NE(findNode<PetCardDetail>(), nullptr);
        return *findNode<PetCardDetail>();
    }
    // Touches the button on the card's detail, so openCard() has to come first. It returns a
    // pointer because a refusal closes the list, and then there is none to find.
    PetMagicSkill* openSkills(uint64_t id) {
        tap("but8");
        EXPECT_EQ(server.next(0x6636).body, Packet(0).u64(id).body);
        EXPECT_FALSE(netWaitShown()) << "the list keeps no wait of its own";
        waitForReplies();
        return findNode<PetMagicSkill>();
    }
    /// The rows that are shown, as their numbers.
    std::string shownRows() {
        // One digit for each visible row, so rows 1 and 2 alone give "12".
        std::string shown;
        for (int row = 1; row <= PetMagicSkill::kRows; ++row)
            if (view().isVisible(numbered("k", row)))
                shown += std::to_string(row);
        return shown;
    }
    // Looked up anew on each call, so the list must be open whenever a row is read through it.
    LayoutView view() { return findNode<PetMagicSkill>()->getSurface(); }
    // The icon's canvas carries the id of the row's skill as its tag.
    Layout::Component& icon(int row) { return *view().get(numbered("c", row)); }
    int textViews(const std::string& name) {
        int views = 0;
        for (engine::Node* child : view().get(name)->getChildren())
            views += dynamic_cast<TextShow*>(child) ? 1 : 0;
        return views;
    }
};

TEST_F(MagicSkills, TheCardDetailHidesForItsMagicSkillsAndEachOpensItsDetail) {
    PetCardDetail& detail = openCard(kEmberFox);
    PetMagicSkill* skills = openSkills(kEmberFox);
    ASSERT_NE(skills, nullptr);
    // The detail is hidden and not closed; it is the same object that shows again at the end.
    EXPECT_FALSE(detail.isVisible());
    EXPECT_EQ(shownRows(), "12");
    EXPECT_EQ(icon(1).getTag(), 700);
    EXPECT_EQ(icon(2).getTag(), 701);
    EXPECT_EQ(icon(3).getTag(), PetMagicSkill::kNoSkill);
    EXPECT_TRUE(showsPicture(icon(1), "skillicon/1.png"));
    EXPECT_TRUE(showsText("Pack Instinct: Each level raises the centre card's attack by 4%."));
    saveScreenshot("pet-magic-skills");

    tap("c2");
    EXPECT_EQ(server.next(0x663C).body, Packet(0).u64(kEmberFox).u32(701).body);
    EXPECT_TRUE(netWaitShown());
    waitForReplies();
    EXPECT_FALSE(netWaitShown());
    EXPECT_EQ(textOf("tx1"), "Warding Circle");
    EXPECT_EQ(textOf("tx2"), "<Active>");
    // The second skill stands one level below the first, at 3, with four assists in the array.
    EXPECT_EQ(textOf("tx4"), "3");
    EXPECT_TRUE(showsText("Raised by the cards in the array's assist places"));
    EXPECT_FALSE(isShown("nk3"));
    saveScreenshot("pet-magic-skill-detail");
    // The layout's learn button answers nothing here: a magic skill is not learned from its detail.
    server.forgetRequests();
    // This touch has to find the pop-up still open, and the check on 0x661E covers only what is
    // sent after the requests were forgotten.
    tap("but1");
    waitForReplies();
    EXPECT_FALSE(server.received(0x661E));
    EXPECT_NE(findNode<PetMagicSkillDetail>(), nullptr);

    // The first touch closes the skill's detail, which lies on top, and the second closes the list
    // under it.
    tap("close");
    runFrames(2);
    EXPECT_EQ(findNode<PetMagicSkillDetail>(), nullptr);
    tap("close");
    runFrames(2);
    EXPECT_EQ(findNode<PetMagicSkill>(), nullptr);
    EXPECT_TRUE(detail.isVisible());
}

TEST_F(MagicSkills, ACardOutsideTheArrayShowsItsSkillsGreyAndStillOpensThem) {
    openCard(kStormHawk);
    openSkills(kStormHawk);
    EXPECT_EQ(shownRows(), "123");
    // A skill at level 0 takes its picture from the grey set, under the same number.
    EXPECT_TRUE(showsPicture(icon(3), "skillicongray/3.png"));
    saveScreenshot("pet-magic-skills-asleep");
    tap("c3");
    EXPECT_EQ(server.next(0x663C).body, Packet(0).u64(kStormHawk).u32(702).body);
    waitForReplies();
    EXPECT_EQ(textOf("tx2"), "<Passive>");
    // Level 0 is shown as a number and not left blank.
    EXPECT_EQ(textOf("tx4"), "0");
    EXPECT_TRUE(showsText("It wakes only while this card leads the magic array."));
}

TEST_F(MagicSkills, TheRowsFollowEachListUpToFour) {
    // Opened without a card's detail behind it, which the list allows.
    openScreen(PetMagicSkill::create(kEmberFox, nullptr));
    server.next(0x6636);
    waitForReplies();
    // The announced count and the records written are set apart, so a reply can claim more than it
    // carries.
    const auto list = [](uint16_t count, int records) {
        Packet reply(0x6637);
        reply.u16(count);
        for (int index = 0; index < records; ++index) {
            // The records run from id 800 and picture 1. The second one, 801 with picture 2, is at
            // level 0 and so asleep; the others are at level 2 of 5.
            reply.u32(800 + index).u16(1 + index).u16(index == 1 ? 0 : 2).u16(5);
            reply.string("<f color=\"ffffffff\">Skill " + std::to_string(index + 1) + "</f>");
        }
        return reply;
    };
    // Full and empty lists take turns, so rows have to be hidden and shown again and nothing may
    // remain from the list before. Five skills still fill only four rows.
    const struct {
        uint16_t count;
        int records;
        const char* shown;
    } cases[] = {{5, 5, "1234"}, {2, 2, "12"},  {0, 0, ""},     {4, 4, "1234"},
                 {0, 0, ""},     {3, 3, "123"}, {0xFFFF, 0, ""} /* below zero: none */};
    for (const auto& [count, records, shown] : cases) {
        push(list(count, records));
        runFrames(2);
        EXPECT_EQ(shownRows(), shown) << count;
        // A row within the list carries its skill's id, so row 3 of three records has 802, and
        // each row past the end goes back to having no skill.
        for (int row = 1; row <= PetMagicSkill::kRows; ++row)
            EXPECT_EQ(icon(row).getTag(), row <= records ? 800 + row - 1 : PetMagicSkill::kNoSkill)
                << count << " row " << row;
        if (records > 0) {
            EXPECT_EQ(textViews("e1"), 1) << "the old view goes";
        }
    }
    EXPECT_FALSE(showsText("Skill 5"));

    // The last case left the list empty, so it is filled again for the touches below.
    push(list(2, 2));
    runFrames(2);
    EXPECT_TRUE(showsPicture(icon(2), "skillicongray/2.png"));
    EXPECT_TRUE(showsPicture(icon(1), "skillicon/1.png"));
    tap("c2");
    EXPECT_EQ(server.next(0x663C).body, Packet(0).u64(kEmberFox).u32(801).body)
        << "a sleeping skill opens too";
    waitForReplies();
    // Closes the skill's detail so that the next touch reaches the list.
    tap("close");
    runFrames(2);
    // Were the empty row shown, it would still ignore touches.
    view().show("k3");
    tap("c3");
    runFrames(1);
    // The earlier 0x663C was already taken from the server, so one found here could only come from
    // the empty row.
    EXPECT_FALSE(server.received(0x663C));

    // A short list changes nothing.
    push(Packet(0x6637).u16(3).u32(900));
    runFrames(2);
    // The cut reply announced three skills and began with 900; the first row still has the one
    // from the last whole list.
    EXPECT_EQ(icon(1).getTag(), 800);
}

TEST_F(MagicSkills, ARefusalClosesTheListAndTheDetailShowsAgain) {
    PetCardDetail& detail = openCard(kEmberFox);
    // Set before the list opens, because the list asks as it opens.
    server.replyTo(0x6636, Packet::refusal(0x6637, "The magic array is resting."));
    openSkills(kEmberFox);
    runFrames(2);
    EXPECT_EQ(warningLine(), "The magic array is resting.");
    EXPECT_EQ(findNode<PetMagicSkill>(), nullptr);
    // The detail had hidden for the list, so a list closed by the server has to bring it back just
    // as one closed by the player does.
    EXPECT_TRUE(detail.isVisible());
}

TEST_F(MagicSkills, WithoutTheirLayoutsNeitherScreenOpensNorAsks) {
    // The list cannot be made without its layout, so the button leads nowhere and no request may
    // go out.
    loseFile(PetMagicSkill::kLayout);
    PetCardDetail& detail = openCard(kEmberFox);
    tap("but8");
    runFrames(2);
    EXPECT_EQ(findNode<PetMagicSkill>(), nullptr);
    EXPECT_FALSE(server.received(0x6636));
    EXPECT_TRUE(detail.isVisible()) << "the card's detail stays for the player";

    loseFile(PetMagicSkillDetail::kLayout);
    // The skill's detail gives null when its layout is missing, and has neither asked the server
    // nor raised the wait by then.
    EXPECT_EQ(PetMagicSkillDetail::create(kEmberFox, 700), nullptr);
    runFrames(1);
    EXPECT_FALSE(server.received(0x663C));
    EXPECT_FALSE(netWaitShown());
}

TEST_F(MagicSkills, ADetailPopUpThatWentFirstIsLeftAlone) {
    // The reply is built by hand, with just the card's id, so that the test itself owns the detail
    // made from it.
    engine::Ref<PetCardDetailResponse> reply = engine::makeRef<PetCardDetailResponse>();
    reply->card->id = kEmberFox;
    engine::Ref<PetCardDetail> detail(PetCardDetail::create(reply, PetCardDetail::kOwnCard));
    ASSERT_TRUE(detail);
    openScreen(PetMagicSkill::create(kEmberFox, detail.get()));
    waitForReplies();
    // Lets go of the detail while the list that was given it is still open. Closing the list would
    // normally show the detail again, and here it has to manage without one.
    detail.reset();
    runFrames(1);
    tap("close");
    runFrames(2);
    EXPECT_EQ(findNode<PetMagicSkill>(), nullptr);
}

} // namespace
} // namespace test
