/*
 * Builds a card's face on a blank picture: createPetCardFront makes the picture, then
 * drawPetCardFace adds the icon and places three text lines by the picture's height.
 */
#include "Classes/pet/summon/PetCardFace.h"

#include "Classes/app/screen/Rgb.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/QualityColors.h"
#include "engine/sprite/Sprite.h"
#include "quivanelab/ui/UIResourcesManage.h"

#include <string>

namespace quivane {
namespace {

constexpr char kCardFront[] = "ui_edit/res/big_picture/xhs2.png";
// Fractions of the face's height: on a face 400 high the name is centred at 360 and the level at
// 40.
constexpr float kNameAt = 0.9f;
constexpr float kLevelAt = 0.1f;

/// One line of the face, as wide as the face, centred on `y`.
TextShow* faceLine(engine::Node& face, std::string_view text, Rgb color, float y) {
    TextShow* line = upright(TextShow::node(int(face.getContentSize().width), 0, qv::COLOR_BLACK));
    line->setText(std::string(text), color, qv::TextAnchor::Center);
    // Anchored at half its height, so `y` marks the middle of the line however tall the text is.
    line->setAnchorPoint({0, 0.5f});
    line->setPosition(0, y);
    face.addChild(line);
    return line;
}

} // namespace

engine::Sprite* createPetCardFront() {
    engine::Sprite* front = upright(ui::UIResourcesManage::create(kCardFront, false));
    if (front)
        front->setAnchorPoint({0.5f, 0.5f});
    return front;
}

void drawPetCardFace(engine::Node& front, const PetCardFace& card) {
    ItemShow* icon = ItemShow::node(1, true, {}, true);
    icon->setIconPath("peticon");
    icon->updateItem(int16_t(card.iconId), 0, int8_t(card.colourClass), 0);
    place(&front, icon);
    const float height = front.getContentSize().height;
    faceLine(front, card.name, qualityColor(card.colourClass), height * kNameAt);
    const TextShow* level =
        faceLine(front, "LV." + std::to_string(card.level), rgb::kWhite, height * kLevelAt);
    // Raised by the measured height of the level line so the two do not overlap: with the level at
    // 40 and 24 high, this one is centred at 64.
    faceLine(front, card.seriesText, qualityColor(card.seriesColour),
             height * kLevelAt + level->getContentSize().height);
}

} // namespace quivane
