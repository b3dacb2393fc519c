/*
 * Reduces the client's live objects and the server's modules to the same plain `RoleView`, then
 * compares the two copies and turns mismatches into readable lines. `clientView` reads the user
 * data, the world and whichever depot or shop is open, while `recordedView` reads the role,
 * containers and quests of the realm. Both pass items through `contentsOf`, so that `compare`
 * meets equal types on either side. An optional part left unset on one side drops out of the
 * comparison, whereas an empty map takes part in it.
 */
#include "tests/support/game/RoleViews.h"

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/item/Pack.h"
#include "Classes/item/PropItemDisplay.h"
#include "Classes/item/bag/BagController.h"
#include "Classes/item/depot/NpcDepot.h"
#include "Classes/quest/TaskListNotifify.h"
#include "Classes/quest/TaskListNotifyMission.h"
#include "Classes/shop/npc/NpcTradeUI.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "sample/server/GameServer.h"
#include "sample/server/modules/Containers.h"
#include "sample/server/modules/Quests.h"
#include "sample/server/modules/Role.h"
#include "tests/support/driver/Driver.h"

#include <sstream>

namespace test {
namespace {

using namespace quivane;

// A null pack gives the same result as an empty one, so against a filled record it shows up as
// slots that the client lacks.
BagContents contentsOf(const Pack* pack) {
    BagContents contents;
    if (!pack)
        return contents;
    for (const auto& [slot, item] : pack->getItems()) {
        // A slot holding a null item is left out altogether; entered as a default stack, it would
        // differ from a record that has no such slot.
        if (item)
            contents[slot] = {item->templateId, item->count};
    }
    return contents;
}

BagContents contentsOf(const sample::Container& container) {
    BagContents contents;
    for (const auto& [slot, item] : container.items)
        contents[slot] = {item.templateId, item.count};
    return contents;
}

template <typename Value> std::string shown(const Value& value) {
    return (std::ostringstream() << value).str();
}

// Overload resolution prefers this form for an optional, and the inner call goes to the plain one.
// "none" therefore marks a key that one side lacks, which is distinct from a stack of zero items.
template <typename Value> std::string shown(const std::optional<Value>& value) {
    return value ? shown(*value) : "none";
}

// Keeps a missing key apart from a default value, which `operator[]` would blur, besides needing a
// map that is not const.
template <typename Key, typename Value>
std::optional<Value> at(const std::map<Key, Value>& values, const Key& key) {
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

/// A line for each key whose value differs, named "`what` KEY".
template <typename Key, typename Value>
void compare(std::vector<std::string>& lines, const std::string& what, const std::map<Key, Value>& client,
             const std::map<Key, Value>& record) {
    // The union of both key sets, in key order, so that a slot held by one side alone is still
    // visited. With client {1: 5 x2} and record {1: 5 x3, 4: 7 x1} the lines are "bag slot 1:
    // client 5 x2, record 5 x3" and "bag slot 4: client none, record 7 x1".
    std::map<Key, bool> keys;
    for (const auto& entry : client)
        keys[entry.first] = true;
    for (const auto& entry : record)
        keys[entry.first] = true;
    for (const auto& [key, unused] : keys) {
        const auto mine = at(client, key);
        const auto theirs = at(record, key);
        if (mine != theirs)
            lines.push_back(what + " " + shown(key) + ": client " + shown(mine) + ", record " +
                            shown(theirs));
    }
}

void compare(std::vector<std::string>& lines, const std::string& what, uint32_t client, uint32_t record) {
    if (client != record)
        lines.push_back(what + ": client " + std::to_string(client) + ", record " + std::to_string(record));
}

} // namespace

// Stacks of one template may lie in several slots: counts of 99 and 5 give 104, and a template
// that is absent gives 0.
int countOf(const BagContents& contents, uint32_t templateId) {
    int count = 0;
    for (const auto& [slot, stack] : contents)
        count += stack.templateId == templateId ? stack.count : 0;
    return count;
}

std::ostream& operator<<(std::ostream& out, const Figures& f) {
    return out << "level " << f.level << ", " << f.exp << "/" << f.maxExp << " exp, HP " << f.hp << "/"
               << f.maxHp << ", MP " << f.mp << "/" << f.maxMp << ", " << f.gold << " gold, " << f.diamonds
               << " diamonds, " << f.coupons << " coupons";
}

std::ostream& operator<<(std::ostream& out, const Stack& stack) {
    return out << stack.templateId << " x" << stack.count;
}

// The state is widened to int because a `uint8_t` would be streamed as a character.
std::ostream& operator<<(std::ostream& out, const MissionView& mission) {
    out << "state " << int(mission.state) << (mission.unfinished ? ", unfinished" : ", finished");
    for (const std::string& condition : mission.conditions)
        out << ", \"" << condition << "\"";
    return out;
}

// `MainController::userData` must be set, as it is dereferenced unchecked. Without a world or a
// user, the level, experience, HP and MP stay zero and the purses are still read.
RoleView clientView(const Driver& driver) {
    RoleView view;
    const UserData& data = *MainController::userData;
    if (const GameWorld* world = GameWorld::current(); world && world->getUser()) {
        const User& user = *world->getUser();
        // The values follow the declaration order of `Figures`, whose members share one type, so a
        // swap would compile. The three zeros hold the places of the purses, filled in below from
        // the user data.
        view.figures = {user.getLevel(),
                        user.getExp(),
                        user.getMaxExp(),
                        user.getHP(),
                        user.getMaxHP(),
                        user.getMP(),
                        user.getMaxMP(),
                        0,
                        0,
                        0};
    }
    view.figures.gold = uint32_t(data.getMoney());
    view.figures.diamonds = uint32_t(data.getDiamond());
    view.figures.coupons = uint32_t(data.getCoupon());
    view.bag = contentsOf(data.getPacksack());
    view.worn = contentsOf(data.getEquipPack());
    // The pack is checked here as well, since `contentsOf` would turn a null one into an empty
    // warehouse and have it compared with the record.
    if (const NpcDepot* depot = driver.findNode<NpcDepot>();
        depot && depot->getDepot() && depot->getDepot()->getPack())
        view.warehouse = contentsOf(depot->getDepot()->getPack());
    // A shop has one trade type, so at most one of the two scores is set.
    if (const NpcTradeUI* shop = NpcTradeUI::getInstance()) {
        if (shop->getTradeType() == eNpcTradeType::Honour)
            view.battleScore = uint32_t(data.getBattleScore());
        if (shop->getTradeType() == eNpcTradeType::Arena)
            view.arenaScore = uint32_t(data.getPvpScore());
    }
    if (const TaskListNotifify* tasks = MainController::userData->getTaskList(false)) {
        // Set before the loop, so that a task list without missions counts as held and is
        // compared.
        auto& missions = view.missions.emplace();
        for (const auto& mission : tasks->missions) {
            MissionView& seen = missions[mission->missionId];
            seen.state = uint8_t(mission->state);
            seen.unfinished = mission->unfinished != 0;
            for (const TaskListMissionCon& condition : mission->conditions)
                seen.conditions.push_back(condition.text);
        }
    }
    return view;
}

// Fills every optional part, which leaves it to the client's view to decide what `differences`
// compares.
RoleView recordedView(sample::Realm& realm) {
    RoleView view;
    const sample::Role& role = realm.state<sample::Role>();
    view.figures = {role.level, role.exp,   role.maxExp, role.hp,       role.maxHp,
                    role.mp,    role.maxMp, role.money,  role.diamonds, role.coupons};
    auto& containers = realm.state<sample::Containers>();
    view.bag = contentsOf(containers.at(sample::Place::Bag));
    view.worn = contentsOf(containers.at(sample::Place::Equipment));
    view.warehouse = contentsOf(containers.at(sample::Place::Warehouse));
    view.battleScore = role.battleScore;
    view.arenaScore = role.arenaScore;
    auto& missions = view.missions.emplace();
    for (const sample::QuestMission& mission : realm.state<sample::Quests>().missions) {
        MissionView& recorded = missions[mission.id];
        recorded.state = mission.state;
        recorded.unfinished = mission.unfinished();
        for (const sample::QuestMission::Condition& condition : mission.conditions())
            recorded.conditions.push_back(condition.text);
    }
    return view;
}

RoleView recordedView(sample::GameServer& server) {
    RoleView view;
    // The view is filled through the reference and returned straight after, so `with` must have
    // run the callback by then. It holds copies, so nothing in it points into the realm
    // afterwards.
    server.with([&](sample::Realm& realm) { view = recordedView(realm); });
    return view;
}

// Bag and worn items are compared unconditionally; the optional parts need both sides set before
// they may be dereferenced.
std::vector<std::string> differences(const RoleView& client, const RoleView& record) {
    std::vector<std::string> lines = differences(client.figures, record.figures);
    compare(lines, "bag slot", client.bag, record.bag);
    compare(lines, "worn slot", client.worn, record.worn);
    if (client.warehouse && record.warehouse)
        compare(lines, "warehouse slot", *client.warehouse, *record.warehouse);
    if (client.battleScore && record.battleScore)
        compare(lines, "battlefield score", *client.battleScore, *record.battleScore);
    if (client.arenaScore && record.arenaScore)
        compare(lines, "arena score", *client.arenaScore, *record.arenaScore);
    if (client.missions && record.missions)
        compare(lines, "mission", *client.missions, *record.missions);
    return lines;
}

// `OnTheRoads` uses these lines as keys to report a difference once. As the values are part of the
// text, "HP: client 80, record 75" and "HP: client 70, record 75" count as two.
std::vector<std::string> differences(const Figures& client, const Figures& record) {
    std::vector<std::string> lines;
    compare(lines, "level", client.level, record.level);
    compare(lines, "experience", client.exp, record.exp);
    compare(lines, "experience to the next level", client.maxExp, record.maxExp);
    compare(lines, "HP", client.hp, record.hp);
    compare(lines, "most HP", client.maxHp, record.maxHp);
    compare(lines, "MP", client.mp, record.mp);
    compare(lines, "most MP", client.maxMp, record.maxMp);
    compare(lines, "gold", client.gold, record.gold);
    compare(lines, "diamonds", client.diamonds, record.diamonds);
    compare(lines, "coupons", client.coupons, record.coupons);
    return lines;
}

std::vector<std::string> bagDifferences(const BagContents& client, const BagContents& record) {
    std::vector<std::string> lines;
    compare(lines, "bag slot", client, record);
    return lines;
}

} // namespace test
