// Each role's mailbox. The demo hero's holds thirty mails to begin with, over two pages, among them a
// friend's letter with two items and money, a notice with a link and a purse of gold alone; any other role's
// a welcome. Taking attachments puts them into the bag, a sent mail takes its items out of it and lands in
// the receiver's mailbox, and the unread count is told on entering.

#include "sample/server/modules/Mail.h"

#include "sample/server/Counted.h"
#include "sample/server/modules/Accounts.h"
#include "sample/server/modules/Containers.h"
#include "sample/server/modules/ItemDetails.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"
#include "sample/server/modules/SamplePlayers.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <vector>

namespace sample {
namespace {

// Handles the mail requests of the playing role and lets other modules post letters to any role.
// Each role's Mailbox owns its mails, while one PostOffice numbers the new ones and knows the
// outside names. The handlers find a mail by its id in the role's own box, so another role's mail
// cannot be reached through them. Attachments leave the sender's bag in send, wait in the mail,
// and reach the bag through take, which empties the mail but keeps it. New mails go to the front
// of a box, and the lists rely on that order.
constexpr uint16_t kSend = 0x4802;
constexpr uint16_t kSent = 0x4803;
constexpr uint16_t kListAsked = 0x4804;
constexpr uint16_t kList = 0x4805;
constexpr uint16_t kDetailAsked = 0x4806;
constexpr uint16_t kDetail = 0x4807;
constexpr uint16_t kTake = 0x4808;
constexpr uint16_t kTaken = 0x4809;
constexpr uint16_t kDelete = 0x480A;
constexpr uint16_t kDeleted = 0x480B;
constexpr uint16_t kTakeAllAsked = 0x480D;
constexpr uint16_t kTakeAll = 0x480E;
constexpr uint16_t kDeleteAll = 0x480F;
constexpr uint16_t kAllDeleted = 0x4810;
constexpr uint16_t kUnread = 0x4A04;
constexpr uint16_t kItemDetailAsked = 0x2B18;
constexpr uint16_t kItemDetail = 0x2B19;

constexpr uint8_t kMailKind = 9;
constexpr uint8_t kFromPlayer = 1;
constexpr uint8_t kFromSystem = 2;
constexpr size_t kMaxAttachments = 2;
constexpr uint16_t kDaysKept = 30;
constexpr uint32_t kWelcomeGold = 100;

// The read and taken flags are independent: opening a mail sets the first, emptying it the second.
struct Mail {
    Id id{};
    bool read = false;
    std::string title;
    uint16_t daysLeft = kDaysKept;
    uint8_t sendType = kFromPlayer;
    std::string caption;
    std::string sender;
    std::string text;
    std::vector<Item> items;
    std::array<uint32_t, 3> amounts{}; ///< Gold, diamonds, coupons.
    bool canReply = true;
    bool taken = false;

    // Decides what take accepts, what listTakeAll names and what removeAll spares. Money alone is
    // enough: the wages with 200 gold and no items count as holding something.
    bool holdsSomething() const {
        return !items.empty() || std::ranges::any_of(amounts, [](uint32_t amount) { return amount != 0; });
    }
};

// The id is derived from the template, so template 201 gets number 900201. Two gifts of one
// template would share an id, and describeAttachment could not tell them apart within a mail.
Item gift(uint32_t templateId, uint16_t count) {
    Item item = itemOf(templateId, count);
    item.id = makeId(0, 900000 + templateId);
    return item;
}

/// What the post office keeps for everyone: the numbers of new mails, and those beyond the realm's roles to
/// whom a mail may go.
struct PostOffice {
    /// The sample's letters are numbered below it.
    static constexpr uint32_t kFirstSentNumber = 1000;

    // Counts up before use, so the first new mail is number 1001, clear of the sample letters 1 to
    // 30. Welcome, sent and posted mails share this counter, which keeps their ids distinct across
    // mailboxes.
    Id nextId() { return makeId(kMailKind, ++lastNumber); }

