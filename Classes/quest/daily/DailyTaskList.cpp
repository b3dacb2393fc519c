/*
 * Decodes the daily board's list, its cards, chests, reward lines and progress, in wire order.
 */
#include "Classes/quest/daily/DailyTaskList.h"

#include "Classes/net/NetPackage.h"

namespace quivane {

AwardInfo AwardInfo::read(NetPackage& package) {
    AwardInfo award;
    award.kind = package.popU8();
    // The bits are taken as signed, so 0xFFFFFFFF becomes -1.
    award.value = int32_t(package.popU32());
    award.name = package.popString();
    return award;
}

DailyTaskInfo DailyTaskInfo::read(NetPackage& package) {
    DailyTaskInfo task;
    task.type = package.popU8();
    task.state = package.popU8();
    task.award = AwardInfo::read(package);
    return task;
}

bool DailyTaskList::read(NetPackage& package) {
    // All is read into locals because a cut body is known only after the last pop. The members are
    // replaced together or not at all.
    auto tasks = readList<uint16_t>(package, DailyTaskInfo::read);
    auto chests = readList<uint16_t>(package, AwardInfo::read);
    auto rewardTexts = readList<uint16_t>(package, AwardInfo::read);
    const uint8_t finish = package.popU8();
    const uint8_t reached = package.popU8();
    if (package.truncated())
        return false;
    this->tasks = std::move(tasks);
    this->chests = std::move(chests);
    this->rewardTexts = std::move(rewardTexts);
    finishFlag = finish;
    stage = reached;
    return true;
}

} // namespace quivane
