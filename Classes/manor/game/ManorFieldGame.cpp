/*
 * Runs one field of the insect game: it shows an insect on the field's box, hides it when its time
 * is up and reports a catch when it is touched. Whether the box is visible is the state that the
 * timer, the touch and the game's search for a free field all go by. The picture is borrowed from
 * the game's cache, so it must be taken off the box before that cache is emptied.
 */
#include "Classes/manor/game/ManorFieldGame.h"

#include "Classes/manor/game/ManorGame.h"
#include "engine/base/Create.h"
#include "quivanelab/core/Strings.h"
#include "quivanelab/ui/UILayerRect.h"

namespace quivane {
namespace {

constexpr uint32_t kScoreColour = 0xff00ff00;
constexpr float kScoreSize = 24;

} // namespace

ManorFieldGame* ManorFieldGame::create(uint8_t fieldNumber) {
    return engine::create<ManorFieldGame>(fieldNumber);
}

ManorFieldGame::ManorFieldGame(uint8_t fieldNumber) {
    setFieldId(fieldNumber);
    schedule(&ManorFieldGame::updateSprite);
}

void ManorFieldGame::initDate(ui::UESurfaceNode* surface) {
    ManorField::initDate(surface);
    if (auto* box = view().find(insectName())) {
        // The insects' pictures belong to the picture cache.
        auto background = std::make_unique<qv::UILayerRect>(qv::UILayerStyle::Back4Center);
        background->setAutoReleaseData(false);
        box->setLayerRect(std::move(background));
    }
}

// The crop's id must be set before this call, as animeId_ is read here.
void ManorFieldGame::updateFieldShow() {
    ManorField::updateFieldShow();
    hideFieldLock();
    showCropAnime(animeId_);
}

// The insect and its time are stored before the checks. If the time, box, picture or background is
// missing, the box is not made visible, so a hidden field stays free and cannot be caught.
void ManorFieldGame::showSprite(const ManorGameSprite& sprite, float seconds) {
    sprite_ = sprite;
    shownTime_ = 0;
    showDuration_ = seconds;
    LayoutView::Component* box = view().find(insectName());
    if (seconds <= 0 || !box)
        return;
    qv::IImage* picture = ManorGame::getSpriteImage(sprite.resId);
    if (!picture || !box->getLayerRect())
        return;
    // The cache owns the picture: the background only borrows it.
    box->getLayerRect()->setImage(qv::borrowImage(picture));
    view().show(insectName());
}

void ManorFieldGame::hideSprite() {
    if (view().has(insectName()))
        view().hide(insectName());
}

bool ManorFieldGame::isSpriteVisible() const {
    return view().has(insectName()) && view().isVisible(insectName());
}

// ManorGame calls this on its fields before it empties the picture cache, so that no background
// keeps a pointer to a deleted picture.
void ManorFieldGame::dropPicture() {
    if (LayoutView::Component* box = view().find(insectName())) {
        if (box->getLayerRect())
            box->getLayerRect()->setImage(nullptr);
        view().hide(insectName());
    }
}

// Time counts only while the insect is visible. With a duration of 2 and steps of 0.5 seconds, the
// fourth step hides it.
void ManorFieldGame::updateSprite(float seconds) {
    if (!isSpriteVisible())
        return;
    shownTime_ += seconds;
    if (shownTime_ >= showDuration_)
        hideSprite();
}

void ManorFieldGame::scoreAnimeFinishCB(engine::Node* label) {
    label->removeFromParent();
    if (listener_)
        listener_->updateScore();
}

void ManorFieldGame::touchEvent() {
    if (!isSpriteVisible())
        return;
    // Hiding comes first, so a second touch on the same insect stops at the visibility check and
    // cannot score twice. sprite_ still holds the insect's data after hiding.
    hideSprite();
    const ManorGameSprite caught = sprite_;
    // An insect without a score sends up no text, so no updateScore follows; the listener still
    // hears of the catch below.
    if (caught.score != 0) {
        showMoveNode(qv::stringFormat("+{0%d}", int(caught.score)), kScoreColour, kScoreSize,
                     [this](engine::Node* label) { scoreAnimeFinishCB(label); });
    }
    if (listener_)
        listener_->spriteTouch(caught);
}

} // namespace quivane
