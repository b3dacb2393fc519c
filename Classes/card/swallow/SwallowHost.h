#pragma once

// What the swallow panel and its two dialogs need of the divination screen, which holds them and handles the
// replies to their requests: the card last tapped, the amount of an automatic upgrade, the pack, and the
// references to them that it drops when they go. The screen installs itself while it lives; without it the
// panel and the dialogs send nothing that needs its card, and touch nothing when they close.

#include <cstdint>
#include <vector>

namespace quivane {

class CCardAtt;
class CQuickenUpgradeUI;
class CSwallowUI;

class SwallowHost {
public:
    /// The screen's modes while the panel is open, and once swallowing is over.
    static constexpr int kSwallowing = 103;
    static constexpr int kIdle = 105;

    /// The installed screen, or null.
    static SwallowHost* divine() { return installed; }

    /// The card that the player tapped last.
    virtual CCardAtt getClickCard() const = 0;
    /// The card whose automatic upgrade the countdown and the speed-up dialog follow.
    virtual uint64_t getFollowedCard() const = 0;
    /// What an automatic upgrade is to cost, as the player last entered it.
    virtual int getAutoMoney() const = 0;
    virtual void setAutoMoney(int amount) = 0;
    /// The pack slots that the role has opened.
    virtual int GetPackSize() const = 0;
    /// The pack's cards, in its order.
    virtual std::vector<CCardAtt> getPackCardInfo() const = 0;
    virtual int getCurstate() const = 0;
    virtual void setCurstate(int mode) = 0;
    /// Turns the pack's swallow mode on or off.
    virtual void setSwallowState(bool on) = 0;
    /// The panel and the speed-up dialog that the screen holds now, or null. One that went to make room
    /// for a newer one leaves the screen to it.
    virtual CSwallowUI* getSwllow() const = 0;
    virtual CQuickenUpgradeUI* getQuickUpgrade() const = 0;
    virtual void setMessageBoxNULL() = 0;
    virtual void setSwallowUINULL() = 0;
    virtual void setQuickUpgradeNULL() = 0;
    /// The player confirmed the speed-up: the screen closes the dialog and asks for it.
    virtual void quickenConfirmed() = 0;

protected:
    SwallowHost() = default;
    ~SwallowHost() = default;
    /// The screen calls these when it is made and when it goes.
    static void install(SwallowHost* host) { installed = host; }
    static void uninstall(const SwallowHost* host) {
        if (installed == host)
            installed = nullptr;
    }

private:
    static inline SwallowHost* installed = nullptr;
};

} // namespace quivane
