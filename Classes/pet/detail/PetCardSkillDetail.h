#pragma once

// One skill of one pet card: its icon, name, kind, description and level, and either what learning it costs
// or the server's note on why it cannot be learned, with a button that learns it. Each learning refreshes the
// pop-up, the card's entry in the collection and the card skill screen beneath.

#include "Classes/app/screen/Screen.h"
#include "quivanelab/uiedit/widget/Action.h"

#include <memory>

namespace quivane {

class PetCardSkillDetailResponse;

class PetCardSkillDetail final : public Screen, public ui::ActionListener {
public:
    static constexpr char kLayout[] = "zhaohuan/ui_zhaohuan2.gui.xml";
    static constexpr int kViewTag = 100;

    /// Asks for the skill's detail. Null when the layout is missing.
    static PetCardSkillDetail* create(uint64_t cardId, uint32_t skillId);

    PetCardSkillDetail(uint64_t cardId, uint32_t skillId);
    ~PetCardSkillDetail() override;
    bool init() override;
    void setClosedEvent() override { setClosed(); }
    /// The pop-up opens no box of its own: an action changes nothing.
    void itemAction(ui::UIComponent*, ui::ActionEvent*) override {}

    /// Draws the last detail.
    void updateUI();
    /// Puts skill icon `iconId` in the middle of `node`, in place of the one that an earlier drawing put
    /// there.
    void createIcon(engine::Node* node, uint16_t iconId);

    const PetCardSkillDetailResponse* detail() const { return skillReply_.get(); }

private:
    void learn();
    void onDetail(NetPackage& package);
    void onLearned(NetPackage& package);

    std::unique_ptr<PetCardSkillDetailResponse> skillReply_;
    uint64_t cardId_;
    uint32_t skillId_;
};

} // namespace quivane
