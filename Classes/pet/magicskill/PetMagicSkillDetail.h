#pragma once

// One magic skill of one pet card: its icon, name, kind, level, description and a second text, as the server
// tells them. Opened from the card's magic skills and from the magic array; it asks for the detail itself.

#include "Classes/app/screen/Screen.h"

#include <memory>

namespace quivane {

class PetMagicSkillDetailResponse;

class PetMagicSkillDetail final : public Screen {
public:
    static constexpr char kLayout[] = "zhaohuan/ui_zhaohuan2.gui.xml";

    /// Asks for the skill's detail. Null when the layout is missing.
    static PetMagicSkillDetail* create(uint64_t cardId, uint32_t skillId);

    PetMagicSkillDetail(uint64_t cardId, uint32_t skillId);
    ~PetMagicSkillDetail() override;
    bool init() override;
    void setClosedEvent() override { setClosed(); }

    /// Fills the pop-up from the last detail.
    void showDetial();
    /// Puts skill icon `iconId` in the middle of `node`, in place of the one that an earlier detail put
    /// there.
    void createIcon(engine::Node* node, uint16_t iconId);

    /// Null until the first detail has come.
    const PetMagicSkillDetailResponse* detail() const { return skillReply_.get(); }

private:
    void onDetail(NetPackage& package);

    std::unique_ptr<PetMagicSkillDetailResponse> skillReply_;
    uint64_t cardId_;
    uint32_t skillId_;
};

} // namespace quivane
