// The lists and counters that the server pushes into the player's state.

#include "Classes/app/UserData.h"
#include "Classes/avatar/look/EquipChangeNotify.h"
#include "Classes/hud/notice/MailRepair.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/backlog.h"

namespace quivane {
namespace {

// Byte is read as one unsigned byte, Word as a signed 32-bit value.
enum class Width { Byte, Word };

/// A message whose whole body is the value of one counter.
struct CounterMessage {
    MessageType type;
    // A pointer to member lets one table serve all these counters, which therefore must all be
    // int32_t.
    int32_t BackLogData::*counter;
    Width width;
};

// Each row ties a message type to its counter. A type handled in the switch of readBackLog never
// gets as far as this table.
constexpr CounterMessage kCounterMessages[] = {
    {msg::BackLogCounterB, &BackLogData::counterB, Width::Word},
    {msg::BackLogCounterC, &BackLogData::counterC, Width::Word},
    {msg::BackLogCounterD, &BackLogData::counterD, Width::Word},
    {msg::BackLogCounterE, &BackLogData::counterE, Width::Word},
    {msg::BackLogCounterF, &BackLogData::counterF, Width::Word},
    {msg::BackLogCounterG, &BackLogData::counterG, Width::Word},
    {msg::BackLogCounterH, &BackLogData::counterH, Width::Word},
    {msg::BackLogCounterI, &BackLogData::counterI, Width::Word},
    {msg::BackLogCounterJ, &BackLogData::counterJ, Width::Word},
    {msg::BackLogCounterK, &BackLogData::counterK, Width::Word},
    {msg::BackLogCounterL, &BackLogData::counterL, Width::Word},
    {msg::BackLogCounterM, &BackLogData::counterM, Width::Word},
    {msg::BackLogCounterO, &BackLogData::counterO, Width::Word},
    {msg::BackLogCounterP, &BackLogData::counterP, Width::Word},
    {msg::BackLogCounterQ, &BackLogData::counterQ, Width::Byte},
    {msg::BackLogCounterR, &BackLogData::counterR, Width::Byte},
    {msg::BackLogCounterS, &BackLogData::counterS, Width::Byte},
    {msg::BackLogCounterT, &BackLogData::counterT, Width::Byte},
    {msg::BackLogCounterU, &BackLogData::counterU, Width::Byte},
    {msg::BackLogCounterV, &BackLogData::counterV, Width::Byte},
    {msg::BackLogCounterW, &BackLogData::counterW, Width::Word},
};

/// False for a type that is no plain counter or mark.
bool readBackLog(NetPackage& package, BackLogData& data) {
    // Handles the messages that do not fit a table row: two fields, a condition, or a mark in
    // place of a counter.
    switch (package.getType()) {
    case msg::BackLogCounterA:
        data.counterA = package.popI32();
        data.markA = package.popU8();
        return true;
    case msg::BackLogCounterN:
        // The counter is read only after a leading 0. With another value counterN keeps its value,
        // yet the message still counts as handled.
        if (package.popU8() == 0)
            data.counterN = package.popI32();
        return true;
    case msg::BackLogMarkB:
        data.markB = package.popU8();
        return true;
    case msg::BackLogMarkC:
        data.markC = package.popU8();
        return true;
    case msg::BackLogMarkD:
        data.markD = package.popU8();
        return true;
    default:
        break;
    }
    const auto* message = std::ranges::find(kCounterMessages, package.getType(), &CounterMessage::type);
    if (message == std::end(kCounterMessages))
        return false;
    // Both widths end in the same int32_t field, and a byte of 200 arrives as 200, not as a
    // negative number.
    data.*message->counter = message->width == Width::Byte ? package.popU8() : package.popI32();
    return true;
}

// Stricter than testing for truncation alone: the header must report success too. The challenge
// list and the TOF notes do without that second condition.
bool isSound(const NetPackage& package) {
    return package.succeeded() && !package.truncated();
}

_ChallengeMission readChallenge(NetPackage& package) {
    _ChallengeMission mission;
    mission.name = package.popString();
    mission.description = package.popString();
    mission.state = package.popU8();
    for (uint32_t& value : mission.values)
        value = package.popU32();
    mission.rewards = readList<uint8_t>(package, _UCRewardItem::read);
    return mission;
}

std::pair<uint32_t, uint8_t> readSoul(NetPackage& package) {
    const uint32_t id = package.popU32();
    return {id, package.popU8()};
}

} // namespace

_UCRewardItem _UCRewardItem::read(NetPackage& package) {
    // Designated initializers are evaluated in the order written, so this is also the order of the
    // fields in the message.
    return {.value1 = package.popU32(),
            .value2 = package.popU32(),
            .byte1 = package.popU8(),
            .short1 = package.popU16(),
            .byte2 = package.popU8(),
            .name = package.popString()};
}

void UserData::procUserSoulInfo(NetPackage& package) {
    const auto held = readList<uint8_t>(package, readSoul);
    const uint16_t total = package.popU16();
    if (!isSound(package))
        return;
    // The new list replaces the old one whole, so a soul missing from the message is gone
    // afterwards. soulCount is the number of entries listed, while the total is a separate figure
    // from the message.
    souls = {held.begin(), held.end()};
    soulCount = static_cast<uint16_t>(held.size());
    soulTotolSize_ = total;
}

void UserData::challengeMissionProcess(NetPackage& package) {
    auto missions = readList<uint8_t>(package, readChallenge);
    if (package.truncated())
        return;
    int32_t index = 0;
    // The index is not sent; it is the position in the message, so three missions get 0, 1 and 2.
    for (_ChallengeMission& mission : missions)
        mission.index = index++;
    challengeMissions = std::move(missions);
    // Set for an empty list as well; only a message cut short leaves the button and the former
    // missions alone.
    challengeButton_ = true;
}

void UserData::getTOFContentProcess(NetPackage& package, int32_t kind) {
    std::string note = package.popString();
    // Notes pile up across messages, each tagged with the kind that the caller passed in.
    if (!package.truncated())
        tofContents.push_back({kind, std::move(note)});
}

void UserData::setEquipChangeNotifyData(NetPackage& package) {
    if (!package.succeeded())
        return;
    // The notice is created on the first message and reused later. A new one is stored only after
    // a complete read, so until then equipChangeNotify_ stays empty.
    const auto notice = equipChangeNotify_ ? equipChangeNotify_ : engine::makeRef<EquipChangeNotify>();
    notice->read(package);
    if (package.truncated())
        return;
    equipChangeNotify_ = notice;
    noticeFlags[kBetterEquipNotice] = 1;
}

void UserData::setBackLogData(NetPackage& package) {
    if (package.getType() == msg::BackLogCaravan)
        return takeCaravanNotice(package);
    if (package.getType() == msg::BackLogMysteryShop)
        return takeMysteryShopNotice(package);
    // readBackLog writes field by field, so it works on a copy. If counterA arrives but markA is
    // cut off, neither reaches backLogData_. An unknown type changes nothing either.
    BackLogData updated = backLogData_;
    if (readBackLog(package, updated) && isSound(package))
        backLogData_ = updated;
}

void UserData::takeCaravanNotice(NetPackage& package) {
    const uint8_t show = package.popU8();
    const int32_t value = package.popI32();
    if (!isSound(package))
        return;
    // Stored before the checks on map and column, so the value is kept even when no icon can be
    // updated now.
    backLogData_.caravanValue = value;

    MailRepair* column = MailRepair::getInstance();
    if (checkMap() != 0 || !column)
        return;
    // Comes before the query below, so that the query sees the entry just written. The icon then
    // gets its value only if the saved entry is false, whatever show was.
    if (show == 1)
        addSaveIconConfig(kCaravanIcon, false);
    if (!getSaveIconConfig(kCaravanIcon))
        column->setRunBusinessIconShow(value);
}

// Works like the caravan notice with two differences: checkMap is not consulted, and the icon
// receives show, while value goes only into backLogData_.
void UserData::takeMysteryShopNotice(NetPackage& package) {
    const uint8_t show = package.popU8();
    const uint8_t value = package.popU8();
    if (!isSound(package))
        return;
    backLogData_.mysteryShopValue = value;

    MailRepair* column = MailRepair::getInstance();
    if (!column)
        return;
    if (show == 1)
        addSaveIconConfig(kMysteryShopIcon, false);
    if (!getSaveIconConfig(kMysteryShopIcon))
        column->setMysteryShopIconShow(show);
}

} // namespace quivane
