/*
 * Shows one skill of one card from a detail that it asks for itself. The constructor listens for
 * the reply, init sends the request under the net wait, and a readable reply is stored and then
 * drawn; until then the pop-up shows its bare layout.
 */
#include "Classes/pet/magicskill/PetMagicSkillDetail.h"

#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/petcard.h"
#include "Classes/pet/PetMagicMessages.h"
#include "Classes/pet/PetSkillIcon.h"
#include "engine/base/Create.h"

namespace quivane {
namespace {

constexpr TextId kPassive{TextFile::UtilExt, 104};
constexpr TextId kActive{TextFile::UtilExt, 261};
constexpr uint32_t kTextColor = 0xFFFFFF;

} // namespace

PetMagicSkillDetail* PetMagicSkillDetail::create(uint64_t cardId, uint32_t skillId) {
    return engine::create<PetMagicSkillDetail>(cardId, skillId);
}

PetMagicSkillDetail::PetMagicSkillDetail(uint64_t cardId, uint32_t skillId)
    : cardId_(cardId), skillId_(skillId) {
    replies_.on(msg::PetMagicSkillDetailReply, {this, &PetMagicSkillDetail::onDetail});
}

PetMagicSkillDetail::~PetMagicSkillDetail() = default;

bool PetMagicSkillDetail::init() {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    showNetWait();
    SendHandler::sendMessage(PetMagicSkillDetailRequest(cardId_, skillId_));
    layout_.hide("nk3");
    return true;
}

// Can be called again for a newer detail, as each part replaces what it showed before; without a
// detail it does nothing.
void PetMagicSkillDetail::showDetial() {
    if (!skillReply_)
        return;
    const PetMagicSkillDetailResponse& skill = *skillReply_;
    createIcon(layout_.get("jineng"), skill.iconId);
    layout_.setText("tx1", skill.name);
    // State 0 shows the passive text, any other state the active one.
    layout_.setText("tx2", skill.state == 0 ? kPassive : kActive);
    layout_.setNumber("tx4", skill.number);
    // Both long texts are drawn as views as wide as their component, in plain text with one
    // colour.
    const auto showText = [this](const char* name, const std::string& plainText) {
        auto* view = TextShow::node(int(layout_.sizeOf(name).width), 0, qv::COLOR_BLACK);
        view->setText(plainText, kTextColor, qv::TextAnchor::Left);
        // In place of an earlier detail's view, which would else lie under the new text.
        layout_.fill(name, view);
    };
    showText("ms1", skill.description);
    showText("nk4", skill.secondText);
}

void PetMagicSkillDetail::createIcon(engine::Node* node, uint16_t iconId) {
    // Always the coloured icon, whose texture stays loaded.
    if (node)
        showSkillIcon(*node, iconId, false);
}

// Ends the wait before anything else, so no early return can leave it open. A refused or
// unreadable answer leaves the pop-up as it is, without a message.
void PetMagicSkillDetail::onDetail(NetPackage& package) {
    closeNetWait();
    if (!package.succeeded())
        return;
    auto reply = std::make_unique<PetMagicSkillDetailResponse>();
    reply->read(package);
    if (package.truncated())
        return;
    skillReply_ = std::move(reply);
    showDetial();
}

} // namespace quivane
