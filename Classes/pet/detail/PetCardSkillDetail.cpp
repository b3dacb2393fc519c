/*
 * Shows one skill of one card from the server's replies and sends the request that learns it.
 * Opening asks for the detail; its reply is kept in skillReply_, drawn by updateUI, and followed
 * by a request for the card's skills. A successful learning updates the collection if it is open
 * and asks for the detail again, so the pop-up is redrawn along the same path as at opening.
 * Nothing is changed ahead of a reply: a refused or cut-off one leaves the last drawing as it was.
 */
#include "Classes/pet/detail/PetCardSkillDetail.h"

#include "Classes/app/SoundController.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/net/SendHandler.h"
#include "Classes/pet/PetCardMessages.h"
#include "Classes/pet/PetCardTrainingMessages.h"
#include "Classes/pet/PetSkillIcon.h"
#include "Classes/pet/collection/PetCardUI.h"
#include "engine/base/Create.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

namespace quivane {
namespace {

constexpr char kLearnedSound[] = "bsxq";
constexpr uint32_t kDescriptionColor = 0xFFFFFF;

} // namespace

PetCardSkillDetail* PetCardSkillDetail::create(uint64_t cardId, uint32_t skillId) {
    return engine::create<PetCardSkillDetail>(cardId, skillId);
}

PetCardSkillDetail::PetCardSkillDetail(uint64_t cardId, uint32_t skillId)
    : cardId_(cardId), skillId_(skillId) {}

PetCardSkillDetail::~PetCardSkillDetail() = default;

bool PetCardSkillDetail::init() {
    replies_.on(msg::PetCardSkillDetailReply, {this, &PetCardSkillDetail::onDetail});
    replies_.on(msg::PetCardSkillLearnReply, {this, &PetCardSkillDetail::onLearned});
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    SendHandler::sendMessage(PetCardSkillDetailRequest(cardId_, skillId_));
    showNetWait();
    // The reply's learnState decides which of the two panels applies, so neither is seen before it
    // comes.
    layout_.hide("nk3", "nk4");
    layout_.onTap("but1", {this, &PetCardSkillDetail::learn});
    layout_.onTap("close", [this] {
        setClosedEvent();
        // Nothing more is learned while the pop-up goes.
        layout_.surface()->setforceDisableAllTouch(true);
    });
    return true;
}

void PetCardSkillDetail::updateUI() {
    // The method is public and may be called before a detail has arrived; the layout then stays as
    // it is.
    if (!skillReply_)
        return;
    const PetCardSkillDetailResponse& skill = *skillReply_;
    createIcon(layout_.get("jineng"), skill.skillIcon);
    layout_.setText("tx1", skill.skillName);
    layout_.setText("tx2", skill.skillKind);
    layout_.setNumber("tx4", skill.skillLevel);
    if (auto* holder = layout_.get("ms1")) {
        // The text node carries kViewTag so that a redraw, such as the one after each learning,
        // finds the old description and replaces it instead of drawing over it.
        holder->removeChildByTag(kViewTag);
        auto* description = TextShow::node(int(holder->getWidth()), 0, qv::COLOR_BLACK);
        description->setText(skill.skillDesc, kDescriptionColor);
        holder->addChild(description, 0, kViewTag);
    }
    switch (skill.learnState) {
    case PetCardSkillDetailResponse::kLearnable:
        layout_.show("nk3");
        layout_.hide("nk4");
        if (skill.costKind == PetCardSkillDetailResponse::kGold) {
            layout_.show("hfjb");
            layout_.hide("hfzsb");
        } else if (skill.costKind == PetCardSkillDetailResponse::kDiamonds) {
            layout_.hide("hfjb");
            layout_.show("hfzsb");
        }
        layout_.setNumber("tx5", skill.cost);
        break;
    case PetCardSkillDetailResponse::kNotLearnable:
        layout_.hide("nk3");
        layout_.show("nk4");
        layout_.setMarkup("nk4", skill.noteText, {}, qv::TextAnchor::Center);
        break;
    // Another state leaves both panels as they were: hidden on the first drawing, or as the
    // previous detail set them.
    default:
        break;
    }
}

void PetCardSkillDetail::createIcon(engine::Node* node, uint16_t iconId) {
    if (node)
        showSkillIcon(*node, iconId, false);
}

// Sends the ids alone. The level and cost on screen stay until onLearned has asked for a fresh
// detail and onDetail has drawn it.
void PetCardSkillDetail::learn() {
    SendHandler::sendMessage(PetCardSkillLearnRequest(cardId_, skillId_));
    showNetWait();
}

void PetCardSkillDetail::onDetail(NetPackage& package) {
    closeNetWait();
    if (!package.succeeded())
        return showRefusal(package);
    auto reply = std::make_unique<PetCardSkillDetailResponse>();
    reply->read(package);
    if (package.truncated())
        return;
    // Kept only once it is read whole, so updateUI never draws a half-filled detail.
    skillReply_ = std::move(reply);
    updateUI();
    SendHandler::sendMessage(PetCardSkillRequest(cardId_));
    showNetWait();
}

void PetCardSkillDetail::onLearned(NetPackage& package) {
    if (!package.succeeded()) {
        closeNetWait();
        return showRefusal(package);
    }
    PetCardSkillCLearnResponse learned(msg::PetCardSkillLearnReply);
    learned.read(package);
    if (package.truncated()) {
        closeNetWait();
        return;
    }
    // Only an open collection: one made here would ask for its list and, going, clear the cards' marks of
    // new ones on the server.
    if (PetCardUI* collection = PetCardUI::getInstance(true))
        collection->refreshPetCard(learned.card.get());
    closeNetWait();
    SendHandler::sendMessage(PetCardSkillDetailRequest(cardId_, skillId_));
    showNetWait();
    SoundController::getInstance(true)->playOggEffect(kLearnedSound);
}

} // namespace quivane