    uint32_t lastNumber = kFirstSentNumber;
    /// The letter writers, and the players of the social lists, so that a friend picked from the list can be
    /// written to. What is sent to them leaves the realm.
    std::set<std::string> knownNames = [] {
        std::set<std::string> names;
        for (const SamplePlayer& player : samplePlayers())
            names.insert(player.name);
        return names;
    }();
};

/// A role's mails, the latest first. A renamed role keeps them.
struct Mailbox {
    static constexpr bool kPerRole = true;

    /// The demo hero finds thirty letters waiting; any other role a word of welcome with a little gold.
    static Mailbox startingFor(Realm& realm, uint32_t roleId);

    std::vector<Mail> mails;
};

/// Thirty letters over two pages, numbered from 1.
std::vector<Mail> sampleLetters() {
    std::vector<Mail> box;
    // Numbers each letter by its place, so it must run before the letter is in the box.
    auto add = [&](Mail mail) {
        mail.id = makeId(kMailKind, uint32_t(box.size() + 1));
        // The first letter has 30 days left, the second 29 and the thirtieth 1; the remainder
        // stays below kDaysKept, so no letter starts with 0 days.
        mail.daysLeft = uint16_t(kDaysKept - box.size() % kDaysKept);
        box.push_back(std::move(mail));
    };
    add({.title = "For the road",
         .caption = "Brenna: For the road",
         .sender = "Brenna",
         .text = "I found these in the old mill. Keep the gold for the ferry.",
         .items = {gift(201, 3), gift(302, 1)},
         .amounts = {500, 20, 10}});
    add({.title = "The autumn fair",
         .sendType = kFromSystem,
         .caption = "The autumn fair has begun",
         .sender = "Herald",
         .text = "Stalls line the square until the new moon. "
                 "<a link=\"https://tolvar.example/fair\" color=\"ff6cb4ff\">Read the programme</a>",
         .canReply = false});
    add({.title = "Your wages",
         .sendType = kFromSystem,
         .caption = "Wages from the town guard",
         .sender = "Town Guard",
         .text = "For keeping the east gate.",
         .amounts = {200, 0, 0},
         .canReply = false});
    const std::array<const char*, 5> friends{"Corwin", "Dagny", "Elowen", "Fenwick", "Brenna"};
    const std::array<const char*, 9> subjects{
        "Hunting tomorrow?", "The bridge", "A song for you", "Wolves again",   "Guild meeting",
        "Thanks!",           "Trade?",     "Lost ring",      "See you at dawn"};
    // Three letters are in the box already, so this adds 27. Five senders and nine subjects share
    // no factor, so a pair would repeat only after 45 letters. Numbers divisible by three are
    // read, which makes nine read letters and leaves 21 unread in the whole box.
    for (size_t number = 0; box.size() < 30; ++number) {
        const char* sender = friends[number % friends.size()];
        const char* subject = subjects[number % subjects.size()];
        add({.read = number % 3 == 0,
             .title = subject,
             .caption = std::string(sender) + ": " + subject,
             .sender = sender,
             .text = std::string(subject) + " Write back when you can."});
    }
    return box;
}

// The sample letters carry fixed numbers, while a welcome draws a fresh one from the post office.
Mailbox Mailbox::startingFor(Realm& realm, uint32_t roleId) {
    if (roleId == kDemoRoleId)
        return {sampleLetters()};
    return {{{.id = realm.state<PostOffice>().nextId(),
              .title = "Welcome to Greenhollow",
              .sendType = kFromSystem,
              .caption = "Welcome to Greenhollow",
              .sender = "Town Herald",
              .text = "The town greets you. Here is a little gold for your first steps.",
              .amounts = {kWelcomeGold, 0, 0},
              .canReply = false}}};
}

// The pointer leads into the box itself, so changes through it last. Inserting or erasing mails
// can make it invalid, so it must not be kept across either.
Mail* findMail(std::vector<Mail>& box, const Id& id) {
    const auto found = std::ranges::find(box, id, &Mail::id);
    return found != box.end() ? &*found : nullptr;
}

std::vector<Mail>& ownBox(Realm& realm) {
    return realm.state<Mailbox>().mails;
}

// Counts afresh on each call, so no separate counter has to be kept in step when mails are read,
// added or deleted.
void tellUnread(Realm& realm) {
    const auto unread = std::ranges::count_if(ownBox(realm), [](const Mail& mail) { return !mail.read; });
    realm.send(Packet(kUnread).u16(uint16_t(unread)));
}

// One reply can cover several pages. With 30 mails, 20 to a page and page 5 asked for, there are
// two pages; the index is cut to 1, and rows 20 to 29 are sent.
void sendList(Realm& realm, Request& request) {
    // At least 1, since the page count below divides by it.
    const uint8_t perPage = std::max<uint8_t>(request.u8(), 1);
    const uint8_t pages = std::max<uint8_t>(request.u8(), 1);
    // Read as signed, so that a negative page falls back to the first one below.
    const auto asked = int16_t(request.u16());
    const std::vector<Mail>& box = ownBox(realm);
    // An empty box still counts as one page, which keeps pageCount - 1 from wrapping around.
    const size_t pageCount = std::max<size_t>((box.size() + perPage - 1) / perPage, 1);
    const size_t first = std::min<size_t>(size_t(std::max<int16_t>(asked, 0)), pageCount - 1);
    const size_t begin = std::min(first * perPage, box.size());
    const size_t end = std::min(begin + size_t(perPage) * pages, box.size());
    Packet list = Packet(kList).u16(pageCount).u16(first).u16(end - begin);
    for (size_t index = begin; index < end; ++index) {
        const Mail& mail = box[index];
        list.id(mail.id).u8(0).u8(mail.read).u32(0).string(mail.title).u32(mail.daysLeft).u8(mail.sendType);
        list.string(mail.caption);
    }
    // Happens for an empty box alone, as the page index is cut to a page that has rows. The text
    // then follows the counts in place of rows.
    if (begin == end)
        list.string("Your mailbox is empty.");
    realm.send(list);
}

// Opening a mail is what marks it read; listing it does not.
void sendDetail(Realm& realm, Request& request) {
    Mail* mail = findMail(ownBox(realm), request.id());
    if (!mail)
        return realm.send(Packet::refusal(kDetail, "That mail is gone."));
    mail->read = true;
    Packet detail = Packet(kDetail).id(mail->id).u8(0).u8(0).string("").u32(0).string(mail->sender);
    detail.string(mail->text).u16(mail->items.size());
    for (const Item& item : mail->items)
        writeItem(detail, item);
    // The third amount follows the two flags, apart from the other two, so the amounts cannot be
    // written in one loop.
    detail.u32(mail->amounts[0])
        .u32(mail->amounts[1])
        .u8(mail->canReply)
        .u8(mail->taken)
        .u32(mail->amounts[2]);
    realm.send(detail);
}

/// What the mail held, as "You took 5 Healing Draughts, Ruby, Iron Ore x3 and 66 gold. ".
std::string tookLine(const Mail& mail) {
    constexpr std::array kCurrencies{" gold", " diamonds", " coupons"};
    std::vector<std::string> parts;
    for (const Item& item : mail.items)
        parts.push_back(item.count > 1 ? counted(item.count, item.name) : item.name);
    // The names in kCurrencies stand in the order of the amounts, and an amount of zero is left
    // out.
    for (size_t index = 0; index < mail.amounts.size(); ++index) {
        if (mail.amounts[index] != 0)
            parts.push_back(std::to_string(mail.amounts[index]) + kCurrencies[index]);
    }
    std::string line = "You took";
    // The first part is tested first, so a single part gets no "and". The first sample letter
    // gives five parts: two items and 500 gold joined by commas, then 20 diamonds, and 10 coupons
    // after "and".
    for (size_t index = 0; index < parts.size(); ++index)
        line += (index == 0 ? " " : index + 1 == parts.size() ? " and " : ", ") + parts[index];
    return line + ". ";
}

// Moves everything at once or nothing: a failed grant returns before the mail is changed. Both
// failures carry the mail's id beside the text.
void take(Realm& realm, Request& request) {
    const Id id = request.id();
    Mail* mail = findMail(ownBox(realm), id);
    if (!mail || !mail->holdsSomething())
        return realm.send(Packet(kTaken, 1).id(id).string("There is nothing to take from that mail."));
    // A copy of the amounts, not a view of them.
    const auto [gold, diamonds, vouchers] = mail->amounts;
    if (!grant(realm, {.gold = gold, .diamonds = diamonds, .coupons = vouchers, .items = mail->items}))
        return realm.send(Packet(kTaken, 1).id(id).string("Your bag is too full."));
    // The line must be made before the mail is emptied, as it reads the items and amounts.
    // Afterwards holdsSomething is false, so a second request is turned down and removeAll may
    // delete the mail.
    const std::string took = tookLine(*mail);
    mail->items.clear();
    mail->amounts.fill(0);
    mail->taken = true;
    realm.send(Packet(kTaken).id(id).string(took));
}

// Deletes the one mail named even if it still holds attachments, unlike removeAll.
void remove(Realm& realm, Request& request) {
    const Id id = request.id();
    std::vector<Mail>& box = ownBox(realm);
    if (!findMail(box, id))
        return realm.send(Packet::refusal(kDeleted, "That mail is gone."));
    std::erase_if(box, [&](const Mail& mail) { return mail.id == id; });
    realm.send(Packet(kDeleted).id(id));
}

// Takes nothing itself; it only names the mails that hold something. The ids are gathered first
// because their count goes ahead of them in the packet.
void listTakeAll(Realm& realm, Request&) {
    std::vector<Id> holding;
    for (const Mail& mail : ownBox(realm))
        if (mail.holdsSomething())
            holding.push_back(mail.id);
    Packet list = Packet(kTakeAll).u16(holding.size());
    for (const Id& id : holding)
        list.id(id);
    realm.send(list);
}

// Whether a mail has been read plays no part, so an unread one without attachments goes too.
void removeAll(Realm& realm, Request&) {
    // What still holds attachments stays.
    std::erase_if(ownBox(realm), [](const Mail& mail) { return !mail.holdsSomething(); });
    realm.send(Packet(kAllDeleted));
}

// Requests name an item by its id, while the containers are addressed by slot; this walks the bag
// to get from one to the other.
std::optional<int16_t> bagSlotOf(Realm& realm, const Id& id) {
    for (const auto& [slot, item] : realm.state<Containers>().at(Place::Bag).items)
        if (item.id == id)
            return slot;
    return std::nullopt;
}

// Reads the whole request, then settles the receiver, then checks the attachments, and only then
// takes them from the bag. Each refusal therefore comes before anything has left the bag.
void send(Realm& realm, Request& request) {
    // The value is not used, but it has to be read to reach the receiver's name; the same holds
    // for the byte after the name.
    request.u32();
    const std::string receiver = request.string();
    request.u8();
    const std::string title = request.string();
    const std::string text = request.string();
    // Read as signed, so 0xFFFF becomes -1 and is refused before the loop below uses it.
    const auto count = int16_t(request.u16());
    if (count < 0 || size_t(count) > kMaxAttachments)
        return realm.send(Packet::refusal(kSent, "A mail carries two attachments at most."));
    std::vector<std::pair<Id, uint16_t>> attached;
    for (int16_t index = 0; index < count; ++index) {
        // Read before the amount in its own statement, since the evaluation order of arguments is
        // unspecified.
        const Id id = request.id();
        attached.emplace_back(id, request.u16());
    }
    PostOffice& office = realm.state<PostOffice>();
    const std::string& own = realm.state<Role>().name;
    const std::optional<uint32_t> receivingRole = roleNamed(realm, receiver);
    // A name passes if it belongs to a role of the realm or to the known outsiders. For an
    // outsider the items are still taken, but the mail is put in no box.
    if (!receivingRole && !office.knownNames.contains(receiver))
        return realm.send(Packet::refusal(kSent, "There is no role of that name."));
    // The number is drawn before the attachments are checked, so a refused mail leaves a gap in
    // the numbering. Ids need only be distinct, not consecutive.
    Mail mail{
        .id = office.nextId(), .title = title, .caption = own + ": " + title, .sender = own, .text = text};
    for (const auto& [id, amount] : attached) {
        const std::optional<int16_t> slot = bagSlotOf(realm, id);
        const Item* held = slot ? realm.state<Containers>().find(Place::Bag, *slot) : nullptr;
        // Part of a stack may be sent: 3 out of 5 passes, while 0 or 6 is refused.
        if (!held || amount == 0 || amount > held->count)
            return realm.send(Packet::refusal(kSent, "That item is no longer in your bag."));
    }
    for (const auto& [id, amount] : attached)
        if (const std::optional<Item> taken = takeItem(realm, Place::Bag, *bagSlotOf(realm, id), amount))
            mail.items.push_back(*taken);
    if (receivingRole) {
        // The box is the receiver's, reached by role id, and not the one that ownBox gives.
        std::vector<Mail>& box = realm.stateOf<Mailbox>(*receivingRole).mails;
        box.insert(box.begin(), std::move(mail));
    }
    realm.send(Packet(kSent));
    // A letter to the role's own name reaches a role that is playing: its mail icon shows at once.
    if (receivingRole == realm.playing())
        tellUnread(realm);
}

// Looks only inside the named mail, so the request carries both ids. An unknown mail or item gets
// no answer.
void describeAttachment(Realm& realm, Request& request) {
    Mail* mail = findMail(ownBox(realm), request.id());
    const Id itemId = request.id();
    if (!mail)
        return;
    for (const Item& item : mail->items) {
        if (item.id == itemId) {
            Packet detail(kItemDetail);
            return realm.send(writeDetail(detail, item, &realm));
        }
    }
}

// Lists what is still waiting in the mails; take clears a mail's items, so those it has handed out
// no longer appear.
const PrizeList kMailPrizes("Mail", [](Realm& realm) {
    std::vector<Item> all;
    for (const Mail& mail : realm.state<Mailbox>().mails)
        all.insert(all.end(), mail.items.begin(), mail.items.end());
    return all;
});

const Module kMail([](Routes& routes) {
    routes.on(kSend, send);
    routes.on(kListAsked, sendList);
    routes.on(kDetailAsked, sendDetail);
    routes.on(kTake, take);
    routes.on(kDelete, remove);
    routes.on(kTakeAllAsked, listTakeAll);
    routes.on(kDeleteAll, removeAll);
    routes.on(kItemDetailAsked, describeAttachment);
    routes.when(Moment::MapEntered, tellUnread);
});

} // namespace

// The way for other modules to send a system letter. An unknown role gives false before a number
// is drawn or a box changed. It sends nothing to the client; the letter is counted when tellUnread
// next runs for that role.
bool post(Realm& realm, uint32_t roleId, Letter letter) {
    if (!roleExists(realm, roleId))
        return false;
    // Members are initialised in the order written, so the title is copied before the caption
    // takes the string over by moving it. Swapping the two would leave the title with a moved-from
    // string.
    Mail mail{.id = realm.state<PostOffice>().nextId(),
              .title = letter.title,
              .sendType = kFromSystem,
              .caption = std::move(letter.title),
              .sender = std::move(letter.sender),
              .text = std::move(letter.text),
              .amounts = {letter.gold, letter.diamonds, 0},
              .canReply = false};
    // Items are minted through the receiver's containers, not those of the role that is playing.
    for (Item& item : letter.items)
        mail.items.push_back(realm.stateOf<Containers>(roleId).mint(std::move(item)));
    std::vector<Mail>& box = realm.stateOf<Mailbox>(roleId).mails;
    // Goes to the front, as in send, to keep the latest mail first.
    box.insert(box.begin(), std::move(mail));
    return true;
}

} // namespace sample
