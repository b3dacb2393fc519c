// The team page: the party's rows and then the companions', the leader's commands in a member's menu, and
// the rows that follow the rosters.

#include "Classes/social/team/TeamListUI.h"

#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/hud/FunctionMenu.h"
#include "Classes/hud/menu/ChildMenuUI.h"
#include "Classes/unit/player/User.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/driver/LayoutLook.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/LayoutOwn.h"
#include "tests/support/game/MenuPlacement.h"

#include <functional>

namespace test {
namespace {

using namespace quivane;
using testing::Contains;
using testing::Not;

constexpr uint32_t kBrenna = 2001;
constexpr uint32_t kDara = 2003;
/// The tags of the name that a row writes on its name label, and of the VIP badge beside it.
constexpr int kNameOnLabel = 633;
constexpr int kBadgeOnName = 11;

struct Member {
    uint32_t roleId;
    std::string name;
    bool online;
};

std::vector<int32_t> idsOf(const FunctionMenu& menu) {
    std::vector<int32_t> ids;
    for (const FunctionMenuItem& item : menu.items())
        ids.push_back(item.id);
    return ids;
}

bool shown(const engine::Node& node) {
    for (const engine::Node* at = &node; at; at = at->getParent()) {
        if (!at->isVisible())
            return false;
    }
    return true;
}

class TeamList : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        openScreen(ChildMenuUI::node(ChildMenuUI::kSocialFrame, ChildMenuUI::kTeam));
        runFrames(2);
        page = findNode<TeamListUI>();
        ASSERT_NE(page, nullptr);
    }

    uint32_t self() const { return user().getRoleId(); }

    /// The roster as the server sends it when a party forms.
    Packet roster(uint32_t leader, const std::vector<Member>& members) const {
        Packet packet = Packet(0xD028).u32(leader).u16(uint16_t(members.size()));
        for (const Member& member : members) {
            packet.u32(member.roleId).string(member.name).u8(0).u8(member.online).u8(11).u16(18);
            packet.string("Greenhollow").string("One").u8(0).u8(member.roleId == kBrenna ? 3 : 0);
        }
        return packet;
    }

    Packet withSelf(uint32_t leader) const {
        return roster(
            leader,
            {{self(), user().getPlayerName(), true}, {kBrenna, "Brenna", true}, {kDara, "Dara", false}});
    }

    static Packet companion(uint64_t id, const std::string& name) {
        return Packet(0x2434).u64(id).u32(300).u32(300).string(name).u8(1).u8(12).string("Windmere");
    }

    /// The visible select buttons, a row each, from the top.
    std::vector<qv_uiedit::UEComponent*> rowButtons() const {
        std::vector<qv_uiedit::UEComponent*> buttons;
        for (auto* component : findAll<qv_uiedit::UEComponent>()) {
            if (component->getName() == "xuanzhong" && shown(*component))
                buttons.push_back(component);
        }
        std::ranges::sort(buttons, {}, &qv_uiedit::UEComponent::getTag);
        return buttons;
    }

    void tapRow(size_t index) {
        const auto buttons = rowButtons();
        ASSERT_LT(index, buttons.size());
        tap(*buttons[index]);
        runFrames(2);
    }

    /// The copied row that holds a component of it.
    static engine::Node* rowOf(engine::Node& component) {
        for (engine::Node* at = component.getParent(); at; at = at->getParent()) {
            if (const auto* row = dynamic_cast<const qv_uiedit::UEComponent*>(at);
                row && row->getName() == "1")
                return at;
        }
        return nullptr;
    }

    /// Opens the page again over a row template that shows in the list's file, and whose leader mark shows in
    /// the row's file, so that the list hides its template itself and each row that is not the leader's hides
    /// the mark itself.
    void reopenOverShownTemplateAndMark() {
        // The open page holds the list's file, which is read anew only once no page holds it.
        closeScreens();
        runFrames(2);
        setVisibleInFile("shejiao/ui_zudui.gui.xml", "1", true);
        setVisibleInFile("shejiao/ui_zudui_row.gui.xml", "tb", true);
        openScreen(ChildMenuUI::node(ChildMenuUI::kSocialFrame, ChildMenuUI::kTeam));
        runFrames(2);
        page = findNode<TeamListUI>();
        ASSERT_NE(page, nullptr);
    }

