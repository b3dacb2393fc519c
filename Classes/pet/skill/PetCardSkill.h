#pragma once

// The skill page of one pet card: its four skills and a fifth, the candidate, which the player may have the
// server draw anew and may have the card learn in place of the fourth. It lives on the collection screen's
// stack, which it keeps open while it lasts.

#include "Classes/app/screen/Screen.h"
#include "Classes/pet/select/PetCardSelectListener.h"

#include <memory>
#include <vector>

namespace qv_uiedit {
class UELabel;
}

namespace quivane {

class PetCardInfoBase;
class PetCardSkillInfo;
class PetCardSkillResponse;
class PetCardUI;

class PetCardSkill final : public Screen, public PetCardSelectListener {
public:
    static constexpr char kLayout[] = "zhaohuan/ui_zhaohuan7.gui.xml";
    static constexpr size_t kSlots = 5;

    /// Autoreleased; null without its layout. With a card it asks for the card's skills at once.
    static PetCardSkill* create(PetCardInfoBase* card);

    PetCardSkill();
    ~PetCardSkill() override;

    bool init() override;
    void setClosedEvent() override;

    void setMasterPetCard(PetCardInfoBase* card) override;
    void setSupplementPetCard(const std::vector<PetCardInfoBase*>&) override {}
    PetCardInfoBase* getMasterPetCard() override { return nullptr; }
    std::vector<PetCardInfoBase*> getSupplementPetCard() override { return {}; }
    bool IsWillClose() override { return !isVisible(); }
    void closeUI() override { setClosedEvent(); }

    /// Opens the detail of the skill in that slot, when it holds one.
    void createSkillDetail(PetCardSkillInfo* slot);
    /// The icon of a slot, and its plus mark. Nothing for no slot.
    void createIcon(engine::Node* holder, PetCardSkillInfo* slot);
    /// The level text of a slot, in white before it is learned, green while it can rise and yellow at its
    /// cap. Nothing for no slot.
    void createLv(qv_uiedit::UELabel* label, PetCardSkillInfo* slot);
    void updateUI();

    const Layout& layout() const { return layout_; }
    const PetCardInfoBase* mainCard() const { return mainCard_.get(); }
    /// Null before the first skill reply.
    const PetCardSkillResponse* skills() const { return skills_.get(); }

private:
    void askDetail();
    void touchSkill(int index);
    void askRefresh();
    void learn();
    void refresh(uint64_t cardId);
    void onSkills(NetPackage& package);
    void onRefreshText(NetPackage& package);
    void onRefreshed(NetPackage& package);
    void onLearned(NetPackage& package);
    /// A reply about another card than the one shown, which the page held when it asked, changes nothing.
    bool aboutShownCard(uint64_t cardId) const;
    void showSlot(size_t index);
    void showRefreshCost(uint32_t cost);

    engine::Ref<PetCardUI> collection_;
    std::unique_ptr<PetCardInfoBase> mainCard_;
    std::unique_ptr<PetCardSkillResponse> skills_;
};

} // namespace quivane
