/*
 * Fills the mount panel on the layout of `CMountsUI`. `init` builds the lasting parts once: the
 * empty experience bar, the text views and the preview of the local player. `RevampMountsInfo`
 * then rewrites numbers, texts, bar and buttons from one mount's data and puts the preview on that
 * mount. The preview's direction is kept here and survives a change of mount.
 */
#include "Classes/avatar/mount/CMounts.h"

#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/ParticleManage.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/avatar/look/RoleShow.h"
#include "Classes/avatar/mount/CMountsUI.h"
#include "Classes/avatar/mount/MountsInfo.h"
#include "Classes/card/CCardMegBox.h"
#include "Classes/card/CSwallowUI.h"
#include "Classes/item/QualityColors.h"
#include "Classes/unit/player/Player.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "engine/text/LabelAtlas.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UICompoment.h"

#include <algorithm>

namespace quivane {
namespace {

constexpr char kBar[] = "jingyan";
constexpr char kPreview[] = "zuoqikuang";
constexpr char kExpCanvas[] = "expimage";
constexpr char kEvolve[] = "b8";
constexpr char kEvolved[] = "but5";
constexpr char kInherit[] = "b5";
constexpr int kTextBorder = 8;

void sizeBar(qv::UICompoment& bar, float width) {
    bar.setClipBounds(true);
    // A negative experience from the wire draws an empty bar.
    bar.setSize(static_cast<uint16_t>(std::max(width, 0.0f)),
                static_cast<uint16_t>(bar.getContentSize().height));
}

} // namespace

CMounts* CMounts::node() {
    return engine::create<CMounts>();
}

// A missing screen, layout, canvas or player is no failure: `init` returns true with what it has
// built so far, and the parts not made stay null for later methods to check.
bool CMounts::init() {
    screen_ = CMountsUI::getInstance(true);
    if (!screen_ || !screen_->GeteditDecode())
        return true;
    surface_ = screen_->layout();
    if (auto* bar = surface_.get(kBar)) {
        // The full width has to be noted before the bar is shrunk to 0, because `setExpBar` scales
        // from it.
        barWidth_ = static_cast<int>(bar->getContentSize().width);
        sizeBar(*bar, 0);
    }
    for (size_t which = 0; which < kTexts; ++which) {
        auto* component = surface_.get(kTextComponents[which]);
        if (!component)
            continue;
        const engine::Size size = component->getContentSize();
        // The name is as wide as the screen, centred on its component; the others run from the left edge.
        const bool name = which == kName;
        TextShow* view = TextShow::node(name ? 0 : int(size.width), kTextBorder, qv::COLOR_BLACK);
        if (name) {
            view->setFont(kNameFontSize, kNameFont);
            view->setAnchorPoint(align::kCenter);
            view->setPosition(size.width / 2, size.height / 2);
        } else {
            view->setAnchorPoint(align::kLeft);
            view->setPosition(0, size.height / 2);
        }
        component->addChild(view);
        texts_[which] = view;
    }
    auto* canvas = surface_.get(kPreview);
    Player* player = GameWorld::localUser();
    if (!canvas || !player)
        return true;
    preview_ = RoleShow::node(player);
    if (!preview_)
        return true;
    const engine::Size size = canvas->getContentSize();
    preview_->setContentSize(size);
    preview_->setAnchorPoint(align::kCenter);
    preview_->setPosition(size.width / 2, size.height / 2);
    preview_->show();
    // The copy exists only after `show`, so it can be turned only now.
    if (Player* rider = previewPlayer())
        rider->changeDir(static_cast<int16_t>(direction_));
    canvas->addChild(preview_);
    return true;
}

Player* CMounts::previewPlayer() const {
    return preview_ ? preview_->getPlayer() : nullptr;
}

// Shows either the mount being ridden or the one chosen on the screen. A mount with id 0 leaves
// the panel as it was.
void CMounts::RevampMountsInfo(bool ridden) {
    if (!screen_)
        return;
    const MountsInfo mount = ridden ? screen_->getUpMounts() : screen_->getChooseMounts();
    if (mount.id == 0)
        return;
    setMountsChange(mount.horseId, mount.riderOffset, true);
    createImageNumber(surface_.get("level"), kDigits, qv::stringFormat("{0%d}", int(mount.level)),
                      align::kLeft);
    // An experience of 30 out of 100 reads "30/100".
    write(kExp, qv::stringFormat("{0%d}/{1%d}", mount.exp, mount.nextExp), rgb::kWhite,
          qv::TextAnchor::Center);
    write(kName, mount.name, qualityColor(mount.quality), qv::TextAnchor::Center);
    // The row is the place on the panel, and the table says which attribute stands there. A value
    // of 120 with a bonus of 15 reads "120(+15)". The rows' entries in `Text` must stay
    // consecutive from `kAttribute1`, as the row is simply added to it.
    for (size_t row = 0; row < kAttributeRowOrder.size(); ++row) {
        const size_t attribute = kAttributeRowOrder[row];
        write(Text(kAttribute1 + row),
              qv::stringFormat("{0%d}(+{1%d})", int(mount.attr[attribute]), int(mount.attrBonus[attribute])),
              rgb::kWhite, qv::TextAnchor::Left);
    }
    write(kPower, qv::stringFormat("{0%d}", int(mount.power)), rgb::kWhite, qv::TextAnchor::Left);
    setExpBar(mount.exp, mount.nextExp);
    setEvolveButton(mount.level, screen_->getMountsNum(), mount.quality, mount.maxQuality);
    setInheritButton(mount);
}

// A text whose component the layout lacks has no view and is skipped.
void CMounts::write(Text which, const std::string& words, Rgb color, qv::TextAnchor anchor) const {
    if (TextShow* view = texts_[which].get()) {
        view->clearText();
        view->setText(words, color, anchor);
    }
}

std::string CMounts::textOf(Text which) const {
    if (const TextShow* view = texts_[which].get()) {
        std::string shown = view->displayedText();
        // Trailing line breaks are dropped, so "abc\n\n" gives "abc". The check for empty comes
        // first, since `back` on an empty string is undefined.
        while (!shown.empty() && shown.back() == '\n')
            shown.pop_back();
        return shown;
    }
    return {};
}

// Changes the mount under the preview's copy. Without the rider only the horse is drawn, and the
// rider's particle effects are hidden along with him.
void CMounts::setMountsChange(int horseId, int riderOffset, bool showRider) {
    Player* rider = previewPlayer();
    if (!rider)
        return;
    rider->changeHorse(static_cast<uint16_t>(horseId), static_cast<int16_t>(riderOffset));
    if (showRider)
        rider->showAll();
    else
        rider->onlyHorse();
    if (ParticleManage* effects = rider->getParticleManage())
        effects->setVisable(showRider);
}

// Turns the preview and wraps at both ends: one step back from 0 gives `kLastDirection`, and one
// step on from there gives 0. It is no modulo, so a larger step past an end lands on the same
// value. The direction is kept even when there is no copy to turn.
void CMounts::changeRoleDirection(int8_t delta) {
    const auto direction = static_cast<int8_t>(direction_ + delta);
    if (direction < 0)
        direction_ = kLastDirection;
    else if (direction > kLastDirection)
        direction_ = 0;
    else
        direction_ = direction;
    if (Player* rider = previewPlayer())
        rider->setMoveData(direction_, false, 0);
}

void CMounts::setExpBar(int exp, int expMax) {
    if (auto* bar = surface_.find(kBar))
        sizeBar(*bar, CCardMegBox::getScaleExpBar(barWidth_, exp, expMax));
}

void CMounts::createExpAction(int gain) {
    auto* canvas = surface_.find(kExpCanvas);
    if (!canvas)
        return;
    const engine::Size size = canvas->getContentSize();
    CSwallowUI::createBloodAction(canvas, {size.width, size.height / 2}, {size.width, 0},
                                  qv::stringFormat("+{0%d}", gain), this, false);
}

// Both buttons must be in the layout, or neither is touched. At the highest quality both are
// hidden. Below it, evolving is offered only strictly above `kLeastEvolveLevel` and with a mount
// count other than 0.
void CMounts::setEvolveButton(int level, int mountCount, int quality, int maxQuality) {
    if (!surface_.has(kEvolve) || !surface_.has(kEvolved))
        return;
    if (quality >= maxQuality)
        return surface_.hide(kEvolve, kEvolved);
    surface_.setVisible(kEvolve, level > kLeastEvolveLevel && mountCount != 0);
    surface_.hide(kEvolved);
}

void CMounts::setInheritButton(const MountsInfo&) {
    surface_.show(kInherit);
}

// Draws a number from a strip of digit pictures. The strip starts at '0' with cells of equal
// width, so '7' is taken from the eighth cell.
void CMounts::createImageNumber(engine::Node* node, const std::string& picture, const std::string& text,
                                engine::Point anchor) {
    if (!node)
        return;
    // The old number goes first, so repeated calls do not stack digits; if the new label cannot be
    // made, the node stays empty.
    node->removeAllChildren();
    auto* number = engine::LabelAtlas::create(text, picture, kDigitWidth, kDigitHeight, '0');
    if (!number)
        return;
    number->setAnchorPoint(anchor);
    number->setPosition(0, node->getContentSize().height / 2);
    node->addChild(upright(number));
}

} // namespace quivane
