// One figure, one record: each figure of a role that several screens show (its level, its arena and battle
// scores, its hall of heroes points, its feats, its power, its gold, its guild's funds and its contribution)
// reads on each of them as the stand-in records it, for each of the sample's heroes. A screen is reached by
// its road of the screen table, as a player reaches it. A figure drawn in picture digits reads as the digits
// that its label shows.

#include "sample/server/modules/Accounts.h"
#include "sample/server/modules/Guilds.h"
#include "sample/server/modules/HeroHall.h"
#include "sample/server/modules/Power.h"
#include "sample/server/modules/RewardBoard.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/SamplePlayers.h"
#include "tests/Classes/screens/ScreenTable.h"
#include "tests/support/game/ScreenRoads.h"

#include <algorithm>
#include <cctype>

namespace test {
namespace {

/// A hero of the sample, played as its account plays it.
struct Hero {
    const char* name;
    uint32_t roleId;
};
constexpr Hero kAldric{"Aldric", sample::kDemoRoleId};
constexpr Hero kBrannoc{"Brannoc", sample::Accounts::kPedlarsRole};

/// The first or the last run of digits in a text, as "1600/2000" or "Your points: 1210" show a figure.
enum class Where { Whole, First, Last };
std::string numberIn(const std::string& text, Where where) {
    if (where == Where::Whole)
        return text;
    const auto isDigit = [](char each) { return std::isdigit(static_cast<unsigned char>(each)) != 0; };
    if (where == Where::First) {
        const auto begin = std::ranges::find_if(text, isDigit);
        return {begin, std::find_if_not(begin, text.end(), isDigit)};
    }
    const auto end = std::find_if(text.rbegin(), text.rend(), isDigit);
    return {std::find_if_not(end, text.rend(), isDigit).base(), end.base()};
}

/// A figure on a screen: the screen, reached by its row of the screen table and then those taps, the label
/// that shows the figure and where in its text, and the record that it must equal. On a list, the label is a
/// column of the hero's own row, the row whose column `nameColumn` names the hero.
struct Shown {
    const char* figure;
    const char* screen;
    const char* label;
    Where where;
    uint32_t (*recorded)(sample::Realm&);
    const char* taps = "";
    const char* nameColumn = nullptr;
};

/// The text of the column in the row of a list whose column `nameColumn` reads `name`.
std::string columnOfRow(const std::vector<Widget>& shown, const std::string& nameColumn,
                        const std::string& name, const std::string& column) {
    const auto named = std::ranges::find_if(
        shown, [&](const Widget& widget) { return widget.name == nameColumn && widget.text == name; });
    if (named == shown.end())
        return "no row of " + name;
    const float middle = named->rect.origin.y + named->rect.size.height / 2;
    const auto cell = std::ranges::find_if(shown, [&](const Widget& widget) {
        return widget.name == column && widget.rect.origin.y <= middle &&
               middle <= widget.rect.origin.y + widget.rect.size.height;
    });
    return cell == shown.end() ? "no column " + column : cell->text;
}

uint32_t level(sample::Realm& realm) {
    return realm.state<sample::Role>().level;
}
uint32_t arenaScore(sample::Realm& realm) {
    return realm.state<sample::Role>().arenaScore;
}
uint32_t battleScore(sample::Realm& realm) {
    return realm.state<sample::Role>().battleScore;
}
uint32_t gold(sample::Realm& realm) {
    return realm.state<sample::Role>().money;
}
uint32_t guildFunds(sample::Realm& realm) {
    const sample::Guild* guild = realm.state<sample::Guilds>().own(realm);
    return guild ? guild->figures[0] : 0;
}
uint32_t contribution(sample::Realm& realm) {
    return realm.state<sample::Role>().contribution;
}

const Shown kShown[] = {
    {"level", "MainMenuUI", "dengji", Where::Whole, level},
    {"level", "RoleAttribute", "rolelevel", Where::Whole, level},
    {"level", "PKRobotInfoUI", "tx1", Where::First, level},
    {"level", "LegionMembers", "3", Where::Whole, level, "", "1"},
    {"arena score", "RoleAttribute", "jjjf", Where::Whole, arenaScore},
    {"arena score", "LBPvpMatch", "paihang2", Where::Last, arenaScore},
    {"battle score", "RoleAttribute", "zcjf", Where::Whole, battleScore},
    {"battle score", "LBBattle", "paihang2", Where::Last, battleScore},
    {"feats", "RoleBag", "chengjiu", Where::Whole, sample::roleFeats},
    {"feats", "AchievementRank", "paihang2", Where::Last, sample::roleFeats},
    {"power", "RoleBag", "shili", Where::Whole, sample::rolePower},
    {"power", "LeaderBoardContainer", "paihang2", Where::Last, sample::rolePower},
    {"power", "PKRobotInfoUI", "sl", Where::Whole, sample::rolePower},
    {"hall points", "PKRobotManage", "jingyan2", Where::First, sample::heroPoints},
    {"hall points", "PKRobotManage", "tx2", Where::Whole, sample::heroPoints, "paihang"},
    {"hall points", "PKRobotManage", "tx2", Where::Whole, sample::heroPoints, "fangshou"},
    {"hall points", "PKRobotInfoUI", "jf", Where::Whole, sample::heroPoints},
    {"gold", "RoleBag", "goldshowed", Where::Whole, gold},
    {"gold", "ItemRefining", "jinbi3", Where::Whole, gold},
    {"guild funds", "LegionGetInfo", "5", Where::Whole, guildFunds},
    {"guild funds", "LegionSkills", "mc1", Where::Whole, guildFunds},
    {"contribution", "LegionSkills", "grgx1", Where::Whole, contribution},
};

struct Row {
    Hero hero;
    Shown shown;
};

std::ostream& operator<<(std::ostream& out, const Row& row) {
    return out << row.hero.name << "'s " << row.shown.figure << " on " << row.shown.screen << " "
               << row.shown.taps;
}

std::vector<Row> rows() {
    std::vector<Row> all;
    for (const Hero& hero : {kAldric, kBrannoc}) {
        for (const Shown& shown : kShown)
            all.push_back({hero, shown});
    }
    return all;
}

const ScreenRow& tableRow(std::string_view screen) {
    return *std::ranges::find(kScreenTable, screen, &ScreenRow::screen);
}

class FiguresTable : public OnTheRoads, public testing::WithParamInterface<Row> {
protected:
    void prepare(sample::Realm& realm) override {
        realm.play(GetParam().hero.roleId);
        // The road's own preparation makes a hero a veteran who is one already; the veteran stays as he is.
        const ScreenRow& row = tableRow(GetParam().shown.screen);
        const bool veteranAlready =
            row.role == asVeteran && realm.state<sample::Role>().level >= sample::Role::kSoulsLevel;
        if (row.role && !veteranAlready)
            row.role(realm);
    }
};

TEST_P(FiguresTable, TheScreenShowsTheFigureOfTheRecord) {
    const Row& row = GetParam();
    ASSERT_TRUE(std::ranges::count(kScreenTable, std::string_view(row.shown.screen), &ScreenRow::screen))
        << "the screen table has no row " << row.shown.screen;
    follow(kScreenTable, tableRow(row.shown.screen));
    if (*row.shown.taps) {
        ASSERT_TRUE(tap(row.shown.taps));
    }
    waitForReplies();
    runFor(0.5);
    uint32_t recorded = 0;
    std::string name;
    server.with([&](sample::Realm& realm) {
        recorded = row.shown.recorded(realm);
        name = realm.state<sample::Role>().name;
    });
    ASSERT_EQ(name, row.hero.name);
    const std::string text = row.shown.nameColumn
                                 ? columnOfRow(widgets(), row.shown.nameColumn, name, row.shown.label)
                                 : textOf(row.shown.label);
    EXPECT_EQ(numberIn(text, row.shown.where), std::to_string(recorded))
        << "the label " << row.shown.label << " reads \"" << text << "\"";
}

/// A figure of one of the sample's players on a board: the screen, the taps after its road, the column
/// that shows the figure in the player's row, and the record that it must equal.
struct OnABoard {
    const char* figure;
    const char* screen;
    const char* taps;
    const char* column;
    uint32_t (*recorded)(sample::Realm&, const sample::SamplePlayer&);
};

uint32_t arenaStanding(sample::Realm& realm, const sample::SamplePlayer& player) {
    return sample::standingOf(realm, player).arenaScore;
}
uint32_t battleStanding(sample::Realm& realm, const sample::SamplePlayer& player) {
    return sample::standingOf(realm, player).battleScore;
}
uint32_t hallStanding(sample::Realm& realm, const sample::SamplePlayer& player) {
    return sample::standingOf(realm, player).heroPoints;
}
uint32_t featsStanding(sample::Realm& realm, const sample::SamplePlayer& player) {
    return sample::standingOf(realm, player).feats;
}
uint32_t powerOf(sample::Realm&, const sample::SamplePlayer& player) {
    return player.power();
}

/// The second of the sample's players, who stands among the first rows of every board.
constexpr char kRival[] = "Orla";

const OnABoard kOnBoards[] = {
    {"arena score", "LBPvpMatch", "", "6", arenaStanding},
    {"battle score", "LBBattle", "", "6", battleStanding},
    {"power", "LeaderBoardContainer", "", "5", powerOf},
    {"feats", "AchievementRank", "", "5", featsStanding},
    {"hall points", "PKRobotManage", "paihang", "5", hallStanding},
};

std::ostream& operator<<(std::ostream& out, const OnABoard& row) {
    return out << kRival << "'s " << row.figure << " on " << row.screen << " " << row.taps;
}

class RivalsFigures : public OnTheRoads, public testing::WithParamInterface<OnABoard> {
protected:
    void prepare(sample::Realm& realm) override {
        const ScreenRow& row = tableRow(GetParam().screen);
        if (row.role)
            row.role(realm);
    }
};

TEST_P(RivalsFigures, ABoardShowsThePlayersRecord) {
    const OnABoard& row = GetParam();
    follow(kScreenTable, tableRow(row.screen));
    if (*row.taps) {
        ASSERT_TRUE(tap(row.taps));
    }
    waitForReplies();
    runFor(0.5);
    uint32_t recorded = 0;
    server.with([&](sample::Realm& realm) { recorded = row.recorded(realm, sample::thePlayer(kRival)); });
    EXPECT_EQ(columnOfRow(widgets(), "2", kRival, row.column), std::to_string(recorded));
}

INSTANTIATE_TEST_SUITE_P(Boards, RivalsFigures, testing::ValuesIn(kOnBoards), [](const auto& info) {
    std::string name = std::string(info.param.figure) + "_" + info.param.screen;
    std::ranges::replace_if(
        name, [](char each) { return !std::isalnum(static_cast<unsigned char>(each)); }, '_');
    return name;
});

INSTANTIATE_TEST_SUITE_P(Figures, FiguresTable, testing::ValuesIn(rows()), [](const auto& info) {
    std::string name = std::string(info.param.hero.name) + "_" + info.param.shown.figure + "_" +
                       info.param.shown.screen + "_" + info.param.shown.taps + std::to_string(info.index);
    std::ranges::replace_if(
        name, [](char each) { return !std::isalnum(static_cast<unsigned char>(each)); }, '_');
    return name;
});

} // namespace
} // namespace test
