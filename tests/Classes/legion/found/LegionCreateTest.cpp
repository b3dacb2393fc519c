// Founding a guild as it is played: at the guild treasurer, a taken name first, then a free one, after which
// the guild's frame takes the page's place and the treasurer's dialog shows again behind it.

#include "Classes/legion/found/LegionCreate.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/app/widget/TextInputUI.h"
#include "Classes/legion/LegionManager.h"
#include "Classes/legion/frame/LegionGetInfo.h"
#include "Classes/legion/npc/LegionNpcMenu.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "engine/text/TextField.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"
#include "sample/server/modules/World.h"
#include "tests/support/game/InGame.h"

#include <filesystem>

namespace test {
namespace {

using namespace quivane;

// Used both to find him on the map and to check that the founding request names him.
const sample::Id kTreasurer = sample::makeId(sample::kNpcUnit, 111);

// Each test opens the page with openFounding, which plays the way there through the treasurer's
// menu, and then reads the page's labels by their layout names.
class FoundingAGuild : public InGame {
protected:
    // openFounding taps the treasurer without walking the role to him first, so the role has to
    // start at a place from which he can be tapped.
    void prepare(sample::Realm& realm) override { sample::placeRole(realm, sample::kTown, {47, 28}); }

    // Gives null when the page did not open, which one test expects, so callers check the result
    // before using it. The checks inside are non-fatal ones because googletest's ASSERT macros do
    // not compile in a function that returns a value.
    LegionCreate* openFounding() {
        waitForReplies();
        tapUnit(kTreasurer);
        tapUnit(kTreasurer);
        // The menu object can exist before its list does, and the entries are tapped by their text
        // next, so both are waited for.
        if (!runUntil([] { return NpcMenu::getNpcMenu() && NpcMenu::getNpcMenu()->getMenuList(); }))
            ADD_FAILURE() << "the menu was not built";
        EXPECT_TRUE(tapText("Guild affairs"));
        runFrames(2);
        EXPECT_TRUE(tapText("Found a guild"));
        waitForReplies();
        runFrames(2);
        return findNode<LegionCreate>();
    }

    /// Every playing of the founding's fanfare, looping or not.
    std::vector<bool> fanfares() {
        // The list tells the number of playings as well as their kind: silence gives an empty
        // list, and one playing that does not loop gives {false}.
        std::vector<bool> loops;
        // Comparing the stem leaves the sound's folder and extension out of the match.
        for (const test::RecordingAudio::Sound& sound : host.audio().effects)
            if (std::filesystem::path(sound.path).stem() == "LegionCreate")
                loops.push_back(sound.loop);
        return loops;
    }

