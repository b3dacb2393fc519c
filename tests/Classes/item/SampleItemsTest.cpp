// The sample's items are real ones: whatever the stand-in gives, sells or pays is made from a template of its
// own, with a kind, a price, a stack and words that are its own, and never from a placeholder.
#include "Classes/item/PackMessages.h"
#include "Classes/net/SendHandler.h"
#include "sample/server/modules/Containers.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Quests.h"
#include "sample/server/modules/Role.h"
#include "tests/support/game/InGame.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace quivane;
using testing::IsEmpty;

constexpr uint32_t kSlimeMission = 1002;
/// The shops of the town and of the other currencies.
constexpr uint32_t kShopKeepers[] = {102, 105, 106, 108, 109, 110, 111};

TEST(SampleItemTemplates, EachIsAnItemOfItsOwnWithKindPriceAndStack) {
    const std::set<uint8_t> kinds{
        sample::Item::kEquipment,      sample::Item::kConsumable, sample::Item::kGem,
        sample::Item::kMaterial,       sample::Item::kUnstorable, sample::Item::kRecipe,
        sample::Item::kQuickConsumable};
    std::map<std::string, std::string> namedBy;
    for (const auto& [id, made] : sample::itemTemplates()) {
        SCOPED_TRACE(std::to_string(id) + " " + made.name);
        EXPECT_FALSE(made.name.empty());
        EXPECT_TRUE(kinds.contains(made.kind));
        EXPECT_GT(made.price, 0u);
        EXPECT_GT(made.icon, 0u);
        EXPECT_FALSE(made.description.empty());
        const auto [first, fresh] = namedBy.emplace(made.description, made.name);
        EXPECT_TRUE(fresh || first->second == made.name) << "its words are those of " << first->second;
        if (made.kind == sample::Item::kEquipment) {
            EXPECT_NE(made.subtype, 0) << "equipment is worn somewhere";
            EXPECT_EQ(made.stackLimit(), 1);
        }
        EXPECT_FALSE(sample::isPlaceholder(sample::itemOf(id, 1)));
    }
    EXPECT_THAT(sample::clashingTemplates(), IsEmpty()) << "two templates of one id";
    EXPECT_TRUE(sample::isPlaceholder(sample::itemOf(999999)));
}

/// The demo hero (0), or a newcomer of that profession.
class SampleItems : public InGame, public testing::WithParamInterface<uint8_t> {
protected:
    void prepare(sample::Realm& realm) override {
        sample::forgetPlaceholders();
        if (GetParam() == 0)
            return;
        sample::Role& role = realm.state<sample::Role>();
        role.newcomer = true;
        role.profession = GetParam();
    }
};

TEST_P(SampleItems, NoneThatTheRoleOwnsIsOfferedOrEarnsIsAPlaceholder) {
    server.with([&](sample::Realm& realm) {
        sample::Containers& own = realm.state<sample::Containers>();
        for (const auto place : {sample::Place::Bag, sample::Place::Equipment, sample::Place::FashionBag,
                                 sample::Place::Warehouse}) {
            for (const auto& [slot, item] : own.at(place).items)
                EXPECT_FALSE(sample::isPlaceholder(item)) << item.templateId << " " << item.name;
        }
        const sample::Quests& quests = realm.state<sample::Quests>();
        for (const auto* missions : {&quests.missions, &quests.later}) {
            for (const sample::QuestMission& mission : *missions) {
                for (const sample::Item& item : mission.rewards)
                    EXPECT_FALSE(sample::isPlaceholder(item)) << mission.name << ": " << item.name;
            }
        }
        // The slimes' reward weapon is one that the role can wield.
        const auto slimes = std::ranges::find(quests.later, kSlimeMission, &sample::QuestMission::id);
        ASSERT_NE(slimes, quests.later.end());
        const sample::Item& weapon = slimes->rewards.front();
        EXPECT_EQ(weapon.kind, sample::Item::kEquipment);
        EXPECT_EQ(weapon.wornType, sample::firstWeapon(realm.state<sample::Role>().profession).wornType);
    });
    SendHandler::reqRoleBagDetailCache();
    SendHandler::reqEquipDetailCache();
    SendHandler::reqFashBagDetailCache();
    for (const uint32_t keeper : kShopKeepers)
        SendHandler::sendMessage(NpcPackRequest(toUnitId(sample::makeId(sample::kNpcUnit, keeper))));
    waitForReplies();
    EXPECT_TRUE(server.received(0x2600));
    EXPECT_THAT(sample::placeholdersSent(), IsEmpty());
}

// The demo hero, and a newcomer warrior, spearman, archer and mage.
INSTANTIATE_TEST_SUITE_P(Roles, SampleItems, testing::Values(0, 1, 11, 21, 31));

} // namespace
} // namespace test