    FunctionMenu* menu() const {
        FunctionMenu* open = findNode<FunctionMenu>();
        return open && !open->getClosed() ? open : nullptr;
    }

    TeamListUI* page = nullptr;
};

TEST_F(TeamList, TheLeaderKicksAndHandsOverFromAMembersMenu) {
    EXPECT_TRUE(rowButtons().empty());
    EXPECT_FALSE(isShown("button1"));
    // The page's surface takes no touch of its own: its rows and button report theirs, as the taps below
    // show.
    ASSERT_NE(page->getSurface(), nullptr);
    EXPECT_FALSE(page->getSurface()->isTouchEnable());

    push(withSelf(self()));
    ASSERT_EQ(rowButtons().size(), 3u);
    EXPECT_TRUE(isShown("button1"));
    EXPECT_TRUE(showsText("Brenna"));
    // The name shows once, with its badge, not a second time under it.
    EXPECT_EQ(describe(lookAt(*page)), "");
    saveScreenshot("team_list");

    // The player's own row offers nothing.
    tapRow(0);
    EXPECT_EQ(menu(), nullptr);

    // A member's menu opens where the row was touched.
    const engine::Rect row = viewRect(*rowButtons()[1]);
    const engine::Point touched{row.origin.x + 30, row.origin.y + 6};
    tap(touched);
    runFrames(2);
    ASSERT_NE(menu(), nullptr);
    const engine::Rect frame = viewRect(*find("kuang")->node);
    EXPECT_EQ(frame.origin, menuCornerFor(touched, frame.size));
    EXPECT_THAT(idsOf(*menu()), Contains(FunctionMenu::kKickFromTeam));
    EXPECT_THAT(idsOf(*menu()), Contains(FunctionMenu::kHandOverTeam));
    saveScreenshot("team_list_menu");
    tapMenuEntry(FunctionMenu::kHandOverTeam);
    EXPECT_EQ(server.next(0xD022).u32(), kBrenna);
    leaveMenu();

    // An offline member can be put out, not made leader.
    tapRow(2);
    ASSERT_NE(menu(), nullptr);
    EXPECT_THAT(idsOf(*menu()), Contains(FunctionMenu::kKickFromTeam));
    EXPECT_THAT(idsOf(*menu()), Not(Contains(FunctionMenu::kHandOverTeam)));

    tapMenuEntry(FunctionMenu::kKickFromTeam);
    EXPECT_EQ(server.next(0xD016).u32(), kDara);
    leaveMenu();

    // A change of the roster while the menu is open drops the selection: its kick then sends nothing.
    tapRow(2);
    push(Packet(0xD02C).u32(self()));
    EXPECT_EQ(page->selectedRow(), -1);
    tapMenuEntry(FunctionMenu::kKickFromTeam);
    waitForReplies();
    EXPECT_FALSE(server.received(0xD016));
}

