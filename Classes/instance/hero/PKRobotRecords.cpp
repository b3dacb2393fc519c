/*
 * Reads each reply field by field in the order sent. The three lists share one path: a count,
 * checked against the least size of a robot under that list's flags, then PKRbotData::readWith for
 * each element. The fields carry no markers, so a pop left out, added or of another width shifts
 * everything read after it.
 */
#include "Classes/instance/hero/PKRobotRecords.h"

#include "Classes/net/NetPackage.h"

namespace quivane {
namespace {

/// Four numbers, two bytes and two empty strings.
constexpr uint32_t kLeastRobotBytes = 22;

// Must stay in step with the optional fields of PKRbotData::read. A challenge robot takes at least
// 22 + 1 + 2 = 25 bytes, a ranking one 22 and a defence one 22 + 1 + 5 = 28, the 5 being an i8 and
// a u32.
uint32_t leastBytes(PKRbotData::Fields fields) {
    return kLeastRobotBytes + (fields.withBeaten ? 1 : 0) + (fields.withDefence ? 5 : 0) +
           (fields.withFrame ? 2 : 0);
}

} // namespace

void PKRbotData::read(NetPackage& package, bool withBeaten, bool withDefence, bool withFrame) {
    id = package.popU32();
    name = package.popString();
    profession = package.popU8();
    level = package.popU8();
    points = package.popU32();
    title = package.popString();
    rank = package.popI32();
    slValue = package.popU32();
    if (withBeaten)
        beaten = package.popU8();
    // A defence 90 minutes ago arrives as 90 and is kept as 5400.
    if (withDefence) {
        defenceResult = package.popI8();
        // Sent in minutes.
        elapsedSeconds = int32_t(package.popU32() * 60);
    }
    if (withFrame) {
        frameA = package.popU8();
        frameB = package.popU8();
    }
}

// Starts from a fresh robot, so fields that the list does not send keep their defaults: a ranking
// robot has beaten 0 and defenceResult 0.
PKRbotData PKRbotData::readWith(NetPackage& package, Fields fields) {
    PKRbotData robot;
    robot.read(package, fields);
    return robot;
}

void My_PKRbotData::read(NetPackage& package) {
    points = package.popU32();
    title = package.popString();
    rank = package.popI32();
    slValue = package.popU32();
}

// The player's standing is scattered through this reply, with the rank after the progress and the
// value after the chests, so My_PKRbotData::read cannot serve here.
void PKRobotChallengeResponse::read(NetPackage& package) {
    myData.points = package.popU32();
    myData.title = package.popString();
    progressTitle = package.popString();
    progress = package.popU16();
    progressMax = package.popU16();
    myData.rank = package.popI32();
    times = package.popU8();
    refreshSeconds = package.popI32();
    // The states of all three rows come before the first reward item, so the two loops cannot be
    // merged.
    for (PKRobotGroup& group : groups)
        group.state = package.popU8();
    for (PKRobotGroup& group : groups)
        group.rewardItem = package.popI16();
    myData.slValue = package.popU32();
    // The robots are appended below, so a second read into the same record would otherwise add to
    // the old ones.
    for (PKRobotGroup& group : groups)
        group.robots.clear();
    // A longer list is read whole, so that the text after it is found, and only what the rows hold is kept.
    const auto read = [](NetPackage& from) { return PKRbotData::readWith(from, PKRbotData::kChallenge); };
    auto robots =
        readElements(package, package.checkCount(package.popU8(), leastBytes(PKRbotData::kChallenge)), read);
    // Fills the rows in order, five to each: robot 7 goes to row 7 / 5 = 1. Of 17 robots, 15 are
    // kept and the last two dropped.
    for (size_t index = 0; index < robots.size() && index < kMostRobots; ++index)
        groups[index / PKRobotGroup::kRobots].robots.push_back(std::move(robots[index]));
    maxText = package.popString();
}

void PKRobotRankingListResponse::read(NetPackage& package) {
    const auto read = [](NetPackage& from) { return PKRbotData::readWith(from, PKRbotData::kRanking); };
    robots =
        readElements(package, package.checkCount(package.popU8(), leastBytes(PKRbotData::kRanking)), read);
    myData.read(package);
}

void PKRobotDefendResponse::read(NetPackage& package) {
    const auto read = [](NetPackage& from) { return PKRbotData::readWith(from, PKRbotData::kDefence); };
    robots =
        readElements(package, package.checkCount(package.popU32(), leastBytes(PKRbotData::kDefence)), read);
    myData.read(package);
}

void PKRobotResultResponse::read(NetPackage& package) {
    result = package.popU8();
    myPoints = package.popU32();
    myChange = package.popI32();
    opponentName = package.popString();
    opponentPoints = package.popU32();
    opponentChange = package.popI32();
    rankMessage = package.popString();
}

} // namespace quivane
