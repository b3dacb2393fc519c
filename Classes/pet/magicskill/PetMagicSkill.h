#pragma once

// The magic skills of one pet card as they work in the magic array: up to four rows, each with the skill's
// icon, coloured while the skill is active for the card and grey while it is not, and its description. A
// touch on an icon opens that skill's detail. The card's detail pop-up, which opens this screen and hides
// itself, shows again when the screen goes, unless it has gone first.

#include "Classes/app/screen/Screen.h"

#include <memory>

namespace quivane {

class PetCardDetail;
class PetMagicSkillInfoResponse;

class PetMagicSkill final : public Screen {
public:
    static constexpr char kLayout[] = "zhaohuan/ui_zhaohuan11.gui.xml";
    static constexpr int kRows = 4;
    /// The tag of an icon canvas whose row holds no skill.
    static constexpr int kNoSkill = -1;

    /// Asks for the card's magic skills. `detail` may be null. Null when the layout is missing.
    static PetMagicSkill* create(uint64_t cardId, PetCardDetail* detail);

    PetMagicSkill(uint64_t cardId, PetCardDetail* detail);
    ~PetMagicSkill() override;
    bool init() override;
    void setClosedEvent() override { setClosed(); }

    /// Draws the rows from the last list.
    void showSkillList();

    /// Null until the first list has come.
    const PetMagicSkillInfoResponse* skills() const { return skillReply_.get(); }

private:
    void onSkills(NetPackage& package);
    void openSkill(Layout::Component& icon);

    std::unique_ptr<PetMagicSkillInfoResponse> skillReply_;
    uint64_t cardId_;
    std::weak_ptr<PetCardDetail> detail_;
};

} // namespace quivane
