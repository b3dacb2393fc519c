/*
 * Makes flipped sprites and labels and playing animations for layouts whose y grows downward, and
 * sets them in a parent by a shared point. The flip is a negative y scale, which place reads again
 * to choose the anchor, so a node must be flipped before it is placed.
 */
#include "Classes/app/screen/Upright.h"

#include "Classes/res/MyResourceManager.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"

namespace quivane {
namespace {

constexpr int kThinOutline = 8;

ui::SimpleAnimat* playAnimation(const std::string& file, const std::string& sprite, bool loop,
                                bool ownResource = false) {
    auto* animation =
        ownResource
            ? ui::SimpleAnimat::createFromPathAndSrcId(file, sprite)
            : ui::SimpleAnimat::createFromPathAndSrcId(MyResourceManager::getInstance(true), file, sprite);
    if (!animation)
        return nullptr;
    animation->setEnableCyc(loop);
    // The reverse of looping: a one-shot goes when its play ends, while a looping one stays until
    // something else removes it.
    animation->setLifeEndWithPlayEnd(!loop);
    animation->play(false);
    return animation;
}

} // namespace

engine::Sprite* uprightSprite(const std::string& path, bool mayRelease) {
    return upright(ui::UIResourcesManage::create(path, mayRelease));
}

engine::LabelTTF* uprightLabel(const std::string& text, float size, Rgb color, const std::string& font) {
    auto* label = engine::LabelTTF::create(text, font, size);
    label->setColor(engine::Color3::fromRgb(color));
    return upright(label);
}

engine::LabelTTF* outlinedLabel(const std::string& text, float size, Rgb color, const std::string& font) {
    return upright(engine::LabelTTF::labelWithStringCBG(text, font, size, kThinOutline, color, rgb::kBlack));
}

ui::SimpleAnimat* loopingAnimation(const std::string& file, const std::string& sprite) {
    return playAnimation(file, sprite, true);
}

ui::SimpleAnimat* oneShotAnimation(const std::string& file, const std::string& sprite) {
    return playAnimation(file, sprite, false);
}

ui::SimpleAnimat* oneShotAnimationOfItsOwn(const std::string& file, const std::string& sprite) {
    return playAnimation(file, sprite, false, true);
}

void place(engine::Node* parent, engine::Node* node, engine::Point point, engine::Point offset, int zOrder) {
    if (!parent || !node)
        return;
    // For a component this becomes the room left over, since its corner is what gets positioned.
    // One 50 wide, centred in a parent 200 wide, has 150 left and lies at x 75. Any other node
    // keeps the full size and lets its anchor do the shifting.
    engine::Size room = parent->getContentSize();
    if (dynamic_cast<qv_uiedit::UEComponent*>(node)) {
        // A layout component is drawn from its corner, whatever its anchor.
        room.width -= node->getContentSize().width;
        room.height -= node->getContentSize().height;
    } else {
        // A negative y scale mirrors the node about its anchor, so the edge seen at the top is the
        // one with anchor 1. With kTopLeft a flipped label gets the anchor {0, 1}, with kBottom
        // {0.5, 0}.
        node->setAnchorPoint({point.x, node->getScaleY() < 0 ? 1 - point.y : point.y});
    }
    node->setPosition(room.width * point.x + offset.x, room.height * point.y + offset.y);
    parent->addChild(node, zOrder);
}

} // namespace quivane
