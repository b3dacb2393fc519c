#pragma once

// The player's VIP standing. It is kept for as long as the program runs, whether or not the VIP screen,
// which derives from this class, is open.

#include <cstdint>

namespace quivane {

class NetPackage;

class VipState {
public:
    /// Asks for the level data and then for the gift bags.
    static void requestVIPLevelContent();
    /// Takes the figures of a level reply, all but the highest level, or shows its refusal.
    static void updateVipInfo(NetPackage& package);
    /// Takes the four figures that the server pushes after a recharge. False when the body is cut short.
    static bool readVipChange(NetPackage& package);

    /// 0 for none.
    static int getCurVIPLevel() { return curVIPLevel; }
    static void setCurVIPLevel(uint8_t level) { curVIPLevel = level; }
    static int getMaxVIPLevel() { return static_cast<int>(maxVIPLevel); }
    static void setMaxVIPLevel(uint32_t level) { maxVIPLevel = level; }
    /// The diamonds that count so far.
    static uint32_t getCurVIPDiamonds() { return curDiamonds; }
    static void setCurVIPDiamonds(uint32_t diamonds) { curDiamonds = diamonds; }
    /// The total at which the next level is reached.
    static uint32_t getNextVIPDiamods() { return nextDiamonds; }
    static void setNextVIPDiamods(uint32_t diamonds) { nextDiamonds = diamonds; }

    /// The level that the screen browses, less one.
    static inline uint8_t m_bVipIndex = 0;
    /// 1 from the start, and set to 1 again by each close button of the VIP pages.
    static inline uint8_t isMainSceneClose = 1;

private:
    static inline uint8_t curVIPLevel = 0;
    static inline uint32_t maxVIPLevel = 0;
    static inline uint32_t curDiamonds = 0;
    static inline uint32_t nextDiamonds = 0;
};

} // namespace quivane
