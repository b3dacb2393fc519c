#pragma once

// The card flip after a cleared dungeon. Twelve cards lie face down; anyone of the run may turn them, and
// every turn comes back as a card reply. The local player's turns follow the server's prices: free, gold or
// diamonds, by turn number. During the first phase only the first three turns are open; then the free-flip
// effect plays, and the rest is open until the screen closes by itself. Closing it on a dungeon map offers
// to leave the dungeon.

#include "Classes/app/UserData.h"
#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/instance/dungeon/reward/UnderCityRewardResponse.h"

#include <array>

namespace quivane {

class UnderCityCard;

class UnderCityReward : public Screen,
                        public UserUpdateListener,
                        public OpenInstance<UnderCityReward, Opens::OnCall> {
public:
    static constexpr const char* kLayout = "fuben/ui_fb_fanpai.gui.xml";
    static constexpr int kCardCount = 12;
    /// The turns that the first phase allows.
    static constexpr uint8_t kFirstPhaseSlots = 3;
    /// A slot number held in eight signed bits: -1 stands for none, and any other is read back unsigned.
    static constexpr int8_t kNoPendingSlot = -1;

    /// The open screen, or null.
    static UnderCityReward* instance() { return openInstance(); }

    /// Null when the layout is missing. The caller opens it, then calls `initUI`.
    static UnderCityReward* node(engine::Ref<UnderCityRewardResponse> record);
    bool init(engine::Ref<UnderCityRewardResponse> record);
    ~UnderCityReward() override;

    /// Starts the phases and the countdown.
    void initUI();

    /// Offers to stay while a free turn is left.
    void setClosedEvent() override;
    /// The screen that the reward takes the place of.
    bool checkController(MenuController* screen) override;

    /// Whether card number `card` (1 to 12) still lies face down.
    bool isCardUsed(uint8_t card) const;
    /// Whether any card lies face down.
    bool haveCard() const;
    /// Shows the limit's warning, and answers true, once the local player has turned the most cards allowed.
    bool doOverLimited();
    /// Asks to turn a card, unless the gold runs short.
    void doCard(uint8_t card, bool skipPriceCheck);
    void updateFree();
    /// Starts the second phase once the first is over.
    void updateTime();
    /// The twelve cards, face down.
    void createUI();
    void showCloseUITime() {}

    void updateMoney(int32_t money) override;
    void updateDiamond(int32_t diamond) override;

    uint8_t nextSlot() const { return nextSlot_; }
    int32_t ownTurns() const { return ownTurns_; }
    bool inSecondPhase() const { return secondPhase_; }
    UnderCityCard* card(int index) const { return cards_[index]; }

private:
    void update(float seconds) override;
    void onCardTapped(uint8_t card);
    void onCard(NetPackage& package);
    const UnderCityRewardResponse::Price* priceOf(uint8_t slot) const;
    void offerToLeave() const;

    engine::Ref<UnderCityRewardResponse> record_;
    int32_t ownTurns_ = 0;
    float closeTime_ = 60;
    float elapsed_ = 0;
    bool secondPhase_ = false;
    bool started_ = false;
    uint8_t nextSlot_ = 0;
    /// The diamond slot that a turn jumps to when the gold ran short; -1 for none.
    int8_t pendingSlot_ = kNoPendingSlot;
    std::array<UnderCityCard*, kCardCount> cards_{};
};

} // namespace quivane
