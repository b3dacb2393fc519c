// The guild as a player meets it, by touch, with the pedlar's hero: the first guild joined from the main
// menu, its log, which names its members as its roster has them, and the guild battle, reached from the
// town's herald and joined once its wait has run out, whose rival sworn are fought to the battle's result.

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/legion/battle/LegionBattleResult.h"
#include "sample/server/modules/Guilds.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/World.h"
#include "tests/support/game/AtLogin.h"
#include "tests/support/game/EventRoads.h"

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;
using testing::Not;

class GuildRoads : public AtLogin {
protected:
    void SetUp() override {
        AtLogin::SetUp();
        ASSERT_NO_FATAL_FAILURE(enterTheWorldAs("pedlar", "saltroad4"));
        ASSERT_NO_FATAL_FAILURE(roads.joinTheFirstGuild());
    }

    /// The names on the roster of the role's guild, and its deputy's.
    std::pair<std::vector<std::string>, std::string> roster() {
        std::vector<std::string> names;
        std::string deputy;
        server.with([&](sample::Realm& realm) {
            for (const sample::GuildMember& member : realm.state<sample::Guilds>().own(realm)->roster) {
                names.push_back(member.name);
                if (member.position == 1)
                    deputy = member.name;
            }
        });
        return {names, deputy};
    }

    EventRoads roads{*this};
};

TEST_F(GuildRoads, TheLogNamesTheDeputyOfTheRosterAndNoMemberAsGoneInPlainWords) {
    const auto entries = roads.readTheGuildLog();
    saveScreenshot("guild_log");
    // The sample guild's five, and the hero's own joining.
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_EQ(entries.back().second, "Brannoc joined the guild.");
    const auto [members, deputy] = roster();
    for (const auto& [when, what] : entries) {
        EXPECT_THAT(what, Not(HasSubstr("<"))) << "markup shows raw on " << when;
        if (const size_t left = what.find(" left the guild."); left != std::string::npos) {
            EXPECT_THAT(members, Not(testing::Contains(what.substr(0, left)))) << "one who left is a member";
        }
    }
    EXPECT_EQ(entries[1].second, deputy + " became a deputy.");
}

TEST_F(GuildRoads, TheHeraldLeadsAMemberToTheGuildBattleWhoseRivalsFallToTheResult) {
    const auto contribution = [this] {
        uint32_t count = 0;
        server.with([&](sample::Realm& realm) { count = realm.state<sample::Role>().contribution; });
        return count;
    };
    const uint32_t before = contribution();
    ASSERT_NO_FATAL_FAILURE(roads.reachTheGuildBattle());
    saveScreenshot("guild_battle_reached");
    EXPECT_EQ(MainController::userData->mapKind, MapKind::LegionBattle);

    // The rival guild's three sworn fall to the auto-fight, and the result counts them.
    ASSERT_NO_FATAL_FAILURE(roads.fightOnItsOwn());
    ASSERT_TRUE(runUntil([this] { return findNode<LegionBattleResult>() != nullptr; }, 150));
    runFor(1);
    saveScreenshot("guild_battle_fought");
    EXPECT_EQ(textOf("tx1"), "60") << "points won";
    EXPECT_EQ(textOf("tx22"), "Best streak: 3 wins");
    EXPECT_EQ(textOf("tx4"), "30") << "honour";
    EXPECT_EQ(textOf("tx3"), "15") << "contribution";
    EXPECT_EQ(contribution(), before + 15);
    ASSERT_TRUE(tap("but1"));
    ASSERT_TRUE(runUntil([this] { return roleMap() == sample::kTown; }));
}

} // namespace
} // namespace test
