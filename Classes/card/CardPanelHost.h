#pragma once

// What the card pack, the equipped panel and the card info box need of the screen that holds them: its mode,
// whether cards are in flight, the card last tapped, and the auto-upgrade badge it draws on a cell. The
// divination screen installs itself while it lives; without it the panels act as on an idle screen with
// nothing in flight.

#include <cstdint>

namespace quivane {

class CCardAtt;
class CCardpack;
class CSwallowUI;

class CardPanelHost {
public:
    /// The modes of the divination screen.
    enum Mode : int {
        kEquipping = 100,
        kTakingOff = 101,
        kSelling = 102,
        kSwallowing = 103,
        kAutoUpgrading = 104,
        kIdle = 105,
    };
    /// Where the last opened card came from.
    enum Origin : char { kNoCard = 0, kFromPack = 1, kFromEquipped = 2 };

    /// The installed screen, or null.
    static CardPanelHost* divine() { return installed; }

    virtual int getCurstate() const = 0;
    virtual void setCurstate(int mode) = 0;
    /// Card flights under way.
    virtual int getActionCount() const = 0;
    virtual void setClickCard(CCardAtt& card) = 0;
    virtual void setIsPackOrEqu(char origin) = 0;
    /// Draws or removes the auto-upgrade badge on the card's cell.
    virtual void showAutoSwallowIcon(CCardAtt card) = 0;
    /// The info box has closed.
    virtual void setMessageBoxNULL() = 0;
    /// The pack grid, once the layout is built.
    virtual CCardpack* getCardPack() const = 0;
    /// The open swallow panel, or null.
    virtual CSwallowUI* getSwllow() const = 0;

protected:
    CardPanelHost() = default;
    ~CardPanelHost() = default;
    /// The screen calls these when it is made and when it goes.
    static void install(CardPanelHost* host) { installed = host; }
    static void uninstall(const CardPanelHost* host) {
        if (installed == host)
            installed = nullptr;
    }

private:
    static inline CardPanelHost* installed = nullptr;
};

/// The host's mode, idle without one.
inline int divineMode() {
    const CardPanelHost* host = CardPanelHost::divine();
    return host ? host->getCurstate() : CardPanelHost::kIdle;
}

/// Whether cards are flying into the pack.
inline bool cardsInFlight() {
    const CardPanelHost* host = CardPanelHost::divine();
    return host && host->getActionCount() != 0;
}

} // namespace quivane
