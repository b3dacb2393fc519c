// The daily task board: nine cards, the day's chests and reward lines, and the stage reached. It takes a
// role from level 10. Each duty is done by what the role does: the monsters that it names slain, the
// moonpetals picked, a word with the captain, a duel won in the arena, the cellar cleared, a floor of the
// tower climbed, a sale made to Tilda. Any taken duty may be finished at once for diamonds. A duty done,
// either way, pays what its card promised; each deed short of it tells how far the duty has gone. Three
// face-up cards that pay alike are a match, as the board marks them: each of them pays its reward once more
// as the match is made.

#include "sample/server/modules/DailyTasks.h"

#include "sample/server/Realm.h"
#include "sample/server/modules/ActivePoints.h"
#include "sample/server/modules/Chat.h"
#include "sample/server/modules/Combat.h"
#include "sample/server/modules/DayClock.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Mail.h"
#include "sample/server/modules/Quests.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"

#include <array>
#include <optional>
#include <string>

namespace sample {
namespace {

constexpr uint16_t kListAsked = 0x2720;
constexpr uint16_t kList = 0x2721;
constexpr uint16_t kDetailAsked = 0x2722;
constexpr uint16_t kDetail = 0x2723;
constexpr uint16_t kAcceptAsked = 0x2724;
constexpr uint16_t kAccepted = 0x2725;
constexpr uint16_t kAbandonAsked = 0x2726;
constexpr uint16_t kAbandoned = 0x2727;
constexpr uint16_t kQuickFinishAsked = 0x2728;
constexpr uint16_t kQuickFinished = 0x2729;
constexpr uint16_t kStage = 0x272B;
constexpr uint16_t kRevealAsked = 0x272C;
constexpr uint16_t kRevealed = 0x272D;
/// Told when a duty is done by what the role did, rather than by diamonds.
constexpr uint16_t kDutyDone = 0x272A;

enum State : uint8_t { kOpen = 0, kTaken = 1, kRevealedCard = 2, kQuickFinishedCard = 3, kFaceDown = 4 };
enum AwardKind : uint8_t { kGold = 0, kDiamonds = 1, kItem = 2, kTaskIcon = 3 };
constexpr uint32_t kQuickFinishIcon = 1;
constexpr uint8_t kLastStage = 3;
constexpr uint8_t kBoardLevel = 10;
/// The refusal of the list comes in a box rather than as a warning.
constexpr uint8_t kInABox = 1;
constexpr uint32_t kPondSlime = 201;
constexpr uint32_t kGreyWolf = 202;
constexpr uint32_t kGoblinRaider = 204;
constexpr uint32_t kMoonpetal = 401;
constexpr uint32_t kTilda = 102;
constexpr uint32_t kCaptainRook = 103;
constexpr uint32_t kMossyCellar = 11;
/// What the cards pay besides gold and honour: the forge's meteor grit and the lucky key of the VIP gifts.
constexpr uint32_t kMeteorGrit = 6321;
constexpr uint32_t kLuckyKey = 7720;
/// As many face-up cards that pay alike make a match.
constexpr size_t kMatchCount = 3;

/// What a card asks, and how many times.
struct Task {
    Duty duty = Duty::Slay;
    /// The species, template, NPC or dungeon that the duty names; 0 for one that names nothing.
    uint32_t what = 0;
    uint8_t needed = 1;
};

/// What a card pays once its duty is done: the purses and the bag as `grant` gives them, and honour.
struct Pay {
    Gains gains{};
    uint32_t honour = 0;
};

struct Card {
    uint8_t state = kOpen;
    uint8_t awardKind = kTaskIcon;
    uint32_t awardValue = 0;
    /// The reward as the card shows it, which `pays` gives.
    std::string awardName;
    std::string goal;
    uint32_t price = 0;
    Pay pays{};
    /// None for a card that is done already.
    std::optional<Task> task{};
    uint8_t done = 0;
    /// The card has been part of a match, which it joins once only.
    bool matched = false;
};

/// The chest of each stage, from the first: the role gains it as the board reaches that stage.
struct Chest {
    uint8_t kind;
    uint32_t value;
    const char* name;
    Gains gains;
};

/// Made on first use, once the templates are all shelved.
const std::array<Chest, kLastStage>& chests() {
    static const std::array<Chest, kLastStage> all{{
        {kGold, 0, "500 gold at stage 1", {.gold = 500}},
        {kDiamonds, 0, "20 diamonds at stage 2", {.diamonds = 20}},
        {kItem, 24, "A treasure chest at stage 3", {.items = {itemOf(kTreasureChest)}}},
    }};
    return all;
}

const PrizeList kBoardPrizes("DailyTasks", [](Realm&) { return chests().back().gains.items; });

Pay payOfGold(uint32_t amount) {
    return Pay{.gains = {.gold = amount}};
}

/// Called only once the item templates are all shelved.
Pay payOfItem(uint32_t templateId) {
    return Pay{.gains = {.items = {itemOf(templateId)}}};
}

/// The cards that are on offer at the start of a day, in the board's order. Made on first use, once the
/// templates are all shelved.
std::vector<Card> dutiesOnOffer() {
    return {
        {kOpen, kTaskIcon, 1, "Gold x500", "Clear 5 Pond Slimes", 50, payOfGold(500),
         Task{Duty::Slay, kPondSlime, 5}},
        {kOpen, kItem, 20, "Healing Draught", "Pick 3 moonpetals for Tilda", 800, payOfItem(kHealingDraught),
         Task{Duty::Gather, kMoonpetal, 3}},
        {kOpen, kTaskIcon, 2, "Honour x20", "Talk to Captain Rook", 60, Pay{.honour = 20},
         Task{Duty::Visit, kCaptainRook}},
        {kOpen, kGold, 0, "Gold x300", "Win a duel in the arena", 80, payOfGold(300), Task{Duty::Duel}},
        {kOpen, kTaskIcon, 3, "Meteor Grit", "Drive off 3 Grey Wolves", 60, payOfItem(kMeteorGrit),
         Task{Duty::Slay, kGreyWolf, 3}},
        {kOpen, kTaskIcon, 4, "Lucky Key", "Defeat 2 Goblin Raiders", 70, payOfItem(kLuckyKey),
         Task{Duty::Slay, kGoblinRaider, 2}},
        {kOpen, kTaskIcon, 3, "Meteor Grit", "Clear the Mossy Cellar", 90, payOfItem(kMeteorGrit),
         Task{Duty::Clear, kMossyCellar}},
        {kOpen, kTaskIcon, 3, "Meteor Grit", "Climb a floor of the tower", 90, payOfItem(kMeteorGrit),
         Task{Duty::Climb}},
        {kOpen, kTaskIcon, 1, "Gold x500", "Sell an item to Tilda", 40, payOfGold(500),
         Task{Duty::Sell, kTilda}},
    };
}

/// The demo role has done the day's board but for its last cards; a newcomer has the whole of it before it.
/// Each dawn the board is dealt afresh, whole.
struct Board {
    static constexpr bool kPerRole = true;

