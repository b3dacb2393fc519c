/*
 * Reads the guild dungeon's replies. The list, the settings and the ranking first pass
 * readRefusal, which ends the read when it returns false, and only then pop their own fields; the
 * quiz question has no such step and starts straight with its body. All of them gather into locals
 * and store the result only if the package was long enough, so after a refusal or a short body the
 * getters still return the previous values.
 */
#include "Classes/instance/dungeon/LegionDungeonMessages.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/community.h"
#include "Classes/net/messages/guild.h"

namespace quivane {

// The order of the pops is the wire format: the picture id comes last, after the help text, unlike
// in UnderCityInfo, where it follows the name.
LegionUnderCityInfo LegionUnderCityInfo::read(NetPackage& package) {
    LegionUnderCityInfo info;
    info.id = package.popU32();
    info.name = package.popString();
    info.undercityId = package.popU32();
    info.requiredLevel = package.popU32();
    info.openHour = package.popU32();
    info.openMinute = package.popU32();
    info.stars = package.popU32();
    info.rangeLow = package.popU32();
    info.rangeHigh = package.popU32();
    info.done = package.popU32();
    info.total = package.popU32();
    info.shownNumber = package.popU32();
    info.canEdit = package.popU8() == 1;
    info.help = package.popString();
    info.pictureId = package.popU32();
    return info;
}

LegionUnderCityResponse::LegionUnderCityResponse(bool success)
    : RefusableResponse(msg::ReqLegionUnderCityListReply, success) {}

void LegionUnderCityResponse::read(NetPackage& package) {
    // On a refusal nothing after this is popped, and the power and cities of an earlier reply stay
    // in place.
    if (!readRefusal(package))
        return;
    // Held back in locals because the list behind them may still turn out to be cut off.
    const uint32_t power = package.popU32();
    const uint32_t maximum = package.popU32();
    auto read = readList<uint32_t>(package, LegionUnderCityInfo::read);
    if (package.truncated())
        return;
    currPower_ = power;
    maxPower_ = maximum;
    // Replaces the vector's elements, so a row that still points at an old record must be rebuilt
    // or given a new one first.
    cities = std::move(read);
}

LegionUndercitySetInfoItem LegionUndercitySetInfoItem::read(NetPackage& package) {
    LegionUndercitySetInfoItem item;
    item.difficultyId = package.popU32();
    item.undercityId = package.popU32();
    item.name = package.popString();
    return item;
}

LegionUndercitySetInfoRespose::LegionUndercitySetInfoRespose(bool success)
    : RefusableResponse(msg::ReqGetSetLegionUndercityInfoReply, success) {}

void LegionUndercitySetInfoRespose::read(NetPackage& package) {
    if (!readRefusal(package))
        return;
    const uint32_t difficulty = package.popU32();
    const uint32_t dungeon = package.popU32();
    const uint32_t hour = package.popU32();
    const uint32_t minute = package.popU32();
    auto read = readList<uint32_t>(package, LegionUndercitySetInfoItem::read);
    if (package.truncated())
        return;
    // The current settings and the choices change in one go, so the chosen ids are never paired
    // with the choices of another reply.
    currDiffId_ = difficulty;
    undercityId_ = dungeon;
    timeHour_ = hour;
    timeMin_ = minute;
    choices = std::move(read);
}

LegionUndercityRankItem LegionUndercityRankItem::read(NetPackage& package) {
    LegionUndercityRankItem item;
    item.rank = package.popU32();
    item.roleId = package.popU32();
    item.name = package.popString();
    item.profession = package.popU32();
    item.firstValue = package.popU32();
    item.secondValue = package.popU32();
    return item;
}

LegionUndercityRankResponse::LegionUndercityRankResponse(bool success)
    : RefusableResponse(msg::ReqLegionUnderCityRankReply, success) {}

void LegionUndercityRankResponse::read(NetPackage& package) {
    if (!readRefusal(package))
        return;
    // The count is a u32 ahead of the rows; a count of 0 gives an empty list, which still replaces
    // the old ranking.
    auto read = readList<uint32_t>(package, LegionUndercityRankItem::read);
    if (!package.truncated())
        rows = std::move(read);
}

LegoinUnderCitySacrificeRespose::LegoinUnderCitySacrificeRespose()
    : Response(msg::ReqLegionUndercitySacrificeReply) {}

void LegoinUnderCitySacrificeRespose::read(NetPackage& package) {
    // Starts from a fresh Question rather than the stored one, so a body that ends early cannot
    // leave half of a new question behind.
    Question read;
    read.entityId = package.popUnitId();
    read.currNum = package.popU32();
    read.maxNum = package.popU32();
    read.time = package.popU32();
    read.questionId = package.popUnitId();
    read.id = package.popU32();
    read.question = package.popString();
    // The wire sends no count here: exactly kAnswerCount strings follow the question, and changing
    // that constant changes the format that is read.
    for (auto& answer : read.answers)
        answer = package.popString();
    if (!package.truncated())
        question_ = std::move(read);
}

} // namespace quivane
