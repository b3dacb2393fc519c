// Backgrounds, buttons, highlights and badges.

#include "Classes/app/widget/UtilExt.h"

#include "Classes/app/widget/GameFont.h"
#include "Classes/app/widget/UIMenuList.h"
#include "Classes/res/MyResourceManager.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/g2d/IImage.h"
#include "quivanelab/ui/UILayerRect.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/widget/UIButtonControl.h"
#include "quivanelab/uiedit/widget/UIContainer.h"

namespace quivane {
namespace {

using Look = std::unique_ptr<qv::UILayerRect>;

constexpr float kButtonFontSize = 16;
// Added to the position that a frame label already has, so it moves the label by 4 points on both
// axes.
constexpr engine::Point kButtonLabelShift{4, 4};

constexpr char kGameAtlas[] = "atlas_game/output/game1.xml";
constexpr uint16_t kAtlasClip = 8;
constexpr uint16_t kDefaultIconSize = 32;

constexpr int kHighestVipLevel = 10;
// Levels 1 to 7 take the 12-point gap, and levels 8 to 10 the 20-point one.
constexpr int kFirstWideBadgeLevel = 8;
constexpr int kBadgeGap = 12;
constexpr int kWideBadgeGap = 20;
// The name label hangs on the node under this tag and its badge on the label under the next one,
// so removing the label takes the badge with it.
constexpr int kNameTag = 633;
constexpr int kNameBadgeTag = 11;
constexpr float kNameFontSize = 20;

/// A centred picture is shown by a sprite; every other look is a background.
bool isSpriteLook(const qv::UILayerRect& look) {
    return look.style == qv::UILayerStyle::Back4Center;
}

// Null when the look names no picture or the picture can't be had. The sprite is turned over
// vertically, as the VIP badge and the name label are below.
engine::Sprite* spriteOf(const qv::UILayerRect& look, bool fromFrameCache) {
    if (look.imageName.empty())
        return nullptr;
    engine::Sprite* sprite = fromFrameCache
                                 ? ui::UIResourcesManage::spriteWithFrameName(look.imageName, false)
                                 : ui::UIResourcesManage::create(look.imageName, false);
    if (sprite)
        sprite->setScaleY(-1);
    return sprite;
}

/// The look with its picture loaded, or null when it is no look. One whose picture is missing is kept, for
/// its colours.
Look backgroundOf(Look look) {
    // A colour look needs no picture, so it must pass before the test for an empty name, which
    // would throw it away.
    if (look->style == qv::UILayerStyle::Color)
        return look;
    if (look->style == qv::UILayerStyle::Null || look->imageName.empty())
        return nullptr;
    // Names are relative to the ui_edit folder. The look keeps the clip size that it came with.
    if (qv::SharedImage image = qv::IImage::createFromFile("ui_edit/" + look->imageName))
        look->setImage(look->imageName, std::move(image), look->clipSize);
    return look;
}

// The member pointer lets one function serve both the normal and the selected label. An empty
// frame name, or a frame that isn't found, leaves the button as it was.
void setFrameLabel(ui::UIButtonControl& button, void (ui::UIButtonControl::*install)(engine::Node*),
                   const std::string& frame) {
    engine::Sprite* label =
        frame.empty() ? nullptr : ui::UIResourcesManage::spriteWithFrameName(frame, false);
    if (!label)
        return;
    (button.*install)(label);
    // Reads the position only after the install, so that a place given by the button is shifted
    // and not overwritten.
    label->setPosition(label->getPosition() + kButtonLabelShift);
}

void startLooping(ui::SimpleAnimat& animation) {
    animation.play();
    animation.setEnableCyc(true);
}

// True only when a highlight was added. A tag already in use on the node returns false, so
// repeated calls don't pile up highlights; a null node or an effect that can't be created gives
// false too.
bool addPrizeHighlight(engine::Node* node, int tag, engine::Point offCentre, float scale) {
    if (!node || node->getChildByTag(tag))
        return false;
    auto* highlight =
        ui::SimpleAnimat::createFromPathAndSrcId("uieffect/effect_000245/output/effect.xml", "000245");
    if (!highlight)
        return false;
    startLooping(*highlight);
    highlight->setPosition(node->getContentSize().centre() + offCentre);
    highlight->setScale(scale);
    node->addChild(highlight, 0, tag);
    return true;
}

} // namespace

// The result is never null: with `load` off, an empty path or a failed load, it still carries the
// style, the name and the clip, only without a picture. Both colours start transparent, so that
// nothing but the picture shows until a caller sets them.
Look UtilExt::getUILayerRect(qv::UILayerStyle style, const std::string& path, uint16_t clip, bool load) {
    auto look = std::make_unique<qv::UILayerRect>(style);
    look->fillColor = look->borderColor = qv::COLOR_CLEAR;
    look->imageName = path;
    look->clipSize = clip;
    if (qv::SharedImage image = load && !path.empty() ? qv::IImage::createFromFile(path) : nullptr) {
        // Loaded for this background alone, the picture goes with it.
        look->setAutoReleaseData(true);
        look->setImage(path, std::move(image), clip);
    }
    return look;
}

// Takes over both looks; a null one leaves that state of the button unset. A non-empty `text` wins
// over the two label frames, which are then not looked up at all.
ui::UIButtonControl* UtilExt::getUIButtonControl(engine::Size size, Look normal, Look down,
                                                 const std::string& labelFrame,
                                                 const std::string& selectLabelFrame, const std::string& text,
                                                 bool fromFrameCache) {
    auto* button = ui::UIButtonControl::create();
    button->setSize(uint16_t(size.width), uint16_t(size.height));
    controlLayerOut(std::move(normal), button, fromFrameCache);
    controlLayerOutDown(std::move(down), button, fromFrameCache);
    if (text.empty()) {
        setFrameLabel(*button, &ui::UIButtonControl::setLabel, labelFrame);
        setFrameLabel(*button, &ui::UIButtonControl::setSelectLabel, selectLabelFrame);
    } else {
        button->setText(text, engine::Color3(), kButtonFontSize, "song");
    }
    return button;
}

// A centred look only lends its picture's name to a sprite and is destroyed on return, while
// another look is handed over to the button. Drawing of 2D graphics is turned on only in the
// second case, where there is a background to draw.
void UtilExt::controlLayerOut(Look look, ui::UIButtonControl* button, bool fromFrameCache) {
    if (!look)
        return;
    if (isSpriteLook(*look)) {
        if (engine::Sprite* sprite = spriteOf(*look, fromFrameCache))
            button->setNormalImage(sprite);
    } else if (Look background = backgroundOf(std::move(look))) {
        button->setLayerRect(std::move(background));
        button->setDrawGraphics2D(true);
    }
}

// The pressed state's counterpart of controlLayerOut, with the same split between sprite and
// background.
void UtilExt::controlLayerOutDown(Look look, ui::UIButtonControl* button, bool fromFrameCache) {
    if (!look)
        return;
    if (isSpriteLook(*look)) {
        if (engine::Sprite* sprite = spriteOf(*look, fromFrameCache))
            button->setSelectedImage(sprite);
    } else if (Look background = backgroundOf(std::move(look))) {
        button->setSelectLayerOut(std::move(background));
        button->setDrawGraphics2D(true);
    }
}

ui::UIContainer* UtilExt::createMaskLayer(uint16_t alpha) {
    const engine::Size screen = ui::UEEditDecode::getRealUsedScreenSize();
    auto* mask = ui::UIContainer::containerWithSize(screen.width, screen.height);
    mask->setColor({0, 0, 0});
    // Only the low byte counts: 180 stays 180, but 256 becomes 0 and the mask can't be seen.
    mask->setOpacity(uint8_t(alpha & 0xFF));
    mask->setPosition(ui::UEEditDecode::getRealZeroPositon());
    return mask;
}

// The centred style is the one that isSpriteLook tests for, so a button given this look shows it
// through a sprite.
Look UtilExt::getAtlasPicture(const std::string& imageSet, int tile) {
    return ui::UEEditDecode::getInstance()->createUILayoutRectFromAtlas(
        kGameAtlas, imageSet, tile, qv::UILayerStyle::Back4Center, kAtlasClip);
}

// Null for numbers below 1, so callers must check the result before using it.
qv::UICompoment* UtilExt::getIcon(int number) {
    if (number < 1)
        return nullptr;
    // The default size is provisional; the picture's own size replaces it below.
    auto* icon = engine::create<qv::UICompoment>(kDefaultIconSize, kDefaultIconSize);
    icon->setPosition(0, 1);
    Look picture = getAtlasPicture("ditu", number);
    // The size must be read before the picture is moved into the icon, for the pointer is null
    // afterwards.
    const engine::Size size = picture->getPreferSize();
    icon->setLayerRect(std::move(picture));
    icon->setSize(uint16_t(size.width), uint16_t(size.height));
    return icon;
}

std::unique_ptr<MENU_ITEM> UtilExt::getMENU_ITEM() {
    return std::make_unique<MENU_ITEM>();
}

std::unique_ptr<BUTTON_LAYER> UtilExt::getMENU_ITEM_BUTTONLAYER() {
    return std::make_unique<BUTTON_LAYER>();
}

bool UtilExt::drawPrizeAnim(engine::Node* node, int tag) {
    return addPrizeHighlight(node, tag, {0, 0}, 0.7f);
}

// The same effect as drawPrizeAnim, but larger and 4 points off the centre on both axes. Under a
// shared tag, whichever of the two comes first stays.
bool UtilExt::drawPrizeAnimOL(engine::Node* node, int tag) {
    return addPrizeHighlight(node, tag, {-4, -4}, 0.8f);
}

// Returns half the gap, by which the caller can shift the node to make up for the badge: 6 for
// level 5, 10 for level 9, and 0 when no badge was added.
int UtilExt::addVipSp(engine::Node* node, int vipLevel, int tag) {
    if (!node)
        return 0;
    // A level outside 1 to 10 also takes away an earlier badge, so a node can be reused for
    // someone without a level.
    if (vipLevel < 1 || vipLevel > kHighestVipLevel) {
        node->removeChildByTag(tag);
        return 0;
    }
    auto* badge = ui::SimpleAnimat::createFromPathAndSrcId(
        MyResourceManager::getInstance(true), qv::stringFormat("uieffect/vip/vip{0%d}.xml", vipLevel), "gif");
    if (!badge)
        return 0;
    const int gap = vipLevel < kFirstWideBadgeLevel ? kBadgeGap : kWideBadgeGap;
    startLooping(*badge);
    badge->setScaleY(-1);
    badge->setAnchorPoint({1, 0.5f});
    // With the anchor at the middle of its right edge, the badge ends `gap` points to the left of
    // the node's left edge, at half its height.
    badge->setPosition(engine::Point(-gap, node->getContentSize().height / 2));
    // The old badge goes only once the new one exists; if creation fails above, the old one stays.
    node->removeChildByTag(tag);
    node->addChild(badge, 0, tag);
    return gap / 2;
}

void UtilExt::addVipSp(engine::Node* node, const std::string& name, int vipLevel, const qv::Color& color) {
    if (!node)
        return;
    // The label is rebuilt on each call, so a changed name, level or colour never meets remains of
    // the last one.
    node->removeChildByTag(kNameTag);
    auto* label = engine::LabelTTF::create(name, kGameFont, kNameFontSize);
    // The badge is placed by the label's height, so the label must have its text first.
    const int shift = addVipSp(label, vipLevel, kNameBadgeTag);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setScaleY(-1);
    label->setColor(getColor3B(color.toARGB()));
    label->setPosition(node->getContentSize().centre() + engine::Point(shift, 0));
    node->addChild(label, 0, kNameTag);
}

} // namespace quivane
