/*
 * Turns one card over in two halves joined by a callback. setData stores the record, has updateUI
 * build the hidden face and turns the back until it is edge-on; cardActionDone then drops the back
 * and turns the face in. The stored record doubles as the mark of a turned card, so a card takes
 * one record in its life.
 */
#include "Classes/instance/dungeon/reward/UnderCityCard.h"

#include "Classes/app/screen/Rgb.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/QualityColors.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/action/Actions.h"
#include "engine/base/Create.h"
#include "engine/sprite/Sprite.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"

namespace quivane {

namespace {

namespace act = engine::act;

constexpr const char* kTurnEffectFile = "uieffect/fanpai/fanpai.xml";
constexpr const char* kTurnEffectSprite = "texiao";
/// Where the middles of the turner's name and of the item's name stand, as shares of the face's height.
constexpr float kTurnerLine = 0.9f;
constexpr float kItemLine = 0.15f;

/// One line of the face, as wide as it, with its left middle on the face's left edge at `y`.
void addLine(engine::Node& face, const std::string& text, Rgb color, float y) {
    TextShow* line = upright(TextShow::node(int(face.getContentSize().width)));
    line->setText(text, color);
    line->setAnchorPoint({0, 0.5f});
    line->setPosition(0, y);
    face.addChild(line);
}

// False while there is no world or no user; the card then gets the other players' face.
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
    // Without its picture back_ stays null, and setData goes straight to the face's half turn.
    if (engine::Sprite* back = uprightSprite(kBack)) {
        back_ = back;
        place(this, back);
    }
    return true;
}

void UnderCityCard::setData(engine::Ref<UnderCityCardResponse> record) {
    if (!record || record_)
        return;
    // From here canUse answers false, before the animation has run, so a second record that comes
    // during the turn is ignored.
    record_ = std::move(record);
    if (auto* effect = oneShotAnimation(kTurnEffectFile, kTurnEffectSprite)) {
        place(this, effect);
        effect->setZOrder(1);
    }
    // The face must exist before the turn starts, because cardActionDone uses face_ without a null
    // test.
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
    // Settled before setData returns: UnderCityReward::onCard asks isMe right after it to decide
    // whether the turn counts.
    ownTurn_ = turnedByLocalPlayer(*record_);
    engine::Sprite* face = uprightSprite(ownTurn_ ? kOwnFace : kOtherFace);
    if (!face) {
        // Without its picture the face still shows the turn, on a bare face as large as the card.
        face = upright(engine::Sprite::create());
        face->setContentSize(getContentSize());
    }
    const engine::Size size = face->getContentSize();
    ItemShow* item = ItemShow::node(1, true, {}, true);
    item->updateItem(int16_t(card.iconId), int16_t(card.count), int8_t(card.quality), 0);
    item->setAnchorPoint(align::kCenter);
    item->setPosition(size.width * 0.5f, size.height * 0.5f);
    face->addChild(item);
    addLine(*face, card.turnerName, rgb::kWhite, size.height * kTurnerLine);
    addLine(*face, card.itemName, qualityColor(card.quality), size.height * kItemLine);
    face->setVisible(false);
    face_ = face;
    place(this, face);
}

void UnderCityCard::cardActionDone() {
    if (back_) {
        back_->removeFromParent();
        back_.reset();
    }
    // The back stopped edge-on at 90 degrees. The face starts edge-on at 270 and turns 90 more to
    // 360, which is flat to the front, so the swap does not show and the whole turn takes one
    // second.
    face_->runAction(act::orbit(kHalfTurnSeconds, 270, 90));
    face_->setVisible(true);
}

} // namespace quivane
