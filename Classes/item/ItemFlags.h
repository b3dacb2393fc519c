#pragma once

// What may be done with an item: the tests of the flags word of an item record or a detail record.

#include <cstdint>

namespace quivane {

class ItemFlags {
public:
    static constexpr bool canRefiningRepair(uint32_t flags) { return hasBit(flags, 1); }
    static constexpr bool canUse(uint32_t flags) { return hasBit(flags, 2); }
    static constexpr bool canComposeEquip(uint32_t flags) { return hasBit(flags, 3); }
    static constexpr bool canMail(uint32_t flags) { return hasBit(flags, 4); }
    static constexpr bool canSell(uint32_t flags) { return hasBit(flags, 5); }
    static constexpr bool canComp(uint32_t flags) { return hasBit(flags, 6); }
    static constexpr bool canRepair(uint32_t flags) { return hasBit(flags, 8); }
    static constexpr bool canDepose(uint32_t flags) { return hasBit(flags, 9); }
    static constexpr bool canAuction(uint32_t flags) { return hasBit(flags, 10); }
    static constexpr bool canFashionRenew(uint32_t flags) { return hasBit(flags, 11); }
    static constexpr bool canFashionComp(uint32_t flags) { return hasBit(flags, 12); }
    static constexpr bool canModifySex(uint32_t flags) { return hasBit(flags, 13); }
    static constexpr bool canModifyName(uint32_t flags) { return hasBit(flags, 14); }
    static constexpr bool canGold(uint32_t flags) { return hasBit(flags, 15); }
    static constexpr bool canLettering(uint32_t flags) { return hasBit(flags, 16); }
    static constexpr bool canGemChange(uint32_t flags) { return hasBit(flags, 17); }
    static constexpr bool canOpenWakeUp(uint32_t flags) { return hasBit(flags, 18); }
    static constexpr bool canResolveItem(uint32_t flags) { return hasBit(flags, 19); }
    static constexpr bool canForward(uint32_t flags) { return !hasBit(flags, 20); }
    static constexpr bool canExchange(uint32_t flags) { return hasBit(flags, 21); }
    static constexpr bool canIntimacy(uint32_t flags) { return hasBit(flags, 22); }

private:
    static constexpr bool hasBit(uint32_t flags, int bit) { return (flags >> bit & 1) != 0; }
};

} // namespace quivane
