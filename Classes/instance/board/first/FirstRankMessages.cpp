/*
 * Reads the two replies field by field in the order they arrive, groups nesting their steps; the
 * callers check for truncation afterwards.
 */
#include "Classes/instance/board/first/FirstRankMessages.h"

#include "Classes/net/NetPackage.h"

namespace quivane {
namespace {

/// Two empty strings.
constexpr uint32_t kLeastStepBytes = 4;
/// Three bytes.
constexpr uint32_t kLeastGroupBytes = 3;

ItemFirstRank readStep(NetPackage& package) {
    ItemFirstRank step;
    // Separate statements keep the two reads in package order.
    step.first = package.popString();
    step.second = package.popString();
    return step;
}

// A group without steps is just the three bytes read here, the minimum in kLeastGroupBytes.
GroupFirstRank readGroup(NetPackage& package) {
    GroupFirstRank group;
    group.first = package.popU8();
    group.second = package.popU8();
    group.steps = readElements(package, package.popCount<uint8_t>(kLeastStepBytes), readStep);
    return group;
}

} // namespace

void FirstRankInfoResponse::read(NetPackage& package) {
    groups = readElements(package, package.popCount<uint8_t>(kLeastGroupBytes), readGroup);
}

void FirstRankAwardInfoResponse::read(NetPackage& package) {
    title = package.popString();
    items = readList<uint8_t>(package, PropItemDisplay::readWithoutSlot);
    closing = package.popU8();
}

} // namespace quivane
