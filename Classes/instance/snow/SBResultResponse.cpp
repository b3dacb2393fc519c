/*
 * Decodes the battle's result from its package. The pops follow the order of the fields in the
 * body, so moving one shifts every field after it. The two record readers check nothing
 * themselves; SBResultResponse::read() tests the package once for all of them.
 */
#include "Classes/instance/snow/SBResultResponse.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/event.h"

namespace quivane {

_SBPersonScore _SBPersonScore::read(NetPackage& package) {
    _SBPersonScore score;
    score.name = package.popString();
    score.score = package.popU32();
    score.best = package.popU8();
    return score;
}

_SBReward _SBReward::read(NetPackage& package) {
    _SBReward reward;
    reward.templateId = package.popU32();
    reward.iconId = package.popU32();
    reward.quality = package.popU32();
    reward.count = package.popU32();
    reward.name = package.popString();
    return reward;
}

SBResultResponse::SBResultResponse() : Response(msg::SnowBattleResult) {}

// Body: u32 first value, u8 outcome, u32 count and the scores, u32 count and the rewards.
void SBResultResponse::read(NetPackage& package) {
    const uint32_t first = package.popU32();
    const uint8_t readOutcome = package.popU8();
    auto readScores = readList<uint32_t>(package, _SBPersonScore::read);
    auto readRewards = readList<uint32_t>(package, _SBReward::read);
    // Tested before the first assignment, so that new scores can't end up beside old rewards.
    if (package.truncated())
        return;
    firstValue = first;
    outcome = readOutcome;
    scores = std::move(readScores);
    rewards = std::move(readRewards);
}

} // namespace quivane
