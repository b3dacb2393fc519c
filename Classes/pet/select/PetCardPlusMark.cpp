/*
 * Puts a looping plus on a slot, near its top right corner.
 */
#include "Classes/pet/select/PetCardPlusMark.h"

#include "Classes/app/screen/Upright.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"

namespace quivane {
namespace {

constexpr char kPlusFile[] = "uieffect/chongwu/jiahao/jia.xml";
constexpr char kPlusSprite[] = "gif";
constexpr int kPlusZ = 1;

} // namespace

// A slot 50 wide with inset 6 gets the plus at (44, 6). A repeated call adds a second plus.
void addPlusMark(engine::Node* slot, float inset) {
    if (!slot)
        return;
    if (ui::SimpleAnimat* plus = loopingAnimation(kPlusFile, kPlusSprite)) {
        plus->setPosition({slot->getContentSize().width - inset, inset});
        slot->addChild(plus, kPlusZ);
    }
}

} // namespace quivane
