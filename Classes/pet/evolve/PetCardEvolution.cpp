/*
 * Runs the evolution of one card from choosing it to showing the result. The page works on its own
 * copies of the main card and of the materials; each main card set is drawn at once and sent for a
 * preview, whose reply draws both sides and decides whether the evolve button shows. A confirmed
 * evolution is kept in confirmReply_ and closes the page. The destructor reads that field to
 * choose between opening the evolved card and asking for the old card's detail again.
 */
#include "Classes/pet/evolve/PetCardEvolution.h"

#include "Classes/app/SoundController.h"
#include "Classes/app/Text.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/QualityColors.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/pet/PetCardCell.h"
#include "Classes/pet/PetCardMessages.h"
#include "Classes/pet/PetCardTrainingMessages.h"
#include "Classes/pet/collection/PetCardUI.h"
#include "Classes/pet/detail/PetCardDetail.h"
#include "Classes/pet/select/PetCardPlusMark.h"
#include "Classes/pet/select/PetCardSelect.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

namespace quivane {
namespace {

constexpr TextId kNoMasterCard{TextFile::UtilExt, 226};
constexpr TextId kNoMaterialSlots{TextFile::UtilExt, 228};

constexpr char kIconFolder[] = "peticon";
constexpr char kLevelUpFile[] = "uieffect/chongwu/lvup2.zip/output/leup.xml";
constexpr char kLevelUpSprite[] = "gif";
constexpr char kEvolveSound[] = "jinhua";

// Slots are named from one in the layout: index 0 is "1" and index 4, the last, is "5".
std::string slotName(size_t index) {
    return std::to_string(index + 1);
}

ItemShow* iconCell(uint16_t iconId, uint8_t colourClass, engine::Size size) {
    ItemShow* cell = ItemShow::node(ItemShow::kInLayout, false, size, true);
    cell->setIconPath(kIconFolder);
    cell->updateItem(int16_t(iconId), 0, int8_t(colourClass), 0);
    return cell;
}

} // namespace

// The collection's member named here must be the one the destructor hands to leaveCollection,
// since both refer to this page's place in the collection.
PetCardEvolution* PetCardEvolution::create(PetCardInfoBase* card) {
    return createPage(card, &PetCardUI::evolutionScreen);
}

PetCardEvolution::PetCardEvolution() {
    for (const char* name : {"cwno", "cw", "11"})
        layout_.onTap(name, [this] { askDetail(kDetailOfCardScreen); });
    for (const char* name : {"22", "cw1"})
        layout_.onTap(name, [this] { askDetail(kDetailOfEvolved); });
    for (size_t index = 0; index < kMaterialSlots; ++index)
        layout_.onTap(slotName(index), {this, &PetCardEvolution::touchMaterialSlot});
    layout_.onTap("b1", {this, &PetCardEvolution::evolve});
}

PetCardEvolution::~PetCardEvolution() {
    // confirmReply_ is set only by a complete, successful reply in onEvolved, so it tells a page
    // that closed because the card evolved from one that was dismissed.
    if (confirmReply_)
        showEvolved();
    else
        askCollectionDetail();
    // Comes last because showEvolved still needs the collection to open its pop-up on, and this
    // page is what keeps the collection open.
    leaveCollection(&PetCardUI::evolutionScreen);
}

bool PetCardEvolution::init() {
    replies_.on(msg::PetCardEvoPreviewReply, {this, &PetCardEvolution::onPreview});
    replies_.on(msg::PetCardEvoConfirmReply, {this, &PetCardEvolution::onEvolved});
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    layout_.hide("b1");
    layout_.show("b2");
    for (size_t index = 0; index < kMaterialSlots; ++index)
        showPlus(slotName(index));
    return true;
}

std::vector<PetCardInfoBase*> PetCardEvolution::getSupplementPetCard() {
    return cardPointers(supplementCards_);
}

// With no card this only makes the page visible again. With one it draws the present side at once
// from the copy and asks for a preview, so calling it again with the same card refreshes the
// preview.
void PetCardEvolution::setMasterPetCard(PetCardInfoBase* card) {
    setVisible(true);
    if (!card)
        return;
    // Compares addresses, not ids. The page's own copy, as getMasterPetCard gives it, keeps the
    // chosen materials; a different object is copied and empties the slots, because the materials
    // were picked for the card before.
    if (card != masterCard_.get()) {
        masterCard_ = std::make_unique<PetCardInfoBase>(*card);
        setSupplementPetCard({});
    }
    layout_.hide("cwno");
    layout_.show("cw");
    PetEvolveInfo now;
    now.quality = masterCard_->quality;
    now.iconId = masterCard_->iconId;
    now.level = masterCard_->level;
    now.maxLevel = masterCard_->maxLevel;
    now.name = masterCard_->name;
    now.seriesText = masterCard_->seriesText;
    now.seriesColour = masterCard_->seriesColour;
    updateCardUI(&now, 0);
    SendHandler::sendMessage(PetCardEvoPreviewRequest(masterCard_->id));
    showNetWait();
}

void PetCardEvolution::updateCardUI(PetEvolveInfo* card, unsigned char side) {
    if (!card)
        return;
    const PetEvolveInfo& info = *card;
    const bool now = side == 0;
    layout_.setText(now ? "tx1" : "tx3", info.name, qualityColor(info.getQualityColor()));
    layout_.setText(now ? "xl1" : "xl2", info.seriesText, qualityColor(info.seriesColour));
    // Level 12 of at most 30 reads "Lv.12/30".
    layout_.setText(now ? "tx2" : "tx4",
                    qv::stringFormat("Lv.{0%d}/{1%d}", int(info.level), int(info.maxLevel)));
    const char* slot = now ? "11" : "22";
    // Emptied first, since the present side is drawn twice for one card: from the copy, then from
    // the preview.
    layout_.empty(slot);
    if (Layout::Component* holder = layout_.get(slot))
        layout_.fill(slot, iconCell(info.iconId, info.getQualityColor(), holder->getContentSize()));
}

// Hands the cards to fillSlots, which fills supplementCards_ and the slots named by slotName. The
// buttons set here hold until the next preview, which chooses between them again by the number of
// cards.
void PetCardEvolution::setSupplementPetCard(const std::vector<PetCardInfoBase*>& cards) {
    fillSlots(cards, kMaterialSlots, slotName, supplementCards_,
              [](const PetCardInfoBase& material, engine::Size size) {
                  return iconCell(material.iconId, material.getQualityColor(), size);
              });
    layout_.show("b1");
    layout_.hide("b2");
}

void PetCardEvolution::touchMaterialSlot() {
    if (!mayOpenPicker(kNoMasterCard))
        return;
    // The state comes from the last preview. Before the first one it is 0, which does not refuse,
    // and the count given to the picker is 0 as well.
    if (previewState_ == kMaterialsRefused)
        return showError(text(kNoMaterialSlots));
    openScreenAbove(*this, PetCardSelect::create(this, PetCardSelect::kEvolveMaterial, int(materialCount_)));
}

// Only ids are sent, taken from the page's copies. The page keeps its cards until onEvolved, so a
// refusal leaves the choice in place for another try.
void PetCardEvolution::evolve() {
    if (!masterCard_)
        return;
    SendHandler::sendMessage(PetCardEvoConfirmRequest(masterCard_->id, cardIds(supplementCards_)));
    showNetWait();
}

void PetCardEvolution::onPreview(NetPackage& package) {
    closeNetWait();
    if (package.getResult() != 0)
        return showRefusal(package);
    PetCardEvoPreviewResponse preview;
    preview.read(package);
    // A preview of a card that is no longer the one on the page came too late: the page asked again.
    if (package.truncated() || (masterCard_ && preview.cardId != masterCard_->id))
        return;
    layout_.hide("cw1no");
    layout_.show("cw1");
    updateCardUI(preview.before.get(), 0);
    updateCardUI(preview.after.get(), 1);
    const uint8_t colour = preview.getQualityColor();
    // A material named Wolf with a count of 3 reads "WolfX3".
    layout_.setText("tx5", qv::stringFormat("{0%s}X{1%d}", preview.materialName, int(preview.materialCount)),
                    qualityColor(colour));
    previewState_ = preview.previewFlag;
    // The count must match exactly: for 3 materials, two filled slots are not ready and three are.
    // A preview that asks for none is ready with empty slots.
    const bool ready = masterCard_ && supplementCards_.size() == preview.materialCount;
    layout_.setVisible("b1", ready);
    layout_.setVisible("b2", !ready);
    // Kept for later: touchMaterialSlot passes the count to the picker, which reads the colour and
    // name through the getters.
    materialColour_ = colour;
    materialCount_ = preview.materialCount;
    materialName_ = preview.materialName;
}

void PetCardEvolution::onEvolved(NetPackage& package) {
    closeNetWait();
    if (package.getResult() != 0)
        return showRefusal(package);
    auto reply = engine::makeRef<PetCardEvoConfirmResponse>();
    reply->read(package);
    if (package.truncated())
        return;
    // Must be set before the page closes, as the destructor takes an empty confirmReply_ for a
    // page closed without evolving.
    confirmReply_ = reply;
    SendHandler::sendMessage(PetCardListRequest());
    SoundController::getInstance(true)->playOggEffect(kEvolveSound);
    setClosedEvent();
}

// Runs from the destructor, so the pop-up is opened above the collection and not above this page,
// which is going.
void PetCardEvolution::showEvolved() {
    // The pop-up is opened as kOwnCard, where the reply's mode decides what it offers: 0 if this
    // page was opened with a card, 1 if not.
    confirmReply_->mode = openedWithCard_ ? 0 : 1;
    PetCardUI* collection = PetCardUI::getInstance(true);
    PetCardDetail* popUp = PetCardDetail::create(confirmReply_.get(), PetCardDetail::kOwnCard);
    if (!collection || !popUp)
        return;
    openScreenAbove(*collection, popUp);
    // Without a surface the effect is given an empty size.
    ui::UESurfaceNode* surface = layout_.surface();
    playLevelUp(*popUp, surface ? surface->getContentSize() : engine::Size{}, kLevelUpFile, kLevelUpSprite);
}

} // namespace quivane
