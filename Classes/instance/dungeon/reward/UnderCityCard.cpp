#include "Classes/instance/dungeon/reward/UnderCityCard.h"

#include "Classes/app/screen/Upright.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/QualityColors.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/action/Actions.h"
#include "engine/base/Create.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"

namespace quivane {

namespace {

namespace act = engine::act;

constexpr const char* kTurnEffectFile = "uieffect/fanpai/fanpai.xml";
constexpr const char* kTurnEffectSprite = "texiao";
constexpr float kNameSize = 15;
/// Where the middles of the turner's name and of the item's name stand, as shares of the face's height from
/// its top.
constexpr float kTurnerLine = 0.1f;
constexpr float kItemLine = 0.85f;
constexpr float kCellShare = 0.5f;
/// The room between a card's pictures and the edge of its place, so that neighbouring cards stand apart.
constexpr float kCardMargin = 4;

/// Draws a picture of the card, upright, over the same box whatever its own size: a turned card keeps the
/// outline that it had face down, and the cards of both rows line up.
void fitToCard(engine::Sprite& picture, engine::Size card) {
    const engine::Size drawn = picture.getContentSize();
    picture.setScaleX((card.width - 2 * kCardMargin) / drawn.width);
    picture.setScaleY(-(card.height - 2 * kCardMargin) / drawn.height);
}

bool turnedByLocalPlayer(const UnderCityCardResponse& record) {
    const GameWorld* world = GameWorld::current();
    return world && world->getUser() && world->getUser()->getRoleId() == record.card.turnerRoleId;
}

} // namespace

UnderCityCard* UnderCityCard::node(int width, int height) {
    return engine::create<UnderCityCard>(width, height);
}

bool UnderCityCard::init(int width, int height) {
    if (!initWithSize(float(width), float(height)))
        return false;
    if (engine::Sprite* back = uprightSprite(kBack)) {
        fitToCard(*back, getContentSize());
        back_ = back;
        place(this, back);
    }
    return true;
}

void UnderCityCard::setData(engine::Ref<UnderCityCardResponse> record) {
    if (!record || record_)
        return;
    record_ = std::move(record);
    if (auto* effect = oneShotAnimation(kTurnEffectFile, kTurnEffectSprite)) {
        place(this, effect);
        effect->setZOrder(1);
    }
    updateUI();
    if (back_) {
        back_->runAction(act::sequence(act::orbit(kHalfTurnSeconds, 0, 90),
                                       act::call(this, &UnderCityCard::cardActionDone)));
    } else {
        cardActionDone();
    }
}

void UnderCityCard::updateUI() {
    const UnderCityCardResponse::Card& card = record_->card;
    ownTurn_ = turnedByLocalPlayer(*record_);
    const engine::Size size = getContentSize();
    face_ = engine::makeRef<engine::Node>();
    face_->setContentSize(size);
    if (engine::Sprite* picture = uprightSprite(ownTurn_ ? kOwnFace : kOtherFace)) {
        fitToCard(*picture, size);
        place(face_.get(), picture);
    }
    const float cell = std::min(size.width, size.height) * kCellShare;
    ItemShow* item = ItemShow::node({cell, cell});
    item->updateItem(int16_t(card.iconId), int16_t(card.count), int8_t(card.quality), 0);
    item->setPosition((size.width - cell) / 2, (size.height - cell) / 2);
    face_->addChild(item);
    // Each name has its middle on its line of the face's picture, clear of the item's cell between them.
    const float face = size.height - 2 * kCardMargin;
    const auto onLine = [&](engine::LabelTTF* name, float line) {
        place(face_.get(), name, align::kCenter, {0, kCardMargin + face * line - size.height / 2});
    };
    onLine(outlinedLabel(card.turnerName, kNameSize), kTurnerLine);
    onLine(outlinedLabel(card.itemName, kNameSize, qualityColor(card.quality)), kItemLine);
    face_->setVisible(false);
    place(this, face_.get());
}

void UnderCityCard::cardActionDone() {
    if (back_) {
        back_->removeFromParent();
        back_.reset();
    }
    face_->runAction(act::orbit(kHalfTurnSeconds, 270, 90));
    face_->setVisible(true);
}

} // namespace quivane
