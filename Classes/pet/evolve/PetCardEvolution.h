#pragma once

// The evolution page of one pet card: the card now and as it will be, the material cards it takes and five
// slots for them, filled through the card picker. The server previews the evolution and performs it; the
// evolved card then opens in its detail with a level-up effect. It lives on the collection screen's stack,
// which it keeps open while it lasts.

#include "Classes/pet/select/PetCardTraining.h"
#include "quivanelab/uiedit/widget/Action.h"

#include <memory>
#include <string>
#include <vector>

namespace quivane {

class PetCardEvoConfirmResponse;
class PetCardInfoBase;
class PetCardUI;
class PetEvolveInfo;

class PetCardEvolution final : public PetCardTraining, public ui::ActionListener {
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
    void setClosedEvent() override { PetCardTraining::setClosedEvent(); }
    /// The page listens for actions, and none of them asks anything of it.
    void itemAction(ui::UIComponent*, ui::ActionEvent*) override {}

    void setMasterPetCard(PetCardInfoBase* card) override;
    void setSupplementPetCard(const std::vector<PetCardInfoBase*>& cards) override;
    PetCardInfoBase* getMasterPetCard() override { return PetCardTraining::getMasterPetCard(); }
    std::vector<PetCardInfoBase*> getSupplementPetCard() override;
    bool IsWillClose() override { return PetCardTraining::IsWillClose(); }
    void closeUI() override { PetCardTraining::closeUI(); }

    /// Side 0 is the card now, any other the card after evolving. Nothing for no card.
    void updateCardUI(PetEvolveInfo* info, unsigned char side);

    const std::vector<std::unique_ptr<PetCardInfoBase>>& supplementCards() const { return supplementCards_; }
    uint8_t previewState() const { return previewState_; }
    /// The material of the last preview, which the card picker labels its list with.
    uint8_t materialColour() const { return materialColour_; }
    const std::string& materialName() const { return materialName_; }

private:
    void touchMaterialSlot();
    void evolve();
    void onPreview(NetPackage& package);
    void onEvolved(NetPackage& package);
    void showEvolved();

    uint8_t materialColour_ = 0;
    uint16_t materialCount_ = 0;
    std::string materialName_;
    uint8_t previewState_ = 0;
    std::vector<std::unique_ptr<PetCardInfoBase>> supplementCards_;
    engine::Ref<PetCardEvoConfirmResponse> confirmReply_;
};

} // namespace quivane
