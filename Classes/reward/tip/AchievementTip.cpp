#include "Classes/reward/tip/AchievementTip.h"

#include "Classes/app/widget/TextShow.h"
#include "engine/action/Actions.h"
#include "engine/base/Create.h"
#include "engine/sprite/Sprite.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

namespace quivane {
namespace {

/// The plate stands this far left of the screen's middle, clear of the HUD's right-hand column.
constexpr float kLeftOfMiddle = 45;

} // namespace

AchievementTip* AchievementTip::node(const std::string& text) {
    return engine::create<AchievementTip>(text);
}

AchievementTip::~AchievementTip() {
    picture_ = nullptr;
}

bool AchievementTip::init(const std::string& text) {
    if (!Node::init())
        return false;
    picture_ = ui::UIResourcesManage::create(kPicture, false);
    text_ = TextShow::node(0, 0, qv::COLOR_BLACK);
    text_->addText(text, qv::TextAnchor::Center);
    // Content without the plate would leave nothing to place the text on: an empty plate as large as the
    // text stands in for it, so the notice still shows and the banner still goes after its time.
    if (!picture_) {
        picture_ = engine::Sprite::create();
        picture_->setContentSize(text_->getContentSize());
    }
    const engine::Size screen = ui::UEEditDecode::getRealUsedScreenSize();
    const engine::Size plate = picture_->getContentSize();
    // The game menu's y grows downward: the plate hangs from the top edge, the right way up.
    picture_->setPosition(screen.width * 0.5f - kLeftOfMiddle, plate.height * 0.5f);
    picture_->setScaleY(-1);
    addChild(picture_);
    setAnchorPoint({0, 0});

    text_->setPosition(plate.width * 0.5f, picture_->getPositionY());
    text_->setAnchorPoint({0.5f, 0.5f});
    text_->setScaleY(-1);
    picture_->addChild(text_);

    namespace act = engine::act;
    runAction(act::sequence(act::fadeIn(0), act::delay(kSeconds), act::fadeOut(0),
                            act::call([this] { exitTip(this); })));
    return true;
}

void AchievementTip::exitTip(engine::Node* banner) {
    if (banner)
        banner->removeFromParent(true);
}

} // namespace quivane