    // The tap comes first so that the keys reach the field. Twelve backspaces outnumber the eleven
    // letters of the longest name the page takes here, so nothing of an earlier name is left in
    // front of the new one.
    void typeName(const std::string& name) {
        tap("mingzi");
        type(std::string(12, '\b') + name);
        runFrames(2);
    }
};

// The refusal has to leave the page open, since the second try is typed into the same field.
TEST_F(FoundingAGuild, ATakenNameIsRefusedOnThePageAndAFreeOneFoundsTheGuild) {
    LegionCreate* page = openFounding();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(textOf("jine"), "10000");
    // This label is the purse as it stood when the page opened; the next test lowers it by 500 and
    // looks for 24500.
    EXPECT_EQ(textOf("jine1"), "25000");
    EXPECT_TRUE(isShown("tishi2"));
    ASSERT_NE(LegionNpcMenu::instance(), nullptr);
    // The dialog is hidden, not destroyed, while the page is open; founding shows it again at the
    // end.
    EXPECT_FALSE(LegionNpcMenu::instance()->isVisible());
    // The name is typed into a field of the page's own, white and centred in the game's font.
    const auto* name = findNode<TextInputUI>();
    ASSERT_TRUE(name && name->getTextField());
    EXPECT_EQ(name->getParent(), LayoutView(page->getSurface()).get("mingzi"));
    // Measured from the corner of the layout's own field, which is the parent checked above.
    EXPECT_EQ(name->getPosition(), (engine::Point{5, 5}));
    const engine::TextField& field = *name->getTextField();
    EXPECT_EQ(std::tuple(field.getColor(), field.getFontName(), field.getFontSize(),
                         field.getHorizontalAlignment(), field.getPlaceHolder()),
              std::tuple(engine::Color3{255, 255, 255}, std::string("fonts/123.ttf"), 18.0f,
                         engine::TextAlignment::Center, std::string()));

    // The sample realm already has a guild of this name, and its six letters just fit the limit,
    // so the refusal concerns the whole name.
    typeName("Oakmen");
    tap("qd");
    sample::Request founding = server.next(0x3800);
    EXPECT_EQ(founding.id(), kTreasurer);
    EXPECT_EQ(founding.string(), "Oakmen");
    waitForReplies();
    // The refusal belongs on the page's label; the general warning line has to stay empty.
    EXPECT_EQ(textOf("tishi"), "A guild of that name exists already.");
    EXPECT_EQ(warningLine(), "");
    EXPECT_THAT(fanfares(), testing::IsEmpty());
    saveScreenshot("guild_founding_refused");
    tap("mingzi");
    runFrames(1);
    EXPECT_EQ(textOf("tishi"), "") << "typing again clears the refusal";

    // The field has the keyboard from the tap above. Six backspaces take away exactly "Oakmen",
    // and the eight letters of "Larkspur" are cut to six.
    type(std::string(6, '\b') + "Larkspur");
    runFrames(2);
    tap("qd");
    sample::Request second = server.next(0x3800);
    // The request is read in order, so the id is taken and dropped to reach the name behind it.
    second.id();
    EXPECT_EQ(second.string(), "Larksp") << "six letters at most";
    waitForReplies();
    runFrames(3);
    EXPECT_EQ(userData().legionName, "Larksp");
    EXPECT_EQ(userData().legionPosition, 0);
    EXPECT_TRUE(userData().legionId.has_value());
    // The expected rights come from the realm's own state, so the check holds whatever rights the
    // server grants a founder.
    server.with([this](sample::Realm& realm) {
        EXPECT_EQ(userData().legionAnnounceRight, realm.state<sample::Role>().guildRights)
            << "the founder's rights, from the reply";
    });
    EXPECT_EQ(findNode<LegionCreate>(), nullptr);
    ASSERT_NE(findNode<LegionGetInfo>(), nullptr);
    EXPECT_EQ(warningLine(), "Your guild is founded!");
    EXPECT_THAT(fanfares(), testing::ElementsAre(false)) << "played once, not looping";
    // On the founding page the label of this name held the hint; with that page closed, the lookup
    // finds the guild's name.
    EXPECT_EQ(textOf("1"), "Larksp");
    ASSERT_NE(LegionNpcMenu::instance(), nullptr);
    EXPECT_TRUE(LegionNpcMenu::instance()->isVisible());
    // The dialog rebuilt from the new guild, which was stored before it heard of it.
    EXPECT_THAT(
        LegionNpcMenu::instance()->entries(),
        testing::ElementsAre(LegionManager::kGuildList, LegionManager::kDeclaration, LegionManager::kQuit));
    saveScreenshot("guild_founded");
}

TEST_F(FoundingAGuild, TheHintReturnsWithAnEmptyNameAndEachTryShowsTheMoneyAgain) {
    LegionCreate* page = openFounding();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(textOf("1"), "Up to six letters.") << "the page writes its hint label only when told";
    page->ShowHint("Letters only.");
    EXPECT_EQ(textOf("1"), "Letters only.");
    tap("mingzi");
    runFrames(1);
    EXPECT_FALSE(isShown("tishi2")) << "the keyboard hides the hint";
    // The line break ends the typing and lets the keyboard go.
    type("\n");
    runFrames(1);
    EXPECT_TRUE(isShown("tishi2")) << "and it returns over an empty name";
    typeName("Elm");
    type("\n");
    runFrames(1);
    EXPECT_FALSE(isShown("tishi2"));

    // The layout's own field lies under the page's, a little wider: a tap on its edge types nowhere.
    const engine::Rect field = find("mingzi")->rect;
    // The page's own field starts 5 in from the layout's, so a point 2 in from the left edge
    // touches the layout's field alone.
    tap(engine::Point(field.minX() + 2, field.centre().y));
    type("Oak\n");
    runFrames(1);
    EXPECT_EQ(textOf("mingzi"), "Elm") << "the page's name alone";

    // The purse is changed on the server and the client is given time to hear of it, so an
    // unchanged label below means that the page did not look.
    server.with([](sample::Realm& realm) { sample::changePurse(realm, sample::kGoldPurse, -500); });
    waitForReplies();
    runFrames(1);
    ASSERT_EQ(textOf("jine1"), "25000") << "the page reads the purse only when it opens and on each try";
    // Set before the tap, so that this try is turned down instead of founding a guild and closing
    // the page whose label is read next.
    server.replyTo(0x3800, Packet::refusal(0x3801, "Not now."));
    tap("qd");
    // 25000 less 500, read without waiting for the server's answer: the try itself refreshes the
    // label.
    EXPECT_EQ(textOf("jine1"), "24500");
}

TEST_F(FoundingAGuild, TheSouthEastAsianEditionTakesElevenLetters) {
    // The edition code lives in a singleton shared with the other tests. The destructor puts it
    // back even when a failed ASSERT leaves the test early.
    struct Edition {
        Edition() { PublicConst::getInstance()->setCocode(1394); }
        ~Edition() { PublicConst::getInstance()->setCocode(code); }
        // Members are initialised before the constructor's body runs, so this holds the code from
        // before setCocode replaces it.
        const int16_t code = PublicConst::getInstance()->getCocode();
    } southEastAsia;
    ASSERT_TRUE(ThirdSdkMgr::isSingapore());
    ASSERT_NE(openFounding(), nullptr);
    // Thirteen letters, of which the last two are dropped.
    typeName("Larkspurwoods");
    tap("qd");
    sample::Request founding = server.next(0x3800);
    founding.id();
    EXPECT_EQ(founding.string(), "Larkspurwoo");
}

TEST_F(FoundingAGuild, WithoutItsLayoutThePageDoesNotOpenAndTheDialogShowsAgain) {
    waitForReplies();
    // The layout is taken away before the page is asked for. The menu steps in openFounding still
    // have to succeed; its result alone is null.
    loseFile("juntuan/ui_juntuan4.gui.xml");
    EXPECT_EQ(openFounding(), nullptr);
    ASSERT_NE(LegionNpcMenu::instance(), nullptr);
    // A page that failed to open must not leave the dialog hidden, or the player would be left
    // with neither.
    EXPECT_TRUE(LegionNpcMenu::instance()->isVisible());
}

} // namespace
} // namespace test
