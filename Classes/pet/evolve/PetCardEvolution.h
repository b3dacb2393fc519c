#pragma once

// The evolution page of one pet card: the card now and as it will be, the material cards it takes and five
// slots for them, filled through the card picker. The server previews the evolution and performs it; the
// evolved card then opens in its detail with a level-up effect. It lives on the collection screen's stack,
// which it keeps open while it lasts.

#include "Classes/app/screen/Screen.h"
#include "Classes/pet/select/PetCardSelectListener.h"

#include <memory>
#include <string>
#include <vector>

namespace quivane {

class PetCardEvoConfirmResponse;
class PetCardInfoBase;
class PetCardUI;
class PetEvolveInfo;

class PetCardEvolution final : public Screen, public PetCardSelectListener {
public:
    static constexpr char kLayout[] = "zhaohuan/ui_zhaohuan5.gui.xml";
    static constexpr size_t kMaterialSlots = 5;
    /// A preview state that refuses the material slots.
    static constexpr uint8_t kMaterialsRefused = 2;

    /// Autoreleased; null without its layout. Given a card, it asks for the card's detail again as it closes,
    /// unless the card evolved. The card is copied.
    static PetCardEvolution* create(PetCardInfoBase* card);

    PetCardEvolution();
    ~PetCardEvolution() override;

    bool init() override;
    void setClosedEvent() override;

    void setMasterPetCard(PetCardInfoBase* card) override;
    void setSupplementPetCard(const std::vector<PetCardInfoBase*>& cards) override;
    PetCardInfoBase* getMasterPetCard() override { return masterCard_.get(); }
    std::vector<PetCardInfoBase*> getSupplementPetCard() override;
    bool IsWillClose() override { return !isVisible(); }
    void closeUI() override { setClosedEvent(); }
    std::optional<PetCardMaterialNeed> materialNeed() const override;

    /// Side 0 is the card now, any other the card after evolving.
    void updateCardUI(const PetEvolveInfo& info, unsigned char side);

    const Layout& layout() const { return layout_; }
    const std::vector<std::unique_ptr<PetCardInfoBase>>& supplementCards() const { return supplementCards_; }
    uint8_t previewState() const { return previewState_; }

private:
    void showPlus(const std::string& slot);
    void askDetail(uint8_t mode);
    void touchMaterialSlot();
    void evolve();
    void onPreview(NetPackage& package);
    void onEvolved(NetPackage& package);
    void showEvolved();

    engine::Ref<PetCardUI> collection_;
    uint8_t materialColour_ = 0;
    uint16_t materialCount_ = 0;
    std::string materialName_;
    bool openedWithCard_ = false;
    std::unique_ptr<PetCardInfoBase> masterCard_;
    uint8_t previewState_ = 0;
    std::vector<std::unique_ptr<PetCardInfoBase>> supplementCards_;
    engine::Ref<PetCardEvoConfirmResponse> confirmReply_;
};

} // namespace quivane
