/*
 * Answers yes-or-no questions about an item from single bits of its flags word, keeping no state
 * of its own. Every test passes its own mask to hasBits(), and ItemShow combines two of them to
 * decide on its repair mark.
 */
#pragma once

// What may be done with an item: the tests of the flags word of an item record or a detail record.

#include <cstdint>

namespace quivane {

// The bits are independent, so several tests can hold at once: flags of 0x24 pass canUse() and
// canSell() but not canMail().
class ItemFlags {
public:
    static constexpr bool canRefiningRepair(uint32_t flags) { return hasBits(flags, 0x2); }
    static constexpr bool canUse(uint32_t flags) { return hasBits(flags, 0x4); }
    static constexpr bool canComposeEquip(uint32_t flags) { return hasBits(flags, 0x8); }
    static constexpr bool canMail(uint32_t flags) { return hasBits(flags, 0x10); }
    static constexpr bool canSell(uint32_t flags) { return hasBits(flags, 0x20); }
    static constexpr bool canComp(uint32_t flags) { return hasBits(flags, 0x40); }
    // The masks are not consecutive: 0x80 is passed over and has no test here.
    static constexpr bool canRepair(uint32_t flags) { return hasBits(flags, 0x100); }
    static constexpr bool canDepose(uint32_t flags) { return hasBits(flags, 0x200); }
    static constexpr bool canAuction(uint32_t flags) { return hasBits(flags, 0x400); }
    static constexpr bool canFashionRenew(uint32_t flags) { return hasBits(flags, 0x800); }
    static constexpr bool canFashionComp(uint32_t flags) { return hasBits(flags, 0x1000); }
    static constexpr bool canModifySex(uint32_t flags) { return hasBits(flags, 0x2000); }
    static constexpr bool canModifyName(uint32_t flags) { return hasBits(flags, 0x4000); }
    static constexpr bool canGold(uint32_t flags) { return hasBits(flags, 0x8000); }
    static constexpr bool canLettering(uint32_t flags) { return hasBits(flags, 0x10000); }
    static constexpr bool canGemChange(uint32_t flags) { return hasBits(flags, 0x20000); }
    static constexpr bool canOpenWakeUp(uint32_t flags) { return hasBits(flags, 0x40000); }
    static constexpr bool canResolveItem(uint32_t flags) { return hasBits(flags, 0x80000); }
    // The one reversed test: a set bit forbids. With flags of 0 this is true while all the others
    // are false.
    static constexpr bool canForward(uint32_t flags) { return !hasBits(flags, 0x100000); }
    static constexpr bool canExchange(uint32_t flags) { return hasBits(flags, 0x200000); }
    static constexpr bool canIntimacy(uint32_t flags) { return hasBits(flags, 0x400000); }

private:
    // True if any bit of the mask is set, so a mask of two bits would pass with just one of them.
    static constexpr bool hasBits(uint32_t flags, uint32_t mask) { return (flags & mask) != 0; }
};

} // namespace quivane
