/*
 * Turns the two enhancement replies into the state that the screens draw, and prices a choice of
 * attributes. onReceived picks the reader by message type: a detail replaces the costs and the
 * attributes, while a result replaces the last gains and is then merged into the attributes by
 * slot. Both readers pop everything into locals and store it only when the package was long
 * enough, so the screens don't see half a record.
 */
#include "Classes/soul/stone/SoulStoneEnhanceData.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/soulstone.h"

#include <algorithm>

namespace quivane {

// The pops follow the order of the fields in the message. Each moves the cursor, so moving one
// line would misread all the fields after it.
SSoulStoneEnhanceAttr SSoulStoneEnhanceAttr::read(NetPackage& package) {
    SSoulStoneEnhanceAttr attr;
    attr.slot = package.popU16();
    attr.name = package.popString();
    attr.nameColor = package.popU32();
    attr.valueText = package.popString();
    attr.valueQuality = package.popU32();
    attr.progress = package.popU32();
    attr.ratioText = package.popString();
    attr.progressText = package.popString();
    attr.state = package.popU8();
    return attr;
}

// A result carries no value or ratio text, so those two keep what the last detail gave until a new
// detail is read.
void SSoulStoneEnhanceAttr::updateFromEnhanceResult(const SSoulStoneEnhanceResult& result) {
    progress = result.progress;
    progressText = result.progressText;
    state = result.state;
}

SSoulStoneEnhanceResult SSoulStoneEnhanceResult::read(NetPackage& package) {
    SSoulStoneEnhanceResult result;
    result.slot = package.popU16();
    result.progress = package.popU32();
    result.progressText = package.popString();
    result.gainText = package.popString();
    result.state = package.popU8();
    return result;
}

void SoulStoneEnhanceDataWrap::onReceived(const NetPackage& package) {
    const MessageType type = package.getType();
    if (type != msg::ReqSoulStoneEnhanceDetailReply && type != msg::ReqSoulStoneEnhanceReply)
        return;
    // A refusal empties what the reply would have given; a whole record replaces it, and one cut short
    // leaves it as it was.
    if (package.getResult() != 0) {
        if (type == msg::ReqSoulStoneEnhanceDetailReply)
            clearDetail();
        else
            clearEnhanceResult();
        return;
    }
    auto body = NetPackage::packWithPackage(package, NetPackage::CopyMode::SameCursor);
    if (type == msg::ReqSoulStoneEnhanceDetailReply)
        readDetail(*body);
    else
        readResult(*body);
}

void SoulStoneEnhanceDataWrap::readDetail(NetPackage& package) {
    const uint32_t soulExp = package.popU32();
    const uint32_t expCost = package.popU32();
    const uint32_t diamondCost = package.popU32();
    const bool canEnhance = package.popU8() != 0;
    // The reason is in the message only when enhancement is barred; popping it otherwise would eat
    // into the attribute list.
    std::string reason = canEnhance ? std::string() : package.popString();
    auto attrs = readList<uint16_t>(package, SSoulStoneEnhanceAttr::read);
    if (package.truncated())
        return;
    soulExp_ = soulExp;
    enhanceExpCost_ = expCost;
    enhanceDmdCost_ = diamondCost;
    canEnhance_ = canEnhance;
    if (!canEnhance)
        cannotEnhanceMsg_ = std::move(reason);
    attrs_ = std::move(attrs);
}

void SoulStoneEnhanceDataWrap::readResult(NetPackage& package) {
    const uint32_t soulExp = package.popU32();
    auto results = readList<uint16_t>(package, SSoulStoneEnhanceResult::read);
    if (package.truncated())
        return;
    soulExp_ = soulExp;
    enhanceResult_ = std::move(results);
    // Must follow the assignment above, as it reads the results from enhanceResult_.
    updateEnhanceResultToAttrs();
}

void SoulStoneEnhanceDataWrap::clearDetail() {
    soulExp_ = 0;
    enhanceExpCost_ = 0;
    enhanceDmdCost_ = 0;
    attrs_.clear();
}

void SoulStoneEnhanceDataWrap::updateEnhanceResultToAttrs() {
    for (const SSoulStoneEnhanceResult& result : enhanceResult_) {
        // Matched by slot, not by position: a result may cover only some attributes. One whose
        // slot is not among them is skipped.
        auto attr = std::ranges::find_if(attrs_, FunctorFindStoneAttr{result.slot});
        if (attr != attrs_.end())
            attr->updateFromEnhanceResult(result);
    }
}

// Adds the flat cost once per chosen attribute. With a cost of 50, all three flags set and states
// 2, 1 and 0, only the first counts and the need is 50; getNeedDiamond would count the first two.
// Flags beyond the attributes are ignored, and attributes beyond the flags count as not chosen.
uint32_t SoulStoneEnhanceDataWrap::getNeedSoulExp(const std::vector<bool>& flags) const {
    uint32_t need = 0;
    for (size_t index = 0; index < attrs_.size() && index < flags.size(); ++index)
        if (flags[index] && FunctorCanNormalEnhance{}(attrs_[index]))
            need += enhanceExpCost_;
    return need;
}

uint32_t SoulStoneEnhanceDataWrap::getNeedDiamond(const std::vector<bool>& flags) const {
    uint32_t need = 0;
    for (size_t index = 0; index < attrs_.size() && index < flags.size(); ++index)
        if (flags[index] && FunctorCanEnhance{}(attrs_[index]))
            need += enhanceDmdCost_;
    return need;
}

} // namespace quivane
