#include "Classes/avatar/mount/CMounts.h"

#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/ParticleManage.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/avatar/look/RoleShow.h"
#include "Classes/avatar/mount/MountsInfo.h"
#include "Classes/card/CCardMegBox.h"
#include "Classes/card/CSwallowUI.h"
#include "Classes/item/QualityColors.h"
#include "Classes/unit/player/Player.h"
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
constexpr char kName[] = "name";
constexpr char kExp[] = "exp";
constexpr char kPower[] = "shili1";
constexpr char kNameFont[] = "song";
constexpr int kNameSize = 22;
constexpr int kTextOutline = 8;
constexpr std::array<const char*, 4> kAttributeLabels{"s1", "s2", "s3", "s4"};

void sizeBar(qv::UICompoment& bar, float width) {
    bar.setClipBounds(true);
    // A negative experience from the wire draws an empty bar.
    bar.setSize(static_cast<uint16_t>(std::max(width, 0.0f)),
                static_cast<uint16_t>(bar.getContentSize().height));
}

/// Writes the text anew in the rich text, if there is one.
void rewrite(TextShow* text, const std::string& words, Rgb color, qv::TextAnchor anchor) {
    if (!text)
        return;
    text->clearText();
    text->setText(words, color, anchor);
}

} // namespace

void CMounts::init(LayoutView surface, Player* player) {
    surface_ = surface;
    if (auto* canvas = surface_.get(kName)) {
        // It only holds the name, and takes no touch from what lies beneath.
        canvas->setEnable(false);
        // As wide as the screen and centred on its canvas, so that a long name stays on one line.
        name_ = TextShow::node(0, kTextOutline, qv::COLOR_BLACK);
        name_->setFont(kNameSize, kNameFont);
        name_->setAnchorPoint(align::kCenter);
        const engine::Size size = canvas->getContentSize();
        name_->setPosition(size.width / 2, size.height / 2);
        canvas->addChild(name_.get());
    }
    addFigureText(exp_, kExp);
    for (size_t row = 0; row < kAttributeLabels.size(); ++row)
        addFigureText(attributes_[row], kAttributeLabels[row]);
    addFigureText(power_, kPower);
    if (auto* bar = surface_.get(kBar)) {
        barWidth_ = static_cast<int>(bar->getContentSize().width);
        sizeBar(*bar, 0);
    }
    auto* canvas = surface_.get(kPreview);
    if (!canvas || !player)
        return;
    preview_ = RoleShow::node(player);
    if (!preview_)
        return;
    const engine::Size size = canvas->getContentSize();
    preview_->setContentSize(size);
    preview_->setAnchorPoint(align::kCenter);
    preview_->setPosition(size.width / 2, size.height / 2);
    preview_->show();
    if (Player* rider = previewPlayer())
        rider->changeDir(static_cast<int16_t>(direction_));
    canvas->addChild(preview_);
}

void CMounts::addFigureText(engine::Ref<TextShow>& text, const char* component) {
    auto* holder = surface_.get(component);
    if (!holder)
        return;
    holder->setEnable(false);
    const engine::Size size = holder->getContentSize();
    text = TextShow::node(int(size.width), kTextOutline, qv::COLOR_BLACK);
    text->setAnchorPoint(align::kLeft);
    text->setPosition(0, size.height / 2);
    holder->addChild(text.get());
}

Player* CMounts::previewPlayer() const {
    return preview_ ? preview_->getPlayer() : nullptr;
}

void CMounts::show(const MountsInfo& mount, int mountCount) {
    if (mount.id == 0)
        return;
    setMountsChange(mount.horseId, mount.riderOffset, true);
    createImageNumber(surface_.get("level"), kDigits, qv::stringFormat("{0%d}", int(mount.level)),
                      align::kLeft);
    rewrite(exp_.get(), qv::stringFormat("{0%d}/{1%d}", mount.exp, mount.nextExp), rgb::kWhite,
            qv::TextAnchor::Center);
    rewrite(name_.get(), mount.name, qualityColor(mount.quality), qv::TextAnchor::Center);
    for (size_t row = 0; row < kAttributeLabels.size(); ++row) {
        const size_t attribute = kAttributeRowOrder[row];
        rewrite(
            attributes_[row].get(),
            qv::stringFormat("{0%d}(+{1%d})", int(mount.attr[attribute]), int(mount.attrBonus[attribute])),
            rgb::kWhite, qv::TextAnchor::Left);
    }
    rewrite(power_.get(), qv::stringFormat("{0%d}", mount.power), rgb::kWhite, qv::TextAnchor::Left);
    setExpBar(mount.exp, mount.nextExp);
    setEvolveButton(mount.level, mountCount, mount.quality, mount.maxQuality);
    setInheritButton(mount);
}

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

void CMounts::changeRoleDirection(int8_t delta) {
    int direction = direction_ + delta;
    if (direction < 0)
        direction = kLastDirection;
    else if (direction > kLastDirection)
        direction = 0;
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
    CSwallowUI::createBloodAction(canvas, {size.width, static_cast<float>(static_cast<int>(size.height / 2))},
                                  {size.width, 0}, qv::stringFormat("+{0%d}", gain), false);
}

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

void CMounts::createImageNumber(engine::Node* node, const std::string& picture, const std::string& text,
                                engine::Point anchor) {
    if (!node)
        return;
    node->removeAllChildren();
    auto* number = engine::LabelAtlas::create(text, picture, kDigitWidth, kDigitHeight, '0');
    if (!number)
        return;
    number->setAnchorPoint(anchor);
    number->setPosition(0, node->getContentSize().height / 2);
    node->addChild(upright(number));
}

} // namespace quivane
