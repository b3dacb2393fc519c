#include "Classes/manor/game/ManorFieldGame.h"

#include "Classes/app/screen/Upright.h"
#include "Classes/manor/game/ManorGame.h"
#include "engine/base/Create.h"
#include "quivanelab/core/Strings.h"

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

void ManorFieldGame::updateFieldShow() {
    ManorField::updateFieldShow();
    hideFieldLock();
    showCropAnime(animeId_);
}

void ManorFieldGame::showSprite(const ManorGameSprite& sprite, float seconds) {
    sprite_ = sprite;
    shownTime_ = 0;
    showDuration_ = seconds;
    const LayoutView components = view();
    if (seconds <= 0 || !components.has(insectName()))
        return;
    engine::Texture2D* picture = ManorGame::getSpriteImage(sprite.resId);
    if (!picture)
        return;
    components.fillCentered(insectName(), upright(engine::Sprite::createWithTexture(picture)));
    components.show(insectName());
}

void ManorFieldGame::hideSprite() {
    if (view().has(insectName()))
        view().hide(insectName());
}

bool ManorFieldGame::isSpriteVisible() const {
    return view().has(insectName()) && view().isVisible(insectName());
}

void ManorFieldGame::dropPicture() {
    if (view().has(insectName())) {
        view().clear(insectName());
        view().hide(insectName());
    }
}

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
    hideSprite();
    const ManorGameSprite caught = sprite_;
    if (caught.score != 0) {
        showMoveNode(qv::stringFormat("+{0%d}", int(caught.score)), kScoreColour, kScoreSize,
                     [this](engine::Node* label) { scoreAnimeFinishCB(label); });
    }
    if (listener_)
        listener_->spriteTouch(caught);
}

} // namespace quivane
