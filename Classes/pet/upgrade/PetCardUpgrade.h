#pragma once

// The upgrade page of one pet card: up to six other cards are fed to it for experience. The server previews
// what the chosen feed cards would do to the card, and the upgrade spends them. It lives on the collection
// screen's stack, which it keeps open while it lasts.

#include "Classes/pet/select/PetCardTraining.h"
#include "quivanelab/uiedit/widget/Action.h"

#include <memory>
#include <vector>

namespace quivane {

class PetCardInfoBase;
class PetCardInfoUpgrade;
class PetCardUI;

class PetCardUpgrade final : public PetCardTraining, public ui::ActionListener {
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
    /// The OK of the box that a rare feed card opens ("upgrade") spends the feed cards.
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;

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
    /// The experience that the feed cards give together, in 32 bits as the preview sends it.
    uint32_t feedTotal(uint16_t bonusPercent) const;
    void sendPreview(uint32_t exp);
    void touchFeedSlot();
    void upgrade();
    void sendUpgrade();
    void onPreview(NetPackage& package);
    void onUpgraded(NetPackage& package);
    void showLevelUp();

    std::vector<std::unique_ptr<PetCardInfoUpgrade>> feedCards_;
    /// The main card that the open rare feed box asks about; 0 while none is open.
    uint64_t confirmingCard_ = 0;
};

} // namespace quivane
