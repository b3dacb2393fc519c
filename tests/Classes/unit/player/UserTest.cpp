/*
 * Plays the local player inside a running game against a sample server, and checks both the
 * player's own state and the requests that reach the server. A shared fixture lays out the skill
 * and item bar, swallows the first movement report, and gives the tests helpers to place units,
 * start a hunt and collect requests. The usual path is to change the player, let frames run so
 * that his updates and requests happen, and then read the result. Collected requests are used up,
 * so a later check sees just what came after the previous one, and several tests drain a type
 * first for that reason. Timers matter throughout: waits between steps are chosen to fall just
 * short of a limit or just past it.
 */
#include "Classes/unit/player/User.h"

#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/battle/BlinkSkill.h"
#include "Classes/battle/Fast.h"
#include "Classes/battle/LineEffect.h"
#include "Classes/unit/CombatRecords.h"
#include "Classes/unit/InteractMetiral.h"
#include "Classes/unit/Monster.h"
#include "Classes/unit/Robot.h"
#include "Classes/unit/SpriteExt1.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/map/CCellWorld.h"
#include "Classes/world/map/CCellWorldLayer.h"
#include "Classes/world/map/GameMap.h"
#include "engine/scene/Director.h"
#include "tests/support/game/InGame.h"

#include <functional>

namespace test {
namespace {

using namespace quivane;
using engine::Point;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr uint16_t kMove = 0x9100;
constexpr uint16_t kAttack = 0x9102;
constexpr uint16_t kBreakSkill = 0x9113;
constexpr uint16_t kChangeMap = 0x9004;
constexpr uint16_t kUseItem = 0x3402;

// The tests depend on the exact bar built here: one instant skill on two slots, one with a cast
// time, one too dear for the role, and one item.
class LocalPlayer : public InGame {
protected:
    // The values are positions on the bar and also go out in requests, as 6 does for the potion.
    // Slots 3 to 5 get no shortcut here, and neither does the one after kQuickAgain, which a test
    // relies on being empty.
    enum Slot : uint8_t { kQuick, kSlow, kCostly, kPotion = 6, kQuickAgain = 7 };

    void prepare(sample::Realm& realm) override {
        auto& role = realm.state<sample::Role>();
        role.basicAttack = {.id = 1, .icon = 1, .range = 2, .cooldown = 10};
        // Slots kQuick and kQuickAgain carry the same id, 11, so that a test can tell whether a
        // cooldown follows the skill or the slot. kSlow has a cast time, which keeps the player
        // casting after the call returns, and kCostly asks 5000 mana, more than the role starts
        // with.
        role.skillShortcuts = {{kQuick, {.id = 11, .icon = 1, .range = 2, .cooldown = 50}},
                               {kSlow, {.id = 12, .icon = 2, .targetType = 2, .castTime = 10}},
                               {kCostly, {.id = 13, .icon = 3, .mpCost = 5000}},
                               {kQuickAgain, {.id = 11, .icon = 1, .range = 2, .cooldown = 50}}};
        role.itemShortcuts = {{kPotion, {.templateId = 90, .count = 3}}};
    }

    void SetUp() override {
        InGame::SetUp();
        // These requests are answered with no packets, so a change seen after one of them comes
        // from the player's own code and not from a reply.
        for (const uint16_t type : {kAttack, kUseItem, kChangeMap})
            server.replyTo(type, std::vector<Packet>{});
        // The first report also tells the speed.
        user().toWait();
        // Drained here so that the first report does not turn up in a test that counts movement
        // requests exactly.
        sent(kMove);
    }

    // Gives null when the slot holds something other than a skill, such as the potion.
    SkillFast* skill(uint8_t slot) { return dynamic_cast<SkillFast*>(user().getFast(slot)); }

    /// The requests of that type up to the next frame.
    std::vector<sample::Request> sent(uint16_t type) {
        // The order matters: the frame lets pending requests leave, and the wait lets the server
        // take them in before its queue is read.
        runFrames(1);
        waitForReplies();
        std::vector<sample::Request> requests;
        // Reading empties the queue for this type, so calling this again without new activity
        // gives an empty list. Other types stay queued.
        while (server.received(type))
            requests.push_back(server.next(type));
        return requests;
    }

    // The state a movement report carries is 0 for a turn on the spot, 1 while walking and 2 for
    // standing still. The list keeps the order of sending.
    std::vector<int> sentMoveStates() {
        std::vector<int> states;
        for (const sample::Request& request : sent(kMove))
            states.push_back(request.result);
        return states;
    }

    // Id and position are set before the unit joins the world. All kinds draw from one counter, so
    // two units never share a number even when their kinds differ.
    template <typename T> T* place(T* unit, Point tile, int16_t kind) {
        UnitId id(++lastId_);
        id.setType(kind);
        unit->setUId(id);
        unit->setPosition(tileCentre(tile));
        world().addSp(unit, true, true, GameWorld::kUnitLayer);
        return unit;
    }

