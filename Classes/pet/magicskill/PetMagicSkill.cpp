/*
 * Asks for one card's magic skills when it opens and draws them in its rows when the reply comes.
 * The request goes out during init; the reply handler keeps a readable list, from which the rows
 * are drawn, and each icon's tag then carries the skill id that a touch opens. The card detail
 * behind this screen is held weakly and made visible again by the destructor.
 */
#include "Classes/pet/magicskill/PetMagicSkill.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/petcard.h"
#include "Classes/pet/PetMagicMessages.h"
#include "Classes/pet/detail/PetCardDetail.h"
#include "Classes/pet/magicskill/PetMagicSkillDetail.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIResourcesManage.h"

namespace quivane {

PetMagicSkill* PetMagicSkill::create(uint64_t cardId, PetCardDetail* detail) {
    return engine::create<PetMagicSkill>(cardId, detail);
}

// Holds the detail through a weak handle, as it may be destroyed while this screen is open. With
// no detail the handle stays empty and the destructor does nothing.
PetMagicSkill::PetMagicSkill(uint64_t cardId, PetCardDetail* detail) : cardId_(cardId) {
    if (detail)
        detail_ = detail->watch();
    replies_.on(msg::PetMagicSkillsReply, {this, &PetMagicSkill::onSkills});
}

// Done here and not in setClosedEvent, so that the detail comes back whichever way this screen
// ends.
PetMagicSkill::~PetMagicSkill() {
    if (const auto detail = detail_.lock())
        detail->setVisible(true);
}

bool PetMagicSkill::init() {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    for (const std::string& name : numbered("c", 1, kRows)) {
        // Until a skill is shown there, its row ignores touches.
        if (Layout::Component* icon = layout_.get(name))
            icon->setTag(kNoSkill);
        layout_.onTap(name, {this, &PetMagicSkill::openSkill});
    }
    SendHandler::sendMessage(PetMagicSkillInfoRequest(cardId_));
    return true;
}

// Row 1 shows skills[0]. With two skills, rows 3 and 4 are hidden and their icons tagged kNoSkill;
// skills beyond the fourth have no row.
void PetMagicSkill::showSkillList() {
    if (!skillReply_)
        return;
    const PetMagicSkillInfoResponse& list = *skillReply_;
    for (int row = 1; row <= kRows; ++row) {
        const std::string iconName = numbered("c", row);
        Layout::Component* icon = layout_.get(iconName);
        if (size_t(row) > list.skills.size()) {
            layout_.hide(numbered("k", row));
            if (icon)
                icon->setTag(kNoSkill);
            continue;
        }
        const PetMagicSkillInfo& skill = list.skills[size_t(row - 1)];
        // A row that an earlier, shorter list hid shows again for its skill, and one that loses its skill
        // above ignores touches again: otherwise a second list would hide a skill or open a stale one.
        layout_.show(numbered("k", row));
        const char* folder = skill.level != 0 ? "skillicon/{0%d}.png" : "skillicongray/{0%d}.png";
        // The picture of an earlier list goes first, or the new one would be added on top of it.
        layout_.empty(iconName);
        layout_.fillCentered(iconName, upright(ui::UIResourcesManage::create(
                                           qv::stringFormat(folder, int(skill.iconId)), false)));
        if (icon)
            icon->setTag(int(skill.skillId));

        const std::string textName = numbered("e", row);
        auto* description = TextShow::node(int(layout_.sizeOf(textName).width), 0, qv::COLOR_BLACK);
        description->addText(list.texts[size_t(row - 1)], qv::TextAnchor::Left);
        layout_.fill(textName, description);
    }
}

// A refusal closes the screen, since there is nothing to show. An unreadable list is dropped and
// the rows stay as they are.
void PetMagicSkill::onSkills(NetPackage& package) {
    if (!package.succeeded()) {
        showRefusal(package);
        setClosedEvent();
        return closeNetWait();
    }
    auto reply = std::make_unique<PetMagicSkillInfoResponse>();
    reply->read(package);
    if (!package.truncated()) {
        skillReply_ = std::move(reply);
        showSkillList();
    }
    closeNetWait();
}

void PetMagicSkill::openSkill(Layout::Component& icon) {
    if (icon.getTag() == kNoSkill)
        return;
    openScreen(PetMagicSkillDetail::create(cardId_, uint32_t(icon.getTag())));
}

} // namespace quivane
