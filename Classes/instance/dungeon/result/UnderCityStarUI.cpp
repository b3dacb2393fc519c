/*
 * Plays the stars as a chain in which each step starts the next from its closing callback. The
 * block's flight calls showStar, each star's grow and shrink calls it again, and after the last
 * star a pause leads to finishowShow, which closes the screen. shownCount_ alone carries the chain
 * forward.
 */
#include "Classes/instance/dungeon/result/UnderCityStarUI.h"

#include "engine/action/Actions.h"
#include "engine/base/Create.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

#include <algorithm>

namespace quivane {

namespace act = engine::act;

namespace {

constexpr int kBlockTag = 51;
constexpr float kStartY = -800;
constexpr float kStartScale = 3;
constexpr float kFlyInSeconds = 0.1f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kStarGrowSeconds = 0.3f;
constexpr float kStarShrinkSeconds = 0.1f;
constexpr float kStarScale = 1.5f;
constexpr float kPauseSeconds = 3;

// Does nothing for a node that is not a UEComponent, null included.
void setTransformed(engine::Node* node) {
    if (auto* component = dynamic_cast<qv_uiedit::UEComponent*>(node))
        component->setEnableTransForm(true);
}

} // namespace

UnderCityStarUI* UnderCityStarUI::create(uint8_t starCount) {
    return engine::create<UnderCityStarUI>(starCount);
}

bool UnderCityStarUI::init() {
    if (!openLayout(kLayout))
        return false;
    layout_.onOtherTap({this, &UnderCityStarUI::setClosedEvent});
    if (auto* root = layout_.mainRoot())
        root->setEnable(false);
    layout_.setEnabled("totalcontainers", false);

    LayoutView::Component* block = layout_.copy("tztg", kBlockTag);
    if (!block)
        return false;
    const LayoutView stars(block);
    for (int i = 0; i < kStarPlaces; ++i) {
        // Places 0 to 2 ask the layout for numbers 1 to 3. One that is missing stays null, and
        // showStar steps over it.
        stars_[i] = stars.get(numbered("tz", i + 1));
        if (stars_[i])
            stars_[i]->setVisible(false);
    }
    // The block flies in from above the screen to the height that the layout gives it. It stands on the
    // screen itself, over the whole layout, in the frame of the surface, which covers the screen.
    const engine::Point laidOut = block->getPosition();
    const float middle = ui::UEEditDecode::getRealUsedScreenSize().width / 2;
    block->setAnchorPoint({0.5f, 0.5f});
    block->setPosition({middle, kStartY});
    block->setScale(kStartScale);
    block->setVisible(true);
    setTransformed(block);
    addChild(block);
    // The block arrives at three times its size, then settles to normal, and only then does the
    // first star light, 0.3 seconds after the start.
    block->runAction(act::sequence(act::moveTo(kFlyInSeconds, {middle, laidOut.y}),
                                   act::scaleTo(kSettleSeconds, 1),
                                   act::call(this, &UnderCityStarUI::showStar)));
    return true;
}

// Lights one star per call. With two stars earned, the first two calls light places 0 and 1 and
// the third starts the closing pause; with none earned, the first call does.
void UnderCityStarUI::showStar() {
    if (shownCount_ >= std::min<int>(starCount_, kStarPlaces)) {
        runAction(act::sequence(act::delay(kPauseSeconds), act::call(this, &UnderCityStarUI::finishowShow)));
        return;
    }
    // The count moves on before the null test, so the call below goes on to the next place and the
    // recursion ends.
    engine::Node* star = stars_[shownCount_++];
    if (!star)
        return showStar();
    star->setVisible(true);
    setTransformed(star);
    star->runAction(act::sequence(act::scaleTo(kStarGrowSeconds, kStarScale),
                                  act::scaleTo(kStarShrinkSeconds, 1),
                                  act::call(this, &UnderCityStarUI::showStar)));
}

void UnderCityStarUI::finishowShow() {
    setClosedEvent();
}

} // namespace quivane
