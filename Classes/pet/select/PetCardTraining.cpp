/*
 * Gives the pages that train a pet card their common behaviour: closing, asking the server for
 * card detail, marking empty slots and guarding the card picker. The requests and the picker check
 * all hang on the page's own card copy, and do nothing or refuse while it is null. The level-up
 * effect stands apart and needs only a parent node and an area.
 */
#include "Classes/pet/select/PetCardTraining.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/net/SendHandler.h"
#include "Classes/pet/PetCardMessages.h"
#include "Classes/pet/select/PetCardPlusMark.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

namespace quivane {
namespace {

/// The plus mark stands this far in from the top right corner of an empty slot.
constexpr float kPlusInset = 15;
/// Seconds a frame of the level-up effect.
constexpr float kLevelUpFrame = 0.035f;
/// How far below the middle the level-up effect plays.
constexpr float kLevelUpRise = 30;
constexpr int kLevelUpZ = 1;

} // namespace

// The collection reference may be null, so later uses test it first.
PetCardTraining::PetCardTraining() : collection_(PetCardUI::getInstance(false)) {
    layout_.onTap("close", [this] {
        setClosedEvent();
        if (ui::UESurfaceNode* surface = layout_.surface())
            surface->setforceDisableAllTouch(true);
    });
}

void PetCardTraining::setClosedEvent() {
    setClosed();
}

void PetCardTraining::askDetail(uint8_t mode) {
    if (!masterCard_)
        return;
    SendHandler::sendMessage(PetCardDetailRequest(masterCard_->id, mode));
    showNetWait();
}

// A card picked after the page opened bare does not count: the flag is set only when the page is
// created with a card.
void PetCardTraining::askCollectionDetail() {
    if (!openedWithCard_ || !masterCard_)
        return;
    SendHandler::sendMessage(PetCardDetailRequest(masterCard_->id, kDetailOfCollection));
    showNetWait();
}

void PetCardTraining::showPlus(const std::string& slot) {
    layout_.empty(slot);
    addPlusMark(layout_.get(slot), kPlusInset);
}

bool PetCardTraining::mayOpenPicker(TextId noCard) const {
    // Tested before the card, so a touch while a picker is open is refused without an error
    // message.
    if (collection_ && collection_->selectScreen)
        return false;
    if (!masterCard_) {
        showError(text(noCard));
        return false;
    }
    return true;
}

void playLevelUp(engine::Node& parent, engine::Size area, const char* file, const char* sprite) {
    ui::SimpleAnimat* rise = ui::SimpleAnimat::createFromPathAndSrcId(file, sprite);
    if (!rise)
        return;
    rise->setFrameInterval(kLevelUpFrame);
    rise->play(false);
    rise->setLifeEndWithPlayEnd(true);
    // With an area 200 high, the effect sits at 100 - 30 = 70.
    rise->setPosition({area.width * 0.5f, area.height * 0.5f - kLevelUpRise});
    parent.addChild(rise, kLevelUpZ);
}

} // namespace quivane