    // The aim and the follow are separate pieces of state, and both are set: the follow walks the
    // player towards the wolf, and the skill given to it is what he casts on getting there.
    Monster* hunt(Point tile, uint8_t slot) {
        Monster* wolf = place(Monster::initMonster(), tile, UnitId::kMonster);
        user().setAim(wolf);
        auto follow = std::make_unique<FollowTarget>(wolf);
        follow->setSkillFast(skill(slot));
        user().setFollow(std::move(follow));
        return wolf;
    }

private:
    // Raised before use, so the first unit placed in a test gets 770001.
    uint32_t lastId_ = 770000;
};

TEST_F(LocalPlayer, ReportsTurnsAtOnceAndAWalkTwiceASecond) {
    // Picks a direction on the other axis, so it differs from the current one wherever the player
    // happens to face at the start.
    user().changeDir(dir::isHorizontal(user().getDirection()) ? dir::kUp : dir::kLeft);
    EXPECT_THAT(sentMoveStates(), ElementsAre(0));

    // The walk starts and ends before a frame runs and covers no time, so there is nothing to
    // report, not even a stop.
    user().setMoveData(-1, true, 0);
    user().move(0);
    user().setMoveData(-1, false, 0);
    EXPECT_THAT(sentMoveStates(), IsEmpty());

    user().setMoveData(-1, true, 0);
    // Within 1.3 seconds walking reports fall at the start, at 0.5 and at 1.0, which makes three
    // states of 1. Ending the walk adds the single 2.
    runFor(1.3);
    user().setMoveData(-1, false, 0);
    EXPECT_THAT(sentMoveStates(), ElementsAre(1, 1, 1, 2));
}

TEST_F(LocalPlayer, RestrictionsStopAWalkAndHoldReportsBack) {
    user().setMoveData(dir::kRight, true, 0);
    runFor(0.2);
    // Clears the reports of the free walk, so that the empty list expected below speaks for the
    // restricted time alone.
    sent(kMove);
    user().setARL(User::kNoMoving | User::kNoSync);
    const Point rooted = user().getPosition();
    // Asks for a walk again while movement is forbidden. The request must be ignored, not merely
    // the old walk stopped.
    user().setMoveData(dir::kRight, true, 0);
    runFor(0.2);
    EXPECT_EQ(user().getPosition(), rooted);
    EXPECT_FALSE(user().getMoveData().moving);
    EXPECT_EQ(user().getAction(), player_action::kStand);
    EXPECT_THAT(sentMoveStates(), IsEmpty());

    user().setARL(0);
    // The stop happened while reports were held back, so it is still owed. Lifting the restriction
    // releases one report, with the state 2 for standing.
    EXPECT_THAT(sentMoveStates(), ElementsAre(2));
}

TEST_F(LocalPlayer, AsksForTheNextMapOnceAndOnlyAfterWalkingIn) {
    // The neighbour's points are in tiles, while positions in the world are in pixels, hence the
    // multiplication.
    const Point gate = userData().neighbours.at(0).points.at(0) * kTileSize;
    const auto standAt = [&](Point offset) {
        world().setPosition(&user(), gate + offset);
        return user().checkMapChange(false);
    };
    // On the gate the answer is true, yet no request is made, because the player has not been away
    // from it so far. The next line moves him off, which makes the following entry count as
    // walking in.
    EXPECT_TRUE(standAt({}));
    EXPECT_FALSE(standAt({-65, 0}));
    EXPECT_FALSE(netWaitShown());

    // Marks the edge of the gate's reach: 64 pixels to the side still counts, while 65 above did
    // not.
    EXPECT_TRUE(standAt({-64, 32}));
    EXPECT_TRUE(user().checkMapChange(true));
    EXPECT_TRUE(netWaitShown());
    // Two calls found the player at the gate, but a request already under way is not repeated.
    EXPECT_EQ(sent(kChangeMap).size(), 1u);
}

TEST_F(LocalPlayer, AForcedRequestForTheNextMapLeavesAtOnceEvenWhereThePlayerArrived) {
    const Point corner = userData().neighbours.at(0).points.at(0) * kTileSize + Point{-64, 32};
    world().setPosition(&user(), corner);
    // Moving the player causes a report of its own. It is let out first and then forgotten, so the
    // recorded order below starts with the forced request.
    sent(kMove);
    server.forgetRequests();
    EXPECT_TRUE(user().checkMapChange(false));
    EXPECT_FALSE(netWaitShown()) << "the player has not walked in";
    // The argument true forces the request, skipping the condition that the player must have
    // walked in. The second call must not add another one.
    EXPECT_TRUE(user().checkMapChange(true));
    EXPECT_TRUE(user().checkMapChange(true));
    EXPECT_TRUE(netWaitShown());

    runFrames(1);
    waitForReplies();
    std::vector<uint16_t> order;
    // Other request types may come in between, so just the two that matter are kept, in their
    // order of arrival.
    for (const uint16_t type : server.requestTypes()) {
        if (type == kMove || type == kChangeMap)
            order.push_back(type);
    }
    EXPECT_THAT(order, ElementsAre(kMove, kChangeMap)) << "the server learns where the player stands first";
    // Reading a field moves on through the body, so the checks must follow the order of the
    // fields: map, then x and y in pixels.
    sample::Request stand = server.next(kMove);
    EXPECT_EQ(stand.result, 2);
    EXPECT_EQ(stand.u16(), user().mapId);
    EXPECT_EQ(stand.u16(), uint16_t(corner.x));
    EXPECT_EQ(stand.u16(), uint16_t(corner.y));
    sample::Request change = server.next(kChangeMap);
    // The map change gives the position in tiles, unlike the report before it, and ends with the
    // facing direction as one byte.
    EXPECT_EQ(change.u16(), uint16_t(corner.x / kTileSize));
    EXPECT_EQ(change.u16(), uint16_t(corner.y / kTileSize));
    EXPECT_EQ(change.u8(), user().getDirection());
    EXPECT_FALSE(server.received(kChangeMap));
}

TEST_F(LocalPlayer, LostControlStopsThePlayerAndEndsHisRoutesAndHisSkill) {
    // The wolf stands too far away for an immediate cast, so the follow has to start a walk that
    // can be interrupted.
    hunt({30, 32}, kQuick);
    ASSERT_TRUE(runUntil([&] { return user().getMoveData().moving; }, 1));
    user().setARL(User::kNoControl);
    EXPECT_FALSE(user().getMoveData().moving);
    EXPECT_FALSE(user().isFollowTarget());
    // The restriction must be lifted before the next part, which needs the player to walk again.
    user().setARL(0);

    // A follow built without a target is just a route, and that is the form in which an auto-run
    // is handed over.
    auto route = std::make_unique<FollowTarget>();
    route->route.push_back(
        {.kind = ActPack::kStop, .position = user().getPosition() + Point{-200, 0}, .direction = dir::kLeft});
    user().setAutoRun(std::move(route));
    ASSERT_TRUE(runUntil([&] { return user().getMoveData().moving; }, 1));
    user().setARL(User::kNoControl);
    EXPECT_FALSE(user().getMoveData().moving);
    EXPECT_EQ(user().getAutoRun(), nullptr);
    user().setARL(0);

    // Removes break-off requests left by the earlier losses of control, so that the count at the
    // end belongs to the interrupted cast.
    sent(kBreakSkill);
    ASSERT_EQ(user().doSkillFast(skill(kSlow)), User::kCast);
    ASSERT_TRUE(user().isSkilling());
    user().setARL(User::kNoControl);
    EXPECT_FALSE(user().isSkilling());
    EXPECT_EQ(sent(kBreakSkill).size(), 1u);
}

// The player turns along the greater distance to his aim, and sideways when the two are equal.
TEST_F(LocalPlayer, ThePlayerTurnsToHisAimAlongTheGreaterDistance) {
    Monster* wolf = place(Monster::initMonster(), {0, 0}, UnitId::kMonster);
    user().setAim(wolf);
    // Offsets are a pixel apart where it matters: with (-50, 49) the horizontal distance wins and
    // he faces left, with (49, -50) the vertical one wins and he faces up. A positive y lies below
    // him. At (-40, -40) the two are equal and he turns left rather than up.
    for (const auto& [offset, facing] :
         {std::pair{Point{-50, 49}, dir::kLeft}, std::pair{Point{50, -49}, dir::kRight},
          std::pair{Point{49, -50}, dir::kUp}, std::pair{Point{-49, 50}, dir::kDown},
          std::pair{Point{-40, -40}, dir::kLeft}, std::pair{Point{40, 40}, dir::kRight}}) {
        world().setPosition(wolf, user().getPosition() + offset);
        user().changeDirToAim();
        EXPECT_EQ(user().getDirection(), facing) << offset.x << "," << offset.y;
    }
}

TEST_F(LocalPlayer, OnlyAPlayerOutOfFightsIsProtected) {
    // Bit 0 must be set before another bit counts. With it, bit 1 protects in PvP, bit 2 is the
    // seal protection and bit 3 the revival one: 0b0101 gives the seal protection alone, while
    // 0b1110 gives nothing although all three are set.
    const struct {
        uint16_t flags;
        bool pvp, seal, revive;
    } cases[] = {
        {0b1110, false, false, false}, {0b0011, true, false, false}, {0b0101, false, true, false},
        {0b1001, false, false, true},  {0b1111, true, true, true},   {0b0001, false, false, false},
    };
    for (const auto& each : cases) {
        user().setPVPFlag(each.flags);
        EXPECT_EQ(user().userPVPProtect(), each.pvp) << each.flags;
        EXPECT_EQ(user().userSealPVPProtect(), each.seal) << each.flags;
        EXPECT_EQ(user().userReviveProtect(), each.revive) << each.flags;
    }
}

TEST_F(LocalPlayer, SkillsShareACooldownThatItemsAndTheBasicAttackDoNotStart) {
    // Lists the remaining seconds in a fixed order: quick, slow, potion, basic attack, quick
    // again. The expected rows below follow it.
    const auto cooldowns = [&] {
        std::vector<float> seconds;
        for (const int slot :
             {int(kQuick), int(kSlow), int(kPotion), int(UserData::kBasicAttackSlot), int(kQuickAgain)})
            seconds.push_back(user().getFast(slot)->getCdNow());
        return seconds;
    };
    EXPECT_EQ(user().doSkillFast(skill(kCostly)), User::kRefused);
    EXPECT_EQ(user().isUsable(skill(kCostly)).message, "Not enough mana.");
    EXPECT_EQ(user().doSkillFast(skill(UserData::kBasicAttackSlot)), User::kCast);
    // The basic attack takes its own 1.5 seconds and leaves the other slots at zero, which is why
    // the quick skill can be cast straight after it.
    EXPECT_THAT(cooldowns(), ElementsAre(0, 0, 0, 1.5f, 0));
    // The shared half second goes to the slow skill. The basic attack keeps its 1.5 because that
    // is longer, and the cast skill stays at zero because its own cooldown exceeds the shared one.
    EXPECT_EQ(user().doSkillFast(skill(kQuick)), User::kCast);
    // The same skill on another slot is spared with it.
    EXPECT_THAT(cooldowns(), ElementsAre(0, 0.5f, 0, 1.5f, 0));
    EXPECT_EQ(user().doSkillFast(skill(kSlow)), User::kRefused);
    // The body is eight bytes of target id followed by the skill id, lowest byte first, so
    // 0b000000 is 11.
    EXPECT_EQ(sent(kAttack).at(0).body, fromHex("0000000000000000 0b000000"));

    // Longer than the 1.5 seconds of the basic attack, the longest cooldown running, so all the
    // slots are free again.
    runFor(1.7);
    EXPECT_THAT(cooldowns(), ElementsAre(0, 0, 0, 0, 0));
    EXPECT_FALSE(user().isAvaible(skill(kCostly)));
    user().doItemFast(dynamic_cast<ItemFast*>(user().getFast(kPotion)));
    // An item gives every skill the short cooldown, and keeps none of its own.
    EXPECT_THAT(cooldowns(), ElementsAre(0.5f, 0.5f, 0, 0.5f, 0.5f));
    // The first byte is the slot of the item, here 6, and eight bytes of an id follow.
    EXPECT_EQ(sent(kUseItem).at(0).body, fromHex("06 0000000000000000"));

    // A skill whose own cooldown is no longer than the shared one takes the shared one too.
    runFor(0.6);
    // Equal to the shared cooldown, the boundary case. This time the basic attack shows 0.5 as
    // well, since nothing longer is running on it.
    skill(kQuick)->setTotalCD(0.5f);
    EXPECT_EQ(user().doSkillFast(skill(kQuick)), User::kCast);
    EXPECT_THAT(cooldowns(), ElementsAre(0.5f, 0.5f, 0, 0.5f, 0.5f));
}

// What an attack is aimed at follows its skill's target kind, and only an instant area skill lets the player
// walk on.
TEST_F(LocalPlayer, AnAttackGoesAtWhatItsSkillTargetsAndAnAreaSkillLetsThePlayerWalkOn) {
    enum Aim { kNoAim, kAMonster, kAnHerb };
    // What the request must name: no unit at all, the unit aimed at, or the player himself. A
    // skill for any unit turned on a herb falls back to the player, and an area skill names nobody
    // even with an aim set.
    enum Sent { kNone, kTheAim, kHimself };
    Monster* wolf = place(Monster::initMonster(), {36, 22}, UnitId::kMonster);
    InteractMetiral* herb = place(InteractMetiral::initInteractMetiral(), {31, 22}, UnitId::kGatherable);
    const struct {
        uint8_t targetType;
        Aim aim;
        Sent sent;
    } cases[] = {
        {SkillFast::kHostileTarget, kAMonster, kTheAim}, {SkillFast::kHostileTarget, kNoAim, kNone},
        {SkillFast::kUnitTarget, kAMonster, kTheAim},    {SkillFast::kUnitTarget, kAnHerb, kHimself},
        {SkillFast::kSelfTarget, kAMonster, kHimself},   {SkillFast::kAreaTarget, kAMonster, kNone},
    };
    for (const auto& [targetType, aim, expected] : cases) {
        Unit* aimed = aim == kAMonster ? static_cast<Unit*>(wolf) : aim == kAnHerb ? herb : nullptr;
        if (aimed)
            user().setAim(aimed);
        else
            user().removeAim();
        // One skill is reused for the whole table by changing its target kind. Its cooldown is
        // cleared too, so a row does not depend on the one before.
        skill(kQuick)->targetType = targetType;
        skill(kQuick)->setCdNow(0);
        // The player is already walking when he casts, so the check after it can tell a cast that
        // stops him from one that does not.
        user().setMoveData(dir::kLeft, true, 180);
        ASSERT_EQ(user().doSkillFast(skill(kQuick)), User::kCast) << int(targetType);
        EXPECT_EQ(user().getMoveData().moving, targetType == SkillFast::kAreaTarget) << int(targetType);
        user().setMoveData(dir::kLeft, false, 0);
        const auto attacks = sent(kAttack);
        ASSERT_EQ(attacks.size(), 1u) << int(targetType);
        // Reading the fields moves through the request, so a copy is taken of the constant one.
        // The target id comes first, and the skill id after it.
        sample::Request attack = attacks[0];
        const UnitId target = GameDriver::toUnitId(attack.id());
        const UnitId want = expected == kTheAim    ? *aimed->getUnitId()
                            : expected == kHimself ? *user().getUnitId()
                                                   : UnitId();
        EXPECT_EQ(target, want) << int(targetType) << " at " << int(aim);
        EXPECT_EQ(attack.u32(), 11u);
        // Outlasts the shared half second, which would otherwise refuse the cast in the next row.
        runFor(0.6);
    }
}

// Winding up the soul button's own skill at an aim shows the soul being drawn out; the same skill held
// elsewhere does not, and a cancel takes the sight away.
TEST_F(LocalPlayer, TheSoulButtonsSkillShowsTheSoulDrawnOutUntilItIsCancelled) {
    // Makes a fresh skill for a slot, so both rounds use the same record and differ in the slot
    // alone. The uses left must not be zero, because that refuses a skill as used up.
    const auto catching = [] {
        return engine::makeRef<SkillFast>(
            SkillShortcutRecord{.available = true, .id = 40, .iconId = 1, .castTime = 10, .usesLeft = 0xFFFF},
            FastKind::Skill);
    };
    user().setAim(place(Monster::initMonster(), {36, 22}, UnitId::kMonster));
    for (const uint8_t slot : {uint8_t{kCostly}, uint8_t{UserData::kSoulCatchSlot}}) {
        const bool drawsTheSoul = slot == UserData::kSoulCatchSlot;
        user().changeFast(catching(), slot);
        ASSERT_EQ(user().doSkillFast(skill(slot)), User::kCast) << int(slot);
        EXPECT_EQ(user().getChargeBarKind(), drawsTheSoul ? User::kSoulChargeBar : 1) << int(slot);
        EXPECT_EQ(user().getGatherLabel() == text(TextId{TextFile::UtilExt, 188}), drawsTheSoul) << int(slot);
        // The effect is looked for in the scene after a frame has run, while the bar and the label
        // are already right when the cast returns.
        runFrames(1);
        EXPECT_EQ(findNode<LineEffect>() != nullptr, drawsTheSoul) << int(slot);
        user().cancelSkill();
        EXPECT_EQ(user().getChargeBarKind(), 1);
        EXPECT_EQ(findNode<LineEffect>(), nullptr);
        // Lets the shared cooldown run out before the other slot is tried.
        runFor(0.6);
    }
}

// Forbidden items are refused aloud; one cooling down is passed over in silence, and one that no slot holds
// is channelled and goes out as the first slot's.
TEST_F(LocalPlayer, AnItemIsRefusedAloudOnlyWhenItemsAreForbidden) {
    auto* potion = dynamic_cast<ItemFast*>(user().getFast(kPotion));
    user().setARL(User::kNoItems);
    user().doItemFast(potion);
    EXPECT_EQ(warningLine(), text(TextId{TextFile::Warning, 198}));
    EXPECT_THAT(sent(kUseItem), IsEmpty());
    user().setARL(0);

    // One second left on the item is enough to hold it back. It is set to zero again afterwards so
    // the cooldown does not outlive this check.
    potion->setCdNow(1);
    user().doItemFast(potion);
    EXPECT_THAT(sent(kUseItem), IsEmpty());
    potion->setCdNow(0);

    // Its channel time is in tenths of a second.
    const auto stray = engine::makeRef<ItemFast>(
        ItemShortcutRecord{.available = true, .templateId = 4242, .channelTime = 15});
    user().doItemFast(stray.get());
    EXPECT_EQ(user().getAction(), player_action::kUseItem);
    // A channel time of 15 tenths gives 1.5 seconds.
    EXPECT_FLOAT_EQ(user().getChannelTimeMax(), 1.5f);
    const auto uses = sent(kUseItem);
    ASSERT_EQ(uses.size(), 1u);
    // The leading 00 is the slot. The item sits on no slot, so the request carries the number of
    // the first one.
    EXPECT_EQ(uses[0].body, fromHex("00 0000000000000000"));
}

TEST_F(LocalPlayer, ASoulSkillWaitsForFullPowerAndNotForItsCooldown) {
    auto soul = engine::makeRef<SkillFast>(
        SkillShortcutRecord{
            .available = true, .id = 998, .targetType = SkillFast::kAreaTarget, .usesLeft = 1},
        FastKind::Soul);
    // Starts a cooldown of five seconds which must not matter: at 120 of 120 the skill is usable
    // all the same.
    soul->resetCd(5);
    user().setMaxPower(120);
    user().setPower(120);
    EXPECT_TRUE(user().isUsable(soul.get()).ok);
    user().setPower(119);
    const GameResult held = user().isUsable(soul.get());
    EXPECT_FALSE(held.ok);
    // One point short is already too little, and the refusal carries no text, so nothing is shown
    // to the player.
    EXPECT_EQ(held.message, "");
    user().setPower(30);
    // 30 of 120 is 25 percent.
    EXPECT_EQ(user().getPowerProportion(), 25);
    // A share of a large power does not wrap.
    user().setMaxPower(50'000'000);
    // Multiplying by 100 before dividing gives 5,000,000,000, more than 32 bits can hold, so the
    // share has to be worked out in a wider type.
    user().setPower(50'000'000);
    EXPECT_EQ(user().getPowerProportion(), 100);
}

// Each row holds a skill back for two reasons: the one that is checked first is the one given.
TEST_F(LocalPlayer, ASkillIsRefusedForTheFirstReasonThatHoldsIt) {
    // Positive numbers in the table are warning texts. These two stand for a refusal without a
    // text and for no refusal, which give the same empty message and are told apart by the
    // result's ok flag.
    constexpr int kSilent = 0;
    constexpr int kAllowed = -1;
    // One more than the 100 mana and 100 health given to the player below. The last row costs
    // exactly 100 of both and is allowed, so a price may use up everything he has.
    constexpr uint32_t kDear = 101;
    // Neighbouring rows share a reason, which chains the checks into one order: cooldown or
    // availability, mana, uses, forbidden skills, lost control, held reports, and health at the
    // end. Changing that order in the player breaks the row where the two swapped reasons meet.
    const struct {
        const char* name;
        FastKind kind;
        float cooldown;
        bool available;
        uint32_t mpCost;
        uint16_t uses;
        uint32_t restrictions;
        uint32_t hpCost;
        int text;
    } cases[] = {
        {"cooling down, and dear", FastKind::Skill, 1, true, kDear, 1, 0, 0, 118},
        {"not allowed yet, and dear", FastKind::Skill, 0, false, kDear, 1, 0, 0, 118},
        {"dear, and used up", FastKind::Skill, 0, true, kDear, 0, 0, 0, 116},
        {"used up, and skills forbidden", FastKind::Skill, 0, true, 0, 0, User::kNoSkills, 0, 119},
        {"skills forbidden, and out of control", FastKind::Skill, 0, true, 0, 1,
         User::kNoSkills | User::kNoControl, 0, 120},
        {"out of control, and reports held", FastKind::Skill, 0, true, 0, 1, User::kNoControl | User::kNoSync,
         0, 121},
        {"a soul short of power, and costly in health", FastKind::Soul, 1, true, 0, 1, 0, kDear, kSilent},
        {"reports held, and costly in health", FastKind::Skill, 0, true, 0, 1, User::kNoSync, kDear, kSilent},
        {"costly in health", FastKind::Skill, 0, true, 0, 1, 0, kDear, 117},
        {"nothing in the way", FastKind::Skill, 0, true, 100, 1, 0, 100, kAllowed},
    };
    // Leaves the player one point short of full power, which holds back the soul skill in the
    // table and does not touch the plain ones.
    user().setMaxPower(120);
    user().setPower(119);
    user().setMP(100);
    user().setHP(100);
    for (const auto& each : cases) {
        auto skill = engine::makeRef<SkillFast>(SkillShortcutRecord{.available = each.available,
                                                                    .id = 60,
                                                                    .usesLeft = each.uses,
                                                                    .mpCost = each.mpCost,
                                                                    .hpCost = each.hpCost},
                                                each.kind);
        skill->setCdNow(each.cooldown);
        user().setARL(each.restrictions);
        const GameResult result = user().isUsable(skill.get());
        EXPECT_EQ(result.ok, each.text == kAllowed) << each.name;
        const std::string reason = each.text > 0 ? text(TextId{TextFile::Warning, each.text}) : "";
        EXPECT_EQ(result.message, reason) << each.name;
        // Restrictions belong to the player and not to the skill, so they are taken off before the
        // next row sets its own.
        user().setARL(0);
    }
}

// The server ends a slot's cooldown or restates it; other modes and slots beyond the bar change nothing.
// The delay between casts only counts down, and stops once it has run out.
TEST_F(LocalPlayer, TheServerEndsOrRestatesACooldownAndTheCastDelayRunsOut) {
    for (const uint8_t slot : {uint8_t{kQuick}, uint8_t{kSlow}, uint8_t{kCostly}})
        user().getFast(slot)->setCdNow(3);
    // Mode 1 ends the cooldown and ignores the 9. Mode 0 on the next line restates it, setting
    // both the remaining and the total time to 7. Mode 2 is unknown and leaves the 3 seconds
    // alone.
    user().upDateCoolDown(kQuick, 1, 9);
    user().upDateCoolDown(kSlow, 0, 7);
    user().upDateCoolDown(kCostly, 2, 9);
    // The slot count itself is the first number past the end of the bar, and must be ignored
    // rather than looked up.
    user().upDateCoolDown(UserData::kFastSlotCount, 1, 0);
    EXPECT_EQ(skill(kQuick)->getCdNow(), 0);
    EXPECT_EQ(skill(kSlow)->getCdNow(), 7);
    EXPECT_EQ(skill(kSlow)->getTotalCD(), 7);
    EXPECT_EQ(skill(kCostly)->getCdNow(), 3);

    user().setSkillDelay(1);
    runFor(0.5);
    // Time passes in whole frames, so the value may be off by a step or two, hence the wide
    // tolerance.
    EXPECT_NEAR(user().getSkillDelay(), 0.5f, 0.11f);
    runFor(1);
    EXPECT_LE(user().getSkillDelay(), 0);
    // The last step may carry the delay slightly below zero. If it went on counting through the
    // rest of the second, it would be near -0.5.
    EXPECT_GT(user().getSkillDelay(), -0.06f);
}

// A cancel tells the server only of what was under way: a gathering counts, as a channel or a charge does.
// The plain attack's skill type puts the player into battle.
TEST_F(LocalPlayer, ACancelBreaksOffAGatheringAndThePlainAttackStartsABattle) {
    sent(kBreakSkill);
    // With nothing under way, the cancel stays local and sends no request.
    user().cancelSkill();
    EXPECT_THAT(sent(kBreakSkill), IsEmpty());
    auto* herb = place(InteractMetiral::initInteractMetiral(), {31, 22}, UnitId::kGatherable);
    herb->setInteractTime(2);
    user().setGathering(herb);
    user().cancelSkill();
    // The same call now sends one request, because a gathering was running.
    EXPECT_EQ(sent(kBreakSkill).size(), 1u);
    EXPECT_EQ(user().getSkillType(), -1);

    ASSERT_FALSE(user().isBattle());
    // Another skill type must leave the player out of battle, so that the change below is due to
    // the plain attack.
    user().setSkillType(1);
    EXPECT_FALSE(user().isBattle());
    user().setSkillType(int16_t(kPlainAttackSkill));
    EXPECT_TRUE(user().isBattle());
}

TEST_F(LocalPlayer, AWindUpWaitsForThePlayerToBeFreeAndACostlySkillForMana) {
    user().setAction(player_action::kUseItem);
    // Busy is a different answer from refused: the skill itself is fine, but the player is
    // occupied. Nothing is sent and no cast begins, so it can be tried again once he stands.
    EXPECT_EQ(user().doSkillFast(skill(kSlow)), User::kBusy);
    EXPECT_FALSE(user().isSkilling());
    EXPECT_THAT(sent(kAttack), IsEmpty());
    user().setAction(player_action::kStand);
    EXPECT_EQ(user().doSkillFast(skill(kSlow)), User::kCast);
    EXPECT_EQ(sent(kAttack).size(), 1u);

    // Only a plain skill is held back by its price on the pad; a soul skill of the same price is not. An
    // empty slot is passed over, and keeps the flag it came with.
    user().changeFast(engine::makeRef<SkillFast>(SkillShortcutRecord{.id = 14, .iconId = 3, .mpCost = 5000},
                                                 FastKind::Soul),
                      kQuickAgain);
    // One below the price of 5000, and exactly the price further down: having just enough counts
    // as affordable.
    user().setMP(4999);
    // The flag is brought up to date as frames run, not by setting the mana, so a moment must pass
    // before it is read.
    runFor(0.1);
    EXPECT_FALSE(skill(kCostly)->isAffordable());
    EXPECT_TRUE(skill(kQuickAgain)->isAffordable());
    EXPECT_TRUE(user().getFast(kQuickAgain + 1)->isNull());
    EXPECT_FALSE(user().getFast(kQuickAgain + 1)->isAffordable());
    user().setMP(5000);
    runFor(0.1);
    EXPECT_TRUE(skill(kCostly)->isAffordable());
}

TEST_F(LocalPlayer, WalkingBreaksOffAWindUp) {
    ASSERT_EQ(user().doSkillFast(skill(kSlow)), User::kCast);
    // The wind-up blocks other skills too, with a message of its own.
    EXPECT_EQ(user().isUsable(skill(kQuick)).message, "You are still casting.");
    EXPECT_THAT(sent(kBreakSkill), IsEmpty());
    // The walk cancels the cast inside this call, before a frame has run. The server hears of it
    // once.
    user().setMoveData(dir::kLeft, true, 180);
    EXPECT_FALSE(user().isSkilling());
    EXPECT_EQ(sent(kBreakSkill).size(), 1u);
}

TEST_F(LocalPlayer, FollowsRoundAWallCastsAndGoesOnWithTheBasicAttack) {
    Monster* wolf = hunt({30, 32}, kQuick);
    // The follow swaps its skill for the basic attack after the first cast, so seeing the basic
    // attack there means that the walk and the cast are done.
    ASSERT_TRUE(
        runUntil([&] { return user().getFollow()->getSkillFast() == skill(UserData::kBasicAttackSlot); }));
    EXPECT_LT(user().getPosition().distanceTo(wolf->getPosition()), 64);
    runFor(1);
    const auto attacks = sent(kAttack);
    ASSERT_EQ(attacks.size(), 2u);
    // Byte 8 is the first after the eight of the target id, and so the low byte of the skill id:
    // 11 for the quick skill, then 1 for the basic attack.
    EXPECT_EQ(attacks[0].body.at(8), 11);
    EXPECT_EQ(attacks[1].body.at(8), 1);

    // Taking the target out of the world ends the follow at once, without waiting for a frame.
    world().removeSp(wolf);
    EXPECT_FALSE(user().isFollowTarget());
}

// In open ground the follow heads straight for where its target stands, and looks again only every two
// seconds however the target moves meanwhile.
TEST_F(LocalPlayer, AFollowInTheOpenHeadsStraightForItsTargetAndReAimsEveryTwoSeconds) {
    const Point start = user().getPosition();
    Monster* wolf = place(Monster::initMonster(), tileAt(start) + Point{10, 0}, UnitId::kMonster);
    const Point first = wolf->getPosition();
    user().setFollow(std::make_unique<FollowTarget>(wolf, 16));
    // A single update is enough for the follow to make its first plan: one step, leading straight
    // to the wolf.
    user().update(0.05f);
    // This reference is valid as long as the player keeps this follow. The checks that he still
    // follows come before later reads for that reason.
    const FollowTarget& follow = *user().getFollow();
    ASSERT_EQ(follow.route.size(), 1u);
    EXPECT_EQ(follow.route[0].kind, ActPack::kMove);
    EXPECT_EQ(follow.route[0].position, first);
    EXPECT_EQ(follow.route[0].direction, dir::kRight);
    EXPECT_EQ(follow.route[0].angle, 0);
    EXPECT_FLOAT_EQ(follow.replanTimer, 2);

    const Point moved = first + Point{0, -3 * kTileSize};
    world().setPosition(wolf, moved);
    // After 1.5 seconds the two are not over, so the route still ends at the old place. Another
    // 0.6 brings it to 2.1, and the plan is made anew.
    runFor(1.5);
    ASSERT_TRUE(user().isFollowTarget());
    ASSERT_EQ(follow.route.size(), 1u);
    EXPECT_EQ(follow.route[0].position, first) << "the plan is not due yet";
    runFor(0.6);
    ASSERT_TRUE(user().isFollowTarget());
    ASSERT_EQ(follow.route.size(), 1u);
    EXPECT_EQ(follow.route[0].position, moved);
    EXPECT_EQ(follow.route[0].direction, dir::kUp);
}

// A refusal ends a follow, save the basic attack's, which is tried again and again; the question whether to
// give up the protection against other players ends it whatever the skill.
TEST_F(LocalPlayer, AFollowEndsWhenItsSkillIsRefusedOrThePlayerIsAskedToFight) {
    // The last two rows use the same skill and differ in what stops it: a cooldown lets the follow
    // go on trying, while the question ends it.
    const struct {
        const char* name;
        uint8_t slot;
        bool againstAPlayer;
        bool keeps;
    } cases[] = {
        {"a refused skill", kQuick, false, false},
        {"a refused basic attack", UserData::kBasicAttackSlot, false, true},
        {"the question before the basic attack", UserData::kBasicAttackSlot, true, false},
    };
    for (const auto& each : cases) {
        Unit* target = nullptr;
        const Point beside = tileAt(user().getPosition()) + Point{1, 0};
        if (each.againstAPlayer) {
            Player* enemy = Player::initPlayer();
            enemy->reset();
            target = place(enemy, beside, UnitId::kPlayer);
            // Bits 0 and 1 together put the player under PvP protection, which is what leads to
            // the question in place of a cast.
            user().setPVPFlag(0b0011);
        } else {
            target = place(Monster::initMonster(), beside, UnitId::kMonster);
            // Five seconds of cooldown make sure that the skill is refused for the whole of the
            // short run below.
            skill(each.slot)->resetCd(5);
        }
        user().setAim(target);
        auto follow = std::make_unique<FollowTarget>(target);
        follow->setSkillFast(skill(each.slot));
        user().setFollow(std::move(follow));
        runFor(0.2);
        EXPECT_EQ(user().isFollowTarget(), each.keeps) << each.name;
        EXPECT_THAT(sent(kAttack), IsEmpty()) << each.name;

        // The rows share one player, so the follow, the flags, the cooldown and the target are all
        // undone before the next begins.
        user().cancelFollow();
        user().setPVPFlag(0);
        skill(each.slot)->setCdNow(0);
        world().removeSp(target);
    }
}

TEST_F(LocalPlayer, AFollowCastsItsSkillOffTheBarAndEndsWithItsTarget) {
    struct Bar : FastChangeListner {
        void fastChanged(Fast* fast, uint8_t slot) override { heard.emplace_back(fast, slot); }
        std::vector<std::pair<Fast*, uint8_t>> heard;
    } bar;
    user().setFastChangeListner(&bar);
    hunt({36, 22}, kQuick);
    // Empties the slot the follow took its skill from. Slot 200 on the next line lies beyond the
    // bar and must not reach the listener, so one call is heard in all.
    user().changeFast(nullptr, kQuick);
    user().changeFast(nullptr, 200);
    ASSERT_EQ(bar.heard.size(), 1u);
    ASSERT_TRUE(user().getFast(kQuick));
    // An emptied slot still returns an object, one that reports itself as null, though the
    // listener is given a null pointer.
    EXPECT_TRUE(user().getFast(kQuick)->isNull());
    EXPECT_EQ(bar.heard[0].first, nullptr) << "the bar hears that the slot was emptied";
    // The follow holds its own skill, and still casts it once the shortcut is gone.
    std::vector<sample::Request> attacks;
    // The condition itself collects the requests, which uses them up, so they are stored for the
    // check that follows.
    ASSERT_TRUE(runUntil([&] { return !(attacks = sent(kAttack)).empty(); }));
    EXPECT_EQ(attacks[0].body.at(8), 11);

    Monster* stranger = place(Monster::initMonster(), {22, 22}, UnitId::kMonster);
    user().setFollow(std::make_unique<FollowTarget>(stranger, 32));
    // The follow has to notice that its target is gone and end.
    world().removeSp(stranger);
    runFor(0.2);
    EXPECT_FALSE(user().isFollowTarget());
}

// A follow gives up the auto-run, but not what was to hear of its arrival: the end of the follow's route
// tells it. The world lands the player on that end but leaves him walking: with the next plan not yet due and
// the target still out of reach, he stands there and waits for it.
TEST_F(LocalPlayer, AFollowStandsAtTheEndOfItsRouteAndTellsTheListenerOfTheWalkItReplaced) {
    struct Arrivals : AutoRunListener {
        bool autoRunFinishCallback(intptr_t data) override {
            heard.push_back(data);
            return true;
        }
        std::vector<intptr_t> heard;
    } arrivals;
    const Point start = user().getPosition();
    user().setAutoRunTarget(user().mapId, 40, 22);
    // The number 7 is handed back to the listener unchanged on arrival, which shows that it was
    // this registration that was told.
    user().setAutoRunTargetLiser(&arrivals, 7);
    auto walk = std::make_unique<FollowTarget>();
    walk->route.push_back(
        {.kind = ActPack::kStop, .position = start + Point{0, 320}, .direction = dir::kDown});
    user().setAutoRun(std::move(walk));

    Monster* far = place(Monster::initMonster(), tileAt(start) + Point{14, 0}, UnitId::kMonster);
    // The wolf is 14 tiles away and the follow wants to come within 1 pixel, so reaching the
    // waypoint cannot count as reaching the target.
    auto follow = std::make_unique<FollowTarget>(far, 1);
    const Point waypoint = start + Point{48, 0};
    follow->route.push_back({.kind = ActPack::kStop, .position = waypoint, .direction = dir::kRight});
    // Without this the follow would plan at once and replace the prepared waypoint with a way to
    // the wolf. The two seconds also cover the waits below, at most 1.5 in all.
    follow->replanTimer = 2;
    user().setFollow(std::move(follow));
    // Setting the follow drops the auto-run and its target map, but the listener stays registered
    // until the follow's route ends.
    EXPECT_EQ(user().getAutoRun(), nullptr);
    EXPECT_EQ(user().autoRunTargetMap, 0);
    EXPECT_EQ(user().getAutoRunTargetLiser(), &arrivals);

    ASSERT_TRUE(runUntil([&] { return !arrivals.heard.empty(); }, 1));
    EXPECT_THAT(arrivals.heard, ElementsAre(7));
    EXPECT_EQ(user().getAutoRunTargetLiser(), nullptr);
    // Enough time to show that he neither walks past the waypoint nor gives up the follow while
    // the next plan is pending.
    runFor(0.5);
    EXPECT_EQ(user().getPosition(), waypoint);
    EXPECT_FALSE(user().getMoveData().moving);
    EXPECT_TRUE(user().isFollowTarget());
}

TEST_F(LocalPlayer, AWalkTellsOfItsArrivalOnlyTheListenerThatItWasStartedWith) {
    struct Arrivals : AutoRunListener {
        bool autoRunFinishCallback(intptr_t data) override {
            heard.push_back(data);
            if (then)
                then();
            return true;
        }
        std::vector<intptr_t> heard;
        // Lets a test act from within the callback, the moment at which replacing the listener is
        // most delicate.
        std::function<void()> then;
    } first, second;
    // A route that has arrived as soon as it is walked.
    const auto walkHere = [&] {
        // The one step ends where the player already stands, so the walk is over as soon as it is
        // updated.
        auto route = std::make_unique<FollowTarget>();
        route->route.push_back({.kind = ActPack::kStop, .position = user().getPosition()});
        return route;
    };

    // A listener that starts a walk of its own on arrival, as the world does, keeps that walk's listener.
    first.then = [&] {
        user().setAutoRun(nullptr);
        user().setAutoRunTargetLiser(&second, 2);
    };
    user().setAutoRunTargetLiser(&first, 1);
    user().setAutoRun(walkHere());
    runFor(0.2);
    // Told once, with its own number. The listener registered during the callback must neither be
    // cleared nor be told of this arrival.
    EXPECT_THAT(first.heard, ElementsAre(1));
    EXPECT_EQ(user().getAutoRunTargetLiser(), &second);

    // At the gate of a map on the way the walk has not arrived: its listener waits for the destination's map.
    world().setPosition(&user(), userData().neighbours.at(0).points.at(0) * kTileSize);
    // The destination lies on another map, so the end of this route is a stop on the way. The
    // player asks for the map change and keeps both the listener and the target map.
    user().setAutoRunTarget(uint16_t(user().mapId + 1), 5, 5);
    user().setAutoRun(walkHere());
    runFor(0.2);
    EXPECT_EQ(sent(kChangeMap).size(), 1u);
    EXPECT_THAT(second.heard, IsEmpty());
    EXPECT_EQ(user().getAutoRunTargetLiser(), &second);
    EXPECT_EQ(user().autoRunTargetMap, user().mapId + 1);
}

TEST_F(LocalPlayer, GatheringEndsQuietlyUnlessThePlayerWalksOff) {
    auto* herb = place(InteractMetiral::initInteractMetiral(), {31, 22}, UnitId::kGatherable);
    // Shorter than the 0.7 seconds run below, so the gathering runs out by itself.
    herb->setInteractTime(0.52f);
    user().setAim(herb);
    user().setFollow(std::make_unique<FollowTarget>(herb, 64));
    user().setGathering(herb);
    runFor(0.7);
    // Running out clears the aim and the follow as well, and the server gets no break-off request
    // for it.
    EXPECT_TRUE(user().gatherDone);
    EXPECT_EQ(user().getAim(), nullptr);
    EXPECT_FALSE(user().isFollowTarget());
    user().setGathering(herb);
    EXPECT_FALSE(user().gatherDone) << "a new gathering has not run out";
    EXPECT_THAT(sent(kBreakSkill), IsEmpty());

    // Walking off ends the gathering, also one that the server has already counted.
    user().gatherDone = true;
    user().setMoveData(dir::kLeft, true, 180);
    // Long enough for the gathering to have run out if it were still going, in which case the flag
    // would be true again.
    runFor(0.7);
    EXPECT_FALSE(user().gatherDone);
    EXPECT_EQ(user().getGatherTotal(), 0);
}

// A gathering breaks off a channel, names itself over the head while fighting automatically, and gives the
// caption back to the fighting when it ends; without automatic fighting the caption goes.
TEST_F(LocalPlayer, AGatheringCancelsTheChannelAndTakesTheCaptionWhileFightingAutomatically) {
    // Looks the label up anew on each call, because it may be removed or replaced. Null means
    // there is no caption.
    const auto caption = [&] { return user().getChildByTag<engine::LabelTTF>(unit_tag::kName); };
    auto* herb = place(InteractMetiral::initInteractMetiral(), {31, 22}, UnitId::kGatherable);
    herb->setInteractTime(0.52f);
    herb->setInteractDis("Picking");

    // Three seconds of channel are running when the gathering starts, and must be gone straight
    // after.
    user().resetChannelTime(3);
    user().setShowOnHook(true, User::Activity::AutoRun);
    user().setGathering(herb);
    EXPECT_EQ(user().getChannelTime(), 0);
    EXPECT_FLOAT_EQ(user().getGatherLeft(), 0.52f);
    EXPECT_FLOAT_EQ(user().getGatherTotal(), 0.52f);
    EXPECT_EQ(user().getGatherLabel(), "Picking");
    ASSERT_NE(caption(), nullptr) << "nothing hides the caption before the gathering ends";
    runFor(0.7);
    ASSERT_TRUE(user().gatherDone);
    // No automatic fighting is on in this first round, so the end of the gathering leaves nothing
    // for the caption to name.
    EXPECT_EQ(caption(), nullptr);

    // From here on automatic fighting is active, so text 524 for gathering must give way to text
    // 61 for fighting when the gathering ends.
    userData().onHookActionStart(false);
    user().setGathering(herb);
    ASSERT_NE(caption(), nullptr);
    EXPECT_EQ(caption()->getString(), text(TextId{TextFile::Warning, 524}));
    runFor(0.7);
    ASSERT_NE(caption(), nullptr);
    EXPECT_EQ(caption()->getString(), text(TextId{TextFile::Warning, 61}));
    userData().onHookActionStop(false);
}

TEST_F(LocalPlayer, TheCaptionNamesTheActivityAndTheArrowStaysUntilAWhileAfterTheFirstStep) {
    const auto caption = [&] { return user().getChildByTag<engine::LabelTTF>(unit_tag::kName); };
    const struct {
        User::Activity activity;
        int textNumber;
    } captions[] = {
        {User::Activity::AutoRun, 525}, {User::Activity::Gathering, 524}, {User::Activity::AutoFight, 61}};
    for (const auto& [activity, textNumber] : captions) {
        user().setShowOnHook(true, activity);
        ASSERT_NE(caption(), nullptr);
        EXPECT_EQ(caption()->getString(), text(TextId{TextFile::Warning, textNumber})) << textNumber;
        // Upwards is negative here, so the caption lies above the head, and the vertical scale of
        // -1 goes with that flipped axis.
        EXPECT_EQ(caption()->getPosition(), Point(0, -130));
        EXPECT_EQ(caption()->getScaleY(), -1);
        EXPECT_EQ(caption()->getZOrder(), 100);
        EXPECT_EQ(caption()->getAnchorPoint(), Point(0.5f, 1));
        EXPECT_EQ(caption()->getColor(), engine::Color3::fromRgb(name_plate::kCyan));
    }
    user().setShowOnHook(false);
    EXPECT_EQ(caption(), nullptr);

    user().showArrow(true);
    const auto arrow = [&] { return user().getChildByTag(unit_tag::kGuideArrow); };
    ASSERT_NE(arrow(), nullptr);
    EXPECT_EQ(arrow()->getPosition(), Point(0, -145));
    EXPECT_EQ(arrow()->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_EQ(arrow()->getZOrder(), 100);
    EXPECT_EQ(dynamic_cast<SpriteExt1*>(arrow())->getCurrentAction(), 1);
    runFor(5);
    ASSERT_NE(arrow(), nullptr) << "the player has not moved yet";
    // The countdown of the arrow starts with this first step and not when it is shown, which is
    // why it survived the five seconds before. It is still there after 2.8 seconds and gone after
    // 3.2.
    world().setPosition(&user(), user().getPosition() + Point(kTileSize, 0));
    runFor(2.8);
    EXPECT_NE(arrow(), nullptr);
    runFor(0.4);
    EXPECT_EQ(arrow(), nullptr);

    // Over a mount, both stand higher by the mount's clearance and height.
    user().setHorseData(1, 30);
    user().setShowOnHook(true, User::Activity::AutoRun);
    EXPECT_EQ(caption()->getPosition(), Point(0, -168));
    user().showArrow(false);
    ASSERT_NE(arrow(), nullptr);
    EXPECT_EQ(arrow()->getPosition(), Point(0, -183));
    // The argument of showArrow picks the animation: 1 for true, as above, and 0 for false.
    EXPECT_EQ(dynamic_cast<SpriteExt1*>(arrow())->getCurrentAction(), 0);
}

TEST_F(LocalPlayer, TheAbsorbedSoulShowsWhereTheCameraSeesThePlayer) {
    // Zoomed, the map's drawing no longer matches its camera's view in window units.
    world().getMap()->scaleMap(0.5f);
    const Point camera = world().getMap()->getMap()->getCurrentLayer()->getMapCamera();
    const float height = engine::Director::instance().getWinSize().height;
    user().soulEffect();
    BlinkSkill* effect = nullptr;
    // The effect hangs in the world and not on the player, so it is searched for among the world's
    // children.
    for (engine::Node* child : world().getChildren()) {
        if (auto* blink = dynamic_cast<BlinkSkill*>(child))
            effect = blink;
    }
    ASSERT_NE(effect, nullptr);
    // The camera's offset is taken off and the vertical axis turned over, then 10 is subtracted.
    // With a window 600 high and the player 200 below the camera's edge, y becomes 390.
    EXPECT_EQ(effect->getPosition(), Point(int(user().getPositionX() - camera.x),
                                           int(height - (user().getPositionY() - camera.y)) - 10));
    EXPECT_EQ(effect->getScaleY(), -1);
    EXPECT_EQ(effect->getZOrder(), 100);

    // Its own aim is no other player whose plate it redraws.
    user().setAim(&user());
    user().updateSelectEff();
}

TEST_F(LocalPlayer, ARobotThatMayFightIsYellowToAPlayerWhoMayNot) {
    Robot* robot = place(Robot::initRobot(), {33, 23}, UnitId::kRobot);
    robot->setPlayerName("Echo");
    // Fetches the label afresh, since it is made again when the name is shown for another side.
    const auto color = [&] { return robot->getChildByTag<engine::LabelTTF>(unit_tag::kName)->getColor(); };
    struct Case {
        uint16_t usersFlag;
        uint16_t robotsFlag;
        Rgb name;
    };
    // One robot throughout, so each row also shows its name made again for a new side.
    for (const auto& [usersFlag, robotsFlag, name] :
         {Case{0, 0, rgb::kRed}, Case{1, 0, rgb::kYellow}, Case{1, 1, name_plate::kCyan},
          Case{0, 0, rgb::kRed}, Case{0, 1, name_plate::kCyan}}) {
        user().setPVPFlag(usersFlag);
        robot->setPVPFlag(robotsFlag);
        robot->setShowName(true);
        EXPECT_EQ(color(), engine::Color3::fromRgb(name)) << usersFlag << " against " << robotsFlag;
    }
}

TEST_F(LocalPlayer, AnEnemysNameTellsWhoMayFight) {
    Player* enemy = Player::initPlayer();
    enemy->reset();
    enemy->setPlayerName("Grim");
    enemy->setLegionName("Red Hand");
    place(enemy, {33, 23}, UnitId::kPlayer);
    user().setPVPFlag(0);
    // The aim has to be set before the flags change below: the plate of the player aimed at is
    // redrawn when the user's own flag changes, with no further call.
    user().setAim(enemy);
    const auto color = [&](int tag) { return enemy->getChildByTag<engine::LabelTTF>(tag)->getColor(); };
    EXPECT_EQ(color(unit_tag::kGuild), engine::Color3::fromRgb(rgb::kRed));

    user().setPVPFlag(1);
    EXPECT_EQ(color(unit_tag::kName), engine::Color3::fromRgb(rgb::kYellow));
    // Now the change comes from the enemy's side, and his own labels follow. Name and guild take
    // different colours here, cyan and green.
    enemy->setPVPFlag(1);
    EXPECT_EQ(color(unit_tag::kName), engine::Color3::fromRgb(name_plate::kCyan));
    EXPECT_EQ(color(unit_tag::kGuild), engine::Color3::fromRgb(rgb::kGreen));

    // Brings the caption, the arrow, the soul effect and a new avatar together, so that the
    // picture shows them beside the enemy's plate.
    user().setShowOnHook(true, User::Activity::AutoRun);
    user().showArrow(true);
    user().soulEffect();
    user().changeAvatar(22);
    runFor(0.15);
    saveScreenshot("local_player");
}

} // namespace
} // namespace test