    static Board startingFor(Realm& realm, uint32_t roleId) {
        Board board;
        board.cards = dutiesOnOffer();
        if (realm.stateOf<Role>(roleId).newcomer) {
            board.stage = 0;
            return board;
        }
        // The demo role has done the second half of the day's board; what each card paid is kept, for a match
        // to pay again.
        const std::array<Card, 5> done{{
            {kFaceDown, kTaskIcon, 3, "Meteor Grit", "", 0, payOfItem(kMeteorGrit)},
            {kFaceDown, kTaskIcon, 4, "Lucky Key", "", 0, payOfItem(kLuckyKey)},
            {kRevealedCard, kTaskIcon, 3, "Meteor Grit", "", 0, payOfItem(kMeteorGrit)},
            {kRevealedCard, kTaskIcon, 3, "Meteor Grit", "", 0, payOfItem(kMeteorGrit)},
            {kQuickFinishedCard, kTaskIcon, kQuickFinishIcon, "Done at once", "", 0},
        }};
        std::ranges::copy(done, board.cards.end() - done.size());
        return board;
    }

    std::vector<Card> cards;
    uint8_t finishFlag = 0;
    uint8_t stage = 1;
    uint32_t day = 0;

    /// The whole board again, as a newcomer finds it.
    void newDay() { *this = {.cards = dutiesOnOffer(), .stage = 0, .day = day}; }