TEST_F(TeamList, ARowShowsTheMembersProfessionLevelMapAndWhetherHeIsOnlineOrLeads) {
    reopenOverShownTemplateAndMark();
    push(withSelf(kBrenna));
    const auto buttons = rowButtons();
    ASSERT_EQ(buttons.size(), 3u);
    const std::string profession = PublicConst::getInstance()->getRecommendProfession(11);
    for (size_t index = 0; index < buttons.size(); ++index) {
        SCOPED_TRACE(index);
        const LayoutView row(rowOf(*buttons[index]));
        ASSERT_TRUE(row);
        EXPECT_EQ(row.textOf("2"), profession);
        EXPECT_EQ(row.textOf("3"), "18");
        EXPECT_EQ(row.textOf("4"), "Greenhollow");
        // Dara, the third, is away: grey where the others are white.
        const qv::Color colour = index == 2 ? qv::Color{0.5f, 0.5f, 0.5f, 1} : qv::Color{1, 1, 1, 1};
        for (const char* label : {"2", "3", "4"})
            EXPECT_EQ(row.find<qv_uiedit::UELabel>(label)->getTextColor(), colour) << label;
        // The name is written on label "1" in the same colour, with Brenna's VIP badge beside hers alone.
        engine::Node* nameLabel = row.get("1");
        ASSERT_NE(nameLabel, nullptr);
        const auto* name = dynamic_cast<const engine::LabelTTF*>(nameLabel->getChildByTag(kNameOnLabel));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getString(), index == 1 ? "Brenna" : index == 2 ? "Dara" : user().getPlayerName());
        EXPECT_EQ(name->getColor(), UtilExt::getColor3B(colour.toARGB()));
        EXPECT_EQ(name->getChildByTag(kBadgeOnName) != nullptr, index == 1);
        EXPECT_EQ(row.isVisible("tb"), index == 1) << "Brenna leads";
        // The last row carries a second separator at its foot, which closes the block.
        std::vector<const engine::Node*> separators;
        const std::function<void(const engine::Node&)> collect = [&](const engine::Node& node) {
            for (const engine::Node* child : node.getChildren()) {
                if (const auto* line = dynamic_cast<const qv_uiedit::UEComponent*>(child);
                    line && line->getName() == "xian1")
                    separators.push_back(line);
                collect(*child);
            }
        };
        collect(*row.root());
        if (index == 2 && separators.size() == 2) {
            EXPECT_FLOAT_EQ(separators.back()->getPositionY(), row.root()->getContentSize().height);
        }
        EXPECT_EQ(separators.size(), index == 2 ? 2u : 1u);
    }
}

TEST_F(TeamList, AMemberWhoDoesNotLeadGetsNoTeamCommands) {
    push(withSelf(kBrenna));
    tapRow(1);
    ASSERT_NE(menu(), nullptr);
    EXPECT_THAT(idsOf(*menu()), Not(Contains(FunctionMenu::kKickFromTeam)));
    EXPECT_THAT(idsOf(*menu()), Not(Contains(FunctionMenu::kHandOverTeam)));
    EXPECT_THAT(idsOf(*menu()), Contains(FunctionMenu::kPrivateChat));
}

TEST_F(TeamList, InTheTeamDungeonTheLeaderGetsTheKickVoteInsteadOfTheTeamCommands) {
    userData().mapKind = MapKind::Dungeon;
    for (const size_t members : {3u, 2u}) {
        SCOPED_TRACE(members);
        Packet party =
            members == 3
                ? withSelf(self())
                : roster(self(), {{self(), user().getPlayerName(), true}, {kBrenna, "Brenna", true}});
        push(party);
        tapRow(1);
        ASSERT_NE(menu(), nullptr);
        const std::vector<int32_t> ids = idsOf(*menu());
        EXPECT_EQ(std::ranges::count(ids, FunctionMenu::kExpelFromDungeonTeam), members > 2 ? 1 : 0);
        EXPECT_THAT(ids, Not(Contains(FunctionMenu::kKickFromTeam)));
        EXPECT_THAT(ids, Not(Contains(FunctionMenu::kHandOverTeam)));
        leaveMenu();
    }
}

TEST_F(TeamList, CompanionsFollowTheMembersAndStayWhenThePartyGoes) {
    reopenOverShownTemplateAndMark();
    push(withSelf(self()));
    push(companion(7, "Ashguard"));
    push(companion(8, "Willowisp"));
    ASSERT_EQ(rowButtons().size(), 5u);
    EXPECT_TRUE(showsText("Willowisp"));
    std::vector<int> tags;
    for (const auto* button : rowButtons())
        tags.push_back(button->getTag());
    EXPECT_EQ(tags, (std::vector<int>{0, 1, 2, 999, 999}));
    // Each row a row's height below the one before, the companions' below the members'.
    const float height = rowOf(*rowButtons()[0])->getContentSize().height;
    ASSERT_GT(height, 0);
    EXPECT_EQ(
        copiedRowPlaces(*page, "nrk", "1"),
        (std::vector<engine::Point>{{0, 0}, {0, height}, {0, 2 * height}, {0, 3 * height}, {0, 4 * height}}));
    // A companion's row: its profession, level and map, always in white, never the leader's mark.
    const LayoutView bot(rowOf(*rowButtons()[4]));
    ASSERT_TRUE(bot);
    EXPECT_EQ(bot.textOf("2"), PublicConst::getInstance()->getRecommendProfession(1));
    EXPECT_EQ(bot.textOf("3"), "12");
    EXPECT_EQ(bot.textOf("4"), "Windmere");
    EXPECT_EQ(bot.find<qv_uiedit::UELabel>("4")->getTextColor().toARGB(), 0xFFFFFFFFu);
    EXPECT_FALSE(bot.isVisible("tb"));

    tapRow(3);
    EXPECT_EQ(menu(), nullptr);
    EXPECT_EQ(page->selectedRow(), -1);

    tap("button1");
    EXPECT_TRUE(server.received(0xD020));
    waitForReplies();
    push(Packet(0xD02B));
    EXPECT_FALSE(isShown("button1"));
    EXPECT_EQ(rowButtons().size(), 2u);
    EXPECT_FALSE(showsText("Brenna"));
}

