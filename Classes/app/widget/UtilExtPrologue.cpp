// What the offline prologue makes for itself where the game would ask the server.

#include "Classes/app/widget/UtilExt.h"

#include "Classes/battle/Fast.h"
#include "Classes/battle/ShortcutRecords.h"
#include "Classes/unit/CombatRecords.h"
#include "quivanelab/core/Random.h"
#include "quivanelab/core/XMLNode.h"

#include <cstdlib>

namespace quivane {
namespace {

constexpr int kWhole = 10'000; // Rates and chances are in ten-thousandths.
constexpr uint16_t kUnlimitedUses = 0xFFFF;

} // namespace

engine::Ref<SkillFast> UtilExt::xmlCreateFast(const qv::XMLNode* element, bool available, unsigned char type,
                                              unsigned int skillId) {
    const auto number = [&](const char* name) { return element ? element->getAttributeAsInt(name) : 0; };
    const auto byte = [&](const char* name) { return uint8_t(number(name)); };
    const auto word = [&](const char* name) { return uint16_t(number(name)); };
    const SkillShortcutRecord record{
        .available = available,
        .id = skillId,
        .level = byte("lv"),
        .name = element ? element->getAttribute("name") : std::string(),
        .iconId = word("icon"),
        .active = 1,
        .targetType = byte("type"),
        .targetRange = byte("range"),
        .width = byte("w"),
        .height = byte("h"),
        .castTime = word("cet"),
        .castEffect = {word("cee0"), word("cee1")},
        .channelTime = word("clt"),
        .channelEffect = {word("cle0"), word("cle1")},
        .fireEffect = {word("se0"), word("se1")},
        .usesLeft = kUnlimitedUses,
        .mpCost = uint32_t(number("mp")),
        .flightEffect = {word("fe0"), word("fe1")},
        .displayType = byte("ctype"),
    };
    auto shortcut = engine::makeRef<SkillFast>(record, FastKind(type));
    // The element gives the display record's cooldown as it is, in seconds, where the network form carries
    // tenths; the counters start at 0 until the first cast.
    shortcut->display.cooldownTotal = float(word("ct"));
    shortcut->resetCd(0);
    return shortcut;
}

DamagedData UtilExt::createDmg(int minAttack, int maxAttack, int critRate, int defence, int rate, int base) {
    const int64_t attack = minAttack + qv::getRandomI(0, std::abs(maxAttack - minAttack));
    const int64_t amount = attack * rate / kWhole + base - defence;

    DamagedData damage;
    if (amount <= 0) {
        damage.kind = DamagedData::kStatus;
        return damage;
    }
    const bool critical = qv::getRandomI(0, kWhole) <= critRate;
    damage.kind = DamagedData::kHit;
    damage.value = uint32_t(critical ? amount * 3 / 2 : amount);
    damage.extra = critical ? 1 : 0;
    return damage;
}

} // namespace quivane
