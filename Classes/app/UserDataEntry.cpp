// The way into the game and onto each map: the role data, the map entry, and the packages that a map needs.

#include "Classes/app/Text.h"
#include "Classes/app/UndercityTickCount.h"
#include "Classes/app/UserData.h"
#include "Classes/battle/Fast.h"
#include "Classes/instance/battlefield/BattlefieldInfoUI.h"
#include "Classes/instance/battlefield/BattlefieldResult.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/update/ResourceData.h"
#include "engine/base/Log.h"

namespace quivane {
namespace {

constexpr uint8_t kWeaponPart = 1;
// Adds up the bytes that readEquipment takes for one entry: part 1, kind 2, skipped 2, look 2,
// skipped 4. It has to change together with the reads in that loop.
constexpr uint32_t kEquipEntrySize = 11;
constexpr uint32_t kMaxChatInterval = 60;

constexpr int kBasicPackage = 0;
constexpr int kEarlyPackages[] = {kBasicPackage, 30};
// The basic package must stay first, because needToDownloadAllOthersRes leaves it out by dropping
// the first element.
constexpr int kAllPackages[] = {kBasicPackage, 30, 50, 60};
/// The highest level, of a map or of the role, for which the early packages are enough.
constexpr int kLastEarlyLevel = 48;

constexpr TextId kMapNeedsDownload{TextFile::Download, 37};
constexpr TextId kLevelNeedsDownload{TextFile::Download, 38};

struct Shortcut {
    uint32_t slot;
    engine::Ref<Fast> fast;
};

/// The role data, held apart until all of it has been read.
struct RoleData {
    // Has no default on purpose of use: fileProcess fills it with a copy of the current figures,
    // so a field that no reader touches keeps its present value.
    RoleFigures figures;
    std::vector<Shortcut> shortcuts{};
    int32_t money = 0;
    int32_t coupon = 0;
    int32_t diamond = 0;
    uint32_t guideTag = 0;
    uint32_t isShow = 0;
    uint8_t avator = 0;
    bool startOnHook = false;
    bool haveXuehun = false;
    uint8_t vipLevel = 0;
};

// The body carries no field names, so the order of the pops here, including the order inside both
// lists, is the layout of the message.
void readPerson(NetPackage& package, RoleFigures& role) {
    role.name = package.popString();
    for (uint8_t* field : {&role.gender, &role.nation, &role.pro, &role.level})
        *field = package.popU8();
    for (uint32_t* field : {&role.exp, &role.maxExp, &role.hp, &role.maxHp, &role.mp, &role.maxMp})
        *field = package.popU32();
    role.moveSpeed = package.popU8();
    role.speedRate = package.popU8();
}

void readPurse(NetPackage& package, RoleData& data) {
    data.money = package.popI32();
    data.coupon = package.popI32();
    package.skip(4);
    data.diamond = package.popI32();
}

void readLegion(NetPackage& package, RoleFigures& role) {
    role.legionId = package.popUnitId();
    // A null id becomes an empty legionId. The name, position and right after it are read either
    // way, since they take up their place in the body regardless.
    if (role.legionId->isNull())
        role.legionId.reset();
    role.legionName = package.popString();
    role.legionPosition = package.popU8();
    role.legionAnnounceRight = package.popU8();
    package.popString();
    package.skip(1);
}

void readEquipment(NetPackage& package, RoleFigures& role) {
    // The figures began as a copy of the current ones, so without this reset a part missing from
    // the message would keep its old look.
    role.equipLook = {};
    for (uint32_t left = package.popCount<uint8_t>(kEquipEntrySize); left > 0; --left) {
        const uint8_t part = package.popU8();
        const uint16_t kind = package.popU16();
        package.skip(2);
        const uint16_t look = package.popU16();
        package.skip(4);
        // A part beyond the array is dropped only after its whole entry has been consumed, which
        // keeps the next entry aligned.
        if (part < role.equipLook.size())
            role.equipLook[part] = look;
        if (part == kWeaponPart)
            role.weaponType = static_cast<uint8_t>(kind);
    }
}

void readListedShortcut(NetPackage& package, std::vector<Shortcut>& shortcuts) {
    const auto kind = package.pop<FastKind>();
    const uint8_t slot = package.popU8();
    // The three usable kinds are followed by a Fast body and Skipped by three bytes to pass over;
    // after another kind the next entry starts at once.
    if (kind == FastKind::Skill || kind == FastKind::Item || kind == FastKind::SecondItem)
        shortcuts.push_back({slot, Fast::read(kind, package)});
    else if (kind == FastKind::Skipped)
        package.skip(3);
}

/// A skill with a slot of its own. Any kind but the expected one says that the role lacks it.
void readFixedSkill(NetPackage& package, FastKind expected, uint32_t slot, std::vector<Shortcut>& shortcuts) {
    // When the kind differs, no Fast body is read, so the next field is expected straight after
    // the skipped byte.
    const auto kind = package.pop<FastKind>();
    package.skip(1);
    if (kind == expected)
        shortcuts.push_back({slot, Fast::read(kind, package)});
}

void readShortcuts(NetPackage& package, RoleData& data) {
    // The basic attack comes first and without kind or slot, so both are supplied here.
    data.shortcuts.push_back({UserData::kBasicAttackSlot, Fast::read(FastKind::Skill, package)});
    // Counts the listed entries only, skipped kinds included. With a count of 4, one of them
    // Skipped, the result is the basic attack, 3 listed shortcuts and up to 2 fixed skills, so at
    // most 6.
    data.figures.fastCount = package.popU8();
    for (uint32_t left = package.checkCount(data.figures.fastCount); left > 0; --left)
        readListedShortcut(package, data.shortcuts);
    readFixedSkill(package, FastKind::Skill, UserData::kSoulCatchSlot, data.shortcuts);
    readFixedSkill(package, FastKind::Soul, UserData::kSoulSkillSlot, data.shortcuts);
}

void readStanding(NetPackage& package, RoleData& data) {
    RoleFigures& role = data.figures;
    // Held in a local because its limit follows it in the message. A power of 120 with a maximum
    // of 100 is stored as 100.
    const uint32_t power = package.popU32();
    role.maxPower = package.popU32();
    role.power = std::min(power, role.maxPower);
    role.horse = package.popU16();
    role.horseOffset = package.popU16();
    role.soulTip = package.popU8() == 1;
    data.guideTag = package.popU32();
    data.isShow = package.popU32();
    data.avator = package.popU8();
    // Zero selects the default and larger values are capped: 45 stays 45, while 300 becomes 60.
    const uint32_t interval = package.popU32();
    role.chatInterval =
        interval == 0 ? RoleFigures::kDefaultChatInterval : std::min(interval, kMaxChatInterval);
    data.startOnHook = package.popBool();
    data.haveXuehun = package.popU8() == 1;
    data.vipLevel = package.popU8();
}

engine::Point readTile(NetPackage& package) {
    // Braces guarantee that the first coordinate is popped before the second; as arguments in
    // round brackets the two pops would have no fixed order.
    return {float(package.popU16()), float(package.popU16())};
}

// Splits interleaved pairs of 2 + 2 bytes into two parallel lists, where equal indexes belong
// together. It appends, so the lists must arrive empty, as they do from the new MapEntry in
// readMapEntry.
void readPairs(NetPackage& package, std::vector<uint16_t>& firsts, std::vector<uint16_t>& seconds) {
    for (uint32_t left = package.popCount<int16_t>(4); left > 0; --left) {
        firsts.push_back(package.popU16());
        seconds.push_back(package.popU16());
    }
}

MapNeighbour readNeighbour(NetPackage& package) {
    MapNeighbour neighbour{
        .mapId = package.popU16(), .kind = package.popU8(), .name = package.popString(), .points = {}};
    // The points stay empty in the initializer above and are filled afterwards, because their
    // count follows the name.
    const int16_t points = package.pop<int16_t>();
    neighbour.points = readElements(package, points, readTile);
    return neighbour;
}

MapEntry readMapEntry(NetPackage& package) {
    MapEntry map;
    map.unitId = package.popUnitId();
    map.position = readTile(package);
    map.direction = package.popU8();
    // Here zero means true, whereas the next flag is true only for 1.
    map.pkMap = package.popU8() == 0;
    map.lowSynchro = package.popU8() == 1;
    map.mapKind = package.pop<MapKind>();
    map.mapId = package.popU16();
    map.mapSceneId = package.popU16();
    map.mapMusicId = package.popU16();
    map.mapName = package.popString();
    readPairs(package, map.monsterIds, map.monsterLooks);
    readPairs(package, map.mapPairsA, map.mapPairsB);
    const int16_t neighbours = package.pop<int16_t>();
    map.neighbours = readElements(package, neighbours, readNeighbour);
    map.tipsType = package.popU8();
    map.showHorse = package.popU32() != 0;
    return map;
}

/// The role data and the map entry carry their figures whatever the header's result; only a body cut short is
/// thrown away.
bool isWhole(const NetPackage& package) {
    if (!package.truncated())
        return true;
    engine::log("message 0x%04X was cut short", package.getType());
    return false;
}

// Gives the name used both for asking ResourceData and in downloadList: 0 becomes "all" and 30
// becomes "030".
std::string packageName(int package) {
    return package == kBasicPackage ? "all" : "0" + std::to_string(package);
}

} // namespace

void UserData::fileProcess(NetPackage& package) {
    // Everything is read into this copy, so a message cut short leaves the role as it was.
    RoleData data{.figures = *this};
    readPerson(package, data.figures);
    readPurse(package, data);
    readLegion(package, data.figures);
    readEquipment(package, data.figures);
    readShortcuts(package, data);
    readStanding(package, data);
    // The auto-fight settings are asked for whatever the role data held.
    SendHandler::loadOHSet();
    if (!isWhole(package))
        return;

    // Moves only the figures out of data; the purse, flags and shortcuts used below are untouched
    // by it.
    RoleFigures::operator=(std::move(data.figures));
    money_ = data.money;
    coupon_ = data.coupon;
    diamond_ = data.diamond;
    guideTag_ = data.guideTag;
    isShow_ = data.isShow;
    avator_ = data.avator;
    startOnHookFlag_ = data.startOnHook;
    haveXuehun_ = data.haveXuehun;
    vipLevel_ = data.vipLevel;

    // Slots absent from the new data must not keep their former shortcut, so all are cleared
    // before the new ones are set.
    clearFast();
    for (const Shortcut& shortcut : data.shortcuts)
        setFast(shortcut.fast, shortcut.slot);
}

// True means that the map was taken over and no package is missing. False covers two cases: a
// message cut short, which changes nothing here, and a map whose missing packages are now in
// downloadList.
bool UserData::enterMapProcess(NetPackage& package) {
    MapEntry map = readMapEntry(package);
    const int32_t mapLevel = package.popI32();
    if (!isWhole(package))
        return false;

    // Must come before the tests below, which look at the mapKind of the new map.
    MapEntry::operator=(std::move(map));
    if (mapKind == MapKind::OpenWorld)
        setCurUndercityTickCount(UndercityTickCount::kStopped, true);
    if (mapKind != MapKind::Battlefield) {
        inBattlefield_ = false;
        BattlefieldInfoUI::releaseNode();
        BattlefieldResult::releaseNode();
    }
    return getSlicedDownloadScene(mapLevel);
}

// Picks the packages by the higher of map level and role level, but the tip by the map first. Map
// 49 with role 30 gives the map tip; map 40 with role 50 gives the level tip with 50 in it. If
// both are at most 48, the tip is left as it was.
bool UserData::getSlicedDownloadScene(int32_t mapLevel) {
    if (mapLevel > kLastEarlyLevel)
        slicedDownTip_ = text(kMapNeedsDownload);
    else if (level > kLastEarlyLevel)
        slicedDownTip_ = text(kLevelNeedsDownload, level);

    // The type is spelled out because the two levels have different integer types, from which
    // std::max could not deduce one.
    if (std::max<int32_t>(mapLevel, level) > kLastEarlyLevel)
        addDownloadResources(kAllPackages);
    else
        addDownloadResources(kEarlyPackages);
    // The list was rebuilt just above, so empty means that every package chosen for this map is
    // present.
    return downloadList.empty();
}

// Also serves as the predicate in getCurLocalRes, so it must remain callable without an object.
bool UserData::isResourceExist(int package) {
    return ResourceData::getInstnce()->isFinishDownLoad(packageName(package));
}

void UserData::addDownloadRes(int package) {
    if (!isResourceExist(package))
        downloadList.push_back(packageName(package));
}

void UserData::addDownloadResources(std::span<const int> packages) {
    // addDownloadRes only appends, so without this the names from an earlier call would stay and
    // repeat.
    downloadList.clear();
    for (const int package : packages)
        addDownloadRes(package);
}

// Besides returning the size, this replaces downloadList, including what the last map entry put
// there. With 30 present and 50 and 60 missing, the list becomes "050", "060".
int64_t UserData::needToDownloadAllOthersRes() {
    addDownloadResources(std::span(kAllPackages).subspan(1));
    return ResourceData::getInstnce()->needDownloadFileSize(downloadList);
}

std::vector<int> UserData::getCurLocalRes() {
    std::vector<int> present;
    // Keeps the order of kAllPackages and yields numbers, not the names used in downloadList.
    std::ranges::copy_if(kAllPackages, std::back_inserter(present), isResourceExist);
    return present;
}

} // namespace quivane