// A list rebuilt shorter leaves the pane where the player scrolled it.
TEST_F(TeamList, AShorterListLeavesThePaneWhereItWas) {
    push(withSelf(self()));
    for (uint64_t id = 1; id <= 6; ++id)
        push(companion(id, "Companion " + std::to_string(id)));
    ASSERT_EQ(rowButtons().size(), 9u);
    auto* pan = dynamic_cast<qv_uiedit::UEScrollPan*>(layoutsOwn(*page, "nrk"));
    ASSERT_TRUE(pan && pan->getUIScrollView());
    qv::UIScrollView* pane = pan->getUIScrollView();
    const float end = pane->getLocalBounds().height - pane->getViewPortRect().height;
    ASSERT_GT(end, 0) << "nine rows overflow the pane";
    pane->lookAt(0, end);
    ASSERT_EQ(pane->getViewPortRect().y, end);
    push(Packet(0xD02B));
    ASSERT_EQ(rowButtons().size(), 6u);
    EXPECT_EQ(pane->getViewPortRect().y, end);
}

TEST_F(TeamList, CompanionsWithoutAPartyAreListedAsTheListOpens) {
    push(companion(7, "Ashguard"));
    closeScreens();
    runFrames(2);
    openScreen(ChildMenuUI::node(ChildMenuUI::kSocialFrame, ChildMenuUI::kTeam));
    runFrames(2);
    ASSERT_NE(findNode<TeamListUI>(), nullptr);
    EXPECT_TRUE(showsText("Ashguard"));
    EXPECT_EQ(rowButtons().size(), 1u);
    EXPECT_FALSE(isShown("button1"));
}

TEST_F(TeamList, AnOlderListThatGoesLeavesTheNewerOneTold) {
    // A second list, as the invitation window holds one, takes the rosters' slots from the frame's page.
    const engine::Ref<TeamListUI> newer(TeamListUI::node(-1));
    ASSERT_NE(newer.get(), nullptr);
    ui::UEPToggleButton* friendsTab = nullptr;
    for (auto* tab : findAll<ui::UEPToggleButton>()) {
        if (tab->getEditUserTag() == ChildMenuUI::kFriends && shown(*tab))
            friendsTab = tab;
    }
    ASSERT_NE(friendsTab, nullptr);
    tap(*friendsTab);
    runFrames(2);
    ASSERT_EQ(findNode<TeamListUI>(), nullptr) << "the friends tab takes the frame's team page away";

    push(withSelf(self()));
    size_t rows = 0;
    const std::function<void(engine::Node&)> count = [&](engine::Node& node) {
        if (!node.isVisible())
            return;
        const auto* button = dynamic_cast<qv_uiedit::UEComponent*>(&node);
        if (button && button->getName() == "xuanzhong")
            ++rows;
        for (engine::Node* child : node.getChildren())
            count(*child);
    };
    count(*newer);
    EXPECT_EQ(rows, 3u);
}

TEST_F(TeamList, OnlyTheLastOpenListIsTold) {
    {
        const engine::Ref<TeamListUI> second(TeamListUI::node(-1));
        // The second takes the slots, and its end leaves them empty.
    }
    push(withSelf(self()));
    EXPECT_TRUE(rowButtons().empty());
}

} // namespace
} // namespace test
