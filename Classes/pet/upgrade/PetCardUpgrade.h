#pragma once

// The upgrade page of one pet card: up to six other cards are fed to it for experience. The server previews
// what the chosen feed cards would do to the card, and the upgrade spends them. It lives on the collection
// screen's stack, which it keeps open while it lasts.

#include "Classes/pet/select/PetCardTraining.h"

#include <memory>
#include <vector>

namespace quivane {

class PetCardInfoBase;
class PetCardInfoUpgrade;
class PetCardUI;

class PetCardUpgrade final : public PetCardTraining {
public:
    static constexpr char kLayout[] = "zhaohuan/ui_zhaohuan6.gui.xml";
    static constexpr size_t kFeedSlots = 6;
    /// Feed cards of these qualities ask before they are spent.
    static constexpr uint8_t kRareFrom = 3;
    static constexpr uint8_t kRareTo = 14;

    /// Autoreleased; null without its layout. Given a card, it asks for the card's detail again as it closes.
    static PetCardUpgrade* create(PetCardInfoBase* card);

    PetCardUpgrade();
    ~PetCardUpgrade() override;

    bool init() override;
    void onExit() override { PetCardTraining::onExit(); }
    void setClosedEvent() override { PetCardTraining::setClosedEvent(); }

    void setMasterPetCard(PetCardInfoBase* card) override;
    void setSupplementPetCard(const std::vector<PetCardInfoBase*>& cards) override;
    PetCardInfoBase* getMasterPetCard() override { return PetCardTraining::getMasterPetCard(); }
    std::vector<PetCardInfoBase*> getSupplementPetCard() override;
    bool IsWillClose() override { return PetCardTraining::IsWillClose(); }
    void closeUI() override { PetCardTraining::closeUI(); }

    /// What a feed card gives: its experience and the main card's percentage of it, rounded down.
    static uint32_t feedExperience(const PetCardInfoUpgrade& card, uint16_t bonusPercent);

    const std::vector<std::unique_ptr<PetCardInfoUpgrade>>& feedCards() const { return feedCards_; }

private:
    void showCard();
    /// The experience that the feed cards give together.
    uint64_t feedTotal(uint16_t bonusPercent) const;
    void sendPreview(uint32_t exp);
    void touchFeedSlot();
    void upgrade();
    void sendUpgrade();
    void onPreview(NetPackage& package);
    void onUpgraded(NetPackage& package);
    void showLevelUp();

    std::vector<std::unique_ptr<PetCardInfoUpgrade>> feedCards_;
};

} // namespace quivane