    Card* card(uint8_t index) { return index < cards.size() ? &cards[index] : nullptr; }
    bool anyTaken() const {
        return std::ranges::any_of(cards, [](const Card& each) { return each.state == kTaken; });
    }
};

/// The duty with how far it has gone, for one that asks for more than one deed.
std::string goalWithCount(const Card& card) {
    if (!card.task || card.task->needed <= 1)
        return card.goal;
    return card.goal + " (" + std::to_string(card.done) + "/" + std::to_string(card.task->needed) + ")";
}

bool tooYoung(Realm& realm) {
    return realm.state<Role>().level < kBoardLevel;
}

void onList(Realm& realm, Request&) {
    if (tooYoung(realm))
        return realm.send(Packet::refusal(kList, "The day's board takes you from level 10.").u8(kInABox));
    const Board& board = ofToday<Board>(realm);
    Packet list = Packet(kList).u16(board.cards.size());
    for (const Card& card : board.cards)
        list.u8(1).u8(card.state).u8(card.awardKind).u32(card.awardValue).string(card.awardName);
    list.u16(chests().size());
    for (const Chest& chest : chests())
        list.u8(chest.kind).u32(chest.value).string(chest.name);
    list.u16(2).u8(0).u32(0).string("Three alike double their reward.");
    list.u8(0).u32(0).string("The board renews at dawn.");
    realm.send(list.u8(board.finishFlag).u8(board.stage));
}

void onDetail(Realm& realm, Request& request) {
    const uint8_t index = request.u8();
    const Card* card = ofToday<Board>(realm).card(index);
    if (!card || card->state != kTaken)
        return realm.send(Packet::refusal(kDetail, "That duty is not yours."));
    realm.send(Packet(kDetail).u8(index).string(goalWithCount(*card)).u32(card->price));
}

void onAccept(Realm& realm, Request& request) {
    Board& board = ofToday<Board>(realm);
    const uint8_t index = request.u8();
    Card* card = board.card(index);
    if (!card || card->state != kOpen || board.anyTaken() || tooYoung(realm))
        return realm.send(Packet::refusal(kAccepted, "You cannot take that duty now."));
    card->state = kTaken;
    card->done = 0;
    realm.send(Packet(kAccepted).u8(index).u8(card->state));
}

void onAbandon(Realm& realm, Request& request) {
    const uint8_t index = request.u8();
    Card* card = ofToday<Board>(realm).card(index);
    if (!card || card->state != kTaken)
        return realm.send(Packet::refusal(kAbandoned, "That duty is not yours."));
    card->state = kOpen;
    realm.send(Packet(kAbandoned).u8(index).u8(card->state));
}

void advanceStage(Realm& realm);

/// The card's reward; what a full bag has no room for follows by letter.
void payCard(Realm& realm, const Card& card) {
    if (card.pays.honour != 0)
        changeTally(realm, Tally::Honour, card.pays.honour);
    if (grant(realm, card.pays.gains))
        return;
    grant(realm, {.exp = card.pays.gains.exp, .gold = card.pays.gains.gold});
    post(realm, realm.state<Role>().id,
         {.title = "A duty of the board",
          .sender = "The day's board",
          .text = "Your bag was full, so the reward of your duty comes with this letter.",
          .items = card.pays.gains.items});
}

void onQuickFinish(Realm& realm, Request& request) {
    Board& board = ofToday<Board>(realm);
    const uint8_t index = request.u8();
    Card* card = board.card(index);
    if (!card || card->state != kTaken)
        return realm.send(Packet::refusal(kQuickFinished, "That duty is not yours."));
    if (!changePurse(realm, kDiamondPurse, -int64_t(card->price)))
        return realm.send(Packet::refusal(kQuickFinished, "You have too few diamonds."));
    card->state = kQuickFinishedCard;
    card->awardValue = kQuickFinishIcon;
    realm.send(Packet(kQuickFinished).u8(index).u8(card->state).u32(card->awardValue));
    payCard(realm, *card);
    advanceStage(realm);
}

/// A duty done: the board's next stage and its chest, and the missions that count duties.
void advanceStage(Realm& realm) {
    Board& board = ofToday<Board>(realm);
    const uint8_t reached = std::min<uint8_t>(board.stage + 1, kLastStage);
    // A full bag keeps the stage where it is, so that its chest is gained with the next task.
    if (reached > board.stage && grant(realm, chests()[reached - 1].gains))
        board.stage = reached;
    board.finishFlag = std::ranges::none_of(
        board.cards, [](const Card& each) { return each.state == kOpen || each.state == kTaken; });
    realm.send(Packet(kStage).u8(board.finishFlag).u8(board.stage));
    countDeed(realm, Deed::BoardTaskDone);
    countActivity(realm, DayActivity::DailyTasks);
}

/// A card just turned face up: with it, three or more face-up cards of its award value that have joined no
/// match yet are one, the cards that the board marks at that moment. The value alone decides, as on the
/// board, whatever the kinds. Each card of the match pays its reward once more, so that together they pay
/// double.
void payMatch(Realm& realm, const Card& turned) {
    std::vector<Card*> alike;
    for (Card& card : ofToday<Board>(realm).cards) {
        if (card.state == kRevealedCard && card.awardValue == turned.awardValue && !card.matched)
            alike.push_back(&card);
    }
    if (alike.size() < kMatchCount)
        return;
    systemLine(realm, "Three alike on the day's board: " + turned.awardName + " doubled.");
    for (Card* card : alike) {
        card->matched = true;
        payCard(realm, *card);
    }
}

void onReveal(Realm& realm, Request& request) {
    const uint8_t index = request.u8();
    Card* card = ofToday<Board>(realm).card(index);
    if (!card || card->state != kFaceDown)
        return realm.send(Packet::refusal(kRevealed, "That card is turned over already."));
    card->state = kRevealedCard;
    realm.send(Packet(kRevealed).u8(index).u8(card->state).u32(card->awardValue));
    payMatch(realm, *card);
}

void countKill(Realm& realm, const Monster& monster) {
    countDuty(realm, Duty::Slay, monster.species);
}

const Module kDailyTasks([](Routes& routes) {
    routes.when(Moment::RoleEntered, [](Realm& realm) { realm.state<Combat>().onKill["board"] = countKill; });
    routes.on(kListAsked, onList);
    routes.on(kDetailAsked, onDetail);
    routes.on(kAcceptAsked, onAccept);
    routes.on(kAbandonAsked, onAbandon);
    routes.on(kQuickFinishAsked, onQuickFinish);
    routes.on(kRevealAsked, onReveal);
});

} // namespace

void countDuty(Realm& realm, Duty duty, uint32_t what) {
    for (Card& card : ofToday<Board>(realm).cards) {
        if (card.state != kTaken || !card.task || card.task->duty != duty || card.task->what != what)
            continue;
        if (++card.done < card.task->needed) {
            systemLine(realm, "Duty of the board: " + goalWithCount(card) + ".");
            continue;
        }
        card.state = kRevealedCard;
        realm.send(Packet(kDutyDone));
        systemLine(realm, "Duty of the board done: " + card.goal + ".");
        payCard(realm, card);
        payMatch(realm, card);
        advanceStage(realm);
    }
}

} // namespace sample
